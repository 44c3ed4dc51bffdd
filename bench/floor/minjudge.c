/* minjudge.c -- the speed floor of a judge: drives a server with N S
 * requests over two pipes, up to 16 in flight, and counts the answers
 * without checking them.
 *
 *   minjudge N SERVER [ARGS...]
 *
 * Request i is "%08x S %032x %032x\n" of i, its key and i.  The key is
 * i % KEYS when the environment sets KEYS, else i (every key distinct).
 * Prints "Done in T us" and "Performance: X us/op" of the time from the
 * server's start to its last answer, and exits 1 when the server answers
 * fewer lines than it was sent. */
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include "floor_io.h"

#define WINDOW 16

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: minjudge N SERVER [ARGS...]\n");
    return 2;
  }
  unsigned long long n = strtoull(argv[1], NULL, 10);
  const char *keys_env = getenv("KEYS");
  unsigned long long keys = keys_env ? strtoull(keys_env, NULL, 10) : 0;
  signal(SIGPIPE, SIG_IGN);

  long long t0 = now_us();
  int to[2], from[2];
  if (pipe(to) != 0 || pipe(from) != 0) floor_die("minjudge", "pipe");
  pid_t pid = fork();
  if (pid < 0) floor_die("minjudge", "fork");
  if (pid == 0) {
    dup2(to[0], 0);
    dup2(from[1], 1);
    close(to[0]);
    close(to[1]);
    close(from[0]);
    close(from[1]);
    execvp(argv[2], argv + 2);
    floor_die("minjudge", "execvp");
  }
  close(to[0]);
  close(from[1]);

  char line[77];
  memcpy(line, "00000000 S ", 11);
  line[43] = ' ';
  line[76] = '\n';
  static char buf[1 << 16];
  unsigned long long sent = 0, answered = 0;
  while (answered < n) {
    while (sent < n && sent - answered < WINDOW) {
      floor_hex(line, sent, 8);
      floor_hex(line + 11, keys ? sent % keys : sent, 32);
      floor_hex(line + 44, sent, 32);
      floor_write_all("minjudge", to[1], line, sizeof line);
      sent++;
    }
    ssize_t r = read(from[0], buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) floor_die("minjudge", "read");
    if (r == 0) break;
    for (char *p = buf; (p = memchr(p, '\n', (size_t)(buf + r - p))) != NULL; p++) answered++;
  }
  long long t = now_us() - t0;
  close(to[1]);
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (answered < n) {
    fprintf(stderr, "minjudge: %llu of %llu requests answered\n", answered, n);
    return 1;
  }
  printf("Done in %lld us\nPerformance: %.3f us/op\n", t, n ? (double)t / (double)n : 0.0);
  return 0;
}
