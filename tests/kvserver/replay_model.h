// replay_model.h -- what replaying a data file must give, modelled apart from the server's code.
//
// The one model of replay that the tests and the fuzzer compare kvserver
// against, written from the line layout of protocol/kv_protocol.h alone:
// a line is a request when it holds 1 to 8 hex digits, an op byte, a key
// token and a value token of 1 to KV_LEN bytes each (no white space, no
// zero byte), separated by white space.  S stores, D removes, C clears, any
// other op byte does nothing; seqs play no part.  A line that is not a
// request is skipped with its line number, and so is one of max_line bytes
// or more before its newline (the server's read buffer); an unterminated
// last line counts only when it is a whole line of REQUEST_LINE_LEN - 1
// bytes with both tokens KV_LEN bytes long, and is otherwise torn and
// ignored.  Header-only and free of GoogleTest, so that the fuzzer can use it.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "kv_protocol.h"

namespace replay_model {

// Tokens as the file holds them, ordered as unsigned bytes (std::string's order).
using Store = std::map<std::string, std::string>;

struct Result {
  Store store;
  std::string messages; // the server's messages on standard error, in order
  unsigned long applied = 0, skipped = 0, torn = 0;
};

// The server's read buffer for the data file: longer lines are damage.
constexpr size_t kServerMaxLine = 1 << 20;

inline bool is_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool is_hex(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One line without its newline, as the model reads it.
struct Line {
  bool blank = false, ok = false;
  char op = 0;
  std::string key, value;
};

inline bool token(const std::string &s, size_t *i, std::string *out) {
  while (*i < s.size() && is_space(s[*i])) ++*i;
  size_t start = *i;
  while (*i < s.size() && !is_space(s[*i])) {
    if (s[*i] == '\0') return false;
    ++*i;
  }
  *out = s.substr(start, *i - start);
  return !out->empty() && out->size() <= static_cast<size_t>(KV_LEN);
}

inline Line parse(const std::string &s) {
  Line p;
  size_t i = 0;
  while (i < s.size() && is_space(s[i])) i++;
  if (i == s.size()) {
    p.blank = true;
    return p;
  }
  size_t digits = 0;
  while (i < s.size() && is_hex(s[i]) && digits < 8) i++, digits++;
  if (digits == 0 || i == s.size() || !is_space(s[i])) return p;
  while (i < s.size() && is_space(s[i])) i++;
  if (i == s.size()) return p;
  p.op = s[i++];
  if (i == s.size() || !is_space(s[i])) return p;
  if (!token(s, &i, &p.key) || !token(s, &i, &p.value)) return p;
  while (i < s.size() && is_space(s[i])) i++;
  p.ok = i == s.size();
  return p;
}

inline Result replay(const std::string &bytes, size_t max_line = kServerMaxLine) {
  Result r;
  size_t pos = 0;
  unsigned long line_no = 0;
  while (pos < bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    bool terminated = nl != std::string::npos;
    std::string text = bytes.substr(pos, terminated ? nl - pos : std::string::npos);
    pos = terminated ? nl + 1 : bytes.size();
    line_no++;
    Line p = text.size() >= max_line ? Line() : parse(text);
    if (p.blank) continue;
    bool whole = text.size() == REQUEST_LINE_LEN - 1 &&
                 p.key.size() == static_cast<size_t>(KV_LEN) &&
                 p.value.size() == static_cast<size_t>(KV_LEN);
    if (!p.ok || (!terminated && !whole)) {
      (terminated ? r.skipped : r.torn)++;
      r.messages += "kvserver: kv-ox.dat:" + std::to_string(line_no) +
                    (terminated ? ": damaged line skipped\n" : ": torn last line ignored\n");
      continue;
    }
    r.applied++;
    if (p.op == 'S') r.store[p.key] = p.value;
    if (p.op == 'D') r.store.erase(p.key);
    if (p.op == 'C') r.store.clear();
  }
  return r;
}

// The snapshot lines of a store: seq 0, op S, each entry in key order.
inline std::string snapshot(const Store &store) {
  std::string s;
  for (const auto &e : store) s += "00000000 S " + e.first + " " + e.second + "\n";
  return s;
}

} // namespace replay_model
