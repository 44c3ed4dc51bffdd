// kvsuite_test.cc -- kvsuite against a stand-in judge whose outputs are given.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tools_test_util.h"

namespace {

// A case for the stand-in judge: what it prints on stdout, how it ends, and
// what it prints on stderr.
struct FakeCase {
  // `out` ends up in the case's .w file; `how` is the first line of its .a file and `err` is the
  // rest. `how` reads like "exit 1", "signal 6" or "exit 0 outlive".
  std::string name, out, how, err;
};

void write_cases(const TempDir &dir, const std::vector<FakeCase> &cases) {
  for (const FakeCase &c : cases) {
    write_file(dir / (c.name + ".w"), c.out);
    // The newline ends `how`, so `err` starts on the second line; with an empty `err` the file is
    // just "exit 0\n".
    write_file(dir / (c.name + ".a"), c.how + "\n" + c.err);
  }
}

// Builds one command line in a fixed order: options, then the folder, then "--", then the server.
// With {"--jobs", "4"} and folder d it runs: KVSUITE --judge FAKE_JUDGE --jobs 4 d -- srv.
Proc kvsuite(const std::vector<std::string> &options, const std::string &dir,
             const std::vector<std::string> &server = {"srv"}, const std::vector<std::string> &env = {}) {
  std::vector<std::string> argv = {KVSUITE, "--judge", FAKE_JUDGE};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(dir);
  // What follows "--" belongs to the server, so its own arguments may start with a dash.
  argv.push_back("--");
  argv.insert(argv.end(), server.begin(), server.end());
  return run(argv, "", 120, env);
}

// Reads the JSON report back through python3, printing one line per case:
// name, verdict, score, us_per_op, and the message's bytes in hex.
std::string json_summary(const std::string &path) {
  // Spaces in a verdict become underscores ("bad input" gives "bad_input") so that it stays one
  // field. The report holds each message byte as one character up to U+00FF, and latin-1 turns it
  // back into that byte; a character above that range would raise and fail the exit check. A null
  // score or us_per_op prints as None.
  Proc p = run({"python3", "-c",
                "import json,sys\n"
                "for c in json.load(open(sys.argv[1])):\n"
                "  print(c['name'], c['verdict'].replace(' ', '_'), c['score'], c['us_per_op'],"
                " c['message'].encode('latin-1').hex())\n",
                path});
  // ASSERT_EQ cannot be used here because it needs a function returning void. After a failure the
  // caller still gets whatever was printed, and its own comparison shows the difference.
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  return p.out;
}

std::string hex(const std::string &s) {
  std::string h;
  // Two hex digits and the terminating zero.
  char b[3];
  // The bytes must be read as unsigned: a negative char would be widened to ffffffc3, say, and cut
  // to "ff" by the three-byte buffer.
  for (unsigned char c : s) {
    snprintf(b, sizeof b, "%02x", c);
    h += b;
  }
  return h;
}

// The zero bytes are appended as a counted string because a literal would end at the first one.
// Both values are 32 bytes long: two letters and 30 filler bytes. This must stay above the two
// tables, since they copy it during initialisation, which runs in order of definition within a
// file.
const std::string WRONG_VALUE = std::string("Wrong value at seq 7: expected xy") + std::string(30, '\0') +
                                ", but got ab" + std::string(30, '$');

// Every judge output maps to its verdict; the message is the judge's own.
const std::vector<FakeCase> TABLE = {
    {"pass", "Score: 100.000000\nDone in 1234 us\nPerformance: 12.34 us/op\n", "exit 0", ""},
    {"pass-no-requests", "Score: 100.000000\nDone in 5 us\nPerformance: inf us/op\n", "exit 0", ""},
    {"wrong-res", "Score: 0.000000\nWrong res at seq 3: expected 1, but got 0\n", "exit 1", ""},
    {"wrong-value", "Score: 0.000000\n" + WRONG_VALUE + "\n", "exit 1", ""},
    {"invalid", "Score: 0.000000\nServer response is invalid\n", "exit 1", ""},
    {"invalid-seq", "Score: 0.000000\nServer response has invalid seq\n", "exit 1", ""},
    {"same-seq", "Score: 0.000000\nTwo responses have the same seq\n", "exit 1", ""},
    {"crash", "Score: 0.000000\nServer unexpectedly crashed with exit code 256, memory usage is 900 KB\n", "exit 1",
     "Failed to run server\n"},
    {"crash-no-wait", "Score: 0.000000\nServer unexpectedly crashed\n", "exit 1", ""},
    {"broken-pipe", "Score: 0.000000\nClient failed with Failed to write to pipe(): Broken pipe\n", "exit 1", ""},
    {"syscall", "Score: 0.000000\nClient failed with epoll(): Bad file descriptor\n", "exit 1", ""},
    {"timeout", "Score: 0.000000\nTimeout\n", "exit 1", ""},
    {"timeout-in-crash-wait", "Score: 0.000000\nScore: 0.000000\nTimeout\n", "exit 1", ""},
    {"bad-op", "Score: 0.000000\nClient read bad op: x\n", "exit 1", ""},
    {"answer-eof", "Score: 0.000000\nAnswer file EOF\n", "exit 1", ""},
    {"assertion", "", "signal 6",
     "server noise\njudge: judge.cpp:261: int main(int, char**): Assertion `op == '\\n'' failed.\n"},
    {"usage", "Usage: judge input answer server [args...]\n", "exit 1", ""},
    {"no-verdict", "", "exit 0", ""},
    {"unknown-message", "Score: 0.000000\nSomething new\n", "exit 1", ""},
    {"segfault", "", "signal 11", ""},
};

// One line of json_summary, with the fields spelled as it prints them: "bad_input" with an
// underscore, "None" for null.
struct Expected {
  const char *name, *verdict, *score, *us_per_op;
  // A std::string, unlike the other fields, because WRONG_VALUE contains zero bytes that would cut
  // a C string short.
  std::string message;
};

// The rows are joined and compared with the whole report, so they must stay in name order with one
// row for each entry of TABLE. A new case needs a row here and new totals in the test below.
const std::vector<Expected> EXPECTED = {
    {"answer-eof", "bad_input", "0.0", "None", "Answer file EOF"},
    {"assertion", "bad_input", "None", "None",
     "judge: judge.cpp:261: int main(int, char**): Assertion `op == '\\n'' failed."},
    {"bad-op", "bad_input", "0.0", "None", "Client read bad op: x"},
    {"broken-pipe", "crash", "0.0", "None", "Client failed with Failed to write to pipe(): Broken pipe"},
    {"crash", "crash", "0.0", "None",
     "Server unexpectedly crashed with exit code 256, memory usage is 900 KB (Failed to run server)"},
    {"crash-no-wait", "crash", "0.0", "None", "Server unexpectedly crashed"},
    {"invalid", "wrong", "0.0", "None", "Server response is invalid"},
    {"invalid-seq", "wrong", "0.0", "None", "Server response has invalid seq"},
    {"no-verdict", "error", "None", "None", "the judge exited with status 0 and no verdict"},
    {"pass", "pass", "100.0", "12.34", ""},
    {"pass-no-requests", "pass", "100.0", "None", ""},
    {"same-seq", "wrong", "0.0", "None", "Two responses have the same seq"},
    {"segfault", "error", "None", "None", "the judge was ended by signal 11 (Segmentation fault)"},
    {"syscall", "error", "0.0", "None", "Client failed with epoll(): Bad file descriptor"},
    {"timeout", "timeout", "0.0", "None", "Timeout"},
    {"timeout-in-crash-wait", "timeout", "0.0", "None", "Timeout"},
    {"unknown-message", "error", "0.0", "None", "Something new"},
    {"usage", "error", "None", "None", "Usage: judge input answer server [args...]"},
    {"wrong-res", "wrong", "0.0", "None", "Wrong res at seq 3: expected 1, but got 0"},
    {"wrong-value", "wrong", "0.0", "None", WRONG_VALUE},
};

TEST(Kvsuite, VerdictsFollowTheJudgesOutputsAlsoInParallel) {
  TempDir cases, out;
  write_cases(cases, TABLE);
  std::string want;
  for (const Expected &e : EXPECTED)
    want += std::string(e.name) + " " + e.verdict + " " + e.score + " " + e.us_per_op + " " + hex(e.message) + "\n";
  // The wanted text is the same for both values: the order in which parallel cases finish must not
  // show in the report.
  for (const char *jobs : {"1", "4"}) {
    Proc p = kvsuite({"--jobs", jobs, "--json", out / "r.json"}, cases.path);
    // Status 1 because some cases did not pass.
    EXPECT_EQ(p.exit_code(), 1) << p.err;
    EXPECT_EQ(json_summary(out / "r.json"), want) << "--jobs " << jobs;
    // Both sides are booleans, so the warning must appear with 4 jobs and must be absent with 1.
    EXPECT_EQ(p.err.find("interfere") != std::string::npos, std::string(jobs) != "1") << p.err;
    // The table: one row per case in name order, the totals last.
    EXPECT_NE(p.out.find("12.34"), std::string::npos) << p.out;
    // The table shortens the run of 30 zero bytes to \0{30}. Only the first three of the 30 dollar
    // signs are matched, which leaves open how the rest is shown.
    EXPECT_NE(p.out.find("expected xy\\0{30}, but got ab$$$"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("20 cases: 2 pass, 5 wrong, 3 crash, 2 timeout, 3 bad input, 5 error"),
              std::string::npos) << p.out;
    EXPECT_LT(p.out.find("answer-eof"), p.out.find("wrong-value"));
  }
}

// The real judge's outputs for bad input, a wrong answer and a server that
// cannot be run map as the stand-in's do: the texts have not drifted apart.
TEST(Kvsuite, VerdictsFollowTheRealJudge) {
  TempDir cases, out;
  const std::string filler(32, '$');
  const struct {
    // Each bad case has one defect. "answer-eof" has one answer for two requests, "assertion" has
    // a space where the judge expects the end of the line, and "bad-op" has an operation x.
    // "wrong-res" stores a at seq 0 and reads it at seq 1, but its answer file claims 0 there
    // while the server correctly returns 1.
    const char *name, *w, *a;
  } files[] = {
      {"answer-eof", "0\nS a 1\nG a\n", "0 0\n"},
      {"assertion", "0\nK \n", ""},
      {"bad-op", "0\nS a 1\nx\n", "0 0\n"},
      {"pass", "1\nS a xy\nS a z\nK\nG a\nC\n", "0 0\n1 1 xy\n1 1 z\n1 0\n"},
      {"wrong-res", "0\nS a 1\nG a\n", "0 0\n0 0\n"},
  };
  for (const auto &f : files) {
    write_file(cases / (std::string(f.name) + ".w"), f.w);
    write_file(cases / (std::string(f.name) + ".a"), f.a);
  }
  Proc p = run({KVSUITE, "--judge", JUDGE, "--json", out / "r.json", cases.path, "--", KVSERVER});
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  const std::string assertion = "judge: judge.cpp:261: int main(int, char**): Assertion `op == '\\n'' failed.";
  // Rows are looked up one by one instead of comparing the whole text, because the us_per_op of
  // "pass" is a measured time that differs between runs.
  std::string summary = json_summary(out / "r.json");
  for (const std::string &row :
       {"answer-eof bad_input 0.0 None " + hex("Answer file EOF"), "assertion bad_input None None " + hex(assertion),
        "bad-op bad_input 0.0 None " + hex("Client read bad op: x"),
        "wrong-res wrong 0.0 None " + hex("Wrong res at seq 1: expected 0, but got 1")})
    EXPECT_NE(summary.find(row + "\n"), std::string::npos) << row << "\n" << summary;
  // The added newline ties the match to the start of a line even when the row is the first one.
  EXPECT_NE(("\n" + summary).find("\npass pass 100.0 "), std::string::npos) << summary;

  // The case that passed above is run again, so only the server differs.
  Proc missing = run({KVSUITE, "--judge", JUDGE, "--filter", "pass", "--json", out / "m.json", cases.path, "--",
                      "/nonexistent/server"});
  EXPECT_EQ(missing.exit_code(), 1);
  // The crash report, or the failed write when the child was gone before
  // the first request: a crash either way.
  EXPECT_EQ(json_summary(out / "m.json").rfind("pass crash 0.0 None ", 0), 0u) << missing.out;
  // The JSON check stops before the message, which depends on how the crash was noticed; the
  // server's start failure must be in the table either way.
  EXPECT_NE(missing.out.find("(Failed to run server)"), std::string::npos) << missing.out;
}

// Messages may hold any byte: the JSON file keeps every byte, the JUnit file
// stays well-formed XML, and both parse.
TEST(Kvsuite, ReportsEscapeEveryByte) {
  TempDir cases, out;
  // Holds the characters special to XML and JSON, two control bytes, and \xff and \xc3( which are
  // not valid UTF-8. The zero bytes are added separately because the literal would end at them.
  std::string nasty = std::string("Wrong value at seq 1: \"<&>'\\ \x01\x7f\xff\xc3(") + std::string(3, '\0');
  write_cases(cases, {{"nasty", "Score: 0.000000\n" + nasty + "\n", "exit 1", ""},
                      {"ok", "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n", "exit 0", ""}});
  Proc p = kvsuite({"--json", out / "r.json", "--junit", out / "r.xml"}, cases.path);
  EXPECT_EQ(p.exit_code(), 1);
  // The "ok" row ends in a space because its message is empty.
  EXPECT_EQ(json_summary(out / "r.json"), "nasty wrong 0.0 None " + hex(nasty) + "\nok pass 100.0 1.0 \n");
  Proc x = run({"python3", "-c",
                "import sys, xml.dom.minidom as m\n"
                "d = m.parse(sys.argv[1])\n"
                "s = d.getElementsByTagName('testsuite')[0]\n"
                "print(s.getAttribute('tests'), s.getAttribute('failures'), s.getAttribute('errors'))\n"
                "f = d.getElementsByTagName('failure')[0]\n"
                "print(f.getAttribute('type'), f.getAttribute('message'))\n"
                "print(len(d.getElementsByTagName('testcase')))\n",
                out / "r.xml"});
  ASSERT_EQ(x.exit_code(), 0) << x.err << read_file(out / "r.xml");
  // "2 1 0" are tests, failures and errors: a wrong answer counts as a failure, not an error.
  // Bytes that XML cannot carry appear as text such as \x01, and a real backslash is doubled so
  // that the two can be told apart.
  EXPECT_EQ(x.out, "2 1 0\nwrong Wrong value at seq 1: \"<&>'\\\\ \\x01\\x7f\\xff\\xc3(\\x00\\x00\\x00\n2\n");
}

// The judge runs in a fresh directory per case, removed afterwards, with the
// case files as absolute paths; a server path with a slash is made absolute,
// a bare name is left for PATH; a server left behind is killed.
TEST(Kvsuite, EachCaseRunsInAFreshDirectoryThatIsRemoved) {
  TempDir cases, work;
  const std::string pass = "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n";
  write_cases(cases, {{"a", pass, "exit 0", ""}, {"b", pass, "exit 0 outlive", ""}, {"c", pass, "exit 0", ""}});
  std::string log = work / "log";
  for (const char *server : {"./srv", "srv"}) {
    // Without this the second round would also read the first round's lines and find six
    // directories instead of three.
    remove(log.c_str());
    std::vector<std::string> argv = {KVSUITE, "--judge", FAKE_JUDGE, cases.path, "--", server, "x", "./y"};
    // kvsuite is started in work.path, the base against which "./srv" is resolved below.
    Proc p = run(argv, work.path, 60, {"FAKE_JUDGE_LOG=" + log});
    EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
    std::istringstream in(read_file(log));
    std::string dir, fresh, w, a, srv, x, y, pid;
    std::vector<std::string> dirs;
    // One log line per case, split at whitespace into eight fields; the loop ends when a full set
    // can no longer be read.
    while (in >> dir >> fresh >> w >> a >> srv >> x >> y >> pid) {
      dirs.push_back(dir);
      EXPECT_EQ(fresh, "fresh");
      EXPECT_FALSE(exists(dir)) << dir;
      EXPECT_EQ(w[0], '/');
      EXPECT_EQ(a[0], '/');
      // The working directory is put in front without tidying, hence "/./srv". The argument "./y"
      // stays as given although it has a slash too.
      EXPECT_EQ(srv, std::string(server) == "srv" ? "srv" : work.path + "/./srv");
      EXPECT_EQ(x + " " + y, "x ./y");
      // Skips the four characters of "pid=", so "pid=123" gives 123; a result of 0 or less means
      // no process to look for.
      int left = atoi(pid.c_str() + 4);
      if (left > 0) {
        std::string st = read_file("/proc/" + std::to_string(left) + "/stat");
        // An empty stat means the process is gone. State Z is a process that has ended but has not
        // been reaped by its parent, which counts as killed too.
        EXPECT_TRUE(st.empty() || st.find(") Z ") != std::string::npos) << "left running: " << st;
        // Keeps a failed check from leaving the process running after the test.
        kill(left, SIGKILL);
      }
    }
    // Must be an ASSERT, since the next lines index dirs[0] to dirs[2].
    ASSERT_EQ(dirs.size(), 3u) << read_file(log);
    EXPECT_NE(dirs[0], dirs[1]);
    EXPECT_NE(dirs[1], dirs[2]);
  }
}

TEST(Kvsuite, ExitStatusFilterAndIncompleteCases) {
  TempDir cases;
  const std::string pass = "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n";
  write_cases(cases, {{"good-1", pass, "exit 0", ""}, {"good-2", pass, "exit 0", ""},
                      {"bad", "Score: 0.000000\nTimeout\n", "exit 1", ""}});
  // A .w file with no matching .a file.
  write_file(cases / "lonely.w", "0\n");

  // The filter leaves out "bad" and "lonely", either of which would turn the status into 1.
  Proc good = kvsuite({"--filter", "good-*"}, cases.path);
  EXPECT_EQ(good.exit_code(), 0) << good.out;
  EXPECT_NE(good.out.find("2 cases: 2 pass"), std::string::npos) << good.out;

  Proc lonely = kvsuite({"--filter", "lonely"}, cases.path);
  EXPECT_EQ(lonely.exit_code(), 1);
  EXPECT_NE(lonely.out.find("missing lonely.a"), std::string::npos) << lonely.out;

  // A filter that matches nothing gives status 2, so a mistyped pattern cannot look like a
  // successful run.
  Proc none = kvsuite({"--filter", "nothing*"}, cases.path);
  EXPECT_EQ(none.exit_code(), 2);
  EXPECT_NE(none.err.find("no cases"), std::string::npos);

  struct Row {
    std::vector<std::string> argv;
    const char *says;
  };
  // Each row is a command line with one mistake and a piece of the message it must produce on
  // stderr.
  const std::vector<Row> usage = {
      {{KVSUITE, cases.path}, "no server command"},
      {{KVSUITE, cases.path, "--"}, "no server command"},
      {{KVSUITE, "--", "srv"}, "no folder"},
      {{KVSUITE, "--jobs", "0", cases.path, "--", "srv"}, "--jobs"},
      {{KVSUITE, "--bogus", cases.path, "--", "srv"}, "unknown option"},
      {{KVSUITE, "--judge", "/nonexistent/judge", cases.path, "--", "srv"}, "cannot be run"},
      {{KVSUITE, "--judge", FAKE_JUDGE, "/nonexistent/cases", "--", "srv"}, "/nonexistent/cases"},
  };
  for (const Row &r : usage) {
    Proc p = run(r.argv);
    EXPECT_EQ(p.exit_code(), 2) << r.says;
    EXPECT_NE(p.err.find(r.says), std::string::npos) << p.err;
  }
}

}  // namespace
