// kvchaos_power_test.cpp -- power cuts and failing disks against real
// servers: each behaviour server of examples/servers/power is told apart
// as it should be, the evidence names the file and its last sync, the
// engines get their published verdicts, and the tracer's new stops (a
// server's own long start, responses through splice) behave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools_test_util.h"

namespace {

const std::string SERVERS = SERVERS_DIR;

std::string power(const std::string &behaviour) { return SERVERS + "/kvpower-" + behaviour; }

Proc chaos(const TempDir &tmp, const std::vector<std::string> &options,
           const std::vector<std::string> &server, const std::vector<std::string> &env = {},
           const std::vector<std::string> &wrapper = {}) {
  std::vector<std::string> argv = wrapper;
  argv.push_back(KVCHAOS);
  // 2000 ops unless a test says otherwise: a syncing server pays a sync
  // per request, and the default run's 30000 would take minutes here.
  argv.insert(argv.end(), {"--ops", "2000"});
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("--");
  argv.insert(argv.end(), server.begin(), server.end());
  std::vector<std::string> environment = env;
  environment.push_back("TMPDIR=" + tmp.path);
  return run(argv, "", 240, environment);
}

struct Behaviour {
  const char *name;
  std::vector<std::string> server;
  std::vector<std::string> options;
  std::vector<std::string> env;
};

// The faulty behaviours, each with the option that shows its fault.
std::vector<Behaviour> faulty() {
  return {
      {"never syncs", {power("nosync")}, {"--power-loss"}, {}},
      {"renames an unsynced temporary file", {power("unsynced-rename")}, {"--power-loss"}, {}},
      {"never syncs the directory", {power("no-dirsync")}, {"--power-loss=strict"}, {}},
      {"ignores EIO", {power("ignore-eio")}, {"--io-errors", "3"}, {}},
  };
}

TEST(KvchaosPowerLoss, EachFaultyBehaviourIsCaughtInNineteenOfTwentySeeds) {
  TempDir tmp;
  for (const Behaviour &b : faulty()) {
    SCOPED_TRACE(b.name);
    int caught = 0;
    std::string misses;
    for (int seed = 1; seed <= 20; seed++) {
      std::vector<std::string> options = b.options;
      options.insert(options.end(), {"--quiet", "--seed", std::to_string(seed)});
      Proc p = chaos(tmp, options, b.server, b.env);
      if (p.exit_code() == 1 && p.out.find("kvchaos: VIOLATION (") != std::string::npos)
        caught++;
      else
        misses += "seed " + std::to_string(seed) + ": " + p.out + p.err;
    }
    EXPECT_GE(caught, 19) << misses;
  }
}

// The correct behaviours, with the mode each must pass; the hundred seeds
// of each are in power_hundred.sh (make test-long).
std::vector<Behaviour> correct() {
  return {
      {"syncs by the book, strict", {power("sync")}, {"--power-loss=strict"}, {}},
      {"syncs by the book, with disk errors",
       {power("sync")},
       {"--power-loss=strict", "--io-errors", "3"},
       {}},
      {"never syncs the directory, relaxed", {power("no-dirsync")}, {"--power-loss"}, {}},
      {"writes through O_DSYNC", {power("odsync")}, {"--power-loss=strict"}, {}},
      {"a shared mapping with msync", {power("msync")}, {"--power-loss=strict"}, {}},
      {"exits on EIO", {power("exit-on-eio")}, {"--io-errors", "3"}, {}},
      {"KVSERVER_SYNC=1 kvserver", {KVSERVER}, {"--power-loss=strict"}, {"KVSERVER_SYNC=1"}},
  };
}

TEST(KvchaosPowerLoss, CorrectBehavioursPass) {
  TempDir tmp;
  for (const Behaviour &b : correct())
    for (int seed = 1; seed <= 2; seed++) {
      SCOPED_TRACE(std::string(b.name) + ", seed " + std::to_string(seed));
      std::vector<std::string> options = b.options;
      options.insert(options.end(), {"--quiet", "--seed", std::to_string(seed)});
      Proc p = chaos(tmp, options, b.server, b.env);
      EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
      EXPECT_NE(p.out.find("kvchaos: pass: 2000 ops, "), std::string::npos) << p.out;
    }
}

TEST(KvchaosPowerLoss, EvidenceNamesTheFileItsLastSyncAndTheLostAnswer) {
  TempDir tmp;
  Proc p = chaos(tmp, {"--power-loss", "--json", tmp / "h.json"}, {KVSERVER});
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find(", power cut, read back "), std::string::npos) << p.out;
  size_t at = p.out.find("VIOLATION (lost write)");
  ASSERT_NE(at, std::string::npos) << p.out;
  std::string v = p.out.substr(at);
  for (const char *part : {" was a power cut: kv-ox.dat had not been synced since the run began; "
                           "the ",
                           " was acknowledged and lost\n"})
    EXPECT_NE(v.find(part), std::string::npos) << part << "\n" << v;
  // The JSON has, for the cut, the bytes of the log that it kept and dropped.
  Proc j = run_python("import json,sys\n"
                      "h=json.load(open(sys.argv[1]))\n"
                      "k=[e for e in h['events'] if e['event']=='kill'][-1]\n"
                      "f=[c for c in k['power_cut'] if c['file']=='kv-ox.dat'][0]\n"
                      "print(h['power_loss'], h['power_cuts'], f['bytes_kept'], "
                      "f['bytes_dropped'] > 0, f['synced_at_seq'], f['name_lost'])\n",
                      tmp / "h.json");
  ASSERT_EQ(j.exit_code(), 0) << j.err;
  EXPECT_EQ(j.out, "relaxed 1 0 True -1 False\n");
}

TEST(KvchaosPowerLoss, AServerThatExitsOnEioIsStartedAgainAfterAPowerCut) {
  TempDir tmp;
  Proc p = chaos(tmp, {"--io-errors", "3", "--seed", "1"}, {power("exit-on-eio")});
  ASSERT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("disk error 1: the "), std::string::npos) << p.out;
  EXPECT_NE(p.out.find(" (exit, armed at op "), std::string::npos) << p.out;
  EXPECT_NE(p.out.find(" after disk error 1: answered through seq "), std::string::npos) << p.out;
}

TEST(KvchaosPowerLoss, IgnoringEioNamesTheErrorAndTheLostAnswer) {
  TempDir tmp;
  Proc p = chaos(tmp, {"--io-errors", "3", "--quiet"}, {power("ignore-eio")});
  ASSERT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find("VIOLATION (lost write)"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find(" was a power cut after disk error "), std::string::npos) << p.out;
  EXPECT_NE(p.out.find(" was acknowledged and lost"), std::string::npos) << p.out;
}

TEST(KvchaosPowerLoss, ADiskErrorAfterTheLastKillStillGetsItsPowerCut) {
  // No kill is planned: the error's power cut comes at the end of the
  // workload, before the server's next snapshot (every 64 changes) can
  // hide the line it lost.
  TempDir tmp;
  for (int seed = 1; seed <= 3; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<std::string> options = {"--ops",       "50",    "--kills", "0",
                                        "--io-errors", "1",     "--keys",  "100000",
                                        "--mix",       "S=100", "--seed",  std::to_string(seed)};
    Proc p = chaos(tmp, options, {power("ignore-eio")});
    EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
    EXPECT_NE(p.out.find("kill 1 (final, armed at op 50) at the end of the workload, after disk "
                         "error 1: "),
              std::string::npos)
        << p.out;
    EXPECT_NE(p.out.find("VIOLATION (lost write)"), std::string::npos) << p.out;
    Proc q = chaos(tmp, options, {power("sync")});
    EXPECT_EQ(q.exit_code(), 0) << q.out << q.err;
  }
}

TEST(KvchaosPowerLoss, WithoutATracerItStopsWithAClearError) {
  TempDir tmp;
  for (const char *option : {"--power-loss", "--io-errors"}) {
    SCOPED_TRACE(option);
    std::vector<std::string> options = {option};
    if (std::string(option) == "--io-errors") options.push_back("2");
    Proc p = chaos(tmp, options, {KVSERVER}, {"ASAN_OPTIONS=detect_leaks=0"}, {NO_PTRACE});
    EXPECT_EQ(p.exit_code(), 2) << p.out << p.err;
    EXPECT_NE(p.err.find(std::string("kvchaos: ") + option +
                         " needs to trace the server's calls on its files, and tracing is "
                         "unavailable here (ptrace(PTRACE_TRACEME): Operation not permitted)"),
              std::string::npos)
        << p.err;
    options.push_back("--no-trace");
    Proc q = chaos(tmp, options, {KVSERVER});
    EXPECT_EQ(q.exit_code(), 2) << q.out << q.err;
    EXPECT_NE(q.err.find(std::string("kvchaos: ") + option +
                         " needs the tracer: it cannot go with --no-trace"),
              std::string::npos)
        << q.err;
  }
  Proc bad = chaos(tmp, {"--power-loss=sometimes"}, {KVSERVER});
  EXPECT_EQ(bad.exit_code(), 2);
  EXPECT_NE(bad.err.find("bad value 'sometimes' for --power-loss: expected relaxed or strict"),
            std::string::npos)
      << bad.err;
}

// ---------------------------------------------------------------- the engines

struct Engine {
  const char *name;
  bool built;
  const char *program;
  std::vector<std::string> args;
  const char *verdicts; // without --power-loss, relaxed, strict: p pass, f fail
};

TEST(KvchaosEngines, VerdictsWithoutPowerLossRelaxedAndStrict) {
  const std::vector<Engine> table = {
      {"SQLite WAL synchronous=FULL", KVSQLITE_BUILT, "kvsqlite", {"full"}, "ppp"},
      {"SQLite WAL synchronous=NORMAL", KVSQLITE_BUILT, "kvsqlite", {"normal"}, "pff"},
      {"SQLite WAL synchronous=OFF", KVSQLITE_BUILT, "kvsqlite", {"off"}, "pff"},
      {"LMDB default", KVLMDB_BUILT, "kvlmdb", {"default"}, "ppf"},
      {"LMDB MDB_NOSYNC", KVLMDB_BUILT, "kvlmdb", {"nosync"}, "pff"},
      {"LMDB MDB_WRITEMAP|MDB_MAPASYNC", KVLMDB_BUILT, "kvlmdb", {"writemap"}, "pff"},
  };
  TempDir tmp;
  std::string skipped;
  for (const Engine &e : table) {
    if (!e.built) {
      skipped += std::string(e.program) +
                 " is not built (its engine's Debian -dev package was "
                 "not found at configure time): " +
                 e.name + " skipped; ";
      continue;
    }
    std::vector<std::string> server = {SERVERS + "/" + e.program};
    server.insert(server.end(), e.args.begin(), e.args.end());
    const std::vector<std::string> modes[3] = {{}, {"--power-loss"}, {"--power-loss=strict"}};
    for (int m = 0; m < 3; m++) {
      SCOPED_TRACE(std::string(e.name) + (m == 0 ? "" : m == 1 ? ", relaxed" : ", strict"));
      std::vector<std::string> options = modes[m];
      options.insert(options.end(), {"--quiet", "--stall-ms", "60000"});
      Proc p = chaos(tmp, options, server);
      EXPECT_EQ(p.exit_code(), e.verdicts[m] == 'p' ? 0 : 1) << p.out << p.err;
      if (e.verdicts[m] == 'f') {
        EXPECT_NE(p.out.find("kvchaos: VIOLATION ("), std::string::npos) << p.out;
      }
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// ---------------------------------------------------------------- the tracer's stops

TEST(KvchaosTracer, AServerThatReplaysItsLogOneReadAtATimeIsNoStall) {
  // A long start-up of many small system calls used to crawl under a
  // tracer that stopped at each of them, and the silence was taken for a
  // stall.  Only the calls a kill or a power cut needs stop now.
  TempDir tmp;
  // Each restart replays some 90,000 lines; 500 ms is more than an untraced
  // replay needs, and a fraction of what it took at every call's stop.
  Proc p = chaos(tmp, {"--quiet", "--ops", "100000", "--mix", "S=90,G=10", "--stall-ms", "500"},
                 {CHAOS_SERVERS, "pread-replay"});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_EQ(p.out.find("stall"), std::string::npos) << p.out;
}

TEST(KvchaosTracer, ResponsesThroughSpliceAndVmspliceMeetTheKillAfterTheResponse) {
  TempDir tmp;
  for (const char *behaviour : {"vmsplice-then-log", "splice-then-log"})
    for (int seed = 1; seed <= 5; seed++) {
      SCOPED_TRACE(std::string(behaviour) + ", seed " + std::to_string(seed));
      Proc p = chaos(tmp,
                     {"--kills", "1", "--pauses", "0", "--kill-kinds", "syscall-response", "--seed",
                      std::to_string(seed)},
                     {CHAOS_SERVERS, behaviour});
      EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
      EXPECT_NE(p.out.find("right after the write of the response to the "), std::string::npos)
          << p.out;
      EXPECT_NE(p.out.find("VIOLATION (lost write)"), std::string::npos) << p.out;
    }
}

TEST(KvchaosTracer, ASilentServerThatIsNotWaitingForInputIsNotAskedAboutFlushing) {
  // It reads one request, then sleeps without answering: a stall, but not
  // one that a flush would cure.
  TempDir tmp;
  Proc p = chaos(tmp, {"--quiet", "--kills", "0", "--stall-ms", "300"},
                 {"sh", "-c", "head -c 77 >/dev/null; exec sleep 30"});
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find("VIOLATION (stall)"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("it used no CPU time meanwhile and is not reading its input"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(p.out.find("flush"), std::string::npos) << p.out;
}

} // namespace
