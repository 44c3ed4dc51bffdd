0
S a 1
S a 22
G a
S b x
D a
G a
D a
G b
S a 333
G a
D b
D b
