// durable_test.cpp -- kvserver's data file: log lines, C, snapshots, replay, damage and failures.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "replay_model.h"
#include "server_harness.h"
#include "test_util.h"

namespace {

const char DATA[] = "kv-ox.dat";
const char TEMP[] = "kv-ox.dat.tmp";

// The snapshot of a store given as ordered (key, value) pairs.
std::string snapshot(const std::vector<std::pair<std::string, std::string>> &entries) {
  std::string s;
  for (const auto &e : entries) s += snapshot_line(e.first, e.second);
  return s;
}

// A server started on file as its data file holds store and says err.
void expect_replay(const std::string &file, const std::string &store, const std::string &err) {
  TempDir dir;
  dir.write(DATA, file);
  RunResult r;
  EXPECT_EQ(replayed_store(dir, &r), store);
  EXPECT_EQ(r.err, err);
}

TEST(KvserverDurable, DurableExampleRun) {
  TempDir dir;
  RunResult r = run_durable(dir, request(0, 'S', "a", "xy"));
  EXPECT_EQ(r.out, response(0, 0));
  EXPECT_EQ(dir.read(DATA), snapshot_line("a", "xy")); // seq 0 is followed by a snapshot

  r = run_durable(dir, request(1, 'S', "a", "z"));
  EXPECT_EQ(r.out, response(1, 1, "xy"));
  EXPECT_EQ(dir.read(DATA), snapshot_line("a", "xy") + request(1, 'S', "a", "z"));

  r = run_durable(dir, request(2, 'G', "a")); // a fresh server: the restart point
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
  RunResult r =
      run_durable(dir, request(1, 'S', "a", "1") + request(2, 'G', "a") + request(3, 'D', "a") +
                           request(4, 'K', "b", "2") + request(5, 'G', "b"));
  EXPECT_EQ(r.out, response(1, 0) + response(2, 1, "1") + response(3, 1, "1") + response(4, 1) +
                       response(5, 0));
  EXPECT_EQ(dir.read(DATA),
            request(1, 'S', "a", "1") + request(3, 'D', "a") + request(4, 'K', "b", "2"));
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
      {"no snapshot at seq 9999 or 10001", request(9999, 'G', "a") + request(10001, 'S', "b", "2"),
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
    expect_replay(c.file, c.store, "");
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
      snapshot_line("b", "2"),   snapshot_line("d", "4"),   request(3, 'S', "a", "1"),
      request(4, 'D', "b"),      request(5, 'S', "d", "5"), request(6, 'C'),
      request(7, 'S', "e", "6"), request(8, 'G', "e"),      request(9, 'S', "e", "7"),
  };
  std::string file;
  for (const std::string &l : lines) file += l;

  for (size_t len = 0; len <= file.size(); len++) {
    SCOPED_TRACE("prefix of " + std::to_string(len) + " bytes");
    const std::string prefix = file.substr(0, len);
    replay_model::Result model = replay_model::replay(prefix);
    const std::string expected = replay_model::snapshot(model.store);
    const size_t whole = len / REQUEST_LINE_LEN;

    TempDir dir;
    dir.write(DATA, prefix);
    RunResult r;
    ASSERT_EQ(replayed_store(dir, &r), expected) << r.err;
    EXPECT_EQ(r.err, model.messages);
    bool torn = len % REQUEST_LINE_LEN != 0 && len % REQUEST_LINE_LEN != REQUEST_LINE_LEN - 1;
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
       "kvserver: kv-ox.dat:4: damaged line skipped\nkvserver: kv-ox.dat:6: damaged line "
       "skipped\n"},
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
    expect_replay(c.file, c.store, c.err);
  }
}

// A value shorter than its field, as a damaged or hand-written file may
// hold, is answered padded with the filler, in the 44-byte layout, and the
// file keeps it as it was.
TEST(KvserverDurable, ShortValueFromTheFileIsAnsweredInTheFullLayout) {
  const std::string a = field("a");
  const struct {
    const char *name;
    std::string file;
    std::string input;
    std::string out;
  } cases[] = {
      {"G of a snapshot line with a one-byte value", "00000000 S " + a + " b\n",
       request(1, 'G', "a"), response(1, 1, "b")},
      {"S over a short value of a log line", "00000007 S " + a + " bc\n",
       request(1, 'S', "a", "d"), response(1, 1, "bc")},
      {"D of a short value, short tokens throughout", "7 S a b\n",
       "00000001 D a $\n", response(1, 1, "b")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(DATA, c.file);
    RunResult r = run_durable(dir, c.input);
    EXPECT_TRUE(r.exited(0)) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.out.size(), RESPONSE_LINE_LEN);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read(DATA).substr(0, c.file.size()), c.file);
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
    const char *target; // kv-ox.dat becomes a symbolic link to this
    std::string err;
  } cases[] = {
      {"no directory to create it in", "missing/kv-ox.dat",
       "kvserver: kv-ox.dat: open: No such file or directory\n"},
      {"a link to a directory", ".", "kvserver: kv-ox.dat: not a regular file (a directory)\n"},
      {"a link to a character device", "/dev/null",
       "kvserver: kv-ox.dat: not a regular file (a character device)\n"},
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

// A data file that is not a regular file ends the server at once with a
// message and status 1: a FIFO must not block the open (nothing would ever
// be answered), and nothing is read from or written to any of them.
TEST(KvserverDurable, DataFileThatIsNotARegularFileEndsTheServerAtOnce) {
  const struct {
    const char *name;
    std::string err;
  } cases[] = {
      {"FIFO", "kvserver: kv-ox.dat: not a regular file (a FIFO)\n"},
      {"directory", "kvserver: kv-ox.dat: not a regular file (a directory)\n"},
      {"socket", "kvserver: kv-ox.dat: not a regular file (a socket)\n"},
      {"link to a FIFO", "kvserver: kv-ox.dat: not a regular file (a FIFO)\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string name = c.name, path = dir.file(DATA);
    int sock = -1;
    if (name == "FIFO") {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (name == "directory") {
      ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    } else if (name == "socket") {
      sock = socket(AF_UNIX, SOCK_STREAM, 0);
      struct sockaddr_un addr = {};
      addr.sun_family = AF_UNIX;
      ASSERT_LT(path.size(), sizeof addr.sun_path);
      memcpy(addr.sun_path, path.c_str(), path.size() + 1);
      ASSERT_EQ(bind(sock, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr), 0);
    } else {
      ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
      ASSERT_EQ(symlink("fifo", path.c_str()), 0);
    }
    RunOptions opt;
    opt.timeout_ms = 3000; // a blocked open is a failure, not a hang
    RunResult r = run_server(dir.path(), {"1"}, request(1, 'S', "a", "1"), opt);
    EXPECT_FALSE(r.timed_out);
    EXPECT_TRUE(r.exited(1));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(dir.exists(TEMP));
    if (sock >= 0) close(sock);
  }
}

// A data file that is a symbolic link stays one: snapshots are written next
// to the link's target and renamed onto it, so the target holds the store
// and a later server, through the same link, finds it.
TEST(KvserverDurable, SymlinkedDataFileKeepsItsLinkAndTheTargetHoldsTheStore) {
  const struct {
    const char *name;
    const char *target; // relative to the run's directory; "" for an absolute one
  } cases[] = {
      {"relative link into a subfolder", "store/data"},
      {"link to a target that does not exist yet", "store/new"},
      {"absolute link to another folder", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir, other;
    ASSERT_EQ(mkdir(dir.file("store").c_str(), 0700), 0);
    std::string target = *c.target ? dir.file(c.target) : other.file("data");
    std::string link_text = *c.target ? std::string(c.target) : target;
    if (std::string(c.name).find("not exist") == std::string::npos)
      write_file(target, request(1, 'S', "old", "1")); // replayed through the link
    ASSERT_EQ(symlink(link_text.c_str(), dir.file(DATA).c_str()), 0);

    RunResult r = run_durable(dir, request(10000, 'S', "a", "xy") + request(10001, 'S', "b", "z"));
    EXPECT_TRUE(r.exited(0)) << r.err;
    struct stat st;
    ASSERT_EQ(lstat(dir.file(DATA).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
    bool fresh = std::string(c.name).find("not exist") != std::string::npos;
    std::string want = (fresh ? snapshot({{"a", "xy"}}) : snapshot({{"a", "xy"}, {"old", "1"}})) +
                       request(10001, 'S', "b", "z");
    EXPECT_EQ(read_file(target), want);
    EXPECT_FALSE(dir.exists(TEMP));
    EXPECT_NE(access((target + ".tmp").c_str(), F_OK), 0);

    RunResult again = run_durable(dir, request(10002, 'G', "b") + request(10003, 'G', "a"));
    EXPECT_EQ(again.out, response(10002, 1, "z") + response(10003, 1, "xy"));
  }
}

} // namespace
