// points.cpp -- what a board's cases are worth (--points), the ranking of
// its servers, and the server-by-case matrix of --matrix.
//
// A points file, one rule a line:
//   GLOB POINTS                  the case is worth POINTS when it passes
//   GLOB POINTS FULL_US ZERO_US  a performance case: a pass earns POINTS at
//                                or under FULL_US us/op, none at or over
//                                ZERO_US, and linearly between
// The first rule whose glob matches a case prices it; a case that none
// matches is worth nothing.  Blank lines and lines starting with # are
// skipped, and # after a blank starts a comment.
#include "suite.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fnmatch.h>

static const size_t POINTS_LINE_MAX = 4096;
static const size_t MAX_RULES = 4096;
static const double MAX_POINTS = 1e6;

bool figure_of(const std::string &text, double *v) {
  if (text.empty()) return false;
  char *end = nullptr;
  errno = 0;
  double x = strtod(text.c_str(), &end);
  if (*end || errno || !std::isfinite(x)) return false;
  *v = x;
  return true;
}

static bool number_word(const std::string &w, double lo, double hi, double *v) {
  // Plain decimals only: no "inf", "nan", hex or exponents in a grade book.
  if (w.empty() || w.find_first_not_of("0123456789.") != std::string::npos) return false;
  return figure_of(w, v) && *v >= lo && *v <= hi;
}

std::string read_points_file(const char *path, Points *points) {
  FILE *f = fopen(path, "r");
  if (!f) return std::string(path) + ": " + strerror(errno);
  points->given = true;
  points->rules.clear();
  char buf[POINTS_LINE_MAX + 2];
  int line_no = 0;
  std::string why;
  while (why.empty() && fgets(buf, sizeof buf, f)) {
    line_no++;
    std::string where = std::string(path) + ":" + std::to_string(line_no) + ": ";
    size_t n = strlen(buf);
    if (n == sizeof buf - 1 && buf[n - 1] != '\n') {
      why = where + "line longer than " + std::to_string(POINTS_LINE_MAX) + " bytes";
      break;
    }
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= n; i++) {
      char c = i < n ? buf[i] : ' ';
      if (c == '#' && word.empty()) break;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    if (words.empty()) continue;
    if (words.size() != 2 && words.size() != 4) {
      why = where + "expected GLOB POINTS, or GLOB POINTS FULL_US ZERO_US";
      break;
    }
    PointRule r;
    r.glob = words[0];
    if (!number_word(words[1], 0, MAX_POINTS, &r.points)) {
      why = where + "points '" + words[1] + "' are not a number within 0..1000000";
      break;
    }
    if (words.size() == 4) {
      r.performance = true;
      if (!number_word(words[2], 0, 1e12, &r.full_us) ||
          !number_word(words[3], 0, 1e12, &r.zero_us) || r.full_us >= r.zero_us) {
        why = where + "the us/op bounds '" + words[2] + " " + words[3] +
              "' must be numbers, the first under the second";
        break;
      }
    }
    if (points->rules.size() == MAX_RULES) {
      why = where + "more than " + std::to_string(MAX_RULES) + " rules";
      break;
    }
    points->rules.push_back(r);
  }
  if (why.empty() && ferror(f)) why = std::string(path) + ": " + strerror(errno);
  fclose(f);
  if (why.empty() && points->rules.empty()) why = std::string(path) + ": no rule in it";
  return why;
}

const PointRule *points_rule(const Points &p, const std::string &kase) {
  for (const PointRule &r : p.rules)
    if (fnmatch(r.glob.c_str(), kase.c_str(), 0) == 0) return &r;
  return nullptr;
}

double case_max_points(const Points &p, const std::string &kase) {
  if (!p.given) return 1;
  const PointRule *r = points_rule(p, kase);
  return r ? r->points : 0;
}

bool performance_case(const Points &p, const std::string &kase) {
  const PointRule *r = p.given ? points_rule(p, kase) : nullptr;
  return r && r->performance;
}

double case_points(const Points &p, const std::string &kase, const Outcome &o) {
  if (o.verdict != CLASS_PASS) return 0;
  if (!p.given) return 1;
  const PointRule *r = points_rule(p, kase);
  if (!r) return 0;
  if (!r->performance) return r->points;
  double us;
  if (!figure_of(o.us_per_op, &us)) return 0;
  if (us <= r->full_us) return r->points;
  if (us >= r->zero_us) return 0;
  return r->points * (r->zero_us - us) / (r->zero_us - r->full_us);
}

std::vector<std::string> points_warnings(const Points &p, const std::vector<std::string> &cases) {
  std::vector<std::string> out;
  if (!p.given) return out;
  for (const std::string &c : cases)
    if (!points_rule(p, c))
      out.push_back("no rule of --points matches case " + c + ": it is worth 0");
  for (const PointRule &r : p.rules) {
    bool used = false;
    for (const std::string &c : cases) used = used || points_rule(p, c) == &r;
    if (!used) out.push_back("the --points rule '" + r.glob + "' prices no case");
  }
  return out;
}

// Scores are compared at a hundredth of a point: linear points of two
// servers a rounding apart are the same score on the board.
static long long score_key(double score) { return std::llround(score * 100); }

std::vector<int> board_ranks(const Board &b, const std::vector<BoardRow> &rows) {
  (void)b;
  auto before = [&](size_t x, size_t y) {
    const BoardRow &a = rows[x], &c = rows[y];
    if (score_key(a.score) != score_key(c.score)) return score_key(a.score) > score_key(c.score);
    if (a.has_speed != c.has_speed) return a.has_speed;
    if (a.has_speed && a.speed_us_per_op != c.speed_us_per_op)
      return a.speed_us_per_op < c.speed_us_per_op;
    return false;
  };
  std::vector<int> ranks(rows.size(), 1);
  for (size_t s = 0; s < rows.size(); s++)
    for (size_t t = 0; t < rows.size(); t++)
      if (before(t, s)) ranks[s]++;
  return ranks;
}

std::vector<size_t> rank_order(const std::vector<int> &ranks) {
  std::vector<size_t> order(ranks.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t x, size_t y) { return ranks[x] < ranks[y]; });
  return order;
}

void write_matrix_csv(FILE *f, const Board &b) {
  std::vector<BoardRow> rows;
  for (size_t s = 0; s < b.servers.size(); s++) rows.push_back(board_row(b, s));
  std::vector<int> ranks = board_ranks(b, rows);
  // A byte order mark first: without it a spreadsheet takes the file for
  // its local 8-bit code page and garbles names that are not ASCII.
  fputs("\xef\xbb\xbfserver,rank,score,passed,cases", f);
  for (const std::string &c : b.cases) {
    fputc(',', f);
    csv_field(f, c);
  }
  // Spreadsheets take CRLF rows as the format asks, and so do readers of it.
  fputs("\r\n", f);
  for (size_t s = 0; s < b.servers.size(); s++) {
    csv_field(f, b.servers[s].name);
    fprintf(f, ",%d,%.2f,%d,%d", ranks[s], rows[s].score, rows[s].passed, rows[s].run);
    for (size_t c = 0; c < b.cases.size(); c++) {
      fputc(',', f);
      const Cell &cell = b.at(s, c);
      if (!cell.wanted) continue;
      const Outcome &o = cell.result;
      std::string text = CLASS_NAME[o.verdict];
      double us;
      if (o.verdict == CLASS_PASS && figure_of(o.us_per_op, &us)) text += " " + o.us_per_op;
      if (o.flaky) text += " (flaky)";
      csv_field(f, text);
    }
    fputs("\r\n", f);
  }
}
