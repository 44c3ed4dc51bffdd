// trace.h -- the judge's flight recorder: what it sent, what it read, when,
// and the state it stopped in, written to the file named by KVPROOF_TRACE.
//
// The file format is in docs/trace.md; tools/report reads it.  When the
// variable is unset every hook is one test of trace_active and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

// Version of the file format, in its header.  Readers refuse other versions.
constexpr uint32_t TRACE_VERSION = 1;

// Record tags, the first byte of each record after the header.  A time is
// in ticks of the recorder's counter since the start; clock records convert.
constexpr char TRACE_TAG_REQUEST = 'Q'; // u32 seq, u64 time
constexpr char TRACE_TAG_READ = 'R';    // u64 time, u16 n, n bytes as read
constexpr char TRACE_TAG_RESTART = 'K'; // u64 time, u32 seq of the next request
constexpr char TRACE_TAG_END = 'E';     // the state the judge stopped in
constexpr char TRACE_TAG_CLOCK = 'T';   // u64 time, u64 ns: converts times to ns

// How the judge ended, in the end record.
enum TraceEnd : uint8_t {
  TRACE_END_PASS = 0,      // every answer checked
  TRACE_END_FAILED = 1,    // a failure verdict (wrong answer, crash, bad op, ...)
  TRACE_END_TIMEOUT = 2,   // the time limit
  TRACE_END_ASSERTION = 3, // a malformed or missing input file
  TRACE_END_SIGNAL = 4,    // a signal that ends the judge (SIGTERM, SIGINT, SIGHUP)
};

extern bool trace_active;

// Opens the file named by KVPROOF_TRACE, if set, and removes the variable
// from the environment so that no server sees it.  The descriptor is
// close-on-exec.  A file that cannot be opened is reported on standard
// error once, and the run goes on unrecorded.
void trace_open_from_env();

// The judge's state that the end record reports; called once after
// trace_open_from_env.  The pointers must stay valid for the whole run.
// *response_fd is the read end of the server's output, drained into the end
// record: what the server wrote that the judge never read.
void trace_attach(const uint32_t *sent, const uint32_t *checked, const char *read_buf,
                  const uint64_t *read_len, const char *verdict, const size_t *verdict_len,
                  const int *response_fd);

void trace_request_slow(uint32_t seq);
void trace_read_slow(const char *bytes, size_t n);
void trace_restart_slow(uint32_t next_seq);
void trace_end_slow(TraceEnd how, const char *note);

inline void trace_request(uint32_t seq) {
  if (trace_active) trace_request_slow(seq);
}

inline void trace_read(const char *bytes, size_t n) {
  if (trace_active) trace_read_slow(bytes, n);
}

inline void trace_restart(uint32_t next_seq) {
  if (trace_active) trace_restart_slow(next_seq);
}

// Writes the end record and flushes the file; later calls do nothing.  Safe
// in the timeout's handler.  note: the assertion's condition, or null.
inline void trace_end(TraceEnd how, const char *note = nullptr) {
  if (trace_active) trace_end_slow(how, note);
}
