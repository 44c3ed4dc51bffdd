// lint.cpp -- the checks of lint.h.
//
// Two passes over each file.  The line pass asks for kvgen's layout, one op
// or answer per line, and says where each line departs from it.  The reader
// pass runs the judge's own readers over the whole file, as the judge does;
// it can only find something when the line pass found nothing, and then it
// reports what the judge would stop on.  That second pass is what keeps the
// lint from ever accepting a case the judge rejects.
#include "lint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "judge_lib.h"

namespace {

const size_t MAX_PER_FILE = 20; // problems listed per file; the rest are counted

struct Line {
  size_t start; // offset of the first byte
  size_t len;   // bytes before the newline
  bool newline; // ends with a newline (else it is the file's last bytes)
};

struct Token {
  size_t col; // 0-based offset in the line
  std::string text;
};

// The judge's white space within a line; a newline ends the line.
bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::vector<Line> split_lines(const std::string &s) {
  std::vector<Line> lines;
  size_t at = 0;
  while (at < s.size()) {
    size_t nl = s.find('\n', at);
    if (nl == std::string::npos) {
      lines.push_back({at, s.size() - at, false});
      break;
    }
    lines.push_back({at, nl - at, true});
    at = nl + 1;
  }
  return lines;
}

std::vector<Token> tokens(const std::string &s, const Line &l) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < l.len) {
    while (i < l.len && blank((unsigned char)s[l.start + i])) i++;
    size_t b = i;
    while (i < l.len && !blank((unsigned char)s[l.start + i])) i++;
    if (i > b) out.push_back({b, s.substr(l.start + b, i - b)});
  }
  return out;
}

// A byte as a message shows it.
std::string show(unsigned char c) {
  char buf[16];
  if (c >= 0x21 && c < 0x7f)
    snprintf(buf, sizeof buf, "'%c'", c);
  else
    snprintf(buf, sizeof buf, "byte 0x%02x", c);
  return buf;
}

// A token as a message shows it: printable bytes as they are, up to 40.
std::string show(const std::string &t) {
  std::string out = "'";
  for (size_t i = 0; i < t.size() && i < 40; i++) {
    unsigned char c = (unsigned char)t[i];
    if (c >= 0x20 && c < 0x7f) {
      out += (char)c;
    } else {
      char buf[8];
      snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out + (t.size() > 40 ? "...'" : "'");
}

bool is_number(const std::string &t) {
  size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); i++)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

bool is_op_line(const std::string &s, const Line &l) {
  if (l.len == 0 || !strchr("SGDCK", s[l.start]) || s[l.start] == '\0') return false;
  return l.len == 1 || blank((unsigned char)s[l.start + 1]);
}

// Problems collected for one file, with the line they are on.
struct Report {
  std::string file;
  std::vector<LintProblem> problems;
  void add(size_t line, size_t col, const std::string &text) {
    problems.push_back({file, line, col, text});
  }
};

// The line and column of a byte offset.
void position(const std::vector<Line> &lines, size_t offset, size_t *line, size_t *col) {
  size_t i = 0;
  while (i + 1 < lines.size() && lines[i + 1].start <= offset) i++;
  *line = i + 1;
  *col = lines.empty() ? 1 : offset - lines[i].start + 1;
}

void check_token(Report *r, size_t line, const Token &t, const char *what) {
  if (t.text.size() > (size_t)KV_LEN)
    r->add(line, t.col + 1,
           std::string(what) + " is " + std::to_string(t.text.size()) +
               " bytes, over the limit of " + std::to_string(KV_LEN));
  size_t zero = t.text.find('\0');
  if (zero != std::string::npos)
    r->add(line, t.col + zero + 1,
           std::string("zero byte in the ") + what + ": the judge ends it there");
}

void check_line_end(Report *r, const std::string &s, const Line &l, size_t line) {
  const char *cr = (const char *)memchr(s.data() + l.start, '\r', l.len);
  if (cr) r->add(line, (size_t)(cr - s.data() - l.start) + 1, "carriage return (a CRLF line end?)");
  if (!l.newline) r->add(line, l.len + 1, "no newline at the end of the file");
}

// The workload's line pass; returns the requests it counts.
size_t workload_lines(Report *r, const std::string &w, const std::vector<Line> &lines) {
  size_t requests = 0;
  if (lines.empty()) {
    r->add(1, 1, "empty file: no mode line");
    return 0;
  }
  std::vector<Token> mode = tokens(w, lines[0]);
  if (mode.empty())
    r->add(1, 1, "mode line is empty: it must be a number (0 plain, 1 durable)");
  else if (!is_number(mode[0].text))
    r->add(1, mode[0].col + 1, "mode line is not a number: " + show(mode[0].text));
  else if (mode.size() > 1)
    r->add(1, mode[1].col + 1, "bytes after the mode number: " + show(mode[1].text));
  check_line_end(r, w, lines[0], 1);
  for (size_t i = 1; i < lines.size(); i++) {
    const Line &l = lines[i];
    size_t n = i + 1;
    check_line_end(r, w, l, n);
    if (l.len == 0) {
      r->add(n, 1, "empty line");
      continue;
    }
    unsigned char op = (unsigned char)w[l.start];
    if (blank(op)) {
      r->add(n, 1, "line starts with white space");
      continue;
    }
    if (op == '\0' || !strchr("SGDCK", op)) {
      r->add(n, 1, "unknown op letter " + show(op) + " (S, G, D, C or K)");
      continue;
    }
    if (op == 'C' || op == 'K') {
      if (op == 'C') requests++;
      if (l.len > 1)
        r->add(n, 2,
               std::string("bytes after ") + (char)op + ": a " + (char)op +
                   " line holds the letter alone");
      continue;
    }
    requests++;
    if (l.len > 1 && !blank((unsigned char)w[l.start + 1])) {
      r->add(n, 2, std::string("no space after the op letter ") + (char)op);
      continue;
    }
    std::vector<Token> t = tokens(w, l);
    size_t need = op == 'S' ? 3 : 2;
    if (t.size() < need) r->add(n, l.len + 1, t.size() == 1 ? "missing key" : "missing value");
    for (size_t k = need; k < t.size(); k++)
      r->add(n, t[k].col + 1, "extra token " + show(t[k].text));
    if (t.size() > 1) check_token(r, n, t[1], "key");
    if (t.size() > 2 && need == 3) check_token(r, n, t[2], "value");
  }
  return requests;
}

// The judge's reading of the whole workload; true when it would run it.
// Reports only when the line pass found nothing, so that the problem is
// never listed twice.
bool workload_reader(Report *r, const std::string &w, const std::vector<Line> &lines, bool quiet,
                     size_t *requests) {
  InputSource in;
  input_from_memory(&in, w.data(), w.size());
  read_mode(&in);
  *requests = 0;
  for (;;) {
    size_t at = (size_t)(in.cur - w.data());
    Operation op;
    read_operation(&in, &op);
    const char *why = nullptr;
    switch (op.kind) {
    case OP_END:
      return true;
    case OP_RESTART:
      continue;
    case OP_REQUEST:
      ++*requests;
      continue;
    case OP_BAD_OP:
      why = "the judge stops here: not an op letter";
      break;
    case OP_BAD_RESTART:
      why = "the judge stops here: K must be followed by a newline";
      break;
    case OP_BAD_CLEAR:
      why = "the judge stops here: C must be followed by a newline";
      break;
    case OP_TOO_LONG:
      why = "the judge stops at this op: a token over 32 bytes";
      break;
    }
    if (!quiet) {
      size_t line, col;
      position(lines, at, &line, &col);
      r->add(line, col, why);
    }
    return false;
  }
}

// The answers' line pass; returns the answer lines it counts.
size_t answer_lines(Report *r, const std::string &a, const std::vector<Line> &lines) {
  for (size_t i = 0; i < lines.size(); i++) {
    const Line &l = lines[i];
    size_t n = i + 1;
    check_line_end(r, a, l, n);
    std::vector<Token> t = tokens(a, l);
    if (t.empty()) {
      r->add(n, 1, "empty line: an answer is res flag [value]");
      continue;
    }
    if (!is_number(t[0].text)) {
      r->add(n, t[0].col + 1,
             "res is not a number: " + show(t[0].text) + " (an answer is res flag [value])");
      continue;
    }
    if (t.size() < 2) {
      r->add(n, l.len + 1, "missing flag after the res");
      continue;
    }
    if (!is_number(t[1].text)) {
      r->add(n, t[1].col + 1, "flag is not a number: " + show(t[1].text));
      continue;
    }
    // The flag as the judge converts it.
    InputSource in;
    input_from_memory(&in, a.data() + l.start, l.len);
    int res = 0, flag = 0;
    read_answer_head(&in, &res, &flag);
    if (flag == 0) {
      for (size_t k = 2; k < t.size(); k++)
        r->add(n, t[k].col + 1, "extra token " + show(t[k].text) + ": a flag of 0 takes no value");
      continue;
    }
    if (t.size() < 3) {
      r->add(n, l.len + 1, "missing value after a nonzero flag");
      continue;
    }
    check_token(r, n, t[2], "expected value");
    for (size_t k = 3; k < t.size(); k++) r->add(n, t[k].col + 1, "extra token " + show(t[k].text));
  }
  return lines.size();
}

// The judge's reading of the answers to `requests` requests.
bool answer_reader(Report *r, const std::string &a, const std::vector<Line> &lines, bool quiet,
                   size_t requests) {
  InputSource in;
  input_from_memory(&in, a.data(), a.size());
  for (size_t i = 0; i < requests; i++) {
    size_t at = (size_t)(in.cur - a.data());
    int res, flag;
    AnswerStatus s = read_answer_head(&in, &res, &flag);
    char value[KV_LEN + 1];
    if (s == ANSWER_OK && flag != 0) s = read_expected_value(&in, value);
    if (s == ANSWER_OK) continue;
    if (!quiet) {
      size_t line, col;
      position(lines, at, &line, &col);
      r->add(line, col,
             s == ANSWER_TOO_LONG ? "the judge stops here: an expected value over 32 bytes"
                                  : "the judge runs out of answers here, at request " +
                                        std::to_string(i + 1) + " of " + std::to_string(requests));
    }
    return false;
  }
  return true;
}

// Answer files start "res flag"; workloads start with a lone number and go
// on with op letters.  Both at once means the two names were swapped.
bool looks_like_answers(const std::string &s, const std::vector<Line> &lines) {
  size_t look = std::min<size_t>(lines.size(), 100), hits = 0;
  for (size_t i = 0; i < look; i++) {
    std::vector<Token> t = tokens(s, lines[i]);
    hits += t.size() >= 2 && is_number(t[0].text) && is_number(t[1].text);
  }
  return look > 0 && 2 * hits >= look;
}

bool looks_like_workload(const std::string &s, const std::vector<Line> &lines) {
  if (lines.empty()) return false;
  std::vector<Token> first = tokens(s, lines[0]);
  if (first.size() != 1 || !is_number(first[0].text)) return false;
  size_t look = std::min<size_t>(lines.size(), 101), hits = 0;
  for (size_t i = 1; i < look; i++) hits += is_op_line(s, lines[i]);
  return 2 * hits >= look - 1;
}

void keep_first(Report *r) {
  if (r->problems.size() <= MAX_PER_FILE) return;
  size_t more = r->problems.size() - MAX_PER_FILE;
  LintProblem last = r->problems[MAX_PER_FILE];
  r->problems.resize(MAX_PER_FILE);
  r->add(last.line, last.col,
         "... and " + std::to_string(more) + " more problem" + (more == 1 ? "" : "s"));
}

} // namespace

std::vector<LintProblem> lint_case(const std::string &wname, const std::string &w,
                                   const std::string &aname, const std::string &a) {
  std::vector<Line> wl = split_lines(w), al = split_lines(a);
  Report rw{wname, {}}, ra{aname, {}};
  if (looks_like_answers(w, wl) && looks_like_workload(a, al)) {
    rw.add(1, 1,
           "this looks like an answer file, and " + aname +
               " like a workload: are the two swapped?");
    return rw.problems;
  }
  size_t counted = workload_lines(&rw, w, wl);
  size_t requests = counted;
  bool line_clean = rw.problems.empty();
  workload_reader(&rw, w, wl, !line_clean, &requests);
  // When the workload is broken, the answers are held to the ops its lines show.
  if (!line_clean) requests = counted;
  size_t answers = answer_lines(&ra, a, al);
  bool answers_clean = ra.problems.empty();
  if (answers < requests) {
    size_t line = al.size() + 1, col = 1;
    if (!al.empty() && !al.back().newline) line = al.size(), col = al.back().len + 1;
    ra.add(line, col,
           "fewer answers than requests: " + std::to_string(answers) + " for " +
               std::to_string(requests));
  } else if (answers > requests) {
    ra.add(requests + 1, 1,
           "more answers than requests: " + std::to_string(answers) + " for " +
               std::to_string(requests));
  }
  answer_reader(&ra, a, al, !(answers_clean && answers == requests), requests);
  keep_first(&rw);
  keep_first(&ra);
  std::vector<LintProblem> all = rw.problems;
  all.insert(all.end(), ra.problems.begin(), ra.problems.end());
  return all;
}

std::string format_problem(const LintProblem &p) {
  return p.file + ":" + std::to_string(p.line) + ":" + std::to_string(p.col) + ": " + p.text;
}
