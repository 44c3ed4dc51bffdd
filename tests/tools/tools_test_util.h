// tools_test_util.h -- runs real programs over pipes for the tools' tests; files come from
// tests/common.
#pragma once

#include <string>
#include <vector>

#include "test_util.h" // make_temp_dir, remove_tree, read_file, write_file

// What a finished program left: its wait status and both output streams.
struct Proc : PipedRun {
  int exit_code() const; // -1 unless it exited
};

// Runs argv in cwd (when not empty) with extra "NAME=VALUE" entries in its
// environment, and kills it with its process group after timeout_s seconds.
Proc run(const std::vector<std::string> &argv, const std::string &cwd = "", int timeout_s = 60,
         const std::vector<std::string> &env = {});

// python3 running script with file as its one argument: how the tests read
// the JSON, CSV and XML reports back.
Proc run_python(const std::string &script, const std::string &file);

// A fresh directory under /tmp, removed with its contents at the end of scope.
struct TempDir {
  std::string path;
  TempDir();
  ~TempDir();
  std::string operator/(const std::string &name) const { return path + "/" + name; }
};

// Whether path names something, following symbolic links.
bool exists(const std::string &path);

// The live keys of a workload, counted after every request: S stores its
// key, D removes it, C empties the store, and so does a K in plain mode.
struct LiveKeys {
  double mean = 0;
  size_t peak = 0;
};
LiveKeys live_keys(const std::string &workload);
