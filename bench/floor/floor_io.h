/* floor_io.h -- the few routines every floor program shares: whole writes and fast hex. */
#ifndef FLOOR_IO_H
#define FLOOR_IO_H

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static inline void floor_die(const char *prog, const char *call) {
  fprintf(stderr, "%s: %s: %s\n", prog, call, strerror(errno));
  exit(1);
}

/* Writes all n bytes, retrying short writes and EINTR. */
static inline void floor_write_all(const char *prog, int fd, const char *buf, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, buf, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      floor_die(prog, "write");
    }
    buf += w;
    n -= (size_t)w;
  }
}

/* width lowercase hex digits of v, zero-padded, at out. */
static inline void floor_hex(char *out, unsigned long long v, int width) {
  static const char digits[] = "0123456789abcdef";
  for (int i = width - 1; i >= 0; i--) {
    out[i] = digits[v & 15];
    v >>= 4;
  }
}

#endif
