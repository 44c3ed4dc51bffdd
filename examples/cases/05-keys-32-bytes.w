0
G !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu
D ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 0-T=t`o[m#y&@lO}s@;eP\Z'W:LqC>37
S "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm {ot;?,.:g1",JQ8U4~%qk)^a@z>\*AX4
G !qr9HHb>4/_~T<t~n3j)jHQ!,KX0QWuU
G !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~
S "v,C]9M@(mcFP}AT[Hl,13G~+<rk6sMQ _zn|FS-\T0%)X`loOgv'K[`V8.#a+,]?
G !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+
S "GM(7(Vif`)4<X'~":swYXMv\q<maPCP -SYpigpP3,l*0@?"<ePeI@XwY_1Wb4:Q
S "3&_=G;Y'KVi<4mF)R;r;VuIH[e[18MI e][=yjKHiFB'l[74V}'*)d.]TDGhWU%e
G !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu
D !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A
S "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV wuQ{{8Q5Vwof<SN'sL[9#u1j@IgQ]0Z5
S !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im wI'-iuFJm\L^pG#[C:p+nDMq+=t;,XK+
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
G "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
S "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd ;=6Gagy>7>,U)eQl),KlD'S*jsZNq.)L
G "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
S "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG .H,pt.=tDwkE=5HcqY/GgcsbTOcm3F1{
G !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~
S "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e" H%\[M+Y=oxO!C7;gE.S4g%I3++1LX4x}
G "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp
S "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3 8?[P;?Eo:(g2_UFEzC/Mkw/dX]P=h("0
G !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu
S "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*( l,fm*V]}xC"xg<Wip(d-,Y:_HwhKC\)E
S "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E 1McYu]'E=n~g?WTo8;p\P-4*qM;s)VnX
G ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 l)y!NO27;#sjpgmt{Zi85aoQui!kJ=5c
S "B%`|f+EJVY|{{C_bIwED6:-_ar9QHz? ?p/}!.O{Xg4WKYf\cUceK>~gdi.j!!~1
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
G !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C
G "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& 9#as?25rRSMGd0>U_39`=t|(,-_k)Nr/
S !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB z=#N({eye[]%HxXPe'MeiJGSiXV8w'um
G !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr
S !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e col5;Hi}>!`2ne)<7JTczys_eD*8o^E6
C
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 +wG65DWjDtTWn7tI4)Gpt,x@!brU,U]U
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t *}hOn<5pA4%n\W";?/Ci*M{}#%93h\?)
G "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3
G "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3
G "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
S "|N`G}IZ;T@PT[:@+6@34o11]-/);&v' 8bTLi#n'8-x8f5aHs9hm-d3BEv!;iE7|
G "OwOVI_RcM`3tJkMP(BAaeL@Wq40[:[|
S "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f *cgg~I*:8A^8Ai4h5eHM9-sY8Osp|wGO
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
C
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 @Xb3*9so2o_ah6b(cwvA+TH?"mrip\g*
S !qr9HHb>4/_~T<t~n3j)jHQ!,KX0QWuU -!<;!Z((ZSSB~WqsO-p{k[/'^/v@@90{
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( -O-h;>'oSa%13K=K='PscR4?{<wHqWkW
C
G !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ
C
S !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv [;YQlUO<Yx}7#IzYavc(}%?)sd7YC/%x
G !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR }N|_xT;c)n%X[ACk9tE0PtT[])?SLLrD
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- p")OtsqHd(mXj_57TK7B~OuCk-A6/-Km
D #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0}
S "jkl=jJt~doLDY@"@SoMDN|3lPA~q04| V":iQ;!^wGy?`k["\WS;y/z,2iPama[b
G !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
D !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC
D #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
S !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE- g_S~L#W!X5}k)u]Cg'MZ%yk/ZJRLD;Q<
G !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR
G !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
G "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P
G !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
S !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E QvNy02hc;kc\N^0mAUPA{6?N.4[D+*L:
S !K?i[[kXg((=\mP|mJO9FY}k==DQTwHI @%ztv8ZJuzAJ1e6Vxn%R3n?\?{O!l"P.
S ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l Sc?"1))pI;Se[xErA]%&{Ge.woIU[Rl8
S "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{ awV.B]HMm:[E4WG1C-S1v2lry}?\|h,>
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE IE_UJdM?wtlQIK,)e`</KP<%/wYJIqHL
G !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] ReE8GD#pDolD7K+a<tH)n5m4Q1+ki_VP
G !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8
G !yy{t@gxPc+hhr7dzNglphyt-dykI0")
G "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
S "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM ]C9pECTgO+;p"'Nl5Th'=s1dBP1sm0hH
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 HgI}I`WZ6Y,EIxPiOcdA54TR\8]5GsDl
S !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5 q8O/q}[ju48)={%St)wX,!i5qa<ib;S+
D "}spk\71?N!<4hLDGiHhYpgSw!vW'vx,
G ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X}
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( lzG;=h_eQM-ODjf5|=GWj_YG)Tzpq7Dk
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
S !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8 m>3sx6o\uw0X/eSt?%1<y3|Z`0eV?:*<
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( yc=g!45qpXe0u0ZHu2C[nej{aVH6g,4]
G !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2
D !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue
G !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@
G !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV
S "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd -_D:)4n#c0F~-@M(Hfd4-+ptdMK<HU/M
G "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv=
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
D !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q
S "<)_E\A9924|s"rj9)cj)%B*0!XNpF'! )#,e+cde[Pv5`TB'x!EbN`\sCIMj>H(8
G "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W<
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< h}%{DJQ-S0:*ukX<HKup>jx7rl*i@OqM
S "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~ a_hiTH;kp;p/qHa,Lz8!e'c"S~kZc-fD
S "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd 50i<@}teJ|)PHpqwST6or=nETy{C/n^E
D "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
D !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q e[=K6eW}H96+RV,YT<0_fg^nu@MF*qSr
S #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm \N|wWe<Ku54:MocYU@x,yi]"tk'/{Sas
D "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~
G "|N`G}IZ;T@PT[:@+6@34o11]-/);&v'
D !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC Q'~-|SWR!fud)CX|?T['\k)|Qahf4B!k
G "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
S !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu 1Sn9bN.lB+_kU;k\!?YF=p@_yI?FG~j,
S ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._ AOy%5W6=l#GLm\hj'Z[g[>[Ak%IoK:1c
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
S "6zF\=Xbyx?&m"(2FO\HO.2:I;2iECi{ X1-&e+tzmgC"W8TYC}ci>0*x;iD19W8N
G "Wu_LctGbXJJoGwky9m]1x7RzVos6E\Y
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ #m*I)6Xe"rtp3c[O7<R7E^*xyhKdI-t!
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
S !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y ~vm/*&i6keZm}zw^Db!6Et2F]9rUp}`~
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
S !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5 (QgtAN:)_9lP>9i?9x323k_Dol_`]%Ct
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( +{fTR37~xoRcPN5EXTcB=gDU.r5=6^r_
G #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY
S !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2 ef}n{B}A})4,y!]xCveJOrT_[Ma"%BEd
S #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM j5os&l7hd}MeHluX5Lc="|weo|XF4s}M
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 zJh3rHk#sm;]#p7sOWOfbTCtax,;N,DZ
G !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~
D !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
G #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O 70}<i]+g@\3(!{yd!a`(k,zlYB&%si%a
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- S')WME`SLNV@[y%NZQjkHZ8+:!~{\Y[S
G !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH&
S "OwOVI_RcM`3tJkMP(BAaeL@Wq40[:[| flkC%G14O<zl,4~K0E8"I!CPpigrnou@
G !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
G !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr
S "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur O29f~^{MZL;nMQ@5hEj)N#Mt3@AE',ek
S !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue iBxhxvCip:c}Zw|gWX+zp{U@rHJd_iCD
D !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
G "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i -/}A}c<YRqbMm?X[i`#dW~TKlPH3lnxs
G !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q
S !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A 7eZ}CK\[o|g]GC`x&./0Qo`Ab?"}I2Q}
G !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} 2qmU(^QoKXRB^ud@S!QFKYaS6;Kh.AN?
S !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE %DYn\aE=B~`33y23}94xY2GxQ._8ADe<
S ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._ YSe]LV4p|O`vZjop((&MHXThXy"=aCV<
S !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W gJ%V{E-%Qs)amAy9e|.P2EBw`K%4#"4j
G !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%(
G #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR
S "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf Da41Q,Go;-yx2X8-ax{U:WMgE)t>3Bt?
G !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
S "jkl=jJt~doLDY@"@SoMDN|3lPA~q04| pG[`A9H;IJ1cJa/n)h#tt:}w-ywUkD9M
G "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ .38tu}q?'N.CwK?@OXph'BNG!~UpSJQi
S !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G :y\}Q8+>yiM\wp@I5TQbg9Q[hp03k>oE
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
G "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf
S "5ay,OqWAAMp"?UrYHn2?La3I<28Ex_q KQD%y5a\j&i_*~G*(Cv?lMKD6TG_8^Q]
G "6zF\=Xbyx?&m"(2FO\HO.2:I;2iECi{
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
S "l'91M@5fROrAw)eLVY{.k#qhO-'"585 H47gWmhwJ/\,9OeKpDzDq}Kg!+FWe)5-
G "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i cJM?wq|="JsNuAJIpv*z&t"50{GRor@t
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
S !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8 J\G~gal^bI8@g(5a|@YYS/~`5=^|LMgv
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC V6p_'V%9{4\57PW,bo<"}p#jkw1O/P\^
S !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y nkFciEnU6DxKWt}_O+<02,8{(dKi:X~H
S !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y xSm87GWrUI+"yZ\0Me=|qgBD.AU=hD:|
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
S "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P a}9<+Y3E<jeE7G`[,nUX`Gyh#{,,epQp
G !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%(
D "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
S "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P (rcy%oSg6loC9EsZE)<5D@dcQVV!R+e3
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
D #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
G !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
G !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ!
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x z]\S1\m<F/?\Zk&j%F*"%O%3(x?Aj`T!
S ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL p`|XqEG%Au*TUoXBH4Iw+uQ[W]6.w,w*
G "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8
G !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t A-1)^frtqwo3SThiX/4Xb6'm)`A>|`y=
S !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ !,h?h5IUPQ%8<}X/9S"O__/vi"?3]q%b
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x d&u1[Uy)<e3D{RIzU;[7YSwp2@RB9]om
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w RPmG6HT^i?v1YB'm30M`MdIKu7qd>Y)-
S !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY* q/M2yYK&{KTC?B1*R#oh9[]Kfh?("5[,
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r ]KT3;"WY<&/[H}K@-e]3H{3%3Q/g4;[l
G !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\
G !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j#
G #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm
S "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq ;qHbrek84dd]u(Be)7#3?+j6clto4|uQ
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q H5GNzn%9y;[q{u:4lBUt}JEs5LC^^F@0
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
G !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h `J,@~'RcE_my)#"'S';1oTzTC;03W_E"
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
G #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
S !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q %g+"!FE([0RH,<w#3@59v}a|U-4ECj{9
G "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf
S !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H TlUDN]NxPesse!AeM+|fO'Sq#2<H=A9j
D "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
S "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG l&+h2D6+bti"`_u?)TGFT6y!^RXlD/6s
G !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E
S "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W< H)-sG,"q)_7!ZO@Otw8L`J;k6K^XkLNX
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F 4Mh=BE<C_,TjYq#XWJ"'H4U!]e|>H4c3
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
G "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- |D/L&7Poik.kWT~acS_XJ*`D]tW,o;+M
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC !0N}m}^%4*aKY4?H|+gy<}e|csSPE<Vi
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( ,IbMyiTb/}Sdy[lP<QxnTx&Apq3CYcp7
G !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN
G !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq 57_mh)Oj@U1Y1"\dTN*xM5N0x(gxXQ'h
S !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q ^uaX&,Vz'"a[M|#eP(e_v2W.i+g(!rVS
G !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( UEg6mSA{A".:ItZ3\KJ@f<JTrwH+xc!e
S !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q 0NwkCOsXqiU'PqkY?Gd/c.p&c9%URkj0
G !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
S "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8 z+FV_-T0!1a1e7d,%ryNaF?bjzoc+[ct
G "?/`O8u#@OlMooFz^Z{u`#Dtby!O-e-p
G !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE XLS{[8v/l1^c&({G\QHza/Sz.i)90e_0
S !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im CV|{Ow}_q(A!#@`##],"jca8Wm!lKtOJ
S #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e w\j2q=E8,"]O=W:fY8]742L>e^p(]}gq
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i ij"&`]'2Q9oaC]a\%Fech_40hY"kk.)=
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q s'W"4{DBk"P}40ZU3[}d?hwB,AS]N:c\
S !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8 y^~1]>!Adj0TW.2wie,(To^?a]0<Pe/N
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
S "}spk\71?N!<4hLDGiHhYpgSw!vW'vx, ~jQ*y}Fi[{^zQrHb,>gD4..Dq8#a:ej=
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j 3mo~vTtZ/7"6'&F/U7k"r[?.isa.uFhl
G "oaKeu)\eH=3O1;}=/T2l7T@ohTk;5iw
S #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY 5867OZ:=G@o5#F_uT9-i[M9E\=J/yalo
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- MQg*fiJ/<Y}S5+AsCBl/G*kC?#h\{}+!
S !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\ vuBpSLGFmQY!Ek[z`Kzp^}5c5B~J=xdk
G #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e
G "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ
G !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8
S "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h jqnj"APOglw\;db/O-Iqi-DG3Lp"dRh9
G "B%`|f+EJVY|{{C_bIwED6:-_ar9QHz?
G !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY*
G "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3
S "}spk\71?N!<4hLDGiHhYpgSw!vW'vx, 'bxAJXLUbB7|ibsK@HZM,_A+D'>|1):{
S "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4 Fp1pt|IHHw'MwM[9KZ-e!*Wit_zoUf3&
S !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE- [?}%5.SXLe7@kPADG)PU.HL3akA>yIr{
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 7)Ut}ynSP@U+>[5NP+y)aCNLXq[d1n@^
S #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N` `[;e;]PT"eaQ]3&sp/X;sMB]s{y@/X7Y
G "qXQx?|HzY;^bzf723?cefed.q3:)et(
G !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\
D "bx@NUeM\};yio44[Tk,gS<&0&_.x^!<
D !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
G "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_
G !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p
G ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X}
G #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q
S "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3 {`lap>HO|k<)s:e_Io~Ec[~t<WWW[^l9
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< &e1S0=h]"lGMdT4GsB%mc0^2]j}c9Xha
S !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE- Ic]?iMg\341r9M9D9{tIiGhuQDKvls/[
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
S ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn }s+RygCqm2yXVjCZ{mek@gO,;1G2aLdw
G !H*KnYtM.G(Q=t'P\T?;`r%A9KSJl*5i
D !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 (zy}?uQS~RGDL,I>sxk+c',@6"c7\s]#
G #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e
G !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp
S !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ ^Y].O5Kd/LuL(qNd0hHFn<Han"TM(/=,
G "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1
G #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q
S !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2 ,#AiTih<V1:;09oo`b#Nxx;k)8@'Z0=5
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j @DaX=[w2NYzQwHcEy.f!kwyrrAU)H4uG
D "3&_=G;Y'KVi<4mF)R;r;VuIH[e[18MI
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F @T527<;m\m+HKdSc!Ta0'+].SDy^B@;D
G ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
S !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK k<T|_\%T<,5GkB8+`\Im\;?F(KIdmND(
S "`BGyU8U~f0LA53ovb,XGskE"+(XewAu (s?,IFa~(wG([~cO[<GB"XN%l7Ta4`P+
S "<)_E\A9924|s"rj9)cj)%B*0!XNpF'! e'>'zx-;s"rHT>yt"M}<,heq&F+CE~&"
S !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e EI#?'".yQ)"bWB~Rt}T9,[?L'@'t;&6q
S ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn 3#d_%=kTx;)X)Qh7t!p+aS4tH?h>JCMM
G "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
G !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H
D !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
G "bx@NUeM\};yio44[Tk,gS<&0&_.x^!<
S !Y/YP(8v3}T3Bcyd,au/Xa7<LBEHl@hl uL`+1o=PE\t'JtHuL3}EzW9=4<"+<MNp
G "5ay,OqWAAMp"?UrYHn2?La3I<28Ex_q
G "_l-4HDJY6Y>8L{,.ndWQeGP)%\y=YG@
G !h#En[ql%<5n|V_aPu[LswopS4Hsn+c-
G "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT
G !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE-
S #*]4Ex?a6G;n(KFa8y1?lQ04I3Cwq`D' }it\T9h+_]YpEU,b\IgF/GOKh5&\X{'I
G !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt
S !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr _7m'm.m&m']TTzaDp@2+UqE-{((pT|6f
G !qr9HHb>4/_~T<t~n3j)jHQ!,KX0QWuU
G ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/
S "3&_=G;Y'KVi<4mF)R;r;VuIH[e[18MI .gd6vwMh`e%0:7-Ae'7QFJr[H81Ft5Z#
G !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc
S !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7 WQdfUYS>q!WOax4;=j`'9O)1p;D=o-4i
S !^@g!Kw6GI\u2MV)J*ID8ceDhtZ"eeFc 2\F\0!H.}YBC<m1<AK[P[+U{3<`F),Oy
S "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8 }#\uyt<[>yG8EJm7a6||<D`ee,`QI.S#
C
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r I=R5ASi,DR`\R:}6b<fiq/&L5h5=%j,h
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
D "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U]
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
G "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
S #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY JP?dhH(U4vjK*=Y9zX@UAVqGOXWCRSB+
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It S\^P*[<'@_F2b?#k~KbfGLH2(=P;"DIR
D !yy{t@gxPc+hhr7dzNglphyt-dykI0")
G "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e"
G !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E
G "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\
G "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_
G ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 GL!EH-VK&VeD|=/\[+u,Mm/2c;mp93&"
G !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r
S !?EhT=_Har*kMMNXD}UME"Cc%+0HO]h- -#CV/3S[i5%5R%qV>L{dC"zW(;z\)@x=
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( >~&)3%>4F(k](KGOc59J9'W=w:b;cQtY
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< >oysZ[[_!D9+HD)Ky%2cQqOw6ul#Vb9m
S !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2 3MY[}h77B4Y3w.0WucIPt/pGY7[K0:lv
S "6zF\=Xbyx?&m"(2FO\HO.2:I;2iECi{ hqx.O;8/U?j9LfovxZknTTnB^eyDi7<N
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR )qnhKIoCOlMa|;(mtM#r18KxY7Au@=rZ
G "?/`O8u#@OlMooFz^Z{u`#Dtby!O-e-p
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
G !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr
S !DWd6L9SArq7-xdPd#iSQWHK+TL;v@1J w&qQ_~7Rv]jNQ[|Np7Q7smhf-@wlL_iU
G "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; U(>LiR|KX=(PMjgR)W9J!gXqli-3C9LY
G !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q(
D !FKPZD9U(|x5X[5GI+up<;`OE:;s#hf'
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
S !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr U-7KUzN>Zf|GBcM4x;_3?<'Ro>i#"f4a
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< rh9b64dkGt"[_A.|716kas8kZW8~}](X
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo 'J]lnLcq&`ycCkjPIX[I`/;ncY%62wKa
G !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 TSO|!X2%q`TL6qGW^JeT:<JLD#ULiq+:
G !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR >:RoYj&FKfo!5!i/XLium];d]0g!lfv,
S "8g1*F78Xlp_6{n0]])!rV89Isc{&cl> 5fC2v+Ugy\J3v_dlCC]X(`yh;P?\@o\5
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
G !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im
S !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m [Os[s"4O:vlU)7V^I1W"ep?\OY(Gg}v<
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
G "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
S ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e s(`n{{K,|mcq`1X/`N#IO98},)#K,@yw
S !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN ]eFYDoQPQCqm(1Lq#lv.%?w:C8h"w>|W
S !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE- r)ul7E9d7P;#/'}G#9X#XauMuJ=0>G#q
S "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg gR[4:jp,B_Hu})J]Sm)'qw},!dps-'k,
C
G !FKPZD9U(|x5X[5GI+up<;`OE:;s#hf'
S !_<#dSUz}xsUOmy-"l/+gPstY"RK|etc _k1'a6mr:AK<:;59q4]r0~90XyK\Z-6)
G !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i =a2qHrEG-H+|/QGLbsYQ^"6M\KplxS|U
G !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
D !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
G "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E
G "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
G "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U]
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F 4!]APp%:7@G;.'xZ%]nN.n^uGd}Lv9jz
S "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c Fjc'P5LO`8[_+Wp9*!OeY>mPck?OWo4e
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
S "`BGyU8U~f0LA53ovb,XGskE"+(XewAu !V]/Wt&w,#zIaBs572OPu?Skd:+GWw#^
G !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W
G "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 {ADveVdn4b07^(sz025vzUGQQwu[6{DN
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
D !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE-
G "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\
G !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P +nA97l(GDtXN[Ia!P81,&S}PARFW,[:v
G !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc
G !FKPZD9U(|x5X[5GI+up<;`OE:;s#hf'
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo ("e3':sXZfg71[+gwhF1DiC;);i=)54k
G "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w
S #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET SH,%''Y7Ut{^O`@yU[%+7~}i33\wz|Uo
G !h#En[ql%<5n|V_aPu[LswopS4Hsn+c-
G ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e
C
S !f"QhXfn~MK8Q/A}ox%4fl95pC".(Gn, MGRKId9{4U]29(092w=z~{a{w5u`iigY
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
S !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu lOs<^\xxUP%MJ,U`YEGj)G4PEFw#I%7B
S ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"| xpP1/KNhti|GOWdM0w=)J8#?S(}sz/sN
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( r+BI^fIO~q(u_xF9ta'L!,{3sD?YU#L'
S "qXQx?|HzY;^bzf723?cefed.q3:)et( -Ws+#\F)WE}H\,rP5Gpm|tmkqf;k<H@}
G "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV
S !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv :`BlMi:MSa@[)vA&,)gngq.8Rd.`xFc9
S !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+ Wza,|teM(e850)WT}p"~-a(%i%s"8VV^
G ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL
G ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"|
D "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
G "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 \01T.DFZ<ut-l&T>xa#y=>[vY1U2;&[G
G "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
S "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q +d)jLZE6[NUSmL8e-=/qD:Fkhgy\a%)C
G "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG
S !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H% _U;]Tlm^Sk#ZJo(XQaRWc?>Jg8U*sFfB
G !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y
G !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3
G #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET
S !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\ GsZ'|e!+e,>@M3JVxxC16!:GHN=\P7/4
G !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F
G #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N`
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( 5z|y"MD8{'dsHIxU!PaNgYz|I}l!rs7T
S !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr nqN!S-|22gLYxCU*F70EOCG{3L3vE#wi
G !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
G "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg
S "qXQx?|HzY;^bzf723?cefed.q3:)et( q5YT.yhc_L{%&!|afgGG>q[9e}D;g59q
S "v,C]9M@(mcFP}AT[Hl,13G~+<rk6sMQ Mx)QCo5+mU7;]h|+Mf90Pn_hnCA3}=#`
G !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ nefq+A[X]~9Oq&o7qOYE=zaTu^xm[*36
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy ]8\mHCMD_t[9sy^{u"O,}B7qAJ0d\K]H
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy AbL4,>yol/\<!Vyb0J_kC8C?I\P}RCh?
S "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm H_?GnR9|8>#]yadf!O|;U/sTSZK"pMPK
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
G !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh
S !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2 I+[U7~wy5}F?iWN}HeD[r=o"5ciT:1nc
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
G #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
G !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q
S !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G (GaD4KMEGE.i%CCUH:r3>%`A(tExiaL=
D !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m
S "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc rQU|v]fUfD:=4*5WoM3PQtHq#gEdddGx
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR f+&-kmQdKO"Y|O2O9Dwj%Es#?'Q3CvP?
S "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf k=K#.w'?K+Di|+Pi<@WGleH45nQ"~`Y1
G !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y
G "v,C]9M@(mcFP}AT[Hl,13G~+<rk6sMQ
S "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd cb&Ypi#+Pou+3h?*Z|B90?W8#7t70Ki{
G "#ogUfXpSsDqE|=)vr8(:636-&TIM;&)
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
D !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
S "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8 HH~I|'J1Rs\AJL63tOn%|!F4?iP:xCQ!
S "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q tCWdgx!5GhHoi2XS!/(s5`rA0c.#xe]'
G !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 La5qT#,[]%d3&|?v,'onaaxLO'Ac+4(e
S "5ay,OqWAAMp"?UrYHn2?La3I<28Ex_q "omEqV/Yhoa<"9^%^IVCH9--~p06/P,5
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
G "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J
G !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< g;UQ\V-Xi?djj7&Gt1d91gq;Y+#!Wt9s
S !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2 <EVzjxK5cm]%dA(Y_WyCa(m8=w;%<dA'
G "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
S !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~ +S6p2CVeQ0F>F5_K`g\Ae+u=NmjU~E{X
G ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X}
G !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY*
G !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} <>7_!K!qA=lk1i4d)G=VsCHFy_kWem88
D "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1
G ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
S !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C cqfL86H22%Upn:s}`ENjt!_(]}e]S(g&
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
S !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p uT-b3sMlV/,c)/vx[xppqAD({m<@+#eg
G "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4
G !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt
G "|N`G}IZ;T@PT[:@+6@34o11]-/);&v'
S "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25 z}&cIy#*<.l=uom[Yv'DZPs|0M9qw;Ch
G !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O PT%]q8\qEy8.g(bq</tZa)W+?K5fwb:D
D ";e*NmOK+-#1rlCvDos?n+e.X5=306c;
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V oY3ICvr|k%Ph>3p'.*M.Ij7lE%o!1T/*
G !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk p5sH0x)dqX80m`t1):W:?C9g!O3){>0X
D !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
G ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE (AbCqpzD(fVl9Qk5t;VJyR@!`;lc3>k+
S !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv OTeb0*O|R0qMx:!N`Te;^5-y({LfO:I7
S !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN ]Mz]fxp6Z4Dhh93??84j?O<|(<!Sxm!^
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
S !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc %8lvgW|JGDooorU\[LwxO#5iNRWvxi_"
G !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W
S ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"| J_kO00Yo=q#Y39[PH%Xw@vP0]~0'[My[
G !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+
D #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR
G "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< -%U8?c},o86/\0D~~[\vJ#u[Kt|KYr<h
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V Am95J^-~V?NnjW{Vu5P~Chyau<gH+QA%
G !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8
S !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q 04\Gq8a4&/d#U\*S{tt":=[~}prO*?hg
S "l'91M@5fROrAw)eLVY{.k#qhO-'"585 *Zsh4|.y3{W^g+lVo"qEvReku6;nB2Az
S "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*( 9`RC^oU?"{Ct[`pmtdd#!'hCm"lTE!tQ
S !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr -2kcaCNn9K[5~VA.MT]y@HE~8Y/csQSC
G !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 yX07<H'#y2W,d_aL9S?"g1Tl<aopZ?3I
G "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU
S !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g% "_psG#ROxyK4WkStBo2_%U8&Fbs{%}aG
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F KnPDM#Paqe7/^@QUvsl@o=]'je\0(&xX
S !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E YwE+|[E(]X5c6D[>B4UZid"}wQ[{(%?H
S "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv= UepIQ^HK{#t4mW0}NWm`QT?[7gC9yzsE
S !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue rkjQVwu<_ci"\#8pVHSgu|ze"N,50wN!
S ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X} \+G!w%oTp\13]qldkk8[aqe`NIpi)7@9
G !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 P<S=Xrh}So4wZEf?kI4RtMYP)iWk!jaO
S "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~ dM57B[Lv{p|lPWZ+KCAcsJM_i<Fka(2*
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i CO{GLqDT~k>q/.Qdzdk:_N/wH{M/zc)a
S "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P .2"QHC&eZ@zDu*H!)Ge`~8SNiR.A.?\9
S "GM(7(Vif`)4<X'~":swYXMv\q<maPCP -z92j`S`fN1D4^!daW,i#FKJWT"{_EIo
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ W]_vK\yZU?-)84WN:eH=:x6mFNUe<HeL
S "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8 yP[v]+,}yo\6;s-6%zMZKO3P.{iOha#>
S "OwOVI_RcM`3tJkMP(BAaeL@Wq40[:[| |P|p@A?RjeQ32%VrF3,ddTtF;!znL#%W
D !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U HHN1MK^6?m8DvQTtfD7j*Y#vW![+,p(s
G "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
G !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& i5XuG?H09SSA8V.dH7Wn:yEF97"\.,'C
S "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8 90!]8Ly}[p.eX2lXq+n0>bf~wsBD%4(-
D !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
S "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8 ZtAXDL+h?+r=.4v=;>@O*_\Mt{]LK=-~
D !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im
G "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU
S !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\ 3j'\%3sW%\+'[PklcUQoW2%>q8p/,S[{
S "qXQx?|HzY;^bzf723?cefed.q3:)et( oeTC</xwjN+c58Ec1),0+-DV/"F_WFgl
G !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ!
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
G "R&|{%(<[M<L=P\cT4%?1r^iRB489"}Q
S "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur ,I\ic-we1Ba9*UStTZ8@XZGI{SLE!,@Y
G "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV
G ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"|
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
G "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i
G "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
G !f"QhXfn~MK8Q/A}ox%4fl95pC".(Gn,
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O PC}A'IfIM`{9@tiD+zi3#PsQ{X'VOKRP
S "oaKeu)\eH=3O1;}=/T2l7T@ohTk;5iw l:PPk"KD0ik6|e4j`U}v/U^,v6SHXB%D
S !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ XY"#PiZy35EX3|Odbw:#4%+@A@GaS#fU
G "GM(7(Vif`)4<X'~":swYXMv\q<maPCP
G "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
G !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+
G "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V
S "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f ux\[:U|<[D"+3a+Kfgpo__;-*x[|W0X3
G !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im
G "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
S !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2 Cu\=l!\%;I=**oYxn([6l~c?@"uvn"B}
D "l'91M@5fROrAw)eLVY{.k#qhO-'"585
D !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p
G #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY
G !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x
S "'7Hr|sVeWL|a\EIuX&T3iBL^!_\lT/u ;y6a0eEw.INP{T9\`3e0'HOL_]S#[7WY
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; 5V|#'cSk>">@scd;NzHWE6p]`'\,D?0t
S "5ay,OqWAAMp"?UrYHn2?La3I<28Ex_q ;"=Llk`3sC_7E:w1qKL-Y`|A]%u8_i58
G !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr
D "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E
D !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
S #,xi#41u'"Cc'udYF>5F0M^l)^|CEkD3 d!e=De]6]l@ZK1('Lp7\]O?CTp_S=8k]
G ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
S "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU %Vyf5+_q,#G'.TF9Sp/P,u7;p54=Xo6j
S !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr ,fZkv,??`&t#h94e@OgE]r'qS|@"F7w%
G !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E
G "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU
S !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2 qMX?1#ei0qd`y=g#TtL+]Z/*:&PsU7j5
S !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE X(#Z9/QVTg7ZcFlX@G[XIhqLg{kr,5|U
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
G !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e
S !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV 0r5%%{ilW(}qPv\OmrDp43Cn_RoZ93lX
G !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q(
G !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8
S "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur E(wLWhyR|C{OV_LTz<6=`I"=Y331!tiU
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( frc]tX*)}ITE?W5:\MOT'&Yy9%ixy*f&
G "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E
S !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB }7~-Fajs{Yr7:gxgG=6tcsOgL9-]E=EK
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( =7O(D=v/K_2MQ4T*M^R(e]Z+sD?h%aqP
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
G "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
D !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
S !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue n3#G81DBY@a=MHW/`+D+DOCuxu`qBcma
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r zE`sx__kxKk-Ch]HRqe<"Vq*Mq+T~em`
G ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/
S "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~ 'xpII/'_{E0CK1<?VTU)`_g/}@V21/-7
S "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8 +g8k|;U['hkB@\GG7F`)3J!G3kcY6t2h
G !9[VkeH"f&DfDqXmBSaa77Sc'@YU\>AH
G "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P
S "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv 7YV!jKVN26zZ=R5YcLjL4p5I&d8H}0de
S "Wu_LctGbXJJoGwky9m]1x7RzVos6E\Y DyL!<]31P]"B6\K"]4TPe!AmTl8f/r#@
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
G "bx@NUeM\};yio44[Tk,gS<&0&_.x^!<
S "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV `0YB:4\!T}\Oa3eiorU5m<DH=mmc(_^'
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( <TY:rCjWcf1Xl_h25'{N=^])eX"#7IKU
G !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P ]/T!N`cd#]o1ES[0MmIs!}Pw6<1J-Mb4
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ T?>SFosk4wF8,&TKBCnCU\T'%l*7S{X`
G !acUsims6zcQTwZH@X=@'EY<-EI~6mp]
G !h#En[ql%<5n|V_aPu[LswopS4Hsn+c-
S #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N` ']<INpSb)UTW9'5ou:kYe,jIk3;(as!v
S #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM sXtII%4|NiYy!9D;"R-,!DgL.'xS![q<
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V 6FRk`(K30IwD]=|!!X+;Y}%h_!;^dXuY
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
G !qr9HHb>4/_~T<t~n3j)jHQ!,KX0QWuU
S "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*( TTGg_AIyE7[zx3=g"lM[?y#cL3le0=1a
S "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT X_GPt0^C+)x6|/&GSK0[jht[v.@X-w_5
D "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w
S "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv 4\T&^KAkgu(M.CtO@7bRU`}otkVNo/],
S "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV w`K2+Ec?9>sa]Xe\mRj)HbUU56jQ9CLi
S !^@g!Kw6GI\u2MV)J*ID8ceDhtZ"eeFc :}|8xA0t??*l%.qA<w;tCrw,27?iG`!'
G "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8
G !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ hy9"4;%99mlSvkCYd<h+]U@%'C37}8u'
D !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
D #,xi#41u'"Cc'udYF>5F0M^l)^|CEkD3
D !FKPZD9U(|x5X[5GI+up<;`OE:;s#hf'
G !DWd6L9SArq7-xdPd#iSQWHK+TL;v@1J
G "~OayixM`RWobuzU=oL#FX^,J:h75Msz
D !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%(
G !'Go^Em<rL|5Ew5?[yHqDQm)]7m3OG=d
S #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET &p!k#gHPWW6"-xSc'K(1py]p-Y@ikk?_
S "?/`O8u#@OlMooFz^Z{u`#Dtby!O-e-p -DA7o5fl!^-+{4auKO%6;T>]eTEW-;9M
S !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue L!cY1U;`>m'mnW}+l^dn1}Kp@"YP"[#9
S "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*( vwRhu~+TVoy,*x!>dDKRZiGhD%9fh8Cx
S "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU xOP268A]@mXFbTr,YS2X-H]]/"v37GNc
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- RXt~ga0k;vk]1D761XwmA>O{"3<{-~[8
S #*]4Ex?a6G;n(KFa8y1?lQ04I3Cwq`D' 9\p1qHw\&:dHNlwtq,BQ5:Jv<pHx)GK0
S !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5 +FZIv)"Gw>?2eq/Y/p"o!/D0(A?9X1J4
D "_l-4HDJY6Y>8L{,.ndWQeGP)%\y=YG@
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& q*oE7&!:qFW(uq0;.4t,p#](b-C">8f=
S "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3 NKuoP?OHa8<DU6CXFjSypQRWzhaGO]sD
G "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur
S "'7Hr|sVeWL|a\EIuX&T3iBL^!_\lT/u +<%2YoH.ED@)CFyCXyh'IC01y_\<#H#l
D !acUsims6zcQTwZH@X=@'EY<-EI~6mp]
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t DT,Fj4^mX%5&5OqZNrmv'o7nopw,IBt-
S #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET ;3FQ\&}eG)dwGHee<nq'Y>W}P##j1u5"
D "5ay,OqWAAMp"?UrYHn2?La3I<28Ex_q
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
G #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N`
S !acUsims6zcQTwZH@X=@'EY<-EI~6mp] ^Qo[Ai9|O(2_UJOLr%B"uzR-9Y\O0)y\
D !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E
G "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O al9Z3cTCzJ~F0U,:{FGGW7OL=3)@{CK_
S !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j# e6S~W_1HV*-XU]Q"E5px5n"0BIeVe=+U
S !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2 j5Ip{t:#N+pz]|3A)q|zAf\O8=k+6CXZ
G "muZHd.*HR,>x2g9:)o5Yi<=Eg&SGKQG
C
G "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
S "`BGyU8U~f0LA53ovb,XGskE"+(XewAu R=!FN-kdG*yh&%C)QIPt]hEsZ.^bwPQ|
G !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN
G "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
D "R&|{%(<[M<L=P\cT4%?1r^iRB489"}Q
G "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{<
G !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ!
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 =QxY#~mZ;O'PSH/f:Z/\}4Gs7{0`VRCY
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x sZxR%IWE(qoG4`wCtH't'|<3GWdx?K\M
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It ;4_Wyj4wQ][QVTXm^Jip:Pq5\8sD`,W@
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x Ws(1MIv#dSOBg<y"a.4.CFWSBV_'%eqU
S !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G kC;;VKOIoC|igT''iEl{^s]"Fo+y[]G7
S "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8 NID,:VpOtk(B.,#(D=gI4m=]g]An},S0
S !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q C#&P^4}BX{x9@(ybzVzK1Us1HHx<8quI
S "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2 {|.]9yVwP1'~fy+SaD'}kRZb@zE6h&BU
S "_l-4HDJY6Y>8L{,.ndWQeGP)%\y=YG@ t.s9AZeS@#2@uw^L/1}?wE,&]ml8k,mw
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} 1Y;"kNa!%Wo|1XZY7_].(u!M1p?~Cahv
G "~OayixM`RWobuzU=oL#FX^,J:h75Msz
S !~VD(u**%<1~?C,@m{5(if"I]\XHW(#| diH(r<z-GNfsz7(C#d\nZ?-!\LZMU\)6
S !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE p{u8p3|aK>%1Aao>UsW"6QYG)Q+Y8p6e
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
S !9[VkeH"f&DfDqXmBSaa77Sc'@YU\>AH |Bh&j#9mNL{V!KUG2Omy01rkg?kplfME
G !f"QhXfn~MK8Q/A}ox%4fl95pC".(Gn,
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
S !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt p#)3o\M1Ye%9#K>%W_/|v`)zk9@yj:J#
G !9[VkeH"f&DfDqXmBSaa77Sc'@YU\>AH
S !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu 3KK+2?D[7tV!pQO03Ktq6KyV@Kp#1KC)
S !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD? 1MG-g[)nFSu0a/q:+'KXD4Ufz11x#{qo
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t awxC5B;&;,,d1)dS#]RgoFBxxWm+Uc5V
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC ]7%8eA:bmI#HHIy5Bsa*/q^I*A}0_HfR
S !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr |{[6do7!O7vB/NQ._}Wf>o(__",'D0I1
S !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+ #wi,d%|Kd_ZASS-(p,q2'1nwDIK1e[;m
S !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e Ql@=q<+cG[p)Tl;MeFnkzx-6ORe845=9
G "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc
S !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK mVEMIoP,b@qz]fe0Z+hL0>18Su,BS>^f
S !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh @z)V.y^/_`)OigW<bPEH3(~7)6Rco\R}
S "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2 nOgM/Z5_87/7d^_P?rSfio2&&P",-:bq
G #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR
D !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR
G #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY
S !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m LyEE@Y#IW@Wx}7ioWVVQ=_!IvbD9SBgO
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w Aq\#4]6Mh]A=ak-o'txe`nLgGYNM4Cds
S !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L d'gXg~N[S!+7vW.('MW3_M?A0{|N6dUm
S !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im h|D]q#Cg8st#m=A!-Twr2/"y99#B8E'8
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE %"]wP;0?Ee1OIpSnn4u0k{zXfk#e^iGT
G !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 If-=-3V9!&DsChH)-E'jd~@pbjaUE5,=
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 o}*@1EUILRO_E(/K)mBM\ybf^;#|u)[!
G !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It
S !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p '~@8.M3=PgzCDhI|9_+*togs:'bTYe;P
S !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E qAHijp-k'V\yl8}:O/!XY;:JKQBFtg[z
S #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e @@"h!+sqzMl{9-/cCf4/v(Q^}(}tdCv?
D !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F
G "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
G !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3
G !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E
D "ioRo>E=S2VEHXcSC`G]7R_@m<BMV,<A
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It k{w&p]TUhT3~kTamd.ix'\PiM>F0~}f%
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ 4"yVJ2yWcq{#:<WcO7>}_Q\Ee;F3#;#S
G !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
D "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
G !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr
S !yy{t@gxPc+hhr7dzNglphyt-dykI0") E^^_\?oI<i_1p6qs*+#86<Tm|cioU\_z
S !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu (P}8W#usK_39*GTlPP?qqmO),N#kLYxf
S "#ogUfXpSsDqE|=)vr8(:636-&TIM;&) %?M_jezgO&aD|{p\Gp>1e>-qA}UYqskB
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
G !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE
S "~OayixM`RWobuzU=oL#FX^,J:h75Msz j)kca#Kgr=3M/8KH`(`s%"otF*#5}/Es
S "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q f0K@w.%O/_^B"*l5qDrD,lW*G<oeq)@r
G !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp )'*\JsE{(ogN(-O,KF<m+@iy)#E7-i`L
G "<)_E\A9924|s"rj9)cj)%B*0!XNpF'!
G !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r
G !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE
D !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l
S "|N`G}IZ;T@PT[:@+6@34o11]-/);&v' W%w=[`m)F388?zNF9k"d_nkl-%7\]h"4
S "}spk\71?N!<4hLDGiHhYpgSw!vW'vx, 7&PvLX|V5rzYOBp;/gY)M[<QS+a1qLdi
S "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv 6gz|(pcQs=F!e03a}nbAjrbC}50YQ6ma
G "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e"
G !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j#
D "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W<
G !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F
G !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE-
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo jH1.|;"l4%a@E^}Hkl}\6~6{[><3M;,q
S !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7 R["4Sfs6s=z?Q)d<s(?SQW>@_b8u96U/
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; 4,|5*!N/5qmxwWOjlA9Z_y,J,#,y)%X~
S "'7Hr|sVeWL|a\EIuX&T3iBL^!_\lT/u Ug-ad038dHW|pLXI_0c|[hdvL[p0{s:1
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ lhVdrh[:blUIZ4m7Z|`q;pT1]vm"^AD[
S "_l-4HDJY6Y>8L{,.ndWQeGP)%\y=YG@ 0&_,[I!D6IFMeD"=\#9B2tmikgb?97,X
S "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{ E&TnbI]"1i4lEB<ZI!e"EV>',1c~x&(V
D "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
S !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C E3kfoLT_Yc=_|;1T{a,K@^A+q=d44?q\
D "6zF\=Xbyx?&m"(2FO\HO.2:I;2iECi{
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
G !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
G #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( }PY77Loryw?I7Ysy,'q>}0lM/~I/YY=I
G "Wu_LctGbXJJoGwky9m]1x7RzVos6E\Y
S !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK D{[V#qIM!JG1UY"hCm_5TO>:\*Q_)#Q7
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC vP}khyK#}Ya<nqP5Y\0/{AeFQNy8ERTI
G "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i
S "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+ ;oW?f@C"CBa@05cPxKRw<~wK/@t4AykY
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j BEC,Q1<@Om5I"%APkz1:W*e1T3rr`Y#@
S !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q Z,^)P7"_i9T3^m[V`5Rpk>'fu,,>!o"^
G !'Go^Em<rL|5Ew5?[yHqDQm)]7m3OG=d
S !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt jPzzLq,S%_^ZqR?NUK'8G2FLUb;R>05;
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
G !yy{t@gxPc+hhr7dzNglphyt-dykI0")
S !'Go^Em<rL|5Ew5?[yHqDQm)]7m3OG=d k7'C[hvBc=cxG"e#\]E?:j|#Iv8Ql,.l
S "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv= 8klR&.RuO0!GhMDZrj5o)h+`0cIZesQR
S !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5 8u-c4!5w!m4{CDxWwoI:DZw'rMt|'~77
S !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E 2VG),eT||:j}.s_9S)MSX,TsYpKB&,]<
S !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e W0<0gD07Mq~+J%R6_rpPP*B6aAbmJw)p
S ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l (*APX_p~d~qW2n`F^7oMP%4WIH[pPx2X
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( J`.S7}OMUgga\B=<%~IqF4u=g=q"V;oS
G "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< =EM-y+uDD)~J1|y+1^]|eL&sppW?yW3u
G !>^h;-[iySleO^@zq0syL}`cP?PHnLQ(
G "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x _L9!Q*"f-(/nkX|^u=,RS9uw]tI0p188
D "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
S !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p mqTST!!:)=ctq"QcW5nP+"lGi\F73lWd
G "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; n(6yMba7Z-lOEB,@Jvmob}wH]hHGs&mE
S "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q <A5?9?i.%s|&>,~fpO(qz"7cMBf,__9p
G "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P
G "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{<
S "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU t([?OoI%AvH3wgYIEi{g*44`c?asOPcX
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( >_&&qG#_|i0Se/zE/\0%Tx.<&=9tI"h,
G !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv
S "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*( UgGw0)kg!@VLK`")8S9fcnI/#&d-QCFB
S "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU /,AzfdoH.;mc1P49<pr.>S/-!!Y8WGv7
G !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3
G !_<#dSUz}xsUOmy-"l/+gPstY"RK|etc
G "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P
G !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
S "_l-4HDJY6Y>8L{,.ndWQeGP)%\y=YG@ M!S]^LwLwV\WNU%EkUqhVoschF3^wQ`z
S "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q N.k2DFyoqe<c.h[7k&lXg",UJ^bWUc9t
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC 2&D(?h~.w6'K.S?<I_D`4,/*d5>e::(5
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
S "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV -Zb*et-m9Jo<mf5T{{_~OxaB@#{ASUH7
G !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia
S !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE GR0d_Xaf.+b#Wu::x/)"\41?wMrg_JEs
S !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu Vy.GTJ.T"DOq.Zn0}^D"8y"h031~j9k@
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE yO0R%j{-Ec;Z#!bVR(4+mxc&?O8';`Gq
D !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp
G !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ AH@q2lZ(l|A<w^!XK<A`%AN,PhqDc^C}
G "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J
S !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E oLq5/`R,VKGb8hV^=ngH&SV}tLMMP-}1
G "l'91M@5fROrAw)eLVY{.k#qhO-'"585
G !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv
D !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
G !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p
S "w?D|UiVn9hruPe?}vSKS_)]]1v;^'AA 8H6fkuM>62dgBwRV}v0Xe+d0W`D8b}#d
S !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2 Vt{2)Ll/E3})t][30{K6"|W83l~h2[`;
S ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._ {Q#r_a;bhDXa`HW]4{=X8Be{xx4"K)?u
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR :J9bef@Xm&c(U;>{IN2"3{oS=wy!e"#i
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( ?\Ssd2<@y%iE{E4Sgco`Y?ijPsl=hc!Y
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r U,f26yCy.ST`ul`5`kZEv8LoOOehFI=?
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
G "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e"
S "l'91M@5fROrAw)eLVY{.k#qhO-'"585 ?|@\:SQHDp,S7!Q-{soD0Wmg]]5D3`+)
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w NGt[4[35Ft'M{#dLt}hiL[hsb\w*tlqR
G !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
G "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
S "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{ Zl_I[Goz]{\lz@6IZ:<lGr=iT\q}SrHx
S !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp 9&^Z%-0,lry0U+P_%!gTMxQDsvf70P1.
S !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ F@ji~9?k_2'Q<G=u*PqA-.ydn~tYA?7t
S "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU 9{x67g@a2\=%JT{qc'hdfkPA9g/RRj|5
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ 6!q-,71<)k1^JS|~sy?>2g`Y5X4%@/f4
D !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
G !f"QhXfn~MK8Q/A}ox%4fl95pC".(Gn,
S "`BGyU8U~f0LA53ovb,XGskE"+(XewAu AU<XdzIWf)u\u.PU/h)8(\|a{[<SK3&(
G "}spk\71?N!<4hLDGiHhYpgSw!vW'vx,
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ 1H+[Ra(2DP:{#c\"z1`xk&01gXVqSa!q
S !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G )-pL!0D6S<\[W?sl3'83UW8OKSV/M-bX
S !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p 9:v]^-%_o#oxbj1>5MV{w%`*AqMQM9)L
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC Wa9\+|d'N3Hp/E]*?eyYIe]\#ptOmDH}
G !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ y[*=GIB"MYu5p}=K<"2`{]#xOp9sECZ}
G #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( ihk;idH0:<BWclRkYmtoM,tX4/|Fl%M\
S "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG 7\J?#4xqAIg)kUqecy,E#*hy@1V#@|k]
S !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H% 7ase"K%Q1)T:ESt%Vl%vz\~w9Mwgs)=r
G !DWd6L9SArq7-xdPd#iSQWHK+TL;v@1J
S !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C x<9l}?\aa5imS:lY\Bf`D&4C(qC|k8&'
S "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM \x{)UPuyIEO`!,Gc|1}l0\WZ'4Bo/L\8
S "ioRo>E=S2VEHXcSC`G]7R_@m<BMV,<A '^3]xx3?@CH.+qR`QWqPce;WMeaSO/h.
D !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
S ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"| ;d7,M#f0D<K17\7='ha"L%Cn7BCgcz7X
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy A"s)'n@&cqg*G1G5EP?@uBxJtI{hm4Gg
S !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~ K&[[_6mx5@-<Phm}'YJjHSjgp9'6]n7"
G !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
G !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC
S "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{ D>4?3B>!;4]()-\GEE09]1RJ8)06T"#Y
G !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo
S !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk p'h*279^nHopS5])"M/0j(%YTAd=K?^|
G !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
G "qXQx?|HzY;^bzf723?cefed.q3:)et(
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
G !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< @9?4Rlh8a]rHX!pq!}EE1'c~cy<A",Q'
S !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A <1#*]/c8OHG9#+uErWHb@|Lob%`I0W)e
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i SRIE:,*Kkj<CSB_3CDq5%-1?Y\g[k}YH
C
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( GGrL4QoW4DX<,)5s|g/Wi4/Ji8A^T{U8
G !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh
S !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu 0gC{&W/r\Iq_;Cmh'5L`Uf|\[9([6M(p
G !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
S !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR \WA'P]&xV*,]863d(TT-@F%_v"Su0efR
D "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo d'=tckl;_Y/%(%28h)h51I1n5snqLhw.
G "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U]
G !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%(
S "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z \5-RxB`m:Lw]KksfEY8*qDp!~Zgw.`xs
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i /W/X,,AwG<~H[wfDkGsCOe&Wh2OPuPxB
S !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ! -0h!qL+g;|TJ&3+b%lu?",vr"1tW#E2@
S !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q I`1w|'Mb"UXr'@Rv)b3`f'q>OWk4tG+R
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC H)tbsYylc^,b"EB4;_QX->Y-'y5rF\(`
G !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- KpfK5cS}=E}WE#-hLl~{q^uO0`ubhU{b
S !~VD(u**%<1~?C,@m{5(if"I]\XHW(#| CJ]_n`qq1;H%)PaL'1OcjT-'H/u?kkQO
S !H*KnYtM.G(Q=t'P\T?;`r%A9KSJl*5i ;b<#P1ruafv3bCgoy84/tR{vmmhh<F{?
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] _:S{Am2Va}H\`wHp-9AA}Ssh^r%cxtMi
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
S !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m Whw-8mjc7h9;?oDR*f+H=d<Ip][3LWLe
S "w?D|UiVn9hruPe?}vSKS_)]]1v;^'AA YG/"AQzCYJ'g"jtcT~gD6#Ch{%|rSEnb
S "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN @e7!2L_|TZ5@x2a_PB7`I"#28Ip:'CR[
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 U2sh~V}>"W2~GIo?;Ylw1qT`&M~*Uykr
S "#ogUfXpSsDqE|=)vr8(:636-&TIM;&) 1Ist)vH"r8cILtrDMRppQ('+(~st-E+V
S !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+ #\!b5V{`d#R~{#Kh@ty/E7<yw.V7C=]P
G ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/
G !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE
S "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{ ".?(:/-+~s?&6U]y'T\H%<]A2(4\{d<j
G "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W<
S "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM 4!6naq'<nC9axV6v_P95Nkc7+K<L-__V
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
S "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q ]*7}C|bI+,|=k\T/a;Kd=d')\bit]M4p
G ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
S !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r 34RqEKv+pFeMj[z13'?RJAR![KRwpgpl
D !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F
D "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
S "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W< C!}cA0Ai;QU@Eh*N@#pw07.XP7Ii>(e1
G ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X}
G !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH&
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 7*"qYi8qp!)Ew,}ww4X/#9\Wa]GqX_9h
G !?EhT=_Har*kMMNXD}UME"Cc%+0HO]h-
D ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
S "muZHd.*HR,>x2g9:)o5Yi<=Eg&SGKQG %qh2\MsW|#OW|P#h;>qZh=Z5vgwH8oE<
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
G !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ
D "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~
S "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E 7`BA;dr/ym24q;EQ@-!Yl{*c}^V4FQHw
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
S "~OayixM`RWobuzU=oL#FX^,J:h75Msz WMt#oc2uZWQX>?P4q8V0MK1*/k(:l{|0
G !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH&
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P ]AFU=O|GAp.,obpQ+;O*VH_gk-7:b3mM
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
G "OwOVI_RcM`3tJkMP(BAaeL@Wq40[:[|
G "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf
D !h#En[ql%<5n|V_aPu[LswopS4Hsn+c-
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ pw6'{PBl8yv?gjqd_cmC8)=:E(P~@Gyi
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
G !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%(
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
S !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR tChF2,y{^`.^CW/_Dox+DyM^,F,x4Xc@
G "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
S !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY* 7h3q?:<}yG<4D1\_!rP`@I)Lit',S^[I
S !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m UM;.uu++hG>1-kOuO4Jxh1w17FP%{eq&
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i `vL}+}H9\kvC_!%{Xq%\wP#aY4!i-/D1
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( VG0SXW~hl^`>@Ux2%&-w8/ehMc8U_QxA
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
S "<)_E\A9924|s"rj9)cj)%B*0!XNpF'! oA41Dv(/(!Pg>ydAT4.kYhyMr['C_ReP
S "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU hc!/2X]wq%_}X*1(Eb<}j/=U\6MgA>s:
G !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j#
G !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e
G "}spk\71?N!<4hLDGiHhYpgSw!vW'vx,
S !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr eXY([R2jYphqH);Rph}*-MjSlHziPO_&
G ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL
G !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ!
S #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1 YrSyx<lGHqRivNEPl?&(UUKNdo'@/&N3
G "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r }UIj;X1~C0CL)]ZsWrD#fm({_G?";?"p
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
S "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z ~8~jH=ZF)\\\ISLBHX4`NpApQ!O|>c&1
D "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
G "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P
S !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)' gtt&5^~)S<IguXG~1oe1NhhsoX{)g;Xx
G !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
G "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( =.-'A4rg%[OU@Nq#SX/t="et<K{2Ys(h
D "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 xWS'}1GD'30`4R<LNpqD[{Bbq6=(Nele
G !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
S "w?D|UiVn9hruPe?}vSKS_)]]1v;^'AA D:4hjE%XW%)%1e\@I{k+f:_h&n([>HHk
S !.;S0lED"^g!w\w_,<-245qSqFHh@ldw VD|kK@=d/zp0K(y5ETeJA:}h(^+%CCS#
G !h#En[ql%<5n|V_aPu[LswopS4Hsn+c-
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 f.4O7qW}"(}j,A{kQ;qrx7wA/hj>tPV)
S !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ _H|?~EKiJ2U[zDxfnA`XG,bG;{GXRaM)
D "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ O<JSQRz>+L"H!PJs_gk(dk`H\~a]TJ*U
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ gMyM(=_?_()hVowWjU4{8z/u2l_9gFlh
S !FKPZD9U(|x5X[5GI+up<;`OE:;s#hf' "d!O/CC)a'<1PS-.(/g1>cA/WU`=|^ID
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 ?,J))eAs+-U&q"|"T`~!CPvr+SMGroPi
S "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{ 4ZlVN./eGnS<^b%<1@hgahDj(34@lmZ;
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ uQCAk4#`.Ba0K@],?`@ETxIXF+h)8HcZ
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp s_//e~-g8-dv`ymv0TS[~qVX4E"Xa"En
G "R&|{%(<[M<L=P\cT4%?1r^iRB489"}Q
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r C39Opq|\o@?]8c5;:{0US"amCIWt;N7.
G !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR
G !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F
C
S "qXQx?|HzY;^bzf723?cefed.q3:)et( F|Ya&*IUWE+EI|uj7<@txp>Vh(dgRx*2
S !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r 1Q|R7U/1HY?jbgPK/Dk0"`kCV%_`YL,2
G !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q
D "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
S !?EhT=_Har*kMMNXD}UME"Cc%+0HO]h- q!'ZjZYN1?5Y=?PwOlksIorRo*]UEqo[
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy i}=Y0r9~(PK+T_XHnw=o',`"Ugew&^*U
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] .A4]UiY0(""u\uYaAGrV0jPHfNNbp*L%
D !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j#
S #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm 1lq}9~MaatMQOzwo4wrf[>(h=cEUi*=!
S !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV ;Ez;DP4Q)m|T-~Wx)C%oe,U?WLo|PGQ#
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 \wz.6YxbhDH^a>c?pl.|c_-}@aH[y!:5
S "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV GW8\-:<6C30HXQ`i24-{#,cDP><41ir3
G "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j t[Z?[Q5#ti\/f=0Ut79XD`hi3'?7y^8~
G !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( o0sm=60Ur'1J"js`C}hFeIOQ}UxRl:"}
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
S !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\ 3R^E=0%SsAp!U@s_!R"Y`i{db3JqXib-
S "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc dHWc\2I.b%'N7P6gIw<Zo'Xb5-h<k#)O
D "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg
D "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
S !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu 5'*?xpZ95|,5xm/g1U8t4/SQ86jx\zYF
S !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc pd<Uw:qDWkxut0d,7uUXo3,D~/Rew^;h
G "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
G "}spk\71?N!<4hLDGiHhYpgSw!vW'vx,
S !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2 yx2VMqIapZ51;_9*|`K('K}{{5w1-*M?
S "~OayixM`RWobuzU=oL#FX^,J:h75Msz 2"<m:ifg<mS3&s+"aWLVkKuI{3Zxq'6I
D "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT
S "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+ oMQ'=v%?EK4Vt:O-eJm#ARCX'L"e<tLf
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ K\LJ+Xo'M#<c'~4>A4Qp%G`Jg(1QNtCM
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 xud?XPov[w+c@:o2na/;`&#lQM[7mdbA
S "qXQx?|HzY;^bzf723?cefed.q3:)et( QI<%}es8ia_YS.6\Hp;9+_#b^c}RXH(0
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
S !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g% 23t0c3ax#D,=5(F4SXtq)a(;uOZhUqN"
G !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A
S !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc pzcs\EEH]d^)Wqtdx5P!@Dxc.oKD3pm<
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q ?dODU65lc@"7sX?iVEWXF!}e1SQ_0x,W
S "ioRo>E=S2VEHXcSC`G]7R_@m<BMV,<A IGk1OG'2Q,E/<X#Otjq>/yi^w,f/;*a>
S "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E |#\{tbOwT/gA;}6.Mc%L3MIggC}6\d+5
D !_<#dSUz}xsUOmy-"l/+gPstY"RK|etc
S "`BGyU8U~f0LA53ovb,XGskE"+(XewAu _#C^D,z_*)t<jYU6l*/m.#|AF\Q]9!S}
S "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25 _<es1`[>h;p'z`3Lz\|>#SPv?\,PX")g
G !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C
G "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*(
S "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT 7PmNxi^+MxIO_R{@rA{Xcq`95uXwIANl
G !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ C<'=V7@(ed(@H9zYN8,6@-3M]Eo|uL\,
S !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3 IX!L!uzu@89!G]:m5#T#owZc@QKxD''~
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 zj4;zSPBkyiSkh_^CG5pC4-Xu[|"cY,h
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
G "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur
S !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+ `7l*yf,j5Lu@H{g[b6Ht9DiYyg+wfpU|
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] `W}xx*"*]rylch^2dczlEa-I!PfLpZ*o
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ Y+5u73%\D=OwBGl=fM/F50^p*r]]\sC/
S !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt IgcuHyPLI{)vOu9Cqr']C#8_"4^l>q6O
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( ZAP*POXI"*X@(KL,/g&WNjy1DhJ'ABrv
G "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2
G "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
G !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
S !K?i[[kXg((=\mP|mJO9FY}k==DQTwHI C#;IG=p"?<cij/%BQx>-cY[|<Y/g[I,w
G !_<#dSUz}xsUOmy-"l/+gPstY"RK|etc
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
G !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J 85{u;[0C+PX=mhs,1}xnT[\iq#tAuA6I
G "GM(7(Vif`)4<X'~":swYXMv\q<maPCP
S "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3 fk8NCuhD{-nXNs[|OWa_73qx1R<Vs&Qq
S "LoxaXEB'3gy\)ctS\Yw4,Xr8pd1C0~. ")3EeLHg>`{7jF79n0{r-,PVgG]w,CiV
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy OX,UdesV=i=<X#t3Y}Q,)13i+;}@_E\n
D "5ay,OqWAAMp"?UrYHn2?La3I<28Ex_q
G #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
G "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ LY~{(pTgp@=cx6om9sWs9vekEMY8eL]m
S !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu IIxh;+ls^7&?3hhdcz!9~sp,x%7-iTo+
S !acUsims6zcQTwZH@X=@'EY<-EI~6mp] 1vWwo&/Wpc+h5'!}z_)KH/XyW"S*+Mys
G !?EhT=_Har*kMMNXD}UME"Cc%+0HO]h-
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F k[PWIBCr9:%!D(-E52t/IB<"(H?)h5#K
S "bx@NUeM\};yio44[Tk,gS<&0&_.x^!< 1i1OfLrZDP4pdG'"3ai!B3Fo[5,;Rm-V
G !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q
S #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET )L8BK@Ulx4[@^85Y{GikPPaHp5-pjZ,l
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ t%F-+d>[<Hw<JhK]cHOQ/-Ws4"tE}e[j
G !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w HHC]@Jc]kCjjhDkHs+Dg,i4B>Op4pWKc
G "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur
S "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~ ctqo?\]JE?;!,OWDuk8@c@w[ReMP<p{W
S !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv iOyAu}WNdPS@qpZ{8;0|TJmMdUcj8nS%
G #,xi#41u'"Cc'udYF>5F0M^l)^|CEkD3
S !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r !gNca[+.w(+RP4TO3_odgTaH:S`0@AE&
D "Wu_LctGbXJJoGwky9m]1x7RzVos6E\Y
G !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y
G "~OayixM`RWobuzU=oL#FX^,J:h75Msz
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( ;3+=]p2i!wk5X[R)\mqDsEM/kKS~+?pc
G ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/
S !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue ^Ohe3{!C#4[u|(c;_^"@@v%iI-fG'y07
G !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr
G !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
G "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV
G !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< ?n*(W{Kd[GDkpiC=CrD?O{U9NGXi<Cs_
G !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp
G !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e
G "<)_E\A9924|s"rj9)cj)%B*0!XNpF'!
G "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2
S ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL 1":RMAU3E0WH'|+n+RGE,Q;iYxB?FE"p
D #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e
S "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq +aX<G{?qxEw0l8JxVWqGMS*lm1sBmY'V
G "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2
S !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q m,j0ELw8sTx)Dh<wpL/ZK+}K.N(Za5;K
S "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv= >!cS/NbFvfA#Im%]_?qP>-7l5OM%>_Gz
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x 03*kEUy7/|#U@"=CQr({+Rf%Aa`}[a*S
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x )UT\BmkF>9k;8DSX]fabuYDTq@Q9[ZLl
G !Y/YP(8v3}T3Bcyd,au/Xa7<LBEHl@hl
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR 5u-gH~`C1]MeS6Q?WNyfqqubE/(I_uYg
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V ?_:CpCK3/iK!Wg&O],V.CQ)s+`Q*+Xv0
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 A_al.\!=n0iTkF=YBG\&[|qUtup0WXg+
G "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
S !~VD(u**%<1~?C,@m{5(if"I]\XHW(#| fdO/:6\ytj>"HQ"=XRX%PgXCxxK%(wM5
D !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P AMu-0:L[7dzA0n"L#Kne|.es;vn<UswT
S "'7Hr|sVeWL|a\EIuX&T3iBL^!_\lT/u p7zhXteKwqO0Rme1]UKH5{P`{pV+p6MB
G "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg
G !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~
G "|N`G}IZ;T@PT[:@+6@34o11]-/);&v'
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( &]-S)x`g"#&(RYeL!OXGn<1'QeA\Y|10
S "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e" <,wkuk+:"p"E>(A]Kd/6.d(}cW"al0=s
G "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
G "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc
G "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2
S !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~ 8We?4G9j`!8"t,"G7!/REQ*erP3H[Js.
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
S "6zF\=Xbyx?&m"(2FO\HO.2:I;2iECi{ #x8/:hZ/Q}Sh4)Om-V#68*[=Seax+EtA
D !acUsims6zcQTwZH@X=@'EY<-EI~6mp]
S #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY hdjEmcTa:k)qO3Q19tB-@syOSqKctH}F
G !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
S "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q /},_qYDgIk1yd{?R_:ze+wPT1K_@Q96y
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 E>1z=^c0zoX4_ct4,{]]!;bo^I9Pv>,H
S !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G (7ADo:uBkXAc72;;MAraBqqiL,jsh@|5
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 IUqF<?l'+Y,J7Y.:EJ1^JnK;ourL;2L5
G !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE
S "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*( q[NQ6#|s&Mqh>ZBT'B~M@1s3Y&rpq2r=
G "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq
S !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W )`aa6y,2%cSY0i+5SYk|8{aRo(&(kYWS
G "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ T[H?[-IUMy{A[)A-zW>-Aw0dHqH2'4j>
S !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j# Q/J|Tqp^g[1.efjA7|(,GpNTpDD'd\K)
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
G "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P
S #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm @8cI=gwjW5T8+'L{SYk<rdoS(3dw^k8I
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
G "oaKeu)\eH=3O1;}=/T2l7T@ohTk;5iw
S !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G /GYL;T]3!]P~PkEK@!-dsI0'G|T)h,iI
D !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY*
C
G !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH&
S "v,C]9M@(mcFP}AT[Hl,13G~+<rk6sMQ b(50q?6PhH)\fK!qa!qW2YX+[H!@]7pD
S !'Go^Em<rL|5Ew5?[yHqDQm)]7m3OG=d Pj&SSKY+jK|v}!<Z4|%Xx\{od_#SAmx0
S !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE tVc%F_5=xJrm'Hk'cnMQgr5ysmz";4dW
G ";e*NmOK+-#1rlCvDos?n+e.X5=306c;
D !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m
D "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
G !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr
G #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N`
S !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~ +4Osg0k_JF`Ec7qdi'5MgcZ-_4'by*11
G #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
D !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia
G "R&|{%(<[M<L=P\cT4%?1r^iRB489"}Q
G !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i Wz@+H{r}%V`#YQs,\}NTs{ycC=\|RV{k
G !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& %!j8vg"Hf)H^\=wD|H,`/SMdgMXrmS-C
G "qXQx?|HzY;^bzf723?cefed.q3:)et(
G "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ 6D#=VK!(9^Oszei%)khcE.eTJ%|RAsf#
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ ax&*IGG*RWgnV4xiTrIn255/e`Vg0#=5
G !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr
S !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr <ZL[L?yoM]8;+%`&cg2a^Jy4&a5Wqoe[
S "'7Hr|sVeWL|a\EIuX&T3iBL^!_\lT/u vd{4`RK7eXlaAEwdh!t?<5qh4cK8{CA7
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
S #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N` )e508aGyWY4gLl/0066!D0ei9x_1XT+'
G "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
G "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
G "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 m}ei#]Q[[,"/Tn_=;?HTWVa-w]oqCq/X
G "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
G !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp
G !tpT(DywS=of6,YADB]9w.5"h'g#`a&<
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S "`BGyU8U~f0LA53ovb,XGskE"+(XewAu 46g<JRO*@IuWF?=LJ={DA50]QY/)Q<JR
G "Wu_LctGbXJJoGwky9m]1x7RzVos6E\Y
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
S !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV dBnRy%H3{}a]/}g1k4ZE,U6ttZ0\kPoL
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
G "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1
S !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H %'Ai]%<*"H]Wx),g=]u!9t,TXaEpX+cL
S "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E c-G])w.DPS0]Vu3i|0~.RMIrX[9k5S<9
D #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0}
G !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ \05bMu^,V,"&Ei\mT8HONh`MRXmOA6t5
G !^@g!Kw6GI\u2MV)J*ID8ceDhtZ"eeFc
G !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ
S !yy{t@gxPc+hhr7dzNglphyt-dykI0") (?]N"tM<lG+)~s~|UiuXnKh'+~2=1k'^
S "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q u5+sIX0levM?AtubP@ue3?h+|Ket2+m-
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F nnyNUct)8TBw!Z\[^-lr/.c')8"o}VLg
S !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr A83"T!=#(e>e'4t&i2Stn#C!Chk7(`D(
S "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c vGY?Z!4BT.4z5`#E]%X00qWi1[ab29-8
S #*]4Ex?a6G;n(KFa8y1?lQ04I3Cwq`D' p(M9uMLEiB>ivq7]\]m\b]G,ijek6U(L
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC pV75K;ZN\y=:d)Y.A/T|v^mt;T-Z}Fwn
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
S !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV Wk0s~(iY~r^Q'i_7ty?){['8-*_`aVSW
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w G~`r?d"-v@7fCqB;8gZR~k['HAyJdNy(
G !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2
S ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn r/d6[cOZQ(o}8WPtAiCg)d+`sE/.|%"(
S "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4 sKgoS]gze_z`bY3gdO%(voSD-y=}0I`R
S !yy{t@gxPc+hhr7dzNglphyt-dykI0") AS{^jVQ&*aCE)m%7;8{n4ESvY5qGMWhL
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
S "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8 {QW-qMD7!\4d+u0;#%N}Lc}r,?LCfY`o
G !lq=Foj/bO%5'IWkIE\`G9]4#}xk%(5E
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It uO&u)d2_GQ1g6ITS4!U_8&b][8'#aaY3
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O Q2mf917Ys'C=K(V~"-EC%wRsUr5[QDmM
G "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3
G !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\
G !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( s?(!"VA!U~i6A/YIOQC7~lbO&OF,qUmb
S !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7 )"K|N]q/sHD[VH>!mw@O0;%gk3x!k"a%
S "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q mi)e'5SpdS;N|D[r0gc8z{ur{+9.f?~!
S "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc q-]l+2-9774=mo,6UC[_6K)<@7kt?ce&
S !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia }Oyn\Q0nHOB'{Qzw<sIN23k+@IAfou&=
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
C
S !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im N*'Fbx6b)!a1NFzmN>neg]5DIW,|oye4
S !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H C3`MU%TN=zmF8S}[^3h?TFU/gPW6:8k?
S "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3 #s0#.PU199yAI<)f]hw7U<c4>x`Ia<L@
G !DWd6L9SArq7-xdPd#iSQWHK+TL;v@1J
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ u1<:}<`G'vWyT+a7h3;/[)P<C(hsA3Z3
S !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE- i#1vYT#F`UwALIGC<O5^UkQ[>?'@Y6l"
D !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC
D #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
S #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e >e4QbLV'H=pPhrs(206|<-s!)0HGs^_}
S !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK ;wixCXd^h~Q;|Ni3GqRL}EBn=w/,pdpk
G !'Go^Em<rL|5Ew5?[yHqDQm)]7m3OG=d
S "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W< zPQ%,c`Q!eRi_?ho,[H%9J`pjz(1=="9
G !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ
S "6zF\=Xbyx?&m"(2FO\HO.2:I;2iECi{ PBN4"lNghuj/6=F%8>TKU[5k?`twq|}"
G "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy
G "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P
D !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q(
S "qXQx?|HzY;^bzf723?cefed.q3:)et( 0Oldkc83OSJtKo`vy@1GR~{\l^'?H\-1
G #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET
G "<)_E\A9924|s"rj9)cj)%B*0!XNpF'!
G "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h
G !Rta{4E0y"CXI*q|LiKM'%K9@AuS&sE-
S "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG Zu2coD=rUEl[9q\KTCD9<7s0#%aM1SE_
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR @I'wS&eQP='=iEHt["u['^!(kgUm[A"q
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR Ui}7[gcvb406&R+x.qFrSScH7wS('KY4
S !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m M,OY(jXWy2]0?N[cWm4+j%8X1IQ(5D!(
S "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P xmu2su?G):9~IT>!dBd"haOhuXcfAa`U
D !acUsims6zcQTwZH@X=@'EY<-EI~6mp]
C
D !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
D !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38
S !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C >lAV~.TN-)1t!Op@8t_Px9Q)3{_>8({>
G ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X}
S "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{ |8p#&1P;I(.f"gLJ1R<lqoW9L7p)-xS:
G "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC ,-1kKQMM-%xFU\#N(&,k_pq4%XUrOr8/
G "}spk\71?N!<4hLDGiHhYpgSw!vW'vx,
G #,xi#41u'"Cc'udYF>5F0M^l)^|CEkD3
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r f49BMh5yGtw,/bB{8>mk%<J#q"G]o]B&
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
G "l'91M@5fROrAw)eLVY{.k#qhO-'"585
S !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j# i2V7ie2UY(cWHT_13&t3%Tkw'3g:+:&a
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
S "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3 X28GVKg-)%-aPx:#'KvOi9\pE?/j!Uaq
S "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf D-}_1_O40;bajX~<!9w8%hg:J,_}+|0_
S !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV Dl{_Jc671XzaVs*sfVeL8I,{zK4Xo}C-
S !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc ]])(JG!n[b"Y@p7S6Yk27pM{A,xBuhHU
D "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
S "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q ,ME:e?,q=9ZTpsV&tpJ^M%o)W@MYJv@E
S "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm #DEI876kXg5-hoC01gk*X&8eI/ODJXQ<
G !^@g!Kw6GI\u2MV)J*ID8ceDhtZ"eeFc
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w FD+l<%*fUMHSU&Hiq*5!+DO#Y@%,sX#+
S "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E nF8|ZxO!Ie)FKnw!7zhcu,he/]d!CC_0
G !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im
S !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2 z)stky_DYH{+25c\I),_ILf)+!^9p%_?
G "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
G "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i
G ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l
G !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
G "B%`|f+EJVY|{{C_bIwED6:-_ar9QHz?
G !~VD(u**%<1~?C,@m{5(if"I]\XHW(#|
S !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)' x*Ja7?v[v5#mtXw"cg%(I!XX>9)-r%4h
S !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY* Z=hpr>!xcd1K3a97~U.}_\c}dy9~"8Q*
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P dwwoIu/UZIxFQ_'<7yR|\\Kg}Ow,S8.I
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
G !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m
D !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
S "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv= MXrZ!MWAXW,?_yE-l_MqpGxs*./GYz7:
G !tpT(DywS=of6,YADB]9w.5"h'g#`a&<
S "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf 'i(D\?a%<QWy8C8ok,sw^6*A=3aUs;4"
S !?EhT=_Har*kMMNXD}UME"Cc%+0HO]h- L7W?[\?.M|Jm=m{3M+C_wnj=+#o;my\S
S "R&|{%(<[M<L=P\cT4%?1r^iRB489"}Q ;Dxb8,'ut;6@m#I#0|52[=3}0KHn?E=Y
G "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
S "#ogUfXpSsDqE|=)vr8(:636-&TIM;&) l#=7AJ,wx){,\2xdG0o0QSRj<|[_)(<"
G ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL
S "muZHd.*HR,>x2g9:)o5Yi<=Eg&SGKQG y6Tx|6:I{?4?xH'z_RFGDq/`,mP|]Ncz
G ";e*NmOK+-#1rlCvDos?n+e.X5=306c;
S #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1 ]9W"W%>X;I(/vM=h+\py9<[Sa&_@RQ/K
D "ioRo>E=S2VEHXcSC`G]7R_@m<BMV,<A
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V &%~CALI]c}&RvY92Bob&jUhTB=et4=^5
S #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY ,%Bom>k|,eUs*u=(6F/#*GLay.,-y`zn
S !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia )w}@?quti9!Q_/'5=/_LmF@,9qx8qXV-
G !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB
G "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e"
G !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x
S !Zn^}QO;\mo=(4iDKSwtj/[-Jn;l2IVr x<%yvMa1^!MvWe2\rJrl"p&`y!qq(TDO
G "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC w8MWsa"pQ1VnXT5}Tq*vu>b]KUmD3+OM
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ T}p4T|M.#D|i\_^G-40w84w8/Xg3\VE@
G "GM(7(Vif`)4<X'~":swYXMv\q<maPCP
G "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq
S "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT .N{^-Xw|CFkXqT1Sz5qkaXR:@m^2)~4h
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 d"kV!]Trgh]ZTG6kC~zLh=\QU8vmV;/L
G "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~
S "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf 0Z&jq%Pm549`QVbo.:]UlodjqcMCochc
S "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e" a}vig{#)J_},_M@_(lu^ucXYuL|3(my|
S "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e" H.)EdlYEA"e9Yk&%uq7X`7is8.,gCw"A
G !Y/YP(8v3}T3Bcyd,au/Xa7<LBEHl@hl
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( V7M7hgr_mGe{a}<ddNL3CUD#E)6]X"(1
G "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq
S "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2 {QfjtQi!#=_PC}TR_G2J-R@KD![IY@P'
S "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg <U""r'dP|d{\&+YT&StV(dGC]|tCh]D|
D "jkl=jJt~doLDY@"@SoMDN|3lPA~q04|
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ sg^Tr,Tz13=x1hSdh\KI8ccm0|Zy'+"u
G !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt
G #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
S "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{ (Df.'%Q`_CB?+]:g3}Ss{5pGspk5`wlB
G #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0}
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
G "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 1tQ[AS=:]m3JiLrKH_xi=OqI|N?R/vP_
D !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It
G !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F
G ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
G !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 '-?ZO&<iPc"x@oZ+Oi/vHN!:9wLN1coL
D !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
G !DWd6L9SArq7-xdPd#iSQWHK+TL;v@1J
S "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+ =`DY;:%i/%_B@[%A?^wpYMIS>-Q{_K6I
D !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& jL//^@sX-NSGgSQa`(d}uB@#&stoH,#g
S !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ! ^!%l'+awtv'X/|oA0~.tCT\s*s%\}+aC
D "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC W)E1d}*yP]DH3wOMiP<P&o_,Wn8xx!9<
S #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm d5bz;K>/(&x*Adkv+,u>]t]Vr/\?MA^M
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( ]l9DL4!&,{)O{-]6k%"/XLi!p1i_mq7<
G "=eaxr7CGC%Ob&0SKJYmu%A/-MkDwn.E
G "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
S !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y nzHZ205Cksu")_Cte)=a,k]Yp|DUey@w
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
D !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV
S "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{ hx7H{,vL(fx{%!"ezS')wy!VSK0QYG4g
G "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
S "l'91M@5fROrAw)eLVY{.k#qhO-'"585 HZiI=m:C<:M}~EBaN|_xJDuD)lFG%MHi
G #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR L'Ow/aE7vL2-}`G[?He*#8kc<(?'JI3C
G "l'91M@5fROrAw)eLVY{.k#qhO-'"585
G !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr
G !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
G !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O |6wA(.D=xP\e})5Hg~_HG2\FeG-R4,^+
D !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
G !acUsims6zcQTwZH@X=@'EY<-EI~6mp]
D "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC YguQ0MEe%vkmwSU_PSYG?!dG~V1n=S%!
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
G !j;;qA]9>#38wr4M")nE%N"(o<QEw#yK
G "3&_=G;Y'KVi<4mF)R;r;VuIH[e[18MI
G !f"QhXfn~MK8Q/A}ox%4fl95pC".(Gn,
G !>^h;-[iySleO^@zq0syL}`cP?PHnLQ(
G "muZHd.*HR,>x2g9:)o5Yi<=Eg&SGKQG
G #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm
S !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U H)o.,C<,(PP\o{SE]>hqP(uEABuZs_'W
G "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
G "}spk\71?N!<4hLDGiHhYpgSw!vW'vx,
S #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1 {mcsH#S8FYi?r<Y1X3:#b.T3|#I%}D5B
S !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W \</&Y`"_ka~F-xp@nFw5}Z3:.@[{]t%v
G "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3
S !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp >}OgQJC<-vAYFrOidJ}Srn:|>Gz!;;f[
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t rWw<!ri>;^T8X2!>3o`Y;q~`H0APq<_.
G !yy{t@gxPc+hhr7dzNglphyt-dykI0")
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
S !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A t\2#v@HPUQD5\%%(2{=IyQ@H3cLLdPno
S !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E <(:`|X(onEGJn4K(![<f\|<)<E)"el87
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ J,cY1>o]<f`M1f#@9'wK5q}[%@s#,xRv
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O L)Q"%|e1k#K5Twbm,iAoo4P^ciTYu@Ak
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo 9a>vCEnm(}@\MwCuCWfDy/Y_k|@qK=2`
G "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
G "|N`G}IZ;T@PT[:@+6@34o11]-/);&v'
S !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR 3>Wv<;Y,c>!<4XER"I"!M-XOyj5RB|5V
S "muZHd.*HR,>x2g9:)o5Yi<=Eg&SGKQG Zu~P|/3ZV0hoesW%*qMI&CWx1J~fuNh4
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
G "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp
S !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H [{J-9bE{EhL7G3<Guj~;<}LU7m`uu8Lz
G "Wu_LctGbXJJoGwky9m]1x7RzVos6E\Y
S !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~ bk!*B+lX+y>Z{COL?mk*/QZTIupk,3;M
S "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z Te/r;yMLSSQ7A`mM@{&Pb'N}\&|Oc,_+
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 Kee#fWU[wp45#:kUc|xxZ>EH/2UN5q%i
S "ioRo>E=S2VEHXcSC`G]7R_@m<BMV,<A k^.{uYV.#';_?ex,<S67ud,Z"J#-ST?V
S "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN D="&lBeY4r21EYLl{kO4-11X+'iaG@+R
G "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*(
G "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\
S !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q G_X)ap=sxiu2%(|w3(MOOD&mLuF5G{A~
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
S #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N` rTfoi-U'.bQxs,rP{B=`^5!UHZNI)*`y
D #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
G !'Go^Em<rL|5Ew5?[yHqDQm)]7m3OG=d
S "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur iMz/Ez4lg1n'`*%S6']Q"cV^^HzGS@tK
S !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q #[G_d0c54<=G?457?^kdg"Zqi+9;A)n%
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It [X`gPB,f-#DYh;}_487h750lG<LU]oTg
G !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE
G "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv=
G !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc
S !c5MD|7Q*8@K`)I+P=xiQ;u<Uk}}4}PR N{~46U8Z)WM4"H5o+,W-P'*\]2CE(=G~
S "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm S-SSWZB[h|(N;YD(kaRis[@Y8xIC;V<1
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It _W0B!=QPgs8d1y.\yK267AJMC#sY0mDO
S "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc 4i1Gjpyh#"'tm>#v8gwX+_?Teuhu~ShI
G !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r
D !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} ''`o!qMx|SDA\c~q4M-z3ar`89R0+,]}
S !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB K8OJ+n9-Y=cOQI#fruy5QZz{qDLJjMI,
S !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~ ?=Q7]]0t=P@0veNtsNG=iEzu=bDrlgwW
G "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc
G !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia
S !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh 1L|3E"+0gMG/.G]JfRT7pId;,O,&Jx`A
S ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e )gRsJ*#OX-nC7tjNe_KIVq=h)EE,ZJJ"
S !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu ;KvO.R/V[_pZ|^Dolc|)LD\Fi(W^\L%5
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& JmQ]42:EXZ1A@BLbgR+(OW<-Y!GXkW.S
D !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
D "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 QTb2[YPSK\o#G|YWXlI:W9<TpoLjtgNc
S "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h tF<n5yvjYAY;!+3;TmTV15DIJE+(U{eu
D !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q
G !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ!
C
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ @(/pOXG\T2@t\8}YY@m8/_/<TuT/]rF2
S #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET Gika}!#uL)G@veO|T@~C-wf32"diyQS^
S !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W YL7z"c-lWXQY\,3:Oj+IN>o!4oJ-gb4)
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r /9{nO&h~3:za7o.EYaB13ux+{&h4s~Mx
S #&8k6jO0eWK(4|IG"Q|C@=\{uyI6g|N` U`7r9NOG#4g~ae^@/kodEq9t}JLEC&h_
S !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7 tH93Ia-SIt31|9"(/l(d-\&A\Ek(7u#d
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE <7@{(\r?0!J{+8-K/L?AgSFV^8~''!'X
D !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@
G "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ )a`:{tP)tKwyP:*'XHGEK!;PqI*/Kc0[
S !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv ^wi,;ff7%~B&7NGiC/Od0*YB!KaD^rBu
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
S !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~ 5>4DX<%_x%7z+{xE!<y1K,DXxBkFom3?
G "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
G !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
G "#ogUfXpSsDqE|=)vr8(:636-&TIM;&)
G !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp |]a}S%'V+!SCSFp__Ta5+N?`5=PCm`_;
G "oaKeu)\eH=3O1;}=/T2l7T@ohTk;5iw
S ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL >cu.oYosZ+i+/Dp7ORE~iG-liKP.tTAe
G !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
D "bx@NUeM\};yio44[Tk,gS<&0&_.x^!<
S #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e CiiEMPV;Qa{/(13IFB7yXHA|[t|S]MS7
G "v,C]9M@(mcFP}AT[Hl,13G~+<rk6sMQ
G !tpT(DywS=of6,YADB]9w.5"h'g#`a&<
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; s3o#@<m@N/_sqJ8)cB[pP,zwJ5Adx|TI
C
S #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e K'ER\+WzQ|LtRdleX`QqZ((GyooSt@h=
S !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN hd0E;!YXzHS4zLa@IsV#Ak\s.Xcg)V=:
S "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h M(uEa;v)kHG0WWpF-DyV\w"{hDP)v;jC
S !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc S9)Y~;wdGTgz0xTB*zHkaX9XIvF)EL~l
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i vJG)d!8l(zc|:j3;9%Q|@_W0nozc33YI
S "FPUJYz33,?/.!)wst"pMlpp3XivzPi4 603:tyn@.!tQ=k/cLwMS{X(lUL{jOyhn
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC H.M0pWwQ!aO)#.]3u{T<FqK\.j[|^T"\
G !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
S !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38 kXga,V?5DCd`,uZnS(xkjQymKN=4E\sx
G "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*(
G "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc
G !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q(
S !.;S0lED"^g!w\w_,<-245qSqFHh@ldw 6Br1%8Qd0cc&h)qN@`eXTA5gwWjP'#4p
G !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< ?Ypr`-O7RFhez'y/i<{~k3#pgEqP"1F8
G "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
S !Lh)?r(I?/_8zu!3uZpg5#9;}Kgximjc -=z]s\/Y90-/LrJb`!e}];;*Iy?sA+F4
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; 7,w@:TS!QEiguO?q945cu5vx}s=C72`)
G ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e
C
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE _cjA\[?_(O1dK3Wi".&\;5K1(35"OLX5
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 {W7lr/,9hQk%|@'Dkr|`ucC"#P"tQ|mk
S "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~ l>4R!o#OI#y;|)&CX(JU9:x?ECGzGM`C
G #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
S #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY t-F<I*3OSk,z%_4ySQyc3'u/@(S,K=o9
S !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB 4aoTsLH;(qX;0VEkWqE.e]dg}&?A4zF+
S !?EhT=_Har*kMMNXD}UME"Cc%+0HO]h- ONdIw_i0YX?[@G!mUKO)4rMim.A&"ygH
D "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~
S "~OayixM`RWobuzU=oL#FX^,J:h75Msz ]6K>+1#S9m{>gtX:;dQZ#w\QEL?DO9br
G !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh
S ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e !KwAh0<,8C`4ct#&{D'#nFYAA(\w+D1~
D !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
G !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt
S "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c D!5;h?O+57(X<=wR`Z|&W:KdE'c}?%}8
S !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q na3iC<LH`SeXzX`_E)xHT!k`;0o%Qt_L
S "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W< BRn.&:j[,{4}cD=D\^rr#9}m;M_"(V6(
G "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ zgi:s'3tx`U]%o1yIx9K69C{pqkq#vRd
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR JtkUP809QeYIbVeh\4Q@i,.9m>*j)uwx
G "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
G #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t |/c&(C2-mD}qA}0Jj_arIv!{VE`AV?Ki
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j yc*/~ua">/`?_~,qv'G5hOGZ(1xhe\pY
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ g;e(?b"Y%:M=LKhZeTEnFcZ`LX(mipf^
S !{;3^lxMCW%JL\*o`NtW6L%UT_1BY/9Q =ktnPkaQl5+CQ0\U|N]8"[v0zWa(fy[a
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r nfs|WtHy"L_oH=-PY9kW5ncv'*tUkX!4
S !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A _NwQ+Y(a^1Yl&Gk9?!md={?~j]plF6p/
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< nOpbTnTYa)(V}cpq/gf"(E[~CYwoT%]f
S "LoxaXEB'3gy\)ctS\Yw4,Xr8pd1C0~. 3A7'=p"~bm!a}pGi4%H^ssLE!7:c]aw"
G !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@
S "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN hAvBbhF#tj*n@Ad4y,(CJE(/@1m-6|@5
S "LoxaXEB'3gy\)ctS\Yw4,Xr8pd1C0~. z4RySS_U!%c_DE`m1[U@fdex==+mWzXN
S "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25 mY%mkmy+-(C7)*HS`<[#Lknb,AqS2n-}
G !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q(
S !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7 h&~.,4y++MyWg'xgPg.E4Wq}GSw85'a+
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] /WS:Z~z[c^ED&LGA|,4l<(L`MN}W"LHD
G !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j !!kH'9Wq4egzM=}-"\9&[0d_T*r#*ex.
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
S "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W< okm9vuCuC'U]3/4V(jva,qY"6O5W5ecI
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy -^&533Wm/Vkz;ui%S@jSSs>~!,}n2aA<
D #''LUvcIU~S=#WN.=O<X6(S8E.;EoJET
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& IPs\kd54Wa/tG`'WCTOo5KKD;eg1GXLP
S "B%`|f+EJVY|{{C_bIwED6:-_ar9QHz? rM2u1T8;,mSegLoaM%eoUdpn&4[Sv6(O
D "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
S "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX( ?&,"0GkY*0f#NP&1|9j#[U}r~91s~?6i
S !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im 'hictC5M:15!~TOBBpOQi3("J[k)EY^,
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 H+"Yx@GLM1)it)p_<[kl!:ue]#BDR'@B
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
S !dKSECc~Y1>1+>EPl2f~|U<pml3I5:\x ~w5{5CI<\!/1rz(uG8Ix&:@W~;<3q'mx
S !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q ;?q8.hB5HK2q8Ex6E5nouCq%cXg}Z%[k
S !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8 \Imi6?lDG8%?En<7#N6-m7:Q%I~]xlRp
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ joNP3x9}=zLH-MPq\S|MzW.,}QTLKg,`
S !~VD(u**%<1~?C,@m{5(if"I]\XHW(#| a[tPPz`{KG//-GM]p4ix(sLI%`X!{pl3
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It =[gr3qeE01Vj07C">PILYr<:=4rmw;k)
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ (c'"lDs562Mj=k>\<~YMy\}hOc;!@j_%
S "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq O'uk:Wr-#9a"IwK(T/E_*]cWCypdiLIW
S !G+s4q\;q(bf?n^OOnlic/5&oE)Ch;nV odB5jOw,I]WwGOLhqizo9LE-qO|%9U<|
G "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq
S !;nw8zOw]HpX32!}!Y-g>S0_'|GPg@+A HSV>#:K`&,6lWf{KpV!-{t<wH_UbLJ(k
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR cG1YMFuA}cXR1\_4,q|M'`G@U8tJH&|-
S "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV 8|bb%f|{sb4z^Cg/}yWj5'")\&I{rYM!
S "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J m/y'9S;IDCg\TLb/(=UA%l:%wJ;2SN/{
S "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J y4T;IX[<E`OqF]Z<+^L/<!T0OXOST'sr
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< vEtu|V?__c4^M'P?9")-p4/5#T!]Ktu@
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ a+DwnR9+"Cikk5#uq~;CR}T/%.tfGAj5
S "oaKeu)\eH=3O1;}=/T2l7T@ohTk;5iw "L#[NG"`=)r5MsgiW.<0(TDuA~jPePf9
S "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq ,3#}X}d`e0[9{,I0z.4I9<2`X'[-4;El
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC cHO3CPI1v@o_)<hi3cZ5W{DI/tyMQQME
G "bx@NUeM\};yio44[Tk,gS<&0&_.x^!<
S !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m f|{-GIuYk[7O'sp8)R2@#fXgK/X<hJYv
G "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ =15qU2&u=udTGg<=PSQ|Qylx5U}m>8ai
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._ t?9dgIlux2Cejp60"AZ}.t8[X`<CZt1!
S !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g% wN4iA1|4YhNiYb+'[_?i@w-0CLVp<%O3
S "g=y>\&ZM;E^x-7}1j|#3P{\dJ68x.e" }'pHIm7~SQSZVHwwc\W#P/:v'4Hb.PqC
S ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._ c<`n`Guq&#3cTyN>~9[8:o6)#lxe2FIW
D !6iJ#:8h-/@\LeX;xA[^ukeBdIUXec|E
S #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm f%{Hak!%w~Cy'2u6|"5d/`6[0x`xc("_
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O >Fe_Lbg9Th/T%]8;pSSs!/wJd^Wh/>{S
S !^@g!Kw6GI\u2MV)J*ID8ceDhtZ"eeFc +=&cUlkCM*!SA8\-Kxz7|p_{G!MT{R(%
S "jkl=jJt~doLDY@"@SoMDN|3lPA~q04| X-rX+9tHW-")?;Ts=@;L;smx6CwqHrK8
S ";e*NmOK+-#1rlCvDos?n+e.X5=306c; /X#c"T1ZTAN8Miv^%S={00mbVCv9==3{
G #,xi#41u'"Cc'udYF>5F0M^l)^|CEkD3
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i V\9t!(POcf9,,*J5}yPw0W44j5G}G%~S
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] T4UHyloz/Y%c~nEptSuQj[h`Ns0MqLkh
G "/uU2fDse3@Ab;]+~r`_lq5'WT:"jj25
G !^@g!Kw6GI\u2MV)J*ID8ceDhtZ"eeFc
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy `H(pWw*3qr4Z5_5hS@AswAt,_7I:yQ!;
G "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4
G ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
G "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU
S !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3 -Svi=,<;iZ)/2KY%\a.G8\}~Mu7#])32
S #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1 r{EG5St.QZX%F<QogjM\ln"uW-9Kpm1g
G "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
S !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r C|zDwo[Q0RO{!+1/P+kX-=Z-u4zM3gm@
S !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y H1NalmRJ;bZ,A}H\=7}^]gLWi8Q9KIe<
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ T=s!Zec\m#eREZayKcqg4aJ?DgN|zx[;
S !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H ~*_k{G"'YKUgd8pV5N\x)k"}D|22C|n`
G !yy{t@gxPc+hhr7dzNglphyt-dykI0")
S "qXQx?|HzY;^bzf723?cefed.q3:)et( ([~`alsYhT#O')Fn.1<lEH%@W0lM@QEI
G #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR
S "]@H=#(3kicwxM9<WQk:p+18G,s\]+]8 0S){ohw4d4e4kSkyl|1`g3?uH>uoA>P#
S !5:<E;_Q2PDG.p"w3;J6`@"7P'tuV'<~ 3r*9)#.FGCGp!}+l}=15;=5b-)rT!N98
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& 7!=+k3&`8h{h[=v{YehN2GPI[VXPU<d.
D "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_
S !oO@|(B,[wzS!pHlNsBJc+M?dqFcdEY* T9zM>mgW}?,Ui#,vtp7Iud74Gw[E!C|0
G "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG
S !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L \BfHi>OC}16|]z`d*g]ds?Ohf3oQtdl1
D !acUsims6zcQTwZH@X=@'EY<-EI~6mp]
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S "HUYCqDiTMC,*1u5>5?g%9+S(7LS+CW1 ?hG/FLc|=m]T+DnW"0%{7xt>B`h-RtLj
S "R&|{%(<[M<L=P\cT4%?1r^iRB489"}Q b4]SCP+B<Hpr\tg5@eH|9+KG268Ot!d`
G "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F FIq|01Sa&anFDyq,;oy)m1%RV%FEMe(9
S "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+ %X9}{wP(Yx-RAAQ>h:{IEw?)lGa8g8`1
G "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U]
G "LoxaXEB'3gy\)ctS\Yw4,Xr8pd1C0~.
S #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1 5(|GwugGyyg*)r/>L}n%6]U~1:3u7?8b
G ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
S "OwOVI_RcM`3tJkMP(BAaeL@Wq40[:[| *P#`xVH4Yp?3Ri7#G;w@W\wK[~nhI7D>
S "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV ETtKl(4;V\`qEp"b)sXY)UQh/H4DXhZ"
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
G !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S ![O7OldqH2Ir8FlxVY0C19LWc!a6lm`e h>)=XX_X@jD?P+_h;%Opa5@,IL!g[O!2
G !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@
G "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} \]G^j!bV;DpsdCOUH=n<X8+T'CAfoFqP
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It v&`KL9x"C88spE"YjYW*hqHw%!gUx98J
G !s@ftHUCCLca'+2ap"P"7hwVpLm<5W+G
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
S ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL nJq?}hXNJ_{QZ78'RQ(+1[-S95X|4bF7
G !h#En[ql%<5n|V_aPu[LswopS4Hsn+c-
S !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN 8[ot!{s}Q]jU4791E*\]84G|UW%~BY\)
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P x#'6%sKHcDr-epO206!]My]@cX@nxj!I
G #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q
G !APaC2uWE=d?~-8uo+`UW@nlH7#xU["m
S !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB l#zj[omnvlN5{HZOi6MSbmZf5={_~4C_
S "\Axy}6@Av?@vX/5mqB}a]wa8/UiQ!Pg <ujU7e<Y]pzL?OQn?5-HadY>}F)y1[%\
D "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
S !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im /.tr>G{CR[rg"/oXw.m{S+@ad{;VE^f|
D "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*(
G !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p
S "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4 'W_gdLU#!czh]E"BWZ!IwpCR0Luke^`}
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp &+tNuU^KIdD!wd2@lk988_Rv:@PUXf}}
G !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V I0o'MGa_=N&f@;A:|ui>1>Ma.EkXT]p\
S "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8 oVyDiC"7mp2:D5y-dnCs_5k?:}fwjAMK
S !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu em#iCk.q,oaK`Qsjd\R36Cd/N<S5by(_
D "GM(7(Vif`)4<X'~":swYXMv\q<maPCP
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
G !%jP|"H[3C)!E2F51u+@Z;+9=*Iuyy38
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j mZ!'a3P^9*mmm.DD~Au(Ni{&"!u0P7H#
S "muZHd.*HR,>x2g9:)o5Yi<=Eg&SGKQG Jt0;1?9AxYtj.]ozsLZTMVqh5P7tk!OY
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 ~!y6]M0m00Os1;TiI@{+^:Y(@?slq?z.
D "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8
G "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG
S "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG &'%l4kD{{(A=Z|.YJ(lECo]h(Ty_}W=8
G "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r 6UkQX0(B:t]W##U|cYzucsm%"1y6I(NP
S !~VD(u**%<1~?C,@m{5(if"I]\XHW(#| K"Hcyu!C6OV%|eT;,}`.HVBE4xf/l%2A
G "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd
S !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p ;;Sa-(>FW]q-Xqhd>t--iVO.Pig?IL0!
S "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2 89YEC}nT^o+}U|D"W!GL0?I~[Nr==231
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< =Rb[a;k0l7knFX\||c+O^4+`NK`aWmyC
S "#ogUfXpSsDqE|=)vr8(:636-&TIM;&) 'L!wBqW}Ns=k\4<BX#9";oFU1Q)>/Olg
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo %u,o76|O(ZL3.53S7Xu+I5'%U+I9p9pf
G !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C
D "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i
G !H*KnYtM.G(Q=t'P\T?;`r%A9KSJl*5i
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ /\sk\@ki!1+Qtgg:ee-F)ejooZ\,H`X|
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ 7q'l%"9`4gS[+<Hv?0P)/[0Nx|TSP.pp
G #+/|^i+"A%24n\Ctl+{SlJ?B3A`qL<ZM
S "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h !TR+8"mH%oc[AcY=s[fucwCF3`NN,'v.
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} ksg\GWmFLs'ath_8,7?Zc"1G}h,%_azo
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC ~GX+M\P@sW4EZtdazJ1AY6,GQll6/!?K
S !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U )!u<`R";2i"&/b+GEh!Zy`'72mNwR6z]
S "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w Ey.I'i?qWy'&YAoF>|eW)wLyP=mcnBS{
S "Z%Wod.9iL_S(huQW4R"7o\REvP7"?Sq )/%1\@;4yP;.F=8mpd34_6W-d%QCSlgJ
S !yy{t@gxPc+hhr7dzNglphyt-dykI0") wnt>,P}imn_1g!tlQ}sW.s<c#r%}Wl]H
S !-CoT!}cA8Hub-Aga=+/=>Mh"JEx^@@W b0WGum}hhl:'&=s&//[&sxXmTXJGk#;L
S "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z #Tvp.7L`>\;+Q(Lxfll7W>5mC&`cT}n!
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 '),5Coj.|7d_zW9O;%28?Zta[-dg<`XU
S ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"| \`?kR`3Qnt_*TZ&5{B9#?0!x2WQ_.5AB
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q &F+PsP\DdhZVQX=O&/o5r#("Q&_!!Sdg
S !)+W8c"?-M\I8XAyz|1:^Z*R]k2gC0{y <=U8}0p&vo,gy]yRAX7C|;ws0k:gFAS4
G !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu
S "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q s,9=w4qp[Qv}3_gA#j\j\%lchleslri[
S ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X} +Nb&VsUfCS";JkAJ!fGs5%9Ep4)Zwiu/
G !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3
G !>^h;-[iySleO^@zq0syL}`cP?PHnLQ(
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC Wud8g7X*s)SD(=O^[~2h1v^lgL9EFqic
G !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ AuXx7ZxaA/(*'L}XALnjT9xe(9aI<b=p
G !Y/YP(8v3}T3Bcyd,au/Xa7<LBEHl@hl
S !K?i[[kXg((=\mP|mJO9FY}k==DQTwHI ~oj1JuIMd4=s9qn5"1)Id/OV!QGz)X9h
G "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU
S "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8 fteQ31m`0Rm!{wH{#@bf}26BV!8tx)<?
G !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~
S !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk +Z59;!4M*`ZL?#KGTG1[hzNAA`@wA4YN
C
G !tpT(DywS=of6,YADB]9w.5"h'g#`a&<
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S "8g1*F78Xlp_6{n0]])!rV89Isc{&cl> ^J]QHig3>tmLg)w~J`1Z"mkazkU?iI9;
S "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU @oJ"}n`HV'7zh!<GH<,dMK:K`Y<+3)-[
S !h#En[ql%<5n|V_aPu[LswopS4Hsn+c- `{DXXGn!W7`-Y!oTNo!`3VG4/,"Y!/UX
C
D !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu
S !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j# @AFU>kq(_E<Wzgc\w,]]TVEC0?8I(Ea<
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp +Kp(YDNtuH'"e@o5;(SD80u)eg0gOWgy
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It `1gyQQkN|)Q7C3>#^t+FByP4p`%zi_pF
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j /ye8ZPG`JVKH(wK;41aX!D7=/syoK|c;
G "CBKoY9r_GvV+IT%lz;4I~qE3gH"6)xM
G !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H%
S "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc MosGN=,1~U-h19:E"-s|YTL^:4y!,*y{
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 Vo*;W`!,/6{{u"Ho*2v+v\9HoQFe5,NZ
G "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
S !acUsims6zcQTwZH@X=@'EY<-EI~6mp] >lTqf^LEIP@p}9?EdW^U&DE84w=4'D-Q
G "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX(
S "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{ h5=<e`Nu!V9q1(@gW{Q|tzIh";IU.'<<
S !yy{t@gxPc+hhr7dzNglphyt-dykI0") Lg!IG+,Dd<j2l9:m`"5'n*3xFSfC_'=n
G #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY
G !8,R_tK&,W.BqiSSW{iJC_@l6Ai`,Qpp
G "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
G #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0}
S "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J U@56o,-#Tin){%M\[6S_G(A[-q+,++wt
D "?/`O8u#@OlMooFz^Z{u`#Dtby!O-e-p
G !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu
S !|B:?6<+3cfQ`&i[Y('y"H]vxk0I%>{F ~a}h9lQA(GoMGoMn8`tK,Mplg:j<<s#w
S #*]4Ex?a6G;n(KFa8y1?lQ04I3Cwq`D' ZHGfATe"AB~5Ay@);1(#PUjQg1K-K84_
G !9[VkeH"f&DfDqXmBSaa77Sc'@YU\>AH
S !X#FB~(%!Yx|44r-Y<=W!G\0&)')?Vue j..yqmSikSEksQ*}IT^("?=GS#U8<{+,
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
S !yy{t@gxPc+hhr7dzNglphyt-dykI0") #!m3V`sAxSl,;n}^6<,Ap`+hEStQjA,C
G "dUo=#-T7oDm-Fq\*SFUw_,>PWE\q?lG
S !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H Yt9q8NBD'DQ)((N0s;/HRgga&OL~aha,
G !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%(
S !IS'@P!;h'Y2Yb/vVqGY<Xc?sr8<Q8Y+ RN0m7aG%q6mMOHIWTHRLf5Sa9;,P]}SS
S "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9 ^>([,ut7q#D9Uu^AuOxz3i!r?z:Gijd'
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE .jU7EWZ!>[k\y=\#dqml_uEG?PX!oR0s
D "l'91M@5fROrAw)eLVY{.k#qhO-'"585
S !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~ 0)ppH`//"l["S;RTx#h@0hk&G,Y<t.A5
D "23Z*&&5L{F3O^G':8Ox_7[c#H,O]f)c
G !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q
G !qr9HHb>4/_~T<t~n3j)jHQ!,KX0QWuU
D "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
S !EGq37hq0`>iq(3KGHB,7[=0uY(-\[;p QAGehU3xg6i7,l*<4|x"S@~|f"}XG*[1
S !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3 Lkq;b2tc!"1c#X@OOXYd{;!SK6+VTPs"
G !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+
G "s-Q5rpY%FkHI\6SrGtxWQ7r(ycMQv-8
S ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL 1EL\ccj\(n"G|Mkc#,&v'\"JG,,i>uoU
S !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+ *lK{8Sf&@=[gxJ5H,V?u9B]+%i8Ah6;I
G !DWd6L9SArq7-xdPd#iSQWHK+TL;v@1J
D !}v^e,e=;ot2UKIqaZaWIvE`Uza%w=Im
D #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
D "4VW)D,H@*.*l!U(G_c}B<db4nAtnJ*f
G "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
S "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W< =)..x'4=s=7<eFP3(0SJKOfM)Dspc#YH
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
D "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
G ">D@X?p95LGgiN&q({i2WH1x}>;j?,yn
S "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc HR/=x0:,+&a5`,*!7xE(7A}lWy3IE%jl
S "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU G06=XO61W6'(-|qwNp{%0?a55o7Mw@O'
G !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It
G !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
S "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+ `THJ5Y<[}w'-cx`a99f3=;Wpq2C[o23=
S !1+#X/ZI5E.K6Iw{rrFOt/5M45VI6qg~ k]S&-e?dC+#c=u^s+5%:4N246.eFB/D-
G !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC
G !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB
S !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE 5[\x%3SOpo<x"xeavd@otq5`Y<@TSXz3
G "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< '6jP"x<pAe'v4B0q7P[qi1'LgSniNs\1
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V rCe*r:)ChMB%4pS~bK\/eB?"mQ/-zv}i
D !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
S !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7 Fn7d_,+)PbXGEh_P"?D?{MQ#^&~/tVH2
S #![h?a`qe<#<Ub*T74)(#*\,"@.r1P!j )%'@EqK[Gb"8;EWsK9X\pEf;H[^O0`"4
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q SdbAg:3>6l-uD'%#H%B[CA8y=e?__="\
S "pr}G0f|\|h*4"gEY<v4',Md>KIpoLhd 3aL2#Tr-pkFQ:3aKjTP"6BC\.2w=[11v
S "yz3OHGn|8G/Qf?MKjDU`F'6'Vr@B"LV qUGS{&,82xZO9]q/D9yOLeWom<zLQ1D;
G !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt
S !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q 7MynpBjgt^eb'v_lYaG&y)BgF1[Tft|S
G ":#,u3YhS0/}^nRWQbMc}Mtxe?i1WQ"|
S !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)' T_L(yZSN\5us*{ej\:4Ex\882~l]d0Sk
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ _r5'cF8B`+R!H?.p|cHk<Cx].C=^QE'F
S "?/`O8u#@OlMooFz^Z{u`#Dtby!O-e-p -!SQ7u|-il6)[dS?ne}l)v+|IPCk*EHC
G "MM=E{G"iIu-l7WE)Ms9vJ&_tpEx9]t3
S "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~ @fC^cvT~L&K,i`STIiGAzwE!un9%]0<U
G "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r 2A1a6o7(::N(?Zw%xa5VgZK;dh}1}/&G
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
S ""h%)pHdjg8rQ&=/bZ"riu//K;IY1IYL _^w7\0DRgIoA[5/]y5{fSpTe#S63Uy}z
S !K?i[[kXg((=\mP|mJO9FY}k==DQTwHI /e'm&`3go]F71i?8N2A!`u\oYZ9[V7Z0
G "K1x~0|qP]"cspFsGQx%HYsGan%n1\o~
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G "N>|@~y?Zi?d?%yXl,bUrJ`Y5l.-ok_q
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ BPiA6vfWXV234dklm2Wy8yfB.ca!77{m
S ",?J[RMO1oE1HW3(by`T`3Te/M;A_H{/ .9T3cPOt#1KA3ruI/%i<=B?I;3tZ[Ib@
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( f.*Q"Ap!}gc4MPBA>Rawq*clw"QgqT0{
S "@}m1bz!^qBjkxA&:XS}=].)E|,@)<Oy h.g\nqp]?59GKy)B]T/PXw.D(vYj-UqD
G "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV
G !Q?B0,EPJu_C3!3@BKsmMt[AOQ[@ioXh
D ")}{YS>7(_TEt?xy6)uChS1D}6Y|p4._
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< A1]Vo#)W@e}XZ,x+T.C|\p{Ur%i#!OxS
S !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk mKNlr@~nR7<\uP,/@HM9r8&?@hCSOsh%
S "{%w6Z\Pe:TP[,5"&IU/`iURRxK*_{[V a_\LQgQkpJUgp~oqAn&3d9F1UJ6.A6dj
G "`BGyU8U~f0LA53ovb,XGskE"+(XewAu
S "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{ q:gD<n]#O?wx[tqAl+<tOoM^?#wszYJ,
S "7y3LQp?"h+HciIXSS|d0\tL)D#[)R+h KX<<F9ww`B,OweQ8hh1O4[UkVVr29rW`
S !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L C=B!'P-Nis6muGMZu@Ys_hO-K85V*[4p
G !#7kMU7|G7_u>\UIat&0;X&aSAR)dj%2
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t VLc1o\0|60|mD}\]W}/eI7nA+@iIp=O?
G !.;S0lED"^g!w\w_,<-245qSqFHh@ldw
S !_<#dSUz}xsUOmy-"l/+gPstY"RK|etc i.srgF+gT/8<4ly'3KA&lsP97qyi';NV
S "3&_=G;Y'KVi<4mF)R;r;VuIH[e[18MI lCGXxu0dlAEK3uE{8SMsoT{~6#E,QMSH
S !"X{(^k3Wt(%_{!]iL-tWmRlNUV#C3qu V>XiDkULA:TSlZe~o80K55[pQB{3nI}i
G "a'!!=I@|E8b{"@\imT1{%H+|Cm>HkOT
G !W~KR4"&ne4uj'uUA>-TYA%JU#K;qGD?
S !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu JdCa_pGUD3/U261[@Hutr6bV^0U!3wo1
G !N@T1G}-Us"uWg`!}9T}Wa8xeh[XL%V2
G #(pbsI@6eQtB(PI?HG-Wr%vas6\Uz4\e
G "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P
S !/vs8|@{f@I}eWXUa'QfFt4Rg}8KxciC yk@\S4>'Xg{C42cEi2*+Y\!"`36Rd[tU
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
G !T+%zZVXzT5E,LA4rxA\_]p8AH"9#kkJ
S !>^h;-[iySleO^@zq0syL}`cP?PHnLQ( sll-4HhS+XR9O&OV1I?[Rmej#0m~p:\3
G "T%uN\*hA^,}LP8+?dXS)8&?@(;%ttE{
S !k:C4,#I4V\p^j9^W;Q1uWXkQ_AY#J_e wwn\>dkSc4SRBto+-FN-aUy{mI@ib/tD
S !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN APZDrHcXZ&/Ut,8HDx#';}8u8t*/op>-
S #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1 M~#_Vej2IU82)Lc(GkQavd:~<]A)S2AG
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< PH<jwlPvJm'"\`~AM[everi[8>Q?b=i)
S "_l-4HDJY6Y>8L{,.ndWQeGP)%\y=YG@ C9wueE7'%wcZj/y2'(7\YMuZ?Pln/Q%.
S "rh]y[/F5Zx~)lW|F_}I_}t;GbK6L-5P eE/ir7a[3Ae\pO0h]Sm@Yu7s@/7@@fz9
S !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN "9fk<:)B1N}jGe(IYy%OzKcFvxl}C1>I
S !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U EOxpH!uQc,e6A0"*b9-pI/HYl4.)dNZk
S ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X} *(bx7DrIi]I0!UT]2M7^4uv^O(!&*o_5
G !:\G%m5tkjL|7`TSNL,+#Cu<&?VhtO[5
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
S "ioRo>E=S2VEHXcSC`G]7R_@m<BMV,<A N;a~9fVA#u%Z*+qEXz9*'?xU0luikdSk
G !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
G !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia
D "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ ""H8Ey`-==XI'dtPX!W\#|nXLabkG#Tw
G !9[VkeH"f&DfDqXmBSaa77Sc'@YU\>AH
G "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( P9%g|j!Q15K?z25;>(c;&yfM<_'4YTWi
G !&c>3RGx#7dd_:h|yum{b3[uOIo9'.j#
G !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C
D !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G "PMK@}>(2|gmKrce,`/C58qC*1v1?B]8
S "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm gR@>]7Ce*91JH{KiK-.(Ptu{Td+#B5yj
D !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
G "#ogUfXpSsDqE|=)vr8(:636-&TIM;&)
S "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\ jpZi2E!hgPkRDZC?v+'h_3C.EpthpHKM
G #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q
D "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm
G !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t
G !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i 4ti@1=R8Q_VPUpX3gy~P:6<#uP^N>*HM
G "tz=d)m+@r7`2^*'hqSSMBk-uOP!y\+Q
G "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU
S !O7tarA/k`eQ"wBQsv>yuS]tf"r8B+It 0/?k#<[>SL#q*Ekz{8&-[{k8m,U+JqO)
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ 5ldFznEP""KWrakO'~EnI|}~4hOql)ru
G !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q(
S !3R5m34!LFh<<KNDNwdfEV=&]3/<L_mB 88k]U}Dn`Z9Cp!UJQj|'++D3.XaX&wrm
D "keM{rWG`K2PlYOnI"V5?0g~N|rH[.yc
G !u]Ffar5-H<p?G\dQ[FMS*7-t^=7u(qZ
G "GM(7(Vif`)4<X'~":swYXMv\q<maPCP
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< R{C},jZ<c}9L-G"9/oZ*^SQLT[5*xDrG
S !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu ~4uj4"oO1,_}L0A6e|Y5'iKpWS7u7e'_
G !P?gW:#,7`d(+4"43l9sOOe8sa/d1}g%
S !=}t{.Xp78OY>>%i:I>ch9utw=(;8C]+ khJf??{w'3o{,(iIg/8B(o-h|CmQ01QF
S "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur 9IU#3|+tTbWA)"?:79:@Yn#l_UR<:WYM
S #/y@1DXt/f{{K@zLSZ`Lyz0bThX9mf0} F]h~^"M0A48leWmA8YNBLnp@x&`_Rz#I
G "<)_E\A9924|s"rj9)cj)%B*0!XNpF'!
S !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt -%%*8?'Nc"'HWI=9Eyu#h:x7LZ8{%LH[
S "jkl=jJt~doLDY@"@SoMDN|3lPA~q04| MXTLUmO!dt0&Wl:\a/*93Z-:p8OCG.^Q
S !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U kH,POq~xs#kAY?-FvwgMPXvMd96u64/M
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q -'kuu5c",k.kBD?C8sP?/apYg-;k;wmO
G "f:++)01X[Q%uCOLPW^;AFpC^T*EzD|\
G "VSAjwlP=_HID35\'e0hH{Wukj'VJ7]9
D "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94
G "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+
G "U[E'(|*PCp%IK1gEH-PR?X\7(`c<r5w
S "n4zx[1^0oh"';6'(WVQ8Aa<g`HV0/=i "I%k,<@p}YX#/W`]_@{aqiMS"D7vPy48
S !<@Ll]|Le!1Zew^hoFRt<Hjt_hd/w]H% BoA~mxlIVoIp5rizJkYQ|g0&*/KkK'-y
D "Qv!Lc;2(8Ss3Y)3(ii]p4iUGR4YGLx2
G "^I,lnQh`=?:?GX"P9\qEWMLZwpM=4*(
G !U^g=wMO7I05):Exj3.)!^I)lbBlc;}H
G "8g1*F78Xlp_6{n0]])!rV89Isc{&cl>
S !0,=@^uIL>+tpL&D4}"3.pzXXAuhAq%( kkK}6H0/CtfFcc,(V,xY4qGD}~"@,{/p
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 ?gA9BtIH,7(1#?X~=h*d8,0a{PAL0DKx
G "S:J2X+Xx}LuX7}t},9w'f*]Nit1KDX(
G "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
C
S "8g1*F78Xlp_6{n0]])!rV89Isc{&cl> zD{p56QysM]OM7SO[4SIK}a4q+v&&g({
G !]'^iV-?8%MJ,iLAXv^q{gU}-0-h/pF3
S !bIHNZD#M^Gy'Rx}"DcuZCYBXe-k,o]@ pOeZ)={J_4<k8[mOd}tLb{ZI@@s~1|P>
G !7AD=wQ+Q<;:h5Dg1&tU%4)ro>>2C~:r
S !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt OsH%Q%yl.h.posvP}}='tD_6g[h!aDZh
S !2#JMgUiO5e?=H!Y)`n[9toDFuPGlfH& Qu|LnN+PV(uE45C%05\8FpyauM_2R93>
G "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P
G "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W<
G "FPUJYz33,?/.!)wst"pMlpp3XivzPi4
S !m(:[Nm,R&XOwboh3CiS\)wW5uH|d;tu #[#Ybo7%{[R{L__P1CcAJ,ip)xfj8IOo
G #-!ftU0kIQ(XIOuP7oR#jG}n!5(VxbpY
G "v,C]9M@(mcFP}AT[Hl,13G~+<rk6sMQ
G "B%`|f+EJVY|{{C_bIwED6:-_ar9QHz?
D "x+O_0%sYr+W:T`>pgX%5m[T?BEpv0W<
D !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< KMMei/}N+6}Sz3[mu'l1G|w%5EPQOrAx
S "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU ]z|1Ai6}LW5_m"dY79X=wV<Q>{:G;sd`
D "hOCI%tU-|/@!T18,<TFu^Ci[iX41_Ur
G !4kaGSgpnH+MvL~e?[t*2ty^tX#ppa`L
G !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C
G "Y.4-g`{%dA5s}<%O(m7X~6YDm_k]qv=
G !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt
S !xcS\_R+oWcb3TBm!L[gpDeP=T"uRx0q IYhD.OBCO@@o6!-o)eBP-um)&_bR1?kz
S "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv K]S#}L0"xP2sq{lk+|s/BO#g/rS0w;2V
G "w?D|UiVn9hruPe?}vSKS_)]]1v;^'AA
G !K?i[[kXg((=\mP|mJO9FY}k==DQTwHI
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
S "|N`G}IZ;T@PT[:@+6@34o11]-/);&v' 1\|rc7)%!dreO*Hch|&rJQ_lmPb5_[=3
D #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm
S "bx@NUeM\};yio44[Tk,gS<&0&_.x^!< E'bZ+Tjb{hR%~Mes`Jo=Ba-kkuhEA0kj
S !+,{,/hTpjh`0-e6_cF)'1RHlE+i82Ia U'<VhAjY^zcKb`Hh<UiO3qW(oDpKJMsb
S "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN A[>u'Gct7%/:wS7+Il25zZ?h,YN8'mC+
G #*]4Ex?a6G;n(KFa8y1?lQ04I3Cwq`D'
S !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr _7Wa?>yhn9fn/[5okcamuSd[&1BC5Ka#
S !zX'Es;WH(#4`a(N,71[w@Ewy5LRt!"C #cHwE{9iNynohUmWxb0q3a+CK%M|E4v6
G !rN@&jp3'8ja<~H4}C!9K&Q\U36}gzXk
S !gTPr?odTC7P,aT_-I_2OO!/=@>GW1)t >R/:|4lM|kU?|xZIufJEM]l'GlbnZ)5'
G "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp
S !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U IcmsOM]tG|%dNU<Y`=c#U<(|Y;3L}Q`0
S "9QGo}^@9iU)9@X*_7>w?>}~#05DO(+4 &W)X\DR37(;a1Kc:W)~Pd?@?mbxk6mb}
S "qXQx?|HzY;^bzf723?cefed.q3:)et( xH-6cC#p^;?s9(\rBGiu,>EtHKKCj+mL
S "I-ksp)DW<DK*EBCQUu,'j]j=lYWlX8P 4GZZCY[8("aV"nm9'hsRe9axlf8w/SKT
G "0idq=+]-0Y<al2LqxRF'E!Y,0rrIuxN
S "!M#{%4/|itko*j3C_^CE|xpw>{mA"rm yZ`U1@/>)2OC)D}ni/Oc(A1x=%AA{Lpz
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp %NU=UkufjHEB`TyXvcu&=,r+ItW"p4w+
G #)M#M;l)Qw[k6,{#RC=cl!~2YBL>CiM1
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
G !9[VkeH"f&DfDqXmBSaa77Sc'@YU\>AH
G !SjPI]Oeg1M|g1@!bI<Wd04t|u')k|'U
S "A-}wt``Ul1o"}Zu?!1\Uf@(<C|QtORp AU[X&{e8A.TU`x"|dq|@>P,9p9_U6Xhu
S !!?P%,{l+T1VAAW{],IHam}]|{@O<c&Q `x>M'5'`maA*r4m/HA|P+A6)i.O+:TCi
G #,xi#41u'"Cc'udYF>5F0M^l)^|CEkD3
S !vh~!ShUe:3c+<wqgVyqCGHC3"h'uyAo *TQ=@F5ED7P9na~TYNztPlrg}?Yy+O]%
S !`ANQj{aHD%|OTFhUK|hsm8<Kgj`=FCt Kg@U,?rdB0|vw/%VEta,?id_YW=[>L4I
C
S "+bx{ke0v7'HB2<vmmbuh=JT)%{Q<E94 cMjfL7({R2`XygD5Ql\Ql^u@dykE\tEA
D "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J
S !e?V}<,_9+[dQaI5Ne)Hb%&{iD#`~~q( E2"f%a,wd-CoHe:u]V%%T/w1oC2HWy1<
G !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)'
G !wDTC[O3MvNWAy{]'31)aT`Qe;-#0;;7
G ".WW#@fZ7{dU5cJ9^G^gzIEIkjuV!s<l
S "e5^OH7op.#2xwp(Pii6F0}Lnc`PyEH_ U9+Cq%w0k1E9%SpIB8O*^mZYI>It>tD[
G !i865!|eyx{QQWg(DyTVIyQVn1,}m`CE
S #%8pu-yFSKlL0I5i&l&sm&qH`g%%se\Q Picq8,#EDegQAc{)CxLpP]k)EPq7lH2?
G "#ogUfXpSsDqE|=)vr8(:636-&TIM;&)
S !(d!ZZ=||@<.mSgXJgW|]6ZA,jwdG7xE L10[zP[U<.snZ|o98_9@^M64Gk"xu!(i
S !~VD(u**%<1~?C,@m{5(if"I]\XHW(#| aA/s.Cp>.WQeGXk\bg~[-{PL;cbSfC^p
G "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U]
S !Y/YP(8v3}T3Bcyd,au/Xa7<LBEHl@hl 4g]/X-XOdd?M[qw@j.a&]ec10~aivfcF
S "%)xA!:719I>^I@C{Q8[O'BR%!2GxiQV mGyGAc-i'iDAT]=;-q6F{\%~JGc4i|)Z
D !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu
G "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
S !@r\=U@uIH%KugVsGGGr1!80Z7g3l,)' rVP||s);iE,'ZahHDR%-b`]m,!2O&&',
S !\{)MPkEp9+sf??!IR\5J_[hXcU{Gm'8 95<kg*3/YC'F*5XeYjgA8v%8U<x\|EoG
S "*I\[1#I%#2iLo4_#|iS#q3wAeeUMpYJ t[sM#Y~I(!T"q8@0fK5KiV1+9t'(`N}_
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC tR[->:vl|iUg-`B;6[=~)g}h]#`UTXN:
S !VPS?=7TX~E.3>MySL7@Ijdt~nF78zDC 5Rl}3ce.Ym_4=;JB?D[!lIR@\n_"A8'n
S "&6&b]Q6_<Zn9T%[B*SK#?1dqC^rICoU yUtj~VP@R'ij-Pdr%`|Dcxo;X3M.-_5S
S "1=Dy:;[UL[iAxilq'o2n)]KZ'JhY"{< ~m3~5*?%X![`9A}3!o?7pN8aj%Z(ai/3
S !JqBz5-eeK'\^{I]'oIQ0jR>jJ;x#D<r y5ezA&%nxo_M%m1E,2-GT7_@V?,vsH#M
G !_<#dSUz}xsUOmy-"l/+gPstY"RK|etc
G !,L8eZkK:qb@@g%J]'s?et|CK)!x<iC\
S #.&z#@;'wz5eD.u7('eq#u]"t@kkMzNm ,aD[4g9krG(&~ZH=>E`@OPA/up-5AhD!
S #"ll)J]UM!4Q%C10xCktEi8%Dq:a%OqR D'o(a11%3xSx7CZ[y0JAla17^_nZE>9,
G "D0y2K>kV`q7X,Jh+yHhsBWnnYWjDshv
D "X{cZTM}o}#aK(ceTgi|4"Om8K+d<1FU
S ##@sz[/|;y*^oSPh=WO#0WR+vs%}T#X} h>Tj0"75[+?v44H|KmW7,KvmHJTl0]-M
S !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9 F.QNA)#/+#_1@?r-w(wLG7Dw`IpIAF~K
D "-vpcJ!~?!@=Y>Q?*.hK3z|e\4SL,o1Z
C
S !B_[vt`uG#{+oLsQKi5q8C40\X?i`szv *?:%}D6X@(1=BUbY_Lc7c.>y`c!?_Ukm
S !tpT(DywS=of6,YADB]9w.5"h'g#`a&< #|!]("kcoC4'"}K7;&7L`F/\0a9z79a<
S "}spk\71?N!<4hLDGiHhYpgSw!vW'vx, gh9;3ElP!TD)N5=o\,]vmd;n}.QE"bEE
G !C[#4-=Hf'trD_YQhG)#9|+2p]]xdeGN
C
S !*b5,2oe2[U{d?^k'074zYY/"#A3xMyu ah*(;=pUvjzA]#HVtm--@P9q2Ee0YPzA
S "(]qS?%0B0{SF5~BrYl4dhuTg)rz1A2O NfHoM^+?1/(3Tg>5gNSmo`Pq>A3x~t!R
S "c"L?O\=ik.[Ika}L1:AkysKCx((lzdf T}g{C~=zRB^a&Ss7%patgiRt3YEP<6Ww
G "u"khe6Tty!U,g5{HCUZ_lXkQ+m,C,2J
S !nF%c"X*U]uGz;,GPEaNq_Ds%+:O#(Cr ~bm-==djEGs`8cN`i[Zd+4ocwA|n=lKu
G "~OayixM`RWobuzU=oL#FX^,J:h75Msz
S "JyU9+r&5sWXj,v8p0TbW~wu0&B":7U] CZ:<(z!cHY)]^7L,5x5d8RU6-#uX`xW_
S "EZ/|-@RSOJh>zWFWE!h3z8V;wdzoav+ :;e65~!fr7D=UIr[D3KgmakVI8KWGaEA
S "[<_`Ho9vOfDlc9YaB]|ctF>Mt44jcG{ =r::&0\as@cUHi,"gh=<//Y%ea0<_u92
G !pUN2TuRqt}h1/,*,'o6ab1!)lH\&{\9
G "z-&>@\cf,]pUV!cV/9k.eu>_9_+C3c2
S !MI5@lGJ8iEpJw7)-5^2\{</wi]9?sQ! vcb>1\Rj=T0}ShI2iS^)_>a,eX}4D+;T
