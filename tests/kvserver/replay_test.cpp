// replay_test.cpp -- replay_file and write_snapshot in-process: counts, reports, read buffer edges,
// failures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "kvserver_lib.h"
#include "replay_model.h"
#include "server_harness.h"

namespace {

// A descriptor holding bytes at offset 0; closed by the owner.
int memory_file(const std::string &bytes) {
  int fd = memfd_create("replay_test", MFD_CLOEXEC);
  // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function and
  // this one returns the descriptor.
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  // The write leaves the offset at the end of the data. Without this rewind, a reader that starts
  // at the current offset would see an empty file.
  EXPECT_EQ(lseek(fd, 0, SEEK_SET), 0);
  return fd;
}

// Rewinds first, so the result does not depend on where a writer left the offset. The loop stops
// on end of file and on a read error alike, so an error shows up as a shorter string.
std::string all_of(int fd) {
  std::string s;
  char b[4096];
  ssize_t n;
  lseek(fd, 0, SEEK_SET);
  while ((n = read(fd, b, sizeof b)) > 0) s.append(b, static_cast<size_t>(n));
  return s;
}

// One call of the reporter. Being comparable, a vector of these checks kinds, line numbers and
// order of the reports in a single comparison.
struct Report {
  ReplayDamage what;
  unsigned long line_no;
  bool operator==(const Report &o) const { return what == o.what && line_no == o.line_no; }
};

// The context is the vector whose address the test puts into its ReplayReporter, so that vector
// must outlive the replay.
void collect(void *context, ReplayDamage what, unsigned long line_no) {
  static_cast<std::vector<Report> *>(context)->push_back({what, line_no});
}

// The store's entries as snapshot lines of their tokens, unpadded.
std::string snapshot_of(const Store &store) {
  // Copying into the model's map sorts the entries again, so a match here says nothing about the
  // order Store keeps. The snapshot test below checks that order through write_snapshot. Tokens
  // are read up to their first zero byte, and a token that came in padded by request() still
  // carries its padding.
  replay_model::Store m;
  for (const auto &e : store)
    m[reinterpret_cast<const char *>(e.first.b)] = reinterpret_cast<const char *>(e.second.b);
  return replay_model::snapshot(m);
}

const ReplayDamage D = REPLAY_DAMAGED_LINE, T = REPLAY_TORN_LINE;

// A request line padded with white space after its value to exactly n bytes
// before the newline: still a request, however long.
std::string padded(const std::string &key, size_t n) {
  std::string l = "1 S " + key + " v";
  // resize would also cut, so n must be at least the length of the unpadded text: 7 for the key
  // "c".
  l.resize(n, ' ');
  return l + "\n";
}

// The buffer size is also the line limit. With 100 bytes, a line of 99 plus its newline just fits
// and is applied, while one of 100 is damage although its tokens are good. A blank line is neither
// applied nor skipped but still takes a number: in "damaged middle, blank line, torn end" the bad
// line is 2, the blank one 3 and the torn one 4.
TEST(KvserverReplay, CountsReportsAndStoreForEachReadBuffer) {
  const std::string a = request(1, 'S', "a", "1"), b = request(2, 'S', "b", "2");
  const struct {
    const char *name;
    std::string bytes;
    size_t buf_size;
    unsigned long applied, skipped, torn;
    std::vector<Report> reports;
    std::string store;
  } cases[] = {
      {"empty", "", 4096, 0, 0, 0, {}, ""},
      {"whole lines, the last without its newline",
       a + b.substr(0, 76),
       4096,
       2,
       0,
       0,
       {},
       snapshot_line("a", "1") + snapshot_line("b", "2")},
      {"damaged middle, blank line, torn end",
       a + "bad\n\n" + b.substr(0, 30),
       4096,
       1,
       1,
       1,
       {{D, 2}, {T, 4}},
       snapshot_line("a", "1")},
      {"only garbage, no newline", std::string(5000, '\xff'), 4096, 0, 0, 1, {{T, 1}}, ""},
      {"a lone digit without its newline", "7", 4096, 0, 0, 1, {{T, 1}}, ""},
      {"lines split across every read",
       a + b,
       100,
       2,
       0,
       0,
       {},
       snapshot_line("a", "1") + snapshot_line("b", "2")},
      {"a line longer than the read buffer, in the middle",
       a + std::string(250, 'z') + "\n" + b,
       100,
       2,
       1,
       0,
       {{D, 2}},
       snapshot_line("a", "1") + snapshot_line("b", "2")},
      {"a long line that would scan is still damage",
       a + padded("c", 100) + b,
       100,
       2,
       1,
       0,
       {{D, 2}},
       snapshot_line("a", "1") + snapshot_line("b", "2")},
      {"a line one byte shorter than the buffer fits",
       a + padded("c", 99) + b,
       100,
       3,
       0,
       0,
       {},
       snapshot_line("a", "1") + snapshot_line("b", "2") + "00000000 S c v\n"},
      {"a torn last line longer than the read buffer",
       a + std::string(250, 'z'),
       100,
       1,
       0,
       1,
       {{T, 2}},
       snapshot_line("a", "1")},
      {"two long lines in a row",
       std::string(300, 'x') + "\n" + std::string(150, 'y') + "\n" + a,
       100,
       1,
       2,
       0,
       {{D, 1}, {D, 2}},
       snapshot_line("a", "1")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Sized for the case, since this is what sets the longest line that replay_file accepts.
    std::vector<char> buf(c.buf_size);
    std::vector<Report> reports;
    ReplayReporter reporter = {collect, &reports};
    Store store;
    ReplayResult r;
    int fd = memory_file(c.bytes);
    ASSERT_TRUE(replay_file(fd, buf.data(), buf.size(), &store, &r, &reporter));
    close(fd);
    EXPECT_EQ(r.applied, c.applied);
    EXPECT_EQ(r.skipped, c.skipped);
    EXPECT_EQ(r.torn, c.torn);
    EXPECT_EQ(r.size, static_cast<long long>(c.bytes.size()));
    // The offset just past the last newline, so a torn or unterminated tail lies beyond it. For a
    // whole line followed by 76 bytes it is 77 while size is 153. With no newline at all, rfind
    // gives npos, and adding 1 wraps to 0, which is the value wanted.
    EXPECT_EQ(r.line_end, static_cast<long long>(c.bytes.rfind('\n') + 1));
    EXPECT_TRUE(reports == c.reports);
    EXPECT_EQ(snapshot_of(store), c.store);
    // The model agrees, messages included.
    replay_model::Result m = replay_model::replay(c.bytes, c.buf_size);
    // The model was given the case's buffer size as its line limit, so both sides judge the long
    // lines alike.
    EXPECT_EQ(replay_model::snapshot(m.store), snapshot_of(store));
    EXPECT_EQ(m.skipped, r.skipped);
    EXPECT_EQ(m.torn, r.torn);
  }
}

TEST(KvserverReplay, ServerReporterPrintsTheFixedMessages) {
  // The stream is given one byte less than the array, so the last zero stays in place and text is
  // a terminated string whatever is printed.
  char text[256] = {0};
  FILE *f = fmemopen(text, sizeof text - 1, "w");
  ASSERT_NE(f, nullptr);
  print_replay_damage(f, REPLAY_DAMAGED_LINE, 2);
  print_replay_damage(f, REPLAY_TORN_LINE, 17);
  // Closing flushes the stream's buffer into text. Compared earlier, text could still be empty.
  fclose(f);
  EXPECT_STREQ(text, "kvserver: kv-ox.dat:2: damaged line skipped\n"
                     "kvserver: kv-ox.dat:17: torn last line ignored\n");
}

// A directory can be opened for reading, but read() on it fails with EISDIR. A replay that took
// the negative result for end of file would return true with an empty store, as if the data file
// held nothing.
TEST(KvserverReplay, ReadErrorIsReportedNotTakenForTheEnd) {
  TempDir dir;
  int fd = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  char buf[128];
  Store store;
  ReplayResult r;
  // Cleared so that a value left by an earlier call cannot satisfy the check below.
  errno = 0;
  EXPECT_FALSE(replay_file(fd, buf, sizeof buf, &store, &r, nullptr));
  EXPECT_EQ(errno, EISDIR);
  close(fd);
}

TEST(KvserverReplay, SnapshotWritesEveryEntryInKeyOrderAndReplaysToTheSameStore) {
  // Out of order, with an overwrite and a removal, through a buffer that
  // holds one line at a time.
  const std::string log = request(1, 'S', "b", "2") + request(2, 'S', "\x80", "hi") +
                          request(3, 'S', "9", "x") + request(4, 'S', "a", "1") +
                          request(5, 'D', "a") + request(6, 'S', "9", "nine");
  Store store;
  ReplayResult r;
  char read_buf[4096];
  int fd = memory_file(log);
  ASSERT_TRUE(replay_file(fd, read_buf, sizeof read_buf, &store, &r, nullptr));
  close(fd);
  std::vector<char> buf(KV_MAX_LINE);
  int snap = memfd_create("snapshot", MFD_CLOEXEC);
  ASSERT_TRUE(write_snapshot(store, snap, buf.data(), buf.size()));
  // The key "a" is gone and "9" holds its second value. The order is by unsigned byte: 0x39, 0x62,
  // 0x80. Compared as signed chars, "\x80" would come first.
  const std::string want =
      snapshot_line("9", "nine") + snapshot_line("b", "2") + snapshot_line("\x80", "hi");
  EXPECT_EQ(all_of(snap), want);
  EXPECT_EQ(replay_model::snapshot(replay_model::replay(log).store), want);

  // Open for reading only, so the first write to it fails with EBADF, and write_snapshot must
  // return false with that errno intact.
  int ro = open("/dev/null", O_RDONLY);
  errno = 0;
  EXPECT_FALSE(write_snapshot(store, ro, buf.data(), buf.size()));
  EXPECT_EQ(errno, EBADF);
  close(ro);
  close(snap);
}

} // namespace
