// fuzz_replay.cpp -- kvserver's replay of a data file: a line model, chunked reads, provenance, snapshot round trip.
//
// For any bytes as a data file:
// - replay_data gives the store that a line-by-line model gives: each line
//   that scans is applied (S sets, D erases, C clears, any other op byte
//   does nothing), a line that does not scan is skipped, and an
//   unterminated last line counts only when it is a whole 76-byte line;
// - replay_lines over the same bytes cut into chunks (the way the server
//   reads a big file) gives the same store and the same counts;
// - every key and value in the store is a run of bytes of the file;
// - the snapshot lines of the store replay to the same store.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "kvserver_lib.h"

static void model_replay(const char *bytes, size_t len, Store *store, ReplayStats *stats) {
  stats->applied = stats->skipped = stats->torn = 0;
  size_t pos = 0;
  while (pos < len) {
    const char *nl = (const char *)memchr(bytes + pos, '\n', len - pos);
    size_t line_len = nl ? (size_t)(nl - (bytes + pos)) : len - pos;
    Request req;
    RequestScan scan = scan_request_line(bytes + pos, line_len, &req);
    pos += line_len + (nl ? 1 : 0);
    if (scan == SCAN_BLANK) continue;
    bool whole = line_len == REQUEST_LINE_LEN - 1 && strlen((const char *)req.key) == KV_LEN &&
                 strlen((const char *)req.value) == KV_LEN;
    if (scan != SCAN_OK || (!nl && !whole)) {
      if (nl)
        stats->skipped++;
      else
        stats->torn++;
      continue;
    }
    stats->applied++;
    KeyArray key;
    ValueArray value;
    memcpy(key.b, req.key, sizeof key.b);
    memcpy(value.b, req.value, sizeof value.b);
    if (req.op == 'S')
      (*store)[key] = value;
    else if (req.op == 'D')
      store->erase(key);
    else if (req.op == 'C')
      store->clear();
  }
}

static bool same_store(const Store &a, const Store &b) {
  if (a.size() != b.size()) return false;
  for (Store::const_iterator i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (memcmp(i->first.b, j->first.b, sizeof i->first.b) != 0 ||
        memcmp(i->second.b, j->second.b, sizeof i->second.b) != 0)
      return false;
  return true;
}

static bool same_stats(const ReplayStats &a, const ReplayStats &b) {
  return a.applied == b.applied && a.skipped == b.skipped && a.torn == b.torn;
}

// Replays bytes through replay_lines in chunks of `chunk` bytes, carrying
// an unfinished line over to the next chunk as the server does.
static void chunked_replay(const char *bytes, size_t len, size_t chunk, Store *store,
                           ReplayStats *stats) {
  stats->applied = stats->skipped = stats->torn = 0;
  std::string pending;
  unsigned long line_no = 0;
  size_t pos = 0;
  do {
    size_t take = len - pos < chunk ? len - pos : chunk;
    pending.append(bytes + pos, take);
    pos += take;
    size_t used = replay_lines(pending.data(), pending.size(), pos == len, &line_no, store, stats,
                               nullptr);
    pending.erase(0, used);
  } while (pos < len);
  FUZZ_CHECK(pending.empty(), "the last chunk consumes everything");
}

static bool holds(const char *bytes, size_t len, const unsigned char *field) {
  size_t n = strnlen((const char *)field, KV_LEN + 1);
  if (n == 0 || n > KV_LEN) return false;
  for (size_t i = n; i <= KV_LEN; i++)
    if (field[i] != 0) return false;
  return memmem(bytes, len, field, n) != nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The first byte picks the chunk size; the rest is the file.
  if (size == 0) return 0;
  size_t chunk = 1 + data[0] % 97;
  const char *bytes = (const char *)data + 1;
  size_t len = size - 1;

  Store store, model, chunked;
  ReplayStats stats, model_stats, chunked_stats;
  replay_data(bytes, len, &store, &stats, nullptr);
  model_replay(bytes, len, &model, &model_stats);
  FUZZ_CHECK(same_store(store, model), "store as the line model gives it");
  FUZZ_CHECK(same_stats(stats, model_stats), "counts as the line model gives them");
  FUZZ_CHECK(stats.torn <= 1, "at most one torn line");

  chunked_replay(bytes, len, chunk, &chunked, &chunked_stats);
  FUZZ_CHECK(same_store(store, chunked), "chunked replay gives the same store");
  FUZZ_CHECK(same_stats(stats, chunked_stats), "chunked replay gives the same counts");

  std::string snapshot;
  char line[KV_MAX_LINE];
  for (const auto &entry : store) {
    FUZZ_CHECK(holds(bytes, len, entry.first.b), "key bytes come from the file");
    FUZZ_CHECK(holds(bytes, len, entry.second.b), "value bytes come from the file");
    snapshot.append(line, format_snapshot_line(entry.first, entry.second, line));
  }
  Store again;
  ReplayStats again_stats;
  replay_data(snapshot.data(), snapshot.size(), &again, &again_stats, nullptr);
  FUZZ_CHECK(same_store(store, again), "snapshot lines replay to the same store");
  FUZZ_CHECK(again_stats.applied == store.size() && again_stats.skipped == 0,
             "every snapshot line applies");
  return 0;
}
