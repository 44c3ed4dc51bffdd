/* syncserver.c -- the floor of a server that syncs its log: the request
 * lines are appended to "floor.dat" in the working directory, and synced
 * with fdatasync before their answers go out.
 *
 *   syncserver line|read
 *
 * line: one write and one fdatasync per request line, then its answer,
 * the least that a server which syncs each line before its answer does.
 * read: one write per line, then one fdatasync for all the lines of one
 * read, then all their answers in one write: the least that a server which
 * shares one sync among the requests already waiting does.  Every answer
 * is "SEQ 0 " and 32 filler bytes, SEQ copied from the request.  Against
 * KVSERVER_SYNC=1 kvserver 1 it is that server with no store, no scan and
 * no snapshots. */
#include <fcntl.h>

#include "floor_io.h"

static char in[1 << 16];
static char answers[sizeof in * 44]; /* a line can be a bare newline */

static void sync_log(int fd) {
  while (fdatasync(fd) != 0)
    if (errno != EINTR) floor_die("syncserver", "fdatasync");
}

int main(int argc, char **argv) {
  int per_read = argc == 2 && strcmp(argv[1], "read") == 0;
  if (argc != 2 || (!per_read && strcmp(argv[1], "line") != 0)) {
    fprintf(stderr, "usage: syncserver line|read\n");
    return 2;
  }
  int log_fd = open("floor.dat", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (log_fd < 0) floor_die("syncserver", "open");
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
    if (r < 0) floor_die("syncserver", "read");
    if (r == 0) break;
    have += (size_t)r;
    size_t pos = 0;
    for (;;) {
      char *nl = memchr(in + pos, '\n', have - pos);
      if (!nl) break;
      size_t len = (size_t)(nl - (in + pos)) + 1;
      floor_write_all("syncserver", log_fd, in + pos, len);
      if (!per_read) {
        sync_log(log_fd);
        if (len >= 9) memcpy(out, in + pos, 8);
        floor_write_all("syncserver", 1, out, sizeof out);
      }
      pos += len;
    }
    if (per_read && pos > 0) {
      sync_log(log_fd);
      size_t used = 0;
      for (size_t at = 0; at < pos; used += sizeof out) {
        size_t len = (size_t)((char *)memchr(in + at, '\n', pos - at) - (in + at)) + 1;
        if (len >= 9) memcpy(out, in + at, 8);
        memcpy(answers + used, out, sizeof out);
        at += len;
      }
      floor_write_all("syncserver", 1, answers, used);
    }
    if (pos == 0 && have == sizeof in) have = 0; /* no request is that long */
    memmove(in, in + pos, have - pos);
    have -= pos;
  }
  return 0;
}
