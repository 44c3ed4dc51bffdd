/* startloop.c -- the cost of starting a program: R times, fork, exec the
 * program with standard input and output on /dev/null, and reap it.
 *
 *   startloop R PROGRAM [ARGS...]
 *
 * Prints "Done in T us" and "Per start: X us".  Run on noop it is the floor
 * of any program's start; run on a server, that server's own start-up, up to
 * its exit at the end of its (empty) input. */
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>

#include "floor_io.h"

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: startloop R PROGRAM [ARGS...]\n");
    return 2;
  }
  long rounds = atol(argv[1]);
  int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null_fd < 0) floor_die("startloop", "open /dev/null");
  long long t0 = now_us();
  for (long i = 0; i < rounds; i++) {
    pid_t pid = fork();
    if (pid < 0) floor_die("startloop", "fork");
    if (pid == 0) {
      dup2(null_fd, 0);
      dup2(null_fd, 1);
      execv(argv[2], argv + 2);
      floor_die("startloop", "execv");
    }
    int status;
    while (waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) floor_die("startloop", "waitpid");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr, "startloop: %s did not exit with status 0\n", argv[2]);
      return 1;
    }
  }
  long long t = now_us() - t0;
  printf("Done in %lld us\nPer start: %.1f us\n", t, rounds ? (double)t / (double)rounds : 0.0);
  return 0;
}
