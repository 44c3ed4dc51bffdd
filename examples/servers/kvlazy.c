/* kvlazy.c -- durable servers that lose acknowledged writes only when killed
 * at the wrong moment, one fault each.
 *
 *   kvlazy BEHAVIOUR MODE
 *
 * Apart from its fault each behaviour is the correct server of kvmini.c, and
 * each passes the judge's own restarts, which come only once every response
 * has been checked: by then the log line is written.  kvchaos kills with
 * requests in flight and catches them all (the self-test in tests/chaos/
 * checks it):
 *
 *   respond-then-log  writes the response, then appends the log line: a kill
 *                     between the two system calls loses an acknowledged write
 *   unflushed-log     appends the log through stdio and never flushes it: the
 *                     file gets the lines only when the 4 KiB buffer fills
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LEN 32
#define REQUEST 77
#define SLOTS (1 << 16)

static unsigned char state[SLOTS]; /* 0 empty, 1 used, 2 deleted */
static char keys[SLOTS][LEN];
static char values[SLOTS][LEN];

static unsigned long hash(const char *key) {
  unsigned long h = 1469598103934665603UL;
  for (int i = 0; i < LEN; i++) h = (h ^ (unsigned char)key[i]) * 1099511628211UL;
  return h;
}

static long find(const char *key) {
  for (unsigned long i = hash(key) % SLOTS, n = 0; n < SLOTS; i = (i + 1) % SLOTS, n++) {
    if (state[i] == 0) return -1;
    if (state[i] == 1 && memcmp(keys[i], key, LEN) == 0) return (long)i;
  }
  return -1;
}

static int apply(const char *line, char *out) {
  const char *key = line + 11, *value = line + 44;
  long at = find(key);
  memset(out, '$', LEN);
  switch (line[9]) {
  case 'S': {
    int was = at >= 0;
    if (at >= 0) {
      memcpy(out, values[at], LEN);
    } else {
      unsigned long i = hash(key) % SLOTS;
      while (state[i] == 1) i = (i + 1) % SLOTS;
      at = (long)i;
      state[at] = 1;
      memcpy(keys[at], key, LEN);
    }
    memcpy(values[at], value, LEN);
    return was;
  }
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

/* Writes all of buf to fd with write(2), so that each step is one system
 * call whose end a tracer can see. */
static void write_all(int fd, const char *buf, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, buf, n);
    if (w <= 0) exit(1);
    buf += w;
    n -= (size_t)w;
  }
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: kvlazy respond-then-log|unflushed-log MODE\n");
    return 2;
  }
  const char *behaviour = argv[1];
  int lazy_stdio = strcmp(behaviour, "unflushed-log") == 0;
  if (!lazy_stdio && strcmp(behaviour, "respond-then-log") != 0) {
    fprintf(stderr, "kvlazy: unknown behaviour %s\n", behaviour);
    return 2;
  }
  int durable = atoi(argv[argc - 1]) != 0;
  char line[REQUEST], out[LEN], resp[44 + 1];
  FILE *log = NULL;
  if (durable) {
    FILE *old = fopen("kv-ox.dat", "rb");
    if (old) {
      while (fread(line, 1, REQUEST, old) == REQUEST) apply(line, out);
      fclose(old);
    }
    log = fopen("kv-ox.dat", "ab");
    if (!log) {
      perror("kvlazy: kv-ox.dat");
      return 1;
    }
  }
  size_t have = 0;
  for (;;) {
    ssize_t n = read(0, line + have, REQUEST - have);
    if (n <= 0) break;
    have += (size_t)n;
    if (have < REQUEST) continue;
    have = 0;
    int logged = log && line[9] != 'G';
    /* unflushed-log's fault: the line goes to stdio's buffer, not the file */
    if (logged && lazy_stdio) fwrite(line, 1, REQUEST, log);
    int res = apply(line, out);
    snprintf(resp, sizeof resp, "%.8s %d %.32s\n", line, res, out);
    write_all(1, resp, 44);
    /* respond-then-log's fault: the log line follows the answer */
    if (logged && !lazy_stdio && (fwrite(line, 1, REQUEST, log) != REQUEST || fflush(log) != 0))
      return 1;
  }
  return 0;
}
