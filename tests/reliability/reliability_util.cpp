// reliability_util.cpp -- child processes for the reliability tests.
#include "reliability_util.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

int run_program(const std::vector<std::string> &argv, const std::string &cwd,
                const std::string &out_path, const std::string &err_path) {
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  // The child calls only async-signal-safe functions: the tests that use
  // this run several threads.
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Close-on-exec, so that the program gets only its copies on 0, 1 and 2.
    int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(cwd.c_str()) != 0) _exit(126);
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    execv(args[0], args.data());
    _exit(127);
  }
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return status;
}

pid_t start_durable_kvserver(const char *path, const std::string &dir, const std::string &err_path,
                             int err_flag, int to[2], int from[2]) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | err_flag, 0644);
    if (err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    if (dup2(to[0], 0) < 0 || dup2(from[1], 1) < 0 || dup2(err, 2) < 0) _exit(126);
    close(to[0]); close(to[1]); close(from[0]); close(from[1]); close(err);
    execl(path, "kvserver", "1", (char *)nullptr);
    _exit(127);
  }
  close(to[0]);
  close(from[1]);
  return pid;
}
