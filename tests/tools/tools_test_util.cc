// tools_test_util.cc -- child processes and temp dirs for the tools' tests.
#include "tools_test_util.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Captures a child program's output through two pipes and gives tests a scratch directory. In run,
// the child rewires its descriptors and execs, while the parent polls both pipes until each ends
// or the deadline passes. It then reaps the child and stores the wait status that exit_code
// decodes.
int Proc::exit_code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

Proc run(const std::vector<std::string> &argv, const std::string &cwd, int timeout_s,
         const std::vector<std::string> &env) {
  Proc p;
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) < 0 || pipe2(err, O_CLOEXEC) < 0) abort();
  pid_t pid = fork();
  if (pid < 0) abort();
  if (pid == 0) {
    // With a group of its own, kill(-pid) reaches the child's descendants too, but not the test
    // process.
    setpgid(0, 0);
    int devnull = open("/dev/null", O_RDONLY);
    dup2(devnull, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    if (!cwd.empty() && chdir(cwd.c_str()) < 0) _exit(126);
    for (const std::string &e : env) putenv(strdup(e.c_str()));
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    signal(SIGPIPE, SIG_DFL);
    execvp(args[0], args.data());
    dprintf(2, "exec %s: %s\n", args[0], strerror(errno));
    _exit(127);
  }
  // While the parent held a write end, read would never return 0 and the loop would run to the
  // deadline.
  close(out[1]);
  close(err[1]);
  long long deadline = monotonic_ms() + timeout_s * 1000LL;
  struct pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open_fds = 2;
  while (open_fds > 0) {
    int left = (int)(deadline - monotonic_ms());
    if (left <= 0) {
      p.timed_out = true;
      kill(-pid, SIGKILL);
      break;
    }
    if (poll(fds, 2, left) < 0 && errno != EINTR) abort();
    for (int i = 0; i < 2; i++) {
      if (fds[i].fd < 0 || !fds[i].revents) continue;
      char buf[65536];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? p.out : p.err).append(buf, (size_t)n);
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        // poll ignores negative descriptors, so a finished stream keeps its slot while the other
        // one drains.
        fds[i].fd = -1;
        open_fds--;
      }
    }
  }
  for (int i = 0; i < 2; i++)
    if (fds[i].fd >= 0) close(fds[i].fd);
  waitpid(pid, &p.status, 0);
  return p;
}

TempDir::TempDir() : path(make_temp_dir("kvtools-test")) {}

TempDir::~TempDir() { remove_tree(path); }

bool exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}
