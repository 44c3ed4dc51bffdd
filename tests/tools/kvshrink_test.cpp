// kvshrink_test.cpp -- kvshrink against the broken example servers: small
// final cases whose model answers a correct server passes, the failure kept,
// flaky and passing cases refused, the best case written at a budget or an
// interrupt.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "lint.h"
#include "tools_test_util.h"

namespace {

struct Shape {
  int requests = 0, restarts = 0;
};

Shape shape(const std::string &w) {
  Shape s;
  size_t at = w.find('\n'); // after the mode line
  while (at != std::string::npos && at + 1 < w.size()) {
    char op = w[at + 1];
    (op == 'K' ? s.restarts : s.requests)++;
    at = w.find('\n', at + 1);
  }
  return s;
}

// The judge's failure line for a case, "" on a pass.
std::string verdict(const std::string &prefix, const std::vector<std::string> &server) {
  TempDir run_dir;
  std::vector<std::string> argv = {JUDGE, prefix + ".w", prefix + ".a"};
  argv.insert(argv.end(), server.begin(), server.end());
  Proc p = run(argv, run_dir.path, 30);
  size_t nl = p.out.find('\n');
  std::string rest = nl == std::string::npos ? p.out : p.out.substr(nl + 1);
  if (p.exit_code() == 0) return "";
  return rest.substr(0, rest.find('\n'));
}

void kvgen(const std::string &prefix, const std::string &ops, const char *mode = "--durable") {
  Proc g = run(
      {KVGEN, "--ops", ops, "--keys", "40", "--restarts", "3", mode, "--seed", "6", "-o", prefix});
  ASSERT_EQ(g.exit_code(), 0) << g.err;
}

TEST(Kvshrink, ShrinksEachBrokenServerToAFewRequestsThatStillFail) {
  struct Broken {
    std::vector<std::string> args;
    std::string failure; // the start of the judge's message, before and after
    const char *start;   // the case: durable or plain
  };
  const std::vector<Broken> table = {
      {{"not-durable"}, "Wrong res at seq ", "durable"},
      {{"seq-from-zero"}, "Server response has invalid seq", "durable"},
      {{"forget-delete"}, "Wrong res at seq ", "durable"},
      {{"log-every-100"}, "Wrong res at seq ", "durable"},
      {{"flip-value", "2"}, "Wrong value at seq 2", "durable"},
      {{"crash-at", "3"}, "Server unexpectedly crashed", "durable"},
      // A plain case: the model empties the store at each restart point.
      {{"seq-from-zero"}, "Server response has invalid seq", "plain"},
      {{"flip-res", "5"}, "Wrong res at seq 5", "plain"},
      // Servers that write their responses wrongly (examples/servers/faults).
      {{"kvfault-nopad"}, "Server response is invalid", "durable"},
      {{"kvfault-seq7"}, "Server response is invalid", "durable"},
  };
  TempDir dir;
  kvgen(dir / "durable", "3000");
  kvgen(dir / "plain", "3000", "--plain");
  for (const Broken &b : table) {
    const std::string big = dir / b.start;
    std::vector<std::string> server = {KVBROKEN};
    server.insert(server.end(), b.args.begin(), b.args.end());
    if (b.args[0].compare(0, 8, "kvfault-") == 0) {
      std::string broken = KVBROKEN;
      server = {broken.substr(0, broken.rfind('/') + 1) + b.args[0]};
    }
    ASSERT_EQ(verdict(big, server).compare(0, b.failure.size(), b.failure), 0) << b.args[0];
    std::vector<std::string> argv = {KVSHRINK, "--quiet", "--jobs",      "2",
                                     big,      "-o",      dir / "small", "--"};
    argv.insert(argv.end(), server.begin(), server.end());
    Proc p = run(argv, "", 90);
    EXPECT_EQ(p.exit_code(), 0) << b.args[0] << "\n" << p.out << p.err;
    EXPECT_NE(p.out.find("3 of 3 times"), std::string::npos) << p.out;
    std::string w = read_file(dir / "small.w"), a = read_file(dir / "small.a");
    Shape s = shape(w);
    EXPECT_LE(s.requests, 6) << b.args[0] << "\n" << w;
    EXPECT_LE(s.restarts, 1) << b.args[0] << "\n" << w;
    EXPECT_TRUE(lint_case("small.w", w, "small.a", a).problems.empty()) << w << a;
    // The answers are the reference semantics: the reference server passes.
    EXPECT_EQ(verdict(dir / "small", {KVSERVER}), "") << w << a;
    EXPECT_EQ(verdict(dir / "small", server).compare(0, b.failure.size(), b.failure), 0)
        << b.args[0] << "\n"
        << w;
    // A short result is shown in the summary.
    EXPECT_NE(p.out.find(w.substr(w.find('\n') + 1, 3)), std::string::npos) << p.out;
  }
}

TEST(Kvshrink, SameMessageKeepsTheJudgesLineByteForByte) {
  TempDir dir;
  kvgen(dir / "big", "500");
  std::vector<std::string> server = {KVBROKEN, "flip-res", "4"};
  std::string before = verdict(dir / "big", server);
  Proc p = run({KVSHRINK, "--quiet", "--same-message", dir / "big", "-o", dir / "small", "--",
                KVBROKEN, "flip-res", "4"});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_EQ(verdict(dir / "small", server), before);
  EXPECT_LE(shape(read_file(dir / "small.w")).requests, 5);
}

// Options as --name=value, the judge's zero bytes escaped in quotes and never
// cut there, and "1 op".  With prefix answers the expected value ends in
// zero bytes in the judge's message.
TEST(Kvshrink, TakesNameEqualsValueAndKeepsZeroBytesOfTheMessage) {
  TempDir dir;
  Proc g = run({KVGEN, "--ops", "200", "--keys", "40", "--durable", "--check", "prefix", "--seed",
                "6", "-o", dir / "big"});
  ASSERT_EQ(g.exit_code(), 0) << g.err;
  std::string a = read_file(dir / "big.a");
  size_t prefix = a.find('\n') - 4; // "0 1 " then the expected value
  ASSERT_LT(prefix, 32u) << a.substr(0, 40);
  Proc p = run({KVSHRINK, "--quiet", "--jobs=2", "--max-seconds=60", dir / "big",
                "--output=" + dir / "small", "--", KVBROKEN, "flip-value", "0"});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find(": 1 op, 0 restart points\n"), std::string::npos) << p.out;
  std::string zeros;
  for (size_t i = prefix; i < 32; i++) zeros += "\\x00";
  EXPECT_NE(p.out.find("    original: \"Wrong value at seq 0: expected " + a.substr(4, prefix) +
                       zeros + ", but got #"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(p.out.find('\0'), std::string::npos);
  Proc missing = run({KVSHRINK, dir / "big", "-o", dir / "x", "--jobs"});
  EXPECT_EQ(missing.exit_code(), 2);
  EXPECT_NE(missing.err.find("kvshrink: --jobs needs a value"), std::string::npos) << missing.err;
  Proc bad = run({KVSHRINK, "--jobs=0", dir / "big", "-o", dir / "x", "--", KVSERVER});
  EXPECT_EQ(bad.exit_code(), 2);
  EXPECT_NE(bad.err.find("--jobs: 0 is not a whole number"), std::string::npos) << bad.err;
}

TEST(Kvshrink, RefusesPassingAndFlakyCases) {
  TempDir dir;
  kvgen(dir / "big", "200");
  Proc p = run({KVSHRINK, dir / "big", "-o", dir / "out", "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_NE(p.out.find("passes"), std::string::npos) << p.out;
  EXPECT_FALSE(exists(dir / "out.w"));
  // Wrong on its first start only: the original's second run passes.
  std::string script = dir / "once.sh";
  write_file(script, "#!/bin/sh\nif mkdir '" + dir / "lock" + "' 2>/dev/null; then exec '" +
                         KVBROKEN + "' flip-res 0 \"$@\"; fi\nexec '" + KVSERVER + "' \"$@\"\n");
  chmod(script.c_str(), 0755);
  p = run({KVSHRINK, "--jobs", "1", dir / "big", "-o", dir / "out", "--", script});
  EXPECT_EQ(p.exit_code(), 3) << p.out << p.err;
  EXPECT_NE(p.out.find("flaky"), std::string::npos) << p.out;
  EXPECT_FALSE(exists(dir / "out.w"));
  // Wrong on its first two starts only: the original fails twice, nothing
  // after that fails, and the final check says so.
  std::string twice = dir / "twice.sh";
  write_file(twice, "#!/bin/sh\nif mkdir '" + dir / "one" + "' 2>/dev/null || mkdir '" +
                        dir / "two" + "' 2>/dev/null; then exec '" + KVBROKEN +
                        "' flip-res 0 \"$@\"; fi\nexec '" + KVSERVER + "' \"$@\"\n");
  chmod(twice.c_str(), 0755);
  p = run({KVSHRINK, "--quiet", "--max-seconds", "1", dir / "big", "-o", dir / "out", "--", twice},
          "", 60);
  EXPECT_EQ(p.exit_code(), 3) << p.out << p.err;
  EXPECT_NE(p.out.find("flaky: the final case failed the same way 0 of 3 times"), std::string::npos)
      << p.out;
  // The judge's whole range of time limits is kvshrink's, and no more.
  write_file(dir / "ok.w", "1\nS a b\nG a\n");
  write_file(dir / "ok.a", "0 0\n1 1 b\n");
  p = run({KVSHRINK, "--time-limit", "86400", dir / "ok", "-o", dir / "out", "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 1) << p.err;
  EXPECT_NE((p.out + p.err).find("nothing to shrink"), std::string::npos) << p.out << p.err;
  p = run({KVSHRINK, "--time-limit", "86401", dir / "ok", "-o", dir / "out", "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 2);
  EXPECT_NE(p.err.find("--time-limit"), std::string::npos) << p.err;
  // KVPROOF_TIME_LIMIT is read as the judge reads it: what it refuses is a
  // usage error here too, never ignored or read otherwise.
  for (const char *bad : {" 5", "+5", "5s", "0", "86401", ""}) {
    p = run({KVSHRINK, dir / "ok", "-o", dir / "out", "--", KVSERVER}, "", 60,
            {std::string("KVPROOF_TIME_LIMIT=") + bad});
    EXPECT_EQ(p.exit_code(), 2) << "'" << bad << "'";
    EXPECT_NE(p.err.find("KVPROOF_TIME_LIMIT"), std::string::npos) << p.err;
  }
  // A case the judge rejects as bad input is the case's fault.
  write_file(dir / "bad.w", "1\nS a b\nQ\n");
  write_file(dir / "bad.a", "0 0\n");
  p = run({KVSHRINK, dir / "bad", "-o", dir / "out", "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 2);
  EXPECT_NE(p.err.find("kvlint"), std::string::npos) << p.err;
}

// A timeout is shrunk with a short judge limit for the candidates, but what
// is kept is a timeout under the limit the user judges with: the final case
// still times out under the judge's default, and the summary says how the
// candidates were run.
TEST(Kvshrink, TimeoutIsConfirmedUnderTheUsersLimit) {
  TempDir dir;
  kvgen(dir / "big", "300");
  Proc p = run({KVSHRINK, "--quiet", dir / "big", "-o", dir / "small", "--", KVBROKEN, "no-flush"},
               "", 90);
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(
      p.out.find("time limits: candidates judged with KVPROOF_TIME_LIMIT=1 while the "
                 "failure kept is a timeout; the original and the final case checked with 4 s"),
      std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("3 of 3 times"), std::string::npos) << p.out;
  EXPECT_LE(shape(read_file(dir / "small.w")).requests, 1);
  EXPECT_EQ(verdict(dir / "small", {KVBROKEN, "no-flush"}), "Timeout");

  // A server that needs 1.5 s to start, and much longer to start again:
  // every case times out under the short limit, but under the user's (5 s)
  // only a case with a restart point does.  The smallest case found under
  // the short limit is not kept; the newest earlier one that times out
  // under 5 s is.  Both sides have seconds to spare on a busy machine.
  std::string slow = dir / "slow.sh";
  write_file(slow, "#!/bin/sh\nif [ -e started ]; then sleep 9; else sleep 1.5; fi\ntouch started\n"
                   "exec '" +
                       std::string(KVSERVER) + "' \"$@\"\n");
  chmod(slow.c_str(), 0755);
  p = run({KVSHRINK, "--quiet", "--jobs", "6", "--time-limit", "5", dir / "big", "-o", dir / "slow",
           "--", slow},
          "", 120);
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("flaky: the final case failed the same way 0 of 3 times"), std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("fell back to the last case before it that failed the same way 3 of 3"),
            std::string::npos)
      << p.out;
  EXPECT_GE(shape(read_file(dir / "slow.w")).restarts, 1) << read_file(dir / "slow.w");
}

// A server slow to start, wrong at seq 3: the original times out under the
// short limit but is wrong under the user's, and wrong is what is kept.
TEST(Kvshrink, SlowServerIsShrunkAgainUnderTheUsersLimit) {
  TempDir dir;
  kvgen(dir / "big", "40");
  std::string slow = dir / "slow.sh";
  write_file(slow, "#!/bin/sh\n[ -e started ] || sleep 1.5\ntouch started\nexec '" +
                       std::string(KVBROKEN) + "' flip-res 3 \"$@\"\n");
  chmod(slow.c_str(), 0755);
  Proc p = run({KVSHRINK, "--quiet", "--time-limit", "5", "--max-seconds", "12", dir / "big", "-o",
                dir / "small", "--", slow},
               "", 120);
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("not the timeout it gave under 1 s; shrinking again under 5 s"),
            std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("verdict kept: wrong"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("time limits:"), std::string::npos) << p.out;
  EXPECT_EQ(verdict(dir / "small", {slow}).compare(0, 17, "Wrong res at seq "), 0)
      << read_file(dir / "small.w");
}

// A server that never answers: every run is a timeout, so the first batch
// of candidates is still running when the interrupt comes.
TEST(Kvshrink, InterruptAndBudgetLeaveTheBestCaseWritten) {
  TempDir dir;
  kvgen(dir / "big", "50");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int fd = open((dir / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    execl(KVSHRINK, KVSHRINK, "--time-limit", "1", (dir / "big").c_str(), "-o",
          (dir / "out").c_str(), "--", KVBROKEN, "no-flush", (char *)nullptr);
    _exit(127);
  }
  // OUT is first written once the original has failed twice.
  long long give_up = monotonic_ms() + 60000;
  while (!exists(dir / "out.w") && monotonic_ms() < give_up) usleep(20000);
  kill(pid, SIGINT);
  int status;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << read_file(dir / "log");
  EXPECT_NE(read_file(dir / "log").find("interrupted"), std::string::npos)
      << read_file(dir / "log");
  std::string w = read_file(dir / "out.w"), a = read_file(dir / "out.a");
  EXPECT_TRUE(lint_case("out.w", w, "out.a", a).problems.empty()) << w << a;
  EXPECT_EQ(verdict(dir / "out", {KVSERVER}), "");

  // A budget smaller than one run: nothing is shrunk, the original is
  // written and checked.
  Proc p = run({KVSHRINK, "--time-limit", "1", "--max-seconds", "1", "--jobs", "3", dir / "big",
                "-o", dir / "budget", "--", KVBROKEN, "no-flush"},
               "", 90);
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("stopped at the time budget"), std::string::npos) << p.out;
  EXPECT_EQ(shape(read_file(dir / "budget.w")).requests, 50);
}

} // namespace

namespace {

std::vector<std::string> split_words(const std::string &line) {
  std::vector<std::string> v;
  size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = line.find(' ', at);
    v.push_back(line.substr(at, end - at));
    at = end;
  }
  return v;
}

// kvsuite's row of a failed case names the command that shrinks it; that
// command works as printed.
TEST(KvsuiteWithShrinkAndLint, FailedRowShowsAWorkingShrinkCommand) {
  TempDir dir;
  ASSERT_EQ(mkdir((dir / "cases").c_str(), 0755), 0);
  kvgen(dir / "cases/restarts", "400");
  Proc p = run({KVSUITE, dir / "cases", "--", KVBROKEN, "not-durable"}, dir.path);
  EXPECT_EQ(p.exit_code(), 1) << p.out;
  size_t at = p.out.find("    shrink: ");
  ASSERT_NE(at, std::string::npos) << p.out;
  std::string line = p.out.substr(at + 12, p.out.find('\n', at) - at - 12);
  EXPECT_EQ(line, std::string(KVSHRINK) + " " + dir / "cases/restarts" + " -o restarts-small -- " +
                      KVBROKEN + " not-durable");
  Proc s = run(split_words(line), dir.path, 90);
  EXPECT_EQ(s.exit_code(), 0) << s.out << s.err;
  EXPECT_LE(shape(read_file(dir / "restarts-small.w")).requests, 6);
  // kvsuite's time limit goes with it.
  p = run({KVSUITE, "--time-limit", "2", dir / "cases", "--", KVBROKEN, "not-durable"}, dir.path);
  EXPECT_NE(p.out.find("    shrink: " + std::string(KVSHRINK) + " --time-limit 2 " +
                       dir / "cases/restarts"),
            std::string::npos)
      << p.out;
  // A passing row has no such line.
  p = run({KVSUITE, dir / "cases", "--", KVSERVER}, dir.path);
  EXPECT_EQ(p.exit_code(), 0) << p.out;
  EXPECT_EQ(p.out.find("shrink:"), std::string::npos) << p.out;
}

// Under --sandbox the shrink line keeps the server in kvbox, and kvshrink's
// folders let the sandbox's user (nobody, for root) reach its run directory:
// the server fails as it did in the suite, not by failing to start.
TEST(KvsuiteWithShrinkAndLint, SandboxedShrinkLineKeepsTheFailure) {
  if (run({KVBOX, "--check"}).exit_code() != 0) GTEST_SKIP() << "no working sandbox here";
  TempDir dir;
  ASSERT_EQ(mkdir((dir / "cases").c_str(), 0755), 0);
  kvgen(dir / "cases/restarts", "400");
  Proc p = run({KVSUITE, "--sandbox", dir / "cases", "--", KVBROKEN, "not-durable"}, dir.path);
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  size_t at = p.out.find("    shrink: ");
  ASSERT_NE(at, std::string::npos) << p.out;
  std::string line = p.out.substr(at + 12, p.out.find('\n', at) - at - 12);
  EXPECT_NE(line.find(" -- " + std::string(KVBOX) + " "), std::string::npos) << line;
  Proc s = run(split_words(line), dir.path, 90);
  EXPECT_EQ(s.exit_code(), 0) << s.out << s.err;
  EXPECT_NE(s.out.find("verdict kept: wrong"), std::string::npos) << s.out;
}

TEST(KvsuiteWithShrinkAndLint, LintStopsTheSuiteOnABadCase) {
  TempDir dir;
  write_file(dir / "a-good.w", "1\nS a b\nG a\n");
  write_file(dir / "a-good.a", "0 0\n1 1 b\n");
  Proc p = run({KVSUITE, "--lint", dir.path, "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("a-good"), std::string::npos) << p.out;
  // A slip the judge reads as meant is a warning: shown, and the suite runs.
  write_file(dir / "a-slip.w", "1\nS a b\nG a");
  write_file(dir / "a-slip.a", "0 0\n1 1 b\n");
  p = run({KVSUITE, "--lint", dir.path, "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find(dir / "a-slip.w" + ":3:4: warning: no newline at the end of the file\n"),
            std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("2 cases: 2 pass"), std::string::npos) << p.out;
  unlink((dir / "a-slip.w").c_str());
  unlink((dir / "a-slip.a").c_str());
  write_file(dir / "b-bad.w", "1\nS a b\nK \n");
  write_file(dir / "b-bad.a", "0 0\n");
  p = run({KVSUITE, "--lint", dir.path, "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 2) << p.out << p.err;
  EXPECT_EQ(p.out,
            dir / "b-bad.w" + ":3:2: error: bytes after K: a K line holds the letter alone\n");
  EXPECT_NE(p.err.find("the suite did not run"), std::string::npos) << p.err;
}

} // namespace
