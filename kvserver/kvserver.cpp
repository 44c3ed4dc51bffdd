// kvserver.cpp -- the reference key-value server: request lines in, response lines out, optional durable log.
//
// Usage: kvserver MODE.  MODE 0 (or anything not a number) is plain mode,
// which touches no file; any other number is durable mode, which keeps the
// store in "kv-ox.dat" in the working directory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "kvserver_lib.h"

static const char DATA_FILE[] = "kv-ox.dat";
static const char TEMP_FILE[] = "kv-ox.dat.tmp";
static const uint32_t SNAPSHOT_INTERVAL = 10000;

static Store data;                     // the store, ordered by unsigned key bytes
static bool durable;                   // mode flag was nonzero
static int log_fd = -1;                // the data file, open for appending (durable mode)
static char in_buf[1 << 16];           // standard input, read in large pieces
static char replay_buf[1 << 20];       // the data file at start-up, read in large pieces
static char snapshot_buf[1 << 16];     // snapshot lines waiting for one write
static unsigned long input_line;       // lines of standard input taken so far, for messages
static Response resp;                  // the response fields; res persists across requests

// ---------------------------------------------------------------- failures

// The assertion report for a wrong argument count, with fixed texts so that
// it reads the same whatever paths the build used.  As in the platform's own
// report, the program is named by the last component of argv[0], and the
// name and its colon are left out when that is empty or there is no argv[0].
static void fail_argc(const char *argv0) {
  const char *name = "";
  if (argv0) {
    const char *slash = strrchr(argv0, '/');
    name = slash ? slash + 1 : argv0;
  }
  fprintf(stderr, "%s%sregular_save.cpp:35: int main(int, char**): Assertion `argc==2' failed.\n",
          name, *name ? ": " : "");
  abort();
}

// A failed call on a named file or stream ends the server: a request is
// never answered unless its log line is in the file.
static void fail_call(const char *what, const char *call) {
  fprintf(stderr, "kvserver: %s: %s: %s\n", what, call, strerror(errno));
  exit(1);
}

// Writes all n bytes; short writes, EINTR and EAGAIN are handled here only.
static void write_all(int fd, const char *buf, size_t n, const char *what) {
  while (n > 0) {
    ssize_t w = write(fd, buf, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        struct pollfd pfd = {fd, POLLOUT, 0};
        if (poll(&pfd, 1, -1) < 0 && errno != EINTR) fail_call(what, "poll");
        continue;
      }
      fail_call(what, "write");
    }
    buf += w;
    n -= static_cast<size_t>(w);
  }
}

// Reads what is there, at most n bytes; 0 at the end of input.  EINTR and
// EAGAIN are handled here only.
static size_t read_some(int fd, char *buf, size_t n, const char *what) {
  for (;;) {
    ssize_t r = read(fd, buf, n);
    if (r >= 0) return static_cast<size_t>(r);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      struct pollfd pfd = {fd, POLLIN, 0};
      if (poll(&pfd, 1, -1) < 0 && errno != EINTR) fail_call(what, "poll");
      continue;
    }
    fail_call(what, "read");
  }
}

// ---------------------------------------------------------------- durable mode

// What start-up needs to know of the file that it replayed.
struct ReplayedFile {
  off_t size;      // bytes of the data file
  off_t line_end;  // offset just after its last newline
  bool tail_torn;  // its unterminated last line was ignored
};

// Replays the open data file into the store, reading it in large pieces.
static ReplayedFile replay_file(int fd) {
  ReplayedFile file = {0, 0, false};
  ReplayStats stats = {0, 0, 0};  // counts only; the messages say what matters
  unsigned long line_no = 0;
  size_t have = 0;
  bool overlong = false;  // inside a line longer than replay_buf
  for (;;) {
    size_t n = read_some(fd, replay_buf + have, sizeof replay_buf - have, DATA_FILE);
    if (n == 0) break;
    const char *fresh = replay_buf + have;
    const char *nl = static_cast<const char *>(memrchr(fresh, '\n', n));
    if (nl) file.line_end = file.size + (nl - fresh) + 1;
    file.size += static_cast<off_t>(n);
    have += n;
    if (overlong) {
      // No line of this format is that long: skip to its newline.
      const char *first = static_cast<const char *>(memchr(replay_buf, '\n', have));
      if (!first) {
        have = 0;
        continue;
      }
      overlong = false;
      fprintf(stderr, "kvserver: kv-ox.dat:%lu: damaged line skipped\n", line_no);
      size_t rest = have - static_cast<size_t>(first + 1 - replay_buf);
      memmove(replay_buf, first + 1, rest);
      have = rest;
    }
    size_t used = replay_lines(replay_buf, have, false, &line_no, &data, &stats, stderr);
    if (used == 0 && have == sizeof replay_buf) {
      ++line_no;
      overlong = true;
      have = 0;
      continue;
    }
    memmove(replay_buf, replay_buf + used, have - used);
    have -= used;
  }
  if (overlong) {
    fprintf(stderr, "kvserver: kv-ox.dat:%lu: torn last line ignored\n", line_no);
    file.tail_torn = true;
  } else if (have > 0) {
    unsigned long torn_before = stats.torn;
    replay_lines(replay_buf, have, true, &line_no, &data, &stats, stderr);
    file.tail_torn = stats.torn != torn_before;
  }
  return file;
}

// Replays the data file into the store, then opens it for appending.  A
// leftover temp file is a snapshot that a killed server never finished: the
// data file still holds the whole store, so the temp file is dropped.
static void durable_start(void) {
  if (unlink(TEMP_FILE) != 0 && errno != ENOENT) fail_call(TEMP_FILE, "unlink");

  ReplayedFile file = {0, 0, false};
  int fd = open(DATA_FILE, O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) fail_call(DATA_FILE, "open");
  if (fd >= 0) {
    file = replay_file(fd);
    if (close(fd) != 0) fail_call(DATA_FILE, "close");
  }

  log_fd = open(DATA_FILE, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (log_fd < 0) fail_call(DATA_FILE, "open");
  // The next log line must start a line of its own; appended to an
  // unterminated line it would merge with it and both would be lost.
  if (file.size > file.line_end) {
    if (file.tail_torn) {
      if (ftruncate(log_fd, file.line_end) != 0) fail_call(DATA_FILE, "ftruncate");
    } else {
      write_all(log_fd, "\n", 1, DATA_FILE);
    }
  }
}

static void log_request(const Request *req) {
  char line[KV_MAX_LINE];
  write_all(log_fd, line, format_log_line(req, line), DATA_FILE);
}

// After a C the file is emptied; the C's own log line goes with the rest.
static void truncate_log(void) {
  if (ftruncate(log_fd, 0) != 0) fail_call(DATA_FILE, "ftruncate");
}

// Writes the whole store to the temp file and renames it over the data
// file, so that a kill at any moment leaves either the old file or the new
// one, each complete.  The temp file's descriptor becomes the log.
static void write_snapshot(void) {
  int fd = open(TEMP_FILE, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) fail_call(TEMP_FILE, "open");
  size_t used = 0;
  for (Store::const_iterator it = data.begin(); it != data.end(); ++it) {
    if (sizeof snapshot_buf - used < KV_MAX_LINE) {
      write_all(fd, snapshot_buf, used, TEMP_FILE);
      used = 0;
    }
    used += format_snapshot_line(it->first, it->second, snapshot_buf + used);
  }
  write_all(fd, snapshot_buf, used, TEMP_FILE);
  if (rename(TEMP_FILE, DATA_FILE) != 0) fail_call(DATA_FILE, "rename");
  if (close(log_fd) != 0) fail_call(DATA_FILE, "close");
  log_fd = fd;
}

// ---------------------------------------------------------------- requests

// One line of standard input, without its newline.
static void handle_line(const char *line, size_t len) {
  Request req;
  input_line++;
  RequestScan scan = scan_request_line(line, len, &req);
  if (scan == SCAN_BLANK) return;
  if (scan == SCAN_MALFORMED) {
    fprintf(stderr, "kvserver: input line %lu: malformed request skipped\n", input_line);
    return;
  }
  if (durable && req.op != 'G') log_request(&req);
  apply_request(&data, &req, &resp);
  if (durable && req.op == 'C') truncate_log();
  if (durable && req.seq % SNAPSHOT_INTERVAL == 0) write_snapshot();
  char out[KV_MAX_LINE];
  write_all(1, out, format_response(&resp, out), "standard output");
}

// Answers every line of standard input until it ends.  A last line without
// its newline is answered like any other.
static void serve(void) {
  size_t have = 0;
  bool overlong = false;  // inside a line longer than in_buf, already reported
  for (;;) {
    size_t n = read_some(0, in_buf + have, sizeof in_buf - have, "standard input");
    if (n == 0) break;
    have += n;
    size_t pos = 0;
    if (overlong) {
      const char *nl = static_cast<const char *>(memchr(in_buf, '\n', have));
      if (!nl) {
        have = 0;
        continue;
      }
      overlong = false;
      pos = static_cast<size_t>(nl - in_buf) + 1;
    }
    for (;;) {
      const char *nl = static_cast<const char *>(memchr(in_buf + pos, '\n', have - pos));
      if (!nl) break;
      handle_line(in_buf + pos, static_cast<size_t>(nl - (in_buf + pos)));
      pos = static_cast<size_t>(nl - in_buf) + 1;
    }
    if (pos == 0 && have == sizeof in_buf) {
      // No request is this long; report it once and drop it to its newline.
      input_line++;
      fprintf(stderr, "kvserver: input line %lu: malformed request skipped\n", input_line);
      overlong = true;
      have = 0;
      continue;
    }
    memmove(in_buf, in_buf + pos, have - pos);
    have -= pos;
  }
  if (have > 0 && !overlong) handle_line(in_buf, have);
}

// The mode flag as "%d" reads it: white space, a sign, digits; no number is 0.
static bool mode_is_durable(const char *arg) {
  const char *p = arg;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
  if (*p == '+' || *p == '-') p++;
  for (; *p >= '0' && *p <= '9'; p++)
    if (*p != '0') return true;
  return false;
}

int main(int argc, char **argv) {
  if (argc != 2) fail_argc(argc > 0 ? argv[0] : nullptr);
  durable = mode_is_durable(argv[1]);
  resp.res = 0;
  if (durable) durable_start();
  serve();
  return 0;
}
