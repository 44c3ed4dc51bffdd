/* noop.c -- a C program that does nothing: the floor of a program's start. */
int main(void) { return 0; }
