// suite.h -- what kvsuite's parts share: servers, cases, outcomes and the
// text escapes of its reports.
#ifndef KVPROOF_KVSUITE_SUITE_H
#define KVPROOF_KVSUITE_SUITE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "messages.h"
#include "report.h"

// One server command: from the command line, or a line of a --servers file.
struct Server {
  std::string name;              // the board's row; "" for the one server of DIR -- SERVER
  std::vector<std::string> argv; // argv[0] made absolute when it holds a slash
  std::string cannot_start;      // why it cannot be started; "" when it can
};

// What one run of the judge, or several runs folded into one, gave for one
// case of one server.
struct Outcome {
  int verdict = CLASS_ERROR;
  bool has_score = false;
  double score = 0;
  uint64_t elapsed_us = 0;   // the judge's figure on a pass, else wall clock
  uint64_t wall_us = 0;      // wall clock around the judge
  std::string us_per_op;     // as the judge printed it; "" when it printed none
  std::string msg;           // the judge's message, with kvsuite's notes
  std::vector<int> verdicts; // with --repeat: the verdict of every run, in order
  bool flaky = false;        // with --repeat: the runs did not all agree
  bool rerun_alone = false;  // timed out under --jobs and ran again alone
  // From the judge's flight record (docs/trace.md): latency, the plots of
  // --html, and a few lines under a failed row that say what went wrong.
  bool has_latency = false;
  kvreport::Latency latency;
  kvreport::PlotData plot;
  std::vector<std::string> explanation;
  // The kernel's accounting of the case's processes, taken when the judge
  // is reaped (resources.cpp); -1 when not known (a board from before).
  long long peak_kb = -1; // the largest resident set, KiB (wait4's ru_maxrss)
  long long cpu_us = -1;  // user and system time of the servers the judge reaped
};

// One cell of the board: a case for a server.
struct Cell {
  bool wanted = false;       // in this shard
  std::vector<Outcome> runs; // one per repeat, once run
  Outcome result;            // the runs folded into one
};

// --points: what each case is worth (points.cpp).  A rule is a glob of case
// names and its points; a performance rule also has two us/op bounds: full
// points at or under the first, none at or over the second, linear between.
struct PointRule {
  std::string glob;
  double points = 0;
  bool performance = false;
  double full_us = 0, zero_us = 0;
};
struct Points {
  bool given = false;           // without a file every case is worth 1
  std::vector<PointRule> rules; // the first rule whose glob matches counts
};

// The whole work: every server over every case, and where this run's slice is.
struct Board {
  std::vector<std::string> cases; // case names, in name order
  std::vector<Server> servers;    // in the order given
  std::vector<Cell> cells;        // servers.size() * cases.size(), server-major
  int shard_index = 1, shard_count = 1;
  int repeat = 1;
  Points points;            // not in the JSON: given again to --merge
  std::string sandbox_json; // with --sandbox: kvbox's limits as a JSON object
  Cell &at(size_t s, size_t c) { return cells[s * cases.size() + c]; }
  const Cell &at(size_t s, size_t c) const { return cells[s * cases.size() + c]; }
};

// One row of the scoreboard, computed from the cells of this run.
struct BoardRow {
  int passed = 0, run = 0; // cases that passed, and cases in this run
  int first_failure = -1;  // index of the first case that did not pass
  bool has_mean = false;
  double mean_us_per_op = 0; // over the passing cases with a figure
  int flaky = 0;             // cases whose verdict changed between repeats
  // The mean that start-up does not distort: the time of every passing case
  // over their requests, so each case counts by its number of requests.
  bool has_pooled = false;
  double pooled_us_per_op = 0;
  double score = 0, max_score = 0; // with --points, else one per case passed
  // The speed that breaks a tie of scores: the pooled us/op of the
  // performance cases passed (of all passed cases without such a rule).
  bool has_speed = false;
  double speed_us_per_op = 0;
  int perf_passed = 0;
  long long peak_kb = -1; // the largest of its cases
  long long cpu_us = -1;  // the sum over its cases
};
BoardRow board_row(const Board &b, size_t server);
// The sandbox's limits as the JSON reports give them; bound is "cgroup"
// when a memory cgroup bounds the box, else "file sizes".
std::string sandbox_object(long long memory_mb, long long max_processes, const std::string &bound);

// The board's figures as its table shows them: a score without needless
// decimals, memory in MB, CPU time in seconds; "-" when unknown.
std::string score_text(double v);
std::string memory_text(long long kb);
std::string cpu_text(long long us);
// The HTML board's servers, in the order of their ranks, every case of
// each (a case not run has no verdict).
std::vector<kvreport::HtmlServer> html_board(const Board &b);

// ---------------------------------------------------------------- points.cpp

// Reads a --points file.  Returns "" or "FILE:LINE: why".
std::string read_points_file(const char *path, Points *points);
// The rule that prices a case, or null: then it is worth nothing.
const PointRule *points_rule(const Points &p, const std::string &kase);
// The points a case is worth, and those an outcome earns of them.
double case_max_points(const Points &p, const std::string &kase);
double case_points(const Points &p, const std::string &kase, const Outcome &o);
// Whether the case's speed ranks servers of equal score.
bool performance_case(const Points &p, const std::string &kase);
// Each server's rank: by score, then by speed on the performance cases
// (faster first; a server with no such figure after those with one).
// Servers alike in both share a rank (1, 2, 2, 4).
std::vector<int> board_ranks(const Board &b, const std::vector<BoardRow> &rows);
// Server indexes in the order of their ranks; equal ranks in file order.
std::vector<size_t> rank_order(const std::vector<int> &ranks);
// Warnings for a board about to run: cases no rule prices, rules that
// price no case.  One line each.
std::vector<std::string> points_warnings(const Points &p, const std::vector<std::string> &cases);

// --matrix: one row per server (file order), one column per case; a cell
// is the verdict, and for a pass the verdict and its us/op ("pass 12.5").
void write_matrix_csv(FILE *f, const Board &b);
// A us/op figure of the judge's text, when it is a finite number.
bool figure_of(const std::string &text, double *v);

// ---------------------------------------------------------------- text.cpp

// Message bytes for a terminal: a message of printable ASCII as it is, any
// other in double quotes with C escapes (shown_message of tools/common).
void print_message_tty(FILE *f, const std::string &msg);
// A name for a terminal: UTF-8 as it is, control bytes, C1 controls and
// bytes that are not UTF-8 as \xHH, a backslash as \\.
void print_name_tty(FILE *f, const std::string &name);
// The columns print_name_tty takes: one per character.
int name_columns(const std::string &name);
// A JSON string of bytes: every byte over 0x7e and every control byte as
// \u00XX, the byte as the code point, so that a Latin-1 encoding of the
// decoded string gives the bytes back.
void json_bytes(FILE *f, const std::string &bytes);
// A JSON string of a name: UTF-8 as it is; control bytes, and bytes that
// are not UTF-8, as \u00XX.
void json_name(FILE *f, const std::string &name);
// XML character data or attribute text (see kvsuite.cpp's JUnit writer).
void xml_text(FILE *f, const std::string &text);
// A name in XML: as the UTF-8 it is when it is clean UTF-8, else as xml_text.
void xml_name(FILE *f, const std::string &name);
// One CSV field, quoted when it holds a comma or a quote; control bytes
// are written as \xHH, so no field holds a line break.  A field that a
// spreadsheet would take for a formula (it starts with = + - or @) gets a '
// in front, which the sheet shows as text.
void csv_field(FILE *f, const std::string &text);
// Whether the bytes are valid UTF-8 without control characters.
bool clean_utf8(const std::string &s);

// ---------------------------------------------------------------- servers.cpp

// Splits a command line as a POSIX shell splits words: blanks separate
// words, '...' keeps everything, "..." keeps everything but \" \\ \$ \` and
// a backslash keeps the next byte.  No shell runs, so what would need one
// (| & ; < > ( ) $ ` * ? [, ~ at the start of a word) is refused rather than
// passed on.  Returns "" and the words, or why the line cannot be split.
std::string split_command(const std::string &line, std::vector<std::string> *words);

// Reads a --servers file: NAME<TAB>COMMAND lines; blank lines and lines
// starting with # are skipped.  Returns "" or "FILE:LINE: why".
std::string read_servers_file(const char *path, std::vector<Server> *servers);

// Why argv0 cannot be started as the judge would start it (execvp, in a
// fresh directory), or "" when nothing is seen to stop it: a missing file,
// a directory, a file without execute permission, a bare name not on PATH,
// or a #! line naming an interpreter that is not there.
std::string start_problem(const std::string &argv0);

// Makes a path with a slash absolute against the current directory (the
// judge and the server run elsewhere); a bare name stays, for PATH.
std::string absolute_command(const std::string &path);

// ---------------------------------------------------------------- board.cpp

// The scoreboard as a table on f.
void print_board(FILE *f, const Board &b, bool tty);
// The board as CSV (one row per server).
void write_board_csv(FILE *f, const Board &b);
// The board as JSON: servers, cases, every cell of this run, and the rows.
// Shards' files join into one board with read_board_json and merge_boards.
// The HTML report of a board is written from the same Board: a writer of
// it takes (FILE *, const Board &) and is called where the CSV is.
void write_board_json(FILE *f, const Board &b);
// Reads a file of write_board_json into b.  Returns "" or why not.
std::string read_board_json(const char *path, Board *b);
// Joins shards into one board of shard 1/1.  Returns "" or why not.
std::string merge_boards(const std::vector<Board> &shards, const std::vector<std::string> &paths,
                         Board *out);

// ---------------------------------------------------------------- chaos.cpp

// Reads a NAME.chaos case: kvchaos's options.  Returns "" or "FILE:LINE: why".
std::string read_chaos_file(const std::string &path, std::vector<std::string> *args);
// kvchaos's wait status and standard output as a verdict: pass, wrong for
// a violation (its lines as the explanation), error for anything else.
// err: the last lines of its standard error.
void classify_chaos(int status, const std::string &out, const std::vector<std::string> &err,
                    Outcome *o);

// ---------------------------------------------------------------- feedback.cpp

struct FeedbackOptions {
  std::string dir;                        // --feedback DIR
  std::vector<std::string> secret;        // --secret GLOBs: verdicts only
  bool shrink = true;                     // --no-shrink turns it off
  int shrink_seconds = 60;                // kvshrink's budget per server
  int time_limit = 0;                     // --time-limit, or 0
  std::string case_dir;                   // the folder of cases, absolute
  std::string kvshrink, judge;            // paths; judge "" for kvshrink's own
  std::vector<std::string> server_prefix; // kvbox and its options, under --sandbox
  // The chaos cases: name and kvchaos's options.
  std::vector<std::pair<std::string, std::vector<std::string>>> chaos;
};

// Whether a case is one of --secret's.
bool secret_case(const FeedbackOptions &opt, const std::string &kase);
// One folder per server under opt.dir (see feedback.cpp).  false and *err
// when a file cannot be written.
bool write_feedback(const FeedbackOptions &opt, const Board &b, std::string *err);

#endif
