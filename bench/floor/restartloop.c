#define _GNU_SOURCE /* pipe2 */
/* restartloop.c -- the floor of a judge's restart: R times, start a server
 * in a process group of its own over two fresh pipes, send it one request,
 * read its answer, kill the group and reap the server.
 *
 *   restartloop [--sweep] R SERVER [ARGS...]
 *
 * --sweep adds, after each reap, one read of the kernel's list of this
 * process's children (/proc/self/task/TID/children), the least that a
 * judge sweeping for escaped descendants does.  Prints "Done in T us" and
 * "Per restart: X us". */
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>

#include "floor_io.h"

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

/* One read of the children list; returns the bytes read (0: no child left). */
static ssize_t sweep(const char *path) {
  static char list[1 << 12];
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) floor_die("restartloop", "open children");
  ssize_t r = read(fd, list, sizeof list);
  if (r < 0) floor_die("restartloop", "read children");
  close(fd);
  return r;
}

int main(int argc, char **argv) {
  int arg = 1, with_sweep = 0;
  if (argc > 1 && strcmp(argv[1], "--sweep") == 0) with_sweep = 1, arg++;
  if (argc - arg < 2) {
    fprintf(stderr, "usage: restartloop [--sweep] R SERVER [ARGS...]\n");
    return 2;
  }
  long rounds = strtol(argv[arg], NULL, 10);
  char **server = argv + arg + 1;
  char children[96];
  snprintf(children, sizeof children, "/proc/self/task/%ld/children", (long)syscall(SYS_gettid));
  signal(SIGPIPE, SIG_IGN);

  char request[77];
  memset(request, '$', sizeof request);
  memcpy(request, "00000000 S ", 11);
  request[43] = ' ';
  request[76] = '\n';
  long long t0 = now_us();
  for (long i = 0; i < rounds; i++) {
    int to[2], from[2];
    if (pipe2(to, O_CLOEXEC) != 0 || pipe2(from, O_CLOEXEC) != 0) floor_die("restartloop", "pipe");
    pid_t pid = fork();
    if (pid < 0) floor_die("restartloop", "fork");
    if (pid == 0) {
      setpgid(0, 0);
      dup2(to[0], 0);
      dup2(from[1], 1);
      execvp(server[0], server);
      floor_die("restartloop", "execvp");
    }
    setpgid(pid, pid); /* either side may run first */
    close(to[0]);
    close(from[1]);
    floor_hex(request, (unsigned long long)i, 8);
    floor_write_all("restartloop", to[1], request, sizeof request);
    char answer[64];
    size_t got = 0;
    while (got < 44) {
      ssize_t r = read(from[0], answer, sizeof answer);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) {
        fprintf(stderr, "restartloop: the server did not answer\n");
        return 1;
      }
      got += (size_t)r;
    }
    killpg(pid, SIGKILL);
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    close(to[1]);
    close(from[0]);
    if (with_sweep && sweep(children) != 0) {
      fprintf(stderr, "restartloop: a child is left after the reap\n");
      return 1;
    }
  }
  long long t = now_us() - t0;
  printf("Done in %lld us\nPer restart: %.1f us\n", t, rounds ? (double)t / (double)rounds : 0.0);
  return 0;
}
