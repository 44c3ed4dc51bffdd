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
    uint64_t v = 0;
    for (int i = 0; i < bytes; i++) v |= (uint64_t)p[i] << (8 * i);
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
  uint64_t ns(uint64_t t) const {
    if (pairs.size() < 2) return t; // a counter that is the clock
    size_t i =
        std::upper_bound(pairs.begin(), pairs.end(), std::make_pair(t, UINT64_MAX)) - pairs.begin();
    if (i == 0) i = 1;
    if (i >= pairs.size()) i = pairs.size() - 1;
    const auto &a = pairs[i - 1], &b = pairs[i];
    double rate = (double)(b.second - a.second) / (double)(b.first - a.first);
    double v = (double)a.second + ((double)t - (double)a.first) * rate;
    return v < 0 ? 0 : (uint64_t)v;
  }
};

} // namespace

bool read_trace(const std::string &path, Trace *out, std::string *error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) < 0) {
    if (fd >= 0) close(fd);
    *error = "no trace file " + path;
    return false;
  }
  // Mapped, not copied: a 1,000,000-request record is some 60 MB.
  size_t size = (size_t)st.st_size;
  void *map =
      size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : nullptr;
  close(fd);
  if (size > 0 && map == MAP_FAILED) {
    *error = "cannot map the trace file " + path;
    return false;
  }
  struct Unmap {
    void *p;
    size_t n;
    ~Unmap() {
      if (p && n) munmap(p, n);
    }
  } unmap{map, size};
  std::string_view data(size > 0 ? (const char *)map : "", size);
  *out = Trace();
  // A request record is 13 bytes, and each brings about 50 more.
  out->send_ns.reserve(data.size() / 60 + 16);
  out->stream.reserve(data.size());
  Cursor c{(const unsigned char *)data.data(), (const unsigned char *)data.data() + data.size()};
  if (data.size() < 16 || memcmp(data.data(), "KVTR", 4) != 0) {
    *error = "not a trace file: " + path;
    return false;
  }
  c.p += 4;
  out->version = (uint32_t)c.uint(4);
  if (out->version != TRACE_VERSION) {
    *error = "trace version " + std::to_string(out->version) + " is not " +
             std::to_string(TRACE_VERSION);
    return false;
  }
  c.uint(8); // the clock at the start: informative only
  TickClock clock;
  while (c.p < c.end) {
    char tag = (char)*c.p++;
    if (tag == TRACE_TAG_REQUEST) {
      uint32_t seq = (uint32_t)c.uint(4);
      uint64_t t = c.uint(8);
      if (!c.ok) break;
      if (seq != out->send_ns.size()) {
        *error = "trace damaged: request " + std::to_string(seq) + " out of order";
        return false;
      }
      out->send_ns.push_back(t);
    } else if (tag == TRACE_TAG_READ) {
      uint64_t t = c.uint(8);
      uint32_t n = (uint32_t)c.uint(2);
      if (!c.take(n)) break;
      out->reads.push_back({t, out->stream.size(), n});
      out->stream.append((const char *)c.p, n);
      c.p += n;
    } else if (tag == TRACE_TAG_RESTART) {
      uint64_t t = c.uint(8);
      uint32_t seq = (uint32_t)c.uint(4);
      if (!c.ok) break;
      out->restarts.push_back({t, seq});
    } else if (tag == TRACE_TAG_CLOCK) {
      uint64_t t = c.uint(8), ns = c.uint(8);
      if (!c.ok) break;
      if (clock.pairs.empty() || t > clock.pairs.back().first) clock.pairs.push_back({t, ns});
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
      out->end = e;
      // Its own clock record follows it, then nothing.
    } else {
      *error = "trace damaged: unknown record tag";
      return false;
    }
    if (out->end.present && tag != TRACE_TAG_END && tag != TRACE_TAG_CLOCK) {
      *error = "trace damaged: records after the end record";
      return false;
    }
  }
  for (uint64_t &t : out->send_ns) t = clock.ns(t);
  for (ReadChunk &r : out->reads) r.t_ns = clock.ns(r.t_ns);
  for (Restart &r : out->restarts) r.t_ns = clock.ns(r.t_ns);
  out->end.t_ns = clock.ns(out->end.t_ns);
  return true;
}

// The seq of a record in the usual layout (eight lower-case hex digits, a
// space, and the newline at byte 43), which is what scan_response finds in
// it; false for any other record, which scan_response must read.
static bool quick_seq(const char *record, uint32_t *seq) {
  if (record[RESPONSE_LINE_LEN - 1] != '\n' || record[8] != ' ') return false;
  uint32_t v = 0;
  for (int i = 0; i < 8; i++) {
    char c = record[i];
    if (c >= '0' && c <= '9')
      v = v << 4 | (uint32_t)(c - '0');
    else if (c >= 'a' && c <= 'f')
      v = v << 4 | (uint32_t)(c - 'a' + 10);
    else
      return false;
  }
  *seq = v;
  return true;
}

// How many requests the judge had written when read chunk `chunk` came in:
// it writes, then reads, so those are the ones recorded no later.
static uint32_t sent_by(const Trace &t, size_t chunk) {
  if (t.reads.empty()) return (uint32_t)t.send_ns.size();
  uint64_t at = t.reads[chunk].t_ns;
  return (uint32_t)(std::upper_bound(t.send_ns.begin(), t.send_ns.end(), at) - t.send_ns.begin());
}

Framing frame_responses(const Trace &t) {
  Framing f;
  f.arrival_ns.assign(t.send_ns.size(), UINT64_MAX);
  f.records = t.stream.size() / RESPONSE_LINE_LEN;
  std::vector<char> present(KV_WINDOW, 0);
  std::vector<size_t> record_in(KV_WINDOW, 0);
  uint32_t due = 0;
  unsigned head = 0;
  size_t chunk = 0;
  for (size_t i = 0; i < f.records; i++) {
    uint64_t last_byte = i * RESPONSE_LINE_LEN + RESPONSE_LINE_LEN - 1;
    while (chunk + 1 < t.reads.size() && t.reads[chunk].offset + t.reads[chunk].len <= last_byte)
      chunk++;
    ResponseRecord r;
    RecordFault fault = REC_OK;
    if (!quick_seq(t.stream.data() + i * RESPONSE_LINE_LEN, &r.seq) &&
        !scan_response(t.stream.data() + i * RESPONSE_LINE_LEN, &r))
      fault = REC_INVALID;
    else if (r.seq - due >= KV_WINDOW || r.seq - due >= sent_by(t, chunk) - due)
      fault = REC_BAD_SEQ; // the judge takes a seq only of a request sent and not yet checked
    unsigned slot = 0;
    if (fault == REC_OK) {
      slot = (r.seq - due + head) % KV_WINDOW;
      if (present[slot]) fault = REC_DUPLICATE;
    }
    if (fault != REC_OK) {
      f.bad_record = (long)i;
      f.fault = fault;
      f.due_at_fault = due;
      break;
    }
    present[slot] = 1;
    record_in[slot] = i;
    if (r.seq < f.arrival_ns.size() && !t.reads.empty()) f.arrival_ns[r.seq] = t.reads[chunk].t_ns;
    while (present[head]) {
      present[head] = 0;
      due++;
      head = (head + 1) % KV_WINDOW;
    }
  }
  if (f.bad_record < 0)
    for (unsigned k = 0; k < KV_WINDOW; k++) {
      unsigned slot = (head + k) % KV_WINDOW;
      if (present[slot]) f.waiting.push_back(record_in[slot]);
    }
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

Latency latency_of(const Trace &t, const Framing &f) {
  Latency l;
  std::vector<uint64_t> v = latencies_ns(t, f);
  l.count = v.size();
  if (v.empty()) return l;
  size_t n = v.size();
  std::vector<uint64_t> at =
      select_ranks(v, {rank_of(n, 0.50), rank_of(n, 0.90), rank_of(n, 0.99), rank_of(n, 0.999), n});
  l.p50 = (double)at[0] / 1000.0;
  l.p90 = (double)at[1] / 1000.0;
  l.p99 = (double)at[2] / 1000.0;
  l.p999 = (double)at[3] / 1000.0;
  l.max = (double)at[4] / 1000.0;
  uint64_t first = t.send_ns.empty() ? 0 : t.send_ns.front(), last = 0;
  for (uint64_t a : f.arrival_ns)
    if (a != UINT64_MAX && a > last) last = a;
  if (last > first) l.requests_per_s = (double)l.count * 1e9 / (double)(last - first);
  return l;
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
