// board_test.cpp -- grading many servers: the --servers file, the scoreboard
// and its reports, shards and their merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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
  // The table: a header, the rows in the file's order, the totals.
  EXPECT_EQ(p.out.rfind("server          passed       us/op  first failure\nref", 0), 0u) << p.out;
  EXPECT_LT(p.out.find("\nmini "), p.out.find("\ncrashy "));
  EXPECT_NE(
      p.out.find(
          "\ngone               0/2           -  01-worked-example error: the server cannot be "
          "started: /nonexistent/server: no such file\n"),
      std::string::npos)
      << p.out;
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
                     "--merge", parts[2], parts[0], parts[1]});
  EXPECT_EQ(merged.exit_code(), 2) << merged.err;
  EXPECT_EQ(board_results(cls.dir / "merged.json"), board_results(cls.dir / "whole.json"));
  EXPECT_EQ(board_rows(cls.dir / "merged.json"), WANT_ROWS);
  EXPECT_NE(merged.out.find("\ncrashy "), std::string::npos) << merged.out;
  EXPECT_TRUE(exists(cls.dir / "merged.csv"));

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
