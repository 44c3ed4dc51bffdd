// kvsuite_test.cpp -- kvsuite against a stand-in judge whose outputs are given.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tools_test_util.h"

namespace {

// A case for the stand-in judge: what it prints on stdout, how it ends, and
// what it prints on stderr.
struct FakeCase {
  std::string name, out, how, err;
};

void write_cases(const TempDir &dir, const std::vector<FakeCase> &cases) {
  for (const FakeCase &c : cases) {
    write_file(dir / (c.name + ".w"), c.out);
    write_file(dir / (c.name + ".a"), c.how + "\n" + c.err);
  }
}

Proc kvsuite(const std::vector<std::string> &options, const std::string &dir,
             const std::vector<std::string> &server = {"/bin/true"},
             const std::vector<std::string> &env = {}) {
  std::vector<std::string> argv = {KVSUITE, "--judge", FAKE_JUDGE};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(dir);
  argv.push_back("--");
  argv.insert(argv.end(), server.begin(), server.end());
  return run(argv, "", 120, env);
}

// Reads the JSON report back through python3, printing one line per case:
// name, verdict, score, us_per_op, and the message's bytes in hex.
std::string json_summary(const std::string &path) {
  Proc p =
      run_python("import json,sys\n"
                 "for c in json.load(open(sys.argv[1])):\n"
                 "  print(c['name'], c['verdict'].replace(' ', '_'), c['score'], c['us_per_op'],"
                 " c['message'].encode('latin-1').hex())\n",
                 path);
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  return p.out;
}

std::string hex(const std::string &s) {
  std::string h;
  char b[3];
  for (unsigned char c : s) {
    snprintf(b, sizeof b, "%02x", c);
    h += b;
  }
  return h;
}

// The end of a table row: the verdict column, no us/op, the message.
// The verdict, an empty us/op, empty latency columns (the stand-in judge
// keeps no flight record), then the message.
std::string row_tail(const std::string &verdict, const std::string &message) {
  return verdict + std::string(9 - verdict.size(), ' ') + "           -         -         -  " +
         message;
}

const std::string WRONG_VALUE = std::string("Wrong value at seq 7: expected xy") +
                                std::string(30, '\0') + ", but got ab" + std::string(30, '$');

// Every judge output maps to its verdict; the message is the judge's own.
const std::vector<FakeCase> TABLE = {
    {"pass", "Score: 100.000000\nDone in 1234 us\nPerformance: 12.34 us/op\n", "exit 0", ""},
    {"pass-no-requests", "Score: 100.000000\nDone in 5 us\nPerformance: inf us/op\n", "exit 0", ""},
    {"wrong-res", "Score: 0.000000\nWrong res at seq 3: expected 1, but got 0\n", "exit 1", ""},
    {"wrong-value", "Score: 0.000000\n" + WRONG_VALUE + "\n", "exit 1", ""},
    {"invalid", "Score: 0.000000\nServer response is invalid\n", "exit 1", ""},
    {"invalid-seq", "Score: 0.000000\nServer response has invalid seq\n", "exit 1", ""},
    {"same-seq", "Score: 0.000000\nTwo responses have the same seq\n", "exit 1", ""},
    {"crash",
     "Score: 0.000000\nServer unexpectedly crashed with exit code 256, memory usage is 900 KB\n",
     "exit 1", "Failed to run server\n"},
    {"crash-no-wait", "Score: 0.000000\nServer unexpectedly crashed\n", "exit 1", ""},
    {"crash-segv",
     "Score: 0.000000\nServer unexpectedly crashed with exit code 11, memory usage is 900 KB\n",
     "exit 1", ""},
    // The server's own assert() line is the server's last word, not the judge's report.
    {"crash-server-assert",
     "Score: 0.000000\nServer unexpectedly crashed with exit code 134, memory usage is 9 KB\n",
     "exit 1", "older line\nsrv: srv.c:10: main: Assertion `0' failed.\n"},
    {"broken-pipe", "Score: 0.000000\nClient failed with Failed to write to pipe(): Broken pipe\n",
     "exit 1", ""},
    {"syscall", "Score: 0.000000\nClient failed with epoll(): Bad file descriptor\n", "exit 1", ""},
    {"timeout", "Score: 0.000000\nTimeout\n", "exit 1", ""},
    {"timeout-in-crash-wait", "Score: 0.000000\nScore: 0.000000\nTimeout\n", "exit 1", ""},
    {"bad-op", "Score: 0.000000\nClient read bad op: x\n", "exit 1", ""},
    {"answer-eof", "Score: 0.000000\nAnswer file EOF\n", "exit 1", ""},
    {"assertion", "", "signal 6",
     "server noise\nfake_judge: judge.cpp:261: int main(int, char**): Assertion `op == '\\n'' "
     "failed.\n"},
    // An assertion report of another program (the server) with the judge's abort.
    {"assertion-of-server", "", "signal 6",
     "srv: judge.cpp:261: int main(int, char**): Assertion `x' failed.\n"},
    {"stopped", "", "signal 19", ""},
    {"usage", "Usage: judge input answer server [args...]\n", "exit 1", ""},
    {"no-verdict", "", "exit 0", ""},
    {"unknown-message", "Score: 0.000000\nSomething new\n", "exit 1", ""},
    {"segfault", "", "signal 11", ""},
};

struct Expected {
  const char *name, *verdict, *score, *us_per_op;
  std::string message;
};

const std::vector<Expected> EXPECTED = {
    {"answer-eof", "bad_input", "0.0", "None", "Answer file EOF"},
    {"assertion", "bad_input", "None", "None",
     "fake_judge: judge.cpp:261: int main(int, char**): Assertion `op == '\\n'' failed."},
    {"assertion-of-server", "error", "None", "None", "the judge was ended by signal 6 (Aborted)"},
    {"bad-op", "bad_input", "0.0", "None", "Client read bad op: x"},
    {"broken-pipe", "crash", "0.0", "None",
     "Client failed with Failed to write to pipe(): Broken pipe"},
    // A server that could not be run at all: the bench's error, not a verdict.
    {"crash", "error", "0.0", "None",
     "Server unexpectedly crashed with exit code 256, memory usage is 900 KB (exited with status "
     "1) (Failed to run "
     "server)"},
    {"crash-no-wait", "crash", "0.0", "None", "Server unexpectedly crashed"},
    {"crash-segv", "crash", "0.0", "None",
     "Server unexpectedly crashed with exit code 11, memory usage is 900 KB (killed by SIGSEGV)"},
    {"crash-server-assert", "crash", "0.0", "None",
     "Server unexpectedly crashed with exit code 134, memory usage is 9 KB (killed by SIGABRT, "
     "core dumped) "
     "[stderr: srv: srv.c:10: main: Assertion `0' failed.]"},
    {"invalid", "wrong", "0.0", "None", "Server response is invalid"},
    {"invalid-seq", "wrong", "0.0", "None", "Server response has invalid seq"},
    {"no-verdict", "error", "None", "None", "the judge exited with status 0 and no verdict"},
    {"pass", "pass", "100.0", "12.34", ""},
    {"pass-no-requests", "pass", "100.0", "None", ""},
    {"same-seq", "wrong", "0.0", "None", "Two responses have the same seq"},
    {"segfault", "error", "None", "None", "the judge was ended by signal 11 (Segmentation fault)"},
    {"stopped", "error", "None", "None",
     "the judge was stopped by SIGSTOP (as its server can do to it)"},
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
  for (const char *jobs : {"1", "4"}) {
    // Under --jobs a timeout runs again alone before it counts, and says so.
    std::string want;
    for (const Expected &e : EXPECTED) {
      std::string message = e.message;
      if (std::string(e.verdict) == "timeout" && std::string(jobs) != "1")
        message = "timed out with --jobs 4; run again alone: timeout; " + message;
      want += std::string(e.name) + " " + e.verdict + " " + e.score + " " + e.us_per_op + " " +
              hex(message) + "\n";
    }
    Proc p = kvsuite({"--jobs", jobs, "--json", out / "r.json"}, cases.path);
    EXPECT_EQ(p.exit_code(), 2) << p.err; // cases ended in errors
    EXPECT_EQ(json_summary(out / "r.json"), want) << "--jobs " << jobs;
    EXPECT_EQ(p.err.find("interfere") != std::string::npos, std::string(jobs) != "1") << p.err;
    // The table: one row per case in name order, the totals last.
    EXPECT_NE(p.out.find("12.34"), std::string::npos) << p.out;
    // Bytes escaped in quotes, the zero bytes as the C escapes a case file is searched for.
    std::string zeros;
    for (int i = 0; i < 30; i++) zeros += "\\x00";
    EXPECT_NE(p.out.find("  \"Wrong value at seq 7: expected xy" + zeros + ", but got ab$$$"),
              std::string::npos)
        << p.out;
    EXPECT_NE(p.out.find("24 cases: 2 pass, 5 wrong, 4 crash, 2 timeout, 3 bad input, 8 error"),
              std::string::npos)
        << p.out;
    EXPECT_LT(p.out.find("answer-eof"), p.out.find("wrong-value"));
  }
}

// The real judge's outputs for bad input, a wrong answer and a server that
// cannot be run map as the stand-in's do: the texts have not drifted apart.
TEST(Kvsuite, VerdictsFollowTheRealJudge) {
  TempDir cases, out;
  const std::string filler(32, '$');
  const struct {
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
  const std::string assertion =
      "judge: judge.cpp:261: int main(int, char**): Assertion `op == '\\n'' failed.";
  std::string summary = json_summary(out / "r.json");
  for (const std::string &row :
       {"answer-eof bad_input 0.0 None " + hex("Answer file EOF"),
        "assertion bad_input None None " + hex(assertion),
        "bad-op bad_input 0.0 None " + hex("Client read bad op: x"),
        "wrong-res wrong 0.0 None " + hex("Wrong res at seq 1: expected 0, but got 1")})
    EXPECT_NE(summary.find(row + "\n"), std::string::npos) << row << "\n" << summary;
  EXPECT_NE(("\n" + summary).find("\npass pass 100.0 "), std::string::npos) << summary;

  // A server that stops its own judge: the judge's limit can never fire, and
  // kvsuite says what happened rather than waiting for its backstop.
  const std::string stopper = out / "stopper";
  write_file(stopper, "#!/bin/sh\nkill -STOP $PPID\nexec sleep 100\n");
  chmod(stopper.c_str(), 0755);
  Proc stopped = run({KVSUITE, "--judge", JUDGE, "--filter", "pass", "--json", out / "s.json",
                      cases.path, "--", stopper});
  EXPECT_EQ(stopped.exit_code(), 2) << stopped.out << stopped.err;
  EXPECT_EQ(json_summary(out / "s.json"),
            "pass error None None " +
                hex("the judge was stopped by SIGSTOP (as its server can do to it)") + "\n");
}

// Messages may hold any byte: the JSON file keeps every byte, the JUnit file
// stays well-formed XML, and both parse.
TEST(Kvsuite, ReportsEscapeEveryByte) {
  TempDir cases, out;
  std::string nasty =
      std::string("Wrong value at seq 1: \"<&>'\\ \x01\x7f\xff\xc3(") + std::string(3, '\0');
  write_cases(
      cases, {{"nasty", "Score: 0.000000\n" + nasty + "\n", "exit 1", ""},
              {"ok", "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n", "exit 0", ""}});
  Proc p = kvsuite({"--json", out / "r.json", "--junit", out / "r.xml"}, cases.path);
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_EQ(json_summary(out / "r.json"),
            "nasty wrong 0.0 None " + hex(nasty) + "\nok pass 100.0 1.0 \n");
  Proc x = run_python(
      "import sys, xml.dom.minidom as m\n"
      "d = m.parse(sys.argv[1])\n"
      "s = d.getElementsByTagName('testsuite')[0]\n"
      "print(s.getAttribute('tests'), s.getAttribute('failures'), s.getAttribute('errors'))\n"
      "f = d.getElementsByTagName('failure')[0]\n"
      "print(f.getAttribute('type'), f.getAttribute('message'))\n"
      "print(len(d.getElementsByTagName('testcase')))\n",
      out / "r.xml");
  ASSERT_EQ(x.exit_code(), 0) << x.err << read_file(out / "r.xml");
  EXPECT_EQ(
      x.out,
      "2 1 0\nwrong Wrong value at seq 1: \"<&>'\\\\ \\x01\\x7f\\xff\\xc3(\\x00\\x00\\x00\n2\n");
}

// The judge runs in a fresh directory per case, removed afterwards, with the
// case files as absolute paths; a server path with a slash is made absolute,
// a bare name is left for PATH; a server left behind is killed; the time
// limit reaches the judge only when it is given.
TEST(Kvsuite, EachCaseRunsInAFreshDirectoryThatIsRemoved) {
  TempDir cases, work;
  const std::string pass = "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n";
  write_cases(
      cases,
      {{"a", pass, "exit 0", ""}, {"b", pass, "exit 0 outlive", ""}, {"c", pass, "exit 0", ""}});
  write_file(work / "srv", "#!/bin/sh\n");
  chmod((work / "srv").c_str(), 0755);
  std::string log = work / "log";
  const std::string path = "PATH=" + work.path + ":" + getenv("PATH");
  for (const char *server : {"./srv", "srv"}) {
    remove(log.c_str());
    std::vector<std::string> argv = {KVSUITE, "--judge", FAKE_JUDGE, cases.path,
                                     "--",    server,    "x",        "./y"};
    // The largest limit the judge takes is kvsuite's largest too.
    if (server[0] == 's') argv.insert(argv.begin() + 1, "--time-limit=86400");
    Proc p = run(argv, work.path, 60, {"FAKE_JUDGE_LOG=" + log, path});
    EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
    std::istringstream in(read_file(log));
    std::string dir, fresh, w, a, srv, x, y, pid, limit;
    std::vector<std::string> dirs;
    while (in >> dir >> fresh >> w >> a >> srv >> x >> y >> pid >> limit) {
      dirs.push_back(dir);
      EXPECT_EQ(fresh, "fresh");
      EXPECT_FALSE(exists(dir)) << dir;
      EXPECT_EQ(w[0], '/');
      EXPECT_EQ(a[0], '/');
      EXPECT_EQ(srv, std::string(server) == "srv" ? "srv" : work.path + "/./srv");
      EXPECT_EQ(x + " " + y, "x ./y");
      EXPECT_EQ(limit, std::string(server) == "srv" ? "limit=86400" : "limit=-");
      int left = atoi(pid.c_str() + 4);
      if (left > 0) {
        std::string st = read_file("/proc/" + std::to_string(left) + "/stat");
        EXPECT_TRUE(st.empty() || st.find(") Z ") != std::string::npos) << "left running: " << st;
        kill(left, SIGKILL);
      }
    }
    ASSERT_EQ(dirs.size(), 3u) << read_file(log);
    EXPECT_NE(dirs[0], dirs[1]);
    EXPECT_NE(dirs[1], dirs[2]);
  }
}

// A server that leaves a folder its owner cannot read, search or write in
// its working directory: kvsuite still removes the whole tree.  Root could
// remove it anyway, so the suite runs as an unprivileged user.
TEST(Kvsuite, AFolderTheServerLockedIsRemovedToo) {
  std::vector<std::string> as_user;
  if (geteuid() == 0) {
    if (access("/usr/bin/setpriv", X_OK) != 0)
      GTEST_SKIP() << "running as root and setpriv is missing";
    as_user = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  TempDir cases, tmp, tools;
  // Copies of the programs, which the unprivileged user can run wherever
  // the build tree lies (a clone under a 0700 folder, say).
  chmod(tools.path.c_str(), 0755);
  for (const char *program : {KVSUITE, JUDGE}) {
    std::string copy = tools / std::string(program).substr(std::string(program).rfind('/') + 1);
    write_file(copy, read_file(program));
    chmod(copy.c_str(), 0755);
  }
  const std::string locker = cases / "locker";
  write_file(locker,
             "#!/bin/sh\nmkdir -p locked/inner unwritable\ntouch locked/inner/f unwritable/f\n"
             "chmod 0 locked/inner locked\nchmod 0500 unwritable\n");
  // One request: the judge waits for the server, which locks its folders and
  // goes away without an answer.
  write_file(cases / "one.w", "0\nG a\n");
  write_file(cases / "one.a", "0 0\n");
  for (const std::string &d : {cases.path, tmp.path}) chmod(d.c_str(), 0777);
  chmod(locker.c_str(), 0755);
  std::vector<std::string> argv = as_user;
  argv.insert(argv.end(),
              {tools / "kvsuite", "--judge", tools / "judge", cases.path, "--", locker});
  Proc p = run(argv, "", 60, {"TMPDIR=" + tmp.path});
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find("1 case: 1 crash"), std::string::npos) << p.out << p.err;
  EXPECT_EQ(p.err.find("cannot remove"), std::string::npos) << p.err;
  EXPECT_EQ(run({"ls", "-A", tmp.path}).out, "") << "left behind under TMPDIR";
}

TEST(Kvsuite, ExitStatusFilterAndIncompleteCases) {
  TempDir cases, work;
  const std::string pass = "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n";
  write_cases(cases, {{"good-1", pass, "exit 0", ""},
                      {"good-2", pass, "exit 0", ""},
                      {"bad", "Score: 0.000000\nTimeout\n", "exit 1", ""},
                      {"long-" + std::string(200, 'n'), pass, "exit 0", ""}});
  write_file(cases / "lonely.w", "0\n");

  Proc good = kvsuite({"--filter", "good-*"}, cases.path);
  EXPECT_EQ(good.exit_code(), 0) << good.out;
  EXPECT_NE(good.out.find("2 cases: 2 pass"), std::string::npos) << good.out;

  // A case that cannot be run is an error: the exit status says so.
  Proc lonely = kvsuite({"--filter", "lonely"}, cases.path);
  EXPECT_EQ(lonely.exit_code(), 2);
  EXPECT_NE(lonely.out.find("missing lonely.a"), std::string::npos) << lonely.out;

  // A case that cannot be run fails; it is not passed over.
  Proc too_long = kvsuite({"--filter", "long-*"}, cases.path);
  EXPECT_EQ(too_long.exit_code(), 2) << too_long.out << too_long.err;
  EXPECT_NE(too_long.out.find(row_tail("error", "not run: the case name is longer than 200 bytes")),
            std::string::npos)
      << too_long.out;
  EXPECT_NE(too_long.out.find("1 case: 1 error"), std::string::npos) << too_long.out;

  Proc none = kvsuite({"--filter", "nothing*"}, cases.path);
  EXPECT_EQ(none.exit_code(), 2);
  EXPECT_NE(none.err.find("no cases"), std::string::npos);

  // Every usage error stops kvsuite before any case runs.
  struct Row {
    std::vector<std::string> argv;
    const char *says;
  };
  const std::string log = work / "log";
  const std::vector<Row> usage = {
      {{KVSUITE, cases.path}, "no server command"},
      {{KVSUITE, cases.path, "--"}, "no server command"},
      {{KVSUITE, "--", "srv"}, "no folder"},
      {{KVSUITE, "--jobs", "0", cases.path, "--", "srv"}, "--jobs"},
      {{KVSUITE, "--time-limit", "0", cases.path, "--", "srv"}, "--time-limit"},
      {{KVSUITE, "--time-limit", "86401", cases.path, "--", "srv"}, "--time-limit"},
      {{KVSUITE, "--repeat", "x", cases.path, "--", "srv"}, "--repeat"},
      {{KVSUITE, "--shard", "3/2", cases.path, "--", "srv"}, "--shard"},
      {{KVSUITE, "--shard", "0/2", cases.path, "--", "srv"}, "--shard"},
      {{KVSUITE, "--csv", work / "b.csv", cases.path, "--", "/bin/true"}, "--csv writes a board"},
      {{KVSUITE, "--bogus", cases.path, "--", "srv"}, "unknown option"},
      {{KVSUITE, "--merge"}, "no board given to --merge"},
      {{KVSUITE, "--repeat", "2", "--merge", work / "b.json"},
       "--merge takes only --json, --csv, --html, --matrix, --points and boards"},
      {{KVSUITE, "--merge", work / "b.json", "--", "srv"},
       "--merge takes boards, not a server command"},
      {{KVSUITE, "--judge", "/nonexistent/judge", cases.path, "--", "srv"}, "cannot be run"},
      {{KVSUITE, "--judge", FAKE_JUDGE, "/nonexistent/cases", "--", "srv"}, "/nonexistent/cases"},
      // Report paths are tried before the first case, not after the last.
      {{KVSUITE, "--judge", FAKE_JUDGE, "--json", "/nonexistent/r.json", cases.path, "--",
        "/bin/true"},
       "cannot write /nonexistent/r.json: No such file or directory"},
      {{KVSUITE, "--judge", FAKE_JUDGE, "--junit", work.path, cases.path, "--", "/bin/true"},
       "Is a directory"},
  };
  for (const Row &r : usage) {
    Proc p = run(r.argv, "", 60, {"FAKE_JUDGE_LOG=" + log});
    EXPECT_EQ(p.exit_code(), 2) << r.says;
    EXPECT_NE(p.err.find(r.says), std::string::npos) << p.err;
    EXPECT_FALSE(exists(log)) << r.says << ": a case ran";
  }
}

TEST(Kvsuite, HelpVersionAndTheUnbufferedWarning) {
  Proc help = run({KVSUITE, "--help"});
  EXPECT_EQ(help.exit_code(), 0);
  EXPECT_EQ(help.out.rfind("Usage: kvsuite ", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  Proc version = run({KVSUITE, "--version"});
  EXPECT_EQ(version.exit_code(), 0);
  EXPECT_EQ(version.out, std::string("kvproof ") + KVPROOF_VERSION + "\n");

  TempDir cases;
  write_cases(
      cases, {{"ok", "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n", "exit 0", ""}});
  // Python reads any non-empty value as set, and only a Python server reads
  // it: named by its interpreter, by a .py file, or by its #! line.
  TempDir bin;
  write_file(bin / "srv", "#!/usr/bin/env python3\nimport sys\n");
  write_file(bin / "tool", "#!/bin/sh\n# not python\nexit 0\n");
  chmod((bin / "srv").c_str(), 0755);
  chmod((bin / "tool").c_str(), 0755);
  const std::vector<std::vector<std::string>> python = {
      {"python3", "-u", "x"}, {"/usr/bin/python3", "x"}, {"/bin/sh", "server.py"}, {bin / "srv"}};
  const std::vector<std::vector<std::string>> other = {
      {"/bin/true"}, {bin / "tool"}, {"/bin/sh", "-c", "exec python3 x"}};
  for (const char *value : {"1", "x", ""}) {
    for (bool is_python : {true, false})
      for (const auto &server : is_python ? python : other) {
        Proc p = kvsuite({}, cases.path, server, {std::string("PYTHONUNBUFFERED=") + value});
        EXPECT_EQ(p.exit_code(), 0) << server[0];
        EXPECT_EQ(p.err.find("warning: PYTHONUNBUFFERED is set") != std::string::npos,
                  *value != '\0' && is_python)
            << "'" << value << "' " << server.back() << ": " << p.err;
      }
  }
}

// A server that cannot be started is reported once, before the first case,
// with its path and the reason, and nothing runs.
TEST(Kvsuite, AServerThatCannotStartIsReportedBeforeAnyCase) {
  TempDir cases, bin;
  write_cases(
      cases, {{"ok", "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n", "exit 0", ""}});
  struct Script {
    const char *name, *text;
    mode_t mode;
  };
  const Script scripts[] = {
      {"plain.txt", "#!/bin/sh\n", 0644},
      {"no-interp", "#!/nonexistent/python3\n", 0755},
      {"dos", "#!/bin/sh\r\necho\r\n", 0755},
      {"env-missing", "#!/usr/bin/env no-such-interpreter-kv\n", 0755},
      {"relative", "#!python3\n", 0755},
      {"good", "#!/usr/bin/env sh\n", 0755},
  };
  for (const Script &s : scripts) {
    write_file(bin / s.name, s.text);
    chmod((bin / s.name).c_str(), s.mode);
  }
  symlink("/nonexistent/target", (bin / "dangling").c_str());
  struct Row {
    std::string server, says;
  };
  const std::vector<Row> rows = {
      {"/nonexistent/server", "/nonexistent/server: no such file"},
      {bin.path, bin.path + ": a directory, not a program"},
      {bin / "plain.txt", bin / "plain.txt" + ": not executable (mode 0644; chmod +x it)"},
      {"no-such-server-kv", "no-such-server-kv: not found on PATH ("},
      {bin / "no-interp",
       bin / "no-interp" + ": its #! interpreter /nonexistent/python3: no such file"},
      {bin / "dos", "its #! line ends in a carriage return (DOS line endings)"},
      {bin / "env-missing",
       "its #! line runs env no-such-interpreter-kv: no-such-interpreter-kv: not found on PATH"},
      {bin / "relative", "its #! interpreter 'python3' is a relative path"},
      {bin / "dangling", bin / "dangling" + ": a symbolic link to a file that does not exist"},
  };
  const std::string log = bin / "log";
  for (const Row &r : rows) {
    Proc p = kvsuite({}, cases.path, {r.server}, {"FAKE_JUDGE_LOG=" + log});
    EXPECT_EQ(p.exit_code(), 2) << r.server << "\n" << p.out << p.err;
    EXPECT_NE(p.err.find("kvsuite: the server cannot be started: "), std::string::npos) << p.err;
    EXPECT_NE(p.err.find(r.says), std::string::npos) << p.err;
    EXPECT_EQ(p.out, "") << r.server;
    EXPECT_FALSE(exists(log)) << r.server << ": a case ran";
  }
  Proc good = kvsuite({}, cases.path, {bin / "good"});
  EXPECT_EQ(good.exit_code(), 0) << good.err;
  EXPECT_EQ(good.err.find("relative path"), std::string::npos) << good.err;

  // An argument that is a relative path to a file here names nothing in the
  // server's fresh directory: kvsuite warns, and runs the cases.
  std::vector<std::string> argv = {KVSUITE,     "--judge", FAKE_JUDGE, cases.path, "--",
                                   "/bin/true", "good",    "-x",       "none"};
  Proc relative = run(argv, bin.path);
  EXPECT_EQ(relative.exit_code(), 0) << relative.err;
  EXPECT_NE(
      relative.err.find("kvsuite: warning: the argument 'good' is a relative path to a file here"),
      std::string::npos)
      << relative.err;
  EXPECT_EQ(relative.err.find("'none'"), std::string::npos) << relative.err;
}

// Names are shown as the UTF-8 they are, with control bytes escaped on the
// terminal; JSON carries them as UTF-8.
TEST(Kvsuite, CaseNamesAreUtf8WithControlBytesEscaped) {
  TempDir cases, out;
  const std::string pass = "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n";
  write_cases(cases, {{"caf\xc3\xa9", pass, "exit 0", ""},
                      {"esc\x1b[31m", pass, "exit 0", ""},
                      {"tab\tx", pass, "exit 0", ""},
                      {"bad\xff", pass, "exit 0", ""}});
  Proc p = kvsuite({"--json", out / "r.json", "--junit", out / "r.xml"}, cases.path);
  EXPECT_EQ(p.exit_code(), 0) << p.err;
  for (const char *shown : {"\ncaf\xc3\xa9 ", "\nesc\\x1b[31m ", "\ntab\\x09x ", "\nbad\\xff "})
    EXPECT_NE(p.out.find(shown), std::string::npos) << shown << "\n" << p.out;
  EXPECT_EQ(p.out.find('\x1b'), std::string::npos);
  // Rows line up: the name column is as wide in characters on every row.
  EXPECT_NE(p.out.find("\ncaf\xc3\xa9         pass"), std::string::npos) << p.out;
  Proc names = run_python("import json,sys\n"
                          "for c in json.load(open(sys.argv[1])): print(c['name'].encode('utf-8', "
                          "'surrogateescape').hex())\n",
                          out / "r.json");
  EXPECT_EQ(names.out, hex("bad\xc3\xbf") + "\n" + hex("caf\xc3\xa9") + "\n" + hex("esc\x1b[31m") +
                           "\n" + hex("tab\tx") + "\n")
      << names.err;
  // JUnit: UTF-8 names as they are; the others as text escapes.
  Proc xml = run_python("import sys, xml.dom.minidom as m\n"
                        "for t in m.parse(sys.argv[1]).getElementsByTagName('testcase'):"
                        " print(t.getAttribute('name').encode('utf-8').hex())\n",
                        out / "r.xml");
  EXPECT_EQ(xml.out, hex("bad\\xff") + "\n" + hex("caf\xc3\xa9") + "\n" + hex("esc\\x1b[31m") +
                         "\n" + hex("tab\tx") + "\n")
      << xml.err;
}

// --repeat runs every case again; a case whose verdict changes is flaky and
// fails, with every run's verdict in the JSON.
TEST(Kvsuite, RepeatFlagsACaseWhoseVerdictChanges) {
  TempDir cases, out;
  write_cases(
      cases,
      {{"flaky", "Score: 100.000000\nDone in 10 us\nPerformance: 1.00 us/op\n", "flip", ""},
       {"steady", "Score: 100.000000\nDone in 10 us\nPerformance: 2.50 us/op\n", "exit 0", ""}});
  Proc p = kvsuite({"--repeat", "3", "--json", out / "r.json"}, cases.path);
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  EXPECT_NE(p.out.find(row_tail("timeout", "flaky: 2 pass, 1 timeout in 3 runs; Timeout")),
            std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("2 cases: 1 pass, 1 timeout, 1 flaky"), std::string::npos) << p.out;
  Proc j = run_python(
      "import json,sys\n"
      "for c in json.load(open(sys.argv[1])): print(c['name'], c['verdict'], c['flaky'], "
      "c['verdicts'],"
      " c['us_per_op'])\n",
      out / "r.json");
  EXPECT_EQ(j.out, "flaky timeout True ['pass', 'timeout', 'pass'] None\n"
                   "steady pass False ['pass', 'pass', 'pass'] 2.5\n")
      << j.err;
}

// kvsuite's own backstop grows with the judge's time limit.
TEST(Kvsuite, TheBackstopFollowsTheTimeLimit) {
  TempDir cases;
  write_cases(cases, {{"hangs", "", "hang", ""}});
  Proc p = kvsuite({"--time-limit", "1"}, cases.path);
  EXPECT_EQ(p.exit_code(), 2) << p.err; // an error of the bench
  EXPECT_NE(p.out.find(row_tail("error", "the judge did not finish within 7.5 s")),
            std::string::npos)
      << p.out;
}

// Under --jobs N > 1 a timeout is run again alone before it counts, and
// the row says so; with --jobs 1 it counts at once.  The stand-in times out
// on its first run only, as a server starved by its neighbours would.
TEST(Kvsuite, TimeoutsUnderJobsRunAgainAlone) {
  const std::string pass = "Score: 100.000000\nDone in 1000 us\nPerformance: 2.50 us/op\n";
  for (const char *jobs : {"1", "3"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    TempDir cases, out;
    write_cases(cases,
                {{"a", pass, "exit 0", ""}, {"b", pass, "flop", ""}, {"c", pass, "exit 0", ""}});
    Proc p = kvsuite({"--jobs", jobs, "--json", out / "r.json"}, cases.path);
    Proc j = run_python("import json,sys\n"
                        "for c in json.load(open(sys.argv[1])):\n"
                        "  print(c['name'], c['verdict'], c['rerun_alone'])\n",
                        out / "r.json");
    if (std::string(jobs) == "1") {
      EXPECT_EQ(p.exit_code(), 1) << p.out;
      EXPECT_EQ(j.out, "a pass False\nb timeout False\nc pass False\n") << j.err;
    } else {
      EXPECT_EQ(p.exit_code(), 0) << p.out;
      EXPECT_EQ(j.out, "a pass False\nb pass True\nc pass False\n") << j.err;
      EXPECT_NE(p.out.find("timed out with --jobs 3; run again alone: pass"), std::string::npos)
          << p.out;
    }
  }
}

// Whatever a server nests in its run directory is removed, however deep;
// nothing of the run is left in TMPDIR.
TEST(Kvsuite, DeepTreesAreRemoved) {
  TempDir cases, tmp;
  const std::string pass = "Score: 100.000000\n";
  write_cases(cases, {{"deep", pass, "nest 600", ""}});
  Proc p = kvsuite({}, cases.path, {"/bin/true"}, {"TMPDIR=" + tmp.path});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_EQ(p.err.find("cannot remove"), std::string::npos) << p.err;
  DIR *d = opendir(tmp.path.c_str());
  ASSERT_NE(d, nullptr);
  std::vector<std::string> left;
  while (struct dirent *e = readdir(d))
    if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) left.push_back(e->d_name);
  closedir(d);
  EXPECT_TRUE(left.empty()) << left[0];
}

// A run's folder whose kvsuite was killed (its lock is free) is removed by
// the next kvsuite; one whose kvsuite still runs (its lock is held) stays.
TEST(Kvsuite, TheNextRunRemovesWhatAKilledRunLeft) {
  TempDir cases, tmp;
  write_cases(cases, {{"a", "Score: 100.000000\n", "exit 0", ""}});
  for (const char *name : {"kvsuite-session.dead00", "kvsuite-session.live00"}) {
    ASSERT_EQ(mkdir((tmp / name).c_str(), 0700), 0);
    ASSERT_EQ(mkdir((tmp / name + "/case.x").c_str(), 0700), 0);
    write_file(tmp / name + "/case.x/kv-ox.dat", "data");
    write_file(tmp / name + "/lock", "");
  }
  int held = open((tmp / "kvsuite-session.live00/lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  Proc p = kvsuite({}, cases.path, {"/bin/true"}, {"TMPDIR=" + tmp.path});
  EXPECT_EQ(p.exit_code(), 0) << p.out << p.err;
  EXPECT_FALSE(exists(tmp / "kvsuite-session.dead00"));
  EXPECT_TRUE(exists(tmp / "kvsuite-session.live00/case.x/kv-ox.dat"));
  close(held);
}

// Nothing that kvsuite started outlives it, even when it is killed with
// SIGKILL: the judge dies with it, and its warden ends what the judge left
// (a child that ignores the end of its input) and removes the run's folder.
TEST(Kvsuite, NothingOutlivesAKilledKvsuite) {
  TempDir cases, tmp;
  write_cases(cases, {{"hangs", "", "hang outlive", ""}});
  const std::string log = tmp / "judge.log";
  const std::string script =
      "TMPDIR=\"$1\" FAKE_JUDGE_LOG=\"$2\" \"$3\" --judge \"$4\" \"$5\" -- /bin/true "
      ">/dev/null 2>&1 & pid=$!\n"
      "while [ ! -s \"$2\" ]; do sleep 0.01; done\n"
      "kill -9 $pid; wait $pid; echo killed";
  Proc p = run({"/bin/sh", "-c", script, "sh", tmp.path, log, KVSUITE, FAKE_JUDGE, cases.path});
  ASSERT_EQ(p.out, "killed\n") << p.err;
  std::string line = read_file(log);
  size_t at = line.find(" pid=");
  ASSERT_NE(at, std::string::npos) << line;
  pid_t left = (pid_t)atoi(line.c_str() + at + 5);
  ASSERT_GT(left, 0) << line;
  // The warden works on after kvsuite's end: wait for it, with a bound
  // far above what it needs.
  bool gone = false;
  for (int i = 0; i < 2000 && !gone; i++) {
    std::string stat = read_file("/proc/" + std::to_string(left) + "/stat");
    size_t paren = stat.rfind(')');
    gone = paren == std::string::npos || stat[paren + 2] == 'Z';
    if (!gone) usleep(10000);
  }
  EXPECT_TRUE(gone) << "pid " << left << " outlived kvsuite";
  bool removed = false;
  for (int i = 0; i < 2000 && !removed; i++) {
    removed = true;
    DIR *d = opendir(tmp.path.c_str());
    while (struct dirent *e = d ? readdir(d) : nullptr)
      if (strncmp(e->d_name, "kvsuite-session.", 16) == 0) removed = false;
    if (d) closedir(d);
    if (!removed) usleep(10000);
  }
  EXPECT_TRUE(removed);
}

// KVPROOF_TIME_LIMIT is read as the judge reads it: a value the judge
// would refuse stops kvsuite before any case, with the judge's words.
TEST(Kvsuite, ABadTimeLimitInTheEnvironmentIsAUsageError) {
  TempDir cases;
  write_cases(cases, {{"a", "Score: 100.000000\n", "exit 0", ""}});
  for (const char *bad : {"", "0", "x", "4s", "-1", "86401", "1234567"}) {
    SCOPED_TRACE(std::string("KVPROOF_TIME_LIMIT=") + bad);
    Proc p = kvsuite({}, cases.path, {"/bin/true"}, {std::string("KVPROOF_TIME_LIMIT=") + bad});
    EXPECT_EQ(p.exit_code(), 2);
    EXPECT_NE(p.err.find("kvsuite: KVPROOF_TIME_LIMIT must be whole seconds from 1 to 86400"),
              std::string::npos)
        << p.err;
    EXPECT_EQ(p.out.find("pass"), std::string::npos) << p.out;
  }
  Proc ok = kvsuite({}, cases.path, {"/bin/true"}, {"KVPROOF_TIME_LIMIT=007"});
  EXPECT_EQ(ok.exit_code(), 0) << ok.err;
}

} // namespace
