// kvlint_test.cpp -- kvlint's problems and positions, and its agreement with
// the real judge: what kvlint accepts the judge runs without a bad-input
// verdict, and what the judge rejects as bad input kvlint rejects.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "judge_lib.h"
#include "lint.h"
#include "messages.h"
#include "model.h"
#include "tools_test_util.h"

namespace {

std::string lint(const std::string &w, const std::string &a) {
  std::string out;
  for (const LintProblem &p : lint_case("c.w", w, "c.a", a)) out += format_problem(p) + "\n";
  return out;
}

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
      {"unknown op letter", "1\nS a b\nX q\n", "0 0\n", "c.w:3:1: unknown op letter 'X'"},
      {"lower-case op", "1\ns a b\n", "0 0\n", "c.w:2:1: unknown op letter 's'"},
      {"missing value", "1\nS a\nG a\n", "0 0\n1 0\n", "c.w:2:4: missing value"},
      {"missing key", "1\nG\n", "0 0\n", "c.w:2:2: missing key"},
      {"extra token", "1\nG a b\n", "0 0\n", "c.w:2:5: extra token 'b'"},
      {"op letter run on", "1\nSET a b\n", "0 0\n", "c.w:2:2: no space after the op letter S"},
      {"key over 32 bytes", "0\nG " + K33 + "\n", "0 0\n", "c.w:2:3: key is 33 bytes"},
      {"value over 32 bytes", "0\nS a " + K33 + "\n", "0 0\n", "c.w:2:5: value is 33 bytes"},
      {"K with trailing bytes", "1\nK x\n", "", "c.w:2:2: bytes after K"},
      {"C with trailing blank", "1\nC \n", "1 0\n", "c.w:2:2: bytes after C"},
      {"K at the end without newline", "1\nK", "", "c.w:2:2: no newline at the end of the file"},
      {"empty line after C", "1\nC\n\nG a\n", "1 0\n0 0\n", "c.w:3:1: empty line"},
      {"leading blank", "1\n G a\n", "0 0\n", "c.w:2:1: line starts with white space"},
      {"CRLF", "1\r\nG a\r\n", "0 0\r\n", "c.w:1:2: carriage return"},
      {"mode not a number", "x\nG a\n", "0 0\n", "c.w:1:1: mode line is not a number: 'x'"},
      {"mode with trailing bytes", "1 2\nG a\n", "0 0\n", "c.w:1:3: bytes after the mode number"},
      {"no mode line", "S a b\n", "0 0\n", "c.w:1:1: mode line is not a number: 'S'"},
      {"empty workload", "", "", "c.w:1:1: empty file"},
      {"fewer answers", "0\nG a\nG b\n", "0 0\n", "c.a:2:1: fewer answers than requests: 1 for 2"},
      {"more answers", "0\nG a\n", "0 0\n0 0\n", "c.a:2:1: more answers than requests: 2 for 1"},
      {"answer with a value after flag 0", "0\nG a\n", "0 0 x\n", "c.a:1:5: extra token 'x'"},
      {"answer without its value", "0\nG a\n", "0 1\n",
       "c.a:1:4: missing value after a nonzero flag"},
      {"answer without its flag", "0\nG a\n", "0\n", "c.a:1:2: missing flag"},
      {"answer res not a number", "0\nG a\n", "x 0\n", "c.a:1:1: res is not a number"},
      {"expected value over 32 bytes", "0\nG a\n", "0 1 " + K33 + "\n",
       "c.a:1:5: expected value is 33 bytes"},
      {"files swapped", "0 0\n1 1 xy\n1 0\n", "1\nS a xy\nG a\nK\n",
       "c.w:1:1: this looks like an answer file, and c.a like a workload"},
  };
  return r;
}

TEST(Kvlint, NamesEachProblemWithItsPosition) {
  for (const Row &r : rows()) {
    std::string got = lint(r.w, r.a);
    if (r.expect.empty()) {
      EXPECT_EQ(got, "") << r.what;
    } else {
      EXPECT_EQ(got.compare(0, r.expect.size(), r.expect), 0) << r.what << "\n" << got;
    }
  }
}

TEST(Kvlint, ListsEveryProblemAndCapsTheList) {
  std::string got = lint("1\nS a\nG b c\nK \n", "");
  EXPECT_NE(got.find("c.w:2:4: missing value"), std::string::npos) << got;
  EXPECT_NE(got.find("c.w:3:5: extra token 'c'"), std::string::npos) << got;
  EXPECT_NE(got.find("c.w:4:2: bytes after K"), std::string::npos) << got;
  std::string many = "0\n";
  for (int i = 0; i < 30; i++) many += "X\n";
  got = lint(many, "");
  EXPECT_NE(got.find("... and 10 more problems"), std::string::npos) << got;
}

// ---------------------------------------------------------------- agreement with the judge

enum JudgeSays { JUDGE_RAN, JUDGE_BAD_INPUT };

JudgeSays judge(const std::string &w, const std::string &a, std::string *said) {
  TempDir dir;
  write_file(dir / "c.w", w);
  write_file(dir / "c.a", a);
  Proc p = run({JUDGE, dir / "c.w", dir / "c.a", KVSERVER}, dir.path, 30);
  *said = p.out + p.err;
  if (WIFSIGNALED(p.status) && WTERMSIG(p.status) == SIGABRT &&
      p.err.find("Assertion `") != std::string::npos)
    return JUDGE_BAD_INPUT;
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
  kvmodel::WireStore store(read_mode(&in) != 0);
  std::vector<std::string> out;
  for (;;) {
    Operation op;
    read_operation(&in, &op);
    if (op.kind == OP_RESTART) {
      store.restart();
      continue;
    }
    if (op.kind != OP_REQUEST) return out;
    char got[KV_LEN];
    int res = store.apply(op.op, op.key, op.value, got);
    out.push_back(std::to_string(res) + " 1 " + std::string(got, KV_LEN));
  }
}

// Random cases of a few lines, many of them broken in one of the ways the
// judge's white-space rules make interesting.
struct CaseMaker {
  std::mt19937 rng;
  explicit CaseMaker(unsigned seed) : rng(seed) {}
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

  std::string key() { return std::string(1, "abc"[pick(3)]); }
  std::string line() {
    static const char *odd[] = {"X",    "K x", "C ",    "",      " G a",    "S a",   "G a b",
                                "G",    "S",   "K\r",   "G a\r", "SET a b", "s a b", "D a  ",
                                "G\ta", "0 0", "1 1 x", "C\tC",  "S a\tb c"};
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
      return (pick(2) ? "S " + key() + " " : "G ") + std::string(32 + pick(2), 'z');
    }
  }
  std::string workload() {
    static const char *modes[] = {"0", "1", "1", "0", "x", "1 2", "", " 1", "-1", "0", "1", "1"};
    std::string w = modes[pick(sizeof modes / sizeof modes[0])];
    w += "\n";
    size_t n = pick(7);
    for (size_t i = 0; i < n; i++) w += line() + "\n";
    if (pick(6) == 0 && !w.empty()) w.pop_back();
    return w;
  }
  std::string answers(const std::string &w) {
    std::vector<std::string> a = model_answers(w);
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
    std::string problems = lint(w, a), said;
    JudgeSays j = judge(w, a, &said);
    checked++;
    accepted += problems.empty();
    judge_rejected += j == JUDGE_BAD_INPUT;
    if (problems.empty()) {
      EXPECT_EQ(j, JUDGE_RAN) << "kvlint accepts what the judge rejects:\n"
                              << w << "--\n"
                              << a << "--\n"
                              << said;
    }
    if (j == JUDGE_BAD_INPUT) {
      EXPECT_NE(problems, "") << "the judge rejects what kvlint accepts:\n"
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
  EXPECT_GT(judge_rejected, checked / 4);
}

TEST(Kvlint, ProgramExitStatusAndMessages) {
  TempDir dir;
  write_file(dir / "good.w", "1\nS a b\nG a\n");
  write_file(dir / "good.a", "0 0\n1 1 b\n");
  write_file(dir / "bad.w", "1\nS a b\nQ\n");
  write_file(dir / "bad.a", "0 0\n");
  Proc p = run({KVLINT, dir / "good", dir / "good.w"});
  EXPECT_EQ(p.exit_code(), 0);
  EXPECT_EQ(p.out, "");
  p = run({KVLINT, dir / "good", dir / "bad"});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_EQ(p.out, dir / "bad.w" + ":3:1: unknown op letter 'Q' (S, G, D, C or K)\n");
  p = run({KVLINT, dir / "none"});
  EXPECT_EQ(p.exit_code(), 1);
  EXPECT_NE(p.out.find(dir / "none.w" + ": cannot read: No such file or directory"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(run({KVLINT}).exit_code(), 2);
}

} // namespace
