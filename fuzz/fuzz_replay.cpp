// fuzz_replay.cpp -- kvserver's replay of a data file: the line model, small read buffers,
// provenance, snapshot round trip.
//
// For any bytes as a data file, replay_file over a descriptor holding them,
// with a read buffer whose size the first byte picks (so that lines longer
// than the buffer and lines split across reads both come up):
// - gives the store, the counts and the messages that the one replay model
//   (tests/kvserver/replay_model.h) gives for that buffer size;
// - puts only runs of bytes of the file into the store;
// - and write_snapshot of the store replays to the same store.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "kvserver_lib.h"
#include "replay_model.h"

static char buf[replay_model::kServerMaxLine];

// A descriptor holding bytes, at offset 0.
static int memory_file(const char *bytes, size_t len) {
  int fd = memfd_create("fuzz_replay", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0, "memfd_create");
  for (size_t done = 0; done < len;) {
    ssize_t w = write(fd, bytes + done, len - done);
    FUZZ_CHECK(w > 0, "write to the memory file");
    done += static_cast<size_t>(w);
  }
  FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0, "lseek");
  return fd;
}

// Collects the reports as the server would print them.
static void collect(void *context, ReplayDamage what, unsigned long line_no) {
  static_cast<std::string *>(context)->append(
      "kvserver: kv-ox.dat:" + std::to_string(line_no) +
      (what == REPLAY_DAMAGED_LINE ? ": damaged line skipped\n" : ": torn last line ignored\n"));
}

static replay_model::Store as_model(const Store &store) {
  replay_model::Store m;
  for (const auto &e : store)
    m[reinterpret_cast<const char *>(e.first.b)] = reinterpret_cast<const char *>(e.second.b);
  return m;
}

static bool holds(const char *bytes, size_t len, const unsigned char *field) {
  size_t n = strnlen((const char *)field, KV_LEN + 1);
  if (n == 0 || n > KV_LEN) return false;
  for (size_t i = n; i <= KV_LEN; i++)
    if (field[i] != 0) return false;
  return memmem(bytes, len, field, n) != nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the read buffer: 1 to 160 bytes, or the server's own.
  size_t buf_size = data[0] < 160 ? 1 + data[0] : sizeof buf;
  const char *bytes = (const char *)data + 1;
  size_t len = size - 1;

  Store store;
  ReplayResult result;
  std::string messages;
  ReplayReporter reporter = {collect, &messages};
  int fd = memory_file(bytes, len);
  FUZZ_CHECK(replay_file(fd, buf, buf_size, &store, &result, &reporter), "replay reads the file");
  close(fd);

  replay_model::Result model = replay_model::replay(std::string(bytes, len), buf_size);
  FUZZ_CHECK(as_model(store) == model.store, "store as the model gives it");
  FUZZ_CHECK(messages == model.messages, "messages as the model gives them");
  FUZZ_CHECK(result.applied == model.applied && result.skipped == model.skipped &&
                 result.torn == model.torn,
             "counts as the model gives them");
  FUZZ_CHECK(result.size == (long long)len, "every byte read");

  for (const auto &entry : store) {
    FUZZ_CHECK(holds(bytes, len, entry.first.b), "key bytes come from the file");
    FUZZ_CHECK(holds(bytes, len, entry.second.b), "value bytes come from the file");
  }

  int snap = memfd_create("fuzz_replay_snapshot", MFD_CLOEXEC);
  FUZZ_CHECK(snap >= 0, "memfd_create");
  FUZZ_CHECK(write_snapshot(store, snap, buf, KV_MAX_LINE), "write_snapshot");
  FUZZ_CHECK(lseek(snap, 0, SEEK_SET) == 0, "lseek");
  Store again;
  ReplayResult again_result;
  FUZZ_CHECK(replay_file(snap, buf, sizeof buf, &again, &again_result, nullptr),
             "replay reads the snapshot");
  close(snap);
  FUZZ_CHECK(as_model(again) == as_model(store), "snapshot lines replay to the same store");
  FUZZ_CHECK(again_result.applied == store.size() && again_result.skipped == 0 &&
                 again_result.torn == 0,
             "every snapshot line applies");
  return 0;
}
