// kvbench.cpp -- inputs and measurements for the kvserver benchmark (bench/kvserver/run.sh).
//
//   kvbench requests N            N S requests of N distinct keys, in request layout
//   kvbench data N sorted|shuffled
//                                 a data file of N S lines of distinct keys, in key
//                                 order (as a snapshot writes it) or shuffled (as a log)
//   kvbench run IN DIR CMD ARGS... runs CMD in DIR with standard input from IN and
//                                 standard output to /dev/null; prints its wall time in
//                                 microseconds and its peak resident set in kilobytes
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static char out_buf[1 << 16];  // lines waiting for one fwrite

static void usage(void) {
  fprintf(stderr,
          "usage: kvbench requests N | kvbench data N sorted|shuffled | "
          "kvbench run IN DIR CMD [ARGS...]\n");
  exit(2);
}

static void fail(const char *call) {
  fprintf(stderr, "kvbench: %s: %s\n", call, strerror(errno));
  exit(1);
}

// One line: "%08x S %032x %032x\n" of seq, key number and value number.
static void put_line(unsigned seq, unsigned key, unsigned value) {
  char line[80];
  snprintf(line, sizeof line, "%08x S %032x %032x\n", seq, key, value);
  if (fwrite(line, 1, 77, stdout) != 77) fail("fwrite");
}

// Keys 0..n-1 in an order with no pattern: a multiplicative permutation.
static unsigned shuffled(unsigned i, unsigned n) {
  return static_cast<unsigned>((static_cast<unsigned long long>(i) * 2654435761ull) % n);
}

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static int run(const char *in, const char *dir, char **argv) {
  long long t0 = now_us();
  pid_t pid = fork();
  if (pid < 0) fail("fork");
  if (pid == 0) {
    int fd = open(in, O_RDONLY);
    int null_fd = open("/dev/null", O_WRONLY);
    if (fd < 0 || null_fd < 0 || dup2(fd, 0) < 0 || dup2(null_fd, 1) < 0 || chdir(dir) != 0) {
      perror("kvbench: child set-up");
      _exit(127);
    }
    execv(argv[0], argv);
    perror("kvbench: execv");
    _exit(127);
  }
  int status;
  struct rusage ru;
  if (wait4(pid, &status, 0, &ru) < 0) fail("wait4");
  long long t = now_us() - t0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "kvbench: %s did not exit with status 0\n", argv[0]);
    return 1;
  }
  printf("%lld %ld\n", t, ru.ru_maxrss);
  return 0;
}

int main(int argc, char **argv) {
  if (argc < 3) usage();
  setvbuf(stdout, out_buf, _IOFBF, sizeof out_buf);
  if (strcmp(argv[1], "run") == 0) {
    if (argc < 5) usage();
    return run(argv[2], argv[3], argv + 4);
  }
  unsigned n = static_cast<unsigned>(strtoul(argv[2], nullptr, 10));
  if (strcmp(argv[1], "requests") == 0) {
    for (unsigned i = 0; i < n; i++) put_line(i, i, i);
  } else if (strcmp(argv[1], "data") == 0 && argc == 4) {
    bool sorted = strcmp(argv[3], "sorted") == 0;
    for (unsigned i = 0; i < n; i++) put_line(sorted ? 0 : i, sorted ? i : shuffled(i, n), i);
  } else {
    usage();
  }
  if (fflush(stdout) != 0) fail("fflush");
  return 0;
}
