// durable_test.cpp -- kvserver's data file: log lines, C, snapshots, replay, damage and failures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "server_harness.h"

namespace {

const char DATA[] = "kv-ox.dat";
const char TEMP[] = "kv-ox.dat.tmp";

// The snapshot of a store given as ordered (key, value) pairs.
std::string snapshot(const std::vector<std::pair<std::string, std::string>> &entries) {
  std::string s;
  for (const auto &e : entries) s += snapshot_line(e.first, e.second);
  return s;
}

TEST(KvserverDurable, DurableExampleRun) {
  TempDir dir;
  RunResult r = run_durable(dir, request(0, 'S', "a", "xy"));
  EXPECT_EQ(r.out, response(0, 0));
  EXPECT_EQ(dir.read(DATA), snapshot_line("a", "xy"));  // seq 0 is followed by a snapshot

  r = run_durable(dir, request(1, 'S', "a", "z"));
  EXPECT_EQ(r.out, response(1, 1, "xy"));
  EXPECT_EQ(dir.read(DATA), snapshot_line("a", "xy") + request(1, 'S', "a", "z"));

  r = run_durable(dir, request(2, 'G', "a"));  // a fresh server: the restart point
  EXPECT_EQ(r.out, response(2, 1, "z"));
  EXPECT_EQ(dir.read(DATA), snapshot_line("a", "xy") + request(1, 'S', "a", "z"));

  r = run_durable(dir, request(3, 'C'));
  EXPECT_EQ(r.out, response(3, 1));
  EXPECT_EQ(dir.read(DATA), "");
  EXPECT_TRUE(r.exited(0));
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(dir.exists(TEMP));
}

TEST(KvserverDurable, LogHoldsEveryRequestButG) {
  TempDir dir;
  dir.write(DATA, "");
  RunResult r = run_durable(dir, request(1, 'S', "a", "1") + request(2, 'G', "a") +
                                     request(3, 'D', "a") + request(4, 'K', "b", "2") +
                                     request(5, 'G', "b"));
  EXPECT_EQ(r.out, response(1, 0) + response(2, 1, "1") + response(3, 1, "1") + response(4, 1) +
                       response(5, 0));
  EXPECT_EQ(dir.read(DATA), request(1, 'S', "a", "1") + request(3, 'D', "a") +
                                request(4, 'K', "b", "2"));
  // The K line is replayed as nothing: b stays absent.
  EXPECT_EQ(replayed_store(dir), "");
}

TEST(KvserverDurable, CEmptiesTheFile) {
  const struct {
    const char *name;
    std::string input;
    std::string file;
  } cases[] = {
      {"C alone", request(5, 'C'), ""},
      {"C at a snapshot seq", request(10000, 'C'), ""},
      {"lines after a C follow it", request(5, 'C') + request(6, 'S', "n", "1"),
       request(6, 'S', "n", "1")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(DATA, snapshot({{"a", "1"}, {"b", "2"}}) + request(3, 'S', "c", "3"));
    RunResult r = run_durable(dir, c.input);
    EXPECT_TRUE(r.exited(0));
    EXPECT_EQ(dir.read(DATA), c.file);
  }
}

// Any request whose seq is a multiple of 10000, G included, rewrites the
// file as the whole store in ascending unsigned byte order; the lines of
// later requests follow.
TEST(KvserverDurable, SnapshotAtSeqMultiplesOfTenThousand) {
  const std::string order = snapshot({{"9", "nine"}, {"B", "bee"}, {"a", "ay"}, {"\x80", "hi"}});
  const struct {
    const char *name;
    std::string input;
    std::string file;
  } cases[] = {
      {"G at seq 10000", request(10000, 'G', "a"), order},
      {"G at seq 0", request(0, 'G', "zz"), order},
      {"G at seq 4294960000, the last multiple below the wrap", request(4294960000u, 'G', "a"),
       order},
      {"S at seq 20000, then a log line",
       request(20000, 'S', "A", "new") + request(20001, 'D', "9"),
       snapshot({{"9", "nine"}, {"A", "new"}, {"B", "bee"}, {"a", "ay"}, {"\x80", "hi"}}) +
           request(20001, 'D', "9")},
      {"no snapshot at seq 9999 or 10001",
       request(9999, 'G', "a") + request(10001, 'S', "b", "2"),
       "LOG" /* the old file with the S appended */},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Out of order and with an overwritten entry, as a log leaves it.
    const std::string log = request(1, 'S', "a", "old") + request(2, 'S', "\x80", "hi") +
                            request(3, 'S', "B", "bee") + request(4, 'S', "9", "nine") +
                            request(5, 'S', "a", "ay");
    dir.write(DATA, log);
    RunResult r = run_durable(dir, c.input);
    EXPECT_TRUE(r.exited(0)) << r.err;
    EXPECT_EQ(dir.read(DATA), c.file == "LOG" ? log + request(10001, 'S', "b", "2") : c.file);
    EXPECT_FALSE(dir.exists(TEMP));
  }
}

TEST(KvserverDurable, ReplayAppliesLinesInOrder) {
  const struct {
    const char *name;
    std::string file;
    std::string store;
  } cases[] = {
      {"S, D, S", request(1, 'S', "a", "x") + request(2, 'D', "a") + request(3, 'S', "b", "y"),
       snapshot({{"b", "y"}})},
      {"later S wins", request(1, 'S', "a", "x") + request(2, 'S', "a", "w"),
       snapshot({{"a", "w"}})},
      {"C drops what came before",
       request(1, 'S', "a", "x") + request(2, 'C') + request(3, 'S', "b", "y"),
       snapshot({{"b", "y"}})},
      {"G and other op bytes change nothing",
       request(1, 'S', "a", "x") + request(2, 'G', "a") + request(3, 'K', "a") +
           request(4, 's', "c", "z"),
       snapshot({{"a", "x"}})},
      {"seq plays no part: snapshot lines all numbered 0",
       snapshot_line("c", "3") + snapshot_line("a", "1") + snapshot_line("b", "2"),
       snapshot({{"a", "1"}, {"b", "2"}, {"c", "3"}})},
      {"last line lacking only its newline",
       request(1, 'S', "a", "x") + request(2, 'S', "b", "y").substr(0, 76),
       snapshot({{"a", "x"}, {"b", "y"}})},
      {"short tokens, as a hand-written file has them", "0 S a x\n1 S b y\n2 D a $\n",
       "00000000 S b y\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(DATA, c.file);
    RunResult r;
    EXPECT_EQ(replayed_store(dir, &r), c.store);
    EXPECT_EQ(r.err, "");
  }
}

TEST(KvserverDurable, StartsWithTheStoreThatAnEarlierRunLeft) {
  TempDir dir;
  run_durable(dir, request(0, 'S', "a", "1") + request(1, 'S', "b", "2") + request(2, 'D', "a"));
  RunResult r = run_durable(dir, request(3, 'G', "a") + request(4, 'G', "b"));
  EXPECT_EQ(r.out, response(3, 0) + response(4, 1, "2"));
}

// Every prefix of a small file, as a kill at any byte would leave it:
// none crashes, and each replays exactly its whole lines.
TEST(KvserverDurable, ReplayOfEveryPrefixHoldsItsWholeLines) {
  const std::vector<std::string> lines = {
      snapshot_line("b", "2"), snapshot_line("d", "4"), request(3, 'S', "a", "1"),
      request(4, 'D', "b"),    request(5, 'S', "d", "5"), request(6, 'C'),
      request(7, 'S', "e", "6"), request(8, 'G', "e"),  request(9, 'S', "e", "7"),
  };
  std::string file;
  for (const std::string &l : lines) file += l;

  for (size_t len = 0; len <= file.size(); len++) {
    SCOPED_TRACE("prefix of " + std::to_string(len) + " bytes");
    // What the lines of 76 bytes or more (newline or not) hold.
    std::map<std::string, std::string> model;
    size_t whole = 0;
    for (size_t i = 0; i < lines.size() && (i + 1) * 77 - 1 <= len; i++, whole++) {
      const std::string &l = lines[i];
      if (l[9] == 'S') model[l.substr(11, 32)] = l.substr(44, 32);
      if (l[9] == 'D') model.erase(l.substr(11, 32));
      if (l[9] == 'C') model.clear();
    }
    std::string expected;
    for (const auto &e : model) expected += "00000000 S " + e.first + " " + e.second + "\n";

    TempDir dir;
    dir.write(DATA, file.substr(0, len));
    RunResult r;
    ASSERT_EQ(replayed_store(dir, &r), expected) << r.err;
    bool torn = len % 77 != 0 && len % 77 != 76;
    EXPECT_EQ(r.err, torn ? "kvserver: kv-ox.dat:" + std::to_string(whole + 1) +
                                ": torn last line ignored\n"
                          : "");
  }
}

TEST(KvserverDurable, DamagedFileIsReplayedAroundTheDamage) {
  const std::string a = request(1, 'S', "a", "1"), b = request(2, 'S', "b", "2");
  const std::string both = snapshot({{"a", "1"}, {"b", "2"}});
  const struct {
    const char *name;
    std::string file;
    std::string store;
    std::string err;
  } cases[] = {
      {"garbage line in the middle", a + "hello world\n" + b, both,
       "kvserver: kv-ox.dat:2: damaged line skipped\n"},
      {"line not starting with a hex digit", a + b + "x" + request(3, 'S', "c", "3").substr(1),
       both, "kvserver: kv-ox.dat:3: damaged line skipped\n"},
      {"key of 33 bytes", a + "00000003 S " + field("c") + "c " + field("3") + "\n" + b, both,
       "kvserver: kv-ox.dat:2: damaged line skipped\n"},
      {"line lacking fields in the middle", a + "00000003 S " + field("c") + "\n" + b, both,
       "kvserver: kv-ox.dat:2: damaged line skipped\n"},
      {"zero bytes in the middle", a + std::string(77, '\0') + "\n" + b, both,
       "kvserver: kv-ox.dat:2: damaged line skipped\n"},
      {"two damaged lines, blank lines between", a + "\n\n#\n" + b + "?\n", both,
       "kvserver: kv-ox.dat:4: damaged line skipped\nkvserver: kv-ox.dat:6: damaged line skipped\n"},
      {"line longer than a read, in the middle", a + std::string(3 << 20, 'z') + "\n" + b, both,
       "kvserver: kv-ox.dat:2: damaged line skipped\n"},
      {"torn last line", a + b + request(3, 'S', "c", "3").substr(0, 40), both,
       "kvserver: kv-ox.dat:3: torn last line ignored\n"},
      {"torn last line cut in the value", a + b + request(3, 'S', "a", "9").substr(0, 60), both,
       "kvserver: kv-ox.dat:3: torn last line ignored\n"},
      {"torn last line longer than a read", a + b + std::string(3 << 20, 'z'), both,
       "kvserver: kv-ox.dat:3: torn last line ignored\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(DATA, c.file);
    RunResult r;
    EXPECT_EQ(replayed_store(dir, &r), c.store);
    EXPECT_EQ(r.err, c.err);
  }
}

// After start-up the next log line begins a line of its own: appended to
// an unterminated last line it would merge with it, and a replay would
// lose both.
TEST(KvserverDurable, NextLogLineStartsOnAFreshLine) {
  const std::string a = request(1, 'S', "a", "1");
  const struct {
    const char *name;
    std::string file;
    std::string after;
  } cases[] = {
      {"after a torn last line, which is cut away", a + a.substr(0, 30), a},
      {"after a whole line lacking its newline", a.substr(0, 76), a},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(DATA, c.file);
    run_durable(dir, request(2, 'S', "b", "2"));
    EXPECT_EQ(dir.read(DATA), c.after + request(2, 'S', "b", "2"));
    RunResult r;
    EXPECT_EQ(replayed_store(dir, &r), snapshot({{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(r.err, "");
  }
}

TEST(KvserverDurable, LeftoverTempFileIsIgnoredAndRemoved) {
  TempDir dir;
  dir.write(DATA, snapshot({{"a", "1"}}));
  dir.write(TEMP, snapshot_line("a", "half-written"));
  RunResult r = run_durable(dir, request(1, 'G', "a"));
  EXPECT_EQ(r.out, response(1, 1, "1"));
  EXPECT_FALSE(dir.exists(TEMP));
  EXPECT_EQ(r.err, "");
}

TEST(KvserverDurable, PlainModeNeverTouchesTheDataFile) {
  TempDir dir;
  const std::string file = snapshot({{"a", "1"}}) + "damaged\n";
  dir.write(DATA, file);
  dir.write(TEMP, "leftover");
  RunResult r = run_server(dir.path(), {"0"},
                           request(0, 'G', "a") + request(1, 'S', "b", "2") + request(2, 'C'));
  EXPECT_EQ(r.out, response(0, 0) + response(1, 0) + response(2, 1));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.read(DATA), file);
  EXPECT_EQ(dir.read(TEMP), "leftover");
}

// A request whose log line did not reach the file is never answered: the
// server says why and exits with status 1.
TEST(KvserverDurable, UnloggedWriteIsNeverAcknowledged) {
  // Short lines: a 24-byte file whose snapshot, with eight-digit seqs, is bigger.
  const std::string old = "0 S a 1\n1 S b 2\n2 S c 3\n";
  const struct {
    const char *name;
    long limit;
    std::string input;
    std::string out;
    std::string err;
    std::string file;
  } cases[] = {
      {"log line past the file size limit", 131,
       request(1, 'S', "d", "4") + request(2, 'S', "e", "5"), response(1, 0),
       "kvserver: kv-ox.dat: write: File too large\n", old + request(1, 'S', "d", "4")},
      {"snapshot past the file size limit", 110, request(10000, 'S', "d", "4"), "",
       "kvserver: kv-ox.dat.tmp: write: File too large\n", old + request(10000, 'S', "d", "4")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(DATA, old);
    RunOptions opt;
    opt.file_size_limit = c.limit;
    RunResult r = run_server(dir.path(), {"1"}, c.input, opt);
    EXPECT_TRUE(r.exited(1));
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(dir.read(DATA).substr(0, c.file.size()), c.file);
    // The file that is left still replays to every answered request.
    RunResult again = run_durable(dir, request(3, 'G', "d"));
    EXPECT_EQ(again.out, response(3, 1, "4"));
  }
}

TEST(KvserverDurable, DataFileThatCannotBeOpenedEndsTheServer) {
  const struct {
    const char *name;
    const char *target;  // kv-ox.dat becomes a symbolic link to this
    std::string err;
  } cases[] = {
      {"no directory to create it in", "missing/kv-ox.dat",
       "kvserver: kv-ox.dat: open: No such file or directory\n"},
      {"a directory in its place", ".", "kvserver: kv-ox.dat: read: Is a directory\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(symlink(c.target, dir.file(DATA).c_str()), 0);
    RunResult r = run_durable(dir, request(1, 'S', "a", "1"));
    EXPECT_TRUE(r.exited(1));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
