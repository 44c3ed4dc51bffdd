// suite.h -- what kvsuite's parts share: servers, cases, outcomes and the
// text escapes of its reports.
#ifndef KVPROOF_KVSUITE_SUITE_H
#define KVPROOF_KVSUITE_SUITE_H

#include <cstdint>
#include <cstdio>
#include <string>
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
};

// One cell of the board: a case for a server.
struct Cell {
  bool wanted = false;       // in this shard
  std::vector<Outcome> runs; // one per repeat, once run
  Outcome result;            // the runs folded into one
};

// The whole work: every server over every case, and where this run's slice is.
struct Board {
  std::vector<std::string> cases; // case names, in name order
  std::vector<Server> servers;    // in the order given
  std::vector<Cell> cells;        // servers.size() * cases.size(), server-major
  int shard_index = 1, shard_count = 1;
  int repeat = 1;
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
};
BoardRow board_row(const Board &b, size_t server);
// The sandbox's limits as the JSON reports give them; bound is "cgroup"
// when a memory cgroup bounds the box, else "file sizes".
std::string sandbox_object(long long memory_mb, long long max_processes, const std::string &bound);

// ---------------------------------------------------------------- text.cpp

// Message bytes for a terminal: printable ASCII as it is, runs of zero bytes
// as \0 or \0{N}, a backslash as \\, any other byte as \xHH.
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
// One CSV field, quoted when it holds a comma, a quote or a line break.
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

#endif
