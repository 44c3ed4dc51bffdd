// tools_test_util.h -- runs real programs over pipes for the tools' tests.
#pragma once

#include <string>
#include <vector>

// What a finished program left: its wait status and both output streams.
struct Proc {
  int status = -1;
  bool timed_out = false; // killed after the time limit
  std::string out, err;
  int exit_code() const;  // -1 unless it exited
};

// Runs argv in cwd (when not empty) with extra "NAME=VALUE" entries in its
// environment, and kills it with its process group after timeout_s seconds.
Proc run(const std::vector<std::string> &argv, const std::string &cwd = "",
         int timeout_s = 60, const std::vector<std::string> &env = {});

// A fresh directory under /tmp, removed with its contents at the end of scope.
struct TempDir {
  std::string path;
  TempDir();
  ~TempDir();
  std::string operator/(const std::string &name) const { return path + "/" + name; }
};

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &bytes);
bool exists(const std::string &path);
void remove_tree(const std::string &path);
