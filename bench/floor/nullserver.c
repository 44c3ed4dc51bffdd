/* nullserver.c -- a server that answers without work: every request line
 * read gets "SEQ 0 " and 32 filler bytes, and the answers to all the lines of
 * one read leave in one write.  It ignores its argument.  Against the judge it
 * is the floor of the judge's own cost: the server side costs next to
 * nothing. */
#include "floor_io.h"

static char in[1 << 16];
static char out[sizeof in * 44]; /* a line can be a bare newline */

int main(void) {
  size_t have = 0;
  for (;;) {
    ssize_t r = read(0, in + have, sizeof in - have);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) floor_die("nullserver", "read");
    if (r == 0) break;
    have += (size_t)r;
    size_t pos = 0, used = 0;
    for (;;) {
      char *nl = memchr(in + pos, '\n', have - pos);
      if (!nl) break;
      size_t len = (size_t)(nl - (in + pos)) + 1;
      char *o = out + used;
      memset(o, '$', 44);
      if (len >= 9)
        memcpy(o, in + pos, 8);
      else
        memset(o, '0', 8);
      o[8] = ' ';
      o[9] = '0';
      o[10] = ' ';
      o[43] = '\n';
      used += 44;
      pos += len;
    }
    floor_write_all("nullserver", 1, out, used);
    if (pos == 0 && have == sizeof in) have = 0;
    memmove(in, in + pos, have - pos);
    have -= pos;
  }
  return 0;
}
