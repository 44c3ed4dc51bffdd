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
struct KeyArray {
  unsigned char b[KV_LEN + 1];
};
struct ValueArray {
  unsigned char b[KV_LEN + 1];
};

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
  // The line was exactly what format_log_line makes of this request (the
  // fixed layout, seq in lowercase), so its bytes can be logged as they came.
  bool canonical;
};

enum RequestScan {
  SCAN_OK,       // seq, op, key and value all read; nothing else on the line
  SCAN_BLANK,    // only white space: no request at all
  SCAN_MALFORMED // anything else: the line is not a request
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
  int res;                         // 0 or 1; kept from the previous op for unknown ops
  unsigned char value[KV_LEN + 1]; // zero-terminated
};

// Carries out req on *store and fills *resp: S, G, D and C set resp->res;
// any other op byte leaves resp->res as it was.
void apply_request(Store *store, const Request *req, Response *resp);

// Longest line that the formatters below produce: 8 + 1 + 1 + 1 + KV_LEN + 1 + KV_LEN + 1.
constexpr size_t KV_MAX_LINE = REQUEST_LINE_LEN;

// "%08x %d %s\n" of the response into out, the value padded with the filler
// to KV_LEN bytes: always RESPONSE_LINE_LEN bytes, which it returns.
size_t format_response(const Response *resp, char *out);

// "%08x %c %s %s\n" of the request into out (the log line); returns the byte count.
size_t format_log_line(const Request *req, char *out);

// "%08x S %s %s\n" of 0 and one store entry into out (a snapshot line); returns the byte count.
size_t format_snapshot_line(const KeyArray &key, const ValueArray &value, char *out);

// The data file of durable mode, in the server's working directory.  A
// snapshot goes to the same name with KV_TEMP_SUFFIX first, then is renamed
// over it.
constexpr char KV_DATA_FILE[] = "kv-ox.dat";
constexpr char KV_TEMP_SUFFIX[] = ".tmp";

// Writes one snapshot line per store entry, in key order, to fd, through
// buf (at least KV_MAX_LINE bytes; the larger, the fewer writes).  Short
// writes and EINTR are retried; false, with errno set, when a write fails.
bool write_snapshot(const Store &store, int fd, char *buf, size_t buf_size);

// What replay found wrong with a line of the data file.
enum ReplayDamage {
  REPLAY_DAMAGED_LINE, // a line that does not scan, or is too long for the read buffer: skipped
  REPLAY_TORN_LINE     // an unterminated last line that is not a whole line: ignored
};

// Told of every damaged or torn line, with its 1-based line number.
struct ReplayReporter {
  void (*damage)(void *context, ReplayDamage what, unsigned long line_no);
  void *context;
};

// The server's own reporter: context is a FILE *, which gets
// "kvserver: kv-ox.dat:N: damaged line skipped" or "... torn last line ignored".
void print_replay_damage(void *stream, ReplayDamage what, unsigned long line_no);

// The outcome of one replay.
struct ReplayResult {
  unsigned long applied; // well-formed lines, whatever their op
  unsigned long skipped; // damaged lines
  unsigned long torn;    // 0, or 1 when the last line was torn
  long long size;        // bytes read
  long long line_end;    // offset just after the last newline (0 if none)
};

// Replays the data file open on fd from its current offset to its end into
// *store, reading through buf[0, buf_size).  A line that does not scan is
// skipped; so is a line of buf_size bytes or more before its newline, which
// no writer of this format makes.  A last line that lacks only its newline
// (REQUEST_LINE_LEN - 1 bytes, both tokens KV_LEN bytes long) is replayed;
// any other unterminated last line is torn and ignored.  S stores, D
// removes, C clears, any other op byte does nothing; seqs play no part.
// reporter may be nullptr.  Returns false, with errno set, when a read
// fails; *result then counts what was replayed before it.
bool replay_file(int fd, char *buf, size_t buf_size, Store *store, ReplayResult *result,
                 const ReplayReporter *reporter);
