/* kvmini.c -- a minimal correct key-value server for the judge.
 *
 * The judge starts it as `kvmini MODE` (MODE is "1" for durable, "0" for
 * plain; it is always the last argument) and talks to it over its standard
 * input and output in fixed-width lines:
 *
 *   request  (77 bytes): "SSSSSSSS O KKKK...32...KKKK VVVV...32...VVVV\n"
 *   response (44 bytes): "SSSSSSSS R VVVV...32...VVVV\n"
 *
 * SSSSSSSS is the seq in hex, which the response must carry back.  Keys and
 * values are padded with '$' to 32 bytes; a response with nothing to report
 * carries 32 '$'.  R is 1 when the key was present (always 1 for C).
 *
 * What a server must get right: answer every request with exactly one line,
 * flush each response at once (the judge waits after 16 unanswered
 * requests), and in durable mode have every change on file before its
 * response goes out, because the judge kills the server at restart points.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LEN 32
#define REQUEST 77
#define SLOTS (1 << 20) /* open addressing; plenty for example workloads */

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

static void store(const char *key, const char *value) {
  long at = find(key);
  if (at < 0) {
    unsigned long i = hash(key) % SLOTS;
    while (state[i] == 1) i = (i + 1) % SLOTS;
    at = (long)i;
    state[at] = 1;
    memcpy(keys[at], key, LEN);
  }
  memcpy(values[at], value, LEN);
}

/* Carries out one request line; returns res and fills out[32]. */
static int apply(const char *line, char *out) {
  const char *key = line + 11, *value = line + 44;
  long at;
  memset(out, '$', LEN);
  switch (line[9]) {
  case 'S':
    at = find(key);
    if (at >= 0) memcpy(out, values[at], LEN);
    store(key, value);
    return at >= 0;
  case 'G':
    at = find(key);
    if (at >= 0) memcpy(out, values[at], LEN);
    return at >= 0;
  case 'D':
    at = find(key);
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

int main(int argc, char **argv) {
  int durable = argc > 1 && atoi(argv[argc - 1]) != 0;
  FILE *log = NULL;
  char line[REQUEST], out[LEN];

  if (durable) {
    /* Replay the log of earlier servers of this run, then append to it. */
    FILE *old = fopen("kv-ox.dat", "rb");
    if (old) {
      long whole = 0;
      while (fread(line, 1, REQUEST, old) == REQUEST) {
        apply(line, out);
        whole++;
      }
      fclose(old);
      /* A kill inside a write that crosses a page boundary leaves the last
       * line short.  Cut it off, or every line appended after it would be
       * read out of step. */
      if (truncate("kv-ox.dat", whole * REQUEST) != 0) {
        perror("kvmini: kv-ox.dat");
        return 1;
      }
    }
    log = fopen("kv-ox.dat", "ab");
    if (!log) {
      perror("kvmini: kv-ox.dat");
      return 1;
    }
  }

  while (fread(line, 1, REQUEST, stdin) == REQUEST) {
    if (log && line[9] != 'G') {
      /* On file before the response: a kill right after it loses nothing. */
      if (fwrite(line, 1, REQUEST, log) != REQUEST || fflush(log) != 0) {
        perror("kvmini: kv-ox.dat"); /* better to stop than to answer unlogged */
        return 1;
      }
    }
    int res = apply(line, out);
    printf("%.8s %d %.32s\n", line, res, out);
    fflush(stdout);
  }
  return 0;
}
