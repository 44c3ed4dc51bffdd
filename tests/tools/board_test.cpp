// board_test.cpp -- grading many servers: the --servers file, the scoreboard
// and its reports, shards and their merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "suite.h"
#include "tools_test_util.h"

namespace {

const std::string EXAMPLES = EXAMPLES_DIR;

TEST(SplitCommand, SplitsAsAShellWouldWithoutRunningOne) {
  struct Row {
    const char *line;
    std::vector<std::string> words;
    const char *error; // a part of the reason, or "" when it splits
  };
  const std::vector<Row> rows = {
      {"./srv --flag 3", {"./srv", "--flag", "3"}, ""},
      {"  a\t\tb  ", {"a", "b"}, ""},
      {"python3 'my server.py' \"x y\"", {"python3", "my server.py", "x y"}, ""},
      {"a'b'\"c\"d", {"abcd"}, ""},
      {"'' x", {"", "x"}, ""},
      {"\"a \\\"q\\\" \\\\ \\$ \\x\"", {"a \"q\" \\ $ \\x"}, ""},
      {"'it''s' \\'", {"its", "'"}, ""},
      {"a\\ b", {"a b"}, ""},
      {"srv # a note", {"srv"}, ""},
      {"srv a#b", {"srv", "a#b"}, ""},
      {"srv ~/x a~b", {}, "'~' needs a shell"},
      {"srv | tee", {}, "'|' needs a shell"},
      {"srv; rm", {}, "';' needs a shell"},
      {"srv $HOME", {}, "'$' needs a shell"},
      {"srv \"$HOME\"", {}, "'$' inside \"...\" needs a shell"},
      {"srv *.py", {}, "'*' needs a shell"},
      {"srv 'open", {}, "' quote is not closed"},
      {"srv \"open", {}, "\" quote is not closed"},
      {"srv \\", {}, "a backslash ends the line"},
      {"   ", {}, "no command"},
  };
  for (const Row &r : rows) {
    std::vector<std::string> words;
    std::string why = split_command(r.line, &words);
    if (*r.error) {
      EXPECT_NE(why.find(r.error), std::string::npos) << r.line << ": " << why;
    } else {
      EXPECT_EQ(why, "") << r.line;
      EXPECT_EQ(words, r.words) << r.line;
    }
  }
}

// A class of five: two correct servers, two broken ones and one that is
// not there, over two cases of the example ladder.
struct Class {
  TempDir dir;
  std::string cases = dir / "cases", servers = dir / "servers.tsv";
  Class() {
    mkdir(cases.c_str(), 0755);
    for (const char *c : {"01-worked-example", "02-overwrite-delete"})
      for (const char *ext : {".w", ".a"})
        write_file(cases + "/" + c + ext, read_file(EXAMPLES + "/cases/" + c + ext));
    // Saved by an editor on another system: a BOM, and CRLF line ends.
    write_file(servers, std::string("\xef\xbb\xbfref\t") + KVSERVER + "\r\n# name<TAB>command\r\n" +
                            "mini\t" + KVMINI + "\n" + "\n" + "crashy\t'" + KVBROKEN +
                            "' \"crash-at\" 5\n" + "not-durable\t" + KVBROKEN + " not-durable\n" +
                            "gone\t/nonexistent/server\n");
  }
  Proc kvsuite(const std::vector<std::string> &options) const {
    std::vector<std::string> argv = {KVSUITE, "--judge",   JUDGE,  "--jobs",
                                     "4",     "--servers", servers};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(cases);
    return run(argv, "", 120);
  }
};

// server passed cases first-failure-case first-failure-verdict has-mean, per row.
std::string board_rows(const std::string &json) {
  Proc p = run_python(
      "import json,sys\n"
      "b = json.load(open(sys.argv[1]))\n"
      "for r in b['board']:\n"
      "  f = r['first_failure'] or {'case': '-', 'verdict': '-'}\n"
      "  print(r['server'], r['passed'], r['cases'], f['case'], f['verdict'].replace(' ', '_'),"
      " r['mean_us_per_op'] is not None)\n",
      json);
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  return p.out;
}

// server case verdict message, per result, sorted; the crash report's
// memory figure differs from run to run.
// A crash's message is left out: a server that dies shows as the crash
// report or as a broken pipe, by when it died, so two runs may differ there.
std::string board_results(const std::string &json) {
  Proc p =
      run_python("import json,re,sys\n"
                 "b = json.load(open(sys.argv[1]))\n"
                 "for r in sorted(b['results'], key=lambda r: (r['server'], r['case'])):\n"
                 "  m = '-' if r['verdict'] == 'crash' else r['message']\n"
                 "  print(r['server'], r['case'], r['verdict'], re.sub(r'usage is \\d+ KB', 'usage "
                 "is N KB', m))\n",
                 json);
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  return p.out;
}

const char *const WANT_ROWS = "ref 2 2 - - True\n"
                              "mini 2 2 - - True\n"
                              "crashy 1 2 02-overwrite-delete crash True\n"
                              "not-durable 1 2 01-worked-example wrong True\n"
                              "gone 0 2 01-worked-example error False\n";

TEST(Scoreboard, OneRowPerServerInTheTableJsonCsvAndJunit) {
  Class cls;
  Proc p = cls.kvsuite(
      {"--json", cls.dir / "b.json", "--csv", cls.dir / "b.csv", "--junit", cls.dir / "b.xml"});
  EXPECT_EQ(p.exit_code(), 2) << p.out << p.err; // the server that cannot start: errors
  EXPECT_NE(p.err.find("kvsuite: server gone cannot be started, its cases fail: "
                       "/nonexistent/server: no such file"),
            std::string::npos)
      << p.err;
  EXPECT_EQ(board_rows(cls.dir / "b.json"), WANT_ROWS);
  // The table: a header, the rows in the order of their ranks, the totals.
  // Equal scores rank by speed, which differs from run to run: ref and mini
  // take 1 and 2, crashy and not-durable 3 and 4, in either order.
  EXPECT_EQ(p.out.rfind("rank  server           score     passed       us/op  peak MB    cpu s  "
                        "first failure\n   ",
                        0),
            0u)
      << p.out;
  EXPECT_LT(p.out.find(" mini "), p.out.find(" crashy "));
  EXPECT_LT(p.out.find(" ref "), p.out.find(" not-durable "));
  EXPECT_NE(p.out.find("\n   5  gone                 0        0/2           -        -        -  "
                       "01-worked-example error: the server cannot be started: "
                       "/nonexistent/server: no such file\n"),
            std::string::npos)
      << p.out;
  Proc ranks =
      run_python("import json,sys\n"
                 "b = json.load(open(sys.argv[1]))\n"
                 "print(' '.join('%s:%s' % (r['server'], r['rank']) for r in b['board']))\n",
                 cls.dir / "b.json");
  EXPECT_TRUE(ranks.out == "ref:1 mini:2 crashy:3 not-durable:4 gone:5\n" ||
              ranks.out == "ref:2 mini:1 crashy:3 not-durable:4 gone:5\n" ||
              ranks.out == "ref:1 mini:2 crashy:4 not-durable:3 gone:5\n" ||
              ranks.out == "ref:2 mini:1 crashy:4 not-durable:3 gone:5\n")
      << ranks.out;
  EXPECT_NE(
      p.out.find("5 servers, 2 passed every case; 10 cases: 6 pass, 1 wrong, 1 crash, 2 error"),
      std::string::npos)
      << p.out;

  Proc csv =
      run_python("import csv,sys\n"
                 "for r in csv.DictReader(open(sys.argv[1])):\n"
                 "  print(r['server'], r['passed'], r['cases'], r['first_failure_case'] or '-',"
                 " r['mean_us_per_op'] != '')\n",
                 cls.dir / "b.csv");
  EXPECT_EQ(csv.out, "ref 2 2 - True\nmini 2 2 - True\ncrashy 1 2 02-overwrite-delete True\n"
                     "not-durable 1 2 01-worked-example True\ngone 0 2 01-worked-example False\n")
      << csv.err;

  Proc xml = run_python(
      "import sys, xml.dom.minidom as m\n"
      "for s in m.parse(sys.argv[1]).getElementsByTagName('testsuite'):\n"
      "  print(s.getAttribute('name'), s.getAttribute('tests'), s.getAttribute('failures'),"
      " s.getAttribute('errors'))\n",
      cls.dir / "b.xml");
  EXPECT_EQ(xml.out, "ref 2 0 0\nmini 2 0 0\ncrashy 2 1 0\nnot-durable 2 1 0\ngone 2 0 2\n")
      << xml.err;
}

// The shards of a board hold every cell once between them, and their merge
// is the board of a whole run; a merge that lacks a piece says which.
TEST(Scoreboard, ShardsMergeIntoTheWholeBoard) {
  Class cls;
  Proc whole = cls.kvsuite({"--json", cls.dir / "whole.json"});
  EXPECT_EQ(whole.exit_code(), 2) << whole.err; // the server that cannot start: errors
  std::vector<std::string> parts;
  int cells = 0;
  for (const char *shard : {"1/3", "2/3", "3/3"}) {
    std::string path = cls.dir / ("shard" + std::string(1, shard[0]) + ".json");
    Proc p = cls.kvsuite({"--shard", shard, "--json", path});
    EXPECT_TRUE(p.exit_code() >= 0 && p.exit_code() <= 2) << shard << p.err;
    EXPECT_NE(p.out.find(std::string(" in shard ") + shard), std::string::npos) << p.out;
    std::string results = board_results(path);
    cells += (int)std::count(results.begin(), results.end(), '\n');
    parts.push_back(path);
  }
  EXPECT_EQ(cells, 10);

  Proc merged = run({KVSUITE, "--json", cls.dir / "merged.json", "--csv", cls.dir / "merged.csv",
                     "--html", cls.dir / "merged.html", "--merge", parts[2], parts[0], parts[1]});
  EXPECT_EQ(merged.exit_code(), 2) << merged.err;
  EXPECT_EQ(board_results(cls.dir / "merged.json"), board_results(cls.dir / "whole.json"));
  EXPECT_EQ(board_rows(cls.dir / "merged.json"), WANT_ROWS);
  EXPECT_NE(merged.out.find(" crashy "), std::string::npos) << merged.out;
  EXPECT_TRUE(exists(cls.dir / "merged.csv"));
  // The merged page: a section per case run, with the plots the shards
  // measured and the explanations they wrote.
  std::string page = read_file(cls.dir / "merged.html");
  size_t sections = 0, lines = 0;
  for (size_t at = page.find("<section class=\"case\""); at != std::string::npos;
       at = page.find("<section class=\"case\"", at + 1))
    sections++;
  for (size_t at = page.find("class=\"p50\""); at != std::string::npos;
       at = page.find("class=\"p50\"", at + 1))
    lines++;
  EXPECT_EQ(sections, 10u);
  EXPECT_GE(lines, 7u); // every case a server ran, the crash perhaps not
  EXPECT_NE(page.find("did not survive the restart"), std::string::npos);

  // A board of other cases, the per-case JSON of one server, and a file
  // that is not JSON are no shards of this board.
  Proc other =
      cls.kvsuite({"--shard", "3/3", "--filter", "01-*", "--json", cls.dir / "other.json"});
  Proc single = run(
      {KVSUITE, "--judge", JUDGE, "--json", cls.dir / "single.json", cls.cases, "--", KVSERVER});
  EXPECT_EQ(single.exit_code(), 0) << single.err;
  write_file(cls.dir / "junk.json", "{\"format\": ");
  struct Row {
    std::vector<std::string> files;
    std::string says;
  };
  const std::vector<Row> rows = {
      {{parts[0], parts[1]}, "shard 3/3 is missing"},
      {{parts[0], parts[1], parts[1]}, "are both shard 2/3"},
      {{parts[0], parts[1], cls.dir / "other.json"}, "list other cases"},
      {{cls.dir / "single.json"}, "not a board from kvsuite --servers --json"},
      {{cls.dir / "junk.json"}, "not JSON: unexpected end"},
      {{cls.dir / "absent.json"}, "absent.json: No such file or directory"},
  };
  for (const Row &r : rows) {
    std::vector<std::string> argv = {KVSUITE, "--merge"};
    argv.insert(argv.end(), r.files.begin(), r.files.end());
    Proc p = run(argv);
    EXPECT_EQ(p.exit_code(), 2) << r.says;
    EXPECT_NE(p.err.find(r.says), std::string::npos) << p.err;
  }
}

// Points: the first matching rule prices a case; a performance rule pays
// in full at or under its first bound, nothing at or over its second, and
// linearly between.
TEST(Points, PricesCasesByTheFirstRuleAndSplitsPerformance) {
  TempDir d;
  write_file(d / "points", "# case points\n01-* 5\n\n09-perf-* 20 50 250  # linear\n0* 1\n");
  Points p;
  ASSERT_EQ(read_points_file((d / "points").c_str(), &p), "");
  ASSERT_EQ(p.rules.size(), 3u);
  struct Row {
    const char *kase, *us_per_op;
    int verdict;
    double earned;
  };
  const std::vector<Row> rows = {
      {"01-worked", "900.00", CLASS_PASS, 5},  {"01-worked", "", CLASS_WRONG, 0},
      {"09-perf-a", "12.00", CLASS_PASS, 20},  {"09-perf-a", "50.00", CLASS_PASS, 20},
      {"09-perf-a", "150.00", CLASS_PASS, 10}, {"09-perf-a", "200.00", CLASS_PASS, 5},
      {"09-perf-a", "250.00", CLASS_PASS, 0},  {"09-perf-a", "9000.00", CLASS_PASS, 0},
      {"09-perf-a", "inf", CLASS_PASS, 0},     {"09-perf-a", "12.00", CLASS_TIMEOUT, 0},
      {"02-other", "1.00", CLASS_PASS, 1},     {"x-unpriced", "1.00", CLASS_PASS, 0},
  };
  for (const Row &r : rows) {
    Outcome o;
    o.verdict = r.verdict;
    o.us_per_op = r.us_per_op;
    EXPECT_DOUBLE_EQ(case_points(p, r.kase, o), r.earned) << r.kase << " " << r.us_per_op;
  }
  EXPECT_TRUE(performance_case(p, "09-perf-a"));
  EXPECT_FALSE(performance_case(p, "01-worked"));
  EXPECT_EQ(case_max_points(p, "x-unpriced"), 0);
  std::vector<std::string> warn = points_warnings(p, {"01-a", "x-unpriced"});
  ASSERT_EQ(warn.size(), 3u);
  EXPECT_NE(warn[0].find("case x-unpriced: it is worth 0"), std::string::npos) << warn[0];
  EXPECT_NE(warn[1].find("'09-perf-*' prices no case"), std::string::npos) << warn[1];
  EXPECT_NE(warn[2].find("'0*' prices no case"), std::string::npos) << warn[2];

  struct Bad {
    const char *text, *says;
  };
  const std::vector<Bad> bad = {
      {"01-* five\n", ":1: points 'five' are not a number"},
      {"01-*\n", ":1: expected GLOB POINTS"},
      {"01-* 1 2\n", ":1: expected GLOB POINTS"},
      {"a 1\n09-* 20 250 50\n", ":2: the us/op bounds '250 50' must be numbers"},
      {"09-* 20 1e3 2e3\n", ":1: the us/op bounds"},
      {"01-* inf\n", ":1: points 'inf'"},
      {"# nothing\n", ": no rule in it"},
  };
  for (const Bad &b : bad) {
    write_file(d / "bad", b.text);
    Points q;
    std::string why = read_points_file((d / "bad").c_str(), &q);
    EXPECT_NE(why.find(b.says), std::string::npos) << b.text << ": " << why;
  }
}

// The points file shipped with the examples prices every case of the ladder.
TEST(Points, TheExamplesPointsFilePricesTheShippedLadder) {
  Points p;
  ASSERT_EQ(read_points_file((EXAMPLES + "/grading/points.txt").c_str(), &p), "");
  double total = 0;
  for (const char *c : {"01-worked-example", "02-overwrite-delete", "03-clear", "04-keys-1-byte",
                        "05-keys-32-bytes", "06-restart-plain", "07-restart-durable", "08-zipf-hot",
                        "09-perf-200k", "10-chaos-kills"}) {
    EXPECT_NE(points_rule(p, c), nullptr) << c;
    total += case_max_points(p, c);
  }
  EXPECT_EQ(total, 15 + 20 + 45 + 20 + 20);
  EXPECT_TRUE(performance_case(p, "09-perf-200k"));
}

// Ranks go by score, then by the speed of the performance cases; a server
// without a figure comes after those with one, and alike servers share a rank.
TEST(Points, RanksByScoreThenSpeed) {
  auto row = [](double score, bool has_speed, double speed) {
    BoardRow r;
    r.score = score;
    r.has_speed = has_speed;
    r.speed_us_per_op = speed;
    return r;
  };
  Board b;
  std::vector<BoardRow> rows = {row(10, true, 50), row(20, true, 900), row(10, true, 20),
                                row(10, false, 0), row(10, true, 50),  row(0, false, 0)};
  std::vector<int> ranks = board_ranks(b, rows);
  EXPECT_EQ(ranks, (std::vector<int>{3, 1, 2, 5, 3, 6}));
  EXPECT_EQ(rank_order(ranks), (std::vector<size_t>{1, 2, 0, 4, 3, 5}));
}

// A board with --points ranks by them, and --matrix is a spreadsheet of
// verdicts: a name that a sheet would run as a formula stays text.
TEST(Scoreboard, PointsRankTheRowsAndTheMatrixOpensAsText) {
  Class cls;
  write_file(cls.dir / "points", "01-* 5\n02-* 10 1000000 2000000\n");
  // Names that spreadsheets read as formulas.
  write_file(cls.servers, std::string("=1+2\t") + KVSERVER + "\n@crashy\t" + KVBROKEN +
                              " crash-at 5\n-forgets\t" + KVBROKEN + " not-durable\n");
  Proc p = cls.kvsuite({"--points", cls.dir / "points", "--json", cls.dir / "b.json", "--matrix",
                        cls.dir / "m.csv", "--csv", cls.dir / "b.csv"});
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find("   1  =1+2             15        2/2"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("   2  -forgets         10        1/2"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("   3  @crashy           5        1/2"), std::string::npos) << p.out;
  Proc m =
      run_python("import csv,sys,re\n"
                 "raw = open(sys.argv[1], 'rb').read()\n"
                 "print(raw[:3] == b'\\xef\\xbb\\xbf', raw.count(b'\\r\\n'))\n"
                 "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig')))\n"
                 "print(rows[0])\n"
                 "for r in rows[1:]:\n"
                 "  print([re.sub(r' [0-9.]+$', ' N', c) for c in r])\n",
                 cls.dir / "m.csv");
  EXPECT_EQ(m.out, "True 4\n"
                   "['server', 'rank', 'score', 'passed', 'cases', '01-worked-example', "
                   "'02-overwrite-delete']\n"
                   "[\"'=1+2\", '1', '15.00', '2', '2', 'pass N', 'pass N']\n"
                   "[\"'@crashy\", '3', '5.00', '1', '2', 'pass N', 'crash']\n"
                   "[\"'-forgets\", '2', '10.00', '1', '2', 'wrong', 'pass N']\n")
      << m.err;
  std::string csv = read_file(cls.dir / "b.csv");
  EXPECT_NE(csv.find("\n'=1+2,2,2,"), std::string::npos) << csv;
  // The JSON's rows carry the score, its maximum and the resources.
  Proc j = run_python("import json,sys\n"
                      "b = json.load(open(sys.argv[1]))\n"
                      "for r in b['board']:\n"
                      "  print(r['server'], r['rank'], r['score'], r['max_score'],"
                      " r['peak_memory_kb'] > 0, r['cpu_us'] >= 0)\n",
                      cls.dir / "b.json");
  EXPECT_EQ(j.out, "=1+2 1 15.0 15.0 True True\n@crashy 3 5.0 15.0 True True\n"
                   "-forgets 2 10.0 15.0 True True\n")
      << j.err;
}

// Every file under dir, as path and contents.
std::vector<std::pair<std::string, std::string>> files_under(const std::string &dir) {
  Proc p = run({"find", dir, "-type", "f"});
  std::vector<std::pair<std::string, std::string>> out;
  size_t at = 0;
  for (size_t nl; (nl = p.out.find('\n', at)) != std::string::npos; at = nl + 1) {
    std::string path = p.out.substr(at, nl - at);
    out.emplace_back(path, read_file(path));
  }
  return out;
}

// Feedback folders are for students: each names its own server only, shows
// none of the grader's paths, and keeps a secret case to its verdict.  The
// first failure comes shrunk, with a command that shows it again.
TEST(Feedback, AFolderPerServerSafeToHandOut) {
  Class cls;
  struct Student {
    const char *name, *program, *args;
  };
  const std::vector<Student> students = {{"alice-x7", KVSERVER, ""},
                                         {"bob-q3", KVBROKEN, " not-durable"},
                                         {"carol-z9", KVBROKEN, " crash-at 5"}};
  std::string tsv;
  mkdir((cls.dir / "submissions").c_str(), 0755);
  for (const Student &st : students) {
    std::string folder = cls.dir / "submissions/" + st.name;
    mkdir(folder.c_str(), 0755);
    write_file(folder + "/srv", read_file(st.program));
    chmod((folder + "/srv").c_str(), 0755);
    tsv += std::string(st.name) + "\t" + folder + "/srv" + st.args + "\n";
  }
  write_file(cls.servers, tsv);
  std::string fb = cls.dir / "fb";
  Proc p = cls.kvsuite({"--feedback", fb, "--secret", "02-*", "--shrink-seconds", "30"});
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;

  for (const Student &st : students) {
    std::string folder = fb + "/" + st.name;
    EXPECT_TRUE(exists(folder + "/README.md")) << st.name;
    EXPECT_TRUE(exists(folder + "/index.html")) << st.name;
    for (const auto &file : files_under(folder)) {
      for (const Student &other : students) {
        if (other.name == st.name) continue;
        EXPECT_EQ(file.second.find(other.name), std::string::npos) << file.first;
      }
      EXPECT_EQ(file.second.find(cls.dir.path), std::string::npos) << file.first << file.second;
      // Nothing of the secret case but its verdict.
      EXPECT_EQ(file.first.find("02-overwrite"), std::string::npos) << file.first;
      EXPECT_EQ(file.second.find("### 02-"), std::string::npos) << file.first;
    }
  }
  std::string carol = read_file(fb + "/carol-z9/README.md");
  EXPECT_NE(carol.find("| 02-overwrite-delete | crash | - | (a secret case: the verdict only) |"),
            std::string::npos)
      << carol;
  EXPECT_NE(carol.find("It is a secret case: its files are not given."), std::string::npos);
  EXPECT_NE(read_file(fb + "/alice-x7/README.md").find("2 of 2 cases passed"), std::string::npos);

  // bob's first failure, shrunk, and the command to see it again: run as
  // it says, with this build's judge and bob's server, it fails.
  std::string bob = read_file(fb + "/bob-q3/README.md");
  EXPECT_NE(bob.find("did not survive the restart"), std::string::npos) << bob;
  const std::string cmd = "kvproof/build/judge case/01-worked-example-small.w "
                          "case/01-worked-example-small.a ./srv not-durable\n";
  EXPECT_NE(bob.find(cmd), std::string::npos) << bob;
  Proc again = run({JUDGE, fb + "/bob-q3/case/01-worked-example-small.w",
                    fb + "/bob-q3/case/01-worked-example-small.a", KVBROKEN, "not-durable"});
  EXPECT_EQ(again.exit_code(), 1) << again.out;
  EXPECT_NE(again.out.find("Wrong "), std::string::npos) << again.out;

  // Without shrinking the whole case is given.
  Proc whole = cls.kvsuite({"--feedback", cls.dir / "fb2", "--no-shrink", "--filter", "01-*"});
  EXPECT_EQ(whole.exit_code(), 1) << whole.err;
  EXPECT_EQ(read_file(cls.dir / "fb2/bob-q3/case/01-worked-example.w"),
            read_file(cls.cases + "/01-worked-example.w"));
  EXPECT_FALSE(exists(cls.dir / "fb2/bob-q3/case/01-worked-example-small.w"));
}

// A NAME.chaos case runs kvchaos with the file's options against every
// server: a pass, a violation (a wrong verdict, its evidence as the
// explanation, in the feedback too) or an error when kvchaos cannot run it.
TEST(ChaosCases, KvchaosGivesAVerdictLikeAnyCase) {
  TempDir d;
  std::string cases = d / "cases";
  mkdir(cases.c_str(), 0755);
  write_file(cases + "/1-kills.chaos", "# a few kills\n--seed 3 --ops 300 --kills 4\n");
  write_file(cases + "/2-bad.chaos", "--ops lots\n");
  write_file(d / "servers.tsv",
             std::string("ref\t") + KVSERVER + "\nforgets\t" + KVBROKEN + " not-durable\n");
  Proc p = run({KVSUITE, "--judge", JUDGE, "--servers", d / "servers.tsv", "--json", d / "b.json",
                "--feedback", d / "fb", cases},
               "", 120);
  EXPECT_EQ(p.exit_code(), 2) << p.out << p.err; // 2-bad is an error
  Proc j =
      run_python("import json,sys\n"
                 "b = json.load(open(sys.argv[1]))\n"
                 "for r in b['results']:\n"
                 "  print(r['server'], r['case'], r['verdict'], r['message'].split(': key ')[0])\n"
                 "  for l in r['explanation'][:2]: print(' ', l[:8])\n",
                 d / "b.json");
  EXPECT_EQ(j.out,
            "ref 1-kills pass \n"
            "ref 2-bad error kvchaos could not run the case: bad value 'lots' for --ops: "
            "expected a decimal number\n"
            "forgets 1-kills wrong VIOLATION (lost write)\n"
            "  kill 1 (\n"
            "  stored i\n"
            "forgets 2-bad error kvchaos could not run the case: bad value 'lots' for --ops: "
            "expected a decimal number\n")
      << j.out << j.err;
  // The command in the feedback runs kvchaos as the board did.
  std::string fb = read_file(d / "fb/forgets/README.md");
  EXPECT_NE(fb.find("kvproof/build/kvchaos --seed 3 --ops 300 --kills 4 -- ./kvbroken not-durable"),
            std::string::npos)
      << fb;
  EXPECT_NE(fb.find("stored its value"), std::string::npos) << fb;

  // Options of kvsuite's own, or a command, are no case's to give.
  struct Row {
    const char *text, *says;
  };
  const std::vector<Row> rows = {
      {"--ops 10 --json x.json\n", ":1: '--json' is kvsuite's to give"},
      {"--ops 10\n--quiet\n", ":2: '--quiet' is kvsuite's to give"},
      {"--ops 10 -- /bin/sh\n", ":1: '--' would start a server command"},
      {"--ops '10\n", ":1: a ' quote is not closed"},
      {"--ops 10 | cat\n", ":1: '|' needs a shell"},
  };
  for (const Row &r : rows) {
    write_file(d / "x.chaos", r.text);
    std::vector<std::string> args;
    std::string why = read_chaos_file(d / "x.chaos", &args);
    EXPECT_NE(why.find(r.says), std::string::npos) << r.text << ": " << why;
  }
  write_file(d / "x.chaos", "# comment\n\n--seed 1 --kill-kinds 'moment=1,ack=2'\r\n--plain\n");
  std::vector<std::string> args;
  EXPECT_EQ(read_chaos_file(d / "x.chaos", &args), "");
  EXPECT_EQ(args,
            (std::vector<std::string>{"--seed", "1", "--kill-kinds", "moment=1,ack=2", "--plain"}));
}

// On a terminal a board shows its progress on standard error: runs done of
// all, the server and case running, the time left.  Not on a pipe, and
// never on standard output.
TEST(Scoreboard, ProgressOnlyWhenStandardErrorIsATerminal) {
  Class cls;
  write_file(cls.servers, std::string("ref\t") + KVSERVER + "\nalso\t" + KVSERVER + "\n");
  write_file(cls.dir / "argv", std::string(KVSUITE) + "\n--judge\n" + JUDGE + "\n--servers\n" +
                                   cls.servers + "\n" + cls.cases + "\n");
  Proc tty = run_python("import os,pty,subprocess,sys\n"
                        "argv = open(sys.argv[1]).read().split('\\n')[:-1]\n"
                        "m, s = pty.openpty()\n"
                        "p = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=s)\n"
                        "os.close(s)\n"
                        "err = b''\n"
                        "while True:\n"
                        "  try: d = os.read(m, 4096)\n"
                        "  except OSError: break\n"
                        "  if not d: break\n"
                        "  err += d\n"
                        "out = p.communicate()[0]\n"
                        "print(repr(err.decode()))\n"
                        "print(repr(out.decode()))\n",
                        cls.dir / "argv");
  ASSERT_EQ(tty.exit_code(), 0) << tty.err;
  size_t nl = tty.out.find('\n');
  std::string err = tty.out.substr(0, nl), out = tty.out.substr(nl + 1);
  EXPECT_NE(err.find("[0/4] ref 01-worked-example ..."), std::string::npos) << err;
  EXPECT_NE(err.find("[2/4] also 01-worked-example ... about "), std::string::npos) << err;
  EXPECT_NE(err.find("s left"), std::string::npos) << err;
  EXPECT_EQ(out.find("[1/4]"), std::string::npos) << out;
  EXPECT_NE(out.find("rank  server"), std::string::npos) << out;
  Proc piped = cls.kvsuite({});
  EXPECT_EQ(piped.err.find("/4]"), std::string::npos) << piped.err;
}

// examples/grading/grade.sh: the shards under GNU parallel on a list of
// hosts, here this machine as every one, and their merge: the same board,
// case for case, as one run gives.
TEST(Scoreboard, ShardsOnHostsUnderParallelMergeIntoTheWholeBoard) {
  if (access("/usr/bin/parallel", X_OK) != 0)
    GTEST_SKIP() << "GNU parallel is not installed (make deps installs it)";
  Class cls;
  ASSERT_EQ(symlink(cls.cases.c_str(), (cls.dir / "ladder").c_str()), 0);
  write_file(cls.dir / "hosts", ":\n:\n# this machine, three times\n:\n");
  // The class has a server that cannot be started: an error, so status 2.
  Proc whole = cls.kvsuite({"--json", cls.dir / "whole.json"});
  EXPECT_EQ(whole.exit_code(), 2) << whole.err;
  Proc p = run(
      {"bash", EXAMPLES + "/grading/grade.sh", cls.dir / "hosts", cls.dir.path, "--judge", JUDGE},
      "", 120, {std::string("KVPROOF_BUILD=") + BUILD_DIR});
  EXPECT_EQ(p.exit_code(), 2) << p.out << p.err;
  for (const char *shard : {"shard-1.json", "shard-2.json", "shard-3.json"})
    EXPECT_TRUE(exists(cls.dir / "shards/" + shard)) << shard;
  EXPECT_EQ(board_results(cls.dir / "board.json"), board_results(cls.dir / "whole.json"));
  EXPECT_EQ(board_rows(cls.dir / "board.json"), WANT_ROWS);
  for (const char *file : {"board.csv", "matrix.csv", "board.html"})
    EXPECT_TRUE(exists(cls.dir / file)) << file;
  EXPECT_NE(p.out.find("   5  gone "), std::string::npos) << p.out;
}

// Peak memory and CPU time are the kernel's figures for the server's
// processes, whatever they are: a server that first runs a child holding
// 96 MB and spending CPU shows both, and --max-memory fails it.
TEST(Scoreboard, ResourcesAreTheKernelsAndMaxMemoryFails) {
  Class cls;
  std::string hungry = cls.dir / "hungry";
  write_file(hungry, std::string("#!/bin/sh\n"
                                 "python3 -c 'b = b\"x\" * (96 << 20); sum(range(5 * 10 ** 7))'\n"
                                 "exec ") +
                         KVSERVER + " \"$@\"\n");
  chmod(hungry.c_str(), 0755);
  write_file(cls.servers, std::string("ref\t") + KVSERVER + "\nhungry\t" + hungry + "\n");
  // The start of Python and its work must not run into the judge's limit.
  Proc p = cls.kvsuite({"--filter", "01-*", "--max-memory", "64", "--time-limit", "30", "--json",
                        cls.dir / "b.json"});
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  Proc j = run_python("import json,sys\n"
                      "b = json.load(open(sys.argv[1]))\n"
                      "for r in b['results']:\n"
                      "  print(r['server'], r['verdict'], r['peak_memory_kb'] > 96 * 1024,"
                      " r['peak_memory_kb'] < 64 * 1024, r['cpu_us'] >= 100000,"
                      " r['message'].split(' a peak')[0])\n",
                      cls.dir / "b.json");
  EXPECT_EQ(j.out, "ref pass False True False \n"
                   "hungry crash True False True over the memory limit:\n")
      << j.out << j.err;
}

TEST(Scoreboard, ABadServersFileStopsBeforeAnyCase) {
  TempDir dir;
  write_file(dir / "1.w", "0\n");
  write_file(dir / "1.a", "");
  struct Row {
    std::string text, says;
  };
  const std::vector<Row> rows = {
      {"ref /bin/true\n", ":1: expected NAME, a tab, then the command"},
      {"# only a comment\n\n", ": no server in it"},
      {"a\t/bin/true\na\t/bin/false\n", ":2: the name 'a' is given twice"},
      {"a b\t/bin/true\n", ":1: a name is 1 to 64 bytes"},
      {"\t/bin/true\n", ":1: a name is 1 to 64 bytes"},
      {"a\t/bin/true | cat\n", ":1: '|' needs a shell"},
      {"a\t'/bin/true\n", ":1: a ' quote is not closed"},
      {"ok\t/bin/true\nx\t" + std::string(9000, 'y') + "\n", ":2: line longer than 8192 bytes"},
  };
  for (const Row &r : rows) {
    write_file(dir / "servers.tsv", r.text);
    Proc p = run({KVSUITE, "--judge", JUDGE, "--servers", dir / "servers.tsv", dir.path});
    EXPECT_EQ(p.exit_code(), 2) << r.says;
    EXPECT_NE(p.err.find(dir / "servers.tsv" + r.says), std::string::npos) << p.err;
    EXPECT_EQ(p.out, "");
  }
  Proc both = run({KVSUITE, "--servers", dir / "servers.tsv", dir.path, "--", "/bin/true"});
  EXPECT_EQ(both.exit_code(), 2);
  EXPECT_NE(both.err.find("not both"), std::string::npos) << both.err;
}

} // namespace
