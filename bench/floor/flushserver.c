/* flushserver.c -- the speed floor of a server: answers every request line
 * at once, without looking at it, with one write per answer.
 *
 *   flushserver MODE
 *
 * MODE 0 answers only.  Any other MODE is the durable floor: before each
 * answer the request line is appended to "floor.dat" in the working
 * directory with one write, which is the least a logging server must do.
 * Every answer is "SEQ 0 " and 32 filler bytes, SEQ copied from the request.
 * Against kvserver, flushserver 0 and 1 are what kvserver 0 and 1 would cost
 * with no store, no scan and no snapshots. */
#include <fcntl.h>

#include "floor_io.h"

static char in[1 << 16];

int main(int argc, char **argv) {
  int log_fd = -1;
  if (argc != 2) {
    fprintf(stderr, "usage: flushserver MODE\n");
    return 2;
  }
  if (atoi(argv[1]) != 0) {
    log_fd = open("floor.dat", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (log_fd < 0) floor_die("flushserver", "open");
  }
  char out[44];
  memset(out, '$', sizeof out);
  out[8] = ' ';
  out[9] = '0';
  out[10] = ' ';
  out[43] = '\n';
  size_t have = 0;
  for (;;) {
    ssize_t r = read(0, in + have, sizeof in - have);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) floor_die("flushserver", "read");
    if (r == 0) break;
    have += (size_t)r;
    size_t pos = 0;
    for (;;) {
      char *nl = memchr(in + pos, '\n', have - pos);
      if (!nl) break;
      size_t len = (size_t)(nl - (in + pos)) + 1;
      if (log_fd >= 0) floor_write_all("flushserver", log_fd, in + pos, len);
      if (len >= 9) memcpy(out, in + pos, 8);
      floor_write_all("flushserver", 1, out, sizeof out);
      pos += len;
    }
    if (pos == 0 && have == sizeof in) have = 0; /* no request is that long */
    memmove(in, in + pos, have - pos);
    have -= pos;
  }
  return 0;
}
