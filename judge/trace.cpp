// trace.cpp -- the flight recorder behind trace.h.
//
// Records collect in one static buffer and reach the file in large writes.
// The timeout's handler and the end-signal handler below append to the same
// buffer and never return, so an append only has to publish its new length
// after its bytes are in place; a flush holds those signals off, so that no
// handler writes the same bytes a second time.
//
// Times are read from the processor's time-stamp counter where there is one
// (a third of the cost of the clock call, which matters at two readings per
// request); every flush and the end add one clock record that pairs a
// counter reading with the monotonic clock, and the reader converts between
// those pairs.
#include "trace.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

bool trace_active;

static int trace_fd = -1;
static char trace_buf[1 << 16];        // small enough to stay in the cache
static const size_t CLOCK_RECORD = 17; // kept free for the flush's clock record
static size_t trace_len;
static bool trace_ended;
static uint64_t trace_start_ns;
static uint64_t trace_start_ticks;
static pid_t trace_pid; // the judge: a launch child records nothing

static const uint32_t *state_sent;
static const uint32_t *state_checked;
static const char *state_read_buf;
static const uint64_t *state_read_len;
static const char *state_verdict;
static const size_t *state_verdict_len;
static const int *state_response_fd;
static char unread[1 << 14]; // the end record's drained bytes

static const int END_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

static uint64_t clock_ns() {
  struct timespec t;
  t.tv_sec = 0;
  t.tv_nsec = 0;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

static inline uint64_t ticks() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return clock_ns();
#endif
}

static void block_handlers(sigset_t *old) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGALRM);
  for (int s : END_SIGNALS) sigaddset(&set, s);
  sigprocmask(SIG_BLOCK, &set, old);
}

// A failed write ends the recording: the reader sees a file without its end.
static void put_clock_record();

static void flush_buffer() {
  sigset_t old;
  block_handlers(&old);
  put_clock_record();
  size_t done = 0;
  while (done < trace_len) {
    ssize_t w = write(trace_fd, trace_buf + done, trace_len - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      trace_active = false;
      break;
    }
    done += (size_t)w;
  }
  trace_len = 0;
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Room for n more bytes at trace_buf + trace_len (n is far below the buffer).
static char *reserve(size_t n) {
  if (trace_len + n + CLOCK_RECORD > sizeof trace_buf) flush_buffer();
  return trace_buf + trace_len;
}

static void publish(char *end) {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  trace_len = (size_t)(end - trace_buf);
}

static char *put_u8(char *p, uint8_t v) {
  *p = (char)v;
  return p + 1;
}

// Little-endian, whatever the host.
static char *put_u16(char *p, uint16_t v) {
  p[0] = (char)(v & 0xff);
  p[1] = (char)(v >> 8);
  return p + 2;
}

static char *put_u32(char *p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = (char)(v >> (8 * i) & 0xff);
  return p + 4;
}

static char *put_u64(char *p, uint64_t v) {
  for (int i = 0; i < 8; i++) p[i] = (char)(v >> (8 * i) & 0xff);
  return p + 8;
}

static char *put_bytes(char *p, const char *bytes, size_t n) {
  if (n > 0) memcpy(p, bytes, n);
  return p + n;
}

static uint64_t elapsed_ticks() { return ticks() - trace_start_ticks; }

// The counter and the clock, read together: u8 tag, u64 ticks, u64 ns since
// the start.  Always has room: reserve leaves it.
static void put_clock_record() {
  uint64_t t = elapsed_ticks();
  uint64_t ns = clock_ns() - trace_start_ns;
  char *p = trace_buf + trace_len;
  p = put_u8(p, (uint8_t)TRACE_TAG_CLOCK);
  p = put_u64(p, t);
  p = put_u64(p, ns);
  publish(p);
}

static void write_text(const char *text) {
  size_t n = strlen(text);
  while (n > 0) {
    ssize_t w = write(STDERR_FILENO, text, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    text += w;
    n -= (size_t)w;
  }
}

// SIGTERM, SIGINT, SIGHUP: the record is finished, then the signal ends the
// judge as it would have without a recorder.
static void on_end_signal(int sig) {
  if (getpid() == trace_pid)
    trace_end_slow(TRACE_END_SIGNAL, sig == SIGTERM  ? "SIGTERM"
                                     : sig == SIGINT ? "SIGINT"
                                                     : "SIGHUP");
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

void trace_open_from_env() {
  const char *path = getenv("KVPROOF_TRACE");
  if (path == nullptr) {
    return;
  }
  if (path[0] == '\0') {
    unsetenv("KVPROOF_TRACE");
    return;
  }
  trace_fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (trace_fd < 0) {
    int error = errno;
    write_text("judge: KVPROOF_TRACE: cannot open ");
    write_text(path);
    write_text(": ");
    write_text(strerror(error));
    write_text("; the run is not recorded\n");
    unsetenv("KVPROOF_TRACE");
    return;
  }
  unsetenv("KVPROOF_TRACE");
  trace_pid = getpid();
  trace_start_ticks = ticks();
  trace_start_ns = clock_ns();
  trace_active = true;
  char *p = reserve(16);
  p = put_bytes(p, "KVTR", 4);
  p = put_u32(p, TRACE_VERSION);
  p = put_u64(p, trace_start_ns);
  publish(p);
  put_clock_record();
  // Only signals left at their default: one the judge was started with
  // ignored stays ignored, for it and for every server.
  for (int s : END_SIGNALS) {
    struct sigaction now;
    if (sigaction(s, nullptr, &now) < 0 || now.sa_handler != SIG_DFL || (now.sa_flags & SA_SIGINFO))
      continue;
    struct sigaction on;
    memset(&on, 0, sizeof on);
    on.sa_handler = on_end_signal;
    sigemptyset(&on.sa_mask);
    sigaddset(&on.sa_mask, SIGALRM);
    for (int t : END_SIGNALS) sigaddset(&on.sa_mask, t);
    sigaction(s, &on, nullptr);
  }
}

void trace_attach(const uint32_t *sent, const uint32_t *checked, const char *read_buf,
                  const uint64_t *read_len, const char *verdict, const size_t *verdict_len,
                  const int *response_fd) {
  state_response_fd = response_fd;
  state_sent = sent;
  state_checked = checked;
  state_read_buf = read_buf;
  state_read_len = read_len;
  state_verdict = verdict;
  state_verdict_len = verdict_len;
}

void trace_request_slow(uint32_t seq) {
  char *p = reserve(13);
  p = put_u8(p, (uint8_t)TRACE_TAG_REQUEST);
  p = put_u32(p, seq);
  p = put_u64(p, elapsed_ticks());
  publish(p);
}

void trace_read_slow(const char *bytes, size_t n) {
  uint64_t t = elapsed_ticks();
  while (n > 0) {
    size_t part = n < 0xffff ? n : 0xffff;
    char *p = reserve(11 + part);
    p = put_u8(p, (uint8_t)TRACE_TAG_READ);
    p = put_u64(p, t);
    p = put_u16(p, (uint16_t)part);
    p = put_bytes(p, bytes, part);
    publish(p);
    bytes += part;
    n -= part;
  }
}

void trace_restart_slow(uint32_t next_seq) {
  char *p = reserve(13);
  p = put_u8(p, (uint8_t)TRACE_TAG_RESTART);
  p = put_u64(p, elapsed_ticks());
  p = put_u32(p, next_seq);
  publish(p);
}

// What the server wrote that the judge has not read: the last responses of
// a server that died, which the hang-up overtook.  The pipe is non-blocking
// and the judge reads nothing more, so taking them changes nothing.
static size_t drain_unread() {
  if (state_response_fd == nullptr || *state_response_fd < 0) return 0;
  size_t n = 0;
  while (n < sizeof unread) {
    ssize_t r = read(*state_response_fd, unread + n, sizeof unread - n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    n += (size_t)r;
  }
  return n;
}

// The end record: u8 tag, u64 time, u8 how, u32 sent, u32 checked, u32 the
// seq waited for, u16 n + the bytes left in the read buffer, u16 n + the
// verdict lines made so far, u16 n + the note, u16 n + the bytes never read.
void trace_end_slow(TraceEnd how, const char *note) {
  if (trace_ended) return;
  trace_ended = true;
  uint32_t sent = state_sent != nullptr ? *state_sent : 0;
  uint32_t checked = state_checked != nullptr ? *state_checked : 0;
  size_t left = state_read_len != nullptr ? (size_t)*state_read_len : 0;
  size_t verdict = state_verdict_len != nullptr ? *state_verdict_len : 0;
  size_t note_len = note != nullptr ? strlen(note) : 0;
  if (left > 0xffff) left = 0xffff;
  if (verdict > 0xffff) verdict = 0xffff;
  if (note_len > 0xff) note_len = 0xff;
  size_t never_read = drain_unread();
  char *p = reserve(1 + 8 + 1 + 12 + 8 + left + verdict + note_len + never_read);
  p = put_u8(p, (uint8_t)TRACE_TAG_END);
  p = put_u64(p, elapsed_ticks());
  p = put_u8(p, (uint8_t)how);
  p = put_u32(p, sent);
  p = put_u32(p, checked);
  p = put_u32(p, checked);
  p = put_u16(p, (uint16_t)left);
  p = put_bytes(p, state_read_buf, left);
  p = put_u16(p, (uint16_t)verdict);
  p = put_bytes(p, state_verdict, verdict);
  p = put_u16(p, (uint16_t)note_len);
  p = put_bytes(p, note, note_len);
  p = put_u16(p, (uint16_t)never_read);
  p = put_bytes(p, unread, never_read);
  publish(p);
  flush_buffer();
  close(trace_fd);
  trace_active = false;
}
