// model.cpp -- the reference semantics; see model.h for the table of rules.
#include "model.h"

#include <algorithm>
#include <cstring>

namespace kvmodel {

Store::Store(size_t keys, bool durable) : gen_(keys, 0), handle_(keys, 0), durable_(durable) {}

void Store::reserve_keys(size_t keys) {
  if (gen_.size() < keys) {
    gen_.resize(keys, 0);
    handle_.resize(keys, 0);
  }
}

// A new generation makes every key absent at once.  After 2^32 - 1 clears the
// counter would come round to old generations, so the table is wiped then.
void Store::clear() {
  if (++current_ == 0) {
    std::fill(gen_.begin(), gen_.end(), 0);
    current_ = 1;
  }
}

void Store::restart() {
  if (!durable_) clear();
}

WireStore::WireStore(bool durable) : store_(0, durable) {}

int WireStore::apply(char op, const char *key, const char *value, char out[KV_LEN]) {
  memset(out, KV_FILLER, KV_LEN);
  uint32_t k = 0, v = 0;
  if (op != 'C') {
    auto it = keys_.emplace(std::string(key, KV_LEN), (uint32_t)keys_.size()).first;
    k = it->second;
    store_.reserve_keys(keys_.size());
  }
  // A key's value is kept in its own slot, so the memory is that of the
  // keys, not of every S: the handle of a value is its key.
  v = k;
  Outcome o = store_.apply(op, k, v);
  if (o.present) memcpy(out, values_[o.old].data(), KV_LEN);
  if (op == 'S') {
    if (values_.size() <= k) values_.resize(k + 1);
    values_[k].assign(value, KV_LEN);
  }
  return o.res;
}

} // namespace kvmodel
