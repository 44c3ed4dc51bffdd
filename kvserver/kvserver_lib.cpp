// kvserver_lib.cpp -- request scan, store operations, line formatting and data-file replay.
#include "kvserver_lib.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

static const char HEX_DIGITS[] = "0123456789abcdef";

// Eight key bytes as one number whose order is that of the bytes read as
// unsigned, first byte most significant.
static inline uint64_t key_word(const unsigned char *p) {
  uint64_t w;
  memcpy(&w, p, sizeof w);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  w = __builtin_bswap64(w);
#endif
  return w;
}

// The same order as memcmp over all 33 bytes, eight bytes at a time: the
// store compares keys on every lookup, and keys often share long heads.
bool KeyLess::operator()(const KeyArray &a, const KeyArray &b) const {
  static_assert(sizeof a.b == 4 * 8 + 1, "four words and the terminator");
  for (int i = 0; i < 32; i += 8) {
    uint64_t x = key_word(a.b + i), y = key_word(b.b + i);
    if (x != y) return x < y;
  }
  return a.b[32] < b.b[32];
}

// ---------------------------------------------------------------- scanning

// The white space of the formatted input conversions.
static inline bool is_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static inline int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

static inline const unsigned char *skip_space(const unsigned char *p, const unsigned char *end) {
  while (p < end && is_space(*p)) p++;
  return p;
}

// Copies one token of 1 to KV_LEN bytes into field (already zeroed).  A
// zero byte is refused: the field is printed up to its first zero byte, so
// such a token would come back from the log and in the response as a
// different, shorter one.  Returns the position after the token, or nullptr.
static const unsigned char *scan_token(const unsigned char *p, const unsigned char *end,
                                       unsigned char *field) {
  const unsigned char *start = p;
  while (p < end && !is_space(*p)) {
    if (*p == 0 || p - start == KV_LEN) return nullptr;
    field[p - start] = *p;
    p++;
  }
  return p == start ? nullptr : p;
}

// Whether none of the n bytes is white space or a zero byte; written
// without branches so that the compiler checks many bytes at once.
static inline bool all_token_bytes(const unsigned char *p, size_t n) {
  uint8_t bad = 0;
  for (size_t i = 0; i < n; i++) {
    uint8_t c = p[i];
    uint8_t below_cr = static_cast<uint8_t>(c - '\t'); // \t \n \v \f \r are 0 to 4
    bad = static_cast<uint8_t>(bad | (c == ' ') | (c == 0) | (below_cr < 5));
  }
  return bad == 0;
}

// The line exactly as the judge writes it (without its newline): eight hex
// digits and two full-width tokens in their columns.  Nearly every line is
// one, so it is checked first; anything else takes the general scan.
static bool scan_fixed_layout(const unsigned char *p, size_t len, Request *req) {
  if (len != REQUEST_LINE_LEN - 1 || p[REQUEST_OP_OFFSET - 1] != ' ' ||
      p[REQUEST_KEY_OFFSET - 1] != ' ' || p[REQUEST_VALUE_OFFSET - 1] != ' ')
    return false;
  uint32_t seq = 0;
  bool lower = true;
  for (int i = 0; i < 8; i++) {
    int h = hex_value(p[i]);
    if (h < 0) return false;
    lower &= p[i] <= '9' || p[i] >= 'a';
    seq = seq << 4 | static_cast<uint32_t>(h);
  }
  unsigned char op = p[REQUEST_OP_OFFSET];
  if (is_space(op) || !all_token_bytes(p + REQUEST_KEY_OFFSET, KV_LEN) ||
      !all_token_bytes(p + REQUEST_VALUE_OFFSET, KV_LEN))
    return false;
  req->seq = seq;
  req->op = static_cast<char>(op);
  req->canonical = lower;
  memcpy(req->key, p + REQUEST_KEY_OFFSET, KV_LEN);
  req->key[KV_LEN] = 0;
  memcpy(req->value, p + REQUEST_VALUE_OFFSET, KV_LEN);
  req->value[KV_LEN] = 0;
  return true;
}

RequestScan scan_request_line(const char *line, size_t len, Request *req) {
  const unsigned char *p = reinterpret_cast<const unsigned char *>(line);
  const unsigned char *end = p + len;
  if (scan_fixed_layout(p, len, req)) return SCAN_OK; // fills both fields whole
  memset(req->key, 0, sizeof req->key);
  memset(req->value, 0, sizeof req->value);

  p = skip_space(p, end);
  if (p == end) return SCAN_BLANK;

  uint32_t seq = 0;
  int digits = 0;
  for (; p < end && digits < 8; p++, digits++) {
    int h = hex_value(*p);
    if (h < 0) break;
    seq = seq << 4 | static_cast<uint32_t>(h);
  }
  // A ninth digit or a byte glued to the number would, read by the
  // conversions, shift every later field: the line is not a request.
  if (digits == 0 || p == end || !is_space(*p)) return SCAN_MALFORMED;

  p = skip_space(p, end);
  if (p == end) return SCAN_MALFORMED;
  char op = static_cast<char>(*p++);
  if (p == end || !is_space(*p)) return SCAN_MALFORMED;

  p = scan_token(skip_space(p, end), end, req->key);
  if (!p) return SCAN_MALFORMED;
  p = scan_token(skip_space(p, end), end, req->value);
  if (!p) return SCAN_MALFORMED;
  if (skip_space(p, end) != end) return SCAN_MALFORMED;

  req->seq = seq;
  req->op = op;
  req->canonical = false;
  return SCAN_OK;
}

// ---------------------------------------------------------------- the store

static inline void fill_filler(unsigned char *value) {
  memset(value, KV_FILLER, KV_LEN);
  value[KV_LEN] = 0;
}

void apply_request(Store *store, const Request *req, Response *resp) {
  resp->seq = req->seq;
  fill_filler(resp->value);
  KeyArray key;
  memcpy(key.b, req->key, sizeof key.b);

  switch (req->op) {
  case 'S': {
    ValueArray value;
    memcpy(value.b, req->value, sizeof value.b);
    Store::iterator it = store->lower_bound(key);
    if (it != store->end() && !KeyLess()(key, it->first)) {
      resp->res = 1;
      memcpy(resp->value, it->second.b, sizeof resp->value);
      it->second = value;
    } else {
      resp->res = 0;
      store->emplace_hint(it, key, value);
    }
    break;
  }
  case 'G': {
    Store::iterator it = store->find(key);
    resp->res = it != store->end();
    if (resp->res) memcpy(resp->value, it->second.b, sizeof resp->value);
    break;
  }
  case 'D': {
    Store::iterator it = store->find(key);
    resp->res = it != store->end();
    if (resp->res) {
      memcpy(resp->value, it->second.b, sizeof resp->value);
      store->erase(it);
    }
    break;
  }
  case 'C':
    store->clear();
    resp->res = 1;
    break;
  default:
    break; // res stays as the previous op set it
  }
}

// ---------------------------------------------------------------- formatting

static inline char *put_hex8(char *out, uint32_t v) {
  for (int i = 7; i >= 0; i--) {
    out[i] = HEX_DIGITS[v & 15];
    v >>= 4;
  }
  return out + 8;
}

// The field up to its first zero byte, as "%s" prints it.
static inline char *put_field(char *out, const unsigned char *field) {
  // A full-width token, by far the most common, needs no search, and a copy
  // of a constant size is a few register moves instead of a call.
  if (field[KV_LEN - 1] != 0) {
    memcpy(out, field, KV_LEN);
    return out + KV_LEN;
  }
  size_t n = strnlen(reinterpret_cast<const char *>(field), KV_LEN);
  memcpy(out, field, n);
  return out + n;
}

// A response's value field, always KV_LEN bytes: a value shorter than that,
// which only a hand-written request or data file holds, is padded with the
// filler, which on the wire is the same value.  The store and the file keep
// the value as it came.
static inline char *put_response_value(char *out, const unsigned char *value) {
  memcpy(out, value, KV_LEN);
  if (value[KV_LEN - 1] == 0) {
    size_t n = strnlen(reinterpret_cast<const char *>(value), KV_LEN);
    memset(out + n, KV_FILLER, KV_LEN - n);
  }
  return out + KV_LEN;
}

size_t format_response(const Response *resp, char *out) {
  char *p = put_hex8(out, resp->seq);
  *p++ = ' ';
  // res is 0 or 1 from the ops; "%d" of anything else would be several bytes.
  *p++ = resp->res == 1 ? '1' : '0';
  *p++ = ' ';
  p = put_response_value(p, resp->value);
  *p++ = '\n';
  return static_cast<size_t>(p - out);
}

size_t format_log_line(const Request *req, char *out) {
  char *p = put_hex8(out, req->seq);
  *p++ = ' ';
  *p++ = req->op;
  *p++ = ' ';
  p = put_field(p, req->key);
  *p++ = ' ';
  p = put_field(p, req->value);
  *p++ = '\n';
  return static_cast<size_t>(p - out);
}

size_t format_snapshot_line(const KeyArray &key, const ValueArray &value, char *out) {
  // Every snapshot line starts the same way: seq 0, op S.
  static const char HEAD[] = "00000000 S ";
  memcpy(out, HEAD, sizeof HEAD - 1);
  char *p = out + sizeof HEAD - 1;
  p = put_field(p, key.b);
  *p++ = ' ';
  p = put_field(p, value.b);
  *p++ = '\n';
  return static_cast<size_t>(p - out);
}

// ---------------------------------------------------------------- snapshots

bool write_snapshot(const Store &store, int fd, char *buf, size_t buf_size) {
  size_t used = 0;
  for (Store::const_iterator it = store.begin();; ++it) {
    bool last = it == store.end();
    if (last || buf_size - used < KV_MAX_LINE) {
      for (size_t done = 0; done < used;) {
        ssize_t w = write(fd, buf + done, used - done);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return false;
        done += static_cast<size_t>(w);
      }
      used = 0;
    }
    if (last) return true;
    used += format_snapshot_line(it->first, it->second, buf + used);
  }
}

// ---------------------------------------------------------------- replay

void print_replay_damage(void *stream, ReplayDamage what, unsigned long line_no) {
  fprintf(static_cast<FILE *>(stream), "kvserver: %s:%lu: %s\n", KV_DATA_FILE, line_no,
          what == REPLAY_DAMAGED_LINE ? "damaged line skipped" : "torn last line ignored");
}

static void report(const ReplayReporter *reporter, ReplayDamage what, unsigned long line_no) {
  if (reporter) reporter->damage(reporter->context, what, line_no);
}

// Applies one replayed line.  Snapshot lines come in ascending key order,
// each past the rightmost entry, which is known at once: such a line is put
// there with no search and no hint to keep.  Any other S (a log line) takes
// one ordinary search; a hint would be wrong for it nearly always, and a
// wrong hint costs two extra compares and a step through the tree.
static void replay_one(Store *store, const Request *req) {
  switch (req->op) {
  case 'S': {
    KeyArray key;
    ValueArray value;
    memcpy(key.b, req->key, sizeof key.b);
    memcpy(value.b, req->value, sizeof value.b);
    if (!store->empty() && KeyLess()(std::prev(store->end())->first, key))
      store->emplace_hint(store->end(), key, value);
    else
      store->insert_or_assign(key, value);
    break;
  }
  case 'D': {
    KeyArray key;
    memcpy(key.b, req->key, sizeof key.b);
    store->erase(key);
    break;
  }
  case 'C':
    store->clear();
    break;
  default:
    break; // G and unknown op bytes change nothing
  }
}

// A request line of the full width: both tokens fill their fields.
static bool is_whole_line(const Request *req, size_t len) {
  return len == REQUEST_LINE_LEN - 1 && req->key[KV_LEN - 1] != 0 && req->value[KV_LEN - 1] != 0;
}

// Replays every complete line in bytes[0, len) and, when at_end is set, the
// unterminated last line too; returns the bytes consumed.
static size_t replay_lines(const char *bytes, size_t len, bool at_end, unsigned long *line_no,
                           Store *store, ReplayResult *result, const ReplayReporter *reporter) {
  Request req;
  size_t pos = 0;
  while (pos < len) {
    const char *nl = static_cast<const char *>(memchr(bytes + pos, '\n', len - pos));
    if (!nl && !at_end) break;
    size_t line_len = nl ? static_cast<size_t>(nl - (bytes + pos)) : len - pos;
    ++*line_no;
    RequestScan scan = scan_request_line(bytes + pos, line_len, &req);
    // A line is written whole with its newline, so an unterminated last line
    // is either a whole line that lost only its newline or the head of a
    // line cut short, which can scan with a shortened value.  Only the
    // first kind is replayed.
    if (!nl && scan == SCAN_OK && !is_whole_line(&req, line_len)) scan = SCAN_MALFORMED;
    pos += line_len + (nl ? 1 : 0);
    if (scan == SCAN_BLANK) continue;
    if (scan == SCAN_OK) {
      result->applied++;
      replay_one(store, &req);
    } else if (nl) {
      result->skipped++;
      report(reporter, REPLAY_DAMAGED_LINE, *line_no);
    } else {
      // The writer died in the middle of its last line: that request was
      // never answered, so dropping it loses nothing acknowledged.
      result->torn++;
      report(reporter, REPLAY_TORN_LINE, *line_no);
    }
  }
  return pos;
}

bool replay_file(int fd, char *buf, size_t buf_size, Store *store, ReplayResult *result,
                 const ReplayReporter *reporter) {
  memset(result, 0, sizeof *result);
  unsigned long line_no = 0;
  size_t have = 0;
  bool overlong = false; // inside a line of buf_size bytes or more, already counted
  for (;;) {
    ssize_t r = read(fd, buf + have, buf_size - have);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    size_t n = static_cast<size_t>(r);
    const char *fresh = buf + have;
    const char *nl = static_cast<const char *>(memrchr(fresh, '\n', n));
    if (nl) result->line_end = result->size + (nl - fresh) + 1;
    result->size += static_cast<long long>(n);
    have += n;
    if (overlong) {
      // Skip the rest of the over-long line, up to its newline.
      const char *first = static_cast<const char *>(memchr(buf, '\n', have));
      if (!first) {
        have = 0;
        continue;
      }
      overlong = false;
      result->skipped++;
      report(reporter, REPLAY_DAMAGED_LINE, line_no);
      size_t rest = have - static_cast<size_t>(first + 1 - buf);
      memmove(buf, first + 1, rest);
      have = rest;
    }
    size_t used = replay_lines(buf, have, false, &line_no, store, result, reporter);
    if (used == 0 && have == buf_size) {
      ++line_no;
      overlong = true;
      have = 0;
      continue;
    }
    memmove(buf, buf + used, have - used);
    have -= used;
  }
  if (overlong) {
    result->torn++;
    report(reporter, REPLAY_TORN_LINE, line_no);
  } else if (have > 0) {
    replay_lines(buf, have, true, &line_no, store, result, reporter);
  }
  return true;
}
