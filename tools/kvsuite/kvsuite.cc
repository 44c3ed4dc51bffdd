// kvsuite.cc -- runs the judge over a folder of cases against one server command.
//
// A case is NAME.w with NAME.a.  Each case runs in a fresh temporary working
// directory, so that no data file carries over from one case to the next;
// the directory is removed afterwards.  The judge's outputs are mapped to a
// verdict (see classify), printed as a table, and optionally written as
// JUnit XML and JSON.  The exit status is 0 only when every case passed.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <ftw.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "report.h"

// ---------------------------------------------------------------- limits

static const int MAX_CASES = 4096;           // cases in one folder
static const int MAX_JOBS = 64;              // cases run at once
static const size_t NAME_MAX_LEN = 200;      // a case name, without .w
static const size_t MSG_MAX = 1024;          // bytes kept of a verdict message
static const size_t CAPTURE_MAX = 64 * 1024; // bytes kept of the judge's stdout
static const size_t ERR_LINE_MAX = 4096;     // bytes kept of one stderr line
static const uint64_t CASE_LIMIT_US = 30000000; // the judge has 4 s; this is the backstop
static const uint64_t DRAIN_US = 2000000;    // reading on after the judge exits

enum Verdict { V_PASS, V_WRONG, V_CRASH, V_TIMEOUT, V_BAD_INPUT, V_ERROR, V_COUNT };
static const char *const VERDICT_NAME[V_COUNT] = {"pass", "wrong", "crash",
                                                  "timeout", "bad input", "error"};

// One case and, once it has run, its result.
struct Case {
  char name[NAME_MAX_LEN + 1];
  char w[PATH_MAX], a[PATH_MAX]; // absolute paths of NAME.w and NAME.a
  int missing_answer;            // NAME.a does not exist
  int verdict;
  int has_score;
  double score;
  uint64_t elapsed_us;           // the judge's figure on a pass, else wall clock
  uint64_t wall_us;              // wall clock around the judge
  int has_us_per_op;
  char us_per_op[32];            // as the judge printed it
  char msg[MSG_MAX];
  size_t msg_len;
  int done;
};

// One judge being run.
struct Run {
  int active;
  int case_index;
  pid_t pid;                     // the judge; -1 once reaped
  pid_t sid;                     // its session, which its servers share
  int status;                    // its wait status, once reaped
  int out_fd, err_fd;            // its stdout and stderr; -1 at end of file
  char dir[64];                  // the temporary working directory
  uint64_t start_us, exit_us;
  char out[CAPTURE_MAX];
  size_t out_len;
  char err_line[ERR_LINE_MAX];   // the stderr line being read
  size_t err_line_len;
  char assertion[ERR_LINE_MAX];  // the last assertion report seen on stderr
  size_t assertion_len;
  char last_err[200];            // the last other stderr line (the server's, as a rule)
  size_t last_err_len;
  int failed_to_run;             // "Failed to run server" seen on stderr
  int timed_out;                 // killed by the backstop
  char trace[64];                // the judge's flight record, outside dir
  char err_tail[5][200];         // the last stderr lines, oldest first
  size_t err_tail_len[5];
  int err_tail_count;
};

// What the judge's flight record tells of a case: by case index.
struct CaseReport {
  int has_latency = 0;
  kvreport::Latency latency;
  kvreport::PlotData plot;
  std::vector<std::string> explanation;
};
static std::vector<CaseReport> reports;

// ---------------------------------------------------------------- state

static const char *opt_dir;            // the folder of cases
static const char *opt_junit;          // --junit FILE, or null
static const char *opt_json;           // --json FILE, or null
static const char *opt_filter;         // --filter GLOB, or null
static const char *opt_html;           // --html FILE, or null
static int opt_jobs = 1;               // cases run at once
static char judge_path[PATH_MAX];      // absolute, or a bare name for PATH
static char server_path[PATH_MAX];     // argv[0] of the server, made absolute
static char **server_args;             // the server command after "--"
static int server_argc;
static Case cases[MAX_CASES];          // sorted by name
static int case_count;
static Run runs[MAX_JOBS];             // the judges in flight
static int tty;                        // stdout is a terminal: colour, progress
static volatile sig_atomic_t interrupted; // SIGINT or SIGTERM arrived

// ---------------------------------------------------------------- helpers

static uint64_t now_us() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000000u + (uint64_t)ts.tv_nsec / 1000u;
}

static void die(const char *what, const char *arg) {
  fprintf(stderr, "kvsuite: %s(%s): %s\n", what, arg, strerror(errno));
  exit(2);
}

static void usage_error(const char *msg) {
  fprintf(stderr, "kvsuite: %s\nTry 'kvsuite --help'.\n", msg);
  exit(2);
}

static void on_signal(int) { interrupted = 1; }

// A path with a slash is made absolute against the current directory, since
// the judge and the server run elsewhere; a bare name stays, for PATH.
static void absolute_command(const char *path, char *out, const char *what) {
  if (!strchr(path, '/') || path[0] == '/') {
    if (strlen(path) >= PATH_MAX) usage_error("path too long");
    strcpy(out, path);
    return;
  }
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) die("getcwd", what);
  if ((size_t)snprintf(out, PATH_MAX, "%s/%s", cwd, path) >= PATH_MAX)
    usage_error("path too long");
}

// ---------------------------------------------------------------- options

static void usage(FILE *f) {
  fputs("Usage: kvsuite [options] DIR -- SERVER [ARGS...]\n"
        "Runs the judge on every case NAME.w + NAME.a in DIR against SERVER and\n"
        "prints one row per case: name, verdict, us/op, message; then the totals.\n"
        "Each case runs in a fresh temporary directory, removed afterwards.\n"
        "\n"
        "  --judge PATH    the judge (default: the judge next to kvsuite)\n"
        "  --junit FILE    also write JUnit XML\n"
        "  --json FILE     also write JSON, one object per case\n"
        "  --jobs N        run N cases at once (default 1); their timings then\n"
        "                  interfere with each other\n"
        "  --filter GLOB   only the cases whose name matches GLOB\n"
        "  --html FILE     also write a self-contained HTML report with plots\n"
        "  --help          this text\n"
        "\n"
        "Verdicts: pass, wrong, crash, timeout, bad input, error.\n"
        "Exit status: 0 when every case passed, 1 when one did not, 2 on a usage\n"
        "error or when no case was found.\n",
        f);
}

static const char *option_value(int argc, char **argv, int *i, const char *name) {
  const char *a = argv[*i];
  size_t n = strlen(name);
  if (strncmp(a, name, n) != 0) return nullptr;
  if (a[n] == '=') return a + n + 1;
  if (a[n] != '\0') return nullptr;
  if (*i + 1 >= argc) {
    fprintf(stderr, "kvsuite: %s needs a value\nTry 'kvsuite --help'.\n", name);
    exit(2);
  }
  return argv[++*i];
}

static void parse_options(int argc, char **argv) {
  const char *judge = nullptr;
  int i = 1;
  for (; i < argc; i++) {
    const char *a = argv[i];
    const char *v;
    if (!strcmp(a, "--")) break;
    if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
      usage(stdout);
      exit(0);
    } else if ((v = option_value(argc, argv, &i, "--judge"))) {
      judge = v;
    } else if ((v = option_value(argc, argv, &i, "--junit"))) {
      opt_junit = v;
    } else if ((v = option_value(argc, argv, &i, "--json"))) {
      opt_json = v;
    } else if ((v = option_value(argc, argv, &i, "--html"))) {
      opt_html = v;
    } else if ((v = option_value(argc, argv, &i, "--filter"))) {
      opt_filter = v;
    } else if ((v = option_value(argc, argv, &i, "--jobs"))) {
      char *end;
      errno = 0;
      long n = strtol(v, &end, 10);
      if (*v < '0' || *v > '9' || *end || errno || n < 1 || n > MAX_JOBS) {
        fprintf(stderr, "kvsuite: bad value '%s' for --jobs: must be within 1..%d\n", v, MAX_JOBS);
        exit(2);
      }
      opt_jobs = (int)n;
    } else if (a[0] == '-' && a[1] != '\0') {
      fprintf(stderr, "kvsuite: unknown option '%s'\nTry 'kvsuite --help'.\n", a);
      exit(2);
    } else if (opt_dir) {
      usage_error("give one folder of cases, then -- and the server command");
    } else {
      opt_dir = a;
    }
  }
  if (!opt_dir) usage_error("no folder of cases given");
  if (i >= argc || i + 1 >= argc) usage_error("no server command given after --");
  server_args = argv + i + 1;
  server_argc = argc - i - 1;
  if (server_argc > 1000) usage_error("more than 1000 words in the server command");
  absolute_command(server_args[0], server_path, "server");

  if (judge) {
    absolute_command(judge, judge_path, "judge");
  } else {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n < 0) die("readlink", "/proc/self/exe");
    self[n] = '\0';
    char *slash = strrchr(self, '/');
    *slash = '\0';
    if ((size_t)snprintf(judge_path, sizeof judge_path, "%s/judge", self) >= sizeof judge_path)
      usage_error("path too long");
  }
  if (strchr(judge_path, '/') && access(judge_path, X_OK) != 0) {
    fprintf(stderr, "kvsuite: the judge %s cannot be run: %s (use --judge PATH)\n", judge_path,
            strerror(errno));
    exit(2);
  }
}

// ---------------------------------------------------------------- cases

static int cmp_case(const void *x, const void *y) {
  return strcmp(((const Case *)x)->name, ((const Case *)y)->name);
}

static void find_cases() {
  char dir[PATH_MAX];
  if (!realpath(opt_dir, dir)) die("realpath", opt_dir);
  DIR *d = opendir(dir);
  if (!d) die("opendir", dir);
  struct dirent *e;
  while ((e = readdir(d))) {
    size_t n = strlen(e->d_name);
    if (n < 3 || strcmp(e->d_name + n - 2, ".w") != 0) continue;
    if (n - 2 > NAME_MAX_LEN) {
      fprintf(stderr, "kvsuite: case name too long, skipped: %s\n", e->d_name);
      continue;
    }
    char name[NAME_MAX_LEN + 1];
    memcpy(name, e->d_name, n - 2);
    name[n - 2] = '\0';
    if (opt_filter && fnmatch(opt_filter, name, 0) != 0) continue;
    if (case_count == MAX_CASES) {
      fprintf(stderr, "kvsuite: more than %d cases in %s\n", MAX_CASES, dir);
      exit(2);
    }
    Case *c = &cases[case_count++];
    memset(c, 0, sizeof *c);
    strcpy(c->name, name);
    if ((size_t)snprintf(c->w, sizeof c->w, "%s/%s.w", dir, name) >= sizeof c->w ||
        (size_t)snprintf(c->a, sizeof c->a, "%s/%s.a", dir, name) >= sizeof c->a)
      usage_error("case path too long");
    struct stat st;
    c->missing_answer = stat(c->a, &st) != 0;
  }
  if (closedir(d) < 0) die("closedir", dir);
  qsort(cases, (size_t)case_count, sizeof cases[0], cmp_case);
}

// ---------------------------------------------------------------- running

static void set_message(Case *c, const char *p, size_t n) {
  if (n > MSG_MAX) n = MSG_MAX;
  memcpy(c->msg, p, n);
  c->msg_len = n;
}

static void start_case(Run *r, int index) {
  Case *c = &cases[index];
  memset(r, 0, offsetof(Run, out));
  r->out_len = r->err_line_len = r->assertion_len = 0;
  r->failed_to_run = r->timed_out = 0;
  r->last_err_len = 0;
  r->active = 1;
  r->case_index = index;
  strcpy(r->dir, "/tmp/kvsuite.XXXXXX");
  if (!mkdtemp(r->dir)) die("mkdtemp", r->dir);
  r->err_tail_count = 0;
  // The record lies outside the server's working directory.
  strcpy(r->trace, "/tmp/kvsuite-trace.XXXXXX");
  int trace_fd = mkstemp(r->trace);
  if (trace_fd < 0) die("mkstemp", r->trace);
  close(trace_fd);
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) < 0 || pipe2(err, O_CLOEXEC) < 0) die("pipe2", c->name);
  r->start_us = now_us();
  r->pid = fork();
  if (r->pid < 0) die("fork", c->name);
  r->sid = r->pid;
  if (r->pid == 0) {
    // Its own session: the judge signals its own process group when it
    // kills a server, and kvsuite must not be in it; the session id also
    // finds the servers that outlive the judge.
    int devnull = open("/dev/null", O_RDONLY);
    if (setsid() < 0 || devnull < 0 || dup2(devnull, 0) < 0 || dup2(out[1], 1) < 0 ||
        dup2(err[1], 2) < 0 || chdir(r->dir) < 0) {
      dprintf(err[1], "kvsuite: cannot set up the judge: %s\n", strerror(errno));
      _exit(127);
    }
    static char *argv[1024];
    int n = 0;
    argv[n++] = judge_path;
    argv[n++] = c->w;
    argv[n++] = c->a;
    argv[n++] = server_path;
    for (int i = 1; i < server_argc; i++) argv[n++] = server_args[i];
    argv[n] = nullptr;
    signal(SIGPIPE, SIG_DFL);
    setenv("KVPROOF_TRACE", r->trace, 1);
    execvp(judge_path, argv);
    fprintf(stderr, "kvsuite: cannot run the judge %s: %s\n", judge_path, strerror(errno));
    _exit(127);
  }
  if (close(out[1]) < 0 || close(err[1]) < 0) die("close", c->name);
  r->out_fd = out[0];
  r->err_fd = err[0];
  if (fcntl(r->out_fd, F_SETFL, O_NONBLOCK) < 0 || fcntl(r->err_fd, F_SETFL, O_NONBLOCK) < 0)
    die("fcntl", c->name);
}

// Stderr is scanned line by line for the judge's own reports; the server's
// stderr arrives on the same pipe and is otherwise dropped.
static void scan_err_line(Run *r) {
  const char *l = r->err_line;
  size_t n = r->err_line_len;
  if (memmem(l, n, "Assertion `", 11) || (n >= 9 && !memcmp(l, "kvsuite: ", 9))) {
    // The judge's assertion report, or our child's failure to start it.
    memcpy(r->assertion, l, n);
    r->assertion_len = n;
  } else if (memmem(l, n, "Failed to run server", 20)) {
    r->failed_to_run = 1;
  } else if (n > 0) {
    r->last_err_len = n < sizeof r->last_err ? n : sizeof r->last_err;
    memcpy(r->last_err, l, r->last_err_len);
    if (r->err_tail_count == 5) {
      memmove(r->err_tail[0], r->err_tail[1], sizeof r->err_tail[0] * 4);
      memmove(r->err_tail_len, r->err_tail_len + 1, sizeof r->err_tail_len[0] * 4);
      r->err_tail_count = 4;
    }
    memcpy(r->err_tail[r->err_tail_count], r->last_err, r->last_err_len);
    r->err_tail_len[r->err_tail_count++] = r->last_err_len;
  }
}

// Reads what a pipe offers now; returns 0 at end of file.
static int drain(Run *r, int fd) {
  char buf[8192];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) return 1;
      fprintf(stderr, "kvsuite: read(judge output): %s\n", strerror(errno));
      return 0;
    }
    if (n == 0) return 0;
    if (fd == r->out_fd) {
      size_t room = CAPTURE_MAX - r->out_len;
      size_t take = (size_t)n < room ? (size_t)n : room;
      memcpy(r->out + r->out_len, buf, take);
      r->out_len += take;
    } else {
      for (ssize_t i = 0; i < n; i++) {
        if (buf[i] == '\n') {
          scan_err_line(r);
          r->err_line_len = 0;
        } else if (r->err_line_len < ERR_LINE_MAX) {
          r->err_line[r->err_line_len++] = buf[i];
        }
      }
    }
  }
}

// Kills every process left in the judge's session (servers that outlived
// it), and waits until none is left running, so that nothing writes into
// the directory while it is removed.
static void kill_session(pid_t sid) {
  for (int round = 0; round < 200; round++) {
    int alive = 0;
    DIR *d = opendir("/proc");
    if (!d) return;
    struct dirent *e;
    while ((e = readdir(d))) {
      if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
      char path[300], stat_line[512];
      snprintf(path, sizeof path, "/proc/%s/stat", e->d_name);
      int fd = open(path, O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      ssize_t n = read(fd, stat_line, sizeof stat_line - 1);
      close(fd);
      if (n <= 0) continue;
      stat_line[n] = '\0';
      // pid (comm) state ppid pgrp session: comm may hold anything, so
      // the fields are read after its last ')'.
      char *p = strrchr(stat_line, ')');
      char state;
      int ppid, pgrp, session;
      if (!p || sscanf(p + 1, " %c %d %d %d", &state, &ppid, &pgrp, &session) != 4) continue;
      if (session != sid || state == 'Z' || state == 'X') continue;
      alive = 1;
      kill((pid_t)atoi(e->d_name), SIGKILL);
    }
    closedir(d);
    if (!alive) return;
    usleep(5000);
  }
}

static int remove_entry(const char *path, const struct stat *, int, struct FTW *) {
  if (remove(path) < 0) fprintf(stderr, "kvsuite: remove(%s): %s\n", path, strerror(errno));
  return 0;
}

static int starts(const char *p, size_t n, const char *prefix) {
  size_t k = strlen(prefix);
  return n >= k && memcmp(p, prefix, k) == 0;
}

// Maps the judge's outputs to a verdict.
//   pass:      exit 0 with "Score: 100.000000"
//   bad input: an assertion report on stderr with SIGABRT (a malformed or
//              missing case file), "Client read bad op", "Answer file EOF"
//   crash:     "Server unexpectedly crashed...", and "Client failed with
//              Failed to write to pipe()": the server went away between
//              requests, which is its fault, not the judge's
//   timeout:   "Timeout"
//   wrong:     wrong res or value, invalid response, invalid seq, same seq
//   error:     any other "Client failed with ..." (a system call of the
//              judge failed), and anything the judge is not known to print
static void classify(Run *r, Case *c) {
  const char *msg = nullptr;
  size_t msg_len = 0;
  int usage_line = 0;
  for (size_t at = 0; at < r->out_len;) {
    const char *l = r->out + at;
    const char *nl = (const char *)memchr(l, '\n', r->out_len - at);
    size_t n = nl ? (size_t)(nl - l) : r->out_len - at;
    at += n + 1;
    char num[64];
    if (starts(l, n, "Score: ")) {
      if (!c->has_score && n - 7 < sizeof num) {
        memcpy(num, l + 7, n - 7);
        num[n - 7] = '\0';
        c->score = strtod(num, nullptr);
        c->has_score = 1;
      }
    } else if (starts(l, n, "Done in ")) {
      if (n - 8 < sizeof num) {
        memcpy(num, l + 8, n - 8);
        num[n - 8] = '\0';
        c->elapsed_us = strtoull(num, nullptr, 10);
      }
    } else if (starts(l, n, "Performance: ")) {
      size_t k = n - 13;
      if (k > 6 && !memcmp(l + n - 6, " us/op", 6) && k - 6 < sizeof c->us_per_op) {
        memcpy(c->us_per_op, l + 13, k - 6);
        c->us_per_op[k - 6] = '\0';
        c->has_us_per_op = 1;
      }
    } else if (n > 0 && !msg) {
      msg = l;
      msg_len = n;
      usage_line = starts(l, n, "Usage: ");
    }
  }

  int exited = WIFEXITED(r->status), code = exited ? WEXITSTATUS(r->status) : -1;
  int abrt = WIFSIGNALED(r->status) && WTERMSIG(r->status) == SIGABRT;
  char text[256];
  if (r->timed_out) {
    c->verdict = V_ERROR;
    int n = snprintf(text, sizeof text, "the judge did not finish within %d s",
                     (int)(CASE_LIMIT_US / 1000000));
    set_message(c, text, (size_t)n);
  } else if (exited && code == 0 && c->has_score && c->score == 100.0) {
    c->verdict = V_PASS;
    set_message(c, "", 0);
  } else if (abrt && r->assertion_len) {
    c->verdict = V_BAD_INPUT;
    set_message(c, r->assertion, r->assertion_len);
  } else if (exited && code == 1 && c->has_score && msg && !usage_line) {
    c->verdict = V_ERROR;
    if (starts(msg, msg_len, "Timeout")) c->verdict = V_TIMEOUT;
    else if (starts(msg, msg_len, "Server unexpectedly crashed")) c->verdict = V_CRASH;
    else if (starts(msg, msg_len, "Client failed with Failed to write to pipe()")) c->verdict = V_CRASH;
    else if (starts(msg, msg_len, "Client read bad op: ")) c->verdict = V_BAD_INPUT;
    else if (starts(msg, msg_len, "Answer file EOF")) c->verdict = V_BAD_INPUT;
    else if (starts(msg, msg_len, "Wrong res at seq ") || starts(msg, msg_len, "Wrong value at seq ") ||
             starts(msg, msg_len, "Server response is invalid") ||
             starts(msg, msg_len, "Server response has invalid seq") ||
             starts(msg, msg_len, "Two responses have the same seq"))
      c->verdict = V_WRONG;
    set_message(c, msg, msg_len);
    if (c->verdict == V_CRASH && r->failed_to_run && c->msg_len + 40 < MSG_MAX) {
      memcpy(c->msg + c->msg_len, " (Failed to run server)", 23);
      c->msg_len += 23;
    }
    // What the server last said on stderr often tells why it went away.
    if ((c->verdict == V_CRASH || c->verdict == V_ERROR) && r->last_err_len &&
        c->msg_len + r->last_err_len + 16 < MSG_MAX) {
      memcpy(c->msg + c->msg_len, " [stderr: ", 10);
      memcpy(c->msg + c->msg_len + 10, r->last_err, r->last_err_len);
      c->msg_len += 10 + r->last_err_len;
      c->msg[c->msg_len++] = ']';
    }
  } else {
    c->verdict = V_ERROR;
    int n;
    if (r->assertion_len) {
      set_message(c, r->assertion, r->assertion_len);
      return;
    } else if (msg) {
      set_message(c, msg, msg_len);
      return;
    } else if (exited) {
      n = snprintf(text, sizeof text, "the judge exited with status %d and no verdict", code);
    } else {
      n = snprintf(text, sizeof text, "the judge was ended by signal %d (%s)",
                   WTERMSIG(r->status), strsignal(WTERMSIG(r->status)));
    }
    set_message(c, text, (size_t)n);
  }
}

// Latency from the judge's flight record, and the explanation of a failure.
// An empty record means a judge that does not keep one: nothing to add.
static void read_flight_record(Run *r, const Case *c) {
  CaseReport &rep = reports[r->case_index];
  struct stat st;
  bool recorded = stat(r->trace, &st) == 0 && st.st_size > 0;
  kvreport::Trace trace;
  std::string error;
  bool loaded = recorded && kvreport::read_trace(r->trace, &trace, &error);
  unlink(r->trace);
  if (loaded) {
    kvreport::Framing framing = kvreport::frame_responses(trace);
    rep.latency = kvreport::latency_of(trace, framing);
    rep.has_latency = rep.latency.count > 0;
    if (opt_html) rep.plot = kvreport::plot_data_of(trace, framing);
  }
  if (c->verdict == V_PASS || !recorded) return;
  kvreport::CaseFacts facts;
  facts.message.assign(c->msg, c->msg_len);
  facts.workload = c->w;
  facts.answers = c->a;
  for (int i = 0; i < r->err_tail_count; i++) facts.stderr_tail.emplace_back(r->err_tail[i], r->err_tail_len[i]);
  rep.explanation = kvreport::explain(facts, loaded ? &trace : nullptr, error);
}

static void finish_case(Run *r) {
  Case *c = &cases[r->case_index];
  if (r->err_line_len) scan_err_line(r);
  if (r->out_fd >= 0) close(r->out_fd);
  if (r->err_fd >= 0) close(r->err_fd);
  kill_session(r->sid);
  if (nftw(r->dir, remove_entry, 16, FTW_DEPTH | FTW_PHYS) < 0)
    fprintf(stderr, "kvsuite: nftw(%s): %s\n", r->dir, strerror(errno));
  c->wall_us = r->exit_us - r->start_us;
  classify(r, c);
  read_flight_record(r, c);
  if (c->verdict != V_PASS || !c->elapsed_us) c->elapsed_us = c->wall_us;
  c->done = 1;
  r->active = 0;
}

// A case without its answer file is an error, and is not run.
static void finish_missing(Case *c) {
  c->verdict = V_ERROR;
  char text[NAME_MAX_LEN + 32];
  int n = snprintf(text, sizeof text, "missing %s.a", c->name);
  set_message(c, text, (size_t)n);
  c->done = 1;
}

// ---------------------------------------------------------------- output

// Message bytes for the table: printable ASCII as it is, a run of zero
// bytes (the wrong-value message pads values with them) as \0 or \0{N},
// anything else as \xHH.
static void print_message_tty(FILE *f, const char *p, size_t n) {
  for (size_t i = 0; i < n;) {
    unsigned char b = (unsigned char)p[i];
    if (b == 0) {
      size_t j = i;
      while (j < n && p[j] == 0) j++;
      if (j - i == 1) fputs("\\0", f);
      else fprintf(f, "\\0{%zu}", j - i);
      i = j;
      continue;
    }
    if (b == '\\') fputs("\\\\", f);
    else if (b >= 0x20 && b < 0x7f) fputc(b, f);
    else fprintf(f, "\\x%02x", b);
    i++;
  }
}

static int name_width() {
  int w = 4;
  for (int i = 0; i < case_count; i++) {
    int n = (int)strlen(cases[i].name);
    if (n > w) w = n;
  }
  return w;
}

static const char *colour(int v) {
  if (!tty) return "";
  if (v == V_PASS) return "\033[32m";
  if (v == V_BAD_INPUT || v == V_ERROR) return "\033[33m";
  return "\033[31m";
}

static void print_row(const Case *c, int width) {
  if (tty) fputs("\r\033[K", stdout);
  printf("%-*s  %s%-9s%s  %10s  ", width, c->name, colour(c->verdict), VERDICT_NAME[c->verdict],
         tty ? "\033[0m" : "", c->verdict == V_PASS && c->has_us_per_op ? c->us_per_op : "-");
  const CaseReport &rep = reports[(size_t)(c - cases)];
  if (rep.has_latency) printf("%8.1f  %8.1f  ", rep.latency.p50, rep.latency.p99);
  else printf("%8s  %8s  ", "-", "-");
  print_message_tty(stdout, c->msg, c->msg_len);
  putchar('\n');
  // Explanation lines come escaped already.
  for (const std::string &line : rep.explanation) printf("    %s\n", line.c_str());
  fflush(stdout);
}

// Redrawn only when it changes: the main loop comes by every 20 ms.
static void print_progress(int finished, int running) {
  static int shown_finished = -1, shown_running = -1; // what the line shows now
  if (!tty || (finished == shown_finished && running == shown_running)) return;
  shown_finished = finished;
  shown_running = running;
  printf("\r\033[K[%d/%d] %s ...", finished, case_count, cases[running].name);
  fflush(stdout);
}

static void json_string(FILE *f, const char *p, size_t n) {
  fputc('"', f);
  for (size_t i = 0; i < n; i++) {
    unsigned char b = (unsigned char)p[i];
    if (b == '"') fputs("\\\"", f);
    else if (b == '\\') fputs("\\\\", f);
    else if (b == '\n') fputs("\\n", f);
    else if (b == '\t') fputs("\\t", f);
    // Control bytes and bytes over 0x7e: \u00XX, each byte read as the
    // code point of the same number, so that every byte survives.
    else if (b < 0x20 || b >= 0x7f) fprintf(f, "\\u%04x", b);
    else fputc(b, f);
  }
  fputc('"', f);
}

static void write_json(const char *path) {
  FILE *f = fopen(path, "w");
  if (!f) die("fopen", path);
  fputs("[\n", f);
  for (int i = 0; i < case_count; i++) {
    const Case *c = &cases[i];
    fputs("  {\"name\": ", f);
    json_string(f, c->name, strlen(c->name));
    fprintf(f, ", \"verdict\": \"%s\", \"score\": ", VERDICT_NAME[c->verdict]);
    if (c->has_score) fprintf(f, "%.6f", c->score);
    else fputs("null", f);
    fprintf(f, ", \"elapsed_us\": %llu, \"us_per_op\": ", (unsigned long long)c->elapsed_us);
    // The judge prints "inf" for a run without requests; JSON has no such number.
    char *end = nullptr;
    if (c->has_us_per_op) strtod(c->us_per_op, &end);
    if (c->has_us_per_op && end && *end == '\0' && strcmp(c->us_per_op, "inf") && strcmp(c->us_per_op, "nan"))
      fputs(c->us_per_op, f);
    else fputs("null", f);
    fputs(", \"message\": ", f);
    json_string(f, c->msg, c->msg_len);
    const CaseReport &rep = reports[i];
    if (rep.has_latency)
      fprintf(f, ", \"latency_us\": {\"p50\": %.3f, \"p90\": %.3f, \"p99\": %.3f, \"p999\": %.3f, \"max\": %.3f}"
                 ", \"requests_per_s\": %.1f",
              rep.latency.p50, rep.latency.p90, rep.latency.p99, rep.latency.p999, rep.latency.max,
              rep.latency.requests_per_s);
    else fputs(", \"latency_us\": null, \"requests_per_s\": null", f);
    fputs(", \"explanation\": [", f);
    for (size_t k = 0; k < rep.explanation.size(); k++) {
      if (k) fputs(", ", f);
      json_string(f, rep.explanation[k].data(), rep.explanation[k].size());
    }
    fputc(']', f);
    fputs(i + 1 < case_count ? "},\n" : "}\n", f);
  }
  fputs("]\n", f);
  if (fclose(f) != 0) die("fclose", path);
}

// XML 1.0 cannot carry most control bytes even as references, and the file
// is UTF-8: such bytes, and bytes over 0x7e, are written as the text \xHH.
static void xml_text(FILE *f, const char *p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    unsigned char b = (unsigned char)p[i];
    if (b == '&') fputs("&amp;", f);
    else if (b == '<') fputs("&lt;", f);
    else if (b == '>') fputs("&gt;", f);
    else if (b == '"') fputs("&quot;", f);
    else if (b == '\'') fputs("&apos;", f);
    else if (b == '\\') fputs("\\\\", f);
    else if (b == '\t') fputs("&#9;", f);
    else if (b < 0x20 || b >= 0x7f) fprintf(f, "\\x%02x", b);
    else fputc(b, f);
  }
}

static void write_junit(const char *path, uint64_t total_us) {
  FILE *f = fopen(path, "w");
  if (!f) die("fopen", path);
  int failures = 0, errors = 0;
  for (int i = 0; i < case_count; i++) {
    int v = cases[i].verdict;
    if (v == V_WRONG || v == V_CRASH || v == V_TIMEOUT) failures++;
    else if (v != V_PASS) errors++;
  }
  fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites>\n", f);
  fprintf(f, "  <testsuite name=\"kvsuite\" tests=\"%d\" failures=\"%d\" errors=\"%d\" time=\"%.6f\">\n",
          case_count, failures, errors, (double)total_us / 1e6);
  for (int i = 0; i < case_count; i++) {
    const Case *c = &cases[i];
    fputs("    <testcase classname=\"kvsuite\" name=\"", f);
    xml_text(f, c->name, strlen(c->name));
    fprintf(f, "\" time=\"%.6f\"", (double)c->wall_us / 1e6);
    if (c->verdict == V_PASS) {
      fputs("/>\n", f);
      continue;
    }
    const char *tag = c->verdict == V_WRONG || c->verdict == V_CRASH || c->verdict == V_TIMEOUT
                          ? "failure" : "error";
    fprintf(f, ">\n      <%s type=\"%s\" message=\"", tag, VERDICT_NAME[c->verdict]);
    xml_text(f, c->msg, c->msg_len);
    fputs("\">", f);
    xml_text(f, c->msg, c->msg_len);
    for (const std::string &line : reports[i].explanation) {
      fputc('\n', f);
      for (char b : line) {
        if (b == '&') fputs("&amp;", f);
        else if (b == '<') fputs("&lt;", f);
        else if (b == '>') fputs("&gt;", f);
        else fputc(b, f);
      }
    }
    fprintf(f, "</%s>\n    </testcase>\n", tag);
  }
  fputs("  </testsuite>\n</testsuites>\n", f);
  if (fclose(f) != 0) die("fclose", path);
}

static void write_html(const char *path) {
  kvreport::HtmlServer server;
  for (int i = 0; i < server_argc; i++) server.title += std::string(i ? " " : "") + server_args[i];
  for (int i = 0; i < case_count; i++) {
    const Case *c = &cases[i];
    kvreport::HtmlCase h;
    h.name = c->name;
    h.verdict = VERDICT_NAME[c->verdict];
    h.us_per_op = c->verdict == V_PASS && c->has_us_per_op ? c->us_per_op : "";
    h.message.assign(c->msg, c->msg_len);
    h.has_latency = reports[i].has_latency;
    h.latency = reports[i].latency;
    h.plot = reports[i].plot;
    h.explanation = reports[i].explanation;
    server.cases.push_back(h);
  }
  FILE *f = fopen(path, "w");
  if (!f) die("fopen", path);
  std::string title = std::string("kvsuite: ") + opt_dir;
  kvreport::write_html(f, title, server);
  if (fclose(f) != 0) die("fclose", path);
}

// ---------------------------------------------------------------- main

// Reaps judges that ended, and stops those past the backstop.
static void check_children() {
  for (int j = 0; j < opt_jobs; j++) {
    Run *r = &runs[j];
    if (!r->active || r->pid < 0) continue;
    int status;
    pid_t p = waitpid(r->pid, &status, WNOHANG);
    if (p == r->pid) {
      r->status = status;
      r->pid = -1;
      r->exit_us = now_us();
      // Servers left behind hold the pipes open: end them at once.
      kill_session(r->sid);
    } else if (p < 0 && errno != EINTR) {
      die("waitpid", cases[r->case_index].name);
    } else if (now_us() - r->start_us > CASE_LIMIT_US && !r->timed_out) {
      r->timed_out = 1;
      kill_session(r->sid);
    }
  }
}

int main(int argc, char **argv) {
  parse_options(argc, argv);
  find_cases();
  reports.assign((size_t)case_count, CaseReport());
  if (case_count == 0) {
    fprintf(stderr, "kvsuite: no cases (NAME.w with NAME.a) in %s%s%s\n", opt_dir,
            opt_filter ? " matching " : "", opt_filter ? opt_filter : "");
    return 2;
  }
  if (opt_jobs > 1)
    fprintf(stderr, "kvsuite: warning: --jobs %d runs cases in parallel; their timings "
                    "interfere with each other\n", opt_jobs);
  tty = isatty(1);
  signal(SIGPIPE, SIG_IGN);
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  int width = name_width();
  printf("%-*s  %-9s  %10s  %8s  %8s  %s\n", width, "case", "verdict", "us/op", "p50 us", "p99 us", "message");
  fflush(stdout);
  uint64_t suite_start = now_us();
  int next_start = 0, next_print = 0, finished = 0;
  while (next_print < case_count) {
    // Start cases while there is room.
    for (int j = 0; j < opt_jobs && next_start < case_count && !interrupted; j++) {
      if (runs[j].active) continue;
      Case *c = &cases[next_start];
      if (c->missing_answer) finish_missing(c);
      else start_case(&runs[j], next_start);
      next_start++;
      if (c->done) finished++;
    }
    // Print finished rows in case order.
    while (next_print < case_count && cases[next_print].done) print_row(&cases[next_print++], width);
    if (next_print == case_count) break;
    if (next_start < case_count || opt_jobs == 1) {
      for (int j = 0; j < opt_jobs; j++)
        if (runs[j].active) {
          print_progress(finished, runs[j].case_index);
          break;
        }
    }

    struct pollfd fds[2 * MAX_JOBS];
    Run *owner[2 * MAX_JOBS];
    int nfds = 0;
    for (int j = 0; j < opt_jobs; j++) {
      Run *r = &runs[j];
      if (!r->active) continue;
      if (r->out_fd >= 0) { fds[nfds] = {r->out_fd, POLLIN, 0}; owner[nfds++] = r; }
      if (r->err_fd >= 0) { fds[nfds] = {r->err_fd, POLLIN, 0}; owner[nfds++] = r; }
    }
    // Judges end without closing their pipes first, so the wait wakes up
    // every 20 ms to reap them.
    int got = poll(fds, (nfds_t)nfds, 20);
    if (got < 0 && errno != EINTR) die("poll", "judge output");
    for (int k = 0; k < nfds && got > 0; k++) {
      if (!fds[k].revents) continue;
      Run *r = owner[k];
      int *fd = fds[k].fd == r->out_fd ? &r->out_fd : &r->err_fd;
      if (!drain(r, *fd)) {
        close(*fd);
        *fd = -1;
      }
    }
    check_children();
    if (interrupted) {
      for (int j = 0; j < opt_jobs; j++) {
        Run *r = &runs[j];
        if (!r->active) continue;
        kill_session(r->sid);
        if (r->pid > 0) waitpid(r->pid, nullptr, 0);
        if (r->out_fd >= 0) close(r->out_fd);
        if (r->err_fd >= 0) close(r->err_fd);
        nftw(r->dir, remove_entry, 16, FTW_DEPTH | FTW_PHYS);
        unlink(r->trace);
      }
      if (tty) fputs("\r\033[K", stdout);
      fprintf(stderr, "kvsuite: interrupted\n");
      return 130;
    }
    // A judge that has ended is finished once its pipes are at end of file
    // or, when a server that outlived it holds them open, after a grace period.
    for (int j = 0; j < opt_jobs; j++) {
      Run *r = &runs[j];
      if (!r->active || r->pid > 0) continue;
      if ((r->out_fd < 0 && r->err_fd < 0) || now_us() - r->exit_us > DRAIN_US) {
        if (r->out_fd >= 0) drain(r, r->out_fd);
        if (r->err_fd >= 0) drain(r, r->err_fd);
        finish_case(r);
        finished++;
      }
    }
  }
  uint64_t total_us = now_us() - suite_start;

  int count[V_COUNT] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < case_count; i++) count[cases[i].verdict]++;
  printf("\n%d case%s:", case_count, case_count == 1 ? "" : "s");
  const char *sep = " ";
  for (int v = 0; v < V_COUNT; v++) {
    if (!count[v]) continue;
    printf("%s%s%d %s%s", sep, colour(v), count[v], VERDICT_NAME[v], tty ? "\033[0m" : "");
    sep = ", ";
  }
  printf(" (%.2f s)\n", (double)total_us / 1e6);
  fflush(stdout);
  if (opt_json) write_json(opt_json);
  if (opt_junit) write_junit(opt_junit, total_us);
  if (opt_html) write_html(opt_html);
  return count[V_PASS] == case_count ? 0 : 1;
}
