// examples_test.cpp -- kvgen's answers agree with kvserver under the judge, and
// the example suite gives every example server the verdict it deserves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools_test_util.h"

namespace {

const std::string EXAMPLES = EXAMPLES_DIR;

// One judge run in a fresh directory, so that no data file is replayed.
// None of these runs is about the time limit, and 45,000 durable requests
// on one busy CPU can take the default 4 s: the judge gets 25.
Proc judge(const std::string &w, const std::string &a, std::vector<std::string> server) {
  TempDir work;
  std::vector<std::string> argv = {JUDGE, w, a};
  argv.insert(argv.end(), server.begin(), server.end());
  return run(argv, work.path, 30, {"KVPROOF_TIME_LIMIT=25"});
}

Proc kvgen(const std::string &prefix, std::vector<std::string> args) {
  args.insert(args.begin(), KVGEN);
  args.push_back("-o");
  args.push_back(prefix);
  return run(args);
}

// Many seeds, both modes, every distribution and check mode, with restarts:
// the reference server passes every workload that kvgen writes.
TEST(Agreement, KvserverPassesEveryGeneratedWorkload) {
  const std::vector<std::string> dists = {"uniform", "zipf",    "zipf:1",    "zipf:1.8",
                                          "latest",  "hotspot", "sequential"};
  const std::vector<std::string> checks = {"full", "prefix", "none"};
  TempDir dir;
  int runs = 0;
  for (int seed = 1; seed <= 6; seed++)
    for (const char *mode : {"--plain", "--durable"})
      for (const std::string &dist : dists) {
        const std::string &check = checks[(size_t)(seed + runs) % checks.size()];
        std::vector<std::string> args = {"--ops",
                                         "1500",
                                         "--keys",
                                         std::to_string(20 + 37 * seed),
                                         "--dist",
                                         dist,
                                         "--check",
                                         check,
                                         mode,
                                         "--seed",
                                         std::to_string(seed)};
        if (seed % 2) {
          args.push_back("--restarts");
          args.push_back(std::to_string(seed + 2));
        } else {
          args.push_back("--restart-every");
          args.push_back(std::to_string(97 * seed));
        }
        if (seed == 3) { // C-heavy, short keys: clears meet restarts
          args.insert(args.end(), {"--mix", "S=5,G=3,D=2,C=1", "--key-len", "1-2"});
        }
        std::string prefix = dir / ("w" + std::to_string(runs++));
        Proc g = kvgen(prefix, args);
        ASSERT_EQ(g.exit_code(), 0) << g.err;
        Proc j = judge(prefix + ".w", prefix + ".a", {KVSERVER});
        std::string what = "seed " + std::to_string(seed) + " " + mode + " " + dist + " " + check;
        EXPECT_EQ(j.exit_code(), 0) << what << "\n" << j.out << j.err;
        EXPECT_EQ(j.out.rfind("Score: 100.000000\n", 0), 0u) << what << "\n" << j.out;
      }
}

// Long durable runs: kvserver rewrites its data file as a snapshot at every
// seq that is a multiple of 10000, and restarts land just before, at and
// after those points and at random.
TEST(Agreement, KvserverAgreesAcrossSnapshotsAndRestarts) {
  const std::vector<std::vector<std::string>> rows = {
      {"--restart-every", "9999"},
      {"--restart-every", "10000"},
      {"--restart-every", "10001"},
      {"--restarts", "30", "--mix", "S=60,G=30,D=10"}};
  TempDir dir;
  int n = 0;
  for (std::vector<std::string> args : rows) {
    args.insert(args.end(),
                {"--ops", "45000", "--keys", "700", "--durable", "--seed", std::to_string(n + 40)});
    std::string prefix = dir / ("s" + std::to_string(n++));
    Proc g = kvgen(prefix, args);
    ASSERT_EQ(g.exit_code(), 0) << g.err;
    Proc j = judge(prefix + ".w", prefix + ".a", {KVSERVER});
    EXPECT_EQ(j.out.rfind("Score: 100.000000\n", 0), 0u) << args[0] << " " << args[1] << "\n"
                                                         << j.out;
  }
}

// A server that differs from the reference in one response fails at exactly
// that seq: every res is checked, and so is the value in full and prefix mode.
TEST(Agreement, AServerThatDiffersInOneResponseFails) {
  TempDir dir;
  struct Row {
    const char *check, *fault, *message;
  };
  const std::vector<Row> rows = {{"full", "flip-res", "Wrong res at seq "},
                                 {"none", "flip-res", "Wrong res at seq "},
                                 {"full", "flip-value", "Wrong value at seq "},
                                 {"prefix", "flip-value", "Wrong value at seq "}};
  int n = 0;
  for (const Row &r : rows)
    for (int seed : {21, 22}) {
      std::string prefix = dir / ("w" + std::to_string(n++));
      Proc g = kvgen(prefix, {"--ops", "1200", "--keys", "40", "--restarts", "3", "--durable",
                              "--check", r.check, "--seed", std::to_string(seed)});
      ASSERT_EQ(g.exit_code(), 0) << g.err;
      std::string seq = std::to_string(seed * 53 % 1200);
      Proc right = judge(prefix + ".w", prefix + ".a", {KVMINI});
      EXPECT_EQ(right.exit_code(), 0) << right.out;
      Proc j = judge(prefix + ".w", prefix + ".a", {KVBROKEN, r.fault, seq});
      EXPECT_EQ(j.exit_code(), 1) << r.check << " " << r.fault;
      EXPECT_NE(j.out.find(std::string(r.message) + seq + ":"), std::string::npos)
          << r.check << " " << r.fault << " " << seq << "\n"
          << j.out;
    }
}

// The committed cases only: a folder of links, without the large generated
// cases that examples/cases/.gitignore names.
struct CommittedCases {
  TempDir dir;
  CommittedCases() {
    std::string ignored = read_file(EXAMPLES + "/cases/.gitignore");
    Proc ls = run({"ls", EXAMPLES + "/cases"});
    std::istringstream in(ls.out);
    std::string f;
    while (in >> f) {
      if (ignored.find("\n" + f + "\n") != std::string::npos) continue;
      if (symlink((EXAMPLES + "/cases/" + f).c_str(), (dir / f).c_str()) != 0) abort();
    }
  }
};

// name verdict per case, from kvsuite's JSON report.
std::string verdicts(const std::string &json) {
  Proc p = run_python("import json,sys\n"
                      "for c in json.load(open(sys.argv[1])): print(c['name'], c['verdict'])\n",
                      json);
  return p.out;
}

TEST(ExampleServers, CorrectServersPassEveryCase) {
  CommittedCases cases;
  const std::vector<std::vector<std::string>> servers = {
      {KVSERVER}, {KVMINI}, {EXAMPLES + "/servers/kvmini.py"}};
  // One case at a time and a generous limit: Python starts in about 0.1 s,
  // and on a loaded CPU ten restarts of it, four cases at once, came near
  // the 4 s a run has; a pass must not depend on the machine's load.
  for (const auto &server : servers) {
    std::vector<std::string> argv = {KVSUITE, "--judge",      JUDGE, "--time-limit",
                                     "30",    cases.dir.path, "--"};
    argv.insert(argv.end(), server.begin(), server.end());
    Proc p = run(argv, "", 120);
    EXPECT_EQ(p.exit_code(), 0) << server[0] << "\n" << p.out << p.err;
    // Eight judged cases and one of kvchaos, which kills the server anywhere.
    EXPECT_NE(p.out.find("9 cases: 9 pass"), std::string::npos) << p.out;
  }
}

struct Broken {
  std::vector<std::string> args; // the behaviour and its parameter
  const char *filter;
  const char *verdicts; // "name verdict" lines of the cases run
};

void PrintTo(const Broken &b, std::ostream *os) { *os << b.args[0]; }

class BrokenServers : public testing::TestWithParam<Broken> {};

TEST_P(BrokenServers, GetTheVerdictTheyDeserve) {
  const Broken &b = GetParam();
  CommittedCases cases;
  TempDir out;
  std::vector<std::string> argv = {KVSUITE,    "--judge", JUDGE,    "--jobs",       "4",
                                   "--filter", b.filter,  "--json", out / "r.json", cases.dir.path,
                                   "--",       KVBROKEN};
  argv.insert(argv.end(), b.args.begin(), b.args.end());
  Proc p = run(argv, "", 120);
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_EQ(verdicts(out / "r.json"), b.verdicts) << p.out;
}

// Plain cases pass where the fault is about durability or restarts; the
// cases with restarts catch each durability fault.
INSTANTIATE_TEST_SUITE_P(
    Examples, BrokenServers,
    testing::Values(
        Broken{{"no-flush"}, "01-*", "01-worked-example timeout\n"},
        Broken{{"not-durable"},
               "[01][01267]-*",
               "01-worked-example wrong\n02-overwrite-delete pass\n06-restart-plain pass\n"
               "07-restart-durable wrong\n10-chaos-kills wrong\n"},
        Broken{{"log-every-100"}, "0[67]-*", "06-restart-plain pass\n07-restart-durable wrong\n"},
        Broken{{"seq-from-zero"},
               "0[2367]-*",
               "02-overwrite-delete pass\n03-clear pass\n06-restart-plain "
               "wrong\n07-restart-durable wrong\n"},
        Broken{{"forget-delete"},
               "0[1678]-*",
               "01-worked-example pass\n06-restart-plain pass\n07-restart-durable "
               "wrong\n08-zipf-hot wrong\n"},
        Broken{
            {"crash-at", "5"}, "0[12]-*", "01-worked-example pass\n02-overwrite-delete crash\n"}),
    [](const testing::TestParamInfo<Broken> &info) {
      std::string n;
      for (char c : info.param.args[0]) n += c == '-' ? '_' : c;
      return n;
    });

// make run: the worked example's verdict lines from the judge, then the table.
TEST(ExampleServers, RunScriptJudgesTheExampleThenRunsTheSuite) {
  Proc p = run({"bash", EXAMPLES + "/run.sh", BUILD_DIR}, "", 120);
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_NE(p.out.find("Score: 100.000000\nDone in "), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("01-worked-example"), std::string::npos) << p.out;
}

} // namespace

namespace {

// The committed generated cases are what generate.sh's kvgen commands write
// today: kvgen's output has not drifted from its options and seeds.
TEST(ExampleCases, CommittedCasesAreWhatGenerateShWrites) {
  TempDir out;
  Proc p = run({"bash", EXAMPLES + "/generate.sh", BUILD_DIR, "--small"}, "", 60,
               {"KV_CASES_DIR=" + out.path});
  ASSERT_EQ(p.exit_code(), 0) << p.err;
  int compared = 0;
  Proc ls = run({"ls", out.path});
  std::istringstream in(ls.out);
  std::string f;
  while (in >> f) {
    EXPECT_TRUE(read_file(out / f) == read_file(EXAMPLES + "/cases/" + f))
        << f << " differs; run generate.sh --small";
    compared++;
  }
  EXPECT_EQ(compared, 10);
}

} // namespace

namespace {

// examples/README.md's figures of each case (requests, mean and peak live
// keys) are what the case files hold, and the performance case holds a
// large store.
TEST(ExampleCases, TheReadmeTellsTheLiveKeysOfEachCase) {
  TempDir generated;
  Proc g = run({"bash", EXAMPLES + "/generate.sh", BUILD_DIR}, "", 120,
               {"KV_CASES_DIR=" + generated.path});
  ASSERT_EQ(g.exit_code(), 0) << g.err;
  std::istringstream readme(read_file(EXAMPLES + "/README.md"));
  std::string line;
  int rows = 0;
  while (std::getline(readme, line)) {
    if (line.rfind("| 0", 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) cells.push_back(cell.substr(1, cell.size() - 2));
    ASSERT_EQ(cells.size(), 5u) << line;
    const std::string &name = cells[0];
    std::string w = read_file(EXAMPLES + "/cases/" + name + ".w");
    if (w.empty()) w = read_file(generated / (name + ".w"));
    ASSERT_FALSE(w.empty()) << name;
    LiveKeys live = live_keys(w);
    size_t requests = 0;
    for (size_t at = w.find('\n') + 1; at < w.size(); at = w.find('\n', at) + 1)
      requests += w.compare(at, 2, "K\n") != 0;
    EXPECT_EQ(cells[2] + " " + cells[3] + " " + cells[4],
              std::to_string(requests) + " " + std::to_string((long)(live.mean + 0.5)) + " " +
                  std::to_string(live.peak))
        << name;
    if (name == "09-perf-200k") {
      EXPECT_GT(live.mean, 5000) << "the performance case holds a small store";
    }
    rows++;
  }
  EXPECT_EQ(rows, 9);
}

} // namespace
