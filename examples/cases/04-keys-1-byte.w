0
G @
G !
G \
S _ ,
G z
G <
G }
D <
S v N
D 1
G d
G H
S z (
G {
G }
S N 9
D `
D F
S ? P
S O 3
S N X
S ? +
G U
S E ^
G o
G h
G '
S ; j
G S
G %
G 6
G W
S f @
S 7 #
S ? B
G z
S = `
S x R
S R .
G #
G a
D d
G -
G %
S ~ x
S y 9
S - "
G a
S q s
S ] d
S W ?
G w
G J
G _
S W P
S c n
S ' a
G r
S ] Y
G }
G l
S ` S
G '
S > +
S b 1
G Y
G r
S y f
S [ e
D !
S a V
G |
S } M
G l
S d ^
G M
S h {
S d 6
S D @
G N
S C d
G )
S = &
S o g
S | I
S P Y
G `
G 6
D \
S n C
G J
G W
S 6 i
G <
D Q
S } -
D f
G c
S F 5
G +
S q C
G Y
D V
S L w
S N N
G N
G O
S N u
S U j
D O
S p {
G ]
G d
S d q
S f 4
G E
S H y
G w
S O 4
S X M
S 6 N
S . I
G *
S : ,
S % 8
S ' Q
G 1
S / .
G l
S m H
S 3 {
G h
G >
S J 7
D }
G +
G `
S - L
G "
S 7 s
G H
S G =
S F !
G r
G B
G X
G A
D "
D 4
G @
G L
D >
S B !
S 2 7
G `
S . o
G (
G p
G :
S P F
D o
S T E
S & 1
G s
S ? "
S # 1
G T
G J
G +
G 0
S / u
S ` !
G 7
S y 1
D 7
D 4
G V
S = u
S m ;
D .
G Y
G L
G I
G \
G e
S 4 [
G g
G V
D h
S U ,
S W A
S d Q
D @
G 7
G K
S " ~
G .
S @ g
G C
S 7 :
S Q #
D ,
G F
S C D
G g
G 9
G b
G 8
G >
G -
S v +
G 7
S C :
G H
G \
G ,
S } u
S 0 Q
S d @
G l
D H
S 4 H
G c
S U c
S 1 2
S n @
G .
S X p
G -
S _ S
S x (
G 0
G +
S M X
G J
G {
G *
G z
G j
S _ J
D l
S n L
S & P
D M
S 8 '
G 0
S ^ P
G q
S = a
S E O
G I
S | <
S . H
S t N
S F B
S \ )
S t Y
G c
G 8
S ! *
S 7 Y
S D m
G +
G `
S w S
S Z 0
G J
D ]
S 7 W
S W E
G *
G M
S ? L
S 5 E
D g
S A N
S k 8
G R
G W
G @
D C
C
G ]
S z K
G ?
G B
S - )
S i [
D z
G K
S D G
S V #
D n
G t
G "
S r n
G S
G <
S ? 3
S > N
G q
S C <
G &
S - I
S : "
D o
S t l
S ] N
G 1
S X %
S e 8
G n
S U *
G @
D h
D .
G b
S F T
G Y
S @ 8
S & Y
S ' -
S < I
D .
S / 0
G N
G ]
S 9 f
G `
S C A
G J
D _
D c
G U
G f
G j
G V
G '
G l
S e I
S _ y
G 3
G S
G U
S ( @
G 2
G :
S I O
G :
G C
S + Z
S - L
S # 8
G 0
D d
G D
G O
G 8
S i 7
S 0 o
S ! k
S ( o
S J P
S " ]
S | ,
D b
D P
S ( h
S F `
G u
G v
G g
G 2
S m F
S y ,
S E "
S 8 3
G ~
G u
S U X
S } @
G -
S h %
G D
S D M
G K
S w h
G C
S v N
G M
C
S J V
D V
G M
G C
D 1
S y a
G t
S s l
G J
S { 1
S M I
S K n
S B (
G =
D ?
S J |
G *
S ) l
S S w
G >
G x
S - h
G <
G i
S E x
S ] g
G ^
S _ [
S t C
G U
S J X
S % W
S B q
S " M
G !
G /
G o
S ~ O
S ? 9
S _ g
G Q
G &
S I `
S N Y
S 3 y
S , {
D J
G {
S E %
S * t
G q
D u
S = F
G L
S 2 D
S n #
G R
D M
S , '
G !
S k X
G (
G T
S s b
S I n
S ? b
G {
G -
S * z
S X ^
S ` y
S M c
S A 7
S p %
S o _
D C
S % G
G O
D C
S k L
G .
S D ;
D )
G ~
S j f
D g
S q u
S D y
S ^ E
G f
D B
G ?
S W +
S n g
G ?
S | l
G 9
S f t
D B
S | =
S m _
G :
S H m
D t
G c
S q }
D p
S L p
G /
G '
G N
G .
D P
G Z
S g h
S 1 7
G g
G L
G ~
G *
G r
D u
G 1
S , h
G <
G |
S 5 y
S c r
S v O
G f
S . 9
S w U
D C
S % h
G K
D i
S J ?
G 3
D L
G Y
G t
S u =
S d t
G |
G R
G e
G m
S O ^
S Q %
G a
G e
G h
D n
G #
G B
G H
S z 1
S # )
S ^ x
C
G m
S d 7
S z H
G I
G "
S E a
S m %
G V
G a
D @
G z
S a )
G e
S u w
S r q
S ; +
S [ 5
G X
G O
G :
S 9 Y
S 0 :
S u E
S z A
S N C
S B 0
G e
S @ Y
S e M
S - H
S 9 !
S { k
S O u
D {
G `
S a Q
G c
G R
G E
S w (
G \
C
S o \
S A :
S ? k
S o k
G B
S W P
G ,
S H &
S g \
G )
C
C
S z 4
G %
S p ^
G O
G r
G r
S : ~
S D m
S ; @
D %
D %
G M
S k c
S ? k
G s
G r
G g
S J T
S T x
G !
G G
G r
G 5
G _
G _
D s
G I
G +
S / P
S 6 W
G u
G ?
G Z
S F A
G 4
D ]
G "
S = _
S 8 X
S } .
G %
S # <
S w K
S m q
G 7
G h
G K
D _
G E
S 6 v
S 5 `
S ! t
S b ~
S ' %
S \ B
C
G }
S q W
S j r
G B
G 9
G g
D V
S e ,
S f s
S | A
S ^ b
G =
D U
S E ]
G D
S F `
G B
G }
G B
S % c
G i
S V h
S K !
G i
S ~ B
G K
D [
S . p
S D (
S 6 H
S _ <
G 6
S 6 f
G t
S ~ J
G O
S t 9
S K \
S U L
S S )
S F ,
S y U
D 8
G B
S ] )
S _ +
G V
C
S c h
S } s
G m
S ' o
G W
G F
G \
S v 0
G h
D F
S c ,
D &
S ? ;
G G
G @
S + S
G 3
S + y
S , 6
G ~
G \
S u o
S 2 u
S } 3
S j 2
G w
S v !
G Q
S x E
S C X
G '
G ^
G :
G L
S 2 V
S # s
S x 1
G _
G M
S N '
S T 5
S > K
G Z
D e
S & c
G I
S s C
S 0 s
G l
D F
S L O
G O
S , k
S < 6
G k
D =
G )
S y 7
S N G
G J
S > I
D ^
S D V
G S
S Z R
S ? B
S d ,
S g ~
G M
G '
D F
G #
G ^
S w N
D F
G |
G T
S 1 z
S < F
G \
S B ?
G A
G E
S Q [
G 5
S ' -
S = %
G V
G m
S w `
G |
G 3
S f I
G +
S w U
G ,
S H -
G j
G ^
G b
S ( 1
G n
D "
S ; 8
G G
G D
S X 8
D i
S g H
D j
G 9
G B
S V <
G n
S W [
S S (
G 6
G H
S ' 3
G I
S m 3
S ] [
G '
G +
S v r
G Y
G r
S - a
S Z t
G F
G u
S 3 @
S | %
G @
S 5 K
S 0 :
G }
G {
D B
D 8
G F
G [
G \
S * 2
S z #
S + '
G q
S E 4
G P
S O !
G R
G N
G 8
G >
G .
G M
G 1
G v
S > i
S ^ [
G 7
G P
S ! +
S u <
S e I
S O ?
D .
D i
S 6 g
S > '
S [ 5
C
S & z
G _
S k `
S w .
S x m
S L &
S C h
G f
G +
S P )
S z <
G R
S : S
S ( )
S 0 q
G R
G h
S : A
G E
S ( ]
S 6 3
G >
G t
S G =
S / ]
S } F
S b W
S ` }
G 4
G e
S { +
S i @
G -
D ?
G ]
G .
G U
S ` }
S 0 <
G -
G 6
D m
S ^ E
G Y
S ; L
S P c
S " y
S ^ w
G ^
C
S v Q
S N J
S 1 z
S { w
G V
G T
G "
G j
S b >
S T m
G S
D Q
G ~
G 1
G S
S P I
S = Q
G u
G >
S j P
G 3
S o a
S 6 :
G 2
S ` G
S : 9
G V
C
D O
G <
G ^
G =
G o
G !
S y 0
S . X
G U
S : Q
G 3
S ? [
S i +
D &
S R E
G D
S O /
S & O
S X e
S V U
S b %
D E
S t %
S Z X
S U i
S 6 ,
G p
G -
S | Q
S q H
G 9
S e ,
S 2 f
D K
S c /
G B
S . ,
D A
G ]
G 5
S w \
G f
G .
G W
S h r
S # _
D E
S ( :
D D
S l /
G 3
D x
G z
G S
D >
S T =
S b <
S Q 1
S , =
S N "
G =
G p
S Z o
G L
S " o
S 8 `
S 7 2
D e
S d P
S ^ t
S b [
D H
S l {
G )
S C [
G 7
S T f
D B
S } Q
S c +
C
G [
G V
G W
S , V
D (
G `
S I t
G y
S } n
S t h
S o Y
S < U
G W
G "
G #
G M
G |
G ^
G V
S ? ,
S _ *
S 8 4
S t S
D 6
S ) @
S 4 2
G |
S p f
S ] N
D \
S 4 3
D P
D 5
D [
S 5 l
D 9
D n
D Y
G {
S n J
G ]
G v
S ( u
D ~
S r ~
S = [
S G O
S h F
S ] m
G R
S < [
G L
G 3
S 2 D
D N
D o
G m
S ! 5
S ( Y
G B
G L
S g >
S 4 V
S l x
S ; 7
S " ?
G 4
G -
G G
D E
D 1
S e a
G a
G t
S a `
D 7
S 5 O
S [ 9
G y
S P /
S 8 #
G M
G _
G g
S + -
S : '
G :
G :
G I
S 1 |
S ] Q
S 0 E
G &
G }
S r w
S M }
S u b
S { ~
G _
S C r
S l A
D n
S l 8
G ]
S _ /
S : P
G F
S A H
G G
G @
G q
D u
G i
G 7
G Y
S ~ e
S G w
S - '
C
S L t
S k A
S 7 r
S P 3
G e
D s
G O
D M
G c
G :
G @
G @
D 6
G {
D ;
G -
D P
S 8 f
D =
S 0 ~
S B 5
G s
S b I
S y =
S 5 <
S O k
D '
S h w
G 3
G b
S ( o
S : {
S ( Y
G A
S A O
S V i
G >
S o e
S = q
S - 0
G /
S ; v
S ~ t
S = F
G z
G +
S b a
D k
G T
G e
D D
S 3 #
G l
G ^
S I +
G J
S R |
S | N
S V +
G s
S q }
G O
G d
S ~ Z
D &
S s 7
S P s
S U P
S m T
G )
G t
G D
G W
G :
S ( H
G ~
G 1
G d
S c 0
G k
S I O
G :
S e P
G ^
S Y 8
G [
G 8
G y
S ^ 5
S [ i
G &
G ;
G U
G d
G G
S g _
G 8
D c
G w
S 6 |
C
S M n
S 2 +
S T s
S w =
S ! 7
S q k
S ) -
D =
S j )
S " V
S 9 !
D }
G v
S o e
S E 2
G g
S 1 E
S d {
S N W
G t
S , -
G o
D _
S 6 >
S u @
G ~
G C
G W
S U _
C
G ]
S F i
G H
G K
S [ -
D W
G r
G m
D o
S B d
S + Y
G Q
D o
G h
D C
G h
S u i
S _ ,
S / 8
G |
S * I
S 2 +
G F
S # I
D d
G -
D X
S B Z
S ) n
S M L
D M
G z
S & q
S , i
G {
S v t
S \ )
D P
S 4 e
G h
S " C
G }
G A
S ' 4
G /
S 6 <
G K
D -
G 6
G 7
G C
S ] M
G 4
S R .
S ? x
S e ?
S > \
G T
S . R
S 8 5
S | j
C
G f
S g v
G B
S 1 8
S 1 )
G U
G #
S j A
S i 3
D _
G 4
G _
G n
G }
S ( k
G V
S @ o
G ;
G C
S v /
G `
G G
G Q
D R
S K p
S 2 #
S M v
S 7 7
D 8
S a s
S w ,
S , x
D (
G W
G V
G M
S I [
S w .
S P 2
G o
S Y <
G F
S = *
G 9
S b e
G X
S K o
S l |
S 2 ]
S @ c
G W
S % t
G d
S : A
G N
S | t
S ` 3
S H h
G q
S m =
G t
S I Z
G &
S / '
G 8
G q
S s @
S w m
G B
G E
G F
G c
S D _
G '
D o
S p i
S W a
S C 8
S K \
G R
S H u
D 9
S , P
G c
G &
S F @
G ;
D u
G J
S r ;
D y
S p ?
S L 3
S S ?
S X 6
G o
S c 1
S r +
S v F
S & 6
S S S
G :
S > p
S l U
G f
S 5 K
S * /
S k #
G s
S _ x
G B
G !
G C
S , %
S i y
S L |
S p e
S w 1
G 8
G O
S + ,
G (
S J v
S z )
G "
S L p
S ( G
S O |
G ;
S S z
S + j
G y
S j b
S } 6
S g a
G i
S ] k
G 2
S s 9
S R 7
S + ?
G w
S w q
S 9 _
S X *
G -
D ]
G S
S % B
S @ -
G N
S G b
G N
S = k
G {
S ) '
G o
S b !
S P %
S - 2
S } E
D w
S \ O
G N
S 2 *
S I 4
S 7 K
S S :
D D
D n
G K
G h
S G 1
S p n
S J d
S X 5
S ; M
S ] t
S 4 A
D v
S - Q
S # B
G #
S I :
S M )
G m
D e
S * F
G Z
S u S
S > f
S z |
D O
S o M
S L U
S R (
S R y
G D
S H _
G &
S X V
G v
S C G
S O F
S c N
S p F
D B
G ;
S h |
S c V
G v
D >
S K w
G R
S . e
G c
S o 0
S F !
S T 4
D '
S [ b
S - R
G a
S * +
S * j
S ? |
S : C
D O
S J g
S q L
D q
G d
G B
G :
D 1
S S A
S + 1
S n :
G %
S C Q
S p &
S F (
S D :
G 6
S H t
D P
G `
S t 4
S " d
S z Y
G a
D !
S > C
S Q '
G <
G ;
S K F
S A w
G R
G L
S { E
S 6 4
S e w
G f
S * 7
S A q
G %
G c
S f Z
G )
G O
G {
S # W
G &
G f
G )
G L
G [
D o
G 8
G r
G X
S J |
D p
C
G J
S F H
G %
D d
G !
G ]
G e
S 1 !
G p
S + =
S ) ;
S u 0
D h
S 1 6
S f s
S X -
G (
G t
S 3 4
S T w
G a
S p e
G -
S } ?
S % ]
S & X
G h
G u
G #
D q
D B
G X
S 7 &
G ,
G 7
G 4
G /
D f
S . )
G `
S b ,
G u
S f T
S ` }
S R >
G ^
G Q
G F
S g a
D 0
D A
G @
G /
G h
G 3
S @ ]
D _
S A m
G r
S v #
S ~ )
S m S
D J
S q Z
S T -
S q H
G b
S ' o
S + -
G S
G U
G p
S W Y
S @ I
S a ?
G +
G /
S . H
C
S m .
S ~ c
S K t
G F
G S
S k T
G E
S g ,
D [
S { ,
G f
S u A
G V
S @ "
S s *
S 8 |
S K !
S H j
G #
G *
S " X
G T
G r
G =
S y ^
D V
S ~ E
S Y E
G >
S [ o
G }
G r
G !
S % Q
D {
S ` v
G )
S ' {
G I
G l
G <
S i 5
G t
S ? [
S * r
C
G &
S & 5
S 0 J
S 3 `
G l
S G <
G z
S u k
G ?
S * Q
G E
G n
G n
S | e
S / d
S m 0
G Z
G s
S ; i
S F S
S 2 ]
S m )
S d m
G i
D W
G v
G I
S } x
G O
S % >
G f
S 9 ]
G @
G U
S 5 L
G e
G P
S U 4
D I
S 5 f
S " @
S 2 w
S E E
S F -
G u
S 1 t
G w
G (
S w i
G O
S \ F
S # \
S | g
G w
S ` Q
G 9
S s "
D @
S S w
G #
S a ,
S ` >
S g m
G v
G i
S N Q
G h
C
S e C
G R
G ^
S + [
S p <
G #
S M i
S k S
S 6 G
G 0
S Y 1
S , #
G X
D h
S S *
S V !
S < o
G o
S ( y
S F \
D F
G '
G E
S ! ?
D T
S } ]
S > }
G Q
G 4
D 6
S C c
S f -
G G
S * >
S T S
G N
G m
G t
S " `
G w
S n /
G p
S z C
S ] }
G H
S h J
S 0 %
G ?
S ~ _
S c {
S Y 9
G #
G g
D r
G "
S . j
S . w
D `
S & C
G `
D 7
G -
G 3
D f
G e
G T
G *
S N (
G >
S M q
G "
S \ M
G *
G /
G #
S / |
G d
D J
G f
S x ]
S ` h
S ^ =
S @ h
G -
G d
S U {
S S I
D `
S ! T
S = Y
S u B
S " {
S ? a
S k +
S ? ?
S j @
S ` 3
D o
G 7
G ?
S 3 -
D I
G G
S ~ H
S M S
S 5 t
S / Y
S O z
S G 6
G >
G _
D h
G -
S T L
G ^
D G
S = 7
S p 9
G c
S x p
G `
S : "
G B
S p b
G O
D g
S A N
G J
S , B
S r s
D @
S N >
D 1
S R *
S } g
G O
S i ,
D 7
G +
G -
G d
G g
G V
S b '
G l
D 2
S p p
G [
G P
S \ U
G ,
S Q .
S * b
G }
D D
S - 3
S y O
S ) 0
S s I
S 5 "
G y
G S
G ,
G ;
S 0 P
S : R
D +
S 8 ~
S h /
S % k
