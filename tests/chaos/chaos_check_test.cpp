// chaos_check_test.cpp -- the prefix sweep on small histories written out by hand.
#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <string>
#include <vector>

#include "chaos_check.h"
#include "syscall_names.h"

namespace {

// A history from a compact text: one request per word, "Sa" stores into key
// a, "Ga" reads it, "Da" removes it, "C" clears; a trailing '!' marks the
// request answered.  Keys are the letters a.., key index 0...
std::vector<ChaosRequest> history_of(const std::vector<std::string> &words) {
  std::vector<ChaosRequest> h;
  for (const std::string &w : words) {
    ChaosRequest r{w[0], 0, w.back() == '!'};
    if (w[0] != 'C') r.key = (uint32_t)(w[1] - 'a');
    h.push_back(r);
  }
  return h;
}

// The store after every request up to and including seq last.
KeyState replay(const std::vector<ChaosRequest> &h, int64_t last, size_t keys) {
  KeyState s(keys, HOLDS_NOTHING);
  for (int64_t i = 0; i <= last; i++) apply_request(&s, h[(size_t)i], i);
  return s;
}

struct DurableCase {
  const char *name;
  std::vector<std::string> history;
  int64_t settled; // highest answered seq
  std::vector<Readback> reads;
  DecisionKind kind;
  std::vector<SeqRange> prefixes; // DECIDED
  int64_t lost_seq;               // LOST_WRITE
  uint32_t key;                   // the key named as evidence
};

const int64_t N = HOLDS_NOTHING;

// One case a line reads as a table.
// clang-format off
const std::vector<DurableCase> DURABLE = {
    {"everything answered and kept", {"Sa!", "Sb!", "Sa!"}, 2, {{0, 2}, {1, 1}}, DECIDED, {{2, 2}}, -1, 0},
    {"in-flight write not carried out", {"Sa!", "Sa", "Sb"}, 0, {{0, 0}, {1, N}}, DECIDED, {{0, 0}}, -1, 0},
    {"in-flight writes carried out", {"Sa!", "Sa", "Sb"}, 0, {{0, 1}, {1, 2}}, DECIDED, {{2, 2}}, -1, 0},
    {"a later answer settles an unanswered seq", {"Sa!", "Sa", "Sb!"}, 2, {{0, 1}, {1, 2}}, DECIDED, {{2, 2}}, -1,
     0},
    {"answered store lost", {"Sa!", "Sa!", "Gb"}, 1, {{0, 0}, {1, N}}, LOST_WRITE, {}, 1, 0},
    {"unanswered store below an answered one lost", {"Sa!", "Sa", "Sb!"}, 2, {{0, 0}, {1, 2}}, LOST_WRITE, {}, 1,
     0},
    {"answered delete forgotten", {"Sa!", "Da!"}, 1, {{0, 0}}, LOST_WRITE, {}, 1, 0},
    {"answered clear forgotten", {"Sa!", "Sb!", "C!"}, 2, {{0, 0}, {1, 1}}, LOST_WRITE, {}, 2, 0},
    {"the store of an earlier prefix: the first request after it is lost", {"Sa!", "Sb!", "C!"}, 2,
     {{0, 0}, {1, N}}, LOST_WRITE, {}, 1, 1},
    {"no earlier store fits either: the earliest missing request", {"Sb!", "Sa!", "Sa!"}, 2, {{0, 1}, {1, N}},
     LOST_WRITE, {}, 0, 1},
    {"value of another key", {"Sa!", "Sb!"}, 1, {{0, 1}, {1, 1}}, UNEXPLAINED_VALUE, {}, -1, 0},
    {"value nobody stored", {"Sa!"}, 0, {{0, HOLDS_UNKNOWN}}, UNEXPLAINED_VALUE, {}, -1, 0},
    {"a value stored after the last seq sent", {"Sa!", "Ga!"}, 1, {{0, 5}}, UNEXPLAINED_VALUE, {}, -1, 0},
    // b's store came after a's in seq order: b new with a old is no prefix.
    {"effects out of seq order", {"Sa!", "Sa", "Sb"}, 0, {{0, 0}, {1, 2}}, NO_COMMON_PREFIX, {}, -1, 0},
    {"store then delete in flight: two prefixes, one state", {"Ga!", "Sa", "Da"}, 0, {{0, N}}, DECIDED,
     {{0, 0}, {2, 2}}, -1, 0},
    {"in-flight clear carried out", {"Sa!", "Sb!", "C", "Sa"}, 1, {{0, N}, {1, N}}, DECIDED, {{2, 2}}, -1, 0},
    {"in-flight clear and the store after it", {"Sa!", "Sb!", "C", "Sa"}, 1, {{0, 3}, {1, N}}, DECIDED, {{3, 3}},
     -1, 0},
    {"nothing answered, nothing kept", {"Sa", "Sb"}, -1, {{0, N}, {1, N}}, DECIDED, {{-1, -1}}, -1, 0},
    {"nothing read back", {"Sa!", "Sa"}, 0, {}, DECIDED, {{0, 1}}, -1, 0},
};
// clang-format on

TEST(DecideDurable, AcceptsExactlyThePrefixesThatHoldEveryAnsweredRequest) {
  for (const DurableCase &c : DURABLE) {
    SCOPED_TRACE(c.name);
    std::vector<ChaosRequest> h = history_of(c.history);
    KeyState state(3, HOLDS_NOTHING);
    Decision d = decide_durable(h, -1, c.settled, (int64_t)h.size() - 1, c.reads, &state);
    ASSERT_EQ(d.kind, c.kind);
    if (c.kind == DECIDED) {
      ASSERT_EQ(d.prefixes.size(), c.prefixes.size());
      for (size_t i = 0; i < c.prefixes.size(); i++) {
        EXPECT_EQ(d.prefixes[i].first, c.prefixes[i].first);
        EXPECT_EQ(d.prefixes[i].last, c.prefixes[i].last);
      }
      // The decided store is the one at the shortest fitting prefix, on
      // every key, read back or not.
      EXPECT_EQ(state, replay(h, c.prefixes[0].first, 3));
    } else {
      EXPECT_EQ(d.key, c.key);
      EXPECT_EQ(d.lost_seq, c.lost_seq);
    }
  }
}

TEST(DecideDurable, EvidenceNamesWhatTheKeyHoldsAndShouldHold) {
  // b: stored at 1 (answered), overwritten at 3 (answered), read back with
  // the value of seq 1.  a is fine.
  std::vector<ChaosRequest> h = history_of({"Sa!", "Sb!", "Ga!", "Sb!", "Sa"});
  KeyState state(2, HOLDS_NOTHING);
  Decision d = decide_durable(h, -1, 3, 4, {{0, 0}, {1, 1}}, &state);
  ASSERT_EQ(d.kind, LOST_WRITE);
  EXPECT_EQ(d.key, 1u);
  EXPECT_EQ(d.holds, 1);
  EXPECT_EQ(d.expected, 3);
  EXPECT_EQ(d.lost_seq, 3);
  EXPECT_EQ(d.kept_through, 2);

  // b's store (seq 2) came before a's (seq 3): a new with b old fits no
  // prefix, and the evidence says which prefix each fits alone.
  h = history_of({"Sa!", "Sb!", "Sb", "Sa"});
  state = replay(h, 0, 2);
  d = decide_durable(h, 0, 1, 3, {{0, 3}, {1, 1}}, &state);
  ASSERT_EQ(d.kind, NO_COMMON_PREFIX);
  EXPECT_EQ(describe_ranges(d.key_fits), "seq 3");
  EXPECT_EQ(describe_ranges(d.other_fits), "seq 1");
  EXPECT_EQ(d.other_key, 1u);
}

struct DemandCase {
  const char *name;
  std::vector<std::string> history;
  int64_t through, witness;
};

// clang-format off
const std::vector<DemandCase> DEMANDS = {
    {"nothing answered", {"Sa", "Sb"}, -1, -1},
    {"an answered write demands itself and all before it", {"Sa", "Sb!", "Sa"}, 1, 1},
    {"a read answered before an earlier write of another key", {"Sa!", "Sb", "Ga!"}, 0, 0},
    {"a read of a key nothing changed demands nothing", {"Sb", "Ga!"}, -1, -1},
    {"a read that reports an unanswered write", {"Sa!", "Sb", "Gb!"}, 1, 2},
    {"a read that finds the key removed by an unanswered D", {"Sa!", "Sb!", "Da", "Ga!"}, 2, 3},
    {"a D that finds its key demands itself", {"Sa!", "Sb", "Da!"}, 2, 2},
    {"a D that finds nothing is a read", {"Sa!", "Sb", "Dc!"}, 0, 0},
    {"a D of an absent key changes nothing a read reports", {"Sa!", "Db", "Gb!"}, 0, 0},
    {"a read after an unanswered C of its key", {"Sa!", "C", "Ga!"}, 1, 2},
    {"a C changes no key that was absent", {"Sa!", "C", "Gb!"}, 0, 0},
    {"an answered C demands itself", {"Sa", "C!"}, 1, 1},
    {"the highest demand wins", {"Sa!", "Sb", "Sc!", "Gb!"}, 2, 2},
};
// clang-format on

TEST(DemandedPrefix, EveryAcknowledgedChangeAndEveryWriteAReadReported) {
  for (const DemandCase &c : DEMANDS) {
    SCOPED_TRACE(c.name);
    std::vector<ChaosRequest> h = history_of(c.history);
    Demand d = demanded_prefix(h, -1, (int64_t)h.size() - 1, KeyState(3, HOLDS_NOTHING));
    EXPECT_EQ(d.through, c.through);
    EXPECT_EQ(d.witness, c.witness);
  }
}

TEST(DemandedPrefix, StartsFromTheStoreTheKilledServerStartedWith) {
  // seqs 0..1 belong to an earlier server: b holds seq 1 at base.  The D of
  // b at 3 finds it, so it is a change; the read of a at 4 reports seq 2.
  std::vector<ChaosRequest> h = history_of({"Sa!", "Sb!", "Sa", "Db!", "Ga!"});
  Demand d = demanded_prefix(h, 1, 4, replay(h, 1, 3));
  EXPECT_EQ(d.through, 3);
  EXPECT_EQ(d.witness, 3);
  // Nothing answered after base: the base itself.
  h = history_of({"Sa!", "Sb!", "Sa", "Db"});
  d = demanded_prefix(h, 1, 3, replay(h, 1, 3));
  EXPECT_EQ(d.through, 1);
  EXPECT_EQ(d.witness, -1);
}

TEST(DecideDurable, AReadAnsweredEarlyLeavesTheEarlierWriteOpen) {
  // Sb at 1 was in flight when the G of a at 2 was answered: the G reports
  // only seq 0, so the store may hold b or not.
  std::vector<ChaosRequest> h = history_of({"Sa!", "Sb", "Ga!"});
  Demand demand = demanded_prefix(h, -1, 2, KeyState(2, HOLDS_NOTHING));
  for (int64_t b : {N, (int64_t)1}) {
    KeyState state(2, HOLDS_NOTHING);
    Decision d = decide_durable(h, -1, demand.through, 2, {{0, 0}, {1, b}}, &state);
    EXPECT_EQ(d.kind, DECIDED) << b;
  }
  // The G of b at 2 reported seq 1: losing it is a lost write.
  h = history_of({"Sa!", "Sb", "Gb!"});
  demand = demanded_prefix(h, -1, 2, KeyState(2, HOLDS_NOTHING));
  KeyState state(2, HOLDS_NOTHING);
  Decision d = decide_durable(h, -1, demand.through, 2, {{0, 0}, {1, N}}, &state);
  EXPECT_EQ(d.kind, LOST_WRITE);
  EXPECT_EQ(d.lost_seq, 1);
  EXPECT_EQ(d.key, 1u);
}

TEST(DecidePlain, StoreMustStartEmpty) {
  KeyState state = {4, N, 2};
  Decision ok = decide_plain({{0, N}, {2, N}}, &state);
  EXPECT_EQ(ok.kind, DECIDED);
  EXPECT_EQ(state, KeyState({N, N, N}));

  state = {4, N, 2};
  Decision kept = decide_plain({{0, N}, {2, 2}}, &state);
  EXPECT_EQ(kept.kind, KEPT_IN_PLAIN);
  EXPECT_EQ(kept.key, 2u);
  EXPECT_EQ(kept.holds, 2);
}

TEST(DescribeRanges, SingleSeqsAndStretches) {
  EXPECT_EQ(describe_ranges({{3, 3}, {5, 9}}), "seq 3, seqs 5..9");
  EXPECT_EQ(describe_ranges({}), "");
}

TEST(SyscallName, NamesTheCallsOfAServerAndNumbersTheRest) {
  EXPECT_EQ(syscall_name(SYS_read), "read");
  EXPECT_EQ(syscall_name(SYS_write), "write");
  EXPECT_EQ(syscall_name(SYS_ftruncate), "ftruncate");
  EXPECT_EQ(syscall_name(SYS_fsync), "fsync");
  EXPECT_EQ(syscall_name(SYS_close), "close");
#if defined(__x86_64__)
  EXPECT_EQ(syscall_name(SYS_rename), "rename");
  EXPECT_EQ(syscall_name(SYS_openat), "openat");
  EXPECT_EQ(syscall_name(SYS_splice), "splice");
  EXPECT_EQ(syscall_name(SYS_clone3), "clone3");
  EXPECT_EQ(syscall_name(400), "system call 400"); // between the two ranges
#endif
  EXPECT_EQ(syscall_name(100000), "system call 100000");
}

} // namespace
