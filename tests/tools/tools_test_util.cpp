// tools_test_util.cpp -- child processes and temp dirs for the tools' tests.
#include "tools_test_util.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

int Proc::exit_code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

Proc run(const std::vector<std::string> &argv, const std::string &cwd, int timeout_s,
         const std::vector<std::string> &env) {
  Proc p;
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) < 0 || pipe2(err, O_CLOEXEC) < 0) abort();
  pid_t pid = fork();
  if (pid < 0) abort();
  if (pid == 0) {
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
  close(out[1]);
  close(err[1]);
  int no_input = -1, from_out = out[0], from_err = err[0];
  int pumped = pump_pipes(&no_input, "", &from_out, &from_err, monotonic_ms() + timeout_s * 1000LL,
                          &p.out, &p.err);
  if (pumped < 0) abort();
  if (pumped == 0) {
    p.timed_out = true;
    kill(-pid, SIGKILL);
  }
  for (int fd : {from_out, from_err})
    if (fd >= 0) close(fd);
  waitpid(pid, &p.status, 0);
  return p;
}

TempDir::TempDir() : path(make_temp_dir("kvtools-test")) {}

TempDir::~TempDir() { remove_tree(path); }

bool exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

LiveKeys live_keys(const std::string &workload) {
  std::istringstream in(workload);
  std::string line;
  std::getline(in, line);
  bool durable = line != "0";
  std::set<std::string> store;
  double sum = 0;
  size_t requests = 0;
  LiveKeys live;
  while (std::getline(in, line)) {
    if (line == "K") {
      if (!durable) store.clear();
      continue;
    }
    if (line == "C") {
      store.clear();
    } else if (line.size() > 2) {
      size_t end = line.find(' ', 2);
      std::string key = line.substr(2, end == std::string::npos ? std::string::npos : end - 2);
      if (line[0] == 'S')
        store.insert(key);
      else if (line[0] == 'D')
        store.erase(key);
    }
    requests++;
    sum += (double)store.size();
    if (store.size() > live.peak) live.peak = store.size();
  }
  if (requests) live.mean = sum / (double)requests;
  return live;
}
