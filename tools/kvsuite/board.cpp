// board.cpp -- the scoreboard of many servers over one ladder of cases: the
// table, CSV and JSON, and the join of shards' JSON into one board.
#include "suite.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#ifndef KVPROOF_VERSION
// A build that does not define the version still compiles, and its JSON then carries "unknown".
// read_board_json does not look at the version, only at the format.
#define KVPROOF_VERSION "unknown"
#endif

// read_board_json compares the whole string, so changing it makes every board written before
// unreadable and keeps shards of two formats from being joined.
static const char BOARD_FORMAT[] = "kvsuite board 1"; // the JSON's "format": readers check it
// The message in read_board_json spells this limit out as 256 MiB by hand, so the two have to
// change together.
static const size_t BOARD_FILE_MAX = 256u << 20;      // bytes of a board file read back

// Sums one server's cells in a single pass over the ladder. A cell that is not wanted adds
// nothing, not even to max_score, so the board of one shard is measured against that shard's own
// cases only.
BoardRow board_row(const Board &b, size_t s) {
  BoardRow row;
  double sum = 0;
  int with_figure = 0;
  double all_us = 0, all_ops = 0, perf_us = 0, perf_ops = 0;
  for (size_t c = 0; c < b.cases.size(); c++) {
    const Cell &cell = b.at(s, c);
    if (!cell.wanted) continue;
    row.run++;
    const Outcome &o = cell.result;
    // Added before the verdict is looked at, so a failed case still raises the maximum while
    // adding nothing to the score.
    row.max_score += case_max_points(b.points, b.cases[c]);
    // Memory is the highest peak of any case, while CPU time below is a sum. A negative figure
    // means it was not measured and is passed over. Both are taken from failed cases too.
    if (o.peak_kb >= 0) row.peak_kb = std::max(row.peak_kb, o.peak_kb);
    // The first measured case replaces the negative "not measured" mark by 0 before adding;
    // otherwise the mark itself would be subtracted from the total.
    if (o.cpu_us >= 0) row.cpu_us = (row.cpu_us < 0 ? 0 : row.cpu_us) + o.cpu_us;
    if (o.flaky) row.flaky++;
    // Cases are visited in ladder order, so the first index stored here is the earliest failure
    // and later ones leave it alone. From here on only passed cases count towards the score and
    // the times.
    if (o.verdict != CLASS_PASS) {
      if (row.first_failure < 0) row.first_failure = (int)c;
      continue;
    }
    row.passed++;
    row.score += case_points(b.points, b.cases[c], o);
    double v;
    // A pass whose us/op text gives no figure keeps its points but stays out of all the means.
    if (!figure_of(o.us_per_op, &v)) continue;
    sum += v;
    with_figure++;
    // The judge's us/op is its time over its requests: the requests are
    // the time over the figure, and the pooled mean sums both.
    if (v > 0 && o.elapsed_us > 0) {
      // With 1000 us at 2.5 us/op this gives 400 requests, and with 3000 us at 30 us/op it gives
      // 100. The pooled mean is then 4000 / 500 = 8, where the plain mean of the two figures is
      // 16.25: a case weighs by its requests.
      double ops = std::round((double)o.elapsed_us / v);
      // A figure more than twice the elapsed time rounds to no request at all. Such a case stays
      // in the plain mean, which was summed above, but not in the pools.
      if (ops < 1) continue;
      all_us += (double)o.elapsed_us;
      all_ops += ops;
      if (performance_case(b.points, b.cases[c])) {
        perf_us += (double)o.elapsed_us;
        perf_ops += ops;
        row.perf_passed++;
      }
    }
  }
  if (with_figure) {
    row.has_mean = true;
    row.mean_us_per_op = sum / with_figure;
  }
  if (all_ops > 0) {
    row.has_pooled = true;
    row.pooled_us_per_op = all_us / all_ops;
  }
  // The speed is the pooled mean over the performance cases alone.
  if (perf_ops > 0) {
    row.has_speed = true;
    row.speed_us_per_op = perf_us / perf_ops;
  } else {
    // The pooled mean of all cases stands in for the speed only when the ladder has no performance
    // case at all. If it has some and this server passed none with a usable figure, no speed is
    // set here, so easy cases do not pass for a speed. The whole ladder is asked, including cases
    // this board did not run.
    bool any_perf = false;
    for (const std::string &c : b.cases) any_perf = any_perf || performance_case(b.points, c);
    if (!any_perf && row.has_pooled) {
      row.has_speed = true;
      row.speed_us_per_op = row.pooled_us_per_op;
    }
  }
  return row;
}

// The rows keep the order of b.servers, and board_ranks' result is indexed the same way. The
// writers rely on this when they use one index s for servers, rows and ranks.
static std::vector<BoardRow> all_rows(const Board &b) {
  std::vector<BoardRow> rows;
  for (size_t s = 0; s < b.servers.size(); s++) rows.push_back(board_row(b, s));
  return rows;
}

// ---------------------------------------------------------------- table and CSV

// A score as the board shows it: whole points without decimals.
std::string score_text(double v) {
  char buf[32];
  // 12 is shown as "12" and 12.5 as "12.50". The test is on the value before rounding, so 12.999
  // becomes "13.00" and can be told from a whole 13.
  if (v == std::floor(v))
    snprintf(buf, sizeof buf, "%.0f", v);
  else
    snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// Kilobytes to megabytes of 1024, so 1536 gives "1.5". A negative value is the mark for not
// measured and gives "-".
std::string memory_text(long long kb) {
  char buf[32];
  if (kb < 0) return "-";
  snprintf(buf, sizeof buf, "%.1f", (double)kb / 1024);
  return buf;
}

// Microseconds to seconds, so 1234567 gives "1.23"; negative again means not measured.
std::string cpu_text(long long us) {
  char buf[32];
  if (us < 0) return "-";
  snprintf(buf, sizeof buf, "%.2f", (double)us / 1e6);
  return buf;
}

void print_board(FILE *f, const Board &b, bool tty) {
  // Six is the length of the heading "server", so the column never gets narrower than its own
  // title.
  int width = 6;
  for (const Server &s : b.servers) width = std::max(width, name_columns(s.name));
  std::vector<BoardRow> rows = all_rows(b);
  std::vector<int> ranks = board_ranks(b, rows);
  fprintf(f, "%4s  %-*s  %9s  %9s  %10s  %7s  %7s  %s\n", "rank", width, "server", "score",
          "passed", "us/op", "peak MB", "cpu s", "first failure");
  // The order holds server indexes, best rank first as rank_order gives them. Only the printing
  // follows it; rows, ranks and cells are still looked up by s.
  for (size_t s : rank_order(ranks)) {
    const BoardRow &row = rows[s];
    fprintf(f, "%4d  ", ranks[s]);
    print_name_tty(f, b.servers[s].name);
    // The padding is an empty string in a field of the missing width, because printf's own field
    // width counts bytes and not the columns a name takes on screen. It cannot be negative, since
    // width is the maximum over the same names.
    fprintf(f, "%*s  ", width - name_columns(b.servers[s].name), "");
    char passed[32], mean[32];
    snprintf(passed, sizeof passed, "%d/%d", row.passed, row.run);
    if (row.has_pooled)
      snprintf(mean, sizeof mean, "%.2f", row.pooled_us_per_op);
    else
      snprintf(mean, sizeof mean, "-");
    const char *on = "", *off = "";
    // The colour codes are separate arguments around the %9s field. Inside it they would be
    // counted as characters and the column would shift on a terminal.
    if (tty) {
      on = row.passed == row.run ? "\033[32m" : "\033[31m";
      off = "\033[0m";
    }
    fprintf(f, "%9s  %s%9s%s  %10s  %7s  %7s  ", score_text(row.score).c_str(), on, passed, off,
            mean, memory_text(row.peak_kb).c_str(), cpu_text(row.cpu_us).c_str());
    if (row.first_failure >= 0) {
      const Outcome &o = b.at(s, (size_t)row.first_failure).result;
      print_name_tty(f, b.cases[(size_t)row.first_failure]);
      fprintf(f, " %s: ", CLASS_NAME[o.verdict]);
      print_message_tty(f, o.msg);
    } else {
      fputc('-', f);
    }
    if (row.flaky) fprintf(f, " [%d flaky]", row.flaky);
    fputc('\n', f);
  }
}

// Rows come in the order of b.servers, with the rank as a column, unlike the printed table. A
// figure that is not there leaves an empty field instead of "-", and each branch must still write
// its commas or the later columns slide.
void write_board_csv(FILE *f, const Board &b) {
  fputs("server,passed,cases,mean_us_per_op,first_failure_case,first_failure_verdict,first_failure_"
        "message,"
        "flaky,rank,score,max_score,pooled_us_per_op,peak_memory_kb,cpu_ms\n",
        f);
  std::vector<BoardRow> rows = all_rows(b);
  std::vector<int> ranks = board_ranks(b, rows);
  for (size_t s = 0; s < b.servers.size(); s++) {
    const BoardRow &row = rows[s];
    csv_field(f, b.servers[s].name);
    fprintf(f, ",%d,%d,", row.passed, row.run);
    if (row.has_mean) fprintf(f, "%.2f", row.mean_us_per_op);
    fputc(',', f);
    if (row.first_failure >= 0) {
      const Outcome &o = b.at(s, (size_t)row.first_failure).result;
      csv_field(f, b.cases[(size_t)row.first_failure]);
      fprintf(f, ",%s,", CLASS_NAME[o.verdict]);
      csv_field(f, o.msg);
    } else {
      // Two commas part three empty fields: case, verdict and message. The comma before the flaky
      // count comes from the next fprintf in both branches.
      fputs(",,", f);
    }
    fprintf(f, ",%d,%d,%.2f,%.2f,", row.flaky, ranks[s], row.score, row.max_score);
    if (row.has_pooled) fprintf(f, "%.2f", row.pooled_us_per_op);
    fputc(',', f);
    if (row.peak_kb >= 0) fprintf(f, "%lld", row.peak_kb);
    fputc(',', f);
    // The CSV column is in milliseconds, while the JSON keeps microseconds and the table shows
    // seconds: 1500 us is written as 1.5 here.
    if (row.cpu_us >= 0) fprintf(f, "%.1f", (double)row.cpu_us / 1000);
    fputc('\n', f);
  }
}

// ---------------------------------------------------------------- JSON out

// A figure as the judge printed it, when JSON can carry it ("inf" cannot).
static void json_number_or_null(FILE *f, const std::string &text) {
  // Stays null for an empty text, which then falls through to "null". For the rest the whole text
  // has to be consumed by strtod and be finite; it is then written as it stands, so no digit
  // changes between a shard and the merged board.
  char *end = nullptr;
  double v = text.empty() ? 0 : strtod(text.c_str(), &end);
  if (end && *end == '\0' && std::isfinite(v))
    fputs(text.c_str(), f);
  else
    fputs("null", f);
}

// Starts with a comma, so it can only follow another member of the same object. Values keep six
// significant digits: 1234.5678 is written as 1234.57.
static void json_numbers(FILE *f, const char *key, const std::vector<double> &v) {
  fprintf(f, ", \"%s\": [", key);
  for (size_t i = 0; i < v.size(); i++) fprintf(f, "%s%.6g", i ? ", " : "", v[i]);
  fputc(']', f);
}

// The latency figures and the plots' data, so that the HTML page of a
// merged board draws what the shards measured.
static void write_latency_and_plot(FILE *f, const Outcome &o) {
  // A missing latency or plot is left out as a member rather than written as null, and
  // read_latency_and_plot accepts the absence. Both parts begin with a comma, so the result's
  // object must already have a member.
  if (o.has_latency)
    fprintf(f,
            ", \"latency_us\": {\"count\": %zu, \"p50\": %.3f, \"p90\": %.3f, \"p99\": %.3f, "
            "\"p999\": %.3f, \"max\": %.3f, \"requests_per_s\": %.1f}",
            o.latency.count, o.latency.p50, o.latency.p90, o.latency.p99, o.latency.p999,
            o.latency.max, o.latency.requests_per_s);
  const kvreport::PlotData &p = o.plot;
  if (p.bin_p50_us.empty() && p.cdf_us.empty()) return;
  fprintf(f, ", \"plot\": {\"end_ms\": %.6g", p.end_ms);
  json_numbers(f, "bin_start_ms", p.bin_start_ms);
  json_numbers(f, "bin_p50_us", p.bin_p50_us);
  json_numbers(f, "bin_max_us", p.bin_max_us);
  json_numbers(f, "restart_ms", p.restart_ms);
  json_numbers(f, "cdf_us", p.cdf_us);
  json_numbers(f, "cdf_q", p.cdf_q);
  fputc('}', f);
}

// The one place where the sandbox's text is built: read_board_json rebuilds it here from the
// parsed values, and merge_boards then compares the texts as strings. Any bound other than
// "cgroup" is written as "file sizes".
std::string sandbox_object(long long memory_mb, long long max_processes, const std::string &bound) {
  return "{\"memory_mb\": " + std::to_string(memory_mb) +
         ", \"max_processes\": " + std::to_string(max_processes) + ", \"memory_bound\": \"" +
         (bound == "cgroup" ? "cgroup" : "file sizes") + "\"}";
}

// The results are the data and the "board" part at the end is derived from them. read_board_json
// skips that part, and a board read back has its rows computed anew.
void write_board_json(FILE *f, const Board &b) {
  fprintf(f, "{\"format\": \"%s\", \"version\": \"%s\", \"shard\": [%d, %d], \"repeat\": %d,\n",
          BOARD_FORMAT, KVPROOF_VERSION, b.shard_index, b.shard_count, b.repeat);
  // The text is already a JSON object and goes in unquoted; an empty one means no sandbox and
  // becomes null.
  fprintf(f, " \"sandbox\": %s,\n", b.sandbox_json.empty() ? "null" : b.sandbox_json.c_str());
  fputs(" \"cases\": [", f);
  for (size_t c = 0; c < b.cases.size(); c++) {
    if (c) fputs(", ", f);
    json_name(f, b.cases[c]);
  }
  fputs("],\n \"servers\": [", f);
  for (size_t s = 0; s < b.servers.size(); s++) {
    const Server &sv = b.servers[s];
    fputs(s ? ",\n  {\"name\": " : "\n  {\"name\": ", f);
    json_name(f, sv.name);
    fputs(", \"command\": [", f);
    for (size_t i = 0; i < sv.argv.size(); i++) {
      if (i) fputs(", ", f);
      json_name(f, sv.argv[i]);
    }
    fputs("], \"cannot_start\": ", f);
    if (sv.cannot_start.empty())
      fputs("null", f);
    else
      json_bytes(f, sv.cannot_start);
    fputc('}', f);
  }
  fputs("],\n \"results\": [", f);
  // The commas hang on this flag and not on the indexes, because the first cells of the table may
  // be unwanted and skipped.
  bool first = true;
  for (size_t s = 0; s < b.servers.size(); s++)
    for (size_t c = 0; c < b.cases.size(); c++) {
      const Cell &cell = b.at(s, c);
      // An unwanted cell leaves no trace in the file. After reading, a missing result is what
      // marks the cell as not run by this shard, and merge_boards builds on that.
      if (!cell.wanted) continue;
      const Outcome &o = cell.result;
      fputs(first ? "\n  {\"server\": " : ",\n  {\"server\": ", f);
      first = false;
      json_name(f, b.servers[s].name);
      fputs(", \"case\": ", f);
      json_name(f, b.cases[c]);
      fprintf(f, ", \"verdict\": \"%s\", \"score\": ", CLASS_NAME[o.verdict]);
      if (o.has_score)
        fprintf(f, "%.6f", o.score);
      else
        fputs("null", f);
      fprintf(f, ", \"elapsed_us\": %llu, \"us_per_op\": ", (unsigned long long)o.elapsed_us);
      json_number_or_null(f, o.us_per_op);
      fputs(", \"message\": ", f);
      json_bytes(f, o.msg);
      fputs(", \"verdicts\": [", f);
      for (size_t i = 0; i < o.verdicts.size(); i++)
        fprintf(f, "%s\"%s\"", i ? ", " : "", CLASS_NAME[o.verdicts[i]]);
      fprintf(f, "], \"flaky\": %s, \"rerun_alone\": %s, \"peak_memory_kb\": ",
              o.flaky ? "true" : "false", o.rerun_alone ? "true" : "false");
      if (o.peak_kb >= 0)
        fprintf(f, "%lld", o.peak_kb);
      else
        fputs("null", f);
      fputs(", \"cpu_us\": ", f);
      if (o.cpu_us >= 0)
        fprintf(f, "%lld", o.cpu_us);
      else
        fputs("null", f);
      // The explanation's lines are escaped text already.
      fputs(", \"explanation\": [", f);
      for (size_t k = 0; k < o.explanation.size(); k++) {
        if (k) fputs(", ", f);
        json_bytes(f, o.explanation[k]);
      }
      fputc(']', f);
      write_latency_and_plot(f, o);
      fputc('}', f);
    }
  fputs("],\n \"board\": [", f);
  // Computed from the same cells as the results above, so the summary agrees with them for a part
  // of the ladder as well.
  std::vector<BoardRow> rows = all_rows(b);
  std::vector<int> ranks = board_ranks(b, rows);
  for (size_t s = 0; s < b.servers.size(); s++) {
    const BoardRow &row = rows[s];
    fputs(s ? ",\n  {\"server\": " : "\n  {\"server\": ", f);
    json_name(f, b.servers[s].name);
    fprintf(f, ", \"passed\": %d, \"cases\": %d, \"mean_us_per_op\": ", row.passed, row.run);
    if (row.has_mean)
      fprintf(f, "%.2f", row.mean_us_per_op);
    else
      fputs("null", f);
    fputs(", \"first_failure\": ", f);
    if (row.first_failure >= 0) {
      const Outcome &o = b.at(s, (size_t)row.first_failure).result;
      fputs("{\"case\": ", f);
      json_name(f, b.cases[(size_t)row.first_failure]);
      fprintf(f, ", \"verdict\": \"%s\", \"message\": ", CLASS_NAME[o.verdict]);
      json_bytes(f, o.msg);
      fputc('}', f);
    } else {
      fputs("null", f);
    }
    fprintf(f, ", \"flaky\": %d, \"rank\": %d, \"score\": %.2f, \"max_score\": %.2f", row.flaky,
            ranks[s], row.score, row.max_score);
    fputs(", \"pooled_us_per_op\": ", f);
    if (row.has_pooled)
      fprintf(f, "%.2f", row.pooled_us_per_op);
    else
      fputs("null", f);
    fputs(", \"peak_memory_kb\": ", f);
    if (row.peak_kb >= 0)
      fprintf(f, "%lld", row.peak_kb);
    else
      fputs("null", f);
    fputs(", \"cpu_us\": ", f);
    if (row.cpu_us >= 0)
      fprintf(f, "%lld", row.cpu_us);
    else
      fputs("null", f);
    fputc('}', f);
  }
  fputs("]}\n", f);
}

// ---------------------------------------------------------------- JSON in

// A parsed JSON value.  Strings are kept as code points: names go back to
// UTF-8, messages back to the bytes they were written from.
struct Json {
  // NUL is the default, so the parser only has to step over the word null and leave the type as it
  // is.
  enum Type { NUL, BOOL, NUM, STR, ARR, OBJ } type = NUL;
  bool boolean = false;
  // Kept as text so that int_of can read large 64-bit integers exactly, which a double cannot hold
  // beyond 2^53, and so that us_per_op returns just as the judge printed it.
  std::string number; // the number's text as written
  std::u32string str;
  std::vector<Json> arr;
  std::vector<std::pair<std::string, Json>> obj;
  // A value that is not an object has an empty obj and answers null for any key. The readers rely
  // on this when they fetch members first and check the type afterwards. Of duplicate keys the
  // first one wins.
  const Json *get(const char *key) const {
    for (const auto &kv : obj)
      if (kv.first == key) return &kv.second;
    return nullptr;
  }
};

// The lead byte carries the length and the top bits, each following byte six more. 0xe9 gives 0xc3
// 0xa9: 0xe9 >> 6 is 3, and the low six bits are 0x29.
static void put_utf8(std::string *out, uint32_t cp) {
  if (cp < 0x80) {
    *out += (char)cp;
  } else if (cp < 0x800) {
    *out += (char)(0xc0 | (cp >> 6));
    *out += (char)(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    *out += (char)(0xe0 | (cp >> 12));
    *out += (char)(0x80 | ((cp >> 6) & 0x3f));
    *out += (char)(0x80 | (cp & 0x3f));
  } else {
    *out += (char)(0xf0 | (cp >> 18));
    *out += (char)(0x80 | ((cp >> 12) & 0x3f));
    *out += (char)(0x80 | ((cp >> 6) & 0x3f));
    *out += (char)(0x80 | (cp & 0x3f));
  }
}

// A name written by json_name: its \u00XX bytes were not UTF-8 and come
// back as the characters of those numbers, the same in every shard.
static std::string utf8_of(const std::u32string &s) {
  std::string out;
  for (char32_t cp : s) put_utf8(&out, (uint32_t)cp);
  return out;
}

// A message written by json_bytes: every code point is a byte.
static bool bytes_of(const std::u32string &s, std::string *out) {
  out->clear();
  for (char32_t cp : s) {
    // A code point above 0xff cannot stand for one byte, so the text is refused rather than cut
    // short. Code points c3 and a9 become those two bytes here, where utf8_of would make four of
    // them.
    if (cp > 0xff) return false;
    *out += (char)cp;
  }
  return true;
}

// A recursive descent over the whole text with one position that only moves forward. Each method
// returns false on failure, and its callers pass that up at once. The text is held by reference
// and must outlive the parser.
struct Parser {
  const std::string &text;
  size_t at = 0;
  std::string error;
  explicit Parser(const std::string &t) : text(t) {}

  // Only the first error is kept, as it is nearest to the cause: when hex4 has reported a bad
  // digit, the "lone surrogate" its caller adds is dropped. It returns false so that callers can
  // return it directly.
  bool fail(const char *why) {
    if (error.empty()) error = std::string(why) + " at byte " + std::to_string(at);
    return false;
  }
  // strchr also finds the string's closing zero, so the extra test on text[at] keeps a zero byte
  // in the file from counting as a blank.
  void blank() {
    while (at < text.size() && strchr(" \t\r\n", text[at]) && text[at]) at++;
  }
  bool literal(const char *word) {
    size_t n = strlen(word);
    // Near the end of the text compare takes only what is left, which is then unequal to the word,
    // so no separate length check is needed.
    if (text.compare(at, n, word) != 0) return fail("unexpected text");
    at += n;
    return true;
  }
  bool hex4(uint32_t *v) {
    if (at + 4 > text.size()) return fail("short \\u escape");
    *v = 0;
    for (int i = 0; i < 4; i++) {
      char c = text[at++];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return fail("bad \\u escape");
      *v = *v * 16 + (uint32_t)d;
    }
    return true;
  }
  // The caller has seen the opening quote at the current position. On success the position is just
  // after the closing one, and the characters have been appended to out.
  bool string(std::u32string *out) {
    at++; // the opening quote
    for (;;) {
      if (at >= text.size()) return fail("string not closed");
      // Unsigned, because a plain char may be negative for bytes from 0x80 on and would then be
      // taken for a control byte below.
      unsigned char c = (unsigned char)text[at];
      if (c == '"') {
        at++;
        return true;
      }
      if (c < 0x20) return fail("control byte in a string");
      if (c == '\\') {
        if (++at >= text.size()) return fail("string not closed");
        char e = text[at++];
        const char *simple = strchr("\"\\/bfnrt", e);
        if (e && simple) {
          static const char32_t map[] = {'"', '\\', '/', '\b', '\f', '\n', '\r', '\t'};
          out->push_back(map[simple - "\"\\/bfnrt"]);
        } else if (e == 'u') {
          uint32_t v = 0;
          if (!hex4(&v)) return false;
          if (v >= 0xd800 && v < 0xdc00) {
            uint32_t lo = 0;
            if (text.compare(at, 2, "\\u") != 0) return fail("lone surrogate");
            at += 2;
            if (!hex4(&lo) || lo < 0xdc00 || lo > 0xdfff) return fail("lone surrogate");
            v = 0x10000 + ((v - 0xd800) << 10) + (lo - 0xdc00);
          }
          out->push_back(v);
        } else {
          return fail("bad escape");
        }
        continue;
      }
      // UTF-8 as it is.
      uint32_t cp;
      // The high bits of the first byte tell the length. A continuation byte in first place, or a
      // byte from 0xf8 on, gives 0 and is refused.
      size_t len = c < 0x80             ? 1
                   : (c & 0xe0) == 0xc0 ? 2
                   : (c & 0xf0) == 0xe0 ? 3
                   : (c & 0xf8) == 0xf0 ? 4
                                        : 0;
      // Checked before the loop, which reads len - 1 bytes ahead.
      if (!len || at + len > text.size()) return fail("bad UTF-8");
      // The mask drops the length bits of the first byte: 0x1f is left for two bytes, 0x0f for
      // three and 0x07 for four.
      cp = len == 1 ? c : c & (0x7f >> len);
      for (size_t i = 1; i < len; i++) {
        unsigned char d = (unsigned char)text[at + i];
        if ((d & 0xc0) != 0x80) return fail("bad UTF-8");
        cp = (cp << 6) | (d & 0x3f);
      }
      out->push_back(cp);
      at += len;
    }
  }
  bool value(Json *v, int depth) {
    // Each level of nesting is a call of this method, so the limit keeps a deeply nested file from
    // using up the stack. A board needs only a few levels.
    if (depth > 32) return fail("nested too deeply");
    blank();
    if (at >= text.size()) return fail("unexpected end");
    char c = text[at];
    if (c == '{') {
      v->type = Json::OBJ;
      at++;
      blank();
      // The empty object is handled here because the loop below insists on a key. For the same
      // reason a comma before the closing brace is refused.
      if (at < text.size() && text[at] == '}') return at++, true;
      for (;;) {
        blank();
        if (at >= text.size() || text[at] != '"') return fail("expected a key");
        std::u32string key;
        if (!string(&key)) return false;
        blank();
        if (at >= text.size() || text[at] != ':') return fail("expected ':'");
        at++;
        // The member is added first and parsed in place, which spares a copy of its whole subtree.
        // The pointer stays good because the recursion only grows vectors inside the new member,
        // not this obj.
        v->obj.emplace_back(utf8_of(key), Json());
        if (!value(&v->obj.back().second, depth + 1)) return false;
        blank();
        if (at < text.size() && text[at] == ',') {
          at++;
          continue;
        }
        if (at < text.size() && text[at] == '}') return at++, true;
        return fail("expected ',' or '}'");
      }
    }
    if (c == '[') {
      v->type = Json::ARR;
      at++;
      blank();
      if (at < text.size() && text[at] == ']') return at++, true;
      for (;;) {
        // Filled in place like an object's member. After a comma a value has to follow, so "[1,]"
        // fails on the bracket.
        v->arr.emplace_back();
        if (!value(&v->arr.back(), depth + 1)) return false;
        blank();
        if (at < text.size() && text[at] == ',') {
          at++;
          continue;
        }
        if (at < text.size() && text[at] == ']') return at++, true;
        return fail("expected ',' or ']'");
      }
    }
    if (c == '"') {
      v->type = Json::STR;
      return string(&v->str);
    }
    if (c == 't' || c == 'f') {
      v->type = Json::BOOL;
      v->boolean = c == 't';
      return literal(c == 't' ? "true" : "false");
    }
    if (c == 'n') return literal("null");
    // Takes the longest run of characters that can occur in a number and lets strtod judge it:
    // "1.2.3" or a lone "-" leaves something unread and is refused.
    size_t start = at;
    while (at < text.size() && strchr("+-.0123456789eE", text[at]) && text[at]) at++;
    if (at == start) return fail("unexpected byte");
    v->type = Json::NUM;
    v->number = text.substr(start, at - start);
    char *end;
    strtod(v->number.c_str(), &end);
    if (*end) return fail("bad number");
    return true;
  }
};

// Gives the index into CLASS_NAME, or -1 when the value is missing, not a string or not a known
// name. Callers must check for -1 before they use it as an index.
static int class_of(const Json *v) {
  if (!v || v->type != Json::STR) return -1;
  std::string s = utf8_of(v->str);
  for (int k = 0; k < CLASS_COUNT; k++)
    if (s == CLASS_NAME[k]) return k;
  return -1;
}

// Accepts a null pointer, so callers can pass get's result straight in. Only plain integers pass:
// strtoll stops at the point of "1.0" or the e of "1e3", and errno catches a number too large for
// 64 bits.
static bool int_of(const Json *v, long long lo, long long hi, long long *out) {
  if (!v || v->type != Json::NUM) return false;
  char *end;
  errno = 0;
  long long n = strtoll(v->number.c_str(), &end, 10);
  if (*end || errno || n < lo || n > hi) return false;
  *out = n;
  return true;
}

static bool numbers_of(const Json *v, std::vector<double> *out) {
  out->clear();
  // A missing list is taken as an empty one; only a value of another type is an error.
  if (!v) return true;
  if (v->type != Json::ARR) return false;
  for (const Json &x : v->arr) {
    if (x.type != Json::NUM) return false;
    out->push_back(strtod(x.number.c_str(), nullptr));
  }
  return true;
}

// Lenient on purpose of its callers: a missing or null figure reads as 0 and does not make the
// board invalid.
static double number_of(const Json *v) {
  return v && v->type == Json::NUM ? strtod(v->number.c_str(), nullptr) : 0;
}

static bool read_latency_and_plot(const Json &r, Outcome *o) {
  const Json *lat = r.get("latency_us"), *plot = r.get("plot");
  if (lat && lat->type == Json::OBJ) {
    long long count = 0;
    if (!int_of(lat->get("count"), 0, INT64_MAX, &count)) return false;
    // A count of 0 stands for no latency, so such a result shows none even if the object is there.
    o->has_latency = count > 0;
    o->latency.count = (size_t)count;
    o->latency.p50 = number_of(lat->get("p50"));
    o->latency.p90 = number_of(lat->get("p90"));
    o->latency.p99 = number_of(lat->get("p99"));
    o->latency.p999 = number_of(lat->get("p999"));
    o->latency.max = number_of(lat->get("max"));
    o->latency.requests_per_s = number_of(lat->get("requests_per_s"));
  }
  if (!plot || plot->type != Json::OBJ) return true;
  kvreport::PlotData &p = o->plot;
  p.end_ms = number_of(plot->get("end_ms"));
  if (!numbers_of(plot->get("bin_start_ms"), &p.bin_start_ms) ||
      !numbers_of(plot->get("bin_p50_us"), &p.bin_p50_us) ||
      !numbers_of(plot->get("bin_max_us"), &p.bin_max_us) ||
      !numbers_of(plot->get("restart_ms"), &p.restart_ms) ||
      !numbers_of(plot->get("cdf_us"), &p.cdf_us) || !numbers_of(plot->get("cdf_q"), &p.cdf_q))
    return false;
  // The plots index these side by side.
  return p.bin_start_ms.size() == p.bin_p50_us.size() &&
         p.bin_p50_us.size() == p.bin_max_us.size() && p.cdf_us.size() == p.cdf_q.size();
}

// Returns an empty string on success and otherwise a message that names the file. The board is
// filled as the checks go on, so after an error it may be half new and must not be used. The order
// matters: cases and servers first, then the cells sized from them, then the results.
std::string read_board_json(const char *path, Board *b) {
  FILE *f = fopen(path, "r");
  if (!f) return std::string(path) + ": " + strerror(errno);
  std::string text;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
    text.append(buf, n);
    // Checked after every buffer and not at the end, so an oversized file takes at most 64 KiB
    // more than the limit.
    if (text.size() > BOARD_FILE_MAX) {
      fclose(f);
      return std::string(path) + ": larger than 256 MiB, more than a board";
    }
  }
  // The stream's error and errno are saved before fclose, which releases the one and may overwrite
  // the other.
  bool bad_read = ferror(f);
  int e = errno;
  fclose(f);
  if (bad_read) return std::string(path) + ": " + strerror(e);

  Json root;
  Parser p(text);
  if (!p.value(&root, 0)) return std::string(path) + ": not JSON: " + p.error;
  // The writer ends the file with a newline, so blanks are allowed after the value, but a second
  // value or a torn tail is refused.
  p.blank();
  if (p.at != text.size()) return std::string(path) + ": not JSON: bytes after the end";
  const std::string not_board = std::string(path) + ": not a board from kvsuite --servers --json";
  const Json *format = root.get("format");
  if (root.type != Json::OBJ || !format || format->type != Json::STR ||
      utf8_of(format->str) != BOARD_FORMAT)
    return not_board;
  const Json *shard = root.get("shard"), *repeat = root.get("repeat"), *cases = root.get("cases"),
             *servers = root.get("servers"), *results = root.get("results");
  long long si, sn, rep;
  // The count is read before the index because it is the index's upper limit: [3, 2] is refused.
  // merge_boards uses the index less one as a position among count entries and needs this range.
  if (!shard || shard->type != Json::ARR || shard->arr.size() != 2 ||
      !int_of(&shard->arr[1], 1, 1000000, &sn) || !int_of(&shard->arr[0], 1, sn, &si) ||
      !int_of(repeat, 1, 1000000, &rep) || !cases || cases->type != Json::ARR || !servers ||
      servers->type != Json::ARR || !results || results->type != Json::ARR)
    return not_board + " (its shard, repeat, cases, servers or results)";
  b->shard_index = (int)si;
  b->shard_count = (int)sn;
  b->repeat = (int)rep;
  // The sandbox's limits, written again as they were.
  b->sandbox_json.clear();
  // An absent sandbox and a null one both leave the text empty, which means the servers ran
  // without one.
  if (const Json *box = root.get("sandbox")) {
    const Json *mb = box->get("memory_mb"), *np = box->get("max_processes"),
               *bound = box->get("memory_bound");
    long long m, k;
    if (box->type == Json::OBJ) {
      if (!int_of(mb, 1, 1LL << 40, &m) || !int_of(np, 1, 1LL << 40, &k) || !bound ||
          bound->type != Json::STR)
        return not_board + " (its sandbox)";
      b->sandbox_json = sandbox_object(m, k, utf8_of(bound->str));
    } else if (box->type != Json::NUL) {
      return not_board + " (its sandbox)";
    }
  }
  b->cases.clear();
  b->servers.clear();
  for (const Json &c : cases->arr) {
    if (c.type != Json::STR) return not_board + " (a case name)";
    b->cases.push_back(utf8_of(c.str));
  }
  for (const Json &s : servers->arr) {
    const Json *name = s.get("name"), *command = s.get("command"), *cannot = s.get("cannot_start");
    if (!name || name->type != Json::STR || !command || command->type != Json::ARR)
      return not_board + " (a server)";
    Server sv;
    sv.name = utf8_of(name->str);
    for (const Json &w : command->arr) {
      if (w.type != Json::STR) return not_board + " (a server's command)";
      sv.argv.push_back(utf8_of(w.str));
    }
    if (cannot && cannot->type == Json::STR && !bytes_of(cannot->str, &sv.cannot_start))
      return not_board + " (a server's cannot_start)";
    b->servers.push_back(sv);
  }
  // One run of cells per server, in ladder order. Every cell starts out unwanted, and only a
  // result in the file changes that.
  b->cells.assign(b->servers.size() * b->cases.size(), Cell());
  for (const Json &r : results->arr) {
    const Json *server = r.get("server"), *cs = r.get("case"), *msg = r.get("message"),
               *score = r.get("score"), *elapsed = r.get("elapsed_us"), *us = r.get("us_per_op"),
               *verdicts = r.get("verdicts"), *flaky = r.get("flaky"),
               *peak = r.get("peak_memory_kb"), *cpu = r.get("cpu_us"),
               *explanation = r.get("explanation");
    if (!server || server->type != Json::STR || !cs || cs->type != Json::STR)
      return not_board + " (a result's server or case)";
    std::string sname = utf8_of(server->str), cname = utf8_of(cs->str);
    size_t s = 0, c = 0;
    while (s < b->servers.size() && b->servers[s].name != sname) s++;
    while (c < b->cases.size() && b->cases[c] != cname) c++;
    if (s == b->servers.size() || c == b->cases.size())
      return not_board + " (a result for a server or case it does not list: " + sname + " " +
             cname + ")";
    Cell &cell = b->at(s, c);
    // Without this a second result would mix into the first, since lists such as verdicts are
    // appended to.
    if (cell.wanted) return not_board + " (two results for " + sname + " " + cname + ")";
    cell.wanted = true;
    Outcome &o = cell.result;
    o.verdict = class_of(r.get("verdict"));
    long long el = 0;
    if (o.verdict < 0 || !msg || msg->type != Json::STR || !bytes_of(msg->str, &o.msg) ||
        !int_of(elapsed, 0, INT64_MAX, &el))
      return not_board + " (the result for " + sname + " " + cname + ")";
    o.elapsed_us = (uint64_t)el;
    // The file has no wall time of its own, so the elapsed time takes its place.
    o.wall_us = o.elapsed_us;
    if (score && score->type == Json::NUM) {
      o.has_score = true;
      o.score = strtod(score->number.c_str(), nullptr);
    }
    // A null leaves the text empty, and an empty text is written as null again.
    if (us && us->type == Json::NUM) o.us_per_op = us->number;
    if (verdicts && verdicts->type == Json::ARR)
      for (const Json &v : verdicts->arr) {
        int k = class_of(&v);
        if (k < 0) return not_board + " (a verdict of " + sname + " " + cname + ")";
        o.verdicts.push_back(k);
      }
    o.flaky = flaky && flaky->type == Json::BOOL && flaky->boolean;
    long long figure;
    // The writer's null for "not measured" fails the type test and leaves the field as a fresh
    // Outcome has it.
    if (peak && peak->type == Json::NUM && int_of(peak, 0, INT64_MAX, &figure)) o.peak_kb = figure;
    if (cpu && cpu->type == Json::NUM && int_of(cpu, 0, INT64_MAX, &figure)) o.cpu_us = figure;
    if (explanation && explanation->type == Json::ARR)
      for (const Json &line : explanation->arr) {
        std::string text;
        if (line.type != Json::STR || !bytes_of(line.str, &text))
          return not_board + " (an explanation of " + sname + " " + cname + ")";
        o.explanation.push_back(text);
      }
    if (!read_latency_and_plot(r, &o))
      return not_board + " (the latency or plot of " + sname + " " + cname + ")";
  }
  return "";
}

// Each shard is compared with the first, then the shards must be complete, and at last each cell
// must have exactly one result. paths runs parallel to shards and serves the messages only. On an
// error after the copy, out is partly filled.
std::string merge_boards(const std::vector<Board> &shards, const std::vector<std::string> &paths,
                         Board *out) {
  if (shards.empty()) return "no board to join";
  const Board &first = shards[0];
  // One entry per shard number, holding the path that claimed it; an empty entry is a shard not
  // met yet.
  std::vector<std::string> seen((size_t)first.shard_count);
  for (size_t k = 0; k < shards.size(); k++) {
    const Board &b = shards[k];
    const std::string &path = paths[k];
    if (b.shard_count != first.shard_count)
      return path + " is shard " + std::to_string(b.shard_index) + "/" +
             std::to_string(b.shard_count) + ", " + paths[0] + " is of " +
             std::to_string(first.shard_count);
    // Names and their order must both match, because the cells are joined below by position alone.
    if (b.cases != first.cases) return path + " and " + paths[0] + " list other cases";
    if (b.repeat != first.repeat)
      return path + " and " + paths[0] + " ran cases a different number of times";
    if (b.sandbox_json != first.sandbox_json)
      return path + " and " + paths[0] + " ran servers in other sandboxes (or one bare)";
    if (b.servers.size() != first.servers.size())
      return path + " and " + paths[0] + " list other servers";
    // Names only: shards run on other machines may see the same server at
    // another absolute path.
    for (size_t s = 0; s < b.servers.size(); s++)
      if (b.servers[s].name != first.servers[s].name)
        return path + " and " + paths[0] + " list other servers";
    // Within bounds only because the shard counts were found equal above and the reader keeps the
    // index between 1 and the count.
    std::string &was = seen[(size_t)b.shard_index - 1];
    if (!was.empty())
      return path + " and " + was + " are both shard " + std::to_string(b.shard_index) + "/" +
             std::to_string(b.shard_count);
    was = path;
  }
  for (size_t i = 0; i < seen.size(); i++)
    if (seen[i].empty())
      return "shard " + std::to_string(i + 1) + "/" + std::to_string(first.shard_count) +
             " is missing";
  *out = first;
  // The joined board stands as the whole ladder, shard 1 of 1.
  out->shard_index = out->shard_count = 1;
  // The first shard's cells came along with the copy and are emptied here. Otherwise the loop
  // below would meet them again and report two results for each.
  out->cells.assign(first.cells.size(), Cell());
  for (const Board &b : shards)
    for (size_t i = 0; i < b.cells.size(); i++) {
      if (!b.cells[i].wanted) continue;
      if (out->cells[i].wanted) return "two shards hold a result for the same server and case";
      out->cells[i] = b.cells[i];
    }
  // A position splits back into server and case: with 3 cases, cell 7 is server 2, case 1, both
  // counted from 0.
  for (size_t i = 0; i < out->cells.size(); i++)
    if (!out->cells[i].wanted)
      return "no shard holds " + out->servers[i / out->cases.size()].name + " " +
             out->cases[i % out->cases.size()];
  return "";
}

// ---------------------------------------------------------------- HTML

std::vector<kvreport::HtmlServer> html_board(const Board &b) {
  // The same rows and ranks as in the table, put into the page's own types in rank order.
  std::vector<BoardRow> rows = all_rows(b);
  std::vector<int> ranks = board_ranks(b, rows);
  std::vector<kvreport::HtmlServer> out;
  for (size_t s : rank_order(ranks)) {
    const BoardRow &row = rows[s];
    kvreport::HtmlServer server;
    server.title = b.servers[s].name;
    // A server without a name is titled by its command, the words joined by single spaces.
    if (server.title.empty())
      for (size_t i = 0; i < b.servers[s].argv.size(); i++)
        server.title += (i ? " " : "") + b.servers[s].argv[i];
    server.row.rank = ranks[s];
    server.row.score = score_text(row.score);
    // The maximum is shown only when points were given.
    if (b.points.given) server.row.score += " / " + score_text(row.max_score);
    server.row.passed = std::to_string(row.passed) + "/" + std::to_string(row.run);
    char mean[32] = "-";
    if (row.has_pooled) snprintf(mean, sizeof mean, "%.2f", row.pooled_us_per_op);
    server.row.us_per_op = mean;
    server.row.peak_mb = memory_text(row.peak_kb);
    server.row.cpu_s = cpu_text(row.cpu_us);
    if (row.first_failure >= 0) {
      const Outcome &o = b.at(s, (size_t)row.first_failure).result;
      server.row.first_failure =
          b.cases[(size_t)row.first_failure] + " " + CLASS_NAME[o.verdict] + ": " + o.msg;
    }
    for (size_t c = 0; c < b.cases.size(); c++) {
      const Cell &cell = b.at(s, c);
      // A case that was not run still gets an entry with just its name, so each server's list has
      // the same length and order as the ladder.
      kvreport::HtmlCase h;
      h.name = b.cases[c];
      if (cell.wanted) {
        const Outcome &o = cell.result;
        h.verdict = CLASS_NAME[o.verdict];
        // As in board_row, a time counts only for a passed case; a failed one shows none even if
        // the judge printed a figure.
        h.us_per_op = o.verdict == CLASS_PASS ? o.us_per_op : "";
        h.message = o.msg;
        h.has_latency = o.has_latency;
        h.latency = o.latency;
        h.plot = o.plot;
        h.explanation = o.explanation;
      }
      server.cases.push_back(h);
    }
    out.push_back(server);
  }
  return out;
}
