// fault_shim.cpp -- a preloaded library that makes one system call of the judge fail or stall, for
// its tests.
//
// KV_FAIL=name makes call number KV_FAIL_AT (default 1) of that function in
// the process fail with a fixed errno; for read only reads from pipes count,
// so that the input files still read.  KV_STALL=killpg makes the first
// killpg sleep for 5 seconds, long enough for the judge's alarm to come due.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The shim is inherited by the server through the environment; it acts
// only in the judge (and in a launch child before it executes the server).
static bool in_judge() { return strcmp(program_invocation_short_name, "judge") == 0; }

// True when this call of `name` is the one chosen to fail.
static bool should_fail(const char *name) {
  if (!in_judge()) return false;
  static int calls[16];
  static const char *names[16];
  const char *chosen = getenv("KV_FAIL");
  if (chosen == nullptr || strcmp(chosen, name) != 0) return false;
  const char *at = getenv("KV_FAIL_AT");
  int target = at ? atoi(at) : 1;
  for (int i = 0; i < 16; i++) {
    if (names[i] == nullptr) names[i] = name;
    if (strcmp(names[i], name) == 0) return ++calls[i] == target;
  }
  return false;
}

template <typename F> static F next_fn(const char *name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

extern "C" {

pid_t fork(void) {
  if (should_fail("fork")) {
    errno = EAGAIN;
    return -1;
  }
  return next_fn<pid_t (*)(void)>("fork")();
}

int pipe(int fds[2]) {
  if (should_fail("pipe")) {
    errno = EMFILE;
    return -1;
  }
  return next_fn<int (*)(int *)>("pipe")(fds);
}

int epoll_create1(int flags) {
  if (should_fail("epoll_create1")) {
    errno = EMFILE;
    return -1;
  }
  return next_fn<int (*)(int)>("epoll_create1")(flags);
}

int epoll_ctl(int epfd, int op, int fd, struct epoll_event *event) {
  if (should_fail("epoll_ctl")) {
    errno = ENOMEM;
    return -1;
  }
  return next_fn<int (*)(int, int, int, struct epoll_event *)>("epoll_ctl")(epfd, op, fd, event);
}

int epoll_wait(int epfd, struct epoll_event *events, int max, int timeout) {
  if (should_fail("epoll_wait")) {
    errno = EBADF;
    return -1;
  }
  return next_fn<int (*)(int, struct epoll_event *, int, int)>("epoll_wait")(epfd, events, max,
                                                                             timeout);
}

int dup2(int from, int to) {
  if (should_fail("dup2")) {
    errno = EBADF;
    return -1;
  }
  return next_fn<int (*)(int, int)>("dup2")(from, to);
}

int fcntl(int fd, int cmd, ...) {
  va_list args;
  va_start(args, cmd);
  long arg = va_arg(args, long);
  va_end(args);
  if (should_fail("fcntl")) {
    errno = EBADF;
    return -1;
  }
  return next_fn<int (*)(int, int, long)>("fcntl")(fd, cmd, arg);
}

ssize_t read(int fd, void *buf, size_t n) {
  struct stat st;
  if (getenv("KV_FAIL") != nullptr && fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) &&
      should_fail("read")) {
    errno = EIO;
    return -1;
  }
  return next_fn<ssize_t (*)(int, void *, size_t)>("read")(fd, buf, n);
}

pid_t wait4(pid_t pid, int *status, int options, struct rusage *usage) {
  if (should_fail("wait4")) {
    errno = ECHILD;
    return -1;
  }
  return next_fn<pid_t (*)(pid_t, int *, int, struct rusage *)>("wait4")(pid, status, options,
                                                                         usage);
}

int killpg(pid_t group, int sig) {
  static bool stalled;
  const char *stall = getenv("KV_STALL");
  if (!stalled && in_judge() && stall != nullptr && strcmp(stall, "killpg") == 0) {
    stalled = true;
    struct timespec t = {5, 0};
    while (nanosleep(&t, &t) < 0 && errno == EINTR) {}
  }
  return next_fn<int (*)(pid_t, int)>("killpg")(group, sig);
}

} // extern "C"
