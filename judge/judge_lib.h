// judge_lib.h -- the judge's readers of the workload file, the answer file and response records.
//
// Every routine here returns its result to the caller: the judge's main turns
// a result into the assertion report, the failure exit or the next step, and
// unit tests and fuzzers call the same routines in-process.  The scanners give
// exactly what the formatted-input conversions named at each routine give
// (white-space rules, sign and overflow handling, how far the input moves),
// without going through stdio, because they run once per request.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>

#include "kv_protocol.h"

// A forward-only byte reader over a descriptor (refilled by read()) or over
// memory.  A read error counts as the end of the input, as it does for a
// stdio stream; `error` keeps its errno, and a caller that reads a file must
// look at it, since an error is no proper end.
struct InputSource {
  int fd;          // -1 when reading from memory
  char *buf;       // refill buffer (descriptor mode)
  size_t cap;      // size of buf
  const char *cur; // next byte to hand out
  const char *end; // one past the last byte held
  bool eof;        // the descriptor reported its end (or an error)
  int error;       // errno of a failed read, else 0
  // When set: a read interrupted by a signal while *stop is nonzero gives
  // up with error EINTR instead of being retried, so that a signal that
  // only sets a flag still ends a read that would block (a FIFO).
  const volatile sig_atomic_t *stop;
};

void input_from_fd(InputSource *in, int fd, char *buf, size_t cap);
void input_from_memory(InputSource *in, const char *data, size_t len);

// Next byte, or -1 at the end of the input; consumes it.
int input_getc(InputSource *in);

// The workload's mode line, as "%d\n" reads it: white space skipped, an
// optionally signed decimal number (converted like strtol, then narrowed to
// int), then all white space after it.  No number: 0, and only the leading
// white space (and a lone sign) is consumed.
int read_mode(InputSource *in);

enum OpKind {
  OP_END,         // the workload is exhausted
  OP_RESTART,     // a K line
  OP_REQUEST,     // op is S, G, D or C; key and value fields filled
  OP_BAD_OP,      // op holds a byte that is no op letter
  OP_BAD_RESTART, // the byte after K is not a newline (or the end)
  OP_BAD_CLEAR,   // the byte after C is not a newline (or the end)
  OP_TOO_LONG,    // a key or value token over KV_LEN bytes
};

// key and value: exactly KV_LEN bytes (token, then filler) and a zero byte
// for OP_REQUEST.
struct Operation {
  OpKind kind;
  char op;
  char key[KV_LEN + 1];
  char value[KV_LEN + 1];
};

// Reads the next op line: S as "%s%s\n", G and D as "%s\n", C and K followed
// by exactly one newline.  A token is kept to at most KV_LEN + 1 bytes; the
// rest of a longer token is consumed and makes the result OP_TOO_LONG.
void read_operation(InputSource *in, Operation *out);

enum AnswerStatus {
  ANSWER_OK,
  ANSWER_EOF,       // no res where an answer is due (end, or no number)
  ANSWER_TRUNCATED, // a res without its flag, or a flag without its value
  ANSWER_TOO_LONG,  // the expected value is over KV_LEN bytes
};

// The answer's res and flag, as "%d%d".  ANSWER_EOF when no res can be read,
// ANSWER_TRUNCATED when the res stands without a flag.
AnswerStatus read_answer_head(InputSource *in, int *res, int *flag);

// The expected value after a nonzero flag, as "%s" into a field cleared to
// zero bytes.  ANSWER_TRUNCATED when the input ends before the token.
AnswerStatus read_expected_value(InputSource *in, char expected[KV_LEN + 1]);

// What the judge keeps of one response.  value: the first KV_LEN bytes of the
// scanned value token, zero bytes after a shorter token; no terminator.
struct ResponseRecord {
  uint32_t seq;
  int32_t res;
  char value[KV_LEN];
};

// Frames and scans one 44-byte record; false when byte 43 is not a newline.
// The scan is "%x %d %s" over the record as a string (a zero byte ends it);
// a field that the scan does not reach is zero.
bool scan_response(const char *record, ResponseRecord *out);

// Formats the RequestLine of one request into line[0..76]: the same bytes as
// "%08x %c %s %s" of seq, op, key and value, then a newline at offset 76.
// key and value must hold exactly KV_LEN bytes each.
void format_request(char *line, uint32_t seq, char op, const char *key, const char *value);
