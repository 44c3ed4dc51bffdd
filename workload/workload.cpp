// workload.cpp -- the zipf tables and the workload options; see workload.h.
#include "workload.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kvwork {

// ---------------------------------------------------------------- zipf

// The alias table: O(n) setup, then two random numbers per draw for any
// theta, 1 and above too.
static void alias_setup(uint64_t n, double theta, std::vector<double> *prob,
                        std::vector<uint32_t> *other) {
  std::vector<double> &p = *prob;
  std::vector<uint32_t> &o = *other;
  // One array of n slots serves both lists: each rank sits on at most one of them, so the two ends
  // cannot run into each other.
  std::vector<uint32_t> work(n); // the small and large lists
  p.resize(n);
  o.resize(n);
  double sum = 0;
  for (uint64_t r = 0; r < n; r++) {
    p[r] = pow((double)(r + 1), -theta);
    sum += p[r];
  }
  uint64_t small_top = 0, large_bottom = n; // small grows up, large grows down
  for (uint64_t r = 0; r < n; r++) {
    // Scaled so that the average is 1, a fair share of one column. With n = 2 and theta = 1 the
    // weights 1 and 0.5 become 1.333 and 0.667, so rank 0 starts large and rank 1 small.
    p[r] = p[r] * (double)n / sum;
    // Each rank starts as its own alias, so a column that is never paired gives its own rank
    // whichever way the coin falls.
    o[r] = (uint32_t)r;
    if (p[r] < 1.0)
      work[small_top++] = (uint32_t)r;
    else
      work[--large_bottom] = (uint32_t)r;
  }
  while (small_top > 0 && large_bottom < n) {
    uint32_t s = work[--small_top];
    uint32_t l = work[large_bottom];
    o[s] = l;
    // The large rank fills the gap in column s, and p[s] is final from here on. In the example
    // rank 0 gives 0.333 to column 1 and keeps 1; it is then drawn with chance 1/2 + 1/2 * 0.333 =
    // 2/3, its share of the weights.
    p[l] -= 1.0 - p[s];
    if (p[l] < 1.0) {
      // Until it drops below 1, l stays at the head of the large list and serves the next small
      // rank too. The slot it moves to was freed when s was popped.
      large_bottom++;
      work[small_top++] = l;
    }
  }
  // What is left on either list keeps itself: rounding made it about 1.
  while (small_top > 0) p[work[--small_top]] = 1.0;
  while (large_bottom < n) p[work[large_bottom++]] = 1.0;
}

static void cdf_setup(uint64_t n, double theta, std::vector<double> *cdf) {
  cdf->resize(n);
  double sum = 0;
  for (uint64_t i = 0; i < n; i++) (*cdf)[i] = (sum += pow((double)(i + 1), -theta));
  // The last entry is the sum itself, so it becomes exactly 1, above anything unit() returns.
  for (double &c : *cdf) c /= sum;
}

Zipf::Zipf(uint64_t n, double theta, ZipfMethod method) : method_(method) {
  if (method == ZIPF_ALIAS)
    alias_setup(n, theta, &prob_, &other_);
  else
    cdf_setup(n, theta, &prob_);
}

// ---------------------------------------------------------------- the stream

OpStream::OpStream(const Mix &mix, const KeyDist &dist, uint64_t keys, ZipfMethod zipf,
                   uint64_t newest)
    : mix_(mix), dist_(dist), keys_(keys), newest_(newest) {
  if (keys == 0) abort(); // every key is drawn modulo the key space
  // next() draws below this total and subtracts weights until the rest fits: with 5,3,1,1 a pick
  // of 6 leaves 1 after S, which falls in G.
  total_ = mix.weight[0] + mix.weight[1] + mix.weight[2] + mix.weight[3];
  if (total_ == 0) abort(); // --mix refuses all weights 0
  if (dist.kind == DIST_ZIPF) zipf_ = Zipf(keys, dist.theta, zipf);
  // dist.theta is not used here: it may still hold the value of an earlier zipf option.
  if (dist.kind == DIST_LATEST) zipf_ = Zipf(keys, KeyDist::DEFAULT_THETA, zipf);
}

// ---------------------------------------------------------------- options

uint64_t parse_u64(const char *opt, const char *s, uint64_t lo, uint64_t hi, BadValue bad) {
  // strtoull would skip leading blanks and take a sign, turning "-1" into a huge value; this test
  // refuses those and the empty string.
  if (*s < '0' || *s > '9') {
    bad(opt, s, "expected a decimal number");
    return lo;
  }
  errno = 0;
  char *end;
  unsigned long long v = strtoull(s, &end, 10);
  if (*end != '\0') {
    bad(opt, s, "expected a decimal number");
    return lo;
  }
  // On overflow strtoull returns the largest value, which would pass when hi is that large, so
  // errno is needed as well.
  if (errno == ERANGE || v < lo || v > hi) {
    char why[96];
    snprintf(why, sizeof why, "must be within %llu..%llu", (unsigned long long)lo,
             (unsigned long long)hi);
    bad(opt, s, why);
    return lo;
  }
  return v;
}

void parse_mix(const char *s, uint64_t max_weight, Mix *mix, BadValue bad) {
  static const char letters[] = "SGDC";
  bool seen[4] = {false, false, false, false};
  Mix m = {{0, 0, 0, 0}};
  const char *p = s;
  while (*p) {
    const char *l = strchr(letters, *p);
    if (!l || p[1] != '=') {
      bad("--mix", s, "expected LETTER=WEIGHT,... with S, G, D, C");
      return;
    }
    int i = (int)(l - letters);
    // A weight of 0 may be given explicitly, so the weights alone can't show a repeat such as
    // S=0,S=5.
    if (seen[i]) {
      bad("--mix", s, "a letter is given twice");
      return;
    }
    seen[i] = true;
    p += 2;
    char num[16];
    size_t n = 0;
    while (*p && *p != ',') {
      // Leaves room for the terminator: 15 characters fit, a 16th is refused.
      if (n + 1 >= sizeof num) {
        bad("--mix", s, "weight too long");
        return;
      }
      num[n++] = *p++;
    }
    num[n] = '\0';
    // parse_u64 wants the whole string to be the number, hence the copy up to the comma; "S="
    // arrives empty and is refused there.
    m.weight[i] = parse_u64("--mix", num, 0, max_weight, bad);
    if (*p == ',' && *++p == '\0') {
      bad("--mix", s, "trailing comma");
      return;
    }
  }
  // An empty option skips the loop and is caught here.
  if (m.weight[0] + m.weight[1] + m.weight[2] + m.weight[3] == 0) {
    bad("--mix", s, "all weights are 0");
    return;
  }
  *mix = m;
}

// The number after the colon, or nothing (bad has been called).
static bool parse_param(const char *whole, const char *s, double *v, BadValue bad,
                        const char *not_a_number) {
  errno = 0;
  char *end;
  *v = strtod(s, &end);
  // strtod accepts "inf" and "nan", so finiteness is checked separately; end == s catches an empty
  // parameter, as in "zipf:".
  if (end == s || *end != '\0' || errno == ERANGE || !std::isfinite(*v)) {
    bad("--dist", whole, not_a_number);
    return false;
  }
  return true;
}

void parse_dist(const char *s, KeyDist *dist, BadValue bad, const char *not_a_number) {
  const char *colon = strchr(s, ':');
  size_t n = colon ? (size_t)(colon - s) : strlen(s);
  const char *arg = colon ? colon + 1 : nullptr;
  // The lengths must match too, or "zip" would pass for "zipf".
  auto is = [&](const char *name) { return n == strlen(name) && !strncmp(s, name, n); };
  KeyDist d = *dist;
  if (is("uniform") && !arg) {
    d.kind = DIST_UNIFORM;
  } else if (is("sequential") && !arg) {
    d.kind = DIST_SEQUENTIAL;
  } else if (is("latest") && !arg) {
    d.kind = DIST_LATEST;
  } else if (is("zipf")) {
    d.kind = DIST_ZIPF;
    // d began as a copy of the earlier setting, so zipf:1.5 followed by plain zipf must go back to
    // the default.
    d.theta = KeyDist::DEFAULT_THETA;
    if (arg && !parse_param(s, arg, &d.theta, bad, not_a_number)) return;
    if (!(d.theta > 0) || d.theta > 100) {
      bad("--dist", s, "THETA must be within (0, 100]");
      return;
    }
  } else if (is("hotspot")) {
    d.kind = DIST_HOTSPOT;
    d.hot_fraction = KeyDist::DEFAULT_HOT_FRACTION;
    if (arg && !parse_param(s, arg, &d.hot_fraction, bad, not_a_number)) return;
    if (!(d.hot_fraction > 0) || !(d.hot_fraction < 1)) {
      bad("--dist", s, "FRACTION must be within (0, 1)");
      return;
    }
  } else {
    bad("--dist", s, "expected uniform, zipf[:THETA], latest, hotspot[:FRACTION] or sequential");
    return;
  }
  *dist = d;
}

} // namespace kvwork
