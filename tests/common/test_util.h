// test_util.h -- temp directories, whole files, child pipes and process checks shared by the tests.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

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

// Reads exactly len bytes from fd, retrying EINTR; false at end of input or
// on any other error.
bool read_exact(int fd, char *buf, size_t len);

// Feeds input to a child's stdin pipe and gathers its stdout and stderr
// pipes until both reach end of file or deadline_ms (monotonic_ms) passes.
// Each descriptor is closed and set to -1 once done with: *in_fd when all of
// input is written or the child stopped reading (at once when input is
// empty; *in_fd may be -1 for no input), *out_fd and *err_fd at end of file.
// Returns 1 when both outputs ended; 0 at the deadline, when the caller kills
// the child and then closes what is still open; -1 when poll fails (errno).
int pump_pipes(int *in_fd, const std::string &input, int *out_fd, int *err_fd,
               long long deadline_ms, std::string *out, std::string *err);

// Milliseconds on the monotonic clock, for deadlines.
long long monotonic_ms();

// Watches one file name in a directory through inotify.  The kernel queues
// every creation and removal of the name from the moment the watch starts,
// so a wait sees a file that came and went before it looked, and no one
// spins on stat while the process it waits for needs the CPU.
class NameWatch {
public:
  // Reports inotify's error and aborts when the watch cannot be set up.
  NameWatch(const std::string &dir, const std::string &name);
  ~NameWatch();
  NameWatch(const NameWatch &) = delete;
  NameWatch &operator=(const NameWatch &) = delete;

  // Drops every event queued so far.
  void forget();
  // Waits for the next creation of the name (a create or a rename onto it),
  // skipping removals; false when none comes within limit_ms.
  bool wait_created(long long limit_ms);
  // Waits for the next removal (an unlink or a rename away), skipping
  // creations; false when none comes within limit_ms.
  bool wait_removed(long long limit_ms);

private:
  bool wait_for(bool created, long long limit_ms);
  void take(int poll_ms);
  int fd_;
  std::string name_;
  std::deque<bool> events_; // read but not yet waited for: true for a creation
};

// True while pid names a process that has not ended: one with a task that is
// not a zombie (a main thread that has exited while others run is no end).
bool process_alive(pid_t pid);

// How spawn_program sets up a child before it executes its program.
struct SpawnOptions {
  std::string cwd;                   // "" keeps the parent's
  std::string in_path = "/dev/null"; // standard input
  std::string out_path, err_path;    // standard output and error, truncated; "" keeps the parent's
  // Descriptors to give the child as 0, 1 and 2 instead of the paths; -1 for
  // none.  The caller's own copies should be close-on-exec (or closed by
  // before_exec), or the program inherits them.
  int in_fd = -1, out_fd = -1, err_fd = -1;
  bool new_session = false; // setsid, so that a kill of the session reaches all of it
  bool new_group = false;   // setpgid, the same for a process group
  bool search_path = false; // path is looked up in PATH, as a shell would
  // Runs in the child last, just before the exec.  In a parent with threads
  // it may call only async-signal-safe functions.
  std::function<void()> before_exec;
};

// Forks and executes path with argv (argv[0] is the name the program sees);
// the pid, or -1 when fork failed.  A child that cannot be set up ends with
// status 126, one whose exec fails with 127 after "exec PATH: ERROR" on its
// standard error.
pid_t spawn_program(const std::string &path, const std::vector<std::string> &argv,
                    const SpawnOptions &options);

// The raw wait status of pid.  With limit_ms >= 0, a child still running by
// then has its process group (its session, with new_session) killed, is
// reaped, and *timed_out (when given) is set.  -1 when waitpid fails.
int wait_program(pid_t pid, long long limit_ms = -1, bool *timed_out = nullptr);

// What a child run by run_piped did.
struct PipedRun {
  int status = -1;        // raw wait status
  bool timed_out = false; // killed at the limit
  std::string out, err;   // everything it wrote to standard output and error
};

// Runs path as spawn_program does, with its standard output and error read
// through pipes and, when input is given, its standard input a pipe fed with
// *input (without it, stdin is what options say).  A child not done within
// limit_ms is killed, its process group too, and reaped.  False, with errno
// set, when a pipe, the fork or poll fails; the child is then reaped as well.
bool run_piped(const std::string &path, const std::vector<std::string> &argv, SpawnOptions options,
               const std::string *input, long long limit_ms, PipedRun *run);
