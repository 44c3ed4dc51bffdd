// report.h -- reads the judge's flight recorder (docs/trace.md) and turns a
// case's trace into an explanation of its failure, its latency figures and
// the pictures of the HTML report.  kvsuite calls it per case; a board of
// many servers calls write_html_board.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kvreport {

// ---------------------------------------------------------------- the trace

struct ReadChunk {
  uint64_t t_ns;   // when the judge's read returned
  uint64_t offset; // where its bytes start in the response stream
  uint32_t len;
};

struct Restart {
  uint64_t t_ns;
  uint32_t next_seq; // the first request the new server gets
};

struct TraceEndState {
  bool present = false; // the end record was found
  uint64_t t_ns = 0;
  int how = -1; // TraceEnd of judge/trace.h
  uint32_t sent = 0, checked = 0, waiting = 0;
  std::string left;    // bytes left in the judge's read buffer
  std::string verdict; // the judge's verdict lines
  std::string note;    // the assertion's condition or the signal's name
  std::string unread;  // what the server wrote that the judge never read
};

struct Trace {
  uint32_t version = 0;
  std::vector<uint64_t> send_ns; // by seq
  std::vector<ReadChunk> reads;
  std::string stream; // every byte read, in order
  std::vector<Restart> restarts;
  TraceEndState end;
};

// false with a reason for a file that is missing, not a trace, of another
// version, or damaged; a trace cut off before its end record still loads
// (end.present is false).
bool read_trace(const std::string &path, Trace *out, std::string *error);

// ---------------------------------------------------------------- the stream, as the judge framed
// it

enum RecordFault { REC_OK, REC_INVALID, REC_BAD_SEQ, REC_DUPLICATE };

struct Framing {
  std::vector<uint64_t> arrival_ns; // by seq; UINT64_MAX when no response came
  size_t records = 0;               // complete 44-byte records in the stream
  long bad_record = -1;             // index of the first record the judge refused
  RecordFault fault = REC_OK;
  uint32_t due_at_fault = 0;   // the seq due when it was refused
  std::vector<size_t> waiting; // records taken but not yet due when the stream ended
};

// Replays the judge's framing: 44-byte records in stream order, the window
// of 16, responses placed by seq.
Framing frame_responses(const Trace &t);

// ---------------------------------------------------------------- latency

struct Latency {
  size_t count = 0;                                    // responses timed
  double p50 = 0, p90 = 0, p99 = 0, p999 = 0, max = 0; // us, exact (nearest rank)
  double requests_per_s = 0;
};

// Write-to-arrival of every answered request.
Latency latency_of(const Trace &t, const Framing &f);

// The latency_of figures of the record file at path, as read_trace,
// frame_responses and latency_of give them, with read_trace's checks and
// reasons; the responses are framed straight from the file, and neither the
// response stream nor the framing is kept.  For a case whose explanation
// and plots are not wanted.
bool latency_of_file(const std::string &path, Latency *out, std::string *error);

// The values of v at the given 1-based ranks (ascending, each in 1..size)
// of v sorted: exact, in linear time.  v is reordered.
std::vector<uint64_t> values_at_ranks(std::vector<uint64_t> &v, const std::vector<size_t> &ranks);

// What the HTML report draws for one case: kept small, whatever the size
// of the run.
struct PlotData {
  double end_ms = 0;
  std::vector<double> bin_start_ms; // latency over time: per bin of send times
  std::vector<double> bin_p50_us, bin_max_us;
  std::vector<double> restart_ms;
  std::vector<double> cdf_us; // latency at the quantiles cdf_q
  std::vector<double> cdf_q;
};

PlotData plot_data_of(const Trace &t, const Framing &f, int bins = 240);

// ---------------------------------------------------------------- explanations

// What kvsuite knows of a failed case besides its trace.
struct CaseFacts {
  std::string message;                  // the judge's failure line, without newline
  std::string workload, answers;        // paths of NAME.w and NAME.a
  std::vector<std::string> stderr_tail; // the last lines on the judge's stderr
};

// A few lines a student can act on; empty when there is nothing to add.
std::vector<std::string> explain(const CaseFacts &facts, const Trace *t,
                                 const std::string &trace_error);

// Bytes as C escapes, without quotes: c_escape of tools/common/escape.h.
std::string escape_bytes(const std::string &bytes);

// The response a server could have sent where one was due: its seq, the
// answer file's res and a value the answer file accepts (32 bytes).
struct ExpectedResponse {
  uint32_t seq = 0;
  char res = '0';
  std::string value = std::string(32, '$');
};

// What is wrong with one line a server wrote where a response was due
// (`line` runs from the start of the record to its first newline, kept, or
// to the end of what arrived), laid against the response layout field by
// field: the first field that is missing, too short or too long, or holds
// a byte outside its alphabet; the line a judge would take and the line
// received under each other, a caret at the fault; then the likely causes.
std::vector<std::string> diagnose_response(const std::string &line, const ExpectedResponse &want);

// Exit status words for a raw wait status: "exit status 1", "killed by SIGSEGV".
std::string status_words(int status);

// ---------------------------------------------------------------- HTML

struct HtmlCase {
  std::string name, verdict, us_per_op, message;
  bool has_latency = false;
  Latency latency;
  PlotData plot;
  std::vector<std::string> explanation;
};

// A board's row of a server, as the text the matrix shows.
struct HtmlRow {
  int rank = 0;
  std::string score, passed, us_per_op, peak_mb, cpu_s, first_failure;
};

struct HtmlServer {
  std::string title; // the server command, say
  std::vector<HtmlCase> cases;
  HtmlRow row; // on a board
};

// One self-contained page: no script, no fetch, every plot inline SVG.
void write_html(FILE *f, const std::string &title, const HtmlServer &server);
// The same for several servers over the same cases, in the order given (of
// their ranks): a matrix first, one row per server and one coloured cell
// per case; a cell is a link to the case's section, which the page shows
// only while it is the link's target (CSS :target, no script).  case_names
// are the columns; a server's cases are in the same order, one each.
void write_html_board(FILE *f, const std::string &title, const std::vector<std::string> &case_names,
                      const std::vector<HtmlServer> &servers);

// The SVG of one plot alone (ids: "lat-ID" and "cdf-ID").
std::string latency_svg(const PlotData &p, const std::string &id);
std::string cdf_svg(const PlotData &p, const std::string &id);

} // namespace kvreport
