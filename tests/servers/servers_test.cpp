// servers_test.cpp -- the example servers that sync their files in one way
// each (examples/servers/power) and the adapters over SQLite and LMDB
// (examples/servers/engines) are correct servers as far as the judge and a
// process kill can tell: they pass plain and durable cases with restarts,
// and kvchaos's kills with requests in flight.  What a power cut does to
// them is kvchaos --power-loss's to show; this only holds them to what they
// all promise.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Not a test of speed: a sync that a busy disk holds up must not fail it.
    std::vector<std::string> argv = {KVCHAOS, "--quiet", "--stall-ms", "30000"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back("--");
    argv.insert(argv.end(), GetParam().argv.begin(), GetParam().argv.end());
    Proc p = run(argv, "", 200, {"TMPDIR=" + tmp.path});
    EXPECT_EQ(p.exit_code(), 0) << options[0] << "\n" << p.out << p.err;
  }
}

std::string param_name(const testing::TestParamInfo<Server> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Examples, ExampleServer, testing::ValuesIn(servers), param_name);

// ---------------------------------------------------------------- damaged files

// A request line: seq in 8 hex digits, op, key and value padded with '$'.
std::string request(int seq, char op, const std::string &key = "", const std::string &value = "") {
  char head[12];
  snprintf(head, sizeof head, "%08x %c ", seq, op);
  return head + key + std::string(32 - key.size(), '$') + " " + value +
         std::string(32 - value.size(), '$') + "\n";
}

// The response that the reference server gives: res and the value field.
std::string response(int seq, int res, const std::string &value = "") {
  char head[12];
  snprintf(head, sizeof head, "%08x %d ", seq, res);
  return head + value + std::string(32 - value.size(), '$') + "\n";
}

// One life of a server in durable mode: the requests on its standard input,
// what it answered on its standard output.
// With eio_at, that fdatasync of the server fails (eio_shim.c); *status
// gets the wait status.
std::string life(const Server &s, const std::string &dir, const std::string &requests,
                 int eio_at = 0, int *status = nullptr) {
  std::vector<std::string> argv = s.argv;
  argv.push_back("1");
  SpawnOptions options;
  options.cwd = dir;
  // A sanitized server checks that its runtime comes first: the shim does.
  const char *asan = getenv("ASAN_OPTIONS");
  std::string preload = std::string("LD_PRELOAD=") + EIO_SHIM,
              at = "KV_EIO_AT=" + std::to_string(eio_at),
              asan_options =
                  std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0";
  if (eio_at > 0)
    options.before_exec = [&] {
      putenv(preload.data());
      putenv(at.data());
      putenv(asan_options.data());
    };
  PipedRun r;
  if (!run_piped(argv[0], argv, options, &requests, 20000, &r)) return "run_piped failed";
  if (status) *status = r.status;
  return eio_at > 0 ? r.out : r.out + r.err;
}

class DamagedLog : public ExampleServer {};

// A power cut or a kill leaves the last line of kv-ox.dat short, or zeros
// after it (the file's size kept, its data not).  Replay must stop there,
// and the next line must go over the damage, or every line written after
// it is read out of step by the start after.  Each server writes its log
// from offset 0, so the same damage fits them all.
TEST_P(DamagedLog, ReplayStopsAtTheDamageAndTheNextLineGoesOverIt) {
  const std::string whole = request(9, 'S', "torn", "never-acknowledged");
  const std::vector<std::pair<const char *, std::string>> damages = {
      {"1 byte of a line", whole.substr(0, 1)},
      {"40 bytes of a line", whole.substr(0, 40)},
      {"a line without its newline", whole.substr(0, 76)},
      {"300 zero bytes", std::string(300, '\0')}};
  for (const auto &[what, damage] : damages) {
    TempDir dir;
    ASSERT_EQ(life(GetParam(), dir.path, request(0, 'S', "a", "1") + request(1, 'S', "b", "2")),
              response(0, 0) + response(1, 0));
    int fd = open((dir / "kv-ox.dat").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, damage.data(), damage.size(), 2 * 77), (ssize_t)damage.size());
    close(fd);
    EXPECT_EQ(life(GetParam(), dir.path,
                   request(2, 'G', "a") + request(3, 'G', "torn") + request(4, 'S', "c", "3")),
              response(2, 1, "1") + response(3, 0) + response(4, 0))
        << what;
    EXPECT_EQ(life(GetParam(), dir.path, request(5, 'G', "c") + request(6, 'G', "b")),
              response(5, 1, "3") + response(6, 1, "2"))
        << what;
  }
}

// The eight servers of examples/servers/power, which keep kv-ox.dat as a
// log of request lines.
std::vector<Server> power_servers() {
  std::vector<Server> out;
  for (const Server &s : servers)
    if (s.argv[0].find("/kvpower-") != std::string::npos) out.push_back(s);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedLog, testing::ValuesIn(power_servers()), param_name);

class Snapshot : public ExampleServer {};

// The 64th change writes a snapshot and empties the log.  A power cut can
// undo the emptying (strict keeps a truncation only at the file's next
// sync) and leave the snapshot beside the log it replaced: those lines must
// not be replayed over it.  Here the change that made the snapshot is a C,
// so replaying the old lines would bring back a key that it removed.
TEST_P(Snapshot, TheLogItReplacedIsNotReplayedOverIt) {
  TempDir dir;
  std::string requests = request(0, 'S', "a", "1"), answers = response(0, 0);
  for (int seq = 1; seq < 63; seq++) {
    requests += request(seq, 'S', "b", std::to_string(seq));
    answers += response(seq, seq > 1, seq > 1 ? std::to_string(seq - 1) : "");
  }
  ASSERT_EQ(life(GetParam(), dir.path, requests), answers);
  std::string old_log = read_file(dir / "kv-ox.dat");
  ASSERT_EQ(old_log.size(), 63u * 77);
  ASSERT_EQ(life(GetParam(), dir.path, request(63, 'C')), response(63, 1));
  ASSERT_TRUE(exists(dir / "kv-ox.snap"));
  ASSERT_EQ(read_file(dir / "kv-ox.dat"), "") << "the snapshot did not empty the log";
  write_file(dir / "kv-ox.dat", old_log);
  EXPECT_EQ(life(GetParam(), dir.path, request(64, 'G', "a") + request(65, 'G', "b")),
            response(64, 0) + response(65, 0));
}

// ---------------------------------------------------------------- failing disk

struct OnEio {
  const char *name;
  int answered; // of the five requests, when the third one's fdatasync fails
  bool exits;   // with status 1, the rest unanswered
  int kept;     // of the five keys, found by the next start (no power cut)
};

void PrintTo(const OnEio &o, std::ostream *os) { *os << o.name; }

class FailedSync : public testing::TestWithParam<OnEio> {};

// The third of five S requests meets a failed fdatasync.  kvpower-sync
// writes the store to a fresh snapshot and answers; kvpower-exit-on-eio
// exits without answering it; kvpower-ignore-eio answers as if nothing
// happened (its fault shows only after a power cut, kvchaos's to make).
TEST_P(FailedSync, TheServerDoesWhatItSays) {
  const OnEio &o = GetParam();
  Server s = power(o.name, o.name);
  TempDir dir;
  std::string requests, answers;
  for (int seq = 0; seq < 5; seq++) {
    std::string key = "k" + std::to_string(seq);
    requests += request(seq, 'S', key, "v" + std::to_string(seq));
    if (seq < o.answered) answers += response(seq, 0);
  }
  int status = -1;
  // Each request's line is one fdatasync (the log's open at start is an
  // fsync).  With no power cut, the line of the failed sync is still in the
  // kernel: the next start finds it, unanswered or not.
  EXPECT_EQ(life(s, dir.path, requests, 3, &status), answers);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, o.exits ? 1 : 0);
  std::string reads, found;
  for (int seq = 0; seq < 5; seq++) {
    reads += request(5 + seq, 'G', "k" + std::to_string(seq));
    found += seq < o.kept ? response(5 + seq, 1, "v" + std::to_string(seq)) : response(5 + seq, 0);
  }
  EXPECT_EQ(life(s, dir.path, reads), found);
  EXPECT_EQ(exists(dir / "kv-ox.snap"), std::string(o.name) == "sync") << "a fresh snapshot";
}

INSTANTIATE_TEST_SUITE_P(Examples, FailedSync,
                         testing::Values(OnEio{"sync", 5, false, 5},
                                         OnEio{"exit-on-eio", 2, true, 3},
                                         OnEio{"ignore-eio", 5, false, 5}),
                         [](const testing::TestParamInfo<OnEio> &info) {
                           std::string n = info.param.name;
                           for (char &c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

// The six that keep a log with snapshots (examples/servers/power/logstore.h).
std::vector<Server> snapshot_servers() {
  std::vector<Server> out;
  for (const Server &s : power_servers())
    if (std::string(s.name) != "odsync" && std::string(s.name) != "msync") out.push_back(s);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Examples, Snapshot, testing::ValuesIn(snapshot_servers()), param_name);

} // namespace
