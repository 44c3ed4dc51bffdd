// reliability_util.h -- child processes for the reliability tests; temp directories and files come
// from tests/common.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "test_util.h" // make_temp_dir, remove_tree, read_file, write_file

// Runs argv[0] with the given working directory, stdin from /dev/null and
// stdout and stderr into the named files; returns the raw wait status, or
// -1 when the program could not be spawned.
int run_program(const std::vector<std::string> &argv, const std::string &cwd,
                const std::string &out_path, const std::string &err_path);

// Starts the kvserver at path in durable mode in dir, its stdin the pipe
// to[0] and its stdout from[1], its stderr err_path opened with err_flag
// (O_APPEND or O_TRUNC) added.  The parent keeps to[1] and from[0]; the
// child's ends are closed here.  Returns the pid, or -1 when the error file
// cannot be opened or fork failed (then all four descriptors are still open).
pid_t start_durable_kvserver(const char *path, const std::string &dir, const std::string &err_path,
                             int err_flag, int to[2], int from[2]);
