/* crlf.c -- ends every response with "\r\n", as a Windows habit would. */
static void respond(const char *, unsigned long, int, const char *);
#include "fault_base.h"

static void respond(const char *seq, unsigned long seq_value, int res, const char *value) {
  (void)seq_value;
  printf("%.8s %d %.32s\r\n", seq, res, value);
}
