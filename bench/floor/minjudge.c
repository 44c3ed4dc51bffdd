/* minjudge.c -- the speed floor of a judge: drives a server with N S
 * requests over two pipes, up to 16 in flight, and counts the answers
 * without checking them.
 *
 *   minjudge [--blocking] N SERVER [ARGS...]
 *
 * By default it makes the system calls the judge's design asks for and
 * nothing else: one 77-byte write per request, then reads of the
 * non-blocking response pipe until it is empty (EAGAIN), then one epoll
 * wait whenever an answer is still due.  That is the judge's floor.  With
 * --blocking it does the least any driver can: the writes, then one
 * blocking read per turn; the difference between the two is what the
 * design's readiness pattern costs.
 *
 * Request i is "%08x S %032x %032x\n" of i, its key and i.  The key is
 * i % KEYS when the environment sets KEYS, else i (every key distinct).
 * Prints "Done in T us" and "Performance: X us/op" of the time from the
 * server's start to its last answer, and exits 1 when the server answers
 * fewer lines than it was sent. */
#include <fcntl.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/wait.h>
#include <time.h>

#include "floor_io.h"

#define WINDOW 16

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static char buf[4096];

/* Counts the newlines of the n bytes at buf. */
static unsigned long long lines_in(ssize_t n) {
  unsigned long long lines = 0;
  for (char *p = buf; (p = memchr(p, '\n', (size_t)(buf + n - p))) != NULL; p++) lines++;
  return lines;
}

/* The blocking turn: one read, whatever it brings.  -1 at the end. */
static long long take_blocking(int fd) {
  for (;;) {
    ssize_t r = read(fd, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) floor_die("minjudge", "read");
    return r == 0 ? -1 : (long long)lines_in(r);
  }
}

/* The design's turn: read until the pipe is empty; -1 at the end. */
static long long take_nonblocking(int fd) {
  long long lines = 0;
  for (;;) {
    ssize_t r = read(fd, buf, sizeof buf);
    if (r > 0) {
      lines += (long long)lines_in(r);
      continue;
    }
    if (r == 0) return lines > 0 ? lines : -1;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return lines;
    floor_die("minjudge", "read");
  }
}

int main(int argc, char **argv) {
  int blocking = argc > 1 && strcmp(argv[1], "--blocking") == 0;
  argv += blocking;
  argc -= blocking;
  if (argc < 3) {
    fprintf(stderr, "usage: minjudge [--blocking] N SERVER [ARGS...]\n");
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
  int ep = -1;
  if (!blocking) {
    if (fcntl(from[0], F_SETFL, O_NONBLOCK) != 0) floor_die("minjudge", "fcntl");
    ep = epoll_create1(EPOLL_CLOEXEC);
    if (ep < 0) floor_die("minjudge", "epoll_create1");
    struct epoll_event ev = {.events = EPOLLIN | EPOLLHUP};
    if (epoll_ctl(ep, EPOLL_CTL_ADD, from[0], &ev) != 0) floor_die("minjudge", "epoll_ctl");
  }

  char line[77];
  memcpy(line, "00000000 S ", 11);
  line[43] = ' ';
  line[76] = '\n';
  unsigned long long sent = 0, answered = 0;
  while (answered < n) {
    while (sent < n && sent - answered < WINDOW) {
      floor_hex(line, sent, 8);
      floor_hex(line + 11, keys ? sent % keys : sent, 32);
      floor_hex(line + 44, sent, 32);
      floor_write_all("minjudge", to[1], line, sizeof line);
      sent++;
    }
    long long got = blocking ? take_blocking(from[0]) : take_nonblocking(from[0]);
    if (got < 0) break;
    answered += (unsigned long long)got;
    if (!blocking && sent != answered) {
      struct epoll_event ev;
      if (epoll_wait(ep, &ev, 1, -1) < 0 && errno != EINTR) floor_die("minjudge", "epoll_wait");
    }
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
