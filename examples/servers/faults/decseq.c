/* decseq.c -- writes the seq in decimal ("%08lu"): right until seq 10, which
 * goes out as 00000010, and the judge reads hex 0x10 = 16. */
static void respond(const char *, unsigned long, int, const char *);
#include "fault_base.h"

static void respond(const char *seq, unsigned long seq_value, int res, const char *value) {
  (void)seq;
  printf("%08lu %d %.32s\n", seq_value, res, value);
}
