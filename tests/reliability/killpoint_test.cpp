// killpoint_test.cpp -- SIGKILLs a durable kvserver at random moments and checks every acknowledged
// write.
//
// The driver speaks the line protocol over pipes itself.  It keeps a model
// of the store as acknowledged (base) and the requests sent but not
// answered when the kill came (pending).  After a kill the server is
// started again in the same folder and asked for every key of the
// universe; the store it recovered must equal base with some prefix of the
// pending requests applied (the log is written in request order, so a
// later request is never kept without the earlier ones).  Anything else is
// a lost acknowledged write or a value that was never written.
//
// The driver picks each request's seq itself and makes many of them
// multiples of 10000, so that snapshots are frequent and kills land inside
// them.  KV_KILL_SEED reproduces a run's requests and kill schedule (the
// exact moment of each kill still depends on the machine).
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "kv_protocol.h"
#include "reliability_util.h"

namespace {

constexpr int kAbsent = -1;

struct Op {
  char op; // S, G, D or C
  int id;  // key id (unused for C)
  int ver; // value version for S
  uint32_t seq;
};

struct Server {
  pid_t pid = -1;
  int to = -1, from = -1;
};

// Everything one kill-point run needs; one instance per test.
struct KillRun {
  std::mt19937_64 rng;
  uint64_t seed;
  std::string dir;
  std::unique_ptr<NameWatch> temp_watch; // the snapshot's temp file in dir
  int universe;
  std::vector<int> base; // acknowledged state: version per key id, kAbsent if none
  std::vector<int> proj; // base with every request sent so far applied
  std::vector<Op> pending;
  std::unordered_set<uint64_t> issued; // (id, version) of every S sent
  int next_ver = 0;
  uint32_t next_seq = 1;
  Server server;
  // Figures for the report.
  long kills = 0, kills_in_snapshot = 0, kills_in_startup = 0, restarts = 0;
  long requests_acked = 0, keys_checked = 0, pending_applied = 0, pending_dropped = 0;
  long snapshot_us = 0, replay_us = 0;
  long temp_seen = 0;      // kills aimed at a snapshot whose temp file was seen
  bool allow_clear = true; // random requests may include C
};

std::string key_token(int id) { return "k" + std::to_string(id); }
std::string value_token(int id, int ver) {
  return "v" + std::to_string(id) + "." + std::to_string(ver);
}

std::string field(const std::string &token) {
  std::string f = token;
  f.resize(KV_LEN, KV_FILLER);
  return f;
}

std::string request_line(const Op &o) {
  char head[16];
  snprintf(head, sizeof head, "%08x %c ", o.seq, o.op);
  std::string key = o.op == 'C' ? field("") : field(key_token(o.id));
  std::string value = o.op == 'S' ? field(value_token(o.id, o.ver)) : field("");
  return std::string(head) + key + " " + value + "\n";
}

std::string seed_note(const KillRun &r) {
  return "seed " + std::to_string(r.seed) + " (rerun with KV_KILL_SEED=" + std::to_string(r.seed) +
         ")";
}

void start_server(KillRun &r) {
  int to[2], from[2];
  ASSERT_EQ(pipe(to), 0);
  ASSERT_EQ(pipe(from), 0);
  // Appended: the messages of every restart stay for the report.
  pid_t pid =
      start_durable_kvserver(KVSERVER_PATH, r.dir, r.dir + "/server.err", O_APPEND, to, from);
  ASSERT_GE(pid, 0);
  r.server.pid = pid;
  r.server.to = to[1];
  r.server.from = from[0];
  r.restarts++;
}

void kill_server(KillRun &r) {
  kill(r.server.pid, SIGKILL);
  int status;
  while (waitpid(r.server.pid, &status, 0) < 0 && errno == EINTR) {}
  close(r.server.to);
  close(r.server.from);
  r.server.pid = -1;
  r.kills++;
}

void send_ops(KillRun &r, const std::vector<Op> &ops) {
  std::string bytes;
  for (const Op &o : ops) bytes += request_line(o);
  size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = write(r.server.to, bytes.data() + off, bytes.size() - off);
    if (n < 0 && errno == EINTR) continue;
    ASSERT_GT(n, 0) << "write to kvserver: " << strerror(errno) << "; " << seed_note(r);
    off += (size_t)n;
  }
}

// Reads exactly n responses (44 bytes each) into out; fails the test if the
// server ends or stays silent for 20 s.
void read_responses(KillRun &r, size_t n, std::string *out) {
  out->clear();
  size_t want = n * RESPONSE_LINE_LEN;
  char buf[65536];
  while (out->size() < want) {
    struct pollfd p = {r.server.from, POLLIN, 0};
    int ready = poll(&p, 1, 20000);
    ASSERT_GT(ready, 0) << "kvserver silent for 20 s; " << seed_note(r);
    size_t ask = want - out->size() < sizeof buf ? want - out->size() : sizeof buf;
    ssize_t got = read(r.server.from, buf, ask);
    if (got < 0 && errno == EINTR) continue;
    ASSERT_GT(got, 0) << "kvserver ended early; stderr:\n"
                      << read_file(r.dir + "/server.err") << seed_note(r);
    out->append(buf, (size_t)got);
  }
}

std::string expected_response(const Op &o, int before) {
  char head[16];
  int res = o.op == 'C' ? 1 : before != kAbsent;
  snprintf(head, sizeof head, "%08x %d ", o.seq, res);
  std::string value =
      (o.op != 'C' && before != kAbsent) ? field(value_token(o.id, before)) : field("");
  return std::string(head) + value + "\n";
}

void apply_op(std::vector<int> &state, const Op &o) {
  if (o.op == 'S') state[o.id] = o.ver;
  if (o.op == 'D') state[o.id] = kAbsent;
  if (o.op == 'C') std::fill(state.begin(), state.end(), kAbsent);
}

// Makes one request; each S gets a fresh version, recorded as issued.
Op make_op(KillRun &r, char op, int id, uint32_t seq) {
  Op o{op, id, op == 'S' ? r.next_ver++ : 0, seq};
  if (op == 'S') r.issued.insert((uint64_t)id << 32 | (uint32_t)o.ver);
  return o;
}

uint32_t next_seq(KillRun &r, bool snapshot) {
  if (snapshot) r.next_seq = (r.next_seq / 10000 + 1) * 10000;
  uint32_t s = r.next_seq++;
  // Keep ordinary requests off the multiples of 10000.
  if (!snapshot && s % 10000 == 0) s = r.next_seq++;
  return s;
}

Op random_op(KillRun &r, bool snapshot) {
  uint32_t seq = next_seq(r, snapshot);
  int id = (int)(r.rng() % (uint64_t)r.universe);
  unsigned roll = (unsigned)(r.rng() % 1000);
  // No C while the store must stay large: one would empty it for good.
  char op = roll < 600 ? 'S' : roll < 780 ? 'D' : roll < 998 || !r.allow_clear ? 'G' : 'C';
  return make_op(r, op, id, seq);
}

// Sends ops, then reads and checks the responses of the first `read_count`
// of them; the others stay pending.
void exchange(KillRun &r, const std::vector<Op> &ops, size_t read_count) {
  std::vector<std::string> want;
  for (const Op &o : ops) {
    want.push_back(expected_response(o, o.op == 'C' ? 0 : r.proj[o.id]));
    apply_op(r.proj, o);
    r.pending.push_back(o);
  }
  send_ops(r, ops);
  if (::testing::Test::HasFatalFailure()) return;
  std::string got;
  read_responses(r, read_count, &got);
  if (::testing::Test::HasFatalFailure()) return;
  for (size_t i = 0; i < read_count; i++) {
    ASSERT_EQ(got.substr(i * RESPONSE_LINE_LEN, RESPONSE_LINE_LEN), want[i])
        << "wrong response to " << request_line(ops[i]) << seed_note(r);
    apply_op(r.base, r.pending.front());
    r.pending.erase(r.pending.begin());
    r.requests_acked++;
  }
}

// The version that a G response shows for key id: kAbsent, the version, or
// -2 when the value is no value that was ever written under that key.
int observed_version(const KillRun &r, int id, const char *resp) {
  if (resp[RESPONSE_RES_OFFSET] == '0') return kAbsent;
  std::string value(resp + RESPONSE_VALUE_OFFSET, KV_LEN);
  value.erase(value.find_last_not_of(KV_FILLER) + 1);
  int got_id = -1, ver = -1;
  char tail = 0;
  if (sscanf(value.c_str(), "v%d.%d%c", &got_id, &ver, &tail) != 2 || got_id != id) return -2;
  if (!r.issued.count((uint64_t)id << 32 | (uint32_t)ver)) return -2;
  return ver;
}

// After a restart: reads back every key and finds the prefix of the pending
// requests that the recovered store reflects.
void check_recovery(KillRun &r) {
  std::vector<int> seen(r.universe);
  for (int first = 0; first < r.universe; first += 800) {
    int count = std::min(800, r.universe - first);
    std::vector<Op> gets;
    for (int id = first; id < first + count; id++) gets.push_back({'G', id, 0, next_seq(r, false)});
    send_ops(r, gets);
    if (::testing::Test::HasFatalFailure()) return;
    std::string got;
    read_responses(r, gets.size(), &got);
    if (::testing::Test::HasFatalFailure()) return;
    for (int i = 0; i < count; i++)
      seen[first + i] = observed_version(r, first + i, got.data() + i * RESPONSE_LINE_LEN);
  }
  r.keys_checked += r.universe;

  std::vector<int> candidate = r.base;
  for (size_t j = 0;; j++) {
    if (candidate == seen) {
      r.base = candidate;
      r.proj = candidate;
      r.pending_applied += (long)j;
      r.pending_dropped += (long)(r.pending.size() - j);
      r.pending.clear();
      return;
    }
    if (j == r.pending.size()) break;
    apply_op(candidate, r.pending[j]);
  }
  long lost = 0, never = 0;
  std::string detail;
  for (int id = 0; id < r.universe; id++) {
    if (seen[id] == -2)
      never++;
    else if (seen[id] != r.base[id])
      lost++;
    if (seen[id] != r.base[id] && detail.size() < 400)
      detail += " " + key_token(id) + ": got " + std::to_string(seen[id]) + " acked " +
                std::to_string(r.base[id]) + ";";
  }
  FAIL() << "recovered store matches no prefix of the " << r.pending.size()
         << " pending requests: " << lost << " keys differ from the acknowledged state, " << never
         << " values never written;" << detail << " " << seed_note(r);
}

bool temp_file_present(const KillRun &r) {
  struct stat st;
  return stat((r.dir + "/kv-ox.dat.tmp").c_str(), &st) == 0;
}

long micros_since(std::chrono::steady_clock::time_point t0) {
  return (long)std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now() - t0)
      .count();
}

// Starts the server and checks what it recovered; the time to its first
// answer, which is the start-up replay, sets the range of the next kill
// during start-up.
void restart_and_check(KillRun &r) {
  auto t0 = std::chrono::steady_clock::now();
  start_server(r);
  if (::testing::Test::HasFatalFailure()) return;
  // Not checked: what it should answer depends on which pending requests
  // the server kept, which the check below finds out.
  send_ops(r, {make_op(r, 'G', 0, next_seq(r, false))});
  if (::testing::Test::HasFatalFailure()) return;
  std::string probe;
  read_responses(r, 1, &probe);
  if (::testing::Test::HasFatalFailure()) return;
  r.replay_us = micros_since(t0);
  check_recovery(r);
}

// Waits for the snapshot's temp file to be created since the last
// forget(); true if it was.  A snapshot request that has been sent is
// always carried out, so the limit is only there for a server that hangs.
bool wait_for_temp_file(const KillRun &r) { return r.temp_watch->wait_created(60000); }

// Some random requests, of which only some are read; then the kill after a
// pause of up to max_pause_us, counted from the moment the snapshot's temp
// file appears when in_snapshot is set.
void traffic_then_kill(KillRun &r, size_t batch, long max_pause_us, bool with_snapshot,
                       bool in_snapshot = false) {
  std::vector<Op> ops;
  size_t snap_at = with_snapshot ? (size_t)(r.rng() % batch) : batch;
  for (size_t i = 0; i < batch; i++) ops.push_back(random_op(r, i == snap_at));
  size_t read_count = (size_t)(r.rng() % (batch + 1));
  if (with_snapshot && read_count > snap_at) read_count = snap_at;
  // Every request before these has been answered or cut off by a kill, so
  // the temp file of any snapshot before them has come and gone.
  r.temp_watch->forget();
  exchange(r, ops, read_count);
  if (::testing::Test::HasFatalFailure()) return;
  if (in_snapshot && wait_for_temp_file(r)) r.temp_seen++;
  if (max_pause_us > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(r.rng() % max_pause_us));
  kill_server(r);
  if (temp_file_present(r)) r.kills_in_snapshot++;
}

// A start that is killed while it replays its file: a G sent at once and
// not answered by the kill shows that the kill came before the first request.
void kill_during_startup(KillRun &r) {
  start_server(r);
  if (::testing::Test::HasFatalFailure()) return;
  Op probe = make_op(r, 'G', 0, next_seq(r, false));
  send_ops(r, {probe});
  std::this_thread::sleep_for(std::chrono::microseconds(r.rng() % (r.replay_us + 1)));
  struct pollfd p = {r.server.from, POLLIN, 0};
  bool answered = poll(&p, 1, 0) > 0;
  kill_server(r);
  if (!answered) r.kills_in_startup++;
}

void setup(KillRun &r, uint64_t default_seed, int universe) {
  const char *env = getenv("KV_KILL_SEED");
  r.seed = env ? strtoull(env, nullptr, 10) : default_seed;
  r.rng.seed(r.seed);
  r.universe = universe;
  r.base.assign(universe, kAbsent);
  r.proj = r.base;
  r.dir = make_temp_dir("kvrel-kill");
  r.temp_watch.reset(new NameWatch(r.dir, "kv-ox.dat.tmp"));
  signal(SIGPIPE, SIG_IGN);
  printf("kill-point run: %s, %d keys\n", seed_note(r).c_str(), universe);
}

// Stores every key once, then times one snapshot of that store and one
// start-up replay of it.
void fill_and_time(KillRun &r) {
  start_server(r);
  if (::testing::Test::HasFatalFailure()) return;
  for (int first = 0; first < r.universe; first += 800) {
    std::vector<Op> ops;
    for (int id = first; id < std::min(r.universe, first + 800); id++)
      ops.push_back(make_op(r, 'S', id, next_seq(r, false)));
    exchange(r, ops, ops.size());
    if (::testing::Test::HasFatalFailure()) return;
  }
  // The snapshot lasts as long as its temp file exists.
  Op snap = make_op(r, 'G', 0, next_seq(r, true));
  r.pending.push_back(snap);
  r.temp_watch->forget();
  send_ops(r, {snap});
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(wait_for_temp_file(r)) << "no snapshot temp file in 60 s";
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(r.temp_watch->wait_removed(60000)) << "snapshot temp file still there after 60 s";
  r.snapshot_us = micros_since(t0);
  std::string got;
  read_responses(r, 1, &got);
  r.pending.clear();
  close(r.server.to);
  int status;
  waitpid(r.server.pid, &status, 0);
  close(r.server.from);
  restart_and_check(r);
}

void report(const KillRun &r) {
  std::string err = read_file(r.dir + "/server.err");
  long damaged = 0, torn = 0;
  for (size_t at = 0; (at = err.find("damaged line skipped", at)) != std::string::npos; at++)
    damaged++;
  for (size_t at = 0; (at = err.find("torn last line ignored", at)) != std::string::npos; at++)
    torn++;
  printf("temp file seen before %ld aimed kills\n", r.temp_seen);
  printf("kills %ld (inside a snapshot %ld, during start-up %ld), restarts %ld, acknowledged "
         "requests %ld, keys checked %ld, pending requests found applied %ld / dropped %ld, torn "
         "last lines %ld, damaged lines %ld; snapshot %ld us, replay %ld us; %s\n",
         r.kills, r.kills_in_snapshot, r.kills_in_startup, r.restarts, r.requests_acked,
         r.keys_checked, r.pending_applied, r.pending_dropped, torn, damaged, r.snapshot_us,
         r.replay_us, seed_note(r).c_str());
  // A kill can cut only the last line; a damaged line in the middle means
  // the file was written out of order.
  EXPECT_EQ(damaged, 0) << err;
}

// Kills during small batches, with a snapshot in a third of them.
void small_store_kills(KillRun &r, long count) {
  for (long i = 0; i < count && !::testing::Test::HasFatalFailure(); i++) {
    size_t batch = 1 + (size_t)(r.rng() % 64);
    traffic_then_kill(r, batch, 300, r.rng() % 3 == 0);
    if (::testing::Test::HasFatalFailure()) return;
    restart_and_check(r);
  }
}

TEST(KillPoints, RandomKillsOfASmallStoreLoseNothing) {
  KillRun r;
  setup(r, 20261231, 2000);
  start_server(r);
  small_store_kills(r, 150);
  if (r.server.pid > 0) kill_server(r);
  report(r);
  EXPECT_GE(r.kills, 150);
  remove_tree(r.dir);
}

TEST(KillPoints, ThousandKillsInsideSnapshotsAndReplaysOfALargeStore) {
  KillRun r;
  setup(r, 1231, 100000);
  r.allow_clear = false;
  fill_and_time(r);
  ASSERT_FALSE(HasFatalFailure());
  printf("snapshot of %d keys: %ld us; start-up replay: %ld us\n", r.universe, r.snapshot_us,
         r.replay_us);
  // Where a kill lands is up to the scheduler: rounds go on past the 300
  // (up to ten times as many) until kills have landed both inside a
  // snapshot and inside a start-up replay.
  for (int i = 0;
       (i < 300 || ((r.kills_in_snapshot == 0 || r.kills_in_startup == 0) && i < 3000)) &&
       !HasFatalFailure();
       i++) {
    switch (i % 3) {
    case 0: // inside a snapshot of the whole store
      traffic_then_kill(r, 1 + (size_t)(r.rng() % 16), r.snapshot_us / 2 + 1, true, true);
      break;
    case 1: // during the start-up replay
      kill_server(r);
      if (!HasFatalFailure()) kill_during_startup(r);
      break;
    default: // anywhere in a batch
      traffic_then_kill(r, 1 + (size_t)(r.rng() % 64), 300, false);
      break;
    }
    if (!HasFatalFailure()) restart_and_check(r);
  }
  printf("100000-key phase: %ld kills, %ld inside a snapshot, %ld during start-up\n", r.kills,
         r.kills_in_snapshot, r.kills_in_startup);
  EXPECT_GT(r.kills_in_snapshot, 0) << "no kill landed inside a snapshot; " << seed_note(r);
  EXPECT_GT(r.kills_in_startup, 0) << "no kill landed inside a start-up replay; " << seed_note(r);
  // The rest of the thousand on a store that a C and new stores keep small.
  if (!HasFatalFailure()) {
    exchange(r, {make_op(r, 'C', 0, next_seq(r, false))}, 1);
    r.allow_clear = true;
    r.universe = 3000;
    r.base.resize(r.universe);
    r.proj.resize(r.universe);
    small_store_kills(r, 1000 - r.kills);
  }
  if (r.server.pid > 0) kill_server(r);
  report(r);
  EXPECT_GE(r.kills, 1000);
  remove_tree(r.dir);
}

} // namespace
