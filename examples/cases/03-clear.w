0
C
S k1 v1
S k2 v2
C
G k1
G k2
S k1 v3
G k1
C
C
G k1
