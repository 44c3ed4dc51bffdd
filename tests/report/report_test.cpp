// report_test.cpp -- the report library in process: percentiles, the
// judge's framing replayed, damaged traces, and the board's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

#include "report.h"
#include "test_util.h"
#include "tools_test_util.h"

using kvreport::Trace;

namespace {

std::string response(uint32_t seq, int res = 0) {
  char line[64];
  snprintf(line, sizeof line, "%08x %d %s\n", seq, res, std::string(32, '$').c_str());
  return line;
}

// A trace of n requests sent at 0, answered so that request s takes
// latency_us[s], each response read on its own.
Trace timed_trace(const std::vector<uint32_t> &latency_us) {
  Trace t;
  std::vector<std::pair<uint64_t, uint32_t>> arrivals;
  for (uint32_t s = 0; s < latency_us.size(); s++) {
    t.send_ns.push_back(1000);
    arrivals.push_back({1000 + (uint64_t)latency_us[s] * 1000, s});
  }
  std::sort(arrivals.begin(), arrivals.end());
  for (auto &a : arrivals) {
    std::string r = response(a.second);
    t.reads.push_back({a.first, t.stream.size(), (uint32_t)r.size()});
    t.stream += r;
  }
  return t;
}

} // namespace

// Nearest-rank percentiles are exact: 1..1000 us in any order.
TEST(Latency, PercentilesAreExactNearestRank) {
  std::vector<uint32_t> lat;
  for (uint32_t v = 1; v <= 1000; v++) lat.push_back(v);
  // Arrival order differs from seq order: the window holds at most 16 ahead,
  // so shuffle only inside blocks of 16.
  std::mt19937 rng(7);
  for (size_t i = 0; i + 16 <= lat.size(); i += 16)
    std::shuffle(lat.begin() + i, lat.begin() + i + 16, rng);
  Trace t = timed_trace(lat);
  kvreport::Framing f = kvreport::frame_responses(t);
  ASSERT_EQ(f.bad_record, -1);
  kvreport::Latency l = kvreport::latency_of(t, f);
  EXPECT_EQ(l.count, 1000u);
  EXPECT_DOUBLE_EQ(l.p50, 500);
  EXPECT_DOUBLE_EQ(l.p90, 900);
  EXPECT_DOUBLE_EQ(l.p99, 990);
  EXPECT_DOUBLE_EQ(l.p999, 999);
  EXPECT_DOUBLE_EQ(l.max, 1000);
  // Three values: the median is the second, every high rank the third.
  l = kvreport::latency_of(timed_trace({30, 10, 20}),
                           kvreport::frame_responses(timed_trace({30, 10, 20})));
  EXPECT_DOUBLE_EQ(l.p50, 20);
  EXPECT_DOUBLE_EQ(l.p90, 30);
  EXPECT_DOUBLE_EQ(l.max, 30);
}

// The value at each 1-based rank of the set sorted: the nearest-rank
// definition itself.
std::vector<uint64_t> sorted_at(std::vector<uint64_t> v, const std::vector<size_t> &ranks) {
  std::sort(v.begin(), v.end());
  std::vector<uint64_t> out;
  for (size_t k : ranks) out.push_back(v[k - 1]);
  return out;
}

// Sets that a cell histogram could get wrong (values beyond the exact cells,
// a range of 64 bits, one outlier stretching it, all of a set in one cell,
// ties) at sizes on either side of where selection switches to cells.
TEST(Latency, RanksAreExactForAnySet) {
  std::mt19937_64 rng(11);
  struct Set {
    const char *name;
    std::function<uint64_t(size_t)> value;
  };
  const std::vector<Set> sets = {
      {"around the exact cells", [&](size_t) { return rng() % 5000; }},
      {"every bit length", [&](size_t) { return rng() >> (rng() % 64); }},
      {"extremes", [&](size_t i) { return i % 3 == 0   ? 0
                                          : i % 3 == 1 ? UINT64_MAX
                                                       : rng(); }},
      {"one outlier", [&](size_t i) { return i == 7 ? UINT64_MAX : 10000 + rng() % 50; }},
      {"one cell", [&](size_t) { return ((uint64_t)1 << 40) + rng() % 1000; }},
      {"all equal", [&](size_t) { return (uint64_t)12345; }},
      {"ascending", [&](size_t i) { return (uint64_t)i * 977; }},
  };
  for (const Set &set : sets)
    for (size_t n : {1, 3, 1000, 65535, 65536, 200001}) {
      std::vector<uint64_t> v(n);
      for (size_t i = 0; i < n; i++) v[i] = set.value(i);
      // Ranks as latency_of asks for them, with repeats and neighbours.
      std::vector<size_t> ranks = {
          1, 1, (n + 1) / 2, (n * 9 + 9) / 10, (n * 99 + 99) / 100, (n * 999 + 999) / 1000, n, n};
      std::sort(ranks.begin(), ranks.end());
      std::vector<uint64_t> want = sorted_at(v, ranks);
      EXPECT_EQ(kvreport::values_at_ranks(v, ranks), want) << set.name << ", n " << n;
    }
}

// latency_of over a run large enough to select in cells: every figure is the
// nearest-rank value of the latencies the trace holds.
TEST(Latency, LargeRunPercentilesAreExactNearestRank) {
  std::mt19937 rng(5);
  std::vector<uint32_t> lat(100000);
  for (uint32_t &v : lat) v = 1 + (uint32_t)(rng() >> (rng() % 24)) % 4000000;
  // Ascending by seq, shuffled only within the judge's window of 16.
  std::sort(lat.begin(), lat.end());
  for (size_t i = 0; i + 16 <= lat.size(); i += 16)
    std::shuffle(lat.begin() + i, lat.begin() + i + 16, rng);
  Trace t = timed_trace(lat);
  kvreport::Framing f = kvreport::frame_responses(t);
  ASSERT_EQ(f.bad_record, -1);
  kvreport::Latency l = kvreport::latency_of(t, f);
  std::vector<uint64_t> ns(lat.begin(), lat.end());
  size_t n = ns.size();
  std::vector<uint64_t> want = sorted_at(ns, {n / 2, n * 9 / 10, n * 99 / 100, n * 999 / 1000, n});
  EXPECT_EQ(l.count, n);
  EXPECT_DOUBLE_EQ(l.p50, (double)want[0]);
  EXPECT_DOUBLE_EQ(l.p90, (double)want[1]);
  EXPECT_DOUBLE_EQ(l.p99, (double)want[2]);
  EXPECT_DOUBLE_EQ(l.p999, (double)want[3]);
  EXPECT_DOUBLE_EQ(l.max, (double)want[4]);
}

// A response's arrival is the read that brought its last byte, even when
// a record is split over two reads; refusals are found where the judge
// finds them.
TEST(Framing, FollowsTheJudgesRules) {
  Trace t;
  t.send_ns = {0, 0, 0};
  std::string s = response(1) + response(0) + response(2);
  t.reads = {{5000, 0, 50}, {9000, 50, (uint32_t)(s.size() - 50)}};
  t.stream = s;
  kvreport::Framing f = kvreport::frame_responses(t);
  EXPECT_EQ(f.bad_record, -1);
  EXPECT_EQ(f.arrival_ns, (std::vector<uint64_t>{9000, 5000, 9000}));

  const struct {
    std::string stream;
    kvreport::RecordFault fault;
    long record;
    uint32_t due;
  } refusals[] = {
      {response(0) + response(0), kvreport::REC_BAD_SEQ, 1, 1},
      {response(1) + response(1), kvreport::REC_DUPLICATE, 1, 0},
      {response(16), kvreport::REC_BAD_SEQ, 0, 0},
      {response(0).substr(0, 43) + "\r\n", kvreport::REC_INVALID, 0, 0},
  };
  for (const auto &r : refusals) {
    Trace b;
    b.send_ns.assign(20, 0);
    b.stream = r.stream;
    b.reads = {{1, 0, (uint32_t)r.stream.size()}};
    kvreport::Framing g = kvreport::frame_responses(b);
    EXPECT_EQ(g.fault, r.fault) << kvreport::escape_bytes(r.stream);
    EXPECT_EQ(g.bad_record, r.record);
    EXPECT_EQ(g.due_at_fault, r.due);
  }
}

TEST(TraceFile, DamagedOrForeignFilesAreRefusedWithAReason) {
  TempDir d;
  std::string head = std::string("KVTR\x01\0\0\0", 8) + std::string(8, '\0');
  const struct {
    std::string bytes;
    bool loads;
    const char *reason;
  } files[] = {
      {"", false, "not a trace"},
      {"hello world, not a trace", false, "not a trace"},
      {std::string("KVTR\x02\0\0\0", 8) + std::string(8, '\0'), false, "version 2"},
      {head + "Z", false, "unknown record"},
      {head + std::string("Q\x01\0\0\0", 5) + std::string(8, '\0'), false, "out of order"},
      // Cut off in a record: what came before still loads, without an end.
      {head + std::string("Q\0\0\0\0", 5) + std::string(8, '\0') + "R\x01", true, ""},
  };
  for (const auto &f : files) {
    write_file(d / "t", f.bytes);
    Trace t;
    std::string error;
    EXPECT_EQ(kvreport::read_trace(d / "t", &t, &error), f.loads)
        << kvreport::escape_bytes(f.bytes) << ": " << error;
    EXPECT_NE(error.find(f.reason), std::string::npos) << error;
    if (f.loads) {
      EXPECT_EQ(t.send_ns.size(), 1u);
      EXPECT_FALSE(t.end.present);
    }
  }
  Trace t;
  std::string error;
  EXPECT_FALSE(kvreport::read_trace(d / "missing", &t, &error));
  EXPECT_NE(error.find("no trace file"), std::string::npos);
}

std::string u64(uint64_t v) {
  std::string s;
  for (int i = 0; i < 8; i++) s += (char)(v >> (8 * i) & 0xff);
  return s;
}

// Times are counter ticks: clock records map them to ns, piecewise linear,
// and past the last pair the last rate holds.
TEST(TraceFile, TicksBecomeNanosecondsBetweenClockRecords) {
  TempDir d;
  std::string file = std::string("KVTR\x01\0\0\0", 8) + u64(0);
  file += "T" + u64(0) + u64(0);
  file += std::string("Q\0\0\0\0", 5) + u64(400); // 200 ns at 2 ticks per ns
  file += "T" + u64(1000) + u64(500);
  file += std::string("Q\x01\0\0\0", 5) + u64(1500); // then 4 ticks per ns: 625
  file += "T" + u64(3000) + u64(1000);
  file += std::string("Q\x02\0\0\0", 5) + u64(3400); // past the last pair: 1100
  write_file(d / "t", file);
  Trace t;
  std::string error;
  ASSERT_TRUE(kvreport::read_trace(d / "t", &t, &error)) << error;
  EXPECT_EQ(t.send_ns, (std::vector<uint64_t>{200, 625, 1100}));
}

namespace {

std::string u16(uint32_t v) { return std::string{(char)(v & 0xff), (char)(v >> 8 & 0xff)}; }
std::string u32(uint32_t v) { return u16(v & 0xffff) + u16(v >> 16); }

// A record file put together record by record; without clock records its
// times are ns already.
struct RecordFile {
  std::string bytes = std::string("KVTR\x01\0\0\0", 8) + u64(0);
  RecordFile &request(uint32_t seq, uint64_t t) {
    bytes += "Q" + u32(seq) + u64(t);
    return *this;
  }
  RecordFile &read(uint64_t t, const std::string &data) {
    bytes += "R" + u64(t) + u16((uint32_t)data.size()) + data;
    return *this;
  }
  RecordFile &clock(uint64_t t, uint64_t ns) {
    bytes += "T" + u64(t) + u64(ns);
    return *this;
  }
  // The stream cut into reads of the given sizes in turn, one every step
  // from t.
  RecordFile &reads(uint64_t t, uint64_t step, const std::string &stream,
                    const std::vector<size_t> &sizes) {
    for (size_t at = 0, k = 0; at < stream.size(); k++, t += step) {
      size_t n = std::min(sizes[k % sizes.size()], stream.size() - at);
      read(t, stream.substr(at, n));
      at += n;
    }
    return *this;
  }
};

std::string responses(const std::vector<uint32_t> &seqs) {
  std::string s;
  for (uint32_t q : seqs) s += response(q);
  return s;
}

std::vector<uint32_t> seqs_to(uint32_t n) {
  std::vector<uint32_t> v;
  for (uint32_t q = 0; q < n; q++) v.push_back(q);
  return v;
}

} // namespace

// latency_of_file gives what read_trace, frame_responses and latency_of
// give, to the last bit, whichever way the reads split the responses, with
// the judge refusing one part way, times out of order and ticks to convert.
TEST(TraceFile, LatencyStraightFromTheFileIsTheLoadedTracesLatency) {
  TempDir d;
  std::vector<RecordFile> files(8);
  const size_t counts[] = {40, 40, 3, 2, 2, 1, 30, 70000};
  // 0: 40 responses in order, in reads of 1 to 100 bytes and empty reads,
  // so that records straddle reads and some reads end exactly on one.
  for (uint32_t q = 0; q < 40; q++) files[0].request(q, 10 * q);
  files[0].reads(1000, 7, responses(seqs_to(40)), {1, 43, 0, 44, 7, 100, 88, 45});
  // 1: the same responses shuffled within the window, read in pieces.
  std::vector<uint32_t> shuffled = seqs_to(40);
  std::mt19937 rng(3);
  for (size_t i = 0; i + 16 <= shuffled.size(); i += 16)
    std::shuffle(shuffled.begin() + (long)i, shuffled.begin() + (long)i + 16, rng);
  for (uint32_t q = 0; q < 40; q++) files[1].request(q, 3 * q);
  files[1].reads(500, 11, responses(shuffled), {30, 50, 17});
  // 2: a duplicate at the fourth record: nothing after it counts.
  for (uint32_t q = 0; q < 10; q++) files[2].request(q, q);
  files[2].reads(100, 1, responses({0, 2, 3, 2, 1, 4}), {20, 70});
  // 3: the third response answers a request not yet sent by its read.
  files[3].request(0, 10).request(1, 20).read(30, responses({0, 1}).substr(0, 60));
  files[3].read(40, responses({0, 1, 2}).substr(60)).request(2, 50);
  // 4: times out of order: at the read at 200 the count of requests sent
  // steps back from 4 to 3; seq 1 comes in then, before its own send time
  // (300), so it is not timed, though 400 still ends the span; seq 3 is
  // refused, not sent by 260.
  files[4].request(0, 5).request(1, 300).request(2, 7).request(3, 350);
  files[4].read(400, response(0)).read(200, response(1)).read(250, response(2));
  files[4].read(260, response(3));
  // 5: counter ticks: 2 per ns, then 4, then past the last pair; the
  // response's last byte comes in the read converted by the last rate.
  files[5].clock(0, 0).request(0, 400).read(800, response(0).substr(0, 10)).clock(1000, 500);
  files[5].read(1500, response(0).substr(10, 20)).clock(3000, 1000);
  files[5].read(3400, response(0).substr(30));
  // 6: cut off inside a read: the responses before it still count.
  for (uint32_t q = 0; q < 40; q++) files[6].request(q, q);
  files[6].reads(100, 3, responses(seqs_to(30)), {44 * 3, 22});
  files[6].bytes += "R" + u64(1000) + u16(44) + response(30).substr(0, 20);
  // 7: a large run, whose percentiles are selected in cells.
  for (uint32_t q = 0; q < 70000; q++) {
    files[7].request(q, 1000 * (uint64_t)q);
    files[7].read(1000 * (uint64_t)q + 17 + (q * 7919) % 5003, response(q));
  }
  for (size_t i = 0; i < files.size(); i++) {
    write_file(d / "t", files[i].bytes);
    Trace t;
    std::string error;
    ASSERT_TRUE(kvreport::read_trace(d / "t", &t, &error)) << i << ": " << error;
    kvreport::Latency want = kvreport::latency_of(t, kvreport::frame_responses(t));
    kvreport::Latency got;
    ASSERT_TRUE(kvreport::latency_of_file(d / "t", &got, &error)) << i << ": " << error;
    EXPECT_EQ(want.count, counts[i]) << i;
    EXPECT_EQ(got.count, want.count) << i;
    EXPECT_EQ(got.p50, want.p50) << i;
    EXPECT_EQ(got.p90, want.p90) << i;
    EXPECT_EQ(got.p99, want.p99) << i;
    EXPECT_EQ(got.p999, want.p999) << i;
    EXPECT_EQ(got.max, want.max) << i;
    EXPECT_EQ(got.requests_per_s, want.requests_per_s) << i;
  }
}

// A file read_trace refuses, latency_of_file refuses with the same reason.
TEST(TraceFile, LatencyStraightFromTheFileRefusesWhatTheLoadRefuses) {
  TempDir d;
  std::string head = std::string("KVTR\x01\0\0\0", 8) + u64(0);
  const std::string files[] = {
      "",
      "KVTR",
      std::string("KVTR\x02\0\0\0", 8) + u64(0),
      head + "Q" + u32(0) + u64(1) + "X",
      RecordFile().request(0, 1).request(2, 2).bytes,
      head + "E" + u64(9) + std::string(1, '\0') + u32(0) + u32(0) + u32(0) + u16(0) + u16(0) +
          u16(0) + u16(0) + "T" + u64(9) + u64(9) + "R" + u64(10) + u16(0),
  };
  for (const std::string &bytes : files) {
    write_file(d / "t", bytes);
    Trace t;
    std::string load_error, file_error;
    ASSERT_FALSE(kvreport::read_trace(d / "t", &t, &load_error)) << kvreport::escape_bytes(bytes);
    kvreport::Latency l;
    EXPECT_FALSE(kvreport::latency_of_file(d / "t", &l, &file_error));
    EXPECT_EQ(file_error, load_error);
    EXPECT_EQ(l.count, 0u);
  }
  std::string load_error, file_error;
  Trace t;
  kvreport::Latency l;
  EXPECT_FALSE(kvreport::read_trace(d / "missing", &t, &load_error));
  EXPECT_FALSE(kvreport::latency_of_file(d / "missing", &l, &file_error));
  EXPECT_EQ(file_error, load_error);
}

TEST(Escape, EveryByteIsVisible) {
  EXPECT_EQ(kvreport::escape_bytes(std::string("a\r\n\t\0\\\x7f\xff", 8)),
            "a\\r\\n\\t\\x00\\\\\\x7f\\xff");
  EXPECT_EQ(kvreport::status_words(3 << 8), "exit status 3");
  EXPECT_EQ(kvreport::status_words(11).rfind("killed by SIGSEGV", 0), 0u);
}

// A board of two servers over the same case: every plot has an id of its
// own, and the page carries no script.
TEST(Html, BoardOfServersHasUniquePlots) {
  kvreport::HtmlServer a, b;
  a.title = "server-a";
  b.title = "server-<b>";
  kvreport::HtmlCase c;
  c.name = "01";
  c.verdict = "pass";
  Trace t = timed_trace({10, 20, 30});
  kvreport::Framing f = kvreport::frame_responses(t);
  c.has_latency = true;
  c.latency = kvreport::latency_of(t, f);
  c.plot = kvreport::plot_data_of(t, f);
  a.cases = {c, c};
  b.cases = {c};
  TempDir d;
  FILE *out = fopen((d / "b.html").c_str(), "w");
  kvreport::write_html_board(out, "board", {"01", "02"}, {a, b});
  fclose(out);
  std::string page = read_file(d / "b.html");
  for (const char *id : {"lat-s0c0", "lat-s0c1", "lat-s1c0", "cdf-s0c0", "cdf-s0c1", "cdf-s1c0"}) {
    std::string attr = std::string("id=\"") + id + "\"";
    EXPECT_NE(page.find(attr), std::string::npos) << id;
    EXPECT_EQ(page.find(attr), page.rfind(attr)) << id;
  }
  EXPECT_NE(page.find("server-&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
}
