// fuzz_request_scan.cpp -- kvserver's request scan: agreement with sscanf, bounds, and the log-line
// round trip.
//
// The input is cut at newlines into lines.  For each line:
// - a line that scans must give what "%8x %c %s %s" gives, and the scan
//   must have used the whole line; its tokens are 1 to KV_LEN bytes of
//   neither white space nor zero bytes, with zero bytes after them;
// - a line that sscanf reads whole in the plain layout (hex digits, each
//   field ended by white space, tokens of at most KV_LEN bytes) must scan;
// - the log line and the response formatted from a scanned request are
//   the bytes that "%08x %c %s %s\n" and "%08x %d %s\n" give, and the log
//   line scans back to the same request;
// - a request marked canonical was already its own log line.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_check.h"
#include "kvserver_lib.h"

static bool is_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool all_space(const char *p, size_t len) {
  for (size_t i = 0; i < len; i++)
    if (!is_space((unsigned char)p[i])) return false;
  return true;
}

static void check_token(const unsigned char *field) {
  size_t len = strnlen((const char *)field, KV_LEN + 1);
  FUZZ_CHECK(len >= 1 && len <= KV_LEN, "token of 1 to KV_LEN bytes");
  for (size_t i = 0; i < len; i++) FUZZ_CHECK(!is_space(field[i]), "no white space in a token");
  for (size_t i = len; i <= KV_LEN; i++) FUZZ_CHECK(field[i] == 0, "zero bytes after the token");
}

// The plain layout as sscanf sees it: returns true when "%8x %c %33s %33s %n"
// reads the whole line with 1 to 8 bare hex digits (no sign, no 0x), white
// space after the number and after the op, and tokens of at most KV_LEN bytes.
static bool sscanf_whole(const char *line, size_t len, Request *out) {
  char copy[4096];
  if (len >= sizeof copy || memchr(line, 0, len)) return false;
  memcpy(copy, line, len);
  copy[len] = '\0';
  unsigned seq = 0;
  char op = 0;
  char key[KV_LEN + 2] = {0}, value[KV_LEN + 2] = {0};
  int seq_start = 0, seq_end = 0, op_end = 0, consumed = 0;
  if (sscanf(copy, " %n%8x%n %c%n %33s %33s %n", &seq_start, &seq, &seq_end, &op, &op_end, key,
             value, &consumed) != 4)
    return false;
  if (consumed != (int)len) return false;
  for (int i = seq_start; i < seq_end; i++)
    if (!strchr("0123456789abcdefABCDEF", copy[i])) return false;
  if (!is_space((unsigned char)copy[seq_end]) || !is_space((unsigned char)copy[op_end]))
    return false;
  if (strlen(key) > KV_LEN || strlen(value) > KV_LEN) return false;
  out->seq = seq;
  out->op = op;
  memset(out->key, 0, sizeof out->key);
  memset(out->value, 0, sizeof out->value);
  memcpy(out->key, key, strlen(key));
  memcpy(out->value, value, strlen(value));
  return true;
}

static bool same_request(const Request &a, const Request &b) {
  return a.seq == b.seq && a.op == b.op && memcmp(a.key, b.key, sizeof a.key) == 0 &&
         memcmp(a.value, b.value, sizeof a.value) == 0;
}

static void check_line(const char *line, size_t len) {
  Request req;
  memset(&req, 0x5a, sizeof req);
  RequestScan scan = scan_request_line(line, len, &req);
  FUZZ_CHECK((scan == SCAN_BLANK) == all_space(line, len), "blank exactly when all white space");
  Request model;
  bool whole = sscanf_whole(line, len, &model);
  if (whole) FUZZ_CHECK(scan == SCAN_OK, "a line in the plain layout scans");
  if (scan != SCAN_OK) return;
  check_token(req.key);
  check_token(req.value);
  FUZZ_CHECK(!is_space((unsigned char)req.op), "op is not white space");
  if (!memchr(line, 0, len)) {
    FUZZ_CHECK(whole, "a scanned line is one that sscanf reads whole");
    FUZZ_CHECK(same_request(req, model), "fields as sscanf reads them");
  }

  char out[KV_MAX_LINE + 1], want[KV_MAX_LINE + 2];
  size_t n = format_log_line(&req, out);
  int m = snprintf(want, sizeof want, "%08x %c %s %s\n", req.seq, req.op, (const char *)req.key,
                   (const char *)req.value);
  if (req.op != 0) {
    // snprintf's %s would stop at a zero op byte; only then do they differ.
    FUZZ_CHECK(n == (size_t)m && memcmp(out, want, n) == 0, "log line as the formatter writes it");
  }
  FUZZ_CHECK(n <= KV_MAX_LINE && out[n - 1] == '\n', "log line ends in its newline");
  // The server logs a canonical line as the bytes it came in.
  if (req.canonical)
    FUZZ_CHECK(n == len + 1 && memcmp(out, line, len) == 0, "a canonical line is its own log line");
  Request back;
  FUZZ_CHECK(scan_request_line(out, n - 1, &back) == SCAN_OK, "log line scans back");
  FUZZ_CHECK(same_request(back, req), "log line gives back the same request");

  Response resp;
  resp.seq = req.seq;
  resp.res = req.seq & 1;
  memcpy(resp.value, req.value, sizeof resp.value);
  n = format_response(&resp, out);
  // A value shorter than its field is padded with the filler: every
  // response has the protocol's 44 bytes.
  char padded[KV_LEN + 1];
  memset(padded, KV_FILLER, KV_LEN);
  padded[KV_LEN] = 0;
  memcpy(padded, resp.value, strnlen((const char *)resp.value, KV_LEN));
  m = snprintf(want, sizeof want, "%08x %d %s\n", resp.seq, resp.res, padded);
  FUZZ_CHECK(n == RESPONSE_LINE_LEN && n == (size_t)m && memcmp(out, want, n) == 0,
             "response as the formatter writes it");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const char *p = (const char *)data, *end = p + size;
  while (p <= end) {
    const char *nl = (const char *)memchr(p, '\n', (size_t)(end - p));
    size_t len = nl ? (size_t)(nl - p) : (size_t)(end - p);
    check_line(p, len);
    if (!nl) break;
    p = nl + 1;
  }
  return 0;
}
