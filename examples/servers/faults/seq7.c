/* seq7.c -- writes the seq with 7 hex digits ("%07lx") instead of 8. */
static void respond(const char *, unsigned long, int, const char *);
#include "fault_base.h"

static void respond(const char *seq, unsigned long seq_value, int res, const char *value) {
  (void)seq;
  printf("%07lx %d %.32s\n", seq_value, res, value);
}
