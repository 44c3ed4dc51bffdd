// server_harness.h -- runs the real kvserver binary over pipes in a scratch directory, for the
// tests.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "test_util.h" // PipedRun

// A fresh directory under /tmp, removed with everything in it at the end.
class TempDir {
public:
  TempDir();
  ~TempDir();
  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }
  std::string read(const std::string &name) const; // "" when missing
  void write(const std::string &name, const std::string &bytes) const;
  bool exists(const std::string &name) const;

private:
  std::string path_;
};

// A key or value padded with the filler to the 32-byte field.
std::string field(const std::string &token);

// The 77-byte request line and the 44-byte response line.
std::string request(unsigned seq, char op, const std::string &key = "",
                    const std::string &value = "");
std::string response(unsigned seq, int res, const std::string &value = "");

// The snapshot line of one entry, as the data file holds it.
std::string snapshot_line(const std::string &key, const std::string &value);

struct RunOptions {
  std::string argv0;    // program name to pass; "" means the binary's path
  bool argv0_exact;     // pass argv0 as it is, even when it is ""
  bool argv0_none;      // pass no argv[0]: the arguments start the vector
  long file_size_limit; // RLIMIT_FSIZE in bytes for the server; -1: unlimited
  int timeout_ms;       // the server is killed after this long
  RunOptions() : argv0_exact(false), argv0_none(false), file_size_limit(-1), timeout_ms(10000) {}
};

// The wait status, a kill at the limit and both output streams.
struct RunResult : PipedRun {
  bool exited(int code) const;
  bool signaled(int sig) const;
};

// Runs kvserver with args in dir, feeds it input, closes its standard input
// and collects both output streams until it exits.
RunResult run_server(const std::string &dir, const std::vector<std::string> &args,
                     const std::string &input, const RunOptions &opt = RunOptions());

// Durable run in dir with input; the shorthand most tests use.
RunResult run_durable(const TempDir &dir, const std::string &input);

// The store a durable server in dir rebuilds at start-up, as the snapshot
// that a G with seq 0 makes it write; also returns the run for its messages.
std::string replayed_store(const TempDir &dir, RunResult *run = nullptr);

// A server kept running for interactive use, durable unless mode says otherwise.
class LiveServer {
public:
  explicit LiveServer(const std::string &dir, const char *mode = "1");
  ~LiveServer();
  void send(const std::string &bytes);
  // Reads up to max whole responses, waiting up to timeout_ms for the first.
  std::vector<std::string> read_responses(size_t max, int timeout_ms);
  // SIGKILL, then every whole response that reached the pipe before it.
  std::vector<std::string> kill_and_drain();
  pid_t pid() const { return pid_; }

private:
  pid_t pid_;
  int to_server_;
  int from_server_;
  std::string pending_;
};
