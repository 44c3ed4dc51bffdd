// test_util.h -- temp directories, whole files, descriptor writes and process checks shared by the tests.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

// A fresh directory /tmp/NAME-XXXXXX; reports mkdtemp's error and aborts
// when it cannot be made, since no test can run without it.
std::string make_temp_dir(const std::string &name);

// Removes path and everything below it, without following symbolic links.
// Entries that cannot be removed are skipped, so that the rest still goes.
void remove_tree(const std::string &path);

// The whole file; "" when it cannot be opened.
std::string read_file(const std::string &path);

// Writes bytes as the whole file; false, with errno set, when a step fails.
bool try_write_file(const std::string &path, const std::string &bytes);

// The same, but reports "write PATH: ERROR" on stderr and aborts on failure.
void write_file(const std::string &path, const std::string &bytes);

// Writes all len bytes to fd, retrying EINTR; false on any other error or
// on a write that takes nothing.
bool write_all(int fd, const char *buf, size_t len);

// Milliseconds on the monotonic clock, for deadlines.
long long monotonic_ms();

// True while pid names a process that has not ended (a zombie has ended).
bool process_alive(pid_t pid);
