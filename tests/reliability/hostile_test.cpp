// hostile_test.cpp -- the judge against servers that flood, escape, stop, crash and hold pipes
// open.
//
// Each case runs the judge under contain_run, a subreaper in its own
// session, so that whatever the judge failed to kill is counted after it
// exits.  The cases run in parallel threads: several of them cost the
// judge's whole 4-second limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "reliability_util.h"

namespace {

// The judge's limit of 4 s and then some: a judge that goes on for seconds
// after its limit (a drain or a sweep that waits on the server) fails here,
// while a busy machine's scheduling, which can add a second to a 4-second
// run, does not.
constexpr long long kPromptMs = 4000 + 8000;
// contain_run kills a judge that has not exited by then, and says so.
constexpr const char *kHangLimitMs = "30000";

std::string stores(int n) {
  std::string w = "0\n";
  for (int i = 0; i < n; i++) w += "S k" + std::to_string(i) + " v" + std::to_string(i) + "\n";
  return w;
}

std::string zero_answers(int n) {
  std::string a;
  for (int i = 0; i < n; i++) a += "0 0\n";
  return a;
}

// 18 stores of fresh keys in six servers: a restart after every third.
std::string stores_with_restarts() {
  std::string w = "0\n";
  for (int i = 0; i < 18; i++) {
    w += "S k" + std::to_string(i) + " v\n";
    if (i % 3 == 2 && i != 17) w += "K\n";
  }
  return w;
}

struct Case {
  const char *name;
  const char *behaviour;
  std::string workload, answers;
  std::string expected; // judge's stdout, or its start when prefix is set
  bool prefix;
};

struct Outcome {
  int status = -1;
  long long elapsed_ms = -1;
  int hung = -1, live = -1, zombies = -1;
  long long stderr_bytes = -1;
  std::string stdout_bytes, report, dir_files;
};

// Runs the judge on one case under contain_run; `wrapper` (a program and
// its arguments) goes between the two, as a caller that starts the judge.
Outcome run_case(const Case &c, const std::vector<std::string> &wrapper = {}) {
  Outcome o;
  std::string dir = make_temp_dir("kvrel-hostile");
  write_file(dir + "/w", c.workload);
  write_file(dir + "/a", c.answers);
  std::vector<std::string> argv = {CONTAIN_RUN_PATH, kHangLimitMs, dir + "/judge.out"};
  argv.insert(argv.end(), wrapper.begin(), wrapper.end());
  for (const std::string &a : {std::string(JUDGE_PATH), dir + "/w", dir + "/a",
                               std::string(TEST_SERVER_PATH), std::string(c.behaviour)})
    argv.push_back(a);
  int st = run_program(argv, dir, dir + "/report", dir + "/report.err");
  o.report = read_file(dir + "/report") + read_file(dir + "/report.err");
  if (st == 0)
    sscanf(o.report.c_str(),
           "status=%d elapsed_ms=%lld hung=%d live=%d zombies=%d stderr_bytes=%lld", &o.status,
           &o.elapsed_ms, &o.hung, &o.live, &o.zombies, &o.stderr_bytes);
  o.stdout_bytes = read_file(dir + "/judge.out");
  o.dir_files = read_file(dir + "/judge-fds.txt");
  remove_tree(dir);
  return o;
}

std::vector<Outcome> run_parallel(const std::vector<Case> &cases) {
  std::vector<Outcome> out(cases.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < cases.size(); i++)
    threads.emplace_back([&, i] { out[i] = run_case(cases[i]); });
  for (std::thread &t : threads) t.join();
  return out;
}

const std::string kFail = "Score: 0.000000\n";
const std::string kCrash = kFail + "Server unexpectedly crashed with exit code ";

// The peak memory figure of a crash report, in KB; -1 when there is none.
long long crash_memory_kb(const std::string &out) {
  size_t at = out.find("memory usage is ");
  if (at == std::string::npos) return -1;
  return atoll(out.c_str() + at + strlen("memory usage is "));
}

TEST(HostileServers, EveryBehaviourGetsAPromptVerdictAndLeavesNothing) {
  std::string nul_message = kFail + "Wrong value at seq 0: expected abc" + std::string(29, '\0') +
                            ", but got " + std::string(32, '\0') + "\n";
  const std::vector<Case> cases = {
      {"flood-valid", "flood-valid", stores(20), zero_answers(20),
       kFail + "Server response has invalid seq\n", false},
      {"flood-garbage", "flood-garbage", stores(20), zero_answers(20),
       kFail + "Server response is invalid\n", false},
      {"flood-nul", "flood-nul", stores(20), zero_answers(20),
       kFail + "Server response is invalid\n", false},
      {"nul-value", "nul-value", "0\nS k v\n", "0 1 abc\n", nul_message, false},
      {"flood-stderr", "flood-stderr", stores(20), zero_answers(20), kFail + "Timeout\n", false},
      {"grandchild-holds-stdout", "grandchild-holds-stdout", stores(20), zero_answers(20),
       kFail + "Timeout\n", false},
      {"escape-setsid", "escape-setsid", stores_with_restarts(), zero_answers(18),
       "Score: 100.000000\n", true},
      {"escape-many", "escape-many", stores(20), zero_answers(20), "Score: 100.000000\n", true},
      // Its main thread gone, its second thread alive: not dead, so killed.
      {"thread-only-child", "thread-only-child", stores_with_restarts(), zero_answers(18),
       "Score: 100.000000\n", true},
      {"escape-then-hang", "escape-then-hang", stores(20), zero_answers(20), kFail + "Timeout\n",
       false},
      {"escape-then-crash", "escape-then-crash", stores(20), zero_answers(20),
       kCrash + "256, memory usage is ", true},
      {"escape-then-wrong-res", "escape-then-wrong-res", stores(20), zero_answers(20),
       kFail + "Wrong res at seq 0: expected 0, but got 1\n", false},
      // A bad op leaves the server running (it ends when its input does), but
      // what came back to the judge is killed.  Sixteen stores fill the window,
      // so the bad op is read only after the escapee is out.
      {"escape-then-bad-op", "escape-setsid", stores(16) + "x\n", zero_answers(16),
       kFail + "Client read bad op: x\n", false},
      {"ignore-sigterm", "ignore-sigterm", stores_with_restarts(), zero_answers(18),
       "Score: 100.000000\n", true},
      {"sigstop", "sigstop", stores(20), zero_answers(20), kFail + "Timeout\n", false},
      {"alloc-crash", "alloc-crash", stores(20), zero_answers(20), kCrash + "11, memory usage is ",
       true},
      {"exit-first-read", "exit-first-read", "0\nS k v\n", "0 0\n",
       kCrash + "768, memory usage is ", true},
  };
  std::vector<Outcome> outs = run_parallel(cases);
  for (size_t i = 0; i < cases.size(); i++) {
    const Case &c = cases[i];
    const Outcome &o = outs[i];
    SCOPED_TRACE(std::string(c.name) + ": " + o.report);
    std::string verdict = o.stdout_bytes.substr(0, 96);
    for (char &ch : verdict)
      if (ch == '\n' || ch == '\0') ch = ch == '\n' ? '|' : '.';
    printf("%-24s elapsed_ms=%lld live=%d zombies=%d stderr_bytes=%lld  %s\n", c.name, o.elapsed_ms,
           o.live, o.zombies, o.stderr_bytes, verdict.c_str());
    EXPECT_EQ(o.hung, 0);
    EXPECT_LE(o.elapsed_ms, kPromptMs);
    // Never ended by a signal: the judge exits 0 on a pass and 1 on a failure.
    EXPECT_TRUE(WIFEXITED(o.status)) << "status " << o.status;
    int want_exit = c.expected.rfind("Score: 100", 0) == 0 ? 0 : 1;
    EXPECT_EQ(WEXITSTATUS(o.status), want_exit);
    EXPECT_EQ(o.live, 0);
    if (c.prefix) {
      EXPECT_EQ(o.stdout_bytes.substr(0, c.expected.size()), c.expected);
    } else {
      EXPECT_EQ(o.stdout_bytes, c.expected);
    }
  }
  for (size_t i = 0; i < cases.size(); i++) {
    // The crash report shows the gigabyte that the server touched.
    if (strcmp(cases[i].name, "alloc-crash") == 0) {
      EXPECT_GE(crash_memory_kb(outs[i].stdout_bytes), 1024LL * 1024);
    }
    if (strcmp(cases[i].name, "flood-stderr") == 0) {
      EXPECT_GT(outs[i].stderr_bytes, 1LL << 20);
    }
  }
}

// A child that left the server's session without a double fork is the
// server's child until the judge's kill lands, and comes back to the judge
// only then.  A sweep that read its list of children before the server died
// and then found the server a zombie would stop without it; the race showed
// in a few runs of twenty, so twenty run here.
TEST(HostileServers, ChildInItsOwnSessionIsKilledWithTheServer) {
  const Case c = {"setsid-child",   "setsid-child",        stores_with_restarts(),
                  zero_answers(18), "Score: 100.000000\n", true};
  std::vector<Case> cases(20, c);
  std::vector<Outcome> outs = run_parallel(cases);
  int leaks = 0;
  for (const Outcome &o : outs) {
    EXPECT_EQ(o.stdout_bytes.substr(0, c.expected.size()), c.expected) << o.report;
    leaks += o.live != 0;
  }
  EXPECT_EQ(leaks, 0) << "runs that left a live process behind, of " << outs.size();
}

// `timeout 1 judge ...` sends SIGTERM to a judge whose server hangs with an
// escapee: the judge kills and reaps both, then ends by SIGTERM, so timeout
// reports 124 and nothing is left.
TEST(HostileServers, TimeoutCommandLeavesNothingBehind) {
  Case c = {"timeout", "escape-then-hang", stores(20), zero_answers(20), "", false};
  Outcome o = run_case(c, {"/usr/bin/timeout", "1"});
  SCOPED_TRACE(o.report);
  EXPECT_EQ(o.hung, 0);
  EXPECT_TRUE(WIFEXITED(o.status) && WEXITSTATUS(o.status) == 124) << o.status;
  EXPECT_EQ(o.stdout_bytes, "");
  EXPECT_EQ(o.live, 0);
}

// A server started at each of five restarts counts the judge's descriptors:
// a launch that leaked a pipe end or an epoll instance shows as a growing count.
TEST(HostileServers, JudgeHoldsTheSameDescriptorsAtEveryLaunch) {
  Case c = {"record-fds",     "record-fds",          stores_with_restarts(),
            zero_answers(18), "Score: 100.000000\n", true};
  Outcome o = run_case(c);
  SCOPED_TRACE(o.report);
  EXPECT_EQ(o.stdout_bytes.substr(0, c.expected.size()), c.expected);
  EXPECT_EQ(o.live, 0);
  std::vector<int> counts;
  for (const char *p = o.dir_files.c_str(); *p;) {
    counts.push_back(atoi(p));
    p = strchr(p, '\n');
    if (!p) break;
    p++;
  }
  ASSERT_EQ(counts.size(), 6u) << o.dir_files;
  printf("judge descriptors at each launch:");
  for (int n : counts) printf(" %d", n);
  printf("\n");
  for (int n : counts) EXPECT_EQ(n, counts[0]);
  // stdin, stdout, stderr, the two input files, the epoll instance and the
  // judge's ends of the two pipes.
  EXPECT_EQ(counts[0], 8);
}

} // namespace
