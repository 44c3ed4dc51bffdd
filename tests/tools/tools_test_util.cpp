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

// Runs child programs through run_piped, provides a scratch directory and replays workload text to
// measure how many keys are live. run_python goes through run, and exit_code decodes the status
// that run leaves. live_keys stands apart and starts no process.
int Proc::exit_code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

Proc run(const std::vector<std::string> &argv, const std::string &cwd, int timeout_s,
         const std::vector<std::string> &env) {
  SpawnOptions options;
  options.cwd = cwd;
  options.new_group = true;
  options.search_path = true;
  options.before_exec = [&env]() {
    // putenv stores the pointer rather than a copy, so the strings in env must outlive its use.
    for (const std::string &e : env) putenv(const_cast<char *>(e.c_str()));
    signal(SIGPIPE, SIG_DFL);
  };
  Proc p;
  if (!run_piped(argv[0], argv, options, nullptr, timeout_s * 1000LL, &p)) abort();
  return p;
}

Proc run_python(const std::string &script, const std::string &file) {
  return run({"python3", "-c", script, file});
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
      // The key ends at the next space: "S ab xy" gives end 4 and key "ab", while "G ab" takes the
      // rest.
      std::string key = line.substr(2, end == std::string::npos ? std::string::npos : end - 2);
      if (line[0] == 'S')
        store.insert(key);
      else if (line[0] == 'D')
        store.erase(key);
    }
    // A K line never gets here, so restarts don't weigh on the mean. Sizes 1, 2, 1 after three
    // requests give mean 4/3 and peak 2.
    requests++;
    sum += (double)store.size();
    if (store.size() > live.peak) live.peak = store.size();
  }
  if (requests) live.mean = sum / (double)requests;
  return live;
}
