// mutation_test.cpp -- kvserver started on data files damaged on purpose: every cut of the last
// line, every flip of a middle one.
//
// Each case writes a data file, starts a durable kvserver on it, sends one
// G whose seq 10000 makes the server write a snapshot of what it
// recovered, and reads that snapshot back.  The expected store and the
// expected messages come from the one model of replay, replay_model.h (in
// tests/kvserver), which reads each line from the protocol's layout alone.
// The format has no checksum, so a flip that leaves a well-formed line
// changes the data as written, and the model says how.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "kv_protocol.h"
#include "reliability_util.h"
#include "replay_model.h"

namespace {

using Model = replay_model::Store;

const std::string kFiller(KV_LEN, KV_FILLER);

std::string line(const char *seq, char op, const std::string &key, const std::string &value) {
  std::string k = key, v = value;
  k.resize(KV_LEN, KV_FILLER);
  v.resize(KV_LEN, KV_FILLER);
  return std::string(seq) + " " + op + " " + k + " " + v + "\n";
}

// The store and the messages that replaying bytes gives, by the model.
void model_replay(const std::string &bytes, Model *store, std::string *messages) {
  replay_model::Result r = replay_model::replay(bytes);
  *store = r.store;
  if (messages) *messages = r.messages;
}

struct Recovery {
  int status = -1;
  std::string err;
  Model store;
};

// Starts kvserver on the data file, has it snapshot what it recovered, and
// reads the snapshot back.
Recovery recover(const std::string &dir, const std::string &file) {
  Recovery r;
  write_file(dir + "/kv-ox.dat", file);
  int to[2], from[2];
  if (pipe(to) != 0 || pipe(from) != 0) return r;
  std::string err_path = dir + "/server.err";
  pid_t pid = start_durable_kvserver(KVSERVER_PATH, dir, err_path, O_TRUNC, to, from);
  if (pid < 0) return r;
  std::string probe = line("00002710", 'G', kFiller, kFiller);
  if (write(to[1], probe.data(), probe.size()) != (ssize_t)probe.size()) {}
  close(to[1]);
  char buf[4096];
  while (read(from[0], buf, sizeof buf) > 0) {}
  close(from[0]);
  while (waitpid(pid, &r.status, 0) < 0 && errno == EINTR) {}
  r.err = read_file(err_path);
  model_replay(read_file(dir + "/kv-ox.dat"), &r.store, nullptr);
  return r;
}

// Five whole lines before the line under test, and one after it for the flips.
const std::vector<std::string> kHead = {
    line("00000000", 'S', "a", "1"), line("00000000", 'S', "b", "2"),
    line("00000003", 'S', "c", "3"), line("00000004", 'D', "a", ""),
    line("00000005", 'S', "d", "4"),
};

std::string join(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l;
  return s;
}

class DataFileMutation : public ::testing::Test {
protected:
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);
    dir_ = make_temp_dir("kvrel-mutation");
  }
  void TearDown() override { remove_tree(dir_); }

  // Checks one damaged file against the model; returns false on a mismatch.
  bool expect_model(const std::string &file, const std::string &what) {
    Model want;
    std::string want_err;
    model_replay(file, &want, &want_err);
    Recovery got = recover(dir_, file);
    EXPECT_TRUE(WIFEXITED(got.status) && WEXITSTATUS(got.status) == 0)
        << what << ": status " << got.status << " " << got.err;
    EXPECT_EQ(got.err, want_err) << what;
    EXPECT_EQ(got.store, want) << what;
    return !::testing::Test::HasFailure();
  }

  std::string dir_;
};

// Every cut of a last S, D or C line: up to 75 bytes it is torn and ignored;
// at 76 bytes it lacks only its newline and is replayed.
TEST_F(DataFileMutation, CutLastLineGivesExactlyThePrefixOfCompleteLines) {
  const std::vector<std::string> lasts = {
      line("00000006", 'S', "e", "5"),
      line("00000006", 'S', "b", "6"),
      line("00000006", 'D', "b", ""),
      line("00000006", 'C', "", ""),
  };
  Model prefix;
  model_replay(join(kHead), &prefix, nullptr);
  for (const std::string &last : lasts) {
    Model whole = prefix;
    model_replay(join(kHead) + last, &whole, nullptr);
    ASSERT_NE(whole, prefix); // each last line changes the store
    for (size_t cut = 0; cut < REQUEST_LINE_LEN; cut++) {
      std::string file = join(kHead) + last.substr(0, cut);
      Recovery got = recover(dir_, file);
      std::string what = "last line " + last.substr(0, 12) + " cut to " + std::to_string(cut);
      ASSERT_TRUE(WIFEXITED(got.status) && WEXITSTATUS(got.status) == 0) << what << " " << got.err;
      EXPECT_EQ(got.store, cut == REQUEST_LINE_LEN - 1 ? whole : prefix) << what;
      std::string torn = cut == 0 || cut == REQUEST_LINE_LEN - 1
                             ? ""
                             : "kvserver: kv-ox.dat:6: torn last line ignored\n";
      ASSERT_EQ(got.err, torn) << what;
    }
  }
}

// Every byte of the middle line, the newline included, replaced by bytes that
// break the layout in different ways and by ones that keep it.
TEST_F(DataFileMutation, FlippedByteInAMiddleLineIsSkippedOrReadAsWritten) {
  const std::string target = line("00000006", 'S', "e", "5");
  const std::string file = join(kHead) + target + line("00000007", 'S', "f", "6");
  const size_t at = join(kHead).size();
  const unsigned char replacements[] = {' ', '\n', '\t', '\0', 'G', 'C', 'D', 'x', '7', 0xff};
  int skipped = 0, changed = 0, cases = 0;
  for (size_t pos = 0; pos < REQUEST_LINE_LEN; pos++) {
    std::vector<unsigned char> bytes(replacements, replacements + sizeof replacements);
    unsigned char orig = (unsigned char)target[pos];
    bytes.push_back(orig ^ 0x01);
    bytes.push_back(orig ^ 0x80);
    for (unsigned char b : bytes) {
      if (b == orig) continue;
      std::string damaged = file;
      damaged[at + pos] = (char)b;
      std::string what = "byte " + std::to_string(pos) + " set to " + std::to_string(b);
      if (!expect_model(damaged, what)) return;
      Model m;
      std::string msgs;
      model_replay(damaged, &m, &msgs);
      cases++;
      if (!msgs.empty())
        skipped++;
      else
        changed++;
    }
  }
  printf("%d flips: %d skipped with a message, %d read as well-formed lines\n", cases, skipped,
         changed);
}

// Damage that a kill cannot cause but a hand edit can: it is skipped and
// counted, and never stops the server.
TEST_F(DataFileMutation, DamageAnywhereNeverStopsTheServer) {
  const std::vector<std::pair<const char *, std::string>> files = {
      {"no line ends", std::string(200000, 'x')},
      {"binary", std::string("\0\1\2\3\n\xff\xfe\n", 8) + join(kHead)},
      {"long token", "00000001 S " + std::string(5000, 'k') + " v\n" + join(kHead)},
      {"blank lines", "\n\n   \n" + join(kHead) + "\n\t\n"},
      {"seq of nine digits", "123456789 S k v\n" + join(kHead)},
      {"only white space", " \n\r\n\v\f"},
  };
  for (const auto &f : files) expect_model(f.second, f.first);
}

} // namespace
