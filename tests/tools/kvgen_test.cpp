// kvgen_test.cpp -- kvgen's options, output format, determinism and key draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools_test_util.h"

namespace {

struct Generated {
  Proc proc;
  std::string w, a;
};

Generated kvgen(const TempDir &dir, std::vector<std::string> args) {
  args.insert(args.begin(), KVGEN);
  args.push_back("-o");
  args.push_back(dir / "case");
  Generated g;
  g.proc = run(args);
  g.w = read_file(dir / "case.w");
  g.a = read_file(dir / "case.a");
  return g;
}

std::vector<std::string> lines(const std::string &s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

std::vector<std::string> words(const std::string &line) {
  std::vector<std::string> v;
  std::istringstream in(line);
  std::string t;
  while (in >> t) v.push_back(t);
  return v;
}

// The keys of the G ops, in order.
std::vector<std::string> read_keys(const std::string &w) {
  std::vector<std::string> keys;
  for (const std::string &l : lines(w))
    if (!l.empty() && l[0] == 'G') keys.push_back(words(l)[1]);
  return keys;
}

TEST(Kvgen, SameOptionsAndSeedGiveTheSameBytes) {
  const std::vector<std::vector<std::string>> settings = {
      {"--ops", "3000", "--seed", "11"},
      {"--ops", "3000", "--dist", "zipf:1", "--restarts", "7", "--durable", "--check", "prefix",
       "--seed", "12"},
      {"--ops", "3000", "--dist", "latest", "--key-len", "4-9", "--restart-every", "100", "--seed",
       "13"},
  };
  for (const auto &s : settings) {
    TempDir d1, d2, d3;
    Generated a = kvgen(d1, s), b = kvgen(d2, s);
    std::vector<std::string> other = s;
    other.back() += "0"; // another seed
    Generated c = kvgen(d3, other);
    ASSERT_EQ(a.proc.exit_code(), 0) << a.proc.err;
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.a, b.a);
    EXPECT_NE(a.w, c.w);
  }
  // A later --dist replaces an earlier one whole: its parameter goes back to
  // the default rather than staying as the earlier one set it.
  for (const char *dist : {"zipf", "hotspot"}) {
    TempDir d1, d2;
    std::string earlier = std::string(dist) + (dist[0] == 'z' ? ":1.7" : ":0.6");
    Generated a = kvgen(d1, {"--ops", "2000", "--dist", dist});
    Generated b = kvgen(d2, {"--ops", "2000", "--dist", earlier, "--dist", dist});
    ASSERT_EQ(b.proc.exit_code(), 0) << b.proc.err;
    EXPECT_EQ(a.w, b.w) << earlier << " then " << dist;
  }
}

TEST(Kvgen, BadValuesExitWithStatus2AndSayWhy) {
  struct Row {
    std::vector<std::string> args;
    const char *says;
  };
  const std::vector<Row> rows = {
      {{"--ops", "x"}, "--ops"},
      {{"--ops", "-1"}, "--ops"},
      {{"--ops", "2000000000"}, "within"},
      {{"--keys", "0"}, "--keys"},
      {{"--mix", "S=1,S=2"}, "twice"},
      {{"--mix", "X=1"}, "--mix"},
      {{"--mix", "S=0,G=0"}, "all weights are 0"},
      {{"--mix", "S=1,"}, "trailing comma"},
      {{"--mix", "S=x"}, "--mix"},
      {{"--dist", "zipf:0"}, "THETA"},
      {{"--dist", "zipf:abc"}, "expected a number"},
      {{"--dist", "hotspot:1"}, "FRACTION"},
      {{"--dist", "gauss"}, "--dist"},
      {{"--dist", "uniform:3"}, "--dist"},
      {{"--key-len", "0-5"}, "'0-5' for --key-len: MIN and MAX must be within 1..32"},
      {{"--key-len", "-5"}, "'-5' for --key-len: expected MIN-MAX"},
      {{"--key-len", "3-"}, "'3-' for --key-len: expected MIN-MAX"},
      {{"--value-len", "1-2-3"}, "'1-2-3' for --value-len: expected MIN-MAX"},
      {{"--key-len", "5-3"}, "MIN is greater than MAX"},
      {{"--value-len", "1-33"}, "--value-len"},
      {{"--value-len", "7"}, "MIN-MAX"},
      {{"--keys", "94", "--key-len", "1-1"}, "at least 2 bytes"},
      {{"--check", "all"}, "--check"},
      {{"--restarts", "1", "--restart-every", "2"}, "exclude each other"},
      {{"--durable", "--plain"}, "exclude each other"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--frobnicate"}, "unknown option"},
  };
  for (const Row &r : rows) {
    TempDir d;
    Generated g = kvgen(d, r.args);
    EXPECT_EQ(g.proc.exit_code(), 2) << r.args[0];
    EXPECT_NE(g.proc.err.find(r.says), std::string::npos) << r.args[0] << ": " << g.proc.err;
    EXPECT_FALSE(exists(d / "case.w")) << r.args[0];
  }
  Proc no_value = run({KVGEN, "-o", "/nonexistent/x", "--ops"});
  EXPECT_EQ(no_value.exit_code(), 2);
  EXPECT_NE(no_value.err.find("--ops needs a value"), std::string::npos) << no_value.err;
  Proc no_output = run({KVGEN, "--ops", "5"});
  EXPECT_EQ(no_output.exit_code(), 2);
  EXPECT_NE(no_output.err.find("-o PREFIX is required"), std::string::npos);
  Proc help = run({KVGEN, "--help"});
  EXPECT_EQ(help.exit_code(), 0);
  EXPECT_NE(help.out.find("without a data file"), std::string::npos);
  Proc version = run({KVGEN, "--version"});
  EXPECT_EQ(version.exit_code(), 0);
  EXPECT_EQ(version.out, std::string("kvproof ") + KVPROOF_VERSION + "\n");
}

// -o mycases/restarts works in a fresh clone: the folders are made.  A
// folder that cannot be made stops kvgen before it writes anything.
TEST(Kvgen, TheFoldersOfThePrefixAreMade) {
  TempDir d;
  Proc p = run({KVGEN, "--ops", "10", "-o", d / "a/b/c/case"});
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  EXPECT_TRUE(exists(d / "a/b/c/case.w") && exists(d / "a/b/c/case.a"));
  Proc relative = run({KVGEN, "--ops", "10", "-o", "mycases/restarts"}, d.path);
  EXPECT_EQ(relative.exit_code(), 0) << relative.err;
  EXPECT_TRUE(exists(d / "mycases/restarts.w"));

  write_file(d / "file", "");
  Proc blocked = run({KVGEN, "--ops", "10", "-o", d / "file/x/case"});
  EXPECT_EQ(blocked.exit_code(), 1);
  EXPECT_NE(blocked.err.find("kvgen: mkdir(" + (d / "file/x") + "): Not a directory"),
            std::string::npos)
      << blocked.err;
}

// The default mix lets the store grow towards the key space: a clear in
// every hundred ops kept it at a few dozen keys.
TEST(Kvgen, TheDefaultMixHoldsALargeStore) {
  TempDir d;
  Generated g = kvgen(d, {"--ops", "20000", "--keys", "2000"});
  ASSERT_EQ(g.proc.exit_code(), 0) << g.proc.err;
  LiveKeys live = live_keys(g.w);
  EXPECT_GT(live.mean, 1000) << live.mean;
  EXPECT_GT(live.peak, 1500u) << live.peak;
}

// Every line of the workload as the judge reads it, and one answer per request.
TEST(Kvgen, WorkloadHoldsOnlyValidTokensWithinTheirLengths) {
  struct Row {
    int key_min, key_max, value_min, value_max;
    std::string mode;
  };
  const std::vector<Row> rows = {
      {1, 1, 1, 1, "--plain"}, {32, 32, 32, 32, "--durable"}, {3, 9, 5, 17, "--plain"}};
  for (const Row &r : rows) {
    TempDir d;
    Generated g =
        kvgen(d, {"--ops", "4000", "--keys", "50", "--restarts", "9", r.mode, "--mix",
                  "S=50,G=40,D=9,C=1", "--key-len",
                  std::to_string(r.key_min) + "-" + std::to_string(r.key_max), "--value-len",
                  std::to_string(r.value_min) + "-" + std::to_string(r.value_max)});
    ASSERT_EQ(g.proc.exit_code(), 0) << g.proc.err;
    std::vector<std::string> w = lines(g.w);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0], r.mode == "--durable" ? "1" : "0");
    int requests = 0, restarts = 0;
    std::map<char, int> ops;
    for (size_t i = 1; i < w.size(); i++) {
      const std::string &l = w[i];
      ASSERT_GE(l.size(), 1u);
      if (l == "K" || l == "C") {
        (l == "K" ? restarts : requests)++;
        ops[l[0]]++;
        continue;
      }
      ASSERT_GE(l.size(), 3u) << l;
      ASSERT_EQ(l[1], ' ') << l;
      std::vector<std::string> t = words(l);
      ASSERT_EQ(t.size(), l[0] == 'S' ? 3u : 2u) << l;
      ASSERT_TRUE(l[0] == 'S' || l[0] == 'G' || l[0] == 'D') << l;
      ops[l[0]]++;
      requests++;
      for (size_t k = 1; k < t.size(); k++) {
        int lo = k == 1 ? r.key_min : r.value_min, hi = k == 1 ? r.key_max : r.value_max;
        EXPECT_GE((int)t[k].size(), lo) << l;
        EXPECT_LE((int)t[k].size(), hi) << l;
        for (unsigned char c : t[k]) ASSERT_TRUE(c > 0x20 && c < 0x7f && c != '$') << l;
      }
    }
    EXPECT_EQ(requests, 4000);
    EXPECT_EQ(restarts, 9);
    for (char op : std::string("SGDC")) EXPECT_GT(ops[op], 0) << op;
    EXPECT_EQ((int)lines(g.a).size(), requests);
  }
}

TEST(Kvgen, AFailedWriteRemovesBothFiles) {
  TempDir d;
  ASSERT_EQ(symlink("/dev/full", (d / "case.a").c_str()), 0);
  Generated g = kvgen(d, {"--ops", "100000"});
  EXPECT_EQ(g.proc.exit_code(), 1);
  EXPECT_NE(g.proc.err.find("write(" + (d / "case.a") + "): No space left on device"),
            std::string::npos)
      << g.proc.err;
  EXPECT_FALSE(exists(d / "case.w"));
}

TEST(Kvgen, RestartEveryPutsAKAfterEveryNthRequest) {
  TempDir d;
  Generated g = kvgen(d, {"--ops", "10", "--restart-every", "4"});
  ASSERT_EQ(g.proc.exit_code(), 0);
  std::string shape;
  for (const std::string &l : lines(g.w)) shape += l == "K" ? 'K' : '.';
  EXPECT_EQ(shape, ".....K....K.."); // the mode line, 4 ops, K, 4 ops, K, 2 ops
}

// The check mode changes the answers only; the expected values of prefix
// are non-empty prefixes of the full 32-byte values, none writes flag 0.
TEST(Kvgen, CheckModeChangesOnlyTheAnswers) {
  TempDir d1, d2, d3;
  std::vector<std::string> base = {"--ops",      "3000", "--keys", "30",
                                   "--restarts", "4",    "--seed", "5"};
  auto with = [&](const char *mode) {
    std::vector<std::string> v = base;
    v.push_back("--check");
    v.push_back(mode);
    return v;
  };
  Generated full = kvgen(d1, with("full")), prefix = kvgen(d2, with("prefix")),
            none = kvgen(d3, with("none"));
  EXPECT_EQ(full.w, prefix.w);
  EXPECT_EQ(full.w, none.w);
  std::vector<std::string> f = lines(full.a), p = lines(prefix.a), n = lines(none.a);
  ASSERT_EQ(f.size(), p.size());
  ASSERT_EQ(f.size(), n.size());
  std::set<size_t> prefix_lengths;
  for (size_t i = 0; i < f.size(); i++) {
    std::vector<std::string> fw = words(f[i]), pw = words(p[i]), nw = words(n[i]);
    ASSERT_EQ(fw.size(), 3u) << f[i];
    EXPECT_EQ(fw[1], "1");
    EXPECT_EQ(fw[2].size(), 32u) << f[i];
    ASSERT_EQ(pw.size(), 3u) << p[i];
    EXPECT_EQ(pw[0], fw[0]);
    EXPECT_EQ(fw[2].compare(0, pw[2].size(), pw[2]), 0) << f[i] << " / " << p[i];
    prefix_lengths.insert(pw[2].size());
    ASSERT_EQ(nw.size(), 2u) << n[i];
    EXPECT_EQ(nw[0], fw[0]);
    EXPECT_EQ(nw[1], "0");
  }
  EXPECT_TRUE(prefix_lengths.count(1) && prefix_lengths.count(32));
}

// Each distribution's shape, from 100000 reads over 100 keys: the share of
// the hottest key, of the hottest fifth, or the order of the keys.
TEST(Kvgen, DistributionsHaveTheirShapes) {
  auto shares = [](const std::vector<std::string> &keys) {
    std::map<std::string, int> count;
    for (const std::string &k : keys) count[k]++;
    std::vector<double> s;
    for (auto &kv : count) s.push_back((double)kv.second / (double)keys.size());
    std::sort(s.rbegin(), s.rend());
    return s;
  };
  auto top = [](const std::vector<double> &s, size_t n) {
    double t = 0;
    for (size_t i = 0; i < n && i < s.size(); i++) t += s[i];
    return t;
  };
  struct Row {
    const char *dist;
    size_t top_n;
    double share, tolerance;
  };
  // zipf: 1/H(100, theta) for the hottest key.
  const std::vector<Row> rows = {
      {"uniform", 1, 0.01, 0.005},    {"zipf", 1, 0.1889, 0.01},      {"zipf:1", 1, 0.1928, 0.01},
      {"zipf:2", 1, 0.6116, 0.01},    {"zipf:0.5", 1, 0.0538, 0.006}, {"hotspot", 20, 0.8, 0.01},
      {"hotspot:0.1", 10, 0.9, 0.01},
  };
  for (const Row &r : rows) {
    TempDir d;
    Generated g = kvgen(d, {"--ops", "100000", "--keys", "100", "--mix", "G=1", "--dist", r.dist});
    ASSERT_EQ(g.proc.exit_code(), 0) << g.proc.err;
    std::vector<double> s = shares(read_keys(g.w));
    EXPECT_NEAR(top(s, r.top_n), r.share, r.tolerance) << r.dist;
  }

  TempDir ds;
  Generated seq =
      kvgen(ds, {"--ops", "250", "--keys", "100", "--mix", "G=1", "--dist", "sequential"});
  std::vector<std::string> k = read_keys(seq.w);
  ASSERT_EQ(k.size(), 250u);
  EXPECT_EQ(std::set<std::string>(k.begin(), k.begin() + 100).size(), 100u);
  for (size_t i = 100; i < k.size(); i++) EXPECT_EQ(k[i], k[i - 100]) << i;

  // latest: stores insert key after key; a read hits the newest key as
  // often as zipf's hottest rank.
  TempDir dl;
  Generated latest =
      kvgen(dl, {"--ops", "100000", "--keys", "100", "--mix", "S=1,G=1", "--dist", "latest"});
  std::string newest;
  std::vector<std::string> stored;
  int reads = 0, newest_reads = 0;
  for (const std::string &l : lines(latest.w)) {
    if (l.empty() || (l[0] != 'S' && l[0] != 'G')) continue;
    std::string key = words(l)[1];
    if (l[0] == 'S') {
      newest = key;
      stored.push_back(key);
    } else if (!newest.empty()) {
      reads++;
      newest_reads += key == newest;
    }
  }
  ASSERT_GT(stored.size(), 200u);
  EXPECT_EQ(std::set<std::string>(stored.begin(), stored.begin() + 100).size(), 100u);
  EXPECT_EQ(stored[100], stored[0]);
  EXPECT_NEAR((double)newest_reads / reads, 0.1889, 0.01);
}

} // namespace

namespace {

// The answers of a workload written by hand, from the model as the judge
// reads the workload: the reference server passes with them, and for a
// case kvgen wrote they are kvgen's own answers.
TEST(Kvgen, AnswersForAWorkloadWrittenByHand) {
  TempDir d;
  write_file(d / "h.w", "1\nS a xy\nS a z\nK\nG a\nD a\n\nG  a\nC\n");
  Proc p = run({KVGEN, "--answers-for", d / "h.w"});
  ASSERT_EQ(p.exit_code(), 0) << p.err;
  const std::string fill(31, '$');
  EXPECT_EQ(p.out, "0 1 $" + fill + "\n1 1 xy" + fill.substr(1) + "\n1 1 z" + fill + "\n1 1 z" +
                       fill + "\n0 1 $" + fill + "\n1 1 $" + fill + "\n");
  write_file(d / "h.a", p.out);
  Proc judged = run({JUDGE, d / "h.w", d / "h.a", KVSERVER}, d.path);
  EXPECT_EQ(judged.exit_code(), 0) << judged.out;
  // --check none: res only.
  p = run({KVGEN, "--check", "none", "--answers-for=" + d / "h.w"});
  EXPECT_EQ(p.out, "0 0\n1 0\n1 0\n1 0\n0 0\n1 0\n");
  // kvgen's own case, plain and durable: the same answers as it wrote.
  for (const char *mode : {"--plain", "--durable"}) {
    Generated g = kvgen(d, {"--ops", "3000", "--keys", "40", "--restarts", "6", "--mix",
                            "S=5,G=4,D=1,C=1", mode, "--check", "prefix"});
    ASSERT_EQ(g.proc.exit_code(), 0) << g.proc.err;
    p = run({KVGEN, "--check", "prefix", "--answers-for", d / "case.w"});
    EXPECT_EQ(p.out, g.a) << mode;
  }
  // A workload the judge stops on, a missing file, and -o with it.
  write_file(d / "bad.w", "0\nS a b\nX\n");
  p = run({KVGEN, "--answers-for", d / "bad.w"});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_NE(p.err.find("the judge stops after 1 requests (a byte that is no op letter)"),
            std::string::npos)
      << p.err;
  p = run({KVGEN, "--answers-for", d / "none.w"});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_NE(p.err.find("No such file"), std::string::npos) << p.err;
  EXPECT_EQ(run({KVGEN, "--answers-for", d / "h.w", "-o", d / "x"}).exit_code(), 2);
}

// A case that the reference server cannot run within the judge's default
// 4 s by kvgen's estimate gets a warning with the limit it needs; the files
// are written all the same.  An ordinary case gets none.
TEST(Kvgen, WarnsOfACaseOverTheDefaultTimeLimit) {
  TempDir d;
  Generated slow = kvgen(d, {"--ops", "1000", "--restarts", "3000"});
  EXPECT_EQ(slow.proc.exit_code(), 0);
  EXPECT_NE(slow.proc.err.find("kvgen: warning: by kvgen's estimate the reference server needs "
                               "about "),
            std::string::npos)
      << slow.proc.err;
  EXPECT_NE(slow.proc.err.find("more than the judge's default limit of 4 s: judge it with "
                               "KVPROOF_TIME_LIMIT="),
            std::string::npos)
      << slow.proc.err;
  std::vector<std::string> l = lines(slow.w);
  EXPECT_EQ(std::count(l.begin(), l.end(), "K"), 3000);
  Generated quick = kvgen(d, {"--ops", "20000", "--keys", "500", "--restarts", "5", "--durable"});
  EXPECT_EQ(quick.proc.err, "");
}

} // namespace
