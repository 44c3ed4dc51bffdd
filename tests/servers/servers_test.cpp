// servers_test.cpp -- the example servers that sync their files in one way
// each (examples/servers/power) and the adapters over SQLite and LMDB
// (examples/servers/engines) are correct servers as far as the judge and a
// process kill can tell: they pass plain and durable cases with restarts,
// and kvchaos's kills with requests in flight.  What a power cut does to
// them is kvchaos --power-loss's to show; this only holds them to what they
// all promise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools_test_util.h"

namespace {

const std::string SERVERS = SERVERS_DIR;
const std::string CASES = std::string(EXAMPLES_DIR) + "/cases/";

struct Server {
  const char *name; // the test's name for it
  std::vector<std::string> argv;
  bool built;
  const char *why_not_built; // the package whose absence left it out
};

void PrintTo(const Server &s, std::ostream *os) { *os << s.name; }

Server power(const char *name, const char *behaviour) {
  return {name, {SERVERS + "/kvpower-" + behaviour}, true, ""};
}

const std::vector<Server> servers = {
    power("sync", "sync"),
    power("nosync", "nosync"),
    power("unsynced_rename", "unsynced-rename"),
    power("no_dirsync", "no-dirsync"),
    power("ignore_eio", "ignore-eio"),
    power("exit_on_eio", "exit-on-eio"),
    power("odsync", "odsync"),
    power("msync", "msync"),
    {"sqlite_full", {SERVERS + "/kvsqlite", "full"}, KVSQLITE_BUILT, "libsqlite3-dev"},
    {"sqlite_normal", {SERVERS + "/kvsqlite", "normal"}, KVSQLITE_BUILT, "libsqlite3-dev"},
    {"sqlite_off", {SERVERS + "/kvsqlite", "off"}, KVSQLITE_BUILT, "libsqlite3-dev"},
    {"lmdb_default", {SERVERS + "/kvlmdb", "default"}, KVLMDB_BUILT, "liblmdb-dev"},
    {"lmdb_nosync", {SERVERS + "/kvlmdb", "nosync"}, KVLMDB_BUILT, "liblmdb-dev"},
    {"lmdb_writemap", {SERVERS + "/kvlmdb", "writemap"}, KVLMDB_BUILT, "liblmdb-dev"},
};

class ExampleServer : public testing::TestWithParam<Server> {
protected:
  void SetUp() override {
    const Server &s = GetParam();
    if (!s.built)
      GTEST_SKIP() << s.argv[0] << " is not built: " << s.why_not_built
                   << " was not installed when the build was configured (run make deps)";
  }
};

// The worked example, 8 restarts in plain mode (the store must be empty
// after each) and 10 in durable mode with deletes and clears between them
// (everything must survive each, and the log servers compact along the
// way).  Each run in a fresh directory, where the server keeps its files;
// a generous limit, since a sync costs what the machine's disk makes it.
TEST_P(ExampleServer, PassesPlainAndDurableCasesUnderTheJudge) {
  for (const char *name : {"01-worked-example", "06-restart-plain", "07-restart-durable"}) {
    TempDir work;
    std::vector<std::string> argv = {JUDGE, CASES + name + ".w", CASES + name + ".a"};
    argv.insert(argv.end(), GetParam().argv.begin(), GetParam().argv.end());
    Proc j = run(argv, work.path, 60, {"KVPROOF_TIME_LIMIT=50"});
    EXPECT_EQ(j.out.rfind("Score: 100.000000\n", 0), 0u) << name << "\n" << j.out << j.err;
  }
}

// Killed anywhere, with requests in flight, each keeps what it
// acknowledged (durable) or comes back empty (plain): a process kill loses
// nothing the kernel holds, and none of them answers before the kernel
// has the change.
TEST_P(ExampleServer, KeepsWhatItAcknowledgedThroughProcessKills) {
  TempDir tmp;
  for (const std::vector<std::string> &options :
       {std::vector<std::string>{"--durable", "--seed", "1"},
        std::vector<std::string>{"--plain", "--ops", "500", "--kills", "8", "--seed", "2"}}) {
    std::vector<std::string> argv = {KVCHAOS, "--quiet"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back("--");
    argv.insert(argv.end(), GetParam().argv.begin(), GetParam().argv.end());
    Proc p = run(argv, "", 200, {"TMPDIR=" + tmp.path});
    EXPECT_EQ(p.exit_code(), 0) << options[0] << "\n" << p.out << p.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleServer, testing::ValuesIn(servers),
                         [](const testing::TestParamInfo<Server> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
