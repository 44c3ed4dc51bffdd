// reliability_util.h -- child processes for the reliability tests; temp directories and files come from tests/common.
#pragma once

#include <string>
#include <vector>

#include "test_util.h"  // make_temp_dir, remove_tree, read_file, write_file

// Runs argv[0] with the given working directory, stdin from /dev/null and
// stdout and stderr into the named files; returns the raw wait status, or
// -1 when the program could not be spawned.
int run_program(const std::vector<std::string> &argv, const std::string &cwd,
                const std::string &out_path, const std::string &err_path);
