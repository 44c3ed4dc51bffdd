// kvserver.cpp -- the reference key-value server: request lines in, response lines out, optional
// durable log.
//
// Usage: kvserver MODE.  MODE 0 (or anything not a number) is plain mode,
// which touches no file; any other number is durable mode, which keeps the
// store in the data file (KV_DATA_FILE) in the working directory.  --help
// and --version as the sole argument print and exit.  KVSERVER_SYNC=1 in
// the environment makes durable mode outlive a power cut: every answer
// waits for the sync of the lines it rests on.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kvserver_lib.h"

static const uint32_t SNAPSHOT_INTERVAL = 10000;

// The store, ordered by unsigned key bytes.  Never destroyed: freeing a
// million nodes one by one at exit took longer than replaying them, and the
// system takes the memory back at once.
static Store &data = *new Store;
static bool durable;               // mode flag was nonzero
static bool sync_mode;             // KVSERVER_SYNC=1: the file is synced before each answer
static bool log_unsynced;          // sync mode: the log changed since its last sync
static int dir_fd = -1;            // sync mode: the folder of data_path, synced after names change
static int log_fd = -1;            // the data file, open for appending (durable mode)
static char in_buf[1 << 16];       // standard input, read in large pieces
static char replay_buf[1 << 20];   // the data file at start-up, read in large pieces
static char snapshot_buf[1 << 18]; // snapshot lines waiting for one write
static char data_path[PATH_MAX];   // the file a snapshot replaces: KV_DATA_FILE or a link's target
static char temp_path[PATH_MAX];   // data_path and KV_TEMP_SUFFIX
static char dir_path[PATH_MAX];    // the folder of data_path
static char out_buf[1 << 15];      // sync mode: answers waiting for the sync that covers them
static size_t out_used;            // bytes in out_buf
static unsigned long input_line;   // lines of standard input taken so far, for messages
static Response resp;              // the response fields; res persists across requests

// ---------------------------------------------------------------- failures

// The assertion report for a wrong argument count.  These are fixed output
// texts that callers match byte for byte, not a position in this file: the
// file name and line number must never change with the code.
static const struct {
  const char *file;
  int line;
  const char *condition;
} ARGC_REPORT = {"regular_save.cpp", 35, "argc==2"};

// As in the platform's own report, the program is named by the last
// component of argv[0], and the name and its colon are left out when that
// is empty or there is no argv[0].
static void fail_argc(const char *argv0) {
  const char *name = "";
  if (argv0) {
    const char *slash = strrchr(argv0, '/');
    name = slash ? slash + 1 : argv0;
  }
  fprintf(stderr, "%s%s%s:%d: int main(int, char**): Assertion `%s' failed.\n", name,
          *name ? ": " : "", ARGC_REPORT.file, ARGC_REPORT.line, ARGC_REPORT.condition);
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

// A data file that is not a regular file ends the server: a FIFO would
// block every read and write, a device or a directory cannot hold the log.
static void fail_not_regular(mode_t mode) {
  const char *kind = S_ISDIR(mode)    ? "a directory"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "of an unknown kind";
  fprintf(stderr, "kvserver: %s: not a regular file (%s)\n", KV_DATA_FILE, kind);
  exit(1);
}

// Opens the data file for replay and appending, creating it if missing.
// O_NONBLOCK keeps a FIFO from blocking the open; fstat then refuses
// anything but a regular file before a byte is read or written.
static int open_data_file(void) {
  int fd =
      open(KV_DATA_FILE, O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  struct stat st;
  if (fd < 0) {
    int error = errno; // a directory or a socket in its place fails here already
    if (stat(KV_DATA_FILE, &st) == 0 && !S_ISREG(st.st_mode)) fail_not_regular(st.st_mode);
    errno = error;
    fail_call(KV_DATA_FILE, "open");
  }
  if (fstat(fd, &st) != 0) fail_call(KV_DATA_FILE, "fstat");
  if (!S_ISREG(st.st_mode)) fail_not_regular(st.st_mode);
  if (fcntl(fd, F_SETFL, O_APPEND) != 0) fail_call(KV_DATA_FILE, "fcntl");
  return fd;
}

// The file that snapshots replace.  When the data file is a symbolic link,
// renaming over the link would turn it into a regular file and leave its
// target with stale data, so the snapshot is written next to the target and
// renamed onto it: the link stays and the target holds the store.
static void find_data_path(void) {
  struct stat st;
  if (lstat(KV_DATA_FILE, &st) != 0) fail_call(KV_DATA_FILE, "lstat");
  if (!S_ISLNK(st.st_mode)) {
    strcpy(data_path, KV_DATA_FILE);
  } else if (!realpath(KV_DATA_FILE, data_path)) {
    fail_call(KV_DATA_FILE, "realpath");
  }
  if (strlen(data_path) + sizeof KV_TEMP_SUFFIX > sizeof temp_path) {
    errno = ENAMETOOLONG;
    fail_call(data_path, "snapshot path");
  }
  strcpy(temp_path, data_path);
  strcat(temp_path, KV_TEMP_SUFFIX);
  const char *slash = strrchr(data_path, '/');
  if (!slash) {
    strcpy(dir_path, ".");
  } else if (slash == data_path) {
    strcpy(dir_path, "/");
  } else {
    memcpy(dir_path, data_path, static_cast<size_t>(slash - data_path));
    dir_path[slash - data_path] = 0;
  }
}

// ---------------------------------------------------------------- sync mode

// What a power cut keeps is what was synced: a file's bytes at its last
// fdatasync, and a name once its folder has been synced since the name
// changed.  Sync mode orders its calls by those two rules.  A failed sync
// ends the server: Linux reports the error once and forgets the bytes it
// lost, so a later sync would succeed over them.
static void sync_file(int fd, const char *what) {
  while (fdatasync(fd) != 0) {
    if (errno != EINTR) fail_call(what, "fdatasync");
  }
}

static void sync_dir(void) {
  while (fsync(dir_fd) != 0) {
    if (errno != EINTR) fail_call(dir_path, "fsync");
  }
}

// Syncs the log when it changed, then writes every waiting answer: none
// leaves before the sync of the lines it rests on.  The answers of all the
// requests that one read brought share one sync.
static void flush_answers(void) {
  if (log_unsynced) {
    sync_file(log_fd, KV_DATA_FILE);
    log_unsynced = false;
  }
  write_all(1, out_buf, out_used, "standard output");
  out_used = 0;
}

// Whether KVSERVER_SYNC asks for sync mode.  A value that is neither 0
// nor 1 ends the server: a misspelt request for syncs must not run
// without them.
static bool sync_requested(void) {
  const char *v = getenv("KVSERVER_SYNC");
  if (!v || !*v || strcmp(v, "0") == 0) return false;
  if (strcmp(v, "1") == 0) return true;
  fprintf(stderr, "kvserver: KVSERVER_SYNC: expected 0 or 1, not \"%s\"\n", v);
  exit(1);
}

// Replays the data file into the store, then keeps it open for appending.
// A leftover temp file is a snapshot that a killed server never finished:
// the data file still holds the whole store, so the temp file is dropped.
static void durable_start(void) {
  log_fd = open_data_file();
  find_data_path();
  if (unlink(temp_path) != 0 && errno != ENOENT) fail_call(temp_path, "unlink");

  ReplayReporter reporter = {print_replay_damage, stderr};
  ReplayResult file;
  if (!replay_file(log_fd, replay_buf, sizeof replay_buf, &data, &file, &reporter))
    fail_call(KV_DATA_FILE, "read");
  // The next log line must start a line of its own; appended to an
  // unterminated line it would merge with it and both would be lost.
  if (file.size > file.line_end) {
    if (file.torn) {
      if (ftruncate(log_fd, file.line_end) != 0) fail_call(KV_DATA_FILE, "ftruncate");
    } else {
      write_all(log_fd, "\n", 1, KV_DATA_FILE);
    }
  }
  // Sync mode answers nothing the disk does not hold: the replayed file, its
  // repair, and its name (created just now, perhaps) are synced first.
  if (sync_mode) {
    dir_fd = open(dir_path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) fail_call(dir_path, "open");
    sync_file(log_fd, KV_DATA_FILE);
    sync_dir();
  }
}

// The log line of a request: the request's own bytes with their newline
// when they are already that line, which the judge's requests always are.
static void log_request(const Request *req, const char *line, size_t len, bool terminated) {
  log_unsynced = sync_mode;
  if (req->canonical && terminated) {
    write_all(log_fd, line, len + 1, KV_DATA_FILE);
    return;
  }
  char out[KV_MAX_LINE];
  write_all(log_fd, out, format_log_line(req, out), KV_DATA_FILE);
}

// After a C the file is emptied; the C's own log line goes with the rest.
// Sync mode syncs the file's new length and, since a power cut may treat
// a truncation like a change of name, its folder too.
static void truncate_log(void) {
  if (ftruncate(log_fd, 0) != 0) fail_call(KV_DATA_FILE, "ftruncate");
  if (sync_mode) {
    sync_file(log_fd, KV_DATA_FILE);
    sync_dir();
    log_unsynced = false;
  }
}

// Writes the whole store to the temp file and renames it over the data
// file, so that a kill at any moment leaves either the old file or the new
// one, each complete.  The temp file's descriptor becomes the log.  In sync
// mode the temp file is synced before the rename and the folder after it,
// so that a power cut too leaves one of the two files whole; the snapshot
// then holds every log line of the old file, synced or not.
static void snapshot(void) {
  int fd = open(temp_path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) fail_call(temp_path, "open");
  if (!write_snapshot(data, fd, snapshot_buf, sizeof snapshot_buf)) fail_call(temp_path, "write");
  if (sync_mode) sync_file(fd, temp_path);
  if (rename(temp_path, data_path) != 0) fail_call(data_path, "rename");
  if (sync_mode) {
    sync_dir();
    log_unsynced = false;
  }
  if (close(log_fd) != 0) fail_call(data_path, "close");
  log_fd = fd;
}

// ---------------------------------------------------------------- requests

// One line of standard input, without its newline; terminated tells
// whether line[len] is that newline.
static void handle_line(const char *line, size_t len, bool terminated) {
  Request req;
  input_line++;
  RequestScan scan = scan_request_line(line, len, &req);
  if (scan == SCAN_BLANK) return;
  if (scan == SCAN_MALFORMED) {
    fprintf(stderr, "kvserver: input line %lu: malformed request skipped\n", input_line);
    return;
  }
  if (durable && req.op != 'G') log_request(&req, line, len, terminated);
  apply_request(&data, &req, &resp);
  if (durable && req.op == 'C') truncate_log();
  if (durable && req.seq % SNAPSHOT_INTERVAL == 0) snapshot();
  if (sync_mode) {
    if (sizeof out_buf - out_used < RESPONSE_LINE_LEN) flush_answers();
    out_used += format_response(&resp, out_buf + out_used);
    return;
  }
  char out[KV_MAX_LINE];
  write_all(1, out, format_response(&resp, out), "standard output");
}

// Answers every line of standard input until it ends.  A last line without
// its newline is answered like any other.
static void serve(void) {
  size_t have = 0;
  bool overlong = false; // inside a line longer than in_buf, already reported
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
      handle_line(in_buf + pos, static_cast<size_t>(nl - (in_buf + pos)), true);
      pos = static_cast<size_t>(nl - in_buf) + 1;
    }
    if (out_used > 0) flush_answers(); // before the next read can wait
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
  if (have > 0 && !overlong) handle_line(in_buf, have, false);
  if (out_used > 0) flush_answers();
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

// The usage text; %s is the data file's name.
static const char USAGE[] =
    "Usage: kvserver MODE\n"
    "The reference key-value server: request lines on standard input, one\n"
    "response line each on standard output, from an ordered in-memory store.\n"
    "\n"
    "  MODE 0        plain mode: no file is read or written\n"
    "  MODE 1        durable mode (any nonzero number): the store is kept in\n"
    "                ./%s, replayed at start-up, logged before every\n"
    "                answer and rewritten at every seq that is a multiple of 10000\n"
    "  --help        this text\n"
    "  --version     the version\n"
    "\n"
    "KVSERVER_SYNC=1 in the environment: in durable mode, every answer waits\n"
    "until the data file is synced to the disk, so the store outlives a power\n"
    "cut; 0 or unset: lines are only handed to the operating system.\n"
    "\n"
    "Exit status: 0 at the end of standard input, 1 when a call on a stream or\n"
    "on the data file fails.  Any other argument count is an assertion failure.\n";

int main(int argc, char **argv) {
  if (argc != 2) fail_argc(argc > 0 ? argv[0] : nullptr);
  // No mode flag starts with "--", so these two can never hide one.
  if (strcmp(argv[1], "--help") == 0) {
    printf(USAGE, KV_DATA_FILE);
    return fflush(stdout) == 0 ? 0 : 1;
  }
  if (strcmp(argv[1], "--version") == 0) {
    puts("kvproof " KVPROOF_VERSION);
    return fflush(stdout) == 0 ? 0 : 1;
  }
  durable = mode_is_durable(argv[1]);
  sync_mode = durable && sync_requested();
  resp.res = 0;
  if (durable) durable_start();
  serve();
  return 0;
}
