/* store.h -- what the power-loss example servers share: the store, the
 * judge's line protocol and the request loop.  How a change reaches the
 * disk is each server's own, in its own file: main() hands serve() two
 * routines,
 *
 *   start()        durable mode only: load the files, open the log; 0 to stop
 *   change(line)   durable mode only: an S, D or C request, already applied to
 *                  the store, must be on file before its response goes out;
 *                  0 to exit without answering it
 *
 * Lines on file are the request lines themselves, 77 bytes each
 * ("SSSSSSSS O KEY... VALUE...\n", docs/protocol.md), so replaying a file is
 * applying its lines in order.
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

#define LEN 32
#define REQUEST (8 + 1 + 1 + 1 + LEN + 1 + LEN + 1) /* seq op key value, newline */
#define RESPONSE (8 + 1 + 1 + 1 + LEN + 1)          /* seq res value, newline */
#define SLOTS (1 << 16)                             /* open addressing */

static const char *server_name = "kvpower"; /* for messages: argv[0]'s last part */

/* The store: a hash table of 32-byte keys.  state 0 empty, 1 used, 2 deleted. */
static unsigned char state[SLOTS];
static char keys[SLOTS][LEN];
static char values[SLOTS][LEN];

static unsigned long hash(const char *key) {
  unsigned long h = 1469598103934665603UL;
  for (int i = 0; i < LEN; i++) h = (h ^ (unsigned char)key[i]) * 1099511628211UL;
  return h;
}

/* The slot that holds key, or -1. */
static long find(const char *key) {
  for (unsigned long i = hash(key) % SLOTS, n = 0; n < SLOTS; i = (i + 1) % SLOTS, n++) {
    if (state[i] == 0) return -1;
    if (state[i] == 1 && memcmp(keys[i], key, LEN) == 0) return (long)i;
  }
  return -1;
}

/* Carries out one request line; returns res and fills out[32]. */
static int apply(const char *line, char *out) {
  const char *key = line + 11, *value = line + 44;
  long at = find(key);
  memset(out, '$', LEN);
  switch (line[9]) {
  case 'S':
    if (at >= 0) {
      memcpy(out, values[at], LEN);
      memcpy(values[at], value, LEN);
      return 1;
    }
    at = (long)(hash(key) % SLOTS); /* a new key: the first free or deleted slot */
    while (state[at] == 1) at = (at + 1) % SLOTS;
    state[at] = 1;
    memcpy(keys[at], key, LEN);
    memcpy(values[at], value, LEN);
    return 0;
  case 'G':
    if (at >= 0) memcpy(out, values[at], LEN);
    return at >= 0;
  case 'D':
    if (at >= 0) {
      memcpy(out, values[at], LEN);
      state[at] = 2;
    }
    return at >= 0;
  case 'C':
    memset(state, 0, sizeof state);
    return 1;
  }
  return 0;
}

/* A whole line as the servers write them.  A power cut or a kill can leave
 * the last line of a file short, or followed by zeros; replay stops at the
 * first line that is not whole, and the next line written goes over it. */
static int whole_line(const char *line) {
  return line[8] == ' ' && line[10] == ' ' && line[43] == ' ' && line[76] == '\n' &&
         strchr("SGDC", line[9]) != NULL && line[9] != '\0';
}

/* Prints "NAME: WHAT: REASON" on standard error and returns 0, so that a
 * failed step reads `return fail("kv-ox.dat");`. */
static int fail(const char *what) {
  fprintf(stderr, "%s: %s: %s\n", server_name, what, strerror(errno));
  return 0;
}

/* Writes all len bytes; 0 with errno set on an error. */
static int write_all(int fd, const char *buf, size_t len) {
  while (len > 0) {
    ssize_t n = write(fd, buf, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return 0;
    }
    buf += n;
    len -= (size_t)n;
  }
  return 1;
}

/* Applies the file's whole lines from the start, through the first line
 * that is not whole; *end gets the offset just past the last whole one.
 * With only, a line whose seq field differs from only's 8 bytes is passed
 * over.  0 on a read error.  (inline: not every server replays a file.) */
static inline int replay(int fd, const char *only, off_t *end) {
  char line[REQUEST], out[LEN];
  off_t at = 0;
  for (;;) {
    ssize_t n = pread(fd, line, REQUEST, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return 0;
    if (n < REQUEST || !whole_line(line)) break;
    if (!only || memcmp(line, only, 8) == 0) apply(line, out);
    at += REQUEST;
  }
  *end = at;
  return 1;
}

/* The directory the files lie in: the judge's working directory. */
static int fsync_dir(void) {
  int dir = open(".", O_RDONLY | O_DIRECTORY);
  if (dir < 0) return 0;
  int ok = fsync(dir) == 0;
  int saved = errno;
  close(dir);
  errno = saved;
  return ok;
}

/* The request loop: `SERVER MODE`, MODE "1" durable, "0" plain, always the
 * last argument.  Every response is one write(2) of 44 bytes. */
static int serve(int argc, char **argv, int (*start)(void), int (*change)(const char *line)) {
  const char *slash = strrchr(argv[0], '/');
  server_name = slash ? slash + 1 : argv[0];
  int durable = argc > 1 && atoi(argv[argc - 1]) != 0;
  if (durable && !start()) return 1;

  char line[REQUEST], out[LEN], response[RESPONSE + 1];
  while (fread(line, 1, REQUEST, stdin) == REQUEST) {
    int res = apply(line, out);
    if (durable && line[9] != 'G' && !change(line)) return 1;
    snprintf(response, sizeof response, "%.8s %d %.32s\n", line, res, out);
    if (!write_all(1, response, RESPONSE)) {
      fail("standard output");
      return 1;
    }
  }
  return 0;
}
