// trace_reader.cpp -- loads a flight-recorder file, replays the judge's
// framing of the response stream, and measures latency.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "judge_lib.h"
#include "report.h"
#include "trace.h"

namespace kvreport {

namespace {

// A little-endian field of 1 to 8 bytes.
inline uint64_t load_le(const unsigned char *p, int bytes) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint64_t v = 0;
  memcpy(&v, p, (size_t)bytes);
  return v;
#else
  uint64_t v = 0;
  for (int i = 0; i < bytes; i++) v |= (uint64_t)p[i] << (8 * i);
  return v;
#endif
}

struct Cursor {
  const unsigned char *p, *end;
  bool ok = true;
  bool take(size_t n) {
    if (!ok || (size_t)(end - p) < n) {
      ok = false;
      return false;
    }
    return true;
  }
  uint64_t uint(int bytes) {
    if (!take((size_t)bytes)) return 0;
    uint64_t v = load_le(p, bytes);
    p += bytes;
    return v;
  }
  std::string bytes(size_t n) {
    if (!take(n)) return std::string();
    std::string s((const char *)p, n);
    p += n;
    return s;
  }
};

// Converts the recorder's ticks to ns, piecewise linear between its clock
// records; beyond the first or last pair the nearest segment's rate holds.
struct TickClock {
  std::vector<std::pair<uint64_t, uint64_t>> pairs; // ticks, ns; ticks increasing
  // The segment of the last conversion: times come mostly in order, so the
  // next one nearly always falls in it.  [lo, hi) are the ticks it covers,
  // the first and last segments reaching out to either end.
  uint64_t lo = 1, hi = 0;
  double rate = 0;
  double from_ticks = 0, from_ns = 0; // the segment's first pair
  uint64_t ns(uint64_t t) {
    if (pairs.size() < 2) return t; // a counter that is the clock
    if (t < lo || t >= hi) find(t);
    double v = from_ns + ((double)t - from_ticks) * rate;
    return v < 0 ? 0 : (uint64_t)v;
  }
  void find(uint64_t t) {
    size_t i =
        std::upper_bound(pairs.begin(), pairs.end(), std::make_pair(t, UINT64_MAX)) - pairs.begin();
    if (i == 0) i = 1;
    if (i >= pairs.size()) i = pairs.size() - 1;
    const auto &a = pairs[i - 1], &b = pairs[i];
    from_ticks = (double)a.first;
    from_ns = (double)a.second;
    rate = (double)(b.second - a.second) / (double)(b.first - a.first);
    lo = i == 1 ? 0 : a.first;
    hi = i == pairs.size() - 1 ? UINT64_MAX : b.first;
  }
};

// Asks for huge pages under a large buffer about to be filled: a
// 1,000,000-request record fills some 60 MB, and taking that in 4 KiB page
// faults costs about as much as reading it.  Only the whole 2 MiB pages
// inside the buffer are advised; a kernel that declines changes nothing.
void advise_huge(const void *p, size_t bytes) {
  const uintptr_t huge = (uintptr_t)2 << 20;
  uintptr_t from = ((uintptr_t)p + huge - 1) & ~(huge - 1),
            to = ((uintptr_t)p + bytes) & ~(huge - 1);
  if (to > from) madvise((void *)from, to - from, MADV_HUGEPAGE);
}

// A record file mapped read-only, its header checked; data is empty for an
// empty file.  The mapping goes with the object.
struct MappedRecord {
  const unsigned char *data = nullptr;
  size_t size = 0;
  void *map = nullptr;
  MappedRecord() = default;
  MappedRecord(const MappedRecord &) = delete;
  MappedRecord &operator=(const MappedRecord &) = delete;
  ~MappedRecord() {
    if (map) munmap(map, size);
  }
  // false with the reason for a file that is missing, not a trace or of
  // another version.
  bool open_file(const std::string &path, uint32_t *version, std::string *error) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) < 0) {
      if (fd >= 0) close(fd);
      *error = "no trace file " + path;
      return false;
    }
    // Mapped, not copied: a 1,000,000-request record is some 60 MB.
    size = (size_t)st.st_size;
    void *m =
        size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : nullptr;
    close(fd);
    if (size > 0 && m == MAP_FAILED) {
      size = 0;
      *error = "cannot map the trace file " + path;
      return false;
    }
    map = m;
    data = size > 0 ? (const unsigned char *)m : (const unsigned char *)"";
    if (size < 16 || memcmp(data, "KVTR", 4) != 0) {
      *error = "not a trace file: " + path;
      return false;
    }
    *version = (uint32_t)load_le(data + 4, 4);
    if (*version != TRACE_VERSION) {
      *error =
          "trace version " + std::to_string(*version) + " is not " + std::to_string(TRACE_VERSION);
      return false;
    }
    return true;
  }
  // The records after the header and its clock reading.
  Cursor records() const { return Cursor{data + 16, data + size}; }
};

// Walks the records from c, handing each to v: on_request(t), on_read(t,
// bytes, n), on_restart(t, seq), on_clock(t, ns) and on_end(e), times in
// the recorder's ticks.  on_read returns false to stop the walk there.
// Stops at a record cut off by the end of the file; false with the reason
// for a damaged file, having handed over what came before the damage.
template <class Visitor> bool walk_records(Cursor c, Visitor &v, std::string *error) {
  uint32_t requests = 0;
  bool ended = false;
  while (c.p < c.end) {
    char tag = (char)*c.p++;
    if (tag == TRACE_TAG_REQUEST) {
      uint32_t seq = (uint32_t)c.uint(4);
      uint64_t t = c.uint(8);
      if (!c.ok) break;
      if (seq != requests) {
        *error = "trace damaged: request " + std::to_string(seq) + " out of order";
        return false;
      }
      requests++;
      v.on_request(t);
    } else if (tag == TRACE_TAG_READ) {
      uint64_t t = c.uint(8);
      uint32_t n = (uint32_t)c.uint(2);
      if (!c.take(n)) break;
      const unsigned char *bytes = c.p;
      c.p += n;
      if (!v.on_read(t, bytes, n)) return true;
    } else if (tag == TRACE_TAG_RESTART) {
      uint64_t t = c.uint(8);
      uint32_t seq = (uint32_t)c.uint(4);
      if (!c.ok) break;
      v.on_restart(t, seq);
    } else if (tag == TRACE_TAG_CLOCK) {
      uint64_t t = c.uint(8), ns = c.uint(8);
      if (!c.ok) break;
      v.on_clock(t, ns);
    } else if (tag == TRACE_TAG_END) {
      TraceEndState e;
      e.t_ns = c.uint(8);
      e.how = (int)c.uint(1);
      e.sent = (uint32_t)c.uint(4);
      e.checked = (uint32_t)c.uint(4);
      e.waiting = (uint32_t)c.uint(4);
      e.left = c.bytes(c.uint(2));
      e.verdict = c.bytes(c.uint(2));
      e.note = c.bytes(c.uint(2));
      e.unread = c.bytes(c.uint(2));
      if (!c.ok) break;
      e.present = true;
      ended = true;
      v.on_end(e);
      // Its own clock record follows it, then nothing.
    } else {
      *error = "trace damaged: unknown record tag";
      return false;
    }
    if (ended && tag != TRACE_TAG_END && tag != TRACE_TAG_CLOCK) {
      *error = "trace damaged: records after the end record";
      return false;
    }
  }
  return true;
}

// Keeps the clock records as a TickClock does: only those later than the
// one before.
void add_clock_pair(TickClock *clock, uint64_t t, uint64_t ns) {
  if (clock->pairs.empty() || t > clock->pairs.back().first) clock->pairs.push_back({t, ns});
}

} // namespace

bool read_trace(const std::string &path, Trace *out, std::string *error) {
  MappedRecord file;
  *out = Trace();
  if (!file.open_file(path, &out->version, error)) return false;
  // A request record is 13 bytes, and each brings about 50 more.
  out->send_ns.reserve(file.size / 60 + 16);
  out->stream.reserve(file.size);
  // The judge reads some 250 bytes at a time under load; fewer reads than
  // this grow the vector once or twice.
  out->reads.reserve(file.size / 256 + 16);
  advise_huge(out->send_ns.data(), out->send_ns.capacity() * sizeof(uint64_t));
  advise_huge(out->stream.data(), out->stream.capacity());
  advise_huge(out->reads.data(), out->reads.capacity() * sizeof(ReadChunk));
  struct Load {
    Trace *out;
    TickClock clock;
    void on_request(uint64_t t) { out->send_ns.push_back(t); }
    bool on_read(uint64_t t, const unsigned char *bytes, uint32_t n) {
      out->reads.push_back({t, out->stream.size(), n});
      out->stream.append((const char *)bytes, n);
      return true;
    }
    void on_restart(uint64_t t, uint32_t seq) { out->restarts.push_back({t, seq}); }
    void on_clock(uint64_t t, uint64_t ns) { add_clock_pair(&this->clock, t, ns); }
    void on_end(TraceEndState &e) { out->end = std::move(e); }
  } load{out, TickClock()};
  if (!walk_records(file.records(), load, error)) return false;
  TickClock &clock = load.clock;
  for (uint64_t &t : out->send_ns) t = clock.ns(t);
  for (ReadChunk &r : out->reads) r.t_ns = clock.ns(r.t_ns);
  for (Restart &r : out->restarts) r.t_ns = clock.ns(r.t_ns);
  out->end.t_ns = clock.ns(out->end.t_ns);
  return true;
}

// The seq of a record in the usual layout (eight lower-case hex digits, a
// space, and the newline at byte 43), which is what scan_response finds in
// it; false for any other record, which scan_response must read.
// Each character's digit value, or 16 for a character that is not a
// lower-case hex digit: one look-up per character and one test for all.
struct HexTable {
  unsigned char v[256] = {};
  constexpr HexTable() {
    for (int c = 0; c < 256; c++) v[c] = 16;
    for (int c = '0'; c <= '9'; c++) v[c] = (unsigned char)(c - '0');
    for (int c = 'a'; c <= 'f'; c++) v[c] = (unsigned char)(c - 'a' + 10);
  }
};
static constexpr HexTable hex;

static inline bool quick_seq(const char *record, uint32_t *seq) {
  if (record[RESPONSE_LINE_LEN - 1] != '\n' || record[8] != ' ') return false;
  uint32_t v = 0, bad = 0;
  for (int i = 0; i < 8; i++) {
    uint32_t d = hex.v[(unsigned char)record[i]];
    bad |= d;
    v = v << 4 | (d & 15);
  }
  if (bad & 16) return false;
  *seq = v;
  return true;
}

// How many requests the judge had written when each read came in: it
// writes, then reads, so those are the ones recorded no later.  Reads come
// in time order, so the count moves forward from one read to the next; it
// steps back too, should a read's time ever be earlier than the one before.
struct SentBy {
  const std::vector<uint64_t> &send_ns;
  size_t chunk = SIZE_MAX;
  size_t sent = 0;
  // Read c, which came in at when.
  uint32_t at(size_t c, uint64_t when) {
    if (c == chunk) return (uint32_t)sent;
    chunk = c;
    const std::vector<uint64_t> &s = send_ns;
    while (sent < s.size() && s[sent] <= when) sent++;
    while (sent > 0 && s[sent - 1] > when) sent--;
    return (uint32_t)sent;
  }
};

// The judge's framing, one 44-byte record at a time in stream order: the
// window of 16, responses placed by seq.  frame_responses feeds it from a
// loaded stream, latency_of_file straight from the record file.
struct Framer {
  SentBy sent_by;
  bool no_reads = false; // a stream without reads: every request counts as sent
  // Bit k: the response to seq due + k is in; responses sit by seq mod 16.
  uint32_t present = 0;
  size_t record_in[KV_WINDOW] = {};
  uint32_t due = 0;
  size_t records = 0; // taken so far
  RecordFault fault = REC_OK;
  // Takes the next record, from read `chunk`, which came in at when:
  // accepted(seq) for a response the judge takes; false, with the fault,
  // for one it refuses, after which nothing more may be taken.
  template <class Accepted>
  bool take(const char *record, size_t chunk, uint64_t when, Accepted accepted) {
    static_assert(KV_WINDOW <= 31, "the window is a bit mask");
    ResponseRecord r;
    if (!quick_seq(record, &r.seq) && !scan_response(record, &r))
      fault = REC_INVALID;
    else if (r.seq - due >= KV_WINDOW ||
             r.seq - due >=
                 (no_reads ? (uint32_t)sent_by.send_ns.size() : sent_by.at(chunk, when)) - due)
      fault = REC_BAD_SEQ; // the judge takes a seq only of a request sent and not yet checked
    if (fault == REC_OK && (present >> (r.seq - due) & 1)) fault = REC_DUPLICATE;
    if (fault != REC_OK) return false;
    present |= (uint32_t)1 << (r.seq - due);
    record_in[r.seq % KV_WINDOW] = records++;
    accepted(r.seq);
    // Every response in from due on is checked, as the judge does.
    unsigned in_order = (unsigned)__builtin_ctz(~present);
    present >>= in_order;
    due += in_order;
    return true;
  }
};

Framing frame_responses(const Trace &t) {
  Framing f;
  f.arrival_ns.reserve(t.send_ns.size());
  advise_huge(f.arrival_ns.data(), f.arrival_ns.capacity() * sizeof(uint64_t));
  f.arrival_ns.assign(t.send_ns.size(), UINT64_MAX);
  f.records = t.stream.size() / RESPONSE_LINE_LEN;
  Framer framer{SentBy{t.send_ns}};
  framer.no_reads = t.reads.empty();
  size_t chunk = 0;
  for (size_t i = 0; i < f.records; i++) {
    uint64_t last_byte = i * RESPONSE_LINE_LEN + RESPONSE_LINE_LEN - 1;
    while (chunk + 1 < t.reads.size() && t.reads[chunk].offset + t.reads[chunk].len <= last_byte)
      chunk++;
    uint64_t when = t.reads.empty() ? 0 : t.reads[chunk].t_ns;
    bool taken =
        framer.take(t.stream.data() + i * RESPONSE_LINE_LEN, chunk, when, [&](uint32_t seq) {
          if (seq < f.arrival_ns.size() && !t.reads.empty()) f.arrival_ns[seq] = when;
        });
    if (!taken) {
      f.bad_record = (long)i;
      f.fault = framer.fault;
      f.due_at_fault = framer.due;
      break;
    }
  }
  if (f.bad_record < 0)
    for (unsigned k = 0; k < KV_WINDOW; k++)
      if (framer.present >> k & 1)
        f.waiting.push_back(framer.record_in[(framer.due + k) % KV_WINDOW]);
  return f;
}

// Write-to-arrival in ns of every answered request, in seq order.
static std::vector<uint64_t> latencies_ns(const Trace &t, const Framing &f) {
  std::vector<uint64_t> v;
  v.reserve(t.send_ns.size());
  for (size_t s = 0; s < t.send_ns.size(); s++)
    if (f.arrival_ns[s] != UINT64_MAX && f.arrival_ns[s] >= t.send_ns[s])
      v.push_back(f.arrival_ns[s] - t.send_ns[s]);
  return v;
}

// Nearest rank: the 1-based rank of the smallest value with at least q of
// all n values at or below it.
static size_t rank_of(size_t n, double q) {
  size_t k = (size_t)std::ceil(q * (double)n - 1e-9);
  if (k < 1) k = 1;
  if (k > n) k = n;
  return k;
}

// The values at ascending ranks, exact, in linear time: each selection
// works on the part above the one before.
static std::vector<uint64_t> select_ranks(std::vector<uint64_t> &v,
                                          const std::vector<size_t> &ranks) {
  std::vector<uint64_t> out;
  size_t from = 0;
  for (size_t k : ranks) {
    std::nth_element(v.begin() + (long)from, v.begin() + (long)(k - 1), v.end());
    out.push_back(v[k - 1]);
    from = k - 1;
  }
  return out;
}

// A value's cell in a histogram whose cells are ordered as the values are:
// below 2048 the value itself, above it the position of the leading bit and
// the 11 bits after it, so a cell spans under 0.05% of its values whatever
// their range.
static const size_t RANK_CELLS = 54 * 2048;
static inline size_t rank_cell(uint64_t x) {
  if (x < 2048) return (size_t)x;
  int b = 63 - __builtin_clzll(x);
  return (size_t)(b - 11) * 2048 + (size_t)(x >> (b - 11));
}

// The values at the ascending ranks ranks_of(n) of the n values for_each(f)
// calls f with, exact.  It passes over them twice: once counting them into
// cells, once keeping those in the cells the ranks fall in, few whatever n
// is; nth_element then picks each rank in its cell.  Empty for no values.
template <class ForEach, class RanksOf>
static std::vector<uint64_t> select_in_cells(ForEach for_each, RanksOf ranks_of,
                                             size_t *count_out) {
  std::vector<uint32_t> count(RANK_CELLS, 0);
  size_t n = 0;
  for_each([&](uint64_t x) {
    count[rank_cell(x)]++;
    n++;
  });
  *count_out = n;
  if (n == 0) return {};
  const std::vector<size_t> ranks = ranks_of(n);
  // The cell of each rank and the rank within it.
  std::vector<size_t> cell_of(ranks.size()), rank_in(ranks.size());
  std::vector<int> slot(RANK_CELLS, -1);
  std::vector<std::vector<uint64_t>> in;
  size_t below = 0, c = 0;
  for (size_t j = 0; j < ranks.size(); j++) {
    while (c < RANK_CELLS && below + count[c] < ranks[j]) below += count[c++];
    if (c == RANK_CELLS || ranks[j] < 1 || ranks[j] > n) return {}; // not a rank of the set
    cell_of[j] = c;
    rank_in[j] = ranks[j] - below;
    if (slot[c] < 0) {
      slot[c] = (int)in.size();
      in.emplace_back();
      in.back().reserve(count[c]);
    }
  }
  for_each([&](uint64_t x) {
    int s = slot[rank_cell(x)];
    if (s >= 0) in[(size_t)s].push_back(x);
  });
  std::vector<uint64_t> out;
  for (size_t j = 0; j < ranks.size(); j++) {
    std::vector<uint64_t> &cell = in[(size_t)slot[cell_of[j]]];
    std::nth_element(cell.begin(), cell.begin() + (long)(rank_in[j] - 1), cell.end());
    out.push_back(cell[rank_in[j] - 1]);
  }
  return out;
}

// Small sets, and sets beyond what a 32-bit count holds, are selected
// directly; nth_element passes over the whole set a few times, which for a
// million values costs more than counting them into cells once.
static bool select_directly(size_t n) { return n < 65536 || n > UINT32_MAX; }

std::vector<uint64_t> values_at_ranks(std::vector<uint64_t> &v, const std::vector<size_t> &ranks) {
  if (select_directly(v.size())) return select_ranks(v, ranks);
  size_t n;
  return select_in_cells(
      [&](auto f) {
        for (uint64_t x : v) f(x);
      },
      [&](size_t) { return ranks; }, &n);
}

// The five ranks latency_of reports of n values: p50, p90, p99, p99.9, max.
static std::vector<size_t> latency_ranks(size_t n) {
  return std::vector<size_t>{rank_of(n, 0.50), rank_of(n, 0.90), rank_of(n, 0.99),
                             rank_of(n, 0.999), n};
}

// The figures of count latencies whose values at latency_ranks are at, sent
// from first on and in by last.
static Latency latency_figures(size_t count, const std::vector<uint64_t> &at, uint64_t first,
                               uint64_t last) {
  Latency l;
  l.count = count;
  if (count == 0) return l;
  l.p50 = (double)at[0] / 1000.0;
  l.p90 = (double)at[1] / 1000.0;
  l.p99 = (double)at[2] / 1000.0;
  l.p999 = (double)at[3] / 1000.0;
  l.max = (double)at[4] / 1000.0;
  if (last > first) l.requests_per_s = (double)l.count * 1e9 / (double)(last - first);
  return l;
}

Latency latency_of(const Trace &t, const Framing &f) {
  // Each latency is taken from the trace where it lies rather than copied
  // out first: for a million requests the copy costs more than the passes.
  auto each = [&](auto use) {
    for (size_t s = 0; s < t.send_ns.size(); s++)
      if (f.arrival_ns[s] != UINT64_MAX && f.arrival_ns[s] >= t.send_ns[s])
        use(f.arrival_ns[s] - t.send_ns[s]);
  };
  std::vector<uint64_t> at;
  size_t count = 0;
  // No more latencies than requests: a short run is selected directly.
  if (select_directly(t.send_ns.size())) {
    std::vector<uint64_t> v = latencies_ns(t, f);
    count = v.size();
    if (!v.empty()) at = select_ranks(v, latency_ranks(v.size()));
  } else {
    at = select_in_cells(each, latency_ranks, &count);
  }
  if (count == 0) return Latency();
  uint64_t first = t.send_ns.empty() ? 0 : t.send_ns.front(), last = 0;
  for (uint64_t a : f.arrival_ns)
    if (a != UINT64_MAX && a > last) last = a;
  return latency_figures(count, at, first, last);
}

bool latency_of_file(const std::string &path, Latency *out, std::string *error) {
  *out = Latency();
  MappedRecord file;
  uint32_t version;
  if (!file.open_file(path, &version, error)) return false;
  // First pass: the checks of read_trace, the send times and the clock
  // records, which a time needs all of before it can be converted.
  std::vector<uint64_t> send_ns;
  send_ns.reserve(file.size / 60 + 16);
  advise_huge(send_ns.data(), send_ns.capacity() * sizeof(uint64_t));
  struct Sends {
    std::vector<uint64_t> &send_ns;
    TickClock clock;
    void on_request(uint64_t t) { send_ns.push_back(t); }
    bool on_read(uint64_t, const unsigned char *, uint32_t) { return true; }
    void on_restart(uint64_t, uint32_t) {}
    void on_clock(uint64_t t, uint64_t ns) { add_clock_pair(&this->clock, t, ns); }
    void on_end(TraceEndState &) {}
  } sends{send_ns, TickClock()};
  if (!walk_records(file.records(), sends, error)) return false;
  for (uint64_t &t : send_ns) t = sends.clock.ns(t);
  // Second pass: the reads framed as they come, each record taken where it
  // lies in the file, or from a copy of its pieces when a read split it;
  // only the latencies are kept.
  std::vector<uint64_t> latency;
  latency.reserve(send_ns.size());
  advise_huge(latency.data(), latency.capacity() * sizeof(uint64_t));
  struct Frame {
    Framer framer;
    TickClock &ticks;
    std::vector<uint64_t> &latency;
    size_t chunk = 0;
    char piece[RESPONSE_LINE_LEN] = {};
    size_t have = 0;
    uint64_t last = 0; // the latest arrival
    void on_request(uint64_t) {}
    bool on_read(uint64_t t, const unsigned char *bytes, uint32_t n) {
      size_t c = chunk++;
      if (n == 0) return true;
      uint64_t when = ticks.ns(t);
      const std::vector<uint64_t> &send = framer.sent_by.send_ns;
      auto accepted = [&](uint32_t seq) {
        if (seq >= send.size() || when == UINT64_MAX) return;
        if (when > last) last = when;
        if (when >= send[seq]) latency.push_back(when - send[seq]);
      };
      const char *p = (const char *)bytes;
      size_t left = n;
      if (have > 0) {
        size_t k = std::min(RESPONSE_LINE_LEN - have, left);
        memcpy(piece + have, p, k);
        have += k;
        p += k;
        left -= k;
        if (have < RESPONSE_LINE_LEN) return true;
        have = 0;
        if (!framer.take(piece, c, when, accepted)) return false;
      }
      for (; left >= RESPONSE_LINE_LEN; p += RESPONSE_LINE_LEN, left -= RESPONSE_LINE_LEN)
        if (!framer.take(p, c, when, accepted)) return false;
      memcpy(piece, p, left);
      have = left;
      return true;
    }
    void on_restart(uint64_t, uint32_t) {}
    void on_clock(uint64_t, uint64_t) {}
    void on_end(TraceEndState &) {}
  } frame{Framer{SentBy{send_ns}}, sends.clock, latency, 0, {}, 0, 0};
  // The same records as the first pass: the same checks pass.
  std::string unused;
  walk_records(file.records(), frame, &unused);
  std::vector<uint64_t> at;
  if (!latency.empty()) at = values_at_ranks(latency, latency_ranks(latency.size()));
  *out = latency_figures(latency.size(), at, send_ns.empty() ? 0 : send_ns.front(), frame.last);
  return true;
}

PlotData plot_data_of(const Trace &t, const Framing &f, int bins) {
  PlotData p;
  uint64_t end = t.end.present ? t.end.t_ns : 0;
  for (const ReadChunk &r : t.reads) end = std::max(end, r.t_ns);
  if (!t.send_ns.empty()) end = std::max(end, t.send_ns.back());
  p.end_ms = (double)end / 1e6;
  for (const Restart &r : t.restarts) p.restart_ms.push_back((double)r.t_ns / 1e6);
  if (bins < 1) bins = 1;
  double width = end > 0 ? (double)end / bins : 1;
  // Requests go out in seq order, so each time bin is one run of seqs.
  std::vector<uint64_t> in;
  size_t s = 0;
  for (int b = 0; b < bins; b++) {
    in.clear();
    for (; s < t.send_ns.size() && (b == bins - 1 || (double)t.send_ns[s] < (b + 1) * width); s++)
      if (f.arrival_ns[s] != UINT64_MAX && f.arrival_ns[s] >= t.send_ns[s])
        in.push_back(f.arrival_ns[s] - t.send_ns[s]);
    if (in.empty()) continue;
    std::vector<uint64_t> at = select_ranks(in, {rank_of(in.size(), 0.5), in.size()});
    p.bin_start_ms.push_back(b * width / 1e6);
    p.bin_p50_us.push_back((double)at[0] / 1000.0);
    p.bin_max_us.push_back((double)at[1] / 1000.0);
  }
  // The distribution: a histogram over 2000 bins evenly spaced in log
  // latency, summed up.  Each point's fraction is exact; its latency is its
  // bin's upper edge, within 1% of the true value over any range of latencies
  // up to 8 decades.
  std::vector<uint64_t> v = latencies_ns(t, f);
  if (!v.empty()) {
    uint64_t lo = *std::min_element(v.begin(), v.end()), hi = *std::max_element(v.begin(), v.end());
    double llo = std::log((double)std::max<uint64_t>(lo, 1)),
           lhi = std::log((double)std::max<uint64_t>(hi, 1));
    const int cells = 2000;
    double span = lhi > llo ? lhi - llo : 1;
    std::vector<uint32_t> count(cells, 0);
    for (uint64_t x : v) {
      int c = (int)((std::log((double)std::max<uint64_t>(x, 1)) - llo) / span * cells);
      count[std::min(std::max(c, 0), cells - 1)]++;
    }
    p.cdf_q.push_back(0);
    p.cdf_us.push_back((double)lo / 1000.0);
    size_t below = 0;
    for (int c = 0; c < cells; c++) {
      if (!count[c]) continue;
      below += count[c];
      p.cdf_q.push_back((double)below / (double)v.size());
      p.cdf_us.push_back(c == cells - 1 ? (double)hi / 1000.0
                                        : std::exp(llo + span * (c + 1) / cells) / 1000.0);
    }
  }
  return p;
}

} // namespace kvreport
