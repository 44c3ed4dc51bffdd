1
G !%v#H
G !-|D#BscGb:iu;7m/t5u
G !rtZpE/
S !!nI&pU_vu%r.1h3=&mD"DdmDj A%j9TVYHypiZ7|XGGX!\Ig2kAFDRD-]~
S !'9Rx(r6dthtph*nZ!c! Yr55Wn?
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj q;RQ6#u%9xTL",O[g|/-o{,\x-n
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2WaK&5k
S !'9Rx(r6dthtph*nZ!c! xqG%
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9""OG#5F\'9_`Q!I);T>IHa
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D '1P+v
S "=,)7M/5WTfSWVE{%5jf}(1v %[Sx'LpKd^G%Quyp+bO}AJ?%p;
G !1M
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ H504wfMGqe^}CR9VBv7q_Yu
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !8WEfk1V]`lS4 (HORaM7e]FotUfz`1C%
G !510'A/lwpQZ
S %=mDEgXCfPu1aWjE4CO>[h|q5~\ [1-roSWS}d>LLxlb{7,adK<yCk!M
S ,bw9,u7GLYA=]C5Au[W|P09 _RXfDK06LPO]Y6%I
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ GN/+aZ#)
G !#0N)#aS=W-mD!Kt
S !&O;q)FZkDtlSI0oa,C# mmV'm]0"}cK-W%1BF(ErB3b.
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "fqp5kCu,xAwD7. E1k&1*1PyXea
S !#0N)#aS=W-mD!Kt v!mi6gCK^hAu0q}\P
S !==vfcrh*!6r u)
G !&O;q)FZkDtlSI0oa,C#
D !.ATY
S !!nI&pU_vu%r.1h3=&mD"DdmDj :bq7{
S !#0N)#aS=W-mD!Kt w7:2h-il!q0
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt rHaW7E
S !u|3hr8+K6`#5CHE#jK9>x;= czie0}1AIH-
G !%v#H
D "T\+{M6QS<GPaBM}/b]CJRaq'xI
S !B@S#zUV BYKz|U|s_0'M
G &LDn-R
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj =]'0XH|%H6.:1"upNC@rCu_":C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =UXS+T~;
S )Rv|;%&Ad(N= =
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G ++pho3;ycNOd*k!mDakY_qg't'{
G &fA41~\%PChXrroWq1^x0xks%[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "PE9s UYmSKaihK{is
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #Sq>};@IG^;r`3/r`Ol,U@3{
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S #JY|6/h_8@iCk@h/~4 NkpYv2}<7QioNx#R4iU
D !8WEfk1V]`lS4
S %W^]=>(NEKPeZe.V+P4[FA` >lZIlUk?ll6d:_qz^Jd?jjE5)x?Q,=H{
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9[,sz)*@Hr
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj H|0?+SR
D !u|3hr8+K6`#5CHE#jK9>x;=
C
S "-o!dj4lWtw`=:E| 6S(i@Z?F"+lScLxDz'ri@%zd
D !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;M]atP1{idf,4(+|_Ix=(l
S !%v#H 1E1=u,%"0vy6h<^O
S !!nI&pU_vu%r.1h3=&mD"DdmDj +.j%iU'r
G !(FqhiS\)8qt)YhaU`dhy
G !#0N)#aS=W-mD!Kt
S +TLS?.w5`RE:o1qd%H7=e&6`8+U#UlI/ rz{(Z<{xLEI|u0`o8\\4s'fO)k%i*A?
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 5\oEDmd4i'-q,LO
D !hDIbLP+RnkTWYEt1uKA![=1
G *us:Cc}[n]}{:AQg`i&P{h>23q,
D !f)0G,F
G !.ATY
D !(FqhiS\)8qt)YhaU`dhy
G !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( SD#WA@/PHi4|sT.;D
G !%v#H
S %*}]dqeD1Mlt`V[% 2%U=K|
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ D`GS/oA:;s-#_6#|
S !510'A/lwpQZ K
S !3]up!KPTOC_OK\]pT E]yXh`<wU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !vln],LoLo)z}k%9r&P;Jy41Ra HEPh<HH=Im6l9XmG1[y9L/KS|cH+t]P8
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj #}b1[[u3+WTX}'cJ<E,pnpZ
C
G !#0N)#aS=W-mD!Kt
G !H`?`0OK-KLh5PL\XW
S "QqLOqU1 'sCttXoLkLJTC
D !4`quOgy
S !}Aw=O4EtPIul'&m Vt7\oS0dfu?@R6?Z@IC:9K4N
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G &-+c
D !%v#H
S !%v#H N
G !(FqhiS\)8qt)YhaU`dhy
S !'9Rx(r6dthtph*nZ!c! Qg8`h5
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]@/d6a"1C+[[}'c
S !#0N)#aS=W-mD!Kt @DYXZy'"r\xgE!bqr3+mU-xyv
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1-c~igL0UdWb
G !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !|_{O
G !.ATY
S !%v#H zD+U;8S\I~)W1a!:=HRV5![{!"Bt63H
S !f)0G,F k4n(<
S !!nI&pU_vu%r.1h3=&mD"DdmDj iy|Uv>cdehwUHt{S(US-s%3`qtYS&
S !0I] ,L7/m1X7U@=]>('rh'"|a3d'=`S{"z7
S #&K95':z%\7kTXx5 FnXv)b9Dt
S *tsT'qsexxt{>wk#&yhcTe+o^B9T- 8Khi~os"huj{
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& t&hcD9H]\
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs GHX}Lr8<})m"j;=m,*l
G +L<hq%/}sioE_77
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #&K95':z%\7kTXx5 vSVA.'&-'
S !(FqhiS\)8qt)YhaU`dhy y2"!,!=>!9!xxWrA5l\4>*?<
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
G !m^@9I=%z8)@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "[9{X0[Rc-lmZ!]2|,]h`lLol1Uo0 <>"uU++O_
S !!nI&pU_vu%r.1h3=&mD"DdmDj Uvv^Ur#YlOO{i
G !%v#H
G !'9Rx(r6dthtph*nZ!c!
S !%v#H q\i5L#72ZHvSP=h,3f%&a[JQJ5uM{7"
S !!nI&pU_vu%r.1h3=&mD"DdmDj P8%h[0m*i[Lt17[[fPh96PP3U[+
G !#0N)#aS=W-mD!Kt
G #Sq>};@IG^;r`3/r`Ol,U@3{
S !#0N)#aS=W-mD!Kt @=.z,<"d2+EWpLDPiM@2{+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S (2NBK(tyMbY(|l~%*ph!/p+y6 ^o:U3)S%qwp&47k7=De/rz|
G '>duqM"dd}/,1678>VpLY%wg%9q!a"hA
G !%v#H
S !0I] <,i>yry8A4~usNZ~a@j6Mfb0i`{cE)
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ P{~Hu7@@(md5!ka4}q9g~&>V,5~*#e
S !DUC_5 8>
S !&O;q)FZkDtlSI0oa,C# =Od.f5X#sk40GU)|e#if~iS51+xL
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !.ATY hzyH:PO76{
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ []iv4ze;hU0/0SR3Sg
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =,qO:
S !#0N)#aS=W-mD!Kt q.f+B!oljwG"]
G !%v#H
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !NW^:~]9p"kusK;ys1X_F[INw
S !!nI&pU_vu%r.1h3=&mD"DdmDj o8K(8QOM6
S !!nI&pU_vu%r.1h3=&mD"DdmDj OexyT4a&y*9]{)j(!<0Cusrph
S !#0N)#aS=W-mD!Kt 7P4(HD2`fcG[HM9Xgx(R
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt D1
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs `4_d08W)]Os;]KC
D #uvA@dEJ[6S:
S !\w9K\65D" +m5+@GiME5jdGZ(wdP?of+
S !WI71}{odQCoE fcw
G !%v#H
G !R(1/<{AKI'`}`)e6`UAqQ2
G #/#5a]aVCw%Y\}8pM{
S 'f2FMPb=XnO>&V[:K%oTi\ H/^k/xpfqOoc\ajwmiWD
S !!nI&pU_vu%r.1h3=&mD"DdmDj dUQYdZ}-%TsG
S "4o_|`>3K)m`Xxu<qO}E C-f
G !f)0G,F
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !==vfcrh*!6r
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5!pVll*J?8EEVKe
S !*&(ABunkCMk]1kqUIo|;ALQ =;QPehp@v/+P:M!s)1Y4"RYQ-+98JN8O
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( YvOGp|eff~ah"Z0!\|]LL
G !6
S &i`xnML#*^Mtv_5Y3!z2GUG3PwF KMKMMe7xp3
S !'9Rx(r6dthtph*nZ!c! 3PH|4%*[UE|G-ON"RqYX[a~\k%z
G #C_iR?,pa/EL)/{LU=olA!=~/"5U
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
G !#0N)#aS=W-mD!Kt
C
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj G)(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G #)F;A+8F&hw
S %LIM{!tfc{Se^. 93}]I
S !&O;q)FZkDtlSI0oa,C# (V_lSKtO]XmJ39'%;z"n{_QUL
G !&O;q)FZkDtlSI0oa,C#
G %spA;a
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj [S9G"+m:fD\!D?.2j;JY<E'
S !!nI&pU_vu%r.1h3=&mD"DdmDj >hil!Zpl^+
S %W^]=>(NEKPeZe.V+P4[FA` j?Ih`wE""?5]x"e4D
D !510'A/lwpQZ
G !%v#H
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?on,!t"+cw]}#,vrZ,"kiuwR
G !%v#H
S !*&(ABunkCMk]1kqUIo|;ALQ lx"Y0Gy(L%mmQ43L#j1=Qf2(PX=(H
D !8WEfk1V]`lS4
S !@8&)ZKhs+ XIX
G !*&(ABunkCMk]1kqUIo|;ALQ
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 88m
S !%v#H 9u{8>;.\4Y7sEoy*"q
D !'9Rx(r6dthtph*nZ!c!
S "ISQ_2gQuaqcKwX__[\tWeLP]t'.+ c#H|<z)oR(1CeAK8}0q!UG&0Q&iQ
G !&O;q)FZkDtlSI0oa,C#
G !%v#H
S !#0N)#aS=W-mD!Kt k
G !-|D#BscGb:iu;7m/t5u
D !R(1/<{AKI'`}`)e6`UAqQ2
D !ll:
D !'9Rx(r6dthtph*nZ!c!
S !DUC_5 W'fdDv1x[
G !%v#H
G !%v#H
S !;[<GUV3)0q]j?bh`Ts@G",8_A >HM88'1W]'?L?KQ|A!4P
S !2HN h\`Smi3U%h)qyINm82bEzEQl(P!\
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! 3rw`u}siiic=?+/byl7~/bDOi6VKl
S +~xCeN=t34GVdkoHiE5 ]#A]Wx]qoKac@HDm7d(uV4oA
G !.ATY
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A kr]m=BcL@Ts7Q1EiYU;lpeWPV`Q
S )``%;5JC4gPg{90A:fmqc=e 3=QAkQP?I]tn)!3MSFl
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj Y:T
G !*&(ABunkCMk]1kqUIo|;ALQ
G !Vcp17
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5^G+Uh`
S !%v#H /P_<{
S !!nI&pU_vu%r.1h3=&mD"DdmDj gHH.H>]owy9FOdY]a}x);W[/0
G !.ATY
S "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k yB
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj rj1z(
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !cmIL+zh&x+PGKhm=waoTyz.V]pDR y-kqXOpykCS7\e;Ir/>gE,h
S %c`c%5iyPiLP| t9CPGhq+dsuNM#YIa%
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
S !WI71}{odQCoE V9X/_d+tEfIK0wIa990v|{E#F[
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4BbYQm!#Zq_'7l>euC"3(p<
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
S !pMT:Mo D|_DEU.wI
S !%v#H ]C&O?Totk/,%I9]BS1H#&.s
S '>duqM"dd}/,1678>VpLY%wg%9q!a"hA p
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %?;'mzu'IWnuF(B+lX8BjQ4o[aEi
S !!nI&pU_vu%r.1h3=&mD"DdmDj FbTcRt>
S !'9Rx(r6dthtph*nZ!c! k>(|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "4o_|`>3K)m`Xxu<qO}E %KW5nx9DaGh2x0zK"]MoY0lEZo8G
G !1M
G !%v#H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S ".:4e4F(9ioV7 G{`HPO9/1@vfO`ogDK@-T.}
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs @?+)nWaE-D_GOm^E!1uYBGh|fQ!{o-
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0FM,7492z;)W`N+v%g%j'*@a5@o@AgZ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ TMm'Q/aQoM,/U"#B
S !%v#H 84b/
S !g]Kc cOU"|TW##\D\@dM4g79{
S !!nI&pU_vu%r.1h3=&mD"DdmDj Ls)egrST
S !*&(ABunkCMk]1kqUIo|;ALQ cme=^X5LZs=,2^8gSK2\M%L8R
G !&O;q)FZkDtlSI0oa,C#
G !0I]
G !Oj9s8AZA"@9AM)YhKYC*`4{as
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
S !!nI&pU_vu%r.1h3=&mD"DdmDj mLh\I/S1uI3O%,.RT
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ f5EUL)AXgh^x
G !6
S &QqaMDP Gv
S !%v#H DiUcuVhqj!_-KscmiW:3]tr_b`&0L5
S #rC-gmTq~=6'L1TN#x;G@ 5)3{`mP4WEDydzCp|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D %Jax7^S"1ME?4DF,0Y5a
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ {,AL[pw5hX)IJtT#CPgeT;
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# tOGa1pmp<
S !!nI&pU_vu%r.1h3=&mD"DdmDj \.!-;o7!lmVnxi18gQ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj LU'{p<5@2DDj&!gWxldY!dTmG8_ZeP
S !%v#H >fZ9^pz;4hv]#?\A1+%o-TxR{
G !2HN
G !#0N)#aS=W-mD!Kt
S !%v#H U`s)9:w~%MQsqFs[)33%OGm#![&q2
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6bQ&'q)V!p.kAlL<DTOe9E8c~'|tR
S "a0cs%q- *UGk5Q=#5AD[.qtx(YGi
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ tk)q*f][QCfNu_5!MaaLu
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ qB,Q)4lc?2j)_[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
S #R=7_LzWL]l7g;,~K@L;A! ]WH_.
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S (7E9q(By}`UF/Hu5JIQB_+}~e Q5tHpZG
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Zt?woe{!btdYSW8%XaM
G %:#o+*K1HX`]YdnXW4!+
S !#0N)#aS=W-mD!Kt -v^oSB@h"`"1{,TfjW#
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( e:>anQoYLXD.ft=@.~<.Pz&[L,>4A
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3da0TY
D !#0N)#aS=W-mD!Kt
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D #nJM/bzO=^,u
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S #9U1~7{c/AU!iU~\1W2 ju<J"'E9|a|G,XSPJJWFFE
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ |;9Lfv)U8t-8VU`,hlMv<^G8
S !3]up!KPTOC_OK\]pT {1(p^ItW3EIM=C`SV>*"JEM3O
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj X8lR+m0(Wbk
G !#0N)#aS=W-mD!Kt
D !G%8<_L
G "7<`
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G "J0`gk7{Tu9
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A ,!-H}jk``=NT5v]hw2\5}?'Z9(K50@
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ :#J@%IM/%sIa*Y41Aj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ vG'hm8@q7}Fr0e~9_F4=
G "9581hcpL--#`1`=d'[m[5R8%
G "B6>IPBNFIm[O*)Bx4Q%To?g*z
G !#0N)#aS=W-mD!Kt
G *6oWPbT#i
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj {lTB{s?
G "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw
C
G !3]up!KPTOC_OK\]pT
G !3]up!KPTOC_OK\]pT
S !&O;q)FZkDtlSI0oa,C# +5;2'~'`Q]@
S !!nI&pU_vu%r.1h3=&mD"DdmDj <vS#+yKYa
S !NW^:~]9p"kusK;ys1X_F[INw (1|_GWH@E{;oezg!
S !!nI&pU_vu%r.1h3=&mD"DdmDj _Q/"~h"~lU{zh2`CCG|j6ARSg>k!o94
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !*&(ABunkCMk]1kqUIo|;ALQ 1oPd|"EzxD|GpjO\`23Gs^OF
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'A#Y>CaTC,gSk0^kPJNTM4C#U7
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G "9581hcpL--#`1`=d'[m[5R8%
G +.peU|{<XOi/EsT|\%q]nm*@Km_<xp
S !!nI&pU_vu%r.1h3=&mD"DdmDj L+hIg_8Kix10s5X
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !1M aLPqoq|!<U/x{b
S !4`quOgy !g2'DiKJ
G "T\+{M6QS<GPaBM}/b]CJRaq'xI
G !%v#H
D !(FqhiS\)8qt)YhaU`dhy
G !M)tKG|<pyS/\s{~mb4|RDeU
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "}H_Gr.Lk0_/88 MVOT}M3SU+8N8d~p]Vw'II}yA\W
S !#0N)#aS=W-mD!Kt |p
S !'9Rx(r6dthtph*nZ!c! lu1:k6;
G !1M
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 21c=Pm<dr8q};I(qy,5
S !#0N)#aS=W-mD!Kt -9';L\e!X+QQ
S !<t~}}c_=S(=zy>g)!7A SEw,\3xO9j!ot!{Swg
S !==vfcrh*!6r 'yEJ8]q/'@/{j8oWGP7SFx
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj )o}_jV(`KkbgTz
S !!nI&pU_vu%r.1h3=&mD"DdmDj _4|sW=!94Te0xJY>~4/?x5Y>fQ\R^VU
S #T/##l+k_X /;zW
S !!nI&pU_vu%r.1h3=&mD"DdmDj !]RfM=\_iI7WwnOeOJ)8rx8<G<o<
G "yif<}wDasC=Po0i8MS
S !#0N)#aS=W-mD!Kt (G@To"15tO?AB'LN,gDN
G !'9Rx(r6dthtph*nZ!c!
S !==vfcrh*!6r HvS<0F,-lY
G "Y?QmeC"|h|lq&8_>"<L4J
G &{)J4/os|
D !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =AL36Ntl{(s`kWPH{PCMsnu<EBAF
D &4rRA-;ai*
G !%v#H
D !1M
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 9'Fs+~<
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t XIU,~V[a)hh"XVD7
S !#0N)#aS=W-mD!Kt F4@v&\?e=Mhh:Q=!a{lw/Tj\uIz@5ZY
G &wcugkT&xpKNhBqo%,q,GmkWC@l%{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !bIe_sS%X7f
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !0I]
G !6
D !xP1am-OID_0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !'9Rx(r6dthtph*nZ!c! YT%}?Cm\@iRTym,As't&8v@*<TDUOFZT
G !.ATY
G !ll:
S !#0N)#aS=W-mD!Kt %<U
G !%v#H
S #BM}1(qto1SIck;exs=}yhbh/Yu B:^9hc-lhHcUSi.s\
S #c`14*R A4N{O`Ss(A8[r-F>LYs?~,43kt?Wq
G *vu~jyUri,M(o;%yWL}}g'dPx
D !8WEfk1V]`lS4
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj Y+YP@!hhVXfU:C%=dT
S !!nI&pU_vu%r.1h3=&mD"DdmDj zBz
S !0I] u0-#:pSxw[6
S !#0N)#aS=W-mD!Kt PQ<]=pqD|W@e@uGI4mq/^|E/]4\B
S "3m5}h[kd`)OHAT RfA[q+q:zmogQ#P3,t
S !!nI&pU_vu%r.1h3=&mD"DdmDj y:r|Bp
S !!nI&pU_vu%r.1h3=&mD"DdmDj h0M/]k4R"q<6
D !cmIL+zh&x+PGKhm=waoTyz.V]pDR
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S ",\Z)7 p/QdRlae}}
S !!nI&pU_vu%r.1h3=&mD"DdmDj /a\4Y!@k9lv.Q;cIPUI#u#<Yt*MZE)
S !!nI&pU_vu%r.1h3=&mD"DdmDj LvOG\s
S !!nI&pU_vu%r.1h3=&mD"DdmDj !3+|B
G !==vfcrh*!6r
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj >iJ?aBP{5r~NRSx/^9Y4,
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !%v#H 2wM~}83xde`8y\~q<2%Tg{
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ o
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj S=IGn>Mf+0]"\(?LXrEht,yH`tM7wO%
S !*&(ABunkCMk]1kqUIo|;ALQ g7[OC]qqdimIn#;>hAZH?opw
S !%v#H Z605/y-91I*%76J0~5,O+>W
G )imEO":ew8v,'mG1"%X`L&?|"bd~
S %in' hR#`Q]qXSr[Ol>G3z1\.cV}tGimsCp}
S !!nI&pU_vu%r.1h3=&mD"DdmDj fx%sAq~#6@AvyApxyhWA!D
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t !c0ge(q4{]jl@/
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj hreaH<xUB"U!He"2f
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! /eq%OchX7mCu~{1}mxs'r1~g)0T'x,&
S #Xyg[pTKY&~\*7G,-hS US+.lt[yn
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs `HIE\cDPDZ2m\OLXJQp<.%8
G "ZmD|
S !&O;q)FZkDtlSI0oa,C# wb^]i&Rl#/Pw
S #f08Kqe)HEDjID%#<)p3\lD@t{z# !)*Ih!q8`7'DJ85{uhA<
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G #%t,[=<hd-]Or}!wVV]V!PEsXCm@*l-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy YC"uod\48
S !*&(ABunkCMk]1kqUIo|;ALQ GuEz34SF?ST'i};Ap""Q
G *y5-EGwH
D !K9ZaS,
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 09POf0T\s0`;y}\70C3q
S !!nI&pU_vu%r.1h3=&mD"DdmDj HzsEsN:,h\,<#7`[_9^)An1j=th
S (}vRV;0oo x@"4;YNNY"9G8.y}PlC\DaS
S !`!gXdB,H<bQeTkrgo8;b1;a </``W#Epjp.J2-Dx"D`*Egg'sTIz
S !-|D#BscGb:iu;7m/t5u Pjg@j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj }/^&;
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj w44y2IR|)X0~1N@0o~NmU]}L
D !0I]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ @o8o+UEt30K5B.m
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj `~(
G #*g.=_+/TmX,K
S &jJp&Z5x2bUA{]198CSP5Te|ahG dbf.>4zeUFJM
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ O'wm2Z6bqI)b=
S ![+#X +(+
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 3)|,I{8wI
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( URM`^w,Ixx6Yk/<3-ZZB-[D
S (]P^Ao<|p~gE}8~gLo] .et%#Z4~k6F_}(/L}
D !T/~=0,~sy?d6C/e!
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7?q&"o5Rx]lW7bRBxpDfkoVCRM!WToyI
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy 0T,JyMmx8al!
S !#0N)#aS=W-mD!Kt ss.q}[fI`pRR-poTkYHk9000(6*cei
S !!nI&pU_vu%r.1h3=&mD"DdmDj LYHTSlSv}th!EABon.P'%y
S !!nI&pU_vu%r.1h3=&mD"DdmDj a~NcIQO|0)^
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( "XNW1
G !DUC_5
S !!nI&pU_vu%r.1h3=&mD"DdmDj o3m%@X_`G
S !%v#H D?n,h~RpR-[Qe}[''"(5#:V!k
D !2HN
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?A(rA
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7`
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !A_R N@<b-2FburLb[YMoamFX>yg-R1=84a'O
S !4`quOgy >fM{D`<P76dNX?Ww[P~'e`!pP
G !Oj9s8AZA"@9AM)YhKYC*`4{as
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj KIA_uWet;A,r?0fIM@W[YLxg
D !Vcp17
S !'9Rx(r6dthtph*nZ!c! 4y@#[bOp6!#;:hSZqW];Z@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !8WEfk1V]`lS4
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# 1x*QDwIF7nJx`wmnLS?}\#)COm-Q?[tY
S 'CGp&]z,'{#}iFH;">Dm3Z) Bcq%Q!R'20-kJ(nW+%%
S !&O;q)FZkDtlSI0oa,C# gx8\OF]GYcSJ/.[J6-*u-
G !==vfcrh*!6r
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj sy!TU/-s~)5i
S !#0N)#aS=W-mD!Kt 3l{q}iGWnXxO~?,;FQimB='q!K|
S !#0N)#aS=W-mD!Kt _#/K3+!;CdO[hKps]6j`mz@V)IWK
S !#0N)#aS=W-mD!Kt @CdW<80hU_r6>-WD,M8dWyo99;Wap|!T
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 !};t]T|&%eJ9T'bGIo%XtOuESP(OYS~
G !4`quOgy
S !!nI&pU_vu%r.1h3=&mD"DdmDj *OIw,V)Pc60a|{4DJA-
S !#0N)#aS=W-mD!Kt ,PS\R2+Y~`,(%\SWYfNKAGxz|yD(&ey
S !>|` ZS;Sc}{/<<oU~%Gd_i}T[[mW
S !!nI&pU_vu%r.1h3=&mD"DdmDj m{q80EHow5&
S !!nI&pU_vu%r.1h3=&mD"DdmDj sX)*
S !!nI&pU_vu%r.1h3=&mD"DdmDj /B>i6ed-}K"5Qoy?{.Rcd
S !!nI&pU_vu%r.1h3=&mD"DdmDj }jw
S !!nI&pU_vu%r.1h3=&mD"DdmDj nrpj]5g5^Q&@B</&y?
S !kcG'/wHUceC=\Q>ir+> Q^@D]&5iHaw:BU|q
S !1M \cf4Z=<h!}^og{Ew(V+h_o[XKXy
G !K9ZaS,
S !C)B[bwugg' GcG>.hV4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #`o?l<~z=)-
G !S
G +Wu`uJvcgYWC,_DdrEM
S !#0N)#aS=W-mD!Kt iN]tC|Z*|G-}+
S !!nI&pU_vu%r.1h3=&mD"DdmDj +~{e9c
G ![+#X
G !R(1/<{AKI'`}`)e6`UAqQ2
S %1P0Q9Gl-j<}H/iKu3)d%.3z_f@ ^HL8P+K}/uD-zQTW;fy}"%*Md8D"5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj &LM@(,
G %U%dWZB_8pe-
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt cKx
G #q3T|R{V\+trDc'DwX<b#6O
D !^sY(F]#mv}zA
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S %Al K)k)F~kf"<*(mxaF%"+}>U>x")v
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& 5r^3Q4T\N&7)dm
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ '7xf0Pa4s6T-"d!Y1.)B/
G !'9Rx(r6dthtph*nZ!c!
S !(FqhiS\)8qt)YhaU`dhy M'm/k&#x5p9T"HI<;,;g]|
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( dd8"|xJ\W1P^3
S !4`quOgy 7|Xedms~DE(O#_/4}xayG}@A5
S !&O;q)FZkDtlSI0oa,C# Q9j0hOKHDR)j
D #T/##l+k_X
S !.ATY )a601m&4
S !?If|@)a.j "qN6QIp5@8yy8FZ^qWL6Je{
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G )DQphg
S )xTz usa<
G "o'D4mmq3;AMq]{=hp\Tu
D !'9Rx(r6dthtph*nZ!c!
C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 7
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2cvL.9"shy
S ";]<a&,Zzx`a0Y M4O|&t[[qQAy/@cl23U2>=e}gT
G ,,@>(aS)5)![
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xi1
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !!nI&pU_vu%r.1h3=&mD"DdmDj i3'?5N(zX
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& +d(2A34u&(Dkqxy?LP:[,lwi/i
S !!nI&pU_vu%r.1h3=&mD"DdmDj V\4
S !!nI&pU_vu%r.1h3=&mD"DdmDj fTogV8Uql=e7jYq]B)WAgzT
S !#0N)#aS=W-mD!Kt "(e`]PtI2)GIMem
S !X<"y"RJo5yt`o+4hGBLrW-Al?i t%T4W'NYi+U{\@*&i
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G %vlX7|+M[w[KdA7TTRo
S !P,}8}rX'@-[eKX~41!q*!c6nlT 5Xoh[x}
G !WI71}{odQCoE
G &<019{(55,Jr<p4d{Y)j
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj zR-7e
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj [bq@|VS8o<Z#sJE<]ZL?eaH0!Q
S !#0N)#aS=W-mD!Kt 1/k<HKTM'L'Gk`9QL
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T{q+=7ks";k|v[-ko{jPbH`I[X5V}63
G !'9Rx(r6dthtph*nZ!c!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #l+
S "1o'jC_"'c%v\+,d-'p: ZyxHiP,C#"
G !P,}8}rX'@-[eKX~41!q*!c6nlT
S !%v#H Sc={
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !B@S#zUV
G !'9Rx(r6dthtph*nZ!c!
G !*&(ABunkCMk]1kqUIo|;ALQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj guTK\DKDnKa8tF8at`.gei4}*G
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ n?QRs8X'eL=w=%XG
G &.Bam"Q2T}
S !%v#H g
S !]eLH_q{Otmb%"osCb*&6!;'mW (*<
S !%v#H (P|
S '0>uiL24Rp"C_{? KF|9GR`-o@J[R,)(k;FSyGT'>o_'B8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #VCRLa5ls?#IF3V,M#1) !#pdY4qku
G "e6vfH]@Jz0A|]USszJ\5'^Mf&2Z59{
S "| %BL/_g
S !&O;q)FZkDtlSI0oa,C# %.mmf9*5u
G !DUC_5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0
S !&O;q)FZkDtlSI0oa,C# pa"1
S !(FqhiS\)8qt)YhaU`dhy Ku~s2+w,h_dU!
S 'VXp/ o}z
S !|_{O sM98}tp2,7f^`svnyx;u4Q=#"m
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !2HN
S !6 [P`^UqN\COffFUIKHzH8P~
D !j3}Tx<
S !B@S#zUV <KABEA7#Aq2jV+n
S !8WEfk1V]`lS4 cM0_7CciSKLe6/3f
S !(FqhiS\)8qt)YhaU`dhy 6UWNoa3NIK<nB
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3"\,
S !!nI&pU_vu%r.1h3=&mD"DdmDj +TdXen%mY7(
G !.ATY
G *n`P;P>#</S1OrmXG9k:y8~].1c^Q
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy ?|[]YdGcG+teHlZB~>1MV%U,4%
G "}H_Gr.Lk0_/88
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt FsH5Mx\F?G|v{{TCy9)x
G !510'A/lwpQZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj NubcTDxGAD%I')]<+Npm;dHu
S !(FqhiS\)8qt)YhaU`dhy kmo~x;u_y[+A=A\GvLA
S !!nI&pU_vu%r.1h3=&mD"DdmDj unVm3ca<eX5!}V[A;
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj RzAL^)Kex
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "jM-QY28i>to]
S "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw )pfRsNKG8xk
G ,Otg^5]Ey|7uXOuianT\/\8-DNx+cCu
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj G]O3x9TqkK><YPJqz-,*
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1aPYoDe2
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S ")i/y2H=lggjA8`p&FPFEyrfMypJ DxC1Qj
G &OjE!#}@5)?1tw0]et
S !;[<GUV3)0q]j?bh`Ts@G",8_A 9a~}v3o'K)()`?6NqtFM*s4
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& OR><
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5M9@938>(DTC#}hg=A
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t SFZ=
D !4`quOgy
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0oEyFIT"3a=~(095HT)WMd<%)fy1xR]
S "{ 9IceX7f|8'=.cQ@<Gp
S !!nI&pU_vu%r.1h3=&mD"DdmDj e[ipscE4)]DVl<"<)l(_7NDqi_Ee-!s
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
G #:+4RpF!a>/C57-]oR|lFc|lLx`oEkCz
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj e(*]<
S !%v#H !>~a5wwM-
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
S !!nI&pU_vu%r.1h3=&mD"DdmDj TOT<GA+=Z]p~d63
G !'9Rx(r6dthtph*nZ!c!
G !M)tKG|<pyS/\s{~mb4|RDeU
S !0I] ]7H31R@ZW3Z+%A*6zm7,#QH+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &>FQtif
G )l}rjyH6O=C]t
S !6 cw)-G
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !!nI&pU_vu%r.1h3=&mD"DdmDj ANz]~_3HQ\et"2Ie>0
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H 6a3Dw](s0j"POv`x
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ CXeu=?uTzg^D~[%q=Tns"DE
S !!nI&pU_vu%r.1h3=&mD"DdmDj #?CgY;P=L~#a^Bd
S !!nI&pU_vu%r.1h3=&mD"DdmDj %nSTHpmMN_
S !.ATY |E<qq\(VHMDLp``t?9D-Pu[*L(j9?0y
S !%v#H XI
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !j3}Tx<
S !!nI&pU_vu%r.1h3=&mD"DdmDj cX)jg.
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #?>cuSnY2:vTfmoj
S !#0N)#aS=W-mD!Kt C8i+oy;FT\kH|KOA1d
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ h%ttmuIwNrU}
G !@8&)ZKhs+
G ![+#X
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
D !tr'
D )]jk;P`TqP3o+|
G !&O;q)FZkDtlSI0oa,C#
G !4`quOgy
G !#0N)#aS=W-mD!Kt
C
S !#0N)#aS=W-mD!Kt X
G !.ATY
S !!nI&pU_vu%r.1h3=&mD"DdmDj =os/
S !!nI&pU_vu%r.1h3=&mD"DdmDj d
G !%v#H
G !&O;q)FZkDtlSI0oa,C#
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj :bTV@Zq^n!H@}IK,S0G/0FW_#Y
G !%v#H
S !>|` e~yC5Z0+P#3%,=x5kLM:
S !%v#H 4O8PP5pS*Yi%.5\K&le|A/{]
D !*&(ABunkCMk]1kqUIo|;ALQ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D "!mU`b+%9dgI?}-
S !!nI&pU_vu%r.1h3=&mD"DdmDj #2'
S !!nI&pU_vu%r.1h3=&mD"DdmDj !ivO^33c"9#|
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd o}<Q@UvMS/he#YoY{,)1DhO
S (AX=#XEg|"a8zO`^U;>\TWX~=^6 B,:MrB(2)/t
S !!nI&pU_vu%r.1h3=&mD"DdmDj pW`
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj KzSyEpNY5@G\gt,"e
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0Ykz]R\A1fc09}E9`kgu
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj c8_Zkt|ZKr3<}0I_%f_%dx[u=55
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !m^@9I=%z8)@ TePl3E:1Q?H
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj F[A9;|=X7vG-_]tn4H'Ht
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
S !%v#H ]oNmG]y+q
S !%v#H QCZUhh*>8Vg|1
S 'qtU2Y3x/q7( a(
S !#0N)#aS=W-mD!Kt Q,]i7|u_Z9VGm0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !<t~}}c_=S(=zy>g)!7A
S !*&(ABunkCMk]1kqUIo|;ALQ A)Y/Ox5PyX7Qg/1d[IU?
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ oZBrKe>o4dys?_dolO*AD'dg-]}q&cZ!
G !==vfcrh*!6r
G !-|D#BscGb:iu;7m/t5u
S !'9Rx(r6dthtph*nZ!c! {+a9Nqu8;t#7i^B#d]
G !%v#H
S !%v#H y/-#li?Lnj{u
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ r~oS9eKEbUL
D !%v#H
G !1M
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +)L+f-oDI`)u:{'NcBK9M1[Z
S !!nI&pU_vu%r.1h3=&mD"DdmDj E]bIA,{~
S !.ATY sCCtMb|N_@\g9&?FC7(s]HL!xJp*M7
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0E{0?5
S !-|D#BscGb:iu;7m/t5u hO-&kf]x(%NB
G !A_R
G ";]<a&,Zzx`a0Y
S !(FqhiS\)8qt)YhaU`dhy d8Xr9kF'qpA/ap)pWRrnD7ENaE)KkMU
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj quN
D *NEE+{A{mfgp^/MF)lE|7}Nm
S !%v#H 6W~?N@&W79=oxTk+6V3'}vx.R8(0\}E
G !3]up!KPTOC_OK\]pT
G !%v#H
G )U03g&=%3_iWz
D &wcugkT&xpKNhBqo%,q,GmkWC@l%{
S ",\Z)7 h'?3!f41iDK8^<+Uj"-w
G %mViEOYP-+X;
G !H`?`0OK-KLh5PL\XW
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1y08M=kbZ-5UpZS[XI}2nUxa
S !!nI&pU_vu%r.1h3=&mD"DdmDj "7|sip
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd c#HYloLO%^',CD\wR=iCnxpg.<,!
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'c*147IX>ug
S !K9ZaS, az!M[UNL>Qa>KfleO7xc
G "&A"4
S !#0N)#aS=W-mD!Kt dQtl
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "cvt]21k)2K+1+v3%|"X> 7iA
G !G%8<_L
S #IIGCz!#=MIks-*{~AYf%L<>)Sh%Hx;: BiSpoEy5%"#T^
S !w--?3<ipsk)j )o&_BgQ;Y(EcxXHyaN<v/OC%A=5N
G !M)tKG|<pyS/\s{~mb4|RDeU
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S #6g"4: 7S
S !!nI&pU_vu%r.1h3=&mD"DdmDj qus\xle`KiONGd
S (<@(hQCg0hx]ni.dX2"7<IUyP+ a+\qc])e=p+CnC
G !Fkf+
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj }Wu7C)L~\(9}9oUI[zwolNsvb
S !!nI&pU_vu%r.1h3=&mD"DdmDj GyQ8V51O
G "kSA^kGfVIC1_
S !M)tKG|<pyS/\s{~mb4|RDeU w'>zgs%6+
G !(FqhiS\)8qt)YhaU`dhy
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ oOCo_\sn-}X:%
D !vln],LoLo)z}k%9r&P;Jy41Ra
S !#0N)#aS=W-mD!Kt \@C
S !#0N)#aS=W-mD!Kt R*
S )j>w!Xfy4noL|g"" 9ldrP
S !'9Rx(r6dthtph*nZ!c! ~}T~0g&Yp6p%ZqIG~kaWg?<
S %hHA+q[m=5\blR@%:*gOaY D,@|>9pDAl]
S !n-BpD)&zh%R;yoS 1-13/{Byq{&=0f/J[{e;c&eJ-kA"OH
S #z3p(`O18VcQVR6"HBPsCw~SD> {hvTlX
S !`!gXdB,H<bQeTkrgo8;b1;a a^K"lCA
S !^sY(F]#mv}zA &)t]I^^\-KN]e\/3KFRg5BM"QkccX-
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "rjEi6NE"'G@R-9Kxq+{ 4T\gvWhV'N\!KQmL-DA
S !%v#H LX)DO^^J,
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5xZ8'Q{&;7epiCRA'~"u
S !H`?`0OK-KLh5PL\XW z46/i
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G (~{>l^Dpp/7/}C4v?3VMG"g\%Us61H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "5BVHQl&X,0Zk
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t K
G !_^~xfifws/kKII9%ae](}U
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !<t~}}c_=S(=zy>g)!7A p%M[]aC(@
S !NW^:~]9p"kusK;ys1X_F[INw X3mHo,rG7kLh/E0tR:x'NTa#AU
D !ETKlwyM_58`A
G !m^@9I=%z8)@
S !8WEfk1V]`lS4 E(@?d<c[h@t=6OelJ#)wz!Y(']vT
S !Vcp17 m!Rw-%@rAFeZC`mtN
S &_.0o;{C (u_]MeV+,sQBr[]KA0,Lu=BM:_
S !#0N)#aS=W-mD!Kt H~C\iPId`:T_6;9z."\<P
S !#0N)#aS=W-mD!Kt wZ(nU
S !%v#H -G/!YNtvIdGkpP
S (mBo: Su~13!|(Nty\DH0?!@5=HZQ
G &yQu=KYiaI
G "@!x;Pa#y
S !2HN l`*]V<WoNiHeK_=p3(xZZ,i
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ _iw{I.M;^y(IX4>b?aOGmc'2GC(`ee'-
S !1M [3I
G !%v#H
G !C)B[bwugg'
G !#0N)#aS=W-mD!Kt
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt ;L&y)J"!]btyT`+
S !!nI&pU_vu%r.1h3=&mD"DdmDj :k]|mPQY\QYfwIFB^@Zm
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt 8.
C
G "sh-"J%\rhXXD
C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >py2k1j
S !vln],LoLo)z}k%9r&P;Jy41Ra !qeKvC-u/s
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H +H[N
G !:7Gh7
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj QIAn==!E:o!_amKqjk<9@,`9w!L
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G ,[a.?cPO-*d_uGKC_BHUwmxPk(0be
G !1M
S !!nI&pU_vu%r.1h3=&mD"DdmDj k1H(&<lk+AIM<4ErWvXXgiK#[9aHk_{
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ HEZtHgl
S "-o!dj4lWtw`=:E| ?zK{ys+y1kC.DsFY9sL/y(s7DS
D !f)0G,F
S !La@3)~eut:DIO0iayrcN=\* +=X
S !3]up!KPTOC_OK\]pT <)wDJ8^QthTH|=<]MWqwW7[
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Aylh;VWH|9+y+>f_9q`R*?a6KsQI%Sg
S !'9Rx(r6dthtph*nZ!c! 3V2Q_?/KAZy
S !!nI&pU_vu%r.1h3=&mD"DdmDj LWqfUxi6S]!
S !;[<GUV3)0q]j?bh`Ts@G",8_A u8+pMMg4uWQ*}PR
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ n'Xp>=E.|QAS!+l.H.!"}zX
G !8WEfk1V]`lS4
S !'9Rx(r6dthtph*nZ!c! `Xv|VK1sC(Tt2Wl"8'|<vM
G "K([!z
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !M)tKG|<pyS/\s{~mb4|RDeU +<7b105lnO59@X
D !%v#H
G !La@3)~eut:DIO0iayrcN=\*
G !A_R
S !'9Rx(r6dthtph*nZ!c! %]jgUm!R9C,hL8>U>meFE)GPL?_@S(,)
S !#0N)#aS=W-mD!Kt &\x>Q-/-1
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P >,^'CEk5o+>!.p\,;5w3'(]
G !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( m22?rbF!;>,(*
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !pMT:Mo t/^En_
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ SaT
S "p`Y`tJRh.=0[o3+@28f`g_ kyq/{kMKMy`(5!/-uld"tc}5("e
G !%v#H
G !H`?`0OK-KLh5PL\XW
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj skC'?Z1++fA9%ZabC^k+,o?@GCa
G "-o!dj4lWtw`=:E|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !?If|@)a.j <uv|tfE
S !&O;q)FZkDtlSI0oa,C# 0`[.%U3,Yd*#Nsd@oSpo}mX;(R
S #pWrFxE!8[5|(;I#0n5@/+B5p')YvQ ^NKD#U6bK]<7gmJ8T2*?9#rQj
G !La@3)~eut:DIO0iayrcN=\*
S !%v#H M}OxR5h3=k6(\{u}@|mbT^0mm\s;Z3U}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !%v#H
S #N7ypnNjGV-<5ko O%qeDO-m
G %61C.gw]u=0|p:2a)Jl?Mc?
D !6
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =(0H(Q
S %W^]=>(NEKPeZe.V+P4[FA` ~MrO)e:z%^/051g-moWtAHn"F
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D "5BVHQl&X,0Zk
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0-JmNRqP16\9k
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G +>AHscEGN(9A778X{<7<9l/do1;8Ir'
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt !D4Fr9[WY85&gml
D !*&(ABunkCMk]1kqUIo|;ALQ
S !.ATY wnkH+S|)y#g1q1gIS:R0k\aAV9[H
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G "9581hcpL--#`1`=d'[m[5R8%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj u/6Ru
G !#0N)#aS=W-mD!Kt
S !&O;q)FZkDtlSI0oa,C# Ck4tu?4+o-
S !'9Rx(r6dthtph*nZ!c! +
S !!nI&pU_vu%r.1h3=&mD"DdmDj L_EO{b(Cy_#D,Gy_w8u5.#Ai7rx3
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !(FqhiS\)8qt)YhaU`dhy T_X`2`8.OGPX68QJ"1q,}??]#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !gP
D #+m!sO
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !(FqhiS\)8qt)YhaU`dhy
G !4`quOgy
G !%v#H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =rg}1*[]P/Uk,dpsEArr]xh:wW<dix
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy #v_sq#s@V:b,;m;*'cv`kx
S !!nI&pU_vu%r.1h3=&mD"DdmDj LMO^&Qw#
S !#0N)#aS=W-mD!Kt "0G-)AOEo+[
S !!nI&pU_vu%r.1h3=&mD"DdmDj +i1~VgF,=cq=#X}>plNXI
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G %[H}ZU<JDqg}uUQ=>
S !(FqhiS\)8qt)YhaU`dhy kXxm~xx9h#!f`f'Y91}G{"G-15U
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !`!gXdB,H<bQeTkrgo8;b1;a -@fXtlO`pku8Mmo-usYM`7aSi/u
G !-|D#BscGb:iu;7m/t5u
S !4`quOgy 6l|57-I/kHYb?t!)]go'=
S !(FqhiS\)8qt)YhaU`dhy )
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !La@3)~eut:DIO0iayrcN=\*
D !#0N)#aS=W-mD!Kt
S !%v#H d(6oCPc}DktXPkPwbK
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "`1Tua'_L.?F*I
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !%v#H mk
D !DUC_5
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ &w@2ht":7/89S?.;)z@]f!L~G3
S !!nI&pU_vu%r.1h3=&mD"DdmDj .>y{,OTae_RpS9Oe
G !0I]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ V@<@?
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u:,<WG1Ol+nh
G !A_R
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Q@=YL//.jV,HE(}^5
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ m0C(a>L/Eev61K(g*>343iS}}&l;c
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !S %A@eI)lwt(WVZDO
S &^D68Oqnz1Ccm'/"CMY2.iaK67nkiw!U Ak`7!No=2<@J5Dr;^15H
G !%v#H
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A ovIk`X@]KuW2`.3)X
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]Y?-0}cQ?U+xuji#`bK
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !bIe_sS%X7f
G !a'y4I{T~4f{JwoO3CZ
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs ~DCp\|5gyApckK
S !%v#H 0JsiRDf3rA}4yL^=X:hq=)3S"Wk%ck
G !#0N)#aS=W-mD!Kt
G "?viR<icq=W):#wIYk4Y5[nspr5=x~P
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !DUC_5 3SRSO=c}LQ|_4IR=`8O"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D '4
S !510'A/lwpQZ (
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Pu
S !!nI&pU_vu%r.1h3=&mD"DdmDj &Z-51LQU/G8>"YGI[uU#B1duX`Dx
G !#0N)#aS=W-mD!Kt
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]w9-]'[26)Mef"(S^b*;
S !rtZpE/ )yIQv*Lhmh3IC|7S%?r\<D
G !:7Gh7
D !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4p|42Qw[xr?K!aSYP
S !'9Rx(r6dthtph*nZ!c! :CQ!Of!;^aPz9_TpGL@
S 'v-31qAhw\=;V'J[+gLuY`..X9npe+Qh j_)_}"6EC?z3K?\b+lx1g4;P
S !S 8sIpD%K|uygLe't-euw\oWCbI6t1Z-!|
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt D9P]}7gkP?jl)?5&Su![[_{uF;kz]o@M
S !'9Rx(r6dthtph*nZ!c! 4>+@C">;H|<)<\Q"I_e+Cw)I<r#d/
S !!nI&pU_vu%r.1h3=&mD"DdmDj gl]X28ZhM3%wQ#xG2n+&ani_pS&5#M
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S (Z3,nq-/OX<l3t970a]m^@'#-%U =O}"IP2
G !?If|@)a.j
S !4`quOgy _
S !:7Gh7 mF0EIX%I"Le2qx@f0s*k>
S !-|D#BscGb:iu;7m/t5u j
S !%v#H fR9F<%O,LQ0=}(3!Qy%
S !!nI&pU_vu%r.1h3=&mD"DdmDj KYy
S "3m5}h[kd`)OHAT tly:dCxACl.Rqv?>=sY`OMG7@0<baWS@
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7IStLTHlBmh@[H
S !;[<GUV3)0q]j?bh`Ts@G",8_A N%a4OxomP@t8W]iG<Uf*[V
S !;[<GUV3)0q]j?bh`Ts@G",8_A gOR-%m8~b2|?
S !*&(ABunkCMk]1kqUIo|;ALQ wZYh1+|1-%NT07%dL3^uB4@H+AL8f
S !'9Rx(r6dthtph*nZ!c! ms[ajky%I*I|)+GQ{zGW7`q.hAq]C?
S !3]up!KPTOC_OK\]pT ?o7Hly=)8NqeG[
S !==vfcrh*!6r =S,##Z`',/\vqkME^0B[5e+zuwa2K"\d
S !%v#H n%5zI
G !%v#H
S ((K=1;U@hMTX% T#C
S !!nI&pU_vu%r.1h3=&mD"DdmDj p.eL6DV6I?D?1ae
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !2HN
S !%v#H yl-y^|13Cy,]0P?il/Iu#P??vapP4
S !6 w3S_E4n._52)o)E)Ce/IDT
G !@8&)ZKhs+
S !*&(ABunkCMk]1kqUIo|;ALQ fE*mExau;#BA74kc",iG[G:q;>
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ tt<roef{u_[5/g5KH]
G (9V}AC4{}v+qSUa!
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN C1wY400(v(Aa#J<x/G
G !R(1/<{AKI'`}`)e6`UAqQ2
G !#0N)#aS=W-mD!Kt
S !>|` 9Jkj(Kx#>;-krBA%ZU.uCJ1wsS=_
G !#0N)#aS=W-mD!Kt
G !DUC_5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj *?o
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'hN{-X*-^
S !4`quOgy KaK\
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1s&T|gKUH(@?4W
S !#0N)#aS=W-mD!Kt Db)oFe)f?u{"smC
C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G (QLuR`mwOU
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =G,iH30f
S #FwegxF\rCa8< P:s!O#kwm
S !!nI&pU_vu%r.1h3=&mD"DdmDj CI(IR2v
S !!nI&pU_vu%r.1h3=&mD"DdmDj o:ih7St7g+1[gskky|L
S "HbAqs7hAyPL9_w0P 8][Difwf{O
S !%v#H &7lRl
C
G !==vfcrh*!6r
S !M)tKG|<pyS/\s{~mb4|RDeU 4Fh>H
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G "9581hcpL--#`1`=d'[m[5R8%
S !#0N)#aS=W-mD!Kt Q@kYD0RCKcG@Nh
S !<t~}}c_=S(=zy>g)!7A CQ}q)
S !4`quOgy @w?w?4LyZSs"{cYE2sd?M~:
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# K"4P)g%|]!kBUhti(/W[qw-5!dg%'i<
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "<` _N7g8uqaU>O-9j7h96CY>#k?0KVN
S !#0N)#aS=W-mD!Kt F!\iAB}/9;T\m
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ XTtv#p
G !3]up!KPTOC_OK\]pT
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A D`[ma?^@uHh*TGQe(Iv}K##YXz?
S !&O;q)FZkDtlSI0oa,C# ]s/_'sZh76;=YR
S !'9Rx(r6dthtph*nZ!c! 8ru@%!G#G>V7M:s%
G !4`quOgy
G !{+N#pM)-9j\L8nWGH}|^9}!yWnG%(c
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Fkf+ 4P|p)8=S[yp
G !#0N)#aS=W-mD!Kt
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ~2lW8?.9
D !1M
S !!nI&pU_vu%r.1h3=&mD"DdmDj YDGkW8dL]31nQIxuL<3T)a0U'YlJ]ZI1
S !j3}Tx< ~P%Os,]tQP;;1hz
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy o<[xk`+
S !R(1/<{AKI'`}`)e6`UAqQ2 #!7LZn37
S !3]up!KPTOC_OK\]pT yO4u(}_)>{<`0HTA3xX{^}(ars
S !M)tKG|<pyS/\s{~mb4|RDeU Qd|Bh=SubuTkF\@0dcy!".#lJSHs
S !%v#H xHbX,QK4A*C0//jg/
G "'ny%M8Mb+YPXfW%9O@No
G !%v#H
G "PE9s
G !*&(ABunkCMk]1kqUIo|;ALQ
S !3]up!KPTOC_OK\]pT +Go^71>AMlA3]C,EyChgv-`~=,M~3ao`
S #BM}1(qto1SIck;exs=}yhbh/Yu !^}_}3pee=?10D.D<Lj|YH6
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj lF=YgV)0\<=qNgdn;GfE1;X`e].ti
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xG;5!XaLD7XXKlEPvIFUn.Dvq,/W0sPU
S !;[<GUV3)0q]j?bh`Ts@G",8_A nQM7_
S !@8&)ZKhs+ ~lQ&T^Q?ZjV/T.A,C)"Lo
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs d.Da4?8(F^6xC[h*t:SIrPD-ZN+++g{
S !!nI&pU_vu%r.1h3=&mD"DdmDj dHK#Y{quhf!%&e@LEp"p
S !(FqhiS\)8qt)YhaU`dhy Y%7O9~axgGliJnr"i!&YIek/W;J(7VE
G !&O;q)FZkDtlSI0oa,C#
G #m;]ND|*B9]Ar;Y,fmBb91W9CpD
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Wts
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #+m!sO C_l#q9qc0B<L:VQU3NC|#DVFs9X
S !'9Rx(r6dthtph*nZ!c! "gA#w'o)pmVSM0'~-I!%f/[NQ`}{6)
S !!nI&pU_vu%r.1h3=&mD"DdmDj F(G8Cpar<8*08[AI
G "9581hcpL--#`1`=d'[m[5R8%
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj iOWQ?XDHaW[7]7g[~V
S !;[<GUV3)0q]j?bh`Ts@G",8_A b}Z}![.Bi1Uf#L!_A-w4In+xPG_
S !!nI&pU_vu%r.1h3=&mD"DdmDj h#<#<2L:
S !8WEfk1V]`lS4 CG9.o5}k,kr'UHo=c;9D|e%Om7
S '1P+v 7fKVjSj;B=3
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ dkvs@,;_#wBF2jiqJg#1:H~@9p
G !H`?`0OK-KLh5PL\XW
D !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3J}&;o2W7zf
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ o<YJ|}<aw3q!*#Anm-V(StL
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ;}x?}/337E(}u2%nw~/Tdx_#
S !&O;q)FZkDtlSI0oa,C# Mg0f*gJ|}@e}*u9S%Qe1H'iH\@
S !!nI&pU_vu%r.1h3=&mD"DdmDj TYJX"M_Wxq[]u#eqrIrG<dc1icgN~z@
S "ISQ_2gQuaqcKwX__[\tWeLP]t'.+ "3pI'4L!]GJO/X?cdDE-PeHSWvilx,S
S !!nI&pU_vu%r.1h3=&mD"DdmDj bTk%v*?]SAWcmxgykE
G 'W@wi2
G !C)B[bwugg'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ {VET_O|`3at*!JfeJQ[3
S !!nI&pU_vu%r.1h3=&mD"DdmDj e>C83I0\B}eu?*}?6f%_P^yf
S !(FqhiS\)8qt)YhaU`dhy \N?e2-IC73]txT?/9I`E`_z[#UZK
S !!nI&pU_vu%r.1h3=&mD"DdmDj ['pPHuhltq("2l"f_3WmOP
S !!nI&pU_vu%r.1h3=&mD"DdmDj S}V/`u9yNMqL@>EY1#;
S !-|D#BscGb:iu;7m/t5u vGn
S "S_sx-RJ|TDSl%,RY|w"L A0;^VtZC^q[{`#bnuUi@TA#D
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj _\i/_u/
S !(FqhiS\)8qt)YhaU`dhy skMHOu&+k0:J
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( SYD6u8?k@%
G !#0N)#aS=W-mD!Kt
S !A_R TS05WOlLpW-kl{@dEbF]CevDf8YL
S !!nI&pU_vu%r.1h3=&mD"DdmDj h9sBxpQopa~aU"|-V~IsKmRgryZM
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
S !(FqhiS\)8qt)YhaU`dhy ;ReQ
G #JY|6/h_8@iCk@h/~4
G %LIM{!tfc{Se^.
S (#\)KP}-X\1F^.-EO@)&:})0#"S B.Y,kRhQ`L*
S !!nI&pU_vu%r.1h3=&mD"DdmDj Ikkp=4<XQuh=7?wA|)OxRB-YxKjC_^
G !JI)}Wl}YCm>eSD8>+k
G !%v#H
S "kSA^kGfVIC1_ |o!XmkoQx
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !<t~}}c_=S(=zy>g)!7A (l2!WS
G !hDIbLP+RnkTWYEt1uKA![=1
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !u|3hr8+K6`#5CHE#jK9>x;= 8n7<I_L)msl
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !510'A/lwpQZ
G !n-BpD)&zh%R;yoS
S !-|D#BscGb:iu;7m/t5u ;m{Qkocu,dTX3e'#HR~;
G "ISQ_2gQuaqcKwX__[\tWeLP]t'.+
S !'9Rx(r6dthtph*nZ!c! +@=p_qT4Y)hWdq
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj SY
G #ZE{HD{.B-]1?ldT
S !&O;q)FZkDtlSI0oa,C# Wz6up25-V:i*k^Yhx9<sz@LUG`'|5k
S !`!gXdB,H<bQeTkrgo8;b1;a =Z5|wghJW
G !(FqhiS\)8qt)YhaU`dhy
G !a'y4I{T~4f{JwoO3CZ
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 5Zqi
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !tr'
S !Vcp17 MN9/g!i<4X,
S !!nI&pU_vu%r.1h3=&mD"DdmDj oLmIC29S4<Qdr\shY:u[
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]?S11NSw7+C"qG+
G !C)B[bwugg'
S !!nI&pU_vu%r.1h3=&mD"DdmDj bP0)t}]7>
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ lUa)}^n4/|1xkR_y1wPPw7
S !!nI&pU_vu%r.1h3=&mD"DdmDj G<VxfA`3/Q@9d>
G !etW3
S !f)0G,F -7Ykm4A),QI)`Ctl#U
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ eX*72#McL7
D "D.:we@o(tYkuOwAVvV<Z|s#|
G !Oj9s8AZA"@9AM)YhKYC*`4{as
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !'9Rx(r6dthtph*nZ!c!
G )A:@gg-MKd@QY2njfXc_m{gZ{<aI+L
G #W
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !YsS5?uF,GD>
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ `-BgzCkP7p/+pu0]+~Bkq!")7
D "zm07
G !*&(ABunkCMk]1kqUIo|;ALQ
S !*&(ABunkCMk]1kqUIo|;ALQ -i|{L]M4>^/T6k<?!d3,NBaPAQSJ68;}
S !&O;q)FZkDtlSI0oa,C# |EDLc5s!WYF9EfM:iYun;a3
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "S_sx-RJ|TDSl%,RY|w"L
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "7<`
S !&O;q)FZkDtlSI0oa,C# \|*!yb!*t!/I9%#}5I@jX(@m=w
S !#0N)#aS=W-mD!Kt 5t{F*-8X-ZAbTi~@M,
S !0I] Xl'w3q5>4*(+Lan|&w7Q4U3:{K(@-
S !YsS5?uF,GD> 1!F+a^z!OZU&uw`![Vfi{8_K
S "J0`gk7{Tu9 Ioo+?iLptm<q&)QNknRM;}@K
S !#0N)#aS=W-mD!Kt hB[#1k};0g^_
S !vln],LoLo)z}k%9r&P;Jy41Ra PHxiLyJ:U-!"HQ'oj3\#~%nC{Q]]_SLg
S !#0N)#aS=W-mD!Kt W0sUywP9]SL
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "C"WW2iSy=Fa?UWXPx"DBtNQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T4lk[if*O3HG79v*MkC
G !<t~}}c_=S(=zy>g)!7A
G "!mU`b+%9dgI?}-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !8WEfk1V]`lS4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <Ud
S !#0N)#aS=W-mD!Kt in7|{(Xp2)^
S !8WEfk1V]`lS4 `Cdt
G !%v#H
G #T/##l+k_X
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs q[YSj4EL>z((TE]%D!#.G)W9q
S )CfJ=/r%{`la+: }5a/s<xUW"
G &JfNMG,Y"}fyK|Oq:+yXY`T/[
G !?If|@)a.j
S !!nI&pU_vu%r.1h3=&mD"DdmDj {j0Cd\g?y:.pLQR|n\
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "@!x;Pa#y
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !`!gXdB,H<bQeTkrgo8;b1;a es%Y|
D !Oj9s8AZA"@9AM)YhKYC*`4{as
G %Yv;50wC>H:tPU
S !*&(ABunkCMk]1kqUIo|;ALQ ="a{'yCFjh
G %}DaT&8OEE|n0Y-lj*Qmlge{
G !_^~xfifws/kKII9%ae](}U
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt oA4rQ=D
G 'CGp&]z,'{#}iFH;">Dm3Z)
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt H=+-{Q25CQtle}zf
G !'9Rx(r6dthtph*nZ!c!
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !&O;q)FZkDtlSI0oa,C# 8i[h&;PUkVk(GlZME11
S !#0N)#aS=W-mD!Kt %xktt3%t:
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs A_i7P`%|y"m5`,Y6q4B"zl,@"OQJm
S !.ATY =11rVs:=OkITKOO
S !!nI&pU_vu%r.1h3=&mD"DdmDj dk_Xt<=%[{'Ph#}+fw|/[a;mE^Rh1
S &4rRA-;ai* XW`X/'-9*gSe@G5lyM^X;1V"8R&
S !'9Rx(r6dthtph*nZ!c! N#J6#mj"]
G !G%8<_L
G !kcG'/wHUceC=\Q>ir+>
G !.ATY
G !&O;q)FZkDtlSI0oa,C#
S !#0N)#aS=W-mD!Kt g8;e'jE~+a1>=
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &/]9y1i4"iH<gf|hq
S (._1KoZXX<)\Tqu 2w&]d<YHaWIv#}fr+?V,@kRCM
C
D !`!gXdB,H<bQeTkrgo8;b1;a
S !#0N)#aS=W-mD!Kt *b3?*k?Hqi1
G !0I]
S !#0N)#aS=W-mD!Kt 4U"Xn0A.^;fa]t"P\e4mz{g
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
G !&O;q)FZkDtlSI0oa,C#
S !?If|@)a.j RHxoA)kINeWr1{qE{t@U|UM30l7K(~ry
G "QqLOqU1
S *s,4J0'h4@mE# nWxu7W"kc**Pv%<
D !#0N)#aS=W-mD!Kt
C
G !%v#H
S !@8&)ZKhs+ l15CgW`JSK~4@SB@qy,m
G !^sY(F]#mv}zA
G !510'A/lwpQZ
G !%v#H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !#0N)#aS=W-mD!Kt
G "MP'EozPzl`S^YCQ1,s[>mginE|G+1Hy
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !hDIbLP+RnkTWYEt1uKA![=1
S !!nI&pU_vu%r.1h3=&mD"DdmDj <gW|jqob8{o\0)Cth]@(T<=osLa
S !!nI&pU_vu%r.1h3=&mD"DdmDj WQ5fWf3|,Ppnc
S !Oj9s8AZA"@9AM)YhKYC*`4{as Q2<Y?eqL;vW8!WM>K>+uI1*U-Ed|ZC9
G "Wx9~o}e_yi,r_U#L`;
G !3]up!KPTOC_OK\]pT
S !!nI&pU_vu%r.1h3=&mD"DdmDj Bv>g{d(JP)6|^u6-q0mtv!w]D=z
S !1M /IUP_Rlzig9#C
S '5(YNPcnh0X978eC`"PNY)/Q[ HN00H!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G !d"}\0hJ>i*c;wT~xx_"@sz6py%
S !'9Rx(r6dthtph*nZ!c! l&)rXuAM(+|}(D](yym
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !A_R wXay_L{.A`q}!!z<JUZ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G %BSsTruza;`In4__qm&L?
G !f)0G,F
G !u|3hr8+K6`#5CHE#jK9>x;=
G !0I]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !_^~xfifws/kKII9%ae](}U
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A =A+C%wu><=y&D'7k69~v!Jj(^3*
S !ETKlwyM_58`A CDcj)m*{|iM[M(KadN-
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 'w.0|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "i@E(W8t .T*]tO.ExJib!#`-X;pSDIR8%.0GsAJX
D !G%8<_L
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ C=|U^BSJup`QSTp2Lq%
S !-|D#BscGb:iu;7m/t5u Uy%<i)duH>]
S !'9Rx(r6dthtph*nZ!c! @FKMxHydOt-3iskyXL?:/\/gueCI}8
S (7E9q(By}`UF/Hu5JIQB_+}~e w|Ph"
S !%v#H 3^Tx,@<t>BztZm^zJ(g%w"n5.M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd p<senrC@ae
G #kZJk&:\lT!-7
G !0I]
G #+m!sO
S !1M ]?o/zz%C:(6V8,{(v54e`pG:4]^WT0
G !<t~}}c_=S(=zy>g)!7A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
D !-|D#BscGb:iu;7m/t5u
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ \2=OT+]
S !!nI&pU_vu%r.1h3=&mD"DdmDj YTlO
G #ODP0'iFO
G !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( m=U"wKuTaHp3Cc#MPS3cXCDc5oKD3Au
G !*&(ABunkCMk]1kqUIo|;ALQ
S !'9Rx(r6dthtph*nZ!c! a}DPA^y{(UlS8bIaDBe8NF5c|tr{~_
G !510'A/lwpQZ
S "!mU`b+%9dgI?}- jPzIePf[j"grUqalo/86;
S !!nI&pU_vu%r.1h3=&mD"DdmDj N0g_WU(mDgS)
C
G (:<f=mfSSX`x
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj N_Ih/JGk~;cog{S'pn\f;\*},~S:7IL
S !n-BpD)&zh%R;yoS XVSRzTlLZ]cp4IrJD'^Vdzq`-P3_QdW
G &Y-F-3k0zH3+t8u7
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (L-Hv ~q|;w0@\"Qw<|uYtd
S !C)B[bwugg' NF8/Ck/
G !(FqhiS\)8qt)YhaU`dhy
S !&O;q)FZkDtlSI0oa,C# %}Uq%k5Eh26
S !!nI&pU_vu%r.1h3=&mD"DdmDj ///ROelyA))yQeT
S !&O;q)FZkDtlSI0oa,C# AlyK}._aPf@s+Ke:"F}pmU~x5uK5F.N,
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Q`q%8 !O4X8\GzkWv
G !#0N)#aS=W-mD!Kt
S !%v#H X>g0{la_q:FN`}fk(-3dc{Ys0
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# `+Xg
S !C)B[bwugg' odIm[A31K|L`v-qyS
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'Q'"oNK&5n(Qt0!au1~hAArW()ox}Q
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj ^eD|OQHED2}uLVat/KDq"lz
S !&O;q)FZkDtlSI0oa,C# \WMP#yO:
S "ISQ_2gQuaqcKwX__[\tWeLP]t'.+ hmD
G "FXXr
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ %/"/{gliPgTx
G *zbX2
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9EWt;q{7k)47GQ8yTwW+8*3I8E]Z.[)
G *}Z9N]|-d+92~lMbH1]7~JuQ}#A<5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "uMww
G !*&(ABunkCMk]1kqUIo|;ALQ
S "h(mxS-gqIKk]|h< SUL,r\()"
S !*&(ABunkCMk]1kqUIo|;ALQ ^M?k5~0iEbNi|[x[@]cejpWpBD|
S !&O;q)FZkDtlSI0oa,C# #>Oy6t"a0Zg+tM4kIdmPO
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !1M >umY`6`pIE\3U'1Qc`
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D %X6=dN-X%D#K]L1UxyU|s#E"<rDzRrQ[
C
S !K9ZaS, '8A5n[as&>%AQ]E0_
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !G%8<_L m3YppT\q%gvh5R\`BE#hd:z]i5B"C
S !!nI&pU_vu%r.1h3=&mD"DdmDj Zpdg:OM54L!PngJHy'fMXS'"H[P
S !#0N)#aS=W-mD!Kt ,;
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj {>s?"j7@@N7oa!NP`bHN)~|`)IO0
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H Zy;aCW@t!74m#JKw13"0
G #QHZ
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !#0N)#aS=W-mD!Kt G;
G !~
G !M)tKG|<pyS/\s{~mb4|RDeU
S !DUC_5 i7{?NWH-Gxeb<lm'<E?HXt`oR=iIE`
D "p`Y`tJRh.=0[o3+@28f`g_
S !&O;q)FZkDtlSI0oa,C# jU>/hLFS1@
S !!nI&pU_vu%r.1h3=&mD"DdmDj pq\]Ddx3Cb
G #!;Yw(Tm~)/eY~E_a>1[_SfkC
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !510'A/lwpQZ
G "#w;t..ahOt`cj`fK*
S "4o_|`>3K)m`Xxu<qO}E `?UG~}=7s+{B[44oK}xD0=r=ILXiE,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S *!?)OWC!92(J+5@Ab=eOy% pW8Y]/8E
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9GKyPgHy!hPA4)
S #/#5a]aVCw%Y\}8pM{ z)+K2yG,Rz1{'.8E{K\!_p^kOM]^Ri
S %p[i;Em*O0K ^7(:2|S*;0)k(x"QE[?T5{~r@ei
S !4`quOgy @,
G !#0N)#aS=W-mD!Kt
G !'9Rx(r6dthtph*nZ!c!
G )biPE0~
S &|APu9<d/R5q2h2!<`D!hbUiteF7Cweg g{R
D !510'A/lwpQZ
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 7]x{42@:y3gsvA|s`bn
S !0I] tamQt*
G 'EUb1-h(8;rz's"x
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !8WEfk1V]`lS4 7*
S %'oGBa{_:P!,}>EU _c"T
G &7@!=e*PQu
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj uYI&`Tp7X_OyO=,U!
G #_pQ3RALMtl88
S !!nI&pU_vu%r.1h3=&mD"DdmDj _M<xJPDdRPnP3+Xa
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ><[Izr[,\vW;c}-K-|;"4p!W
D &>FQtif
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs (mS
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( P2zw5;l!NsT'%fOeu<#71+
S !1M !yD<On"S^KI4=xkn=s9
G !8WEfk1V]`lS4
S !A_R X8Yy;
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !510'A/lwpQZ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj E98cS<5S-U/
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !hDIbLP+RnkTWYEt1uKA![=1
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( N0u<P<4N1zV
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt oh9e
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# _DuY1/@y*{~ZW1o
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# `7mo-G56#2!h-ylu-{H4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt t>/[_4
S *{c!,bl,`mqG2{;mGA4RG Q_u0eJ8|<LWt*f!%THETcs|',lK|"?{
S +92UeR_GlIL8` |E"ycPWEnow,=n-`]GbL-=zf1hAP
S !;[<GUV3)0q]j?bh`Ts@G",8_A ![pn{#ah)
G !(FqhiS\)8qt)YhaU`dhy
C
S %T%a=dYI JZO]
G !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ n"e!Sd>j9CZ)r6J9[Z/x
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9gorpPyG1Qcy9\WB&
S !!nI&pU_vu%r.1h3=&mD"DdmDj 584Zw]S1&G
S !&O;q)FZkDtlSI0oa,C# X
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj jgWi47H;r,P]u
D !*&(ABunkCMk]1kqUIo|;ALQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj {]A@]'(A09Hw_;M0h"+
S !WI71}{odQCoE Txjl'M{@w/lp)IM>X0/`Gy5<"@0*@4w
S !!nI&pU_vu%r.1h3=&mD"DdmDj fwag|I.E@\0l
G '!535#e-v95~"-y
G ![+#X
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G '!535#e-v95~"-y
S !#0N)#aS=W-mD!Kt }.+,]q=raC{Es9
S "&A"4 bO8!pQU:UI}ZPt2W)[sC
S )Rv|;%&Ad(N= V-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !C)B[bwugg' /
S "Y?QmeC"|h|lq&8_>"<L4J 9a<k-iLu8
G "3m5}h[kd`)OHAT
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj Gi0#U/++R]wxYo/!-#40<36x&k]#
G !0I]
G !%v#H
G !#0N)#aS=W-mD!Kt
S !&O;q)FZkDtlSI0oa,C# xGaU.*phS"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
S !(FqhiS\)8qt)YhaU`dhy L2hpGDX[u.3ZB{v@7sJKX
C
G "VY+1;[I?h4=zD";+Y/lshR-tjQ
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "U\~*.mt^SL/-=PF}T`odGShLxs4!w BMp<7cU#RKtyT1%/0_zygYs5+|
S !:7Gh7 L;y!
S !.ATY P;mlGKSmOsnyz@
D !&O;q)FZkDtlSI0oa,C#
G !'9Rx(r6dthtph*nZ!c!
G !*&(ABunkCMk]1kqUIo|;ALQ
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs G|{~@A;dh
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G !%v#H
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd JoKm
G */g"gcLl]N11wKR)y<AXt
G !&O;q)FZkDtlSI0oa,C#
S !#0N)#aS=W-mD!Kt `w~1Fd(^X~J
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !^sY(F]#mv}zA
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !6
G !#0N)#aS=W-mD!Kt
S !%v#H 4'8uTc
G !6
S !G%8<_L _uY3QXpE(N7StWR
S !#0N)#aS=W-mD!Kt |5"l'cvmt;p6+pDBbYc
G &S"@]#
G &>FQtif
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 6h}h[KXmP*+q_mQ:._,`L\S'1W48r}ii
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ )qK.*8
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A }J0]Sc>*[FxOxc*VywkWd\
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "9581hcpL--#`1`=d'[m[5R8% ?SXE%KY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ eMI_mkV7W#hH,esYDf>&%h!7fegMs|
S !?If|@)a.j #JA.Hmik=9WyeY,
S #pWrFxE!8[5|(;I#0n5@/+B5p')YvQ T6E<faIqL^'l#
S !Fkf+ G&;+
G !*&(ABunkCMk]1kqUIo|;ALQ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj =qexJ#:BknGkFKNl02}u?v.pX3pk
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( (,qM}C_(|8c<QKYi=kG=+9]
G "PE9s
D #/#5a]aVCw%Y\}8pM{
G "^{\VtLWZ44(]:y
S !!nI&pU_vu%r.1h3=&mD"DdmDj E,'y#]7:Onc_
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G "yif<}wDasC=Po0i8MS
G !(FqhiS\)8qt)YhaU`dhy
S !*&(ABunkCMk]1kqUIo|;ALQ Alrd*T@)@;
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# 2
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs qLea6`C]19#ckM/
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >lqg?SMfJ:E[Z+`3uZyt\
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;,Z7XUdtq&+tI5FJ
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 7[
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& (?QkxcZxW)ydl8/%[w9|7
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 VOn:MT1T[scq
S !!nI&pU_vu%r.1h3=&mD"DdmDj l%%G'D8(E'vIi]Tme|
S "kSA^kGfVIC1_ <Xh@13~=
G !(FqhiS\)8qt)YhaU`dhy
S !(FqhiS\)8qt)YhaU`dhy <&#y/o~tY'vX=PKm]C'sd]blQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9(Ld8(=wgC!0#W7nTAeeZ]y80|cZA
S !#0N)#aS=W-mD!Kt ImX?&Z
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H Cg@1p3oaIj
G #5x/O9<SOTvOJIBm4J@Y:>a@f
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !6
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t O7A
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 7TOmWmA0acI/
S !cmIL+zh&x+PGKhm=waoTyz.V]pDR wzh)C^qyp]9gm^^{MWbJ1L[
G !3]up!KPTOC_OK\]pT
G !6
S !!nI&pU_vu%r.1h3=&mD"DdmDj |;-tPW
G )\c90
C
G !(FqhiS\)8qt)YhaU`dhy
S !(FqhiS\)8qt)YhaU`dhy aHQ8KLQ+.A:-nHdREn+7,
G !%v#H
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj _M<l
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !%v#H ]g%,s+uyyF19KsKUo82Wh14Nd>@~_X,
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !WI71}{odQCoE
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& wguW9?.D*"|YgcmF;9>8A9(+|hp@
G !1M
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0\:L%h_Ka+jqEiTid!*-H_
G !&O;q)FZkDtlSI0oa,C#
S #T/##l+k_X Dm;%-r9;e%
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S "yif<}wDasC=Po0i8MS )0T
S !!nI&pU_vu%r.1h3=&mD"DdmDj qYbifl{8m-_X+sv=AFX5zP^3cVSw6
S !!nI&pU_vu%r.1h3=&mD"DdmDj rWo
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd Gq]Q=EP`X/xDd{^UU77xxm(hlRS
S !~ 5'mh6K0hu1F;
G !NW^:~]9p"kusK;ys1X_F[INw
G !M)tKG|<pyS/\s{~mb4|RDeU
G !8WEfk1V]`lS4
G !NW^:~]9p"kusK;ys1X_F[INw
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G +6AaY"[|irbviwQI?MQgi5+j2UF,@
G !%v#H
G ";]<a&,Zzx`a0Y
S !2HN +C2Upr4
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !;[<GUV3)0q]j?bh`Ts@G",8_A 5\Doq|6{`&:ct)}Mq(YF
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S '^XhR@.S7AN;46V k%H<lc~5q%P3m.sOX
D !#0N)#aS=W-mD!Kt
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj !#5JJ[{:CToCI`))Y6P.im7
S *Avq(W/@"Gcd3x>AJ_ ,w]n%&.+H1V
S !510'A/lwpQZ a<NxfxIt|A44Ut[+08Z
S !<t~}}c_=S(=zy>g)!7A MU\M'"!1L"s*
S !510'A/lwpQZ C}b/U[vosONQ3@1j
G !:7Gh7
G !pMT:Mo
S !!nI&pU_vu%r.1h3=&mD"DdmDj d<&X!chH)<`54'/-z'n*2HzE3)m)&up`
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G &=?i5<%IM1V-T8gkk'm/r#s(
S !WI71}{odQCoE E'90))<C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ,X\-4{zOp6#i%r
S !!nI&pU_vu%r.1h3=&mD"DdmDj gb&PS/sfX0"1Wz6{e`n)=1;%
S !1M %dtJwna~.0
G #i7(=\s@A~zU8
G !*&(ABunkCMk]1kqUIo|;ALQ
G #Sq>};@IG^;r`3/r`Ol,U@3{
S !2HN MN%MwG=lv@GDa<!ClP6AY"K>1Y]-
G !*&(ABunkCMk]1kqUIo|;ALQ
G !Vcp17
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! d~\5uf
C
S #6g"4: [cc_o>T|LhpiK`,A{b3Y4cpS8M-'*.g
G 'v-31qAhw\=;V'J[+gLuY`..X9npe+Qh
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj F-
S !!nI&pU_vu%r.1h3=&mD"DdmDj g1Iy?{_`a
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt 91N(nl4eXB{auqkUGB
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj H|!!8g"Z]%Pf-;V_|saQR@jO,
S "R+8f!*G_t!kNWGTR};OC/"t 33?
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ @)g?}P<<Q(BjU/<#gN3
S !#0N)#aS=W-mD!Kt |XgZq+"78{-
S !8WEfk1V]`lS4 ?p]55L9PtL|
S !-|D#BscGb:iu;7m/t5u #kigo1
G !(FqhiS\)8qt)YhaU`dhy
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !510'A/lwpQZ
S &{)J4/os| 9Gb{P>guSaQ
S )hDvr>5PWH13d}a 4'
G "@!x;Pa#y
G ""l}-Olsk!'a7,Cma!|sSj:ab}
S !#0N)#aS=W-mD!Kt tPhj0J^3I`XOirLsEM\
S !#0N)#aS=W-mD!Kt \|6I#gPR.]Qcc59#LhtX,y
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S 'g#}[(P dy
S !<t~}}c_=S(=zy>g)!7A )f[VPLa@Z*'8a]#fph%Eh>+
S !510'A/lwpQZ ihIj0?}(dedS&'!\)ne
G !G%8<_L
S !!nI&pU_vu%r.1h3=&mD"DdmDj oV1|cmqCw)4H9#NiWq6Ws3<G=owb
S !8WEfk1V]`lS4 CI2~?z
S "/{oF,a0 Y`+j|W,m,YU]C5ZxgTvsA
S !!nI&pU_vu%r.1h3=&mD"DdmDj {
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1<,d*]@(*>D\P
G !%v#H
S !2HN q.ds%+SQ+QIHE}e_A3sTl+T0V<E
G '[5?Ek/MwIHOktwd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( *>7V\@U}K0%hX}'{]|f5kKg*we(*
G &1(hX`lL_hqFHg4PL{kd0%Y,>>yk
S !3]up!KPTOC_OK\]pT v)1];wL58\
G !4`quOgy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# o"q,lF1J4Qom/M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ M[w8NDDce'u-}{Jczb%4V'
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "-o!dj4lWtw`=:E|
S %61C.gw]u=0|p:2a)Jl?Mc? ^U}9s<([zTTgdAg7%10AMp1)_y2bX(
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ `y8In[wkX;n%w
G !WI71}{odQCoE
S !'9Rx(r6dthtph*nZ!c! CA%)bY3pst[|cllf/)1>-?GmR(jX0;MH
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ TPp.jx0zcx[o!VO>ylGWh&#:cFr`5md
G !JI)}Wl}YCm>eSD8>+k
S !<t~}}c_=S(=zy>g)!7A oOuom<Tkf`/,p(g0qSM
S !0I] Pd"ulfXz
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj '|pGGOO8dyt/j7HYB_<RT7tTBdggZ
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9#
S !!nI&pU_vu%r.1h3=&mD"DdmDj #?0a{%RuhtRAQ{)R<c>i@:@cc9)2
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ TXOy`[!
G %Vf]pKqF6k@t[vY
D !#0N)#aS=W-mD!Kt
S !pMT:Mo ~\W
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !Q`q%8
G "|
D )',d;kJ.`
S !1M ^cOhY-N\hy6P%c
G "a0cs%q-
S !#0N)#aS=W-mD!Kt \qCj{WoghQ|3Z%UBY`m=`L|??,Q64w'R
S +6AaY"[|irbviwQI?MQgi5+j2UF,@ "u\1ZEW'usQhRt7WG;)
S !>|` j![5KYtA6sBSQe+aS`,9Hu0Z~W#
S !!nI&pU_vu%r.1h3=&mD"DdmDj wZwAd!P6E1WqwntY
S +r4'1|e`F>6:Wk=(yv=/CCp_B./Ef) 5{3+&?@lA:`%l?l|{V_9BqH#E8<
D !La@3)~eut:DIO0iayrcN=\*
G !o7[x<OnU941BX}
S !#0N)#aS=W-mD!Kt TE;!my!
G &TY9Y@R;i<k9\SC;~47i4~_1|cW8
S !-|D#BscGb:iu;7m/t5u Gd**SOC2<W[bdaY&~H5S"EpqYu&f
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ V^lci'k)\J@T
S !;[<GUV3)0q]j?bh`Ts@G",8_A cRk-ao8<'3L'%#
G !3]up!KPTOC_OK\]pT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !j3}Tx< d3zHZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj @"V0okD`(QkU=jB59%y=[A2*CN&3JfG
D #_pQ3RALMtl88
S !#0N)#aS=W-mD!Kt ~m]3ah
G !4`quOgy
S !T/~=0,~sy?d6C/e! RvknHX{`gne"EC,u=;Ft<,n?o=df-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ j:&qsG=5?Q_`/
S !*&(ABunkCMk]1kqUIo|;ALQ +YL
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (R=OvrLR#t'
S !!nI&pU_vu%r.1h3=&mD"DdmDj KQ^HohSmBU^XvbH'<JAE?K
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "<` <IDp6.M>sl;x8L4eC|>>
S !^sY(F]#mv}zA y^MC0H
G !#0N)#aS=W-mD!Kt
D !%v#H
S !JI)}Wl}YCm>eSD8>+k }-Al;Fi`>N
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ hDJeH@F#
S !_^~xfifws/kKII9%ae](}U e],N="e-SMH><|
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt Ti@
G !#0N)#aS=W-mD!Kt
G !'9Rx(r6dthtph*nZ!c!
G !A_R
S !!nI&pU_vu%r.1h3=&mD"DdmDj m%5l,E][G:lN/
S !G%8<_L {je@q+W#P-{a;-i[yh
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !8WEfk1V]`lS4
S !1M IKW272qS6+pG&I_h2QD`(H?d
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy 2Y}=z?TTL4l?pt}_'p
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !%v#H
S !P,}8}rX'@-[eKX~41!q*!c6nlT QuyM[kxID}IjC-"@<b&X"]_{,LRA"
S *L#II_JOuYD{m@FT-y wPF<jX_WH07:XoK3
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs d(|'(@|hMUK8@Tnaue'suMh0U)ll4VEb
S "uMww {X6q_fRb_;r|w;./`V
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0;iWG!=r
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H UxVUX)@_lDhlTH_a
D !z+U_|URr&oU~
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs O8!`W+Mu0.1VbBd*gNH.1Wt
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( R
G !<t~}}c_=S(=zy>g)!7A
D !ll:
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t \&g+)E'jpH5VHt{u
G )!mBizny/1[83lU&D8-FgEII
S !!nI&pU_vu%r.1h3=&mD"DdmDj <QR
G !-|D#BscGb:iu;7m/t5u
C
G !%v#H
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t --
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !y]?@plp7Gnp2Ni.?hx9sAGa;zU
S !#0N)#aS=W-mD!Kt EjJ&')Sgo,?,ym%
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t OOU|}9k|I(7q=C3X#DG!%ESpkc%JL
S #}7M1Cr "5n0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S 'HV^P(R8ot@7\Vuj4*l'&LXl= 4q8y)}_Le0hx81geww`chmy>4X.!u'v
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
C
S !'9Rx(r6dthtph*nZ!c! &}YAE\DVD8AWz3lQ!_1kG""erLeQlCV1
G !<t~}}c_=S(=zy>g)!7A
S 'pJa[c|p0}%?2uI|]A P?+spO
G !.ATY
D !w--?3<ipsk)j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !~ 517!ZG&mqK@a>OuH"\!
S !!nI&pU_vu%r.1h3=&mD"DdmDj l_L7&w%CC?^*hMjt'SuvdR=@#j9<di=
G !'9Rx(r6dthtph*nZ!c!
S !(FqhiS\)8qt)YhaU`dhy JI=o(9=wlklE||OC[rC_D
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ g;[8*[Wdq1!#Z+NyUQ12iep0,
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
G !j3}Tx<
S !!nI&pU_vu%r.1h3=&mD"DdmDj -+WJs1-s/hp#PqV@4GCY,
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& 9
S !YsS5?uF,GD> C%wC[2-"#ZnK]qqm7Jh{Ig=e0PkWU
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! QN|WW{30L.73
S !.ATY y@.4<
G !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 5M4/4C~f@3@%s~BH8},
G !A_R
S !%v#H ;E-AFoE5pAA3;l\2U5aQ)S
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !ETKlwyM_58`A ?CB8-M)AW+Cw<<llYh,[p0
S "PE9s h/nH3=!iG\IcA*4/ihze(*a]daA_C>k
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (i'ATsG", #U[XJ[+7l)_(\'G'L"m
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( ,ZwpmHp1m[0l
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! Fb]"o-3
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt /~#SS:P"5',8f8zw%!0YP<
S !!nI&pU_vu%r.1h3=&mD"DdmDj :]GkHdGW{9s0x
S !B@S#zUV 3FXN@J_m~xNE@~Y29[8t;
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj H3H@(4F_tZVZbHw
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~t_W.<P/IdETcA/%CSoA;,;%1
G !R(1/<{AKI'`}`)e6`UAqQ2
S !510'A/lwpQZ <m'cDB=ToGY)O"#1NQ!;tNS*ee9u,Am
G !o7[x<OnU941BX}
G #x-4=!hi!@}q8aXoV}%iRqH0wI{QE
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G !'9Rx(r6dthtph*nZ!c!
G "_.
S !&O;q)FZkDtlSI0oa,C# UL9yAviAch
D !etW3
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 DAW?Rq=@=g,+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %?;'mzu'IWnuF(B+lX8BjQ4o[aEi
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
D "+@"
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ /pCU@CFy~4-C|n#Jj7KG
S !%v#H #c&8
G !%v#H
G !`!gXdB,H<bQeTkrgo8;b1;a
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj gHjt{*P
G !*&(ABunkCMk]1kqUIo|;ALQ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !1M
S !!nI&pU_vu%r.1h3=&mD"DdmDj {aJB4_Lbx?=Bo
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ x^#C;0_%,?Y<W
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A(25(9V5w(qyMqG;i!x}P11A24IOupPM
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ dlzm2)QJh^v(@+=0M;c/plgD
S !!nI&pU_vu%r.1h3=&mD"DdmDj x|Co\-v(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !-|D#BscGb:iu;7m/t5u
S !>|` 8;m=6+j&T3
S !A_R mKW%1ofr
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd 0g;s,yV
G !%v#H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ v
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ nVy5SvUK[*\Er@Ij){{{-%z;E-]p'
S !B@S#zUV OG7LIU|uIRB.i\TO.}pT!LB^RjQdM
G "m1Qq%|P%#G@l:k"
D "ZmD|
S !%v#H :8,tO>X}EY`K25b@#l7BuqER7Y'
G !#0N)#aS=W-mD!Kt
G )[}*)Ag:5at[Y_H&3{`KgwUG-_
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( }Yat9AWOMb:E'#}
S !>|` Nm!w^I\1UW>"]PN4eE<
S !n-BpD)&zh%R;yoS "0s]4mI"8R#^|}Mnyu!^fX
D !*&(ABunkCMk]1kqUIo|;ALQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +N
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;uC{qi\+}JtZmt%yj6Wyr]VtDTgN5
S ![+#X HdNub
C
D !6
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !%v#H \/dxD;g%9<X@i<:3l"L6rDP
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G #?Iaa"<M>T_W6hrjVU[RI<
S !'9Rx(r6dthtph*nZ!c! 1
S !!nI&pU_vu%r.1h3=&mD"DdmDj #
G !ETKlwyM_58`A
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs HuVT'}XUo%H]sxA@WlkEjA-&'6pi7K:G
S "cvt]21k)2K+1+v3%|"X> p7hV"*@m843@>2o@G5
S !'9Rx(r6dthtph*nZ!c! 3AhdEd>}{|bk.C-?Kq\mw8!t61.
S "jM-QY28i>to] Do'/@g9`6<t_9iz"xof
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5rpN\zt*<~l
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5Rp3YFj-v'cv)T@7GG]o;#9G+
G "N4:kXfp!fp
G !ETKlwyM_58`A
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !8WEfk1V]`lS4
S !&O;q)FZkDtlSI0oa,C# SQ_KY\Q_7.bt:/U7qH
G !4`quOgy
S !#0N)#aS=W-mD!Kt uTN(L6mW#
G !^sY(F]#mv}zA
G "yif<}wDasC=Po0i8MS
S #:+4RpF!a>/C57-]oR|lFc|lLx`oEkCz ,qtdBr|c\
S !-|D#BscGb:iu;7m/t5u _xWxe3_ExOmKPsbpd=q0sJ`Dk1
S !#0N)#aS=W-mD!Kt {?JVF9_{y%;(
G !z+U_|URr&oU~
S !!nI&pU_vu%r.1h3=&mD"DdmDj eFC,&bQICnGK5T)'\o{NhEG8(Rd
S !1M udo4?Jq
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj W-4.l0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj S?.="6
S !!nI&pU_vu%r.1h3=&mD"DdmDj R,}P~"psU"9)W=<4auY
S !!nI&pU_vu%r.1h3=&mD"DdmDj !64d
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^]^~)%9~=ccd[pm(YZr]v!l;34Y-t
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj P`EYP
S #`o?l<~z=)- `3XzwC{|o+cWyz
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G "26a;1t3
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !(FqhiS\)8qt)YhaU`dhy
S +4x|o\Y)L#:A\Sez9l.'jI00 #'\I>B7vo#XT_NyZ;z0F};}@
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj AmG~#,k\
G !6
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ oKv%[nymQ/ux()6N?K/
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #86sM].;o#4nikbgeNf#L
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S ##0cWse0 Hi59jGVLmUo&~{S1oxnd
S !==vfcrh*!6r E7#_6,q;o`tW(Wm`[8;
G "vm*_;_]61;1e-,lYMuw'o^<W(%
S !(FqhiS\)8qt)YhaU`dhy D
S !M)tKG|<pyS/\s{~mb4|RDeU -UNm^vV
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 0
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( IP!\h"LBQ4[EX\^0Mw!K7
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;==r+D<h742}=G%Jqsk8WY4)
S !H`?`0OK-KLh5PL\XW !YYE'v}u.{wLE@@+lbp'?
G )wd/ejNHqpiQam1L:-
S !#0N)#aS=W-mD!Kt r/.-T)<h"1>w84#
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]l6PXda],}B~A,
D &N`]4Gj8fh434b:z'<YX,_qi-+
D !:7Gh7
D !#0N)#aS=W-mD!Kt
S !(FqhiS\)8qt)YhaU`dhy 8:w18y)Kib
D !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ -l?G(
G !4`quOgy
C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^~t)|fZ|ywoI>4dEipo
S !*&(ABunkCMk]1kqUIo|;ALQ ZYBW
S !==vfcrh*!6r qYA`1u,4_O?ygx>I?_/['*c0K>,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %j+pf&E1~okHVP2F !mr8sN!8bJOJ4Z,\eOm
S !*&(ABunkCMk]1kqUIo|;ALQ 9(my9Y{Tv,L),\Am@aiHf
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 85F'Vi'+yqg(b?u-@p97u#,YKus|yj#k
G !g]Kc
G !_^~xfifws/kKII9%ae](}U
S !!nI&pU_vu%r.1h3=&mD"DdmDj wh^HQS3q"KSBK"x
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S *?23'HVXl.7h"3!QGPa52wD`G U~
S !!nI&pU_vu%r.1h3=&mD"DdmDj kK0
S "B6>IPBNFIm[O*)Bx4Q%To?g*z )q1\z3{u|
S !>|` K.%l90SI+b
G 'iFqo9"-EF
S !!nI&pU_vu%r.1h3=&mD"DdmDj o87?sHLqG{hWkz[`?:?>,Sq
S !!nI&pU_vu%r.1h3=&mD"DdmDj )09!]k%/u0;\`k9os4bQ*UnQ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ oIwZ_w
D "h(mxS-gqIKk]|h<
G !(FqhiS\)8qt)YhaU`dhy
S !0I] N7L9[~baU|+M/4
G !%v#H
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs )|aWk6}qJS<l[z-lH|_<m%"@@
D "zm07
S !%v#H G!YqwhODh6
G "{
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy _)7}><2S;\
G !-|D#BscGb:iu;7m/t5u
G "U\~*.mt^SL/-=PF}T`odGShLxs4!w
S !s8aM_Ft(-Ze HqsAwEgi81
G !0I]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj NKOg~k;XAFD%s`"*J%((TCtp|
G !#0N)#aS=W-mD!Kt
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj j+'}x](}Y@KI_
S !#0N)#aS=W-mD!Kt .Tn,A)']|I+]>b3cBTm4z>dKQh^?TU?
S !cmIL+zh&x+PGKhm=waoTyz.V]pDR #o~)n"kI"DMFt!Yh~fYE8
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ )iue+oHR
G !#0N)#aS=W-mD!Kt
S !(FqhiS\)8qt)YhaU`dhy dE\tfoCBOeJ%;@,|I`sF=yi3TB+h~6
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G #M"H17oHJU7KM+P](GeuO^}
S &<019{(55,Jr<p4d{Y)j y7rlzDlTCdsf#e0rt:AQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !3]up!KPTOC_OK\]pT Uwi,cvkmsg<-N<.*/
S #^,0y@>y+PGWk<BMcX37 vE'#}7t-}\VHW(^U
S !!nI&pU_vu%r.1h3=&mD"DdmDj U+,whoz*sd*sGv]-3R8h7.)Rx
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !3]up!KPTOC_OK\]pT g@lVVdzcyq@up%{Zg\8a:Q
S !2HN ke0xa0|=M'ptOw%id)MZ1+oKAz^
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN %3h,MZs7K'IW
G !-|D#BscGb:iu;7m/t5u
S !(FqhiS\)8qt)YhaU`dhy 6Ra}N,=3S/Zw|QK#v<L[uhza
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ _UFl^c:Yq0A
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ll5MLq]4b3P>IM(XPK0@><,_R
G !:7Gh7
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
C
S &CVCx6']eP_3}ws yUMdYTPB+J*SW#A!d@\X
D &]n|RCcxj';y4
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S %X6=dN-X%D#K]L1UxyU|s#E"<rDzRrQ[ di4%<xJY`E.6q?f<]XmIwjj
D +8v5/_aSJ%BE):DWht
G &GiDY5q;u=yiv(%}GZY/Zb{}kQoLEr
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S "h(mxS-gqIKk]|h< l{EWe%}DuXEC<
G !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %hHA+q[m=5\blR@%:*gOaY
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 L
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj t5m#nF|&y-Ai/)0Qo")=G)ZdAcR@
S !!nI&pU_vu%r.1h3=&mD"DdmDj /#C)/o;8L2t<1T
S !#0N)#aS=W-mD!Kt }9T8tg\V
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
S !%v#H qPkg%r|t
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]d<t#."
S !Vcp17 #HIEA'?D1M
S !;[<GUV3)0q]j?bh`Ts@G",8_A sxt7H\Pg0w\_Q9dGDFo[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj .i</%iHK|<EDDhQjh`dmt
G !*&(ABunkCMk]1kqUIo|;ALQ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !R(1/<{AKI'`}`)e6`UAqQ2 *c?Hh>RQp!=
S !(FqhiS\)8qt)YhaU`dhy ;{ivNOyh7@nCVSOQ&5[q{{TtilQE8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !_^~xfifws/kKII9%ae](}U
G !%v#H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ ]s7,G5'9M}^#DQhFy-Ch
S %([u+(:k)^0hgx@w,{C5Kz=P;,\ q,I
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !z+U_|URr&oU~
G !%v#H
S !(FqhiS\)8qt)YhaU`dhy [Q9\n`
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN #fMTl=N]{pE=9@os)d13o?r_%4V
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Dt7BV^Es9_^+C[3)c(/PDU@e[TS9v*
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !K9ZaS, X~v
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G "S_sx-RJ|TDSl%,RY|w"L
G !3]up!KPTOC_OK\]pT
S !(FqhiS\)8qt)YhaU`dhy 5gyp/yh,:TrHv|1bp8<?Z-Q\_'_h0]5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !-|D#BscGb:iu;7m/t5u =w,RGbWy#'gT'CU%`i^VT-uI:9R%XE
S !.ATY R,=kL#mO3sT7l@'&uQ132Ptl
S !!nI&pU_vu%r.1h3=&mD"DdmDj PYYPa8
S !!nI&pU_vu%r.1h3=&mD"DdmDj fJ"6))4z@}=\47P~GrP
S !.ATY Y98B
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !!nI&pU_vu%r.1h3=&mD"DdmDj |S2XD*2sI746i};D
S !%v#H 5dQ^R"b.iHP!L\0Sdkw=Bv7ET@
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H .c&GZV`W&_y/Y(4yKx[0
D 'G
G !#0N)#aS=W-mD!Kt
G !La@3)~eut:DIO0iayrcN=\*
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,z
S !@8&)ZKhs+ ^II|
G !&O;q)FZkDtlSI0oa,C#
S !-|D#BscGb:iu;7m/t5u 4./U/vM6_)N?b4hNc1;j\i>KeC3DJsK
G !*&(ABunkCMk]1kqUIo|;ALQ
G !WI71}{odQCoE
S !S -xhL^olMRSLb-@&_1RPK()H-xzxbwhb-
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !#0N)#aS=W-mD!Kt jr~1Ud=m2sesgpSWa|IA5I[7@|tAG[
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ;l9rP;H?eNw%!o'Ga.hU'[-'s,3Qm}
S !&O;q)FZkDtlSI0oa,C# SMl{mce
S !'9Rx(r6dthtph*nZ!c! m
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd "aj8-
S !#0N)#aS=W-mD!Kt 1,}s75B,7K/);?s9,_T~>kpqU}ESi
S !'9Rx(r6dthtph*nZ!c! ds4Sa{n\~B41"9nc#aE*(}p,Gxq+/t
S !&O;q)FZkDtlSI0oa,C# _>-O-4[o
S !n-BpD)&zh%R;yoS DBc5sKe-=
G !%v#H
G !bIe_sS%X7f
D 'U+icPCM1n33i5<;wL['|
G "&A"4
S !<t~}}c_=S(=zy>g)!7A [/F_aY2YOLh+Yoeb2.viU_zcli
S !!nI&pU_vu%r.1h3=&mD"DdmDj 46wloqBRt_,??NS
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& Q<ZPD3W8Ykm!usNcR*l9SMd`+
D %85lrX;52+9pQ0PUc2HP%mWnn'';0`
G !#0N)#aS=W-mD!Kt
S #W >y-z^@:hDW
S 'h,x0 L/?y%{KyParfKkKy=,dWF-|0=!|9Cd
S !1M `ZY?u[
G "&A"4
S "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J ;d1,.
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !_^~xfifws/kKII9%ae](}U dqUzysJu5z
S ![+#X 4QG>,00C'Uu
S !!nI&pU_vu%r.1h3=&mD"DdmDj c)tYX:@h.s(0cKXw]edzV#H(1
S !2HN |x,iD7Pi3
S !8WEfk1V]`lS4 ;DU9W>S,4C"iCL
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj vf
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !8WEfk1V]`lS4
S !2HN w=)*n(3WdnPf[d_4kYHT1x+e(
S %U%dWZB_8pe- ~0]+s.j
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G +G3dGznPXfAs
S !:7Gh7 FC&.
D !R(1/<{AKI'`}`)e6`UAqQ2
G !&O;q)FZkDtlSI0oa,C#
S "&A"4 sUoWplphdhBaA@|>o<9avm|g'w
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (|/40oHpbv&6!Dp;
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !<t~}}c_=S(=zy>g)!7A
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4OHhPowc'
S !&O;q)FZkDtlSI0oa,C# Vl1>du%.l
S !!nI&pU_vu%r.1h3=&mD"DdmDj /XuN[nhK'cu#Iiu-gk
S !Fkf+ K}TDE5T-@R`<~5@
G !8WEfk1V]`lS4
S '#5P%F AigciDr?WmlDDKN@9]K/(!k~VRu
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !%v#H
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !0I]
S !;[<GUV3)0q]j?bh`Ts@G",8_A 4X0^3j8kQW4hkQ"k#am{,5\
S !!nI&pU_vu%r.1h3=&mD"DdmDj qK"V(4r!.J8j9R(5}xa<id"M/qWi
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "26a;1t3 p1DxWX|c&c#eiW|I~=;n9wI"iwI6];b
S "\D_16"{)MM VDPMKxO<llRS
G !%v#H
S !-|D#BscGb:iu;7m/t5u X+O1m:`L_OZM6ov7r}n(_Sm1_
G !bIe_sS%X7f
S !!nI&pU_vu%r.1h3=&mD"DdmDj iiK
D %in'
S !!nI&pU_vu%r.1h3=&mD"DdmDj m!5_3eJYb:L52F\v&-H
S !#0N)#aS=W-mD!Kt d8YmE
G !:7Gh7
S !#0N)#aS=W-mD!Kt 8CaO#DOo5]&1ps\Spy.Jr-o!rpN@]j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !:7Gh7 t}h
S !#0N)#aS=W-mD!Kt 3.'bBIn\w?R)(}:TwUJ}
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( TN]WGr8nG^*#.+`fy+N];
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs z{x.
S !0I] 7Kd2F?O`eI
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #8u?@5QOIzotw4^7/+c,OAnI
S *n`P;P>#</S1OrmXG9k:y8~].1c^Q -1>..U]\wie@#n=
S (U5ya7aqs*5-_@ AZvx`EVT5l'rn/#;gI-6/wt}
G !'9Rx(r6dthtph*nZ!c!
G &qxc'A]_n}K{d'>\`ey!
S !!nI&pU_vu%r.1h3=&mD"DdmDj GF:lyaa:CmU%E
S !&O;q)FZkDtlSI0oa,C# eKFlr]kDw%(gupD
S #jac[%e%%?@:!_rUk*6({1-- :149SewZ{}GQc`3PM~uyp
G !2HN
S !ETKlwyM_58`A dAg9&=w
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !A_R
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& f_c,we?3N{rlcSK
G !%v#H
S !_^~xfifws/kKII9%ae](}U #kV
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& cq*bM3"NE_-Nh1~J]'kv3e0&d!F/w}3
G ![+#X
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "O,x>Q~Ty5q'->xtXb-^.ig) |_7
G !]eLH_q{Otmb%"osCb*&6!;'mW
S !2HN Il]8kS4OS+XI5=y_Q+ct(R)_V
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G 'f2FMPb=XnO>&V[:K%oTi\
S !!nI&pU_vu%r.1h3=&mD"DdmDj :-aIQo_g]_-c;|COm0SVSBag_}S
S !4`quOgy T7kG^<;U-p-7PK|`0xc
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !ll: Y,~]qIUq)GO{ZWp.*T6dxV0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S *w|D ;416T*M2{?HA91G4
S !!nI&pU_vu%r.1h3=&mD"DdmDj s1sQvu8Da"[<@GTM!6z~5mHo
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6OB=V*GOmUMB
S !%v#H ]GR#U;lAz
D !%v#H
G !;[<GUV3)0q]j?bh`Ts@G",8_A
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt wl?Z"v!cMI7#\
S !<t~}}c_=S(=zy>g)!7A 7z8
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& O*W""=J"?)DH6H(xb"D?Ne7d
G !.ATY
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( W+73\vYgxA1`H'3@'`xqeM+hAVc7C14
S !2HN 7txmQ9IiSK#Ys^XO=T]x4(
G !}Aw=O4EtPIul'&m
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd AeSPsx8eGOoZgm(Nn
S !0I] e{K")b__|MeUMmtup()Q,jgb
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd 3'G6S\
C
S "n=}5a-B<15x|#sy6*mS)m bf}ho{u=EOhW/uhnM~J32Sj}hX
G !510'A/lwpQZ
G !510'A/lwpQZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj %M/dq0T|%,J4%VVuG([=Qi
S !!nI&pU_vu%r.1h3=&mD"DdmDj Tw}8EHN@
S !!nI&pU_vu%r.1h3=&mD"DdmDj P@s5d[jAcsKrS??gs|9{
G !1M
G !0I]
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G )f6sa..W7[D0Lc"6O,oPF"/_'pQ*\u
S !!nI&pU_vu%r.1h3=&mD"DdmDj |O&/lO,=;:"!(A5kld\'!s8IULwst<JA
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd .^6O2FEx%;oX5S[
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A EDt
D !(FqhiS\)8qt)YhaU`dhy
D "ISQ_2gQuaqcKwX__[\tWeLP]t'.+
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! >sl\f^MtS#CA-=KU)69mu-IJP
S !WI71}{odQCoE X_jQ^]q5os58qOGysoQQDqegc8,Uq[k
G !3]up!KPTOC_OK\]pT
S !'9Rx(r6dthtph*nZ!c! 9o"@k<qA'-:ym2e<LLYgJ?,pamT-=sH*
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1wG]c9PWW{7)/H{}aR!FoDk!Kwd%',uo
S !!nI&pU_vu%r.1h3=&mD"DdmDj "%akMQ{Aioe`j<P`%E4VDYiHNuge3
S !(FqhiS\)8qt)YhaU`dhy qD&apua<cWTppohax0
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !@8&)ZKhs+
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D #2@Hv7y.MIT/["1r,4X10
S &wcugkT&xpKNhBqo%,q,GmkWC@l%{ C(g>du5tH%"'Q%
D &Im
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( ZA3]=ob=DNS8,,#8/kTdI9;P?k
C
S !`!gXdB,H<bQeTkrgo8;b1;a *)(USbM4gRMX52sb6!%
G !#0N)#aS=W-mD!Kt
S !%v#H zP|OO%']3}"2k.e}`j0Q7;x*%j
S !!nI&pU_vu%r.1h3=&mD"DdmDj @=\kS}
S !'9Rx(r6dthtph*nZ!c! s=x
G !-|D#BscGb:iu;7m/t5u
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (2,Z[YB
S !:7Gh7 EV82lGSeD\t}kh;xQDL,sy?/
S !%v#H T4q]/5
S !!nI&pU_vu%r.1h3=&mD"DdmDj XU;K[ta]*iU:%D;yv}"d
D "n=}5a-B<15x|#sy6*mS)m
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj a~)y"<LC]%/pvg<83%k?d4b!Kr6GcP-e
S !!nI&pU_vu%r.1h3=&mD"DdmDj &A~CA
S !%v#H M2}be
S !!nI&pU_vu%r.1h3=&mD"DdmDj Tcu9lUK_
G !>|`
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& vQS%&2K(t{Ef@zI]pG+YTo1qO4
G !:7Gh7
G !#0N)#aS=W-mD!Kt
S !*&(ABunkCMk]1kqUIo|;ALQ or*#0O]W!bt=}]@
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Q]S!nCN4sTX0fQU[0.xJ
S !!nI&pU_vu%r.1h3=&mD"DdmDj [RY;``
G (_;7eEPHxeq_=_M)-!B~s-[
S !'9Rx(r6dthtph*nZ!c! |T\igax"&ed82/MdHE@%vhDP(,
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?'qU{4x*
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !'9Rx(r6dthtph*nZ!c! yh#f,0%"_,X2=wv}D@kUh:QyeL27
G !'9Rx(r6dthtph*nZ!c!
S !0I] Bs&1CUq(zz[5h+I8*bNCq
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S (BD1Udg{aHXm 9K(|_C@*%}y/dOvmR9cAdQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj qyH7L;u`#zY}q_#N
S ,;8=G9Wtx}M>S 7!eW_x@z'
G (BD1Udg{aHXm
G !.ATY
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !%v#H
S !JI)}Wl}YCm>eSD8>+k +U\gZd()pSx
G !4`quOgy
S ![+#X D]8T|xf5)iLaa
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 04S*NE4<>w/a8w/WE&'wj|
G (sCe6U
G !3]up!KPTOC_OK\]pT
G "3m5}h[kd`)OHAT
G !]eLH_q{Otmb%"osCb*&6!;'mW
G !K9ZaS,
G !NW^:~]9p"kusK;ys1X_F[INw
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt i}A\/%e}tbU*/yyFxdFvK
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !WI71}{odQCoE
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ,'I1PPz[k%+D%+U9-tm(2kPafvd9;@
S &LDn-R `VtcicFS_`()SkKl<}pr
S !La@3)~eut:DIO0iayrcN=\* o<e`"[=-Ytq5C_B[<5-_pgIM88)Y
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ mY6bOWW^FZUrzf&
S !!nI&pU_vu%r.1h3=&mD"DdmDj A
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ h5#C}P`5D-2eYdT8
G !%v#H
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj Y(,#M-D/`Bsh2as>x_=0
G !a'y4I{T~4f{JwoO3CZ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S ,@a:9S&A)x7mGxe8T"]G./ ;w[Me~K3)%T<%s8R{&rM;YG+eG^U4*l
S %T%a=dYI KTxbCyGg+mvi|++eW
S !!nI&pU_vu%r.1h3=&mD"DdmDj jF3u{W|xz-e
G "'ny%M8Mb+YPXfW%9O@No
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj |8c7X<I+Z#:zSl_L=9BXL
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S )Wx"UxNtS@K`-k0<Ng_lsD ?T
D 'G
S "X'#`iGg`,yn3STMmoru') x{]=pa8Kg/
G "FXXr
D !#0N)#aS=W-mD!Kt
S !vln],LoLo)z}k%9r&P;Jy41Ra DY=#DI`|;%44|;e3mS\P}0Z+xM3/j
S "X'#`iGg`,yn3STMmoru') lfUmoB
S !;[<GUV3)0q]j?bh`Ts@G",8_A hSh'g.o`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN cptf.u;+?u'L!tOMU|
S !#0N)#aS=W-mD!Kt [dd`Um}{;a[?!>?KODYiP%i
G !3]up!KPTOC_OK\]pT
S !2HN y1pqa;!S+MUXjdLO)Pl
S !#0N)#aS=W-mD!Kt 5C.|VV6!AE0lgYM6pl65e
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]=>V]1J}_}7q;4mreG`<;
D !0I]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ P,M27I1bph,n;8Go=T;-IJ#yAMq.9gU
S !%v#H m
G #R=7_LzWL]l7g;,~K@L;A!
S #U +L3T,vF7B
D !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt rm?jMH@unX'I#5f=!/`q:k,K
S !*&(ABunkCMk]1kqUIo|;ALQ kH
G %5wc4.SX"(luo/0w_!)JrQWq
S #ZE{HD{.B-]1?ldT O4`h'7w]NS_
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1@AsKYd&e\6Dp#K-w^d9c+!73m2
S !%v#H wMKG#,aYt6p=psK:RGqt~X`s3P0^i
S "(zk@l`t;;6\`Hsz}[e|Q'(}4 l;pbxL/X'_`z;m5[mr[)P
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ /9u#{oKC+B#%s/K<(r+
G +Qo!Ms1A7nSFL9X&O)miqOGeBk^A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj c8MB3}Ms?,.EBA!@gKK2Yy=\<"Rew
S !.ATY q/:GPHG;YyZ}m[1
S !xP1am-OID_0 '<VW"a!|JxAKxS+HD9
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 4
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( XzU9':)+
G !'9Rx(r6dthtph*nZ!c!
S !*&(ABunkCMk]1kqUIo|;ALQ N4gb7YE|E
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ a*=d>*Idat3N{LS^el?E4
S !!nI&pU_vu%r.1h3=&mD"DdmDj sFLx=SJ1DtT-1"pO==TWtEG,='4,'r
S !%v#H @WQ<C)=3p3Ucq
S !R(1/<{AKI'`}`)e6`UAqQ2 pOId0\w{NU0kG/??4zE{Q
G !&O;q)FZkDtlSI0oa,C#
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ x59Ci4O}!"]xiva{='ve
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj &(g'GH
G !%v#H
S !%v#H g^
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !@8&)ZKhs+
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ -kfl[^~|H?[>bJ(8
S !NW^:~]9p"kusK;ys1X_F[INw Rg
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt pmw.<bsL{
D !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6+JaCn;P=\iN(n?icLiL8
S !*&(ABunkCMk]1kqUIo|;ALQ -[L-^m}X2x;Ji|K
S !%v#H HuyS%mcdALrv+=GOX5a_)1".&IU
S !*&(ABunkCMk]1kqUIo|;ALQ obbUaJ=/P
D %5wc4.SX"(luo/0w_!)JrQWq
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ K
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !-|D#BscGb:iu;7m/t5u ^>CGqzK.)=@0aWL;Efk-wJmYz/Gkf
G !m^@9I=%z8)@
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd es1edx00|CWNQu;G+-
S "G[?t4[1h,MQ&@:QTK}QpY3!+X #~C%N+/e!!>}eu\7)+MXk%C?I_;mtM
S !#0N)#aS=W-mD!Kt E`QP8Yk_=>
S !!nI&pU_vu%r.1h3=&mD"DdmDj ojfzU]&#Fe|@n|@t!MKc{BLaY[e1
G (o*PY6"PUtuJ\lp|t)3M`I/)"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !{+N#pM)-9j\L8nWGH}|^9}!yWnG%(c vsP(|db9vbiR
D "a0cs%q-
S !:7Gh7 wi7J4Hp@]}/u.x{<EOh|}EtFf
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 4TSjO}2Jps@0&O3R
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !%v#H wezDoJ{#aIptA}in|wuc8t)4
S !(FqhiS\)8qt)YhaU`dhy L8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %?;'mzu'IWnuF(B+lX8BjQ4o[aEi AW.+[+M*U"?+d)YCl7?3'e[q_
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !-|D#BscGb:iu;7m/t5u
G !%v#H
D &yQu=KYiaI
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !s8aM_Ft(-Ze 0E+fb'mFA[-oqc>rMv
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !iU_x%M8v~A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !M)tKG|<pyS/\s{~mb4|RDeU
S !.ATY 7'EI{3iyBU@``{<ViE!\8gqu|_,cq
S !!nI&pU_vu%r.1h3=&mD"DdmDj =+}YL8hzk5OXE0n8=[MIS],Ayxz6MC}
S !;[<GUV3)0q]j?bh`Ts@G",8_A _-
D !>|`
G !#0N)#aS=W-mD!Kt
S !1M O1{ht[qY[h0D)[S<eW=VY^H"]4(-1
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj 73vitrgSW4F'o{q2`a{-x1Ln|&.ku
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S !j3}Tx< .H`vl*Ea;9
S !!nI&pU_vu%r.1h3=&mD"DdmDj U-3v:oH7h}dh}5ssSl(!
S !&O;q)FZkDtlSI0oa,C# 31xx0=lH,PRu+H,T2fZs.I0L(wmkes"
S !3]up!KPTOC_OK\]pT Z3{5z+c{ZSH~l@\bs'+ag[yB
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !-|D#BscGb:iu;7m/t5u %\}z*
S &[Y2ys~QenofCYro~X[M)<9yQ t9D7Q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !-|D#BscGb:iu;7m/t5u
D !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G )25F`x}n"W>#@*Q{\+G"`B
G &JfNMG,Y"}fyK|Oq:+yXY`T/[
S !!nI&pU_vu%r.1h3=&mD"DdmDj LG0mA**[EcET0'@@S"d`zml
S !#0N)#aS=W-mD!Kt OT[qAsl/?x
G +'gCKuJ{?41mb&IJ{2.[fWE
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
S !%v#H mT>?/]iK^Bp0X
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( YY^@*P"`q<
S !M)tKG|<pyS/\s{~mb4|RDeU }0y7E9Mq(57>:WG^[[?+Q`\{7isi
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S "Wx9~o}e_yi,r_U#L`; `66W3Js#w_]?!Hu!Ck&keInTK_U8k1W
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3}x?lH|LyD8=uS
S #q3T|R{V\+trDc'DwX<b#6O #X[>7A0][J>40*@m[cvKW)}
S !!nI&pU_vu%r.1h3=&mD"DdmDj c/7qxFxNjf-4a5)\_]c
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
G #e"&-CSIw6[p(O`jZ\b8L?#;54
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ o)j_X#s]KwIH
G !&O;q)FZkDtlSI0oa,C#
G +Qo!Ms1A7nSFL9X&O)miqOGeBk^A
G !'9Rx(r6dthtph*nZ!c!
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd lEO'g[u6SVU8?#5|H\Ui(pk)GrM?
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj eX8Jh2kAwpMQox}zD+h*t!
S !3]up!KPTOC_OK\]pT WZc4Htw2Gqa/\WKp
G !(FqhiS\)8qt)YhaU`dhy
G !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !K.Cc
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ "3S+2&YAE>4RFgS}=1pH
S !!nI&pU_vu%r.1h3=&mD"DdmDj K9@)b[oi8g{Wme3FMCJY"H<
G +`]2PGy
S "dYy&8hu\( V3+L
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H #PGEJ@=5wK|4'd=;oXEPl
G !%v#H
S &94Lu?]Sp.e}t0e2x&Lw 8=+K`A
S (!7%lL%mHXWfQ(K|ay=0qAWj\DP0icVy {1,
S ""l}-Olsk!'a7,Cma!|sSj:ab} 1X^wp<}I*4};=kU)#"i?s
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !'9Rx(r6dthtph*nZ!c! .
G !Q`q%8
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs RX.fmeESaKgg\a-8`jC
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt |
G +;<vh;-:8dcv*7tbX96Mo[r
G %a-{h\J%3>k-;O&l'-au^#S54
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !a'y4I{T~4f{JwoO3CZ JiOc[7e/YAcSP1u
S &R+t?Ld*53\QxjC,& kyk@ts5OY@S9
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S %`=GsuHb/8_dY#+ o"~L1'][<]0U>TKokTmW5NEbUOC
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !6 xV
S !.ATY E4&4+PcqibXA_)9.l1
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt V6Ue3:PNAv&
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Kc6]{k?lUE/gx(Vew{#8b`X-spw!;tWG
G %4|v"x|_-KWA}
D !'9Rx(r6dthtph*nZ!c!
S !0I] %^uRB3l
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !!nI&pU_vu%r.1h3=&mD"DdmDj S]ciuoS!.T7Pknir=kCo}Nrh
D !%v#H
S )LG"RRK'-90%O-|;xS4 m^6};!rp1k<Qjiwi1]'<`M,50Ka@qU
C
S )z%Gsj];%tdmZ1-8L OMzfg3twv`#ticEz_RRy38H
S !%v#H \1Y``g
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( rx%/Z3z%';xg7GDUY-K
S !!nI&pU_vu%r.1h3=&mD"DdmDj )CUfK!L9H{K#CN@g/KC?`MEH3Cvm1
S !!nI&pU_vu%r.1h3=&mD"DdmDj qTT"Zdxyphq@l<9-cm+'p#WA)G77)'
D !*&(ABunkCMk]1kqUIo|;ALQ
S 'x&:D@c6^',9"P {hGW|6s#f:mRIzN5
G !%v#H
S !JI)}Wl}YCm>eSD8>+k `mgl]r^{W=F<WAYXfa~u
G !\w9K\65D"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ KCuO_OUk;Fkj
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
D !ETKlwyM_58`A
G !u|3hr8+K6`#5CHE#jK9>x;=
S !*&(ABunkCMk]1kqUIo|;ALQ 5mjpxpXJ'a'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Q`q%8 ;YE1dk5p(g?0YT]qnOXW+A)t'=
G !u|3hr8+K6`#5CHE#jK9>x;=
D "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
S !!nI&pU_vu%r.1h3=&mD"DdmDj %X(+<{X0*YRueU_
G !bIe_sS%X7f
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !@8&)ZKhs+ X7^_
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G '*C+:?~93'>tma|"JC23Nmx`Qey@S
G &M%mpc]W{dKWfO
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ LN##
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj @F^l#\*exQ(cGv@llke
G !A_R
S !!nI&pU_vu%r.1h3=&mD"DdmDj qcyNh
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ h>mPe1&6
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D #m;]ND|*B9]Ar;Y,fmBb91W9CpD
S "MP'EozPzl`S^YCQ1,s[>mginE|G+1Hy 5U2A`H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ;8{Yg5q:P<5N3gYS7>27Ugs5)ZOK^jHI
S #3U:Cu\[glN6oWD6DY(di;>sA{v .4=Uy?)su8V4.@KeH=%B1,F'
S !*&(ABunkCMk]1kqUIo|;ALQ n'9<aRO!91xfR]\3uY45tEQC
S !%v#H ?C<8*x/#4Y+m|?CZ%O^KL#.,yije
S !!nI&pU_vu%r.1h3=&mD"DdmDj t>TmUraXQGB1uutal0]07^D`
G ,J7q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,iyKqS5/kC"/|'(4/8'=h
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( ;Cl`Lqo(<<Zhv:#}Y[%5t"
S !'9Rx(r6dthtph*nZ!c! xL[s^X0zIGg*lpOMtU~"yhv+VU{5iKM
S !%v#H o(s(DlE<LK
S (^%f8ED]8H}DsqeHu Q>a/|o<k(F
S !#0N)#aS=W-mD!Kt eB7W^u&)Xe7D3tI_+d6!Nb<8:lXiq
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t Q_waY'
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^G?-
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !ETKlwyM_58`A aS>?<KAP64X+rtOyp|vpcRhbY>
S !`!gXdB,H<bQeTkrgo8;b1;a _/hu*|4h-O5X_f{k1G"YGu0}4*A35}}c
S !&O;q)FZkDtlSI0oa,C# P^,P,T"s
S !*&(ABunkCMk]1kqUIo|;ALQ D.RQMx6F>
S !#0N)#aS=W-mD!Kt X5L*7*!fa+j1+tE0m_
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !pMT:Mo .x)]I
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 A0(IA/
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ vttk4k/Qx|FAEfF%)`T
S "D.:we@o(tYkuOwAVvV<Z|s#| _s9T2U_p=7myHeq`<Olr74E
G !.ATY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !m^@9I=%z8)@ -<O\"l3n7v/(~1TFjljyS
S !#0N)#aS=W-mD!Kt cRi,\+j#?8tl
S !#0N)#aS=W-mD!Kt FIbT@DUHB^un?
G "O,x>Q~Ty5q'->xtXb-^.ig)
G &Pdd^S5#yHs1`jV/}Nu?W+(PX7U(T?
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "rjEi6NE"'G@R-9Kxq+{ N0[+{='t~dOv[X9k
S !!nI&pU_vu%r.1h3=&mD"DdmDj u#oe8SYY\rw?%y?%bAI+^98P]ds
S !K9ZaS, ~1Q#c9g/})=
G "VY+1;[I?h4=zD";+Y/lshR-tjQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj s@gqZeN>liVYDT8IUM]!xQCxwlOD-[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !510'A/lwpQZ
G !2HN
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ [.gb,wSJ}k9y"Xut++!L4xu07
S "(zk@l`t;;6\`Hsz}[e|Q'(}4 /GQ2>3#XC)}[~LQ&+pjb?ac7IUq/|)
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !3]up!KPTOC_OK\]pT <:AK/dxh?}GOV0XeV
G ")i/y2H=lggjA8`p&FPFEyrfMypJ
S !!nI&pU_vu%r.1h3=&mD"DdmDj @bvg4rIsEMDS-:n7*fmP[pf\YB06
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "lcw=(yws`3-=TDPR1prQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (g)Qx5~#Hw3!4Rkuk+JyU!P0sP~ ?'q`i+"La?{N7")Yf
S !A_R !;t:j<-)J}x75s'z&
G !1M
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd K<(cDK,`b]wr\wn}fUAtQ9e@E>d]l#W#
S !(FqhiS\)8qt)YhaU`dhy z4c<Q_
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj 61-]*7
S !!nI&pU_vu%r.1h3=&mD"DdmDj p6UQZWbW?d4Vqp?_nN@py-,S<e;l:
S #e"&-CSIw6[p(O`jZ\b8L?#;54 6uHPqOARdX`m
G #U
S !X<"y"RJo5yt`o+4hGBLrW-Al?i t!d&3^@d@00L
D !;[<GUV3)0q]j?bh`Ts@G",8_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj =SM4N:-OGye,;FP_4cri![?,jAU
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A sa!A'"(IKGL'8<-
S &nD y0ylEt2aTW^l}<skYmaB{a?#=X}S)uWv
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs %
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "ZmD|
S !:7Gh7 E"XhD:7%0#U+
S !'9Rx(r6dthtph*nZ!c! Jla;|N1a5n2`|,u43x34}
S !<t~}}c_=S(=zy>g)!7A e4]z
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ \`#oi0LWiN9Q
S !'9Rx(r6dthtph*nZ!c! fqyL[}1
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "cvt]21k)2K+1+v3%|"X>
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !!nI&pU_vu%r.1h3=&mD"DdmDj d6baD,mIdT#saK4LS*Q!99i[I
S !%v#H toNowmC%<[-4bA8KO
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !==vfcrh*!6r
S !X<"y"RJo5yt`o+4hGBLrW-Al?i U\8cw2o
S !#0N)#aS=W-mD!Kt h=+Ym{}[[p?:@w&19?aF
G !&O;q)FZkDtlSI0oa,C#
S !-|D#BscGb:iu;7m/t5u Ht'p`jG=!k&'NG`DFk1Q]9vK{|\LjH
G &,B`GTi@Rh
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN NL_]`dpK21KsYl7
G !%v#H
G "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw
D %xaht[8k%2!~
S !!nI&pU_vu%r.1h3=&mD"DdmDj %}^1
G !m^@9I=%z8)@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !?If|@)a.j
D !#0N)#aS=W-mD!Kt
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 |-x/Uot(6<tu@Ipdg7038
S !_^~xfifws/kKII9%ae](}U {N2N04Jvw|HD{%lM1'3|
S !&O;q)FZkDtlSI0oa,C# Gt%LGYLGII)t!#=
S )``%;5JC4gPg{90A:fmqc=e rv'24Aai?D2khjOcX9M|@a@
S #z3p(`O18VcQVR6"HBPsCw~SD> =;a<o/X`KwsxWx_zxH<{a~
S !(FqhiS\)8qt)YhaU`dhy 7Rzb4}_oLF"-elq[asZXd-<
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( h6ywq`=Rq2EI'TtnEO38X8!w,U
S !!nI&pU_vu%r.1h3=&mD"DdmDj -(a@,[{|\{KS@:
S !!nI&pU_vu%r.1h3=&mD"DdmDj UL1L]4dI>O5]'u<Ip1I}0+?|(E)"i8
S !P,}8}rX'@-[eKX~41!q*!c6nlT }'[w"deU5<@(`>|IPmQb>,
S ",\Z)7 #m3hOOi:p.xZFi#>b{A|0<I+MH7n&
S !8WEfk1V]`lS4 kd?|)Y71e~dw
S !#0N)#aS=W-mD!Kt 'z+W!+O\J%@b+"5[!AEAC1Kw!Ml
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !==vfcrh*!6r jy1K[QQ),t8,anQw
G "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J
S !xP1am-OID_0 PapfsX]m+@K<6
S !#0N)#aS=W-mD!Kt q'Q
C
G !K9ZaS,
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj D-@;H#RrT^`N:]6lUA
S %OE=P<}X dXh@
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ L{h^jZ~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ hAmc
G !YsS5?uF,GD>
S !o7[x<OnU941BX} j}TR:K
G "@!x;Pa#y
S "^{\VtLWZ44(]:y L\%E3lymwLz5?-ePy>
G !*&(ABunkCMk]1kqUIo|;ALQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj Z)P/4?;\|?+8@gIc-
S !-|D#BscGb:iu;7m/t5u [%|r*%sY)
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %&i@?3J8;'e:*a<I A)1"r|6LrtfGE12o-,
S +&S5?AH,s\6iCa ~eiD23^A^Ik"3(j+
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "dYy&8hu\( s<[@qJN\SOReoa+|d4QSP%'u#=5>t
S !#0N)#aS=W-mD!Kt V_(QpF*&fSx@I'(pF!DM<y4<iMLY=U?9
S "xa[6!}^UH =pA5(D"xNq5wy7=rTr\s=ay|/at<pc
G !%v#H
D !u|3hr8+K6`#5CHE#jK9>x;=
G !#0N)#aS=W-mD!Kt
G !6
S !!nI&pU_vu%r.1h3=&mD"DdmDj h'z
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ W*k=iVSCb#'"3)]8ytb`
S (o*PY6"PUtuJ\lp|t)3M`I/)" |},5&tj.]w@h?rfVC/(4<@0\Gr
S !y]?@plp7Gnp2Ni.?hx9sAGa;zU lN\&#(KUG*?O^Zg_lpufndmw5(Syu
S !!nI&pU_vu%r.1h3=&mD"DdmDj I//0GU(HLL"["A>jHPV(JEoiCxw{=m
S !ll: d/]u[R0b\@Y]I\%O?2]LQhbeeQ
S !1M v%
S !8WEfk1V]`lS4 kdyjS{<*B8X\Y>X1lLML
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ rH7@ul49Lsm0i8K^q,VWw|5f)
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "26a;1t3 +
D #3U:Cu\[glN6oWD6DY(di;>sA{v
S "`1Tua'_L.?F*I _}4?2}K-DQ:<K]ygG<SsTI
D *c/,K'@-5b61.b1TH91uLxo9~+k`
G !>|`
S #a)v?m4t(A~-NvEh 7VQAz81x-+5dx]FMEV};&GOZkSJ
S !!nI&pU_vu%r.1h3=&mD"DdmDj HOQQ4d}]JT`g|
S !:7Gh7 o0T>Us8*z'5`B
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !&O;q)FZkDtlSI0oa,C# Ms~~b':lvT%uVj'Qtci@K%e#3CV
D !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ts+-CK'a\I2hG[
G !#0N)#aS=W-mD!Kt
G (>1aB#Ey,SKa}q^#@.Z<>4T7
D !.ATY
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj Y1H4@%
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ .%3R<g"_uafYqQIcq^l/w5B{=
S "9581hcpL--#`1`=d'[m[5R8% A)G^
G !1M
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj C
S !!nI&pU_vu%r.1h3=&mD"DdmDj TTxtLU72Qgh5
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ \%xCkrrw9AWAUE6ktzW'nx?m-x/30M<
G !#0N)#aS=W-mD!Kt
S !510'A/lwpQZ PYpqhy"j\jp&ulDhCoTwZMG^2n^N(MCi
G !kcG'/wHUceC=\Q>ir+>
S !&O;q)FZkDtlSI0oa,C# 6X}fLp2puP'
D !-|D#BscGb:iu;7m/t5u
S !!nI&pU_vu%r.1h3=&mD"DdmDj OrE4jI5xYk;
G !510'A/lwpQZ
G !0I]
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !1M
S !<t~}}c_=S(=zy>g)!7A Y}?
G !?If|@)a.j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !4`quOgy B8<VO188SGK3853lm\05[5pUd]tuj_
S !0I] X~|74z^:g"j',"wO1tL
S !!nI&pU_vu%r.1h3=&mD"DdmDj oPg<Cu@+pJsT&x)FO0S!c<o/+FcGi@(Q
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ mioJ+6oS%YoJ5m'nhbfZ[H#@>Y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %S
S &osUHABs#tA]kZph37-Yh%in BuO
S #z3p(`O18VcQVR6"HBPsCw~SD> 0lxs?QUOj!l;00g*PoOr?+w|,ho_hc^Z
S !%v#H cV5@MY@D&7
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 'u%_m};t[=/{
S !%v#H {[Q#tl]MS;DStDH^;
D !>|`
S !#0N)#aS=W-mD!Kt b=2;`Px@3
G !#0N)#aS=W-mD!Kt
S !'9Rx(r6dthtph*nZ!c! fDe0,Dt'\4D
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt D.rGC8
G !DUC_5
S !!nI&pU_vu%r.1h3=&mD"DdmDj k`&iue*P81|548W
G (#\)KP}-X\1F^.-EO@)&:})0#"S
S !%v#H ri%;g=TS+k8*&3v#}v#
S !#0N)#aS=W-mD!Kt jt@IisIdC!Z<}W
S !!nI&pU_vu%r.1h3=&mD"DdmDj e"pxr9F|:fx1[
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( pr<y[GnV;d{,^gw5e{KsyHs=qI
S #T/##l+k_X z~D*Ds"tv)1k\TV<w{Nhf(ev
S !DUC_5 Oi5LD3wbpw-
G !.ATY
G !3]up!KPTOC_OK\]pT
G "&A"4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Yr|BXttOF}\x*e~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !6
G !'9Rx(r6dthtph*nZ!c!
S !>|` zL4Uh-MUX~xx
S !NW^:~]9p"kusK;ys1X_F[INw Qhv
S !&O;q)FZkDtlSI0oa,C# 45Om'
S "wxMarl#4?QKMJX;)nn`J| `6VfM"A%30}%u\z'cPyuEb_8~[
G !510'A/lwpQZ
S !&O;q)FZkDtlSI0oa,C# ~vUJ/+A8Cd(8_Kd\='5})SY@-aah
G #hV4]l
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !#0N)#aS=W-mD!Kt s"gDxSO'-31HAt3U
G !@8&)ZKhs+
D !:7Gh7
S !1M %p0ht-/_n
D !(FqhiS\)8qt)YhaU`dhy
S !*&(ABunkCMk]1kqUIo|;ALQ JoMFX
S !^sY(F]#mv}zA :vxq;,5r0{I6}>k_dS:H#m-S5'aE
D &&O5TQ)P'VeMwJ;
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (01Ym[WKF
G &N`]4Gj8fh434b:z'<YX,_qi-+
S !iU_x%M8v~A g5t_13sn'eSOX?Ej<T@Gtjq`wt|>R[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !510'A/lwpQZ v]1nqsk(QafQK{1GC.Sg1<yuot3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !o7[x<OnU941BX}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !JI)}Wl}YCm>eSD8>+k x
G !etW3
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj #<e%9U\w,i/E&|E\1q9
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9.T42-<&!oL(<[]A8N
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !S ftw1#]XQ+8GFijU\P%
G %*}]dqeD1Mlt`V[%
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 5Y)]UeH#jCseGWZ%W4shA";E,9GC;}wd
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A g-hI/E_/dt7bNiQX0hU/ha
S #W N
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "h(mxS-gqIKk]|h< I(2|(<
D !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj S
S !#0N)#aS=W-mD!Kt DAOew*nlY;
S !-|D#BscGb:iu;7m/t5u }a<u(+dp-n{_[
G !'9Rx(r6dthtph*nZ!c!
G ",\Z)7
D (L-Hv
S !%v#H 4VXx[^8S!4;n8f"]0UGP4_k\yUD#
S "p`Y`tJRh.=0[o3+@28f`g_ `D3]p*S5"|1ZQ%Vrn
G !'9Rx(r6dthtph*nZ!c!
S %2?+gC*A;<ch="g EGU,zz^oRI9cjgQ0
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN 8DJe<t}*EJLa2WA?+|m
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~TqaW0rbkNsHJ?F7TUh=>5Ce
S !!nI&pU_vu%r.1h3=&mD"DdmDj {D{vdx<C"l_g`p`IC85+Y
S !&O;q)FZkDtlSI0oa,C# -
G !%v#H
S !%v#H Qw{K]aC(U4jm/F)w}BE
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4OUd17#l{|2
G !C)B[bwugg'
S !!nI&pU_vu%r.1h3=&mD"DdmDj &d%f5x2rmQD_r9y~2.:'18.Li
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj rg';`T"VBIqkM?D]LlwiN'<8a+
S !!nI&pU_vu%r.1h3=&mD"DdmDj }!9LC{+?w@ZA_U]Jy2\!T
G #0zBI3#iZ*1*L@16]|jPey<-yS}q<s
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !*&(ABunkCMk]1kqUIo|;ALQ a)(_}7msDT
S "4o_|`>3K)m`Xxu<qO}E a"9Om0}Jx0|Ppvz,F'AYHl.WHM?.<o
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !Fkf+ 4Gx{tX9O]+q5=`{z*}wX=V/Ti,OF/
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "B6>IPBNFIm[O*)Bx4Q%To?g*z
G !WI71}{odQCoE
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( @RU"8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !_^~xfifws/kKII9%ae](}U W]U~dV]4F8"cWdh9dw4m#s>"
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
G '~Wox
S !4`quOgy &A8I+Hg
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ wk1`4tM)ee{)z)3F4\S/x_>a=U0kr
S !!nI&pU_vu%r.1h3=&mD"DdmDj Z57uT/^9fThu^5t{k8;i
S !!nI&pU_vu%r.1h3=&mD"DdmDj Kx
D !#0N)#aS=W-mD!Kt
D %Al
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4?mPYOj~'J!'pi3>(
G !Fkf+
G &Vk(ur\qY8(od%<\
D !n-BpD)&zh%R;yoS
S &h7T![Xpt=hUUzDQ^{.}% #0,{*eo%MHD3Np4MD}5P5ALC2O"`"t
S "9581hcpL--#`1`=d'[m[5R8% LtGWdqD_m0WU:pYL#<qJ_iAQF\
S !!nI&pU_vu%r.1h3=&mD"DdmDj tKv!#BR1),Bhj-O@x(NbdD:H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 80*Wf<VYG"m[3z
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( EKoy]VC#Zvz
S *]y07u9E9C..7qGBU^43wd Cs
G !#0N)#aS=W-mD!Kt
S !%v#H ;8AGW*tV%}5/h(zSCZ%g(VO
S !!nI&pU_vu%r.1h3=&mD"DdmDj WQocerY{!fb~+PG8s^GYQ]mK"El)E
D "O,x>Q~Ty5q'->xtXb-^.ig)
S !ll: `][s\w_#~j<qN&{x1\~,Y1%Cv~
C
S !%v#H '|~7W\8Q/a4K5O%xUI}0c@
S !!nI&pU_vu%r.1h3=&mD"DdmDj DSvag4.,
G !&O;q)FZkDtlSI0oa,C#
S "QqLOqU1 &s;Q=i*>TMPRJ,LIAb
S !%v#H xyT?HUYjM9<[5=4ZsAAImO+4eP!ZgnX|
S !*&(ABunkCMk]1kqUIo|;ALQ <RjYYCWOpg{-J8Y:_Y
S !-|D#BscGb:iu;7m/t5u )kQ
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Gt"ib'+FC'%kF&#\+OY-o9+O
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1Db:?^x\;n]2qtdLhuN*msx]QQGD
S !#0N)#aS=W-mD!Kt e4Y9rc<<rlW
S !8WEfk1V]`lS4 %0'#Ttjum@*5B>O0-''%Yu{}!
S !?If|@)a.j Di
G !#0N)#aS=W-mD!Kt
S !-|D#BscGb:iu;7m/t5u k.WW!T}LA#0l/]}|m<S
G */g"gcLl]N11wKR)y<AXt
S "AV(CX!E3eem{{Ls)EgV| 6E7H3dWACxeH7S,>U+!r"nEG5g@c
S 'B\cSec1[30Su<8hi CiZ;+#qi%,Ps|c+L
G &@^T_/I?Xtx
G !&O;q)FZkDtlSI0oa,C#
G !%v#H
D !P,}8}rX'@-[eKX~41!q*!c6nlT
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj OPuv-7QUl]TWvdir5j3
G !6
D !%v#H
S !(FqhiS\)8qt)YhaU`dhy ~w`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !.ATY _AF-
S !!nI&pU_vu%r.1h3=&mD"DdmDj '/Wq-@<n]tiV6r;#,3q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G '#5P%F
S !<t~}}c_=S(=zy>g)!7A %rBp)5l!'p./<!?UtKY6
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
S !'9Rx(r6dthtph*nZ!c! sK}M<3Sf>%HW2_Rs
G #i7(=\s@A~zU8
G !#0N)#aS=W-mD!Kt
G %61C.gw]u=0|p:2a)Jl?Mc?
D %spA;a
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ vF4cy`rl"%')Ic2Q3|lOk
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 DSRAFkrUYL_h6tR,p
S "S_sx-RJ|TDSl%,RY|w"L s[?y\M"wYm}}u_gegTn,!ODHs6
G %.W-y+WyyK{m!l`RdyAUnK[`P
S #hV4]l 31+la9Fi5t\/mopTa%P"QL=X-~`
G !8WEfk1V]`lS4
S !*&(ABunkCMk]1kqUIo|;ALQ +P99#O\'Od
S !#0N)#aS=W-mD!Kt ;_oq
G !0I]
D "T\+{M6QS<GPaBM}/b]CJRaq'xI
G !0I]
S (vomuJDuQ^u7ucQji[/'gm2qoW.!;PAw L~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ N/#8:gSmB
S !510'A/lwpQZ :kTQ7,U:i0
G #PK-w
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj QE#<"^u:taj4>{dum|vg
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
G "*k?'PG?JuY't+1maej.jn|
D %\A
S !!nI&pU_vu%r.1h3=&mD"DdmDj E4?@i@u}=U4/zS2
S %?;'mzu'IWnuF(B+lX8BjQ4o[aEi f'xTkT^3nl7xHqV9z1
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ v^&[;G.|`qgIgxb7|@[H!p
S 'J"x_1KmmLT`Y7IM\"gd"dSb%`! 1<["qt'zMm[eO0;]+[upo
G 'J"x_1KmmLT`Y7IM\"gd"dSb%`!
S !'9Rx(r6dthtph*nZ!c! 7)`]Oe8A-<
S !%v#H 5{|N96w-!
G !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &s]]5C8- T_:]wJWk
S !!nI&pU_vu%r.1h3=&mD"DdmDj }2&&Gs%[<{q[|=x|FBo"3}KY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &#DH!~ >#,C-!5g=a64-Zc"ye87
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S "!mU`b+%9dgI?}- hG8I8-bUtXoJ
S %RkMR`}p?mAW?D vU`Y5ZQ9y?h,,NYozVobQ^Y,LiB#)
G !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S "_. ](
G *W=w`RrtH-;Hx,V]f4Ty?=yP,3SIO
S !!nI&pU_vu%r.1h3=&mD"DdmDj nP<Zhf2<=za"YLz6G[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj P%b7HJ4Cg{|8Q9a{g
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ Y|>'GqP3jl`SyLL{)9LT/T
S !>|` grS
S #e"&-CSIw6[p(O`jZ\b8L?#;54 .%h}yN2kpI
S !510'A/lwpQZ L/d+4ue}&.[>SbM}{[9/
S +Bqs9F()_jf8]BGRWLw/O4JUI O}~tDd.dlI/8!(q`t}lmx|)@TAzB_
D ,[a.?cPO-*d_uGKC_BHUwmxPk(0be
S !%v#H AG}0}[U"kGsJ4'|o@]kl/Q4B
S !&O;q)FZkDtlSI0oa,C# S~,iKbe}_v+Y39~SW{vS:p~dY
S "6[@/^^HBUAaKSYB_=oI%[?fo 4`lZQ`W)A]k
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ r,[=^m\l5K;kLT?VT
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ w%#E3._lBm-4Z%M_uL
G !&O;q)FZkDtlSI0oa,C#
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj =Nt+rGwSnretdIk
S !!nI&pU_vu%r.1h3=&mD"DdmDj H,?+(v*?
S !'9Rx(r6dthtph*nZ!c! QB`S{?AD{fSe1w]'u#Tw>5
S !#0N)#aS=W-mD!Kt HmCfcMYQmQw@SM5-'@h7w#q<
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3"'=ud-ToI:gE+-SC7)juQUo
D !4`quOgy
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4CGgvU5d%<o=|
S &>FQtif !+3VSh1&(H{UqyMy./D/Ir\
G !T/~=0,~sy?d6C/e!
G "T\+{M6QS<GPaBM}/b]CJRaq'xI
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd az+L`[-8NF.JIk*}b"%/>zAl)U]j
G !4`quOgy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !3]up!KPTOC_OK\]pT
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ r'iL
S !!nI&pU_vu%r.1h3=&mD"DdmDj \c1<f
S !#0N)#aS=W-mD!Kt It66
D !&O;q)FZkDtlSI0oa,C#
S !#0N)#aS=W-mD!Kt SHC`54n0x5V;Qt
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd q=iQGEHjS{`,xn\ICE=&[eP
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "T\+{M6QS<GPaBM}/b]CJRaq'xI
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S (w;0H>q,l0yN]sA5K`l~RPU9SS@O/ o_kB!g9!l@QC-I9A'Sx/fY9|l3zG
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]fYpgY!CX0oye|5]e;J
S !(FqhiS\)8qt)YhaU`dhy hL8hOG'H7q&)zQ-HhA!?"H0VrR7p}Yf
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S ):%TY;WCU&U@3dylXV~d+T G;9@k'S7q|7To7pWI\mhy+3li`ewx
G !.ATY
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 1o8,qvNW@,thVKF!2aKcAuv#L
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt s
G !WI71}{odQCoE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !A_R
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !ll: oS2?)Ai?
G !#0N)#aS=W-mD!Kt
S !@8&)ZKhs+ Reg}j-v5,sE/.FLYN"3m#ooRo[gtkDkA
S !.ATY WcQy64'wp+<Z{O
G !3]up!KPTOC_OK\]pT
G #ODP0'iFO
S !R(1/<{AKI'`}`)e6`UAqQ2 _<fniPJGQIE^dN]x0o|)Ph!uoYFE}5Uz
G !JI)}Wl}YCm>eSD8>+k
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H 3m+uh
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ }I@qL5N_1<%W04K^_!7s8(IU7UPbC~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( UQq1!%-bdpf|0}c:U!v-2Pi8r_(@3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !T/~=0,~sy?d6C/e!
S !3]up!KPTOC_OK\]pT 7A\3<0u_wX}tACp?y?4[(z_
D !M)tKG|<pyS/\s{~mb4|RDeU
G !4`quOgy
S !;[<GUV3)0q]j?bh`Ts@G",8_A Ka](Aq&37]g7d=TWsCYXc]:{w,n
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# %4H>tw<~NOsee`an
S "1o'jC_"'c%v\+,d-'p: OVw{g>*e0D]s@x{`Iusx.K
G !%v#H
D !%v#H
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A I/7WTE.TGgIsF|NsSYUiL#;k6<QV
S )Mh4Xfy.5\ctd"4q u
S !*&(ABunkCMk]1kqUIo|;ALQ [|[g_u3.}
D &0*d0\p]>#iCZG~[BjmL9-St'{o
G 'THkir#[l8q}OAC<S_
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^<*SHF~)=m|
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?zjYka'Oo2iN=Mk,a7LP[>YA3`|
G "R+8f!*G_t!kNWGTR};OC/"t
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( X8Sn<H-?}G3H2rEyge#L7M\l9
G +-h=
S !-|D#BscGb:iu;7m/t5u m<zWt0
S !?If|@)a.j 2?k'>yN1UX*iyMQy5|+
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <?VRA8]vQljt
G !.ATY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !&O;q)FZkDtlSI0oa,C# #T<xD~)'
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj ^O]\v<Bg/zM>p_.c*SIOpmhE\7XOe1
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ t|%0O&_teD]-:coR50>8z
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Jyr
S "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k f{LKh)(Q"s64S.cQ}m
S !!nI&pU_vu%r.1h3=&mD"DdmDj beo7}0:#H,xjD79'x(z?B<%CLYG5?^T
D "+@"
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs VA|0i-_I/@g;C*,/wO83=7E)9wLy
S (!7%lL%mHXWfQ(K|ay=0qAWj\DP0icVy EQ(H?WC|cMLctloZx~O+l#9VL#-
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs chNY-1XeJ?1!-
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !!nI&pU_vu%r.1h3=&mD"DdmDj <WTO,#w3Gcq3S_L=U6g(zcw@ciP
G !#0N)#aS=W-mD!Kt
S !2HN @n~I>Oy&#]my+K={MH
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,8G6=pZDe[I_dI,1Bp8xt;p'
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ "B}c'uCS{EuRDD
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 862%7+|(Qf6E>EoG"x"'kCti'
G %spA;a
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
D !2HN
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G *G;mO_29>kdC)lxij?A.w1,3Q^B>;|
S !Fkf+ r?qz"Zs,/Qv/Gk13'O*T'_5c8WNS<k
S !#0N)#aS=W-mD!Kt KL3*MBh
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !o7[x<OnU941BX} G;g[w'L|&ZS489eLdajSmB7(
G !z+U_|URr&oU~
G !|_{O
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ hf*@F;2nQEp~cS
S !JI)}Wl}YCm>eSD8>+k u1|2d0/A?JF0Qbq
G *H[kJ*b4`PwSxN
S !>|` ;p:_ckXtZ<hV}
S !La@3)~eut:DIO0iayrcN=\* O
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S 'ntntr("a+pm,ru;&_~'xjg`t%oIp T65&\XsDw;4h}g+3KZF(%
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !(FqhiS\)8qt)YhaU`dhy s/CfoG\U=%:\k-p
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ JS/u7tjd-]~EU[!.xqVPJt}>{rK-
G !.ATY
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t |0;5V+OkCE0;T'sOaN?(j|;
S "{ u()H)-iMKsX-G8
S !1M E}Fl7|oo4JGYdd{a>pDEGm)
G !hDIbLP+RnkTWYEt1uKA![=1
S !.ATY +%)A5&SqA[oS(Jwe`w4'O.(?Wi+
G "O,x>Q~Ty5q'->xtXb-^.ig)
S !#0N)#aS=W-mD!Kt ?7g
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !8WEfk1V]`lS4 ?V6IcUD{E893zCYt0c7jLSt.HD\U^bck
S !!nI&pU_vu%r.1h3=&mD"DdmDj b^+=Ct?
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !'9Rx(r6dthtph*nZ!c! C:d{p[Puf;'
G !&O;q)FZkDtlSI0oa,C#
G !K9ZaS,
S !8WEfk1V]`lS4 {J`:?5(-k|jd"Qo&t
S !La@3)~eut:DIO0iayrcN=\* 2H6!WHv0Yw4Umc/Z6A8L'YGIX67]o
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj EE;"?pwI6_~#4Gkk_m*u>438N\6mP
G !==vfcrh*!6r
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd waZUle*1IXK/
G %+xAJ.ufdh}]w.(?3G1?G~1cIl\^
S !!nI&pU_vu%r.1h3=&mD"DdmDj ASh?;PHTqgTcH0]@AD.*Ea8kBy]OYtN
S !G%8<_L /s,T
D !510'A/lwpQZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj Ot%#DlMuS5y-1
S !#0N)#aS=W-mD!Kt Lyh8`_q4pl'&r^X)okTSVc/_1
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D "*k?'PG?JuY't+1maej.jn|
S !#0N)#aS=W-mD!Kt [T%8z.VW7@t4Dq8-V'hj\*\
G !3]up!KPTOC_OK\]pT
G !ETKlwyM_58`A
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs a#GOW|.[ZUyqpV|@"QS5g4g
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !'9Rx(r6dthtph*nZ!c! \!MJ9lf85
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj +*mt9^2sp
S ""l}-Olsk!'a7,Cma!|sSj:ab} oVWmPV0RnqE.7*g.
S !!nI&pU_vu%r.1h3=&mD"DdmDj !Aht(70
G "!mU`b+%9dgI?}-
S !!nI&pU_vu%r.1h3=&mD"DdmDj H.m?I.ZaSX)wyK-)FYaOHS\&T{Af+x
S !!nI&pU_vu%r.1h3=&mD"DdmDj <^v\7~Hb`
G !#0N)#aS=W-mD!Kt
G !-|D#BscGb:iu;7m/t5u
S '202SYo6sa0NY0HWLp}nL7*L.m{\cPUO o6{,v>'Zl4oCFj[Ph{2=Qa6ieaS@iTx
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !&O;q)FZkDtlSI0oa,C# Xdr!J|e-k
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs nT'cREQnO<Loj|%(V
D !%v#H
S !Fkf+ <a6!):1cA[#s,&Uh7}SJ,l7|Ql
S "26a;1t3 kD6{2Zy(J.T=Vwn{0cbe(!xsY<OMpY
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !.ATY 2zuC
D "(zk@l`t;;6\`Hsz}[e|Q'(}4
G !%v#H
S !^sY(F]#mv}zA P_CnT:%u%Z=7tZ|/cIbdU4c{<VFu<&M+
G %^/K
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt ?hoy}crJ*Y3`M?*wbTn!@,AwTa
S !&O;q)FZkDtlSI0oa,C# v|j.`O.%CWAm7Y/
C
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt {1b%C7Ns'%uVg,jd4A=
S !#0N)#aS=W-mD!Kt 5360C]SeL)RXE3j|Sr=gp2{U\l,(=F
D !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !tr'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
S %Yv;50wC>H:tPU ho5fddZT`#o3cY^3d2[
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
G !#0N)#aS=W-mD!Kt
G !*&(ABunkCMk]1kqUIo|;ALQ
S !%v#H z}D
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;\-QvdJR^
S !%v#H ,~3DbJ[^]IjFGo
S !!nI&pU_vu%r.1h3=&mD"DdmDj V8
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T"[}McVjh]udS75/klq!{
S !0I] ?2iN.o]_*r;bX"P+T9l
S !!nI&pU_vu%r.1h3=&mD"DdmDj oY#*J'eevZo.]J.-A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !4`quOgy >v(h+v'
D &R+t?Ld*53\QxjC,&
S !.ATY wRKC]y5u#r~A7L:|_T0/{{!9AJ
G !<t~}}c_=S(=zy>g)!7A
G !'9Rx(r6dthtph*nZ!c!
S !K9ZaS, mbRa[eYq]Z1kFR)s>`Bhozjei(
S "@!x;Pa#y :<,/g"r:a/TV<,fBIf="
S !!nI&pU_vu%r.1h3=&mD"DdmDj +Y(QcktpOk#Q3
S !!nI&pU_vu%r.1h3=&mD"DdmDj s+O+r<wc3sz3=9p}X._&C,hQ'
S !La@3)~eut:DIO0iayrcN=\* }g,3/%qy`5o;v{qxV49Eq;p`@iS]{:a
S !!nI&pU_vu%r.1h3=&mD"DdmDj X
S !.ATY |jO%)N-ac]
S !bIe_sS%X7f 5,XCl1T?;9AH?J"rprT_9
S !'9Rx(r6dthtph*nZ!c! kytU\:b}{FN
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !#0N)#aS=W-mD!Kt
S !f)0G,F H*[^[PtC5
S !%v#H K0=o\wh0GO[rkIMdsRC[*7/-o)<y9S1P
S !}Aw=O4EtPIul'&m 4I1Uh>o[]x
S &,B`GTi@Rh t6.d>9o7R%@x1nLCIqPKC
G %spA;a
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (X;;0YS!o5/fkSDv0E5E
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "26a;1t3 SYa?w5+`J,UB)=B46YDekW96}9E
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xt]O}Bqqvi;8L^9H}n^!&
S '.7H&O3+bO+U|!}L5`1 QX8{-q*FUqR09VG<@J9GGHC9gxb
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Fkf+ DJW"%E<(:OD
S !!nI&pU_vu%r.1h3=&mD"DdmDj "}D&-|M@:w,A2^DyM0"e=
G #*g.=_+/TmX,K
S %BSsTruza;`In4__qm&L? d=\8/91&<EIj4Ry
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9gp.TWo2E;Pw+
S !-|D#BscGb:iu;7m/t5u j]W12S7UkB}eB9;O:=[<2
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj uI5d-l6i>KKKCGU*S}<[+qiQ_K
G ''<1WT0/59c8.LwLN
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj GJ?8}LINnIIK0
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# f`,iDj6eevGEY`&THRdWGo
S !&O;q)FZkDtlSI0oa,C# qAQ
S !8WEfk1V]`lS4 0sIGf<ISLGG/gpsL
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T}8a@,=Oc}lni
G !*&(ABunkCMk]1kqUIo|;ALQ
G !%v#H
S !(FqhiS\)8qt)YhaU`dhy x3@l"q0-+4w/xRnd\F(x1aYu_hm-D#/M
G 'c:Q9J~q(@*GED"y1Wh2U%
D !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0W_Q
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd imtZG6{
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Q{`c#kA!YgKD/~'Eqy>89V)'X?[v+g,`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ KZ0sUhY<X
S !!nI&pU_vu%r.1h3=&mD"DdmDj !f
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "o'D4mmq3;AMq]{=hp\Tu =!B7u)TY\}w!X_
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t mPb_p
S !B@S#zUV .T7A|<(EP<sG|-Y~D[&75rx/[(g
S !6 i
D !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !?If|@)a.j A'v{(x11=~hHT_?5;gT
S !!nI&pU_vu%r.1h3=&mD"DdmDj lk5+1Oxk[
G !g]Kc
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D '^XhR@.S7AN;46V
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !P,}8}rX'@-[eKX~41!q*!c6nlT ^4P*;isMeXyoNVzi
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj =+T2PW<d#N=I|#G`|
G !&O;q)FZkDtlSI0oa,C#
G *~>usIkup*7F<&dc
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5);hm)K]G
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !j3}Tx<
D !%v#H
S !>|` w(0!||kCHL(/,E_rPeB
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +W~{8".<[=o2s'"!.{M]!!+[5T0v@{c
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ C{v\M6/'3P(!Ne72C7vfY_Z+o%
S !!nI&pU_vu%r.1h3=&mD"DdmDj Q/#\WIkD5=Z7FH
S !!nI&pU_vu%r.1h3=&mD"DdmDj -/ei/\"W,R<cmQx#w<vQ4fd#"B
S !!nI&pU_vu%r.1h3=&mD"DdmDj =\W`[,ot
S #3U:Cu\[glN6oWD6DY(di;>sA{v @J,WP(f7lCk-,`"9_c0,@|OD1}
S !1M jy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !d"}\0hJ>i*c;wT~xx_"@sz6py% vX??ctitq
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ R%j_@y7}
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ kBG)Hw
S 'r\h+y95h:@P?%6}* !d9M=(rwC0H;uig
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'FMIAqEa'`]5XM%E}QVyUds'
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4j}OJhH%XAE;D
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !>|`
G !3]up!KPTOC_OK\]pT
S ":qUYi^8Wn5L4vI{mQb#H'~+ ;,HWn5eu)
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >=0'rl,!{tFz'W2
S !JI)}Wl}YCm>eSD8>+k }TqVOV!/_-+x%+=EzxX{X,5kY^O@V\T2
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 2UdQrSib0,ePuXhCYi"Gh@)>w*TPr0QP
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ IN+W6=H&w97GC'kVp&(I>YtoG:9_|=o
G %/.'&}qI7EWmP{P#hoN\<
S !:7Gh7 KUiR4
S !!nI&pU_vu%r.1h3=&mD"DdmDj tCTjo!2l#_-,~xD
G "4o_|`>3K)m`Xxu<qO}E
G !'9Rx(r6dthtph*nZ!c!
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 39
S "PE9s u:AYE^]}Yz5G,FQ]k4o
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj rlY<O
S !!nI&pU_vu%r.1h3=&mD"DdmDj hY2.|
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G %BSsTruza;`In4__qm&L?
S !;[<GUV3)0q]j?bh`Ts@G",8_A Eyqr|8f1qXw-I0y?4ybXz5-mdxt/8f
G "(zk@l`t;;6\`Hsz}[e|Q'(}4
G #,H@E'!"On
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G #f08Kqe)HEDjID%#<)p3\lD@t{z#
S !'9Rx(r6dthtph*nZ!c! tK@m\*iRO82/>c4(`>~td
S !&O;q)FZkDtlSI0oa,C# XTO\sKB@+JRz"}zD_dmm/U@A
S !#0N)#aS=W-mD!Kt xugHG7
G !iU_x%M8v~A
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !0I] 7ItQ1Ge]
D !1M
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !(FqhiS\)8qt)YhaU`dhy
S %Jax7^S"1ME?4DF,0Y5a s{}_J+:>s{#b4o>hI~C;%YRAj;h98%gg
S "dYy&8hu\( a_
S #@RUnU#W54iBEeC3 4,A)5_tap>v//oQ1uxTSP
G !a'y4I{T~4f{JwoO3CZ
S !.ATY R3Xb*;4^Q&mZa"/B9=Q9Ll3oF.#Pfz
G !#0N)#aS=W-mD!Kt
S *E+U;\r#ua1HEb`s/x V!~6)0&Ot[Ux|Q?[d
S !6 8m'|x4~]S'k!!8s,+9'u,tse)*]
G %?;'mzu'IWnuF(B+lX8BjQ4o[aEi
G "Y?QmeC"|h|lq&8_>"<L4J
C
S !(FqhiS\)8qt)YhaU`dhy '1[sDWnxzFQS
S !Fkf+ SyIOoMfjPRUAn?FFI>gl?6}moXILT8[]
G "n=}5a-B<15x|#sy6*mS)m
S #0zBI3#iZ*1*L@16]|jPey<-yS}q<s c?<Y%5"UfvT,u{c8,Qx|uc-n}oQGVA8
G '202SYo6sa0NY0HWLp}nL7*L.m{\cPUO
S !!nI&pU_vu%r.1h3=&mD"DdmDj =l|4.
S !!nI&pU_vu%r.1h3=&mD"DdmDj SU
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj lP[3Y5=!=Kxk)dYa%tS`%XXyL}Iq
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& mw_3D_a_OJTY1BYC!+*
G !&O;q)FZkDtlSI0oa,C#
C
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t sm5%-xMP1,|}
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj QiY`*G199VB[k,8Tlr)|!HR_7GQa
S !%v#H D+\pAG`xw.Iev~mp+w[/X]^&Z'k
S !2HN Fp40@;S&I@\eSi42Vn"y(=
G !%v#H
S !Vcp17 q/[}EL*]y"<ep
G !*&(ABunkCMk]1kqUIo|;ALQ
S "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0 D%g
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ IsqCZgaH
S !#0N)#aS=W-mD!Kt cqp<eUliGm3S^#YMs;pl[>dVEuka4:
G "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
S *zbX2 J3Ix*D
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P deRW5ZikHxa[yUYw=KyB
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Tl'mskbIw:!>
S !1M hC>'3OcD?
S !?If|@)a.j ti95X*y7t%'I*\|)t;}K<a
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy ?MfKS)tV8oaxG`g'z9
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !%v#H a5)=3`S#,N
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S !%v#H 'z9}Ig7syOcI@4\XppG
G !#0N)#aS=W-mD!Kt
D !-|D#BscGb:iu;7m/t5u
S (KQ@yN=u_f#l[;@aIa{ 9(D4bd=PW(*
S !!nI&pU_vu%r.1h3=&mD"DdmDj }JaeU,K.n/os~yqkS@?18&3%Dw
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( (>qAzoFPH;,m}A4l0o
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ %epWp#'R;8ZlkCw~k8/-VSAQw
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A]vNacKOVznWpx#d4wW9S0xykrW0
G !.ATY
D !2HN
G !&O;q)FZkDtlSI0oa,C#
G &W5>
S 'z<_G(J. `aG*hTa/sRw5/.N@x`s
S !'9Rx(r6dthtph*nZ!c! lA7YJrBT-;(BM[ov?1.wh"C@5uJ6tM5y
S !!nI&pU_vu%r.1h3=&mD"DdmDj z1FOo13x5"\#l8ATsW?(i[f(h=
S !#0N)#aS=W-mD!Kt *1u}\#s85aY`L]{P\Z!|Mc~pmOE@di}
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt a0=|M
G #Xyg[pTKY&~\*7G,-hS
S !!nI&pU_vu%r.1h3=&mD"DdmDj kSJ:)f&%MZdr;E3h_krt+h%[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t |.m"qt*G}~h\*JDCoPxlXJ{]{>C
D #R=7_LzWL]l7g;,~K@L;A!
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2(C#N6hlas@a0v4L@SNl/(lpRy
S !NW^:~]9p"kusK;ys1X_F[INw hVm/8EJ"ru{&uAI/HF3pX9
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'D<Li;QK,J
G !%v#H
G !K9ZaS,
S !!nI&pU_vu%r.1h3=&mD"DdmDj D=/+zmn,9
S !2HN >9F8G18YAe;G)
S !3]up!KPTOC_OK\]pT <<X:hgKmyLdR.
G !%v#H
D !#0N)#aS=W-mD!Kt
S !\w9K\65D" KX%0L@7w1mS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !3]up!KPTOC_OK\]pT Bed
S #KZ,*R7le ].i|py|8PCWpE'Kt"
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Ylp6~A?IBOH:
S !(FqhiS\)8qt)YhaU`dhy a[RBkF
S !'9Rx(r6dthtph*nZ!c! dAWI/e-rTi
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,|X[.%uta-fPH#d7\RhH,ie{9
G !1M
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( uKbsqR}!/1+*yUTMzhsC-
D !w--?3<ipsk)j
S !!nI&pU_vu%r.1h3=&mD"DdmDj Bz!Z~LR)i
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ WnMUo,^zsa]n~SDx(Ns<
S %Yv;50wC>H:tPU l[
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?lcy\q~?YMp({6<e-Uzq
G "/{oF,a0
S !!nI&pU_vu%r.1h3=&mD"DdmDj 61or#1zPlOsp&?_y'{t
S !&O;q)FZkDtlSI0oa,C# |=.tS
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !%v#H <*|6-VSU]
S !<t~}}c_=S(=zy>g)!7A ,uC;U#K0/
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Gp!L%K:6kC>#yH{IajR
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj }MeaKcDotIjc=i'SB3}tp^C-~R(q9l8b
S "T\+{M6QS<GPaBM}/b]CJRaq'xI *Uxaz|y
S !!nI&pU_vu%r.1h3=&mD"DdmDj :im\Ka_Q
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj NVlweacOFU^SzC|4
S !A_R x)4&JHW-j+5_4i#-aKayj\G
S !!nI&pU_vu%r.1h3=&mD"DdmDj QC`K"p;dK*31R,L25/os#X5J
G #uvA@dEJ[6S:
S !8WEfk1V]`lS4 fGq%@\R*/]OG(SIM2o[4tgR
S "cvt]21k)2K+1+v3%|"X> +\*"McPrCOi#h,{S+]B})L!<
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ w'S[s;A[G=
G '#5P%F
S &XM-m#pT\em/yHn-m, j7(e_HvcSj1Pig7"kwt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A^3J#g(R=wtmLI
G #M"H17oHJU7KM+P](GeuO^}
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 4adw=7w93adHGi)0,Wea8\S;-HkE
S !1M *b
S "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J ?NqH+8IAFG,Pa
S !#0N)#aS=W-mD!Kt &\`/o@Cm}4-yw9%t}]f;L6,h][8!@Ew
G !.ATY
G %rF7%0gDusTJY}K/9b_3]+@mVhKG
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !-|D#BscGb:iu;7m/t5u
S #q3T|R{V\+trDc'DwX<b#6O @-X#U"kx?@o
G !==vfcrh*!6r
D !%v#H
S !&O;q)FZkDtlSI0oa,C# Y|cva%
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd iPXZSc<O/Tg`-LJ(p<=V=3l
G "HbAqs7hAyPL9_w0P
D !.ATY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !*&(ABunkCMk]1kqUIo|;ALQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !WI71}{odQCoE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G !.ATY
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G ++pho3;ycNOd*k!mDakY_qg't'{
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !0I] s_
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj '6XhodR~'xcBC+DS[g*\cl|OA-2Vu#N
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 7TiN}8*69S1R"<Bz~weZ#
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !!nI&pU_vu%r.1h3=&mD"DdmDj `iE
S !ETKlwyM_58`A }VpOghh(
S !!nI&pU_vu%r.1h3=&mD"DdmDj w,L=(7-{8cL}Es]eu`-H
G !Fkf+
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ g37d1T
S !!nI&pU_vu%r.1h3=&mD"DdmDj ^1nG
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1}]\9Qr|LRuS/(97;J
G !&O;q)FZkDtlSI0oa,C#
G #Sq>};@IG^;r`3/r`Ol,U@3{
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj gPD?o,d4fgw7mdcGA^LK
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj ^yz}m8PF3DH!=<+37xP*R?ppkS'}.@
G !.ATY
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ BR-7\c&j%g:%0!WA|7|g24^v8
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ /g~C9lkI@Z_b#b0
S !-|D#BscGb:iu;7m/t5u 7esPm^GRpXIP74yYTIv8uN
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0LxjCc65y/
S !A_R yMpS~hliTxh2>wTV
G !&O;q)FZkDtlSI0oa,C#
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !(FqhiS\)8qt)YhaU`dhy `m4GAh\_~h}X[68|=}*I
S #IIGCz!#=MIks-*{~AYf%L<>)Sh%Hx;: KRr+bGOZReGzRBqW7
G !H`?`0OK-KLh5PL\XW
G !B@S#zUV
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !ETKlwyM_58`A 0H/I
G !1M
S !!nI&pU_vu%r.1h3=&mD"DdmDj qS
S #9U1~7{c/AU!iU~\1W2 |YA3>cmx7iit!q!^d'Q"3[3|YGm},7_
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D '<*l@[;:3<wEg(_s(\wk2i~ye
G 'kpi#|5j,%D8\el:9|BaIo
S !%v#H X
D "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw
S !#0N)#aS=W-mD!Kt D45R_vB--o)?"YE6t>;sfP^gR#KWx;-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj hW,B,5E7N^!M~C>/m+Ez7DxzW}J{1^
S !%v#H JlY
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9-ch1',MxUBWP>Y`Vx[`1
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !@8&)ZKhs+
S !!nI&pU_vu%r.1h3=&mD"DdmDj cGbl0x
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !4`quOgy ;a?:@8D{Ae"ba;^vDo/0MHk'}(jk9?
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]]+fsDV5ZD1xPiFy>:Be2cA.R
G !.ATY
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !WI71}{odQCoE
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj M/("]/{AD1mr:]f4pRcX4Uvh/i-
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8vr8&P("R&Wf5s#U
S !0I] t
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj o-xdehJ`h,&Xk
S !510'A/lwpQZ 'G*|/s(|EWn|Scn_
S !(FqhiS\)8qt)YhaU`dhy 1M0KHd?M\o
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Lwv@dd<]>\8T(B{#e+l]d8;IN{yic
S !%v#H Q=}
S !#0N)#aS=W-mD!Kt whP!LcI5Wq~-L-{wQk
D !#0N)#aS=W-mD!Kt
S !n-BpD)&zh%R;yoS Bu),fTa(b4p[{Ka?)#B_iJ(MyM8`PO2
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2_yWEMOlXb-4N"bw
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs c`A<XbM0AW1Q\I>04sw/epxlm0q<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
S !%v#H g/zt'dO;u<*KQo{&Cf[z[;@U"H[M,P!{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G !n-BpD)&zh%R;yoS
S #ds;lAyi?pe(N/cuYK=8han q)R(l<Wa~RRD@x~uuONQw;WFW!QT(^c
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G #bxz]P=1U]Ogm'O}?'>S
S !!nI&pU_vu%r.1h3=&mD"DdmDj EA5vy}}ils!5s
S !6 hwnY1-<n;6)pcXo%mp*N+t
G (#\)KP}-X\1F^.-EO@)&:})0#"S
G ![+#X
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ a]!9#cPONp4WXe6f<6=}S^Ql3OXt5Tf
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt }?s"
S +Wu`uJvcgYWC,_DdrEM 6+X\&)2k7'l@3,#
S !!nI&pU_vu%r.1h3=&mD"DdmDj b7dA
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ TI1@<6(yA90:,j%L1
S !6 Pd=#d4\/7r.lBve3JKiPY%K^q7_
S 'aIZ%@2JOI,OQS,m-"=sA0 :<TM,L+Y
G *.,Y
S &6gc0jdxwM9QKv(*w'#@_Y8^ (]W*%wOk?JtfHzK
G !(FqhiS\)8qt)YhaU`dhy
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs m*+d2g^lE{`>NsSKeY%(v3x!]X+
D ,`mQ2AW"L6|[a,+EIoaSJzKm<>6@2dz
K
S !C)B[bwugg' +KY:3cvxvsML7|f`0}E\?jo
G !P,}8}rX'@-[eKX~41!q*!c6nlT
S !%v#H r;Jdg
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !(FqhiS\)8qt)YhaU`dhy
G %3o~agg,*,n
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S #JY|6/h_8@iCk@h/~4 )}E\F\7V-Y_<=A
S !xP1am-OID_0 <(=b{p]
S %>bUG(t{Dgf/5Y'F)UhF Hb~A.
S !!nI&pU_vu%r.1h3=&mD"DdmDj s_,kHV9QP1I>x\
S !|_{O /]B
G "!mU`b+%9dgI?}-
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !#0N)#aS=W-mD!Kt
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs ge
G !*&(ABunkCMk]1kqUIo|;ALQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj }
S !H`?`0OK-KLh5PL\XW "r*cFHoa!C8l_Iw4liN*eZ7:
S !!nI&pU_vu%r.1h3=&mD"DdmDj L8xo=ECQe,1omqcy]A0Wi
S "=,)7M/5WTfSWVE{%5jf}(1v eZ<)kUs"SIBS3P~C,,_=dnP=Bt1^{Z
G !6
G !6
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !#0N)#aS=W-mD!Kt =3%,'HT)Zhl,.
S !.ATY H)fM2&2#Q+g}kbJ(TPldwXso\P
S &B8k`M"mR8Cgn?'7x}lY{).iDmw &g.tp,htt
S !}Aw=O4EtPIul'&m xGpKkKk
S !!nI&pU_vu%r.1h3=&mD"DdmDj `_3L`/o
S !u|3hr8+K6`#5CHE#jK9>x;= /-j`&Ej{"5JuCyw@zle+5ey
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =x's/5s;u/fM
S !!nI&pU_vu%r.1h3=&mD"DdmDj i_fCXs"U0[hMPh+H(jHC(dRg,~?x
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !.ATY
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t %ZG9N)B%5_gPcvy_O,v4\ttAjND/Jy\
S !X<"y"RJo5yt`o+4hGBLrW-Al?i H<`Loc;g[Rkij(
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~cD^{nMn{qiy_=iL-n/^
S !0I] _?aaYJPD;M
S 'pJa[c|p0}%?2uI|]A ^hk+k"U&v%
S "/{oF,a0 Q`N{drYdG.a,]6=o*{5/@TM8A:k
D "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
S %D_Py&uQ"y'gG3MgMzx,)Z xS"_EwUdF[,c/E57EO2l)zZB'
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Sd{C(X;=s_E<">h=4:TQwj
G !vln],LoLo)z}k%9r&P;Jy41Ra
D *}Z9N]|-d+92~lMbH1]7~JuQ}#A<5
S !@8&)ZKhs+ [V~]{{I?-S8e10
S !#0N)#aS=W-mD!Kt (<ChJ1]R^<xLUV?3jcM04
S !&O;q)FZkDtlSI0oa,C# K*w#fsb"|Kl
S #/#5a]aVCw%Y\}8pM{ I]U0^,IC
G !'9Rx(r6dthtph*nZ!c!
S !0I] )v&WYGM_hY
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ H^3M2j9
S !!nI&pU_vu%r.1h3=&mD"DdmDj LL+7
S #2@Hv7y.MIT/["1r,4X10 !6p=Ox#L>@8>dfIbp%&5hc/AA
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ j2Zo(JP\`W<I"MZ'lwR*S\{scR:-m
S !%v#H DTLbqc
S !#0N)#aS=W-mD!Kt N?Yc`}Stptz3"{m8?icmEyx+[}14C#a
S !%v#H @
S !#0N)#aS=W-mD!Kt j+w
S !!nI&pU_vu%r.1h3=&mD"DdmDj qQQ8`+`C_U9M&-GlPTt.2
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t Z%"}h
S !!nI&pU_vu%r.1h3=&mD"DdmDj u[*s,<oua?:2pK-k"`[_
D !#0N)#aS=W-mD!Kt
G 'qtU2Y3x/q7(
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D "&A"4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &.Bam"Q2T} {FYW{/oQ]c}+h#wR#9c],a;k20cu8
S !H`?`0OK-KLh5PL\XW 5X%[:AUN0![T9E2%<DIad}^\'I
S !!nI&pU_vu%r.1h3=&mD"DdmDj (EP:q(mqB,l-w`&b)&
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj <
D !8WEfk1V]`lS4
D %yp#c8[eb}?"GKi<IS:#Sl(eOgO-QxP
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !3]up!KPTOC_OK\]pT
S %'oGBa{_:P!,}>EU 1Gzn+Nb2MD0;N(014^3I(ZUv[=
S !!nI&pU_vu%r.1h3=&mD"DdmDj S{4DYri09>hi"H/"39rqz:[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj T<0&M;7f4{FTT"
S !B@S#zUV xH_BgLBhWt7yxD`k"DTU/)SoYZlYZ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# vy]tc
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8(U7</@xNcX=Yq-0uLXOIR-4
S !G%8<_L SI
S !3]up!KPTOC_OK\]pT mJjHnxR'@
G !1M
S !#0N)#aS=W-mD!Kt QJ,xgF4hHQLLbN}<&GAQjG
S !!nI&pU_vu%r.1h3=&mD"DdmDj 80o+@L-HL>S?,b.)L`;K@h!!^k
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !G%8<_L 7vfZ~%O(Y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "zm07
S !'9Rx(r6dthtph*nZ!c! =4<Tf4m+2HSe?c;hAL/u:MDyw={S
S !!nI&pU_vu%r.1h3=&mD"DdmDj @Z;t4}
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !?If|@)a.j UZO`7/GP4\''#s9'OSP7dCL_5]L
G !1M
S #;tnnFv2;-Ra 'b(a}d0xxtdJDqQD'YfT
S %spA;a x1qx@~hEp%pmZw&t9s?RHmtkVgV{'g+R
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( &A44H{.IiXX3"
S !S g[+"Gdlorkus<>6`z}VggeWH(7mev5W
G !-|D#BscGb:iu;7m/t5u
S "ZmD| T0R=gNR7FM5z,?pqUGz0
S !4`quOgy ]?z1YW}Wq_
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ pUH\l2VKI!h,UTxCiuP
D !B@S#zUV
S '|ThEt 0yX1U*}S~A)S-g(r&L9<X!"
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ;uWRcL,
G !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Tk)t4-lDnpG|/JII)D7^
G !'9Rx(r6dthtph*nZ!c!
S "dYy&8hu\( ,*uGQ=!Q]2gi+c.v_`lbi
G !Vcp17
S !%v#H ;
G !(FqhiS\)8qt)YhaU`dhy
S #YEl VPI"{d[[Bz!/.I&;vw11Y5
S !G%8<_L ,]Z{GT'eq?
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj qi(/=lM}|u?_E{O}()T8I^,3OC5~c0
G !'9Rx(r6dthtph*nZ!c!
G "/{oF,a0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
G !_^~xfifws/kKII9%ae](}U
S !T/~=0,~sy?d6C/e! L|^kRL4x}3=aw
S !#0N)#aS=W-mD!Kt h9'a/!MI
S !!nI&pU_vu%r.1h3=&mD"DdmDj ];He;^0p3-oGU6zA(zR
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (c7-)F|UEMF
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ G4+o>IYTL-*vX@O(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !'9Rx(r6dthtph*nZ!c! 9lo47Jx|J!X<_r<xN=
S !d"}\0hJ>i*c;wT~xx_"@sz6py% m57"Nfb
S !(FqhiS\)8qt)YhaU`dhy Dcj#`p~)/.>)K0
S !#0N)#aS=W-mD!Kt 2m?]H}IY#!</U~T;H{>O
G "26a;1t3
S !~ {CJ7E)[-A:;1dDKy5,mTO#+Cv!SrN
S !DUC_5 r.bIb.|TJIkIJ]&CDZ\MfV~>S'QhiX}g
G !.ATY
S !%v#H `vA\1wa7Y{FKD1uS!\{s/Qomc,q}
G "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj gxu9
S !'9Rx(r6dthtph*nZ!c! "N/
S !!nI&pU_vu%r.1h3=&mD"DdmDj a]K6^=hq
S ,[a.?cPO-*d_uGKC_BHUwmxPk(0be g+V
S %+xAJ.ufdh}]w.(?3G1?G~1cIl\^ p?c"R+Tc++2-T5\|LbE8hd<bfc<
S &CVCx6']eP_3}ws 90E<,
S !2HN :6UNleK37=f1SyP=sFB8hctoX17h
G 'iFqo9"-EF
G !0I]
G !f)0G,F
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN -+G(>29t"#'s|%v#e4[X,@vKvV1U:Oki
S !6 r{qERXok/,D|84}L]mVu,j+H(5Z+2^y#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ J!%klQnGWZ:Y97(
G !vln],LoLo)z}k%9r&P;Jy41Ra
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !P,}8}rX'@-[eKX~41!q*!c6nlT KEhFjckCd4kLFP",zFB|'u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (%o`|+jMxGPHy
G !#0N)#aS=W-mD!Kt
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !*&(ABunkCMk]1kqUIo|;ALQ Oi8xU(m5]=l->+p~tA+7%
S !Fkf+ IRuSR=_TOD
G !ETKlwyM_58`A
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !{+N#pM)-9j\L8nWGH}|^9}!yWnG%(c DMMP/Yi1xIs
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd h<@'v}%Ujt>uG
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J
G !%v#H
G !#0N)#aS=W-mD!Kt
S "&A"4 B@IG5.gk-\|Zor-TGGj%c{
D !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj MH>4oMO=8Jw>4C{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S '6QrHw*fX"Uu<7G+ e"%%7
S !!nI&pU_vu%r.1h3=&mD"DdmDj M@woz
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !Fkf+ O{SqT
S %ZqY+,Y2M/\wi<K7WhB%6"GJEh_k!;wH <m)srO@f
C
G !n-BpD)&zh%R;yoS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5sJKcMK!XOBS(Z0a,|
S !!nI&pU_vu%r.1h3=&mD"DdmDj MJyS:CN<<QC+V:`zF1IoCo~E
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj E3'<h)((|eLX;543%js^z44
G !1M
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj O<kTh41)CqPdT]`?.Fs.J8V1\,.@
S !B@S#zUV u'V|Z
G !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0I01N+fa5:/K?oer487hqIKIT\ucme
D !A_R
S !6 0_D+x#mv_9cgr
S !!nI&pU_vu%r.1h3=&mD"DdmDj EgL{[X(9]iTcZ
S !u|3hr8+K6`#5CHE#jK9>x;= sa3H`j\DAY5
S !!nI&pU_vu%r.1h3=&mD"DdmDj O%
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A GDuH4Z/RqdC<;I/>
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "dYy&8hu\(
S #86sM].;o#4nikbgeNf#L bq
S !!nI&pU_vu%r.1h3=&mD"DdmDj q!Lp'3
G !'9Rx(r6dthtph*nZ!c!
G !%v#H
C
S !%v#H wo]v]-0k5U30I<*[b'EaU`
S !T/~=0,~sy?d6C/e! |!YptH<KtUO)P-h&Ni!9q1+XwbCh~
G !'9Rx(r6dthtph*nZ!c!
S !;[<GUV3)0q]j?bh`Ts@G",8_A U4T"V@ti\=x]X'bGCkK*\m^
S !!nI&pU_vu%r.1h3=&mD"DdmDj [/\~8h^1o#
S !!nI&pU_vu%r.1h3=&mD"DdmDj <o]3"W/O~g;C%AYl`<A[LPd:`0dzcck
G !.ATY
S !!nI&pU_vu%r.1h3=&mD"DdmDj H~OD(_W_K"4V":J#y(,)-W=x4IFn`^4
S !#0N)#aS=W-mD!Kt (/7T5B
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj "3^-LHzT-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ p(U9i4TQ==EiltuJ&]8Suh
S !?If|@)a.j 54Si}qk8ldG1w`U#s\DWl_B;r
G #\x.@"0xo#OP.9"Bhkh<A7N@oqX:\*
G ".:4e4F(9ioV7
G !~
G &_.0o;{C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# o:dGy@LqL
D +H,QwzH|yuyYh8}El=9
S !Fkf+ Iyc?y!McR
G !tr'
K
G !<t~}}c_=S(=zy>g)!7A
S !%v#H j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "vm*_;_]61;1e-,lYMuw'o^<W(% (zpvCa=BbK*=\b3J?
S "^{\VtLWZ44(]:y Oi5uWIr<<^CJ'voW[9j=5|W5oa
S !iU_x%M8v~A 9oT>R)SW^`
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs /_C;(W>QqigiQN2p
S !*&(ABunkCMk]1kqUIo|;ALQ ~Wy:dX%h;1'm[t',7=ie)?
S &`1M5vztjyI> no<d1X_X~"~pW+yv#XU9xvRCD
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( c[^IXo4"w`%os0%cOvT!(RV!T#D
S !.ATY _^kf>O#|4
G !#0N)#aS=W-mD!Kt
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A J8b8q1}
S !%v#H !2!qZH
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! +<5wcA?9p|HD
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj #3ZtMu(i0.]Kj8JYwr`W+,[<hb
G &LDn-R
S %X6=dN-X%D#K]L1UxyU|s#E"<rDzRrQ[ i
D #`o?l<~z=)-
D %^/K
S #;tnnFv2;-Ra 3_r=?[|UD
S !8WEfk1V]`lS4 Y1y(3iU/G{M'#8+-?&;J}!
G #0zBI3#iZ*1*L@16]|jPey<-yS}q<s
S !'9Rx(r6dthtph*nZ!c! 7,k'2jn3
G !(FqhiS\)8qt)YhaU`dhy
C
G !#0N)#aS=W-mD!Kt
S !P,}8}rX'@-[eKX~41!q*!c6nlT (R"itx/?dVXS0T]KiM:c<,#_Hy0EM
S !%v#H 9C)"h6[
S !.ATY u=,,O.R1'Wd?U[*
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj ZT!+)
G "6[@/^^HBUAaKSYB_=oI%[?fo
S !*&(ABunkCMk]1kqUIo|;ALQ B\lw
G !f)0G,F
S #3U:Cu\[glN6oWD6DY(di;>sA{v 0WD!RH00r}NW7wX"
G !#0N)#aS=W-mD!Kt
S !C)B[bwugg' `hfSyEzi
S !%v#H 0)OeX:[[pjn
S !#0N)#aS=W-mD!Kt 9|,3'dL#4w*KY901lhe
D !%v#H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &{)J4/os| </pBmc[kJY;g[_5K7D<H^BP=U+1&nY7
C
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd wf85wN\9
G (Xwgs9p)N'IW0f4vqCJ
G !#0N)#aS=W-mD!Kt
S !'9Rx(r6dthtph*nZ!c! VGQ`w&{wt~;10S|&HlHH]usx9<g"2
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !2HN sH=nefj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj dBgc??[#qmY,1Mh
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6/BP
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S "~7w4@kgKS%l(cJlV8dfRV-J}'DA#U>\ 21Wn{oZ\o+@I%UG5b_;*m%l5}u(O=a
G !(FqhiS\)8qt)YhaU`dhy
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy #'EDiQ]=4YnR/H1^2C1
S !;[<GUV3)0q]j?bh`Ts@G",8_A G
S !!nI&pU_vu%r.1h3=&mD"DdmDj :CzndSa+(Ys`4vKwDbCC7
G !a'y4I{T~4f{JwoO3CZ
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S !!nI&pU_vu%r.1h3=&mD"DdmDj [X2n{i0
S )]jk;P`TqP3o+| l(HE#|e|<E7N
G !0I]
G !?If|@)a.j
C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Id
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
S "a0cs%q- a
S #Dg(<M1W|EvL@#ck/b9xA)3,u6 <-D8_z-3w/1#8K4+5Rm5hMm(Ko
S '0>uiL24Rp"C_{? q~01cJ&^sy8d5-Y"/bd(8?.+js
S %""! 0@
S *9Eh%!H+8"'YLe%(S{R!C?V&Q1H.Z){1 D\8/,D{u~q;R2r2
S !JI)}Wl}YCm>eSD8>+k ^I/!
G !6
D !0I]
S !#0N)#aS=W-mD!Kt KCAw~tK3ah*(mnY`
S !#0N)#aS=W-mD!Kt hrt,{zm/t-jO7(m^W*X/pE%j;p}Ml<3
S !!nI&pU_vu%r.1h3=&mD"DdmDj Fv@|i7W^
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj |_ijh
D !H`?`0OK-KLh5PL\XW
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd eSw>doj
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& rmBn{agqZ:v=e{v)'1Th\9Kth!p',l7'
S !!nI&pU_vu%r.1h3=&mD"DdmDj |!D/_~l!0fOr@o=L72={(]k7c*|
S !xP1am-OID_0 Z'3a76>ZYT6
G !4`quOgy
G &i`xnML#*^Mtv_5Y3!z2GUG3PwF
D !T/~=0,~sy?d6C/e!
G %""!
G !Fkf+
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S *BK Su3iLz6"?8
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t %q
D !4`quOgy
G !H`?`0OK-KLh5PL\XW
D 'm!7M/%xyhX(>L
G !510'A/lwpQZ
S !T/~=0,~sy?d6C/e! H;`J[.)3HS}%?
S !A_R TZ>qyo<(t
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S '=XUI3R%YwVD9G6,KXjAJ?\i^+s_A5iG @x?\,bElnG(_p\C(5{CN8wwQ
G %Al
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj w0ID9~TGK}r
D !&O;q)FZkDtlSI0oa,C#
D !&O;q)FZkDtlSI0oa,C#
G !&O;q)FZkDtlSI0oa,C#
S !%v#H ;7CKing9McRg
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt xdo5~oOFe/67]Ox&
S !#0N)#aS=W-mD!Kt *yS(rCpN--_2g;"zv57]15m!O
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5X,`?qRDP4dN4j|
S !3]up!KPTOC_OK\]pT gaV;;Tp>'/S@%wkAWG]'/79!d
S !#0N)#aS=W-mD!Kt &S@k@mj{G
G !(FqhiS\)8qt)YhaU`dhy
C
G !*&(ABunkCMk]1kqUIo|;ALQ
S '5(YNPcnh0X978eC`"PNY)/Q[ z3'b&]X{l!\KU5WlU,y.
G !%v#H
D %^/K
S !(FqhiS\)8qt)YhaU`dhy evS#p="=VPfuD?m3=w!?K"k
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ |Elk4ktmN[@.hmEnh)ab{fP,AM'X
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& X2\+.I7
S !!nI&pU_vu%r.1h3=&mD"DdmDj <-ox?es
D !3]up!KPTOC_OK\]pT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ bEt2RK}""ngSlV
G !DUC_5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt HMMu29\gQ'3UPkc9Ot~}
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ dU:1glOUz5;)H:85O<7;)
S !*&(ABunkCMk]1kqUIo|;ALQ 2t86!i_mE!"i{V924
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,tS2zJC0_=``O
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !'9Rx(r6dthtph*nZ!c! `*t
S !&O;q)FZkDtlSI0oa,C# _.Sx){p5Y_VLl{.
S !%v#H wG*Y
G %OE=P<}X
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !s8aM_Ft(-Ze ))x
S !*&(ABunkCMk]1kqUIo|;ALQ xQzWe}Lc+oRn!Y^-N8Q1mj3a
S !6 ?JHX<l1`)p;WVKi2
S !!nI&pU_vu%r.1h3=&mD"DdmDj _;S;%HBhq61enldH[bS[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 93%6U?=GJ/nP
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !iU_x%M8v~A
D !Vcp17
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj jp)=0[8=A#UB#15@:9<42L'r-"V]n<
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj v9#wkK5/^_c/"///lPO+HRC)55//\7
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !y]?@plp7Gnp2Ni.?hx9sAGa;zU
S !!nI&pU_vu%r.1h3=&mD"DdmDj xXda*@}(}@h:]t\<h
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !6 2&Jm|seo
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ %(HSk<shp5Rt>_!(jR`to(S{
D !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ X:-V8DLQ}b4VE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj oC2UrdhWXN,GI+M:O->D0M%}|(3!EX
S !!nI&pU_vu%r.1h3=&mD"DdmDj Yx%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt x@|N;X:B51/o"dTX|yX;x)hi
S !#0N)#aS=W-mD!Kt akC!xW85~]!tv%W0,
G !M)tKG|<pyS/\s{~mb4|RDeU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !WI71}{odQCoE
S !510'A/lwpQZ W/"j9O8'q}{Qq
G !#0N)#aS=W-mD!Kt
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs *oiaTd%;l%7UI@FQ0j'ed60MWZ.U8~f)
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt ~41b|J<.Qp,yiUBry\Skt.9
S !%v#H (t_icFqE,wyOZS)dDTDh}=DLQUTX%<@w
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =<nE'[{uc?kvm(KCv,xu(9cT>
S !K9ZaS, C7Q<hQX!=rrK\/aC0\5,eK;J;)f|
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
S !_^~xfifws/kKII9%ae](}U !MT&C+cR:9HNd<57mCni3l%%tOcL!tx
G "h(mxS-gqIKk]|h<
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Rg0dHLD/*{fS3]Um1D_.;u&wkey
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !<t~}}c_=S(=zy>g)!7A 18/|YGM_w5\z?yk6k6(72%
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 4
S !%v#H _m#),49Te
S !&O;q)FZkDtlSI0oa,C# QL
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !.ATY
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !%v#H
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs ;S%UuaO=aSok;q~5/Bt]EgKdUn^,E.9
S !Fkf+ eMq8
S !!nI&pU_vu%r.1h3=&mD"DdmDj KJOT<I4Y6(~?EoWz7X~5
G #"-PV!yY#x^@#tM3l]Gj/))"
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( mP9cH7K8zwlg/Oc7Lpag&|A[,i!r8nf
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj G
S "Wx9~o}e_yi,r_U#L`; rvy(LU"d>r5JP@
S !!nI&pU_vu%r.1h3=&mD"DdmDj NYd9Q
S !#0N)#aS=W-mD!Kt =)FF~l-r+>VD;gFg<bw\u
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj &''Fnphj;<!EeO9[Yo\1"I'%|c<*K
D &"|f}6A)0L(')pZo/>"1?U<!YHp,0
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# u?]a.HZ3"i>6Tg
G !6
S !Z0FQ^_3vk4LP\8c*A9P37pT]" Z/6HMY<5v3+3/wog!h7`doal
G !%v#H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ XnCi77j*O@/#\
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj !Qw-p-U9mq)4U4kqDjWulalg
S !'9Rx(r6dthtph*nZ!c! y!~n)+.
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S "a0cs%q- k
S !*&(ABunkCMk]1kqUIo|;ALQ UQO]oUX2k:|=7d
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ km6+`7Z0k8zHZZ
G "/{oF,a0
S )}*D\_EAy^#a+B"ESA4oWM iO=k``g!q+33CO+~zYIy}lfYQ_?n-
G !&O;q)FZkDtlSI0oa,C#
G !%v#H
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !kcG'/wHUceC=\Q>ir+>
D !(FqhiS\)8qt)YhaU`dhy
G )s3gn|@Dg{nLq\NRTv(op/;ty
S "| _Gg7S]3*=s!?_s!D\Nhi(^x),x0%8]3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !510'A/lwpQZ
G !-|D#BscGb:iu;7m/t5u
D !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !'9Rx(r6dthtph*nZ!c!
C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H NT9;)lhs-Oey84bqi/@'p
G #Hd99D:Bug3x[
G !-|D#BscGb:iu;7m/t5u
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Uy4m/RzLM~o_o-t1-
S !M)tKG|<pyS/\s{~mb4|RDeU B8Is@9ey[
G !2HN
S !!nI&pU_vu%r.1h3=&mD"DdmDj g1zw1/\Ry`5h,;>v<
G !(FqhiS\)8qt)YhaU`dhy
G "-o!dj4lWtw`=:E|
G ";]<a&,Zzx`a0Y
S !Fkf+ V8/]XL^ID{QOp6@?IjjW.pA/;d%+p|
S *H[kJ*b4`PwSxN E7R'ZWtXvo-
S !&O;q)FZkDtlSI0oa,C# %Mb
S !m^@9I=%z8)@ B(d
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ toIUELj`0(///
S !.ATY 7oqIYxZgdI-w?l{9ABSuN
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !1M '?WUDTQ~%!/0.N[ptT_-="
G %K9EFJ`88BRc-O1XB?q4AIc
D !>|`
G !#0N)#aS=W-mD!Kt
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !%v#H g+\WG3G%U3"0-;^U6i
S !!nI&pU_vu%r.1h3=&mD"DdmDj PMl.H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( ,@<J=q9v6=NCOO^d
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P +#|c;:,t
S #t5A<C=]J4TmQvP \uP3
D !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj `w;h-*\l-Y
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy 4GPlUrod'.%%w|bUmw&A{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !m^@9I=%z8)@
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A(n(()01MR3DsP4_#
S !.ATY 7!B]@?Lq5C'+9vO
D ![+#X
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "t,,8|W8uV(3PU?twQ`7=}`:aU`' _#dl^GZ6qh0e^aNo(`et'MKEy<?
S !'9Rx(r6dthtph*nZ!c! {dw
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ )9h|pS^H}31~w+e{pz
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj NJ5LPf7iP,#v"cPOA6*U-CG|l3Ztp
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1TQ
D !(FqhiS\)8qt)YhaU`dhy
G !#0N)#aS=W-mD!Kt
S !&O;q)FZkDtlSI0oa,C# 'L\P&Unf*fXcQhPe<iDS|C/(E)k)
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 4&42
S !:7Gh7 o'#8<e%)1/'+~`/z2M[[u
D !%v#H
S !%v#H ,,\;~K}w?
S !!nI&pU_vu%r.1h3=&mD"DdmDj -sVk0)u_
G '&A;O~t:~leO7
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >d&hbGq_y"{b7b_jz,
S &N`]4Gj8fh434b:z'<YX,_qi-+ ;TxUK4\LS]G6(x?vwKywo77/
G "6[@/^^HBUAaKSYB_=oI%[?fo
G !%v#H
G !Fkf+
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H d.~LP]R
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G +`]2PGy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ldQ)?'UjA=VTC_)3f*|^#
S !^sY(F]#mv}zA Pwqs9NN@<kd8b<ACEJ'Hz!^4m
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !#0N)#aS=W-mD!Kt
S !'9Rx(r6dthtph*nZ!c! U,FUDa!]7i|5[Af;0kW,n_;DM4o1GL
S !!nI&pU_vu%r.1h3=&mD"DdmDj Q+m|'Os
S !!nI&pU_vu%r.1h3=&mD"DdmDj {GB
S !!nI&pU_vu%r.1h3=&mD"DdmDj ok)}
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy 1\:1/%e`]K@Y{cM[m['mR*!:Y9{S~R2
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ \vmIP:YW9H1u
S !!nI&pU_vu%r.1h3=&mD"DdmDj JC)?\GMtn!Ew
S !#0N)#aS=W-mD!Kt }{&spn09j5Y/#O{&H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ .s_S9
G !#0N)#aS=W-mD!Kt
G "@!x;Pa#y
S !0I] ]i"I}xHO_4l[SUFE-0yOhjE*O:kY9
S #C_iR?,pa/EL)/{LU=olA!=~/"5U cJ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj DQdH9q!/,{Xyeo?VhaI9p
D !H`?`0OK-KLh5PL\XW
S !T/~=0,~sy?d6C/e! b7L&0{C8TFH
S ()t'=}'3*76 %
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H 0GM'`)d]W<`6gBmSJj63^>e7d:(
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^<Lg.}\\
G 'CGp&]z,'{#}iFH;">Dm3Z)
G !-|D#BscGb:iu;7m/t5u
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H E8{,}g/+iN}X2pp|7I|xUW2EX"}
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S "\D_16"{)MM wc\da|DyL
S !kcG'/wHUceC=\Q>ir+> A,ZeyTe9"Klu}bhEB
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 <X0GD>+sLr)@v/!V
S !!nI&pU_vu%r.1h3=&mD"DdmDj xe
G !1M
S )f6sa..W7[D0Lc"6O,oPF"/_'pQ*\u rWjP
S !S oOj#t!F4
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <T='ay=m2xX.V(4
G !:7Gh7
G !510'A/lwpQZ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0g2NR{h5F"XST#|7}a0DL<viZtd
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ XL\5l4AXkRt%,L4yE4D^/xO?am\(ts
S &>FQtif /STHN7m@knuZKYQv3p~8nc3fHWK
S !0I] %kw]N?@AsFiI3N!g
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt z7vh:8B/tTS,<aW(!d
D !Q`q%8
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,
S !#0N)#aS=W-mD!Kt k
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !(FqhiS\)8qt)YhaU`dhy
G !G%8<_L
S !0I] T3e>%DWaAxN-LdQe{vX%F*dAZOv%p
S "i@E(W8t l
S !%v#H C](%\.K*1i;R
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D (6rkIGo]!Hc(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S !K9ZaS, c+e?Q,
G !R(1/<{AKI'`}`)e6`UAqQ2
S !==vfcrh*!6r [gB9fCM-we-}dal
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd (EK-"vE]b>~t|p'i.Z0MX<<}Ed~
G !#0N)#aS=W-mD!Kt
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t c~hcY\-Mja.FAm98MG]T&Tt
G '4
S #o\|yQ2X<"|xs}N(hp n`[[&WE0"*?(wodssPe^iDF`C/m
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ o9IA%^Vis&fHP(i.0df0p
D )*PY=cY4k7eIS6H
S !Vcp17 4oqN[K+4~5"|dP,G09[o24
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj #_1]K({}^Nl
S !&O;q)FZkDtlSI0oa,C# _-4MX_e"[G55o%S~
S !%v#H U6ymM85u]#Nuaw:H:Gs`{[iQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ x`=P,5RqW:QZ810
S !%v#H Mocj59U0!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !G%8<_L 8MF}
S !&O;q)FZkDtlSI0oa,C# -mu4yYa%v4Zz0TPZ9PQ8-,N@;LYyk
S !!nI&pU_vu%r.1h3=&mD"DdmDj S=juQ5sRbqrlI?_7'
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ "[^n%Vdyzi>m'W&~
G !-|D#BscGb:iu;7m/t5u
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t x_1=6o'G(T1sDm{6
S !&O;q)FZkDtlSI0oa,C# ]e+{0d9A\y-^Sx]Dyqk`
D !%v#H
D !La@3)~eut:DIO0iayrcN=\*
S !C)B[bwugg' v3I{gUCQr#@C,CqI"\N=OL
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy <KwoFgo4%Cz3E
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& F(s,[-pUs>A"Uy/ma
S !6 CuxT
K
S "Lk6(!q]}r+^]OWv3d!q"KXSp3,aQH T=?w{%kO9vDa8TS0K'yd^ou|I"f3rQ
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd `%<m-|Z@!
G !n-BpD)&zh%R;yoS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D #L%_lzoio[
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &d@nd dxe(:|4<!tII!t9GY-`G^OwPIM}!V7g
G #*g.=_+/TmX,K
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
G !hDIbLP+RnkTWYEt1uKA![=1
S #0zBI3#iZ*1*L@16]|jPey<-yS}q<s :O-3AG2i5~B[#X|I.k-Nu=sHRD_Fh8m
S !!nI&pU_vu%r.1h3=&mD"DdmDj `%d\9(E==U0]eq\,1xBXQGAn'-(g
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ GES2ax
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P nErc9o
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( #Uw&a,rw\HX;Rd?KhM9
S !NW^:~]9p"kusK;ys1X_F[INw sIp<9HwBD*d3\U0".S`ee
G !3]up!KPTOC_OK\]pT
G !*&(ABunkCMk]1kqUIo|;ALQ
G !Fkf+
G #86sM].;o#4nikbgeNf#L
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S )oY|W`(](W\Y"|4e8x:oOzx YB07IM-W#x+eG38+!.uB\TULv
G #kZJk&:\lT!-7
S !&O;q)FZkDtlSI0oa,C# g0!9Qdb
G ";]<a&,Zzx`a0Y
G !4`quOgy
S !:7Gh7 3KJ3q]|
S !!nI&pU_vu%r.1h3=&mD"DdmDj u![I'\r
S !!nI&pU_vu%r.1h3=&mD"DdmDj oqM}!a^iX3(6-!})=[U#4U7HUs){lY
S !!nI&pU_vu%r.1h3=&mD"DdmDj S#{@jmEWp+Mo
S !-|D#BscGb:iu;7m/t5u y'=*Iq/BN'zHIWg"m?"
S !A_R h98s[uC1g4X8JP?f
S !1M L#bZ{3R:i7Emd}U;E?sk31>&QEX
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
S )pv-,@.`0piW{^0iWXk`bHeb?i|82c? LLCxQ\&0a%d<'|yL/.9~My>U;=uF+q
S &g@sbk]x3k:m"`dQhoVo@V]SM(z tWzus8K
G !ETKlwyM_58`A
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy Pb0X-'LvDm&,TvD;MQ}N
S !?If|@)a.j WApGu8@C_(PeH#U8Q^#mkIp|}x[DM<
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S "Lk6(!q]}r+^]OWv3d!q"KXSp3,aQH sNs4#X_<ge%[-"*9vn
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
S !iU_x%M8v~A A8ZKllq7&M_^8RgNp@`
D !o7[x<OnU941BX}
C
S "7<` 64xz87k^#Dn&M'is{X8cAZPED
S !!nI&pU_vu%r.1h3=&mD"DdmDj *Qt(^^8<Ce5\R0lDF
S !!nI&pU_vu%r.1h3=&mD"DdmDj {v|cckIuy<|+.
D !:7Gh7
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1k4d|NyU/K_|H5~~.3.CL]O,@kH/o,U
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ R*H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9;sSa'(y8
S !'9Rx(r6dthtph*nZ!c! z6s(:cV<9|5)Pp1JA"29B"q
G !iU_x%M8v~A
S !'9Rx(r6dthtph*nZ!c! L\LWrlCB<[R\W~|L]XE=pzgaJH
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd }",|Gu%m|&@[gOAbVw^Ddt5,)~['}
S !JI)}Wl}YCm>eSD8>+k |67;-BOs{Q]<bs5e-]t|v1w)
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ])*o/u(Q!zsVk!Oa>G#
S !1M }MfbFw@
S #i7(=\s@A~zU8 4
D !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ K4rPKe22|6U30<Yd27ua/'`3
G '98"x
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H hD`{a=0%)G_}M<J#(!(_GvXQ5
S !3]up!KPTOC_OK\]pT -NX;A+^{{`P
S !4`quOgy da
S !!nI&pU_vu%r.1h3=&mD"DdmDj *AFi0MWA!)T@a11if,]Mk/})daW0#CF=
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S &u;b9b(dXk3xxF <]+K3
S !!nI&pU_vu%r.1h3=&mD"DdmDj :8dZIQls)0[
G !4`quOgy
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A vhp
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D "fqp5kCu,xAwD7.
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# 1nAtq0x}
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7jkzUKUDkXxUi;+LEyGh>
S )crrMcBhREKmf\q]9-*ldz*};} x_<j0:Ld`b{+8_
G !*&(ABunkCMk]1kqUIo|;ALQ
S !(FqhiS\)8qt)YhaU`dhy @B,GeeC~3%{}dd`Pa4PpW7vu3wTl'%'
G #N7ypnNjGV-<5ko
S "a0cs%q- "sx"K1%_'?dW*@maM
G !*&(ABunkCMk]1kqUIo|;ALQ
S !'9Rx(r6dthtph*nZ!c! Yj
G "!mU`b+%9dgI?}-
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj (h]'>Pq"8glAB5Z32BXMm#8`Kxe*
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ w4d_])]}
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj \@"dH/k7_e6[Hgi
S !(FqhiS\)8qt)YhaU`dhy [T{^|L7_oNTH/bUiKA^k!l[kRc
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !:7Gh7 v!4LMH
G #7:%c7Gvi(8x^;NE@<\_-)
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ p0oOm##y>[P_oI?-u?,EW&kqF^hW
S ![+#X Lw
D !(FqhiS\)8qt)YhaU`dhy
S !510'A/lwpQZ fGD=(
G !%v#H
G "wxMarl#4?QKMJX;)nn`J|
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Dy-!'
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 6O/8~<woKPU,P;qw.'=?az@i@j
S !#0N)#aS=W-mD!Kt Jn<&%u(T/8AC*\(
S !.ATY 7u"p\W~8"8ly]/<EY!lw`8!cqGz.hkNk
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
S 'aIZ%@2JOI,OQS,m-"=sA0 1gi
G (EUHG'Ohk,9c5k)Z'aP4
S !'9Rx(r6dthtph*nZ!c! z,U-OG\+cEIC_!Z1/3
S !La@3)~eut:DIO0iayrcN=\* <r|o=1n)pqu
G !A_R
G !#0N)#aS=W-mD!Kt
G &1(hX`lL_hqFHg4PL{kd0%Y,>>yk
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj jlS{
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T*L9PN!Sl`+^q?+Q*12_T,i<
S !!nI&pU_vu%r.1h3=&mD"DdmDj (\a~O*03?zz)a10d`3#GA##~G4Y%i`k
S !%v#H <s
S "*k?'PG?JuY't+1maej.jn| -&0@u
D !La@3)~eut:DIO0iayrcN=\*
D !H`?`0OK-KLh5PL\XW
S !]eLH_q{Otmb%"osCb*&6!;'mW ]uen7>A4B
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;`zS|
G (+t;
S !!nI&pU_vu%r.1h3=&mD"DdmDj Rg--3-6iWt.'``r!!GMW\
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd Ri|sW!:k#9qA-bt#FvY]
G *E+U;\r#ua1HEb`s/x
G !P,}8}rX'@-[eKX~41!q*!c6nlT
S !!nI&pU_vu%r.1h3=&mD"DdmDj {06FIu{g7-
C
S !*&(ABunkCMk]1kqUIo|;ALQ Pm
S !!nI&pU_vu%r.1h3=&mD"DdmDj Wto_B?`t@VPi{tcWu
S %!*Sa)Ft(NL--39e!WK5+O`'0qb9 Y<<YsmU-#I"X"
S !d"}\0hJ>i*c;wT~xx_"@sz6py% ucw?lfktD
S !#0N)#aS=W-mD!Kt /zRU6g?~D;[u@(w'+
S !!nI&pU_vu%r.1h3=&mD"DdmDj X9E|X<Zq8TIF;
S !!nI&pU_vu%r.1h3=&mD"DdmDj K*aH-Xe\e&:
S !!nI&pU_vu%r.1h3=&mD"DdmDj t&[kHVe
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?IY{v}Pr#%Ev'Mh4Z)75@}:
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !#0N)#aS=W-mD!Kt
G !(FqhiS\)8qt)YhaU`dhy
S !'9Rx(r6dthtph*nZ!c! 3A{R(G_4`:q
S !!nI&pU_vu%r.1h3=&mD"DdmDj aEbJ%=_,'Yp=j9
G "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
G %`=GsuHb/8_dY#+
G !:7Gh7
S !etW3 OwTyU-H}?7
S (C rZ1H
S !'9Rx(r6dthtph*nZ!c! "R4SK1`QhJmAU7y]"cAGE#"!
G !*&(ABunkCMk]1kqUIo|;ALQ
D "X'#`iGg`,yn3STMmoru')
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4rT?`Jo"801"9e"FcX
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !!nI&pU_vu%r.1h3=&mD"DdmDj _8p]h/c"4T|kM7q9[4H4J':g`_z?g|
S !X<"y"RJo5yt`o+4hGBLrW-Al?i l65
G !Vcp17
S "#w;t..ahOt`cj`fK* -_d"c'|1x"beP[
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs FDfM't"LmT4
G "*k?'PG?JuY't+1maej.jn|
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ E6%gk9
D !DUC_5
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN ihK!P#TD~yJ1KT%9j0c]WF4C{A
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ *vu3;vO{){;EU7\_XDXFyD[NmHQcA
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ mgXeFl3u]"R4Fn[h
G !%v#H
G +,
S "26a;1t3 74VGEKFGgN/GGQ?;[
S ,\4oH`K JYi}4^j6gqwcs%3
G !Oj9s8AZA"@9AM)YhKYC*`4{as
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj <r<=/g
S !#0N)#aS=W-mD!Kt :Uc7>v5Gic9zM?m#?_SxsAKKEqtW|R}
G !%v#H
C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G "%
S !#0N)#aS=W-mD!Kt Hk~,]!{yZVB
S !-|D#BscGb:iu;7m/t5u a<'y<R9]_K3\*
G !DUC_5
G "/{oF,a0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj Aan
S !#0N)#aS=W-mD!Kt E';t
S !!nI&pU_vu%r.1h3=&mD"DdmDj p{NVG7k]t|e^pW*`'5Q#)7l2_
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H T\K{Q66o4tT1W<
D !>|`
G !\w9K\65D"
G !Fkf+
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A DUL?PBpwK&d[x|"nRbVz~x
G !.ATY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &1(hX`lL_hqFHg4PL{kd0%Y,>>yk
S "bX\^6 !_APyW,>\6~a+:JMdk@TeV9t+W%
G !M)tKG|<pyS/\s{~mb4|RDeU
G !d"}\0hJ>i*c;wT~xx_"@sz6py%
S !!nI&pU_vu%r.1h3=&mD"DdmDj %,{N{8Y<%t
S "Lk6(!q]}r+^]OWv3d!q"KXSp3,aQH a\VcD?^8)K5}Ha+w?)gdsvC4s9%_|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (*]Dh.f9V)COxc <m`Ux*dCy2!
G ">_u&8KE%@KlQp"t4eH<lIS;L0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj ^A;`Xuv73i06@e9~SZ|DWsh~
S #Dg(<M1W|EvL@#ck/b9xA)3,u6 Zdg([|@)
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !4`quOgy qui4)Y`p^o%Yray5CDK4FAM7cwB
S !!nI&pU_vu%r.1h3=&mD"DdmDj NxrK|GLW6tj
S !]eLH_q{Otmb%"osCb*&6!;'mW AxHR5W`
G !_^~xfifws/kKII9%ae](}U
S !!nI&pU_vu%r.1h3=&mD"DdmDj T_!#61/
G #2@Hv7y.MIT/["1r,4X10
S !!nI&pU_vu%r.1h3=&mD"DdmDj `dF`U/
G *PB[-X*e@XX,k98LZry
S !!nI&pU_vu%r.1h3=&mD"DdmDj J*V-7=)h=
S !!nI&pU_vu%r.1h3=&mD"DdmDj Aeh0v9a3&tu?BI++
S #~UDos#bbNg D_I|Y/k@o9g%=EW"vWI
G !X<"y"RJo5yt`o+4hGBLrW-Al?i
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !|_{O
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj '.mQ_7BxRj2tW*,O^fMPaG\3#YV
S !<t~}}c_=S(=zy>g)!7A ah%tK87#m2`4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "PE9s :{F0n9T;8!6}j%dY+"<qJbEO\|6o
S !!nI&pU_vu%r.1h3=&mD"DdmDj L`WkSA{2+PhYk4Gv9%O`pu!b`Xp~5t
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D '|ThEt
G !#0N)#aS=W-mD!Kt
S !*&(ABunkCMk]1kqUIo|;ALQ U)a'[Kl[KaC99Ojd"Z?
S !*&(ABunkCMk]1kqUIo|;ALQ IY#IWY`
S !!nI&pU_vu%r.1h3=&mD"DdmDj K7}[I4)5S
S !%v#H (<Qx
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj M+4HhNuxGm(\<MAv/\PE
S !==vfcrh*!6r {;,F=QgP
S "fqp5kCu,xAwD7. -9+wG_0ClQqG5;>Dh:}qu
S !2HN L.GXoT&JP'-
G !T/~=0,~sy?d6C/e!
D #=-4d}:
S !o7[x<OnU941BX} Jhphbrr"p
D *e57#%S[ZzoR~yO[]R-5MByU9:R
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?xbKFp
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ t])#SF/Chc`}!m|Q5
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd cHgoOxM-u=x~pPx0uw1`D#}C32=T0G
S !%v#H %Q3|'PWum[p~YIyi~+}daqk}/P7d/tD
G "T\+{M6QS<GPaBM}/b]CJRaq'xI
S ":qUYi^8Wn5L4vI{mQb#H'~+ !lH-/p((7P>L9a%LOufL;GD\ui9<
S !510'A/lwpQZ pY%w]sScy'/g{uCWaU:gX
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj |y=a^[QAnq5ihiWc1XVUl1\Ky
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ m~&gQ*tJHeO
G "R+8f!*G_t!kNWGTR};OC/"t
D !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt N),+N(NGyv'`|,pK6yb4(m+3)xI9S#A
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs {+XX|i
S #T/##l+k_X x}
G !|_{O
S !!nI&pU_vu%r.1h3=&mD"DdmDj *JVcPMiEoqB}?\/_CrH#,K_xb
G "D.:we@o(tYkuOwAVvV<Z|s#|
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 3/S|LR'-/`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj Oo<dpfXlwG1/-m<<Fjs2"SmA?!!G=OS*
S #bxz]P=1U]Ogm'O}?'>S miBTGG{D"{RFIW0{S
S !!nI&pU_vu%r.1h3=&mD"DdmDj `i-Xed-kH5be:IHs!
G %@z@G{L
S !!nI&pU_vu%r.1h3=&mD"DdmDj wJerJ[}3_3y<yIOXa/>m>*
S !'9Rx(r6dthtph*nZ!c! N)&GwPsUPQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !T/~=0,~sy?d6C/e! (\2a)i#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( !R(%+w3)T3i&#w[iZ<y
S ![+#X :n1"9Uji+}VWM0EKgL;P
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #z3p(`O18VcQVR6"HBPsCw~SD> k@hSfGQ<).F'Ql]+
S #|476ziGhkOr,`,K V8);~mC[{1@78#>diAw;3<tPIBeQ
S *6oWPbT#i ]7SyW=2t^QE%>6
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 _!cD44d(9f
S !!nI&pU_vu%r.1h3=&mD"DdmDj S%2:i=6aH0u_e]Culu=-
G "7<`
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0)V{"n#"aY%stoFA"wZ2}S}G{s}4o
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S %in' !aR@"z
S "a0cs%q- &>[yO=.qZ{")[-<}q{,
S ""l}-Olsk!'a7,Cma!|sSj:ab} FMo4ycU~W"ryd9\)
D !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3k.ScX"gG_9X!ocl`|--M[q;BD
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H 6+wZ'WA]~?;LK-!I2mGzPJ1
S !M)tKG|<pyS/\s{~mb4|RDeU D>9SMAr&S6
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t -(b7\mG_E5hG&z,l
S !'9Rx(r6dthtph*nZ!c! cA{iKAIZ*mD
S !!nI&pU_vu%r.1h3=&mD"DdmDj <l
S (~{>l^Dpp/7/}C4v?3VMG"g\%Us61H \GV
S !B@S#zUV df%KrtnT]<)<
S !#0N)#aS=W-mD!Kt !)6F@NviyU*)s)QC7'>
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %+xAJ.ufdh}]w.(?3G1?G~1cIl\^
G !3]up!KPTOC_OK\]pT
S !!nI&pU_vu%r.1h3=&mD"DdmDj (!")HQsXQ,W|=Q~olJ>zn
S !.ATY FQ0jrpCW,++ts2MqG+:uPu
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !n-BpD)&zh%R;yoS
S !1M @
S !!nI&pU_vu%r.1h3=&mD"DdmDj +@n1p<wV8JQ!\
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !-|D#BscGb:iu;7m/t5u
S !'9Rx(r6dthtph*nZ!c! plYmqbgD\Ma3{ZQ/p#16<!u;z
G !2HN
S !%v#H (eqze}}5O"82mMDU8>t3HoL=cC3DR[U
S !!nI&pU_vu%r.1h3=&mD"DdmDj E}]T~ZmzZ[g%W,;hq!Z*SqTDBRsBRPV
S #YEl Ssy=c_
G !|_{O
S "1o'jC_"'c%v\+,d-'p: %/
S !#0N)#aS=W-mD!Kt ~JBdrMp*4-T3
S !'9Rx(r6dthtph*nZ!c! ssqAGC&("Q0=L"U"LX:Y({d2Ee}%
S 'R>s {N
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !2HN UUDfsk6@,@;Ck4)G@ZLI-1a]+gh+wW
S !:7Gh7 ]{'}dE>Sy,*!*[`Q3}
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5o<'Ax[\wNy_<
S !!nI&pU_vu%r.1h3=&mD"DdmDj WKT@<YtNs\]3cGWyJ_z/]=d){F2upE
S !!nI&pU_vu%r.1h3=&mD"DdmDj {
S !'9Rx(r6dthtph*nZ!c! '\|O1XM4Agx6}6v:K2C_,1Im9[@
G !#0N)#aS=W-mD!Kt
G !2HN
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !&O;q)FZkDtlSI0oa,C#
G #PK-w
S )y(/jmJ|c1gdDN #2hnvx?HCQ\U7&^Tu%<p|:]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !G%8<_L
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# X_SFd1g
G !(FqhiS\)8qt)YhaU`dhy
S !'9Rx(r6dthtph*nZ!c! B)|DC)/x
S !*&(ABunkCMk]1kqUIo|;ALQ 5@"E8o<}mk|
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs fD
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !DUC_5 Y"mIA>+^7u
S #[;1+W9cn0k3/.{8;XhT Ed3[|iwE@8A&R-SI]\E8uTwi~F
S !!nI&pU_vu%r.1h3=&mD"DdmDj e>CI_a175tN3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &3[zLALa<qzI_Ug;s O
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G !%v#H
S !&O;q)FZkDtlSI0oa,C# \[Cg*p[`*0h4;-;95L[#]`j[[1V)PlYF
S %yp#c8[eb}?"GKi<IS:#Sl(eOgO-QxP Uk~LgRw9Fg7/iAL*=|d<|X3Whk
S !!nI&pU_vu%r.1h3=&mD"DdmDj !qI9:xCF]_/f78?6J&|CoA`=wvkB"d
G !*&(ABunkCMk]1kqUIo|;ALQ
G !1M
G !#0N)#aS=W-mD!Kt
S !'9Rx(r6dthtph*nZ!c! %%Iw9G]H;GK7qMYH19y<9>
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !#0N)#aS=W-mD!Kt TRk@iE{X%W4lvq
S !%v#H 4I*NoTFq:Vj!MCE2y
S !'9Rx(r6dthtph*nZ!c! 8eeG!^Z<,o+t?T7W4|Rhd{C-O3+V
S !%v#H -P)-Wgw8O=A{SK<I'8=x}V<{@ZGqD
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Qw`3P%7i}F8Eips
G %Yv;50wC>H:tPU
G !#0N)#aS=W-mD!Kt
G !4`quOgy
S !WI71}{odQCoE t
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj {?{cr2--
S !DUC_5 in*l1^P^p}I76AdtMW&
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,/@=E]Z68D
S !!nI&pU_vu%r.1h3=&mD"DdmDj L`!7u"CTd9Ti"
S !2HN I@s
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !DUC_5 Zh3r-V&{1O<FK+spf
S %o_"SZcvHMkR\Sx'^l=q;"T(kE7qz 31>S#:F'OnUGQ\\{kwOmV`5
S !f)0G,F zh5|v;!PN?Q!c)('my
D !m^@9I=%z8)@
G !'9Rx(r6dthtph*nZ!c!
D %1P0Q9Gl-j<}H/iKu3)d%.3z_f@
S !0I] 29h<GFlYc`~oDKFP;qE]#Qd1
S !0I] AXT\+A<(4\JNQ<H~
G !WI71}{odQCoE
G (C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
S !*&(ABunkCMk]1kqUIo|;ALQ Vt6LB-+tJ(|itLD'r-
S !!nI&pU_vu%r.1h3=&mD"DdmDj y
G "&A"4
S !hDIbLP+RnkTWYEt1uKA![=1 J<*81Kjhl*+'M*[@X=Gp%wN
S #\x.@"0xo#OP.9"Bhkh<A7N@oqX:\* IL=?zi`-Vs!&HCJC3lnaZ,+p-imgWg
S !M)tKG|<pyS/\s{~mb4|RDeU zhGW,p
G "5BVHQl&X,0Zk
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %@z@G{L W*VO'c
G !H`?`0OK-KLh5PL\XW
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ,#:wG,|^5a;B%KAeHd<NSSy
S !B@S#zUV no#{!n:+D-XotC|wE3<:RGcsUi}D
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u%q%
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #
D !&O;q)FZkDtlSI0oa,C#
S !#0N)#aS=W-mD!Kt )e~
S !1M 88Il];d
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H Y}ZTy@rX{'xzL8V)U\/RjMmk
S !!nI&pU_vu%r.1h3=&mD"DdmDj &)V[)a[d,8)h"86[s
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !510'A/lwpQZ 9uXG=-s4cOo?_=+_<!V&_Q&,E
G !%v#H
S #U C29kFn17Dg=98(!Q36UL<c}v
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj Xi._s]oV""'hsu8`[\3D
S "9581hcpL--#`1`=d'[m[5R8% M5#ECugrWf!t8d7rS
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj _]YuS1tjE\AY
D !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ sDmF2ldDQtP1,4X`
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !#0N)#aS=W-mD!Kt
S "N4:kXfp!fp kUo:*P}yOmNh
G !&O;q)FZkDtlSI0oa,C#
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( '(M-R}]*a'_.k38Sf2u;xHX_F;NG%H4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S )DQphg ["fE`)_N!@ktm&|8xt{cdG7p
S !?If|@)a.j a.o,/-eg
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !1M
G !<t~}}c_=S(=zy>g)!7A
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S "h(mxS-gqIKk]|h< @jp.g,j9WE
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ZHIqaKJ@dGty-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
S !!nI&pU_vu%r.1h3=&mD"DdmDj N<^#7IU
G ,g+P:DfKIETbpMPWO"h-Ruy-UA6
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs hsNH76S`jg+1./o
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !ETKlwyM_58`A yxU+>X.:Mz,;*'PW{*s@FQ&2t/)-)ZCX
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ORo!fFk~M><JRx`i^g0Wb
S !#0N)#aS=W-mD!Kt )}
D !.ATY
G %tH5Bc)'X0ziL
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H K7HK7s;iSqIMKV^_RT+l{K=y+t{9K5vA
G !.ATY
S !;[<GUV3)0q]j?bh`Ts@G",8_A `4_KY-:v[X5,{vP4#QCy+p98`RU:!%`
S "26a;1t3 w+R(kL+y9
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~(e\bRh
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !n-BpD)&zh%R;yoS ct)=]uWdKf`F{
G !A_R
S !(FqhiS\)8qt)YhaU`dhy <g+]tZ
S !%v#H ck-fzDof
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj "c
D %?;'mzu'IWnuF(B+lX8BjQ4o[aEi
S !%v#H o7F~{S
G (GsPVXa.BQu
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &^D68Oqnz1Ccm'/"CMY2.iaK67nkiw!U wd),bhu<3k-iTHk
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !~l
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt J65{l&v
G !.ATY
S !0I] SEcyGd=H^HH:VW{J
G !#0N)#aS=W-mD!Kt
S #M"H17oHJU7KM+P](GeuO^} FDq\%#E~|rV%}WEFDY#]:-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj lU1=zip_@)9M.{|ULj!_Vt{a))<:u
G !(FqhiS\)8qt)YhaU`dhy
D %Vf]pKqF6k@t[vY
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ /Spp6oA
D #JY|6/h_8@iCk@h/~4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Uv)PH+{%bW&#S_C
D #Hd99D:Bug3x[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !?If|@)a.j
S !!nI&pU_vu%r.1h3=&mD"DdmDj @U)~>6Cbh>SgP
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7<m+;%>M*/GAd7QE?dj
S !!nI&pU_vu%r.1h3=&mD"DdmDj \?vQp
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj E)c(Qd/PDL+vy"+)[GU;!T68
S !%v#H +4#*&@I81ie7Vc*,-ObM!O,;}
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj I]8#oGcf+p
S !T/~=0,~sy?d6C/e! S!O*sw;WSumnW
G !NW^:~]9p"kusK;ys1X_F[INw
G !R(1/<{AKI'`}`)e6`UAqQ2
S #=-4d}: [9-][~@NBb;ef
G !%v#H
G !u|3hr8+K6`#5CHE#jK9>x;=
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?45RnO!gyG=s<|{Q{rDfS?|g_D34
S !iU_x%M8v~A 0)F-:|rG~
G "Wx9~o}e_yi,r_U#L`;
G !0I]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ;yg9N8!u*{l*Ch+,w)AR}73`s
S !@8&)ZKhs+ 5G>pz\Giu#w2>6h@
S '#5P%F 1dw=3|"@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S ##0cWse0 \/{
S !<t~}}c_=S(=zy>g)!7A +!Fa9/
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S %{YF!tK8 R8m
S !&O;q)FZkDtlSI0oa,C# *YMHvbMX`)X1`9dc3W
S !%v#H u:!d{GqD')2zbgQ%5H_c,%a_NwxL0~}
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !`!gXdB,H<bQeTkrgo8;b1;a
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 y+7,
G !>|`
G !'9Rx(r6dthtph*nZ!c!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( |HSvac:4!oTs5I/m\[4m+o"8~Nrc<[
C
G !K9ZaS,
S !&O;q)FZkDtlSI0oa,C# xl6YS6tG9ch;<1e+d)CjZS7{f#qI\MH
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xX@VSi&]1\KN*^_15Is?YGHB=`"SK?
S !iU_x%M8v~A 7!1OJ}q@,]]Y
G "7<`
S !!nI&pU_vu%r.1h3=&mD"DdmDj W\uo=1[(zcH
S !!nI&pU_vu%r.1h3=&mD"DdmDj *bEu_mS00yK#s';Y5o(+_Fq?qpy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 6X)Gw4hIXHi&[OuQHWMb#wM.gnu
S "3m5}h[kd`)OHAT Em}c]]WA72TxeuuJ";,i
D !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj <vf@4i-+5kS/(CP)v^3!/'
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #o|{QM(Wl+3Qq*V#4m'
G !DUC_5
S !!nI&pU_vu%r.1h3=&mD"DdmDj )P3,U#879Poq(\vVmI<>IDIp
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
D !NW^:~]9p"kusK;ys1X_F[INw
G !Fkf+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8tOGlOpLkv!8&CJ_U@^,buNQS1
S !510'A/lwpQZ sP{BK%?g"M/{9w:%k9(sZ;l,-mHtoHS
S !!nI&pU_vu%r.1h3=&mD"DdmDj <[
S !1M Pxhc!y4k)rc7T`=oX]<~*DlxYFpk}T
S *8* ;<UKXN55s+x;Tz3?~5k?,^IBqcfs
S +Z+p11cKiM^,avr@Qhs?_zMpc+xJ%t kl<n]q
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 't9
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! "h4X.=a
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ [#&\a^GHX\#LLG7/#lKLU
S !'9Rx(r6dthtph*nZ!c! 3/_f/u;@YFHnY/fK`uqz^_KhG
G "G[?t4[1h,MQ&@:QTK}QpY3!+X
S !(FqhiS\)8qt)YhaU`dhy -'0OKYH^;PV
G !%v#H
S &4rRA-;ai* u<3s|1uUgF!%'jw4W%`
S !!nI&pU_vu%r.1h3=&mD"DdmDj arw4Isb^9GS-zrODmw04;lmWG.)
