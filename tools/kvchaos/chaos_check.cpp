// chaos_check.cpp -- the prefix sweep behind kvchaos's verdicts.
#include "chaos_check.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

void apply_request(KeyState *state, const ChaosRequest &r, int64_t seq) {
  switch (r.op) {
  case 'S':
    (*state)[r.key] = seq;
    break;
  case 'D':
    (*state)[r.key] = HOLDS_NOTHING;
    break;
  case 'C':
    std::fill(state->begin(), state->end(), HOLDS_NOTHING);
    break;
  default:
    break;
  }
}

static bool touches(const ChaosRequest &r, uint32_t key) {
  return r.op == 'C' || ((r.op == 'S' || r.op == 'D') && r.key == key);
}

Demand demanded_prefix(const std::vector<ChaosRequest> &history, int64_t base, int64_t last_sent,
                       const KeyState &at_base) {
  Demand d;
  d.through = base;
  KeyState state = at_base;
  // The last seq after base that changed each key; base when none did.
  std::vector<int64_t> changed(at_base.size(), base);
  for (int64_t s = base + 1; s <= last_sent; s++) {
    const ChaosRequest &r = history[(size_t)s];
    int64_t need = base;
    bool present = r.op != 'C' && state[r.key] != HOLDS_NOTHING;
    if (r.op == 'S' || r.op == 'C' || (r.op == 'D' && present))
      need = s;
    else if (r.op == 'G' || r.op == 'D')
      need = changed[r.key];
    if (r.answered && need > d.through) {
      d.through = need;
      d.witness = s;
    }
    if (r.op == 'C') {
      for (size_t k = 0; k < state.size(); k++)
        if (state[k] != HOLDS_NOTHING) changed[k] = s;
    } else if (r.op == 'S' || (r.op == 'D' && present)) {
      changed[r.key] = s;
    }
    apply_request(&state, r, s);
  }
  return d;
}

static bool ranges_meet(const std::vector<SeqRange> &a, const std::vector<SeqRange> &b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::max(a[i].first, b[j].first) <= std::min(a[i].last, b[j].last)) return true;
    if (a[i].last < b[j].last)
      i++;
    else
      j++;
  }
  return false;
}

// Whether the read-back values are the whole store at some prefix end below
// settled, and the highest such; -2 when none.  *state moves from the store
// after base to the store after settled.
static int64_t earlier_fit(const std::vector<ChaosRequest> &history, int64_t base, int64_t settled,
                           const std::vector<Readback> &reads, KeyState *state) {
  int64_t best = -2;
  for (int64_t p = base; p < settled; p++) {
    if (p > base) apply_request(state, history[(size_t)p], p);
    bool all = true;
    for (const Readback &r : reads)
      if ((*state)[r.key] != r.holds) {
        all = false;
        break;
      }
    if (all) best = p;
  }
  if (settled > base) apply_request(state, history[(size_t)settled], settled);
  return best;
}

Decision decide_durable(const std::vector<ChaosRequest> &history, int64_t base, int64_t settled,
                        int64_t last_sent, const std::vector<Readback> &reads, KeyState *state) {
  Decision d;
  const size_t n = reads.size();
  std::unordered_map<uint32_t, size_t> index;
  for (size_t i = 0; i < n; i++) index[reads[i].key] = i;
  const KeyState at_base = *state;
  for (int64_t p = base + 1; p <= settled; p++) apply_request(state, history[(size_t)p], p);

  // cur[i]: what key i holds at the prefix end p under the sweep; fits[i]:
  // the prefix ends at which it holds what was read back.
  std::vector<int64_t> cur(n);
  std::vector<int64_t> open(n, -1);
  std::vector<std::vector<SeqRange>> fits(n);
  size_t mismatched = 0;
  for (size_t i = 0; i < n; i++) {
    cur[i] = (*state)[reads[i].key];
    if (cur[i] == reads[i].holds)
      open[i] = settled;
    else
      mismatched++;
  }
  int64_t all_open = mismatched == 0 ? settled : -2;

  auto set = [&](size_t i, int64_t v, int64_t p) {
    bool was = cur[i] == reads[i].holds;
    cur[i] = v;
    bool now = v == reads[i].holds;
    if (was && !now) {
      fits[i].push_back({open[i], p - 1});
      mismatched++;
    } else if (!was && now) {
      open[i] = p;
      mismatched--;
    }
  };
  for (int64_t p = settled + 1; p <= last_sent; p++) {
    const ChaosRequest &r = history[(size_t)p];
    if (r.op == 'C') {
      for (size_t i = 0; i < n; i++) set(i, HOLDS_NOTHING, p);
    } else if (r.op == 'S' || r.op == 'D') {
      auto it = index.find(r.key);
      if (it != index.end()) set(it->second, r.op == 'S' ? p : HOLDS_NOTHING, p);
    }
    if (mismatched == 0 && all_open == -2) {
      all_open = p;
    } else if (mismatched > 0 && all_open != -2) {
      d.prefixes.push_back({all_open, p - 1});
      all_open = -2;
    }
  }
  for (size_t i = 0; i < n; i++)
    if (cur[i] == reads[i].holds) fits[i].push_back({open[i], last_sent});
  if (all_open != -2) d.prefixes.push_back({all_open, last_sent});

  if (!d.prefixes.empty()) {
    for (int64_t p = settled + 1; p <= d.prefixes[0].first; p++)
      apply_request(state, history[(size_t)p], p);
    return d;
  }

  // No allowed prefix fits.  When the store read back is the whole store
  // at an earlier prefix, the server kept requests up to there and lost the
  // first one after it that the keys show.
  KeyState scratch = at_base;
  const int64_t kept = earlier_fit(history, base, settled, reads, &scratch);
  if (kept != -2) {
    KeyState at = at_base;
    for (int64_t p = base + 1; p <= kept; p++) apply_request(&at, history[(size_t)p], p);
    for (int64_t p = kept + 1; p <= settled; p++) {
      KeyState before = at;
      apply_request(&at, history[(size_t)p], p);
      for (const Readback &r : reads)
        if (before[r.key] != at[r.key]) {
          d.kind = LOST_WRITE;
          d.key = r.key;
          d.holds = r.holds;
          d.expected = (*state)[r.key];
          d.lost_seq = p;
          d.kept_through = kept;
          return d;
        }
    }
  }

  // A key that fits no prefix on its own is the next plainest evidence; of
  // those, the one whose missing request came first.
  bool found = false;
  for (size_t i = 0; i < n; i++) {
    if (!fits[i].empty()) continue;
    uint32_t key = reads[i].key;
    int64_t holds = reads[i].holds;
    bool stored_here = holds >= 0 && holds <= last_sent && history[(size_t)holds].op == 'S' &&
                       history[(size_t)holds].key == key;
    DecisionKind kind = stored_here || holds == HOLDS_NOTHING ? LOST_WRITE : UNEXPLAINED_VALUE;
    int64_t lost = -1;
    if (kind == LOST_WRITE)
      for (int64_t s = settled; s >= 0 && lost < 0; s--)
        if (touches(history[(size_t)s], key)) lost = s;
    if (kind == LOST_WRITE && lost < 0) kind = UNEXPLAINED_VALUE; // nothing ever changed it
    bool better = !found || (kind == LOST_WRITE && (d.kind != LOST_WRITE || lost < d.lost_seq));
    if (!better) continue;
    found = true;
    d.kind = kind;
    d.key = key;
    d.holds = holds;
    d.expected = (*state)[key];
    d.lost_seq = lost;
  }
  if (found) return d;

  // Every key fits some prefix on its own: name two that fit no common one.
  d.kind = NO_COMMON_PREFIX;
  size_t a = 0, b = n > 1 ? 1 : 0;
  bool paired = false;
  for (size_t i = 0; i < n && !paired; i++)
    for (size_t j = i + 1; j < n && !paired; j++)
      if (!ranges_meet(fits[i], fits[j])) {
        a = i;
        b = j;
        paired = true;
      }
  d.key = reads[a].key;
  d.holds = reads[a].holds;
  d.expected = (*state)[reads[a].key];
  d.key_fits = fits[a];
  d.other_key = reads[b].key;
  d.other_holds = reads[b].holds;
  d.other_fits = fits[b];
  return d;
}

Decision decide_plain(const std::vector<Readback> &reads, KeyState *state) {
  Decision d;
  std::fill(state->begin(), state->end(), HOLDS_NOTHING);
  for (const Readback &r : reads)
    if (r.holds != HOLDS_NOTHING) {
      d.kind = KEPT_IN_PLAIN;
      d.key = r.key;
      d.holds = r.holds;
      return d;
    }
  return d;
}

std::string describe_ranges(const std::vector<SeqRange> &ranges) {
  std::string s;
  char buf[64];
  for (const SeqRange &r : ranges) {
    if (!s.empty()) s += ", ";
    if (r.first == r.last)
      snprintf(buf, sizeof buf, "seq %lld", (long long)r.first);
    else
      snprintf(buf, sizeof buf, "seqs %lld..%lld", (long long)r.first, (long long)r.last);
    s += buf;
  }
  return s;
}
