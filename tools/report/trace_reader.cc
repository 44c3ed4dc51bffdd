// trace_reader.cc -- loads a flight-recorder file, replays the judge's
// framing of the response stream, and measures latency.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "judge_lib.h"
#include "report.h"
#include "trace.h"

namespace kvreport {

namespace {

// Loads a trace file into memory, decodes it record by record, and works out when each request's
// response arrived. Cursor does the bounds-checked decoding for read_trace, whose Trace feeds
// frame_responses. latency_of and plot_data_of then take that Trace together with the Framing made
// from it. The two must belong together, because arrival_ns is indexed by positions in send_ns.
// Times are kept as integer nanoseconds until they are turned into figures.
struct Cursor {
  const unsigned char *p, *end;
  bool ok = true;
  // Tests for room without advancing. A failure leaves ok false for good, so a caller may read
  // several fields in a row and test ok once before using them.
  bool take(size_t n) {
    if ((size_t)(end - p) < n) {
      ok = false;
      return false;
    }
    return true;
  }
  // Least significant byte first: the bytes 2c 01 give 300. Returns 0 when too few bytes remain,
  // so a 0 means something only while ok is true.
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

}  // namespace

bool read_trace(const std::string &path, Trace *out, std::string *error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "no trace file " + path;
    return false;
  }
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  *out = Trace();
  Cursor c{(const unsigned char *)data.data(), (const unsigned char *)data.data() + data.size()};
  // Sixteen bytes cover the magic, the version and the starting clock, so the header reads below
  // cannot run short.
  if (data.size() < 16 || memcmp(data.data(), "KVTR", 4) != 0) {
    *error = "not a trace file: " + path;
    return false;
  }
  c.p += 4;
  out->version = (uint32_t)c.uint(4);
  if (out->version != TRACE_VERSION) {
    *error = "trace version " + std::to_string(out->version) + " is not " + std::to_string(TRACE_VERSION);
    return false;
  }
  c.uint(8);  // the clock at the start: informative only
  // A record cut off by the end of the file leaves the loop with its fields dropped, and the load
  // still succeeds with what came before. After a damage error, out keeps the records read so far.
  while (c.p < c.end) {
    char tag = (char)*c.p++;
    if (tag == TRACE_TAG_REQUEST) {
      uint32_t seq = (uint32_t)c.uint(4);
      uint64_t t = c.uint(8);
      if (!c.ok) break;
      // send_ns is indexed by seq, so each request must carry exactly the next index.
      if (seq != out->send_ns.size()) {
        *error = "trace damaged: request " + std::to_string(seq) + " out of order";
        return false;
      }
      out->send_ns.push_back(t);
    } else if (tag == TRACE_TAG_READ) {
      uint64_t t = c.uint(8);
      uint32_t n = (uint32_t)c.uint(2);
      std::string b = c.bytes(n);
      if (!c.ok) break;
      // The offset is the stream's length before this read's bytes are appended, so this line must
      // come before the append.
      out->reads.push_back({t, out->stream.size(), n});
      out->stream += b;
    } else if (tag == TRACE_TAG_RESTART) {
      uint64_t t = c.uint(8);
      uint32_t seq = (uint32_t)c.uint(4);
      if (!c.ok) break;
      out->restarts.push_back({t, seq});
    } else if (tag == TRACE_TAG_END) {
      // Filled locally and stored only once whole, so a truncated end record leaves
      // out->end.present false.
      TraceEndState e;
      e.t_ns = c.uint(8);
      e.how = (int)c.uint(1);
      e.sent = (uint32_t)c.uint(4);
      e.checked = (uint32_t)c.uint(4);
      e.waiting = (uint32_t)c.uint(4);
      e.left = c.bytes(c.uint(2));
      e.verdict = c.bytes(c.uint(2));
      e.note = c.bytes(c.uint(2));
      if (!c.ok) break;
      e.present = true;
      out->end = e;
      if (c.p != c.end) {
        *error = "trace damaged: bytes after the end record";
        return false;
      }
    } else {
      *error = "trace damaged: unknown record tag";
      return false;
    }
  }
  return true;
}

// Keeps a ring of KV_WINDOW slots in which head is always the slot of seq due. Stops at the first
// refused record; arrivals placed before it stay.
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
    // A record arrives with the read that brings its last byte. With two reads of 50 bytes, record
    // 0 ends at byte 43, in the first, and record 1 at byte 87, in the second.
    uint64_t last_byte = i * RESPONSE_LINE_LEN + RESPONSE_LINE_LEN - 1;
    while (chunk + 1 < t.reads.size() && t.reads[chunk].offset + t.reads[chunk].len <= last_byte) chunk++;
    ResponseRecord r;
    RecordFault fault = REC_OK;
    if (!scan_response(t.stream.data() + i * RESPONSE_LINE_LEN, &r)) fault = REC_INVALID;
    else if (r.seq - due >= KV_WINDOW) fault = REC_BAD_SEQ;
    unsigned slot = 0;
    if (fault == REC_OK) {
      // The unsigned difference has already put a seq below due out of range, since it wraps to a
      // huge value. With due and head both 5, seq 7 lands in slot 7.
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
    // Slides the window over every response now in order, clearing slots for reuse; due and head
    // must move together.
    while (present[head]) {
      present[head] = 0;
      due++;
      head = (head + 1) % KV_WINDOW;
    }
  }
  if (f.bad_record < 0)
    for (unsigned k = 0; k < KV_WINDOW; k++) {
      // Starting from head lists the waiting records in seq order, not in stream order.
      unsigned slot = (head + k) % KV_WINDOW;
      if (present[slot]) f.waiting.push_back(record_in[slot]);
    }
  return f;
}

// Unanswered requests are skipped, as are arrivals earlier than their send, whose unsigned
// difference would wrap.
static std::vector<double> latencies_us(const Trace &t, const Framing &f) {
  std::vector<double> v;
  v.reserve(t.send_ns.size());
  for (size_t s = 0; s < t.send_ns.size(); s++)
    if (f.arrival_ns[s] != UINT64_MAX && f.arrival_ns[s] >= t.send_ns[s])
      v.push_back((double)(f.arrival_ns[s] - t.send_ns[s]) / 1000.0);
  return v;
}

// Nearest rank: the smallest value with at least q of all values at or below it.
static double rank(const std::vector<double> &sorted, double q) {
  // Needs a sorted, non-empty vector. With n = 5 and q = 0.5, ceil(2.5) is 3, so the third
  // smallest value is returned.
  size_t n = sorted.size();
  size_t k = (size_t)std::ceil(q * (double)n);
  if (k < 1) k = 1;
  if (k > n) k = n;
  return sorted[k - 1];
}

Latency latency_of(const Trace &t, const Framing &f) {
  Latency l;
  std::vector<double> v = latencies_us(t, f);
  l.count = v.size();
  if (v.empty()) return l;
  std::sort(v.begin(), v.end());
  l.p50 = rank(v, 0.50);
  l.p90 = rank(v, 0.90);
  l.p99 = rank(v, 0.99);
  l.p999 = rank(v, 0.999);
  l.max = v.back();
  // The rate spans the first send to the latest arrival: 1000 responses over 0.5 s give 2000 per
  // second.
  uint64_t first = t.send_ns.empty() ? 0 : t.send_ns.front(), last = 0;
  for (uint64_t a : f.arrival_ns)
    if (a != UINT64_MAX && a > last) last = a;
  if (last > first) l.requests_per_s = (double)l.count * 1e9 / (double)(last - first);
  return l;
}

PlotData plot_data_of(const Trace &t, const Framing &f, int bins) {
  PlotData p;
  // A trace without an end record still gets a time axis, from its latest read or last send.
  uint64_t end = t.end.present ? t.end.t_ns : 0;
  for (const ReadChunk &r : t.reads) end = std::max(end, r.t_ns);
  if (!t.send_ns.empty()) end = std::max(end, t.send_ns.back());
  p.end_ms = (double)end / 1e6;
  for (const Restart &r : t.restarts) p.restart_ms.push_back((double)r.t_ns / 1e6);
  if (bins < 1) bins = 1;
  // In ns, and never zero, since send times are divided by it. An end of 2.4 s with 240 bins gives
  // 10 ms each, so a send at 25 ms falls in bin 2.
  double width = end > 0 ? (double)end / bins : 1;
  std::vector<std::vector<double>> in(bins);
  for (size_t s = 0; s < t.send_ns.size(); s++) {
    if (f.arrival_ns[s] == UINT64_MAX || f.arrival_ns[s] < t.send_ns[s]) continue;
    int b = (int)((double)t.send_ns[s] / width);
    // A send exactly at the end time would index one past the last bin.
    if (b >= bins) b = bins - 1;
    in[b].push_back((double)(f.arrival_ns[s] - t.send_ns[s]) / 1000.0);
  }
  for (int b = 0; b < bins; b++) {
    // Empty bins are left out, so the bin vectors can be shorter than bins and each entry needs
    // its own start time.
    if (in[b].empty()) continue;
    std::sort(in[b].begin(), in[b].end());
    p.bin_start_ms.push_back(b * width / 1e6);
    p.bin_p50_us.push_back(rank(in[b], 0.5));
    p.bin_max_us.push_back(in[b].back());
  }
  std::vector<double> v = latencies_us(t, f);
  std::sort(v.begin(), v.end());
  if (!v.empty()) {
    const int points = 200;
    for (int i = 0; i <= points; i++) {
      // Squaring the remainder moves the halfway point, 0.5, to quantile 0.75; the ends stay at 0
      // and 1, the smallest and largest latency.
      double q = (double)i / points;
      // Denser at the tail, where the eye looks.
      q = 1.0 - std::pow(1.0 - q, 2.0);
      p.cdf_q.push_back(q);
      p.cdf_us.push_back(q == 0 ? v.front() : rank(v, q));
    }
  }
  return p;
}

}  // namespace kvreport
