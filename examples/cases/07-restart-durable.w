1
S !=;1cY<1.~AH55C/! I7Yv
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ Pdu8oXIc4K[\0sttoj4}g!|cT'
S !:MNcUo{lk7_ <vz
S !k,^"!*\u@`Yo;{P\po)g TezWD!l
S !, H@T(s@9Hy6Rs~
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !OV/oK=Pk[{HdU[7o. qO-t0@Oi&drI@X9GOb2h14H
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 TU"D'!pUm*1I}'j<ozM5Iv'_BKk0cL
G !YM|(msT0z0aW1
S !G8@3',}EkcU/:45[f\ 8,iR]&
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ nq
S !ezk_dIp0 )?D,=9gU[x,:0[")X
S !U-B+Mn'S56H;p :qH
S !D8_o[<<u%'7S)05pQ3FnHS;<'u ;d8=gy{fW_wF|=)n1G(
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G 9UO5U)8]'|k|5R"pw1W)EW,WV)
G !1!YMKW'N<?1L8".-!(
S !q_T-{ :9Q*i5@o?!gH5o]>L)sy,e#5n
G !j
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp P;`4jFcTg#7\0y[yA,ywx9(4ty90y
S "#+^S ^+#ao9=d5kY/It(9srw>q/Zti.w=qE
S !.u<]wTI'dQ`*`/MU:E8G &+#!DE%].qc{(`|\0:jcc+`^tNS:Bp
G !nX[6L2&]qmT)DT(
G !j
S !=;1cY<1.~AH55C/! w"BC`{3)JSt!XAUt4Pm`A
S !+.OEMFim8kdjlg i
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
G !U-B+Mn'S56H;p
G !-F!P#py4lz6aaq7
D !'z3`yQO~6JMc)m+R+c9dqe_|}
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y fS+=Q0mXv(;3Y@HWs[MsZf/
G !#uq^O<4IG{z5RYEs
S !=;1cY<1.~AH55C/! P6
S !k,^"!*\u@`Yo;{P\po)g !\n"[0ORq(%:o'kx=#K8s,`0y.'HlHV
D !#uq^O<4IG{z5RYEs
G !.u<]wTI'dQ`*`/MU:E8G
S !<!cxrsKnd1oq zP>j)FW1;!y#TRvl@sU&2,FM:h
G !xm-;%yFyALGX:lLO0q
G !YM|(msT0z0aW1
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
S !EyU#35FrP3L@ 257CZ"(smV,K@QW{.Un*HyOw*Dwq{2WQ
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` tW;6yY;Q@?'#u6NR5g3f
D !d,_#??Cd
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! [w{hKYN3!TvM(1O/pU4(XP,@
S !tq>]OLkt1`|HSx<MpwY l|>ITd9TM}c
S !P{ KmO2~Myi_*?<lst<sIVrk,3.:{,n@0
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !izYGemE%<l iQ!ceS{okL-tViP|Ec@"i\A
S !Q~{>kk. h~^%w\X-_lGU4RB&E
D !99'c,ri)&O7Qtx`%,{D8
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
D !H.'<U
S !7p L7~W
G !q_T-{
S !aT3`S-]>6L5z[oSb<gPsT!: #li]ncS{w-D,!Hn#HIK]WSj:;-=3j
G !|`K5"wIu(s|!7y*3%`z_
D !:MNcUo{lk7_
S !CI-tfHO\@8>i'lRR5Wm KP<i{\:<T\+pTm2k%
S !;s0UJL(,m=# I@Y"i1qz_
D !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
G !7p
S !zPcG_+/e#ug<uVPv"kwMa}8 9SlM[>Z.PK,.a|v&m
S !% hKC-"`,/Um]qez]tGlVL*6o3:.%m
S !H.'<U v
S !2_A=WcyCZnf% <S5TpG{wO/]m
D !G8@3',}EkcU/:45[f\
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" lTl_w{\+%{<T:67f'A']
G "!
S "%}3?G &?h2b,82{^e
S !LcCE}=!o0(Lej t'(c~?
D !w3m,+H/tw<9THYfyYZ]Pg;}vu
S !8DD+Z "}~R4js{DN0'AKkM|D*"~.wQ2<09Ym
S !pk;SV*aP)yER;xg7~~T|iG 7e=?QEg}:T`ds?3&=P'e\r(]qL`(I
S !\dASX5}<v4y#mYT BKqYDS[v,0Zj1bP<
D !fzU6T
S !6M)l2_n&EL_Q[]>^*sw aIc{gQ5>q7Y==!;G9Sy&
G !^}}'(\s-Q5GxLV\
S !* .hu<b;o[l\!RBGSZYk6R\!8fwQL+(
G !M"ixt/~N
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- kqPN[<
G !-F!P#py4lz6aaq7
G !EyU#35FrP3L@
G !pk;SV*aP)yER;xg7~~T|iG
S !y/|">9%=f_=uW[-C8|m +V_=F[9Z"|lcCy/1"
G !q_T-{
G !u%,'[o
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !OV/oK=Pk[{HdU[7o. u<|"1@v3QaRKmKD=z
G !M"ixt/~N
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! @CAmjm7H\c-vesAnoL[r
G !;s0UJL(,m=#
G ![<[Yhn~YZl7+)3\h7ppc
G !{W6QPh1[o3H=R7.g49+_+u
G !nX[6L2&]qmT)DT(
S !H.'<U @nIm}7KSseO\i]Zt((^Sl`zA)'uJ!-u*
S !5AO`r7;&=o[l'd:z'mNLE@>i+ *^DxK8`hnA*IxFEeMr5OSGwWjIFV%C
S !4sS?%FM/w[SMyHUXCKa2<o1D,h #U|1YtT88dqmq1/ILjZl
G !u%,'[o
G "!
S !m`!y+^'?fZVuc[Po kD.a|>oy6?|9B4
G !)vRA-}KF5gI2\s0?1
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 dZ6?&J]y!rx9X18uEw@cg
S !4sS?%FM/w[SMyHUXCKa2<o1D,h G;t
G !tq>]OLkt1`|HSx<MpwY
S !s(%D\\,GB%?2:`0 cMBOl
S !m`!y+^'?fZVuc[Po 63"({S
S !<!cxrsKnd1oq "|NOI]u
S !{W6QPh1[o3H=R7.g49+_+u 3jHxYY-PGenK<a%b#;K/%ExF
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, <_Z_wMlywpQYwpW"g'r;w'vMGX[HK)Q
G !;s0UJL(,m=#
S !NKTNgO^IlaOgo`iaX<XnWe+c,L DxQwl{}TWp{|\[kby*@S
S !rIsn2)l,t ,15#+7ecW>oLF"VIM9HmL8c)
S !]q_ AfR5evf
S "&Q4fS QV
D !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !-F!P#py4lz6aaq7
S !TLCe ,rF
S !D8_o[<<u%'7S)05pQ3FnHS;<'u tum)c6@enxow.KelNIrsh.W3CX~od7
S "#+^S Dv'5il>
S !u%,'[o #oeWj^x(z{^.FDS6W"M<D
G !M"ixt/~N
G !s(%D\\,GB%?2:`0
S !EyU#35FrP3L@ U+a!=7o/"wo98@T>q|c.gzvE{%"x,chs
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !6M)l2_n&EL_Q[]>^*sw 4C1p+y
D ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !A3N[KHe"'k\_C<{ s>"L
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !izYGemE%<l
S !xm-;%yFyALGX:lLO0q :
D !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G !{W6QPh1[o3H=R7.g49+_+u
S !rIsn2)l,t IFQ
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !q_T-{
G !Bx.#cdpo0O+ACUSpANJBlG
S !EyU#35FrP3L@ GT@fM;AI=Nxg8q#u?>8LpK;G'u9g_
G !99'c,ri)&O7Qtx`%,{D8
S !% SW[&BSaL"(l,h6R!c@Ys=K5/,
G "#+^S
S !99'c,ri)&O7Qtx`%,{D8 %er;_<(L1gz0hzdd_|#Dyd\GWBe
D !1!YMKW'N<?1L8".-!(
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA /4k{/3kc7<6LEcfM8.|+D
S !+.OEMFim8kdjlg [bu
S !&cwO=tyxS-]a#P;d(;EL,Ap {lq0{3;'Eu^j4MR?BaIl{p
G !vj>9gg;9]KqBOVp*/J/_"
D !lGiwF"Wx\Z'..NI9acW#R>4
S !^}}'(\s-Q5GxLV\ iWPSO[v/2kvAsc7F^XIZ\3IS4
G !Q~{>kk.
S !* hp<
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. c\5v
S !8DD+Z Hs{f6^
G !?,)qS0Bc
D !c*4];fYmqH^m+dq
G !)vRA-}KF5gI2\s0?1
G !99'c,ri)&O7Qtx`%,{D8
S !fzU6T U-%+n^ypJ;|g/E6^~}-EeH-,]+WGT[
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` %`W2
S !P{ X}s5<#)'&1T/E(;9
S !W<C`-G4ijw=/,w-\ Va|#V+>-FKv
S "! `Ug;W
G !tq>]OLkt1`|HSx<MpwY
S "(9,Tt5&"d0/)j-2Xig{ <rFcKI-f%vy9U'f%A3,>]LO2@JUz_2
G !+.OEMFim8kdjlg
G !d,_#??Cd
G !U-B+Mn'S56H;p
G ![<[Yhn~YZl7+)3\h7ppc
S !w3m,+H/tw<9THYfyYZ]Pg;}vu GdSe83-z
S !d,_#??Cd OU7T|q(@Vt_`&
S !G8@3',}EkcU/:45[f\ md4}sA2Sj''%&[}Uy!E94G70f
S !, [3T;7R7X[;'#m;<
G !+.OEMFim8kdjlg
S !Bx.#cdpo0O+ACUSpANJBlG 8%D-5{8#[(UtdMsPZ(
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o 3Y;?a,@t&H;68-
S !JPU01-M\ZDloLI7./S0X,'}FpyX) g4u8i0
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y VY:L+.H])MxN
G "(9,Tt5&"d0/)j-2Xig{
S !<!cxrsKnd1oq @N|:`
D !<!cxrsKnd1oq
D !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S "(9,Tt5&"d0/)j-2Xig{ _f24K/ECt1{c\^
D !.u<]wTI'dQ`*`/MU:E8G
G !2_A=WcyCZnf%
S !M"ixt/~N lG;>p%
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA Yg--]ZgYd-/-oG9/<bOdXyj:]eT*D9
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
D "!
S !CI-tfHO\@8>i'lRR5Wm L`YVWS|o}T3vA/4@=1
G !P{
G !s(%D\\,GB%?2:`0
G !6M)l2_n&EL_Q[]>^*sw
D !'z3`yQO~6JMc)m+R+c9dqe_|}
G !W<C`-G4ijw=/,w-\
S !u%,'[o =|+(
G !CI-tfHO\@8>i'lRR5Wm
S !CI-tfHO\@8>i'lRR5Wm Q]OA")0^k02
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 NK"q?w[prQS,8XP7Dh
D !<!cxrsKnd1oq
G !Rd+w6*;
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA aOm|vG'
S !Fk%EteK0g3K-d7XM5t_ md.2a8iO]a?L4Erh(3&Y*f
G !Fk%EteK0g3K-d7XM5t_
S !OV/oK=Pk[{HdU[7o. q
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !aT3`S-]>6L5z[oSb<gPsT!: WSE
S !zPcG_+/e#ug<uVPv"kwMa}8 ),I
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| )
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" \v#\
G !OV/oK=Pk[{HdU[7o.
G !fzU6T
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !Fk%EteK0g3K-d7XM5t_ UUZb
G !d,_#??Cd
S !)vRA-}KF5gI2\s0?1 u&mlvOt'vn_`)L=/dD#'f
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o Q"'*HZ^xh?%Jr3&[Dr"=ZCiS
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
G !P{
D !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
D !zPcG_+/e#ug<uVPv"kwMa}8
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !.u<]wTI'dQ`*`/MU:E8G
G "!
G !8DD+Z
S !lGiwF"Wx\Z'..NI9acW#R>4 ?~#2G}co|\'h/XcWP'i2#c/79)WXEh8
S "&Q4fS }6DOciZB.boOE{
S !izYGemE%<l JK!vy*UZ
G !u%,'[o
G !,
G !,
S !H.'<U 6*N7f=TYk9(h7l5aH8ec"5j
S !xm-;%yFyALGX:lLO0q e
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !pk;SV*aP)yER;xg7~~T|iG
D !izYGemE%<l
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G }e{lKOtUeOmV#
S !JPU01-M\ZDloLI7./S0X,'}FpyX) e*Vo
S !j MpO",(+B+;{&@GH
D "(9,Tt5&"d0/)j-2Xig{
C
G !nX[6L2&]qmT)DT(
S "&Q4fS )F8]kd*WI1ps{uEZo@pgn7A?,m
G !xm-;%yFyALGX:lLO0q
G !G8@3',}EkcU/:45[f\
S !Fk%EteK0g3K-d7XM5t_ h}QG'{)&-Lf<<45_fc){_Q'AgcL
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S "'sj)x! %sT+i:_U1xz:i9g`79QX<
S "! HC4xgH"[i.Zw}-FWb
G !c*4];fYmqH^m+dq
S !Fk%EteK0g3K-d7XM5t_ 4Y^uS]gsD2dQ[`qds@?%
S !K8T0 i?:IXWCClb.P5:o};yq
S !, wW
G !lGiwF"Wx\Z'..NI9acW#R>4
S !?,)qS0Bc [[#9k2
G !Bx.#cdpo0O+ACUSpANJBlG
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- wESveh@54/?Tm[4KdS
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` |^uycc'F0[%_6|
S !5AO`r7;&=o[l'd:z'mNLE@>i+ *M
D "!
G !Q~{>kk.
S !tq>]OLkt1`|HSx<MpwY ~8HGg
S "'sj)x! "=
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
G !)vRA-}KF5gI2\s0?1
G !m`!y+^'?fZVuc[Po
D !1!YMKW'N<?1L8".-!(
S !y/|">9%=f_=uW[-C8|m cIXJO4[-W/~'Dnf
D ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
D !m`!y+^'?fZVuc[Po
S !* L@Dc/|JXGiT"^Ei
S "&Q4fS /Z|Ou9`l2!^{dYHm-,`
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
G !nX[6L2&]qmT)DT(
S !CI-tfHO\@8>i'lRR5Wm dw_k+kE
S !Rd+w6*; &cAP06<<2pi[XA}?~bWtu7
G !&cwO=tyxS-]a#P;d(;EL,Ap
C
S !, rI{JbZZJqSAyN
D !\dASX5}<v4y#mYT
D !d,_#??Cd
S "&Q4fS \w|Hi~OW-dZ\Abo&Vq~@+G
S !pk;SV*aP)yER;xg7~~T|iG YB4NaOd/p8EMRka7R=b{/f{=I#jl*3z
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ %+EBGC\K,Qt#5g^g7JH=8F
S !8DD+Z sfY?9{N8(!Y
D !c*4];fYmqH^m+dq
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y "#pY%*]s5G({'p)Zi(m`;
S !EyU#35FrP3L@ y#p<OP5(
G !?,)qS0Bc
S !:MNcUo{lk7_ s1|geLEc
G !|`K5"wIu(s|!7y*3%`z_
S !.u<]wTI'dQ`*`/MU:E8G spC
G !LcCE}=!o0(Lej
S !fzU6T RqNTO`PwHSd`0Q8L25"q;6}:]L_Y
S !5AO`r7;&=o[l'd:z'mNLE@>i+ L&4M#\!<?Ilxy@
S !2_A=WcyCZnf% Lb4X#iEL`Fmhl9IJbe#
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
S !!VJ=9ZG*"#A27SsE{(|wk P8[T?=1_p18;
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` 9bs8ps0A)'deZyvTdm#qt
D !<!cxrsKnd1oq
S !+.OEMFim8kdjlg xieyz}\kcq+ClLU<v=41G3XO:WR_T
G !hW`gv;[dSSs]"kTGg
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
S "&Q4fS .4zOHWpTI5SI'TIjaEQ[WG;e_%QI
G !1!YMKW'N<?1L8".-!(
S !aT3`S-]>6L5z[oSb<gPsT!: hTRB6R`UW1R^w{_Gc?ay!c
S !TLCe kTGb8EYH{>vw9
D !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
G "&Q4fS
S !JPU01-M\ZDloLI7./S0X,'}FpyX) _6&{0P^1@,7,-*p2B{OULm)H>Hri+Me.
S !!VJ=9ZG*"#A27SsE{(|wk }BC})Wl
S !M"ixt/~N Sd@XoM;1wZ?wEMX(9Wl5Tj@FPx##N^q
S !\dASX5}<v4y#mYT ^`^4
C
S !{W6QPh1[o3H=R7.g49+_+u a
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- '@~C+jD|MjTz*@&Ns\;.!glU=D4[
G !j
G !LcCE}=!o0(Lej
G !ezk_dIp0
S !<!cxrsKnd1oq ,!lRN[/0>.K7T|
S "'sj)x! [Yf@
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! b4=IC|tx4ck[84d+
S !&cwO=tyxS-]a#P;d(;EL,Ap };+=Hop1|!]MXV]_%CLCZB81/AG
S !nX[6L2&]qmT)DT( x?HHgI|m
S !1!YMKW'N<?1L8".-!( O7,]TGnE#
D !&cwO=tyxS-]a#P;d(;EL,Ap
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !u%,'[o
S !w3m,+H/tw<9THYfyYZ]Pg;}vu %vdEZlcD{o'g)<E}_1#
G !99'c,ri)&O7Qtx`%,{D8
S !7p .WxGLPnW%xz!L'1I!
G !7p
S !s(%D\\,GB%?2:`0 40cIAq#&HDnl`mJ'?
G !c*4];fYmqH^m+dq
S !CI-tfHO\@8>i'lRR5Wm {w4#.mYh
S "%}3?G <mT86P[S)@XlGA7;
S !CI-tfHO\@8>i'lRR5Wm hSlh
S !Fk%EteK0g3K-d7XM5t_ Q>EP(d}c1LchG,1u!i,i+3[Q9
G !2_A=WcyCZnf%
D !y/|">9%=f_=uW[-C8|m
G !vj>9gg;9]KqBOVp*/J/_"
S !^}}'(\s-Q5GxLV\ P
G !H.'<U
G !Fk%EteK0g3K-d7XM5t_
S !P{ R:wG"LZ:zbn>w/pv+V
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
S "! OaBTDm7
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !* DO1-WHSFI|j7`U
S !m`!y+^'?fZVuc[Po OjW
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
S !* "(
S ![<[Yhn~YZl7+)3\h7ppc .3Lg._w-
S !k,^"!*\u@`Yo;{P\po)g ?-13wvAL
G !j
S !\dASX5}<v4y#mYT OQ3DF
G !vj>9gg;9]KqBOVp*/J/_"
S !?,)qS0Bc G_h<8d9j;3:qw#1**[IjA;@
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" qMwd6@ZTh8a;5fg#:A}
S !&cwO=tyxS-]a#P;d(;EL,Ap u;N]mO*7WtnolE]McCEo2g';hvE
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !\dASX5}<v4y#mYT [7KjGIh1Fh`RnSS,AS@y
D !)vRA-}KF5gI2\s0?1
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` !|t\[VXpc1#T\[F1\)sD!&2km]b
S !u%,'[o \4D4bNFF@c6z*ltt8SiO<g'0(J#
S !99'c,ri)&O7Qtx`%,{D8 Vg7n+Pms3]ki[b_Ww]{l
G !:MNcUo{lk7_
G !]q_
G !tq>]OLkt1`|HSx<MpwY
G !!VJ=9ZG*"#A27SsE{(|wk
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !YM|(msT0z0aW1
G !6M)l2_n&EL_Q[]>^*sw
S !P{ H
S !M"ixt/~N #K+S;
D !Fk%EteK0g3K-d7XM5t_
S !P{ l.Rk8
G !Fk%EteK0g3K-d7XM5t_
S "%}3?G muv'e6"%V
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M OfS=M}kAX{>G(^1raib:
D !#uq^O<4IG{z5RYEs
G !zPcG_+/e#ug<uVPv"kwMa}8
S !+.OEMFim8kdjlg 7E'{]<B;o(U`K3x(Eo,
S !7p TI*GaHK^NXY!q7[NC
G !;s0UJL(,m=#
G !OV/oK=Pk[{HdU[7o.
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 vzaSm9Ux@d>D>qLhOFw
S !NKTNgO^IlaOgo`iaX<XnWe+c,L aJL?#tM%U[NXc[#m\2l`IGrqO\}
S "#+^S 0}Mc#sClT3vwl,aXrX\]olzoOKJ1
D !'z3`yQO~6JMc)m+R+c9dqe_|}
G "&Q4fS
S !U-B+Mn'S56H;p :l
G !&cwO=tyxS-]a#P;d(;EL,Ap
G !vj>9gg;9]KqBOVp*/J/_"
S !, pK8{)T3>DqY``%7dO(t
S !#uq^O<4IG{z5RYEs 30I1=q<sG'G7we&Yd<lX
S !rIsn2)l,t nBe[Tz8-/MRnb3|uLxP;.Yv\aP-_=kq
S !% E#Ud<!#j".XZ{_UPCCA;-WU/8
S !ezk_dIp0 zkNxD
S !EyU#35FrP3L@ XgDxw|&v
G !1!YMKW'N<?1L8".-!(
G "%}3?G
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
G !)vRA-}KF5gI2\s0?1
S !A3N[KHe"'k\_C<{ aFO;ks>5LDp%`K9%#`Ln:Jb;m:<=X[
S !:MNcUo{lk7_ ,1yKu:d-`hLOk>YIGf[|\
G !6M)l2_n&EL_Q[]>^*sw
S !]q_ rA%
S !hW`gv;[dSSs]"kTGg 6g"'.']>f?e\lrLLQ)jiP|@Ri4`T{n^Y
S !D8_o[<<u%'7S)05pQ3FnHS;<'u U;0+:9?HbuI:
S !_eo!R2U80Reo ',hxEih5R4nidO"d[
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M d-UuPl=!xuClfG`M)6U!OH
S !NKTNgO^IlaOgo`iaX<XnWe+c,L 8UW
G !2_A=WcyCZnf%
K
S !+.OEMFim8kdjlg ?'eULSp_<_/G
G !LcCE}=!o0(Lej
S !rIsn2)l,t N'HD
S !K8T0 Ib+(i6#|3:UKT"/
G !1!YMKW'N<?1L8".-!(
D !A3N[KHe"'k\_C<{
S !EyU#35FrP3L@ m(=qbm{
G "!
G !fzU6T
G !s(%D\\,GB%?2:`0
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O IXt@/cBm@/r9t6!`80)-S2^3Hb
S !y/|">9%=f_=uW[-C8|m qj[I8")Z=t
S !2_A=WcyCZnf% bx^(K0fjNN9Hrv]7
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !K8T0
S !8DD+Z d=O7e;g.S@\;q_#'b>SmHlE4XjWsBK](
S !Xa5rtLHq,FzY ;U]}?%ouu9>x!ROd")4KO\1eyDz
G !izYGemE%<l
G !%
G !_eo!R2U80Reo
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" 0/
D !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
D !%
G !|`K5"wIu(s|!7y*3%`z_
S !OV/oK=Pk[{HdU[7o. HS]@/G)kMx}3
S !+.OEMFim8kdjlg .sN+exiwy<`p0s|{D|]#jHn
S !vj>9gg;9]KqBOVp*/J/_" N''QY?[)
S !P{ `cNY&fmSJO5~5tk
D !}C5
S !:MNcUo{lk7_ \ss!H,!0JB'VU1^a
D !'z3`yQO~6JMc)m+R+c9dqe_|}
G !}C5
G !d,_#??Cd
S ![<[Yhn~YZl7+)3\h7ppc k0}JSQwjzF<s7sOk
S !m`!y+^'?fZVuc[Po fVI|;vz5r,atO:7
D ![<[Yhn~YZl7+)3\h7ppc
G !,
S !;s0UJL(,m=# <
G !}C5
S !c*4];fYmqH^m+dq !;d|0pw_+6gg2D9Zw'Cp96?,-TqV
D !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
G !W<C`-G4ijw=/,w-\
D !y/|">9%=f_=uW[-C8|m
G !U-B+Mn'S56H;p
D ![<[Yhn~YZl7+)3\h7ppc
S !:MNcUo{lk7_ lkTe1%0lh{
D !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !%
G !SRA5
G !Rd+w6*;
S !Fk%EteK0g3K-d7XM5t_ GcuEa.
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O K`g(QO:T
G !.u<]wTI'dQ`*`/MU:E8G
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !#uq^O<4IG{z5RYEs ]UT
S !Fk%EteK0g3K-d7XM5t_ u!+>U\OGXs["B)hKKG1C@X0_OPH\cn\:
S !A3N[KHe"'k\_C<{ WCc%0*n=+P,YTD#C,H;:O]o'u
G !1!YMKW'N<?1L8".-!(
S !99'c,ri)&O7Qtx`%,{D8 V0'@!.aESA7#Ul-Y[P8-i2q]lc&?)
S !W<C`-G4ijw=/,w-\ E5WEolxa"[-qD|
G !LcCE}=!o0(Lej
G !xm-;%yFyALGX:lLO0q
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G "%}3?G
S !U-B+Mn'S56H;p #E[N+@#9|p^='
G !{W6QPh1[o3H=R7.g49+_+u
G !P{
G !LcCE}=!o0(Lej
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !OV/oK=Pk[{HdU[7o. 0:I4Y+Y
S !OV/oK=Pk[{HdU[7o. cXTFH[T=cbyvtMTQ9
G !Rd+w6*;
D !&cwO=tyxS-]a#P;d(;EL,Ap
S !tq>]OLkt1`|HSx<MpwY \;2X0.5
S !, M'q/
S !+.OEMFim8kdjlg :8gWl
S !pk;SV*aP)yER;xg7~~T|iG h_W-q
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G Yg01No|4ru&_0m{@U,]{M6K/Q
S !P{ \iacJv^P}`t|}^7.6<{Cp)W{:!F*J
G !YM|(msT0z0aW1
G !ezk_dIp0
G !c*4];fYmqH^m+dq
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
G !y/|">9%=f_=uW[-C8|m
G !xm-;%yFyALGX:lLO0q
S !4sS?%FM/w[SMyHUXCKa2<o1D,h ;h#&HC,>GwKyD;<hoKsE/dfkKnw.0
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O hZI+EOVryLPN2?'
G !d,_#??Cd
S !1!YMKW'N<?1L8".-!( +"3o"55aMIOyi-&jVIMTQFNuxQH8{Y
S !H.'<U e5L`uVS)[Y;lo?{k]FH@"WTwI65-_[
D !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S "%}3?G m/+[wt?\#W*@Tv
G !fzU6T
S !lGiwF"Wx\Z'..NI9acW#R>4 !KtH;\B;0KAig3V8g<F/)dtS(-
D !hW`gv;[dSSs]"kTGg
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` &TO_
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA b]?WU.|A'jpx_7_`
S !|`K5"wIu(s|!7y*3%`z_ ]Ks[@x|4gMA:~2
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| +
S !^}}'(\s-Q5GxLV\ PWUJxs=DDH.K-;kA9c6%3^/Y0?=<`uH
S !Q~{>kk. ]7YlR#W\T]&:IXt9}aTt[f'~=e:
S !=;1cY<1.~AH55C/! p18oO:4ah_@3K/yM6fn
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
D !y/|">9%=f_=uW[-C8|m
S !Bx.#cdpo0O+ACUSpANJBlG 0pCaV{+W`#5*&&jC"=mxoG
D !H.'<U
S !zPcG_+/e#ug<uVPv"kwMa}8 "5U:ov}+Z\n,:o`n
G !P{
G !&cwO=tyxS-]a#P;d(;EL,Ap
S !1!YMKW'N<?1L8".-!( Q^yEW)
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M twh0Ik<%;&Y^,D-iHL"NMO8Sc8
G !Bx.#cdpo0O+ACUSpANJBlG
G !!VJ=9ZG*"#A27SsE{(|wk
G !|`K5"wIu(s|!7y*3%`z_
S !TLCe -8j<tHNao|D5^/[u"DgYJ
D !c*4];fYmqH^m+dq
G !nX[6L2&]qmT)DT(
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` cI9]/kXC_\C7ganmK'u_YT0[Ca.=
G !A3N[KHe"'k\_C<{
G !hW`gv;[dSSs]"kTGg
G !{W6QPh1[o3H=R7.g49+_+u
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ '%R&*S%aAN>|aOT
G "&Q4fS
D !K8T0
S !6M)l2_n&EL_Q[]>^*sw E0YrT{xtU'6{1!
D !y/|">9%=f_=uW[-C8|m
S !-F!P#py4lz6aaq7 1\Zg)W-oDp"xq
G !_eo!R2U80Reo
C
S !{W6QPh1[o3H=R7.g49+_+u pNW
G !!VJ=9ZG*"#A27SsE{(|wk
S !hW`gv;[dSSs]"kTGg y[]k=]z90L+08-,}i\,hZ?N[\ap(
D !vj>9gg;9]KqBOVp*/J/_"
S !* =&7aKxF@DB+7Q"p%Xj-Z%+Ts
S !5AO`r7;&=o[l'd:z'mNLE@>i+ /
D "&Q4fS
G !CI-tfHO\@8>i'lRR5Wm
S !8DD+Z /'1#Ae`7?{(+'|E;Ca
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O 0%-*]
S !SRA5 Bs){xgz
G !zPcG_+/e#ug<uVPv"kwMa}8
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` I6]p}
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| "TAeI]Tu=n'vI!x|8SNU{LC=q7%C
S !+.OEMFim8kdjlg Vl7(<1ut&/W6APW,
G !K8T0
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
D !%
S !izYGemE%<l +gS0nDiW-
G !G8@3',}EkcU/:45[f\
D !%
D !?,)qS0Bc
S !4sS?%FM/w[SMyHUXCKa2<o1D,h ikq,=GG;`|3-qme5lI[K0d}|YZ
G !8DD+Z
S !m`!y+^'?fZVuc[Po Qya}c
G !?,)qS0Bc
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, \mbOC
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` ZdzQ)a&
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp ;p_/(Zw
G !-F!P#py4lz6aaq7
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !^}}'(\s-Q5GxLV\ M|F'!bs_,
G !U-B+Mn'S56H;p
S !Rd+w6*; #f?:/#cK0
D !99'c,ri)&O7Qtx`%,{D8
G !tq>]OLkt1`|HSx<MpwY
G !YM|(msT0z0aW1
S !&cwO=tyxS-]a#P;d(;EL,Ap QkY7/73
G !A3N[KHe"'k\_C<{
G !U-B+Mn'S56H;p
S !Xa5rtLHq,FzY EK]j~g=;tT
S !rIsn2)l,t y=tvNj-D9ol<xz*?-d\v
D !5AO`r7;&=o[l'd:z'mNLE@>i+
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !rIsn2)l,t
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o X
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G pDe)
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ 6"Sm=^wY{w,THjOqv`Xp!h9
S !ezk_dIp0 .2@hI'skk%7~0]40)
D !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" 4flG}iAd3iWq-QWiRFQ(vYF[UdGt
G !+.OEMFim8kdjlg
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !zPcG_+/e#ug<uVPv"kwMa}8 oD{d@WBkesO
G !+.OEMFim8kdjlg
S !zPcG_+/e#ug<uVPv"kwMa}8 -vu%Xt){,"dA8O9Nt?dU].tK_
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
S !m`!y+^'?fZVuc[Po 5@{^l_a1)Lp}DJ`vf
S !;s0UJL(,m=# ur":
D !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S !, K
G !G8@3',}EkcU/:45[f\
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G !xm-;%yFyALGX:lLO0q
G !hW`gv;[dSSs]"kTGg
S "'sj)x! >HL{mc%[h3e9U[2u^*Ap)`PtU@
G !,
S !<!cxrsKnd1oq `P*+j{.o_&+Boeby,cAd2&K
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 "aK9OK
G !izYGemE%<l
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` zPX+twE
G !]q_
D !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !LcCE}=!o0(Lej <Z|7]vvcE~(K~A#l
S !.u<]wTI'dQ`*`/MU:E8G 0r%z&5viP-aWf)?-!IEm+osab\U\,
S !u%,'[o J}ESF
S !* ?c
G !W<C`-G4ijw=/,w-\
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G !*
S !* M|[R~2aG:gN+%Mo#7j[.M~'S
S !m`!y+^'?fZVuc[Po i7eS?)544N1mrHD00/|yU'8:kfV
S !2_A=WcyCZnf% C+#l3[V_Lt]/qPlUsyY_
G !fzU6T
G !nX[6L2&]qmT)DT(
D !=;1cY<1.~AH55C/!
S !]q_ e,Yx_)Pq|yk`
S !k,^"!*\u@`Yo;{P\po)g +4_yPU[[Y'X4(?51qzu*(
S !u%,'[o wvh"^]kiq.2Il!gCjx
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !H.'<U
S !SRA5 =FbM(-518t3y83-hPQI*8p8uE
S !tq>]OLkt1`|HSx<MpwY }KcUY%("
S !q_T-{ Pt%S:k.,Ruk9#RG<K
S !EyU#35FrP3L@ XdA`-6I?F`DL%04XMihM~d,+{N
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G <+(.y(Te
S !Rd+w6*; kmhoRl8XWZg;mGyA/HF0uP
S !;s0UJL(,m=# YX
D !W<C`-G4ijw=/,w-\
G !s(%D\\,GB%?2:`0
G !?,)qS0Bc
G !Q~{>kk.
S "%}3?G 8[?*<I:kul}B]
S !nX[6L2&]qmT)DT( 1s]9}
S !* TItu`!>d`SzBXMI]g%\wi#Y{?SV
G !)vRA-}KF5gI2\s0?1
S !.u<]wTI'dQ`*`/MU:E8G #B*>1w}0k!6qy%;yblw7'#Y=<Y_*-
G !'z3`yQO~6JMc)m+R+c9dqe_|}
G !-F!P#py4lz6aaq7
D !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !aT3`S-]>6L5z[oSb<gPsT!: 4d(#EE3d?dYEp{>`sQd'm
S !7p -4
G !&cwO=tyxS-]a#P;d(;EL,Ap
G !vj>9gg;9]KqBOVp*/J/_"
S !]q_ C
G !8DD+Z
S !% n8T<YsuSYeZyI
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O k,8I(OC+Od[j#agiM;t85L%I(RgV;
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !&cwO=tyxS-]a#P;d(;EL,Ap ]QM~0)y%0(M5;-XUBu>KzO0
D ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !<!cxrsKnd1oq ja6,TxMQB9A<*dQ#o|tQv*dc
S !SRA5 4bcv2;pm"\@+Fe
S !* Z`Wb;0KQRAxQ|3o;@`744sU'[3mis
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !LcCE}=!o0(Lej -EcF!XxD/c[|
G !1!YMKW'N<?1L8".-!(
S !* D>0E;IfmWyFdt}A|uv7/
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S !CI-tfHO\@8>i'lRR5Wm p##doUK+?f|&d_,3%,CAH
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !fzU6T MphNFt"4|Z0a*q+Y"U+QoOU]PGg
G !\dASX5}<v4y#mYT
S !nX[6L2&]qmT)DT( rGXhO0
D !K8T0
S !w3m,+H/tw<9THYfyYZ]Pg;}vu %,+WUC=y0Ic@/:k|Hvr]D]vv#]Pey
S !SRA5 r`
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S "(9,Tt5&"d0/)j-2Xig{ LK-}8E,U^@Gg*y&%x(/
S "#+^S P1-*@vRg<!Sql*E|aj(D2Ot1W
S "(9,Tt5&"d0/)j-2Xig{ I{^ImC(}BdzU!=L8a3:)@FmMUF
S "'sj)x! }S,%E="cRKP%
D !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !2_A=WcyCZnf% d%];%Y90)
G !aT3`S-]>6L5z[oSb<gPsT!:
S !-F!P#py4lz6aaq7 M\+/y?uIOU)r!
D !,
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| qm!U.eAtIrD
S !5AO`r7;&=o[l'd:z'mNLE@>i+ L%uDg`dWjdw;/"7{BEI)Zh`h*Bld
G !LcCE}=!o0(Lej
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !LcCE}=!o0(Lej |iN1pPev{!wdE_3bY%-~=#s\M5Sof
S "'sj)x! #i
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA l>n!frV8u/I=f5xkkXf@
S !+.OEMFim8kdjlg 2(
G !SRA5
D !?,)qS0Bc
D !H.'<U
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
G !*
G !-F!P#py4lz6aaq7
S "&Q4fS x;Ehi"-;MyevyAtb
G !H.'<U
G !LcCE}=!o0(Lej
D !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp |7ff\Q|xz5\3cd)8])x`9zDg?
G !c*4];fYmqH^m+dq
S !* l`x8%\,AJS,CF,)!
S !lGiwF"Wx\Z'..NI9acW#R>4 .h`xp^W"CV%/meE-5Uw
G !;s0UJL(,m=#
S !xm-;%yFyALGX:lLO0q ?0)MLPQ-_+
G !m`!y+^'?fZVuc[Po
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` }eYkaDKWoMo\G1t^yE)
G "'sj)x!
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O o!9^-w\|']>,/D/s\)
D !s(%D\\,GB%?2:`0
S !Rd+w6*; 0)YthNlm_nP(YtI2}/5d[Ca%}x?e
G !)vRA-}KF5gI2\s0?1
S !NKTNgO^IlaOgo`iaX<XnWe+c,L 0k<%8NMF3yP0wYg=)g~40/-%pD+Wd
D !<!cxrsKnd1oq
G !xm-;%yFyALGX:lLO0q
S !tq>]OLkt1`|HSx<MpwY \WLE^"LC0)+7p_z=d[#1YE17P
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !A3N[KHe"'k\_C<{ 3<\':K,ERTPq
S !\dASX5}<v4y#mYT >w`q%l}19rUg[3,`R</&zxtJD7B+
S !A3N[KHe"'k\_C<{ yy(uiY2
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp 8fs&8m'#ge*{@[!xr62{
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G Iq^!~,=qt<"+A
S "&Q4fS 1\(TuBi<U~z7rlbTjN4`^
S !!VJ=9ZG*"#A27SsE{(|wk CGxg%N+88a(<TP>x10hf^<1|DVxt
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S "&Q4fS fWkA;%@BXly%LJ
D !Fk%EteK0g3K-d7XM5t_
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| 38mv7F&L;&
G !)vRA-}KF5gI2\s0?1
G !6M)l2_n&EL_Q[]>^*sw
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- Bi;eps8N;3!`0=
G "(9,Tt5&"d0/)j-2Xig{
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- {-91ufSpP<0y\7"_0Os'ZxD
G !{W6QPh1[o3H=R7.g49+_+u
G !_eo!R2U80Reo
S !]q_ ~c!w2'[0PMy44(FFV
D !V9Z3?g??ewdD_B/Pa}Iv{:(38-
D !Xa5rtLHq,FzY
G !%
S !lGiwF"Wx\Z'..NI9acW#R>4 X=8aX_Ef
S !!VJ=9ZG*"#A27SsE{(|wk x>9YHAd;bik{'
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o ?e.U"K'(jrv0bA
G !zPcG_+/e#ug<uVPv"kwMa}8
S !?,)qS0Bc }3]oP,D
G !&cwO=tyxS-]a#P;d(;EL,Ap
S !izYGemE%<l f
S !zPcG_+/e#ug<uVPv"kwMa}8 X8AmB#PSjF*+@@V~wGr
G !ezk_dIp0
S !?,)qS0Bc >3XqWAK%L/Q#3X
G !y/|">9%=f_=uW[-C8|m
G !y/|">9%=f_=uW[-C8|m
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ x
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA MFmF%rfka=K%m>9
S !EyU#35FrP3L@ w*']}?U6E
S !H.'<U E\aSg8IWD=:?Zdc.'+El/*~gA
S !SRA5 USy~}%
G "&Q4fS
S !NKTNgO^IlaOgo`iaX<XnWe+c,L 7MSwT}
S !, &gH`>kA
G !;s0UJL(,m=#
S !zPcG_+/e#ug<uVPv"kwMa}8 9
S !}C5 3Ly51"
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !% Ht+d~FP&
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA *OQ(XGWXS44OQp.iZuTQ`x{I\B
S !YM|(msT0z0aW1 <H&9^}*,qHwGjl%[
G !\dASX5}<v4y#mYT
D !vj>9gg;9]KqBOVp*/J/_"
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 fwV=`n^}>:6fQ'|
G !vj>9gg;9]KqBOVp*/J/_"
S !zPcG_+/e#ug<uVPv"kwMa}8 p!2&:]!PIOPBewd=HuHh`0L@X
S !!VJ=9ZG*"#A27SsE{(|wk izR4n`-?ko~
G "&Q4fS
D !Fk%EteK0g3K-d7XM5t_
S !OV/oK=Pk[{HdU[7o. #pkBVL3\FR
S !A3N[KHe"'k\_C<{ '
G !!VJ=9ZG*"#A27SsE{(|wk
S !s(%D\\,GB%?2:`0 .,o0T
D !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !EyU#35FrP3L@ eX7|*GglEy3,N/yl[If8H}#9qnb
S !1!YMKW'N<?1L8".-!( iLAf2L-A8P)e~!%vTXY0hvZ
G !2_A=WcyCZnf%
S !W<C`-G4ijw=/,w-\ H/&
S !zPcG_+/e#ug<uVPv"kwMa}8 %v)k`kX_MGMt6KMcp}50=B
G !nX[6L2&]qmT)DT(
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA y8,-F3_s;iY:ec]?l8VNJ:3HfPI@YH'\
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !!VJ=9ZG*"#A27SsE{(|wk tQ2
G !G8@3',}EkcU/:45[f\
G !TLCe
S !rIsn2)l,t (>v+"/[0
S !{W6QPh1[o3H=R7.g49+_+u \F]`_L_
S !NKTNgO^IlaOgo`iaX<XnWe+c,L %CT'KCT"9dPDqJLqP&GSbu[
S !'z3`yQO~6JMc)m+R+c9dqe_|} xkW`H9DS''qMD*;S]GLak7!I:-
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
S !6M)l2_n&EL_Q[]>^*sw bSNdd)D|V
S !YM|(msT0z0aW1 aFTAo[Mc>K|i[WCbPAv:[*f<Dyov(
G !EyU#35FrP3L@
S !SRA5 ;4*8NZ=r+<TT'
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !-F!P#py4lz6aaq7
S "%}3?G u
S !fzU6T A`-5Lv=|=x#x07liH[%"=w,5?B&9K
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !7p n3E)Rh-~FV_?
S !OV/oK=Pk[{HdU[7o. pi":1qTm
S !;s0UJL(,m=# _cOv13/9|0zQ=p
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp rQ__9vupY7Io
C
G !SRA5
G !\dASX5}<v4y#mYT
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y oS{'Jf5B[
S !G8@3',}EkcU/:45[f\ ;"rF/V
S !YM|(msT0z0aW1 `rg]xOk+h;0_[CFQ:VwLt<!aj
G "%}3?G
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !99'c,ri)&O7Qtx`%,{D8
S !;s0UJL(,m=# XOO_?n<Iyeum=yY(|8Z/_+A2<%d|x
S !;s0UJL(,m=# 1\[a\Y5Ll33vn
G !<!cxrsKnd1oq
G !hW`gv;[dSSs]"kTGg
D !vj>9gg;9]KqBOVp*/J/_"
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA ?I[Ax`#!gI3Kz!wHkB
G !j
S !q_T-{ g_Hq]6v*Aq0;yPO%9=ZT'|d;k<ODNi(U
S !OV/oK=Pk[{HdU[7o. lJc9shI;3+S}KTj)!E;TP)`xo4<
G !99'c,ri)&O7Qtx`%,{D8
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G >C5
S !_eo!R2U80Reo jxS0)9>|FtXo
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
D !\dASX5}<v4y#mYT
G !ezk_dIp0
S !NKTNgO^IlaOgo`iaX<XnWe+c,L [LFL/J;sWD'-lTBd?:=]<\;1AlFxG
G !8DD+Z
S !lGiwF"Wx\Z'..NI9acW#R>4 FcJ
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
K
S !1!YMKW'N<?1L8".-!( Y}G0X
S !j S8q@Ld):0p\X-W!yiU-
S !y/|">9%=f_=uW[-C8|m f(@YTMK<mdFENYwaH_kyb"JP
S !W<C`-G4ijw=/,w-\ 7,Kp}&:/
S !<!cxrsKnd1oq 8=as\{S2cQ
S !]q_ 5uvI^a7'}9
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ WH*p0_)_2\q0;Lh@
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !SRA5 AY&'Kh+tRzf]Loyc-amFQLo5
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !<!cxrsKnd1oq uI+i"(,\s1X
S !c*4];fYmqH^m+dq `
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 *+4^ts5U)|t<XI8UF?`S
G "%}3?G
G !EyU#35FrP3L@
D !*
G !|`K5"wIu(s|!7y*3%`z_
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. TwU8]hA
S !U-B+Mn'S56H;p hchgEC[<.+
S !\dASX5}<v4y#mYT 76e_o;_KD?X@~W8bax5x_0#0v-,?[q!f
S !EyU#35FrP3L@ >wPIe>Q;Wqe3bzu_i&|UdHogo?
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| :h'3]X=Cx
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
S !\dASX5}<v4y#mYT Q
S !w3m,+H/tw<9THYfyYZ]Pg;}vu Y,%aQb(rw.AKe`W"dn
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O :|nd4
C
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !y/|">9%=f_=uW[-C8|m pKBs7G`Zp:eA3yW}3"ZC\>sKI0
G !pk;SV*aP)yER;xg7~~T|iG
G !&cwO=tyxS-]a#P;d(;EL,Ap
S !99'c,ri)&O7Qtx`%,{D8 HQ.AmyPGO}
S !k,^"!*\u@`Yo;{P\po)g U?WB_>W-L
S "(9,Tt5&"d0/)j-2Xig{ x7GtmsZ'0
S !\dASX5}<v4y#mYT XmTI.IEQ4S}&@v4TK/UAXr?hyF9U
G !A3N[KHe"'k\_C<{
D !CI-tfHO\@8>i'lRR5Wm
G !LcCE}=!o0(Lej
D !>93,q5t7S6i`88ilHSpX0cR[sP+`M
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
G !,
S !hW`gv;[dSSs]"kTGg k=dp\siT9I4S<G0pJfX~K+dbZ0hX,=
G !?,)qS0Bc
G !!VJ=9ZG*"#A27SsE{(|wk
G !<!cxrsKnd1oq
S !vj>9gg;9]KqBOVp*/J/_" Mj3O89^YDW(@LQP/#[\9q'
D !>93,q5t7S6i`88ilHSpX0cR[sP+`M
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G sx{7DC9,"-L7Lm,&ACj{nMx{LZ
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" 5pkgGug
G !#uq^O<4IG{z5RYEs
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! ]Z|
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !}C5 Q:9(F%(lCIpsy]R+!ick1>Z?'t%5
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
S !!VJ=9ZG*"#A27SsE{(|wk SVqHl'Xu`]+b'\R\
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
D !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. {Z'^T
S !JPU01-M\ZDloLI7./S0X,'}FpyX) |jo\lp/TI]
G ![<[Yhn~YZl7+)3\h7ppc
G !vj>9gg;9]KqBOVp*/J/_"
G !tq>]OLkt1`|HSx<MpwY
S !&cwO=tyxS-]a#P;d(;EL,Ap UE-*U8pyG%;[9k}<HSak?|hSw?y?FE
G !8DD+Z
S !D8_o[<<u%'7S)05pQ3FnHS;<'u P|bz+w|*#natal
S !aT3`S-]>6L5z[oSb<gPsT!: nt`=MCrPx
S !OV/oK=Pk[{HdU[7o. #94J[8-uQY|(koVds>2
S !<!cxrsKnd1oq q/Z3#=tNL#?BbS](5Z}^w@+.a6;bE
S "! 24Sc>#K6ypDO>#)z'&F2oigCX8g
G ![<[Yhn~YZl7+)3\h7ppc
G !OV/oK=Pk[{HdU[7o.
C
G !fzU6T
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !OV/oK=Pk[{HdU[7o. \>-%,OEv@h,lc[QexE>zL-Rg
S !W<C`-G4ijw=/,w-\ "QlX't^;RElZT6[O!.`LxaUf5,4Cm&c
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ \eOg"LDspI3*8`khI'L`}puq
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !2_A=WcyCZnf%
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
D !%
D !A3N[KHe"'k\_C<{
G !2_A=WcyCZnf%
G !8DD+Z
G !%
S !s(%D\\,GB%?2:`0 _k84gk?|'5D(,'Ezk#31((%
D !^}}'(\s-Q5GxLV\
C
G !nX[6L2&]qmT)DT(
D !Xa5rtLHq,FzY
S !=;1cY<1.~AH55C/! '8"*Q6z<kC_
D !EyU#35FrP3L@
S !{W6QPh1[o3H=R7.g49+_+u 0
S !y/|">9%=f_=uW[-C8|m ewC@HM{qg=X{0R%:{2i+zd`<'u
S !4sS?%FM/w[SMyHUXCKa2<o1D,h ,g|q'_1ewA<
G !LcCE}=!o0(Lej
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
G !nX[6L2&]qmT)DT(
S !tq>]OLkt1`|HSx<MpwY X8*Yp_)y{XudT|
G !LcCE}=!o0(Lej
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !OV/oK=Pk[{HdU[7o. g2tuIqKO9d_0w/WBx+"
S !m`!y+^'?fZVuc[Po [z
D !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !\dASX5}<v4y#mYT 5i@"{'J.zU+u_"ct5wZFou-MoEn_g#
S !!VJ=9ZG*"#A27SsE{(|wk <c/2L7?.Q4K8fCJx{*Oc
S !U-B+Mn'S56H;p `GGEWdc8pmAl?sU_xsiovCda?!BSp"-d
C
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O ;9\/<)nhp
S !q_T-{ q-?X]xKt2]Oe\-<*_L}8qqP"9
D "!
S "#+^S ;T+0_Mn5Y-',,PpQ
G !{W6QPh1[o3H=R7.g49+_+u
S !* bIg?4UGe^TRF\Tg*u
S !-F!P#py4lz6aaq7 tYE^i^2b?kDn/A^Yo3HU=T`di6e5\"l
G !zPcG_+/e#ug<uVPv"kwMa}8
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. m\tC)}"GeNsoVwrES@k?*
G !#uq^O<4IG{z5RYEs
G !Rd+w6*;
S !* MQ[DN(
G !SRA5
G !vj>9gg;9]KqBOVp*/J/_"
G !!VJ=9ZG*"#A27SsE{(|wk
S !#uq^O<4IG{z5RYEs <_v87?h1KY(<aj%.
S !'z3`yQO~6JMc)m+R+c9dqe_|} !l!8yH)ynY`@flpRyQi
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y e##RIAYi`]w
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O 4a\AxlP<AfM?X"W4wA=(wg0j
S !G8@3',}EkcU/:45[f\ x&VVOi'o`9j8\gER7y}MGCEi0]y+
G !j
C
D !izYGemE%<l
S !y/|">9%=f_=uW[-C8|m DW"_V'!5L4RBgYhAqw
G !K8T0
S !q_T-{ :<j!eA4O5Cw4[G/4+?k9
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
G !u%,'[o
S !H.'<U bhmYM^)!kC!>?n}:p@-AGG5K@B-l*
S !SRA5 V%AuTMg{Uo<`5TT:@Esb|_y<>sU!wO
G !K8T0
S !4sS?%FM/w[SMyHUXCKa2<o1D,h Emr{5Hsf?tdff7,8?|-
G !Q~{>kk.
S !{W6QPh1[o3H=R7.g49+_+u mz)xsn#S
S "'sj)x! ^|W32AY=bI_}K5<bSu57CUsYtB
S !Rd+w6*; e|e}(Qxjg1X_eSvQFxQ8BMKW<!
S !fzU6T ?;s
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o ]:'VpYWTv?XF6piW_oae]Gkg@eu
D !:MNcUo{lk7_
S !.u<]wTI'dQ`*`/MU:E8G Z
G !LcCE}=!o0(Lej
G !+.OEMFim8kdjlg
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !s(%D\\,GB%?2:`0
G !c*4];fYmqH^m+dq
D !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !G8@3',}EkcU/:45[f\ NW
S "&Q4fS n,-~#@u(#vX))(Yc3{S
S !pk;SV*aP)yER;xg7~~T|iG Le^%&7xQiXU0}~b,a:&*Di%a5M
G !OV/oK=Pk[{HdU[7o.
S !-F!P#py4lz6aaq7 !u;|t{
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !Rd+w6*;
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O YDGc;X*9o"S5*m/vuD9u5xGI&a
G !A3N[KHe"'k\_C<{
G !<!cxrsKnd1oq
S "&Q4fS O^
S !-F!P#py4lz6aaq7 `Y=#!o3@
S !d,_#??Cd X
S !Fk%EteK0g3K-d7XM5t_ cXc
S "'sj)x! uRv!h+aRyG+
D !K8T0
S !G8@3',}EkcU/:45[f\ N49-J?DjmO"j-tSd8
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !% EC|1a_
S !ezk_dIp0 uaVx>I@>A43|Q5a(te
G !+.OEMFim8kdjlg
G !H.'<U
S !c*4];fYmqH^m+dq a={Mi#Ny`5v__Y8uvlUp!&n#\
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !P{
S !:MNcUo{lk7_ 11L,~XkR1
G !Q~{>kk.
S !pk;SV*aP)yER;xg7~~T|iG 0CIF/Cv;A
S !xm-;%yFyALGX:lLO0q mO56D8W+mVzmIp6c"A!%;N6A
S !m`!y+^'?fZVuc[Po 3M4+Y
S !}C5 #r
S !{W6QPh1[o3H=R7.g49+_+u NE8%GpRafsykgz99t*A*L)q(
S !fzU6T 4#,EVPf<L<==EjPT
S !lGiwF"Wx\Z'..NI9acW#R>4 {0`nqHOqi8FAom:3wSZ11@y`#Zs&
S !pk;SV*aP)yER;xg7~~T|iG .e3&oiofO6>4&V*s+n5l*|M(;^~xjxXV
S !=;1cY<1.~AH55C/! ;i!["mYcY+~4M)e|'i&iIHaO
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- UP{</zb2b:KnkvxZ#,sE
S !^}}'(\s-Q5GxLV\ sf;=,
G !Xa5rtLHq,FzY
S !Xa5rtLHq,FzY '3*l2M0OZ140~l#;HpE
S !:MNcUo{lk7_ =#cAW/x9qoyIL7Y{9Pm\P3XNf'_Cnc%3
G !8DD+Z
G !zPcG_+/e#ug<uVPv"kwMa}8
D !LcCE}=!o0(Lej
G !Rd+w6*;
S !aT3`S-]>6L5z[oSb<gPsT!: #xhI3Wv
S "! ZeJWO#,A&
S !JPU01-M\ZDloLI7./S0X,'}FpyX) \O-E?|O}9#8%&@.cPKifO
S !W<C`-G4ijw=/,w-\ AlrHc&7+.Nd`LQTL5#
G !c*4];fYmqH^m+dq
S !M"ixt/~N qhN&]E#54{W%;ZX"&XH}n1T5\}32Bs
D !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !Xa5rtLHq,FzY
G !lGiwF"Wx\Z'..NI9acW#R>4
K
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ *x8{U=xauusqE^
G !_eo!R2U80Reo
G !m`!y+^'?fZVuc[Po
D !LcCE}=!o0(Lej
G !'z3`yQO~6JMc)m+R+c9dqe_|}
G !EyU#35FrP3L@
D !xm-;%yFyALGX:lLO0q
G !pk;SV*aP)yER;xg7~~T|iG
S !\dASX5}<v4y#mYT =a{.lMpmgB;~xvtYWkP;4Zg?og<
S !P{ c?;NcLPo{~iYgw]R0Fg8c4-/jwyFwP
S "! _K>6
S !Bx.#cdpo0O+ACUSpANJBlG G04[/T0!S`2=cN#W^]}TCb~m
G !Xa5rtLHq,FzY
S !LcCE}=!o0(Lej ?Im+k;a*CqSH_O9D,7H<E~S.~ePA&
S !1!YMKW'N<?1L8".-!( kmH\J(VF<MN3aStrQptc`[C[}rm
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! :t
G !*
G "&Q4fS
G !nX[6L2&]qmT)DT(
S !_eo!R2U80Reo !8-"M9x
G !s(%D\\,GB%?2:`0
S !!VJ=9ZG*"#A27SsE{(|wk GvCsw]:,wgY)
G !]q_
G !tq>]OLkt1`|HSx<MpwY
G !99'c,ri)&O7Qtx`%,{D8
S !}C5 ({%zvE(7RJ(kM
S !hW`gv;[dSSs]"kTGg bC~{i|G,!,T}~`lTM=^(Q/LK<xOvN
S !EyU#35FrP3L@ \u5LBi9TNlH_tgDyFoDMn-T_?R%R;)g9
S !}C5 [Po9;tAnVE`lMo<\
G !tq>]OLkt1`|HSx<MpwY
S !!VJ=9ZG*"#A27SsE{(|wk M\i8\,Ds.NE0OBOEU<ULL\%qMrA3oI
S !EyU#35FrP3L@ es<-f
G !U-B+Mn'S56H;p
D !5AO`r7;&=o[l'd:z'mNLE@>i+
G !hW`gv;[dSSs]"kTGg
G !6M)l2_n&EL_Q[]>^*sw
S !6M)l2_n&EL_Q[]>^*sw MiVP)_=Er3
S !-F!P#py4lz6aaq7 C@L'2@ukPwO[,-N1!V
G !8DD+Z
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !* QcM/-UptS
S !u%,'[o Mwf]403H
G !H.'<U
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
G !LcCE}=!o0(Lej
S !vj>9gg;9]KqBOVp*/J/_" |m!H(r_|9d\/i;UAxd^,YacgP
G !CI-tfHO\@8>i'lRR5Wm
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ ,sT91u,(
G !y/|">9%=f_=uW[-C8|m
S !d,_#??Cd `'BEA:~;EgjG[tQ?}(
S !?,)qS0Bc XWvGs#Sg!5#`5w/[AO|
S "'sj)x! Q@j=rJs0?v4@]9c@%]vXKMe-9}FJ%
S !zPcG_+/e#ug<uVPv"kwMa}8 6w=/W<*ePx}5
G !j
G !G8@3',}EkcU/:45[f\
G !H.'<U
G !Rd+w6*;
G !vj>9gg;9]KqBOVp*/J/_"
D "%}3?G
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ XRnv[C,LJ{BlB|@D/ZT3Uw/}l,[#oX
D !Rd+w6*;
S !D8_o[<<u%'7S)05pQ3FnHS;<'u ]/B;_\2a[#KPA2_uFx,c,rl9'#.
S !7p S(mVB2gYc8QYuFTcOf9
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !G8@3',}EkcU/:45[f\ 3<7k2.O/S|WAgsIUpYe:TwI
S !w3m,+H/tw<9THYfyYZ]Pg;}vu eo<<jF5eWOU%8Pr{ToyO@[IXg|9Cg
D !.u<]wTI'dQ`*`/MU:E8G
G !c*4];fYmqH^m+dq
G !%
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` 9Q.
S !;s0UJL(,m=# _Ln)pmJdg!Q)OMk?u
S "'sj)x! [CCAu,
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O )SE{7jT
S !u%,'[o Mk-g7C0.\3QPBDzPk
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! %tS;l=E%s[%
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! P*a3HuhL/eYO.Ca4-0JNd1nY
G !W<C`-G4ijw=/,w-\
S !+.OEMFim8kdjlg hZCI+SF%Vo4
D "%}3?G
G !Bx.#cdpo0O+ACUSpANJBlG
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp ]r5sCgmw,Cx(3
G !G8@3',}EkcU/:45[f\
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
G !8DD+Z
G !7p
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
S !=;1cY<1.~AH55C/! JY/&8h0P}!1Yq[BwJ,+f
S !vj>9gg;9]KqBOVp*/J/_" _w[,,\+_!P|HSw]N2DPAI(A]K`/
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- rG
S !CI-tfHO\@8>i'lRR5Wm CJiiIATG?yU'@6?(ihH!I`WD_SMyx
G !%
S !?,)qS0Bc 4-icOmOK/~x?+b.k=^5H1iH:5q8Hds%_
G !;s0UJL(,m=#
G !Q~{>kk.
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !\dASX5}<v4y#mYT YSsCtCt6|+'pS{Mgy!Z=z9VH7)k0u
S !, ;\y6d7(p@<!
G !rIsn2)l,t
G !EyU#35FrP3L@
S !izYGemE%<l cJrQ\
D !6M)l2_n&EL_Q[]>^*sw
G "%}3?G
S !?,)qS0Bc >lIJ6IJ.'`rMv1:)pbQVZ0aqY@
S !P{ S|'A"(-iU[*qu
S !+.OEMFim8kdjlg VM.wM3Wz#hT0^X4e=|l{j`@Ty
S !7p h1Vh~>rT49_*
G !OV/oK=Pk[{HdU[7o.
S !K8T0 o{M:9s5>yEcTmoWWyO'Z7t8,`
S !6M)l2_n&EL_Q[]>^*sw ebLadEI4Q4dd4wL`C4G8"
S !?,)qS0Bc ka;
D !m`!y+^'?fZVuc[Po
D !zPcG_+/e#ug<uVPv"kwMa}8
G !c*4];fYmqH^m+dq
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !NKTNgO^IlaOgo`iaX<XnWe+c,L x<M(:@xw5xfX
D !{W6QPh1[o3H=R7.g49+_+u
S !U-B+Mn'S56H;p _4Jc0U97dQA.py!:JD8;C7
D !NKTNgO^IlaOgo`iaX<XnWe+c,L
S !99'c,ri)&O7Qtx`%,{D8 m;NVQ
D !K8T0
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp ?x;%E1L?N@6
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" fA#8~s%ZP^[?)SgC
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !EyU#35FrP3L@
S !hW`gv;[dSSs]"kTGg bO;d+E/IO
G !y/|">9%=f_=uW[-C8|m
S "&Q4fS FW@?#IlZ5:,W)"QP(LleWq7P
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA ^"f(wsY9b]p_w~7WDUZ0\6|9
S !rIsn2)l,t UQGIn,W+hJ
G !SRA5
S !LcCE}=!o0(Lej n
G !\dASX5}<v4y#mYT
S !EyU#35FrP3L@ [=rC[;xD3AXbd)^
S !+.OEMFim8kdjlg ZmE'`Ga8k%S#eOp,oe(MU_}&_9/R*
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G M
K
S !ezk_dIp0 R{Wc+h4'SMvdNUZce}]
G !]q_
G !;s0UJL(,m=#
D !}C5
S !hW`gv;[dSSs]"kTGg ?%d/NL1Y8;.A(A]9s5*'PB
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !fzU6T `UNCNZgOvflg
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| y04x>K[\(h7yzzcI8UIq5T[Si:C~
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. xp(;}
G !ezk_dIp0
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !* kgKkd]93/z_Bx/23{<p>1?3-;+
S !<!cxrsKnd1oq y`.#q=(f(pA4|))e(U}@#Db+;\?y/g|
S !JPU01-M\ZDloLI7./S0X,'}FpyX) qM87\oJ&qG5!(FawoUgQf_wh#G
S !xm-;%yFyALGX:lLO0q OJC_a,m>j#>'
S "(9,Tt5&"d0/)j-2Xig{ |d&eE&=6{C|Kc%lG29rOtzfR`4a<5
G !+.OEMFim8kdjlg
G !;s0UJL(,m=#
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
G "'sj)x!
S !?,)qS0Bc V[L\`~P*S=a^
G !rIsn2)l,t
G !<!cxrsKnd1oq
S "(9,Tt5&"d0/)j-2Xig{ SL
G !+.OEMFim8kdjlg
S "! 'Y0zcc}1(
G !)vRA-}KF5gI2\s0?1
G !LcCE}=!o0(Lej
G !?,)qS0Bc
S !:MNcUo{lk7_ w^wuJJ?1CYx<&
G !1!YMKW'N<?1L8".-!(
S !k,^"!*\u@`Yo;{P\po)g qLR8B,Fv9%_
S !aT3`S-]>6L5z[oSb<gPsT!: +o]O1`A@TowOpVN\jCn
G "%}3?G
S !nX[6L2&]qmT)DT( <~#Xt3{Avpt
K
S !EyU#35FrP3L@ i25;\MXvC
D !1!YMKW'N<?1L8".-!(
S !}C5 HaS`4w
S "&Q4fS :
S !\dASX5}<v4y#mYT NP6.qp9*`mpHCQD={tp!zqX
G "%}3?G
G !EyU#35FrP3L@
S !P{ jg^CLy3T.-kgkPc=D5qwQ^
G !Xa5rtLHq,FzY
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, CH+%C3}/AQ+B%=6Kd"#PX
G !YM|(msT0z0aW1
G !Rd+w6*;
G "#+^S
K
G !)vRA-}KF5gI2\s0?1
G "!
G !u%,'[o
S !Fk%EteK0g3K-d7XM5t_ x@"TccLL}Fs.WNKta_EDjHWYq8a
S !% %rs#Cy&i'y|t;p_-^>1+SKw]/0
S !}C5 `BxuY)BGG%_@#?c"0si^T
G !'z3`yQO~6JMc)m+R+c9dqe_|}
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !vj>9gg;9]KqBOVp*/J/_" MBqD)(L}R,iSw8Y/Y/GV*a%\tU(3XA]H
D !YM|(msT0z0aW1
G !|`K5"wIu(s|!7y*3%`z_
S !!VJ=9ZG*"#A27SsE{(|wk J]yPg[TqAn]+]sJ%}XcB[&Cg<.mM
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
D !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !% [1b-382y_WR@_CdM'hjyl_X
G !OV/oK=Pk[{HdU[7o.
G "!
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
D !8DD+Z
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !\dASX5}<v4y#mYT
S !^}}'(\s-Q5GxLV\ w<Up
G !:MNcUo{lk7_
G !W<C`-G4ijw=/,w-\
S !NKTNgO^IlaOgo`iaX<XnWe+c,L <^1g/y5j3/.X6P(twpVy
G !vj>9gg;9]KqBOVp*/J/_"
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
S !* o
D !hW`gv;[dSSs]"kTGg
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y xgfc,,`81yj
D !ezk_dIp0
G !u%,'[o
G !aT3`S-]>6L5z[oSb<gPsT!:
G !=;1cY<1.~AH55C/!
G !CI-tfHO\@8>i'lRR5Wm
G !izYGemE%<l
S !izYGemE%<l e}2G83|wQ7{zA\?\[{;K\skoO[=LG
S !izYGemE%<l skYhMo#LsbZquh
G !A3N[KHe"'k\_C<{
S !JPU01-M\ZDloLI7./S0X,'}FpyX) 1]J)wm#ScEbk.|RW
S "&Q4fS WZ
D !YM|(msT0z0aW1
G !]q_
D !izYGemE%<l
G !U-B+Mn'S56H;p
S !j ;lQh'+%fpS
S !rIsn2)l,t 4#\K36Yzp73RC8voA
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- S8U.k<UEwm=a?`g_L5
G !8DD+Z
G !EyU#35FrP3L@
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !?,)qS0Bc 7_v,;yeN\)<A-Iu'`A
G !'z3`yQO~6JMc)m+R+c9dqe_|}
G !2_A=WcyCZnf%
S !Fk%EteK0g3K-d7XM5t_ q=.00#l8F
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 [)dp+
D !Xa5rtLHq,FzY
S !hW`gv;[dSSs]"kTGg IayG@!aS}z)I2Bx,/8\;xo%|]O
S !lGiwF"Wx\Z'..NI9acW#R>4 ;E8E-:beWkEJOPe"@neu!S_so%+
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA g'aAnn&QGS#W'2~^
S !zPcG_+/e#ug<uVPv"kwMa}8 u{!D/(<C/e"
S !TLCe *\'4YbLH9su)QwS<Yexg;E
S !d,_#??Cd =6@]ypnuO,wc3
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp *ig!R0XO@t1
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G Gg
G !xm-;%yFyALGX:lLO0q
G !1!YMKW'N<?1L8".-!(
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G "&Q4fS
S !5AO`r7;&=o[l'd:z'mNLE@>i+ N's`
S ![<[Yhn~YZl7+)3\h7ppc lrP/x
G !xm-;%yFyALGX:lLO0q
S !TLCe l-lM=D)<h\m(Q/oEm&E}Sg
S !<!cxrsKnd1oq :JPMXUW~Nn)
S !1!YMKW'N<?1L8".-!( gepR@mCE[MJP3w\AJ#;:
S !NKTNgO^IlaOgo`iaX<XnWe+c,L u):K!k@V;Y<2~!8irrFV57E}1I7P1\Kl
S !U-B+Mn'S56H;p gE_XX
S !4sS?%FM/w[SMyHUXCKa2<o1D,h `UM39[Y1AissJ15)hC';*k7c,
S !, ^v\."M_P'A
S !j ~1OaPk}G]!u,R/D(1t*';st
S !P{ bIx
S "#+^S -5(]8B>K~15yo0Q.1oANI
S !fzU6T W"3Dm*t]roONiXH7DZv\Z,;H@
S !tq>]OLkt1`|HSx<MpwY _<I
D "!
S !OV/oK=Pk[{HdU[7o. G}~)o1klheqSVseNfI8PNK
S !6M)l2_n&EL_Q[]>^*sw PqO8EYsS[V_!^h1;gQ4]ka{s|(Ws
S !s(%D\\,GB%?2:`0 fkzo/TN^6&{(+b@qCAi
S !nX[6L2&]qmT)DT( c%,An~lW[xhmx()OBI[F
G !-F!P#py4lz6aaq7
S !6M)l2_n&EL_Q[]>^*sw z
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !=;1cY<1.~AH55C/! <KLeav
G !zPcG_+/e#ug<uVPv"kwMa}8
G !:MNcUo{lk7_
D !?,)qS0Bc
S !'z3`yQO~6JMc)m+R+c9dqe_|} t*Qp{)V2R8YC`f.kJiQbhJUd3O[4Ck
D !_eo!R2U80Reo
D !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S !Bx.#cdpo0O+ACUSpANJBlG ie)"7}P5x3.NK
G !^}}'(\s-Q5GxLV\
G !EyU#35FrP3L@
S !y/|">9%=f_=uW[-C8|m JDCVJU
G !8DD+Z
S ![<[Yhn~YZl7+)3\h7ppc r`{n`R2~sF{Ui"8-
G !P{
G !YM|(msT0z0aW1
S !, vw<jtv73I[CPjDa#VlDuzhyHP@o1
G "%}3?G
G !Bx.#cdpo0O+ACUSpANJBlG
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y [|9;7P_ZVt4"wQq=&A9_jd
G !y/|">9%=f_=uW[-C8|m
G !Rd+w6*;
S !aT3`S-]>6L5z[oSb<gPsT!: e&{NJ#csQc)nj0}E`!4=X(I1CPI
S !:MNcUo{lk7_ *vdU)}UhM#CeD?w2oZe(s`o9n9AEu
S !K8T0 <OP'ukc>5):TLgQ?]r;u)W6
G !8DD+Z
G !YM|(msT0z0aW1
S !<!cxrsKnd1oq T)P&
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| xgT8<y?q4<tp]vI"H1Bl{?Z8
G !y/|">9%=f_=uW[-C8|m
S !zPcG_+/e#ug<uVPv"kwMa}8 ]!6|fQm
G !U-B+Mn'S56H;p
S !.u<]wTI'dQ`*`/MU:E8G Iq}
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !#uq^O<4IG{z5RYEs (:McQ{bx;RdSa[%3Q17%axO(np
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- ~
S !s(%D\\,GB%?2:`0 E
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
K
G !2_A=WcyCZnf%
S !Q~{>kk. k!w5u
S "(9,Tt5&"d0/)j-2Xig{ md3"
S !|`K5"wIu(s|!7y*3%`z_ w!47JN9Wgw"'{8xPwdP_;(bOr
S !#uq^O<4IG{z5RYEs StTi
S !Xa5rtLHq,FzY DoQo
D !aT3`S-]>6L5z[oSb<gPsT!:
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" #vkRv
S "(9,Tt5&"d0/)j-2Xig{ ?q5j#;kBX9{Sp]nY8)_
S !M"ixt/~N d^"lw;")^51Jy(
S !, Y|
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" IAg^7q}GiE)96)w:g-h>@jh+3X4o:d
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp \c0buOqN/)MFoGk=2/_-k:YxI
G !LcCE}=!o0(Lej
G !Xa5rtLHq,FzY
S !^}}'(\s-Q5GxLV\ dF/Ko*!uMT^dK;h)7
S !Bx.#cdpo0O+ACUSpANJBlG ?qMc1|/|DG432y"ehE
G !.u<]wTI'dQ`*`/MU:E8G
S !LcCE}=!o0(Lej gx[A+vo-CFYTs:C8a]Qwz8+Sp7
G !8DD+Z
S !.u<]wTI'dQ`*`/MU:E8G Dobg:K#3U=~+mG=iLK^#0f/o|CCRg8Z
D "&Q4fS
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
G !)vRA-}KF5gI2\s0?1
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 s/y]"{Q
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !pk;SV*aP)yER;xg7~~T|iG
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA .At'rgx
S !OV/oK=Pk[{HdU[7o. 0Cjl\?@EF[sJWkA8>(hF~y::y
D !Fk%EteK0g3K-d7XM5t_
G !c*4];fYmqH^m+dq
G !7p
D !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
G !YM|(msT0z0aW1
S !* d0PmyN,&V)sT21A2?aUKqRx53s
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G 'sNTE%x|am}|
S !tq>]OLkt1`|HSx<MpwY _l4*5*x^Z^1FkeolQ]X
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G [V+.Z+ldS?1iK-whYPu=jlG<U3X4+=wp
G !izYGemE%<l
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| v?C^PG@]r\OObk[3-z&~T6'3.
D !tq>]OLkt1`|HSx<MpwY
D !Fk%EteK0g3K-d7XM5t_
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- QCKqg1
G !d,_#??Cd
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
S !)vRA-}KF5gI2\s0?1 A>{qKp:YLDEC/j
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
G "'sj)x!
G !rIsn2)l,t
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
S ![<[Yhn~YZl7+)3\h7ppc k8>7wLcj)q
S !YM|(msT0z0aW1 {CX5v
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !aT3`S-]>6L5z[oSb<gPsT!: -q,XH"_(9_X]ORcGFN=k1c'@@3Lv
S !w3m,+H/tw<9THYfyYZ]Pg;}vu D+-mHJds
S !'z3`yQO~6JMc)m+R+c9dqe_|} lg4({Mg{~sX?5|2yi8PyzlM@3U<+w
G !LcCE}=!o0(Lej
S !NKTNgO^IlaOgo`iaX<XnWe+c,L ,zcYOL1/1/p1Aei_k2>ROZ(n(aB[-u
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o Gb.B
D !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 tu+?!!N<6NL/
S !OV/oK=Pk[{HdU[7o. d8(}
S !Rd+w6*; =d7xA%J![M=s<F>,
S !JPU01-M\ZDloLI7./S0X,'}FpyX) H4*Cq
S !s(%D\\,GB%?2:`0 ?zsVMP6
G !<!cxrsKnd1oq
G !2_A=WcyCZnf%
S !2_A=WcyCZnf% ]D|Iwkh~y
S !^}}'(\s-Q5GxLV\ +Z}3\O,mO(N&h;Q>pC|4O7_a]
G !8DD+Z
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA DA2{Io-
S "! W}5xZLSL+t*p
S !JPU01-M\ZDloLI7./S0X,'}FpyX) ap@p?6ArY9j1(
G !d,_#??Cd
G "(9,Tt5&"d0/)j-2Xig{
S !G8@3',}EkcU/:45[f\ Nn/q'~l
S !\dASX5}<v4y#mYT vG^yeXTd6TOSY*b]d;
G !=;1cY<1.~AH55C/!
G !EyU#35FrP3L@
D !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !OV/oK=Pk[{HdU[7o. @k'.~jIUd7("`4U54\
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 ;-)W
S !99'c,ri)&O7Qtx`%,{D8 l0XAx\wGfR5dX6!#dl'lALBee0^
C
G !:MNcUo{lk7_
D !;s0UJL(,m=#
G !SRA5
K
S !EyU#35FrP3L@ n
S !?,)qS0Bc lvLH/Io5G|am;R0deeZktc[X3`K_3(
G !u%,'[o
S !:MNcUo{lk7_ :|7tl(`MIm
S !LcCE}=!o0(Lej YzHl{P"g-Y,OpQ;C`vAe*mxi+8'bh
S !u%,'[o 7d^PhXD\
G !nX[6L2&]qmT)DT(
S !K8T0 {h8hOF,*~x@9U=L\F
G ![<[Yhn~YZl7+)3\h7ppc
C
G "'sj)x!
G "&Q4fS
S !M"ixt/~N Z}
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o UQB+PAq<D3lx56
G !rIsn2)l,t
S !{W6QPh1[o3H=R7.g49+_+u wx~,)jX
S !:MNcUo{lk7_ wS'pR)zEQ;S>>;GKbS]S''_S>aU]
S !s(%D\\,GB%?2:`0 l^=
S !'z3`yQO~6JMc)m+R+c9dqe_|} UY{gr
G !CI-tfHO\@8>i'lRR5Wm
G !_eo!R2U80Reo
K
S !<!cxrsKnd1oq \LI-Aa=aCBOHgGM#Yd7S75~~drTt"Y`e
S !aT3`S-]>6L5z[oSb<gPsT!: !czy|-y/9=o*;QMSp#lCtmGvO>tkJso
S !<!cxrsKnd1oq E/Mx[4{)~?-)r~QG~3D_eH`jaMKl
S !+.OEMFim8kdjlg T&][Whz24jh-F=4Q\ueZ>)k`NLJo_r
G !q_T-{
S !P{ *z.?zy*QA(+80L`L[Y&|rfc%e*XYt\
G !Xa5rtLHq,FzY
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !K8T0 9d?LnXmQx!%S}<{URP_GhM>wj
S !aT3`S-]>6L5z[oSb<gPsT!: 8,ifLe'BD
D "%}3?G
G !99'c,ri)&O7Qtx`%,{D8
D !1!YMKW'N<?1L8".-!(
S "&Q4fS UvQIc8+C)QxTu+|0)7'6q!Cd*_
G !!VJ=9ZG*"#A27SsE{(|wk
S !Fk%EteK0g3K-d7XM5t_ A5K{Y{8^Vg%i\weG#!!bYT~ga/}}IqkM
S !7p FQ>ADQAeij:uuW^y7x2
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
G !m`!y+^'?fZVuc[Po
S !|`K5"wIu(s|!7y*3%`z_ d(mHTwizj6|
S !2_A=WcyCZnf% <ty6qk*iM`2q5C4>Fd,TWe4q1
S !Rd+w6*; ]>u9-q,[u[Z\I(Gsb67?YPyl+E
G !A3N[KHe"'k\_C<{
S !vj>9gg;9]KqBOVp*/J/_" QE(4^tD''c
D !,
S !OV/oK=Pk[{HdU[7o. j)v%mARe;(m.r
G !'z3`yQO~6JMc)m+R+c9dqe_|}
D !:MNcUo{lk7_
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 3xe(va8."I2uuL%A!S#bI~L[A}?2RS=
S !Fk%EteK0g3K-d7XM5t_ 1Cz
G !nX[6L2&]qmT)DT(
S !<!cxrsKnd1oq `"0d=!r^7.=m2!3UAot|A
D !m`!y+^'?fZVuc[Po
S !.u<]wTI'dQ`*`/MU:E8G Jo#<m0%#7<\34/Uq#
D !s(%D\\,GB%?2:`0
S !nX[6L2&]qmT)DT( iSZ}v[m,zd0D
S !#uq^O<4IG{z5RYEs s0#S0{r=.aJH]gmKXlGN{
C
S !8DD+Z '8XWmG1U}J?x!'pgUgKfWGWR?
S !G8@3',}EkcU/:45[f\ Mc{th0J3)I-p[XD(p|l8s~_WQeASmH
S !A3N[KHe"'k\_C<{ r
G !2_A=WcyCZnf%
S !, EKodt!>:30s+'`1{rp5=C37dm]J
S !TLCe "8`?Gw#ov\C"v
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 `2.AJAw6G_<`
S !6M)l2_n&EL_Q[]>^*sw 4/,BM"QOTVuLl+^qLx^i%Vnw`]ZGn
S !{W6QPh1[o3H=R7.g49+_+u LML&:"%eRLnc[E`D)&m
G !_eo!R2U80Reo
C
G !M"ixt/~N
S !8DD+Z Hf|m6?=ZhH!@Ol
S !K8T0 ]ADk0W1P,YvM2QXP#7p`=E#5@Rl|/"M
S "'sj)x! 5p!)X
G !}C5
S !H.'<U M0zGRw3Qoei:f~>W(yg7mt+Fy
S !rIsn2)l,t ki
G !TLCe
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
G !u%,'[o
S !)vRA-}KF5gI2\s0?1 @&5=-I0;hcOK5C7hm;plDC#FH:
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! OWF8kd9q0op#F
G !zPcG_+/e#ug<uVPv"kwMa}8
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !1!YMKW'N<?1L8".-!( @Lx=N{v
D !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !hW`gv;[dSSs]"kTGg 00OGQ0
S !2_A=WcyCZnf% pDU]
S !99'c,ri)&O7Qtx`%,{D8 j>oUHN+gwCh0Af'{
G "(9,Tt5&"d0/)j-2Xig{
S !OV/oK=Pk[{HdU[7o. r,wm6T<z0~?PoO+Jo
G !fzU6T
S !&cwO=tyxS-]a#P;d(;EL,Ap 9z1Vq?wcLHM+l
G "%}3?G
S !vj>9gg;9]KqBOVp*/J/_" c@#Eyd8{92;XL|G,
D !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !aT3`S-]>6L5z[oSb<gPsT!:
S !P{ Cq,?cUn_|)_&M^t]E2e2;|Il-7R
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G !zPcG_+/e#ug<uVPv"kwMa}8
D !q_T-{
G !Bx.#cdpo0O+ACUSpANJBlG
S !7p `xCw0`])2)\;A?ZZ.Ox<W
S !vj>9gg;9]KqBOVp*/J/_" 2
G !M"ixt/~N
S !M"ixt/~N /=z-dxo5E%V9A2M`0iSv9mJ
S !tq>]OLkt1`|HSx<MpwY 2[-SW9;
S !8DD+Z mTC-Rh.+94y]aR^q3
G !?,)qS0Bc
S !* K?7xBCKtXhcMp#ssdbY1'MGLghLSV
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
D !SRA5
S !k,^"!*\u@`Yo;{P\po)g :v?nxBDk41O-m[?GH;I\G_QLq}E9
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !k,^"!*\u@`Yo;{P\po)g ,qte
S !NKTNgO^IlaOgo`iaX<XnWe+c,L [fou3YQFTU=*~z|c-UhI[
G !]q_
S !d,_#??Cd /_s-:iG5
S !Xa5rtLHq,FzY (k
D !OV/oK=Pk[{HdU[7o.
G !]q_
S !lGiwF"Wx\Z'..NI9acW#R>4 Gku"hQlP_j
G !hW`gv;[dSSs]"kTGg
G !nX[6L2&]qmT)DT(
S !tq>]OLkt1`|HSx<MpwY h1?S(n(=d)A90gq
S !pk;SV*aP)yER;xg7~~T|iG k){Wc;b19*)"8Iom57ea0R8!UIp/
G !ezk_dIp0
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ xP*\ym8<qdf7ZL13
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !EyU#35FrP3L@ RE3'']k+aqm
G !7p
G !<!cxrsKnd1oq
S !j eDH)(k9S\*3XxLZ0|9l.i
S !s(%D\\,GB%?2:`0 `W*E?2L[ab)O
S !Xa5rtLHq,FzY J@.xm#qINuv'T;_rLWu.UMHV
S !Rd+w6*; pgM)k_e{(B`'kMy.~ER[{eH
D !7p
G !H.'<U
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
S !2_A=WcyCZnf% G0CFiHBf\j
S !EyU#35FrP3L@ `xh5#rkN
G !fzU6T
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o r}K5-po)mu.mm}*
S !+.OEMFim8kdjlg /J1%J'1W47!(!eu)d}
S !_eo!R2U80Reo 2;a)g&u5\/qOqGL!}ws}+MK^i-
S !Xa5rtLHq,FzY #-dcm8-
S !ezk_dIp0 |+x;S4"9~OhFTy0lkA
D !!VJ=9ZG*"#A27SsE{(|wk
S !+.OEMFim8kdjlg \0?Iaj'C5Ko-W?
S !LcCE}=!o0(Lej oTj:UL`r0]<g7.OWX31LD3!cx,S
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
S !j 8/k`,vXPOn2SP}f3-@N0(uP^m)dy#
G !q_T-{
S !M"ixt/~N *bvp
D !|`K5"wIu(s|!7y*3%`z_
S !)vRA-}KF5gI2\s0?1 %+lV`dv'u
S !|`K5"wIu(s|!7y*3%`z_ Y3,E%mgIbL")But1V;S
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !#uq^O<4IG{z5RYEs
C
S !+.OEMFim8kdjlg MFl1,L<8A2&_]x!gRea"5
G !Q~{>kk.
S "! 0Fz)&P^>
S !m`!y+^'?fZVuc[Po PXmy|?E<9CG.*#(xh\`OK0[<'80Nq=n
S !SRA5 TOIhq+TqAe}.0@Ii
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !8DD+Z 1?9XjucGE3O0[W`8/X
G !\dASX5}<v4y#mYT
G !]q_
S ![<[Yhn~YZl7+)3\h7ppc .Y}|z_GK'
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !&cwO=tyxS-]a#P;d(;EL,Ap
G !fzU6T
G !lGiwF"Wx\Z'..NI9acW#R>4
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ n-W::A`h](PQE+Tk;
G !rIsn2)l,t
G !Fk%EteK0g3K-d7XM5t_
S !TLCe `0|gD,LTh8R7W
G !+.OEMFim8kdjlg
S !Bx.#cdpo0O+ACUSpANJBlG AGj(go~{hDZCi{eRdQ<!FpKu'AjSSe
G !8DD+Z
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
S !% Dg6pW;-cel9
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o ySkjAtQA`uqJ&
S !SRA5 _}dAW-d/Lto1O=5'\
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp J
S !aT3`S-]>6L5z[oSb<gPsT!: \kvRUS4<T0L#32Q[h&h>c{mS3(;
S !H.'<U <.lT<EK\C#gR=a#:^h'QPQ.L[-c,LVh:
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !)vRA-}KF5gI2\s0?1 l
S !U-B+Mn'S56H;p mW9"=w*xR(Bv3brkJ-X9Exi0Rcr/+:z
G !&cwO=tyxS-]a#P;d(;EL,Ap
G !7p
S !m`!y+^'?fZVuc[Po 1iZ-l<C'CLe)<4Y;BE5{Lt
G !7p
G !u%,'[o
G !#uq^O<4IG{z5RYEs
C
G !EyU#35FrP3L@
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. g_
G !ezk_dIp0
S "#+^S d3QZ-rZ
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y L<-
S !ezk_dIp0 NNiDzi4bX
D !U-B+Mn'S56H;p
G !Rd+w6*;
S !* *&k
S !lGiwF"Wx\Z'..NI9acW#R>4 |=`"RMMlqkf]Z;wk
D !nX[6L2&]qmT)DT(
G !M"ixt/~N
G !\dASX5}<v4y#mYT
G !tq>]OLkt1`|HSx<MpwY
S !m`!y+^'?fZVuc[Po ;g0{@OI|@n9@6|)K
D !w3m,+H/tw<9THYfyYZ]Pg;}vu
S !_eo!R2U80Reo 54s-H5_#B
G !+.OEMFim8kdjlg
C
G !vj>9gg;9]KqBOVp*/J/_"
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| Qm
G !^}}'(\s-Q5GxLV\
D !P{
G ![<[Yhn~YZl7+)3\h7ppc
G !G8@3',}EkcU/:45[f\
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, C?`X{JO|
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA )w<08!yNcJ3S<s0u"#vp)f
G !^}}'(\s-Q5GxLV\
S !NKTNgO^IlaOgo`iaX<XnWe+c,L ]17L6`\0Lo
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| LX')2SX%9l%&GPER,
S !y/|">9%=f_=uW[-C8|m Vgxa'@!'}0E)J
S !4sS?%FM/w[SMyHUXCKa2<o1D,h J
S !^}}'(\s-Q5GxLV\ 1}+l^h&5153pP8A,(H9_`OhZq0k
G !vj>9gg;9]KqBOVp*/J/_"
S !Xa5rtLHq,FzY +dAD\@A
G !c*4];fYmqH^m+dq
S "&Q4fS ygFL\%U&jkaQHa/ZR/y5
S !\dASX5}<v4y#mYT {u=)Az.Ig"WXcau6p
G !=;1cY<1.~AH55C/!
G !:MNcUo{lk7_
S !_eo!R2U80Reo fUg
G !k,^"!*\u@`Yo;{P\po)g
S !rIsn2)l,t /0:'*ZN5a
G !99'c,ri)&O7Qtx`%,{D8
S !!VJ=9ZG*"#A27SsE{(|wk *t<;_-5-ic7LlUg
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. TS!F|LDXWs
G !YM|(msT0z0aW1
G !G8@3',}EkcU/:45[f\
G !W<C`-G4ijw=/,w-\
S !6M)l2_n&EL_Q[]>^*sw +&xk`A]\#;g?"/-C!:5i4CWh<3\
S !rIsn2)l,t Vvr-j~gW|PAgk[Eqx:'SE
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ 7?3`RIn#ioe\iFqg4dA<mk'?{
D !SRA5
S !;s0UJL(,m=# h{MJ+n8Z&)|.#`9E4:{
G !:MNcUo{lk7_
S !OV/oK=Pk[{HdU[7o. >8dW
D !ezk_dIp0
G !=;1cY<1.~AH55C/!
G "!
D !^}}'(\s-Q5GxLV\
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! [[qP^,3/
D ![<[Yhn~YZl7+)3\h7ppc
G !2_A=WcyCZnf%
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !c*4];fYmqH^m+dq
G !!VJ=9ZG*"#A27SsE{(|wk
D !,
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
G !!VJ=9ZG*"#A27SsE{(|wk
D !<!cxrsKnd1oq
D !%
S !<!cxrsKnd1oq Hq(j@1zfV/bhiVp&.4^NzXBr/mc
G !Xa5rtLHq,FzY
S !-F!P#py4lz6aaq7 GC/EKmqojyhH;U=`\(2
S !nX[6L2&]qmT)DT( A&9*Ae@gUX]nKfreAEGtJc9/cU
D !;s0UJL(,m=#
G !d,_#??Cd
S !99'c,ri)&O7Qtx`%,{D8 xsOhmk
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M ?XU+)UsZVV}^4lJX)r^JISUQ4V
G !j
S !!VJ=9ZG*"#A27SsE{(|wk A7K@ys1;tKjbH,(O#OD
S !U-B+Mn'S56H;p )K[A
G !d,_#??Cd
S ![<[Yhn~YZl7+)3\h7ppc `-8TfdrU}Dvt"as0V|{NT
S !nX[6L2&]qmT)DT( SCd7e`GeOtIdG/I]1qd1m<
D !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
D !+.OEMFim8kdjlg
G !lGiwF"Wx\Z'..NI9acW#R>4
S !SRA5 T2.?3w>\*Dd
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
D !\dASX5}<v4y#mYT
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, pA<cwtS2#o8N@`{>T[43;@)E'
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ #-jk3}w_;(g|G^`[8}/=h2rLa9
S !!VJ=9ZG*"#A27SsE{(|wk n]M
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o ;Ks4fOMs8k%kRO3,CNV{'
S !fzU6T t_\TQ
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !Q~{>kk.
S !xm-;%yFyALGX:lLO0q {I4<`;%38mX"n<h#Q4?5{8
D !1!YMKW'N<?1L8".-!(
G !M"ixt/~N
S !_eo!R2U80Reo EZw.'/nCm0G
G !Rd+w6*;
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| pY1*yzD==3,3Jwok
S "(9,Tt5&"d0/)j-2Xig{ pmEqi9n`'Mq9=;geY0
S !c*4];fYmqH^m+dq fUJc<akfspw]V{B(we{7bql
G !6M)l2_n&EL_Q[]>^*sw
S !YM|(msT0z0aW1 5'rH2
G !P{
D !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
D !k,^"!*\u@`Yo;{P\po)g
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y Wq1W=:GMn]O]/Be@3`MY9rV#!l]_h0#
S !2_A=WcyCZnf% N#V8?}5Jgg
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA KU:E/{0X:wV}}TZV{]
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
G !<!cxrsKnd1oq
G !rIsn2)l,t
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G *X&Q[Pg*l3w
S !TLCe l~l1}
S !aT3`S-]>6L5z[oSb<gPsT!: nKEh
G !!VJ=9ZG*"#A27SsE{(|wk
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !lGiwF"Wx\Z'..NI9acW#R>4 q+wakKI
G !{W6QPh1[o3H=R7.g49+_+u
S !TLCe !5}K~K
S !Fk%EteK0g3K-d7XM5t_ _TK=|q;Z8y@?53
G !.u<]wTI'dQ`*`/MU:E8G
S !^}}'(\s-Q5GxLV\ 7"7_A:)qLrk\A1P;h
S !?,)qS0Bc ~@eDQzGOx?'U
G !<!cxrsKnd1oq
S !W<C`-G4ijw=/,w-\ &9-\[@X&;F@'W;
D !aT3`S-]>6L5z[oSb<gPsT!:
G "'sj)x!
S !nX[6L2&]qmT)DT( TTq[{3/E#k}h?Y
S !c*4];fYmqH^m+dq yewq8CMy
S !)vRA-}KF5gI2\s0?1 ec?IDHq@:M\>UK<o)QE
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G =Un=*"*w
G !7p
S !?,)qS0Bc {2vuUiymqv#@hOB{jtt}j5<v/
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !k,^"!*\u@`Yo;{P\po)g |j,5H}A1a6Iuch,
G !c*4];fYmqH^m+dq
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
D !SRA5
S !#uq^O<4IG{z5RYEs aI>v"f^?3u5[)R7n
D !,
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
G !=;1cY<1.~AH55C/!
G !YM|(msT0z0aW1
S "%}3?G B&U:.?`q7Os{!v|A:m'Z:up
S !?,)qS0Bc t1s41o^AFhel0q!>`\9n-k>./OH;?Y/X
S !{W6QPh1[o3H=R7.g49+_+u kK+2IKMrr(X._
S !y/|">9%=f_=uW[-C8|m ;dJ!P}|s|
S "'sj)x! ]
G !*
S !SRA5 {l_M=3340U{/e(
G !-F!P#py4lz6aaq7
D !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !Q~{>kk. n:o^@),XA
G !u%,'[o
S !OV/oK=Pk[{HdU[7o. iSE5]XR{0,U#
S !D8_o[<<u%'7S)05pQ3FnHS;<'u Kx<Q|nwT;1?E%O<zUf
S !JPU01-M\ZDloLI7./S0X,'}FpyX) vs(%"|q["*E)Ro%GN
G !m`!y+^'?fZVuc[Po
S !A3N[KHe"'k\_C<{ a1YgF[cJa4X7CA\eMCT-i)e,G<LO{
S !A3N[KHe"'k\_C<{ ~W.qx3.Kh1L?+A
S !}C5 <7'LE2(hAtyQOe;N%wKL#0XOK\
S !8DD+Z lxD0TIAGA_xIFLC//
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
D !{W6QPh1[o3H=R7.g49+_+u
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !q_T-{ jF'6OZW^K
S !?,)qS0Bc 1IQWRU(#O{_<Fb|
G !?,)qS0Bc
G !izYGemE%<l
G !*
G !Bx.#cdpo0O+ACUSpANJBlG
S !.u<]wTI'dQ`*`/MU:E8G Kl[LO
G !|`K5"wIu(s|!7y*3%`z_
S !:MNcUo{lk7_ -b5ob<3A
S "'sj)x! b=,1MmxPH';'r;}AW*65s/7cf
G !_eo!R2U80Reo
S !vj>9gg;9]KqBOVp*/J/_" UpWY";vJnd]NG+X
S !EyU#35FrP3L@ }lK8s{<C{_(L?[3Rh;6IAC95`
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
D !xm-;%yFyALGX:lLO0q
S ![<[Yhn~YZl7+)3\h7ppc `e^l8C[Ii}wP4NA1I!c
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !-F!P#py4lz6aaq7 *{)6Ue%t
S ![<[Yhn~YZl7+)3\h7ppc +V
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` ~['08\7,E[ezd5U4&
S !A3N[KHe"'k\_C<{ _4(hL5:39Z#[C
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !99'c,ri)&O7Qtx`%,{D8 mGbN.GVH>W
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y ;K
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp E
D !*
D !vj>9gg;9]KqBOVp*/J/_"
D "(9,Tt5&"d0/)j-2Xig{
S !99'c,ri)&O7Qtx`%,{D8 [H<0A-eE
S !pk;SV*aP)yER;xg7~~T|iG LW33*[!}fxgr@d1<
S !D8_o[<<u%'7S)05pQ3FnHS;<'u ,CcU^N5.D`fM?\IB>\,_Zu=zPsEX
G !}C5
S !99'c,ri)&O7Qtx`%,{D8 WpxX^1Q'!CC#FskFBN6s]
S !c*4];fYmqH^m+dq r
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. h3G\&cqlI4GG]jk.6c84d%LCG
D !A3N[KHe"'k\_C<{
G !U-B+Mn'S56H;p
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S ![<[Yhn~YZl7+)3\h7ppc y/i]NB3<dljKJjuG9`
S !+.OEMFim8kdjlg NP
G !A3N[KHe"'k\_C<{
S !8DD+Z |8Ybn&~vW:|_`8tj{Ap6X5
S !NKTNgO^IlaOgo`iaX<XnWe+c,L %O
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
C
S !2_A=WcyCZnf% D@*s&]<M0M]^+x7!9%9<a.RO
D !fzU6T
G !\dASX5}<v4y#mYT
G !}C5
S !A3N[KHe"'k\_C<{ 2<fv:D9T{_83=SJY
S "! Gg73V"@]q
G !|`K5"wIu(s|!7y*3%`z_
S !#uq^O<4IG{z5RYEs UTQm[^E?T-+4Q
S !'z3`yQO~6JMc)m+R+c9dqe_|} i]ou|@~`TaFZLid)OIC][-Uqe9ii+
D !xm-;%yFyALGX:lLO0q
S !#uq^O<4IG{z5RYEs xXr=1tG@AZA@!xBl
G !99'c,ri)&O7Qtx`%,{D8
G !A3N[KHe"'k\_C<{
S !_eo!R2U80Reo xa[1)<>Q(f6@lCV&'?f5eh
S !+.OEMFim8kdjlg |fP>@D3HE}Uea|OB,W(\nN&uXi
G !*
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G Q4jCa`4bBa+nDTI@i!]xYhF1Cq+@
G !P{
S !OV/oK=Pk[{HdU[7o. '8e95d#<"\"g2
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
S !?,)qS0Bc a|Di:Ee;ER!G`1Ea\Ad<ttsqiAW
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !M"ixt/~N -Et[>8kFlD3QNE!kS
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !j j[Q-EfH(1XqD,UBxV
G !c*4];fYmqH^m+dq
G !Rd+w6*;
S !6M)l2_n&EL_Q[]>^*sw ?@27MX6D9[_6*
G !%
D !m`!y+^'?fZVuc[Po
S !pk;SV*aP)yER;xg7~~T|iG B4f}xm6S?z*2G=XVo4'+<
S !j EQ\5JrKp}/`exm<R.#J!a(_Y(}_D[c
G !H.'<U
G !LcCE}=!o0(Lej
D !Bx.#cdpo0O+ACUSpANJBlG
S !4sS?%FM/w[SMyHUXCKa2<o1D,h H/e_4'
S !'z3`yQO~6JMc)m+R+c9dqe_|} e@[r9=77GFSj={+1:w3j+LB=I!kZ
D !99'c,ri)&O7Qtx`%,{D8
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp {Kw4HoSpom9ljxz4GllZjf&m"!
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! CWIUlGSD(i5CU,v/ttn/{y*ShcbHX
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G !d,_#??Cd
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| )XyHHZsD!n{r?hb"@Om'hSu2-]
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp #;2|`w.`=khhN<u1JO{Tm#h{vSsA<|
S !LcCE}=!o0(Lej -|ew
S !}C5 "C__V=m-%
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !4sS?%FM/w[SMyHUXCKa2<o1D,h {WJ,apOT8,H4k-A<3
G !Xa5rtLHq,FzY
S !U-B+Mn'S56H;p _}ebGp
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !!VJ=9ZG*"#A27SsE{(|wk [_
G !YM|(msT0z0aW1
G !Fk%EteK0g3K-d7XM5t_
G !A3N[KHe"'k\_C<{
G !P{
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ 1zY15V|
D !LcCE}=!o0(Lej
S !vj>9gg;9]KqBOVp*/J/_" gPud`Z'odmDMS8&/)uK`0LiO
S !99'c,ri)&O7Qtx`%,{D8 %p85A3">iU`=4lQrOy|ayw1p`M_E5Sf
S !99'c,ri)&O7Qtx`%,{D8 MKY]yq
D !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !% lugf[73K>"Za_3?\
S !5AO`r7;&=o[l'd:z'mNLE@>i+ 7|#YlZ}</bT+mw@hFUdCsT(W+s3p#b%
G !s(%D\\,GB%?2:`0
S !.u<]wTI'dQ`*`/MU:E8G qFV|pgEEI^-lY
G !A3N[KHe"'k\_C<{
D !+.OEMFim8kdjlg
S !6M)l2_n&EL_Q[]>^*sw nF1s/\3oQ/Uv^W;VhUi
S "(9,Tt5&"d0/)j-2Xig{ k{k"CO
S !8DD+Z mq4O2+?`6P
S !OV/oK=Pk[{HdU[7o. 7U!0CF
S !OV/oK=Pk[{HdU[7o. rF^FR{'cgOg;dAV#{"]dM
G !=;1cY<1.~AH55C/!
S !<!cxrsKnd1oq y!k%#UT=^)_SwOZH\r<!8!zyLO&HmA7
S !'z3`yQO~6JMc)m+R+c9dqe_|} +z+|s(@OIB?Oo#C~<d=)O
G !#uq^O<4IG{z5RYEs
G !OV/oK=Pk[{HdU[7o.
G !!VJ=9ZG*"#A27SsE{(|wk
G !tq>]OLkt1`|HSx<MpwY
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
D !d,_#??Cd
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ wUrOV'FS(gsEM#v!&-]~GD"W1
D !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
S !NKTNgO^IlaOgo`iaX<XnWe+c,L !7|-5piY#
G !izYGemE%<l
S !1!YMKW'N<?1L8".-!( oxC5Et
D !7p
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O m%S%?\[G^Hu
S !izYGemE%<l J+G)k[`SO)q:2%U@;C)RVY}
S !, x;6v,Q[|=5nt8
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
D !|`K5"wIu(s|!7y*3%`z_
S !#uq^O<4IG{z5RYEs =O+J%Qq9+DL=%Gk\Jbk_;%,@W
G !<!cxrsKnd1oq
G !G8@3',}EkcU/:45[f\
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, bQY~t;\`i
S !izYGemE%<l M#;%]@9S~<LPtv:tQ\W]?]xka4,D
G !JPU01-M\ZDloLI7./S0X,'}FpyX)
S !D8_o[<<u%'7S)05pQ3FnHS;<'u Mx%hm)\DQp0~[ey0cdDFw}4`e<?fs4Tt
G !8DD+Z
S ![<[Yhn~YZl7+)3\h7ppc \7m%"uy5D|Y=X9Q@Qj!X|
S ![<[Yhn~YZl7+)3\h7ppc !1m0uNMW_Hdv.BL@%R[WvQEL)j
D !CI-tfHO\@8>i'lRR5Wm
G !?,)qS0Bc
G !TLCe
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !Q~{>kk.
S !!VJ=9ZG*"#A27SsE{(|wk 97uU26U
D !s(%D\\,GB%?2:`0
G !*
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !nX[6L2&]qmT)DT( _f<XgE;j"#k.M
S !P{ 4>
S !7p 7teXkY^:-
S !\dASX5}<v4y#mYT LcDGMu5}wc+[c8Pok
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !:MNcUo{lk7_
S !1!YMKW'N<?1L8".-!( #w{"Nd"a"#^
G !pk;SV*aP)yER;xg7~~T|iG
G !j
C
G !;s0UJL(,m=#
D !hW`gv;[dSSs]"kTGg
S !H.'<U D17A_{1;87
S ![<[Yhn~YZl7+)3\h7ppc D]3GpuBh@m&++!%AzmKPF
D !k,^"!*\u@`Yo;{P\po)g
G !7p
S !s(%D\\,GB%?2:`0 cXp,D*;!zr9LdXw
G !CI-tfHO\@8>i'lRR5Wm
D !M"ixt/~N
S !q_T-{ /U&pta
S !#uq^O<4IG{z5RYEs y
D !CI-tfHO\@8>i'lRR5Wm
S !#uq^O<4IG{z5RYEs IkD<<m#7a|A3uOd^
G !izYGemE%<l
G "(9,Tt5&"d0/)j-2Xig{
S !-F!P#py4lz6aaq7 KAl|hkP3UE|-Qev:E
S !nX[6L2&]qmT)DT( Glvw]qFFPy
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA w4n,H(rbs{/P
S !pk;SV*aP)yER;xg7~~T|iG #
G !8DD+Z
S !P{ +T!tJU4xI#e990|Py-}4k@H=zN{g
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
G !!VJ=9ZG*"#A27SsE{(|wk
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, fr5LSK<Lg)F~"Q\Q[y-iTE
G !EyU#35FrP3L@
S !;s0UJL(,m=# uByLm+KXIo9fP<#/XHZl!GTA@ck>
G !99'c,ri)&O7Qtx`%,{D8
D !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| aB>,=1_A=xGseA*|;9C`H]DJk
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G "(9,Tt5&"d0/)j-2Xig{
S !lGiwF"Wx\Z'..NI9acW#R>4 >TeEalaK"A7=4!br@
S !!VJ=9ZG*"#A27SsE{(|wk ^/J1KSSUNi*O3!vvV?N]=)F-e
G !;s0UJL(,m=#
S !xm-;%yFyALGX:lLO0q kc2"Qt2(^!sjQ[tSP
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. OLlhq'
G !7p
S !Q~{>kk. |aH7>kVy\5`uz]q4>]L+mJ
S !LcCE}=!o0(Lej ~a\,E>vhhCKk`4
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" ;PU
S !zPcG_+/e#ug<uVPv"kwMa}8 ;oq#6h%%0jBIXG27YSx&'HGc7H[eM
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G XTk3%d#l=fIEbd<tl`3v>BqDklvzzMT
S !8DD+Z 6W=JJ
S !4sS?%FM/w[SMyHUXCKa2<o1D,h \]!O=xl@c##C7^d|_4VfTpc;vlH
S !D8_o[<<u%'7S)05pQ3FnHS;<'u HvUMC`sNu5?#h}
G !W<C`-G4ijw=/,w-\
S !vj>9gg;9]KqBOVp*/J/_" 2/*[e,V"#f4m
D !#uq^O<4IG{z5RYEs
S !<!cxrsKnd1oq <%9sWB-#aJ8O8L(W
G "#+^S
S !_eo!R2U80Reo HH["lRXl;(=^2PiY0tGQ?
S !Fk%EteK0g3K-d7XM5t_ Cmf}}%f"!ODSTsE73k#gk\Fnt[est
G !q_T-{
S !M"ixt/~N aqA"OcOjeXw4irAfQ8
S !fzU6T X|^`r!|m+@
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| pw
G !:MNcUo{lk7_
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! !Hyzt}`"LWRY
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !c*4];fYmqH^m+dq
S !c*4];fYmqH^m+dq 7Cy}wD'S[\w
S !<!cxrsKnd1oq ]}}[0|
S !H.'<U aqd3)t0tgpNhl;
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
D !pk;SV*aP)yER;xg7~~T|iG
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
G !ezk_dIp0
S !aT3`S-]>6L5z[oSb<gPsT!: !h]gM,Y>dldH?L28Tt9^DY@|w
S !CI-tfHO\@8>i'lRR5Wm a
S !2_A=WcyCZnf% H\2t.]8![&7e7cP*#(GWw4
G !,
G !5AO`r7;&=o[l'd:z'mNLE@>i+
D "#+^S
G !k,^"!*\u@`Yo;{P\po)g
S !K8T0 .{
S !zPcG_+/e#ug<uVPv"kwMa}8 U)v#;A,ob's_Rj881KcyNy
S !lGiwF"Wx\Z'..NI9acW#R>4 (*|2a1(a7(oxAuwx
S !Q~{>kk. `.[_FyUdUy]mkR{MRT#:=1;5
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, \;"Y^t,<N
S !izYGemE%<l nS
S !!VJ=9ZG*"#A27SsE{(|wk Su{3F28Ti<yL&ID/
G !5AO`r7;&=o[l'd:z'mNLE@>i+
D !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
G !u%,'[o
S !Q~{>kk. 97h`wTMBkZ42M,&i5!t\]I\%VDw
S !{W6QPh1[o3H=R7.g49+_+u #Qm?s=&ZM9"7Oe]%:
G "%}3?G
S !{W6QPh1[o3H=R7.g49+_+u |KhpJ*rLe/m(Oa>E@M5G
G !M"ixt/~N
S !s(%D\\,GB%?2:`0 |&WWT|YMl|@}@?>jgg-Hm
D !W<C`-G4ijw=/,w-\
S !Fk%EteK0g3K-d7XM5t_ A~3HUjv`?m="|`
D !:MNcUo{lk7_
S !-F!P#py4lz6aaq7 fwbJ-qny<K](DK(+
C
S !s(%D\\,GB%?2:`0 +A8<z!N
G !fzU6T
S !|`K5"wIu(s|!7y*3%`z_ a7Pa_
G !EyU#35FrP3L@
G "#+^S
G !lGiwF"Wx\Z'..NI9acW#R>4
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" WCm/
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G F?X.kHPPSd\~(ZR}BO,-QYN)
S !\dASX5}<v4y#mYT Dg?~=Y><ZD;ac
D !=;1cY<1.~AH55C/!
S "#+^S )
G !CI-tfHO\@8>i'lRR5Wm
G !^}}'(\s-Q5GxLV\
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S !Fk%EteK0g3K-d7XM5t_ #yp/
G !&cwO=tyxS-]a#P;d(;EL,Ap
G !OV/oK=Pk[{HdU[7o.
G !YM|(msT0z0aW1
S !CI-tfHO\@8>i'lRR5Wm -aYW5s]|Y
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !U-B+Mn'S56H;p :{4
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !|`K5"wIu(s|!7y*3%`z_
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` *>OeIu=X-f=5<{B
G !]q_
G !Fk%EteK0g3K-d7XM5t_
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
S !Bx.#cdpo0O+ACUSpANJBlG 4za=giKiy_);FIoU'_Wx(Xu+\tr1*1X
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !|`K5"wIu(s|!7y*3%`z_
S ![<[Yhn~YZl7+)3\h7ppc MI6?1x#O?e)1qeO!ed*`m{G1UUg
G !G8@3',}EkcU/:45[f\
G !|`K5"wIu(s|!7y*3%`z_
G !:MNcUo{lk7_
S !Bx.#cdpo0O+ACUSpANJBlG :C~_|}o55yKYLC
S !d,_#??Cd Q_{7}W.Q[Ee3A,mq=
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- *KPx-0l+^>H@D,?&6Mm>(=
G !TLCe
S !.u<]wTI'dQ`*`/MU:E8G _{D,X-4{w"!gIAb!yy7lkU;Fzj'
G !Xa5rtLHq,FzY
G !.u<]wTI'dQ`*`/MU:E8G
G !H.'<U
G !{W6QPh1[o3H=R7.g49+_+u
G !H.'<U
S !k,^"!*\u@`Yo;{P\po)g -'zPI#p}u(q
D !_eo!R2U80Reo
S !Fk%EteK0g3K-d7XM5t_ !/k_k:f)H/{F/4kQ40
G !EyU#35FrP3L@
S !, ;DK=7+NcU#7u(1G2^\<Myze3SpcU,&E;
S !SRA5 Hd\Po`=u`S`}+50#`(
G !-F!P#py4lz6aaq7
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 o)psCiL`F)(Cc/(_xX+6`
G !^}}'(\s-Q5GxLV\
G !tq>]OLkt1`|HSx<MpwY
G !W<C`-G4ijw=/,w-\
G !{W6QPh1[o3H=R7.g49+_+u
S !, `s0!?Xzi8)
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !H.'<U ZM|}'3:4(XOX|1iT\hi}G
G !j
S !y/|">9%=f_=uW[-C8|m 5)X8x
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- o:9;72(!IMp999*!z4N8-&A\
S !s(%D\\,GB%?2:`0 ;`!h^eN}pe8)2OB%
S !nX[6L2&]qmT)DT( D.h};V;q{q7!<&
S !5AO`r7;&=o[l'd:z'mNLE@>i+ k8iQxDwM]h`="pKW5UD0<I`HKII2+VA3
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. }?c:"HTyQ#&iB
G !y/|">9%=f_=uW[-C8|m
G !j
S !c*4];fYmqH^m+dq u&M}T_K%/xQ
G !CI-tfHO\@8>i'lRR5Wm
G !;s0UJL(,m=#
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M [#@G|F3~%<8beXvce1hToq@aX|
G !=;1cY<1.~AH55C/!
D !&cwO=tyxS-]a#P;d(;EL,Ap
S ![<[Yhn~YZl7+)3\h7ppc i/~kH,Y?e[C5mZP0@-n
G !}C5
G !zPcG_+/e#ug<uVPv"kwMa}8
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y "*O\ULT&>&{_1
S !lGiwF"Wx\Z'..NI9acW#R>4 B}GI|r)pvM@'0\p;;8
G !'z3`yQO~6JMc)m+R+c9dqe_|}
G !K8T0
G !=;1cY<1.~AH55C/!
S !OV/oK=Pk[{HdU[7o. 39MIX]WI\p^U;US+Yo[kbqjx0PeS(
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
S !pk;SV*aP)yER;xg7~~T|iG wN!Usi8mP'Ar(OBAO0*M'jo8ML
S !Rd+w6*; b-QA"7[tHdcxP*ILrKT{~]W5z68
G !%
G !*
G !CI-tfHO\@8>i'lRR5Wm
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp wh%OJ%Pp#
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !izYGemE%<l g!OXf;(:dsWnpBLaatT\`oW[X+`>>{O
G !?,)qS0Bc
G !ezk_dIp0
D !k,^"!*\u@`Yo;{P\po)g
G "'sj)x!
G !Bx.#cdpo0O+ACUSpANJBlG
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !_eo!R2U80Reo t
G !:MNcUo{lk7_
D !5AO`r7;&=o[l'd:z'mNLE@>i+
C
S !]q_ bB8pP[|'[=X(^)KNR77DaHnn-=6Uie
G !hW`gv;[dSSs]"kTGg
D !Xa5rtLHq,FzY
G ![<[Yhn~YZl7+)3\h7ppc
S !P{ Q0!>HT3P=(!YyX"B5ip)Q*!J](
S !zPcG_+/e#ug<uVPv"kwMa}8 u"D)#z1}{T5iza[q/sY"s;y
G !99'c,ri)&O7Qtx`%,{D8
S !izYGemE%<l FU<SU"s!=CAY}haA)^!M[d1u
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 GU@,gEjf"|>+-_kN`"("."8:&@J/hhE
S !, 1(w[8/%x&8H-o{!c8"175CT+3](dyI
S !U-B+Mn'S56H;p s/7ccKK(5]]_wTxztzu43UO5dM
S !c*4];fYmqH^m+dq mbHAL+5
S !99'c,ri)&O7Qtx`%,{D8 brkUx4'
S !{W6QPh1[o3H=R7.g49+_+u #)>[ow]p[MF75w=!3m#xFz/_+m/QYK!
G !.u<]wTI'dQ`*`/MU:E8G
G !vj>9gg;9]KqBOVp*/J/_"
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M Ov=D]ClkJ*[o_/[Z+Ch>0%LyfW/Tz
S !.u<]wTI'dQ`*`/MU:E8G YyQR<P
S !Fk%EteK0g3K-d7XM5t_ hAq}RR1P@oqQI]qfy^M*4/[xv
G !tq>]OLkt1`|HSx<MpwY
S !tq>]OLkt1`|HSx<MpwY emAo{
G !6M)l2_n&EL_Q[]>^*sw
S !ezk_dIp0 I_53p6(v*:
D !xm-;%yFyALGX:lLO0q
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
S !OV/oK=Pk[{HdU[7o. ]^6D\*M[MABP40B<8L#8Xt-[M;A
S !_eo!R2U80Reo _B9L%-"hq\.FHo
S !% }IA
G !q_T-{
D !P{
G !vj>9gg;9]KqBOVp*/J/_"
S !m`!y+^'?fZVuc[Po r+s
S !u%,'[o kCQ`KKr[
G !OV/oK=Pk[{HdU[7o.
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- Xgy(_a
S !zPcG_+/e#ug<uVPv"kwMa}8 ),?u
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o Ad-|@N+8!|l78TRm7{WZ
S "#+^S M`/B.=PT?U,ulxQ3S<a`["JRT9m
G !A3N[KHe"'k\_C<{
D !tq>]OLkt1`|HSx<MpwY
G !OV/oK=Pk[{HdU[7o.
S !OV/oK=Pk[{HdU[7o. W6+QlK
S !EyU#35FrP3L@ ao}-4[>/C}0^~PO|)`/]^OX?
G !=;1cY<1.~AH55C/!
S !d,_#??Cd ?IN
G !Q~{>kk.
G !W<C`-G4ijw=/,w-\
G !<!cxrsKnd1oq
S !w3m,+H/tw<9THYfyYZ]Pg;}vu d;fg3=~+H)TXPA|8&W5tdJ,#E
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
G !y/|">9%=f_=uW[-C8|m
G !?,)qS0Bc
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
C
G !ezk_dIp0
S !d,_#??Cd d:l-U7PQCpq4?Hs#H"/8A8-vz
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 -A1K5MTgr3ogT//
S !ezk_dIp0 `Vs94"Xy3m^!
S !u%,'[o l
S !fzU6T JW,
S !H.'<U [a]DW6}p&N-)bfHri04%VZZK9aaJc
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! Q4Ly;-(Xb<?[k,x
G !_eo!R2U80Reo
G !_eo!R2U80Reo
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !99'c,ri)&O7Qtx`%,{D8 d)m0,2iml~Iq/Ky4c8g[7KhB"Ih
S !7p ;G`/v\#=Y?)O3-^Z3W&wK3~n>V]S5}7q
S !W<C`-G4ijw=/,w-\ _4p.Cxc{u(h
S !Q~{>kk. S@IKa(mVl3qamoKqc+IiMJ02P5u,9[P
S !vj>9gg;9]KqBOVp*/J/_" {
G !+.OEMFim8kdjlg
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !aT3`S-]>6L5z[oSb<gPsT!: *!mxJ|'n,1{kk;.6}F7"YOa}t05uL
S !q_T-{ 2I[p1YJ,?w95xnl4^Vc,U7{
D !aT3`S-]>6L5z[oSb<gPsT!:
S ![<[Yhn~YZl7+)3\h7ppc if@t"Fl,'/x}t>D:5vLja(Fd(;.
S !j ySB\yPj(
S !vj>9gg;9]KqBOVp*/J/_" 1h_]AF@Ak)-ukX9jf*
S !Rd+w6*; =QG<`dCV;qllaWO(HD[
D !LcCE}=!o0(Lej
D !pk;SV*aP)yER;xg7~~T|iG
S !}C5 {
S "'sj)x! WJ#
G !izYGemE%<l
S !aT3`S-]>6L5z[oSb<gPsT!: [[m6d8mx_oLfoxlMi.7}!
D !K8T0
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
S !OV/oK=Pk[{HdU[7o. ^C#Z8wo@7
S !hW`gv;[dSSs]"kTGg b,it(9^g`PcYKf2:Lb~eTj_C6-8}`
S !ezk_dIp0 Mm!z9Q}?{d]{
G !\dASX5}<v4y#mYT
G !99'c,ri)&O7Qtx`%,{D8
G !pk;SV*aP)yER;xg7~~T|iG
S !6M)l2_n&EL_Q[]>^*sw :Y^eVm_yOJ@-,84N<6QHoImtTz[k{
G !6M)l2_n&EL_Q[]>^*sw
D !5AO`r7;&=o[l'd:z'mNLE@>i+
S !&cwO=tyxS-]a#P;d(;EL,Ap 7cNUe!m
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !nX[6L2&]qmT)DT(
G !}C5
G !Q~{>kk.
S !EyU#35FrP3L@ U?(PNE\::d/fOm7rNy;g
S !YM|(msT0z0aW1 6EvGY&Uol?5?
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
G !fzU6T
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
G !y/|">9%=f_=uW[-C8|m
D !u%,'[o
S !rIsn2)l,t kMSb}0Y%l:C*+x'+MF':_]wROw<u~
D !99'c,ri)&O7Qtx`%,{D8
S !% Zg=y7d=BF&l]!)
S !hW`gv;[dSSs]"kTGg =AZ`i82Xu9L6X&1wuio@3O:-?at'#j<`
S !6M)l2_n&EL_Q[]>^*sw 4UBypC+|M]e,awHoT-W`~2
G !*
G !]q_
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- ex2Ym;+NL&Rg?X"E9)Fk2`.qx5acTY
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
D !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
G !CI-tfHO\@8>i'lRR5Wm
S !{W6QPh1[o3H=R7.g49+_+u 3ox@J:i!^^Of5mzq{]X[4i
G "'sj)x!
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
S !TLCe CN#{E,[Cup6y[i<h3pLG4@y
S !rIsn2)l,t -",s
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !ezk_dIp0
S !?,)qS0Bc sxd
G !u%,'[o
S !hW`gv;[dSSs]"kTGg 2V%a.)"eU/0rcor,~JTP;=pqCpY"R'0
G !&cwO=tyxS-]a#P;d(;EL,Ap
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
G !#uq^O<4IG{z5RYEs
S !Rd+w6*; M
S !vj>9gg;9]KqBOVp*/J/_" OiKH[H
S !\dASX5}<v4y#mYT V.
G !A3N[KHe"'k\_C<{
S !TLCe q.8Gps1w3c#|'_={J495gym#c
G !K8T0
S !hW`gv;[dSSs]"kTGg /8[{18#S!,fTUSOlx<YY_<Je`3L7E
G !Xa5rtLHq,FzY
S !:MNcUo{lk7_ t
S !|`K5"wIu(s|!7y*3%`z_ `hNO@T?!N;jK?kSZez
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, Ae[cFhO@qo&+CY.31jpdt
G !SRA5
D !W<C`-G4ijw=/,w-\
G "!
G !&cwO=tyxS-]a#P;d(;EL,Ap
S !G8@3',}EkcU/:45[f\ 9?{El5zU1ovtr-B}]/pS\-g^)k?rha
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !pk;SV*aP)yER;xg7~~T|iG wA}CKx]Cf\b>K}^EvFNV^;JM
S !+.OEMFim8kdjlg L=aufu~+\an%[(N(}21x
G !6M)l2_n&EL_Q[]>^*sw
D !'z3`yQO~6JMc)m+R+c9dqe_|}
S !7p cyjf@151D%G5h/W1B
S !Fk%EteK0g3K-d7XM5t_ {=W@q
D !LcCE}=!o0(Lej
S !.u<]wTI'dQ`*`/MU:E8G >U['q.\R=
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O oBC8+-}QdTdW>W~mmU{K
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
S !SRA5 -ecTEUcX,NDj#GU3Wf>{n4>GJ/<)G3
D !s(%D\\,GB%?2:`0
S !<!cxrsKnd1oq V{+ncqTp_PpP5T]z&q[
S !OV/oK=Pk[{HdU[7o. v`"a]mP>aRu;,#nfX#dMgeQW_=`/pcu
D !NKTNgO^IlaOgo`iaX<XnWe+c,L
D !V9Z3?g??ewdD_B/Pa}Iv{:(38-
D !d,_#??Cd
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !?,)qS0Bc DctBLw6x5i-/E\MbLv<+kjlM4Iut0,*
D ![<[Yhn~YZl7+)3\h7ppc
G !+.OEMFim8kdjlg
D !pk;SV*aP)yER;xg7~~T|iG
S !{W6QPh1[o3H=R7.g49+_+u I=%zh6NZ.?5aoJS3qs(Jyv<'MK3QADx6
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !LcCE}=!o0(Lej -_I(a7S(d]pc8(m
S !<!cxrsKnd1oq x*=(brf5VctJj/Q
G !hW`gv;[dSSs]"kTGg
S !d,_#??Cd /(!o;FzBHQuyt=s+
S !zPcG_+/e#ug<uVPv"kwMa}8 I
S !NKTNgO^IlaOgo`iaX<XnWe+c,L .Ke)QOxl!a-a3^:?BjKL;9
G !izYGemE%<l
D !;s0UJL(,m=#
G !Q~{>kk.
S !hW`gv;[dSSs]"kTGg l<|OR;<_P~a*I~A%veSI
S !4sS?%FM/w[SMyHUXCKa2<o1D,h RYuY~x<2t'7=[5-D3#%kt|Ji&YPTK4[2
S !]q_ A//Oi(.l;9~!-QQgf#OuU4]7
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !s(%D\\,GB%?2:`0 ccz0
G !P{
G !)vRA-}KF5gI2\s0?1
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O T<_BFAWW8E|JQ0^/]qi,Pslk&WX`_Ys5
S !2_A=WcyCZnf% (SMA~krK=
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G !U-B+Mn'S56H;p
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !W<C`-G4ijw=/,w-\ `tYg{
D !5AO`r7;&=o[l'd:z'mNLE@>i+
S !vj>9gg;9]KqBOVp*/J/_" rQBiw90qgwf;%/]H)P
S !w3m,+H/tw<9THYfyYZ]Pg;}vu |JYFm0V2i]nofClq
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !u%,'[o 35A,k_mw4ti+/%
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. <J?G-7fX;SjF!G*e;{Vg)QR`~md>
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !!VJ=9ZG*"#A27SsE{(|wk !rRa|Cdy|tH
S !-F!P#py4lz6aaq7 OypQKDMag56ouNAh{e[Q]>zhJg-SjHo
S !Xa5rtLHq,FzY 7[(-a{G4iA/UB#ZguC|?]9+mapuY@Es'
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !Rd+w6*;
S !M"ixt/~N 5|tr30!4m}u)2
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !, '49#w#GMcH*
G !fzU6T
G "'sj)x!
D !izYGemE%<l
S !, }
G !W<C`-G4ijw=/,w-\
G !|`K5"wIu(s|!7y*3%`z_
G !nX[6L2&]qmT)DT(
G !-F!P#py4lz6aaq7
G "(9,Tt5&"d0/)j-2Xig{
G !Q~{>kk.
G !Q~{>kk.
S !c*4];fYmqH^m+dq q@I;H7"a
S !d,_#??Cd `>ab`ASL@~8J!
S !!VJ=9ZG*"#A27SsE{(|wk g~@Y9
G !)vRA-}KF5gI2\s0?1
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O {Nu+tS;dk0|XpEqG|uf
S !+.OEMFim8kdjlg WphodaNXg]8GQ@@O?,I-.>!
S !u%,'[o lt
G !Bx.#cdpo0O+ACUSpANJBlG
G !lGiwF"Wx\Z'..NI9acW#R>4
S !% !_vIs`gu!l
S !ezk_dIp0 L;B1`V<p__i#um.6]
G !]q_
S !P{ hDHbC@FFl'xwAr-uq<((QXJ7}T;
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o u%_H'rg5-=rb7,,)=\@T=0}`_o3c63
G !k,^"!*\u@`Yo;{P\po)g
D !vj>9gg;9]KqBOVp*/J/_"
G !YM|(msT0z0aW1
G !lGiwF"Wx\Z'..NI9acW#R>4
D !]q_
S !M"ixt/~N XX,2DlQ,<\+
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y A2Q)Vh,m7cBny,WQ,;)|s+@
G "%}3?G
S !EyU#35FrP3L@ -i%)O'ah0oBc]B<A-fA}VpYdop,
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !_eo!R2U80Reo ZDW?2bx`06
S "#+^S NNC[6(1@+=88%2iBGB&}
G !nX[6L2&]qmT)DT(
G !aT3`S-]>6L5z[oSb<gPsT!:
S !Rd+w6*; !"k8S%LbVO.`_>P7
S !o`Gd{DSbpQ/Lw/0U],7^t@-x4^` :WGVLvEr>-SB,wht*
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| PEpt!k^K8/|aH77rNk9P6|AOH<
G !TLCe
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" -dGuSXL-fE!MYTT|?R"*8
G !|`K5"wIu(s|!7y*3%`z_
S !hW`gv;[dSSs]"kTGg +Wx&`r@+,4|dc++a#G\31j\^dmA5h+
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
S !<!cxrsKnd1oq @'
G "%}3?G
D !pk;SV*aP)yER;xg7~~T|iG
G !q_T-{
S !W<C`-G4ijw=/,w-\ YU0#Q=x
G !:MNcUo{lk7_
S !SRA5 eK|?sJRQh.sP;d@Y\M!p{>YA>kV&8
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M H&gZSa"LA{5K
G !Fk%EteK0g3K-d7XM5t_
S "'sj)x! ae{cv)~C/G_`:poCUQMSF
S !nX[6L2&]qmT)DT( ^0MR?@
D !)vRA-}KF5gI2\s0?1
S !;s0UJL(,m=# ?axA9J]WedOgF})wSn
S !Xa5rtLHq,FzY 9=}vtH^E+ak+H8M]i
G !pk;SV*aP)yER;xg7~~T|iG
G !hW`gv;[dSSs]"kTGg
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !2_A=WcyCZnf% ,%Ei:+1Mu%rg]?Cx8[+>VL'#hK##
S !izYGemE%<l /%Q-j1J&vXmV`
G !Rd+w6*;
G !Bx.#cdpo0O+ACUSpANJBlG
D !6M)l2_n&EL_Q[]>^*sw
S !'z3`yQO~6JMc)m+R+c9dqe_|} 4b^%Q{6ma/_G#95c&#(L7\S{PEE"xa
G !nX[6L2&]qmT)DT(
D !SRA5
S "%}3?G Md?ylC#v|+mg
S !;s0UJL(,m=# eLI`~Z#FD4>,3E@TbY6
S !hW`gv;[dSSs]"kTGg :
D !Bx.#cdpo0O+ACUSpANJBlG
G !-F!P#py4lz6aaq7
G !j
S !k,^"!*\u@`Yo;{P\po)g GFm%AB0;L-G?7>U7LQUi18A`
G !xm-;%yFyALGX:lLO0q
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. Qb7{z;rDL49OD5G\g
S !y/|">9%=f_=uW[-C8|m PVdmH/D}?(sdAtZahsS0,t5
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. s3oa|WM:N
G !{W6QPh1[o3H=R7.g49+_+u
G !2_A=WcyCZnf%
S !nX[6L2&]qmT)DT( %w=MuHZT4]4
G !Rd+w6*;
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- XQ_[K%c45ZX+P5#
G "(9,Tt5&"d0/)j-2Xig{
D !_eo!R2U80Reo
S !6M)l2_n&EL_Q[]>^*sw V%-E3KD9jc*HA@&GXb
S !K8T0 eI\DX>
S !u%,'[o )+iY0(z
G !<!cxrsKnd1oq
D !W<C`-G4ijw=/,w-\
G !|`K5"wIu(s|!7y*3%`z_
S !#uq^O<4IG{z5RYEs I_xs[/Q:iqx>,=;(]8
G !8DD+Z
D !#uq^O<4IG{z5RYEs
S !G8@3',}EkcU/:45[f\ 6[g@Luk1E0-vkSg.`[h8A48/bp
G !<!cxrsKnd1oq
G !8DD+Z
G !u%,'[o
G !%
G !8DD+Z
G !%
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !8DD+Z U3b_wH)n91a#n"lRl&;^4h6;C<'Q[4
S !=;1cY<1.~AH55C/! y'1@l&1S5k#3=CG=xV]
G !k,^"!*\u@`Yo;{P\po)g
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 >"cEMcuXa{|?b8`S!eQNMNcQq__X?f*M
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
C
S !2_A=WcyCZnf% ni%3I|
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
D !8DD+Z
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
D !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !Fk%EteK0g3K-d7XM5t_
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !99'c,ri)&O7Qtx`%,{D8 W9gf3ky/Z(ew,`\
G !|`K5"wIu(s|!7y*3%`z_
G !-F!P#py4lz6aaq7
S !8DD+Z QK)
G "#+^S
S !YM|(msT0z0aW1 `|wGW"XcUb
S !]q_ Le(OE@F6OW%p
D !]q_
G !EyU#35FrP3L@
G !1!YMKW'N<?1L8".-!(
S !?,)qS0Bc 8I03o
D !zPcG_+/e#ug<uVPv"kwMa}8
S !SRA5 ke)?(/i_xwQSfO#
S !D8_o[<<u%'7S)05pQ3FnHS;<'u F*C{<0i~Yh7u
D !YM|(msT0z0aW1
S !P{ (
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- Rmq>j#/Gp#Tz?bYb
S !A3N[KHe"'k\_C<{ y<V0bk;GDgI{x|aG8l:T=sEL
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
S !% *ejpE7F%"2=[iSK@H\;\M<vI6(hl
S !xm-;%yFyALGX:lLO0q bi)|
S !99'c,ri)&O7Qtx`%,{D8 OD3E68C%G,M'@XPNCC
G !CI-tfHO\@8>i'lRR5Wm
D !tq>]OLkt1`|HSx<MpwY
D !K8T0
C
S "#+^S j3iJ=,\z"8zY
G !\dASX5}<v4y#mYT
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !;s0UJL(,m=#
D !hW`gv;[dSSs]"kTGg
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !tq>]OLkt1`|HSx<MpwY dc]C]y-"Ws`PKaf
S !5AO`r7;&=o[l'd:z'mNLE@>i+ /cfl(+E?OqEe<{szt_o7cb<t\
S !Fk%EteK0g3K-d7XM5t_ =oCh81&8`p=cHN7mpt'gE&6w;py#_1)
S !P{ g[+e+DP(
D !U-B+Mn'S56H;p
D !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
G !=;1cY<1.~AH55C/!
G !SRA5
D !!VJ=9ZG*"#A27SsE{(|wk
S "! 8nZ+&
G !j
S !tq>]OLkt1`|HSx<MpwY 8z((HG.w_zV8/r{P3&
G !+.OEMFim8kdjlg
S !fzU6T ~%SB"a9kY='lP8[\]%o272UDX&'
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M ONh
S !A3N[KHe"'k\_C<{ 7]b(Ac>Ci_v{\g&-3?~L`S^)9L@lNc
S !-F!P#py4lz6aaq7 V<
S ![<[Yhn~YZl7+)3\h7ppc /
S !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G 4\t[@e8L3:A,:5[L)|P4wXz
S !vj>9gg;9]KqBOVp*/J/_" [G.
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
S !|`K5"wIu(s|!7y*3%`z_ `31P#eT8I
G !Bx.#cdpo0O+ACUSpANJBlG
S !!VJ=9ZG*"#A27SsE{(|wk ;g?.j10/PbWi9TjQu}4
G !"6a=.>SDlu(?;;4XtK6^YDCIvGeN`G
S !nX[6L2&]qmT)DT( V}
S "#+^S ABG%a3'z9'Pt?A}}p*]c2+9jK.oe
S !D8_o[<<u%'7S)05pQ3FnHS;<'u 7IQAzV&0=z*3j
G !U-B+Mn'S56H;p
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. 8=K-<">ad}1#6mEutefu
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !* )B#?n"H|{"k3:0gcc"6W
S "&Q4fS N5j%L\cm{~I"o[!dmH"/xC%'dqh;p
C
G ![<[Yhn~YZl7+)3\h7ppc
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp -/7N?q</6%-?M5~uLVyg\V7A{uX
S !fzU6T Bl*f`NDjN`McCS\=ED~qkd73
G !1!YMKW'N<?1L8".-!(
S !K8T0 d=qt]{i_bDyCw7":B)%(Hpd<\-
S !OV/oK=Pk[{HdU[7o. a11&s=RLi@Af`";s959ya7;9,3U
D !<!cxrsKnd1oq
G !NKTNgO^IlaOgo`iaX<XnWe+c,L
G !d,_#??Cd
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !k,^"!*\u@`Yo;{P\po)g @UDzFHC4ar<hIVpA|/0.*Ry")?hEZV1
G !H.'<U
G "(9,Tt5&"d0/)j-2Xig{
S !s(%D\\,GB%?2:`0 h%=iIer%ghL2[}o
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
S !NKTNgO^IlaOgo`iaX<XnWe+c,L 8Xk7%qQ}SS+H14
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 9!n{!J/4l#]
S !-F!P#py4lz6aaq7 9A~%O4xBN
G !ezk_dIp0
G !SRA5
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !=;1cY<1.~AH55C/!
S !NKTNgO^IlaOgo`iaX<XnWe+c,L |@5PIX)7MW(ELQ2+L<6-g1x
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" HYj"%/P`O7Q"\u7_YmT..aZ.Cw
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !hW`gv;[dSSs]"kTGg Q
S !2_A=WcyCZnf% LK|w`O!!]0C@K4Z7G={zB|gS:OIVq
G !Bx.#cdpo0O+ACUSpANJBlG
S !]q_ }GA
S !|`K5"wIu(s|!7y*3%`z_ VJA=CQ4whhb{`KbVD<n3}57_sMv5K
G "%}3?G
G "'sj)x!
D "#+^S
G !7p
D !YM|(msT0z0aW1
S "&Q4fS m;r3|L
G !M"ixt/~N
S !8DD+Z \"J{q+M
S !u%,'[o JNOb
S "(9,Tt5&"d0/)j-2Xig{ 8I/7k38~=?&ot{q<T((&X_
D !4sS?%FM/w[SMyHUXCKa2<o1D,h
G !]q_
G !izYGemE%<l
G !j
S !A3N[KHe"'k\_C<{ ~VD@I3X\j@_B}Yl,Qo{~U|NqCXU(O}yu
D !%
G !zPcG_+/e#ug<uVPv"kwMa}8
S !8DD+Z XpfC%yxL1k"lh^wa2
S !d,_#??Cd l"m@%B/A")m=S!w,swcVo-F!)w
S "&Q4fS 8Ah9
D !b-j<PYhg(0Gqwy=-l}Y[<q-;O
S !k,^"!*\u@`Yo;{P\po)g !0i|a3.b?Y0
G !W<C`-G4ijw=/,w-\
G !SRA5
G !.u<]wTI'dQ`*`/MU:E8G
S !Xa5rtLHq,FzY AMVn+dxVgU^;2Y{C"\h*C
S "'sj)x! I]b{jo]iV.sDGDs]Y'\d:g6
S !W<C`-G4ijw=/,w-\ ZX0s0l{;@
S !=;1cY<1.~AH55C/! 3h9+~2AhQM+(;\t
G !EyU#35FrP3L@
G !;s0UJL(,m=#
S "%}3?G Sj.0(3#sdw&0zn^9(wU_I
D !y/|">9%=f_=uW[-C8|m
G !+.OEMFim8kdjlg
G !CI-tfHO\@8>i'lRR5Wm
S !LcCE}=!o0(Lej 1s
S !JPU01-M\ZDloLI7./S0X,'}FpyX) PjV5,rhw
S !aT3`S-]>6L5z[oSb<gPsT!: c:YxTjYF%7SQcS7V"Ep0~?
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !?,)qS0Bc
S !m`!y+^'?fZVuc[Po X,Uh5?:A[OshSWsvO)`7(~}%8
S !xm-;%yFyALGX:lLO0q =HHyB4(QH[[C0cQeaep*o(7p12p{
G !q_T-{
S "'sj)x! HEYx_9qOofGUH
G !m`!y+^'?fZVuc[Po
C
G !P{
S !TLCe KkLl=T
G !7p
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
S !8DD+Z ?D:0%~65
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| KpK@j[ya337
G !hW`gv;[dSSs]"kTGg
S !lGiwF"Wx\Z'..NI9acW#R>4 0b=vL
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" :
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, 4b0X1^e
S !4sS?%FM/w[SMyHUXCKa2<o1D,h 5i~S]U8Z:DBMBVqb}LO
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. D!Cf;<Des"s`S"}p=FI0CkX|4`9Yo
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA _?p4m
S !SRA5 8HF=*6w!eCkk
S !d,_#??Cd IK;Qi?-h\[]g>+o*X7UH|J71\-^
S !|`K5"wIu(s|!7y*3%`z_ CH)COMXvj^#
S !!VJ=9ZG*"#A27SsE{(|wk ]fmcMlDHY(w
S !<!cxrsKnd1oq 1!3\
S !<!cxrsKnd1oq %MuQM,*+?khk|+x*nw\lT>w^B
D ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !\dASX5}<v4y#mYT !dgyo~Gm,e`v9%OZw=sA>L.h0]\Ty'?o
G !+.OEMFim8kdjlg
G !rIsn2)l,t
G !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y
S !d,_#??Cd cD]!I.5L
D !d,_#??Cd
S !?,)qS0Bc IwaU\u#lRGdna3=w'|},\pa
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! Sj-u4=
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- "vaA85C,xg<yLgE/P;]0=9;`
G !lGiwF"Wx\Z'..NI9acW#R>4
D !!VJ=9ZG*"#A27SsE{(|wk
S !M"ixt/~N UyMcIsNl<ycAxA38;xJEF-xRT74#&+8]
S !y/|">9%=f_=uW[-C8|m erAhi/
G !lGiwF"Wx\Z'..NI9acW#R>4
D !m`!y+^'?fZVuc[Po
G !xm-;%yFyALGX:lLO0q
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y aeIAWh{[Y%mOXR
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
S !Xa5rtLHq,FzY _^|h4}>.fb
G !;s0UJL(,m=#
S !H.'<U 'sC
D !\dASX5}<v4y#mYT
D "!
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
C
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| ](8||`5=%+{%_IoImTrcVyd6
G !W<C`-G4ijw=/,w-\
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
G !\dASX5}<v4y#mYT
S !/'cE/5Aj!DH]4_J.|r[gza!rkDm{o Gcc
G !,
S !JPU01-M\ZDloLI7./S0X,'}FpyX) X\-?Q<|-):E3d|ODO=,&C7[ZmUq
G !TLCe
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. hPo/Gj<(zjXc2mQwJh;M-K#
S !&cwO=tyxS-]a#P;d(;EL,Ap +`b1#:1\
G !:MNcUo{lk7_
G !1!YMKW'N<?1L8".-!(
G !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
D !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 5{}XL]2/X)|a-iIW@y=\y--N
S !5AO`r7;&=o[l'd:z'mNLE@>i+ 57<mW}%TX<_PQ
S !I\/%Eg@Hxk+y]Ak1)`~cVop\KA xPEon-~y}nXmNA=CpGKkT_+!"T?8k
C
G !:MNcUo{lk7_
S !aT3`S-]>6L5z[oSb<gPsT!: ip<akhKPCK
S !A3N[KHe"'k\_C<{ jcOSUpH/3UxuM#d;eMwj4-
S !OV/oK=Pk[{HdU[7o. OD9d,\k75I.y`D-^S?)4'W(mh|Wqu
S !'z3`yQO~6JMc)m+R+c9dqe_|} Dmx`xgHXB7Z
G !zPcG_+/e#ug<uVPv"kwMa}8
G !4sS?%FM/w[SMyHUXCKa2<o1D,h
S !D8_o[<<u%'7S)05pQ3FnHS;<'u FB
G !;s0UJL(,m=#
S !]q_ !ywO}%{a
G !^}}'(\s-Q5GxLV\
S !aT3`S-]>6L5z[oSb<gPsT!: hag<l*xL]sG"tm(@\@/`q
S "'sj)x! ]8,21Ow
S !8DD+Z B;dX{/(iQ3`h~P8MUk*RUQ9Ey.O5If)9
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y =i1vb.>%YdQaUJl_o-C|Ya~3:tD
G !Q~{>kk.
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !!VJ=9ZG*"#A27SsE{(|wk Kb~;n(lmX=?'-tmJpCS|)
G !b-j<PYhg(0Gqwy=-l}Y[<q-;O
G !tq>]OLkt1`|HSx<MpwY
S !aT3`S-]>6L5z[oSb<gPsT!: m"Go`%1I?XW\IGwMDC,0q?ci3
S !'z3`yQO~6JMc)m+R+c9dqe_|} [
S !vj>9gg;9]KqBOVp*/J/_" Ai)!/en69;l#a=T_bx`
D "(9,Tt5&"d0/)j-2Xig{
S !>93,q5t7S6i`88ilHSpX0cR[sP+`M y47m4g/ozAQg)mS"5
G "#+^S
S !LcCE}=!o0(Lej #gW5NK3#eRK\V
S !H.'<U 1K@dwM]cg,%1Ig-u%S<{wow"0<tT-3
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O 5`L5:7h<Yb4S~\[it
D !@YrgbzV-iP)6ZkwA6A]-:iNj`FU.
S !ezk_dIp0 s"/f!BDuQ*X=sH8g
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. 40gJ{1K)w+ED?"0F%'5w=WZ7PrHkgL
G !;s0UJL(,m=#
G !]q_
S !^}}'(\s-Q5GxLV\ ;E5.l/Gwkf
S !y/|">9%=f_=uW[-C8|m 1'NbiF[KLG0S0f]ufx0+Px0*
D !A3N[KHe"'k\_C<{
S !.u<]wTI'dQ`*`/MU:E8G 0|yZhOHE
G !.u<]wTI'dQ`*`/MU:E8G
G !|`K5"wIu(s|!7y*3%`z_
G !5AO`r7;&=o[l'd:z'mNLE@>i+
G !A3N[KHe"'k\_C<{
D !d,_#??Cd
G !Rd+w6*;
D !Q~{>kk.
S !V9Z3?g??ewdD_B/Pa}Iv{:(38- Ay4(BJN2|-@6i@Q'P(g@x@
S !;s0UJL(,m=# ,W3X+t`wV1st
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !ezk_dIp0 ;/k*^mNHJjwpkS6}8G
D "(9,Tt5&"d0/)j-2Xig{
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" Nz5IXXnv0mngia.W/8HSRJ
G !6M)l2_n&EL_Q[]>^*sw
S !% /PO`ezyVwLq_&#KV&'
G !m`!y+^'?fZVuc[Po
G !k,^"!*\u@`Yo;{P\po)g
G !8DD+Z
S !U-B+Mn'S56H;p WwLm"0#t[|5:Df[D*)wjXUX0HEa;Re
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !rIsn2)l,t
S !JPU01-M\ZDloLI7./S0X,'}FpyX) n"V
G !M"ixt/~N
S !EyU#35FrP3L@ xRVX8Y'+&DSueG\[]ll
G !d,_#??Cd
S !(}]n7%)wN2s#&S#[GV!S(X>AgyW4y a~|@m!`&
G !j
S !Q~{>kk. X97E+E7i{070Oxg7<)G`i\qi
G !#uq^O<4IG{z5RYEs
G !:MNcUo{lk7_
G "&Q4fS
G !-F!P#py4lz6aaq7
D !;s0UJL(,m=#
S !{W6QPh1[o3H=R7.g49+_+u A9zQ=_Sx>MYs!CWr&e]dnE"/^4(7d#k9
G !0em@+HatpIy3"XQeU<gG2+#O5N^4cq"
S !Xa5rtLHq,FzY Ndqy/4c
S !_eo!R2U80Reo #y^ok
S !{W6QPh1[o3H=R7.g49+_+u |YJ|WAs_{R>&PZaY/vJd
G !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n|
D !tq>]OLkt1`|HSx<MpwY
G !G8@3',}EkcU/:45[f\
G !}C5
D !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !tq>]OLkt1`|HSx<MpwY O="&)&)ix%C[D8L
S !0em@+HatpIy3"XQeU<gG2+#O5N^4cq" eqqYxt?i:!e#87nR){LZ{
S !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`, g;!2qy{}yd+..<vWHi[#D]
G !TLCe
S !q_T-{ [
S !W<C`-G4ijw=/,w-\ +Y@MV9)KvgP
G !I\/%Eg@Hxk+y]Ak1)`~cVop\KA
G !1!YMKW'N<?1L8".-!(
S !^}}'(\s-Q5GxLV\ +i4n0\5
S !K8T0 X\|BPu`QGqk%0IR*6U
S !8DD+Z J*-3y2kq+wo[eXz;U3y3Vb
G !Xa5rtLHq,FzY
G !M"ixt/~N
S !SRA5 m(a"t,Z("ML'H=,T%o<_ZEa:Q}HdEd
S !pk;SV*aP)yER;xg7~~T|iG OSb
G !OV/oK=Pk[{HdU[7o.
G !o`Gd{DSbpQ/Lw/0U],7^t@-x4^`
G !YM|(msT0z0aW1
G !`)sNQ8?Kx0t:%)vz`#9@3pIQWp
G "%}3?G
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
D !j
S !]q_ ,5{#]ZB%Tg]?ZDI3X"V8k1Yd1ZG{h
G !tq>]OLkt1`|HSx<MpwY
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
S !y/|">9%=f_=uW[-C8|m =0
G !V9Z3?g??ewdD_B/Pa}Iv{:(38-
G !}C5
G ""Yb`FeOVzI-P3R[CrLkx-^(GZ97
S !OV/oK=Pk[{HdU[7o. |XS^xeu>5Qials@M
S "%}3?G )<XRLx/[-
S "(9,Tt5&"d0/)j-2Xig{ 9sk&+7k
S !c*4];fYmqH^m+dq ;C"\0gd_D
D !rIsn2)l,t
S !% YW?Ne|v15xQQPp9AIE
S !izYGemE%<l rY3ldl5_Pz[-#:mAJ_}?caYWWdkO_
G !M"ixt/~N
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 b}W|eek<:mnt2Aw=C+<l{
D !_eo!R2U80Reo
G !;s0UJL(,m=#
G !;s0UJL(,m=#
S !pk;SV*aP)yER;xg7~~T|iG a<Vn;!ytmKlk&P^zChycY|E`kfa#.i;+
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
S !1!YMKW'N<?1L8".-!( G#lYHHdMlwY1wqkdf?-}W49
S !99'c,ri)&O7Qtx`%,{D8 TcFZ7HM`vh0|G;dY=(&!jvx^
S !tq>]OLkt1`|HSx<MpwY qG"%95j@A9e
G !;s0UJL(,m=#
G !~<Gu39jtAe=y30A4x.A^tRz~3s[p!`,
S !zPcG_+/e#ug<uVPv"kwMa}8 'r4rz')co!rg*2Y(CzgT\?1Gu:;d4X
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| Aw3!FaR#s2x&Q{Q-<4
S !w3m,+H/tw<9THYfyYZ]Pg;}vu }`TQ)
S !gfw2Tf7VGn)"fAIswhl}]WgIIt;/n| 27y{OOu!.mPVA/\84QWMPH7"%
S !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&! -!(5ht;7UKtmqQXQ4`gnS8k!G
D !c*4];fYmqH^m+dq
G !'z3`yQO~6JMc)m+R+c9dqe_|}
S !?,)qS0Bc [d-+
S !OV/oK=Pk[{HdU[7o. 8\)+i0GA
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !5AO`r7;&=o[l'd:z'mNLE@>i+
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ B=G7%i@p`p(!k,Ph"0qcYjmnoHCeQ
S !SRA5 ,
G !-F!P#py4lz6aaq7
G !P{
S !D8_o[<<u%'7S)05pQ3FnHS;<'u Y4b@
G !Rd+w6*;
S !@YrgbzV-iP)6ZkwA6A]-:iNj`FU. `X(u,S{Tm=z{'w,]
G !d,_#??Cd
G !D8_o[<<u%'7S)05pQ3FnHS;<'u
S !d,_#??Cd qT)x5Pw7B#+GQ/}'2gWMn
S !2_A=WcyCZnf% 0.9X.rS_7
S !Bx.#cdpo0O+ACUSpANJBlG 0l.E
G !YM|(msT0z0aW1
S !, ]qrk`QP92=7Z*BU.l
D !aT3`S-]>6L5z[oSb<gPsT!:
G !nX[6L2&]qmT)DT(
S "(9,Tt5&"d0/)j-2Xig{ k
D !YM|(msT0z0aW1
S !lGiwF"Wx\Z'..NI9acW#R>4 TG8{%DDu*U4>Cz0
S !NKTNgO^IlaOgo`iaX<XnWe+c,L 7-}p-C5
G !M"ixt/~N
S !<!cxrsKnd1oq uQ_+B".LnBs:?+A
D !Rd+w6*;
G !nX[6L2&]qmT)DT(
S ![<[Yhn~YZl7+)3\h7ppc fJib18
G !k,^"!*\u@`Yo;{P\po)g
S !LcCE}=!o0(Lej #E5=)HC}/
S !m`!y+^'?fZVuc[Po _'wu4
S !W<C`-G4ijw=/,w-\ ,X"SsE\D1K0g##~@O9
S !TLCe Wy8P1y
S !j Sl
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !\dASX5}<v4y#mYT
G !lGiwF"Wx\Z'..NI9acW#R>4
G !P{
G !s(%D\\,GB%?2:`0
G !OV/oK=Pk[{HdU[7o.
G !>93,q5t7S6i`88ilHSpX0cR[sP+`M
G !^}}'(\s-Q5GxLV\
S !u%,'[o _D<X+80/.n)DI@^6#ws6&_u*9YPaE
S !P{ "/JGe=2%imw-KhAMHlzM
S !YM|(msT0z0aW1 +^-aM`1YKGTGDGA;4;r@
G !G8@3',}EkcU/:45[f\
S !-F!P#py4lz6aaq7 (9]i6M8b&`XfgtO`i-5x(?xOy
S ""Yb`FeOVzI-P3R[CrLkx-^(GZ97 >8JTZ/}Hi'
S !NKTNgO^IlaOgo`iaX<XnWe+c,L X:4",aq
S !SRA5 oc1"1#8?)GUIYQCu8l
S !G8@3',}EkcU/:45[f\ kgpj>:;!0Ec"V6p_%g*psdM9p
G !y/|">9%=f_=uW[-C8|m
G ![<[Yhn~YZl7+)3\h7ppc
G !*
D !%
D !)vRA-}KF5gI2\s0?1
S "(9,Tt5&"d0/)j-2Xig{ EMH}pj)(_xEeETCL)gx|>3zDOg+"
G !]q_
S !vj>9gg;9]KqBOVp*/J/_" rTM{wz!
S !Z'ED)geu=Qd"B{6a1!/HK&[_-()_ +byHfe,x@nRi@9
G !3G;=4_,t_J'4yf!=V9,b|{ASHT#f&!
S !`)sNQ8?Kx0t:%)vz`#9@3pIQWp X(:,[E|="<SinA}EJ:O^'MC[ZB_|\V5o
S !7p x
G !pk;SV*aP)yER;xg7~~T|iG
S !]q_ _[reZWCM<<at_VlY~60?3)ENQCFI"X]
S !2_A=WcyCZnf% a0+/%&,L_]adhHr;{Sxb
K
G !w3m,+H/tw<9THYfyYZ]Pg;}vu
G !%
G !}C5
S !1!YMKW'N<?1L8".-!( Ig&!~tSG`AOAp^AJ,X4-
S "(9,Tt5&"d0/)j-2Xig{ 21\&9c;6a!"S7ea0/XGPMV}a"w
S !=;1cY<1.~AH55C/! i`xG,?4B8Av<6j)?jk7~OnG6fe<7&
S !U-B+Mn'S56H;p c'ruCE8oY*?KB%kc\Q
G !Rd+w6*;
D !fzU6T
S !q_T-{ d\}1+EDZeOC;OG3I{_3`z^T/d
S !U-B+Mn'S56H;p zX9H}W|jW?p;S~?H
S !hW`gv;[dSSs]"kTGg :R:
G "%}3?G
G !Z'ED)geu=Qd"B{6a1!/HK&[_-()_
G !nX[6L2&]qmT)DT(
S !^}}'(\s-Q5GxLV\ >-g{n)q*\-'g4b,~u,RG~a|*!wtJ?pX
S !b-j<PYhg(0Gqwy=-l}Y[<q-;O R|-7-DhdW@InY/.dCOXu
