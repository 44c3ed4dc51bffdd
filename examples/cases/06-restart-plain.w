0
G !uFEto+<OFdp8HOKY>s`
S !KA5me![E[_sF>gT9oglFH#@Sp&3 |OM9D.\c?2CCjUo
S ![C.oxd%~-%%< -x.75qD[]]X8=C
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! 'sF"t,icdXD8i?Es:xymra#
D !B9TR%
S !KA5me![E[_sF>gT9oglFH#@Sp&3 )sEdm3Y
G !8t78Qg
S !M-X~r=+~[/K;kU6: %k#{Qk`
S !63[zA{FET]}AOPweM )?_uo`"W~0
S !?E<M}SH3`K/ [?CDC!s:vo(:1XB0uk!l!|rg4
G !])7\,d?!3WwH~wRKi%w]k3&Lr.
S !"9%>L&N|YiOCruK@(za;;+C[-64?PT l1KG;l_X.T7\4Va%-6Rtst
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, 8<+6.m3_c#
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 0uo8=N0YbvmZySg\Il
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< /L-MvQ}YaahoQ\>AKp(si
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< c<G`]{K>y0Ny/GOA5
D !q}>YnRI7H3sKq2_e0d
S !XHeP HB(yupVrb
D "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !mcGq.Ld.<#rd/?91]O0mq :4g<Ld<'[U+8a
G !I{d_D}<,Gf
S !{u?e6!wQRD_Y #1CU`Q3PmDkrPL#Ts|U
S "%p *T>
G !TZViq1p;A9tDakTC#DsuyP
G !x\1yH6WxkDN8QUpZSiSrbZhcm
S !@7P?|!+m28X>!!6L f<E)_BeK0\FIMKfY0haLYt*U_8KA
D !lk905tl
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG c0lE~'?OA?U,8
S !vL=1fyMqcQZ0Cp;B|m^{ Td3ubc>iiLy?CD4*TDx8yy/pnG=MIE
S !"9%>L&N|YiOCruK@(za;;+C[-64?PT cvR(/{7V4\0\+l}QL)e2/-_,
D !e""0f`0Tc9eTTKsGkxyK8;W
S !w;7W\K5_P qK
S !B9TR% y/xOMxuK(^'V`r#lF},=
C
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
S !w;7W\K5_P [5%;C/>xfkF{L~`O"
G !?E<M}SH3`K/
S !CaJ]0eDLq`<V #'Cbo){%
G !0k;
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! vWPo0uk8Z8
G !gkU>gA\L
S !Z#| !|=R/twpb7MVN_
D "(W0o7lw2y7Q2BD[}-{8D(
S !ntoL8P}W{'vKdo'["dV /CEX]
D !y%'X{[&/a]sc?r3=89c(
G ""@eldUj0{~3
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
S !TZViq1p;A9tDakTC#DsuyP 5+[wSCLHerlOV^HOTN:Bm
S !f0-\[ c8Ax`Ck4CByhP;+Z~e+hTRY:0=
S !_y'=c |f\OlssSVw@aly(7+n?M\wZGZ:
G !F0pn[pXq[C^PKMGDwmhp7q2l>
G !F0pn[pXq[C^PKMGDwmhp7q2l>
G !y%'X{[&/a]sc?r3=89c(
S !J"x"|}Z&jn+\+khPUK[ lW;E'(a"GoLM~ItYGrjzc
S "%p >tY-UH:28OqCkcal=ZpK!
D !S);T=?1\|/6TZP04Tq]p#kThyKzr
G !ntoL8P}W{'vKdo'["dV
G !sX&=(4he46~H319mG4x.AxMm/,Oq{3H
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ ha2p^AqoE0JmwO;#,8:1}!8qB
D !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
S ""@eldUj0{~3 j;K]]f&Rrv(X`ci<q5y_'[L;9?]E)uP
G !TZViq1p;A9tDakTC#DsuyP
G !;pr+`[
G "(W0o7lw2y7Q2BD[}-{8D(
D !VGqA_ur7H4T#|jD@>01/
D !lk905tl
D !pj~a
S !3Sf!BlVM :x?SV-`WO"`.d)P+oT"z!J"
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !J"x"|}Z&jn+\+khPUK[ '2)~%x/-8Ovn]oX
S !B9TR% kIe'=|sEym_WaI"]Z\%d-<\[dS9<pg
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 Xi,p,T
G !>gUqtyQ_oNS
S !PMG%s!|[GtA`R@ (b
G !aif@sYbs(!+|u^i<+SaB*
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! Naa#|D48d][9>C[B+[NIA+;IU_*dk-
S !ke"U3u&V_*5gWT(M|0N6-mL zhQ2]"}?tuYJa%]'iT1i2
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX I;Yv/vE[(qL.N=EMP}
D !+LOu)dp<^bJYzNh1x\_+4)kpLzl81
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< (qK-(-
S !dY*\<[C>=S0xde:L=R *oq|Xw4g'<hdD_p/<0/Q,QYVU
S !vL=1fyMqcQZ0Cp;B|m^{ X{HU
S !8t78Qg 050w8*FH0TBN:HN{:
S !7esG>/?i\ %+e8`ENmE3OE'oIC4f#.|]G%>
D !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
D "#Z>JtdGi'i
S ![C.oxd%~-%%< OYX7?;]Jk}Q!i%`C1WI/
S !1;q =#(hf!\#OqE*je|[C(?pGC<C
G !0k;
G !J"x"|}Z&jn+\+khPUK[
S !,X\_]lqi2+Vka!5}\e)g(@wFO m&Hb;:^!gy-bT[c'iGH3}\l@\G
S !(O`P@c4TIP_\`P O!4kwMMqZ/dz(
G !GF^!:S?Tp"@g{FhCT;31
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI DURG~"#ePA-p
S !B9TR% SV`0O%.a'
S !^ lJZIk(4zUa4YzQ0WuWHp-+o^|
G !x\1yH6WxkDN8QUpZSiSrbZhcm
G !GF^!:S?Tp"@g{FhCT;31
S ![C.oxd%~-%%< [*U9F3O!O/+p=Nm%~Es8OG,E,6t8WMGC
G !^
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !Ovnx]Lm]99RMm@'=h5L_ x4PDiyso]'Ui@j&B
S !B9TR% uQI#QfauRb!J"b0@\'n@tGK,T1]hp_sa
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !R%rW8gEtG('kgLK[-ne#a("1s
G "#Z>JtdGi'i
S !)lS>Pu'O[A[,_I yo6SSTc}L06l:OZsdz\t/!&7Juhc
G !D&0yQJQ^8=UD,
S ![C.oxd%~-%%< =C]NOh}7`n"7tTM"[iIn0av_@19SnG
G !QGWwkP@&5bO6t
G !mcGq.Ld.<#rd/?91]O0mq
S !:mQ6gt2{6{LYA8aYW NZg|5}5W=
G !'_NK`;YJaS_G
S !])7\,d?!3WwH~wRKi%w]k3&Lr. }=\i0
G !y%'X{[&/a]sc?r3=89c(
G !YZ|M(+#\xcgi
S !:mQ6gt2{6{LYA8aYW loumV"!?h-rWG!
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG z{t96MQp+eqz;4Gxkv%TB6;x}HE=A91
S ![C.oxd%~-%%< Af%mN-mIP+!p@zQ!T%ryrxCN@[)V
S !@7P?|!+m28X>!!6L <6A'C|9+sD#{jZ_+Y[LYnYP=)r^v<
G !tP.0:LN'g32khC;T"Im<8S!~]|5Q?<
S !f0-\[ i+XT(+c#<vhAk}}lR8?/"0_6|c
S !Hbf&iS!S +
G !>gUqtyQ_oNS
G !9oPTkZDjD
S "!Q#^t8ud!4"~W0^)NTdhQ& "N#sg
G !y%'X{[&/a]sc?r3=89c(
S !S);T=?1\|/6TZP04Tq]p#kThyKzr G9W&#gRhvKFZN(pAi~l+8
S !KA5me![E[_sF>gT9oglFH#@Sp&3 <c)Z%+Yp^{AL_(*W5}6O)4;k{4,!
G !8t78Qg
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ SC.t}XV8S6
S !I{d_D}<,Gf =L_OR7G:(
G !uFEto+<OFdp8HOKY>s`
S !ntoL8P}W{'vKdo'["dV -}p3=_M
S !*kOoV[Y>ROFn8_m9g Z\Zkq+KQ]h/\P_3N>sf/zOtEx*W|!YOT
S !o!%rFX@gN{ "?4Z"xpi{ClHGN(m"-
S !8t78Qg Q'uM4<UNtCsHbZx`?4hO
G !r^=c;p6nov?axvy1W7&R/\P!_7]iG
S "%p q?~
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
C
S !x\1yH6WxkDN8QUpZSiSrbZhcm \iBaLEHe
S !9oPTkZDjD D^'@QLM&dQ(/eN\sk-
S !dY*\<[C>=S0xde:L=R Idx_hD
S !aif@sYbs(!+|u^i<+SaB* "G/TC'?
D !YZ|M(+#\xcgi
S "%p )Opsx9.`gU(;Pw-f8q?m{:d
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
S !PMG%s!|[GtA`R@ 2@/
G !@7P?|!+m28X>!!6L
G !.6~0eJ=h\goR*G
S !R%rW8gEtG('kgLK[-ne#a("1s Q^Tk@C{V_2mId%RUp
G "%p
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI +DV1kAVA>3kPvbyq/`C
G !4#a!_R
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !B9TR%
G !PMG%s!|[GtA`R@
G !Ovnx]Lm]99RMm@'=h5L_
G !CaJ]0eDLq`<V
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG HCN;ZhrS_arh?M.?
S !`koE*_aoi9+g~\LmD ]z1K'L3x`YDe#f49AD
S !'_NK`;YJaS_G AzeYB-Zw6`>W=rQ]8e_mkM>3CqPG,
S !GF^!:S?Tp"@g{FhCT;31 4uk!0Vvtn|
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk 1w@:w0?a!9(;!HOVU@qzND|js7
D !#'M"T[K3q#9d,X0hI',\!?P`,
D !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I 7`A
C
S !pj~a WJm*%Ewgt
S !y%'X{[&/a]sc?r3=89c( '%\~}A8"y"Tg)
D !PMG%s!|[GtA`R@
S !M-X~r=+~[/K;kU6: q\
S !@7P?|!+m28X>!!6L 7--3.4GTY}SmNRX=10xp(AdumHrq1K
G !4#a!_R
G !Hbf&iS!S
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
G !bmh"7#
S !E^M53K~HZbsg#- ot)<iIM?{27\MS]p!xjg{+"05(UX5I~
G !^
S !_y'=c }xx\})m<vfCY]LWMiD"yt[GPNicQ,
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I p4kXke;X!LcP9k4V&HSK8dkSYf
G !1;q
G !E^M53K~HZbsg#-
G "#Z>JtdGi'i
G !/t#Qao{mD[!]MP|mtpT\ah/[
G !ke"U3u&V_*5gWT(M|0N6-mL
G !=mx
S !R%rW8gEtG('kgLK[-ne#a("1s St`v>SUi/q
S !lk905tl )qE
S !gkU>gA\L =k_mmWL!`\7`Um>"bE#4{PSAv~dBd
G !uFEto+<OFdp8HOKY>s`
G !gkU>gA\L
S !@7P?|!+m28X>!!6L \`_T-|'K[=j
S !w;7W\K5_P B0imA|[wL:fCk(,u6O9}NXgk+%Mr9vf
S !f0-\[ 9jUh,<WXR(
S !,X\_]lqi2+Vka!5}\e)g(@wFO B
D !,X\_]lqi2+Vka!5}\e)g(@wFO
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX @8XE`'[/8
S !1;q zO
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX =J_1Yv
G !J"x"|}Z&jn+\+khPUK[
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ (ri6vs<@m
G !'_NK`;YJaS_G
G !*kOoV[Y>ROFn8_m9g
S !uFEto+<OFdp8HOKY>s` zeWz+wi--w_{YGorrZu#>wDXNpj3[J}}
G !5]qdHuwT62{
G !TZViq1p;A9tDakTC#DsuyP
S !*kOoV[Y>ROFn8_m9g *-;=DJXPnL";mVH?BK
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk hb065?~PR9.Wk.&(4=#lUWu/s~cn
G !1;q
G "%p
S !8t78Qg OUX*Y);:dbC7@g
D !.6~0eJ=h\goR*G
S !w;7W\K5_P &{#q(-\IXob?k
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B yy{\OqG"^h
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
G !.6~0eJ=h\goR*G
D !D&0yQJQ^8=UD,
G !3Sf!BlVM
S !w;7W\K5_P gcp!x]43h+A-leBOH@/
S !f0-\[ k'qjSE3Oi%={M
G !tP.0:LN'g32khC;T"Im<8S!~]|5Q?<
S !,X\_]lqi2+Vka!5}\e)g(@wFO ]"OU{5Xxw@by<"q#{}W#n|<;)JCZ
G !mcGq.Ld.<#rd/?91]O0mq
G !x\1yH6WxkDN8QUpZSiSrbZhcm
S !?E<M}SH3`K/ \i`e
S !I{d_D}<,Gf k
G !\=h[t
S !cDU{CiX}YsSS[7q4dta{{}t 9XTg1yw[(K\aC&H@m[6j+2"
S !63[zA{FET]}AOPweM B_N9@-Lvt;U`E&qH{
G !dY*\<[C>=S0xde:L=R
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B ,,Ou"e54W1?U:_'J;eAX;A
S !/t#Qao{mD[!]MP|mtpT\ah/[ A.FQPS,,m^sDioZ?tY;(*Eu4
D !Wg{xnbHc
S !#'M"T[K3q#9d,X0hI',\!?P`, #/)!T|XA,B&x.taK7M\"^
G !8t78Qg
S !_y'=c m`
G !M-X~r=+~[/K;kU6:
S !0k; MdX(y`jd8T]Kgu5rNi@a"
G "%p
S !`koE*_aoi9+g~\LmD TluDge}724b.Ez3w?Ko^A>p
G !F0pn[pXq[C^PKMGDwmhp7q2l>
G !TZViq1p;A9tDakTC#DsuyP
S "(W0o7lw2y7Q2BD[}-{8D( et.*"\&EOigsR
S !,X\_]lqi2+Vka!5}\e)g(@wFO 3EH!@:K_A}
S !4#a!_R Y5,^Kv6ym:
G "#Z>JtdGi'i
S !Z#| QiwRJ7AUarLm4x@
D !Wg{xnbHc
S ""@eldUj0{~3 1`n@\8&+\9mOX-6h1b#G?\]
S !aif@sYbs(!+|u^i<+SaB* `me
S ![C.oxd%~-%%< GT,SMLK%K\@>+:ER5}2_E^
G !E^M53K~HZbsg#-
G !9oPTkZDjD
D !mcGq.Ld.<#rd/?91]O0mq
D !>gUqtyQ_oNS
D !#'M"T[K3q#9d,X0hI',\!?P`,
G !'_NK`;YJaS_G
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
S !5]qdHuwT62{ OMJXVloaD
G !@7P?|!+m28X>!!6L
G !mcGq.Ld.<#rd/?91]O0mq
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ _;2}U+Yd,AkdC^?@|=Wr
D !&A
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! &Qw"z|tqL&8}
S !@7P?|!+m28X>!!6L Y|b09
G !F0pn[pXq[C^PKMGDwmhp7q2l>
G !y%'X{[&/a]sc?r3=89c(
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !x\1yH6WxkDN8QUpZSiSrbZhcm
G !%?%CoFQ+dS-k
G !M-X~r=+~[/K;kU6:
S !7esG>/?i\ jsn5T\WF]5)FdDgozbEJMb
D !w;7W\K5_P
C
G !o!%rFX@gN{
G !/t#Qao{mD[!]MP|mtpT\ah/[
G !lk905tl
S !'_NK`;YJaS_G BOX4'i>lo~~/@e-ASP)/h";t[
S !'_NK`;YJaS_G (r_Gd|0@-c8EEj#otko--!\S@c=OAr4
G !2+e&U-M+9<eyEJw}}A(
S !63[zA{FET]}AOPweM xo^U
S !7esG>/?i\ {]rO5`UGD.*c/qAN2>4<:ZpeOhXeN
G !;pr+`[
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ ^a3Sjz~w~^
D !%?%CoFQ+dS-k
G !q}>YnRI7H3sKq2_e0d
G !9oPTkZDjD
S !`koE*_aoi9+g~\LmD )}K?N/
S !I{d_D}<,Gf Q:2bZ
G !y%'X{[&/a]sc?r3=89c(
G !'_NK`;YJaS_G
S !*kOoV[Y>ROFn8_m9g {aK!!FyuKxo+H5="C`s*OyQ6ajEStZd
S !vL=1fyMqcQZ0Cp;B|m^{ scYD0-MEu<
G !YZ|M(+#\xcgi
S !GF^!:S?Tp"@g{FhCT;31 )G?+fP1p'Q(~kvhRA>V~
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !:mQ6gt2{6{LYA8aYW
G !:mQ6gt2{6{LYA8aYW
G !`koE*_aoi9+g~\LmD
S !3Sf!BlVM xO[p
S !D&0yQJQ^8=UD, bn:lA]y
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
S !o!%rFX@gN{ =A3{m;k!Qco95I=Y'r4\%X@_7u8gC6
S !F0pn[pXq[C^PKMGDwmhp7q2l> sx#w'k`],xklS\8Y"Sy0'
G !4#a!_R
G !2+e&U-M+9<eyEJw}}A(
D !S);T=?1\|/6TZP04Tq]p#kThyKzr
G !VGqA_ur7H4T#|jD@>01/
G !XHeP
S !CaJ]0eDLq`<V !w>XIee97eey8^
G ""@eldUj0{~3
D !E^M53K~HZbsg#-
S !f0-\[ xu?I`z
S !VGqA_ur7H4T#|jD@>01/ &[[J(?!/{P?Jbqxl{
S !&A {p3Cyuq
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS zk4E5{.JNdbp{%W
S !B9TR% %O\K\
S !Ovnx]Lm]99RMm@'=h5L_ U
S !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~ +6s{}V<_3)96kt`ex<-pAY
C
S !`koE*_aoi9+g~\LmD HOhb70_](*p;`_!r|.Ol{700
G !KA5me![E[_sF>gT9oglFH#@Sp&3
S !vL=1fyMqcQZ0Cp;B|m^{ wxCw
S "%p jTIgB*Y4v!\=\sgb0AGjYW[znD9-L(
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I Mjj"fq1qA%!>sNUsM1
S !.6~0eJ=h\goR*G -0;1
G !7esG>/?i\
D !S);T=?1\|/6TZP04Tq]p#kThyKzr
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI =|;@)uH`3[xhI3g`+t,,
G !PMG%s!|[GtA`R@
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk )l8m(*-)xw
G !Z#|
G !Ovnx]Lm]99RMm@'=h5L_
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI 7S1<_s_MK4<RfLA{n7iI`ED7G
D !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !^
G "#Z>JtdGi'i
G !\=h[t
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
G !dY*\<[C>=S0xde:L=R
G !`koE*_aoi9+g~\LmD
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
G !?E<M}SH3`K/
S !D&0yQJQ^8=UD, 2="p_7sc(\luGOxQX8Hy`tWt#}GU7
C
S !w;7W\K5_P g~FB}QFz=O+\
D ![C.oxd%~-%%<
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
D !,X\_]lqi2+Vka!5}\e)g(@wFO
S !#'M"T[K3q#9d,X0hI',\!?P`, jYmd]x[Hp{F{an9H"6eP'a|{#kt"S#
S !z(%Zw[+QW{V,CX4 ;x|%c:%\,c,
G "(W0o7lw2y7Q2BD[}-{8D(
D !XHeP
D "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !0k; S+H6XWP9{:M
G !;pr+`[
S !,X\_]lqi2+Vka!5}\e)g(@wFO A)yO=IGD1@BE6CGuD["M;8u%md_/QHl
G !*kOoV[Y>ROFn8_m9g
G !#'M"T[K3q#9d,X0hI',\!?P`,
S !pj~a Cg,J7>B>5CgJqsx)F
G !TZViq1p;A9tDakTC#DsuyP
G !Ovnx]Lm]99RMm@'=h5L_
S !Hbf&iS!S ]ufRb#LHCbt
D !Z#|
S !`koE*_aoi9+g~\LmD sXa+tMt(d-ntXu/2(G?tp~3e4s
D !M-X~r=+~[/K;kU6:
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I wdpCa_+ll=Uc=-"g.a*b"tPxkgxH
G !bmh"7#
D "%p
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI N2]c\D6}i9(_laU8r]u&Sy[o%3
G !TZViq1p;A9tDakTC#DsuyP
G !B9TR%
K
S !i;E+EY/'=l0f|x~Ocl;w}o'wu K}U\X(AAeM~5w69Wi.X!{xi-iWp&
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ /jclDR,RHPy~|@0Yf.
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! SicJ"dz":F|u802co`77&?q7
D !r^=c;p6nov?axvy1W7&R/\P!_7]iG
D !1;q
G !uFEto+<OFdp8HOKY>s`
S !Hbf&iS!S 7EG6XAIJr6|yuK`ygyd%TQ\'iH
S !bmh"7# Z)U]e0\WkGy-({M2
S !B9TR% LI'uv+HP1
G !hk%0^HvWIxo4k|t`t
G !)lS>Pu'O[A[,_I
S !%?%CoFQ+dS-k G[SdDV_as
S !mcGq.Ld.<#rd/?91]O0mq aW;(1
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
S !0k; !IzQP3dc-<xX9,7heWD\<;
G !*kOoV[Y>ROFn8_m9g
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 S|:K%T>Cd?ta<.
D !/t#Qao{mD[!]MP|mtpT\ah/[
G !GF^!:S?Tp"@g{FhCT;31
C
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
G !hk%0^HvWIxo4k|t`t
S !GF^!:S?Tp"@g{FhCT;31 .o?GJ9+r~(.M0,)yTu)<pcRsSYzbY5O
G !9oPTkZDjD
S !vL=1fyMqcQZ0Cp;B|m^{ 5M_>JiI"lf4i-jA
S "(W0o7lw2y7Q2BD[}-{8D( )0<
S !,X\_]lqi2+Vka!5}\e)g(@wFO -DecJ~d}X0qOKkV6dDx+Y'nF}l/k|,m
G !Hbf&iS!S
S !3Sf!BlVM eh'u7H
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk c
S !`koE*_aoi9+g~\LmD X`Ic&Yk7e]3*y'`D=T?A'
G !w;7W\K5_P
G !hk%0^HvWIxo4k|t`t
S !S);T=?1\|/6TZP04Tq]p#kThyKzr oqVv0y/|.EEdTv6O\4Cu`C8WLwb0u-`q
G ![C.oxd%~-%%<
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! #So
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H [kmy|b/rH+g=LFNR:"yp?
D "(W0o7lw2y7Q2BD[}-{8D(
D !cDU{CiX}YsSS[7q4dta{{}t
G !XHeP
S !f0-\[ ?b9tf@lYBb=]i]lh}oj%8GE
S !Z#| XI}IMQBoK(2/c8m*)Hahv0q?Y'^
S !w;7W\K5_P A?;hTw/VH*"s>(
G !PMG%s!|[GtA`R@
S !o!%rFX@gN{ Dy-5)%QdU}AG+
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
S !(O`P@c4TIP_\`P [-ucQDs[*7J+8D`Qq4vq`O8
G !|sAHW'p4MIU%S/
G "!Q#^t8ud!4"~W0^)NTdhQ&
G !XHeP
D !TZViq1p;A9tDakTC#DsuyP
D !S);T=?1\|/6TZP04Tq]p#kThyKzr
S !I{d_D}<,Gf FPxn`KOC
G !Wg{xnbHc
S !q}>YnRI7H3sKq2_e0d "@)I(pY#P8gk&kvP=
S !5]qdHuwT62{ y7
D !)lS>Pu'O[A[,_I
S !I{d_D}<,Gf `pK^."<F7y5;jOv}!?owlDo
S !uFEto+<OFdp8HOKY>s` jTGY"G=g1DB
S !aif@sYbs(!+|u^i<+SaB* mOSH
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ pE,~[6Qtf1>@lw4Kw6Khilw]W,+/|-r3
S !D&0yQJQ^8=UD, S7
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! S&2&)
G !1;q
S !B9TR% (VtaCrqzv#50~yO[JX(]
S !f0-\[ 7-'M0,ahbxLIkD/)N{KhL;U_
D !lk905tl
G !63[zA{FET]}AOPweM
G !q}>YnRI7H3sKq2_e0d
S !D&0yQJQ^8=UD, oYt2)'I6|Rmq@dc9heV7
S !GF^!:S?Tp"@g{FhCT;31 ]0-t<wqXgUmb?N!]x1'gQC:9t
D !8t78Qg
G ![C.oxd%~-%%<
G !GF^!:S?Tp"@g{FhCT;31
S "#Z>JtdGi'i yBh:lmY\
D !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
G ![C.oxd%~-%%<
S !o!%rFX@gN{ HUG!*DHChD[oD~[xaL"Y
D !w;7W\K5_P
S !hk%0^HvWIxo4k|t`t r<dsFO0}^<L#'2!zW;tHIXYs
G !r^=c;p6nov?axvy1W7&R/\P!_7]iG
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS ,Jb?/r8w
G !2+e&U-M+9<eyEJw}}A(
S !4#a!_R |5hmyLx
G !B9TR%
S !J"x"|}Z&jn+\+khPUK[ Jf)Ga894fZslDJ+o6;K{#@QnmZ#P
S !"9%>L&N|YiOCruK@(za;;+C[-64?PT ^U}2])ue6/]L)t>p
G "%p
G ![C.oxd%~-%%<
G !I{d_D}<,Gf
S !63[zA{FET]}AOPweM q1V+kYBt4`|3.[3C`4%2^Y49,C
S "!Q#^t8ud!4"~W0^)NTdhQ& <5eJSE
D !>gUqtyQ_oNS
G !:mQ6gt2{6{LYA8aYW
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
S !_y'=c 7^j!)
S !|sAHW'p4MIU%S/ (kz
S !%?%CoFQ+dS-k N
S !lk905tl MZJ~^798?u[/
G !gkU>gA\L
G !=mx
S !{u?e6!wQRD_Y e!O?mFg%WQ~-SQr1^e?C9pOKrw0
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !z(%Zw[+QW{V,CX4
S !;pr+`[ {5c}I<5l?W?
S !8t78Qg aMrsq_o/A(=Q&n+{C=]O\
G !\=h[t
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B 9v`B@Xg/\=IU-f~1R!KxD5bvgh-f
S !63[zA{FET]}AOPweM {t4Ii{_L&n'9mD
G !2+e&U-M+9<eyEJw}}A(
D !8t78Qg
S !&A 'P8Zq
K
S !ntoL8P}W{'vKdo'["dV 0'DyR2[AI`Zv4%N62y?w*Y(
S !#'M"T[K3q#9d,X0hI',\!?P`, fl,~[K^#f\g<(ySlo834TgeR;M
S !/t#Qao{mD[!]MP|mtpT\ah/[ =K<>-qouu0LM=P>K6^!=3qG>D
S !F0pn[pXq[C^PKMGDwmhp7q2l> 7f<3P
S !E^M53K~HZbsg#- 7nC#80gK+
G !8t78Qg
S !XHeP X
S !3Sf!BlVM =9VlP#<@_hN6G@"Wki+#l
S !XHeP y]l
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 +bNR\=/=mThw[sJ|`?uS`Bw.
S "!Q#^t8ud!4"~W0^)NTdhQ& "I|"g3-SIA'k(.6(;n"_UKN
G !?E<M}SH3`K/
G !ke"U3u&V_*5gWT(M|0N6-mL
D !*kOoV[Y>ROFn8_m9g
S !CaJ]0eDLq`<V vf5]j)aG]r+vXHZ'l*]Nr/
S "(W0o7lw2y7Q2BD[}-{8D( XS9Z7l;."@p'/
S !KA5me![E[_sF>gT9oglFH#@Sp&3 S
S !;pr+`[ E^x91Zm1#gbtzxMgOo99[RPNvp1i7|>
S !i;E+EY/'=l0f|x~Ocl;w}o'wu 'd\bI(KMGLtfam^K|asWh]xneP:
S !R%rW8gEtG('kgLK[-ne#a("1s jXy\q4|/T`%WE(
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG Kc+e?KZeX`)`_eA
G !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
G !B9TR%
S !4#a!_R [
G !dY*\<[C>=S0xde:L=R
S !Hbf&iS!S CJ>O3ov8}2Mi4qoFl={@}._cw__4ZU
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
G !])7\,d?!3WwH~wRKi%w]k3&Lr.
S !{u?e6!wQRD_Y &.wI7aMob"R,{FhHp,~ZS30QFm0C>v
S !lk905tl hMY~K!4A0"CX"EymiXRE4l4\!7D
G "%p
S !'_NK`;YJaS_G W]poxvp0E
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
S !])7\,d?!3WwH~wRKi%w]k3&Lr. #*1635m0e
S !QGWwkP@&5bO6t VDF;!BC`=Co2G8N4igAisEQ8J9y~t%.
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H .aW|=J>q(gzpw[d1A#7cs4-ZsvKp
S !,X\_]lqi2+Vka!5}\e)g(@wFO t*]2g.q
G !uFEto+<OFdp8HOKY>s`
S !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~ yM`*/rW8m]SCT@pmS1DF'Pj]0Sy
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I ?5.d[KNF3G{rGu=l0v
D !D&0yQJQ^8=UD,
G "(W0o7lw2y7Q2BD[}-{8D(
G !7esG>/?i\
S "(W0o7lw2y7Q2BD[}-{8D( KQG%Ctd7
G !cDU{CiX}YsSS[7q4dta{{}t
G !&A
G !o!%rFX@gN{
G !D&0yQJQ^8=UD,
G !#'M"T[K3q#9d,X0hI',\!?P`,
S !0k; 9R;Hwt2
D !w;7W\K5_P
S !cDU{CiX}YsSS[7q4dta{{}t h`m9Rg\`aLEfym/),ge@{a|VKueW+'@
S !lk905tl {N5o3=.ou@8-wYIf
D !I{d_D}<,Gf
G !@7P?|!+m28X>!!6L
S !3Sf!BlVM ]mn:aT|QE[A
S !aif@sYbs(!+|u^i<+SaB* A{`w<TLy*c
G !sX&=(4he46~H319mG4x.AxMm/,Oq{3H
G !;pr+`[
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 Zc)bCYe)`
S !o!%rFX@gN{ lILP3{0>
G !%?%CoFQ+dS-k
G !pj~a
G !XHeP
G !9oPTkZDjD
S !o!%rFX@gN{ M"daL!
S !)lS>Pu'O[A[,_I U~
S !3Sf!BlVM MF"Wp+m*6
S !gkU>gA\L ss6lca-~7[*=W
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 WxZCkUAsw;'*ndIi[91ejKs
S !cDU{CiX}YsSS[7q4dta{{}t [](RS>pyM]OEj3839p>UwW
S !Wg{xnbHc (p9ZCM5=l"aD;H\9#b?Rz[O
G !;pr+`[
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H pP9@MWl*ZhLTU
G !r^=c;p6nov?axvy1W7&R/\P!_7]iG
G !63[zA{FET]}AOPweM
S !M-X~r=+~[/K;kU6: {#JK-CgsEj9H
S !1;q e
D "%p
G !*kOoV[Y>ROFn8_m9g
S !Hbf&iS!S plV`l
G !uFEto+<OFdp8HOKY>s`
G "%p
S !GF^!:S?Tp"@g{FhCT;31 13G&%96dz130
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
G "(W0o7lw2y7Q2BD[}-{8D(
D !aif@sYbs(!+|u^i<+SaB*
S "#Z>JtdGi'i Kde?eD5:Gq?w
G !ntoL8P}W{'vKdo'["dV
G !tP.0:LN'g32khC;T"Im<8S!~]|5Q?<
G !dY*\<[C>=S0xde:L=R
S !x\1yH6WxkDN8QUpZSiSrbZhcm %iQk#4Oh<@:_,o[1-a:W%Z3`@T79cSeo
S !\=h[t i
D !:mQ6gt2{6{LYA8aYW
G "#Z>JtdGi'i
S !=mx W%Eyp?PhHZLqsfP8i
S !VGqA_ur7H4T#|jD@>01/ C~PPheE
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, EthYqR>n}rA(7jhy606h4)7
D !y%'X{[&/a]sc?r3=89c(
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, 1ANP[z
S !GF^!:S?Tp"@g{FhCT;31 U.)aa"J'9M*
G !ntoL8P}W{'vKdo'["dV
G !&A
D !ntoL8P}W{'vKdo'["dV
G !>gUqtyQ_oNS
S !E^M53K~HZbsg#- ]'l:OPUnb3x=^
G !E^M53K~HZbsg#-
D !"9%>L&N|YiOCruK@(za;;+C[-64?PT
S !dY*\<[C>=S0xde:L=R e{_j;C4+hA
S !2+e&U-M+9<eyEJw}}A( @-k*|;[K_[rz-7LWh-mhUk)hk>i{mE!
D !Hbf&iS!S
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 ;3"[GGmo
D !D&0yQJQ^8=UD,
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B T~T!qO[G=
D !ke"U3u&V_*5gWT(M|0N6-mL
S !=mx ,R8qWD?R"
S !D&0yQJQ^8=UD, U],=/oPdtjj,3Y!c&(`V
D "(W0o7lw2y7Q2BD[}-{8D(
G !mcGq.Ld.<#rd/?91]O0mq
D !QGWwkP@&5bO6t
G !)lS>Pu'O[A[,_I
S !3Sf!BlVM iJD.[5=#""@09jO(=d4AU
S ![C.oxd%~-%%< F{U
D !PMG%s!|[GtA`R@
S !'_NK`;YJaS_G b>-9A+8`xqHPP"
S ![C.oxd%~-%%< T!f,l=eI
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
G !/t#Qao{mD[!]MP|mtpT\ah/[
G !q}>YnRI7H3sKq2_e0d
S !bmh"7# Ge93^IZ[r{"dR%eNYJ>p
S !q}>YnRI7H3sKq2_e0d lR.uob8l';
S !,X\_]lqi2+Vka!5}\e)g(@wFO tT^`EDW.Q`<Fl75@n{z3_Y3P7S5
D !q}>YnRI7H3sKq2_e0d
S !GF^!:S?Tp"@g{FhCT;31 {8%/~+q/;2ZuX;@@'tpb
G !63[zA{FET]}AOPweM
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !S);T=?1\|/6TZP04Tq]p#kThyKzr hiO6l@E+3(}["}gQE=u=%K[
G !w;7W\K5_P
S !2+e&U-M+9<eyEJw}}A( .WR]OY!pGbQ9(_kBE<.Dq<cF!ga
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !>gUqtyQ_oNS OMh_Y/|RA}Z
S !.6~0eJ=h\goR*G ,&TKDS9RsAhLH!W
S ![C.oxd%~-%%< "Mi';oXs%efC0RI*}7_B
S !gkU>gA\L dFvgZU*dX
S !bmh"7# |iuUeIO]Sh{\iO\p+/TjSWe4}^_%I[
G !3Sf!BlVM
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS 4
G !)lS>Pu'O[A[,_I
G !3Sf!BlVM
S !9oPTkZDjD Kar
S "!Q#^t8ud!4"~W0^)NTdhQ& }s?
S !"9%>L&N|YiOCruK@(za;;+C[-64?PT Lq;
G !M-X~r=+~[/K;kU6:
S !QGWwkP@&5bO6t l%R]CAg
S !hk%0^HvWIxo4k|t`t }_/L|iqd+O=]
S !YZ|M(+#\xcgi }mS
D !w;7W\K5_P
G !`koE*_aoi9+g~\LmD
S "(W0o7lw2y7Q2BD[}-{8D( U3ZD%O]6+_/=?.lhkt`IY
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! @AZ?%9sY_\Q?\6{ihM"umO8J!
S !cDU{CiX}YsSS[7q4dta{{}t YQ6`L
S !CaJ]0eDLq`<V no(t2l@~c`{,
S !J"x"|}Z&jn+\+khPUK[ k^^ByIu
S !KA5me![E[_sF>gT9oglFH#@Sp&3 A%|ow`n3n=C)*al
S !B9TR% s
S !)lS>Pu'O[A[,_I j/3@GK1Y}Y
D !?E<M}SH3`K/
G !])7\,d?!3WwH~wRKi%w]k3&Lr.
S !pj~a i+Cv'\y|oLh.3Hk,#`[bZ`t
G !.6~0eJ=h\goR*G
S !Ovnx]Lm]99RMm@'=h5L_ _hqQ%-h[H{7*b|9%"d~?0A9txgR
S !uFEto+<OFdp8HOKY>s` x
G !ke"U3u&V_*5gWT(M|0N6-mL
S !.6~0eJ=h\goR*G REbiltg9+*p]f&TvUIeqve%~d}Hx!
G !E^M53K~HZbsg#-
S !ke"U3u&V_*5gWT(M|0N6-mL -XibhM,5t
G !aif@sYbs(!+|u^i<+SaB*
S !S);T=?1\|/6TZP04Tq]p#kThyKzr @UcjP84O<g?79m
G !o!%rFX@gN{
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !XHeP
D "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !lk905tl _i]*piz<g3Ij%Yc.z5^".j>vVM
G !gkU>gA\L
D !#'M"T[K3q#9d,X0hI',\!?P`,
G !`koE*_aoi9+g~\LmD
S !Wg{xnbHc _WYC-t6L8dI,%7zo]`5O
G !vL=1fyMqcQZ0Cp;B|m^{
S !uFEto+<OFdp8HOKY>s` D"(z`Jii@!I.[+e7:=H@\Da
D !cDU{CiX}YsSS[7q4dta{{}t
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
D !pj~a
S !Hbf&iS!S [98
G !PMG%s!|[GtA`R@
S !QGWwkP@&5bO6t 5?&.l-#P
G !|sAHW'p4MIU%S/
G !\=h[t
S !VGqA_ur7H4T#|jD@>01/ );9]|'(
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk }wG[;y@2Dw\,yit7^h
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !>gUqtyQ_oNS +i?
S !_y'=c Ii&`q
S "(W0o7lw2y7Q2BD[}-{8D( wIroQL+ZR%Nq,#g\~3a&d.*
S !XHeP agld'2McHQuA"
S !*kOoV[Y>ROFn8_m9g P6k{xvqW)ro["p@GL1c!LqmaNQqTl)g
G !bmh"7#
S !(O`P@c4TIP_\`P O1Ym
S !GF^!:S?Tp"@g{FhCT;31 Pe("Ww\?J2I-M`Kayo
G !bmh"7#
S !ke"U3u&V_*5gWT(M|0N6-mL ZPQU:9peyd%
G !mcGq.Ld.<#rd/?91]O0mq
S !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~ !:)w;bVp7\PC%AyM]sz|j;C
G !r^=c;p6nov?axvy1W7&R/\P!_7]iG
G !)lS>Pu'O[A[,_I
S !)lS>Pu'O[A[,_I :ET(1&H]z55/OIwRawses1UBK@aA
S !#'M"T[K3q#9d,X0hI',\!?P`, HvSh|Lnzy(*vQpPW,%x{\hM#bHehjf1y
S !7esG>/?i\ lPtDpW:\37my
S !^ dp%#SYoCa|@zc
D !vL=1fyMqcQZ0Cp;B|m^{
G !/t#Qao{mD[!]MP|mtpT\ah/[
G !+LOu)dp<^bJYzNh1x\_+4)kpLzl81
G !|sAHW'p4MIU%S/
D !S);T=?1\|/6TZP04Tq]p#kThyKzr
S !q}>YnRI7H3sKq2_e0d OveQ@qtg>Dp__P=4ld4M4:Q/3qb|_/FY
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
S !_y'=c sQ+.LhKTtv
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk [[ywzBX,qdkI0mh78fbA5'CnO
G !*kOoV[Y>ROFn8_m9g
S !vL=1fyMqcQZ0Cp;B|m^{ #"dv73
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! /Jt][ZyD)ib]Sn
D !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !1;q X")vK(?U3dAZ8!C^~P=fr_q'o'/18
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
S !QGWwkP@&5bO6t !t1OTf|T
S !x\1yH6WxkDN8QUpZSiSrbZhcm -We^3{394Do.47*n^lpEvPh{[T(S1ud^
G !*kOoV[Y>ROFn8_m9g
S !9oPTkZDjD oENdAqA<Q>IgDh-0h,;s{S
S !mcGq.Ld.<#rd/?91]O0mq PlC|myIo>iB<)sGCYsP\*gvx|y,
G !1;q
G !o!%rFX@gN{
S "(W0o7lw2y7Q2BD[}-{8D( OlUQW],J|cmsjT;U+Q]v
G !=mx
S !z(%Zw[+QW{V,CX4 U0e1~dx-u)k
S !R%rW8gEtG('kgLK[-ne#a("1s 1wW=k@sLjM-|qD_jVdD<9s'%EH#PdK}B
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk lxLYOh#4hOc~D@9t#!qDf|3Ux4b[oZ
G !o!%rFX@gN{
G !63[zA{FET]}AOPweM
S !B9TR% ~R6em06lxGTeCv
D !5]qdHuwT62{
S !uFEto+<OFdp8HOKY>s` l"AgL3tc-,Wt
S !aif@sYbs(!+|u^i<+SaB* 1CAyTF[Oy*Z<&"mnr#{5q%4pVk<`
G !o!%rFX@gN{
G !7esG>/?i\
S !;pr+`[ >gTNd[`jl][wxxu'C!/
G !E^M53K~HZbsg#-
G !w;7W\K5_P
G !/t#Qao{mD[!]MP|mtpT\ah/[
S !3Sf!BlVM hP]z4p?E
G !YZ|M(+#\xcgi
D !vL=1fyMqcQZ0Cp;B|m^{
S !q}>YnRI7H3sKq2_e0d =Sr+r*FgGPspDd-T18q<HsOO.l|
G !{u?e6!wQRD_Y
D !9oPTkZDjD
G !(O`P@c4TIP_\`P
G !7esG>/?i\
G !aif@sYbs(!+|u^i<+SaB*
S !*kOoV[Y>ROFn8_m9g f(qGzg;x[D;~`8Xw/a/pe@
S !CaJ]0eDLq`<V @i;pt`Toq:UTay/J
S !XHeP {9]_
S !J"x"|}Z&jn+\+khPUK[ Pkb+EqzqYDR;jEa
G !9oPTkZDjD
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk 7Whdh^wU%.557Isf:Uc#/`Iy]#Jmm5%
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
G !@7P?|!+m28X>!!6L
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
G !F0pn[pXq[C^PKMGDwmhp7q2l>
S !9oPTkZDjD O6"{r#}.~]Z\=4hq~sS!Q_
G !vL=1fyMqcQZ0Cp;B|m^{
G !)lS>Pu'O[A[,_I
S !aif@sYbs(!+|u^i<+SaB* tYKd}a{{nM*xl+D_?9a()LF"hA
G !>gUqtyQ_oNS
G !Hbf&iS!S
G !YZ|M(+#\xcgi
S !dY*\<[C>=S0xde:L=R GgDG*0b
S !=mx `f|dL`ajQ&QIdfjb)t;rD5kE
S !|sAHW'p4MIU%S/ #_Y_slg%+[e9
S !PMG%s!|[GtA`R@ m,UA?]=g|}zfQA)5|eZc;&<<
S !y%'X{[&/a]sc?r3=89c( ^aJ"jk]0ayCofTp:ya@)O*2{F-d_n&0@
S !])7\,d?!3WwH~wRKi%w]k3&Lr. HB1}MWuDgopx;8+rjD+
S !#'M"T[K3q#9d,X0hI',\!?P`, _57#DKM
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI +e%tZB#2U;qMR[8&j;W1
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
D !z(%Zw[+QW{V,CX4
G !vL=1fyMqcQZ0Cp;B|m^{
G !_y'=c
S !?E<M}SH3`K/ 3pV@J&o
G !^
S !%?%CoFQ+dS-k L(A6kc2(8<Y7(=f>\}M}f
S !^ eMoM9BXOO0\7i+(h=^_(cSJgf4%Ayy
S !dY*\<[C>=S0xde:L=R U-|f},`U~
S !|sAHW'p4MIU%S/ u`_N\[
G !mcGq.Ld.<#rd/?91]O0mq
G "!Q#^t8ud!4"~W0^)NTdhQ&
S !y%'X{[&/a]sc?r3=89c( I
D !q}>YnRI7H3sKq2_e0d
D !Z#|
G !|sAHW'p4MIU%S/
G !o!%rFX@gN{
G !J"x"|}Z&jn+\+khPUK[
G !GF^!:S?Tp"@g{FhCT;31
S !|sAHW'p4MIU%S/ V^wL4WG7VS4LO[
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< MEeM}QhCrqj;]b[|bH/Pg%0%[8Sg=H
S !5]qdHuwT62{ @HnJ6KmCVff(l7
S !z(%Zw[+QW{V,CX4 +@Z7qg"sMb'}\0WMO*PjHZbC:rp
S !z(%Zw[+QW{V,CX4 uA!nB)\[dhe;[CknSpcq6OYiKPwsiBi
G !(O`P@c4TIP_\`P
S !4#a!_R S[6NC|kH]nXTk`n%Jr_<f
S !)lS>Pu'O[A[,_I n@l(onwC;^72erWSbPczpb`
S "!Q#^t8ud!4"~W0^)NTdhQ& pC'KW!hp"t/A\W{k=?-ClF,U
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B gTuPi@]w42]6SX@,Or4&ckAJX(daO:
S !Ovnx]Lm]99RMm@'=h5L_ _<3=fyylUXGye#<7r~90:aPxYuKC3#{.
S !2+e&U-M+9<eyEJw}}A( iM*W]^yxESSPNh1}7V_tFT
S !0k; N52ozCIpoDl&Va(H5Yl6Te;V)h
S !9oPTkZDjD HX3"#HZ4y/HorLxdk)kSMB<H
S !hk%0^HvWIxo4k|t`t HSDUQ>;FGwQPAHJ(1)othow
D !YZ|M(+#\xcgi
S !XHeP xDg'.dP#
G !?E<M}SH3`K/
S !\=h[t zqI.xe^yk;Bm9x:--9(
D !^
G !Ovnx]Lm]99RMm@'=h5L_
D !Wg{xnbHc
S !%?%CoFQ+dS-k 5KimmcdHqlIw1l~[GMOoatcD4
S ""@eldUj0{~3 +@&n
G !3Sf!BlVM
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ eYz3\`ix1a^EZ
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, ah7aYe<e!Rs"L|Il-WW
G !bmh"7#
G !Ovnx]Lm]99RMm@'=h5L_
S !f0-\[ w|?/oB?h7]`0ZcA0wk[|A%7r+,3g\-[
S !vL=1fyMqcQZ0Cp;B|m^{ <gX!9c!&/9aQpv*SLo=I
S "(W0o7lw2y7Q2BD[}-{8D( O3M0DBgyE3v,E!vHJS!HR['oDgM!5
S !e""0f`0Tc9eTTKsGkxyK8;W 9bW^oSfWMx
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !5]qdHuwT62{
S !YZ|M(+#\xcgi !pR0)/8GDg[lS|=)adq6~Mi?X
G !pj~a
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
G !E^M53K~HZbsg#-
S !y%'X{[&/a]sc?r3=89c( =S-e!8KvX/=?"rMNW7351%-"3O
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
G ""@eldUj0{~3
S !9oPTkZDjD iZ`^!"wQ;7
G !w;7W\K5_P
S !i;E+EY/'=l0f|x~Ocl;w}o'wu 62_1i{1)AsZYn=DsR,m}+S"emG<`
G !0k;
G ""@eldUj0{~3
D !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !Z#|
S !#'M"T[K3q#9d,X0hI',\!?P`, MmMHpW36"#1]/[r+N0+rT-&8=Lb
S !.6~0eJ=h\goR*G M)Nq`Dt<O@f_Sty`J__kQvizPnM/oT
G !PMG%s!|[GtA`R@
D !PMG%s!|[GtA`R@
G !gkU>gA\L
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I ;|.9x9iyc{vi),8F'Fg9m8_`G
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< L+4
S !/t#Qao{mD[!]MP|mtpT\ah/[ ]-4luVdaEsw/r!%>4^d0xRys2b,3_
S !&A SIr.S7dPvyBw\Cl_PW%
G !y%'X{[&/a]sc?r3=89c(
S !>gUqtyQ_oNS /r<6WE5
G !?E<M}SH3`K/
G !\=h[t
G "#Z>JtdGi'i
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ ;#
S !])7\,d?!3WwH~wRKi%w]k3&Lr. *TCt@d+>~bVGOg|sWiZ/&U\
D !)lS>Pu'O[A[,_I
G !;pr+`[
G !mcGq.Ld.<#rd/?91]O0mq
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B W]gn;Zy@a)d/S/]W8!]b@+"wYd5mQ_P
G !q}>YnRI7H3sKq2_e0d
S !#'M"T[K3q#9d,X0hI',\!?P`, \nL>,HE~,bt*@v8{q\LF|C
S !=mx zEf_tU7w2jeX~W65gds&T4-I
S "#Z>JtdGi'i 8
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 9k<=|RP-="74xY0S7>S?LIpnJ;U2qBol
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
G !Ovnx]Lm]99RMm@'=h5L_
G !r^=c;p6nov?axvy1W7&R/\P!_7]iG
G !CaJ]0eDLq`<V
S !4#a!_R #KQ{y2"kE_8A3.<X}lHk
D !Z#|
G !YZ|M(+#\xcgi
S !F0pn[pXq[C^PKMGDwmhp7q2l> ^y#}Q
G !+LOu)dp<^bJYzNh1x\_+4)kpLzl81
G !*kOoV[Y>ROFn8_m9g
S !"9%>L&N|YiOCruK@(za;;+C[-64?PT Lp_h0el+No*#}sFK0"jmC
G !5]qdHuwT62{
G !Hbf&iS!S
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! 2y&UjpsRcwW/]8Ss4zIh;UUr`e+vn:4
G !uFEto+<OFdp8HOKY>s`
D !Wg{xnbHc
S !`koE*_aoi9+g~\LmD <9H2
G "#Z>JtdGi'i
S !q}>YnRI7H3sKq2_e0d q),uOKO
G !=mx
G !Ovnx]Lm]99RMm@'=h5L_
S ""@eldUj0{~3 e%.
S !bmh"7# ]mtG'[iQ<rym3/Qyx,akeb
D !lk905tl
S !/t#Qao{mD[!]MP|mtpT\ah/[ ]z!'}%3
S !#'M"T[K3q#9d,X0hI',\!?P`, `z+q^z
G !GF^!:S?Tp"@g{FhCT;31
G !z(%Zw[+QW{V,CX4
S !=mx =:i(gWh_=,1<OSi&.jxmH%y\O?_jU
D !^
G !Wg{xnbHc
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H B/PG?P)%e#sT7
S !B9TR% .#}HJm?=&Hly*p95cP
G !5]qdHuwT62{
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, Y&w6J?>1Aqc?Wt]T`7Uo4S>+vHh
G !E^M53K~HZbsg#-
S "(W0o7lw2y7Q2BD[}-{8D( pu/9`4iD-v']emodys<~2%6(m\GYvX
S !PMG%s!|[GtA`R@ ~kS/1t("lyYuQ
S !y%'X{[&/a]sc?r3=89c( =y3
S !1;q '6b<aQqI%=<PhA+iRdCgn
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !63[zA{FET]}AOPweM
S !&A w1U2KLqG);VVk2v%)M#
G !f0-\[
C
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I n\mjiJ"
S !E^M53K~HZbsg#- I#.}9?75L
D !:mQ6gt2{6{LYA8aYW
S !QGWwkP@&5bO6t 4BCzP(27UXwW"Phwcp<;Q&|Y|N&
S !S);T=?1\|/6TZP04Tq]p#kThyKzr //AU/A@H"8duH;TiO,#{Dv!SV@G
G !o!%rFX@gN{
G !`koE*_aoi9+g~\LmD
G !dY*\<[C>=S0xde:L=R
S !B9TR% 9BK3+O|g
S !KA5me![E[_sF>gT9oglFH#@Sp&3 iU~+
G !.6~0eJ=h\goR*G
G !cDU{CiX}YsSS[7q4dta{{}t
S !R%rW8gEtG('kgLK[-ne#a("1s i+\S
D !S);T=?1\|/6TZP04Tq]p#kThyKzr
S !?E<M}SH3`K/ lom`\Rzw)'y#G.`ykA;
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
S ![C.oxd%~-%%< AQhI2,q@Vl+fXKO
G !7esG>/?i\
D !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
G !w;7W\K5_P
G !2+e&U-M+9<eyEJw}}A(
S !|sAHW'p4MIU%S/ dOU,oUO
S !*kOoV[Y>ROFn8_m9g }V"d2-/nO&?wAhYvfDG2
S !#'M"T[K3q#9d,X0hI',\!?P`, d@Nlw,)AO\Z-
G !o!%rFX@gN{
S !=mx fO
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !1;q \"m)a0pEpck
S !PMG%s!|[GtA`R@ F\]}
G !bmh"7#
D !tP.0:LN'g32khC;T"Im<8S!~]|5Q?<
S !Ovnx]Lm]99RMm@'=h5L_ [iKXN@7LAMRD
S !CaJ]0eDLq`<V wS="#xWt1FPd/cw<upcfibGyF
D !#'M"T[K3q#9d,X0hI',\!?P`,
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! 1'{EC6
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ };A@+:0\IMX_="t*m!ml"d'XGMnY!
G !;pr+`[
C
S !gkU>gA\L 9:F91g-3/h+_+mmH?"%SQ16tul(0
C
S !*kOoV[Y>ROFn8_m9g QM)V(jZolUXq[y"
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
G !CaJ]0eDLq`<V
S !;pr+`[ ;-HMAw<va(@YoapVeA_cRW.}9T(A)
D !4#a!_R
S !F0pn[pXq[C^PKMGDwmhp7q2l> y*0M\3[A?y;4H1
G !z(%Zw[+QW{V,CX4
G !3Sf!BlVM
S ![C.oxd%~-%%< l-T6ER.}L
S !7esG>/?i\ ]?`W+i>'dA}8.btt[oTb
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 \SzI;m#,rYUHL(GZ"oq?;&]re}K#
G !GF^!:S?Tp"@g{FhCT;31
G !sX&=(4he46~H319mG4x.AxMm/,Oq{3H
S !M-X~r=+~[/K;kU6: ;z!+,V_pWEIsC0]Bz-kD%lpS}I
S !)lS>Pu'O[A[,_I G/4E.?
S !^ DMl\Ig4h#K(PQ0:DtN5}mUY6g+STkf
G !Hbf&iS!S
G !/t#Qao{mD[!]MP|mtpT\ah/[
S !lk905tl gCHYPo-FPTme+]avoL`6m
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
S !7esG>/?i\ xe4_IUX*K_HLG
G !gkU>gA\L
G !GF^!:S?Tp"@g{FhCT;31
D !*kOoV[Y>ROFn8_m9g
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS s6obdHHeFw*ea>{>G>Dy-td-y{2L&
G !&A
S !:mQ6gt2{6{LYA8aYW &|MI.'p8cY-{74}>BD"+i|mEf#a[u2
G !Hbf&iS!S
S !^ &4Ed4,1p
S !hk%0^HvWIxo4k|t`t WSx'ehedm)f7N=v:wPQ>1@OzjbVx9)d
G !`koE*_aoi9+g~\LmD
G !KA5me![E[_sF>gT9oglFH#@Sp&3
S !QGWwkP@&5bO6t J`5cKze5(g6+kO%m
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
S !/t#Qao{mD[!]MP|mtpT\ah/[ nxry4C
G !3Sf!BlVM
S !z(%Zw[+QW{V,CX4 ;2twXJYGR
G !D&0yQJQ^8=UD,
S !Z#| c_COQC6A0x/d+/]cU_VJm;H8Gii.pB=
G !@7P?|!+m28X>!!6L
S !\=h[t )7/kKu1@mY!T-Ap;[
G !x\1yH6WxkDN8QUpZSiSrbZhcm
G !`koE*_aoi9+g~\LmD
S !Wg{xnbHc i+E%)5*q}5XQd
G !CaJ]0eDLq`<V
G !Wg{xnbHc
G !\=h[t
G !CaJ]0eDLq`<V
G !#'M"T[K3q#9d,X0hI',\!?P`,
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX bLG8"Z
S !S);T=?1\|/6TZP04Tq]p#kThyKzr '=`K0[mWN\
G !5]qdHuwT62{
G !aif@sYbs(!+|u^i<+SaB*
S !x\1yH6WxkDN8QUpZSiSrbZhcm We%?.AL8ie,"0HVS|jUESdn137A
S !I{d_D}<,Gf kB&\d3
S !'_NK`;YJaS_G 7+rL;2AWFv8pe?Lsp)\);Dp/l{-8z`7
D !Wg{xnbHc
G !0k;
S !dY*\<[C>=S0xde:L=R n6k#Pqt"\*C`b-Syq"BK#<]l2e
S !bmh"7# !AzHWqk]vQYDwuhsRZ-`h.l9sIohJD
D !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 Cv
S !uFEto+<OFdp8HOKY>s` "cUsg3R3XFK%@J#%
S !{u?e6!wQRD_Y IH\
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX P8iBu=3SMe3L.|
S !vL=1fyMqcQZ0Cp;B|m^{ Pt7!9W2]
D !@7P?|!+m28X>!!6L
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
G !)lS>Pu'O[A[,_I
S !J"x"|}Z&jn+\+khPUK[ 'r
S !%?%CoFQ+dS-k #1FNWgM:&],5
D !aif@sYbs(!+|u^i<+SaB*
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !|sAHW'p4MIU%S/
S !E^M53K~HZbsg#- +n13&enanY;D4,n<C44K#Cs\oL(G(
S !pj~a F+#piQzk%18mX<-LGgahTA4*
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
G !bmh"7#
G !q}>YnRI7H3sKq2_e0d
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
D !e""0f`0Tc9eTTKsGkxyK8;W
G !.6~0eJ=h\goR*G
G !.6~0eJ=h\goR*G
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !CaJ]0eDLq`<V
S !bmh"7# A!ukU-oL
G !@7P?|!+m28X>!!6L
G !2+e&U-M+9<eyEJw}}A(
S !|sAHW'p4MIU%S/ GzEXOjU^tiZ]+{;&AFs7Y=(@pG#
D !;pr+`[
G !63[zA{FET]}AOPweM
S "#Z>JtdGi'i }W|c`M5
G !GF^!:S?Tp"@g{FhCT;31
G !M-X~r=+~[/K;kU6:
G !q}>YnRI7H3sKq2_e0d
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ ROla@9AAy4
D !x\1yH6WxkDN8QUpZSiSrbZhcm
S !S);T=?1\|/6TZP04Tq]p#kThyKzr 47X~)<1a#M<{
S !ke"U3u&V_*5gWT(M|0N6-mL n;2.?x4E]'{F=4g1Oh}
G !3Sf!BlVM
G !R%rW8gEtG('kgLK[-ne#a("1s
S !"9%>L&N|YiOCruK@(za;;+C[-64?PT _ps5e'A@wd,8pU2l;/W~TeG[[2't%`1
S !YZ|M(+#\xcgi l8(k->(j<
G !dY*\<[C>=S0xde:L=R
D !ke"U3u&V_*5gWT(M|0N6-mL
S !J"x"|}Z&jn+\+khPUK[ rP@*oMB%8qQ+#7w+
S !.6~0eJ=h\goR*G uO(D
G !f0-\[
S !ntoL8P}W{'vKdo'["dV AZ}.?hQ2K
S !uFEto+<OFdp8HOKY>s` ](/mU`_Q`n(13/Z(=rG7|gK!WWfeB}1
G !=mx
S !1;q |E"9w7%gNj0`<{B^]
D "#Z>JtdGi'i
G !CaJ]0eDLq`<V
D !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
G !4#a!_R
S !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI iWblEJRg1:E}<=}w|jxo0QAd=5jvOyN
G !f0-\[
S !uFEto+<OFdp8HOKY>s` tWh8kcG|W8^5pSA*J}m1u1T:N_=R!
S !I{d_D}<,Gf O'_
S !Ovnx]Lm]99RMm@'=h5L_ cSI)cn++k
G !.6~0eJ=h\goR*G
G !B9TR%
C
G !YZ|M(+#\xcgi
S !|sAHW'p4MIU%S/ L)y|oH)*
S !])7\,d?!3WwH~wRKi%w]k3&Lr. #UY3s66^
G "#Z>JtdGi'i
G !uFEto+<OFdp8HOKY>s`
S !x\1yH6WxkDN8QUpZSiSrbZhcm W0+oxCY[wi{\~ST"xtW8<S'|dgJp/:\
S !?E<M}SH3`K/ AYKkY-T/3_1'K
G !,X\_]lqi2+Vka!5}\e)g(@wFO
S !?E<M}SH3`K/ )I}/3p\i^tG`/F/+l{g'@8jG
G !2+e&U-M+9<eyEJw}}A(
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG npQ*b{}9+CM]7}_Wbr"hDc
S !VGqA_ur7H4T#|jD@>01/ b[%@9|Cc}=sY|
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
G ""@eldUj0{~3
G !+LOu)dp<^bJYzNh1x\_+4)kpLzl81
S !Hbf&iS!S Gb5a,0aUVJ`\NSu}\Gesocmog;DW31
G !?E<M}SH3`K/
S !mcGq.Ld.<#rd/?91]O0mq ,e"N-_kx'H
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B O{DU|sF{TDC!Y(z@UlcIx+Lt6L{-W
S !3Sf!BlVM ~{=`9>Q6TkCVQI*Iv+8yR{
S !>gUqtyQ_oNS (MyODR"
S !aif@sYbs(!+|u^i<+SaB* Co)%^]]k"hO(O+-+o\wJ[''G[kd[e
S !=mx T+syRd
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 P8ZTjp78>14Q/A*I32w[0lW,&|9&uaq
S !{u?e6!wQRD_Y '\-tOZ
S !hk%0^HvWIxo4k|t`t L.Q
S !uFEto+<OFdp8HOKY>s` "%Y+%-t#_e>;S/=D
G !63[zA{FET]}AOPweM
D !1;q
G !B9TR%
S !QGWwkP@&5bO6t Re\GN:Y@.kc<t9
S !&A 11}4*|'&{(`LxY
G !/t#Qao{mD[!]MP|mtpT\ah/[
D !|sAHW'p4MIU%S/
S !>gUqtyQ_oNS L7udDD>&>J/c=\H&wUm3vYyC.
G ""@eldUj0{~3
G !9oPTkZDjD
S !XHeP iE1U.-*WztHqW)7wu@
S !0k; `![,eMlRJT)_)
G !gkU>gA\L
S !9oPTkZDjD `>z{;T%c}k=y^jE87Py]"@
G !B9TR%
S !y%'X{[&/a]sc?r3=89c( zs~CLp=o-=cRbe{~0w^O].;iou/K~Zo
G !gkU>gA\L
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< N0s/PvyP<jF@zVget"3+i
D !])7\,d?!3WwH~wRKi%w]k3&Lr.
G !&A
G !:mQ6gt2{6{LYA8aYW
G !dY*\<[C>=S0xde:L=R
G !cDU{CiX}YsSS[7q4dta{{}t
S !(O`P@c4TIP_\`P u
G !hk%0^HvWIxo4k|t`t
G !F0pn[pXq[C^PKMGDwmhp7q2l>
S !B9TR% b#t~zgEc`c/]V9SX5xv#RMZ4
G !q}>YnRI7H3sKq2_e0d
G !vL=1fyMqcQZ0Cp;B|m^{
D !VGqA_ur7H4T#|jD@>01/
D !\=h[t
S !.6~0eJ=h\goR*G =o*CY,`,}9,Ni|_\OISX0;
S !:mQ6gt2{6{LYA8aYW A{&XT@2+|a
G !1;q
G !@7P?|!+m28X>!!6L
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !uFEto+<OFdp8HOKY>s` D{@jztp<yq
G !J"x"|}Z&jn+\+khPUK[
G !E^M53K~HZbsg#-
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS nfy}iUa)V2G8nI]'`/0
S !QGWwkP@&5bO6t (CYnP8AuHx&p*Q'%\;!79L3*CF?2\3
G !J"x"|}Z&jn+\+khPUK[
K
S !?E<M}SH3`K/ :_&4i~4jD/3t3h<<MKy.
S !_y'=c Cyq]+xlf'D8PmndsJA5ufS3g41ka&
G !hk%0^HvWIxo4k|t`t
S !f0-\[ uGr=+C?(A|)4X
G !^
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 +KO&w'{9by)U]\!CrbPC
S !i;E+EY/'=l0f|x~Ocl;w}o'wu 0PQed]PaCH@xJ(TR[-J7\(N&oY?4i
S !M-X~r=+~[/K;kU6: 2w]B4cwXm_AG>iCAtwm8
G !M-X~r=+~[/K;kU6:
S !?E<M}SH3`K/ |d{2//VcUhb=G;8T-3i
S !Ovnx]Lm]99RMm@'=h5L_ aW'!C*\}Q)XUGS,t@+YKtgE
D !/t#Qao{mD[!]MP|mtpT\ah/[
G !w;7W\K5_P
S !PMG%s!|[GtA`R@ h:qy8(?9^*tZ
G !pj~a
G !1;q
G !;pr+`[
G !KA5me![E[_sF>gT9oglFH#@Sp&3
S !7esG>/?i\ k)tM8P,K+[,=d;e[,
S !8t78Qg W7U
G !CaJ]0eDLq`<V
G !{u?e6!wQRD_Y
S !XHeP 1kZat2cOA4?()1ud7[f\p
G !=mx
G !1;q
G !|sAHW'p4MIU%S/
S !?E<M}SH3`K/ }={wQ,PW*T1oA;_d"'hs1>=v9w=8c~
S !f0-\[ 2{8`Y4`[mF
S !1;q k(?*.cF-W{xgi<%O
D !tP.0:LN'g32khC;T"Im<8S!~]|5Q?<
S !9oPTkZDjD R?@I/)|KV
S !R%rW8gEtG('kgLK[-ne#a("1s |ds<)rL%\%{V;=5^jay3n:U4+-aK;*5
G !bmh"7#
S !=mx >YN]n
S !f0-\[ a%dzJSjh
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< ]-46NRsd(TbdE^OqC8!I2y
S !pj~a ym"-@'!z+7EvJl0eQhXNmu6P99eOb
S !y%'X{[&/a]sc?r3=89c( ]4keeCZf
D !&A
S !i;E+EY/'=l0f|x~Ocl;w}o'wu v`8}I:w.kck5e2[8RT
S !8t78Qg ha^_=N@E!Yo=lq,Xo%hkAO^(nl~[dOF
G !VGqA_ur7H4T#|jD@>01/
S !S);T=?1\|/6TZP04Tq]p#kThyKzr ^}O@c_DV>,z&9J6itl_0s.c@:o\C
S !Hbf&iS!S 'NF|@);7;03RI)HlO+bC)|x}P%T
S !KA5me![E[_sF>gT9oglFH#@Sp&3 )Tr"pJwP>I#Cp{Chy+Ja
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 >
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! /B,n/\gc*><_#(X
G !I{d_D}<,Gf
G !q}>YnRI7H3sKq2_e0d
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
S !o!%rFX@gN{ sCga2
D !,X\_]lqi2+Vka!5}\e)g(@wFO
G !?E<M}SH3`K/
G !@7P?|!+m28X>!!6L
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !GF^!:S?Tp"@g{FhCT;31
G !o!%rFX@gN{
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 (KH^}xS9/?"1js]qk.[|Vte)?=#
S !S);T=?1\|/6TZP04Tq]p#kThyKzr x%/"f`7ym4S?YNd|^l
S !o!%rFX@gN{ _.N)mJjehNvC.7BetHq7gO>
S !:mQ6gt2{6{LYA8aYW !q[
S !3Sf!BlVM kumO7D?f+P7lwp
K
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !GF^!:S?Tp"@g{FhCT;31 4*T^,4e@DBpGbw'Yo
S !#'M"T[K3q#9d,X0hI',\!?P`, u]gpXW.WN@]
G !hk%0^HvWIxo4k|t`t
G !5]qdHuwT62{
G !(O`P@c4TIP_\`P
S !D&0yQJQ^8=UD, [}G}#uo8|
G !q}>YnRI7H3sKq2_e0d
G !Hbf&iS!S
G !y%'X{[&/a]sc?r3=89c(
G !f0-\[
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B d'!WnaVrmfTf75,XsEXf;7
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
S !\=h[t #S{OY7wOo_](p8a
D "'"HW?^DwnE-a+!jAS(\p^)S!(xk
S !z(%Zw[+QW{V,CX4 "L@(R[k33xP;S
S !R%rW8gEtG('kgLK[-ne#a("1s Mg3T{Y0{>F1lJ-0CS}?eFv3h,
G !@7P?|!+m28X>!!6L
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
G !0k;
G !o!%rFX@gN{
G !uFEto+<OFdp8HOKY>s`
S !.6~0eJ=h\goR*G (,|b;}/0W#@bD
S !>gUqtyQ_oNS L)NPMg?7a7hW*PnQY}
G !e""0f`0Tc9eTTKsGkxyK8;W
G !gkU>gA\L
S !@7P?|!+m28X>!!6L yfhX%2=!#IX\qLZljUS_[:DE
G !,X\_]lqi2+Vka!5}\e)g(@wFO
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 ULv~W\"\3.O-T:E'])SikB<UgyU0,4!
S !'_NK`;YJaS_G Y5<H-.
S !9oPTkZDjD .Nzpovepi5[yaI[&
S ![C.oxd%~-%%< B
S !1;q \w(UU=
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
S !cDU{CiX}YsSS[7q4dta{{}t q%/@6`l,8T2)|"Ea=G?p
S !|sAHW'p4MIU%S/ Kg,YM;q%PhD[=My;JKJ6h
G !vL=1fyMqcQZ0Cp;B|m^{
D !Ovnx]Lm]99RMm@'=h5L_
G !Wg{xnbHc
G !Wg{xnbHc
S !e""0f`0Tc9eTTKsGkxyK8;W 6@EMG8)e`vLkZM8Yzo#pB%!UA
G !_y'=c
S !\=h[t iPsXh6j
G ![C.oxd%~-%%<
S !Hbf&iS!S AzXu/ppDL@5vq<AxSe[R
G !w;7W\K5_P
S !YZ|M(+#\xcgi UI#\#HWlEIZKe:)(0L.^x_
D !"9%>L&N|YiOCruK@(za;;+C[-64?PT
D !PMG%s!|[GtA`R@
G !M-X~r=+~[/K;kU6:
S !aif@sYbs(!+|u^i<+SaB* .:&n\MU%DZr[h'`g!/CeA<wO"V)A3>E
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
S !=mx 9S;OuFmz}6=vWU+
S !3Sf!BlVM h2l?eB
S "#Z>JtdGi'i g^X8aqY0{<~.W5
D !e""0f`0Tc9eTTKsGkxyK8;W
S !5]qdHuwT62{ -/]8:y\e_f,oW(Mo~
G !_y'=c
G !uFEto+<OFdp8HOKY>s`
S !4#a!_R ({9skxhPhqA
S !hk%0^HvWIxo4k|t`t TZX}0hwHUs,`epS!8mh!g`__;%Fo|
S !VGqA_ur7H4T#|jD@>01/ Ma5QW5d.,#+>X4Q
S !I{d_D}<,Gf TqP_%V?ay%8MP
G !/t#Qao{mD[!]MP|mtpT\ah/[
D !YZ|M(+#\xcgi
S !gkU>gA\L y<[WjPf\+qN>Q?!\[ar2n45No
S !S);T=?1\|/6TZP04Tq]p#kThyKzr qm7uP<%,GFjoi
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< hV\D4Po
G !pj~a
G !])7\,d?!3WwH~wRKi%w]k3&Lr.
S !gkU>gA\L <Ck~vhaSM8-vH?HbG]0s+
S !1;q {lo'frF`O1Q+
G !5]qdHuwT62{
S !}+0U4gAuqWMk6"hG}{+;e?(=VT\[ :.
S !9oPTkZDjD `I(MgX1W[^)[d.-Ti7-#f
S !S);T=?1\|/6TZP04Tq]p#kThyKzr SC2;3e6+ZtJ
G !gkU>gA\L
S !f0-\[ )ki{TU~m`)
S !bmh"7# RHTq6!,Q`H<?
S !(O`P@c4TIP_\`P >|6"K~ci_]5;*'=Y/G~]|ZO
S !4#a!_R 5Mof/{}D
G !;pr+`[
D !sX&=(4he46~H319mG4x.AxMm/,Oq{3H
S !_y'=c S{=t
G ""@eldUj0{~3
S !XHeP +L"9P!5wb-B.ao]EK}_=H8@neACcWQe8
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
S !XHeP Eg1nSewuhXMXB*m3
S !YZ|M(+#\xcgi h*/Xs4FUKk/9CCSA'X<G
S !Wg{xnbHc ~O;QX&eg`0-3`,"kNrKmd
S !*kOoV[Y>ROFn8_m9g +F4l#;zZ<
G !4#a!_R
S !e""0f`0Tc9eTTKsGkxyK8;W Qk;S5j7c+axy
G !=mx
S !Ovnx]Lm]99RMm@'=h5L_ Q'[GKHd+)R
G !hk%0^HvWIxo4k|t`t
S !{u?e6!wQRD_Y E3?DB
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk K|mur%qXYx|R2T]QB/`}[B)vB9;YH.m`
S !i;E+EY/'=l0f|x~Ocl;w}o'wu !py]c!Q88_efgO{vvI8~P0K=LRI9IiG
S !Wg{xnbHc l}UQL9YdX7luUQwaDD^(34Pw!^C(E4
S !7esG>/?i\ ~3e<t1E9Kow/aF
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
G !tP.0:LN'g32khC;T"Im<8S!~]|5Q?<
S !=mx G9rhIP8S,4|q!Xl
S !q}>YnRI7H3sKq2_e0d I*(pe?~L{cQ
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 :61kTO)rH(_Re/)p
G !e""0f`0Tc9eTTKsGkxyK8;W
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !YZ|M(+#\xcgi
S !,X\_]lqi2+Vka!5}\e)g(@wFO O{Eh]#tk]"Ceq-&yc@M*pq@&!G!1
S !2+e&U-M+9<eyEJw}}A( ?u`G
G !gkU>gA\L
S !pj~a 1HoK;tnO=0W;md
D !2+e&U-M+9<eyEJw}}A(
S !mcGq.Ld.<#rd/?91]O0mq [mf"Nq|`~qh(ig(P)Sl=ck-L
S !gkU>gA\L A@7-q)t5,S
S !5]qdHuwT62{ 1^w#qW5{WwKp`iEMc"/9SC
S !&A +?DGn9Gi[p6K3*T]Z5|3!Jxpa`}xE,+5
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
G !KA5me![E[_sF>gT9oglFH#@Sp&3
S !cDU{CiX}YsSS[7q4dta{{}t }a.#/{Ijix~3"mc:8ryeWs#8
G !/t#Qao{mD[!]MP|mtpT\ah/[
D !B9TR%
S !D&0yQJQ^8=UD, Cbs7iM\\A>9~@
G !:mQ6gt2{6{LYA8aYW
G ""@eldUj0{~3
S !%?%CoFQ+dS-k cgT;1Az=uJ.F;Q
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! pTmuj9Q*/_YhK^d,
S !`koE*_aoi9+g~\LmD N(.oBZ&
S !#'M"T[K3q#9d,X0hI',\!?P`, Y44
G !>gUqtyQ_oNS
S !cDU{CiX}YsSS[7q4dta{{}t <5_(Ox08sC18At<0ofUIhcGItp\hZ
S !`koE*_aoi9+g~\LmD 5m|D%{=t}.7=
S !q}>YnRI7H3sKq2_e0d a(H@W<EDP
D !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
S !`koE*_aoi9+g~\LmD c,tkSmb,u++dV(gM
G !3Sf!BlVM
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
G !e""0f`0Tc9eTTKsGkxyK8;W
S !:mQ6gt2{6{LYA8aYW +E7@I'M*C@~xA\So"@e52mow>HH}+4[K
S !y%'X{[&/a]sc?r3=89c( CCimY([2z05X~2q
S !E^M53K~HZbsg#- eKh=Ca#I2@P~H
S !.6~0eJ=h\goR*G @wc]QhJVQ\ncR*kpK`8YK8@(:"
G !>gUqtyQ_oNS
G !XHeP
S !uFEto+<OFdp8HOKY>s` M+!BWW@S2[KK>I
G ""@eldUj0{~3
S !w;7W\K5_P 9Ao4_X]EI5kV5`N##O
S !lk905tl bb>xu~
K
S !3Sf!BlVM CJyypXlo?@0-iMEL|S(G]k+]!%zQWGQ]
D ""@eldUj0{~3
S !VGqA_ur7H4T#|jD@>01/ D
S !i;E+EY/'=l0f|x~Ocl;w}o'wu wDO]0!DBDkl@6dI!EgvU<W
S !q}>YnRI7H3sKq2_e0d to,KX
S !?E<M}SH3`K/ W_+42
G !dY*\<[C>=S0xde:L=R
D !#'M"T[K3q#9d,X0hI',\!?P`,
S !i;E+EY/'=l0f|x~Ocl;w}o'wu lX`2'-a[78C<#C
S !8t78Qg ?9Qz,K)=uD
D !pj~a
S !x\1yH6WxkDN8QUpZSiSrbZhcm ei#Cv>Jmd~[Um5Eiq0mq/JTee
S !4#a!_R h<Q4ZDT?Y<hEh6I=yiY<L5>?\CmW5&
S "(W0o7lw2y7Q2BD[}-{8D( H0_jR.'@<
C
G "%p
G !*kOoV[Y>ROFn8_m9g
S !w;7W\K5_P kJzS8y""z,y'5<@AU3,'e@Uh#P#(
S !KA5me![E[_sF>gT9oglFH#@Sp&3 uV`IU8Jk`k@%NUESAB}d8E)4[hQ%#<
S !x\1yH6WxkDN8QUpZSiSrbZhcm j_?yqDpmW
S !?E<M}SH3`K/ @@#z}mf2XGA?EmCY!7MdZkOH8-;]S
S !0k; aI`ihTE~gWyu;!uLkDEg7T/acM:nO
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
S !ntoL8P}W{'vKdo'["dV N
G !GF^!:S?Tp"@g{FhCT;31
G !PMG%s!|[GtA`R@
K
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
S !aif@sYbs(!+|u^i<+SaB* GHA
G !63[zA{FET]}AOPweM
D !>gUqtyQ_oNS
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !KA5me![E[_sF>gT9oglFH#@Sp&3
D !1;q
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< OT%4Y[MzD9+lYKo<2[Tb47(<
G !mcGq.Ld.<#rd/?91]O0mq
S !Z#| ;]^:r;\o7^c"@R^QKP_-MW
G !vL=1fyMqcQZ0Cp;B|m^{
G !;pr+`[
S !/t#Qao{mD[!]MP|mtpT\ah/[ lVu="sw:"^[:7)K=Kk_Guqs|/Yqs.s
G !&A
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H \IOCIis~_<Gj=U{)ouk<3kvLr\''<
S !y%'X{[&/a]sc?r3=89c( q_tg]?:u0TIX:wX*}f5Dz#NElN
S !M-X~r=+~[/K;kU6: +1tWop+8x=NE],%?>edVC
D !"9%>L&N|YiOCruK@(za;;+C[-64?PT
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
S !x\1yH6WxkDN8QUpZSiSrbZhcm 7'Etj
S !QGWwkP@&5bO6t B5
G !TZViq1p;A9tDakTC#DsuyP
G "%p
S !hk%0^HvWIxo4k|t`t #c%]OL&5lV:y
S !ntoL8P}W{'vKdo'["dV US5//,m!Gx`EDn!Z
S !q}>YnRI7H3sKq2_e0d \o1;]lA=REzr|'U
D !uFEto+<OFdp8HOKY>s`
S !e""0f`0Tc9eTTKsGkxyK8;W /L\r9W#B
D !F0pn[pXq[C^PKMGDwmhp7q2l>
S !B9TR% ^`yqwa:
G !>gUqtyQ_oNS
S !63[zA{FET]}AOPweM cC
S !z(%Zw[+QW{V,CX4 8WLTGCo`LUiH^
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 `Upu%<g'7!"7*,)D`v<S#*h=%w&
G !vL=1fyMqcQZ0Cp;B|m^{
S !_y'=c A
G !PMG%s!|[GtA`R@
G !Z#|
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
G !o!%rFX@gN{
G !D&0yQJQ^8=UD,
S !2+e&U-M+9<eyEJw}}A( I5
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H p
S !GF^!:S?Tp"@g{FhCT;31 V}I@@od0HsS9*<[
G !uFEto+<OFdp8HOKY>s`
S !])7\,d?!3WwH~wRKi%w]k3&Lr. 9BSGi"L)a#su?=GNm71"W[I6&H
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
S !TZViq1p;A9tDakTC#DsuyP Sc+HFOTkQ{"aT#!\mc0\@"TC?
S !@7P?|!+m28X>!!6L 2)r540yoX:"Q'?Agr5MkH`jy\?gp3X!
S !@7P?|!+m28X>!!6L ~HefS:U&s@UN2`jgl0r\*J
G !F0pn[pXq[C^PKMGDwmhp7q2l>
S "!Q#^t8ud!4"~W0^)NTdhQ& 8SgS]6YAx;4M<s%9]65'#XH/r
S !_y'=c oGvwh7|,0G_P{GO7]Kp
S !8t78Qg =w
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS cb
G !63[zA{FET]}AOPweM
D "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
D !2+e&U-M+9<eyEJw}}A(
S !PMG%s!|[GtA`R@ j+PYlP#oHhC4Y<Vk\(<]m52nOS@{uaf5
S !!xk/0Gjvk[6Y,Yi%1~I3TS\24#! GQO[?wE]`"C
S !Wg{xnbHc [M?u7I<NQip}E1W%;+|ExL1soP')(W&u
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B 2WID^3.UK
D !z(%Zw[+QW{V,CX4
G !hk%0^HvWIxo4k|t`t
G !?E<M}SH3`K/
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
S !ke"U3u&V_*5gWT(M|0N6-mL t
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
G !3Sf!BlVM
S !\=h[t e/.'q69#Dd'LC/hUIwu1"|0'\!Dy!ND
S !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~ 5|N#5p8'%<<
G !1;q
G !Wg{xnbHc
D !#'M"T[K3q#9d,X0hI',\!?P`,
S !QGWwkP@&5bO6t wEB'\p+
D !M-X~r=+~[/K;kU6:
G !^
G !sX&=(4he46~H319mG4x.AxMm/,Oq{3H
G !/t#Qao{mD[!]MP|mtpT\ah/[
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX )<,|Ez4)l9&?%=O
G !2+e&U-M+9<eyEJw}}A(
S !f0-\[ d+5/;W@hj7aam?^#CKBen[[P=5E,
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
G !E^M53K~HZbsg#-
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H K0j7-\-6iY[1x,SKS['}kc5
S !aif@sYbs(!+|u^i<+SaB* {\tMrqZ|a,.]q7]
S !lk905tl co,0Dt|"AyGxF(
S !^ GPcM_n;
K
G !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
S !(O`P@c4TIP_\`P he+|3j
G !.6~0eJ=h\goR*G
G !>gUqtyQ_oNS
S !J"x"|}Z&jn+\+khPUK[ 6n1+%K'@j'cwgq\z,00W(8O6~1@O1Q
S !z(%Zw[+QW{V,CX4 O16*t)w,M!C9MG.a?HsbX>ujbtyc
G !|sAHW'p4MIU%S/
S ![C.oxd%~-%%< A6xoIkt{D"w=n
S !D&0yQJQ^8=UD, MNo,,w}z7g@2{wE
D !aif@sYbs(!+|u^i<+SaB*
G !(O`P@c4TIP_\`P
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 oA\d;(D`@sc{i;:J7x:MYp1_%xS?>
S !{u?e6!wQRD_Y 664,,/gQDe%&
S !3Sf!BlVM j*#
G !R%rW8gEtG('kgLK[-ne#a("1s
G !pj~a
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX E
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 I9!"7!:
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
G !PMG%s!|[GtA`R@
S !o!%rFX@gN{ =D5KasA*'u5#"N+-"
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, dEuf*8%-[z0N!lax#AO@W,b/S,
S !ntoL8P}W{'vKdo'["dV I%?q#]9+BdGs#iJ.UsNW
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< JyepZ?D(x=E{/'|cyaa>MqpHdOI
S !Wg{xnbHc =cx9W
S !D&0yQJQ^8=UD, ms)S)q\&A4,`uMHGg=13pt97i#Avo
S !Hbf&iS!S `XS#cWX
G !/t#Qao{mD[!]MP|mtpT\ah/[
S !pj~a Qu\^-mTQlnE?U,cEjOZ<9je]d?'+T
S !B9TR% >sGzJ
S !F0pn[pXq[C^PKMGDwmhp7q2l> ,jolfiY0OOQJh`hp5m>HEAK%"L
S !.6~0eJ=h\goR*G 'U~U9Xw.5!m89/{HBhDccC
G !B9TR%
D !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !|sAHW'p4MIU%S/ SdSUplnXugK(]o)=NXU;FU{\p~|W!\1
D !cDU{CiX}YsSS[7q4dta{{}t
G !Hbf&iS!S
S !63[zA{FET]}AOPweM ,lb5DCa/"[O'
G !F0pn[pXq[C^PKMGDwmhp7q2l>
G !I{d_D}<,Gf
S !Z#| yX58#0A-IXfIoMc-}m8_X~y(=c-7B|
G !E^M53K~HZbsg#-
S !e""0f`0Tc9eTTKsGkxyK8;W ^M1mB
G "!Q#^t8ud!4"~W0^)NTdhQ&
G !(O`P@c4TIP_\`P
G !Ovnx]Lm]99RMm@'=h5L_
S "#Z>JtdGi'i ;Z3\%qE7dRdKRQ'iUwP;K_1pIhikYkF
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk _Y65PWc/
D !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
S !B9TR% L[l`)?lZk(vhf
S !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~ h)a--(d?M-?\[1"j%`d+
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< ,!:%5mq
G !hk%0^HvWIxo4k|t`t
G !=mx
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !GF^!:S?Tp"@g{FhCT;31 E+K7*CI<;I[)-yj/"7,Evxo
G !y%'X{[&/a]sc?r3=89c(
S !`koE*_aoi9+g~\LmD Ql'Z{bI(+UsYLKt(AN
S !x\1yH6WxkDN8QUpZSiSrbZhcm R<!si#%x7<pd\!MU
S !9oPTkZDjD YWmWBl^
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H 7&4bwJ%w0|aI=]cp@
C
G !)lS>Pu'O[A[,_I
G !gkU>gA\L
G !)lS>Pu'O[A[,_I
S !XHeP 7-aSGE~8x-|x8
S !&A @ejg(K!pz1A&pZ@t
S !VGqA_ur7H4T#|jD@>01/ 3DtA+@L|Anm@S+ZD.
D !ke"U3u&V_*5gWT(M|0N6-mL
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
G !CaJ]0eDLq`<V
G !9oPTkZDjD
G !4#a!_R
D ![C.oxd%~-%%<
G !?E<M}SH3`K/
G "#Z>JtdGi'i
S !0k; #C*5*TSXXT!hsZu
G !,X\_]lqi2+Vka!5}\e)g(@wFO
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ {3Xw,6-#
S !)lS>Pu'O[A[,_I UQ)z4Kk#@(uC0ny;p`CyOk
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H \&MN\9T04:Aw|ngn@M99|<G_big8]JK
G !_y'=c
S !/t#Qao{mD[!]MP|mtpT\ah/[ P
G !*kOoV[Y>ROFn8_m9g
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
G !>gUqtyQ_oNS
S "(W0o7lw2y7Q2BD[}-{8D( SREm:Zo<H7\s2=/,;zH[X|
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
S ""@eldUj0{~3 gK
S !^ Y13EI.nu"H'~Lo]D4Sp)pc;7o!xiN]B
G !cDU{CiX}YsSS[7q4dta{{}t
S !2+e&U-M+9<eyEJw}}A( D9JWWMAB_!D^,A\]:Z3&e<OK@
C
S !5]qdHuwT62{ -K+PSOCjKf2jIjC
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
S !2+e&U-M+9<eyEJw}}A( KwFL,
S !;pr+`[ `rd^X:,!MboO#(cbk|;1c#j;SP6
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
D !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
D !;pr+`[
S !`koE*_aoi9+g~\LmD @jQWE~/%3)WmDuHVV8T
G ""@eldUj0{~3
S !z(%Zw[+QW{V,CX4 p3P/5Zz]u:n@!C_>wMX#Z
G !4#a!_R
S !S);T=?1\|/6TZP04Tq]p#kThyKzr 9`wwE;/
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, yME
S !gkU>gA\L v-Ay}DX;GsU|k0OPP,!
G !lk905tl
G !?E<M}SH3`K/
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
G !9oPTkZDjD
S !?E<M}SH3`K/ wk_3uW}y`
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
D !I{d_D}<,Gf
G !<T3^AD3X+TOkBa4E>7>iSPoDGlc)sI
S !])7\,d?!3WwH~wRKi%w]k3&Lr. lL'exPmO6"Ac#x;z|PM,SR;
S !)lS>Pu'O[A[,_I an21-8bI"
D "#Z>JtdGi'i
G !J"x"|}Z&jn+\+khPUK[
S !2+e&U-M+9<eyEJw}}A( u;-6&ms:Z5dWOW
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
G !dY*\<[C>=S0xde:L=R
G "#Z>JtdGi'i
G !1;q
G !2+e&U-M+9<eyEJw}}A(
G !o!%rFX@gN{
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
G !z(%Zw[+QW{V,CX4
G !aif@sYbs(!+|u^i<+SaB*
S !o!%rFX@gN{ UiW{=}|!oTAo>C"
G !#'M"T[K3q#9d,X0hI',\!?P`,
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
S !%?%CoFQ+dS-k V
S !:mQ6gt2{6{LYA8aYW 7u^[fslJ5
G !x\1yH6WxkDN8QUpZSiSrbZhcm
G ![C.oxd%~-%%<
D !o!%rFX@gN{
S !8t78Qg WsrgMSaT>u
D !4#a!_R
G !_y'=c
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
G !F0pn[pXq[C^PKMGDwmhp7q2l>
S !*kOoV[Y>ROFn8_m9g wSix{#bdS#?1srR.Eh#GwdwB
G !f0-\[
S !R%rW8gEtG('kgLK[-ne#a("1s !o"aJ#S<nGhbd`~&GT">tB&*
S !|sAHW'p4MIU%S/ w6k<Zr5*]@,OTA/Ami@~2Vh||otl;
S !i;E+EY/'=l0f|x~Ocl;w}o'wu {G@i5+:Vy3dEKKC
G !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX
S !0k; XNr/I&h#|^/fbcio<{IX(;r<Y61
S !R%rW8gEtG('kgLK[-ne#a("1s !7Bu[w%eo`s=]&
G !])7\,d?!3WwH~wRKi%w]k3&Lr.
G "%p
S !dY*\<[C>=S0xde:L=R N=N}'(V~Fx%#_{tq;pf
S !,X\_]lqi2+Vka!5}\e)g(@wFO -C
S !cDU{CiX}YsSS[7q4dta{{}t o4\wL
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
G !y%'X{[&/a]sc?r3=89c(
C
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ 5]1)g1d
S !q}>YnRI7H3sKq2_e0d U2!QBelZg*
S !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I >SIr|3f%vmry,s[1oP5Q@"
G !VGqA_ur7H4T#|jD@>01/
G !Z#|
S !ke"U3u&V_*5gWT(M|0N6-mL #%4O~7
G !_y'=c
G !\=h[t
S !dY*\<[C>=S0xde:L=R z;YR#\@U0\+b|gH;<
S !ntoL8P}W{'vKdo'["dV lGLab9p?\T9i78HPyiWM2)Tg
S !QGWwkP@&5bO6t ah@M
S !>gUqtyQ_oNS C6k!x"5p5@mlh-3_/Af7s`C>P(@>=
S !:mQ6gt2{6{LYA8aYW W[-]Mgc1X}&\;B+!*uo
S !mcGq.Ld.<#rd/?91]O0mq ;qp4`YL_T3t:[;(i8L%t#QE*C]
S !QGWwkP@&5bO6t Ba7*'%-qvWQXY;e=p1(D,0/
S !*kOoV[Y>ROFn8_m9g gt-<zDUxT~G@Z+dJ?g-G3bZsuy+
G !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
G !TZViq1p;A9tDakTC#DsuyP
S !;pr+`[ be(mw,.gXx?Yjhxv@4*}2]p\x{|-k
D !&A
G !dY*\<[C>=S0xde:L=R
G !cDU{CiX}YsSS[7q4dta{{}t
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
S !0k; M9yz80
G !4#a!_R
S !%?%CoFQ+dS-k ]UxO47f`bM't'e9G+FM*`
S !5]qdHuwT62{ ]Bqk1E)
S !o!%rFX@gN{ O8JB\ws
G !&A
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 WEec>ZM.T~cf2
G !Z#|
G !:mQ6gt2{6{LYA8aYW
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< }<*.8<_K(v
S !uFEto+<OFdp8HOKY>s` p+Z}|gIK;w,)JV&NYQD
G !vL=1fyMqcQZ0Cp;B|m^{
S !D&0yQJQ^8=UD, U{i=<p_7
S !>gUqtyQ_oNS "gb+k[M|x,xN3@<x
S "!Q#^t8ud!4"~W0^)NTdhQ& UeI]5Y~;z8%:u0<
S !63[zA{FET]}AOPweM gW;g%fU47{%-Os)4`_~!Vh9VoXg"uGsg
G !Hbf&iS!S
G !mcGq.Ld.<#rd/?91]O0mq
S !XHeP 5Cq{;K75di_A%G6<%St`9a:ssoem`>z
S !KA5me![E[_sF>gT9oglFH#@Sp&3 Wn,DP)
S !_y'=c 9)c6V/y*=j)t*M31v/WXu1
S !^ 6Wlo8m}M5iHG)=
G !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B
S !&A y_;W-Ao3[O'B;mU
G !4#a!_R
S !:mQ6gt2{6{LYA8aYW ,?F9a^`.x.!&6(aWspRpRWT=
G !f0-\[
G !&A
S !E^M53K~HZbsg#- tP%{|]lQau7?P7^f}PutO]m
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !D&0yQJQ^8=UD, k{=0
S !>gUqtyQ_oNS a#Lb<ZZxGe+I~muHPux9q9
G !?E<M}SH3`K/
S "(W0o7lw2y7Q2BD[}-{8D( *<V61~Q{trm
S !TZViq1p;A9tDakTC#DsuyP 4kCL.|&E1D\/'c5/Z"}AX
S !Wg{xnbHc 8-r})@h;.Y2\C/`5wN?R<fZ|oy-K}cj
G !TZViq1p;A9tDakTC#DsuyP
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
S !*kOoV[Y>ROFn8_m9g h,A?{yc'4a`sH{
D !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
S !*kOoV[Y>ROFn8_m9g aVWQjWolceK(.%]c/
G !cDU{CiX}YsSS[7q4dta{{}t
S !{u?e6!wQRD_Y 0GD++H68Q
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 ho&@II9UyaPvw^]f+l"o{my,/DwZ-ns4
G !PMG%s!|[GtA`R@
G !VGqA_ur7H4T#|jD@>01/
D !CaJ]0eDLq`<V
G !GF^!:S?Tp"@g{FhCT;31
S !7esG>/?i\ SD~RW*/EB_`7dc8CdQ"%_;Q@d07T)y
G !Wg{xnbHc
S !*kOoV[Y>ROFn8_m9g :~um8
S !I{d_D}<,Gf :WDS0P(@]Ej=74eq
S !*kOoV[Y>ROFn8_m9g lj
D !0k;
G !5]qdHuwT62{
S !q}>YnRI7H3sKq2_e0d P)qO#:hLp_F2ryZ8YUP70OqzX]
G !QGWwkP@&5bO6t
S !:mQ6gt2{6{LYA8aYW (E%J:N%:y<`a4,;
S !w;7W\K5_P tc0dXC@=uHC\
D !i;E+EY/'=l0f|x~Ocl;w}o'wu
G !E^M53K~HZbsg#-
D !1;q
S !x\1yH6WxkDN8QUpZSiSrbZhcm o]p,6XT"h]oX'We{"(c!
G !E^M53K~HZbsg#-
G !7esG>/?i\
D !1;q
G !|sAHW'p4MIU%S/
D !w;7W\K5_P
G !bmh"7#
S "(W0o7lw2y7Q2BD[}-{8D( >S/|d1OQgg4bMI|
G !Hbf&iS!S
S !`koE*_aoi9+g~\LmD Gw]|
D !GF^!:S?Tp"@g{FhCT;31
D !#'M"T[K3q#9d,X0hI',\!?P`,
S !#'M"T[K3q#9d,X0hI',\!?P`, f=tv*XRr4!f\
G !aif@sYbs(!+|u^i<+SaB*
S !N8Mwmd&``fqzuIQ^Pt!K.pqdh/?fV%B n|(,oVo")B
S !x\1yH6WxkDN8QUpZSiSrbZhcm ?f\'H?aA?vo*^z'_(6.yFI}Z`,@.
D !YZ|M(+#\xcgi
G !x\1yH6WxkDN8QUpZSiSrbZhcm
S !tP.0:LN'g32khC;T"Im<8S!~]|5Q?< s=AxF84}
S !63[zA{FET]}AOPweM E`TMcI-Ix'%(pV)#D*,/XS
D !Z#|
S !?E<M}SH3`K/ >2+?HeT{fNgxp|4M0R~{Cn5]R[
S !f0-\[ 4S9qqN(j*_\KmqfxVg32(|i[T3yvqgyR
G !0k;
G !.6~0eJ=h\goR*G
S !i;E+EY/'=l0f|x~Ocl;w}o'wu rRe#nO8c6woLC;9.gU}\U~p
S !3Sf!BlVM %l~=Ed1kSs#,Mo_JVq
S ![C.oxd%~-%%< 9JKB7j\
S ""@eldUj0{~3 9lRK&C@KKLt1E<0~IKUv+J#>tTA
G !pj~a
D !F0pn[pXq[C^PKMGDwmhp7q2l>
D !,X\_]lqi2+Vka!5}\e)g(@wFO
S !])7\,d?!3WwH~wRKi%w]k3&Lr. d34Im!
S !{u?e6!wQRD_Y >B'tT};g*
G !lk905tl
S !M-X~r=+~[/K;kU6: 0AJ392_bw\MUj4+bEm:5-
S !&A EuQ>01#!"`P(s3Mx*8kWt,lm
G !o!%rFX@gN{
G !mcGq.Ld.<#rd/?91]O0mq
S !9oPTkZDjD ]GS;,<yCQ0m_8z\'NA!HH^}6{?0y@'y
S !y%'X{[&/a]sc?r3=89c( Sxs
G !J"x"|}Z&jn+\+khPUK[
S !,X\_]lqi2+Vka!5}\e)g(@wFO }2L|Q
G !*kOoV[Y>ROFn8_m9g
S "!Q#^t8ud!4"~W0^)NTdhQ& qV|\'/xs+@"}U#:
G !}+0U4gAuqWMk6"hG}{+;e?(=VT\[
S !&A 1Ng{"AZ><{LQ~o%"wVKF=&6
S !'_NK`;YJaS_G 0["eKITFT|=xq|TBu
G !D&0yQJQ^8=UD,
D !GF^!:S?Tp"@g{FhCT;31
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
S !TZViq1p;A9tDakTC#DsuyP p0dA=O3x=x-)Ul0wpl|P0]f|g8{
S !ke"U3u&V_*5gWT(M|0N6-mL vW)JP3'n
G !2+e&U-M+9<eyEJw}}A(
S !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0, H|W3J}I_N25K
G !Wg{xnbHc
S !=mx Cz&U&mWdW2<9-/RK!z."ne#<H0d/_nL
S !x\1yH6WxkDN8QUpZSiSrbZhcm 2CAM%3xu5KF<e_BN]N&y]Tc%_Vtj@
D !5]qdHuwT62{
G !e""0f`0Tc9eTTKsGkxyK8;W
S !B9TR% 'ZK{0u0nqAF?J{Wc>F#[
G !7esG>/?i\
S !M-X~r=+~[/K;kU6: f"h9(
G !M-X~r=+~[/K;kU6:
G !3Sf!BlVM
S !B9TR% S!mh>G'}uKXS,
G ""@eldUj0{~3
S !f0-\[ *_BO)qPHZ
S !=mx LTD9Jk/pa
S !dY*\<[C>=S0xde:L=R xPk'=Z_vL9
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
S !lk905tl !qm4U3,R
S !+LOu)dp<^bJYzNh1x\_+4)kpLzl81 %%T)BW1MLIDd1iIPA
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
G !lk905tl
S !Hbf&iS!S NFs'L}a^-bHROES(4U@7+-x1"~u?x0'9
S !\=h[t x^kWF}AIq!z_H`x:CkH0cE=M1j~&ckYS
G !)lS>Pu'O[A[,_I
G !bmh"7#
D ""@eldUj0{~3
D !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
S !9oPTkZDjD 1.93N{S!TQT;!sH^vA"lxM;p
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
S !w;7W\K5_P ^%NFT)|o9;;Uo5O^&2Q
G !vL=1fyMqcQZ0Cp;B|m^{
S "(W0o7lw2y7Q2BD[}-{8D( (
S !_y'=c L`T-3ka([w;.
S !&A ]NUx
S !{u?e6!wQRD_Y ygct@__FweYyRP`oYZOC|s
G !cDU{CiX}YsSS[7q4dta{{}t
G !KA5me![E[_sF>gT9oglFH#@Sp&3
S !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^ ;r]0yDi]T(u.OS5lVBvU'
G !^
G !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk ^J\?<o<OO
S !TZViq1p;A9tDakTC#DsuyP {/H!M'#T)H-duh2>`Be2NM+a5W)m
G !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
G !1;q
G !#'M"T[K3q#9d,X0hI',\!?P`,
S "'"HW?^DwnE-a+!jAS(\p^)S!(xk qT5MqwEKx1apn
G !i;E+EY/'=l0f|x~Ocl;w}o'wu
S !\=h[t <`Uu/tIB;_p8hIU4rrEK
G !{u?e6!wQRD_Y
G !uFEto+<OFdp8HOKY>s`
D !%?%CoFQ+dS-k
G !y%'X{[&/a]sc?r3=89c(
S !*kOoV[Y>ROFn8_m9g C%:Xx;;
D !o!%rFX@gN{
S !sX&=(4he46~H319mG4x.AxMm/,Oq{3H }!#Et=QPo>U8QuLKts:OwX8?L{%%M?{A
C
G !+LOu)dp<^bJYzNh1x\_+4)kpLzl81
S !lk905tl 1WmZr2[RyizaKDQ*(q%Ho1gv?l34=
S !o!%rFX@gN{ 7=1o'|4
S !_y'=c %3H1&Ygp1tIR\<t,}hY|HMkuV\re'Ax
S !|sAHW'p4MIU%S/ X.kyr:DyqA33iP
S !2+e&U-M+9<eyEJw}}A( x
S !XHeP -zW_K
S !,X\_]lqi2+Vka!5}\e)g(@wFO k)yGi<1q9L*U(\t
C
G !0k;
G !#'M"T[K3q#9d,X0hI',\!?P`,
G !TZViq1p;A9tDakTC#DsuyP
S !/t#Qao{mD[!]MP|mtpT\ah/[ D)DFt
G !CaJ]0eDLq`<V
S !R%rW8gEtG('kgLK[-ne#a("1s /mw^~]t.P\R}Y54Pj|
S !B9TR% :L5YarKUN]fkLd/'~G&3
G !!xk/0Gjvk[6Y,Yi%1~I3TS\24#!
S !F0pn[pXq[C^PKMGDwmhp7q2l> Iv=F
D !Wg{xnbHc
S !q}>YnRI7H3sKq2_e0d 4mX6].RT{QQ\+Y.T&WHM-
G !(O`P@c4TIP_\`P
S !B9TR% <Ados<[T]
S !'_NK`;YJaS_G "F
S !S);T=?1\|/6TZP04Tq]p#kThyKzr 1=2/]bC^%'5]-D\~u?{kDJ@}6T
G !Ll3ob]<XCw>8cF7E\FLa9?7@@NI#m^
G !/t#Qao{mD[!]MP|mtpT\ah/[
S !i;E+EY/'=l0f|x~Ocl;w}o'wu :+a+
D !ke"U3u&V_*5gWT(M|0N6-mL
D !4#a!_R
S !=mx K`KD[mrK:BQ*>ikg
S "%p }nv/l#SG=UWEiqa@!H4
S !q}>YnRI7H3sKq2_e0d Hh&0_H
S !Z#| JA4dde2D4`vQ~N'
G !uFEto+<OFdp8HOKY>s`
S !*kOoV[Y>ROFn8_m9g S0()X-<4WW&K/b_cJ|-#bgZs9B9P1HmM
D !_y'=c
G !F0pn[pXq[C^PKMGDwmhp7q2l>
G !S);T=?1\|/6TZP04Tq]p#kThyKzr
S !7esG>/?i\ /<V[e&lE},&)=hj
G !*kOoV[Y>ROFn8_m9g
S !I{d_D}<,Gf szXk3WqYl]_2
G !F0pn[pXq[C^PKMGDwmhp7q2l>
D !PMG%s!|[GtA`R@
D ![C.oxd%~-%%<
S "%p |E'X,5Pbf-HX
S !KA5me![E[_sF>gT9oglFH#@Sp&3 VERmV
G !:mQ6gt2{6{LYA8aYW
S !|sAHW'p4MIU%S/ *2yQ
G !`koE*_aoi9+g~\LmD
D !TZViq1p;A9tDakTC#DsuyP
G !"9%>L&N|YiOCruK@(za;;+C[-64?PT
G !lk905tl
S "(W0o7lw2y7Q2BD[}-{8D( 054{Vl
S !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8 mV=0h=)x@G(&}9^N|tg
S !,X\_]lqi2+Vka!5}\e)g(@wFO ^;lq*&e,KBY/EaAx+?`PZ]x'9-G{@5Lp
G "#Z>JtdGi'i
S !VGqA_ur7H4T#|jD@>01/ G
S !bmh"7# M3g8(-P,{nU2gXl~
S !TZViq1p;A9tDakTC#DsuyP #BT62,s37`VWl0#|{@%0"bG
S !|sAHW'p4MIU%S/ DJz&a!n\zE
G !Wg{xnbHc
S !ke"U3u&V_*5gWT(M|0N6-mL #_M5Me-Tk%XIwK7
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG (QqZ_
G !9oPTkZDjD
G !GF^!:S?Tp"@g{FhCT;31
S !e""0f`0Tc9eTTKsGkxyK8;W GrS~senK}5aEuuG-x|}#[b|ei
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
S !~=2m<Y#RG8Nf)eW4)>V'\T[HUxxVX F@>lmmwc%U1%
S !&A \d
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS jojW\WnMBbGo8n
D !3Sf!BlVM
S !3Sf!BlVM dIzShkIq29w%_Hs*<?@X5(!EOW`5
S !,X\_]lqi2+Vka!5}\e)g(@wFO N&h)Yk3`Uy^y
K
G !5]qdHuwT62{
G !TZViq1p;A9tDakTC#DsuyP
S !ntoL8P}W{'vKdo'["dV CS|5+Z2#*q<'y^?#yry,xO6q'Y`L8Z6
G !w;7W\K5_P
S !`koE*_aoi9+g~\LmD I_8+RFFs!:H(kc18/s9pH5h9d8d{/
D !\=h[t
D !aif@sYbs(!+|u^i<+SaB*
S !\=h[t 0DyS~TH]@2{ZK5pAmhu
G !5]qdHuwT62{
C
D !hk%0^HvWIxo4k|t`t
G !'_NK`;YJaS_G
G !VGqA_ur7H4T#|jD@>01/
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS F
S !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~ 2eC}YYdcW<
G !o!%rFX@gN{
G !7esG>/?i\
S !f0-\[ (VhptP<OxdA_F\Hf6Na1
S !r^=c;p6nov?axvy1W7&R/\P!_7]iG </3HHiv>)BLDubAxd?~OE|v9YXPFs-'X
G "%p
G !vL=1fyMqcQZ0Cp;B|m^{
S !|sAHW'p4MIU%S/ 5*5dgoai=lKEILRhJ]jk
S !y%'X{[&/a]sc?r3=89c( iA,CCyxY>?p)xfq_
S !y%'X{[&/a]sc?r3=89c( m?H4p
G !B9TR%
S !dY*\<[C>=S0xde:L=R A
D !z(%Zw[+QW{V,CX4
G "!Q#^t8ud!4"~W0^)NTdhQ&
D !dY*\<[C>=S0xde:L=R
G !>gUqtyQ_oNS
G !{u?e6!wQRD_Y
S !#'M"T[K3q#9d,X0hI',\!?P`, [{)|'MmXxDxEr0uS/TaC5dDkcsK^%
G !hk%0^HvWIxo4k|t`t
S ![C.oxd%~-%%< I9l2-Zw*/.)g}}-3Jho^K`>}a
G !|sAHW'p4MIU%S/
S !?E<M}SH3`K/ |v-itTtjK8c`ppp>bTD
G !Wg{xnbHc
S "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS 7Uh+o
G !CaJ]0eDLq`<V
S !ke"U3u&V_*5gWT(M|0N6-mL l[d|[n?xB,(r;eu=[U{y8k]yM+sX=GE
S !e""0f`0Tc9eTTKsGkxyK8;W m](i}4F8Imtd}4jT^zS5
G !E^M53K~HZbsg#-
G !Wg{xnbHc
S !'_NK`;YJaS_G W+T|S|p?7C<Rkw#^Oo'L'XpPwo%;k#q
G !A2eHLmmHAfYn`tUMC}a%#Yejp#4A>=I
G !CaJ]0eDLq`<V
S !(O`P@c4TIP_\`P U,(a`VK)sjJP%4x'cUl
G !0k;
G !KA5me![E[_sF>gT9oglFH#@Sp&3
S !=mx *@gUT!}G?k,#+p4rMoOL0_w[D}mA+=
G !YZ|M(+#\xcgi
S !GF^!:S?Tp"@g{FhCT;31 0k`k&DBP#e#1^7v-FLlso
D !PMG%s!|[GtA`R@
G !bmh"7#
S !XHeP N:@+Z=:sy[}o<+Ys(u
S !uFEto+<OFdp8HOKY>s` F3"
S !])7\,d?!3WwH~wRKi%w]k3&Lr. sKAV4#",G_Wa
D !j9i&c`d6ZU<@Cb}j0=X"l(Ph[Y\s0,
S !1;q Y5c\bc7/@)os4TAkS^Z`]uLqtK+l
G !@7P?|!+m28X>!!6L
S !:mQ6gt2{6{LYA8aYW 5S@EbmTQ`+iPz#}P;cx3_mox
G ""@eldUj0{~3
G "&}L?kV\)}b9%|sSiP5!!nUa8z'qTmS
G !-%!y?\2Y^`.G+u;77f{c|6E'#r(.,"~
D !|sAHW'p4MIU%S/
G !x\1yH6WxkDN8QUpZSiSrbZhcm
S !_y'=c D
G !XHeP
S !>gUqtyQ_oNS h
S !QGWwkP@&5bO6t ixi[[zBQ@_Rlb#
G !mcGq.Ld.<#rd/?91]O0mq
S !#'M"T[K3q#9d,X0hI',\!?P`, O_i{}SN+NK'E
G !`koE*_aoi9+g~\LmD
G !w;7W\K5_P
S !#'M"T[K3q#9d,X0hI',\!?P`, +gF'a{jH6gLMgxP
S !YZ|M(+#\xcgi 9@?!Lt<Lq0Sm1i(
S !0k; ./`<
S !#'M"T[K3q#9d,X0hI',\!?P`, C)yEqq=;YQWqZKJ7&
G !XHeP
S !KA5me![E[_sF>gT9oglFH#@Sp&3 {#}DlXsAUrvNX9Lj)3VVlbu`ycLw
G "'"HW?^DwnE-a+!jAS(\p^)S!(xk
G !U'JwdA9@!ku;=j*7<Dh+ol,dI_/PR)8
S !D&0yQJQ^8=UD, 5Q
S !R%rW8gEtG('kgLK[-ne#a("1s :Du3Mr+E|oi(lK(O|c-UL?-a~MAD
