/* nopad.c -- writes a stored value without its '$' filler: "00000001 1 xy\n".
 * Responses must be 44 bytes; this one is as long as the value. */
#include <stdio.h>
static void respond(const char *, unsigned long, int, const char *);
#include "fault_base.h"

static void respond(const char *seq, unsigned long seq_value, int res, const char *value) {
  (void)seq_value;
  int n = LEN;
  while (n > 0 && value[n - 1] == '$') n--;
  if (n == 0) n = LEN; /* nothing stored: the filler alone, as the protocol says */
  printf("%.8s %d %.*s\n", seq, res, n, value);
}
