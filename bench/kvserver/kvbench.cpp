// kvbench.cpp -- inputs and measurements for the kvserver benchmark (bench/kvserver/run.sh).
//
//   kvbench requests N            N S requests of N distinct keys, in request layout
//   kvbench data N sorted|shuffled
//                                 a data file of N S lines of distinct keys, in key
//                                 order (as a snapshot writes it) or shuffled (as a log)
//   kvbench run IN DIR CMD ARGS... runs CMD in DIR with standard input from IN and
//                                 standard output to /dev/null; prints its wall time in
//                                 microseconds and its peak resident set in kilobytes
//   kvbench snapshot N sorted|shuffled ROUNDS FILE
//                                 a store of N distinct keys, inserted in key order or
//                                 shuffled; then ROUNDS alternating rounds of: the store
//                                 walk alone, writing the snapshot's bytes alone (already
//                                 formatted) to FILE, and the snapshot itself (kvserver's
//                                 write_snapshot) to FILE; prints the three medians in
//                                 nanoseconds per key
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvserver_lib.h"

static char out_buf[1 << 16]; // lines waiting for one fwrite

static void usage(void) {
  fprintf(stderr,
          "usage: kvbench requests N | kvbench data N sorted|shuffled | "
          "kvbench run IN DIR CMD [ARGS...] | kvbench snapshot N sorted|shuffled ROUNDS FILE\n");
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

static long long now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static long long now_us(void) { return now_ns() / 1000; }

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

// The snapshot's buffer, as kvserver's.
static char snap_buf[1 << 18];

// Opens FILE empty, runs one way of writing, closes it; nanoseconds taken.
template <typename F> static long long timed_write(const char *file, F write_with) {
  long long t0 = now_ns();
  int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0666);
  if (fd < 0) fail("open");
  if (!write_with(fd)) fail("write");
  if (close(fd) != 0) fail("close");
  return now_ns() - t0;
}

static int snapshot(unsigned n, bool sorted, int rounds, const char *file) {
  Store store;
  for (unsigned i = 0; i < n; i++) {
    KeyArray key;
    ValueArray value;
    memset(&key, 0, sizeof key);
    memset(&value, 0, sizeof value);
    char text[40];
    snprintf(text, sizeof text, "%032x", sorted ? i : shuffled(i, n));
    memcpy(key.b, text, KV_LEN);
    snprintf(text, sizeof text, "%032x", i);
    memcpy(value.b, text, KV_LEN);
    store.emplace(key, value);
  }
  // The same bytes, formatted beforehand, for the write alone.
  std::string bytes;
  bytes.reserve(static_cast<size_t>(n) * REQUEST_LINE_LEN);
  for (const auto &e : store) {
    char line[KV_MAX_LINE];
    bytes.append(line, format_snapshot_line(e.first, e.second, line));
  }
  std::vector<long long> walk, write_only, snap;
  unsigned long sink = 0;
  for (int r = 0; r < rounds; r++) {
    long long t0 = now_ns();
    for (const auto &e : store) sink += e.first.b[KV_LEN - 1] + e.second.b[KV_LEN - 1];
    walk.push_back(now_ns() - t0);
    write_only.push_back(timed_write(file, [&](int fd) {
      for (size_t done = 0; done < bytes.size();) {
        size_t chunk = std::min(bytes.size() - done, sizeof snap_buf);
        ssize_t w = write(fd, bytes.data() + done, chunk);
        if (w <= 0) return false;
        done += static_cast<size_t>(w);
      }
      return true;
    }));
    snap.push_back(timed_write(
        file, [&](int fd) { return write_snapshot(store, fd, snap_buf, sizeof snap_buf); }));
  }
  auto median_per_key = [n](std::vector<long long> v) {
    std::sort(v.begin(), v.end());
    return static_cast<double>(v[v.size() / 2]) / n;
  };
  printf("%.1f %.1f %.1f\n", median_per_key(walk), median_per_key(write_only),
         median_per_key(snap));
  return sink == 1 ? 1 : 0; // sink keeps the walk from being optimized away
}

int main(int argc, char **argv) {
  if (argc < 3) usage();
  if (strcmp(argv[1], "snapshot") == 0) {
    if (argc != 6) usage();
    unsigned n = static_cast<unsigned>(strtoul(argv[2], nullptr, 10));
    int rounds = atoi(argv[4]);
    if (n == 0 || rounds < 1) usage();
    return snapshot(n, strcmp(argv[3], "sorted") == 0, rounds, argv[5]);
  }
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
