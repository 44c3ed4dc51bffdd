1
G !%v#H
G !%v#H
G !^sY(F]#mv}zA
S !!nI&pU_vu%r.1h3=&mD"DdmDj A%j9TVYHypiZ7|XGGX!\Ig2kAFDRD-]~
S !!nI&pU_vu%r.1h3=&mD"DdmDj Yr55Wn?
G "5BVHQl&X,0Zk
G !#0N)#aS=W-mD!Kt
G +?3uRLT-GEl
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ q;RQ6#u%9xTL",O[g|/-o{,\x-n
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj xqG%
S !%v#H 9""OG#5F\'9_`Q!I);T>IHa
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #x-4=!hi!@}q8aXoV}%iRqH0wI{QE Ts\=
S !'9Rx(r6dthtph*nZ!c! %[Sx'LpKd^G%Quyp+bO}AJ?%p;
S !!nI&pU_vu%r.1h3=&mD"DdmDj RnVIou,iuM^3sk!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt aQasl=
D '1P+v
G %,{<t#{+JxXE51C;\b0}Y"Q23`~
S !#0N)#aS=W-mD!Kt y60hNg8jw3za,EIriz3jy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ _RXfDK06LPO]Y6%I
S !>|` GN/+aZ#)
G !@8&)ZKhs+
S !:7Gh7 mmV'm]0"}cK-W%1BF(ErB3b.
S !8WEfk1V]`lS4 B%duDyAYzEH<gj?V~.T
G !&O;q)FZkDtlSI0oa,C#
G "%
S ";]<a&,Zzx`a0Y u)
S ,bw9,u7GLYA=]C5Au[W|P09 ugO1GdJ3}u"("pw?D
G "=,)7M/5WTfSWVE{%5jf}(1v
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
G !3]up!KPTOC_OK\]pT
S !&O;q)FZkDtlSI0oa,C# qU"Y1"n]_XTa8"2)]EqHSp}c:b
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd 1hfY=H;WFC_pMjMCp\*[U\cutm{t
G "\D_16"{)MM
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ czie0}1AIH-
S !#0N)#aS=W-mD!Kt ~-`v~7
S !!nI&pU_vu%r.1h3=&mD"DdmDj dW}7(I[lX7.m_EFshdRP`Kw
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A BYKz|U|s_0'M
G !ETKlwyM_58`A
D !.ATY
S #G(Wdz_" =]'0XH|%H6.:1"upNC@rCu_":C
G !>|`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !%v#H
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !u|3hr8+K6`#5CHE#jK9>x;= UYmSKaihK{is
S !(FqhiS\)8qt)YhaU`dhy h%[q
C
S !Oj9s8AZA"@9AM)YhKYC*`4{as _YpYwVo!g/l\OM@gh"pr
S !*&(ABunkCMk]1kqUIo|;ALQ ;4Q,
D !%v#H
G &LDn-R
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !~
S !'9Rx(r6dthtph*nZ!c! >lZIlUk?ll6d:_qz^Jd?jjE5)x?Q,=H{
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9[,sz)*@Hr
S !pMT:Mo J'B5]
S !bIe_sS%X7f f_]24XVhLoCS``U1\gj/EqT<h
G !#0N)#aS=W-mD!Kt
G ++pho3;ycNOd*k!mDakY_qg't'{
S !2HN Gg|0pVSaNEIS8%D+Y9iIHA['hZ[<eYHV
S !Z0FQ^_3vk4LP\8c*A9P37pT]" _<kuVEr@O57J`W"
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 6S(i@Z?F"+lScLxDz'ri@%zd
S "PE9s 5\H_CQco!EW2qso>}.|yqX@OT9
S !%v#H ;M]atP1{idf,4(+|_Ix=(l
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H +.j%iU'r
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! 2e@|-e;-UaaFZlts_5(zPvXp18LBk-
G !&O;q)FZkDtlSI0oa,C#
S %CKi|1c`E<kPfc 5\oEDmd4i'-q,LO
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G "p`Y`tJRh.=0[o3+@28f`g_
S !.ATY sQlsZfWRT
D !j3}Tx<
S %W^]=>(NEKPeZe.V+P4[FA` YP;Qad.LPOS
G %BSsTruza;`In4__qm&L?
D !P,}8}rX'@-[eKX~41!q*!c6nlT
S !(FqhiS\)8qt)YhaU`dhy DFI2o9|_[l
G !&O;q)FZkDtlSI0oa,C#
D !#0N)#aS=W-mD!Kt
S !%v#H K
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& E]yXh`<wU
D !u|3hr8+K6`#5CHE#jK9>x;=
S ,_\ g%S'.8q-.]FCih)?|@j/^Ew
S "-o!dj4lWtw`=:E| HEPh<HH=Im6l9XmG1[y9L/KS|cH+t]P8
G !6
S *PB[-X*e@XX,k98LZry #}b1[[u3+WTX}'cJ<E,pnpZ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ WJTiBwx9?9%w~R3fPvBLBdh<Zx
S !%v#H {tt0Eo@7(U!t,>g[U)KemA
D !X<"y"RJo5yt`o+4hGBLrW-Al?i
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'sCttXoLkLJTC
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj uyP]aW?w=J[DLdQId<Pf+Xs
S ":qUYi^8Wn5L4vI{mQb#H'~+ 9|D\Si
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !hDIbLP+RnkTWYEt1uKA![=1
S !&O;q)FZkDtlSI0oa,C# =~`nD7%I?*m
S !!nI&pU_vu%r.1h3=&mD"DdmDj Qg8`h5
C
G !#0N)#aS=W-mD!Kt
G #%t,[=<hd-]Or}!wVV]V!PEsXCm@*l-
D !(FqhiS\)8qt)YhaU`dhy
G !#0N)#aS=W-mD!Kt
S !.ATY 1-c~igL0UdWb
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &3[zLALa<qzI_Ug;s *>VDTM_O`<UAlDDG"<2rs)
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !510'A/lwpQZ k4n(<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ FnXv)b9Dt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &%L2.Ufe9'sm[J[
G !#0N)#aS=W-mD!Kt
G !.ATY
S !!nI&pU_vu%r.1h3=&mD"DdmDj wu;|j[3-BS:)q51'C'
S !d"}\0hJ>i*c;wT~xx_"@sz6py% YbtG;6\sOs3_4:*mlFE(rPq`
G !#0N)#aS=W-mD!Kt
G *JqDdE"egIIWB'
S !(FqhiS\)8qt)YhaU`dhy ktcc"/(d*N-n2G
S !:7Gh7 D
D !4`quOgy
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
D !1M
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( uVuzy
G &-+c
S !P,}8}rX'@-[eKX~41!q*!c6nlT q\i5L#72ZHvSP=h,3f%&a[JQJ5uM{7"
C
D !a'y4I{T~4f{JwoO3CZ
S !#0N)#aS=W-mD!Kt ''>l=oPY6`A[+siNuJ6CCp\NT4/z)W_,
G &8uGkf;s9rcI&/gLH^P:
S !'9Rx(r6dthtph*nZ!c! "SdBznvk_Vi
S !#0N)#aS=W-mD!Kt aEs'>VKz=GC5s[k%1V*mE>OHuC|{tPhI
S !*&(ABunkCMk]1kqUIo|;ALQ ^o:U3)S%qwp&47k7=De/rz|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !8WEfk1V]`lS4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =Od.f5X#sk40GU)|e#if~iS51+xL
S !-|D#BscGb:iu;7m/t5u %w~^f{dTYDtHZh
S !^sY(F]#mv}zA O9JFrq=479
S !#0N)#aS=W-mD!Kt a_IKEGsdmP-0
G !|_{O
D !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !f)0G,F q.f+B!oljwG"]
G #VCRLa5ls?#IF3V,M#1)
G !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #&K95':z%\7kTXx5 o8K(8QOM6
S !kcG'/wHUceC=\Q>ir+> OexyT4a&y*9]{)j(!<0Cusrph
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7P4(HD2`fcG[HM9Xgx(R
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& D1
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t `4_d08W)]Os;]KC
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !3]up!KPTOC_OK\]pT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "J0`gk7{Tu9 mE8?,\z4k4;EdmWeJVMUEpL\z(_J0g
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
D !4`quOgy
G !(FqhiS\)8qt)YhaU`dhy
S !(FqhiS\)8qt)YhaU`dhy <<[e|+2_m;+uRk-gSAy;Y.idam3tu
S "[9{X0[Rc-lmZ!]2|,]h`lLol1Uo0 -vI9D%ZY[xI{lP=(
G #*g.=_+/TmX,K
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ YvOGp|eff~ah"Z0!\|]LL
S !#0N)#aS=W-mD!Kt k?
G !#0N)#aS=W-mD!Kt
G !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( W%#H7qzdmwQOzO~;f"gc\_m}2Yz*c{3
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G "e6vfH]@Jz0A|]USszJ\5'^Mf&2Z59{
G !vln],LoLo)z}k%9r&P;Jy41Ra
G '>duqM"dd}/,1678>VpLY%wg%9q!a"hA
S !#0N)#aS=W-mD!Kt G)(
G )=-by)Tfy>y>:OM[/ib
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xk
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !2HN
S !.ATY j?Ih`wE""?5]x"e4D
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# -o/@*PfY6!
S )!mBizny/1[83lU&D8-FgEII t8&\Ue}1Pw=(pz<C2NW!9#U4WeG*1gX
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?on,!t"+cw]}#,vrZ,"kiuwR
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H lx"Y0Gy(L%mmQ43L#j1=Qf2(PX=(H
G !%v#H
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G #y,c(5Uh}`O):3K%yQd4=Y~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 88m
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9u{8>;.\4Y7sEoy*"q
S ";]<a&,Zzx`a0Y !]0EIiw
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# u''rL(Gt/5Cg@C7T<"PHeAg1(
S !#0N)#aS=W-mD!Kt AB*%%O{#4y.p
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !6
S !!nI&pU_vu%r.1h3=&mD"DdmDj #1P(
S !\w9K\65D" 5S'|yW
S !:7Gh7 |nFch5l^riz7a:%09f;]owu
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
G !R(1/<{AKI'`}`)e6`UAqQ2
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs >HM88'1W]'?L?KQ|A!4P
S !#0N)#aS=W-mD!Kt h\`Smi3U%h)qyINm82bEzEQl(P!\
G "7<`
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3rw`u}siiic=?+/byl7~/bDOi6VKl
G ##0cWse0
S !!nI&pU_vu%r.1h3=&mD"DdmDj y*@u4g
S !iU_x%M8v~A kr]m=BcL@Ts7Q1EiYU;lpeWPV`Q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (!7%lL%mHXWfQ(K|ay=0qAWj\DP0icVy syr
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #^,0y@>y+PGWk<BMcX37 /P_<{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( LZNi`?S/x
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !Oj9s8AZA"@9AM)YhKYC*`4{as CX[9l#XHw+
S !K9ZaS, rj1z(
S !'9Rx(r6dthtph*nZ!c! VkgNNGQZW,V:kth-PhW`=A?Dk!W<rC
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj t9CPGhq+dsuNM#YIa%
S &wcugkT&xpKNhBqo%,q,GmkWC@l%{ =G~lVh1gktS)brY@UWUwO;[M
G !4`quOgy
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !;[<GUV3)0q]j?bh`Ts@G",8_A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj p
G !.ATY
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A )yu8uW<
G !%v#H
G #)F;A+8F&hw
G "(zk@l`t;;6\`Hsz}[e|Q'(}4
S ()t'=}'3*76 %KW5nx9DaGh2x0zK"]MoY0lEZo8G
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !0I] H!Sth.2]H
S !2HN G{`HPO9/1@vfO`ogDK@-T.}
S !?If|@)a.j @?+)nWaE-D_GOm^E!1uYBGh|fQ!{o-
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0FM,7492z;)W`N+v%g%j'*@a5@o@AgZ
S "ZmD| g3SqalSOkAd/bYz9d;q2
G %BSsTruza;`In4__qm&L?
S !Fkf+ 84b/
D !510'A/lwpQZ
G !#0N)#aS=W-mD!Kt
G !%v#H
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj C"ss_/+3C^R\h{k`G}wp4lO_
S !#0N)#aS=W-mD!Kt 0XBl8s95n`X{!*dy6d'1SL)iad
S #86sM].;o#4nikbgeNf#L .}0j7X.Mal'Z*H(
G (SF6@{79jwv1iQ%K
D !8WEfk1V]`lS4
G "lcw=(yws`3-=TDPR1prQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj f5EUL)AXgh^x
S !@8&)ZKhs+ wHK1hM[
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D "K([!z
G !2HN
D !'9Rx(r6dthtph*nZ!c!
S #6g"4: {,AL[pw5hX)IJtT#CPgeT;
S !*&(ABunkCMk]1kqUIo|;ALQ 'QKc_y&08N--`MAiGK>M
G !_^~xfifws/kKII9%ae](}U
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj lQJi
S !!nI&pU_vu%r.1h3=&mD"DdmDj X#V(aYa
G ,>YAQL!i59]3F1jfc
D !R(1/<{AKI'`}`)e6`UAqQ2
G !B@S#zUV
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !DUC_5 6bQ&'q)V!p.kAlL<DTOe9E8c~'|tR
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !(FqhiS\)8qt)YhaU`dhy
G %?;'mzu'IWnuF(B+lX8BjQ4o[aEi
S !;[<GUV3)0q]j?bh`Ts@G",8_A ;},M";k"Uo.9
S !!nI&pU_vu%r.1h3=&mD"DdmDj {"m:IKk75h4@*cB6SsU||zX''p
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]WH_.
S !*&(ABunkCMk]1kqUIo|;ALQ ltS`J<K
S !'9Rx(r6dthtph*nZ!c! Q5tHpZG
S !!nI&pU_vu%r.1h3=&mD"DdmDj %(aY^Ou\k6SEEs4~([YE)1q=n
S !#0N)#aS=W-mD!Kt Zt?woe{!btdYSW8%XaM
G !2HN
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A -v^oSB@h"`"1{,TfjW#
S !!nI&pU_vu%r.1h3=&mD"DdmDj e:>anQoYLXD.ft=@.~<.Pz&[L,>4A
S !H`?`0OK-KLh5PL\XW 3da0TY
S !&O;q)FZkDtlSI0oa,C# =~}p=CQ7?{|\ZP{
S !!nI&pU_vu%r.1h3=&mD"DdmDj Po"e%RkTrJ4@tfE4i-oI1IiQ\("
S !%v#H yh*b&Fy'X'q
G !#0N)#aS=W-mD!Kt
D !*&(ABunkCMk]1kqUIo|;ALQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ju<J"'E9|a|G,XSPJJWFFE
G "&A"4
G !%v#H
S );<H]R'/Y9MbN ?9P
G !.ATY
G "<`
G !S
S !%v#H KE+q3!Q}=@z"+7<qQi-t;#2dA&~aJG"3
S !!nI&pU_vu%r.1h3=&mD"DdmDj _oImk"i|F.[+Hy}+}6OP7,P?JO+&C
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G !6
S !xP1am-OID_0 Yh%umg;W0T:DmYAg{&i
S %c`c%5iyPiLP| ,!-H}jk``=NT5v]hw2\5}?'Z9(K50@
G !#0N)#aS=W-mD!Kt
D !?If|@)a.j
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !WI71}{odQCoE @K[YwY{*fOOd:a{w}
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj mL,XtpXGbQBP<T"C?|-[U1l4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ fy9amkxXSDg\5xH65\=bkBGtpS@
S !pMT:Mo <9KMZRb0||Cj[rc
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !<t~}}c_=S(=zy>g)!7A ~l,;}fMx
S !!nI&pU_vu%r.1h3=&mD"DdmDj O+E9AM=+-gu=/,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ z#R/
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +5;2'~'`Q]@
S &4rRA-;ai* <vS#+yKYa
S !'9Rx(r6dthtph*nZ!c! (1|_GWH@E{;oezg!
S !'9Rx(r6dthtph*nZ!c! _Q/"~h"~lU{zh2`CCG|j6ARSg>k!o94
G )#@p]>ww2DB
S !(FqhiS\)8qt)YhaU`dhy 1oPd|"EzxD|GpjO\`23Gs^OF
G !1M
S !&O;q)FZkDtlSI0oa,C# YtI:OcLz+y8
S !!nI&pU_vu%r.1h3=&mD"DdmDj B+X\4@ZP:=T
S !!nI&pU_vu%r.1h3=&mD"DdmDj "I-m_y>w"(W#x
S ".:4e4F(9ioV7 L+hIg_8Kix10s5X
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !510'A/lwpQZ VNQ|51aBZ+Upqm6#|eBR5Ue![eceM/
S *2q*iXWe PE~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj !g2'DiKJ
G !@8&)ZKhs+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !g]Kc i{5Bo>=+G?JK.E>L8V}XU?y
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ L-%U
S !#0N)#aS=W-mD!Kt 4
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ lu1:k6;
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Ke!S%&[S?wk#@5LGZ@d}XRezn
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ SEw,\3xO9j!ot!{Swg
S !3]up!KPTOC_OK\]pT 'yEJ8]q/'@/{j8oWGP7SFx
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D %OE=P<}X
S &QqaMDP !]RfM=\_iI7WwnOeOJ)8rx8<G<o<
G ",\Z)7
S !!nI&pU_vu%r.1h3=&mD"DdmDj (G@To"15tO?AB'LN,gDN
S ""l}-Olsk!'a7,Cma!|sSj:ab} yK5WmFy?TV)wXV(T3w
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S )3z:-R9(w7^SJX:S>epvGWNFCFm)O |RI(
S !-|D#BscGb:iu;7m/t5u t+#7YiVMlXe?nexu)GYumq
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "4o_|`>3K)m`Xxu<qO}E H;y{PYfCKwU3wok?H|+Ec/djY
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A9K^`Is>_mM;TKBn
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !<t~}}c_=S(=zy>g)!7A
S !2HN U,)UqBH0?Ti{6
S !%v#H |S:HmUpq!`C-9f!f
S !#0N)#aS=W-mD!Kt XKPu;Y=y{d_?Rh?9Gr
S !'9Rx(r6dthtph*nZ!c! hf?}m~`.T4cmiXyX)4s1Y;y
G (_;7eEPHxeq_=_M)-!B~s-[
S !%v#H 4HS
S "<` =K1xjzpP!RIY0
G !P,}8}rX'@-[eKX~41!q*!c6nlT
S !!nI&pU_vu%r.1h3=&mD"DdmDj Xs5nfv2[k.7g9\JlpTrg#%L`7/aG
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !snx>
G !H`?`0OK-KLh5PL\XW
G !&O;q)FZkDtlSI0oa,C#
S 'f2FMPb=XnO>&V[:K%oTi\ t1.u{81I)c(=bH)v>#=9"Hs
G !*&(ABunkCMk]1kqUIo|;ALQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# B:^9hc-lhHcUSi.s\
G !S
S (7E9q(By}`UF/Hu5JIQB_+}~e ;'dd([XUD_5v=3uT)
S !'9Rx(r6dthtph*nZ!c! ipNN#b~?fA`{Oqu+m`8
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S %U%dWZB_8pe- Y+YP@!hhVXfU:C%=dT
G %:#o+*K1HX`]YdnXW4!+
S !!nI&pU_vu%r.1h3=&mD"DdmDj u0-#:pSxw[6
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !M)tKG|<pyS/\s{~mb4|RDeU
S !!nI&pU_vu%r.1h3=&mD"DdmDj y:r|Bp
S !DUC_5 h0M/]k4R"q<6
S !ETKlwyM_58`A x}n=6P12v|hO8l5=iL)K@bV"C"NcMj\f
G #*g.=_+/TmX,K
D #nJM/bzO=^,u
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !%v#H LvOG\s
G !8WEfk1V]`lS4
S #9U1~7{c/AU!iU~\1W2 q&
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj j:4@!@z19^SH'EedH'{*AxZmnN:Y
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
C
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S ,X"&9S*5/@3S+d{<O A.\ZUS
S !kcG'/wHUceC=\Q>ir+> S=IGn>Mf+0]"\(?LXrEht,yH`tM7wO%
S !!nI&pU_vu%r.1h3=&mD"DdmDj g7[OC]qqdimIn#;>hAZH?opw
G !#0N)#aS=W-mD!Kt
S !:7Gh7 i8-4m5XLI}q+Mv/tTj<LI)2q~hDUW
G !#0N)#aS=W-mD!Kt
S !%v#H fx%sAq~#6@AvyApxyhWA!D
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !&O;q)FZkDtlSI0oa,C#
S !%v#H }M8,+jn)vmp1A\/sD#O@#tX!o7g^StK!
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Z)8QKaQLy;4D#,\|"8Y|d\|24-x2y
G !(FqhiS\)8qt)YhaU`dhy
S #>,}U+u4v)(YHyj US+.lt[yn
G "\D_16"{)MM
G "9581hcpL--#`1`=d'[m[5R8%
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj !)*Ih!q8`7'DJ85{uhA<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G *6oWPbT#i
S !#0N)#aS=W-mD!Kt sMdCHmg_hYM)_}r?\/n|NZ!W<Gx!Uj96
S 'oN!am% 4KU'xB_(KQA#'}}MB[v!U0IKppSd
S !DUC_5 !iR\3?+
G "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw
S ,`mQ2AW"L6|[a,+EIoaSJzKm<>6@2dz GuEz34SF?ST'i};Ap""Q
G !3]up!KPTOC_OK\]pT
S !#0N)#aS=W-mD!Kt ?C<g\Se\[y~u'Nf+Y*H6vR}LaD)NbT
D !#0N)#aS=W-mD!Kt
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj HzsEsN:,h\,<#7`[_9^)An1j=th
S !!nI&pU_vu%r.1h3=&mD"DdmDj x@"4;YNNY"9G8.y}PlC\DaS
G +L<hq%/}sioE_77
S !&O;q)FZkDtlSI0oa,C# Pjg@j
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj OF*kZU"!b,oLXdiA.:Ef3tc{M?;7bs?
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?X|ahwcN|lP
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ }/^&;
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !2HN w44y2IR|)X0~1N@0o~NmU]}L
S !!nI&pU_vu%r.1h3=&mD"DdmDj ">J5JQ|b?/-X6J)
G !>|`
S !!nI&pU_vu%r.1h3=&mD"DdmDj D}}sTgUe?[i3{Tl7T34+iH0qY@w="?n
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj `~(
G %9Y"kt%;M".7s1H4NL4X
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj O'wm2Z6bqI)b=
S !!nI&pU_vu%r.1h3=&mD"DdmDj +(+
G #2@Hv7y.MIT/["1r,4X10
G "T\+{M6QS<GPaBM}/b]CJRaq'xI
S !%v#H URM`^w,Ixx6Yk/<3-ZZB-[D
S !'9Rx(r6dthtph*nZ!c! .et%#Z4~k6F_}(/L}
G "6[@/^^HBUAaKSYB_=oI%[?fo
G !M)tKG|<pyS/\s{~mb4|RDeU
S !(FqhiS\)8qt)YhaU`dhy k!qI\TX/b1i
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 0T,JyMmx8al!
S !!nI&pU_vu%r.1h3=&mD"DdmDj ss.q}[fI`pRR-poTkYHk9000(6*cei
S !#0N)#aS=W-mD!Kt LYHTSlSv}th!EABon.P'%y
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ a~NcIQO|0)^
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t "XNW1
S !NW^:~]9p"kusK;ys1X_F[INw h-H)ZN
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj D?n,h~RpR-[Qe}[''"(5#:V!k
S )Q,Ia Dx
S !%v#H ?A(rA
S !<t~}}c_=S(=zy>g)!7A 7`
S %j+pf&E1~okHVP2F E2!o8#!(^/q<ccWYI9JL:~b{)OOG(S
S !!nI&pU_vu%r.1h3=&mD"DdmDj N@<b-2FburLb[YMoamFX>yg-R1=84a'O
S !#0N)#aS=W-mD!Kt >fM{D`<P76dNX?Ww[P~'e`!pP
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;`3L}YfCv0f?pXNe
S !!nI&pU_vu%r.1h3=&mD"DdmDj -=[nJv:{G~#)mW?_13E
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ KIA_uWet;A,r?0fIM@W[YLxg
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs J0XYB@%#{pY1
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4y@#[bOp6!#;:hSZqW];Z@
S !'9Rx(r6dthtph*nZ!c! ;iw>k[,7.*hxSYQ1'\QrW6H"]WrN]c
S !#0N)#aS=W-mD!Kt I+d
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ sdAW!mpI}
G &{)J4/os|
S !6 6&W@-8'0|f8YJ:R`_
S "-o!dj4lWtw`=:E| sy!TU/-s~)5i
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 3l{q}iGWnXxO~?,;FQimB='q!K|
D &4rRA-;ai*
S !-|D#BscGb:iu;7m/t5u @CdW<80hU_r6>-WD,M8dWyo99;Wap|!T
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( !};t]T|&%eJ9T'bGIo%XtOuESP(OYS~
S !!nI&pU_vu%r.1h3=&mD"DdmDj lW-P\]a!/)Iar4H=qc
G !*&(ABunkCMk]1kqUIo|;ALQ
G &HzU^e<^gz04\~cs1Vi!ea0vPL!HV.
G &wcugkT&xpKNhBqo%,q,GmkWC@l%{
S !&O;q)FZkDtlSI0oa,C# m{q80EHow5&
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
C
S !'9Rx(r6dthtph*nZ!c! }jw
G !510'A/lwpQZ
G !0I]
G !(FqhiS\)8qt)YhaU`dhy
G !'9Rx(r6dthtph*nZ!c!
S !j3}Tx< GcG>.hV4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !>|`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !'9Rx(r6dthtph*nZ!c! iN]tC|Z*|G-}+
S !&O;q)FZkDtlSI0oa,C# +~{e9c
G !-|D#BscGb:iu;7m/t5u
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ?=o?|yyf::'pCI,9
S !#0N)#aS=W-mD!Kt ^HL8P+K}/uD-zQTW;fy}"%*Md8D"5
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t &LM@(,
S ">_u&8KE%@KlQp"t4eH<lIS;L0 r9;2rz9.#
S #c`14*R !DwXC?TPs!6D8Gu
S !%v#H cKx
S !!nI&pU_vu%r.1h3=&mD"DdmDj ObbPd)x)FUG
D #M"H17oHJU7KM+P](GeuO^}
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj K)k)F~kf"<*(mxaF%"+}>U>x")v
G !;[<GUV3)0q]j?bh`Ts@G",8_A
S !6 )_wQI_/e)2qbw!PY1!V5vEsDqv!
S !0I] '7xf0Pa4s6T-"d!Y1.)B/
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !0I] M'm/k&#x5p9T"HI<;,;g]|
S *\0En; dd8"|xJ\W1P^3
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7|Xedms~DE(O#_/4}xayG}@A5
S ""l}-Olsk!'a7,Cma!|sSj:ab} Q9j0hOKHDR)j
G !G%8<_L
S !!nI&pU_vu%r.1h3=&mD"DdmDj )a601m&4
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj %T;O@AKb2u)^!<I""]
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd 2x=}L+qD)IY
S !!nI&pU_vu%r.1h3=&mD"DdmDj usa<
S !m^@9I=%z8)@ w2@#QZ\]sxsxT':;bfrwTM&"
S !#0N)#aS=W-mD!Kt -=uG(V5;{]1%LSP?Di7aG
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A xv9[
S "D.:we@o(tYkuOwAVvV<Z|s#| 7
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2cvL.9"shy
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S "@!x;Pa#y qhQB1|<r>U%I1]4MDB63W[4''5
G !2HN
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S #1S%1}I?"VNg;Zp)C{OmsS(Xwp` +d(2A34u&(Dkqxy?LP:[,lwi/i
G "rjEi6NE"'G@R-9Kxq+{
G "n=}5a-B<15x|#sy6*mS)m
S !%v#H "(e`]PtI2)GIMem
D !&O;q)FZkDtlSI0oa,C#
S #a)v?m4t(A~-NvEh \N^(~{%i1\<-48((5Stb|F9Rng
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2'gS9E(
S !!nI&pU_vu%r.1h3=&mD"DdmDj s%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G (OxN]uL+WCYYtD5d,,]LFo#T:M<IxT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #KZ,*R7le
G !==vfcrh*!6r
S !'9Rx(r6dthtph*nZ!c! !XN?hRbuPs1w/\7k[,x,oW{Bf4I-
S !'9Rx(r6dthtph*nZ!c! [bq@|VS8o<Z#sJE<]ZL?eaH0!Q
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1/k<HKTM'L'Gk`9QL
S !ll: T{q+=7ks";k|v[-ko{jPbH`I[X5V}63
G #bxz]P=1U]Ogm'O}?'>S
G "ZmD|
S ";]<a&,Zzx`a0Y #l+
S )e_1}=OU^u{Gg,Si0#(wRGT<t ZyxHiP,C#"
S "3m5}h[kd`)OHAT +x<<sKM
D !#0N)#aS=W-mD!Kt
D !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt ?:M5Ih]moqqXYW\tHV8N/
G "[9{X0[Rc-lmZ!]2|,]h`lLol1Uo0
G #%t,[=<hd-]Or}!wVV]V!PEsXCm@*l-
S !*&(ABunkCMk]1kqUIo|;ALQ guTK\DKDnKa8tF8at`.gei4}*G
G !.ATY
G !@8&)ZKhs+
S !*&(ABunkCMk]1kqUIo|;ALQ g
S !%v#H (*<
S !&O;q)FZkDtlSI0oa,C# (P|
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !#0N)#aS=W-mD!Kt
S "26a;1t3 !#pdY4qku
G !6
S !#0N)#aS=W-mD!Kt %BL/_g
S (}vRV;0oo %.mmf9*5u
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 x*i'EZS<
S !%v#H P;;E)M+3kAAW?qfmQZgy"_w'vS|
G !kcG'/wHUceC=\Q>ir+>
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt Ku~s2+w,h_dU!
C
G !8WEfk1V]`lS4
S !'9Rx(r6dthtph*nZ!c! XeCyY*8K9"N%k(64~
S !!nI&pU_vu%r.1h3=&mD"DdmDj @C1+E0dSbcW!3|p@p"D(dGFt[
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6[IL9dL2#V*0qv
S !!nI&pU_vu%r.1h3=&mD"DdmDj [P`^UqN\COffFUIKHzH8P~
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <KABEA7#Aq2jV+n
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3"\,
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !==vfcrh*!6r 6Yh\5xVX!i>gW<zmT^I}rxf6#?]~6yl
S !_^~xfifws/kKII9%ae](}U -O=mep]NK<B|J{dGY
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >d6ls|WpvTW}g=/IB3}Zdx=\<
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u_G)[r
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 1!I2iK`ss=38]I
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj HDmv+
G !^sY(F]#mv}zA
D !T/~=0,~sy?d6C/e!
S !xP1am-OID_0 unVm3ca<eX5!}V[A;
S !hDIbLP+RnkTWYEt1uKA![=1 Ai2EMC#P4?k`]a}`w1
S !!nI&pU_vu%r.1h3=&mD"DdmDj -(/J)tuw{H3-
S !(FqhiS\)8qt)YhaU`dhy '!]`9%Km+!ki&[sxPxqwP1/PD7GYC
S !!nI&pU_vu%r.1h3=&mD"DdmDj RzAL^)Kex
G !(FqhiS\)8qt)YhaU`dhy
S !*&(ABunkCMk]1kqUIo|;ALQ +<ucI|c5{E
S !!nI&pU_vu%r.1h3=&mD"DdmDj )pfRsNKG8xk
S !!nI&pU_vu%r.1h3=&mD"DdmDj :YE:}a#1t8Wv(5}([w?%
S !6 [v>DH=WejCE
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1aPYoDe2
S !iU_x%M8v~A |\Cl-"+P~Xa[\9ICwBIoSP|Yml[#y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !A_R
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9a~}v3o'K)()`?6NqtFM*s4
S !!nI&pU_vu%r.1h3=&mD"DdmDj OR><
S !#0N)#aS=W-mD!Kt 5M9@938>(DTC#}hg=A
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( SFZ=
S !A_R J-A\5OAy<s[AzZG#Wiq<to,cb
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0oEyFIT"3a=~(095HT)WMd<%)fy1xR]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ e[ipscE4)]DVl<"<)l(_7NDqi_Ee-!s
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj D/S/jg[6Ss&5vz~xE=lee:(5
G !(FqhiS\)8qt)YhaU`dhy
S !%v#H e(*]<
S !'9Rx(r6dthtph*nZ!c! !>~a5wwM-
S !*&(ABunkCMk]1kqUIo|;ALQ Y]\~`oUQY'0!rmol6YE}L<-zxHx
G !&O;q)FZkDtlSI0oa,C#
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj X&^be
S !&O;q)FZkDtlSI0oa,C# m"xa<t1J.e<!_"Bu;4kJ\Isf+B45mXU
G !'9Rx(r6dthtph*nZ!c!
S !A_R cw)-G
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !@8&)ZKhs+
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !%v#H
S !#0N)#aS=W-mD!Kt Mi=]9y~71G"So@{iA]Of`f"+XL
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ }A|Cd{[Csq04ntm)aNA'O
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &TY9Y@R;i<k9\SC;~47i4~_1|cW8 #?CgY;P=L~#a^Bd
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( %nSTHpmMN_
G !n-BpD)&zh%R;yoS
S !!nI&pU_vu%r.1h3=&mD"DdmDj XI
S !WI71}{odQCoE _xe=r7,F[+
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj cX)jg.
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t U_d
S !510'A/lwpQZ #?>cuSnY2:vTfmoj
S !!nI&pU_vu%r.1h3=&mD"DdmDj C8i+oy;FT\kH|KOA1d
S !!nI&pU_vu%r.1h3=&mD"DdmDj h%ttmuIwNrU}
S !510'A/lwpQZ HU/*B8
G !'9Rx(r6dthtph*nZ!c!
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !K9ZaS,
S #,H@E'!"On yDLu4Md?gEY8"n]%a,-%]!'Wc
S !!nI&pU_vu%r.1h3=&mD"DdmDj I?)'epzAE%F,P/d"MzcQ%U
S !~ \9PHY"'`3lDCAb
G #`o?l<~z=)-
G !%v#H
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
S !#0N)#aS=W-mD!Kt =os/
S !510'A/lwpQZ d
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D (boH^CXC?w}dT""P
G !R(1/<{AKI'`}`)e6`UAqQ2
S !!nI&pU_vu%r.1h3=&mD"DdmDj :bTV@Zq^n!H@}IK,S0G/0FW_#Y
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <a@f
S !(FqhiS\)8qt)YhaU`dhy e~yC5Z0+P#3%,=x5kLM:
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4O8PP5pS*Yi%.5\K&le|A/{]
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?h&bR8?*h`H8aH`2#
G !2HN
S !#0N)#aS=W-mD!Kt #2'
S !510'A/lwpQZ !ivO^33c"9#|
S !%v#H D0vZy'<1`AXG
S !#0N)#aS=W-mD!Kt uk@dc'z:0Q<G3h|PVB%iOcGqbr
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj B,:MrB(2)/t
S !.ATY pW`
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj `tk}lp6~-?
S !%v#H dX(Wy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy FlB
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D %4|v"x|_-KWA}
G !%v#H
S !&O;q)FZkDtlSI0oa,C# 7z)
S !JI)}Wl}YCm>eSD8>+k 'J?!k-y2(pqI'Jg
S !&O;q)FZkDtlSI0oa,C# F[A9;|=X7vG-_]tn4H'Ht
G %""!
S !?If|@)a.j '8!v0`F~9CU)h
G !2HN
S !6 QCZUhh*>8Vg|1
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( a(
G )DQphg
S !!nI&pU_vu%r.1h3=&mD"DdmDj @LsjIo[HwGHEty]pKKSR>L
S !cmIL+zh&x+PGKhm=waoTyz.V]pDR S=_PqeYWI-k5r\y87)1'<leK=|~~JF=*
S !!nI&pU_vu%r.1h3=&mD"DdmDj A)Y/Ox5PyX7Qg/1d[IU?
D !'9Rx(r6dthtph*nZ!c!
S !kcG'/wHUceC=\Q>ir+> M\([k1PW:Mr1nW7
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( {+a9Nqu8;t#7i^B#d]
S !}Aw=O4EtPIul'&m 0bYwOd#Pr;B{\Rc}AO_
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj r~oS9eKEbUL
G 'A#"):
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !4`quOgy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ E]bIA,{~
G !&O;q)FZkDtlSI0oa,C#
S &%L2.Ufe9'sm[J[ 0E{0?5
S !!nI&pU_vu%r.1h3=&mD"DdmDj hO-&kf]x(%NB
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& G~3<LA}cmY1.IA?d_H7u6EpaC=
G "K([!z
G !Vcp17
S *_Gy}Og"Y)5 i+#}zsk_R
S !#0N)#aS=W-mD!Kt quN
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7NuVd+
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !.ATY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt -]}}77^Sp
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj h'?3!f41iDK8^<+Uj"-w
S !P,}8}rX'@-[eKX~41!q*!c6nlT 'Ofdg{m=C
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !M)tKG|<pyS/\s{~mb4|RDeU 1y08M=kbZ-5UpZS[XI}2nUxa
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj c#HYloLO%^',CD\wR=iCnxpg.<,!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! az!M[UNL>Qa>KfleO7xc
S !!nI&pU_vu%r.1h3=&mD"DdmDj oW|Pa!mo6u8oc9]>aB1
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !2HN &f@Z4`ZAMzpSwa'CWIS:LF;vP<ldI'c&
G !6
G !'9Rx(r6dthtph*nZ!c!
G !JI)}Wl}YCm>eSD8>+k
G &wcugkT&xpKNhBqo%,q,GmkWC@l%{
S !&O;q)FZkDtlSI0oa,C# #%C-tO0IBR0R}((v9
S "1o'jC_"'c%v\+,d-'p: 3hP<3X%7=]
S !%v#H 7S
S !A_R qus\xle`KiONGd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj }Wu7C)L~\(9}9oUI[zwolNsvb
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
G #=-4d}:
G &.Bam"Q2T}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S "AV(CX!E3eem{{Ls)EgV| R*
S !%v#H 9ldrP
S !@8&)ZKhs+ ~}T~0g&Yp6p%ZqIG~kaWg?<
S !!nI&pU_vu%r.1h3=&mD"DdmDj D,@|>9pDAl]
S !8WEfk1V]`lS4 1-13/{Byq{&=0f/J[{e;c&eJ-kA"OH
S #VCRLa5ls?#IF3V,M#1) {hvTlX
G !'9Rx(r6dthtph*nZ!c!
S +Qo!Ms1A7nSFL9X&O)miqOGeBk^A &)t]I^^\-KN]e\/3KFRg5BM"QkccX-
S !!nI&pU_vu%r.1h3=&mD"DdmDj Q~6{CMm&'[rGC/R%s5+
S !&O;q)FZkDtlSI0oa,C# HhtyIAwM=|/QLg>I\x&7cGU
S (!7%lL%mHXWfQ(K|ay=0qAWj\DP0icVy ~o@L,K+K[JEJ#jI5krE|U+-?~93
S !-|D#BscGb:iu;7m/t5u 4T\gvWhV'N\!KQmL-DA
S !6 LX)DO^^J,
G "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0tJ^b08|EBw8"TJ.r]",q9={4
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5xZ8'Q{&;7epiCRA'~"u
G "K([!z
S 'VXp/ cpwdk:8~:}Fs1+`ay4OJ,E;pLqh?
G '202SYo6sa0NY0HWLp}nL7*L.m{\cPUO
S !3]up!KPTOC_OK\]pT A/yTU@`]@+o3~5C;-}[,e_Ei
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 0a7"M7
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "cvt]21k)2K+1+v3%|"X>
S !6 "^I?mawLZ.?GCQ.7za
G !G%8<_L
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& X3mHo,rG7kLh/E0tR:x'NTa#AU
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !8WEfk1V]`lS4 Y7(teuf;
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "3m5}h[kd`)OHAT
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj H~C\iPId`:T_6;9z."\<P
S #A wZ(nU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! Su~13!|(Nty\DH0?!@5=HZQ
G *n`P;P>#</S1OrmXG9k:y8~].1c^Q
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t Y+,k;+]qr8j
G !%v#H
G 'h,x0
G "}H_Gr.Lk0_/88
S !&O;q)FZkDtlSI0oa,C# [3I
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ BdS+hmP)GPg``HM
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 4lYrKE@+fxMp3Rpo3kpF#`w.HY({D
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S #< ;L&y)J"!]btyT`+
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ :k]|mPQY\QYfwIFB^@Zm
S !(FqhiS\)8qt)YhaU`dhy Gw\M-4SAEUs{K#Ms
G "i@E(W8t
D !0I]
G #Hd99D:Bug3x[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
D !ETKlwyM_58`A
S !!nI&pU_vu%r.1h3=&mD"DdmDj LWG!SVL)1|
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !-|D#BscGb:iu;7m/t5u g6[BZI>J%]oP
S !*&(ABunkCMk]1kqUIo|;ALQ [Vr8^5Z2
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ QIAn==!E:o!_amKqjk<9@,`9w!L
G ,Otg^5]Ey|7uXOuianT\/\8-DNx+cCu
S !(FqhiS\)8qt)YhaU`dhy G*
G !}Aw=O4EtPIul'&m
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'B.jqAHEiSn>F2st!LN
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8/+7}?8{f)i?\p*W?-,OT/,J@VC%0K
S !#0N)#aS=W-mD!Kt k}?)wD3HE<aTq@2,kFEe,
S !P,}8}rX'@-[eKX~41!q*!c6nlT k1H(&<lk+AIM<4ErWvXXgiK#[9aHk_{
S "dYy&8hu\( HEZtHgl
G &OjE!#}@5)?1tw0]et
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D '1P+v
S !!nI&pU_vu%r.1h3=&mD"DdmDj Aylh;VWH|9+y+>f_9q`R*?a6KsQI%Sg
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3V2Q_?/KAZy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !kcG'/wHUceC=\Q>ir+>
S !!nI&pU_vu%r.1h3=&mD"DdmDj n'Xp>=E.|QAS!+l.H.!"}zX
G #+m!sO
S !%v#H `Xv|VK1sC(Tt2Wl"8'|<vM
S !(FqhiS\)8qt)YhaU`dhy 5[d?EQY\=;
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
S !%v#H +<7b105lnO59@X
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]>(2;4_+6w3e('URQA=@O~0
S !*&(ABunkCMk]1kqUIo|;ALQ ;(Gr,u0IAgAf@/92(
S !!nI&pU_vu%r.1h3=&mD"DdmDj WytZP+341\k%I_}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj %]jgUm!R9C,hL8>U>meFE)GPL?_@S(,)
S !!nI&pU_vu%r.1h3=&mD"DdmDj &\x>Q-/-1
S !3]up!KPTOC_OK\]pT >,^'CEk5o+>!.p\,;5w3'(]
S !!nI&pU_vu%r.1h3=&mD"DdmDj kW0a](ka96~=g(q2T!X)~/U-7p
S !%v#H m22?rbF!;>,(*
G !2HN
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !0I] SaT
G !(FqhiS\)8qt)YhaU`dhy
S !==vfcrh*!6r 3oW"t0i2m4Fh1.o+1NGJ#{,h_'VHoZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj N
G &>FQtif
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 2C,dE9s*<"Yk>]/x!iH?GAki}
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G #{.u|KeT9S"8hiT]RtKeK5KOA
G !&O;q)FZkDtlSI0oa,C#
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H koqF<iQYYVt/=d}@%_/za95?3e_Hak]h
S !!nI&pU_vu%r.1h3=&mD"DdmDj vUkRXCWh?l>NOkI;x+7@N/
S !0I] O%qeDO-m
G !*&(ABunkCMk]1kqUIo|;ALQ
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !8WEfk1V]`lS4
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~MrO)e:z%^/051g-moWtAHn"F
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj vt
S %|x>Y`#UI.UFubKLGXA0pR%Ax%cvue 0-JmNRqP16\9k
S !!nI&pU_vu%r.1h3=&mD"DdmDj D%}?et<Q*3lt>2,(
G #&K95':z%\7kTXx5
S !%v#H hhU[m"mx
G !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #`o?l<~z=)-
G !j3}Tx<
G "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #7:%c7Gvi(8x^;NE@<\_-) BE[W1WC~CyRs6N5L.=\gmQn'R&8_q}J
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u/6Ru
S !!nI&pU_vu%r.1h3=&mD"DdmDj VPd#cw4fD]@Ja@ttEnG
S '}9)Z<,m]%{]N\hGUTVX% Ck4tu?4+o-
G *6oWPbT#i
G !@8&)ZKhs+
S !%v#H In5H/.q#H\oBY"|%@2p0Ery0<a"?;b%.
G !*&(ABunkCMk]1kqUIo|;ALQ
G !==vfcrh*!6r
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !`!gXdB,H<bQeTkrgo8;b1;a {yL|i%BG1BxrD0PILG!aEQMN~rE,17I
D !tr'
S !8WEfk1V]`lS4 UUiWv9?hd9NJ.nO&[{lm7{/og
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?p>{wTh8q*329
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G !4`quOgy
S (j@ 5<2M6jHMc.7<VcGoN
S !A_R #v_sq#s@V:b,;m;*'cv`kx
S !j3}Tx< LMO^&Qw#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !A_R +i1~VgF,=cq=#X}>plNXI
S !!nI&pU_vu%r.1h3=&mD"DdmDj yFIE(_\pSC,<AH?
G #bxz]P=1U]Ogm'O}?'>S
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
G !@8&)ZKhs+
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
S !!nI&pU_vu%r.1h3=&mD"DdmDj )
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H A~j#5+Y(D1l
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !*&(ABunkCMk]1kqUIo|;ALQ
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !.ATY ?mHa4oYAJHi+DN#\u
S !!nI&pU_vu%r.1h3=&mD"DdmDj q
S !!nI&pU_vu%r.1h3=&mD"DdmDj `_gk(xv/<O565nk8<Avlm!OK8sL
S !f)0G,F @|+PgMP&-(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G #,H@E'!"On
G !:7Gh7
S !!nI&pU_vu%r.1h3=&mD"DdmDj Mf'7(/pu_KdU
S !;[<GUV3)0q]j?bh`Ts@G",8_A V@<@?
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ z9,"XK(Q|lg'lQ#[d(d]qq<Kicy
S !#0N)#aS=W-mD!Kt u:,<WG1Ol+nh
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !8WEfk1V]`lS4 Q@=YL//.jV,HE(}^5
D +r4'1|e`F>6:Wk=(yv=/CCp_B./Ef)
G &;U5
G !'9Rx(r6dthtph*nZ!c!
S "D.:we@o(tYkuOwAVvV<Z|s#| Ak`7!No=2<@J5Dr;^15H
D !B@S#zUV
S !*&(ABunkCMk]1kqUIo|;ALQ ovIk`X@]KuW2`.3)X
S !m^@9I=%z8)@ ]Y?-0}cQ?U+xuji#`bK
S ,-V0><4)\x\Zs~.}p@Fel\HI-wjzj M
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~DCp\|5gyApckK
G !:7Gh7
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "% EdX<{QZshHk]ye=e#t'
S !%v#H OZXfTG`Us}{%WK
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3SRSO=c}LQ|_4IR=`8O"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !K9ZaS,
S !#0N)#aS=W-mD!Kt (
G !#0N)#aS=W-mD!Kt
G !4`quOgy
D !-|D#BscGb:iu;7m/t5u
S !*&(ABunkCMk]1kqUIo|;ALQ %Mk_SiK-w3{9-|!)]d76N1o?XJ=;+u_h
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !P,}8}rX'@-[eKX~41!q*!c6nlT )yIQv*Lhmh3IC|7S%?r\<D
D ",\Z)7
G !-|D#BscGb:iu;7m/t5u
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ :CQ!Of!;^aPz9_TpGL@
G !%v#H
S !%v#H 8sIpD%K|uygLe't-euw\oWCbI6t1Z-!|
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !WI71}{odQCoE
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &lyo`
S (boH^CXC?w}dT""P 4PoG1~(gY|D!a~|1jdc-1iH9W
S !.ATY _
S !!nI&pU_vu%r.1h3=&mD"DdmDj mF0EIX%I"Le2qx@f0s*k>
S !'9Rx(r6dthtph*nZ!c! j
G !(FqhiS\)8qt)YhaU`dhy
G !A_R
D !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt 7IStLTHlBmh@[H
G #|476ziGhkOr,`,K
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj wZYh1+|1-%NT07%dL3^uB4@H+AL8f
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ms[ajky%I*I|)+GQ{zGW7`q.hAq]C?
G !2HN
S !%v#H =S,##Z`',/\vqkME^0B[5e+zuwa2K"\d
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G "6[@/^^HBUAaKSYB_=oI%[?fo
G !K9ZaS,
G )U03g&=%3_iWz
G !>|`
S !`!gXdB,H<bQeTkrgo8;b1;a Q]=2S)aZp-s
S !!nI&pU_vu%r.1h3=&mD"DdmDj gA(\F
G %mViEOYP-+X;
G !.ATY
S !!nI&pU_vu%r.1h3=&mD"DdmDj B8wf'C-aw>b%a5<Q'_yY'NoW
S !:7Gh7 fE*mExau;#BA74kc",iG[G:q;>
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ tt<roef{u_[5/g5KH]
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
G !1M
S !Vcp17 Vga=>}mrt5
S !!nI&pU_vu%r.1h3=&mD"DdmDj mC%U
G ".:4e4F(9ioV7
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t h(pm4Z?6P
S %*}]dqeD1Mlt`V[% xT?w(mHDK~e}^KTy/y
S !#0N)#aS=W-mD!Kt FEkC#S=Fa.&HRu}(fUOK]5bPzC0
S !*&(ABunkCMk]1kqUIo|;ALQ *?o
G !ETKlwyM_58`A
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'hN{-X*-^
G !G%8<_L
S "&A"4 1s&T|gKUH(@?4W
S !JI)}Wl}YCm>eSD8>+k Db)oFe)f?u{"smC
S !<t~}}c_=S(=zy>g)!7A {U?v?,my`Yaq0q0|e#LoGja
G !M)tKG|<pyS/\s{~mb4|RDeU
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =G,iH30f
S !!nI&pU_vu%r.1h3=&mD"DdmDj P:s!O#kwm
S !!nI&pU_vu%r.1h3=&mD"DdmDj CI(IR2v
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8][Difwf{O
S ")i/y2H=lggjA8`p&FPFEyrfMypJ &7lRl
G !%v#H
S #"-PV!yY#x^@#tM3l]Gj/))" sp)Z8?QA|XH0NcN.bo\hMTr
G (TF9s)h:;d]V
S (AX=#XEg|"a8zO`^U;>\TWX~=^6 XCO]2gjqKOJBAN!Q
G "kSA^kGfVIC1_
S &0*d0\p]>#iCZG~[BjmL9-St'{o Q@kYD0RCKcG@Nh
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G "g.aA8v[<WCLY,*'45cHWLS/w[!R
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !ETKlwyM_58`A
S !cmIL+zh&x+PGKhm=waoTyz.V]pDR 7Kzg]sp
S !#0N)#aS=W-mD!Kt _N7g8uqaU>O-9j7h96CY>#k?0KVN
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A XTtv#p
G !Fkf+
S !'9Rx(r6dthtph*nZ!c! D`[ma?^@uHh*TGQe(Iv}K##YXz?
G "{
S !?If|@)a.j 8ru@%!G#G>V7M:s%
S !!nI&pU_vu%r.1h3=&mD"DdmDj R_syxA9R[8%!Q]20g\2K
S #z3p(`O18VcQVR6"HBPsCw~SD> gMgaxU|{yQ9
G !NW^:~]9p"kusK;ys1X_F[INw
D !510'A/lwpQZ
S !&O;q)FZkDtlSI0oa,C# *cFQacZ!QoXI&tkJt!805E-g<Q/?
G !#0N)#aS=W-mD!Kt
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "rjEi6NE"'G@R-9Kxq+{ zX*`(<w^&"ug2+3.YEu4@-F%4S|m
G &)gm-~7D
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj yO4u(}_)>{<`0HTA3xX{^}(ars
G !(FqhiS\)8qt)YhaU`dhy
G "_.
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S *@I HR'zI&]!];qz*,v=9p]}p
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy c9
S !#0N)#aS=W-mD!Kt +Go^71>AMlA3]C,EyChgv-`~=,M~3ao`
S !!nI&pU_vu%r.1h3=&mD"DdmDj !^}_}3pee=?10D.D<Lj|YH6
G (~{>l^Dpp/7/}C4v?3VMG"g\%Us61H
S !2HN I\&HlV'\kuO'jXTwm6XK)uhT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ &icSX1x
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t xG;5!XaLD7XXKlEPvIFUn.Dvq,/W0sPU
G !%v#H
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !kcG'/wHUceC=\Q>ir+> Y^[kLd.xA0'=JW%wmGmM\RqOpeMHm3~4
S !<t~}}c_=S(=zy>g)!7A !&2)mnx.>6~Qx:BM,i|0os>|wA)
S !!nI&pU_vu%r.1h3=&mD"DdmDj n'c=^"-d7%hPK*hB!aG3P]IMGbsjU
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
G !m^@9I=%z8)@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !y]?@plp7Gnp2Ni.?hx9sAGa;zU +8%o
D !%v#H
S &_.0o;{C xe
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]{X!w%8
S !%v#H C_l#q9qc0B<L:VQU3NC|#DVFs9X
G !%v#H
S !%v#H F(G8Cpar<8*08[AI
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]kMq<
S !ETKlwyM_58`A !#%&Mbc9"~A)5[`!(Dt\f3]h!u=1
S "-o!dj4lWtw`=:E| iOWQ?XDHaW[7]7g[~V
G "@!x;Pa#y
S !!nI&pU_vu%r.1h3=&mD"DdmDj h#<#<2L:
S !&O;q)FZkDtlSI0oa,C# CG9.o5}k,kr'UHo=c;9D|e%Om7
G '&A;O~t:~leO7
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ dkvs@,;_#wBF2jiqJg#1:H~@9p
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3!+zO0U}fFPEG\C|
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G "#w;t..ahOt`cj`fK*
G !C)B[bwugg'
D !#0N)#aS=W-mD!Kt
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj Mg0f*gJ|}@e}*u9S%Qe1H'iH\@
S !#0N)#aS=W-mD!Kt TYJX"M_Wxq[]u#eqrIrG<dc1icgN~z@
S "6[@/^^HBUAaKSYB_=oI%[?fo "3pI'4L!]GJO/X?cdDE-PeHSWvilx,S
S !(FqhiS\)8qt)YhaU`dhy bTk%v*?]SAWcmxgykE
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ `H\rM-]-lju9`kH*/;6daJd*6n#iiIvu
S !#0N)#aS=W-mD!Kt ?'{M2=M{8m\%c;A0ms2Pz
G !d"}\0hJ>i*c;wT~xx_"@sz6py%
G "sh-"J%\rhXXD
G !n-BpD)&zh%R;yoS
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (I[(o-d(7D2[mej&.sM%k\q]g
S &d@nd {VET_O|`3at*!JfeJQ[3
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy \N?e2-IC73]txT?/9I`E`_z[#UZK
S !%v#H ['pPHuhltq("2l"f_3WmOP
S !&O;q)FZkDtlSI0oa,C# S}V/`u9yNMqL@>EY1#;
D !T/~=0,~sy?d6C/e!
G !;[<GUV3)0q]j?bh`Ts@G",8_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj `pd:5/{:5fo\%BQDs;(Q*?)m|
S !6 _\i/_u/
D !*&(ABunkCMk]1kqUIo|;ALQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~;HHI
G !'9Rx(r6dthtph*nZ!c!
S !.ATY mYC@8mFpGOX,gsWq/r|
G !*&(ABunkCMk]1kqUIo|;ALQ
D !C)B[bwugg'
G !1M
S !*&(ABunkCMk]1kqUIo|;ALQ ;ReQ
S !.ATY 6H5~'!w{61,]/mrpdj3(k3q(#!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "-o!dj4lWtw`=:E| B.Y,kRhQ`L*
S !:7Gh7 Ikkp=4<XQuh=7?wA|)OxRB-YxKjC_^
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5_OM1,
D !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !3]up!KPTOC_OK\]pT |o!XmkoQx
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj |@_G)hmvXv^>Yw4
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,[wd"<<3`l,/G/
S !R(1/<{AKI'`}`)e6`UAqQ2 8n7<I_L)msl
G !6
G !8WEfk1V]`lS4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !6 ;m{Qkocu,dTX3e'#HR~;
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5E>5`CL/y,\h^H3Sna5/
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !1M
G !La@3)~eut:DIO0iayrcN=\*
G !#0N)#aS=W-mD!Kt
G !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 5Zqi
G %e;16t1U:a~E@)<)r2,@e4
G "6[@/^^HBUAaKSYB_=oI%[?fo
G !1M
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( oLmIC29S4<Qdr\shY:u[
G !?If|@)a.j
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ bP0)t}]7>
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ lUa)}^n4/|1xkR_y1wPPw7
G !A_R
S !8WEfk1V]`lS4 #v?SssQtuB{H?xE%MXmFtJ?[WKYWed
G !6
G !H`?`0OK-KLh5PL\XW
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3
S !'9Rx(r6dthtph*nZ!c! A
G "-o!dj4lWtw`=:E|
G !%v#H
G !#0N)#aS=W-mD!Kt
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# ]IMJt4`MO>4rs.]^^{
S !!nI&pU_vu%r.1h3=&mD"DdmDj `-BgzCkP7p/+pu0]+~Bkq!")7
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t p"B`8DT+k9KLG]'rdJ\I
S "xa[6!}^UH !!-_u9
S !%v#H -i|{L]M4>^/T6k<?!d3,NBaPAQSJ68;}
S !&O;q)FZkDtlSI0oa,C# |EDLc5s!WYF9EfM:iYun;a3
G !'9Rx(r6dthtph*nZ!c!
G ,bw9,u7GLYA=]C5Au[W|P09
S #N7ypnNjGV-<5ko p9Sz=_h
S !#0N)#aS=W-mD!Kt :o{;#\,uFKUy!kucuWgFd!Q
S !#0N)#aS=W-mD!Kt gb7+YSB_Xw`!TuctIMw9giM~7+Iq
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj \|*!yb!*t!/I9%#}5I@jX(@m=w
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 5t{F*-8X-ZAbTi~@M,
S #9U1~7{c/AU!iU~\1W2 Xl'w3q5>4*(+Lan|&w7Q4U3:{K(@-
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !:7Gh7
G !4`quOgy
S !!nI&pU_vu%r.1h3=&mD"DdmDj PHxiLyJ:U-!"HQ'oj3\#~%nC{Q]]_SLg
G !&O;q)FZkDtlSI0oa,C#
G !%v#H
G !^sY(F]#mv}zA
G !YsS5?uF,GD>
G !#0N)#aS=W-mD!Kt
G "J0`gk7{Tu9
S !NW^:~]9p"kusK;ys1X_F[INw m_Hv!dYg_%civ&!C'v*iY=SXo39_a
G &?>+xC|nnTy
S !.ATY }7v/&O_=~KWM4C6/*3M6Ad
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S "J0`gk7{Tu9 `Cdt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ @`uP}3`<@x"){y
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !~
S !&O;q)FZkDtlSI0oa,C# JBF@8UrkXYq"U4E&b5hR";)o!
S !!nI&pU_vu%r.1h3=&mD"DdmDj q[YSj4EL>z((TE]%D!#.G)W9q
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ }5a/s<xUW"
S !-|D#BscGb:iu;7m/t5u u+UbYC9k7%6NHM4|xK3/Aw
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# c
S !%v#H DD=,ceSJ<qOHeAFUn[ZbC
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ IzRw"zY-Hz0t
G !Vcp17
S !Vcp17 ht);y@DH,zA}\@)Mo^
S !(FqhiS\)8qt)YhaU`dhy >"(7QC[MryZ)Ci34
D !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ oA4rQ=D
S !#0N)#aS=W-mD!Kt u_}
S !'9Rx(r6dthtph*nZ!c! C(#KTg3vRpLS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj H=+-{Q25CQtle}zf
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj yYX44/F]S;1BK1E*UQ:wd9aZxz]A_bJS
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 8i[h&;PUkVk(GlZME11
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !xP1am-OID_0 A_i7P`%|y"m5`,Y6q4B"zl,@"OQJm
G "+@"
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !510'A/lwpQZ N#J6#mj"]
G '&A;O~t:~leO7
S !4`quOgy X~#ag!ktY8|3n1%SE3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !*&(ABunkCMk]1kqUIo|;ALQ g8;e'jE~+a1>=
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !-|D#BscGb:iu;7m/t5u
G !#0N)#aS=W-mD!Kt
G !'9Rx(r6dthtph*nZ!c!
S !%v#H ~1I~Mg7ZI_(D4_|nMVKniF
G !DUC_5
S !!nI&pU_vu%r.1h3=&mD"DdmDj *b3?*k?Hqi1
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !1M e%nH={#MA[uMv{G`[Pd0%o,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ;KLA-w`X
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !6 >"v48_~u|]]sJ1y
S #m;]ND|*B9]Ar;Y,fmBb91W9CpD nWxu7W"kc**Pv%<
G &Pdd^S5#yHs1`jV/}Nu?W+(PX7U(T?
D !DUC_5
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ G'7t5+7;_i/nr3E(!Q\\x
G !#0N)#aS=W-mD!Kt
S !==vfcrh*!6r '~=JIRy-IC
G !0I]
S !`!gXdB,H<bQeTkrgo8;b1;a (vE?q{^S32>1m@T~x3i
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2#0bS@):DM\m*O-AESn,
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t j6siRb<si5
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ r@)b`_TJ=Mm'{<c2h6xmO)=1:Z)/
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #kZJk&:\lT!-7 -csl9sIP[G??
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <gW|jqob8{o\0)Cth]@(T<=osLa
D !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #Hd99D:Bug3x[ W/v+A
S &^D68Oqnz1Ccm'/"CMY2.iaK67nkiw!U =w9?m1"!Z*I|h9+
G !3]up!KPTOC_OK\]pT
G !'9Rx(r6dthtph*nZ!c!
D !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj ZIMtE(/GU-{[KO
S !%v#H g<IpoS5wiE#,T
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t >rz?Xo'<)|qE(("H
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs TX
S !!nI&pU_vu%r.1h3=&mD"DdmDj wXay_L{.A`q}!!z<JUZ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G "?viR<icq=W):#wIYk4Y5[nspr5=x~P
G "?viR<icq=W):#wIYk4Y5[nspr5=x~P
S !#0N)#aS=W-mD!Kt X^R04Co3/e8%
D !cmIL+zh&x+PGKhm=waoTyz.V]pDR
D "qe\10oK0x<l`#cM@p@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !DUC_5 =A+C%wu><=y&D'7k69~v!Jj(^3*
S !#0N)#aS=W-mD!Kt CDcj)m*{|iM[M(KadN-
G *,eo?"g_o<=y1k
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ DQG?S`tc,*tM@l'}d4cIf6Q|
S "-o!dj4lWtw`=:E| .T*]tO.ExJib!#`-X;pSDIR8%.0GsAJX
S !!nI&pU_vu%r.1h3=&mD"DdmDj ``a
G !4`quOgy
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S #Xyg[pTKY&~\*7G,-hS @FKMxHydOt-3iskyXL?:/\/gueCI}8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 3^Tx,@<t>BztZm^zJ(g%w"n5.M
G !:7Gh7
S !Vcp17 p<senrC@ae
S !!nI&pU_vu%r.1h3=&mD"DdmDj UwB<
S !!nI&pU_vu%r.1h3=&mD"DdmDj }?)Xz78WF9G|QP']{
S !'9Rx(r6dthtph*nZ!c! k;q5.&XAhWDif!{)r|}l*zUCYP2+>
G !a'y4I{T~4f{JwoO3CZ
S !.ATY (gtX(M\S--k&5%OJT4`
D "(zk@l`t;;6\`Hsz}[e|Q'(}4
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( \2=OT+]
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj ";"T,Tmf`pR+/Em[`o
G !%v#H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ m=U"wKuTaHp3Cc#MPS3cXCDc5oKD3Au
G !etW3
G !?If|@)a.j
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !{+N#pM)-9j\L8nWGH}|^9}!yWnG%(c
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !-|D#BscGb:iu;7m/t5u ?5_By,^\p3xeK)#
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4G1y|vSh%WzUb@h#Reru&/
G !3]up!KPTOC_OK\]pT
S !!nI&pU_vu%r.1h3=&mD"DdmDj N_Ih/JGk~;cog{S'pn\f;\*},~S:7IL
S "3m5}h[kd`)OHAT XVSRzTlLZ]cp4IrJD'^Vdzq`-P3_QdW
S #v/9E7tT M@y'D
G !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ~q|;w0@\"Qw<|uYtd
S !;[<GUV3)0q]j?bh`Ts@G",8_A NF8/Ck/
S !!nI&pU_vu%r.1h3=&mD"DdmDj cGm?Y3P{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !3]up!KPTOC_OK\]pT AlyK}._aPf@s+Ke:"F}pmU~x5uK5F.N,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S *Ukuw1g?85z898>%LM\,|{D1/4V cLeWeg5Rh3*w5IG'@
G #^,0y@>y+PGWk<BMcX37
G !%v#H
D "=,)7M/5WTfSWVE{%5jf}(1v
S "S_sx-RJ|TDSl%,RY|w"L B8&wfVBRxRLu%|.4.Xk
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ X>g0{la_q:FN`}fk(-3dc{Ys0
G !#0N)#aS=W-mD!Kt
S !.ATY `+Xg
G !?If|@)a.j
G !Q`q%8
S !%v#H 'Q'"oNK&5n(Qt0!au1~hAArW()ox}Q
S !!nI&pU_vu%r.1h3=&mD"DdmDj AgT!C%r1w{
G "?viR<icq=W):#wIYk4Y5[nspr5=x~P
D !(FqhiS\)8qt)YhaU`dhy
S !*&(ABunkCMk]1kqUIo|;ALQ hmD
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN S4n78i2=g-dBDI"xl!h_<{#//6A'v&l
G !#0N)#aS=W-mD!Kt
S !8WEfk1V]`lS4 9EWt;q{7k)47GQ8yTwW+8*3I8E]Z.[)
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !>|` '7?E;Tr
D !*&(ABunkCMk]1kqUIo|;ALQ
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj SUL,r\()"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #>Oy6t"a0Zg+tM4kIdmPO
S !!nI&pU_vu%r.1h3=&mD"DdmDj "N;@S
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >umY`6`pIE\3U'1Qc`
S !!nI&pU_vu%r.1h3=&mD"DdmDj TeHF{uwL|fZKxV13^?(G;KEis7D1E
S !G%8<_L /c4G-?_
S "#w;t..ahOt`cj`fK* [Gia61)@U@&P+X)[.v&G4PASUo2F)+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt (I(@AOC
G !s8aM_Ft(-Ze
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H ,;
S !A_R Q[g/"AupA8ASlp)=C}ts%i=o1_
S !P,}8}rX'@-[eKX~41!q*!c6nlT wY}]|}xUHf}|rn8Q>w
S #FwegxF\rCa8< {>s?"j7@@N7oa!NP`bHN)~|`)IO0
S #N7ypnNjGV-<5ko yd_oYp7,"]E*_oR:
G !1M
S !#0N)#aS=W-mD!Kt S"a[%-{2sJ1E,%K{'d>sHKVUp;,fUI5
S "HbAqs7hAyPL9_w0P cqx'vfLQ(o@GO_+IO;97uipypv
S !!nI&pU_vu%r.1h3=&mD"DdmDj G;
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G )(u~".U%'{ht~)Umay"5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj taTQrD/S85,K\\3)Pc`X>4v#t
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !#0N)#aS=W-mD!Kt
S "B6>IPBNFIm[O*)Bx4Q%To?g*z =TcgXL=s`>IE3(<h.~4?v,\-*XE+
G +=+gKOPLM8L/064eOp}SdMzdRE;
S !<t~}}c_=S(=zy>g)!7A ;J/[f6}W#(40o+#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !6
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd A)x9~]+=n
S !&O;q)FZkDtlSI0oa,C# "&sVYA<kbEwd=X-d^W
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !&O;q)FZkDtlSI0oa,C# 9GKyPgHy!hPA4)
S !Q`q%8 z)+K2yG,Rz1{'.8E{K\!_p^kOM]^Ri
S "<` ^7(:2|S*;0)k(x"QE[?T5{~r@ei
S !C)B[bwugg' @,
S !%v#H 0^qi?-B)h9oA"GdWth4[\S&,vW-d
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ SNC40lUYp[lg
G !3]up!KPTOC_OK\]pT
S !!nI&pU_vu%r.1h3=&mD"DdmDj g{R
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! tamQt*
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj X!4(M8}dY|68wiMx~#kSU#
S !#0N)#aS=W-mD!Kt 7*
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
S !-|D#BscGb:iu;7m/t5u pdHd7Y7]S4<
G !8WEfk1V]`lS4
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd pEnoYbOc0]D*}Q
S !8WEfk1V]`lS4 _M<xJPDdRPnP3+Xa
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ><[Izr[,\vW;c}-K-|;"4p!W
S !8WEfk1V]`lS4 "
S !j3}Tx< (mS
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "!mU`b+%9dgI?}-
G #JY|6/h_8@iCk@h/~4
S !M)tKG|<pyS/\s{~mb4|RDeU 0QQg5m!PO[g=H=fxGq
S !3]up!KPTOC_OK\]pT 8|;w\G!l#i2lBu3|1aGfHvt|zQW
S !!nI&pU_vu%r.1h3=&mD"DdmDj :5Qwb=+UFW7%bdLx3eao)+]1*k=I%/K]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ E98cS<5S-U/
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "'ny%M8Mb+YPXfW%9O@No
S !%v#H N0u<P<4N1zV
S !-|D#BscGb:iu;7m/t5u \`q"pK9"_@Uu@{|UDW,<Io],fjugl&
S !#0N)#aS=W-mD!Kt oh9e
G !*&(ABunkCMk]1kqUIo|;ALQ
S ""l}-Olsk!'a7,Cma!|sSj:ab} _DuY1/@y*{~ZW1o
G !1M
S !!nI&pU_vu%r.1h3=&mD"DdmDj `7mo-G56#2!h-ylu-{H4
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
S "/{oF,a0 t>/[_4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Q_u0eJ8|<LWt*f!%THETcs|',lK|"?{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &wcugkT&xpKNhBqo%,q,GmkWC@l%{
D !C)B[bwugg'
S !@8&)ZKhs+ JZO]
D !'9Rx(r6dthtph*nZ!c!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S '&A;O~t:~leO7 aRX\Dhsu,W0uNB%G9wq]7Tjso~yu\a
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# 584Zw]S1&G
S !#0N)#aS=W-mD!Kt X
S !(FqhiS\)8qt)YhaU`dhy AUbY:i-7G:'j-ys%)]E
S !&O;q)FZkDtlSI0oa,C# jgWi47H;r,P]u
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj {]A@]'(A09Hw_;M0h"+
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Txjl'M{@w/lp)IM>X0/`Gy5<"@0*@4w
S !==vfcrh*!6r fwag|I.E@\0l
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt \wehdZ.#e>LF
S #+m!sO Gfc:-
S !_^~xfifws/kKII9%ae](}U ,!=xKanW-vO;@i)EOj.y9mvwK}SJX
C
S !4`quOgy bO8!pQU:UI}ZPt2W)[sC
S !'9Rx(r6dthtph*nZ!c! V-
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ yolTSk&Kv6o(]te
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9a<k-iLu8
G #t5A<C=]J4TmQvP
D %in'
S !!nI&pU_vu%r.1h3=&mD"DdmDj Gi0#U/++R]wxYo/!-#40<36x&k]#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !etW3 a
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xGaU.*phS"
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd \qe+J%=P/<L`r-k%,0t_#!gBA['p
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj aT+^{x<t5}}Z&@kykTx
S !#0N)#aS=W-mD!Kt DS`]M
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ jV#JV_(\Cz>;mvud\pw@'jKK
S !!nI&pU_vu%r.1h3=&mD"DdmDj RM1Z
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd BMp<7cU#RKtyT1%/0_zygYs5+|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D #;tnnFv2;-Ra
S !!nI&pU_vu%r.1h3=&mD"DdmDj OIHA<pS>1]a=;J7j;@X4ei
S "ISQ_2gQuaqcKwX__[\tWeLP]t'.+ ejSy\g4<w
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !C)B[bwugg'
S !&O;q)FZkDtlSI0oa,C# JoKm
G !-|D#BscGb:iu;7m/t5u
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 5;>+^Eu
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H g9S_TQpg;:L32FQ5`s7{t[Ar"*V@
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 Q%0}?6+;&`N}}e1E8CmE>KH#W-D
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj RiI`~bGD&<_\!5s>[il7)f:-{[
S !!nI&pU_vu%r.1h3=&mD"DdmDj kk-[5es[x.hB^#~6/Bwra=Q+`g
D !H`?`0OK-KLh5PL\XW
S !ETKlwyM_58`A j\F5
S !!nI&pU_vu%r.1h3=&mD"DdmDj _uY3QXpE(N7StWR
S !!nI&pU_vu%r.1h3=&mD"DdmDj |5"l'cvmt;p6+pDBbYc
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ JMSF\s]b#kb)p
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "9581hcpL--#`1`=d'[m[5R8%
G ":qUYi^8Wn5L4vI{mQb#H'~+
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !K9ZaS,
G !#0N)#aS=W-mD!Kt
S !A_R #JA.Hmik=9WyeY,
S !!nI&pU_vu%r.1h3=&mD"DdmDj T6E<faIqL^'l#
S !%v#H G&;+
S !-|D#BscGb:iu;7m/t5u {Q}"tB_UW
S !(FqhiS\)8qt)YhaU`dhy P(<lybA{N3_1O
G !&O;q)FZkDtlSI0oa,C#
S !&O;q)FZkDtlSI0oa,C# (,qM}C_(|8c<QKYi=kG=+9]
S !!nI&pU_vu%r.1h3=&mD"DdmDj BT)GA2eCQyJ:&mDXDJlzLK[
S (#\)KP}-X\1F^.-EO@)&:})0#"S C]E1x^viKpzMC\W=
S #.0]X]*LCy_q'G9[pT ]1=|Mv!s}lOen]e
G !%v#H
D !#0N)#aS=W-mD!Kt
G !%v#H
S %5wc4.SX"(luo/0w_!)JrQWq "2O4|p/GnU8CBQ
S !-|D#BscGb:iu;7m/t5u Alrd*T@)@;
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9[9Ezh/,x9k9`x-5.\.{q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S %_g,*U<Ibbpt9x|bgncg u60,\]/AM"}=Lg4sI4Na3W0et8`hgJ[
G !(FqhiS\)8qt)YhaU`dhy
C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !3]up!KPTOC_OK\]pT
S !u|3hr8+K6`#5CHE#jK9>x;= (?QkxcZxW)ydl8/%[w9|7
G !4`quOgy
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd l%%G'D8(E'vIi]Tme|
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !n-BpD)&zh%R;yoS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "p`Y`tJRh.=0[o3+@28f`g_ ImX?&Z
S !'9Rx(r6dthtph*nZ!c! (,md_I
S !(FqhiS\)8qt)YhaU`dhy Cg@1p3oaIj
G #ds;lAyi?pe(N/cuYK=8han
S !;[<GUV3)0q]j?bh`Ts@G",8_A /n4#_+z_|\Xlwh4yPe
G #ZE{HD{.B-]1?ldT
G !z+U_|URr&oU~
G !T/~=0,~sy?d6C/e!
C
G !==vfcrh*!6r
G )#@p]>ww2DB
G !a'y4I{T~4f{JwoO3CZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj |;-tPW
S !!nI&pU_vu%r.1h3=&mD"DdmDj Xo8BE!b"P9:ymQ"Ln/o;9t4@'
S *QUPyws7\(L/DZnKwGCy#l0} ;F@g}{e`V#KU&*A4E\-G.!m8KK
G !tr'
S &g@sbk]x3k:m"`dQhoVo@V]SM(z aHQ8KLQ+.A:-nHdREn+7,
S !.ATY ]d12FT}d^*6|>vEL!v!kGq
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <z)h*O6L#/IIXx/e_#mih=!PfT+GYQ6
S !!nI&pU_vu%r.1h3=&mD"DdmDj _M<l
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt ]g%,s+uyyF19KsKUo82Wh14Nd>@~_X,
S +>AHscEGN(9A778X{<7<9l/do1;8Ir' |c&iV/]a5Vt((SVthBW_t{^b
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ cLVGWcP?5L9E?7TaVoKn%'fSqdP
S &'JGz.>Mm L'[-cH!q,*9r"KFtBKGYB^Ix?2y@y
G !%v#H
S !H`?`0OK-KLh5PL\XW wguW9?.D*"|YgcmF;9>8A9(+|hp@
S !f)0G,F &C&
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0\:L%h_Ka+jqEiTid!*-H_
G !La@3)~eut:DIO0iayrcN=\*
S !!nI&pU_vu%r.1h3=&mD"DdmDj Dm;%-r9;e%
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S !C)B[bwugg' )0T
C
D !Fkf+
S !*&(ABunkCMk]1kqUIo|;ALQ Gq]Q=EP`X/xDd{^UU77xxm(hlRS
G !g]Kc
G #W
S !'9Rx(r6dthtph*nZ!c! ^=Ej
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ?p('Es
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ RTw4GV+/z,9~Zn]Tpbwr5mxN;
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A kKuYQ!G%4s
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ /`
G !&O;q)FZkDtlSI0oa,C#
S !*&(ABunkCMk]1kqUIo|;ALQ +C2Upr4
D !510'A/lwpQZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5\Doq|6{`&:ct)}Mq(YF
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
G !4`quOgy
S !X<"y"RJo5yt`o+4hGBLrW-Al?i 7PW%SHST"&X}#cK+JkkT|C:E%-?=gQn>
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ a<NxfxIt|A44Ut[+08Z
S !!nI&pU_vu%r.1h3=&mD"DdmDj MU\M'"!1L"s*
S !&O;q)FZkDtlSI0oa,C# C}b/U[vosONQ3@1j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D "p`Y`tJRh.=0[o3+@28f`g_
G !&O;q)FZkDtlSI0oa,C#
S !YsS5?uF,GD> k"-3qPE#1";U+7G.HUxb1]"!uUwtst
G %hHA+q[m=5\blR@%:*gOaY
S !K9ZaS, E'90))<C
G !(FqhiS\)8qt)YhaU`dhy
S !vln],LoLo)z}k%9r&P;Jy41Ra gb&PS/sfX0"1Wz6{e`n)=1;%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !C)B[bwugg' =zp"pl]g}s@,]GQ1gg&yYvIUkBv9ix;
S !#0N)#aS=W-mD!Kt ,H-/6Y]khLayi;3gYd+Tulw+P%80
G "C"WW2iSy=Fa?UWXPx"DBtNQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj MN%MwG=lv@GDa<!ClP6AY"K>1Y]-
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2%MM33EL,hLx|So\Z]bYjk'bs
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ QH>o]
G "!mU`b+%9dgI?}-
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( d~\5uf
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D !NW^:~]9p"kusK;ys1X_F[INw
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !8WEfk1V]`lS4 c)ix]#(xoJf3jr3pTgYq-z.G'7I
D !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj H|!!8g"Z]%Pf-;V_|saQR@jO,
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# zZo4zs,~wE@|57q*mcP
S !-|D#BscGb:iu;7m/t5u DkBYetr{;m*fY_GLcq}K-)/Qtk!x+QxT
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs @)g?}P<<Q(BjU/<#gN3
S !!nI&pU_vu%r.1h3=&mD"DdmDj |XgZq+"78{-
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?p]55L9PtL|
S !#0N)#aS=W-mD!Kt #kigo1
G !?If|@)a.j
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !P,}8}rX'@-[eKX~41!q*!c6nlT :
G "@!x;Pa#y
S !#0N)#aS=W-mD!Kt 4'
D "}H_Gr.Lk0_/88
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D &{)J4/os|
G %Yv;50wC>H:tPU
S !o7[x<OnU941BX} dy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "ISQ_2gQuaqcKwX__[\tWeLP]t'.+ ihIj0?}(dedS&'!\)ne
G !_^~xfifws/kKII9%ae](}U
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !y]?@plp7Gnp2Ni.?hx9sAGa;zU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G 'CGp&]z,'{#}iFH;">Dm3Z)
S !JI)}Wl}YCm>eSD8>+k 1<,d*]@(*>D\P
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj q.ds%+SQ+QIHE}e_A3sTl+T0V<E
S !#0N)#aS=W-mD!Kt |nack(7!c1\i{_S167kp>)+rH'
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !'9Rx(r6dthtph*nZ!c! !Ll4mHQKeA
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !&O;q)FZkDtlSI0oa,C# 8RW^wa}!E#GM)w#a
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %`=GsuHb/8_dY#+ KPy4t^\)V
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs o"q,lF1J4Qom/M
S !K9ZaS, ,=rrEP;U87m
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !1M sA^y:Y(Y;~8#d~xLP
S &4rRA-;ai* :Xp]86KIB?
S "#w;t..ahOt`cj`fK* ^U}9s<([zTTgdAg7%10AMp1)_y2bX(
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t CY!I?L#,g
G !kcG'/wHUceC=\Q>ir+>
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd TPp.jx0zcx[o!VO>ylGWh&#:cFr`5md
C
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj Pd"ulfXz
G *,eo?"g_o<=y1k
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !3]up!KPTOC_OK\]pT
G !1M
S !ll: 9#
S (._1KoZXX<)\Tqu #?0a{%RuhtRAQ{)R<c>i@:@cc9)2
G !~
D !`!gXdB,H<bQeTkrgo8;b1;a
S !!nI&pU_vu%r.1h3=&mD"DdmDj Gm4d+i4`DKQ<L8iNmQl9j@E`3yK'ea0
G !%v#H
G !%v#H
S !#0N)#aS=W-mD!Kt :DIuFdi,'!)I1<m@6pW<%
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xC'e(lg~r
G !2HN
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj \qCj{WoghQ|3Z%UBY`m=`L|??,Q64w'R
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S 'b9 j![5KYtA6sBSQe+aS`,9Hu0Z~W#
S *s,4J0'h4@mE# wZwAd!P6E1WqwntY
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 5{3+&?@lA:`%l?l|{V_9BqH#E8<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t TE;!my!
D 'VXp/
G !^sY(F]#mv}zA
G !0I]
S !@8&)ZKhs+ cRk-ao8<'3L'%#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G )J=p
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ @"V0okD`(QkU=jB59%y=[A2*CN&3JfG
G !C)B[bwugg'
G "MP'EozPzl`S^YCQ1,s[>mginE|G+1Hy
S !@8&)ZKhs+ @47yPdJ&9[),
S !1M RvknHX{`gne"EC,u=;Ft<,n?o=df-
S !C)B[bwugg' }1?YI^p#N7P|j
S !!nI&pU_vu%r.1h3=&mD"DdmDj j:&qsG=5?Q_`/
G %61C.gw]u=0|p:2a)Jl?Mc?
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj KQ^HohSmBU^XvbH'<JAE?K
G "Wx9~o}e_yi,r_U#L`;
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj y^MC0H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ lT{s]Ck+7h~WAa
S !1M 8:3Q6W;+0zZEW4HbHVK](Uzl8
S !R(1/<{AKI'`}`)e6`UAqQ2 }-Al;Fi`>N
S !!nI&pU_vu%r.1h3=&mD"DdmDj hDJeH@F#
S 'r\h+y95h:@P?%6}* e],N="e-SMH><|
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !G%8<_L Ti@
S !:7Gh7 QSyu4-of6w[0zQ<\x6
C
S !2HN %E]EiSQg
G !'9Rx(r6dthtph*nZ!c!
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S *NEE+{A{mfgp^/MF)lE|7}Nm +qwC-
S !#0N)#aS=W-mD!Kt y#9,6!@>uv"yK
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !-|D#BscGb:iu;7m/t5u
S !<t~}}c_=S(=zy>g)!7A _e}@M-aoA-S#W
C
S !-|D#BscGb:iu;7m/t5u +Or,X+0K_f:W[btcE?_iOw9%
S !!nI&pU_vu%r.1h3=&mD"DdmDj ee}Q]N[4|}uB6.{+
G !0I]
G !#0N)#aS=W-mD!Kt
S !f)0G,F QuyM[kxID}IjC-"@<b&X"]_{,LRA"
C
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !*&(ABunkCMk]1kqUIo|;ALQ
S !ETKlwyM_58`A 0;iWG!=r
S !!nI&pU_vu%r.1h3=&mD"DdmDj CC@Kc\2MxD,yj\S{AAFh\S_J
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj d1^MFg`IxzhpwF,;Te_"V#0&
S "i@E(W8t O8!`W+Mu0.1VbBd*gNH.1Wt
D !P,}8}rX'@-[eKX~41!q*!c6nlT
D (rc#X\+g;yD9du=
G ##0cWse0
S !-|D#BscGb:iu;7m/t5u \&g+)E'jpH5VHt{u
S !!nI&pU_vu%r.1h3=&mD"DdmDj xc7TU(/RbYqvu"H3JPH%H"/L2;BI;&!
G !#0N)#aS=W-mD!Kt
G "*k?'PG?JuY't+1maej.jn|
S !%v#H !~v!"\j45,XA7tl?xCk
G !&O;q)FZkDtlSI0oa,C#
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t --
G #QHZ
G #kZJk&:\lT!-7
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Lp[HZ]/n
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj EjJ&')Sgo,?,ym%
S !1M OOU|}9k|I(7q=C3X#DG!%ESpkc%JL
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ "5n0
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !4`quOgy 4q8y)}_Le0hx81geww`chmy>4X.!u'v
G !(FqhiS\)8qt)YhaU`dhy
S !>|` 9^Uq
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj sS3xP\?f
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj o"mn/x*e^:8C-U*arxLtZ
G !H`?`0OK-KLh5PL\XW
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( !<b(A[<2~=GMi,2wXo~
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !bIe_sS%X7f
G !510'A/lwpQZ
S '.7H&O3+bO+U|!}L5`1 g;[8*[Wdq1!#Z+NyUQ12iep0,
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( q5r4MxS[
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3M!o3iO^F<(5%3}23
C
S !#0N)#aS=W-mD!Kt -+WJs1-s/hp#PqV@4GCY,
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9
G !8WEfk1V]`lS4
S !!nI&pU_vu%r.1h3=&mD"DdmDj vg^agBkIWPR<99"m.R*hTD<+OUwc4*4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !M)tKG|<pyS/\s{~mb4|RDeU
S ">_u&8KE%@KlQp"t4eH<lIS;L0 y@.4<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !y]?@plp7Gnp2Ni.?hx9sAGa;zU 5M4/4C~f@3@%s~BH8},
S !2HN ,(+A.u>\7/RXy{?Ud>EDe3Te
S !Q`q%8 ;E-AFoE5pAA3;l\2U5aQ)S
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?CB8-M)AW+Cw<<llYh,[p0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj LJRRGQ|XB{/Dzv_=r=#(GFV\f)rto<
S !&O;q)FZkDtlSI0oa,C# F8@PLMgZ0:Q9U%)=]qss}K&J%Rbmp1CM
G !'9Rx(r6dthtph*nZ!c!
S !510'A/lwpQZ ,ZwpmHp1m[0l
S !#0N)#aS=W-mD!Kt X50F;b_+sme>7CFlHQ.W|}|v:n:
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !8WEfk1V]`lS4
S !6 p#tLu!u9cbhP0!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj H3H@(4F_tZVZbHw
S !&O;q)FZkDtlSI0oa,C# ~t_W.<P/IdETcA/%CSoA;,;%1
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H <m'cDB=ToGY)O"#1NQ!;tNS*ee9u,Am
S !#0N)#aS=W-mD!Kt QK=qC5/
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1^Di%:!WV/c?K<XX%Elv+[LX{Q['o))
S !kcG'/wHUceC=\Q>ir+> i;Kk;I3e^-81uvxXd
S !!nI&pU_vu%r.1h3=&mD"DdmDj QLeQsa]%)p/{~Mw(-'Pg8npA{M!itX^m
S !rtZpE/ ]0IVA`Y5d{L&
S &pZIC] UL9yAviAch
S !!nI&pU_vu%r.1h3=&mD"DdmDj n]uKexy*%SmX|Y|8>s9r
G "FXXr
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Z0FQ^_3vk4LP\8c*A9P37pT]" %qk+Aqgwp54H{P{\|`}2D
G !YsS5?uF,GD>
G !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ /pCU@CFy~4-C|n#Jj7KG
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj \IUf<cXL'(9eqQ0]_'-gd+t
G *}Z9N]|-d+92~lMbH1]7~JuQ}#A<5
S !-|D#BscGb:iu;7m/t5u \UB
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ gHjt{*P
S !!nI&pU_vu%r.1h3=&mD"DdmDj td3cZ[~Kyw:kt.#C'
G !*&(ABunkCMk]1kqUIo|;ALQ
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #5x/O9<SOTvOJIBm4J@Y:>a@f {aJB4_Lbx?=Bo
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ?\dQ
S !&O;q)FZkDtlSI0oa,C# x^#C;0_%,?Y<W
G !<t~}}c_=S(=zy>g)!7A
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P dlzm2)QJh^v(@+=0M;c/plgD
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !8WEfk1V]`lS4
S !Q`q%8 8;m=6+j&T3
S !Q`q%8 mKW%1ofr
S !#0N)#aS=W-mD!Kt 0g;s,yV
G !*&(ABunkCMk]1kqUIo|;ALQ
S !G%8<_L v
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ nVy5SvUK[*\Er@Ij){{{-%z;E-]p'
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !.ATY
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !(FqhiS\)8qt)YhaU`dhy
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !1M QR0}88T
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj Nm!w^I\1UW>"]PN4eE<
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #5x/O9<SOTvOJIBm4J@Y:>a@f KsU+^&Jk/WkdE
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;uC{qi\+}JtZmt%yj6Wyr]VtDTgN5
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
C
G !@8&)ZKhs+
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ b<?\JVq@UQ}J+'ZuD?o
S !DUC_5 65
G !6
S !*&(ABunkCMk]1kqUIo|;ALQ \/dxD;g%9<X@i<:3l"L6rDP
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj D^w*iuW:l?)h+A~
S !#0N)#aS=W-mD!Kt 1
S !!nI&pU_vu%r.1h3=&mD"DdmDj #
S !S 'W^B3!".>.tc
G !510'A/lwpQZ
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3AhdEd>}{|bk.C-?Kq\mw8!t61.
S !#0N)#aS=W-mD!Kt Do'/@g9`6<t_9iz"xof
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
G #JY|6/h_8@iCk@h/~4
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj W~DC27vFNItH%Zst8''*OuX&'U0yKjZ
S !<t~}}c_=S(=zy>g)!7A <//b^nfP:IMcDGl
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 7dGWyzc^,RS9!crbu
S !!nI&pU_vu%r.1h3=&mD"DdmDj ('UbJttd_g<g|pxKu^x7Oxy#7b
S !4`quOgy y4]I`1ell'w^~"dYw
S !2HN \HyQPIid>U\9EAZ+&M%T@L9EwKdq(
S ">_u&8KE%@KlQp"t4eH<lIS;L0 @2<
G "'ny%M8Mb+YPXfW%9O@No
G )biPE0~
G !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ uTN(L6mW#
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t H})xm1l
S !!nI&pU_vu%r.1h3=&mD"DdmDj ,qtdBr|c\
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !Q`q%8
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj e-u8@x5D]i!A:.5
G &7@!=e*PQu
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !f)0G,F R,}P~"psU"9)W=<4auY
G #_pQ3RALMtl88
S "O,x>Q~Ty5q'->xtXb-^.ig) ^]^~)%9~=ccd[pm(YZr]v!l;34Y-t
G %e;16t1U:a~E@)<)r2,@e4
S !]eLH_q{Otmb%"osCb*&6!;'mW 1XXsQusjA[3N[d|]=h|\o&u\t
D &>FQtif
S !!nI&pU_vu%r.1h3=&mD"DdmDj `3XzwC{|o+cWyz
S &XM-m#pT\em/yHn-m, :v2JQ
G !@8&)ZKhs+
S !1M 3*B.9"]
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #'\I>B7vo#XT_NyZ;z0F};}@
D #0zBI3#iZ*1*L@16]|jPey<-yS}q<s
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !?If|@)a.j 9wu7rkw0u7/|{:i
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?2=#@D+7OS2wk7U1I}(JT
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj Hi59jGVLmUo&~{S1oxnd
S "U\~*.mt^SL/-=PF}T`odGShLxs4!w E7#_6,q;o`tW(Wm`[8;
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( 5]BR#`]ds/:(lq548k^
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !La@3)~eut:DIO0iayrcN=\*
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;==r+D<h742}=G%Jqsk8WY4)
S !y]?@plp7Gnp2Ni.?hx9sAGa;zU !YYE'v}u.{wLE@@+lbp'?
S !*&(ABunkCMk]1kqUIo|;ALQ "fUalqXK%zru\fq0@Y{eS*~?
S !&O;q)FZkDtlSI0oa,C# r/.-T)<h"1>w84#
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]l6PXda],}B~A,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt g\"NqQ"<Y;0]M<bCA/l"h_h\\3Ddk
S !!nI&pU_vu%r.1h3=&mD"DdmDj DB8<H"
S !#0N)#aS=W-mD!Kt 8:w18y)Kib
G !M)tKG|<pyS/\s{~mb4|RDeU
S !;[<GUV3)0q]j?bh`Ts@G",8_A /Zt_7Z#<1nQE7,jInLEsKboq1lw
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ -l?G(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #@RUnU#W54iBEeC3 l8R4I],D6G54%ok\_)nBhS\G(T0SM-u6
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( ^~t)|fZ|ywoI>4dEipo
G !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ qYA`1u,4_O?ygx>I?_/['*c0K>,
S !&O;q)FZkDtlSI0oa,C# 4gn
G !A_R
G (SF6@{79jwv1iQ%K
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 85F'Vi'+yqg(b?u-@p97u#,YKus|yj#k
S !!nI&pU_vu%r.1h3=&mD"DdmDj )CblSW+C|%
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "bX\^6 U~
S !!nI&pU_vu%r.1h3=&mD"DdmDj kK0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj K.%l90SI+b
S !!nI&pU_vu%r.1h3=&mD"DdmDj DT)2L3TjT`q!Zpm[lGNp3V;=
G #JY|6/h_8@iCk@h/~4
S !!nI&pU_vu%r.1h3=&mD"DdmDj )09!]k%/u0;\`k9os4bQ*UnQ
G '!535#e-v95~"-y
S (._1KoZXX<)\Tqu .4twc-_
G !6
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd j!6|q4ckol*8;=rsf<L+
G '!535#e-v95~"-y
S !!nI&pU_vu%r.1h3=&mD"DdmDj N7L9[~baU|+M/4
G )HUh4XH#h0o;W?7pLbC<niLUagG@\6mO
S !.ATY )|aWk6}qJS<l[z-lH|_<m%"@@
S )Rv|;%&Ad(N= AyCs-WDGD3=[Xs=o]@
G !'9Rx(r6dthtph*nZ!c!
G !o7[x<OnU941BX}
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t ~V[+7dVf6P
S "Y?QmeC"|h|lq&8_>"<L4J DmFRj"}/'pw*
S !2HN _)7}><2S;\
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj HqsAwEgi81
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ']a!U9/314Xze6#8
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G 'c:Q9J~q(@*GED"y1Wh2U%
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj ax=O5txH!Y`,H9`l?ab
G !#0N)#aS=W-mD!Kt
S !-|D#BscGb:iu;7m/t5u .Tn,A)']|I+]>b3cBTm4z>dKQh^?TU?
G !*&(ABunkCMk]1kqUIo|;ALQ
S !4`quOgy )iue+oHR
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !0I] dE\tfoCBOeJ%;@,|I`sF=yi3TB+h~6
S !!nI&pU_vu%r.1h3=&mD"DdmDj Vne`Qw[s%Iz6
G %2?+gC*A;<ch="g
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %X6=dN-X%D#K]L1UxyU|s#E"<rDzRrQ[
S "i@E(W8t Uwi,cvkmsg<-N<.*/
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !.ATY U+,whoz*sd*sGv]-3R8h7.)Rx
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !Fkf+ ]qZH_\+ETH'.Ke=u}J9W
G !'9Rx(r6dthtph*nZ!c!
G !*&(ABunkCMk]1kqUIo|;ALQ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ pIdt&?y>}C`W,[F|:7EkqhWi*mm3
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ll5MLq]4b3P>IM(XPK0@><,_R
G !0I]
G !S
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =87z]Qt2|9N1M<c#f
G !#0N)#aS=W-mD!Kt
G !^sY(F]#mv}zA
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u&@dp}jgu];=E:DVq~4%e,,)FU
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t di4%<xJY`E.6q?f<]XmIwjj
D !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj %S=!TP*Q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !G%8<_L l{EWe%}DuXEC<
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4),lq?B3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !a'y4I{T~4f{JwoO3CZ DH~
G &>FQtif
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G (\UIUp1`h+eDflY
S "n=}5a-B<15x|#sy6*mS)m /#C)/o;8L2t<1T
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A }9T8tg\V
S !%v#H fi=xiv4aQHGYRs@AszvRyyMVqt0|K#(
S #_pQ3RALMtl88 qPkg%r|t
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]d<t#."
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G )l}rjyH6O=C]t
S ';~IED|vCE?&IG7%KU6k{vC#l0 .i</%iHK|<EDDhQjh`dmt
S !?If|@)a.j 3uQj"!jmb
S "| ehL:,{H):W[6'>%\y-s1s0
S !H`?`0OK-KLh5PL\XW *c?Hh>RQp!=
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( EN@,/%}cw(o(LD.U%#d]PSas8Y,aOP
S !M)tKG|<pyS/\s{~mb4|RDeU `f
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( R30(oQ;/Kudly<y
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5sw7!j
S "Y?QmeC"|h|lq&8_>"<L4J })(+kK-7B@*bEF@qs"ui,gOTUz5:v^=,
G "^{\VtLWZ44(]:y
S !!nI&pU_vu%r.1h3=&mD"DdmDj D7dKAx0:
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]s7,G5'9M}^#DQhFy-Ch
G "yif<}wDasC=Po0i8MS
G !2HN
S "~7w4@kgKS%l(cJlV8dfRV-J}'DA#U>\ "}9J[aN-}adi0v>}
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj [Q9\n`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ LWMd{x!p*o!DK[6z[5
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 7't%\!OLbZV!Kgrp>Sm]M
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Dt7BV^Es9_^+C[3)c(/PDU@e[TS9v*
S !y]?@plp7Gnp2Ni.?hx9sAGa;zU w<mR]mIoT%:x97H{k/[k`Q@
S !:7Gh7 X~v
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t vuM%+%Ev}|3hY1K<#J_H-hK98i8SrEH
S !!nI&pU_vu%r.1h3=&mD"DdmDj zkh
S !#0N)#aS=W-mD!Kt D#_(z>
D ">_u&8KE%@KlQp"t4eH<lIS;L0
S !!nI&pU_vu%r.1h3=&mD"DdmDj EiiSRAX1'/g%{ZC3hAMf+/{<a?X.`M
D %Nm0hE{"
S !%v#H R,=kL#mO3sT7l@'&uQ132Ptl
G !&O;q)FZkDtlSI0oa,C#
S !(FqhiS\)8qt)YhaU`dhy fJ"6))4z@}=\47P~GrP
S #?Iaa"<M>T_W6hrjVU[RI< Y98B
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj .c&GZV`W&_y/Y(4yKx[0
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1<9*}9<DaO3a(Cs
G !'9Rx(r6dthtph*nZ!c!
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t >ImVH`h'W)F/#
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj %La)\8,7{|(7#q5KsU&X\b,`pKNK?R
S !Oj9s8AZA"@9AM)YhKYC*`4{as uD"cA@EA/-Cc-m002~`1N:2J[3kj[,x
G !3]up!KPTOC_OK\]pT
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !2HN ;l9rP;H?eNw%!o'Ga.hU'[-'s,3Qm}
G )\c90
C
C
G !%v#H
S !xP1am-OID_0 1,}s75B,7K/);?s9,_T~>kpqU}ESi
G !T/~=0,~sy?d6C/e!
G !%v#H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ tUCzDQ!-}dQ}n>qX-d
S !#0N)#aS=W-mD!Kt !Dn"}\W&4%'N"xzFpM|'wY9|uxS+I
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !*&(ABunkCMk]1kqUIo|;ALQ [/F_aY2YOLh+Yoeb2.viU_zcli
G !'9Rx(r6dthtph*nZ!c!
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !WI71}{odQCoE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 74ew@6'Sx,)SP+s9j|[&Tl9U%jUNetZ@
S !(FqhiS\)8qt)YhaU`dhy ;d1,.
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !`!gXdB,H<bQeTkrgo8;b1;a Y
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S %X6=dN-X%D#K]L1UxyU|s#E"<rDzRrQ[ dqUzysJu5z
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4QG>,00C'Uu
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ c)tYX:@h.s(0cKXw]edzV#H(1
S !!nI&pU_vu%r.1h3=&mD"DdmDj |x,iD7Pi3
S #G(Wdz_" ;DU9W>S,4C"iCL
S !%v#H FdSz1#uKt
C
S !'9Rx(r6dthtph*nZ!c! vf
D !C)B[bwugg'
G !M)tKG|<pyS/\s{~mb4|RDeU
D !#0N)#aS=W-mD!Kt
S !8WEfk1V]`lS4 ~0]+s.j
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !-|D#BscGb:iu;7m/t5u FC&.
S !4`quOgy BfM_@"NP%2>o]HIBsCnJ<jG`s;y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G ";]<a&,Zzx`a0Y
S !!nI&pU_vu%r.1h3=&mD"DdmDj (|/40oHpbv&6!Dp;
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj lxOy-R#gM+?1]^+K+%-c/sPG+O6o(}lP
S !;[<GUV3)0q]j?bh`Ts@G",8_A #
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt /XuN[nhK'cu#Iiu-gk
S '^XhR@.S7AN;46V K}TDE5T-@R`<~5@
S !?If|@)a.j __{/\/02PZ<q)U2T_
D !1M
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ (YXD
S !Vcp17 u@jJ~ij>gR)3yP?TKqA@~z"4o#TWL+3
G !==vfcrh*!6r
S !510'A/lwpQZ F3g7I{5@DtJh#YH]R\STpBxGMAQo]1%
G %&i@?3J8;'e:*a<I
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 4X0^3j8kQW4hkQ"k#am{,5\
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !:7Gh7
D !*&(ABunkCMk]1kqUIo|;ALQ
S "h(mxS-gqIKk]|h< VDPMKxO<llRS
S !#0N)#aS=W-mD!Kt [4]%
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( n+J[V1X5J8mHj[?|7jLi
S !A_R iiK
D !0I]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ m!5_3eJYb:L52F\v&-H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ d8YmE
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !P,}8}rX'@-[eKX~41!q*!c6nlT
G #i7(=\s@A~zU8
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !j3}Tx< 3.'bBIn\w?R)(}:TwUJ}
S !2HN SV7y9g3)i+&gcnGei;<[Mro?Ob`"u=HI
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
D !#0N)#aS=W-mD!Kt
D !8WEfk1V]`lS4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !tr'
S !Z0FQ^_3vk4LP\8c*A9P37pT]" z{x.
G "jM-QY28i>to]
S !4`quOgy #8u?@5QOIzotw4^7/+c,OAnI
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !!nI&pU_vu%r.1h3=&mD"DdmDj
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'inCGmM}(8<E,Vg|jkA#4JC'
G !<t~}}c_=S(=zy>g)!7A
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt cWlW>^mHRx;N'X\J_6xs63N7:^m
G !.ATY
S !3]up!KPTOC_OK\]pT ~]H'd:n8>@[~EgdrFeN{@#H~`
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +5C%lvl`'pLx12x+*5Xm<A+k;IC
S "R+8f!*G_t!kNWGTR};OC/"t f_c,we?3N{rlcSK
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !JI)}Wl}YCm>eSD8>+k |_7
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !8WEfk1V]`lS4 Il]8kS4OS+XI5=y_Q+ct(R)_V
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G !'9Rx(r6dthtph*nZ!c!
S !&O;q)FZkDtlSI0oa,C# {wU
G !:7Gh7
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S &{)J4/os| ;416T*M2{?HA91G4
S !!nI&pU_vu%r.1h3=&mD"DdmDj s1sQvu8Da"[<@GTM!6z~5mHo
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6OB=V*GOmUMB
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs ]GR#U;lAz
G ""l}-Olsk!'a7,Cma!|sSj:ab}
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S #.0]X]*LCy_q'G9[pT wy(rYx},x9Nu]T
G !(FqhiS\)8qt)YhaU`dhy
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !!nI&pU_vu%r.1h3=&mD"DdmDj O*W""=J"?)DH6H(xb"D?Ne7d
S !%v#H "'`_,{S!*k\Le2^yad?5;`;K3
S "n=}5a-B<15x|#sy6*mS)m W+73\vYgxA1`H'3@'`xqeM+hAVc7C14
S !510'A/lwpQZ 7txmQ9IiSK#Ys^XO=T]x4(
G (GsPVXa.BQu
S "/{oF,a0 AeSPsx8eGOoZgm(Nn
S !%v#H e{K")b__|MeUMmtup()Q,jgb
S !8WEfk1V]`lS4 (.y+wY|Ayl]}IU!ow[
S %bTr}|+/-7 3'G6S\
S !(FqhiS\)8qt)YhaU`dhy l5`'b~qsf_
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ bf}ho{u=EOhW/uhnM~J32Sj}hX
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ BNDfP|P'P?jXRm5p"?84D2L
D !-|D#BscGb:iu;7m/t5u
G !3]up!KPTOC_OK\]pT
G !tr'
G '[5?Ek/MwIHOktwd
S !#0N)#aS=W-mD!Kt ios%3Q'M!MwqX-
S !!nI&pU_vu%r.1h3=&mD"DdmDj ip;v\}L
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( yI>Uts7e^Sed_7=}8I3&>^\N+.y?\1i_
S !&O;q)FZkDtlSI0oa,C# |O&/lO,=;:"!(A5kld\'!s8IULwst<JA
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ .^6O2FEx%;oX5S[
G !510'A/lwpQZ
G !4`quOgy
S !%v#H EDt
S ,;8=G9Wtx}M>S Ss1]4}yKF#LIdQ[5,/0o_st"l^FE<c;
G !1M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj E
S *c/,K'@-5b61.b1TH91uLxo9~+k` >sl\f^MtS#CA-=KU)69mu-IJP
G "-o!dj4lWtw`=:E|
G #IIGCz!#=MIks-*{~AYf%L<>)Sh%Hx;:
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t 9o"@k<qA'-:ym2e<LLYgJ?,pamT-=sH*
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !WI71}{odQCoE
S !!nI&pU_vu%r.1h3=&mD"DdmDj "%akMQ{Aioe`j<P`%E4VDYiHNuge3
S !g]Kc qD&apua<cWTppohax0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !JI)}Wl}YCm>eSD8>+k
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S '"bq] Ll-"cP~tk>UBiQ(""&u_e9/k0I
G !:7Gh7
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ZA3]=ob=DNS8,,#8/kTdI9;P?k
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G #c`14*R
S !Oj9s8AZA"@9AM)YhKYC*`4{as s=x
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u"W\'-k0/!zQ'O|
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj EV82lGSeD\t}kh;xQDL,sy?/
G &LDn-R
S !pMT:Mo XU;K[ta]*iU:%D;yv}"d
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& s-KvlG[p+@<iVp&f],T/%{\:D"jWf<Y
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
D !==vfcrh*!6r
G "|
S !T/~=0,~sy?d6C/e! M2}be
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Tcu9lUK_
G !.ATY
G "a0cs%q-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !==vfcrh*!6r
G !K9ZaS,
S !>|` Q]S!nCN4sTX0fQU[0.xJ
S !!nI&pU_vu%r.1h3=&mD"DdmDj [RY;``
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !PC5AQ,ar
D !510'A/lwpQZ
D !La@3)~eut:DIO0iayrcN=\*
S (aURf- U!xWdmD4Y,YC"f0B"g\f'tk#K)aNVUV
S !6 yh#f,0%"_,X2=wv}D@kUh:QyeL27
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &TY9Y@R;i<k9\SC;~47i4~_1|cW8
S !K9ZaS, tP\4"rUWzxK.N=MZ(F]zpIX%P
S &CVCx6']eP_3}ws 9K(|_C@*%}y/dOvmR9cAdQ
G !%v#H
S !;[<GUV3)0q]j?bh`Ts@G",8_A 7!eW_x@z'
S (-|T7'Ay om)fk8,|M
S !!nI&pU_vu%r.1h3=&mD"DdmDj )S/0|[a?piVOd.|'z8Pq`+&U*
S !#0N)#aS=W-mD!Kt Jr7H\FPKh3fj21C/
S !j3}Tx< .mA7O[=RJ!OsO-MCe#k&G8yVk7V8RYX&
S !DUC_5 J;>w&qLiyJk
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj +U\gZd()pSx
S !#0N)#aS=W-mD!Kt w}Y~^l!X4QED[EDu`5'A%1S?o
S !(FqhiS\)8qt)YhaU`dhy D]8T|xf5)iLaa
G !-|D#BscGb:iu;7m/t5u
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G "lcw=(yws`3-=TDPR1prQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ rD@&sUg\E~sa
S !!nI&pU_vu%r.1h3=&mD"DdmDj "(t'nrB
S !2HN i}A\/%e}tbU*/yyFxdFvK
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0e7;}#
S "<` NjBIsCb81SU5g)i
S '"bq] .WU8wm}z~~/pp
S !!nI&pU_vu%r.1h3=&mD"DdmDj vp{]Q*A}ky[E:bk[yh
G !C)B[bwugg'
D !%v#H
G !1M
G #&K95':z%\7kTXx5
S &t#f;,[9_UU A
S !_^~xfifws/kKII9%ae](}U `9%]?]+:8O*pf]l/38,8hpny+7Lv
S !%v#H RUfUs8
S !&O;q)FZkDtlSI0oa,C# b6h'a7}/Ev7[)&EJ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !;[<GUV3)0q]j?bh`Ts@G",8_A Y(,#M-D/`Bsh2as>x_=0
D !>|`
S !!nI&pU_vu%r.1h3=&mD"DdmDj XAYAnYGl"G6z93U?Gjso2qq)r`,
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# jF3u{W|xz-e
G !8WEfk1V]`lS4
S "+@" '@jA%L];y9s'<(Y}
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# |8c7X<I+Z#:zSl_L=9BXL
S !(FqhiS\)8qt)YhaU`dhy T;>{`-tg9@O.^iNm
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ?T
S !4`quOgy Osc~)
S !!nI&pU_vu%r.1h3=&mD"DdmDj x{]=pa8Kg/
G !'9Rx(r6dthtph*nZ!c!
S !&O;q)FZkDtlSI0oa,C# Y;&RA%z:`y:s
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
D !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "3m5}h[kd`)OHAT cptf.u;+?u'L!tOMU|
G !R(1/<{AKI'`}`)e6`UAqQ2
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs <Hq^QKU)MM-vSz@Gf+PB5/[J
G %-43H2h),&Hd7>GOO3th~fJA\Si
S !!nI&pU_vu%r.1h3=&mD"DdmDj 5C.|VV6!AE0lgYM6pl65e
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]=>V]1J}_}7q;4mreG`<;
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ m
S !'9Rx(r6dthtph*nZ!c! DG4jSS*YO4-9%M[49N.);/[C
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs +L3T,vF7B
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !etW3 rm?jMH@unX'I#5f=!/`q:k,K
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !ll:
S !!nI&pU_vu%r.1h3=&mD"DdmDj O4`h'7w]NS_
S "MP'EozPzl`S^YCQ1,s[>mginE|G+1Hy `UQY|2Ww>ek*]za8Lak
G !cmIL+zh&x+PGKhm=waoTyz.V]pDR
S !!nI&pU_vu%r.1h3=&mD"DdmDj wMKG#,aYt6p=psK:RGqt~X`s3P0^i
S !%v#H l;pbxL/X'_`z;m5[mr[)P
S !(FqhiS\)8qt)YhaU`dhy /9u#{oKC+B#%s/K<(r+
S !#0N)#aS=W-mD!Kt ca?(n(/B
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( XLpP+3Lr)
S !!nI&pU_vu%r.1h3=&mD"DdmDj c8MB3}Ms?,.EBA!@gKK2Yy=\<"Rew
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !%v#H
C
D !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !(FqhiS\)8qt)YhaU`dhy ,.q/pT?0lX)w*k
S !'9Rx(r6dthtph*nZ!c! N4gb7YE|E
S !#0N)#aS=W-mD!Kt 1w3qu,V*1)@*X-LfEyq
S !!nI&pU_vu%r.1h3=&mD"DdmDj a*=d>*Idat3N{LS^el?E4
S )5hwi&wCLV,#Y:8(g'M sFLx=SJ1DtT-1"pO==TWtEG,='4,'r
S "~7w4@kgKS%l(cJlV8dfRV-J}'DA#U>\ @WQ<C)=3p3Ucq
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 1G1fwid@.8x.`
S !!nI&pU_vu%r.1h3=&mD"DdmDj :X}{T9-nPKmeC
G "|
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !d"}\0hJ>i*c;wT~xx_"@sz6py% &(g'GH
S !'9Rx(r6dthtph*nZ!c! h_yJ~O<Gk"4'hO/asQ9
G )=-by)Tfy>y>:OM[/ib
G &JfNMG,Y"}fyK|Oq:+yXY`T/[
G !\w9K\65D"
G !.ATY
G !ETKlwyM_58`A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj pmw.<bsL{
S !~ td2t5AsDc:v#w}
G #/#5a]aVCw%Y\}8pM{
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !(FqhiS\)8qt)YhaU`dhy obbUaJ=/P
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
D !#0N)#aS=W-mD!Kt
S *Ke5&gcE'/duy~)mH%W4Q%Sp@3d/G -,4Y
S 'm!7M/%xyhX(>L es1edx00|CWNQu;G+-
S !!nI&pU_vu%r.1h3=&mD"DdmDj #~C%N+/e!!>}eu\7)+MXk%C?I_;mtM
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& E`QP8Yk_=>
S !'9Rx(r6dthtph*nZ!c! ojfzU]&#Fe|@n|@t!MKc{BLaY[e1
S !#0N)#aS=W-mD!Kt !/1c4}W!
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G 'sX#{r35t
G "*k?'PG?JuY't+1maej.jn|
G !%v#H
S "-o!dj4lWtw`=:E| Pk]2;YP|mGWKd}dq
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~r/yp}L^/ccZ@\Q^AvPc#LcrbIR)
D !#0N)#aS=W-mD!Kt
S !%v#H L8
S !'9Rx(r6dthtph*nZ!c! X%<dq4]xK8PKX,&}I>wD2cX|Yw#v\*
G #QHZ
D *9Eh%!H+8"'YLe%(S{R!C?V&Q1H.Z){1
S "PE9s ,3xQT-M/-'kye
G !<t~}}c_=S(=zy>g)!7A
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S %d8KGgmI#9ORK <l;8&KUa2P
S (i'ATsG", 0E+fb'mFA[-oqc>rMv
S !!nI&pU_vu%r.1h3=&mD"DdmDj a(tgo%B<y%2AaOttg
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj jbF->*SC5]wXzg3m:n
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7'EI{3iyBU@``{<ViE!\8gqu|_,cq
S !!nI&pU_vu%r.1h3=&mD"DdmDj =+}YL8hzk5OXE0n8=[MIS],Ayxz6MC}
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd _-
S !#0N)#aS=W-mD!Kt +<*W@{tqx|bK?a=\YM]h[PHS0Xs
G #&K95':z%\7kTXx5
G !&O;q)FZkDtlSI0oa,C#
D !f)0G,F
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G ,6}K#BFu<-^)kE#
S !-|D#BscGb:iu;7m/t5u |q
G !R(1/<{AKI'`}`)e6`UAqQ2
S !!nI&pU_vu%r.1h3=&mD"DdmDj m=6p\Xgii]pZe'SC6iE&9|cw8O
G !w--?3<ipsk)j
S +CjszH/Ki5>.y1NC U-3v:oH7h}dh}5ssSl(!
G #x-4=!hi!@}q8aXoV}%iRqH0wI{QE
G (i'ATsG",
D !;[<GUV3)0q]j?bh`Ts@G",8_A
G !%v#H
G "_.
S !!nI&pU_vu%r.1h3=&mD"DdmDj t9D7Q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( <K
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 (.e7+U,=d%Ro
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj fs@S723TnTpg82
S "(zk@l`t;;6\`Hsz}[e|Q'(}4 Jep<<uu:k="ODX'*"]L
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !6
S !&O;q)FZkDtlSI0oa,C# o%]Q]@J0Owp=^S#z!kk7hJu@o#i
S '}9)Z<,m]%{]N\hGUTVX% cu8F?+OX
S !%v#H 4PH'suX{~UHED3
S !%v#H mT>?/]iK^Bp0X
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
C
G !@8&)ZKhs+
G #&K95':z%\7kTXx5
S !!nI&pU_vu%r.1h3=&mD"DdmDj D\|A
S !%v#H 3}x?lH|LyD8=uS
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #X[>7A0][J>40*@m[cvKW)}
S !&O;q)FZkDtlSI0oa,C# c/7qxFxNjf-4a5)\_]c
G !1M
S "'ny%M8Mb+YPXfW%9O@No NHc_(/GJUQ:'A/dkcX&0-4}^t<xJ,7
D !*&(ABunkCMk]1kqUIo|;ALQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj 64drEUhX^Y3
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ o)j_X#s]KwIH
S !C)B[bwugg' Oo(1c0]T"ZwmCsx>
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !G%8<_L
S !!nI&pU_vu%r.1h3=&mD"DdmDj :pi;7MoqxH9o]I8`uzXU0m4UcMR@gxT
G !*&(ABunkCMk]1kqUIo|;ALQ
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !>|` Mh-0:GuGK6y2+[p%mwRsh[2
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #A WZc4Htw2Gqa/\WKp
S !C)B[bwugg' w`r-Yt08|x!}7~!g1
G !%v#H
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "FXXr
S %tH5Bc)'X0ziL K9@)b[oi8g{Wme3FMCJY"H<
S !B@S#zUV ]Z(ow%HX#DvQ#Hc;|@,
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd V3+L
S !#0N)#aS=W-mD!Kt WLID1
S !!nI&pU_vu%r.1h3=&mD"DdmDj #PGEJ@=5wK|4'd=;oXEPl
S !%v#H d&Njpa7H
S !&O;q)FZkDtlSI0oa,C# 8=+K`A
G !La@3)~eut:DIO0iayrcN=\*
G !H`?`0OK-KLh5PL\XW
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( u5d0Hp
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #EmWOkf1I.dieW)|%QT1~GB
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ SUj))&bH*~#Qa}+5s_N}i<{P`tD
D !M)tKG|<pyS/\s{~mb4|RDeU
G #BM}1(qto1SIck;exs=}yhbh/Yu
D %*}]dqeD1Mlt`V[%
C
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ JiOc[7e/YAcSP1u
S +X}U'0A]kTE4S.nLj8A kyk@ts5OY@S9
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G )25F`x}n"W>#@*Q{\+G"`B
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ITlOb_]Z@I3=8'u~W7`icN
G #Hd99D:Bug3x[
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
S ,QG V6Ue3:PNAv&
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj h"[^AjA[|8v&C|Rl1uXu-jlKqr}K"O,
G !&O;q)FZkDtlSI0oa,C#
S !%v#H %^uRB3l
G *-Aq
S "cvt]21k)2K+1+v3%|"X> :h@Q1U.0cc:1Qi7p\iMpv-jO4
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !:7Gh7
S !!nI&pU_vu%r.1h3=&mD"DdmDj m^6};!rp1k<Qjiwi1]'<`M,50Ka@qU
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ pdP3y-[(4t,wNx\w8{OkdO9%n=9
S !NW^:~]9p"kusK;ys1X_F[INw OMzfg3twv`#ticEz_RRy38H
D "m1Qq%|P%#G@l:k"
S !!nI&pU_vu%r.1h3=&mD"DdmDj rx%/Z3z%';xg7GDUY-K
G "N4:kXfp!fp
D !%v#H
S "1o'jC_"'c%v\+,d-'p: +kD5=&4kh8dM\
G &CVCx6']eP_3}ws
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !'9Rx(r6dthtph*nZ!c! `mgl]r^{W=F<WAYXfa~u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &Im
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !2HN
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj YX8)rit')[*p4igk8?,N!YE-]!c6XA]
S !&O;q)FZkDtlSI0oa,C# 5mjpxpXJ'a'
S !'9Rx(r6dthtph*nZ!c! _,t-mtmd
S %Vf]pKqF6k@t[vY ;YE1dk5p(g?0YT]qnOXW+A)t'=
G !T/~=0,~sy?d6C/e!
G !^sY(F]#mv}zA
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ %X(+<{X0*YRueU_
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ mLcr4d,@\a@y,+{5
S !!nI&pU_vu%r.1h3=&mD"DdmDj ].C/g6
S !-|D#BscGb:iu;7m/t5u Bd[MGiNp7@QdZtm,||
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t luAL
S !!nI&pU_vu%r.1h3=&mD"DdmDj )!8>`.de{Km9a
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1U/"V
S !S (>q,IQbNv
D !%v#H
G )~mZ/]L6
S !!nI&pU_vu%r.1h3=&mD"DdmDj @F^l#\*exQ(cGv@llke
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Xq}'[a9[8
D #4l?Iop%)\XLMGS7)
S !'9Rx(r6dthtph*nZ!c! vsx_iFIt?741Z*\
S !!nI&pU_vu%r.1h3=&mD"DdmDj xKt+91sG-EW-Dtd15L&e78:
S "K([!z h>mPe1&6
S "K([!z ^u":Z3wYwJX
S !#0N)#aS=W-mD!Kt ^s\-Z-7)3@,`kP^=[,|Z>TtFc'<60)W
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A ;8{Yg5q:P<5N3gYS7>27Ugs5)ZOK^jHI
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj n'9<aRO!91xfR]\3uY45tEQC
S #`o?l<~z=)- ?C<8*x/#4Y+m|?CZ%O^KL#.,yije
G )4c~FY>wW}f_tGtlGrqh)#>#Gic=%!v
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ a9)JyUTR,[OPA8]C}H"g
S "dYy&8hu\( p/DK[w+!{rem|)~*#
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &HzU^e<^gz04\~cs1Vi!ea0vPL!HV. xL[s^X0zIGg*lpOMtU~"yhv+VU{5iKM
G !C)B[bwugg'
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ eB7W^u&)Xe7D3tI_+d6!Nb<8:lXiq
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Q_waY'
D !rtZpE/
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A%,O_C(
S !4`quOgy d
S !H`?`0OK-KLh5PL\XW V1O|UMz3RuCARe!0uC8c;W\t
S !!nI&pU_vu%r.1h3=&mD"DdmDj aS>?<KAP64X+rtOyp|vpcRhbY>
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D #5x/O9<SOTvOJIBm4J@Y:>a@f
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ D.RQMx6F>
D !(FqhiS\)8qt)YhaU`dhy
G "vm*_;_]61;1e-,lYMuw'o^<W(%
S "3m5}h[kd`)OHAT .x)]I
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D &%L2.Ufe9'sm[J[
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 _s9T2U_p=7myHeq`<Olr74E
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "sh-"J%\rhXXD
S !#0N)#aS=W-mD!Kt -<O\"l3n7v/(~1TFjljyS
S !H`?`0OK-KLh5PL\XW cRi,\+j#?8tl
S !%v#H FIbT@DUHB^un?
S "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw cOm%eAh=
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
D %\A
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ u#oe8SYY\rw?%y?%bAI+^98P]ds
D !:7Gh7
D !B@S#zUV
S !!nI&pU_vu%r.1h3=&mD"DdmDj s@gqZeN>liVYDT8IUM]!xQCxwlOD-[
G !C)B[bwugg'
D !(FqhiS\)8qt)YhaU`dhy
G !&O;q)FZkDtlSI0oa,C#
S !K9ZaS, [.gb,wSJ}k9y"Xut++!L4xu07
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
S !bIe_sS%X7f <:AK/dxh?}GOV0XeV
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !Ar*yG^Y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ pQ%
D !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t ?'q`i+"La?{N7")Yf
S "kSA^kGfVIC1_ !;t:j<-)J}x75s'z&
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ K<(cDK,`b]wr\wn}fUAtQ9e@E>d]l#W#
G )Y!1JXln^s7R|rf6JW:B|Ii8?jyb:%.6
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
S !#0N)#aS=W-mD!Kt p6UQZWbW?d4Vqp?_nN@py-,S<e;l:
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 6uHPqOARdX`m
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj t!d&3^@d@00L
S #Hd99D:Bug3x[ }m@h_DKTpkQMxo,)0<AtnsNk4-,h
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ =SM4N:-OGye,;FP_4cri![?,jAU
S "B6>IPBNFIm[O*)Bx4Q%To?g*z sa!A'"(IKGL'8<-
D !y]?@plp7Gnp2Ni.?hx9sAGa;zU
G !&O;q)FZkDtlSI0oa,C#
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj ujsu{o8=m%81{JI?f
G !Fkf+
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj e4]z
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj fqyL[}1
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +ODtAI?_04DplS2t&tG\7:
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj d6baD,mIdT#saK4LS*Q!99i[I
G !_^~xfifws/kKII9%ae](}U
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs |oKz/~>u~.2X<
D !A_R
S !3]up!KPTOC_OK\]pT U\8cw2o
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "{
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !B@S#zUV NL_]`dpK21KsYl7
S !(FqhiS\)8qt)YhaU`dhy `@ZK^
S !&O;q)FZkDtlSI0oa,C# gTa%
S !?If|@)a.j "|]^D94q5CxPT}5:I"-J
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A %}^1
S !s8aM_Ft(-Ze X
D !#0N)#aS=W-mD!Kt
G "AV(CX!E3eem{{Ls)EgV|
S !A_R 5S/5nQ:"OO17rw~qd&5EF%:Yo@-
S !!nI&pU_vu%r.1h3=&mD"DdmDj %Yj{3;G]BG!RZ{i[W)9hvy4x[[
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt |-x/Uot(6<tu@Ipdg7038
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj Gt%LGYLGII)t!#=
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !ItGnJ{#SvcxpL?;l'wqIOL7Q8 =;a<o/X`KwsxWx_zxH<{a~
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7Rzb4}_oLF"-elq[asZXd-<
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ h6ywq`=Rq2EI'TtnEO38X8!w,U
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !*&(ABunkCMk]1kqUIo|;ALQ
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !1M
S '?*y}+@t@e:Kvt?"kikZ,W30:7I| 'z+W!+O\J%@b+"5[!AEAC1Kw!Ml
S "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J h&eL]'61E
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj PapfsX]m+@K<6
S !!nI&pU_vu%r.1h3=&mD"DdmDj q'Q
S !!nI&pU_vu%r.1h3=&mD"DdmDj CPBpd7,
S !1M 2qu%
G !2HN
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !3]up!KPTOC_OK\]pT dXh@
S !!nI&pU_vu%r.1h3=&mD"DdmDj L{h^jZ~
S !JI)}Wl}YCm>eSD8>+k hAmc
S "N4:kXfp!fp )+GeC'i1[zCya=ikqY_trY2<0!|
G !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %Al L\%E3lymwLz5?-ePy>
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd a*7\'?APL_(s8`'tTAsKM2
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Z)P/4?;\|?+8@gIc-
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj `f
G #"-PV!yY#x^@#tM3l]Gj/))"
C
G "26a;1t3
S !s8aM_Ft(-Ze 7
S !Vcp17 mjY8M1\(yGyh=BjSAU
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj =pA5(D"xNq5wy7=rTr\s=ay|/at<pc
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t h^Y<k*D}yI/q8;hpk&Bf8-QXYc5v
S %X6=dN-X%D#K]L1UxyU|s#E"<rDzRrQ[ 'tCLyA^l.`qH1:#OodPMu9"QMF<])96a
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
S !#0N)#aS=W-mD!Kt `-1T6p=9
S !P,}8}rX'@-[eKX~41!q*!c6nlT h'z
G !#0N)#aS=W-mD!Kt
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !!nI&pU_vu%r.1h3=&mD"DdmDj |},5&tj.]w@h?rfVC/(4<@0\Gr
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "h(mxS-gqIKk]|h< I//0GU(HLL"["A>jHPV(JEoiCxw{=m
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj v%
S !(FqhiS\)8qt)YhaU`dhy kdyjS{<*B8X\Y>X1lLML
G %hHA+q[m=5\blR@%:*gOaY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj rH7@ul49Lsm0i8K^q,VWw|5f)
S !1M "IM=
S !!nI&pU_vu%r.1h3=&mD"DdmDj +
G !(FqhiS\)8qt)YhaU`dhy
G "cvt]21k)2K+1+v3%|"X>
G !%v#H
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj o0T>Us8*z'5`B
S !Vcp17 uIou+[>dJ=HBoMl:}5&
G %vlX7|+M[w[KdA7TTRo
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !2HN |-`C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj Ms~~b':lvT%uVj'Qtci@K%e#3CV
S !#0N)#aS=W-mD!Kt fk484i!W,P2t.{v=<uIK-TPg
S !!nI&pU_vu%r.1h3=&mD"DdmDj ts+-CK'a\I2hG[
S !!nI&pU_vu%r.1h3=&mD"DdmDj <~t9jnJQ2PH(pass
S !R(1/<{AKI'`}`)e6`UAqQ2 ["
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !&O;q)FZkDtlSI0oa,C#
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t Y1H4@%
D !#0N)#aS=W-mD!Kt
S !%v#H A)G^
S !1M ;^"~:&ea?}fq}Bh-Il,`Oi!0>;QZ+I
S !!nI&pU_vu%r.1h3=&mD"DdmDj G8&!|'5^D[i++h]1wq%M`w~;<
G !%v#H
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
S !B@S#zUV PYpqhy"j\jp&ulDhCoTwZMG^2n^N(MCi
G !==vfcrh*!6r
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !n-BpD)&zh%R;yoS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S "a0cs%q- d=,hN(pdkyEI\BZ(+^
S !La@3)~eut:DIO0iayrcN=\* +'#y
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S *DxXDd+[4SFheAQcg/QhM1=|k++ FO4@-)j/`
G !%v#H
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !8WEfk1V]`lS4
S *us:Cc}[n]}{:AQg`i&P{h>23q, oPg<Cu@+pJsT&x)FO0S!c<o/+FcGi@(Q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !>|`
S !@8&)ZKhs+ x=k,4XfLs\{
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S %5wc4.SX"(luo/0w_!)JrQWq cV5@MY@D&7
G !*&(ABunkCMk]1kqUIo|;ALQ
S !510'A/lwpQZ [
G "S_sx-RJ|TDSl%,RY|w"L
G !%v#H
S !8WEfk1V]`lS4 H@|,z
S !!nI&pU_vu%r.1h3=&mD"DdmDj b=2;`Px@3
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Q`q%8 fDe0,Dt'\4D
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj D.rGC8
S !!nI&pU_vu%r.1h3=&mD"DdmDj @7\`fl#lQI7cWW6f70E
S !#0N)#aS=W-mD!Kt k`&iue*P81|548W
G !#0N)#aS=W-mD!Kt
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !?If|@)a.j
D !A_R
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj Oi5LD3wbpw-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "/{oF,a0
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
S &aM+xg3nk{Ak \W[PK6?`Ugu_]5p#,=z!.XLF
S %`=GsuHb/8_dY#+ 9l4D`d'w5j#-UPz]Br3PBc@u?ktjQIB
S !@8&)ZKhs+ Ot#gryjEDf'+mz6aEeK&b`,Od5l6P
S !-|D#BscGb:iu;7m/t5u zL4Uh-MUX~xx
S %d8KGgmI#9ORK Qhv
G "R+8f!*G_t!kNWGTR};OC/"t
G !*&(ABunkCMk]1kqUIo|;ALQ
G *`|tOW!PgpWO0~
D !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd sdOOYuq|6<J.
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !==vfcrh*!6r )C1<gDw,t{n`@'24
G !(FqhiS\)8qt)YhaU`dhy
S !&O;q)FZkDtlSI0oa,C# %p0ht-/_n
S !!nI&pU_vu%r.1h3=&mD"DdmDj B:dq'9MJ[KQ:~KxDh;CXx#tb<l2/os^
S !!nI&pU_vu%r.1h3=&mD"DdmDj JoMFX
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd h^8wkpq[Gt_?4/;Ds(plAr1H1
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !n-BpD)&zh%R;yoS }'DgMbrh:Qi\phw!G
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# x;SW
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !#0N)#aS=W-mD!Kt
G !(FqhiS\)8qt)YhaU`dhy
G !bIe_sS%X7f
S !M)tKG|<pyS/\s{~mb4|RDeU +vyI"]Esyuwi{<S[K(,0q`q
S !(FqhiS\)8qt)YhaU`dhy o_=g4L@w5h0QNGI7FC/MWjD
S !M)tKG|<pyS/\s{~mb4|RDeU 33p.Z%
S !<t~}}c_=S(=zy>g)!7A x
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !<t~}}c_=S(=zy>g)!7A
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D %85lrX;52+9pQ0PUc2HP%mWnn'';0`
S !2HN 9.T42-<&!oL(<[]A8N
G #|476ziGhkOr,`,K
S !!nI&pU_vu%r.1h3=&mD"DdmDj ftw1#]XQ+8GFijU\P%
S 'h,x0 2Uy
G !Q`q%8
S !!nI&pU_vu%r.1h3=&mD"DdmDj g-hI/E_/dt7bNiQX0hU/ha
S !!nI&pU_vu%r.1h3=&mD"DdmDj N
S "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J a8dLoi:Wq7HaF4#xd}Xo2T
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# S
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G (Iekdt+'|8Ag}
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj gi)5j#@8[6i-Dzn
S "G[?t4[1h,MQ&@:QTK}QpY3!+X 4VXx[^8S!4;n8f"]0UGP4_k\yUD#
G %.W-y+WyyK{m!l`RdyAUnK[`P
D !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !?If|@)a.j
G !6
S !!nI&pU_vu%r.1h3=&mD"DdmDj {D{vdx<C"l_g`p`IC85+Y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !0I] kgs3//@#YIL-sWkd
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !ll: TnK<~U0&5\#uT)-Hsx8w!J02i[G=
S %U%dWZB_8pe- 4OUd17#l{|2
S !A_R hvc
G !&O;q)FZkDtlSI0oa,C#
G !R(1/<{AKI'`}`)e6`UAqQ2
S !:7Gh7 rg';`T"VBIqkM?D]LlwiN'<8a+
S !Z0FQ^_3vk4LP\8c*A9P37pT]" }!9LC{+?w@ZA_U]Jy2\!T
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !JI)}Wl}YCm>eSD8>+k
S "&A"4 a)(_}7msDT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !6 gR~TSU]LKUPM,j5+"Oo+taCi*hK?
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd 4Gx{tX9O]+q5=`{z*}wX=V/Ti,OF/
G !<t~}}c_=S(=zy>g)!7A
C
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj kr
G #/#5a]aVCw%Y\}8pM{
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj .Y
S !Q`q%8 W]U~dV]4F8"cWdh9dw4m#s>"
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd d,__I3EZ'u9RE<
D %c`c%5iyPiLP|
S '#5P%F P
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& &A8I+Hg
S !!nI&pU_vu%r.1h3=&mD"DdmDj wk1`4tM)ee{)z)3F4\S/x_>a=U0kr
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
G !%v#H
S !%v#H V@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S !;[<GUV3)0q]j?bh`Ts@G",8_A DD\^\u6y9}d>D??_QM2pW\QkI
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &[Y2ys~QenofCYro~X[M)<9yQ #0,{*eo%MHD3Np4MD}5P5ALC2O"`"t
S "26a;1t3 LtGWdqD_m0WU:pYL#<qJ_iAQF\
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ tKv!#BR1),Bhj-O@x(NbdD:H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S !-|D#BscGb:iu;7m/t5u Cs
S !'9Rx(r6dthtph*nZ!c! hh'OM/]c/0uw=qoa-gx
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S %0Sd[>aD@H WQocerY{!fb~+PG8s^GYQ]mK"El)E
D %in'
S #6g"4: `][s\w_#~j<qN&{x1\~,Y1%Cv~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd o!YQXUX[KJq(liJDeH,o9G
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !:7Gh7
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H xyT?HUYjM9<[5=4ZsAAImO+4eP!ZgnX|
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !6
S !6 Gt"ib'+FC'%kF&#\+OY-o9+O
G !;[<GUV3)0q]j?bh`Ts@G",8_A
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt e4Y9rc<<rlW
D "{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !*&(ABunkCMk]1kqUIo|;ALQ
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G #W
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs CiZ;+#qi%,Ps|c+L
S !!nI&pU_vu%r.1h3=&mD"DdmDj u60)c57h2w)=tY&|7y+
S !%v#H ~Z8"KZ>5@t\jiT1%{~ZF
S !.ATY j4'H@()k;[Pixx^x7'Nj"%]S1OE?>
S *n`P;P>#</S1OrmXG9k:y8~].1c^Q Lxh@M
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T-Fc|sRwTs78{pdkX,L!y]H]p9kP"-=
S !!nI&pU_vu%r.1h3=&mD"DdmDj OPuv-7QUl]TWvdir5j3
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G &qxc'A]_n}K{d'>\`ey!
G #1S%1}I?"VNg;Zp)C{OmsS(Xwp`
D )1[GnBY!>
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #jac[%e%%?@:!_rUk*6({1-- '/Wq-@<n]tiV6r;#,3q
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ dY:ZPk=Em}XLXuq?cT-m,J-~a}`i
S !!nI&pU_vu%r.1h3=&mD"DdmDj |N@#OBy#QW/@^;
S !A_R -Iu?<
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S *0(X;/1q;ziRE(eC&[+xQ[8U[p6;{ %rBp)5l!'p./<!?UtKY6
D !==vfcrh*!6r
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D "1o'jC_"'c%v\+,d-'p:
G ![+#X
G !#0N)#aS=W-mD!Kt
G !(FqhiS\)8qt)YhaU`dhy
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs k2w]
G !]eLH_q{Otmb%"osCb*&6!;'mW
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;_oq
G 'f2FMPb=XnO>&V[:K%oTi\
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &!k;9UX`_iq!{!aM|Xtm2uo,YZ}p :kTQ7,U:i0
G !.ATY
S !;[<GUV3)0q]j?bh`Ts@G",8_A g@w~7#iviIkQdG`J]Z5
S *w|D QE#<"^u:taj4>{dum|vg
S !%v#H ]d}44p_0TUZ9oiRuY1Oa_K<H3hQv%H5E
S "HbAqs7hAyPL9_w0P Qu
S !!nI&pU_vu%r.1h3=&mD"DdmDj ")9o[fjqK-BdS&H,jj]h|g_
S !%v#H o;OV1UIOqIT19U(g}U+/Q.iOu1
S !?If|@)a.j E4?@i@u}=U4/zS2
S !!nI&pU_vu%r.1h3=&mD"DdmDj f'xTkT^3nl7xHqV9z1
D !#0N)#aS=W-mD!Kt
D !!nI&pU_vu%r.1h3=&mD"DdmDj
C
S !#0N)#aS=W-mD!Kt 482*BMONblb+m7_ph?+@<u>S-
S #goe+qhlm;o;.].w0AxC[ 7)`]Oe8A-<
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5{|N96w-!
S !*&(ABunkCMk]1kqUIo|;ALQ Z:rx2sBaFlP!rH[Jl1oIN.OhAWPuF+@
G !.ATY
G !>|`
G ",\Z)7
G "cvt]21k)2K+1+v3%|"X>
G !}Aw=O4EtPIul'&m
S !!nI&pU_vu%r.1h3=&mD"DdmDj >#,C-!5g=a64-Zc"ye87
G !6
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj vU`Y5ZQ9y?h,,NYozVobQ^Y,LiB#)
D !%v#H
S #uvA@dEJ[6S: D144EwW^.`Bclgn3OL>
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ A%k|
G ";]<a&,Zzx`a0Y
G !510'A/lwpQZ
S !!nI&pU_vu%r.1h3=&mD"DdmDj nP<Zhf2<=za"YLz6G[
S !%v#H WCf(Y]xU23q
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ P%b7HJ4Cg{|8Q9a{g
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?XMD/
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Y|>'GqP3jl`SyLL{)9LT/T
S !>|` grS
G !'9Rx(r6dthtph*nZ!c!
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj *tU%?"ohW3"+
S !!nI&pU_vu%r.1h3=&mD"DdmDj AG}0}[U"kGsJ4'|o@]kl/Q4B
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd S~,iKbe}_v+Y39~SW{vS:p~dY
S !%v#H 4`lZQ`W)A]k
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 r,[=^m\l5K;kLT?VT
G !1M
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A v_]-LjVk}
S !A_R q
G !%v#H
S !#0N)#aS=W-mD!Kt H,?+(v*?
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# HmCfcMYQmQw@SM5-'@h7w#q<
S !.ATY 3"'=ud-ToI:gE+-SC7)juQUo
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( h:>yZXgz7dp`-~>;!>,\JbyY3+clj
S !'9Rx(r6dthtph*nZ!c! wJ<;w);t"Emo!L%:D%
G !.ATY
G !A_R
G !#0N)#aS=W-mD!Kt
S !'9Rx(r6dthtph*nZ!c! TT^7,<
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t az+L`[-8NF.JIk*}b"%/>zAl)U]j
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4~\/5E+Q8*%}uELXu,&wwL
S !#0N)#aS=W-mD!Kt ]/XhNTFKs[2
S !!nI&pU_vu%r.1h3=&mD"DdmDj A0/Z
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt It66
D !@8&)ZKhs+
S !==vfcrh*!6r SHC`54n0x5V;Qt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "*k?'PG?JuY't+1maej.jn| %EYxSkZ-Lk@[
S &wcugkT&xpKNhBqo%,q,GmkWC@l%{ -1|DTS7\Sn|AM7@"oL{]re+FoH;hWv"
S !B@S#zUV APvLU{`>W?s2@pURxhD&?XdO
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t o_kB!g9!l@QC-I9A'Sx/fY9|l3zG
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S "AV(CX!E3eem{{Ls)EgV| G;9@k'S7q|7To7pWI\mhy+3li`ewx
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H 1o8,qvNW@,thVKF!2aKcAuv#L
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj s
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ eUIGXvU!'EJ
D !tr'
G !.ATY
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ _XD;<'rwqJk+%3,hjCu@
S !kcG'/wHUceC=\Q>ir+> |lF4QSxK&,qi)\)rUYh;DU;j
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj K
G !G%8<_L
S !.ATY WcQy64'wp+<Z{O
S !!nI&pU_vu%r.1h3=&mD"DdmDj h"hAgM(K{>V\-U<"`m<yohws=>^,7
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6OH,d}nyK9BdmI3N_06b#|bYq
S "4o_|`>3K)m`Xxu<qO}E _<fniPJGQIE^dN]x0o|)Ph!uoYFE}5Uz
G +\Pm{wjp't{mW%AWos4_'/\-2?5:Os
G "{
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3m+uh
G *y5-EGwH
S !&O;q)FZkDtlSI0oa,C# UQq1!%-bdpf|0}c:U!v-2Pi8r_(@3
D #]5901-T|\92-zY\(<(3
G !:7Gh7
C
G !#0N)#aS=W-mD!Kt
S !Z0FQ^_3vk4LP\8c*A9P37pT]" yIPqhq9'5maKbPYIG%#FCa+rUG.^q9
S !&O;q)FZkDtlSI0oa,C# Ka](Aq&37]g7d=TWsCYXc]:{w,n
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj %4H>tw<~NOsee`an
G !#0N)#aS=W-mD!Kt
S !&O;q)FZkDtlSI0oa,C# EawC^#yTdh*sG!]
G #z3p(`O18VcQVR6"HBPsCw~SD>
S !!nI&pU_vu%r.1h3=&mD"DdmDj I/7WTE.TGgIsF|NsSYUiL#;k6<QV
G !'9Rx(r6dthtph*nZ!c!
G ,A
G "_.
G !'9Rx(r6dthtph*nZ!c!
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S (BD1Udg{aHXm ?i,p@2Ibb[NTG<%6eOHYwCW2o9A7K9m}
S !!nI&pU_vu%r.1h3=&mD"DdmDj X8Sn<H-?}G3H2rEyge#L7M\l9
S %CKi|1c`E<kPfc VEUg,dsQ;=5x5cXl?3)
D !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G (BD1Udg{aHXm
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !A_R UTiQ,XQ}~wX\J!<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !n-BpD)&zh%R;yoS
G !K9ZaS,
S !JI)}Wl}YCm>eSD8>+k ^O]\v<Bg/zM>p_.c*SIOpmhE\7XOe1
S !#0N)#aS=W-mD!Kt t|%0O&_teD]-:coR50>8z
S !!nI&pU_vu%r.1h3=&mD"DdmDj Jyr
D !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( beo7}0:#H,xjD79'x(z?B<%CLYG5?^T
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ OTQ[)?hl|5d=Z1,-ZZ\i+
S !w--?3<ipsk)j VA|0i-_I/@g;C*,/wO83=7E)9wLy
G "!mU`b+%9dgI?}-
G "3m5}h[kd`)OHAT
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
D !%v#H
G !NW^:~]9p"kusK;ys1X_F[INw
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs @n~I>Oy&#]my+K={MH
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !X<"y"RJo5yt`o+4hGBLrW-Al?i 862%7+|(Qf6E>EoG"x"'kCti'
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !(FqhiS\)8qt)YhaU`dhy
G !&O;q)FZkDtlSI0oa,C#
S &LDn-R T<wAd*jrq{H#{!A~0btT%HSS2Hph.Mb,
S %q'G IpW4BP
S !%v#H FS\D
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj r?qz"Zs,/Qv/Gk13'O*T'_5c8WNS<k
S !#0N)#aS=W-mD!Kt KL3*MBh
S !Fkf+ 'h5,NN]qyP!#tONDV`
S !%v#H G;g[w'L|&ZS489eLdajSmB7(
G !#0N)#aS=W-mD!Kt
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !G%8<_L
G "J0`gk7{Tu9
G !#0N)#aS=W-mD!Kt
S "VY+1;[I?h4=zD";+Y/lshR-tjQ H9Kc]d%L;>CO4<0"',!RUNbF+_}`.@!U
D !(FqhiS\)8qt)YhaU`dhy
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd O
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj T65&\XsDw;4h}g+3KZF(%
S "~7w4@kgKS%l(cJlV8dfRV-J}'DA#U>\ g1FMGu1.du6tIM|x,~fH|
S "R+8f!*G_t!kNWGTR};OC/"t A#<kWKTy9
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4l||GxM/pP2GxDH~3xy"K
S !(FqhiS\)8qt)YhaU`dhy e;MXM5ij4M)oo{]K3,B-Wx&otapz\{ly
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H JS/u7tjd-]~EU[!.xqVPJt}>{rK-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !etW3 |0;5V+OkCE0;T'sOaN?(j|;
G !'9Rx(r6dthtph*nZ!c!
S !#0N)#aS=W-mD!Kt E}Fl7|oo4JGYdd{a>pDEGm)
S )Wx"UxNtS@K`-k0<Ng_lsD f
D !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj M>Z5SPL01VU
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?7g
G "FXXr
G !ETKlwyM_58`A
S ")i/y2H=lggjA8`p&FPFEyrfMypJ b^+=Ct?
S 'ntntr("a+pm,ru;&_~'xjg`t%oIp |UFdQF[`fgJYKX{yJdlK7=7aofgQVROl
S "X'#`iGg`,yn3STMmoru') .{iOh'2Y
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1d*o2]E=4eU;-mkNZyw
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj b>k;L.e!b<hVHq%_w!xVQ~3G4@
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN &S
S !!nI&pU_vu%r.1h3=&mD"DdmDj {J`:?5(-k|jd"Qo&t
D !;[<GUV3)0q]j?bh`Ts@G",8_A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !2HN EE;"?pwI6_~#4Gkk_m*u>438N\6mP
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw
S !-|D#BscGb:iu;7m/t5u fuSK6N%zW;70]e9<-18W
D !0I]
G "R+8f!*G_t!kNWGTR};OC/"t
G !&O;q)FZkDtlSI0oa,C#
G !Fkf+
G #R=7_LzWL]l7g;,~K@L;A!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt v~7co<
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt -Cp3,0;
S !!nI&pU_vu%r.1h3=&mD"DdmDj mYV#4\7
S !B@S#zUV I9bXYoD^}1
S !Fkf+ a#GOW|.[ZUyqpV|@"QS5g4g
S #ZE{HD{.B-]1?ldT #uOG3IU|;|?X?1S
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 9TNlyz@
S !%v#H 7x/#\03sj6/.I)l@"ZuiWBj1k
S %61C.gw]u=0|p:2a)Jl?Mc? +*mt9^2sp
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (@eEq5{/;PGEZL\U0MH|4mR|vu4WhT !Aht(70
G +Qo!Ms1A7nSFL9X&O)miqOGeBk^A
S !1M H.m?I.ZaSX)wyK-)FYaOHS\&T{Af+x
D ")i/y2H=lggjA8`p&FPFEyrfMypJ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9*(re<QEu1<C}Oi
S !.ATY .`U};R[R"=~LDAAu[k[~OYCfO=#ny
S !WI71}{odQCoE o6{,v>'Zl4oCFj[Ph{2=Qa6ieaS@iTx
G %/.'&}qI7EWmP{P#hoN\<
G "]p'=5=Edtf7}&_\"/AM{EXC?<gmRw
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( nT'cREQnO<Loj|%(V
S !%v#H PGKwJrg
G !'9Rx(r6dthtph*nZ!c!
G !ETKlwyM_58`A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H .{B9?Y4Lxkh4GjCH#bx.d2RaS
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ EDKA5yRl}
S !%v#H P_CnT:%u%Z=7tZ|/cIbdU4c{<VFu<&M+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
G 'A#"):
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ v|j.`O.%CWAm7Y/
G !&O;q)FZkDtlSI0oa,C#
S !H`?`0OK-KLh5PL\XW X=.%u*ey'yA"4mXVR:Qz'iAQEK+7
S !!nI&pU_vu%r.1h3=&mD"DdmDj {1b%C7Ns'%uVg,jd4A=
S !#0N)#aS=W-mD!Kt 5360C]SeL)RXE3j|Sr=gp2{U\l,(=F
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Qb5Kr1QS0`YQW
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
D !\w9K\65D"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !NW^:~]9p"kusK;ys1X_F[INw {M_A++6d8"e\&lT"tu=CKp`gcu'%;`
S !4`quOgy -EN?%3W<(
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !Fkf+
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !!nI&pU_vu%r.1h3=&mD"DdmDj V8
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &b ?2iN.o]_*r;bX"P+T9l
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ B(l_7p)pS(92`
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
S ";]<a&,Zzx`a0Y 5.@DWP
S !!nI&pU_vu%r.1h3=&mD"DdmDj >v(h+v'
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt 'Q7#dhF!&HG0&G>8C[i,m}S9d<@ek8du
S !!nI&pU_vu%r.1h3=&mD"DdmDj #.H({!1K\,l@%<VT<,/~XcAltq
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd mbRa[eYq]Z1kFR)s>`Bhozjei(
G %{YF!tK8
G #]5901-T|\92-zY\(<(3
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj }g,3/%qy`5o;v{qxV49Eq;p`@iS]{:a
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( X
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs |jO%)N-ac]
S !%v#H 5,XCl1T?;9AH?J"rprT_9
S !{+N#pM)-9j\L8nWGH}|^9}!yWnG%(c kytU\:b}{FN
G !NW^:~]9p"kusK;ys1X_F[INw
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Y
D !%v#H
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs K0=o\wh0GO[rkIMdsRC[*7/-o)<y9S1P
G !%v#H
D !Q`q%8
S !!nI&pU_vu%r.1h3=&mD"DdmDj G7YY|ETPks}kx[Rf/_s'
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0 2)c
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #;tnnFv2;-Ra QX8{-q*FUqR09VG<@J9GGHC9gxb
S !Fkf+ ?|*
S !1M DJW"%E<(:OD
G !-|D#BscGb:iu;7m/t5u
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ d=\8/91&<EIj4Ry
S !3]up!KPTOC_OK\]pT 9gp.TWo2E;Pw+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !w--?3<ipsk)j
G #!;Yw(Tm~)/eY~E_a>1[_SfkC
G !iU_x%M8v~A
G !.ATY
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !0I] O@JZEzy>cRSr6S5?HmX
S !.ATY NW6RXX
G ",\Z)7
G ,1|_/kS{b|Gak%l{f!#(Px8Mu3}8
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0sIGf<ISLGG/gpsL
D !>|`
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !510'A/lwpQZ
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !K9ZaS,
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H @LRAU49sZ+Mes07:l\&8Nl+rU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj KZ0sUhY<X
G !'9Rx(r6dthtph*nZ!c!
S %ZqY+,Y2M/\wi<K7WhB%6"GJEh_k!;wH (#q)y%ecKP)V's]KyD\
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( mPb_p
S !&O;q)FZkDtlSI0oa,C# .T7A|<(EP<sG|-Y~D[&75rx/[(g
G &OjE!#}@5)?1tw0]et
S !(FqhiS\)8qt)YhaU`dhy {H4Xkz31op\](]
S !!nI&pU_vu%r.1h3=&mD"DdmDj A'v{(x11=~hHT_?5;gT
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !f)0G,F
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ w|%B?:td{|54U=DU|_`hg:}p,=9a6(3
S "7<` ^/A'}XwJ#zM7@=Pw}+9d/
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !-|D#BscGb:iu;7m/t5u :<p
S !3]up!KPTOC_OK\]pT A:
G !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !3]up!KPTOC_OK\]pT 67=.\Do{TmDwgHj'pKy,fl!4[DUU?zC
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^4P*;isMeXyoNVzi
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs u};ppr
S !!nI&pU_vu%r.1h3=&mD"DdmDj =+T2PW<d#N=I|#G`|
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !xP1am-OID_0
G !g]Kc
G !#0N)#aS=W-mD!Kt
S !1M kZhzDS)2U\Ju3"=cea(\H
S !!nI&pU_vu%r.1h3=&mD"DdmDj G<#gvv#
G !1M
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( |p1VBh?==<=L2Od
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !.ATY
G '#5P%F
S "Wx9~o}e_yi,r_U#L`; -/ei/\"W,R<cmQx#w<vQ4fd#"B
S !H`?`0OK-KLh5PL\XW =\W`[,ot
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !#0N)#aS=W-mD!Kt jy
S #q3T|R{V\+trDc'DwX<b#6O =+!xd9lY3O)Ti4;uH\C^H!}5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj q`rr_
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !d9M=(rwC0H;uig
S !!nI&pU_vu%r.1h3=&mD"DdmDj E
S !j3}Tx< t:UUZ;1(@
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 'FMIAqEa'`]5XM%E}QVyUds'
S !'9Rx(r6dthtph*nZ!c! 4j}OJhH%XAE;D
S !!nI&pU_vu%r.1h3=&mD"DdmDj N(-t1yp@6(,Uy'ceT]&(W]hic[Y
G !510'A/lwpQZ
G !'9Rx(r6dthtph*nZ!c!
S !M)tKG|<pyS/\s{~mb4|RDeU %(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# }TqVOV!/_-+x%+=EzxX{X,5kY^O@V\T2
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !La@3)~eut:DIO0iayrcN=\* IN+W6=H&w97GC'kVp&(I>YtoG:9_|=o
S !!nI&pU_vu%r.1h3=&mD"DdmDj f4_I[*~Mpj(@%<mowWJWx,F-
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !C)B[bwugg'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj 39
S !!nI&pU_vu%r.1h3=&mD"DdmDj u:AYE^]}Yz5G,FQ]k4o
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S !!nI&pU_vu%r.1h3=&mD"DdmDj rlY<O
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ w-[yb!WA^:ky%-_jdc!y"
S "<` ?
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !8WEfk1V]`lS4
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S &94Lu?]Sp.e}t0e2x&Lw /x
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ XTO\sKB@+JRz"}zD_dmm/U@A
S !%v#H xugHG7
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !.ATY
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !d"}\0hJ>i*c;wT~xx_"@sz6py%
S !'9Rx(r6dthtph*nZ!c! //}1^#z~d660i8Gn'kgh
S )Rv|;%&Ad(N= ,WL-uqjP@%1#Mq#)?|[<tWU
G !#0N)#aS=W-mD!Kt
G &>FQtif
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ )yd!5&<pgL-!PP,RXU
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ R3Xb*;4^Q&mZa"/B9=Q9Ll3oF.#Pfz
G !>|`
G %a-{h\J%3>k-;O&l'-au^#S54
S !-|D#BscGb:iu;7m/t5u 8m'|x4~]S'k!!8s,+9'u,tse)*]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
S !a'y4I{T~4f{JwoO3CZ OpdlopqEJYlJ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj SyIOoMfjPRUAn?FFI>gl?6}moXILT8[]
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ t;*CTQ^&aX?HZ
S %`=GsuHb/8_dY#+ c?<Y%5"UfvT,u{c8,Qx|uc-n}oQGVA8
S !6 !#oX%]?n\,E'-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D #o\|yQ2X<"|xs}N(hp
S !.ATY \OCdhaN|FsAm0]9a:R=|z9IP5:
S !%v#H lP[3Y5=!=Kxk)dYa%tS`%XXyL}Iq
S !%v#H ]STy
G #+m!sO
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ mw_3D_a_OJTY1BYC!+*
D !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !#0N)#aS=W-mD!Kt Lr?R5?
G "6[@/^^HBUAaKSYB_=oI%[?fo
S !0I] FIU
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !K9ZaS, D+\pAG`xw.Iev~mp+w[/X]^&Z'k
D #jac[%e%%?@:!_rUk*6({1--
S !!nI&pU_vu%r.1h3=&mD"DdmDj be0(}Dd"wQQ2\L"Rl(WSYs
G !B@S#zUV
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
C
S "&A"4 IsqCZgaH
S !R(1/<{AKI'`}`)e6`UAqQ2 cqp<eUliGm3S^#YMs;pl[>dVEuka4:
G !&O;q)FZkDtlSI0oa,C#
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( J3Ix*D
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ deRW5ZikHxa[yUYw=KyB
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P Tl'mskbIw:!>
S !(FqhiS\)8qt)YhaU`dhy hC>'3OcD?
D !*&(ABunkCMk]1kqUIo|;ALQ
D !ll:
S !#0N)#aS=W-mD!Kt ?MfKS)tV8oaxG`g'z9
G !-|D#BscGb:iu;7m/t5u
S !JI)}Wl}YCm>eSD8>+k -"Ax{Y`@asUv{!ux+[8YnLt<YJR`MT
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !%v#H !SO"
S !!nI&pU_vu%r.1h3=&mD"DdmDj 'z9}Ig7syOcI@4\XppG
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #gA,?i@}q8z/r+Z`z}|Z
S !(FqhiS\)8qt)YhaU`dhy a;[-]+g{hEs&)mEL..80LU*18/k[w
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D +l
G !u|3hr8+K6`#5CHE#jK9>x;=
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H A]vNacKOVznWpx#d4wW9S0xykrW0
S !#0N)#aS=W-mD!Kt nQ0
S !Q`q%8 _y6(y,/wk.i:D`p,
G )1[GnBY!>
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !*&(ABunkCMk]1kqUIo|;ALQ `aG*hTa/sRw5/.N@x`s
S !!nI&pU_vu%r.1h3=&mD"DdmDj lA7YJrBT-;(BM[ov?1.wh"C@5uJ6tM5y
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (0 }u<-mIF2#1F81Klsr
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
S !Fkf+ kSJ:)f&%MZdr;E3h_krt+h%[
S !!nI&pU_vu%r.1h3=&mD"DdmDj fLG.Sou
G '*C+:?~93'>tma|"JC23Nmx`Qey@S
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj 2(C#N6hlas@a0v4L@SNl/(lpRy
S *`|tOW!PgpWO0~ hVm/8EJ"ru{&uAI/HF3pX9
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 'D<Li;QK,J
G !%v#H
S %F6GnQ`[Uv0rq(McC si]OaMU?z
S !R(1/<{AKI'`}`)e6`UAqQ2 D=/+zmn,9
G !A_R
S "t,,8|W8uV(3PU?twQ`7=}`:aU`' <<X:hgKmyLdR.
G !(FqhiS\)8qt)YhaU`dhy
S !*&(ABunkCMk]1kqUIo|;ALQ r%4,utus[U,
S !:7Gh7 KX%0L@7w1mS
S !&O;q)FZkDtlSI0oa,C# nN?,+-&em=
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !DUC_5
S !'9Rx(r6dthtph*nZ!c! Ylp6~A?IBOH:
S !!nI&pU_vu%r.1h3=&mD"DdmDj a[RBkF
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ dAWI/e-rTi
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H 4WK\X69-P[!U%coJci^
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H !
G !YsS5?uF,GD>
G "7<`
D !Oj9s8AZA"@9AM)YhKYC*`4{as
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?lcy\q~?YMp({6<e-Uzq
G 'D?)s#cAPA[m'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! |=.tS
S "C"WW2iSy=Fa?UWXPx"DBtNQ :eR-(O=Y!ZljE-V4
G !S
G !8WEfk1V]`lS4
S !#0N)#aS=W-mD!Kt ;;H9T?^";qBX-,Fo(lI=~U
S !!nI&pU_vu%r.1h3=&mD"DdmDj Gp!L%K:6kC>#yH{IajR
S #[;1+W9cn0k3/.{8;XhT s0>+3Y6;B3pk+W/Y08glFOcQbXW+G
S !&O;q)FZkDtlSI0oa,C# }MeaKcDotIjc=i'SB3}tp^C-~R(q9l8b
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# :im\Ka_Q
S !n-BpD)&zh%R;yoS sD`AL
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( NVlweacOFU^SzC|4
S !ETKlwyM_58`A x)4&JHW-j+5_4i#-aKayj\G
S !!nI&pU_vu%r.1h3=&mD"DdmDj QC`K"p;dK*31R,L25/os#X5J
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Mr|)tUQ-C0bTX#cp73?opiG_(ur#5
G ,Otg^5]Ey|7uXOuianT\/\8-DNx+cCu
S !*&(ABunkCMk]1kqUIo|;ALQ +\*"McPrCOi#h,{S+]B})L!<
G !tr'
S !!nI&pU_vu%r.1h3=&mD"DdmDj pIWPI4z(8=.+
S !?If|@)a.j j7(e_HvcSj1Pig7"kwt
S !pMT:Mo A^3J#g(R=wtmLI
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !G%8<_L *BU}}wIR'v;ZQCJur
G !%v#H
S "D.:we@o(tYkuOwAVvV<Z|s#| *b
D *|?*#waqDeM
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj .'WIUzJ\4y=GP38<W
S !m^@9I=%z8)@ _;}:OjsMiaBA
G !K9ZaS,
S !!nI&pU_vu%r.1h3=&mD"DdmDj ZOcu`..eZZ\u
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "O,x>Q~Ty5q'->xtXb-^.ig)
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj @-X#U"kx?@o
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ O-Cj6+lE7o1rPu8=U{G&L"L`N@d
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S &(V""5w0P Y|cva%
S (?cM70r#[BKm\K8n3X iPXZSc<O/Tg`-LJ(p<=V=3l
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ^uVER>#y[V(<In&_%N
S !K9ZaS, L+T(=}
G !#0N)#aS=W-mD!Kt
S !\w9K\65D" }-A?s)(RU&.=u[G{8C[^)_2;
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& (?Mo7vr`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G )K\M)i5sI#?PppCfuOaNp1?"h
S !!nI&pU_vu%r.1h3=&mD"DdmDj "#O92uPuL
G !:7Gh7
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ tx"@}Ee{K^d[0FDcPsd4TKwP/|7l1+j!
S "h(mxS-gqIKk]|h< <ea>'Kr#K#3qxyuQ`:{WO@']k
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !0I] 6r"sxV6M]pk5TQd5K0
S !3]up!KPTOC_OK\]pT s_
G !%v#H
G "cvt]21k)2K+1+v3%|"X>
S !'9Rx(r6dthtph*nZ!c! !Kx8xHP
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
S !#0N)#aS=W-mD!Kt M\H-l]@
S !(FqhiS\)8qt)YhaU`dhy `iE
S (g)Qx5~#Hw3!4Rkuk+JyU!P0sP~ }VpOghh(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj eylpa;Q`#Tr7;r]c
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd ^1nG
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G "(zk@l`t;;6\`Hsz}[e|Q'(}4
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj pYA}xWA@"yX)u/LP#~-\];>m
S %,{<t#{+JxXE51C;\b0}Y"Q23`~ ruz-s()uP}
G "i@E(W8t
S !!nI&pU_vu%r.1h3=&mD"DdmDj L_Hb/'sy\l`Zr4iWK_}W]67IIsM"m
G #U
S #9U1~7{c/AU!iU~\1W2 nvuEAo,Kb#{-E}8G.RQ`8#LX
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj vi9<{r~{d
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ep;m(.
G !&O;q)FZkDtlSI0oa,C#
S ",\Z)7 /g~C9lkI@Z_b#b0
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 7esPm^GRpXIP74yYTIv8uN
S !&O;q)FZkDtlSI0oa,C# )InSosUo4w'9TPZOP@S
S !%v#H *"?DRh<
S !!nI&pU_vu%r.1h3=&mD"DdmDj 0LxjCc65y/
S !:7Gh7 yMpS~hliTxh2>wTV
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "sh-"J%\rhXXD tWl!*h)qP.,p@oSc
S !#0N)#aS=W-mD!Kt `m4GAh\_~h}X[68|=}*I
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ KRr+bGOZReGzRBqW7
S !!nI&pU_vu%r.1h3=&mD"DdmDj hm@HVa.mQ'(d@7"U
D !*&(ABunkCMk]1kqUIo|;ALQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Y0pnAK8g8%
G "cvt]21k)2K+1+v3%|"X>
G !6
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs |YA3>cmx7iit!q!^d'Q"3[3|YGm},7_
S !%v#H D?dgD~"XDMqa#
G !&O;q)FZkDtlSI0oa,C#
G "%
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
D !==vfcrh*!6r
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S (Ff"1N`](H8?N>;vm9?[C :4{^R4-T7DMWThr(cK8/uywf
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9-ch1',MxUBWP>Y`Vx[`1
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ iI@G)nGPY\sSHKqx<0lS|
S !m^@9I=%z8)@ )2-I2J]D#bZUc<]2(9<ll^8Libo[!cZ
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN NXStK>t9
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t tTjx3#@<vMc@(U]ha7IEca
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj cGbl0x
D %xaht[8k%2!~
S #7:%c7Gvi(8x^;NE@<\_-) }8T:[{xud|SB{hGh2yy:j^
G "-o!dj4lWtw`=:E|
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]]+fsDV5ZD1xPiFy>:Be2cA.R
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D (N#^3U,:|=b
S !!nI&pU_vu%r.1h3=&mD"DdmDj vS98f+~I)y3jDb38=Y
S 'P2+f%1EuFK ,Sp|m9,QT0@>f#nZ}(n8:<ZAv0zsz4(
G !?If|@)a.j
G !NW^:~]9p"kusK;ys1X_F[INw
S !%v#H o
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 8vr8&P("R&Wf5s#U
S !_^~xfifws/kKII9%ae](}U t
S !!nI&pU_vu%r.1h3=&mD"DdmDj B0_,wpecCX(`qQM2w6{,NXe"dtTe
G !2HN
G !DUC_5
S #z3p(`O18VcQVR6"HBPsCw~SD> 1M0KHd?M\o
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G "n=}5a-B<15x|#sy6*mS)m
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj *E!O#xoGuSn}hA!
G "/{oF,a0
G ,bw9,u7GLYA=]C5Au[W|P09
D %1P0Q9Gl-j<}H/iKu3)d%.3z_f@
S ",\Z)7 Lwrg;3P.R=dO
S !!nI&pU_vu%r.1h3=&mD"DdmDj ACgp&+??axW-obK\DBv&T^y8cW^-vcT0
S !*&(ABunkCMk]1kqUIo|;ALQ g/zt'dO;u<*KQo{&Cf[z[;@U"H[M,P!{
G !#0N)#aS=W-mD!Kt
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !!nI&pU_vu%r.1h3=&mD"DdmDj Mj#x\9+0y>*\=#;%|a\i
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj JlS8WPl}iHHt+r>qCS"\-?1@eJ\h)XP
S !xP1am-OID_0 G^^4%C+t!7+%P!u<5m#03VJN"|gto
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd hwnY1-<n;6)pcXo%mp*N+t
G !>|`
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj a]!9#cPONp4WXe6f<6=}S^Ql3OXt5Tf
S "_. q_I}'
S !!nI&pU_vu%r.1h3=&mD"DdmDj }?s"
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ b7dA
G (7E9q(By}`UF/Hu5JIQB_+}~e
G !#0N)#aS=W-mD!Kt
S "*k?'PG?JuY't+1maej.jn| Pd=#d4\/7r.lBve3JKiPY%K^q7_
G "@!x;Pa#y
S !#0N)#aS=W-mD!Kt uM8N'VEgy
S !!nI&pU_vu%r.1h3=&mD"DdmDj (]W*%wOk?JtfHzK
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj m*+d2g^lE{`>NsSKeY%(v3x!]X+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
K
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #^,0y@>y+PGWk<BMcX37 G4Dk=a=MBmz56Oou)wX5d
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs P&WH-?Y?"zaFtH/lEi?yoG7Up<p@qDA
G !etW3
G !#0N)#aS=W-mD!Kt
G !%v#H
G !B@S#zUV
S "-o!dj4lWtw`=:E| Hb~A.
S !#0N)#aS=W-mD!Kt s_,kHV9QP1I>x\
D #PK-w
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t #J?GAt<]Dn+Ii+.Q~,LVP_GHu:agQ
G !#0N)#aS=W-mD!Kt
D !u|3hr8+K6`#5CHE#jK9>x;=
G !&O;q)FZkDtlSI0oa,C#
S !#0N)#aS=W-mD!Kt FU+Hdh,EAp<UPc(
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj d;r:~E\Q-Sh#A]4VzzE
G !#0N)#aS=W-mD!Kt
G "ISQ_2gQuaqcKwX__[\tWeLP]t'.+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S (o*PY6"PUtuJ\lp|t)3M`I/)" "r*cFHoa!C8l_Iw4liN*eZ7:
G &t#f;,[9_UU
G !T/~=0,~sy?d6C/e!
S !(FqhiS\)8qt)YhaU`dhy O{mV]]D?wo#!4?HTq`g)f+wP\!bdy
S !ll: .G;yh]T<GIU\XlH
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "PE9s =3%,'HT)Zhl,.
D !(FqhiS\)8qt)YhaU`dhy
G !P,}8}rX'@-[eKX~41!q*!c6nlT
S !*&(ABunkCMk]1kqUIo|;ALQ xGpKkKk
G !(FqhiS\)8qt)YhaU`dhy
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !xP1am-OID_0 i_fCXs"U0[hMPh+H(jHC(dRg,~?x
G !:7Gh7
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]:Mt
S "`1Tua'_L.?F*I %ZG9N)B%5_gPcvy_O,v4\ttAjND/Jy\
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~cD^{nMn{qiy_=iL-n/^
D ,#=.o>(<{T=oz/
S #a)v?m4t(A~-NvEh ^hk+k"U&v%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
C
G !1M
S !1M [V~]{{I?-S8e10
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !&O;q)FZkDtlSI0oa,C# I]U0^,IC
S !H`?`0OK-KLh5PL\XW yL<y,)JHd-)`Be9F1*FyL
G ',3}'k5MMH2gv49O7od2
S !510'A/lwpQZ H^3M2j9
G !#0N)#aS=W-mD!Kt
S !4`quOgy !6p=Ox#L>@8>dfIbp%&5hc/AA
S !&O;q)FZkDtlSI0oa,C# j2Zo(JP\`W<I"MZ'lwR*S\{scR:-m
S (JFU.lItAR;N.ES?it2f9v DTLbqc
G !&O;q)FZkDtlSI0oa,C#
G "p`Y`tJRh.=0[o3+@28f`g_
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( j+w
G #v/9E7tT
S "9581hcpL--#`1`=d'[m[5R8% Z%"}h
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj %gOI-S5K;1]cH8usl;y;)Kk}Vw_oU~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ +3T(
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %=mDEgXCfPu1aWjE4CO>[h|q5~\
G !#0N)#aS=W-mD!Kt
G &t#f;,[9_UU
G !.ATY
C
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs <
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
D !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !'9Rx(r6dthtph*nZ!c!
G !2HN
G !0I]
S !3]up!KPTOC_OK\]pT S{4DYri09>hi"H/"39rqz:[
S ":qUYi^8Wn5L4vI{mQb#H'~+ |[*=+B>wo2I+>Kq
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ T<0&M;7f4{FTT"
G !1M
S "#w;t..ahOt`cj`fK* 2/H&0]ZBOG\7)1qh561wGG!*YXjUK{u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !;[<GUV3)0q]j?bh`Ts@G",8_A
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !iU_x%M8v~A
G "m1Qq%|P%#G@l:k"
G !==vfcrh*!6r
S !!nI&pU_vu%r.1h3=&mD"DdmDj 80o+@L-HL>S?,b.)L`;K@h!!^k
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9'2cM&<`DvE5tW
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !-|D#BscGb:iu;7m/t5u 7vfZ~%O(Y
G %S
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy O
S !!nI&pU_vu%r.1h3=&mD"DdmDj SA2kxKe&DS<g
S !%v#H =4<Tf4m+2HSe?c;hAL/u:MDyw={S
S !WI71}{odQCoE @Z;t4}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# >9unt+{H^(~z>k^v-g8Oz(M/w;Nq
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs UZO`7/GP4\''#s9'OSP7dCL_5]L
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !%v#H 'b(a}d0xxtdJDqQD'YfT
S !!nI&pU_vu%r.1h3=&mD"DdmDj x1qx@~hEp%pmZw&t9s?RHmtkVgV{'g+R
S !#0N)#aS=W-mD!Kt &A44H{.IiXX3"
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #M"H17oHJU7KM+P](GeuO^} Bq~<:y|.cSR,lY3m{QX3=PT
S &7@!=e*PQu T0R=gNR7FM5z,?pqUGz0
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !%v#H
G !DUC_5
G !tr'
D !'9Rx(r6dthtph*nZ!c!
G !tr'
S !%v#H D,db,?hx{5y;5SqQGt+NWUsFl
S !2HN ,*uGQ=!Q]2gi+c.v_`lbi
S !==vfcrh*!6r orveLx\wm(B}]?)vHoO!\wrpAlv}]
S !#0N)#aS=W-mD!Kt ;
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( oYzXyD|TVxw}')TzBQx%
G %2?+gC*A;<ch="g
S !ll: ,]Z{GT'eq?
D "B6>IPBNFIm[O*)Bx4Q%To?g*z
G !.ATY
S !-|D#BscGb:iu;7m/t5u k_r79K>Uo?PbWbWrL|kPU^![N_sA?
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj F
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ `>^}@N*s>
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs A5xo/y!((Hmx)0K_Q>sNfq@9D
S !&O;q)FZkDtlSI0oa,C# L|^kRL4x}3=aw
D !'9Rx(r6dthtph*nZ!c!
G !'9Rx(r6dthtph*nZ!c!
S "N4:kXfp!fp (c7-)F|UEMF
G "'ny%M8Mb+YPXfW%9O@No
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !&O;q)FZkDtlSI0oa,C# PZBwSlJ1e<0j-0[&G0
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9lo47Jx|J!X<_r<xN=
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# Dcj#`p~)/.>)K0
S !4`quOgy 2m?]H}IY#!</U~T;H{>O
S !4`quOgy k4.=5u~lmi's@M.-do1aees9LQynOZ
G !#0N)#aS=W-mD!Kt
S !#0N)#aS=W-mD!Kt r.bIb.|TJIkIJ]&CDZ\MfV~>S'QhiX}g
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( Dl}O/?
G !ETKlwyM_58`A
S #Dg(<M1W|EvL@#ck/b9xA)3,u6 f.Gf%v8_cec{l'GD9nc%CQ9G96
S !1M ~zG'i?F_odsQY&Bw9AZWSu=4|U/]4L
S !NW^:~]9p"kusK;ys1X_F[INw H?4OLRG/^J)LxdotOM['d9{Mb
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd gxu9
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !^sY(F]#mv}zA a]K6^=hq
S !6 g+V
S !!nI&pU_vu%r.1h3=&mD"DdmDj p?c"R+Tc++2-T5\|LbE8hd<bfc<
S !510'A/lwpQZ 90E<,
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !#0N)#aS=W-mD!Kt
S "D.:we@o(tYkuOwAVvV<Z|s#| d
S !iU_x%M8v~A <cd`!m)(e]87
S !'9Rx(r6dthtph*nZ!c! -+G(>29t"#'s|%v#e4[X,@vKvV1U:Oki
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D #'fe>5{*P44UUw
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ 4+MQ'eb3L!pU,pe^uDwm)
G !#0N)#aS=W-mD!Kt
S !510'A/lwpQZ wf\*myBZg5Kk^]2<vE0rhdEh~h}:SYc
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "a0cs%q- (%o`|+jMxGPHy
C
S *%kRn%Eiy98a C/mMI=*5By9m\u)DUk5=W0C!`_k!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ D1U
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !!nI&pU_vu%r.1h3=&mD"DdmDj IRuSR=_TOD
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !%v#H
S !'9Rx(r6dthtph*nZ!c! &dE}3*o
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj h<@'v}%Ujt>uG
G !vln],LoLo)z}k%9r&P;Jy41Ra
S !!nI&pU_vu%r.1h3=&mD"DdmDj .r
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs #ZQk]i|B%GHhR9dGl{
S !_^~xfifws/kKII9%ae](}U _vZKAw[
D '1P+v
S !!nI&pU_vu%r.1h3=&mD"DdmDj /"rOg.x
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd +VV[~
S !%v#H e"%%7
G !_^~xfifws/kKII9%ae](}U
S !!nI&pU_vu%r.1h3=&mD"DdmDj 9cx
G !M)tKG|<pyS/\s{~mb4|RDeU
D !'9Rx(r6dthtph*nZ!c!
G !'9Rx(r6dthtph*nZ!c!
G !'9Rx(r6dthtph*nZ!c!
G !1M
G !<t~}}c_=S(=zy>g)!7A
G "#w;t..ahOt`cj`fK*
S !%v#H MJyS:CN<<QC+V:`zF1IoCo~E
G %Qs%bFWrY(CAjq
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ E3'<h)((|eLX;543%js^z44
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %2?+gC*A;<ch="g `W4(R=uhW;:=kbW_dddtTV47BIL[c
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !>|`
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( "9]%O}<_dKO6qcdh|U8yA#
S !!nI&pU_vu%r.1h3=&mD"DdmDj xchj<{.u@?b#,=Mn17[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy ,"xVuORNqBfK\G(6V8+Id10Tk=t
G #ds;lAyi?pe(N/cuYK=8han
S !%v#H EgL{[X(9]iTcZ
G !&O;q)FZkDtlSI0oa,C#
G ":qUYi^8Wn5L4vI{mQb#H'~+
S !!nI&pU_vu%r.1h3=&mD"DdmDj GDuH4Z/RqdC<;I/>
G !C)B[bwugg'
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj BmpgiCA'pgJ
G !%v#H
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S #EmWOkf1I.dieW)|%QT1~GB 6(WGzU]2
S !!nI&pU_vu%r.1h3=&mD"DdmDj =)/[-}TrqAQu=>q?
G !3]up!KPTOC_OK\]pT
S !510'A/lwpQZ wo]v]-0k5U30I<*[b'EaU`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ )cKA>EOc\wH5%^yo'
G '!535#e-v95~"-y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt <o]3"W/O~g;C%AYl`<A[LPd:`0dzcck
S !Fkf+ `6B
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 40MU
G !WI71}{odQCoE
G !C)B[bwugg'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( B.-S=+D
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ e
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ;Oh,-?2/pu@E,3Aa;[gp!S1:5}CdNC
C
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
G !#0N)#aS=W-mD!Kt
D !0I]
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs SOTO4L=)"/X2iCZ{uV}a==E8lf<dK
K
G !==vfcrh*!6r
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ j
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj oq6567,]*R
S !!nI&pU_vu%r.1h3=&mD"DdmDj R__;l4]\n^QCO0Y3")>)q
D !#0N)#aS=W-mD!Kt
G !]eLH_q{Otmb%"osCb*&6!;'mW
S !hDIbLP+RnkTWYEt1uKA![=1 Oi5uWIr<<^CJ'voW[9j=5|W5oa
S !6 9oT>R)SW^`
G !Fkf+
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !0I] no<d1X_X~"~pW+yv#XU9xvRCD
C
S #]5901-T|\92-zY\(<(3 _^kf>O#|4
S "-o!dj4lWtw`=:E| {J\QL_!mWsED{AY3Cz\PsIyjB^&
S "9581hcpL--#`1`=d'[m[5R8% J8b8q1}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt @H-<@!/PWPtX(U3:76czlifC|kU
S !*&(ABunkCMk]1kqUIo|;ALQ +<5wcA?9p|HD
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( HI<P*Tx{|[5`HM
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !\w9K\65D" t[
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !%v#H X%PG3L{B\')
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 3_r=?[|UD
S #ds;lAyi?pe(N/cuYK=8han Y1y(3iU/G{M'#8+-?&;J}!
S !ll: F%h
D !kcG'/wHUceC=\Q>ir+>
S !%v#H (@,1DB[ka7'qW.-c^OOsz
S !!nI&pU_vu%r.1h3=&mD"DdmDj AX3(?gc>IMUCC<wA!{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "QqLOqU1 9C)"h6[
G !xP1am-OID_0
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( dtTS384m%*whQ%b,XAN/78M'|H
G !'9Rx(r6dthtph*nZ!c!
S !-|D#BscGb:iu;7m/t5u >R}l%F#dq{Y}#Xs(/hbK
S !!nI&pU_vu%r.1h3=&mD"DdmDj B\lw
D !B@S#zUV
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj zedb\@auo|z</ptj<4GuM\\
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !hDIbLP+RnkTWYEt1uKA![=1
D !P,}8}rX'@-[eKX~41!q*!c6nlT
S !?If|@)a.j Q97GX5=oNw"yuPsT}!xeD5F/
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs :#
G !%v#H
G !0I]
G */g"gcLl]N11wKR)y<AXt
S &E-rwB==]Y!xKiagIb.rg> .&=n
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 9[9n0--[S_kj
S "&A"4 VGQ`w&{wt~;10S|&HlHH]usx9<g"2
G &@^T_/I?Xtx
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Acx
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !P,}8}rX'@-[eKX~41!q*!c6nlT
G !'9Rx(r6dthtph*nZ!c!
S !&O;q)FZkDtlSI0oa,C# }XOI
S !!nI&pU_vu%r.1h3=&mD"DdmDj 21Wn{oZ\o+@I%UG5b_;*m%l5}u(O=a
G !6
G !C)B[bwugg'
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj [X2n{i0
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !(FqhiS\)8qt)YhaU`dhy B5`=
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A ag94|Xa
G '#5P%F
S %d8KGgmI#9ORK ,
S !%v#H a
S !0I] <-D8_z-3w/1#8K4+5Rm5hMm(Ko
S !'9Rx(r6dthtph*nZ!c! q~01cJ&^sy8d5-Y"/bd(8?.+js
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj D\8/,D{u~q;R2r2
G !6
G %61C.gw]u=0|p:2a)Jl?Mc?
G !8WEfk1V]`lS4
S ,c~0Yc KCAw~tK3ah*(mnY`
G !%v#H
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 Fv@|i7W^
S "}H_Gr.Lk0_/88 D{Y|P/WE!h\7S(]o)DB{odhGVF#
S !!nI&pU_vu%r.1h3=&mD"DdmDj |_ijh
S #Hd99D:Bug3x[ *%|(F|4}'e:N<oEv-m%0fQ(ofa/es8
S #hV4]l eSw>doj
S )n-TtTd?5<tKghSp=-.S6T(Bi rmBn{agqZ:v=e{v)'1Th\9Kth!p',l7'
S #2@Hv7y.MIT/["1r,4X10 |!D/_~l!0fOr@o=L72={(]k7c*|
G +[dho[2-
S !#0N)#aS=W-mD!Kt IWPkI6-
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ c'C&CGU%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4.|+37X%
G !0I]
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S 'P2+f%1EuFK Su3iLz6"?8
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ %q
S !510'A/lwpQZ RMq-^w}BB/)y4q#h
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj @SOcq4oluJ{{l1w(~nY[=0+G\\{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj H;`J[.)3HS}%?
G !#0N)#aS=W-mD!Kt
G !'9Rx(r6dthtph*nZ!c!
S !'9Rx(r6dthtph*nZ!c! @x?\,bElnG(_p\C(5{CN8wwQ
G "*k?'PG?JuY't+1maej.jn|
S !;[<GUV3)0q]j?bh`Ts@G",8_A _o~B9(J[pG`Oh
S &0*d0\p]>#iCZG~[BjmL9-St'{o w0ID9~TGK}r
S !#0N)#aS=W-mD!Kt )`nqm^tmK8c6Up+3y}C_w
S %?;'mzu'IWnuF(B+lX8BjQ4o[aEi [k"'YXMS?g|g|CPd(mnnz
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj ;7CKing9McRg
S +n\m=xhiaekmY=7Fz+u(]Q?sB?,A ~lf'nwtD~[[zWgSE
S 'J"x_1KmmLT`Y7IM\"gd"dSb%`! VI1s[7N?x
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !==vfcrh*!6r *yS(rCpN--_2g;"zv57]15m!O
G !%v#H
S !%v#H 5X,`?qRDP4dN4j|
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !pMT:Mo
S ',3}'k5MMH2gv49O7od2 z3'b&]X{l!\KU5WlU,y.
S !#0N)#aS=W-mD!Kt 6XWAGScsX<v
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj evS#p="=VPfuD?m3=w!?K"k
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t |Elk4ktmN[@.hmEnh)ab{fP,AM'X
S !(FqhiS\)8qt)YhaU`dhy X2\+.I7
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S &HzU^e<^gz04\~cs1Vi!ea0vPL!HV. :EOC,Veu/AS(0o|<V>
S %&i@?3J8;'e:*a<I @;pz7Ci{wlXC
S !y]?@plp7Gnp2Ni.?hx9sAGa;zU vFKCTm,]=_[y^q@l[,10pv^7O>N+/
G !(FqhiS\)8qt)YhaU`dhy
G !0I]
S !La@3)~eut:DIO0iayrcN=\* "<*ha+s8h0(,a*gs52"i'cCyl2={pIkL
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "_. HMMu29\gQ'3UPkc9Ot~}
G !#0N)#aS=W-mD!Kt
S !`!gXdB,H<bQeTkrgo8;b1;a 2t86!i_mE!"i{V924
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( eD(5N{~7)<fj27G2]rhCCk4+QyP
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj Ob](EUTPPi7G89/K#"<pXsjq^w)Ma!
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ `*t
S !*&(ABunkCMk]1kqUIo|;ALQ _.Sx){p5Y_VLl{.
G #y,c(5Uh}`O):3K%yQd4=Y~
S !!nI&pU_vu%r.1h3=&mD"DdmDj "<EdCMuS|AmCT5y9"%m
S #1S%1}I?"VNg;Zp)C{OmsS(Xwp` rLA!Cp+%St"x),e/na0;`P:XQM;2_;\F
S !510'A/lwpQZ ))x
G !Q`q%8
S !!nI&pU_vu%r.1h3=&mD"DdmDj ?JHX<l1`)p;WVKi2
D !4`quOgy
S !%v#H r*gHZqglL`BN]F!ziq.
G ![+#X
D "vm*_;_]61;1e-,lYMuw'o^<W(%
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ .)B2Ym(iE9[`'DIyNgcx4b38{I\#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ *J`T~@F+PS`Q#1i!GbXV(0%Gt{kY[k
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Q6p~^73BY~(}V^H]d)sYtK3~Y
S !B@S#zUV jp)=0[8=A#UB#15@:9<42L'r-"V]n<
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj -LlS8rjn9rlSW&1q;1K'
G !8WEfk1V]`lS4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ xXda*@}(}@h:]t\<h
S !'9Rx(r6dthtph*nZ!c! Nk1@CzGzdCVDGKaX2TfU!wD
G "MP'EozPzl`S^YCQ1,s[>mginE|G+1Hy
C
S "S_sx-RJ|TDSl%,RY|w"L 2&Jm|seo
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S #i7(=\s@A~zU8 X:-V8DLQ}b4VE
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& }5da<tq:)0X|7v>y"{MPH:^/L1G"1]
S !La@3)~eut:DIO0iayrcN=\* oC2UrdhWXN,GI+M:O->D0M%}|(3!EX
G !T/~=0,~sy?d6C/e!
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj x@|N;X:B51/o"dTX|yX;x)hi
G !%v#H
G !4`quOgy
G !%v#H
G !vln],LoLo)z}k%9r&P;Jy41Ra
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ cum#`Vy2.r~7l5r;'5.|<}%
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !a'y4I{T~4f{JwoO3CZ 0I,Sa;Eh/qx>*H7Jihb7@P
G !#0N)#aS=W-mD!Kt
D !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj =<nE'[{uc?kvm(KCv,xu(9cT>
S !8WEfk1V]`lS4 C7Q<hQX!=rrK\/aC0\5,eK;J;)f|
G *c/,K'@-5b61.b1TH91uLxo9~+k`
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !#0N)#aS=W-mD!Kt
S !%v#H uXYPO)neMU
S !'9Rx(r6dthtph*nZ!c! Rg0dHLD/*{fS3]Um1D_.;u&wkey
S (w;0H>q,l0yN]sA5K`l~RPU9SS@O/ 2aA,j?YPHI_!g0c,u[4MIGAAd3iD
S !!nI&pU_vu%r.1h3=&mD"DdmDj 18/|YGM_w5\z?yk6k6(72%
S !.ATY 4
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ uai
G !#0N)#aS=W-mD!Kt
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A 0
G !&O;q)FZkDtlSI0oa,C#
G #}7M1Cr
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !WI71}{odQCoE
S !'9Rx(r6dthtph*nZ!c! mP9cH7K8zwlg/Oc7Lpag&|A[,i!r8nf
D !%v#H
S !'9Rx(r6dthtph*nZ!c! G
G !A_R
S )K\M)i5sI#?PppCfuOaNp1?"h NYd9Q
G !2HN
G #0zBI3#iZ*1*L@16]|jPey<-yS}q<s
S !ll: &''Fnphj;<!EeO9[Yo\1"I'%|c<*K
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t v2Pg-|3ICYwaPEi,Bik/A0L5loT
S !&O;q)FZkDtlSI0oa,C# BWW#y/uL\Z:7c;7Pd[`
S !?If|@)a.j u?]a.HZ3"i>6Tg
S !.ATY gS
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Z/6HMY<5v3+3/wog!h7`doal
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj XnCi77j*O@/#\
S !R(1/<{AKI'`}`)e6`UAqQ2 "FlU3wE}hTEh
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ !Qw-p-U9mq)4U4kqDjWulalg
S !(FqhiS\)8qt)YhaU`dhy y!~n)+.
S !!nI&pU_vu%r.1h3=&mD"DdmDj n*`GQ8S"4BUyBh|Alw[Y`?R"0,za+Ri
S !%v#H k
S "Y?QmeC"|h|lq&8_>"<L4J UQO]oUX2k:|=7d
S !]eLH_q{Otmb%"osCb*&6!;'mW km6+`7Z0k8zHZZ
G !.ATY
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !'9Rx(r6dthtph*nZ!c! #W
S !1M 8li/Qi_4)
G !:7Gh7
D !M)tKG|<pyS/\s{~mb4|RDeU
G !%v#H
S !0I] j=A,(uuh4b[^
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &M%mpc]W{dKWfO 5
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( #%EDvT;6S4\{3"Qo
G !%v#H
D !<t~}}c_=S(=zy>g)!7A
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ {|niGq)0
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S )Mh4Xfy.5\ctd"4q NT9;)lhs-Oey84bqi/@'p
S !|_{O E
G !2HN
S !(FqhiS\)8qt)YhaU`dhy Uy4m/RzLM~o_o-t1-
G 'THkir#[l8q}OAC<S_
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S "/{oF,a0 g1zw1/\Ry`5h,;>v<
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 0*EDU02`A,d/80q]a]l)eW'1[A`}aD
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 7(MPD_+BfZx%aBnlme)F5|g05JX
S !0I] C\x[XyX"5cb2iJADL#+\&Kc}+
S !!nI&pU_vu%r.1h3=&mD"DdmDj V8/]XL^ID{QOp6@?IjjW.pA/;d%+p|
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G +-h=
S !!nI&pU_vu%r.1h3=&mD"DdmDj B(d
G !?If|@)a.j
D !*&(ABunkCMk]1kqUIo|;ALQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 7oqIYxZgdI-w?l{9ABSuN
C
G !.ATY
G !'9Rx(r6dthtph*nZ!c!
S !%v#H T3jlCETDMPUS<u7CA<|Wws_ta4X5D<J/
G #0zBI3#iZ*1*L@16]|jPey<-yS}q<s
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !*&(ABunkCMk]1kqUIo|;ALQ PMl.H
G &}IlOoS;Ak"-g)p8P4lRX8P)u/FTqJ8#
S !!nI&pU_vu%r.1h3=&mD"DdmDj +#|c;:,t
S !!nI&pU_vu%r.1h3=&mD"DdmDj \uP3
G !2HN
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k KET=,=~c{xD_^?@{-!af#4sp:JpQI
D !B@S#zUV
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 4GPlUrod'.%%w|bUmw&A{
S "zm07 \
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs k\3O=f_|K%\{hwg5Bqm4kyp_
C
S (!7%lL%mHXWfQ(K|ay=0qAWj\DP0icVy 7!B]@?Lq5C'+9vO
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G #KZ,*R7le
G !<t~}}c_=S(=zy>g)!7A
G *.,Y
S !2HN 1d
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ PhJU9Q4.
S !!nI&pU_vu%r.1h3=&mD"DdmDj y?a1!f
S !S 'L\P&Unf*fXcQhPe<iDS|C/(E)k)
S "o'D4mmq3;AMq]{=hp\Tu 4&42
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G %spA;a
S '\,7d&5[`>xZN#AjY5gr)L4&dS&8 ,,\;~K}w?
S !!nI&pU_vu%r.1h3=&mD"DdmDj -sVk0)u_
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Nj0T`IA]>H9{HB#=Be>rmFbad+;q
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj -"Y=lua@5#h"{}z
G *G;mO_29>kdC)lxij?A.w1,3Q^B>;|
G "\D_16"{)MM
G +'gCKuJ{?41mb&IJ{2.[fWE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !|_{O
S !!nI&pU_vu%r.1h3=&mD"DdmDj VuhE^A1\
S !*&(ABunkCMk]1kqUIo|;ALQ ldQ)?'UjA=VTC_)3f*|^#
G !|_{O
S !%v#H p=8jKT-joIDsfk9|SS|&Us,TWY)=G7
S &'JGz.>Mm %U,j*Me
S (WJ# a48d{@x:5"SuEf1,EEr!(Cdr>h&
S !JI)}Wl}YCm>eSD8>+k U,FUDa!]7i|5[Af;0kW,n_;DM4o1GL
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !C)B[bwugg' {GB
S !.ATY ok)}
S !La@3)~eut:DIO0iayrcN=\* Nd=GC/ly07-
G !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G ""l}-Olsk!'a7,Cma!|sSj:ab}
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t h}^(mt_7[APm'"o3Vx=
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ]i"I}xHO_4l[SUFE-0yOhjE*O:kY9
G ,6}K#BFu<-^)kE#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ;fk33B&G\rNzx
G !.ATY
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !6
S !!nI&pU_vu%r.1h3=&mD"DdmDj %
S !1M KP5PH|XdrBY`@]F"QX[3B#~l41
G !#0N)#aS=W-mD!Kt
G !'9Rx(r6dthtph*nZ!c!
G )}*D\_EAy^#a+B"ESA4oWM
G "O,x>Q~Ty5q'->xtXb-^.ig)
G !g]Kc
G !%v#H
S +@ieR:? |uuUPt*
S !8WEfk1V]`lS4 W0.j*=#&?l.to/h)H!Qc06Spazz
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ x@L#m|+2HM,k;I?iJ"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !4`quOgy wc\da|DyL
S "U\~*.mt^SL/-=PF}T`odGShLxs4!w A,ZeyTe9"Klu}bhEB
G !#0N)#aS=W-mD!Kt
G !&O;q)FZkDtlSI0oa,C#
G )q\d&"[kqU#<6M
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !La@3)~eut:DIO0iayrcN=\* [|&[,!K@V_qlZG'n<^W{OR'
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
S #FwegxF\rCa8< suI
S !%v#H Wrow:L.3.
G !==vfcrh*!6r
S !!nI&pU_vu%r.1h3=&mD"DdmDj XL\5l4AXkRt%,L4yE4D^/xO?am\(ts
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !j3}Tx< %kw]N?@AsFiI3N!g
S !!nI&pU_vu%r.1h3=&mD"DdmDj c7Bd@tQI7?gj"
D &t#f;,[9_UU
S !==vfcrh*!6r @gpo`mO/XI{I%I|M1lr
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj k
G !y]?@plp7Gnp2Ni.?hx9sAGa;zU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !Z0FQ^_3vk4LP\8c*A9P37pT]"
D "*k?'PG?JuY't+1maej.jn|
G !G%8<_L
D !@8&)ZKhs+
G !>|`
G !ETKlwyM_58`A
S !&O;q)FZkDtlSI0oa,C# oF&Y4'<:
G !%v#H
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S %T%a=dYI c+e?Q,
G !2HN
S !(FqhiS\)8qt)YhaU`dhy [gB9fCM-we-}dal
D !'9Rx(r6dthtph*nZ!c!
G !&O;q)FZkDtlSI0oa,C#
S "i@E(W8t K+b_jEGgH^dN2yx\ts*M]XJ\
S &]n|RCcxj';y4 c~hcY\-Mja.FAm98MG]T&Tt
S ""l}-Olsk!'a7,Cma!|sSj:ab} 0-g"E[
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !0I]
S !!nI&pU_vu%r.1h3=&mD"DdmDj JHe9b@Y8foE(CLh(
S !!nI&pU_vu%r.1h3=&mD"DdmDj 4oqN[K+4~5"|dP,G09[o24
G "&A"4
G !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ Mocj59U0!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !&O;q)FZkDtlSI0oa,C# G#Q
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8MF}
G !&O;q)FZkDtlSI0oa,C#
G !&O;q)FZkDtlSI0oa,C#
S !Fkf+ Aqa\5Aphg"tI4`wyAfp
S !{+N#pM)-9j\L8nWGH}|^9}!yWnG%(c "[^n%Vdyzi>m'W&~
S !#0N)#aS=W-mD!Kt 34,bi4ci)}_h`/pK
D !==vfcrh*!6r
S !.ATY ]e+{0d9A\y-^Sx]Dyqk`
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
G !JI)}Wl}YCm>eSD8>+k
G %;GBZ:<"oE
S !^sY(F]#mv}zA S;*4`S|pec+o'
S !#0N)#aS=W-mD!Kt <KwoFgo4%Cz3E
S !X<"y"RJo5yt`o+4hGBLrW-Al?i %M]^OfzlaAM+M)qpz!u<TLD#Ef|{
S !C)B[bwugg' F(s,[-pUs>A"Uy/ma
D !!nI&pU_vu%r.1h3=&mD"DdmDj
K
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj `%<m-|Z@!
G !z+U_|URr&oU~
C
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t >lTVoaoxpc+bz`<pmeK
G !_^~xfifws/kKII9%ae](}U
G !*&(ABunkCMk]1kqUIo|;ALQ
S !#0N)#aS=W-mD!Kt oTtB7Uks#Uy@u!-,,[Y>`2c4sTe1
S !;[<GUV3)0q]j?bh`Ts@G",8_A vE+#
G !%v#H
G !]eLH_q{Otmb%"osCb*&6!;'mW
G !tr'
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ W,4kd#EGYoiR)n'd_Z:M>Q
G !Fkf+
G !%v#H
S %Yv;50wC>H:tPU GES2ax
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !-|D#BscGb:iu;7m/t5u #Uw&a,rw\HX;Rd?KhM9
G !*&(ABunkCMk]1kqUIo|;ALQ
G !*&(ABunkCMk]1kqUIo|;ALQ
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !K9ZaS,
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t >#cS@
S !%v#H 40y@Pd/3&1o5X4_FF%
G "C"WW2iSy=Fa?UWXPx"DBtNQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj YB07IM-W#x+eG38+!.uB\TULv
S !2HN P&'e#JgqXJO3+ed[v{,#Ndm2D%1\'tBC
S !0I] g0!9Qdb
G "t,,8|W8uV(3PU?twQ`7=}`:aU`'
C
G !*&(ABunkCMk]1kqUIo|;ALQ
G !-|D#BscGb:iu;7m/t5u
S !'9Rx(r6dthtph*nZ!c! oqM}!a^iX3(6-!})=[U#4U7HUs){lY
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj y'=*Iq/BN'zHIWg"m?"
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "#w;t..ahOt`cj`fK* L#bZ{3R:i7Emd}U;E?sk31>&QEX
S !.ATY wu`I>g}%C)@g_
S )<el>fq.&SeXS<Y5a7lL07ui[ [.IlE\,~90B>s_{,(PuMj?T\6}G
S !j3}Tx< LLCxQ\&0a%d<'|yL/.9~My>U;=uF+q
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !K9ZaS, wZT&5{rki^{|<d/PpodG7k?@qN;]zp|9
G '?*y}+@t@e:Kvt?"kikZ,W30:7I|
G #m;]ND|*B9]Ar;Y,fmBb91W9CpD
S !#0N)#aS=W-mD!Kt Pb0X-'LvDm&,TvD;MQ}N
S !!nI&pU_vu%r.1h3=&mD"DdmDj WApGu8@C_(PeH#U8Q^#mkIp|}x[DM<
S !!nI&pU_vu%r.1h3=&mD"DdmDj K1'BlAhZ4M#Rt-=A7%H#q;XMc/P"
G %yp#c8[eb}?"GKi<IS:#Sl(eOgO-QxP
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( l^(M9GS^fWSs7H[qcJc{F"#aTKH'yAR:
S !.ATY qzlotp,?,Ivb^3`Pba}'Y
G !]eLH_q{Otmb%"osCb*&6!;'mW
S "7<` ]MbU^tK@Cww;Os
G !.ATY
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( *Qt(^^8<Ce5\R0lDF
C
G !w--?3<ipsk)j
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj R*H
S !}Aw=O4EtPIul'&m ~'Bmb%_~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ z6s(:cV<9|5)Pp1JA"29B"q
S !vln],LoLo)z}k%9r&P;Jy41Ra t<(1DL<:",Z
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ L\LWrlCB<[R\W~|L]XE=pzgaJH
S !1M }",|Gu%m|&@[gOAbVw^Ddt5,)~['}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S &0*d0\p]>#iCZG~[BjmL9-St'{o PjZE:ja%%<!l
S "26a;1t3 K4WQE
S !!nI&pU_vu%r.1h3=&mD"DdmDj 83n3a;=7=
D #uvA@dEJ[6S:
S !d"}\0hJ>i*c;wT~xx_"@sz6py% }MfbFw@
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %@z@G{L \.~/PwiD|j
S !!nI&pU_vu%r.1h3=&mD"DdmDj qs.KntIG
S !-|D#BscGb:iu;7m/t5u K4rPKe22|6U30<Yd27ua/'`3
G #*g.=_+/TmX,K
G !-|D#BscGb:iu;7m/t5u
S !JI)}Wl}YCm>eSD8>+k hD`{a=0%)G_}M<J#(!(_GvXQ5
S !A_R -NX;A+^{{`P
S !-|D#BscGb:iu;7m/t5u da
G !#0N)#aS=W-mD!Kt
G !*&(ABunkCMk]1kqUIo|;ALQ
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ fFy8%W2gAQif%c@M%1mE
S !!nI&pU_vu%r.1h3=&mD"DdmDj |Zh&m<=8d)O'G84`"p{~qI29.&
D !0I]
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs :8dZIQls)0[
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( l4"R'neMd|YI[=szZiPj0L
S !!nI&pU_vu%r.1h3=&mD"DdmDj vhp
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ zCm9B"Sd9`wZ!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !(FqhiS\)8qt)YhaU`dhy [XF'1v*x3[c%s.-C%EBK-o{`A
S !&O;q)FZkDtlSI0oa,C# K{Xq,%Ng}
S !!nI&pU_vu%r.1h3=&mD"DdmDj G[[-YM;j`@T_aHgUR6M7
S ,I8+{BJt?5.NYm"OSg5L' 1nAtq0x}
D !(FqhiS\)8qt)YhaU`dhy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ x_<j0:Ld`b{+8_
G !#0N)#aS=W-mD!Kt
S !'9Rx(r6dthtph*nZ!c! @B,GeeC~3%{}dd`Pa4PpW7vu3wTl'%'
G '<*l@[;:3<wEg(_s(\wk2i~ye
S !(FqhiS\)8qt)YhaU`dhy "sx"K1%_'?dW*@maM
S !*&(ABunkCMk]1kqUIo|;ALQ t6
S !#0N)#aS=W-mD!Kt Yj
G "G[?t4[1h,MQ&@:QTK}QpY3!+X
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ DQ[/+s9JZ1To%Y2oK
S !!nI&pU_vu%r.1h3=&mD"DdmDj (h]'>Pq"8glAB5Z32BXMm#8`Kxe*
G "kSA^kGfVIC1_
S %@z@G{L w4d_])]}
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
S !!nI&pU_vu%r.1h3=&mD"DdmDj [T{^|L7_oNTH/bUiKA^k!l[kRc
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj 47K,0cmHTb
G !#0N)#aS=W-mD!Kt
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj &=usP4nRotc1`:w'{)yCyeVe@#[]
S !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t RY%7l%.XWLB)\/GZpXr5;oi5]U-mlUKK
S !!nI&pU_vu%r.1h3=&mD"DdmDj p0oOm##y>[P_oI?-u?,EW&kqF^hW
G !j3}Tx<
D !0I]
D !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !s8aM_Ft(-Ze PUDxmOI)(}P
G %5wc4.SX"(luo/0w_!)JrQWq
S !'9Rx(r6dthtph*nZ!c! Dy-!'
G !g]Kc
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj 7u"p\W~8"8ly]/<EY!lw`8!cqGz.hkNk
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !]eLH_q{Otmb%"osCb*&6!;'mW ;gxca1c
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !>|` _NAbNkQ%}E;OP`)&G\Ye3uq
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !Q`q%8 <r|o=1n)pqu
S !!nI&pU_vu%r.1h3=&mD"DdmDj ~46xc?E@IR!x{G-)P;3OY6./e_
S !M)tKG|<pyS/\s{~mb4|RDeU 5a^xb"YgwTJ/D;<Cw/X*H[%kUT
S !P,}8}rX'@-[eKX~41!q*!c6nlT %|%F`vinPiV5Ms|&y)X(Tx%(w|+VF8
S !#0N)#aS=W-mD!Kt @~1k<-u2zH
S !.ATY jlS{
S !hDIbLP+RnkTWYEt1uKA![=1 T*L9PN!Sl`+^q?+Q*12_T,i<
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <s
S !ETKlwyM_58`A -&0@u
S !!nI&pU_vu%r.1h3=&mD"DdmDj a.qf\W0:`,#b:BKss}~u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S *^!=SJIKQ ]uen7>A4B
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN
S !>|` Rg--3-6iWt.'``r!!GMW\
G !%v#H
S #uvA@dEJ[6S: Ri|sW!:k#9qA-bt#FvY]
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ aSPPDTGv2.W#+QTLCH_o>F\
D #6g"4:
G "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
S !!nI&pU_vu%r.1h3=&mD"DdmDj Pm
S !!nI&pU_vu%r.1h3=&mD"DdmDj Wto_B?`t@VPi{tcWu
G #~UDos#bbNg
S "\D_16"{)MM ucw?lfktD
G !&O;q)FZkDtlSI0oa,C#
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !u|3hr8+K6`#5CHE#jK9>x;=
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !%v#H
G ',3}'k5MMH2gv49O7od2
G !tr'
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !-|D#BscGb:iu;7m/t5u DIIJ@my2zqWb<G%t"=FvxcBmp}%U)L&
D "e6vfH]@Jz0A|]USszJ\5'^Mf&2Z59{
S !!nI&pU_vu%r.1h3=&mD"DdmDj z{SsO)MyWoRZ,6V,TPpwS4_?
S !!nI&pU_vu%r.1h3=&mD"DdmDj OwTyU-H}?7
S !&O;q)FZkDtlSI0oa,C# rZ1H
S !2HN "R4SK1`QhJmAU7y]"cAGE#"!
S !&O;q)FZkDtlSI0oa,C# 5L[7jTi(;^Qxd[xL51
G !>|`
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "E.fGaE,|2WW~N=R5IT`mBSt/*xH<J
S !!nI&pU_vu%r.1h3=&mD"DdmDj clG7l&^v&?Poe%:
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #Sq>};@IG^;r`3/r`Ol,U@3{
S "i@E(W8t -_d"c'|1x"beP[
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ FDfM't"LmT4
G !@8&)ZKhs+
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S ",\Z)7 ,iyxDZp@ngDBg
S !:7Gh7 ihK!P#TD~yJ1KT%9j0c]WF4C{A
S !!nI&pU_vu%r.1h3=&mD"DdmDj *vu3;vO{){;EU7\_XDXFyD[NmHQcA
S !a'y4I{T~4f{JwoO3CZ !^H(*h?gvGO83w`Y'M;arRWhae
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ [LGZueQ6
G !'9Rx(r6dthtph*nZ!c!
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S "o'D4mmq3;AMq]{=hp\Tu txVHt`
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 74VGEKFGgN/GGQ?;[
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj L{|t;u`<il9`gwA9;IHk+
S ,0RY3H~PyN.y%wG}9/ +Hu|>
S !!nI&pU_vu%r.1h3=&mD"DdmDj <r<=/g
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !'9Rx(r6dthtph*nZ!c!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ *e=i/r]s[!7ObuxjLo1Y)?8#EdL"*B
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G "(zk@l`t;;6\`Hsz}[e|Q'(}4
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj Hk~,]!{yZVB
S !%v#H a<'y<R9]_K3\*
G #f08Kqe)HEDjID%#<)p3\lD@t{z#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt E';t
D (Yt
S !Oj9s8AZA"@9AM)YhKYC*`4{as [^7Lp?QG2qAYdqEE!sR]Dk;C;IJh0a
G !#0N)#aS=W-mD!Kt
S !0I] 3,#E9/`yRuVm
S !@8&)ZKhs+ yQMO[@=K0jTUeO9&My3T_9
S !%v#H =*aij
G ![+#X
G !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !ETKlwyM_58`A a"-e;Uet.hS
S !!nI&pU_vu%r.1h3=&mD"DdmDj !_APyW,>\6~a+:JMdk@TeV9t+W%
S #@RUnU#W54iBEeC3 0Eds7j/}GEdUFGQ
S 'W@wi2 'g#=?Y(2
G !3]up!KPTOC_OK\]pT
G #7:%c7Gvi(8x^;NE@<\_-)
G !#0N)#aS=W-mD!Kt
D !'9Rx(r6dthtph*nZ!c!
S "-o!dj4lWtw`=:E| %-0XF3Ad''WYoqs\j'e
D !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G %?;'mzu'IWnuF(B+lX8BjQ4o[aEi
G !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs
S !!nI&pU_vu%r.1h3=&mD"DdmDj ^A;`Xuv73i06@e9~SZ|DWsh~
S !!nI&pU_vu%r.1h3=&mD"DdmDj Zdg([|@)
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ p`/jOu#u'L}<CSH]"9~EzK+b,-M/hw
D "ISQ_2gQuaqcKwX__[\tWeLP]t'.+
G "n=}5a-B<15x|#sy6*mS)m
G #A
S !%v#H AxHR5W`
S !qKnx_h-]H'D7wJv_M;O9}H`?NT5u3 s85![tx]1BFK
S !!nI&pU_vu%r.1h3=&mD"DdmDj T_!#61/
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !1M
G !#0N)#aS=W-mD!Kt
S !!nI&pU_vu%r.1h3=&mD"DdmDj J*V-7=)h=
G !510'A/lwpQZ
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd D_I|Y/k@o9g%=EW"vWI
S *[UqNpX`Wy2~@%dxp]%+_?Ph :o#Vx7imrcennH{8b!.?i
S !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C& f?<EuO
G !&O;q)FZkDtlSI0oa,C#
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]#0{3]Jx?4ciY2%GJY;
D !&O;q)FZkDtlSI0oa,C#
G #jac[%e%%?@:!_rUk*6({1--
S !!nI&pU_vu%r.1h3=&mD"DdmDj *7G90jdB8
S !!nI&pU_vu%r.1h3=&mD"DdmDj )
G !%v#H
G !0I]
G !%v#H
G "C"WW2iSy=Fa?UWXPx"DBtNQ
G !y]?@plp7Gnp2Ni.?hx9sAGa;zU
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "8x#qS5o:e@W,Em15|GeL?PlM7qk;V0 U)a'[Kl[KaC99Ojd"Z?
S !(FqhiS\)8qt)YhaU`dhy IY#IWY`
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !#0N)#aS=W-mD!Kt %RSN(8j*3*@\0ah}4M'6Y/KS/)J][q
G !&O;q)FZkDtlSI0oa,C#
G &*~7me
G !'9Rx(r6dthtph*nZ!c!
S "?viR<icq=W):#wIYk4Y5[nspr5=x~P L.GXoT&JP'-
S !!nI&pU_vu%r.1h3=&mD"DdmDj p1YF?>e^y]s`.L*=a\!{hz@>uI
G %xaht[8k%2!~
G &5cixmmJd(onDFP/
S !?If|@)a.j XL+Ez}r3H+
D !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G #VCRLa5ls?#IF3V,M#1)
G %;GBZ:<"oE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !4`quOgy
S !(FqhiS\)8qt)YhaU`dhy t])#SF/Chc`}!m|Q5
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !Oj9s8AZA"@9AM)YhKYC*`4{as
S !!nI&pU_vu%r.1h3=&mD"DdmDj G_AK]It9(;ucTSa\~`?P}p
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !-|D#BscGb:iu;7m/t5u
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj m~&gQ*tJHeO
S !DUC_5 #M
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( j^OBS
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G #"-PV!yY#x^@#tM3l]Gj/))"
G !#0N)#aS=W-mD!Kt
G !.ATY
S !G%8<_L v}oRwxO/4NAM[E){\_'>=?'G<
S !!nI&pU_vu%r.1h3=&mD"DdmDj *JVcPMiEoqB}?\/_CrH#,K_xb
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G &W5>
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S %o_"SZcvHMkR\Sx'^l=q;"T(kE7qz Oo<dpfXlwG1/-m<<Fjs2"SmA?!!G=OS*
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj `i-Xed-kH5be:IHs!
S !!nI&pU_vu%r.1h3=&mD"DdmDj WD!Z!<5+@c!uM2*|7bF!_9;Q=L}
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !(FqhiS\)8qt)YhaU`dhy
S !#0N)#aS=W-mD!Kt C|ERL!"oAx;8V|!cp9M,}Gu+i]Rj~We<
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ f{#qq\3,XfXLaE`H"
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ %4;AzS)3`2i,AJ(7WJP~1O
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj :n1"9Uji+}VWM0EKgL;P
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S "S_sx-RJ|TDSl%,RY|w"L k@hSfGQ<).F'Ql]+
S !!nI&pU_vu%r.1h3=&mD"DdmDj V8);~mC[{1@78#>diAw;3<tPIBeQ
S !!nI&pU_vu%r.1h3=&mD"DdmDj ]7SyW=2t^QE%>6
D "qe\10oK0x<l`#cM@p@
S !!nI&pU_vu%r.1h3=&mD"DdmDj _!cD44d(9f
G !%v#H
G 'y'i%")v!zT@.WIZWZhU
S "Y?QmeC"|h|lq&8_>"<L4J 0)V{"n#"aY%stoFA"wZ2}S}G{s}4o
S !!nI&pU_vu%r.1h3=&mD"DdmDj C`;Y<3)
S !2HN !aR@"z
S "!mU`b+%9dgI?}- &>[yO=.qZ{")[-<}q{,
S !!nI&pU_vu%r.1h3=&mD"DdmDj FMo4ycU~W"ryd9\)
G !!nI&pU_vu%r.1h3=&mD"DdmDj
D !#0N)#aS=W-mD!Kt
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !y]?@plp7Gnp2Ni.?hx9sAGa;zU
S !!nI&pU_vu%r.1h3=&mD"DdmDj D>9SMAr&S6
S !3]up!KPTOC_OK\]pT -(b7\mG_E5hG&z,l
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <l
S !7tw^!BJ&oFt,QVr[&;]qmxJ_A \GV
S !(FqhiS\)8qt)YhaU`dhy df%KrtnT]<)<
S !!nI&pU_vu%r.1h3=&mD"DdmDj !)6F@NviyU*)s)QC7'>
G !-|D#BscGb:iu;7m/t5u
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ "8MJ
G !1M
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !&O;q)FZkDtlSI0oa,C#
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ .8-SK]eV;*%57+bxHol6%y%GC*3p)CJ
S !!nI&pU_vu%r.1h3=&mD"DdmDj i
G "ISQ_2gQuaqcKwX__[\tWeLP]t'.+
S !510'A/lwpQZ FQ0jrpCW,++ts2MqG+:uPu
S !!nI&pU_vu%r.1h3=&mD"DdmDj #^*Z'(>8KLt\Sg1x;"5!&.m8@l
G !&O;q)FZkDtlSI0oa,C#
S !!nI&pU_vu%r.1h3=&mD"DdmDj @
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ QQF)Z.z7SmnB9]Yt)[3Tc
S !!nI&pU_vu%r.1h3=&mD"DdmDj <Z8wK<L-nV!L0Yq0D{Q*t7>P;W
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !B@S#zUV
G "1o'jC_"'c%v\+,d-'p:
S !%v#H E}]T~ZmzZ[g%W,;hq!Z*SqTDBRsBRPV
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ~JBdrMp*4-T3
G !.ATY
S !1M {N
S !510'A/lwpQZ `SNPGkIg[smg*V0TqKe<Z;
S "T\+{M6QS<GPaBM}/b]CJRaq'xI @UQe,R5Y?vWp(-@JTxlwACA@AV0D
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
D !==vfcrh*!6r
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj WKT@<YtNs\]3cGWyJ_z/]=d){F2upE
S !%v#H {
S )3z:-R9(w7^SJX:S>epvGWNFCFm)O '\|O1XM4Agx6}6v:K2C_,1Im9[@
S !&O;q)FZkDtlSI0oa,C# ,wwq}6i1`
G #uvA@dEJ[6S:
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj &mbBRYf)=[AkUEU[RK>4u_R4Wg<KvJMB
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ #2hnvx?HCQ\U7&^Tu%<p|:]
S !%v#H >t1b\E]nKlv7u9D@p.\gv;E{
S &i`xnML#*^Mtv_5Y3!z2GUG3PwF CJPsU_C{idLD.#"`
S !xP1am-OID_0 [IWqnWC|Vo
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ >g
D !4`quOgy
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ H08j8pR~zV?rUg|sBZ8S'Fq
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 5@"E8o<}mk|
S !!nI&pU_vu%r.1h3=&mD"DdmDj fD
G !]eLH_q{Otmb%"osCb*&6!;'mW
S !#0N)#aS=W-mD!Kt Y"mIA>+^7u
S !#0N)#aS=W-mD!Kt Ed3[|iwE@8A&R-SI]\E8uTwi~F
G !*&(ABunkCMk]1kqUIo|;ALQ
S !f)0G,F ~1z}e-WeFyie<_)*SF8#t9Q
S "K([!z O
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !%v#H
S !C)B[bwugg' !WcvsYG#(7y7Pl
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs \[Cg*p[`*0h4;-;95L[#]`j[[1V)PlYF
C
S !*&(ABunkCMk]1kqUIo|;ALQ !qI9:xCF]_/f78?6J&|CoA`=wvkB"d
G !-|D#BscGb:iu;7m/t5u
S !!nI&pU_vu%r.1h3=&mD"DdmDj _:j1:
G !==vfcrh*!6r
G !==vfcrh*!6r
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN p
G !#0N)#aS=W-mD!Kt
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd 4I*NoTFq:Vj!MCE2y
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !.ATY -P)-Wgw8O=A{SK<I'8=x}V<{@ZGqD
G !'9Rx(r6dthtph*nZ!c!
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !6 fU?apZeK+=!Fno^ct.t
S !kcG'/wHUceC=\Q>ir+> sJ}qwQu|*!F#0eY_xgI)}LG=v
S !#0N)#aS=W-mD!Kt Eo5}I4xee8v#e&A]
D !WI71}{odQCoE
S !&O;q)FZkDtlSI0oa,C# C_-83@Ck\T8\sL=;DQtfNXg
G !1M
G %U%dWZB_8pe-
G !.ATY
S !?If|@)a.j L`!7u"CTd9Ti"
D !#0N)#aS=W-mD!Kt
G !+Uja,{J2fZcBacg_qAD<79mq%U~yU}t
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S 'J"x_1KmmLT`Y7IM\"gd"dSb%`! 31>S#:F'OnUGQ\\{kwOmV`5
G ")i/y2H=lggjA8`p&FPFEyrfMypJ
G !?If|@)a.j
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj pd0Cl6tISnX518"MF_oA`b^\:3g
G !*&(ABunkCMk]1kqUIo|;ALQ
S !&O;q)FZkDtlSI0oa,C# AXT\+A<(4\JNQ<H~
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( x[OM!|[6H(.'O
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs 0k&~8uG/^v]lbmE|;!0reD\w`@/Q
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !vln],LoLo)z}k%9r&P;Jy41Ra
S !!nI&pU_vu%r.1h3=&mD"DdmDj Vt6LB-+tJ(|itLD'r-
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !]eLH_q{Otmb%"osCb*&6!;'mW ;TMqtQ(9"T,(fU`0](1y3P"u!
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ J<*81Kjhl*+'M*[@X=Gp%wN
G !Fkf+
D !3]up!KPTOC_OK\]pT
D "-o!dj4lWtw`=:E|
S !&O;q)FZkDtlSI0oa,C# Gm,\5vqxK4
G !#0N)#aS=W-mD!Kt
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ ,#:wG,|^5a;B%KAeHd<NSSy
S !!nI&pU_vu%r.1h3=&mD"DdmDj no#{!n:+D-XotC|wE3<:RGcsUi}D
G #Sq>};@IG^;r`3/r`Ol,U@3{
G !%v#H
S #,H@E'!"On l<sX/uTXp!|WTuJ"F<W:0:m
S !-|D#BscGb:iu;7m/t5u )e~
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !s8aM_Ft(-Ze
S #G(Wdz_" &)V[)a[d,8)h"86[s
S !!nI&pU_vu%r.1h3=&mD"DdmDj MAZ6U65,[FhI<^=;Z'/F&C0U
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !Oj9s8AZA"@9AM)YhKYC*`4{as
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
D !!nI&pU_vu%r.1h3=&mD"DdmDj
D !YsS5?uF,GD>
G !#0N)#aS=W-mD!Kt
G !(FqhiS\)8qt)YhaU`dhy
S !-|D#BscGb:iu;7m/t5u whdTAXpOkr)a5&q}?%4%c|-c1%4aHG
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN _]YuS1tjE\AY
S !!nI&pU_vu%r.1h3=&mD"DdmDj lHVY_'kw2zD/@QUmJ|`3-J,
G !'9Rx(r6dthtph*nZ!c!
S !!nI&pU_vu%r.1h3=&mD"DdmDj sDmF2ldDQtP1,4X`
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !%v#H
G !0I]
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S !<t~}}c_=S(=zy>g)!7A ArU68^4xA+7
S !!nI&pU_vu%r.1h3=&mD"DdmDj ["fE`)_N!@ktm&|8xt{cdG7p
G !H`?`0OK-KLh5PL\XW
G (|
S !!nI&pU_vu%r.1h3=&mD"DdmDj 1bLeqL7PqG#KRNI%4
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ -hh}iB?|uf
S !ETKlwyM_58`A b|ex<u;:TQW{{8*
S !4`quOgy @jp.g,j9WE
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !!nI&pU_vu%r.1h3=&mD"DdmDj (s2t!Y@U(Q[ON"98/!cR~JI1[
S #9U1~7{c/AU!iU~\1W2 9)W
G !;[<GUV3)0q]j?bh`Ts@G",8_A
G !%v#H
S !Fkf+ !5;pho;fP_2V
G 'kpi#|5j,%D8\el:9|BaIo
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !!nI&pU_vu%r.1h3=&mD"DdmDj %;.g
S !#0N)#aS=W-mD!Kt ORo!fFk~M><JRx`i^g0Wb
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ )}
G #^,0y@>y+PGWk<BMcX37
S !#0N)#aS=W-mD!Kt 7]c!uDp
S !%v#H "6|y2OF)8GR=uT
S !UKRa3PqGXd3U6R,YX}ce`*.!."kI.tN )h>=;uF<>+bh&"=qgo(
S !6 K7HK7s;iSqIMKV^_RT+l{K=y+t{9K5vA
S !'9Rx(r6dthtph*nZ!c! BM5vtw9,ai|kkqEg=9
G !ItGnJ{#SvcxpL?;l'wqIOL7Q8
S !#0N)#aS=W-mD!Kt w+R(kL+y9
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !'9Rx(r6dthtph*nZ!c!
G #goe+qhlm;o;.].w0AxC[
S !%v#H ct)=]uWdKf`F{
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd <g+]tZ
G !}Aw=O4EtPIul'&m
G !%v#H
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ k?hM0mq)[R9IT}4&WGIL(l+P^[Q
S (&LXE[z-r+lV{Q]rgh{l "c
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S &osUHABs#tA]kZph37-Yh%in o7F~{S
G !WI71}{odQCoE
G !2HN
S !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck( wd),bhu<3k-iTHk
S !!nI&pU_vu%r.1h3=&mD"DdmDj !~l
G !DUC_5
G !2HN
S !!nI&pU_vu%r.1h3=&mD"DdmDj 6d[UWWR0Ig@af|R(t4a"Di(6
S !!nI&pU_vu%r.1h3=&mD"DdmDj SEcyGd=H^HH:VW{J
S !La@3)~eut:DIO0iayrcN=\* U-mKI
G !3]up!KPTOC_OK\]pT
S !!nI&pU_vu%r.1h3=&mD"DdmDj mLPOZ3&w35wU7KRh
S !*&(ABunkCMk]1kqUIo|;ALQ %2|d
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
G !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ oU/LpSGBqJ"#l8-;9zJvv!L>``Uk-
G "AV(CX!E3eem{{Ls)EgV|
S !#0N)#aS=W-mD!Kt %TdS<8U.?*G98y!{8m\5yA
G #.0]X]*LCy_q'G9[pT
D !#0N)#aS=W-mD!Kt
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ wkw'tXG<A}!^k\d%<,O(8iG+@k<
C
S !!nI&pU_vu%r.1h3=&mD"DdmDj 8@,UC#.=oD/Iy6eT"{E+
D &vd%EN<FMWygz6"P<GZQ
G !%v#H
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !2HN
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !!nI&pU_vu%r.1h3=&mD"DdmDj
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs E)c(Qd/PDL+vy"+)[GU;!T68
S !!nI&pU_vu%r.1h3=&mD"DdmDj +4#*&@I81ie7Vc*,-ObM!O,;}
C
S #L%_lzoio[ }~J#7lB6TSOS+9&on6M\X&u0IDmV;K>T
S !xP1am-OID_0 I]8#oGcf+p
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S )imEO":ew8v,'mG1"%X`L&?|"bd~ o*7\y!O-]R&[s>?E6m~As5a*
S !&O;q)FZkDtlSI0oa,C# ykQ^"#EE
S !!nI&pU_vu%r.1h3=&mD"DdmDj [9-][~@NBb;ef
S !!nI&pU_vu%r.1h3=&mD"DdmDj Pf
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S !6 ?45RnO!gyG=s<|{Q{rDfS?|g_D34
G "26a;1t3
G ![+#X
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !#0N)#aS=W-mD!Kt 1dw=3|"@
S !.ATY F;boEShwwHMM}<oE9.8;.n
S !&O;q)FZkDtlSI0oa,C# \/{
S !<t~}}c_=S(=zy>g)!7A +!Fa9/
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !!nI&pU_vu%r.1h3=&mD"DdmDj R8m
D "*k?'PG?JuY't+1maej.jn|
D !!nI&pU_vu%r.1h3=&mD"DdmDj
S 'aIZ%@2JOI,OQS,m-"=sA0 L2E`|8iZU'CZ!oAOiKD!C)D<P8VN[d,
G !%v#H
S !!nI&pU_vu%r.1h3=&mD"DdmDj ms3IWbiggs,E[A+\nm|uM<T
S !#0N)#aS=W-mD!Kt i(%eFrG[Cpj`ec[U
G !(FqhiS\)8qt)YhaU`dhy
D !!nI&pU_vu%r.1h3=&mD"DdmDj
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
C
S !&O;q)FZkDtlSI0oa,C# lzI}_~}q8-/R:GOE_ZY@{>P!00
S !4`quOgy -3Cs&T
G !P,}8}rX'@-[eKX~41!q*!c6nlT
D "0X?HO;'twgzA{Ax0_@A/Q"4aJF/~[k
G !%v#H
S &94Lu?]Sp.e}t0e2x&Lw xl6YS6tG9ch;<1e+d)CjZS7{f#qI\MH
G !(FqhiS\)8qt)YhaU`dhy
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ 7!1OJ}q@,]]Y
G !!nI&pU_vu%r.1h3=&mD"DdmDj
S #JY|6/h_8@iCk@h/~4 W\uo=1[(zcH
D &vd%EN<FMWygz6"P<GZQ
S (D]Wq#%bT7D1oNjQk?6rt0 6X)Gw4hIXHi&[OuQHWMb#wM.gnu
S !M)tKG|<pyS/\s{~mb4|RDeU Em}c]]WA72TxeuuJ";,i
S !!nI&pU_vu%r.1h3=&mD"DdmDj kW&l{^p+*gp';n9Y'Ax5G;65>/0DPk@e
G !f)0G,F
G !#0N)#aS=W-mD!Kt
S !La@3)~eut:DIO0iayrcN=\* #o|{QM(Wl+3Qq*V#4m'
G !9.yb~zP@F"lK%t[WL5@LT~Wm5XUB,C&
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ )P3,U#879Poq(\vVmI<>IDIp
C
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !X<"y"RJo5yt`o+4hGBLrW-Al?i t0r<wv:'Gl6hTH}(-wp60gs;
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
G !)TFvHH;OB#Q[[@k9}rU/'W.IN+Pck(
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ sP{BK%?g"M/{9w:%k9(sZ;l,-mHtoHS
S !"jN8uEl0+-aygG<R%"'UEFo\'-yW~ <[
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !*&(ABunkCMk]1kqUIo|;ALQ
G "C"WW2iSy=Fa?UWXPx"DBtNQ
G 'Y,=!zz1nX9]va95oRM]7F~;`nY
S #ZE{HD{.B-]1?ldT dE#pP{
S !!nI&pU_vu%r.1h3=&mD"DdmDj 't9
S !/!iHT&u2:.`zOoM@g;0#GHgc!/NLd [
S !,l5E)Hb*dz0uN:l~'<T-K>eG+Q\OGs "h4X.=a
D !(FqhiS\)8qt)YhaU`dhy
G !6
S )U03g&=%3_iWz 6tx:#]?fo,YY.,sUE\+!M'Bo|gG^
G !"jN8uEl0+-aygG<R%"'UEFo\'-yW~
G !7tw^!BJ&oFt,QVr[&;]qmxJ_A
S !.ATY u<3s|1uUgF!%'jw4W%`
S !!nI&pU_vu%r.1h3=&mD"DdmDj arw4Isb^9GS-zrODmw04;lmWG.)
