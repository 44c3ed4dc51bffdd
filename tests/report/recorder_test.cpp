// recorder_test.cpp -- the judge's flight recorder, through real runs: what
// it records on every way the judge can end, and what it keeps from the
// server.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "messages.h"
#include "report.h"
#include "test_util.h"
#include "tools_test_util.h"
#include "trace.h"

namespace {

struct Recorded {
  Proc judge;
  kvreport::Trace trace;
  bool loaded = false;
  std::string error;
};

// Runs the judge on w and a against argv in a fresh directory, recording.
Recorded judge_recorded(const TempDir &d, const std::string &w, const std::string &a,
                        const std::vector<std::string> &server) {
  write_file(d / "w", w);
  write_file(d / "a", a);
  std::vector<std::string> argv = {JUDGE, d / "w", d / "a"};
  argv.insert(argv.end(), server.begin(), server.end());
  Recorded r;
  r.judge = run(argv, d.path, 60, {"KVPROOF_TRACE=" + d / "trace"});
  r.loaded = kvreport::read_trace(d / "trace", &r.trace, &r.error);
  return r;
}

std::string workload(int requests, int restart_every) {
  std::string w = "1\n";
  for (int i = 0; i < requests; i++) {
    if (restart_every && i > 0 && i % restart_every == 0) w += "K\n";
    w += "S k" + std::to_string(i % 7) + " v" + std::to_string(i) + "\n";
  }
  return w;
}

// The answers kvserver gives to workload(): res 1 once a key was set.
std::string answers(int requests) {
  std::string a;
  for (int i = 0; i < requests; i++) a += i < 7 ? "0 0\n" : "1 1 v" + std::to_string(i - 7) + "\n";
  return a;
}

} // namespace

// A pass: every request in seq order, every response, the restarts at
// their seqs, and the end state with the judge's own verdict lines.
TEST(Recorder, PassRecordsEveryRequestResponseAndRestart) {
  TempDir d;
  Recorded r = judge_recorded(d, workload(100, 30), answers(100), {KVSERVER});
  ASSERT_EQ(r.judge.exit_code(), 0) << r.judge.out << r.judge.err;
  ASSERT_TRUE(r.loaded) << r.error;
  const kvreport::Trace &t = r.trace;
  EXPECT_EQ(t.version, TRACE_VERSION);
  ASSERT_EQ(t.send_ns.size(), 100u);
  EXPECT_TRUE(std::is_sorted(t.send_ns.begin(), t.send_ns.end()));
  ASSERT_EQ(t.restarts.size(), 3u);
  for (size_t i = 0; i < 3; i++) EXPECT_EQ(t.restarts[i].next_seq, 30 * (i + 1));
  EXPECT_EQ(t.stream.size(), 100u * 44);
  ASSERT_TRUE(t.end.present);
  EXPECT_EQ(t.end.how, TRACE_END_PASS);
  EXPECT_EQ(t.end.sent, 100u);
  EXPECT_EQ(t.end.checked, 100u);
  EXPECT_EQ(t.end.left, "");
  EXPECT_EQ(t.end.verdict, r.judge.out);
  kvreport::Framing f = kvreport::frame_responses(t);
  EXPECT_EQ(f.bad_record, -1);
  kvreport::Latency l = kvreport::latency_of(t, f);
  EXPECT_EQ(l.count, 100u);
  EXPECT_GT(l.p50, 0);
  EXPECT_LE(l.p50, l.p99);
  EXPECT_LE(l.p99, l.max);
}

// Real records, passing with restarts, failing and crashing: the latency
// straight from the file is the loaded trace's, to the last bit.
TEST(Recorder, LatencyStraightFromTheFileMatchesTheLoadedTrace) {
  const std::vector<std::string> servers[] = {
      {KVSERVER}, {KVBROKEN, "flip-res", "2500"}, {KVBROKEN, "crash-at", "2000"}};
  for (const auto &server : servers) {
    TempDir d;
    Recorded r = judge_recorded(d, workload(3000, 700), answers(3000), server);
    ASSERT_TRUE(r.loaded) << server.back() << ": " << r.error;
    kvreport::Latency want = kvreport::latency_of(r.trace, kvreport::frame_responses(r.trace));
    kvreport::Latency got;
    std::string error;
    ASSERT_TRUE(kvreport::latency_of_file(d / "trace", &got, &error)) << error;
    EXPECT_GT(want.count, 1000u) << server.back();
    EXPECT_EQ(got.count, want.count) << server.back();
    EXPECT_EQ(got.p50, want.p50) << server.back();
    EXPECT_EQ(got.p90, want.p90) << server.back();
    EXPECT_EQ(got.p99, want.p99) << server.back();
    EXPECT_EQ(got.p999, want.p999) << server.back();
    EXPECT_EQ(got.max, want.max) << server.back();
    EXPECT_EQ(got.requests_per_s, want.requests_per_s) << server.back();
  }
}

// Every failure path leaves a complete trace: the end record says how, and
// what the judge had sent, checked and still held.  A crashing server's
// last answers may come with its hang-up, so those counts are ranges.
TEST(Recorder, EveryWayOfEndingFinishesTheTrace) {
  const struct {
    const char *name;
    std::vector<std::string> server;
    std::string w, a;
    int how;
    uint32_t sent_min, sent_max, checked_min, checked_max;
    const char *note;
  } runs[] = {
      {"crash",
       {KVBROKEN, "crash-at", "5"},
       workload(40, 0),
       answers(40),
       TRACE_END_FAILED,
       16,
       21,
       0,
       5,
       ""},
      {"wrong", {KVSERVER}, "0\nS a 1\nG a\n", "0 0\n0 0\n", TRACE_END_FAILED, 2, 2, 1, 1, ""},
      {"assertion",
       {KVSERVER},
       "0\nS a 1\nK \n",
       "0 0\n",
       TRACE_END_ASSERTION,
       1,
       1,
       0,
       0,
       "op == '\\n'"},
      {"timeout",
       {KVBROKEN, "no-flush"},
       workload(40, 0),
       answers(40),
       TRACE_END_TIMEOUT,
       16,
       16,
       0,
       0,
       ""},
  };
  for (const auto &c : runs) {
    TempDir d;
    Recorded r = judge_recorded(d, c.w, c.a, c.server);
    ASSERT_TRUE(r.loaded) << c.name << ": " << r.error;
    const kvreport::TraceEndState &e = r.trace.end;
    ASSERT_TRUE(e.present) << c.name;
    EXPECT_EQ(e.how, c.how) << c.name;
    EXPECT_GE(e.sent, c.sent_min) << c.name;
    EXPECT_LE(e.sent, c.sent_max) << c.name;
    EXPECT_GE(e.checked, c.checked_min) << c.name;
    EXPECT_LE(e.checked, c.checked_max) << c.name;
    EXPECT_EQ(e.waiting, e.checked) << c.name;
    EXPECT_EQ(e.note, c.note) << c.name;
    if (c.how != TRACE_END_ASSERTION) {
      EXPECT_EQ(e.verdict, r.judge.out) << c.name;
    }
    EXPECT_EQ(r.trace.send_ns.size(), e.sent) << c.name;
  }
}

// A partial response is left in the judge's buffer: the end record has it.
TEST(Recorder, EndStateHoldsTheBytesLeftInTheReadBuffer) {
  TempDir d;
  write_file(d / "srv",
             "#!/bin/sh\nhead -c 77 >/dev/null\nprintf '00000000 0 $$$'\nexec sleep 100\n");
  chmod((d / "srv").c_str(), 0755);
  Recorded r = judge_recorded(d, "0\nG a\n", "0 0\n", {d / "srv"});
  ASSERT_TRUE(r.loaded) << r.error;
  EXPECT_EQ(r.trace.end.how, TRACE_END_TIMEOUT);
  EXPECT_EQ(r.trace.end.left, "00000000 0 $$$");
  EXPECT_EQ(r.trace.stream, "00000000 0 $$$");
}

// A judge ended by SIGTERM finishes its trace and still dies of the signal.
TEST(Recorder, SignalFinishesTheTraceAndStillEndsTheJudge) {
  TempDir d;
  // The server tells when it has read both requests, so that both count as
  // sent whenever the signal comes, then stays silent.
  write_file(d / "srv", "#!/bin/sh\nhead -c 154 >/dev/null\necho $$ > started\nexec sleep 100\n");
  chmod((d / "srv").c_str(), 0755);
  write_file(d / "w", "0\nG a\nG b\n");
  write_file(d / "a", "0 0\n0 0\n");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (chdir(d.path.c_str()) < 0) _exit(126);
    setenv("KVPROOF_TRACE", (d / "trace").c_str(), 1);
    // The signal, not the time limit, must end the run, however slow the start.
    setenv("KVPROOF_TIME_LIMIT", "60", 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    signal(SIGTERM, SIG_DFL);
    execl(JUDGE, JUDGE, (d / "w").c_str(), (d / "a").c_str(), (d / "srv").c_str(), (char *)nullptr);
    _exit(127);
  }
  long long deadline = monotonic_ms() + 30000;
  while (!exists(d / "started") && monotonic_ms() < deadline) usleep(1000);
  ASSERT_TRUE(exists(d / "started"));
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // The judge leaves its server running on a signal, as it always has.
  long long until = monotonic_ms() + 30000;
  pid_t left = 0;
  while ((left = (pid_t)atol(read_file(d / "started").c_str())) <= 0 && monotonic_ms() < until)
    usleep(1000);
  if (left > 0) kill(left, SIGKILL);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  kvreport::Trace t;
  std::string error;
  ASSERT_TRUE(kvreport::read_trace(d / "trace", &t, &error)) << error;
  ASSERT_TRUE(t.end.present);
  EXPECT_EQ(t.end.how, TRACE_END_SIGNAL);
  EXPECT_EQ(t.end.note, "SIGTERM");
  EXPECT_EQ(t.end.sent, 2u);
}

// The server sees neither the variable nor the file's descriptor; without
// the variable nothing is written; a path that cannot be opened is said
// once and the verdict is the same.
TEST(Recorder, KeptFromTheServerAndHarmlessWhenOffOrBroken) {
  TempDir d;
  write_file(d / "srv",
             "#!/bin/sh\nls -l /proc/self/fd > fds\nenv > envs\nexec " KVSERVER " \"$@\"\n");
  chmod((d / "srv").c_str(), 0755);
  Recorded r = judge_recorded(d, workload(20, 10), answers(20), {d / "srv"});
  ASSERT_EQ(r.judge.exit_code(), 0) << r.judge.out << r.judge.err;
  ASSERT_TRUE(r.loaded);
  EXPECT_EQ(read_file(d / "envs").find("KVPROOF_TRACE"), std::string::npos);
  std::string fds = read_file(d / "fds");
  EXPECT_NE(fds.find("0 ->"), std::string::npos) << fds;
  // The record's own path: a descriptor the test runner left open may lie
  // under a directory whose name holds the word.
  EXPECT_EQ(fds.find(d / "trace"), std::string::npos) << fds;

  TempDir off;
  write_file(off / "w", "0\nS a 1\nG a\n");
  write_file(off / "a", "0 0\n0 0\n");
  Proc plain = run({JUDGE, off / "w", off / "a", KVSERVER}, off.path);
  Proc broken = run({JUDGE, off / "w", off / "a", KVSERVER}, off.path, 60,
                    {"KVPROOF_TRACE=" + off / "no/such/dir/trace"});
  char verdict[128];
  snprintf(verdict, sizeof verdict, MSG_SCORE MSG_WRONG_RES, 0.0, 1, 0, 1);
  EXPECT_EQ(plain.out, verdict);
  EXPECT_EQ(broken.out, plain.out);
  EXPECT_EQ(broken.exit_code(), plain.exit_code());
  EXPECT_NE(broken.err.find("KVPROOF_TRACE: cannot open " + off / "no/such/dir/trace"),
            std::string::npos)
      << broken.err;
  EXPECT_EQ(plain.err, "");
  // Only the case files: no trace appears without the variable.
  EXPECT_FALSE(exists(off / "trace"));
}
