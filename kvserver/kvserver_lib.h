// kvserver_lib.h -- the reference server's store, request scan, responses and data-file replay.
//
// The program (kvserver.cpp) is a thin main over these routines; the tests
// and the fuzzers call the same routines in-process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>

#include "kv_protocol.h"

// A key or value as the store keeps it: the token, then zero bytes up to
// and including byte KV_LEN, so that every array is zero-terminated.
struct KeyArray { unsigned char b[KV_LEN + 1]; };
struct ValueArray { unsigned char b[KV_LEN + 1]; };

// Orders keys as unsigned bytes over all 33 bytes ("9" < "B" < "a" < 0x80),
// which is the order in which snapshot lines are written.
struct KeyLess {
  bool operator()(const KeyArray &a, const KeyArray &b) const;
};

using Store = std::map<KeyArray, ValueArray, KeyLess>;

// One scanned request line.  key and value hold the token and zero bytes
// after it; a token is never longer than KV_LEN bytes.
struct Request {
  uint32_t seq;
  char op;
  unsigned char key[KV_LEN + 1];
  unsigned char value[KV_LEN + 1];
};

enum RequestScan {
  SCAN_OK,        // seq, op, key and value all read; nothing else on the line
  SCAN_BLANK,     // only white space: no request at all
  SCAN_MALFORMED  // anything else: the line is not a request
};

// One line of input without its newline; key and value are cleared first.
// A well-formed line is: white space, 1 to 8 hex digits (either case), white
// space, one op byte, white space, a key token of 1 to KV_LEN bytes, white
// space, a value token of 1 to KV_LEN bytes, optional white space.  Tokens
// hold no white space and no zero byte.
RequestScan scan_request_line(const char *line, size_t len, Request *req);

// The response to one request, as the server writes it.
struct Response {
  uint32_t seq;
  int res;                          // 0 or 1; kept from the previous op for unknown ops
  unsigned char value[KV_LEN + 1];  // zero-terminated
};

// Carries out req on *store and fills *resp: S, G, D and C set resp->res;
// any other op byte leaves resp->res as it was.
void apply_request(Store *store, const Request *req, Response *resp);

// Longest line that the formatters below produce: 8 + 1 + 1 + 1 + KV_LEN + 1 + KV_LEN + 1.
constexpr size_t KV_MAX_LINE = REQUEST_LINE_LEN;

// "%08x %d %s\n" of the response into out; returns the byte count.
size_t format_response(const Response *resp, char *out);

// "%08x %c %s %s\n" of the request into out (the log line); returns the byte count.
size_t format_log_line(const Request *req, char *out);

// "%08x S %s %s\n" of 0 and one store entry into out (a snapshot line); returns the byte count.
size_t format_snapshot_line(const KeyArray &key, const ValueArray &value, char *out);

// Counts of one replay: lines applied (any well-formed line, whatever its
// op), damaged lines skipped, torn last lines ignored (0 or 1).
struct ReplayStats { unsigned long applied, skipped, torn; };

// Replays a data file's bytes into *store; messages go to diag (nullptr: silent).
// Stats are reset first.  A last line that lacks only its newline (a whole
// line of REQUEST_LINE_LEN - 1 bytes with both tokens KV_LEN bytes long) is
// replayed; any other unterminated last line is torn and ignored.  A line
// that does not scan is skipped with its 1-based line number.
void replay_data(const char *bytes, size_t len, Store *store, ReplayStats *stats, FILE *diag);

// The piecewise form of replay_data, for a file read in chunks.  Replays
// every complete line in bytes[0, len) and, when at_end is set, the last
// unterminated line too; returns the number of bytes consumed (the caller
// keeps the rest and passes it again with more bytes).  *line_no counts the
// lines consumed so far; stats accumulate.
size_t replay_lines(const char *bytes, size_t len, bool at_end, unsigned long *line_no,
                    Store *store, ReplayStats *stats, FILE *diag);
