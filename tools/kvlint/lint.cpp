// lint.cpp -- the checks of lint.h.
//
// Each file is read twice, as a stream.  The judge pass runs the judge's own
// readers over it, as the judge does, and notes where they would stop.  The
// line pass asks for one op or one answer per line, in the layout that kvgen
// writes, and says where each line departs from it: a departure that makes
// the judge read something else than the line says is an error, one that
// the judge reads as the line says is a warning, unless the judge stops on
// that very line.  Where the judge stops on a line the line pass finds
// nothing wrong with, the judge's reason is the error; that is what keeps the
// lint from ever passing a case the judge rejects.
#include "lint.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/escape.h"
#include "judge_lib.h"
#include "model.h"

namespace {

const size_t MAX_PER_FILE = 20;   // problems listed per file; the rest are counted
const size_t LINE_KEEP = 1 << 20; // bytes of one line that are looked at
const size_t CHUNK = 1 << 16;     // the read size of every pass
const size_t SWAP_LOOK = 100;     // lines looked at to tell the two files apart

// ---------------------------------------------------------------- reading

// A file's bytes, from memory or from a file opened anew for each pass.  A
// file that cannot be read twice (a pipe) is kept whole in memory.
struct Bytes {
  const std::string *mem = nullptr;
  std::string path;
  std::string owned;
  int fd = -1;
  size_t mem_at = 0;

  ~Bytes() { close(); }
  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  bool open(std::string *error) {
    mem_at = 0;
    if (mem) return true;
    close();
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) < 0) {
      *error = path + ": cannot read: " + strerror(errno);
      return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    char buf[CHUNK];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *error = path + ": cannot read: " + strerror(errno);
        return false;
      }
      if (n == 0) break;
      owned.append(buf, (size_t)n);
    }
    close();
    mem = &owned;
    return true;
  }
  ssize_t read(char *buf, size_t n) {
    if (mem) {
      size_t k = std::min(n, mem->size() - mem_at);
      memcpy(buf, mem->data() + mem_at, k);
      mem_at += k;
      return (ssize_t)k;
    }
    for (;;) {
      ssize_t k = ::read(fd, buf, n);
      if (k >= 0 || errno != EINTR) return k;
    }
  }
};

// The judge's readers over a file, with the offset of the next byte.
struct JudgeInput {
  Bytes *bytes;
  InputSource in;
  char buf[CHUNK];

  explicit JudgeInput(Bytes *b) : bytes(b) {
    if (b->mem)
      input_from_memory(&in, b->mem->data(), b->mem->size());
    else
      input_from_fd(&in, b->fd, buf, sizeof buf);
  }
  size_t offset() const {
    if (bytes->mem) return (size_t)(in.cur - bytes->mem->data());
    off_t read_so_far = lseek(bytes->fd, 0, SEEK_CUR);
    return (size_t)read_so_far - (size_t)(in.end - in.cur);
  }
  // White space skipped, as every reader does first, so that offset() is
  // where the next token starts.
  void skip_space() {
    int c;
    while ((c = input_getc(&in)) >= 0 && (c == ' ' || (c >= '\t' && c <= '\r'))) {}
    if (c >= 0) in.cur--; // the byte is still in the buffer
  }
};

struct Line {
  std::string text; // the bytes before the newline, at most LINE_KEEP of them
  size_t len = 0;   // all the bytes before the newline
  size_t start = 0; // offset of the first byte
  bool newline = false;
  size_t number = 0; // from 1
};

class LineReader {
public:
  explicit LineReader(Bytes *b) : bytes_(b) {}
  int error = 0; // errno of a failed read

  bool next(Line *l) {
    l->text.clear();
    l->len = 0;
    l->start = offset_;
    l->newline = false;
    bool any = false;
    for (;;) {
      if (at_ == have_) {
        if (done_) break;
        ssize_t n = bytes_->read(buf_, sizeof buf_);
        if (n <= 0) {
          if (n < 0) error = errno;
          done_ = true;
          break;
        }
        at_ = 0;
        have_ = (size_t)n;
      }
      any = true;
      const char *p = buf_ + at_;
      const char *nl = (const char *)memchr(p, '\n', have_ - at_);
      size_t take = nl ? (size_t)(nl - p) : have_ - at_;
      if (l->text.size() < LINE_KEEP) l->text.append(p, std::min(take, LINE_KEEP - l->text.size()));
      l->len += take;
      at_ += take;
      if (nl) {
        at_++;
        l->newline = true;
        break;
      }
    }
    if (!any) return false;
    offset_ += l->len + (l->newline ? 1 : 0);
    l->number = ++number_;
    return true;
  }

private:
  Bytes *bytes_;
  char buf_[CHUNK];
  size_t at_ = 0, have_ = 0, offset_ = 0, number_ = 0;
  bool done_ = false;
};

// ---------------------------------------------------------------- the line layout

struct Token {
  size_t col; // 0-based offset in the line
  std::string text;
};

// The judge's white space within a line; a newline ends the line.
bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::vector<Token> tokens(const std::string &s, size_t from = 0) {
  std::vector<Token> out;
  size_t i = from;
  while (i < s.size()) {
    while (i < s.size() && blank((unsigned char)s[i])) i++;
    size_t b = i;
    while (i < s.size() && !blank((unsigned char)s[i])) i++;
    if (i > b) out.push_back({b, s.substr(b, i - b)});
  }
  return out;
}

// A byte as a message shows it.
std::string show(unsigned char c) {
  if (c >= 0x21 && c < 0x7f) return std::string("'") + (char)c + "'";
  return c_escape_quoted(std::string(1, (char)c));
}

// A token as a message shows it: as it is when it is printable, else in
// quotes with C escapes; the first 40 bytes.
std::string show(const std::string &t) {
  std::string head = t.substr(0, 40);
  std::string more = t.size() > 40 ? "..." : "";
  if (plain_text(head)) return "'" + head + more + "'";
  return c_escape_quoted(head) + more;
}

bool is_number(const std::string &t) {
  size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); i++)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

bool is_op_line(const std::string &s) {
  if (s.empty() || !strchr("SGDCK", s[0]) || s[0] == '\0') return false;
  return s.size() == 1 || blank((unsigned char)s[1]);
}

// Problems of one line, before they are listed.
struct Found {
  size_t col;
  std::string text;
  LintSeverity severity;
};
using Finds = std::vector<Found>;

void check_token(Finds *f, const Token &t, const char *what) {
  if (t.text.size() > (size_t)KV_LEN)
    f->push_back({t.col + 1,
                  std::string(what) + " is " + std::to_string(t.text.size()) +
                      " bytes, over the limit of " + std::to_string(KV_LEN),
                  LINT_ERROR});
  size_t zero = t.text.find('\0');
  if (zero == std::string::npos) return;
  // Zero bytes at the end only are the token's own end; anything after a
  // zero byte is dropped by the judge.
  if (t.text.find_first_not_of('\0', zero) == std::string::npos && zero > 0) return;
  std::string kept = t.text.substr(0, zero);
  f->push_back({t.col + zero + 1,
                std::string("zero byte in the ") + what + ": the judge ends it there and reads " +
                    (kept.empty() ? std::string("it as empty") : show(kept)),
                LINT_WARNING});
}

void check_line_end(Finds *f, const Line &l) {
  size_t cr = l.text.find('\r');
  if (cr != std::string::npos)
    f->push_back({cr + 1, "carriage return (a CRLF line end?)", LINT_WARNING});
  if (!l.newline) f->push_back({l.len + 1, "no newline at the end of the file", LINT_WARNING});
}

// ---------------------------------------------------------------- listing

struct Report {
  Report(const std::string &f, LintResult *r) : file(f), result(r) {}
  std::string file;
  LintResult *result;
  size_t listed = 0, unlisted = 0;
  size_t errors = 0; // of this file
  LintProblem first_unlisted;

  void add(size_t line, const Found &f) {
    LintProblem p{file, line, f.col, f.text, f.severity};
    if (f.severity == LINT_ERROR) result->errors++, errors++;
    if (f.severity == LINT_WARNING) result->warnings++;
    if (listed < MAX_PER_FILE) {
      result->problems.push_back(p);
      listed++;
    } else if (unlisted++ == 0) {
      first_unlisted = p;
    }
  }
  void add(size_t line, size_t col, const std::string &text, LintSeverity s = LINT_ERROR) {
    add(line, Found{col, text, s});
  }
  void finish() {
    if (unlisted == 0) return;
    result->problems.push_back(
        {file, first_unlisted.line, first_unlisted.col,
         "... and " + std::to_string(unlisted) + " more problem" + (unlisted == 1 ? "" : "s"),
         LINT_NOTE});
  }
};

// The line's problems, listed; `stop` says the judge stops on this line
// (with its reason), which makes every problem there an error.
void list_line(Report *r, const Line &l, Finds *f, const char *stop, size_t stop_col) {
  if (stop) {
    for (Found &x : *f) x.severity = LINT_ERROR;
    if (f->empty()) f->push_back({stop_col, stop, LINT_ERROR});
  }
  for (const Found &x : *f) r->add(l.number, x);
}

bool on_line(const Line &l, size_t offset) {
  return offset >= l.start && offset <= l.start + l.len;
}

// ---------------------------------------------------------------- the workload

struct WorkloadView {
  size_t requests = 0;       // the requests the judge reads before it stops
  size_t stop_op = SIZE_MAX; // the number of the op it stops on, from 0
  size_t stop = SIZE_MAX;    // and its offset
  const char *why = nullptr; // and why
};

// The offset of a file's next byte costs a system call: it is taken only
// at the op numbered offset_at, which an earlier pass found.
bool judge_workload_pass(Bytes *b, WorkloadView *v, size_t offset_at, std::string *error) {
  if (!b->open(error)) return false;
  JudgeInput j(b);
  read_mode(&j.in);
  *v = WorkloadView();
  for (size_t n = 0;; n++) {
    if (n == offset_at) v->stop = j.offset();
    Operation op;
    read_operation(&j.in, &op);
    if (op.kind == OP_END) break;
    if (op.kind == OP_RESTART) continue;
    if (op.kind == OP_REQUEST) {
      v->requests++;
      continue;
    }
    v->stop_op = n;
    v->why = op.kind == OP_BAD_OP        ? "the judge stops here: not an op letter"
             : op.kind == OP_BAD_RESTART ? "the judge stops here: K must be followed by a newline"
             : op.kind == OP_BAD_CLEAR   ? "the judge stops here: C must be followed by a newline"
                                         : "the judge stops at this op: a token over 32 bytes";
    break;
  }
  if (j.in.error) {
    *error = b->path + ": cannot read: " + strerror(j.in.error);
    return false;
  }
  return true;
}

bool judge_workload(Bytes *b, WorkloadView *v, std::string *error) {
  if (!judge_workload_pass(b, v, SIZE_MAX, error)) return false;
  return v->stop_op == SIZE_MAX || judge_workload_pass(b, v, v->stop_op, error);
}

// The problems of one op line from column `from` (after leading blanks);
// true when it is a request.
bool op_line(Finds *f, const std::string &s, size_t from) {
  unsigned char op = (unsigned char)s[from];
  if (op == '\0' || !strchr("SGDCK", op)) {
    f->push_back({from + 1, "unknown op letter " + show(op) + " (S, G, D, C or K)", LINT_ERROR});
    return false;
  }
  if (op == 'C' || op == 'K') {
    if (s.size() > from + 1)
      f->push_back({from + 2,
                    std::string("bytes after ") + (char)op + ": a " + (char)op +
                        " line holds the letter alone",
                    LINT_ERROR});
    return op == 'C';
  }
  if (s.size() > from + 1 && !blank((unsigned char)s[from + 1])) {
    f->push_back({from + 2, std::string("no space after the op letter ") + (char)op, LINT_ERROR});
    return true;
  }
  std::vector<Token> t = tokens(s, from);
  size_t need = op == 'S' ? 3 : 2;
  if (t.size() < need)
    f->push_back({s.size() + 1,
                  t.size() == 1 ? "missing key: the judge takes the next word for it"
                                : "missing value: the judge takes the next word for it",
                  LINT_ERROR});
  for (size_t k = need; k < t.size(); k++)
    f->push_back({t[k].col + 1,
                  "extra token " + show(t[k].text) + ": the judge reads it as the next op",
                  LINT_ERROR});
  if (t.size() > 1) check_token(f, t[1], "key");
  if (t.size() > 2 && need == 3) check_token(f, t[2], "value");
  return true;
}

// The line pass of the workload; returns the requests its lines show.
size_t workload_lines(Report *r, Bytes *b, const WorkloadView &v, std::string *error) {
  if (!b->open(error)) return 0;
  LineReader lines(b);
  Line l;
  size_t requests = 0;
  if (!lines.next(&l)) {
    r->add(1, 1, "empty file: no mode line, no requests", LINT_WARNING);
    return 0;
  }
  do {
    Finds f;
    check_line_end(&f, l);
    size_t from = 0;
    while (from < l.text.size() && blank((unsigned char)l.text[from])) from++;
    if (l.number == 1) {
      std::vector<Token> mode = tokens(l.text);
      if (mode.empty()) {
        f.push_back({1, "mode line is empty: the judge takes mode 0 (plain)", LINT_WARNING});
      } else if (is_number(mode[0].text)) {
        if (mode.size() > 1)
          f.push_back({mode[1].col + 1,
                       "bytes after the mode number: " + show(mode[1].text) +
                           " (the judge reads them as an op)",
                       LINT_ERROR});
      } else if (is_op_line(l.text.substr(from))) {
        f.push_back({1, "no mode line: the judge takes mode 0 (plain)", LINT_WARNING});
        requests += op_line(&f, l.text, from);
      } else {
        f.push_back(
            {mode[0].col + 1, "mode line is not a number: " + show(mode[0].text), LINT_ERROR});
      }
    } else if (from == l.text.size()) {
      f.push_back({1, l.len == 0 ? "empty line" : "line holds only white space", LINT_WARNING});
    } else {
      if (from > 0) f.push_back({1, "line starts with white space", LINT_WARNING});
      requests += op_line(&f, l.text, from);
    }
    bool stop_here = v.why && r->errors == 0 && on_line(l, v.stop);
    list_line(r, l, &f, stop_here ? v.why : nullptr, v.stop - l.start + 1);
  } while (lines.next(&l));
  if (lines.error) *error = b->path + ": cannot read: " + strerror(lines.error);
  return requests;
}

// ---------------------------------------------------------------- the answers

struct AnswerView {
  size_t stop_i = SIZE_MAX;    // the answer where the judge runs out, or stops
  size_t differs_i = SIZE_MAX; // the first answer the model gives otherwise
  size_t stop = SIZE_MAX;      // the offset where the judge runs out, or stops
  std::string why;             // and why
  size_t differs = SIZE_MAX;   // the offset of the first answer the model gives otherwise
  std::string model_says;      // and what the model answers there
};

std::string describe_op(const Operation &op) {
  auto field = [](const char *f) {
    size_t n = KV_LEN;
    while (n > 0 && f[n - 1] == KV_FILLER) n--;
    return show(std::string(f, n));
  };
  if (op.op == 'C') return "C";
  if (op.op == 'S') return "S " + field(op.key) + " " + field(op.value);
  return std::string(1, op.op) + " " + field(op.key);
}

// The judge's reading of the answers to `requests` requests; with the
// model, each answer is compared with the model's answer.
// The offsets of the answers that an earlier pass found are taken in a
// second one: each costs a system call.
bool judge_answers_pass(Bytes *a, Bytes *w, size_t requests, bool model, AnswerView *v,
                        bool offsets, std::string *error) {
  if (!a->open(error)) return false;
  JudgeInput ja(a);
  JudgeInput *jw = nullptr;
  int mode = 0;
  if (model) {
    if (!w->open(error)) return false;
    jw = new JudgeInput(w);
    mode = read_mode(&jw->in);
  }
  kvmodel::WireStore store(mode != 0);
  for (size_t i = 0; i < requests; i++) {
    if (offsets && (i == v->stop_i || i == v->differs_i)) {
      ja.skip_space();
      (i == v->stop_i ? v->stop : v->differs) = ja.offset();
      if (i == v->stop_i) break;
    }
    int res, flag;
    AnswerStatus s = read_answer_head(&ja.in, &res, &flag);
    char value[KV_LEN + 1];
    if (s == ANSWER_OK && flag != 0) s = read_expected_value(&ja.in, value);
    if (s != ANSWER_OK) {
      v->stop_i = i;
      v->why = s == ANSWER_TOO_LONG ? "the judge stops here: an expected value over 32 bytes"
                                    : "the judge runs out of answers here, at request " +
                                          std::to_string(i + 1) + " of " + std::to_string(requests);
      break;
    }
    if (!jw || v->differs_i != SIZE_MAX) continue;
    Operation op;
    do read_operation(&jw->in, &op);
    while (op.kind == OP_RESTART && (store.restart(), true));
    if (op.kind != OP_REQUEST) {
      jw = (delete jw, nullptr);
      continue;
    }
    char got[KV_LEN];
    int want = store.apply(op.op, op.key, op.value, got);
    size_t len = flag != 0 ? strnlen(value, KV_LEN) : 0;
    if (want == res && memcmp(got, value, len) == 0) continue;
    v->differs_i = i;
    std::string field = std::string(got, KV_LEN);
    v->model_says = "request " + std::to_string(i) + " (" + describe_op(op) +
                    "): the model answers res " + std::to_string(want) + " with value " +
                    c_escape_quoted(field) + ", not " +
                    (want != res ? "res " + std::to_string(res)
                                 : "a value beginning " + c_escape_quoted(std::string(value, len)));
  }
  delete jw;
  if (ja.in.error) {
    *error = a->path + ": cannot read: " + strerror(ja.in.error);
    return false;
  }
  return true;
}

bool judge_answers(Bytes *a, Bytes *w, size_t requests, bool model, AnswerView *v,
                   std::string *error) {
  if (!judge_answers_pass(a, w, requests, model, v, false, error)) return false;
  if (v->stop_i == SIZE_MAX && v->differs_i == SIZE_MAX) return true;
  return judge_answers_pass(a, w, requests, false, v, true, error);
}

// The line pass of the answers; returns the answers its lines hold.
size_t answer_lines(Report *r, Bytes *b, const AnswerView &v, bool report_stop, size_t requests,
                    std::string *error) {
  if (!b->open(error)) return 0;
  LineReader lines(b);
  Line l;
  size_t answers = 0;
  Line last;
  while (lines.next(&l)) {
    Finds f;
    check_line_end(&f, l);
    std::vector<Token> t = tokens(l.text);
    const std::string &s = l.text;
    if (t.empty()) {
      f.push_back({1, l.len == 0 ? "empty line" : "line holds only white space", LINT_WARNING});
    } else {
      answers++;
      if (answers == requests + 1)
        f.push_back({t[0].col + 1,
                     "more answers than requests: the judge reads none from here on (" +
                         std::to_string(requests) + " requests)",
                     LINT_WARNING});
      if (!is_number(t[0].text)) {
        f.push_back({t[0].col + 1,
                     "res is not a number: " + show(t[0].text) + " (an answer is res flag [value])",
                     LINT_ERROR});
      } else if (t.size() < 2) {
        f.push_back({s.size() + 1, "missing flag after the res", LINT_ERROR});
      } else if (!is_number(t[1].text)) {
        f.push_back({t[1].col + 1, "flag is not a number: " + show(t[1].text), LINT_ERROR});
      } else {
        // The flag as the judge converts it.
        InputSource in;
        input_from_memory(&in, s.data(), s.size());
        int res = 0, flag = 0;
        read_answer_head(&in, &res, &flag);
        if (flag == 0) {
          for (size_t k = 2; k < t.size(); k++)
            f.push_back({t[k].col + 1,
                         "extra token " + show(t[k].text) + ": a flag of 0 takes no value",
                         LINT_ERROR});
        } else if (t.size() < 3) {
          f.push_back({s.size() + 1, "missing value after a nonzero flag", LINT_ERROR});
        } else {
          check_token(&f, t[2], "expected value");
          for (size_t k = 3; k < t.size(); k++)
            f.push_back({t[k].col + 1, "extra token " + show(t[k].text), LINT_ERROR});
        }
      }
    }
    bool stop_here = report_stop && r->errors == 0 && on_line(l, v.stop);
    if (on_line(l, v.differs) && r->errors == 0)
      f.push_back({v.differs - l.start + 1, v.model_says, LINT_ERROR});
    list_line(r, l, &f, stop_here ? v.why.c_str() : nullptr, v.stop - l.start + 1);
    last = l;
  }
  if (lines.error) *error = b->path + ": cannot read: " + strerror(lines.error);
  if (answers < requests) {
    size_t line = last.number + 1, col = 1;
    if (last.number > 0 && !last.newline) line = last.number, col = last.len + 1;
    r->add(line, col,
           "fewer answers than requests: " + std::to_string(answers) + " for " +
               std::to_string(requests) + " (the judge ends the run with Answer file EOF)");
  }
  return answers;
}

// ---------------------------------------------------------------- swapped files

std::vector<std::string> head_lines(Bytes *b, std::string *error) {
  std::vector<std::string> out;
  if (!b->open(error)) return out;
  LineReader lines(b);
  Line l;
  while (out.size() < SWAP_LOOK + 1 && lines.next(&l)) out.push_back(l.text.substr(0, 4096));
  return out;
}

// Answer files start "res flag"; workloads start with a lone number and go
// on with op letters.  Both at once means the two names were swapped.
bool looks_like_answers(const std::vector<std::string> &lines) {
  size_t look = std::min(lines.size(), SWAP_LOOK), hits = 0;
  for (size_t i = 0; i < look; i++) {
    std::vector<Token> t = tokens(lines[i]);
    hits += t.size() >= 2 && is_number(t[0].text) && is_number(t[1].text);
  }
  return look > 0 && 2 * hits >= look;
}

bool looks_like_workload(const std::vector<std::string> &lines) {
  if (lines.empty()) return false;
  std::vector<Token> first = tokens(lines[0]);
  if (first.size() != 1 || !is_number(first[0].text)) return false;
  size_t look = std::min(lines.size(), SWAP_LOOK + 1), hits = 0;
  for (size_t i = 1; i < look; i++) hits += is_op_line(lines[i]);
  return 2 * hits >= look - 1;
}

bool lint(Bytes *w, Bytes *a, const LintOptions &o, LintResult *out, std::string *error) {
  *out = LintResult();
  Report rw(w->path, out), ra(a->path, out);
  std::string werror, aerror;
  std::vector<std::string> wh = head_lines(w, &werror), ah = head_lines(a, &aerror);
  *error = werror + (werror.empty() || aerror.empty() ? "" : "\n") + aerror;
  if (!error->empty()) return false;
  if (looks_like_answers(wh) && looks_like_workload(ah)) {
    rw.add(1, 1,
           "this looks like an answer file, and " + a->path +
               " like a workload: are the two swapped?");
    return true;
  }
  WorkloadView wv;
  if (!judge_workload(w, &wv, error)) return false;
  size_t counted = workload_lines(&rw, w, wv, error);
  if (!error->empty()) return false;
  // When the workload is broken, the answers are held to the ops its lines show.
  bool workload_ok = rw.errors == 0;
  size_t requests = workload_ok ? wv.requests : counted;
  AnswerView av;
  if (!judge_answers(a, w, requests, o.answers && workload_ok, &av, error)) return false;
  answer_lines(&ra, a, av, true, requests, error);
  if (!error->empty()) return false;
  rw.finish();
  ra.finish();
  // The workload's problems first.
  std::stable_partition(out->problems.begin(), out->problems.end(),
                        [&](const LintProblem &p) { return p.file == w->path; });
  return true;
}

} // namespace

LintResult lint_case(const std::string &wname, const std::string &w, const std::string &aname,
                     const std::string &a, const LintOptions &options) {
  Bytes bw, ba;
  bw.mem = &w;
  bw.path = wname;
  ba.mem = &a;
  ba.path = aname;
  LintResult r;
  std::string error;
  lint(&bw, &ba, options, &r, &error);
  return r;
}

bool lint_files(const std::string &wname, const std::string &aname, const LintOptions &options,
                LintResult *out, std::string *error) {
  Bytes bw, ba;
  bw.path = wname;
  ba.path = aname;
  error->clear();
  return lint(&bw, &ba, options, out, error);
}

std::string format_problem(const LintProblem &p) {
  const char *kind = p.severity == LINT_ERROR     ? "error: "
                     : p.severity == LINT_WARNING ? "warning: "
                                                  : "";
  return p.file + ":" + std::to_string(p.line) + ":" + std::to_string(p.col) + ": " + kind + p.text;
}
