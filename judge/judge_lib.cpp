// judge_lib.cpp -- hand-written scanners for the judge's input files and response records.
//
// The judge reads one op line and one answer per request, so these routines
// avoid stdio and work straight on an InputSource.  Each one reproduces the
// formatted-input conversion named in judge_lib.h byte for byte, including
// how far it moves the input when a conversion fails; tests/judge holds a
// table that compares them with the C library.
#include "judge_lib.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

static_assert(RESPONSE_LINE_LEN == 44, "scan_response frames 44-byte records");

void input_from_fd(InputSource *in, int fd, char *buf, size_t cap) {
  in->fd = fd;
  in->buf = buf;
  in->cap = cap;
  in->cur = buf;
  in->end = buf;
  in->eof = false;
  in->error = 0;
  in->stop = nullptr;
}

void input_from_memory(InputSource *in, const char *data, size_t len) {
  in->fd = -1;
  in->buf = nullptr;
  in->cap = 0;
  in->cur = data;
  in->end = data + len;
  in->eof = true;
  in->error = 0;
  in->stop = nullptr;
}

// Refills the buffer; false at the end of the input.  EINTR is retried here,
// the one place that reads the descriptor.
static bool refill(InputSource *in) {
  if (in->eof) return false;
  for (;;) {
    ssize_t n = read(in->fd, in->buf, in->cap);
    if (n > 0) {
      in->cur = in->buf;
      in->end = in->buf + n;
      return true;
    }
    if (n < 0 && errno == EINTR && (in->stop == nullptr || *in->stop == 0)) continue;
    if (n < 0) in->error = errno;
    in->eof = true;
    return false;
  }
}

static inline int peek(InputSource *in) {
  if (in->cur == in->end && !refill(in)) return -1;
  return (unsigned char)*in->cur;
}

int input_getc(InputSource *in) {
  if (in->cur == in->end && !refill(in)) return -1;
  return (unsigned char)*in->cur++;
}

static inline bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static void skip_space(InputSource *in) {
  for (;;) {
    if (in->cur == in->end && !refill(in)) return;
    if (!is_space((unsigned char)*in->cur)) return;
    in->cur++;
  }
}

// The start that "%d" and "%x" share: white space, then an optional sign,
// which is consumed.  Returns the first byte after them (-1 at the end).
static inline int scan_sign(InputSource *in, bool *negative) {
  skip_space(in);
  int c = peek(in);
  *negative = false;
  if (c == '-' || c == '+') {
    *negative = c == '-';
    in->cur++;
    c = peek(in);
  }
  return c;
}

// "%d": white space, an optional sign, decimal digits.  A sign without a
// digit after it is consumed and converts nothing, as the C library does.
// The value is what strtol gives (saturated to the range of long), narrowed
// to int.
static bool scan_decimal(InputSource *in, int *out) {
  bool negative;
  int c = scan_sign(in, &negative);
  if (c < '0' || c > '9') return false;
  unsigned long long magnitude = 0;
  bool overflow = false;
  while (c >= '0' && c <= '9') {
    unsigned digit = (unsigned)(c - '0');
    if (magnitude > (ULLONG_MAX - digit) / 10)
      overflow = true;
    else
      magnitude = magnitude * 10 + digit;
    in->cur++;
    c = peek(in);
  }
  long value;
  if (negative) {
    if (overflow || magnitude > (unsigned long long)LONG_MAX + 1)
      value = LONG_MIN;
    else
      value = (long)(0 - magnitude);
  } else {
    value = (overflow || magnitude > (unsigned long long)LONG_MAX) ? LONG_MAX : (long)magnitude;
  }
  *out = (int)(unsigned)(unsigned long)value;
  return true;
}

static inline int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%x": white space, an optional sign, an optional 0x or 0X, hex digits.  A
// "0x" with no digit after it reads as 0 with the x consumed.  The value is
// what strtoul gives (saturated, negated modulo 2^64), narrowed to 32 bits.
static bool scan_hex(InputSource *in, uint32_t *out) {
  bool negative;
  int c = scan_sign(in, &negative);
  bool any = false;
  if (c == '0') {
    any = true;
    in->cur++;
    c = peek(in);
    if (c == 'x' || c == 'X') {
      in->cur++;
      c = peek(in);
    }
  }
  unsigned long long magnitude = 0;
  bool overflow = false;
  int digit;
  while ((digit = hex_value(c)) >= 0) {
    any = true;
    if (magnitude > (ULLONG_MAX >> 4))
      overflow = true;
    else
      magnitude = (magnitude << 4) | (unsigned)digit;
    in->cur++;
    c = peek(in);
  }
  if (!any) return false;
  unsigned long long value = overflow ? ULLONG_MAX : (negative ? 0 - magnitude : magnitude);
  *out = (uint32_t)value;
  return true;
}

// "%s": white space, then a token of bytes that are not white space.  Keeps
// at most `keep` bytes in dst and consumes the rest; returns the token's full
// length, or -1 when the input ends before a token.
static long scan_token(InputSource *in, char *dst, size_t keep) {
  skip_space(in);
  if (peek(in) < 0) return -1;
  size_t len = 0;
  for (;;) {
    if (in->cur == in->end && !refill(in)) break;
    const char *p = in->cur;
    while (p < in->end && !is_space((unsigned char)*p)) p++;
    size_t run = (size_t)(p - in->cur);
    if (len < keep) {
      size_t take = run < keep - len ? run : keep - len;
      memcpy(dst + len, in->cur, take);
    }
    len += run;
    in->cur = p;
    if (p < in->end) break;
  }
  return (long)len;
}

int read_mode(InputSource *in) {
  int mode = 0;
  if (scan_decimal(in, &mode)) skip_space(in);
  return mode;
}

// Lays a token of at most KV_LEN bytes over a field of filler; the field ends
// at the token's first zero byte, as a string copy would end it, and is
// filled with filler from there.
static void fill_field(char *field, const char *token, long len) {
  size_t n = 0;
  if (len > 0) {
    memcpy(field, token, (size_t)len);
    n = strnlen(field, (size_t)len);
  }
  memset(field + n, KV_FILLER, KV_LEN - n);
  field[KV_LEN] = '\0';
}

// True when none of the KV_LEN bytes at p is below '!': then none is white
// space or a zero byte, and a token there runs through all of them.  Eight
// bytes at a time: a byte below n leaves its high bit set in (x - n) & ~x.
static inline bool plain_field(const char *p) {
  static_assert(KV_LEN % 8 == 0, "plain_field reads whole words");
  const uint64_t ones = 0x0101010101010101ull;
  uint64_t below = 0;
  for (int i = 0; i < KV_LEN; i += 8) {
    uint64_t x;
    memcpy(&x, p + i, 8);
    below |= (x - ones * '!') & ~x & (ones * 0x80);
  }
  return below == 0;
}

// The judge's own layout of an op line after its letter: " KEY VALUE\n" for
// S, " KEY\n" for G and D, with tokens of exactly KV_LEN bytes.  For it the
// general scan gives the fields as they stand; true when it was taken.
static bool read_canonical_operation(InputSource *in, int op, Operation *out) {
  size_t need = op == 'S' ? 2 * KV_LEN + 3 : KV_LEN + 2;
  const char *p = in->cur;
  if ((size_t)(in->end - p) < need || p[0] != ' ' || !plain_field(p + 1) ||
      !is_space((unsigned char)p[KV_LEN + 1]))
    return false;
  if (op == 'S' && (p[KV_LEN + 1] != ' ' || !plain_field(p + KV_LEN + 2) ||
                    !is_space((unsigned char)p[2 * KV_LEN + 2])))
    return false;
  memcpy(out->key, p + 1, KV_LEN);
  out->key[KV_LEN] = '\0';
  if (op == 'S')
    memcpy(out->value, p + KV_LEN + 2, KV_LEN);
  else
    memset(out->value, KV_FILLER, KV_LEN);
  out->value[KV_LEN] = '\0';
  in->cur = p + need;
  skip_space(in); // the rest of the white space after the last token
  out->kind = OP_REQUEST;
  return true;
}

void read_operation(InputSource *in, Operation *out) {
  int c = input_getc(in);
  out->op = (char)c;
  if (c < 0) {
    out->kind = OP_END;
    return;
  }
  if (c == 'K') {
    out->kind = input_getc(in) == '\n' ? OP_RESTART : OP_BAD_RESTART;
    return;
  }
  if ((c == 'S' || c == 'G' || c == 'D') && read_canonical_operation(in, c, out)) return;
  char key[KV_LEN + 1];
  char value[KV_LEN + 1];
  long key_len = 0;
  long value_len = 0;
  switch (c) {
  case 'S':
    key_len = scan_token(in, key, sizeof key);
    if (key_len >= 0) {
      value_len = scan_token(in, value, sizeof value);
      if (value_len >= 0) skip_space(in);
    }
    break;
  case 'G':
  case 'D':
    key_len = scan_token(in, key, sizeof key);
    if (key_len >= 0) skip_space(in);
    break;
  case 'C':
    if (input_getc(in) != '\n') {
      out->kind = OP_BAD_CLEAR;
      return;
    }
    break;
  default:
    out->kind = OP_BAD_OP;
    return;
  }
  if (key_len > KV_LEN || value_len > KV_LEN) {
    out->kind = OP_TOO_LONG;
    return;
  }
  fill_field(out->key, key, key_len);
  fill_field(out->value, value, value_len);
  out->kind = OP_REQUEST;
}

AnswerStatus read_answer_head(InputSource *in, int *res, int *flag) {
  // The usual answer, "R F" of one digit each with the byte after it held:
  // the general scan gives the same and stops at the same byte.
  skip_space(in);
  const char *p = in->cur;
  if (in->end - p >= 4 && p[0] >= '0' && p[0] <= '9' && p[1] == ' ' && p[2] >= '0' && p[2] <= '9' &&
      (p[3] < '0' || p[3] > '9')) {
    *res = p[0] - '0';
    *flag = p[2] - '0';
    in->cur = p + 3;
    return ANSWER_OK;
  }
  if (!scan_decimal(in, res)) return ANSWER_EOF;
  if (!scan_decimal(in, flag)) return ANSWER_TRUNCATED;
  return ANSWER_OK;
}

AnswerStatus read_expected_value(InputSource *in, char expected[KV_LEN + 1]) {
  memset(expected, 0, KV_LEN + 1);
  char token[KV_LEN + 1];
  long len = scan_token(in, token, sizeof token);
  if (len < 0) return ANSWER_TRUNCATED;
  if (len > KV_LEN) return ANSWER_TOO_LONG;
  memcpy(expected, token, (size_t)len);
  return ANSWER_OK;
}

// A canonical record: hex seq, space, one digit, space, 32 token bytes.  For
// it the general scan gives exactly the fields in their columns.
static bool canonical_response(const unsigned char *r, uint32_t *seq) {
  uint32_t value = 0;
  for (int i = 0; i < 8; i++) {
    int digit = hex_value(r[i]);
    if (digit < 0) return false;
    value = (value << 4) | (uint32_t)digit;
  }
  *seq = value;
  if (r[8] != ' ' || r[9] < '0' || r[9] > '9' || r[10] != ' ') return false;
  if (plain_field((const char *)r + RESPONSE_VALUE_OFFSET)) return true;
  for (int i = 11; i < 43; i++)
    if (r[i] == '\0' || is_space(r[i])) return false;
  return true;
}

bool scan_response(const char *record, ResponseRecord *out) {
  if (record[RESPONSE_LINE_LEN - 1] != '\n') return false;
  const unsigned char *r = (const unsigned char *)record;
  uint32_t canonical_seq;
  if (canonical_response(r, &canonical_seq)) {
    out->seq = canonical_seq;
    out->res = r[9] - '0';
    memcpy(out->value, record + RESPONSE_VALUE_OFFSET, KV_LEN);
    return true;
  }
  // The record as a string: a zero byte ends it, as it ends sscanf's input.
  memset(out, 0, sizeof *out);
  InputSource in;
  input_from_memory(&in, record, strnlen(record, RESPONSE_LINE_LEN));
  uint32_t seq;
  if (!scan_hex(&in, &seq)) return true;
  out->seq = seq;
  int res;
  if (!scan_decimal(&in, &res)) return true;
  out->res = res;
  char token[RESPONSE_LINE_LEN];
  long len = scan_token(&in, token, KV_LEN);
  if (len > 0) memcpy(out->value, token, len < KV_LEN ? (size_t)len : KV_LEN);
  return true;
}

void format_request(char *line, uint32_t seq, char op, const char *key, const char *value) {
  static const char digits[] = "0123456789abcdef";
  for (int i = 7; i >= 0; i--) {
    line[i] = digits[seq & 15];
    seq >>= 4;
  }
  line[REQUEST_OP_OFFSET - 1] = ' ';
  line[REQUEST_OP_OFFSET] = op;
  line[REQUEST_KEY_OFFSET - 1] = ' ';
  memcpy(line + REQUEST_KEY_OFFSET, key, KV_LEN);
  line[REQUEST_VALUE_OFFSET - 1] = ' ';
  memcpy(line + REQUEST_VALUE_OFFSET, value, KV_LEN);
  line[REQUEST_LINE_LEN - 1] = '\n';
}
