/* debugprint.c -- a debug print left on standard output before the first
 * response: the judge reads it as responses. */
static void respond(const char *, unsigned long, int, const char *);
#include "fault_base.h"

static void respond(const char *seq, unsigned long seq_value, int res, const char *value) {
  if (seq_value == 0) printf("handling request %.8s\n", seq);
  printf("%.8s %d %.32s\n", seq, res, value);
}
