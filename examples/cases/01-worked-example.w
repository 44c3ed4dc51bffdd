1
S a xy
S a z
K
G a
C
