// kill_test.cpp -- a durable kvserver killed at random moments, snapshots included, loses no
// answered write.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "kv_protocol.h"
#include "server_harness.h"

namespace {

const unsigned STORE_KEYS = 50000; // keys in the store from the start: snapshots take time
const unsigned KEY_SPACE = 55000;  // keys that requests name
const unsigned WINDOW = 64;        // requests in flight
const int ROUNDS = 20;

std::string key_name(unsigned id) {
  char k[16];
  snprintf(k, sizeof k, "k%07u", id);
  return k;
}

// One request sent and not yet answered.
struct InFlight {
  unsigned seq;
  char op;
  unsigned key;
  std::string value; // S: the new value
};

class KillRun {
public:
  KillRun()
      : model_(KEY_SPACE), pending_(KEY_SPACE), seq_(1), rng_(20261231),
        temp_watch_(dir_.path(), "kv-ox.dat.tmp") {}

  const TempDir &dir() const { return dir_; }

  void write_initial_store() {
    std::string file;
    for (unsigned id = 0; id < STORE_KEYS; id++) {
      model_[id] = field("init" + std::to_string(id));
      file += snapshot_line(key_name(id), model_[id]);
    }
    dir_.write("kv-ox.dat", file);
  }

  // G of every key: each must hold its last answered value, or, where
  // requests were cut off by the kill, what one of them left.
  void verify_all(LiveServer *server) {
    unsigned next = 0;
    std::deque<InFlight> flight;
    while (next < KEY_SPACE || !flight.empty()) {
      std::string batch;
      for (; next < KEY_SPACE && flight.size() < WINDOW; next++) {
        flight.push_back({seq_, 'G', next, ""});
        batch += request(seq_++, 'G', key_name(next));
      }
      if (!batch.empty()) server->send(batch);
      std::vector<std::string> got = server->read_responses(flight.size(), 10000);
      ASSERT_FALSE(got.empty()) << "no response to seq " << flight.front().seq;
      for (const std::string &line : got) {
        const InFlight &f = flight.front();
        std::string observed = line.substr(9, 1) == "1" ? line.substr(11, KV_LEN) : "";
        ASSERT_EQ(line.substr(0, 8), request(f.seq, 'G').substr(0, 8));
        bool ok = observed == model_[f.key];
        for (const std::string &p : pending_[f.key]) ok = ok || observed == p;
        ASSERT_TRUE(ok) << "key " << key_name(f.key) << " holds \"" << observed
                        << "\"; its last answered value was \"" << model_[f.key] << "\"";
        model_[f.key] = observed;
        pending_[f.key].clear();
        flight.pop_front();
      }
    }
  }

  // S and D of random keys up to the next seq that is a multiple of 10000,
  // then a SIGKILL while the server may be writing that snapshot.
  // Returns whether the kill found the snapshot's temp file.
  bool mutate_and_kill(LiveServer *server, int round) {
    unsigned target = (seq_ / 10000 + 1) * 10000;
    // Every earlier request is answered: their snapshots are over.
    temp_watch_.forget();
    std::deque<InFlight> flight;
    std::uniform_int_distribution<unsigned> key_of(0, KEY_SPACE - 1);
    while (seq_ <= target) {
      std::string batch;
      for (; seq_ <= target && flight.size() < WINDOW; seq_++) {
        InFlight f = {seq_, rng_() % 8 == 0 ? 'D' : 'S', key_of(rng_), ""};
        if (f.op == 'S') f.value = field("r" + std::to_string(round) + "." + std::to_string(seq_));
        batch += request(f.seq, f.op, key_name(f.key), f.value);
        flight.push_back(f);
      }
      server->send(batch);
      if (seq_ > target) break; // leave the last window unread
      std::vector<std::string> got = server->read_responses(flight.size(), 10000);
      if (got.empty()) {
        ADD_FAILURE() << "no response to seq " << flight.front().seq;
        return false;
      }
      take_answers(got, &flight);
      if (testing::Test::HasFatalFailure()) return false;
    }

    if (round % 2 == 0) {
      // Wait for the snapshot to begin, then kill inside it.  The request
      // that starts it has been sent, so the limit only stops a hung server.
      EXPECT_TRUE(temp_watch_.wait_created(60000)) << "no snapshot begun in 60 s";
      usleep(rng_() % 300);
    } else {
      usleep(rng_() % 5000);
    }
    std::vector<std::string> drained = server->kill_and_drain();
    bool mid_snapshot = dir_.exists("kv-ox.dat.tmp");
    take_answers(drained, &flight);
    // Cut off: each may or may not have reached the file.
    for (const InFlight &f : flight) pending_[f.key].push_back(f.op == 'S' ? f.value : "");
    return mid_snapshot;
  }

private:
  // Answers, in order: each must match the model, which then takes the request.
  void take_answers(const std::vector<std::string> &lines, std::deque<InFlight> *flight) {
    for (const std::string &line : lines) {
      ASSERT_FALSE(flight->empty()) << "an answer to no request: " << line;
      const InFlight &f = flight->front();
      const std::string &old = model_[f.key];
      ASSERT_EQ(line, response(f.seq, old.empty() ? 0 : 1, old));
      model_[f.key] = f.op == 'S' ? f.value : "";
      flight->pop_front();
    }
  }

  TempDir dir_;
  std::vector<std::string> model_;                // last answered value per key; "" absent
  std::vector<std::vector<std::string>> pending_; // values of requests cut off by the kill
  unsigned seq_;
  std::mt19937 rng_;
  NameWatch temp_watch_; // the snapshot's temp file in dir_
};

TEST(KvserverKill, RandomKillsLoseNoAnsweredWrite) {
  KillRun run;
  run.write_initial_store();
  int mid_snapshot = 0;
  // Whether a kill lands inside a snapshot is up to the scheduler: on one
  // busy CPU the first rounds may all miss, so rounds go on (up to ten
  // times as many) until one has.
  for (int round = 0; round < ROUNDS || (mid_snapshot == 0 && round < 10 * ROUNDS); round++) {
    SCOPED_TRACE("round " + std::to_string(round));
    LiveServer server(run.dir().path());
    run.verify_all(&server);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    mid_snapshot += run.mutate_and_kill(&server, round);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
  }
  LiveServer last(run.dir().path());
  run.verify_all(&last);
  // The kills must have hit the window that the temp file protects.
  EXPECT_GT(mid_snapshot, 0);
  RecordProperty("kills_mid_snapshot", mid_snapshot);
}

} // namespace
