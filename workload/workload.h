// workload.h -- the op streams of kvgen and kvchaos: the random numbers, the
// operation mix, the key distributions, and their options.
//
// Every random choice comes from the splitmix64 generator below, never from a
// library distribution whose output may change with the library: the same
// options and seed give the same stream on every machine.  Each tool seeds
// its own generators; what a seed gives is part of each tool's behaviour
// (recorded cases and failing seeds replay), so a tool that changes how it
// draws changes its streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvwork {

// ---------------------------------------------------------------- random

inline uint64_t mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// x mapped onto [0, n): the high half of a 128-bit product.
inline uint64_t scale(uint64_t x, uint64_t n) {
  return (uint64_t)(((unsigned __int128)x * n) >> 64);
}

// splitmix64.
struct Rng {
  uint64_t state;
  uint64_t next() { return mix64(state += 0x9e3779b97f4a7c15ULL); }
  uint64_t below(uint64_t n) { return scale(next(), n); }
  double unit() { return (double)(next() >> 11) * (1.0 / 9007199254740992.0); }
};

// ---------------------------------------------------------------- keys

enum DistKind { DIST_UNIFORM, DIST_ZIPF, DIST_LATEST, DIST_HOTSPOT, DIST_SEQUENTIAL };

// How keys are drawn, as --dist gives it.
struct KeyDist {
  static constexpr double DEFAULT_THETA = 0.99;       // zipf without :THETA
  static constexpr double DEFAULT_HOT_FRACTION = 0.2; // hotspot without :FRACTION
  int kind = DIST_UNIFORM;
  double theta = DEFAULT_THETA;               // zipf exponent
  double hot_fraction = DEFAULT_HOT_FRACTION; // hotspot: share of hot keys
};

// Zipf ranks 0..n-1 with weight (rank+1)^-theta, drawn in one of two ways
// that follow the same law from different random numbers.  kvgen draws with
// the alias table (O(1) a draw: it writes a million ops a second over up to
// ten million keys); kvchaos has always searched the cumulative weights, and
// keeps doing so, so that its seeds replay the runs they always gave.
enum ZipfMethod {
  ZIPF_ALIAS, // Vose's alias method: a rank, then a coin to keep it
  ZIPF_CDF,   // one number, searched for in the cumulative weights
};

class Zipf {
public:
  Zipf() = default;
  Zipf(uint64_t n, double theta, ZipfMethod method);
  uint64_t rank(Rng *r) const {
    if (method_ == ZIPF_ALIAS) {
      uint64_t k = r->below(prob_.size());
      return r->unit() < prob_[k] ? k : other_[k];
    }
    double u = r->unit();
    size_t lo = 0, hi = prob_.size() - 1;
    while (lo < hi) {
      size_t mid = (lo + hi) / 2;
      if (prob_[mid] < u)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }

private:
  ZipfMethod method_ = ZIPF_ALIAS;
  std::vector<double> prob_;    // alias: the keep probability; cdf: the cumulative weight
  std::vector<uint32_t> other_; // alias: the rank drawn instead
};

// ---------------------------------------------------------------- the stream

// One request of the stream: 'S', 'G', 'D' or 'C', and its key index (0 for C).
struct Op {
  char op;
  uint32_t key;
};

// S, G, D, C: relative weights, as --mix gives them.
struct Mix {
  uint64_t weight[4];
};

// The op stream: each op picks its letter by weight, then, unless it is a C,
// its key by the distribution.  The random numbers come from the caller's
// generator, which may draw other things between ops.
class OpStream {
public:
  // keys >= 1.  `newest`: the key that the latest distribution takes for the
  // newest before the first S (kvgen: keys - 1, so that the first S stores
  // key 0; kvchaos: 0).
  OpStream(const Mix &mix, const KeyDist &dist, uint64_t keys, ZipfMethod zipf, uint64_t newest);

  Op next(Rng *r) {
    uint64_t pick = r->below(total_);
    int letter = 0;
    while (pick >= mix_.weight[letter]) pick -= mix_.weight[letter++];
    Op o = {"SGDC"[letter], 0};
    if (o.op != 'C') o.key = (uint32_t)draw_key(r, o.op == 'S');
    return o;
  }

private:
  Mix mix_;
  uint64_t total_;
  KeyDist dist_;
  uint64_t keys_;
  Zipf zipf_;
  uint64_t newest_;         // latest: the newest key
  uint64_t sequential_ = 0; // sequential: the next key

  uint64_t draw_key(Rng *r, bool is_store) {
    switch (dist_.kind) {
    case DIST_ZIPF:
      return zipf_.rank(r);
    case DIST_LATEST:
      // Stores insert the next key; reads and deletes favour the newest keys.
      if (is_store) {
        newest_ = (newest_ + 1) % keys_;
        return newest_;
      }
      return (newest_ + keys_ - zipf_.rank(r)) % keys_;
    case DIST_HOTSPOT: {
      uint64_t hot = (uint64_t)(dist_.hot_fraction * (double)keys_);
      if (hot < 1) hot = 1;
      if (hot >= keys_) return r->below(keys_);
      if (r->unit() < 1.0 - dist_.hot_fraction) return r->below(hot);
      return hot + r->below(keys_ - hot);
    }
    case DIST_SEQUENTIAL: {
      uint64_t k = sequential_;
      sequential_ = (sequential_ + 1) % keys_;
      return k;
    }
    default:
      return r->below(keys_);
    }
  }
};

// ---------------------------------------------------------------- options

// How a tool reports a bad option value: it prints its own message (its name,
// the option, the value, why) and exits with status 2.  It must not return.
using BadValue = void (*)(const char *opt, const char *value, const char *why);

// A whole decimal number in lo..hi.
uint64_t parse_u64(const char *opt, const char *s, uint64_t lo, uint64_t hi, BadValue bad);

// --mix: LETTER=WEIGHT,... over S, G, D, C, each weight within
// 0..max_weight and not all 0; a letter left out has weight 0.
void parse_mix(const char *s, uint64_t max_weight, Mix *mix, BadValue bad);

// --dist: uniform, zipf[:THETA], latest, hotspot[:FRACTION] or sequential.  A
// later --dist replaces an earlier one whole, its parameter included.
// not_a_number: why a parameter that is not a number is refused, in the
// tool's words.
void parse_dist(const char *s, KeyDist *dist, BadValue bad, const char *not_a_number);

} // namespace kvwork
