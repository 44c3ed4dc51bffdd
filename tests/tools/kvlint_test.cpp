// kvlint_test.cpp -- kvlint's problems and positions, and its agreement with
// the real judge: what kvlint accepts the judge runs without a bad-input
// verdict, and what the judge rejects as bad input kvlint rejects.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "judge_lib.h"
#include "lint.h"
#include "messages.h"
#include "model.h"
#include "tools_test_util.h"

namespace {

// Holds workload and answer pairs up against three readers: the linter called in memory, the judge
// program run on temporary files, and the kvlint program itself. One table of hand-written cases
// feeds three of the tests; a seeded generator adds random cases, whose answers come from the
// model before some are broken on purpose. To compare meanings and not only verdicts, a workload
// is turned into the same plain text twice, once through the judge's own reading functions and
// once line by line, so that a string comparison shows any difference.
std::string lint(const std::string &w, const std::string &a, const LintOptions &o = {}) {
  std::string out;
  for (const LintProblem &p : lint_case("c.w", w, "c.a", a, o).problems)
    out += format_problem(p) + "\n";
  return out;
}

// One byte over the 32 that a key or value may have; the table uses it as a key, as a stored value
// and as an expected value.
const std::string K33(33, 'k');

struct Row {
  const char *what;
  std::string w, a;
  std::string expect; // the first problem line, "" for a clean case
};

const std::vector<Row> &rows() {
  static const std::vector<Row> r = {
      {"clean", "1\nS a xy\nS a z\nK\nG a\nC\n", "0 0\n1 1 xy\n1 0\n1 1 z$$\n", ""},
      {"clean, blanks between tokens", "0\nS\ta  b\nG a\n", "0 0\n1 1 b\n", ""},
      {"clean, no requests", "0\nK\n", "", ""},
      {"clean, zero bytes end a key", std::string("0\nG a\0\0\n", 8), "0 0\n", ""},
      // errors: what the judge stops on or reads otherwise than the lines say
      {"unknown op letter", "1\nS a b\nX q\n", "0 0\n", "c.w:3:1: error: unknown op letter 'X'"},
      {"lower-case op", "1\ns a b\n", "0 0\n", "c.w:2:1: error: unknown op letter 's'"},
      {"missing value", "1\nS a\nG a\n", "0 0\n1 0\n", "c.w:2:4: error: missing value"},
      {"missing key", "1\nG\n", "0 0\n", "c.w:2:2: error: missing key"},
      {"extra token", "1\nG a b\n", "0 0\n", "c.w:2:5: error: extra token 'b'"},
      {"op letter run on", "1\nSET a b\n", "0 0\n",
       "c.w:2:2: error: no space after the op letter S"},
      {"key over 32 bytes", "0\nG " + K33 + "\n", "0 0\n", "c.w:2:3: error: key is 33 bytes"},
      {"value over 32 bytes", "0\nS a " + K33 + "\n", "0 0\n", "c.w:2:5: error: value is 33 bytes"},
      {"K with trailing bytes", "1\nK x\n", "", "c.w:2:2: error: bytes after K"},
      {"C with trailing blank", "1\nC \n", "1 0\n", "c.w:2:2: error: bytes after C"},
      {"mode not a number", "x\nG a\n", "0 0\n", "c.w:1:1: error: mode line is not a number: 'x'"},
      {"mode with trailing bytes", "1 2\nG a\n", "0 0\n",
       "c.w:1:3: error: bytes after the mode number"},
      {"fewer answers", "0\nG a\nG b\n", "0 0\n",
       "c.a:2:1: error: fewer answers than requests: 1 for 2"},
      {"answer with a value after flag 0", "0\nG a\n", "0 0 x\n",
       "c.a:1:5: error: extra token 'x'"},
      {"answer without its value", "0\nG a\n", "0 1\n",
       "c.a:1:4: error: missing value after a nonzero flag"},
      {"answer without its flag", "0\nG a\n", "0\n", "c.a:1:2: error: missing flag"},
      {"answer res not a number", "0\nG a\n", "x 0\n", "c.a:1:1: error: res is not a number"},
      {"expected value over 32 bytes", "0\nG a\n", "0 1 " + K33 + "\n",
       "c.a:1:5: error: expected value is 33 bytes"},
      {"files swapped", "0 0\n1 1 xy\n1 0\n", "1\nS a xy\nG a\nK\n",
       "c.w:1:1: error: this looks like an answer file, and c.a like a workload"},
      // slips the judge stops on: errors
      {"K at the end without newline", "1\nK", "",
       "c.w:2:2: error: no newline at the end of the file"},
      {"empty line after C", "1\nC\n\nG a\n", "1 0\n0 0\n", "c.w:3:1: error: empty line"},
      {"leading blank after K", "1\nK\n G a\n", "0 0\n",
       "c.w:3:1: error: line starts with white space"},
      {"CR after K", "1\nK\r\nG a\n", "0 0\n", "c.w:2:2: error: carriage return"},
      // warnings: the judge reads what the lines say
      {"leading blank after the mode", "1\n G a\n", "0 0\n",
       "c.w:2:1: warning: line starts with white space"},
      {"empty line after S", "0\nS a b\n\nG a\n", "0 0\n1 1 b\n", "c.w:3:1: warning: empty line"},
      {"CRLF", "1\r\nG a\r\n", "0 0\r\n", "c.w:1:2: warning: carriage return"},
      {"no final newline", "0\nG a", "0 0\n", "c.w:2:4: warning: no newline at the end"},
      {"no mode line", "S a b\n", "0 0\n",
       "c.w:1:1: warning: no mode line: the judge takes mode 0"},
      {"empty workload", "", "", "c.w:1:1: warning: empty file"},
      {"zero byte inside a key", std::string("0\nG a\0b\n", 8), "0 0\n",
       "c.w:2:4: warning: zero byte in the key: the judge ends it there and reads 'a'"},
      {"more answers", "0\nG a\n", "0 0\n0 0\n", "c.a:2:1: warning: more answers than requests"},
      {"blank answer line", "0\nG a\nG b\n", "0 0\n\n0 0\n", "c.a:2:1: warning: empty line"},
      {"answers CRLF", "0\nG a\n", "0 0\r\n", "c.a:1:4: warning: carriage return"},
      {"answers without final newline", "0\nG a\n", "0 0", "c.a:1:4: warning: no newline"},
      {"zero byte inside an expected value", "0\nS a b\nG a\n", std::string("0 0\n1 1 b\0c\n", 12),
       "c.a:2:6: warning: zero byte in the expected value: the judge ends it there and reads 'b'"},
  };
  return r;
}

TEST(Kvlint, NamesEachProblemWithItsPositionAndSeverity) {
  for (const Row &r : rows()) {
    std::string got = lint(r.w, r.a);
    // A clean case needs its own exact check: an empty expectation compared as a prefix would
    // match whatever the linter printed.
    if (r.expect.empty()) {
      EXPECT_EQ(got, "") << r.what;
    } else {
      // Only the start of the output is compared, so a row may stop before the end of the message,
      // and problems after the first are not checked here.
      EXPECT_EQ(got.compare(0, r.expect.size(), r.expect), 0) << r.what << "\n" << got;
    }
  }
}

TEST(Kvlint, ListsEveryProblemAndCapsTheList) {
  // Three bad lines in a row show that one error does not end the reading: each later line still
  // gets its own line and column.
  std::string got = lint("1\nS a\nG b c\nK \n", "");
  EXPECT_NE(got.find("c.w:2:4: error: missing value"), std::string::npos) << got;
  EXPECT_NE(got.find("c.w:3:5: error: extra token 'c'"), std::string::npos) << got;
  EXPECT_NE(got.find("c.w:4:2: error: bytes after K"), std::string::npos) << got;
  std::string many = "0\n";
  for (int i = 0; i < 30; i++) many += "X\n";
  LintResult r = lint_case("c.w", many, "c.a", "");
  // The count goes on after the list is full: 30 bad lines count as 30 errors, while the text
  // names 20 and sums up the other 10.
  EXPECT_EQ(r.errors, 30u);
  got = lint(many, "");
  EXPECT_NE(got.find(": ... and 10 more problems"), std::string::npos) << got;
}

// With --answers, each answer against the model's: the first that differs
// is named, by its line, the request and what the model answers.
TEST(Kvlint, AnswersAreComparedWithTheModel) {
  LintOptions model;
  model.answers = true;
  // Requests are numbered from 0 and K is not one of them, so G is request 2 although it stands on
  // the fifth line of the file.
  const std::string w = "1\nS a xy\nS a z\nK\nG a\nC\n";
  // The expected value "z" is enough, because an answer's value is compared as a beginning of the
  // model's padded one; the next case gives the padding too.
  EXPECT_EQ(lint(w, "0 0\n1 1 xy\n1 1 z\n1 0\n", model), "");
  EXPECT_EQ(lint(w, "0 0\n1 1 xy\n1 1 z$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\n1 0\n", model), "");
  EXPECT_EQ(lint(w, "0 0\n\n1 1 xy\n1 1 y\n1 0\n", model),
            "c.a:2:1: warning: empty line\n"
            "c.a:4:1: error: request 2 (G 'a'): the model answers res 1 with value "
            "\"z$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\", not a value beginning \"y\"\n");
  // Plain mode: the restart empties the store.
  EXPECT_EQ(lint("0\nS a b\nK\nG a\n", "0 0\n1 1 b\n", model),
            "c.a:2:1: error: request 1 (G 'a'): the model answers res 0 with value "
            "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\", not res 1\n");
  // Only the first that differs; without --answers, none.
  std::string got = lint(w, "1 0\n0 0\n1 1 y\n1 0\n", model);
  EXPECT_EQ(got.rfind("c.a:1:1: error: request 0 (S 'a' 'xy')", 0), 0u) << got;
  // The second answer is wrong as well: the model gives the old value "xy" for the second S, not
  // "0 0". Its absence shows that the comparison ends at the first difference.
  EXPECT_EQ(got.find("c.a:2"), std::string::npos) << got;
  EXPECT_EQ(lint(w, "1 0\n0 0\n1 1 y\n1 0\n"), "");
}

// ---------------------------------------------------------------- agreement with the judge

enum JudgeSays { JUDGE_RAN, JUDGE_BAD_INPUT };

// JUDGE_RAN means only that the input was not rejected: a pass and a wrong answer both count as
// it. The output goes to said for the failure messages of the caller.
JudgeSays judge(const std::string &w, const std::string &a, std::string *said) {
  TempDir dir;
  write_file(dir / "c.w", w);
  write_file(dir / "c.a", a);
  Proc p = run({JUDGE, dir / "c.w", dir / "c.a", KVSERVER}, dir.path, 30);
  *said = p.out + p.err;
  // Some bad input ends the judge in an assert, which leaves SIGABRT and the assertion text on
  // standard error. Both are required, so an abort for another reason is not taken for bad input
  // here.
  if (WIFSIGNALED(p.status) && WTERMSIG(p.status) == SIGABRT &&
      p.err.find("Assertion `") != std::string::npos)
    return JUDGE_BAD_INPUT;
  // The judge's message starts after the first line of its output. With no newline there is no
  // message, and the case counts as run unless a rule matches the empty text.
  size_t nl = p.out.find('\n');
  std::string msg = nl == std::string::npos ? "" : p.out.substr(nl + 1);
  const MessageRule *rule = find_message_rule(msg.data(), msg.size());
  return rule && rule->verdict == CLASS_BAD_INPUT ? JUDGE_BAD_INPUT : JUDGE_RAN;
}

// Answers for the requests the judge reads from w, by the model, each
// compared in full: a correct server meets no wrong answer before the case
// runs out or goes bad.
std::vector<std::string> model_answers(const std::string &w) {
  InputSource in;
  input_from_memory(&in, w.data(), w.size());
  // The mode has to be read first, since it stands before the operations in the same input. Any
  // nonzero mode counts as 1, and the mode decides what a restart does to the store.
  kvmodel::WireStore store(read_mode(&in) != 0);
  std::vector<std::string> out;
  for (;;) {
    Operation op;
    read_operation(&in, &op);
    // A restart changes the store but adds no answer, which keeps the answers in step with the
    // requests.
    if (op.kind == OP_RESTART) {
      store.restart();
      continue;
    }
    // The end of the input and a bad operation both stop here, so a broken workload gets answers
    // just for the requests before the break.
    if (op.kind != OP_REQUEST) return out;
    char got[KV_LEN];
    int res = store.apply(op.op, op.key, op.value, got);
    // The flag is 1 and all KV_LEN bytes are written, filler included. The buffer has no closing
    // zero byte, hence the explicit length.
    out.push_back(std::to_string(res) + " 1 " + std::string(got, KV_LEN));
  }
}

// The ops as the judge reads them, one per line of text: "S key value",
// with the fields cut at their filler; the mode first.
std::string judge_reading(const std::string &w) {
  InputSource in;
  input_from_memory(&in, w.data(), w.size());
  std::string out = std::to_string(read_mode(&in) != 0) + "\n";
  auto field = [](const char *f) {
    std::string s(f, KV_LEN);
    // A field of filler alone gives an empty string: find_last_not_of returns npos, and npos + 1
    // wraps to 0.
    return s.substr(0, s.find_last_not_of('$') + 1);
  };
  for (;;) {
    Operation op;
    read_operation(&in, &op);
    if (op.kind == OP_RESTART) out += "K\n";
    if (op.kind != OP_REQUEST) {
      // An operation that is neither a request, a restart nor the end adds "stop", a line that
      // line_reading does not add by itself, so a workload the judge stops on cannot pass as read
      // alike.
      if (op.kind != OP_END && op.kind != OP_RESTART) return out + "stop\n";
      if (op.kind == OP_END) return out;
      continue;
    }
    out += std::string(1, op.op);
    if (op.op != 'C') out += " " + field(op.key);
    if (op.op == 'S') out += " " + field(op.value);
    out += "\n";
  }
}

// The same as a person reads the lines: blank lines skipped, one op a line,
// a token ending at its first zero byte.
std::string line_reading(const std::string &w) {
  std::istringstream in(w);
  std::string line, out;
  bool first = true;
  while (std::getline(in, line)) {
    // Splitting with >> drops tabs, carriage returns and leading blanks, so slips that matter only
    // to the layout leave the same text as a well-formed line.
    std::istringstream words(line);
    std::vector<std::string> t;
    std::string word;
    while (words >> word) t.push_back(word.substr(0, word.find('\0')));
    if (first) {
      first = false;
      // A first token that starts with a digit or a sign is the mode, cut to 0 or 1 as in
      // judge_reading: "-1" gives 1. Otherwise the mode is 0 and the line is still read as an
      // operation, so "S a b" gives "0" and then "S a b".
      if (!t.empty() && (isdigit((unsigned char)t[0][0]) || t[0][0] == '-' || t[0][0] == '+')) {
        out += std::to_string(atoi(t[0].c_str()) != 0) + "\n";
        continue;
      }
      out += "0\n";
    }
    if (t.empty()) continue;
    for (const std::string &x : t) out += (&x == &t[0] ? "" : " ") + x;
    out += "\n";
  }
  // An empty file never enters the loop, so its mode 0 is supplied here.
  if (first) out = "0\n";
  return out;
}

// Random cases of a few lines, many of them broken in one of the ways the
// judge's white-space rules make interesting.
struct CaseMaker {
  // The fixed seed repeats the same cases on each run with one standard library; the
  // distribution's results may differ between libraries.
  std::mt19937 rng;
  explicit CaseMaker(unsigned seed) : rng(seed) {}
  // Gives 0 to n - 1. n must be at least 1, as 0 - 1 wraps to the largest size_t; callers that
  // pick from the answers test for an empty list first.
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

  // Three keys are few enough that gets and deletes often meet a key stored earlier.
  std::string key() { return std::string(1, "abc"[pick(3)]); }
  std::string line() {
    static const char *odd[] = {"X",    "K x", "C ",    "",      " G a",    "S a",   "G a b",
                                "G",    "S",   "K\r",   "G a\r", "SET a b", "s a b", "D a  ",
                                "G\ta", "0 0", "1 1 x", "C\tC",  "S a\tb c"};
    // Kinds 12 to 15, a quarter of the lines, come from the odd list. The other twelve fall evenly
    // on the six cases below, two each.
    size_t kind = pick(16);
    if (kind >= 12) return odd[pick(sizeof odd / sizeof odd[0])];
    switch (kind % 6) {
    case 0:
      return "S " + key() + " " + std::string(1 + pick(3), 'v');
    case 1:
      return "G " + key();
    case 2:
      return "D " + key();
    case 3:
      return "C";
    case 4:
      return "K";
    default:
      // The length is 32 or 33, the longest allowed or one byte more, as the value of an S or the
      // key of a G.
      return (pick(2) ? "S " + key() + " " : "G ") + std::string(32 + pick(2), 'z');
    }
  }
  std::string workload() {
    // Repeats are weights: seven of the twelve entries are a plain 0 or 1, so most workloads get
    // past the mode line and test their operations.
    static const char *modes[] = {"0", "1", "1", "0", "x", "1 2", "", " 1", "-1", "0", "1", "1"};
    std::string w = modes[pick(sizeof modes / sizeof modes[0])];
    w += "\n";
    size_t n = pick(7);
    for (size_t i = 0; i < n; i++) w += line() + "\n";
    // One workload in six loses its final newline. With an empty mode and no operations that
    // leaves an empty file.
    if (pick(6) == 0 && !w.empty()) w.pop_back();
    return w;
  }
  std::string answers(const std::string &w) {
    std::vector<std::string> a = model_answers(w);
    // Cases 0 to 5 change the model's answers, and the other ten of sixteen leave them right. An
    // added "0 0" is merely one answer too many, while a lost or malformed one can make the input
    // bad.
    switch (pick(16)) {
    case 0:
      if (!a.empty()) a.pop_back();
      break;
    case 1:
      a.push_back("0 0");
      break;
    case 2:
      if (!a.empty()) a[pick(a.size())] += " x";
      break;
    case 3:
      if (!a.empty()) a[pick(a.size())] = "1 1 " + std::string(33, 'q');
      break;
    case 4:
      if (!a.empty()) a[pick(a.size())] = "0 1";
      break;
    case 5:
      if (!a.empty()) a[pick(a.size())] = "1";
      break;
    default:
      break;
    }
    std::string out;
    for (const std::string &l : a) out += l + "\n";
    if (pick(20) == 0) out += "\n";
    return out;
  }
};

TEST(Kvlint, NeverDisagreesWithTheJudge) {
  int accepted = 0, judge_rejected = 0, checked = 0;
  auto check = [&](const std::string &w, const std::string &a) {
    LintResult r = lint_case("c.w", w, "c.a", a);
    std::string problems = lint(w, a), said;
    JudgeSays j = judge(w, a, &said);
    checked++;
    accepted += r.errors == 0;
    judge_rejected += j == JUDGE_BAD_INPUT;
    // The demand runs one way: a case without errors must be read as its lines say and must run.
    // An error on a case the judge does run is allowed, since the judge may read it otherwise than
    // it is written.
    if (r.errors == 0) {
      EXPECT_EQ(judge_reading(w), line_reading(w)) << "warnings only, but the judge reads the "
                                                      "lines otherwise:\n"
                                                   << w << "--\n"
                                                   << problems;
      EXPECT_EQ(j, JUDGE_RAN) << "kvlint accepts what the judge rejects:\n"
                              << w << "--\n"
                              << a << "--\n"
                              << said;
    }
    if (j == JUDGE_BAD_INPUT) {
      EXPECT_GT(r.errors, 0u) << "the judge rejects what kvlint accepts:\n"
                              << w << "--\n"
                              << a << "--\n"
                              << said;
    }
  };
  for (const Row &r : rows()) check(r.w, r.a);
  CaseMaker make(20261231);
  for (int i = 0; i < 400; i++) {
    std::string w = make.workload();
    check(w, make.answers(w));
  }
  // Both sides of the rule are exercised, not only one.
  EXPECT_GT(accepted, checked / 8);
  // Guards against a generator that yields almost nothing broken: with 400 random cases plus the
  // table, more than 100 must be rejected for the agreement to mean much.
  EXPECT_GT(judge_rejected, checked / 4);
}

// The program streams the files; the rows, from files, give the lines that
// the library gives from memory, with --answers too.
TEST(Kvlint, TheProgramReadsFilesAsTheLibraryReadsMemory) {
  TempDir dir;
  LintOptions model;
  model.answers = true;
  for (const Row &r : rows()) {
    write_file(dir / "c.w", r.w);
    write_file(dir / "c.a", r.a);
    for (bool answers : {false, true}) {
      std::string want;
      // The library gets the same full paths the program will use, because each problem line
      // begins with the file name and the outputs are compared whole.
      for (const LintProblem &p :
           lint_case(dir / "c.w", r.w, dir / "c.a", r.a, answers ? model : LintOptions()).problems)
        want += format_problem(p) + "\n";
      std::vector<std::string> argv = {KVLINT, dir / "c"};
      // The option goes in after the program name and before the case, which is named without .w
      // or .a.
      if (answers) argv.insert(argv.begin() + 1, "--answers");
      Proc p = run(argv);
      EXPECT_EQ(p.out, want) << r.what << (answers ? " --answers" : "");
    }
  }
}

TEST(Kvlint, ProgramExitStatusAndMessages) {
  TempDir dir;
  write_file(dir / "good.w", "1\nS a b\nG a\n");
  write_file(dir / "good.a", "0 0\n1 1 b\n");
  write_file(dir / "bad.w", "1\nS a b\nQ\n");
  write_file(dir / "bad.a", "0 0\n");
  // A case may be named by its prefix or by its .w file; both forms are given here for the same
  // case.
  Proc p = run({KVLINT, dir / "good", dir / "good.w"});
  EXPECT_EQ(p.exit_code(), 0);
  EXPECT_EQ(p.out, "");
  p = run({KVLINT, dir / "good", dir / "bad"});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_EQ(p.out, dir / "bad.w" + ":3:1: error: unknown op letter 'Q' (S, G, D, C or K)\n");
  // Warnings leave the exit status alone unless --strict; --answers adds
  // the model's answers.
  write_file(dir / "crlf.w", "1\r\nS a b\r\nG a\r\n");
  // The value "c" is well formed but not what the model answers, so this case has only warnings
  // until --answers is given.
  write_file(dir / "crlf.a", "0 0\r\n1 1 c\r\n");
  p = run({KVLINT, dir / "crlf"});
  EXPECT_EQ(p.exit_code(), 0) << p.out;
  EXPECT_EQ(p.out.rfind(dir / "crlf.w" + ":1:2: warning: carriage return", 0), 0u) << p.out;
  EXPECT_EQ(run({KVLINT, "--strict", dir / "crlf"}).exit_code(), 1);
  p = run({KVLINT, "--answers", dir / "good", dir / "crlf"});
  EXPECT_EQ(p.exit_code(), 1) << p.out;
  EXPECT_NE(p.out.find(dir / "crlf.a" + ":2:1: error: request 1 (G 'a'): the model answers res 1 "
                                        "with value \"b$$$"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(run({KVLINT, "--frobnicate", dir / "good"}).exit_code(), 2);
  // A file that cannot be read is reported on standard output like a problem in the case, with
  // status 1; status 2 is for wrong usage, such as an unknown option or no case at all.
  p = run({KVLINT, dir / "none"});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_NE(p.out.find(dir / "none.w" + ": cannot read: No such file or directory"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(run({KVLINT}).exit_code(), 2);
}

} // namespace
