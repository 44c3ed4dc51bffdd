// chaos_check.h -- kvchaos's checker: which store states a correct server may
// hold after it was killed with requests in flight.
//
// A correct server carries out requests in seq order, and in durable mode
// hands each change to the operating system before it answers it.  Killed
// at any moment, it has therefore kept some prefix of the requests sent to
// it.  That prefix must hold every acknowledged change and every write whose
// effect an acknowledged read observed; it need not hold a write that no
// acknowledged answer depended on, since a read may be answered before an
// earlier write to another key is carried out.  The requests after the
// prefix that the answers demand are indeterminate: the checker keeps every
// prefix length open until the server's own answers to reads of the keys
// involved decide it.
//
// Values are named by the seq of the S that stored them: a run never stores
// the same value twice, so a value read back says which write it came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a key holds: the seq of the S whose value it is, or one of these.
constexpr int64_t HOLDS_NOTHING = -1; // the key is absent
constexpr int64_t HOLDS_UNKNOWN = -2; // a value that no S of this run stored

// One request as the checker sees it; its seq is its index in the history.
struct ChaosRequest {
  char op;       // 'S', 'G', 'D' or 'C'
  uint32_t key;  // key index (any for C)
  bool answered; // its response arrived
};

// The state of every key, indexed by key.
using KeyState = std::vector<int64_t>;

// Carries out one request on a state: the rules of the reference model
// (model/model.h), which kvchaos answers each request from while a server
// runs.  The checker keeps this plain form of a store on purpose: it is not
// one store but a set of acceptable ones, the state at every prefix end of
// a kill's open stretch, copied, stepped and compared key by key with what
// was read back.  The model's store, which empties in O(1) by generations,
// offers none of that; kvchaos loads it with the state the checker decides.
void apply_request(KeyState *state, const ChaosRequest &r, int64_t seq);

// One key read back after a restart, and what the server said it holds.
struct Readback {
  uint32_t key;
  int64_t holds; // a seq, HOLDS_NOTHING or HOLDS_UNKNOWN
};

// Prefix ends p, inclusive intervals: the server carried out every request
// up to and including seq p.
struct SeqRange {
  int64_t first, last;
};

enum DecisionKind {
  DECIDED,           // some prefix explains every value read back
  LOST_WRITE,        // a key lacks the effect of a request that must have taken effect
  UNEXPLAINED_VALUE, // a key holds a value that no S of it ever stored
  NO_COMMON_PREFIX,  // each key fits some prefix, but no one prefix fits all
  KEPT_IN_PLAIN,     // plain mode: a key survived the restart
};

struct Decision {
  DecisionKind kind = DECIDED;
  std::vector<SeqRange> prefixes; // DECIDED: every prefix end that fits
  // The evidence of a violation: the key, what it holds, what it should hold
  // at the shortest allowed prefix, and the request whose effect is missing
  // (LOST_WRITE; -1 otherwise).
  uint32_t key = 0;
  int64_t holds = HOLDS_NOTHING;
  int64_t expected = HOLDS_NOTHING;
  int64_t lost_seq = -1;
  // LOST_WRITE: the prefix end whose store is exactly what was read back,
  // when there is one (the server kept up to there); -2 otherwise.
  int64_t kept_through = -2;
  // NO_COMMON_PREFIX: a second key, and the prefixes each of the two fits.
  uint32_t other_key = 0;
  int64_t other_holds = HOLDS_NOTHING;
  std::vector<SeqRange> key_fits, other_fits;
};

// The shortest prefix that the answers of a killed server demand, and why.
struct Demand {
  int64_t through = -1; // every request up to this seq must have taken effect
  int64_t witness = -1; // the answered request that demands it; -1: none does
};

// Walks the requests after `base` up to `last_sent` from the store at_base
// (the store after base).  An answered S or C, and an answered D that found
// its key, demand their own seq; an answered G, and an answered D that found
// nothing, demand the last earlier request that changed their key's state,
// the write whose effect the answer reports.  Through is the highest
// demand, never below base.
Demand demanded_prefix(const std::vector<ChaosRequest> &history, int64_t base, int64_t last_sent,
                       const KeyState &at_base);

// Durable mode.  history: every request of the run so far, by seq.  *state:
// the store after seq `base` (the start of the server that was killed).
// `settled`: the last request that must have taken effect (the demanded
// prefix; everything up to it is settled).  The requests after it up
// to `last_sent` are indeterminate.  reads: what the restarted server holds
// for the keys it was asked about.  On DECIDED, *state becomes the store at
// the shortest fitting prefix; it is the same at every fitting prefix on
// every key that was read back, and the caller reads back every key the
// indeterminate requests touch.
Decision decide_durable(const std::vector<ChaosRequest> &history, int64_t base, int64_t settled,
                        int64_t last_sent, const std::vector<Readback> &reads, KeyState *state);

// Plain mode: a restarted server must hold nothing.  *state is emptied.
Decision decide_plain(const std::vector<Readback> &reads, KeyState *state);

// "seq 12", "seqs 12..30", joined with ", ".
std::string describe_ranges(const std::vector<SeqRange> &ranges);
