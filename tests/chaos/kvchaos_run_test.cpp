// kvchaos_run_test.cpp -- kvchaos against real servers: the broken ones are
// caught with the evidence named, the correct ones pass, and the command
// line, the JSON history and a machine without ptrace behave as documented.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools_test_util.h"

namespace {

const std::string KVMINI_PY = std::string(EXAMPLES_DIR) + "/servers/kvmini.py";

Proc chaos(const TempDir &tmp, const std::vector<std::string> &options,
           const std::vector<std::string> &server, const std::vector<std::string> &wrapper = {},
           const std::vector<std::string> &env = {}) {
  std::vector<std::string> argv = wrapper;
  argv.push_back(KVCHAOS);
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("--");
  argv.insert(argv.end(), server.begin(), server.end());
  // Directories kept as evidence land in the test's own folder.
  std::vector<std::string> environment = env;
  environment.push_back("TMPDIR=" + tmp.path);
  return run(argv, "", 240, environment);
}

std::string seed_text(int seed) { return std::to_string(seed); }

// The kill count of a pass line ("kvchaos: pass: N ops, K kills (..."), -1
// when there is none.
long kills_in(const std::string &out) {
  size_t at = out.find("kvchaos: pass: ");
  size_t ops = at == std::string::npos ? at : out.find(" ops, ", at);
  return ops == std::string::npos ? -1 : strtol(out.c_str() + ops + 6, nullptr, 10);
}

// ---------------------------------------------------------------- what it catches

struct Broken {
  const char *name;
  std::vector<std::string> server;
  std::vector<std::string> options;
  const char *violation; // the head of the verdict line
  bool traced = false;   // caught surely only by system-call kills: skipped without ptrace
};

// Many system-call kills of a kind: each lands on a call where a fault that
// shows only between two calls of the server is exposed with a fair
// chance, so a hundred of them leave no room for a miss.
std::vector<std::string> syscall_kills(const char *kind) {
  return {"--ops", "5000", "--kills", "100", "--kill-kinds", kind, "--aim-every", "0"};
}

TEST(KvchaosCatches, AnsweringBeforeLoggingInNineteenOfTwentySeeds) {
  TempDir tmp;
  int caught = 0;
  std::string misses;
  for (int seed = 1; seed <= 20; seed++) {
    Proc p = chaos(tmp, {"--quiet", "--seed", seed_text(seed)}, {KVLAZY, "respond-then-log"});
    if (p.exit_code() == 1 &&
        p.out.find("kvchaos: VIOLATION (lost write): key ") != std::string::npos)
      caught++;
    else
      misses += "seed " + seed_text(seed) + ": " + p.out + p.err;
  }
  EXPECT_GE(caught, 19) << misses;
}

// One run of server with its single kill placed after a response's write.
Proc kill_after_response(const TempDir &tmp, int seed, const std::vector<std::string> &server) {
  return chaos(tmp,
               {"--ops", "2000", "--kills", "1", "--pauses", "0", "--kill-kinds",
                "syscall-response", "--seed", seed_text(seed)},
               server);
}

TEST(KvchaosCatches, OneSyscallKillAfterTheResponseAlwaysCatchesAnsweringBeforeLogging) {
  // The kill lands after the response's write returns and before the log
  // write is entered, whatever the timing: every seed must catch it.
  TempDir tmp;
  for (int seed = 1; seed <= 10; seed++) {
    SCOPED_TRACE("seed " + seed_text(seed));
    Proc p = kill_after_response(tmp, seed, {KVLAZY, "respond-then-log"});
    if (p.err.find("tracing unavailable") != std::string::npos) GTEST_SKIP() << p.err;
    EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
    EXPECT_NE(p.out.find("kill 1 (syscall-response, armed at op "), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("VIOLATION (lost write)"), std::string::npos) << p.out;
  }
}

TEST(KvchaosCatches, AServerThatAnswersFromAForkedChildIsTracedThere) {
  // sh forks the server and waits for it: the response writes come from a
  // child of the traced process.
  TempDir tmp;
  for (int seed = 1; seed <= 3; seed++) {
    SCOPED_TRACE("seed " + seed_text(seed));
    Proc p =
        kill_after_response(tmp, seed, {"sh", "-c", KVLAZY " respond-then-log \"$0\"; exit 0"});
    if (p.err.find("tracing unavailable") != std::string::npos) GTEST_SKIP() << p.err;
    EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
    EXPECT_NE(p.out.find("VIOLATION (lost write)"), std::string::npos) << p.out;
  }
}

TEST(KvchaosCatches, EveryBrokenServer) {
  const std::vector<Broken> table = {
      {"stdio log never flushed", {KVLAZY, "unflushed-log"}, {}, "VIOLATION (lost write)"},
      {"log written every 100th request",
       {KVBROKEN, "log-every-100"},
       {},
       "VIOLATION (lost write)"},
      {"keeps nothing", {KVBROKEN, "not-durable"}, {}, "VIOLATION (lost write)"},
      {"forgets deletions", {KVBROKEN, "forget-delete"}, {}, "VIOLATION (lost write)"},
      {"keeps its store in plain mode",
       {"sh", "-c", "exec " KVSERVER " 1"},
       {"--plain"},
       "VIOLATION (kept in plain mode)"},
      {"numbers responses from 0 after a restart",
       {KVBROKEN, "seq-from-zero"},
       {},
       "VIOLATION (invalid seq)"},
      // Without kills: a kill could take seq 50 with it while in flight.
      {"a wrong res",
       {KVBROKEN, "flip-res", "50"},
       {"--kills", "0"},
       "VIOLATION (wrong response): the response to "},
      {"ends by itself",
       {KVBROKEN, "crash-at", "50"},
       {"--kills", "0"},
       "VIOLATION (server ended): the server exited with status 3"},
      {"never flushes its responses",
       {KVBROKEN, "no-flush"},
       {"--stall-ms", "300"},
       "VIOLATION (stall)"},
      {"answers reads with writes it has not logged yet",
       {KVRISK, "dirty-read"},
       syscall_kills("syscall-response"),
       "VIOLATION (lost write)",
       true},
      {"logs a batch's writes by key",
       {KVRISK, "reorder-log"},
       syscall_kills("syscall-any"),
       "VIOLATION (",
       true},
      {"writes its log line in two writes",
       {KVRISK, "split-log"},
       syscall_kills("syscall-any"),
       "VIOLATION (",
       true},
  };
  TempDir tmp;
  for (const Broken &b : table)
    for (int seed = 1; seed <= 3; seed++) {
      SCOPED_TRACE(std::string(b.name) + ", seed " + seed_text(seed));
      std::vector<std::string> options = b.options;
      options.insert(options.end(), {"--quiet", "--seed", seed_text(seed)});
      Proc p = chaos(tmp, options, b.server);
      if (b.traced && p.err.find("tracing unavailable") != std::string::npos) continue;
      EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
      EXPECT_NE(p.out.find(std::string("kvchaos: ") + b.violation), std::string::npos)
          << p.out << p.err;
      EXPECT_NE(p.out.find("kvchaos: the server's directory is kept: " + tmp.path),
                std::string::npos)
          << p.out;
    }
}

TEST(KvchaosCatches, AKillAimedAtSeq10000CatchesARewriteInPlace) {
  // rewrite-in-place empties its file at seq 10000 and writes the store
  // back line by line.  The aimed kill lands on the n-th system call after
  // seq 10000 is sent alone (n from the seed, in the JSON): the read that
  // takes it, the log write, then the truncation.  From n = 3 on the file
  // has been emptied and not yet refilled.
  TempDir tmp;
  int aimed_late = 0;
  for (int seed = 1; seed <= 6; seed++) {
    SCOPED_TRACE("seed " + seed_text(seed));
    std::string json = tmp / ("h" + seed_text(seed) + ".json");
    Proc p = chaos(tmp,
                   {"--quiet", "--ops", "10100", "--kills", "0", "--pauses", "0", "--seed",
                    seed_text(seed), "--json", json},
                   {KVRISK, "rewrite-in-place"});
    if (p.err.find("tracing unavailable") != std::string::npos) GTEST_SKIP() << p.err;
    Proc n = run_python("import json,sys\n"
                        "h=json.load(open(sys.argv[1]))\n"
                        "print([e['param'] for e in h['events'] if e.get('aimed_at') == 10000 and "
                        "e['kind'] == 'syscall-any'][0])\n",
                        json);
    ASSERT_EQ(n.exit_code(), 0) << n.err << p.out;
    if (atoi(n.out.c_str()) < 3) continue;
    aimed_late++;
    EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
    EXPECT_NE(p.out.find("VIOLATION (lost write)"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("after kill 2 (right after "), std::string::npos) << p.out;
  }
  EXPECT_GE(aimed_late, 1);
}

TEST(KvchaosCatches, AReadThatReportedAWriteLostNamesTheRead) {
  // dirty-read answers the G's of a batch before it logs the batch's
  // writes: a kill in between loses a write that an acknowledged G
  // reported, and the evidence says so.
  TempDir tmp;
  std::vector<std::string> options = syscall_kills("syscall-response");
  options.push_back("--quiet");
  Proc p = chaos(tmp, options, {KVRISK, "dirty-read"});
  if (p.err.find("tracing unavailable") != std::string::npos) GTEST_SKIP() << p.err;
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  for (const char *part :
       {"VIOLATION (lost write): key k", "(it was not answered, but the G at seq ",
        ": the write was lost", ", and the answers demand every request through seq "})
    EXPECT_NE(p.out.find(part), std::string::npos) << part << "\n" << p.out;
}

TEST(KvchaosCatches, LostWriteEvidenceNamesKeyValuesKillAndSeqs) {
  // The server answers before it logs, so some kill lands between the two.
  // Which kill, and whether the lost write is an S or a D, depends on where
  // the moment kills land: the evidence is checked, not the kill.
  TempDir tmp;
  Proc p = chaos(tmp, {}, {KVLAZY, "respond-then-log"});
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  size_t at = p.out.find("VIOLATION");
  ASSERT_NE(at, std::string::npos) << p.out;
  std::string v = p.out.substr(at);
  for (const char *part :
       {"VIOLATION (lost write): key k", "after the restart, but the acknowledged ",
        ": the write was lost", "\n  after kill ", "answered through seq ", " were in flight"})
    EXPECT_NE(v.find(part), std::string::npos) << part << "\n" << v;
}

TEST(KvchaosMessages, AServerThatKeptNothingIsSaidToHoldNothing) {
  TempDir tmp;
  Proc p = chaos(tmp, {"--quiet"}, {KVBROKEN, "not-durable"});
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find("\n  the keys read back hold nothing: the server kept none of the requests "
                       "sent to it\n"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(p.out.find("after seq 0"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("seq -1"), std::string::npos) << p.out;
}

TEST(KvchaosMessages, EveryViolationEndsWithItsUsualCauseAndTheCommandThatReplaysIt) {
  // The server's command is a shell string with quotes and spaces, and the
  // options are none of the defaults: the replay line must give all of it
  // back to a shell, which must find the same violation.
  TempDir tmp;
  const std::vector<std::string> server = {"sh", "-c", "exec " KVBROKEN " flip-res 50 \"$0\""};
  const std::vector<std::string> options = {
      "--quiet", "--seed", "5", "--ops", "300", "--kills", "0", "--mix", "S=3,G=2", "--keys", "7"};
  Proc p = chaos(tmp, options, server);
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  const std::string cause = "\nkvchaos: this usually means: the answer is not what applying";
  EXPECT_NE(p.out.find(cause), std::string::npos) << p.out;
  size_t at = p.out.find("\nkvchaos: replay: ");
  ASSERT_NE(at, std::string::npos) << p.out;
  std::string line = p.out.substr(at + 18);
  ASSERT_EQ(line.back(), '\n');
  line.pop_back();
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_EQ(line,
            std::string(KVCHAOS) +
                " --seed 5 --ops 300 --keys 7 --mix S=3,G=2 --kills 0 -- sh -c 'exec " KVBROKEN
                " flip-res 50 \"$0\"'");
  Proc again = run({"sh", "-c", line}, "", 120, {"TMPDIR=" + tmp.path});
  EXPECT_EQ(again.exit_code(), 1) << again.out << again.err;
  std::string head = p.out.substr(0, p.out.find('\n'));
  EXPECT_NE(again.out.find(head), std::string::npos) << head << "\n" << again.out;
}

TEST(KvchaosMessages, BytesOfABadResponseAreQuotedInCEscapes) {
  // nopad writes short values unpadded: the 44 bytes cut from its stream
  // hold a newline where no newline belongs.
  TempDir tmp;
  Proc p = chaos(tmp, {"--quiet", "--kills", "0", "--ops", "100"}, {KVFAULT_NOPAD});
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  size_t at = p.out.find("VIOLATION (invalid response): the server wrote a response line whose "
                         "byte 43 is not a newline: \"");
  ASSERT_NE(at, std::string::npos) << p.out;
  std::string quoted = p.out.substr(at, p.out.find('\n', at) - at);
  EXPECT_NE(quoted.find("\\n"), std::string::npos) << quoted;
  EXPECT_EQ(quoted.back(), '"') << quoted;
}

TEST(KvchaosMessages, ARelativePathIsExplainedForWhatItNamesWhereTheServerRuns) {
  const std::string build = std::string(KVSERVER).substr(0, std::string(KVSERVER).rfind('/'));
  char real[4096];
  ASSERT_NE(realpath(EXAMPLES_DIR, real), nullptr);
  const std::string examples = real;
  struct Case {
    std::vector<std::string> server;
    std::string cwd;
    int exit;
    std::string hint;
  };
  const std::vector<Case> table = {
      {{"kvserver"},
       build,
       2,
       "a name without a slash is looked up along PATH, not in the current directory: give "
       "./kvserver for the file "},
      {{"./no/such/server"},
       build,
       2,
       "\n  ./no/such/server was taken from the current directory " + build +
           ", where there is no such file"},
      {{"python3", "servers/kvmini.py"},
       examples,
       1,
       "\n  the argument servers/kvmini.py names " + examples +
           "/servers/kvmini.py here, but the server runs in "},
  };
  TempDir tmp;
  for (const Case &c : table) {
    SCOPED_TRACE(c.server.back());
    std::vector<std::string> argv = {KVCHAOS, "--quiet", "--ops", "100", "--"};
    argv.insert(argv.end(), c.server.begin(), c.server.end());
    Proc p = run(argv, c.cwd, 120, {"TMPDIR=" + tmp.path});
    EXPECT_EQ(p.exit_code(), c.exit) << p.out << p.err;
    EXPECT_NE((p.out + p.err).find(c.hint), std::string::npos) << p.out << p.err;
  }
}

// ---------------------------------------------------------------- what it passes

TEST(KvchaosPasses, ReferenceAndExampleServers) {
  struct Correct {
    std::vector<std::string> server;
    std::string mode, ops;
  };
  // The default run, but kvmini.py runs a shorter workload: its hundred
  // seeds of the default are left to tests/chaos/hundred.sh.
  const std::vector<Correct> table = {
      {{KVSERVER}, "--durable", "30000"},
      {{KVSERVER}, "--plain", "30000"},
      {{KVMINI}, "--durable", "30000"},
      {{KVMINI}, "--plain", "30000"},
      {{"python3", KVMINI_PY}, "--durable", "2000"},
      // Answers a G before earlier writes of other keys: allowed.
      {{KVRISK, "early-read"}, "--durable", "30000"},
  };
  TempDir tmp;
  // The stall limit is a liveness guess, not part of what is checked here:
  // a traced Python server on one busy CPU can go quiet for seconds, so it
  // is set far above any such pause.
  for (const Correct &t : table)
    for (int seed = 1; seed <= 3; seed++) {
      SCOPED_TRACE(t.server.back() + " " + t.mode + ", seed " + seed_text(seed));
      Proc p = chaos(
          tmp,
          {t.mode, "--quiet", "--seed", seed_text(seed), "--stall-ms", "60000", "--ops", t.ops},
          t.server);
      EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
      EXPECT_NE(p.out.find("kvchaos: pass: " + t.ops + " ops, "), std::string::npos) << p.out;
      // 20 planned, and past seq 10000 the kills aimed at each multiple of it.
      if (t.ops == "30000")
        EXPECT_GE(kills_in(p.out), 24) << p.out;
      else
        EXPECT_EQ(kills_in(p.out), 20) << p.out;
    }
}

TEST(KvchaosPasses, ThousandKillsWithEveryKindOfKill) {
  TempDir tmp;
  Proc p =
      chaos(tmp, {"--quiet", "--ops", "50000", "--kills", "500", "--pauses", "20"}, {KVSERVER});
  ASSERT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_GE(kills_in(p.out), 500) << p.out;
  for (const char *kind : {" moment,", " ack,", " syscall-response,", " syscall-any)"})
    EXPECT_EQ(p.out.find(std::string(" 0") + kind), std::string::npos) << kind << ": " << p.out;
  EXPECT_NE(p.out.find(", 20 pauses, "), std::string::npos) << p.out;
}

// Live processes whose command line holds marker.
int processes_with(const std::string &marker) {
  int n = 0;
  DIR *d = opendir("/proc");
  while (struct dirent *e = d ? readdir(d) : nullptr) {
    if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
    std::string cmd = read_file(std::string("/proc/") + e->d_name + "/cmdline");
    std::string stat = read_file(std::string("/proc/") + e->d_name + "/stat");
    size_t paren = stat.rfind(')');
    bool zombie = paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'Z';
    if (!zombie && cmd.find(marker) != std::string::npos) n++;
  }
  if (d) closedir(d);
  return n;
}

TEST(KvchaosPasses, WhatEscapesTheProcessGroupIsKilledAtEveryKill) {
  // A child in a session of its own keeps the response pipe open: the kill
  // must reach it, or the drain would wait for an end that never comes.
  TempDir tmp;
  std::string marker = std::to_string(900000 + getpid() % 99999);
  Proc p = chaos(tmp, {"--quiet", "--kills", "5", "--ops", "2000"},
                 {"sh", "-c", "setsid sleep " + marker + " & exec " KVSERVER " \"$0\""});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("kvchaos: pass: 2000 ops, 5 kills"), std::string::npos) << p.out;
  EXPECT_EQ(processes_with(std::string("sleep\0", 6) + marker), 0);
}

// ---------------------------------------------------------------- seeds, JSON, tracing

// The kill and pause plan of a run: each kill line up to its moment (its
// kind and the op that arms it), then every pause line.  The kills and the
// pauses each keep their order; how the two interleave in the output
// depends on when a moment kill lands, so they are listed apart.
std::string plan_of(const std::string &out) {
  std::istringstream in(out);
  std::string line, kills, pauses;
  while (std::getline(in, line)) {
    if (line.rfind("kill ", 0) == 0)
      kills += line.substr(0, line.find(')') + 1) + "\n";
    else if (line.rfind("pause ", 0) == 0)
      pauses += line + "\n";
  }
  return kills + pauses;
}

// A stop signal from the caller ends the run cleanly: the server is killed,
// its directory removed, and kvchaos ends by the same signal.  The server
// here ignores its input and every signal it can, and would run for ten
// minutes.  env gives kvchaos SIGINT at its default: a shell without job
// control starts a background job with SIGINT ignored.
TEST(KvchaosPasses, AStopSignalLeavesNoServerAndNoDirectory) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    TempDir tmp;
    std::string pidfile = tmp / "server.pid";
    const std::string script =
        "env --default-signal=INT \"$0\" --no-trace --stall-ms 600000 -- /bin/sh -c "
        "'trap \"\" INT TERM HUP; echo $$ > \"$PIDFILE\"; exec sleep 600' >/dev/null 2>&1 & "
        "pid=$!\n"
        "while [ ! -s \"$PIDFILE\" ]; do sleep 0.01; done\n"
        "kill -" +
        std::to_string(sig) + " $pid; wait $pid; echo \"status $?\"";
    Proc p = run({"/bin/sh", "-c", script, KVCHAOS}, "", 120,
                 {"TMPDIR=" + tmp.path, "PIDFILE=" + pidfile});
    EXPECT_EQ(p.out, "status " + std::to_string(128 + sig) + "\n") << p.err;
    pid_t server = (pid_t)atol(read_file(pidfile).c_str());
    ASSERT_GT(server, 0);
    // kill_server reaps what it killed before kvchaos ends, so the pid is gone.
    std::string stat = read_file("/proc/" + std::to_string(server) + "/stat");
    size_t paren = stat.rfind(')');
    EXPECT_TRUE(stat.empty() || (paren != std::string::npos && stat[paren + 2] == 'Z'))
        << "the server outlived kvchaos: " << stat;
    DIR *d = opendir(tmp.path.c_str());
    ASSERT_NE(d, nullptr);
    std::vector<std::string> left;
    while (struct dirent *e = readdir(d))
      if (std::string(e->d_name).rfind("kvchaos-", 0) == 0) left.push_back(e->d_name);
    closedir(d);
    EXPECT_TRUE(left.empty()) << "left behind: " << left[0];
  }
}

TEST(KvchaosSeeds, TheSameSeedReplaysTheSamePlan) {
  TempDir tmp;
  // Short of seq 10000: a kill aimed there is planned at run time.
  Proc a = chaos(tmp, {"--seed", "7", "--ops", "2000"}, {KVSERVER});
  Proc b = chaos(tmp, {"--seed", "7", "--ops", "2000"}, {KVSERVER});
  Proc c = chaos(tmp, {"--seed", "8", "--ops", "2000"}, {KVSERVER});
  ASSERT_EQ(a.exit_code(), 0) << a.out << a.err;
  std::string plan = plan_of(a.out);
  EXPECT_NE(plan.find("kill 20 ("), std::string::npos) << plan;
  EXPECT_NE(plan.find("pause 4: "), std::string::npos) << plan;
  EXPECT_EQ(plan, plan_of(b.out));
  EXPECT_NE(plan, plan_of(c.out));
}

// Reads a JSON history through python3: verdict, kills, kinds of the events,
// the violation's kind and whether its key is set.
std::string json_summary(const std::string &path) {
  Proc p = run_python(
      "import json,sys\n"
      "h=json.load(open(sys.argv[1]))\n"
      "ev=[e['event'] for e in h['events']]\n"
      "print(h['verdict'], h['kills'], h['tracing'], ev.count('kill'), ev.count('pause'))\n"
      "v=h.get('violation')\n"
      "if v: print(v['kind'], v['key'] is not None, v['lost_seq'] >= 0, "
      "h['events'][-1]['decided'])\n",
      path);
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  return p.out;
}

TEST(KvchaosJson, HistoryOfKillsAndTheVerdict) {
  TempDir tmp;
  Proc pass = chaos(tmp, {"--quiet", "--ops", "2000", "--json", tmp / "pass.json"}, {KVSERVER});
  ASSERT_EQ(pass.exit_code(), 0) << pass.err;
  EXPECT_EQ(json_summary(tmp / "pass.json"), "pass 20 True 20 4\n");
  Proc fail = chaos(tmp, {"--quiet", "--json", tmp / "fail.json"}, {KVLAZY, "respond-then-log"});
  ASSERT_EQ(fail.exit_code(), 1) << fail.err;
  // Which kill first catches the lost write depends on where the moment
  // kills land, so the count is checked against the events, not fixed.
  std::string summary = json_summary(tmp / "fail.json");
  int kills = -1, kill_events = -1, pauses = -1;
  char tracing[8] = "";
  ASSERT_EQ(
      sscanf(summary.c_str(), "violation %d %7s %d %d", &kills, tracing, &kill_events, &pauses), 4)
      << summary;
  EXPECT_GE(kills, 1);
  EXPECT_LE(kills, 20);
  EXPECT_EQ(kill_events, kills);
  EXPECT_STREQ(tracing, "True");
  EXPECT_NE(summary.find("\nlost write True True None\n"), std::string::npos) << summary;
}

TEST(KvchaosTracing, MachineThatForbidsPtraceGetsAckKillsInstead) {
  TempDir tmp;
  // The leak checker of a sanitizer build stops the process with ptrace at
  // exit, which the filter forbids as well.
  Proc p = chaos(tmp, {"--json", tmp / "h.json"}, {KVSERVER}, {NO_PTRACE},
                 {"ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(
      p.err.find("kvchaos: tracing unavailable (ptrace(PTRACE_TRACEME): Operation not permitted): "
                 "system-call kill points become ack kills"),
      std::string::npos)
      << p.err;
  EXPECT_NE(p.out.find("tracing off"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find(" 0 syscall-response, 0 syscall-any), "), std::string::npos) << p.out;
  EXPECT_EQ(json_summary(tmp / "h.json"), "pass 20 False 20 4\n");
}

// ---------------------------------------------------------------- the example servers' torn last
// line

// Runs argv in cwd with input on its standard input; its standard output.
std::string run_with_input(const std::vector<std::string> &argv, const std::string &cwd,
                           const std::string &input) {
  SpawnOptions options;
  options.cwd = cwd;
  options.search_path = true;
  PipedRun r;
  EXPECT_TRUE(run_piped(argv[0], argv, options, &input, 60000, &r)) << strerror(errno);
  EXPECT_FALSE(r.timed_out) << r.err;
  return r.out;
}

std::string request(unsigned seq, char op, const std::string &key, const std::string &value) {
  char line[80];
  snprintf(line, sizeof line, "%08x %c %-32s %-32s\n", seq, op, key.c_str(), value.c_str());
  std::string s(line);
  for (size_t i = 11; i < 76; i++)
    if (s[i] == ' ' && i != 43) s[i] = '$';
  return s;
}

TEST(ExampleServers, TornLastLogLineIsCutOffBeforeAppending) {
  // A kill inside a log write that crosses a page boundary leaves a short
  // last line.  The lines appended after it must still replay.
  const std::string a = request(0, 'S', "a", "va"), b = request(2, 'S', "b", "vb");
  const std::string torn = request(1, 'S', "c", "vc").substr(0, 56);
  for (const std::vector<std::string> &server :
       std::vector<std::vector<std::string>>{{KVMINI, "1"}, {"python3", KVMINI_PY, "1"}}) {
    SCOPED_TRACE(server.size() == 2 ? "kvmini.c" : "kvmini.py");
    TempDir dir;
    write_file(dir / "kv-ox.dat", a + torn);
    std::string stored = run_with_input(server, dir.path, b);
    ASSERT_EQ(stored.size(), 44u) << stored;
    std::string got =
        run_with_input(server, dir.path, request(3, 'G', "a", "") + request(4, 'G', "b", ""));
    EXPECT_EQ(got, "00000003 1 va" + std::string(30, '$') + "\n00000004 1 vb" +
                       std::string(30, '$') + "\n");
    EXPECT_EQ(read_file(dir / "kv-ox.dat"), a + b);
  }
}

// ---------------------------------------------------------------- command line

TEST(KvchaosCommandLine, UsageErrorsExitTwo) {
  const std::vector<std::vector<std::string>> table = {
      {"--ops", "x", "--", KVSERVER},
      {"--aim-every", "50", "--", KVSERVER},
      {"--ops", "-1", "--", KVSERVER},
      {"--keys", "0", "--", KVSERVER},
      {"--durable", "--plain", "--", KVSERVER},
      {"--dist", "zipf:0", "--", KVSERVER},
      {"--mix", "S=0,G=0", "--", KVSERVER},
      {"--mix", "X=1", "--", KVSERVER},
      {"--bogus", "--", KVSERVER},
      {"--seed"},
      {"--ops", "10"},
      {"--", "/nonexistent/server"},
  };
  TempDir tmp;
  for (const auto &args : table) {
    std::vector<std::string> argv = {KVCHAOS};
    argv.insert(argv.end(), args.begin(), args.end());
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    Proc p = run(argv, "", 60, {"TMPDIR=" + tmp.path});
    EXPECT_EQ(p.exit_code(), 2) << p.out << p.err;
    EXPECT_EQ(p.err.rfind("kvchaos: ", 0), 0u) << p.err;
  }
}

TEST(KvchaosCommandLine, HelpAndVersion) {
  Proc v = run({KVCHAOS, "--version"});
  EXPECT_EQ(v.exit_code(), 0);
  EXPECT_EQ(v.out, std::string("kvproof ") + KVPROOF_VERSION + "\n");
  Proc h = run({KVCHAOS, "--help"});
  EXPECT_EQ(h.exit_code(), 0);
  EXPECT_EQ(h.out.rfind("Usage: kvchaos [options] -- SERVER [ARGS...]\n", 0), 0u) << h.out;
}

} // namespace
