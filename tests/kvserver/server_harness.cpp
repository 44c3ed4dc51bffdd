// server_harness.cpp -- child processes, pipes and scratch directories for the kvserver tests.
#include "server_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "kv_protocol.h"
#include "test_util.h"

// ---------------------------------------------------------------- TempDir

TempDir::TempDir() : path_(make_temp_dir("kvserver-test")) {}

TempDir::~TempDir() { remove_tree(path_); }

std::string TempDir::read(const std::string &name) const { return read_file(file(name)); }

// ASSERT_TRUE leaves only this function when the write fails: the test is marked failed, but its
// caller goes on.
void TempDir::write(const std::string &name, const std::string &bytes) const {
  ASSERT_TRUE(try_write_file(file(name), bytes)) << name << ": " << strerror(errno);
}

// lstat does not follow links, so a symbolic link counts as present even when its target is gone.
bool TempDir::exists(const std::string &name) const {
  struct stat st;
  return lstat(file(name).c_str(), &st) == 0;
}

// ---------------------------------------------------------------- lines

std::string field(const std::string &token) {
  std::string f = token;
  // A token longer than KV_LEN is neither cut nor refused, so the line built from it comes out
  // longer than the layout.
  if (f.size() < static_cast<size_t>(KV_LEN)) f.append(KV_LEN - f.size(), KV_FILLER);
  return f;
}

std::string request(unsigned seq, char op, const std::string &key, const std::string &value) {
  // The head takes 11 characters and a zero byte: seq 10 with op S gives "0000000a S ".
  char head[16];
  snprintf(head, sizeof head, "%08x %c ", seq, op);
  return head + field(key) + " " + field(value) + "\n";
}

std::string response(unsigned seq, int res, const std::string &value) {
  // The line keeps its fixed length only while res prints as one character.
  char head[16];
  snprintf(head, sizeof head, "%08x %d ", seq, res);
  return head + field(value) + "\n";
}

std::string snapshot_line(const std::string &key, const std::string &value) {
  return "00000000 S " + field(key) + " " + field(value) + "\n";
}

// ---------------------------------------------------------------- runs

bool RunResult::exited(int code) const {
  // A run stopped at the time limit matches neither this nor signaled(), so signaled(SIGKILL) does
  // not mistake the harness's own kill for a death of the server.
  return !timed_out && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool RunResult::signaled(int sig) const {
  return !timed_out && WIFSIGNALED(status) && WTERMSIG(status) == sig;
}

// How kvserver is started in dir: the program name that opt asks for and
// the file size limit.
static SpawnOptions server_options(const std::string &dir, const RunOptions &opt,
                                   std::vector<std::string> *argv,
                                   const std::vector<std::string> &args) {
  SpawnOptions options;
  options.cwd = dir;
  long limit = opt.file_size_limit;
  // Zero is a real limit, under which the server's files cannot grow at all; only a negative value
  // leaves the limit alone. The lambda copies limit because it runs after this function has
  // returned.
  if (limit >= 0)
    options.before_exec = [limit]() {
      struct rlimit rl;
      rl.rlim_cur = rl.rlim_max = static_cast<rlim_t>(limit);
      if (setrlimit(RLIMIT_FSIZE, &rl) != 0) _exit(127);
      signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
    };
  if (!opt.argv0_none)
    argv->push_back(opt.argv0.empty() && !opt.argv0_exact ? KVSERVER_PATH : opt.argv0);
  // With args {"1"} the vector is {KVSERVER_PATH, "1"} by default, {"", "1"} with argv0_exact and
  // an empty argv0, and {"1"} with argv0_none.
  argv->insert(argv->end(), args.begin(), args.end());
  return options;
}

RunResult run_server(const std::string &dir, const std::vector<std::string> &args,
                     const std::string &input, const RunOptions &opt) {
  // A server that exits before reading all its input then makes the write fail with EPIPE instead
  // of killing the test process.
  signal(SIGPIPE, SIG_IGN);
  RunResult r;
  std::vector<std::string> argv;
  SpawnOptions options = server_options(dir, opt, &argv, args);
  if (!run_piped(KVSERVER_PATH, argv, options, &input, opt.timeout_ms, &r))
    ADD_FAILURE() << "run kvserver: " << strerror(errno);
  return r;
}

RunResult run_durable(const TempDir &dir, const std::string &input) {
  return run_server(dir.path(), {"1"}, input);
}

std::string replayed_store(const TempDir &dir, RunResult *run) {
  RunResult r = run_durable(dir, request(0, 'G', "probe"));
  EXPECT_TRUE(r.exited(0)) << r.err;
  if (run) *run = r;
  return dir.read("kv-ox.dat");
}

// ---------------------------------------------------------------- LiveServer

LiveServer::LiveServer(const std::string &dir, const char *mode)
    : pid_(-1), to_server_(-1), from_server_(-1) {
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // Close-on-exec keeps the server from inheriting this side's pipe ends; holding the write end of
  // its own input, it would never see end of file.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << strerror(errno);
    return;
  }
  std::vector<std::string> argv;
  SpawnOptions options = server_options(dir, RunOptions(), &argv, {mode});
  options.in_fd = in[0];
  options.out_fd = out[1];
  pid_ = spawn_program(KVSERVER_PATH, argv, options);
  close(in[0]);
  // Were this copy of the write end left open, reading from_server_ would never reach end of file
  // and kill_and_drain() would block.
  close(out[1]);
  to_server_ = in[1];
  from_server_ = out[0];
}

LiveServer::~LiveServer() {
  // The pid is -1 when the pipes failed or kill_and_drain() has already reaped the server, and
  // kill(-1) would signal every process it may.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (to_server_ >= 0) close(to_server_);
  if (from_server_ >= 0) close(from_server_);
}

void LiveServer::send(const std::string &bytes) {
  if (!write_all(to_server_, bytes.data(), bytes.size()))
    ADD_FAILURE() << "write to server: " << strerror(errno);
}

std::vector<std::string> LiveServer::read_responses(size_t max, int timeout_ms) {
  std::vector<std::string> got;
  struct pollfd p = {from_server_, POLLIN, 0};
  int wait = timeout_ms;
  while (got.size() < max) {
    // Only whole lines are handed out: with 100 bytes pending and max 5, two 44-byte responses go
    // and 12 bytes stay for a later call.
    size_t whole = pending_.size() / RESPONSE_LINE_LEN;
    if (whole > 0) {
      for (size_t i = 0; i < whole && got.size() < max; i++)
        got.push_back(pending_.substr(0, RESPONSE_LINE_LEN)), pending_.erase(0, RESPONSE_LINE_LEN);
      wait = 0; // take what is there, do not wait for more
      continue;
    }
    int ready = poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[4096];
    ssize_t n = read(from_server_, buf, sizeof buf);
    if (n <= 0) break;
    pending_.append(buf, static_cast<size_t>(n));
    wait = 0;
  }
  return got;
}

std::vector<std::string> LiveServer::kill_and_drain() {
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Once reaped, the pid may be reused by the system, so the destructor must not signal it.
  pid_ = -1;
  char buf[65536];
  ssize_t n;
  // The server's death closed its end of the pipe, so this loop takes what the pipe still holds
  // and then ends at end of file.
  while ((n = read(from_server_, buf, sizeof buf)) > 0)
    pending_.append(buf, static_cast<size_t>(n));
  std::vector<std::string> got;
  while (pending_.size() >= RESPONSE_LINE_LEN) {
    got.push_back(pending_.substr(0, RESPONSE_LINE_LEN));
    pending_.erase(0, RESPONSE_LINE_LEN);
  }
  return got;
}
