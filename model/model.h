// model.h -- the reference semantics of a key-value store under the judge:
// what res and value each request gets, and what a restart keeps.
//
// kvgen writes its answers from this model, kvshrink recomputes the answers
// of every candidate case from it; no tool keeps a second copy of the rules.
//
//   op  res                                   response value
//   S   1 if the key was present, else 0      the value it replaces, or filler
//   G   1 if present, else 0                  the value, or filler
//   D   1 if present, else 0                  the value removed, or filler
//   C   1                                     filler; the store empties
//
// A restart empties a plain store (a plain server starts empty) and keeps a
// durable one.  Every server of a run is taken to start without a data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "kv_protocol.h"

namespace kvmodel {

// What one request finds.  `old` is the handle of the value stored before the
// request (meaningful only when `present`).
struct Outcome {
  int res;
  bool present;
  uint32_t old;
};

// The store over dense key numbers 0..keys-1 and opaque value handles: the
// caller decides what a handle stands for (kvgen: the op that stored it).
// C and a plain restart cost O(1): a key is present only when its generation
// is the current one.
class Store {
public:
  Store(size_t keys, bool durable);
  // op is 'S', 'G', 'D' or 'C'; key and value are ignored where the op has none.
  // Inline: kvgen calls it once per op, a million times a second.
  Outcome apply(char op, uint32_t key, uint32_t value) {
    if (op == 'C') {
      clear();
      return {1, false, 0};
    }
    bool present = gen_[key] == current_;
    Outcome o = {present ? 1 : 0, present, present ? handle_[key] : 0};
    if (op == 'S') {
      gen_[key] = current_;
      handle_[key] = value;
    } else if (op == 'D') {
      gen_[key] = 0;
    }
    return o;
  }
  void restart();
  bool durable() const { return durable_; }
  // Room for keys 0..keys-1 at least.
  void reserve_keys(size_t keys);

private:
  std::vector<uint32_t> gen_;    // the key is present iff gen_[key] == current_
  std::vector<uint32_t> handle_; // the value of a present key
  uint32_t current_ = 1;
  bool durable_;
  void clear();
};

// The same store over wire fields: KV_LEN bytes each, token then filler, as
// the judge sends them.  Two fields are the same key exactly when their bytes
// are equal.
class WireStore {
public:
  explicit WireStore(bool durable);
  // res, and the KV_LEN-byte response value in out.
  int apply(char op, const char *key, const char *value, char out[KV_LEN]);
  void restart() { store_.restart(); }

private:
  Store store_;
  std::unordered_map<std::string, uint32_t> keys_;
  std::vector<std::string> values_; // by key: the value its last S stored
};

} // namespace kvmodel
