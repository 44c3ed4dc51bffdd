/* kvrisk.c -- durable servers that each take one liberty with the order of
 * their work; one of them is correct, the others lose writes when killed at
 * the wrong moment.
 *
 *   kvrisk BEHAVIOUR MODE
 *
 * Each reads whatever whole request lines have arrived (a batch of up to
 * 16) and, apart from its one liberty, carries them out as kvmini.c does:
 * log line first (one write), then the response (one write), in seq order.
 * All of them pass the judge's own restarts, which come only once every
 * response has been checked.  kvchaos's self-test (tests/chaos/) runs them:
 *
 *   early-read        correct: answers a G of the batch before the batch's
 *                     earlier writes when none of them touches its key and
 *                     none is a C, which the protocol allows
 *   dirty-read        answers every G of the batch first, with the value that
 *                     seq order gives, before it logs the writes it reports
 *   reorder-log       logs the batch's writes grouped by key (in key order,
 *                     each key's own writes in seq order, a C where it was):
 *                     the store it replays is right, but a kill in the middle
 *                     of a batch's log writes keeps a later write without an
 *                     earlier one
 *   split-log         writes each log line in two writes, and replays the file
 *                     in fixed 77-byte records without cutting a torn line off
 *   rewrite-in-place  at every seq that is a multiple of 10000, empties its
 *                     data file and writes the store back into it one line at
 *                     a time, instead of writing a new file and renaming it
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LEN 32
#define REQUEST 77
#define BATCH 16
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

/* Carries out one request line; the response's value goes to out. */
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

/* All of buf to fd, one write(2) at a time, so that a tracer sees each step. */
static void write_all(int fd, const char *buf, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, buf, n);
    if (w <= 0) exit(1);
    buf += w;
    n -= (size_t)w;
  }
}

static const char *behaviour;
static int is(const char *name) { return strcmp(behaviour, name) == 0; }
static int log_fd = -1; /* the data file, appended to; -1 in plain mode */

static void respond(const char *line, int res, const char *value) {
  char resp[44 + 1];
  snprintf(resp, sizeof resp, "%.8s %d %.32s\n", line, res, value);
  write_all(1, resp, 44);
}

static void log_line(const char *line) {
  if (log_fd < 0) return;
  if (is("split-log")) {
    write_all(log_fd, line, REQUEST / 2);
    write_all(log_fd, line + REQUEST / 2, REQUEST - REQUEST / 2);
  } else {
    write_all(log_fd, line, REQUEST);
  }
}

/* rewrite-in-place's liberty: the data file is emptied, then the store goes
 * back into it line by line; a kill in between loses it. */
static void rewrite(void) {
  if (ftruncate(log_fd, 0) != 0) exit(1);
  char line[REQUEST];
  for (long i = 0; i < SLOTS; i++) {
    if (state[i] != 1) continue;
    memset(line, '0', 8);
    memcpy(line + 8, " S ", 3);
    memcpy(line + 11, keys[i], LEN);
    line[43] = ' ';
    memcpy(line + 44, values[i], LEN);
    line[76] = '\n';
    write_all(log_fd, line, REQUEST);
  }
}

/* Whether line j of the batch must wait for an earlier one: a C, or a
 * request on the same key. */
static int depends(const char *batch, int j) {
  for (int i = 0; i < j; i++) {
    const char *e = batch + i * REQUEST;
    if (e[9] == 'C' || (e[9] != 'G' && memcmp(e + 11, batch + j * REQUEST + 11, LEN) == 0))
      return 1;
  }
  return 0;
}

static void serve_batch(const char *batch, int n) {
  char out[BATCH][LEN];
  int res[BATCH], done[BATCH] = {0};
  if (is("early-read")) {
    for (int j = 0; j < n; j++) {
      const char *line = batch + j * REQUEST;
      if (line[9] != 'G' || depends(batch, j)) continue;
      res[j] = apply(line, out[j]);
      respond(line, res[j], out[j]);
      done[j] = 1;
    }
  } else if (is("dirty-read")) {
    /* Everything is carried out in seq order at once; the reads are
     * answered before any write is logged. */
    for (int j = 0; j < n; j++) res[j] = apply(batch + j * REQUEST, out[j]);
    for (int j = 0; j < n; j++)
      if (batch[j * REQUEST + 9] == 'G') respond(batch + j * REQUEST, res[j], out[j]);
    for (int j = 0; j < n; j++) {
      const char *line = batch + j * REQUEST;
      if (line[9] == 'G') continue;
      log_line(line);
      respond(line, res[j], out[j]);
    }
    return;
  } else if (is("reorder-log")) {
    /* Between two C's, the writes go out by key; on ties in seq order. */
    int logged[BATCH] = {0};
    for (int from = 0; from < n;) {
      int to = from;
      while (to < n && batch[to * REQUEST + 9] != 'C') to++;
      for (;;) {
        int pick = -1;
        for (int j = from; j < to; j++) {
          const char *e = batch + j * REQUEST;
          if (logged[j] || e[9] == 'G') continue;
          if (pick < 0 || memcmp(e + 11, batch + pick * REQUEST + 11, LEN) < 0) pick = j;
        }
        if (pick < 0) break;
        logged[pick] = 1;
        log_line(batch + pick * REQUEST);
      }
      if (to < n) log_line(batch + to * REQUEST);
      from = to + 1;
    }
    for (int j = 0; j < n; j++) {
      res[j] = apply(batch + j * REQUEST, out[j]);
      respond(batch + j * REQUEST, res[j], out[j]);
    }
    return;
  }
  for (int j = 0; j < n; j++) {
    const char *line = batch + j * REQUEST;
    if (done[j]) continue;
    if (line[9] != 'G') log_line(line);
    res[j] = apply(line, out[j]);
    if (log_fd >= 0 && is("rewrite-in-place") && strtoul(line, NULL, 16) % 10000 == 0) rewrite();
    respond(line, res[j], out[j]);
  }
}

/* Replays the data file, a chunk at a time.  Every behaviour but split-log
 * cuts a torn last line off, as a correct server must. */
static void replay(void) {
  static char chunk[REQUEST * 1024];
  char out[LEN];
  off_t whole = 0;
  for (;;) {
    ssize_t n = pread(log_fd, chunk, sizeof chunk, whole);
    if (n < REQUEST) break;
    for (ssize_t at = 0; at + REQUEST <= n; at += REQUEST) apply(chunk + at, out);
    whole += n / REQUEST * REQUEST;
  }
  if (!is("split-log") && ftruncate(log_fd, whole) != 0) exit(1);
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: kvrisk early-read|dirty-read|reorder-log|split-log|rewrite-in-place "
                    "MODE\n");
    return 2;
  }
  behaviour = argv[1];
  if (!is("early-read") && !is("dirty-read") && !is("reorder-log") && !is("split-log") &&
      !is("rewrite-in-place")) {
    fprintf(stderr, "kvrisk: unknown behaviour %s\n", behaviour);
    return 2;
  }
  if (atoi(argv[argc - 1]) != 0) {
    log_fd = open("kv-ox.dat", O_RDWR | O_CREAT | O_APPEND, 0666);
    if (log_fd < 0) {
      perror("kvrisk: kv-ox.dat");
      return 1;
    }
    replay();
  }
  char batch[BATCH * REQUEST];
  size_t have = 0;
  for (;;) {
    ssize_t n = read(0, batch + have, sizeof batch - have);
    if (n <= 0) break;
    have += (size_t)n;
    int lines = (int)(have / REQUEST);
    if (lines == 0) continue;
    serve_batch(batch, lines);
    have -= (size_t)lines * REQUEST;
    memmove(batch, batch + (size_t)lines * REQUEST, have);
  }
  return 0;
}
