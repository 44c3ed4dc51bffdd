// judge_run_test.cpp -- end-to-end runs of the judge binary against the misbehaving test_server and
// kvserver.
//
// Every judge runs in a fresh temporary directory (its working directory, so
// also the server's) and in its own session, so that a faulty kill cannot
// reach the test runner.  Each test compares standard output byte for byte,
// standard error, and how the judge ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "test_util.h"

namespace {

struct Outcome {
  std::string out;
  std::string err;
  int status = -1; // raw wait status
};

bool exited_with(const Outcome &r, int code) {
  return WIFEXITED(r.status) && WEXITSTATUS(r.status) == code;
}

bool aborted(const Outcome &r) { return WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGABRT; }

std::vector<int> read_pids(const std::string &path) {
  std::vector<int> pids;
  std::istringstream in(read_file(path));
  for (int pid; in >> pid;) pids.push_back(pid);
  return pids;
}

// One case: a fresh temporary directory and the way to run the judge in it.
// Each case of a table makes its own, and its directory goes with it, with
// whatever a broken judge left running there.
class CaseDir {
public:
  std::string dir = make_temp_dir("judge-run");
  // How the caller that starts the judge sets it up.
  bool block_alarm = false;    // SIGALRM blocked, as a careless caller might
  bool ignore_sigchld = false; // SIGCHLD ignored
  int closed_fd = -1;          // one of 0, 1, 2 closed
  int caller_children = 0;     // children the caller forks before it executes the judge

  CaseDir() = default;
  CaseDir(const CaseDir &) = delete;
  CaseDir &operator=(const CaseDir &) = delete;

  ~CaseDir() {
    // Sleepers that a broken judge failed to kill must not outlive the test.
    for (const char *file : {"child.pid", "escaped.pid", "server.pid", "caller.pid"})
      for (int pid : read_pids(dir + "/" + file))
        if (process_alive(pid)) kill(pid, SIGKILL);
    // A server that the judge leaves running (bad op, assertion) may
    // still write into the directory while it is being removed.
    for (int tries = 0; tries < 40 && std::filesystem::exists(dir); tries++) {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
      if (std::filesystem::exists(dir)) usleep(25000);
    }
  }

  std::string path(const std::string &name) const { return dir + "/" + name; }

  void write(const std::string &name, const std::string &content) const {
    ASSERT_TRUE(try_write_file(path(name), content)) << name << ": " << strerror(errno);
  }

  // Runs argv (argv[0] is the program) in dir, in a new session, with extra
  // environment entries; kills the session after `limit_s` seconds.
  Outcome run(const std::vector<std::string> &argv, const std::vector<std::string> &env = {},
              int limit_s = 20, const std::string &argv0 = "") {
    Outcome r;
    SpawnOptions options;
    options.cwd = dir;
    options.out_path = path(".stdout");
    options.err_path = path(".stderr");
    options.new_session = true;
    options.before_exec = [&]() {
      // The judge starts with nothing but the three standard descriptors.
      for (int fd = 3; fd < 1024; fd++) close(fd);
      signal(SIGPIPE, SIG_DFL);
      signal(SIGQUIT, SIG_DFL);
      signal(SIGCHLD, ignore_sigchld ? SIG_IGN : SIG_DFL);
      // Children of the caller's own, which the judge then inherits;
      // each ends by itself within a minute if nothing kills it.
      std::string pids;
      for (int i = 0; i < caller_children; i++) {
        pid_t child = fork();
        if (child == 0) {
          alarm(60);
          for (;;) pause();
        }
        if (child < 0) _exit(123);
        pids += std::to_string(child) + "\n";
      }
      if (caller_children > 0 && !try_write_file("caller.pid", pids)) _exit(124);
      sigset_t mask;
      sigemptyset(&mask);
      if (block_alarm) sigaddset(&mask, SIGALRM);
      sigprocmask(SIG_SETMASK, &mask, nullptr);
      for (const std::string &e : env) putenv(strdup(e.c_str()));
      if (closed_fd >= 0) close(closed_fd);
    };
    std::vector<std::string> args = argv;
    if (!argv0.empty()) args[0] = argv0;
    pid_t pid = spawn_program(argv[0], args, options);
    bool timed_out = false;
    r.status = pid < 0 ? -1 : wait_program(pid, 1000LL * limit_s, &timed_out);
    if (timed_out) ADD_FAILURE() << "judge still running after " << limit_s << " s";
    r.out = read_file(options.out_path);
    r.err = read_file(options.err_path);
    return r;
  }

  // The judge on workload `w` and answers `a` against test_server.
  Outcome judge(const std::string &w, const std::string &a,
                const std::vector<std::string> &server_args,
                const std::vector<std::string> &env = {}) {
    write("w", w);
    write("a", a);
    std::vector<std::string> argv = {JUDGE_BIN, path("w"), path("a"), TEST_SERVER};
    argv.insert(argv.end(), server_args.begin(), server_args.end());
    return run(argv, env);
  }

  // Waits for a file that a server writes after the judge is gone; the
  // limit only stops a server that never writes it.
  bool appears(const std::string &name) {
    NameWatch watch(dir, name);
    return std::filesystem::exists(path(name)) || watch.wait_created(30000);
  }
};

class JudgeRun : public ::testing::Test, protected CaseDir {};

// Whole-output patterns: '#' stands for one or more digits, '*' for any
// bytes; everything else stands for itself.
bool matches(const char *pattern, const char *text, const char *text_end) {
  for (; *pattern != '\0'; pattern++) {
    if (*pattern == '*') {
      for (const char *t = text; t <= text_end; t++)
        if (matches(pattern + 1, t, text_end)) return true;
      return false;
    }
    if (*pattern == '#') {
      if (text == text_end || *text < '0' || *text > '9') return false;
      while (text != text_end && *text >= '0' && *text <= '9') {
        text++;
        if (matches(pattern + 1, text, text_end)) return true;
      }
      return false;
    }
    if (text == text_end || *text != *pattern) return false;
    text++;
  }
  return text == text_end;
}

bool matches(const std::string &pattern, const std::string &text) {
  return matches(pattern.c_str(), text.data(), text.data() + text.size());
}

const std::string passed = "Score: 100.000000\nDone in # us\nPerformance: #.# us/op\n";

std::string crash_pattern(int code) {
  return "Score: 0.000000\nServer unexpectedly crashed with exit code " + std::to_string(code) +
         ", memory usage is # KB\n";
}

// n S requests with keys k0, k1, ... and test_server's usual answers.
std::string s_requests(int n, const std::string &mode = "0") {
  std::string w = mode + "\n";
  for (int i = 0; i < n; i++) w += "S k" + std::to_string(i) + " v\n";
  return w;
}

std::string echo_answers(int n) {
  std::string a;
  for (int i = 0; i < n; i++) a += "0 1 k" + std::to_string(i) + "\n";
  return a;
}

// ---------------------------------------------------------------- verdicts

struct FailureCase {
  const char *name;
  std::string workload;
  std::string answers;
  std::vector<std::string> server;
  std::string expected_out; // a pattern for the whole of stdout (see matches)
};

TEST_F(JudgeRun, EveryResponseFaultEndsTheRunWithItsMessage) {
  const std::string zeros30(30, '\0');
  const FailureCase cases[] = {
      {"bad byte 43",
       s_requests(3),
       echo_answers(3),
       {"bad43"},
       "Score: 0.000000\nServer response is invalid\n"},
      // The good responses before it in the same read are checked first.
      {"bad byte 43 after a wrong res",
       s_requests(3),
       "0 1 k0\n5 0\n",
       {"bad43"},
       "Score: 0.000000\nWrong res at seq 1: expected 5, but got 0\n"},
      {"res 10",
       s_requests(1),
       echo_answers(1),
       {"res10"},
       "Score: 0.000000\nServer response is invalid\n"},
      {"seq 16 ahead",
       s_requests(1),
       echo_answers(1),
       {"seq-offset", "16"},
       "Score: 0.000000\nServer response has invalid seq\n"},
      // Seq 1 while only seq 0 was sent: it must not wait in the ring.
      {"seq not yet sent",
       s_requests(1),
       echo_answers(1),
       {"seq-offset", "1"},
       "Score: 0.000000\nServer response has invalid seq\n"},
      {"seq below the window",
       s_requests(1),
       echo_answers(1),
       {"seq-offset", "-1"},
       "Score: 0.000000\nServer response has invalid seq\n"},
      {"seq already verified",
       s_requests(2),
       echo_answers(2),
       {"dup-verified"},
       "Score: 0.000000\nServer response has invalid seq\n"},
      {"seq waiting in the ring",
       s_requests(2),
       echo_answers(2),
       {"dup-waiting"},
       "Score: 0.000000\nTwo responses have the same seq\n"},
      {"fewer answers than requests",
       s_requests(3),
       echo_answers(2),
       {"inorder"},
       "Score: 0.000000\nAnswer file EOF\n"},
      {"answer that is no number",
       s_requests(1),
       "x 0\n",
       {"inorder"},
       "Score: 0.000000\nAnswer file EOF\n"},
      {"wrong res",
       s_requests(2),
       "0 0\n1 0\n",
       {"inorder"},
       "Score: 0.000000\nWrong res at seq 1: expected 1, but got 0\n"},
      // A wrong res ends the run before the over-long expected value is read.
      {"wrong res before an over-long value",
       s_requests(1),
       "1 1 " + std::string(40, 'q') + "\n",
       {"inorder"},
       "Score: 0.000000\nWrong res at seq 0: expected 1, but got 0\n"},
      {"bad op", "0\nS a b\nx\n", "0 0\n", {"inorder"}, "Score: 0.000000\nClient read bad op: x\n"},
      {"blank line after C",
       "0\nC\n\nS a b\n",
       "0 0\n0 0\n",
       {"inorder"},
       "Score: 0.000000\nClient read bad op: \n\n"},
      {"extra token on a G line",
       "0\nG a b\n",
       "0 0\n",
       {"inorder"},
       "Score: 0.000000\nClient read bad op: b\n"},
      {"exit 1", s_requests(1), echo_answers(1), {"exit", "1"}, crash_pattern(256)},
      {"exit 0", s_requests(1), echo_answers(1), {"exit", "0"}, crash_pattern(0)},
      {"SIGSEGV", s_requests(1), echo_answers(1), {"segv"}, crash_pattern(11)},
      // Its input closed while it lives on: the next request cannot be written.
      {"input closed",
       s_requests(17),
       echo_answers(17),
       {"close-stdin", "16"},
       "Score: 0.000000\nClient failed with Failed to write to pipe(): Broken pipe\n"},
      // Bytes a killed server left after its last response shift the new one's.
      {"partial response before a restart",
       "0\nS a x\nK\nS b y\n",
       "0 1 a\n0 1 b\n",
       {"partial", "10"},
       "Score: 0.000000\nServer response is invalid\n"},
  };
  for (const FailureCase &c : cases) {
    CaseDir d;
    SCOPED_TRACE(c.name);
    Outcome r = d.judge(c.workload, c.answers, c.server);
    EXPECT_TRUE(matches(c.expected_out, r.out)) << r.out;
    EXPECT_TRUE(exited_with(r, 1)) << r.status;
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(JudgeRun, WrongValueShowsBothFieldsAsTheirRawBytes) {
  Outcome r = judge(s_requests(1), "0 1 xy\n", {"inorder"});
  std::string expected = "Score: 0.000000\nWrong value at seq 0: expected xy" +
                         std::string(30, '\0') + ", but got k0" + std::string(30, '$') + "\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(exited_with(r, 1));
}

TEST_F(JudgeRun, ShortValuePaddedWithSpacesIsKeptAsTokenAndZeros) {
  // The space-padded response's value is "ab" and 30 zero bytes.
  Outcome pass = judge(s_requests(2), "1 1 ab\n1 1 ab\n", {"space-padded"});
  EXPECT_TRUE(matches(passed, pass.out)) << pass.out;
  CaseDir d;
  Outcome fail = d.judge(s_requests(1), "1 1 ab$\n", {"space-padded"});
  EXPECT_EQ(fail.out, "Score: 0.000000\nWrong value at seq 0: expected ab$" +
                          std::string(29, '\0') + ", but got ab" + std::string(30, '\0') + "\n");
}

TEST_F(JudgeRun, TruncatedAnswerFailsInsteadOfReusingAStaleFlag) {
  struct {
    const char *name;
    std::string answers;
  } cases[] = {
      {"res without flag", "0 1 k0\n0"},
      {"nonzero flag without value", "0 1 k0\n0 1"},
      {"res then a word", "0 1 k0\n0 x"},
  };
  for (const auto &c : cases) {
    CaseDir d;
    SCOPED_TRACE(c.name);
    Outcome r = d.judge(s_requests(2), c.answers, {"inorder"});
    EXPECT_EQ(r.out, "Score: 0.000000\nAnswer file EOF\n");
    EXPECT_TRUE(exited_with(r, 1));
  }
}

TEST_F(JudgeRun, BadOpLeavesTheServerToMeetTheEndOfItsInput) {
  Outcome r = judge("0\ns c d\n", "", {"inorder"});
  EXPECT_EQ(r.out, "Score: 0.000000\nClient read bad op: s\n");
  EXPECT_TRUE(exited_with(r, 1));
  // Not killed: it saw its input end once the judge was gone.
  EXPECT_TRUE(appears("eof.txt"));
}

TEST_F(JudgeRun, UsageLineForTooFewArguments) {
  Outcome r = run({JUDGE_BIN, "w", "a"});
  EXPECT_EQ(r.out, std::string("Usage: ") + JUDGE_BIN + " input answer server [args...]\n");
  EXPECT_TRUE(exited_with(r, 1));
  EXPECT_EQ(r.err, "");
}

TEST_F(JudgeRun, MissingServerProgramReportsOnStderrAndFails) {
  write("w", s_requests(1));
  write("a", echo_answers(1));
  Outcome r = run({JUDGE_BIN, path("w"), path("a"), path("no-such-server")});
  EXPECT_EQ(r.err, "Failed to run server\n");
  bool crash = matches(crash_pattern(256), r.out);
  bool broken =
      r.out == "Score: 0.000000\nClient failed with Failed to write to pipe(): Broken pipe\n";
  EXPECT_TRUE(crash || broken) << r.out;
  EXPECT_TRUE(exited_with(r, 1));
}

// ---------------------------------------------------------------- assertions

TEST_F(JudgeRun, MalformedOrMissingInputStopsWithTheAssertionReport) {
  const std::string long_token(100000, 'k');
  struct {
    const char *name;
    std::string workload;
    std::string answers;
    int line;
    const char *condition;
  } cases[] = {
      {"byte after K", "0\nK \n", "", 261, "op == '\\n'"},
      {"K at the end", "0\nK", "", 261, "op == '\\n'"},
      {"carriage return after C", "0\nC\r\n", "", 283, "tmp == '\\n'"},
      {"C at the end", "0\nC", "", 283, "tmp == '\\n'"},
      {"key of 33 bytes", "0\nG " + std::string(33, 'k') + "\n", "", 293,
       "len_key <= KV_LEN && len_value <= KV_LEN"},
      {"value of 33 bytes", "0\nS k " + std::string(33, 'v') + "\n", "", 293,
       "len_key <= KV_LEN && len_value <= KV_LEN"},
      {"key of 100000 bytes", "0\nD " + long_token, "", 293,
       "len_key <= KV_LEN && len_value <= KV_LEN"},
      {"expected value of 33 bytes", "0\nS a b\n", "0 1 " + std::string(33, 'e') + "\n", 396,
       "len_value <= KV_LEN"},
  };
  for (const auto &c : cases) {
    CaseDir d;
    SCOPED_TRACE(c.name);
    Outcome r = d.judge(c.workload, c.answers, {"inorder"});
    EXPECT_EQ(r.err, "judge: judge.cpp:" + std::to_string(c.line) +
                         ": int main(int, char**): Assertion `" + c.condition + "' failed.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(aborted(r)) << r.status;
    // The server is not killed: it meets the end of its input once the judge is gone.
    EXPECT_TRUE(d.appears("eof.txt"));
  }
}

TEST_F(JudgeRun, UnopenableFilesAssertWithTheProgramsOwnName) {
  write("w", s_requests(1));
  Outcome no_workload =
      run({JUDGE_BIN, path("missing"), path("w"), TEST_SERVER, "inorder"}, {}, 20, "/x/y/renamed");
  EXPECT_EQ(no_workload.err,
            "renamed: judge.cpp:179: int main(int, char**): Assertion `in' failed.\n");
  EXPECT_TRUE(aborted(no_workload));
  // A name that ends in a slash is empty: the report then starts at the source file.
  Outcome no_name =
      run({JUDGE_BIN, path("missing"), path("w"), TEST_SERVER, "inorder"}, {}, 20, "/x/y/");
  EXPECT_EQ(no_name.err, "judge.cpp:179: int main(int, char**): Assertion `in' failed.\n");
  EXPECT_TRUE(aborted(no_name));
  Outcome no_answers = run({JUDGE_BIN, path("w"), path("missing"), TEST_SERVER, "inorder"});
  EXPECT_EQ(no_answers.err,
            "judge: judge.cpp:191: int main(int, char**): Assertion `ans' failed.\n");
  EXPECT_TRUE(aborted(no_answers));
  EXPECT_EQ(no_answers.out, "");
}

// ---------------------------------------------------------------- passing runs

TEST_F(JudgeRun, ResponsesInAnyOrderWithinTheWindowPass) {
  struct {
    const char *name;
    std::vector<std::string> server;
    int requests;
  } cases[] = {
      {"in order", {"inorder"}, 40},
      {"reversed within the window", {"reverse"}, 40},
      {"one byte at a time", {"bytewise"}, 3},
      {"upper-case hex seq", {"upper-hex"}, 12},
  };
  for (const auto &c : cases) {
    CaseDir d;
    SCOPED_TRACE(c.name);
    Outcome r = d.judge(s_requests(c.requests), echo_answers(c.requests), c.server);
    EXPECT_TRUE(matches(passed, r.out)) << r.out;
    EXPECT_TRUE(exited_with(r, 0));
  }
}

TEST_F(JudgeRun, AtMostSixteenRequestsAreOutstanding) {
  // The reversing server records how many requests came before a pause.
  Outcome r = judge(s_requests(40), echo_answers(40), {"reverse"});
  EXPECT_TRUE(matches(passed, r.out)) << r.out;
  EXPECT_EQ(read_file(path("batches.txt")), "16\n16\n8\n");
}

TEST_F(JudgeRun, RunsWithoutRequestsPassWithInfinitePerformance) {
  for (const std::string &w : {std::string("0\n"), std::string(""), std::string("1\nK\nK\n")}) {
    CaseDir d;
    SCOPED_TRACE(w);
    Outcome r = d.judge(w, "", {"inorder"});
    EXPECT_TRUE(matches("Score: 100.000000\nDone in # us\nPerformance: inf us/op\n", r.out))
        << r.out;
    EXPECT_TRUE(exited_with(r, 0));
  }
}

TEST_F(JudgeRun, PerformanceDividesByEveryRequestAcrossRestarts) {
  // Ten requests with a restart after the fifth: K lines count for nothing.
  std::string w = "1\n";
  for (int i = 0; i < 10; i++)
    w += std::string(i == 5 ? "K\n" : "") + "S k" + std::to_string(i) + " v\n";
  Outcome r = judge(w, echo_answers(10), {"inorder"});
  ASSERT_TRUE(matches(passed, r.out)) << r.out;
  long long done = std::atoll(r.out.c_str() + r.out.find("Done in ") + 8);
  char expected[64];
  snprintf(expected, sizeof expected, "Performance: %.2lf us/op\n", (double)done / 10.0);
  EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
}

TEST_F(JudgeRun, ServerGoneWithNothingOutstandingPassesAtTheEnd) {
  // The last responses and the hang-up often reach the judge in one
  // wake-up; every complete response is taken first, so the verdict is
  // the same in every run (check with --gtest_repeat under taskset).
  for (int n : {1, 16}) {
    SCOPED_TRACE(n);
    CaseDir d;
    Outcome r = d.judge(s_requests(n), echo_answers(n), {"answer-exit", std::to_string(n)});
    EXPECT_TRUE(matches(passed, r.out)) << r.out;
  }
}

TEST_F(JudgeRun, InputReadErrorFailsTheRunNamingTheFile) {
  // A directory opens but cannot be read: that is no end of the file.
  ASSERT_EQ(mkdir(path("dir").c_str(), 0700), 0);
  write("w", s_requests(1));
  write("a", echo_answers(1));
  struct {
    const char *name;
    std::string workload, answers, expected_out;
  } cases[] = {
      {"workload", path("dir"), path("a"),
       "Score: 0.000000\nClient failed with read() of the workload file " + path("dir") +
           ": Is a directory\n"},
      {"answers", path("w"), path("dir"),
       "Score: 0.000000\nClient failed with read() of the answer file " + path("dir") +
           ": Is a directory\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Outcome r = run({JUDGE_BIN, c.workload, c.answers, TEST_SERVER, "inorder"});
    EXPECT_EQ(r.out, c.expected_out);
    EXPECT_TRUE(exited_with(r, 1)) << r.status;
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(JudgeRun, StopAndContinueDuringTheWaitIsNoFailure) {
  write("w", s_requests(2));
  write("a", echo_answers(2));
  pid_t pid = fork();
  if (pid == 0) {
    // Stop and continue the judge's session while it waits for the slow server.
    usleep(100000);
    pid_t group = -1;
    for (int i = 0; i < 100 && group < 0; i++) {
      std::string found = read_file(path("judge.pgid"));
      if (!found.empty()) group = std::atoi(found.c_str());
      usleep(10000);
    }
    if (group > 0) {
      killpg(group, SIGSTOP);
      usleep(50000);
      killpg(group, SIGCONT);
    }
    _exit(0);
  }
  Outcome r = run({"/bin/sh", "-c", "echo $$ > judge.pgid; exec \"$0\" \"$@\"", JUDGE_BIN,
                   path("w"), path("a"), TEST_SERVER, "slow", "400"});
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(matches(passed, r.out)) << r.out;
}

// ---------------------------------------------------------------- server process control

TEST_F(JudgeRun, ServerGetsItsArgumentsThreeDescriptorsAndTheRunsSeq) {
  // The judge's own settings are read by the judge and never reach the server.
  Outcome r = judge("1\nS a x\nS b y\nK\nG a\n", "0 0\n0 0\n0 0\n", {"record", "p", "q r"},
                    {"KVPROOF_TIME_LIMIT=30", "KVPROOF_TRACE=" + path("trace")});
  EXPECT_TRUE(matches(passed, r.out)) << r.out;
  EXPECT_EQ(read_file(path("launches.txt")),
            "argv=SERVER|record|p|q r|1 fds=0,1,2 sigquit=default sigpipe=default sigchld=default "
            "sigalrm=unblocked judge_env=absent first_seq=00000000\n"
            "argv=SERVER|record|p|q r|1 fds=0,1,2 sigquit=ignored sigpipe=default sigchld=default "
            "sigalrm=unblocked judge_env=absent first_seq=00000002\n");
}

TEST_F(JudgeRun, CallersStateDoesNotLeakIntoTheRun) {
  // A closed 0, 1 or 2 would go to the judge's first open() and then to
  // the server's; an ignored SIGCHLD would have the kernel reap the
  // server and lose its exit status.  The server still starts with the
  // caller's SIGCHLD disposition.
  struct {
    const char *name;
    int closed_fd;
    bool ignore_sigchld;
    const char *sigchld;
  } cases[] = {
      {"stdin closed", 0, false, "default"},
      {"stdout closed", 1, false, "default"},
      {"stderr closed", 2, false, "default"},
      {"SIGCHLD ignored", -1, true, "ignored"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    CaseDir d;
    d.closed_fd = c.closed_fd;
    d.ignore_sigchld = c.ignore_sigchld;
    Outcome r = d.judge("1\nS a x\nK\nG a\n", "0 0\n0 0\n", {"record"});
    EXPECT_TRUE(exited_with(r, 0)) << r.status << " " << r.out;
    if (c.closed_fd != 1) {
      EXPECT_TRUE(matches(passed, r.out)) << r.out;
    }
    std::string launches = read_file(d.path("launches.txt"));
    EXPECT_EQ(std::count(launches.begin(), launches.end(), '\n'), 2) << launches;
    for (size_t at = 0; (at = launches.find("fds=", at)) != std::string::npos; at++)
      EXPECT_EQ(launches.substr(at, 11), "fds=0,1,2 s") << launches;
    EXPECT_NE(launches.find(std::string("sigchld=") + c.sigchld), std::string::npos) << launches;
    CaseDir e;
    e.closed_fd = c.closed_fd;
    e.ignore_sigchld = c.ignore_sigchld;
    Outcome crash = e.judge(s_requests(1), echo_answers(1), {"exit", "1"});
    if (c.closed_fd != 1) {
      EXPECT_TRUE(matches(crash_pattern(256), crash.out)) << crash.out;
    }
    EXPECT_TRUE(exited_with(crash, 1)) << crash.status;
  }
}

TEST_F(JudgeRun, EveryServerStartsWithTheCallersSignalMask) {
  // The judge unblocks SIGALRM for its own time limit; a restarted server
  // must not see that, only the mask the judge was started with.
  for (bool blocked : {false, true}) {
    CaseDir d;
    SCOPED_TRACE(blocked ? "caller blocked SIGALRM" : "caller left SIGALRM unblocked");
    d.block_alarm = blocked;
    Outcome r = d.judge("1\nS a x\nK\nG a\nK\nG a\n", "0 0\n0 0\n0 0\n", {"record"});
    EXPECT_TRUE(matches(passed, r.out)) << r.out;
    std::string mark = blocked ? " sigalrm=blocked " : " sigalrm=unblocked ";
    std::string launches = read_file(d.path("launches.txt"));
    size_t seen = 0;
    for (size_t at = launches.find(mark); at != std::string::npos; at = launches.find(mark, at + 1))
      seen++;
    EXPECT_EQ(seen, 3u) << launches;
  }
}

TEST_F(JudgeRun, ModeNumberSelectsTheLastArgument) {
  struct {
    std::string mode_line;
    const char *flag;
  } cases[] = {{"1\n", "1"}, {"2\n", "1"},           {"-1\n", "1"},
               {"0\n", "0"}, {"  \n\n 7 \n\n", "1"}, {"", "0"}};
  for (const auto &c : cases) {
    CaseDir d;
    SCOPED_TRACE(c.mode_line);
    Outcome r = d.judge(c.mode_line + "S a x\n", "0 0\n", {"record"});
    EXPECT_TRUE(matches(passed, r.out)) << r.out;
    EXPECT_NE(
        read_file(d.path("launches.txt")).find(std::string("argv=SERVER|record|") + c.flag + " "),
        std::string::npos)
        << read_file(d.path("launches.txt"));
  }
}

TEST_F(JudgeRun, LeftoverProcessesDieAtEveryRestartAndAtTheEnd) {
  // spawn-child leaves a sleeper in its process group; spawn-escape leaves
  // one in a session of its own, orphaned, out of reach of a group kill;
  // spawn-session leaves one in its own session that is handed over to the
  // judge only while the judge's sweep kills the server.  That hand-over
  // races the sweep, so the run has eight launches.
  const int launches = 8;
  std::string w = "0\n";
  for (int i = 0; i < launches; i++)
    w += std::string(i > 0 ? "K\n" : "") + "S k" + std::to_string(i) + " v\n";
  // spawn-threaded leaves one like spawn-session whose main thread has
  // exited: it shows state Z while its second thread lives on.
  for (const char *behaviour : {"spawn-child", "spawn-escape", "spawn-session", "spawn-threaded"}) {
    CaseDir d;
    SCOPED_TRACE(behaviour);
    Outcome r = d.judge(w, echo_answers(launches), {behaviour});
    EXPECT_TRUE(matches(passed, r.out)) << r.out;
    // Each launch found nothing of the launches before it alive.
    std::string none_alive;
    for (int i = 0; i < launches; i++) none_alive += "0\n";
    EXPECT_EQ(read_file(d.path("alive.txt")), none_alive);
    const char *file = std::strcmp(behaviour, "spawn-child") == 0 ? "child.pid" : "escaped.pid";
    std::vector<int> pids = read_pids(d.path(file));
    EXPECT_EQ(pids.size(), (size_t)launches);
    for (int pid : pids) EXPECT_FALSE(process_alive(pid)) << pid;
  }
}

TEST_F(JudgeRun, CallerInTheJudgesProcessGroupSurvivesRestarts) {
  // A shell that waits for the judge shares its process group, as a
  // grading script or a pipeline would.
  write("w", "1\nS a x\nK\nG a\nK\nG a\n");
  write("a", "0 1 a\n0 1 a\n0 1 a\n");
  Outcome r = run({"/bin/sh", "-c", "\"$@\"; echo caller-alive $?", "sh", JUDGE_BIN, path("w"),
                   path("a"), TEST_SERVER, "inorder"});
  EXPECT_TRUE(
      matches("Score: 100.000000\nDone in # us\nPerformance: #.# us/op\ncaller-alive 0\n", r.out))
      << r.out;
  EXPECT_TRUE(exited_with(r, 0)) << r.status;
}

TEST_F(JudgeRun, RestartsReapEveryKilledServerBeforeTheNextStarts) {
  // count-zombies: how many zombies the judge holds at each launch.
  // lock-threads: a server with four threads and 16 MiB of memory takes a
  // lock on a file at start-up, which it finds still held while the
  // previous server has not fully exited (its main thread a zombie, its
  // memory still being given back).  The time limit is raised so that a
  // slow machine cannot turn the restarts into a Timeout.
  struct {
    const char *behaviour;
    int launches;
  } cases[] = {{"count-zombies", 10}, {"lock-threads", 20}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.behaviour);
    CaseDir d;
    std::string w = "0\n";
    for (int i = 0; i < c.launches; i++)
      w += std::string(i > 0 ? "K\n" : "") + "S k" + std::to_string(i) + " v\n";
    Outcome r = d.judge(w, echo_answers(c.launches), {c.behaviour}, {"KVPROOF_TIME_LIMIT=120"});
    EXPECT_TRUE(matches(passed, r.out)) << r.out;
    EXPECT_EQ(read_file(d.path("lock.txt")), "");
    if (std::strcmp(c.behaviour, "count-zombies") == 0) {
      std::string none;
      for (int i = 0; i < c.launches; i++) none += "0\n";
      EXPECT_EQ(read_file(d.path("zombies.txt")), none);
    }
  }
}

TEST_F(JudgeRun, EndSignalsKillTheServerTreeThenEndTheJudgeBySignal) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    CaseDir d;
    d.write("w", s_requests(1));
    d.write("a", echo_answers(1));
    // The silent server leaves an orphan, names the judge and waits.
    pid_t killer = fork();
    if (killer == 0) {
      for (int i = 0; i < 1000; i++) {
        std::string found = read_file(d.path("judge.pid"));
        if (!found.empty()) {
          kill(std::atoi(found.c_str()), sig);
          _exit(0);
        }
        usleep(5000);
      }
      _exit(1);
    }
    Outcome r = d.run({JUDGE_BIN, d.path("w"), d.path("a"), TEST_SERVER, "silent-escape"});
    int killer_status = -1;
    waitpid(killer, &killer_status, 0);
    EXPECT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == sig) << r.status;
    EXPECT_EQ(r.out, "");
    std::vector<int> pids = read_pids(d.path("server.pid"));
    std::vector<int> escaped = read_pids(d.path("escaped.pid"));
    ASSERT_EQ(pids.size(), 1u);
    ASSERT_EQ(escaped.size(), 1u);
    // Gone by the time the judge has ended: the judge waited for them.
    EXPECT_FALSE(process_alive(pids[0]));
    EXPECT_FALSE(process_alive(escaped[0]));
  }
}

TEST_F(JudgeRun, EveryChildOfTheCallerSurvivesHoweverMany) {
  // More children than any fixed table the judge might keep.
  caller_children = 1100;
  write("w", "1\nS a x\nK\nG a\n");
  write("a", "0 1 a\n0 1 a\n");
  Outcome r = run({JUDGE_BIN, path("w"), path("a"), TEST_SERVER, "inorder"});
  EXPECT_TRUE(matches(passed, r.out)) << r.out;
  std::vector<int> pids = read_pids(path("caller.pid"));
  ASSERT_EQ(pids.size(), 1100u);
  int killed = 0;
  for (int pid : pids) killed += !process_alive(pid);
  EXPECT_EQ(killed, 0);
}

TEST_F(JudgeRun, ChildrenTheJudgeWasStartedWithSurviveItsSweeps) {
  // A caller that forks a helper and then executes the judge: the helper
  // becomes the judge's child, but it is the caller's, not a server's.
  write("w", "1\nS a x\nK\nG a\nK\nG a\n");
  write("a", "0 1 a\n0 1 a\n0 1 a\n");
  Outcome r = run({"/bin/sh", "-c", "sleep 20 & echo $! > child.pid; exec \"$@\"", "sh", JUDGE_BIN,
                   path("w"), path("a"), TEST_SERVER, "inorder"});
  EXPECT_TRUE(matches(passed, r.out)) << r.out;
  std::vector<int> pids = read_pids(path("child.pid"));
  ASSERT_EQ(pids.size(), 1u);
  EXPECT_TRUE(process_alive(pids[0]));
}

// The environment that preloads the fault shim.  A sanitized judge must be
// told to accept a library loaded ahead of its runtime.
std::vector<std::string> shim_env(const std::vector<std::string> &settings) {
  const char *asan = getenv("ASAN_OPTIONS");
  std::vector<std::string> env = {std::string("LD_PRELOAD=") + FAULT_SHIM,
                                  std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                      ":verify_asan_link_order=0"};
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

struct SyscallCase {
  const char *call;
  const char *at;
  std::string expected_out;
  std::vector<std::string> server = {"spawn-child"};
  std::string or_out = ""; // a second verdict the case may get instead, when it is a race
};

TEST_F(JudgeRun, FailedSystemCallsAreReportedWithTheirNames) {
  const SyscallCase cases[] = {
      {"fork", "1",
       "Score: 0.000000\nClient failed with fork(): Resource temporarily unavailable\n"},
      // A fork that fails at the restart: the old server is gone already.
      {"fork", "2",
       "Score: 0.000000\nClient failed with fork(): Resource temporarily unavailable\n"},
      {"pipe", "2", "Score: 0.000000\nClient failed with pipe(): Too many open files\n"},
      {"epoll_create1", "1",
       "Score: 0.000000\nClient failed with epoll_create1(): Too many open files\n"},
      {"epoll_ctl", "1",
       "Score: 0.000000\nClient failed with epoll_ctl(): Cannot allocate memory\n"},
      // Call 1 is the close-on-exec of the workload file, call 5 the
      // non-blocking flag of the response pipe.
      {"fcntl", "1", "Score: 0.000000\nClient failed with fcntl(): Bad file descriptor\n"},
      {"fcntl", "5", "Score: 0.000000\nClient failed with fcntl(): Bad file descriptor\n"},
      {"epoll_wait", "1", "Score: 0.000000\nClient failed with epoll(): Bad file descriptor\n"},
      {"read", "1", "Score: 0.000000\nClient failed with read(): Input/output error\n"},
      // In the launch child: it ends with status 1 and the judge sees the hang-up.
      // Which of the two verdicts depends on whether the child has gone
      // before the judge writes its first request (see docs/protocol.md,
      // "If the program cannot be executed"): both are the judge's answer.
      {"dup2",
       "1",
       crash_pattern(256),
       {"spawn-child"},
       "Score: 0.000000\nClient failed with Failed to write to pipe(): Broken pipe\n"},
      // The crash report without the server's status.
      {"wait4", "1", "Score: 0.000000\nServer unexpectedly crashed\n", {"exit", "1"}},
  };
  for (const SyscallCase &c : cases) {
    CaseDir d;
    SCOPED_TRACE(std::string(c.call) + " #" + c.at);
    Outcome r =
        d.judge("0\nS a x\nK\nS b y\n", "0 1 a\n0 1 b\n", c.server,
                shim_env({std::string("KV_FAIL=") + c.call, std::string("KV_FAIL_AT=") + c.at}));
    EXPECT_TRUE(matches(c.expected_out, r.out) || (!c.or_out.empty() && r.out == c.or_out))
        << r.out;
    EXPECT_TRUE(exited_with(r, 1)) << r.status;
    // Whatever had been started is gone.
    for (int pid : read_pids(d.path("child.pid"))) EXPECT_FALSE(process_alive(pid)) << pid;
  }
}

// ---------------------------------------------------------------- the time limit

TEST_F(JudgeRun, SilentServerTimesOut) {
  Outcome r = judge(s_requests(1), echo_answers(1), {"silent"});
  EXPECT_EQ(r.out, "Score: 0.000000\nTimeout\n");
  EXPECT_TRUE(exited_with(r, 1));
}

TEST_F(JudgeRun, TimeLimitHoldsWhenTheCallerBlockedTheAlarm) {
  block_alarm = true;
  Outcome r = judge(s_requests(1), echo_answers(1), {"silent"});
  EXPECT_EQ(r.out, "Score: 0.000000\nTimeout\n");
  EXPECT_TRUE(exited_with(r, 1));
}

TEST_F(JudgeRun, TimeoutEndsTheWaitOfACrashReport) {
  // The server hangs up its output but lives on past the limit.
  Outcome r = judge(s_requests(1), echo_answers(1), {"close-stdout", "8"});
  EXPECT_EQ(r.out, "Score: 0.000000\nScore: 0.000000\nTimeout\n");
  EXPECT_TRUE(exited_with(r, 1));
}

TEST_F(JudgeRun, TimeoutNeverLandsInsideAVerdict) {
  // The kill of a failing run stalls past the limit; the verdict stays whole.
  Outcome r = judge(s_requests(1), "1 0\n", {"inorder"}, shim_env({"KV_STALL=killpg"}));
  EXPECT_EQ(r.out, "Score: 0.000000\nWrong res at seq 0: expected 1, but got 0\n");
  EXPECT_TRUE(exited_with(r, 1));
}

TEST_F(JudgeRun, TimeLimitComesFromTheEnvironment) {
  // A server that answers after 1.5 s: past a limit of 1 s, whatever the load.
  Outcome r = judge(s_requests(1), echo_answers(1), {"slow", "1500"}, {"KVPROOF_TIME_LIMIT=1"});
  EXPECT_EQ(r.out, "Score: 0.000000\nTimeout\n");
  EXPECT_TRUE(exited_with(r, 1));
  for (const char *bad :
       {"", "0", "-1", "+3", " 4", "4s", "abc", "86401", "99999999999999999999"}) {
    SCOPED_TRACE(std::string("KVPROOF_TIME_LIMIT=") + bad);
    CaseDir d;
    Outcome b = d.judge(s_requests(1), echo_answers(1), {"inorder"},
                        {std::string("KVPROOF_TIME_LIMIT=") + bad});
    EXPECT_EQ(b.err, "judge: KVPROOF_TIME_LIMIT must be whole seconds from 1 to 86400\n");
    EXPECT_EQ(b.out, "");
    EXPECT_TRUE(exited_with(b, 2)) << b.status;
  }
  CaseDir top;
  Outcome day =
      top.judge(s_requests(1), echo_answers(1), {"inorder"}, {"KVPROOF_TIME_LIMIT=86400"});
  EXPECT_TRUE(matches(passed, day.out)) << day.out;
}

TEST_F(JudgeRun, HelpAndVersionOnlyAsTheSoleArgument) {
  Outcome help = run({JUDGE_BIN, "--help"});
  EXPECT_EQ(help.out.rfind("Usage: judge input answer server [args...]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("KVPROOF_TIME_LIMIT"), std::string::npos);
  EXPECT_TRUE(exited_with(help, 0));
  EXPECT_EQ(help.err, "");
  Outcome version = run({JUDGE_BIN, "--version"});
  EXPECT_EQ(version.out, std::string("kvproof ") + KVPROOF_VERSION + "\n");
  EXPECT_TRUE(exited_with(version, 0));
  // With other arguments it is a file name like any other.
  Outcome listed = run({JUDGE_BIN, "--help", "x"});
  EXPECT_EQ(listed.out, std::string("Usage: ") + JUDGE_BIN + " input answer server [args...]\n");
  EXPECT_TRUE(exited_with(listed, 1));
}

// ---------------------------------------------------------------- against kvserver

#ifdef KVSERVER
TEST_F(JudgeRun, WorkedExampleAgainstKvserverPassesAcrossItsRestart) {
  write("w", "1\nS a xy\nS a z\nK\nG a\nC\n");
  write("a", "0 0\n1 1 xy\n1 1 z\n1 0\n");
  Outcome r = run({JUDGE_BIN, path("w"), path("a"), KVSERVER});
  EXPECT_TRUE(matches(passed, r.out)) << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(exited_with(r, 0));
}

TEST_F(JudgeRun, KvserverValuesMatchByTheirExpectedPrefix) {
  struct {
    const char *name;
    std::string answers;
    std::string expected_out; // pattern, see matches
  } cases[] = {
      {"prefix", "0 0\n1 1 xy\n", "Score: 100.000000\n*"},
      {"whole field", "0 0\n1 1 xyz" + std::string(29, '$') + "\n", "Score: 100.000000\n*"},
      {"flag zero", "0 0\n1 0\n", "Score: 100.000000\n*"},
      {"flag 7 and items across lines", "0\n0 1\n7\nxyz\n", "Score: 100.000000\n*"},
      {"longer than the value", "0 0\n1 1 xyzw\n", "Score: 0.000000\nWrong value at seq 1: *"},
  };
  for (const auto &c : cases) {
    CaseDir d;
    SCOPED_TRACE(c.name);
    d.write("w", "0\nS a xyz\nG a\n");
    d.write("a", c.answers);
    Outcome r = d.run({JUDGE_BIN, d.path("w"), d.path("a"), KVSERVER});
    EXPECT_TRUE(matches(c.expected_out, r.out)) << r.out;
  }
}

TEST_F(JudgeRun, PlainKvserverLosesItsDataAtARestart) {
  write("w", "0\nS a xy\nK\nG a\n");
  write("a", "0 0\n1 1 xy\n");
  Outcome r = run({JUDGE_BIN, path("w"), path("a"), KVSERVER});
  EXPECT_EQ(r.out, "Score: 0.000000\nWrong res at seq 1: expected 1, but got 0\n");
  EXPECT_TRUE(exited_with(r, 1));
}
#endif

} // namespace
