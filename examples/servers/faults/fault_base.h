/* fault_base.h -- the correct store that each server in this folder shares.
 *
 * Each server here is a correct server but for one mistake in how it writes
 * its responses, the mistakes people make first.  The store is kept small
 * on purpose: a linear table, a log file in durable mode, a flush after every
 * response.  A server file defines respond(), then includes this file; the
 * self-test in tests/report runs the example suite against each and checks
 * that the explanation names the mistake.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LEN 32
#define REQUEST 77
#define MAX_KEYS 20000

/* Writes the response to one request: seq as the request had it (8 hex
 * digits), res, the value field (32 bytes, '$'-padded). */
static void respond(const char *seq, unsigned long seq_value, int res, const char *value);

static char keys[MAX_KEYS][LEN], values[MAX_KEYS][LEN];
static int used;

static int find(const char *key) {
  for (int i = 0; i < used; i++)
    if (memcmp(keys[i], key, LEN) == 0) return i;
  return -1;
}

static int apply(const char *line, char *out) {
  const char *key = line + 11, *value = line + 44;
  int at = find(key);
  memset(out, '$', LEN);
  if (at >= 0 && line[9] != 'C') memcpy(out, values[at], LEN);
  switch (line[9]) {
  case 'S':
    if (at < 0 && used < MAX_KEYS) {
      at = used++;
      memcpy(keys[at], key, LEN);
      memset(out, '$', LEN);
      memcpy(values[at], value, LEN);
      return 0;
    }
    if (at >= 0) memcpy(values[at], value, LEN);
    return at >= 0;
  case 'G':
    return at >= 0;
  case 'D':
    if (at >= 0) {
      used--;
      memcpy(keys[at], keys[used], LEN);
      memcpy(values[at], values[used], LEN);
    }
    return at >= 0;
  case 'C':
    used = 0;
    return 1;
  }
  return 0;
}

int main(int argc, char **argv) {
  int durable = argc > 1 && atoi(argv[argc - 1]) != 0;
  FILE *log = NULL;
  char line[REQUEST], out[LEN];
  if (durable) {
    FILE *old = fopen("kv-ox.dat", "rb");
    if (old) {
      while (fread(line, 1, REQUEST, old) == REQUEST) apply(line, out);
      fclose(old);
    }
    log = fopen("kv-ox.dat", "ab");
    if (!log) {
      perror("kv-ox.dat");
      return 1;
    }
  }
  while (fread(line, 1, REQUEST, stdin) == REQUEST) {
    if (log && line[9] != 'G') {
      fwrite(line, 1, REQUEST, log);
      fflush(log);
    }
    int res = apply(line, out);
    respond(line, strtoul(line, NULL, 16), res, out);
    fflush(stdout);
  }
  return 0;
}
