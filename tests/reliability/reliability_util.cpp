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
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | err_flag, 0644);
    if (err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    if (dup2(to[0], 0) < 0 || dup2(from[1], 1) < 0 || dup2(err, 2) < 0) _exit(126);
    close(to[0]);
    close(to[1]);
    close(from[0]);
    close(from[1]);
    close(err);
    execl(path, "kvserver", "1", (char *)nullptr);
    _exit(127);
  }
  close(to[0]);
  close(from[1]);
  return pid;
}
