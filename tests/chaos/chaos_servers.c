/* chaos_servers.c -- small durable servers for kvchaos's own tests, one
 * behaviour each.
 *
 *   chaos_servers BEHAVIOUR MODE
 *
 *   pread-replay       correct: replays its log at start one pread(2) per
 *                      line (a long start-up of many system calls), then
 *                      logs each change with write(2) before it answers
 *   vmsplice-then-log  answers through vmsplice(2), then logs: a kill right
 *                      after the answer loses an acknowledged write
 *   splice-then-log    the same, the answer going through a pipe of its own
 *                      and splice(2)
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/uio.h>
#include <unistd.h>

#define LEN 32
#define REQUEST 77
#define RESPONSE 44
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
    fprintf(stderr, "usage: chaos_servers pread-replay|vmsplice-then-log|splice-then-log MODE\n");
    return 2;
  }
  const char *behaviour = argv[1];
  int vmsplice_answer = strcmp(behaviour, "vmsplice-then-log") == 0;
  int splice_answer = strcmp(behaviour, "splice-then-log") == 0;
  if (!vmsplice_answer && !splice_answer && strcmp(behaviour, "pread-replay") != 0) {
    fprintf(stderr, "chaos_servers: unknown behaviour %s\n", behaviour);
    return 2;
  }
  int durable = atoi(argv[argc - 1]) != 0;
  char line[REQUEST], out[LEN], resp[RESPONSE + 1];
  int log = -1;
  if (durable) {
    log = open("kv-ox.dat", O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (log < 0) {
      perror("chaos_servers: kv-ox.dat");
      return 1;
    }
    off_t at = 0;
    while (pread(log, line, REQUEST, at) == REQUEST) {
      apply(line, out);
      at += REQUEST;
    }
    /* A torn last line is cut off before appending. */
    if (ftruncate(log, at) != 0) return 1;
  }
  int relay[2] = {-1, -1};
  if (splice_answer && pipe(relay) != 0) return 1;
  size_t have = 0;
  for (;;) {
    ssize_t n = read(0, line + have, REQUEST - have);
    if (n <= 0) break;
    have += (size_t)n;
    if (have < REQUEST) continue;
    have = 0;
    int logged = log >= 0 && line[9] != 'G';
    int answer_first = vmsplice_answer || splice_answer;
    if (logged && !answer_first) write_all(log, line, REQUEST);
    int res = apply(line, out);
    snprintf(resp, sizeof resp, "%.8s %d %.32s\n", line, res, out);
    if (vmsplice_answer) {
      /* The pipe may hold the user pages themselves until they are read:
       * each answer gets a slot of its own for a long while. */
      static char ring[1024][RESPONSE];
      static unsigned next;
      char *slot = ring[next++ % 1024];
      memcpy(slot, resp, RESPONSE);
      for (size_t done = 0; done < RESPONSE;) {
        struct iovec v = {slot + done, RESPONSE - done};
        ssize_t w = vmsplice(1, &v, 1, 0);
        if (w <= 0) return 1;
        done += (size_t)w;
      }
    } else if (splice_answer) {
      write_all(relay[1], resp, RESPONSE);
      for (size_t done = 0; done < RESPONSE;) {
        ssize_t w = splice(relay[0], NULL, 1, NULL, RESPONSE - done, 0);
        if (w <= 0) return 1;
        done += (size_t)w;
      }
    } else {
      write_all(1, resp, RESPONSE);
    }
    if (logged && answer_first) write_all(log, line, REQUEST);
  }
  return 0;
}
