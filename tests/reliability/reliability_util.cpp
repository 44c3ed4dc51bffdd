// reliability_util.cpp -- child processes for the reliability tests.
#include "reliability_util.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

int run_program(const std::vector<std::string> &argv, const std::string &cwd,
                const std::string &out_path, const std::string &err_path) {
  // The child calls only async-signal-safe functions: the tests that use
  // this run several threads.
  SpawnOptions options;
  options.cwd = cwd;
  options.out_path = out_path;
  options.err_path = err_path;
  pid_t pid = spawn_program(argv[0], argv, options);
  return pid < 0 ? -1 : wait_program(pid);
}

pid_t start_durable_kvserver(const char *path, const std::string &dir, const std::string &err_path,
                             int err_flag, int to[2], int from[2]) {
  int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | err_flag, 0644);
  if (err < 0) return -1;
  SpawnOptions options;
  options.cwd = dir;
  options.in_fd = to[0];
  options.out_fd = from[1];
  options.err_fd = err;
  // The callers' pipes are not close-on-exec: the server must not hold the
  // write end of its own input, or it never sees end of file.
  options.before_exec = [to, from]() {
    for (int fd : {to[0], to[1], from[0], from[1]}) close(fd);
  };
  pid_t pid = spawn_program(path, {"kvserver", "1"}, options);
  close(err);
  if (pid < 0) return -1;
  close(to[0]);
  close(from[1]);
  return pid;
}
