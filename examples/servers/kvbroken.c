/* kvbroken.c -- deliberately broken key-value servers, one fault each.
 *
 *   kvbroken BEHAVIOUR [SEQ] MODE
 *
 * Apart from its one fault each behaviour is the correct server of kvmini.c.
 * The self-test runs the example suite against each and checks the verdict
 * that it earns:
 *
 *   no-flush       never flushes its responses: the judge waits for ever (timeout)
 *   not-durable    ignores the mode: data is lost at a restart (wrong)
 *   log-every-100  buffers its log and writes it every 100 requests: a restart
 *                  loses what was not written yet (wrong)
 *   seq-from-zero  numbers its responses from 0 at every start, so after a
 *                  restart it answers outside the judge's window (wrong)
 *   forget-delete  logs S and C but not D: deleted keys come back after a
 *                  restart (wrong)
 *   flip-res SEQ   answers the request SEQ with the other res (wrong)
 *   flip-value SEQ answers the request SEQ with a changed first value byte (wrong)
 *   crash-at SEQ   exits with status 3 when request SEQ arrives (crash)
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LEN 32
#define REQUEST 77
#define SLOTS (1 << 20)

static unsigned char state[SLOTS]; /* 0 empty, 1 used, 2 deleted */
static char keys[SLOTS][LEN];      /* the key of each used slot */
static char values[SLOTS][LEN];    /* the value of each used slot */
static const char *behaviour;      /* the fault to show */
static unsigned long fault_seq;    /* the request of flip-res, flip-value, crash-at */

static int is(const char *name) { return strcmp(behaviour, name) == 0; }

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
  case 'S':
    if (at >= 0) {
      memcpy(out, values[at], LEN);
    } else {
      unsigned long i = hash(key) % SLOTS;
      while (state[i] == 1) i = (i + 1) % SLOTS;
      state[i] = 1;
      memcpy(keys[i], key, LEN);
    }
    memcpy(values[at >= 0 ? at : find(key)], value, LEN);
    return at >= 0;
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

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: kvbroken BEHAVIOUR [SEQ] MODE\n");
    return 2;
  }
  behaviour = argv[1];
  if (argc > 3) fault_seq = strtoul(argv[2], NULL, 10);
  int durable = atoi(argv[argc - 1]) != 0 && !is("not-durable");
  static char pending[100 * REQUEST]; /* log-every-100: lines not yet written */
  size_t pending_len = 0;
  unsigned long answered = 0; /* requests answered by this process */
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
      perror("kvbroken: kv-ox.dat");
      return 1;
    }
  }

  while (fread(line, 1, REQUEST, stdin) == REQUEST) {
    unsigned long seq = strtoul(line, NULL, 16);
    if (is("crash-at") && seq == fault_seq) exit(3);
    if (log && line[9] != 'G' && !(is("forget-delete") && line[9] == 'D')) {
      if (is("log-every-100")) {
        memcpy(pending + pending_len, line, REQUEST);
        pending_len += REQUEST;
      } else {
        fwrite(line, 1, REQUEST, log);
        fflush(log);
      }
    }
    if (log && is("log-every-100") && (answered + 1) % 100 == 0) {
      fwrite(pending, 1, pending_len, log);
      fflush(log);
      pending_len = 0;
    }
    int res = apply(line, out);
    if (is("flip-res") && seq == fault_seq) res = !res;
    if (is("flip-value") && seq == fault_seq) out[0] = out[0] == '#' ? '%' : '#';
    if (is("seq-from-zero"))
      printf("%08lx %d %.32s\n", answered, res, out);
    else
      printf("%.8s %d %.32s\n", line, res, out);
    answered++;
    if (!is("no-flush")) fflush(stdout);
  }
  return 0;
}
