// reliability_util.h -- temp directories, files and child processes for the reliability tests.
#pragma once

#include <string>
#include <vector>

// A fresh directory under /tmp; removed (with the files in it) by remove_dir.
std::string make_temp_dir(const char *tag);
void remove_dir(const std::string &dir);

void write_file(const std::string &path, const std::string &bytes);
std::string read_file(const std::string &path);

// Runs argv[0] with the given working directory, stdin from /dev/null and
// stdout and stderr into the named files; returns the raw wait status, or
// -1 when the program could not be spawned.
int run_program(const std::vector<std::string> &argv, const std::string &cwd,
                const std::string &out_path, const std::string &err_path);
