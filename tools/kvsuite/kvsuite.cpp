// kvsuite.cpp -- runs the judge over a folder of cases against one server
// command, or against every server of a class (--servers), and joins the
// boards of shards (--merge).
//
// A case is NAME.w with NAME.a.  Each case runs in a fresh temporary working
// directory, so that no data file carries over from one case to the next;
// the directory is removed afterwards.  The judge's outputs are mapped to a
// verdict class (see classify), printed as a table or a scoreboard, and
// optionally written as JUnit XML, JSON and CSV.  The exit status is 0 only
// when every case passed.
#include <algorithm>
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
#include <malloc.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../common/kv_options.h"
#include "suite.h"

#ifndef KVPROOF_VERSION
#define KVPROOF_VERSION "unknown"
#endif

// ---------------------------------------------------------------- limits

static const int MAX_CASES = 4096;           // cases in one folder
static const int MAX_JOBS = 64;              // cases run at once
static const size_t NAME_MAX_LEN = 200;      // a case name, without .w
static const size_t MSG_MAX = 1024;          // bytes kept of a verdict message
static const size_t CAPTURE_MAX = 64 * 1024; // bytes kept of the judge's stdout
static const size_t ERR_LINE_MAX = 4096;     // bytes kept of one stderr line
static const int DEFAULT_TIME_LIMIT_S = JUDGE_TIME_LIMIT_DEFAULT_S;
static const int MAX_TIME_LIMIT_S = JUDGE_TIME_LIMIT_MAX_S;
static const int MAX_REPEAT = 1000;
static const uint64_t DRAIN_US = 2000000;  // reading on after the judge exits
static const uint64_t MAX_CELLS = 1000000; // servers times cases on one board
static const uint64_t MAX_RUNS = 10000000; // judge runs in one shard

// One case file pair.
struct CaseFile {
  std::string name;
  std::string w, a;            // absolute paths of NAME.w and NAME.a
  bool missing_answer = false; // NAME.a does not exist
  bool too_long = false;       // the name is over NAME_MAX_LEN: not run
  bool chaos = false;          // NAME.chaos: kvchaos with the file's options
  std::vector<std::string> chaos_args;
  std::string chaos_problem; // why the file cannot be used; "" when it can
};

// One run of the judge: a case for a server, one of its repeats.
struct Item {
  int server, kase;
};

// One judge being run.
struct Run {
  int active;
  int item;
  pid_t pid;          // the judge; -1 once reaped
  pid_t sid;          // its session, which its servers share
  int status;         // its wait status, once reaped
  int stopped_by;     // the signal that stopped the judge, or 0
  int out_fd, err_fd; // its stdout and stderr; -1 at end of file
  char dir[PATH_MAX]; // the temporary working directory
  uint64_t start_us, exit_us;
  int timed_out;     // killed by the backstop
  int failed_to_run; // the judge's child said it could not run the server
  size_t out_len, err_line_len, assertion_len, setup_len, last_err_len;
  char out[CAPTURE_MAX];
  char err_line[ERR_LINE_MAX];  // the stderr line being read
  char assertion[ERR_LINE_MAX]; // the judge's assertion report, when seen on stderr
  char setup[ERR_LINE_MAX];     // kvsuite's child could not start the judge
  char last_err[200];           // the last other stderr line (the server's, as a rule)
  char trace[PATH_MAX];         // the judge's flight record, outside dir
  char box_report[PATH_MAX];    // with --sandbox: kvbox's failures, outside dir
  int rerun;                    // run again alone after a timeout under --jobs
  char err_tail[5][200];        // the last stderr lines, oldest first
  size_t err_tail_len[5];
  int err_tail_count;
  long long peak_kb, cpu_us; // the kernel's figures, once reaped; -1 before
};

// ---------------------------------------------------------------- state

static const char *opt_dir;      // the folder of cases
static const char *opt_junit;    // --junit FILE, or null
static const char *opt_json;     // --json FILE, or null
static const char *opt_csv;      // --csv FILE, or null
static const char *opt_filter;   // --filter GLOB, or null
static const char *opt_servers;  // --servers FILE, or null
static const char *opt_html;     // --html FILE, or null
static const char *opt_points;   // --points FILE, or null
static const char *opt_matrix;   // --matrix FILE.csv, or null
static int opt_max_memory;       // --max-memory MB, or 0
static FeedbackOptions feedback; // --feedback DIR and its options
static int opt_shrink_seconds;   // --shrink-seconds S, or 0
static int opt_merge;            // --merge: the free arguments are boards
static std::vector<const char *> merge_files;
static int opt_jobs = 1;                        // cases run at once
static int opt_lint;                            // --lint: kvlint every case first
static int opt_time_limit;                      // --time-limit S, or 0
static int time_limit_s = DEFAULT_TIME_LIMIT_S; // what the judge will use
static char judge_path[PATH_MAX];               // absolute, or a bare name for PATH
static const char *judge_name;      // its last component: the start of its assertion reports
static std::vector<CaseFile> cases; // sorted by name
// --sandbox: every server runs inside kvbox (docs/sandbox.md).
static int opt_sandbox;
static const char *opt_memory;        // --memory MB, passed to kvbox
static const char *opt_max_processes; // --max-processes N, passed to kvbox
static char kvbox_path[PATH_MAX];     // next to kvsuite
static char case_dir[PATH_MAX];       // the folder of cases, made absolute
static std::string sandbox_json;      // the limits kvbox gives, for the JSON reports
// Every case's directory, flight record and kvbox report lie in one folder
// of this run's, locked while kvsuite runs: a later kvsuite removes one
// whose lock is free (its kvsuite was killed).
static char session_dir[PATH_MAX];
static int removal_failed;      // a case's directory could not be removed
static std::vector<int> reruns; // items that timed out under --jobs, to run alone
static Board board;
static std::vector<Item> items;                 // the runs of this shard, in order
static Run runs[MAX_JOBS];                      // the judges in flight
static int tty;                                 // stdout is a terminal: colour, progress
static FILE *junit_f, *json_f, *csv_f, *html_f; // opened before any case runs
static FILE *matrix_f;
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

// The judge has a time limit of its own; this one catches a judge that
// never ends, and grows with the limit the judge is given.
static uint64_t backstop_us() { return (uint64_t)time_limit_s * 7500000u; }

// ---------------------------------------------------------------- options

static void usage(FILE *f) {
  fputs("Usage: kvsuite [options] DIR -- SERVER [ARGS...]\n"
        "       kvsuite [options] --servers FILE DIR\n"
        "       kvsuite [--json FILE] [--csv FILE] [--html FILE] [--matrix FILE]\n"
        "               [--points FILE] --merge BOARD.json...\n"
        "Runs the judge on every case NAME.w + NAME.a in DIR against SERVER and\n"
        "prints one row per case: name, verdict, us/op, message; then the totals.\n"
        "With --servers, runs every server of FILE (NAME<TAB>COMMAND lines) over\n"
        "the cases and prints a scoreboard: one row per server, the cases passed,\n"
        "the mean us/op of the passing cases and the first failure.  --merge\n"
        "joins the --json boards of shards into one board.\n"
        "Each case runs in a fresh temporary directory, removed afterwards.\n"
        "\n"
        "  --judge PATH      the judge (default: the judge next to kvsuite)\n"
        "  --junit FILE      also write JUnit XML\n"
        "  --json FILE       also write JSON: one object per case, or the board\n"
        "  --csv FILE        with --servers or --merge: the board as CSV\n"
        "  --html FILE       also write a self-contained HTML report with plots\n"
        "  --jobs N          run N cases at once (default 1); their timings then\n"
        "                    interfere with each other\n"
        "  --filter GLOB     only the cases whose name matches GLOB\n"
        "  --time-limit S    the judge's limit for a whole run, in seconds\n"
        "                    (default 4); kvsuite's own backstop grows with it\n"
        "  --repeat N        run every case N times; a case whose verdict\n"
        "                    changes between runs is flagged flaky and fails\n"
        "  --shard I/N       run only the I-th of N slices of the work\n"
        "  --points FILE     what each case is worth: GLOB POINTS lines, or GLOB\n"
        "                    POINTS FULL_US ZERO_US for a performance case; rows\n"
        "                    rank by score, then speed (docs/grading.md)\n"
        "  --matrix FILE     with --servers or --merge: a CSV of one row per server\n"
        "                    and one column per case, verdict and us/op\n"
        "  --feedback DIR    with --servers: a folder per server to hand to its\n"
        "                    student: every verdict and explanation, the first\n"
        "                    failure shrunk, and the command that runs it again\n"
        "  --secret GLOB     with --feedback: cases shown by their verdict only\n"
        "  --no-shrink       with --feedback: give the first failure as it is\n"
        "  --shrink-seconds S  kvshrink's time per server (default 60)\n"
        "  --max-memory MB   a server whose peak resident memory in a case goes\n"
        "                    over MB fails it (under --sandbox also kvbox --memory)\n"
        "  --sandbox         run every server inside kvbox: no access to the cases,\n"
        "                    the judge or the network (docs/sandbox.md)\n"
        "  --memory MB, --max-processes N\n"
        "                    limits of the sandbox (with --sandbox; kvbox's\n"
        "                    defaults: 4096 MB, 256 processes)\n"
        "  --lint            check every case with kvlint first; stop if one has\n"
        "                    an error (warnings are shown, and the suite runs)\n"
        "  --help            this text\n"
        "  --version         the version\n"
        "\n"
        "Verdicts: pass, wrong, crash, timeout, bad input, error.\n"
        "Exit status: 0 when every case passed, 1 when one did not, 2 on a usage\n"
        "error, when no case was found, when the server cannot be started, when\n"
        "any case ended in an error (the sandbox or the judge failed, not the\n"
        "server) or when a case's directory could not be removed.\n"
        "With --jobs N > 1, a case that timed out is run again alone before the\n"
        "timeout counts; its message says so.\n",
        f);
}

static const char *option_value(int argc, char **argv, int *i, const char *name) {
  bool missing;
  const char *v = match_option(argc, argv, i, name, &missing);
  if (missing) {
    fprintf(stderr, "kvsuite: %s needs a value\nTry 'kvsuite --help'.\n", name);
    exit(2);
  }
  return v;
}

static int parse_int(const char *opt, const char *v, int lo, int hi) {
  char *end;
  errno = 0;
  long n = strtol(v, &end, 10);
  if (*v < '0' || *v > '9' || *end || errno || n < lo || n > hi) {
    fprintf(stderr, "kvsuite: bad value '%s' for %s: must be within %d..%d\n", v, opt, lo, hi);
    exit(2);
  }
  return (int)n;
}

static void read_points() {
  if (!opt_points) return;
  std::string why = read_points_file(opt_points, &board.points);
  if (!why.empty()) {
    fprintf(stderr, "kvsuite: %s\n", why.c_str());
    exit(2);
  }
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
    } else if (!strcmp(a, "--version")) {
      printf("kvproof %s\n", KVPROOF_VERSION);
      exit(0);
    } else if (!strcmp(a, "--merge")) {
      opt_merge = 1;
    } else if (!strcmp(a, "--lint")) {
      opt_lint = 1;
    } else if ((v = option_value(argc, argv, &i, "--judge"))) {
      judge = v;
    } else if ((v = option_value(argc, argv, &i, "--junit"))) {
      opt_junit = v;
    } else if ((v = option_value(argc, argv, &i, "--json"))) {
      opt_json = v;
    } else if ((v = option_value(argc, argv, &i, "--html"))) {
      opt_html = v;
    } else if ((v = option_value(argc, argv, &i, "--csv"))) {
      opt_csv = v;
    } else if ((v = option_value(argc, argv, &i, "--points"))) {
      opt_points = v;
    } else if ((v = option_value(argc, argv, &i, "--matrix"))) {
      opt_matrix = v;
    } else if ((v = option_value(argc, argv, &i, "--feedback"))) {
      feedback.dir = v;
    } else if ((v = option_value(argc, argv, &i, "--secret"))) {
      feedback.secret.push_back(v);
    } else if (!strcmp(a, "--no-shrink")) {
      feedback.shrink = false;
    } else if ((v = option_value(argc, argv, &i, "--shrink-seconds"))) {
      opt_shrink_seconds = parse_int("--shrink-seconds", v, 1, 86400);
    } else if ((v = option_value(argc, argv, &i, "--max-memory"))) {
      opt_max_memory = parse_int("--max-memory", v, 1, 1 << 20);
    } else if ((v = option_value(argc, argv, &i, "--filter"))) {
      opt_filter = v;
    } else if ((v = option_value(argc, argv, &i, "--servers"))) {
      opt_servers = v;
    } else if (!strcmp(a, "--sandbox")) {
      opt_sandbox = 1;
    } else if ((v = option_value(argc, argv, &i, "--memory"))) {
      opt_memory = v;
    } else if ((v = option_value(argc, argv, &i, "--max-processes"))) {
      opt_max_processes = v;
    } else if ((v = option_value(argc, argv, &i, "--jobs"))) {
      opt_jobs = parse_int("--jobs", v, 1, MAX_JOBS);
    } else if ((v = option_value(argc, argv, &i, "--time-limit"))) {
      opt_time_limit = parse_int("--time-limit", v, 1, MAX_TIME_LIMIT_S);
    } else if ((v = option_value(argc, argv, &i, "--repeat"))) {
      board.repeat = parse_int("--repeat", v, 1, MAX_REPEAT);
    } else if ((v = option_value(argc, argv, &i, "--shard"))) {
      int si = 0, sn = 0, used = 0;
      if (sscanf(v, "%d/%d%n", &si, &sn, &used) != 2 || v[used] != '\0' || *v < '1' || *v > '9' ||
          sn < 1 || sn > 1000000 || si < 1 || si > sn) {
        fprintf(stderr, "kvsuite: bad value '%s' for --shard: expected I/N with 1 <= I <= N\n", v);
        exit(2);
      }
      board.shard_index = si;
      board.shard_count = sn;
    } else if (a[0] == '-' && a[1] != '\0') {
      fprintf(stderr, "kvsuite: unknown option '%s'\nTry 'kvsuite --help'.\n", a);
      exit(2);
    } else if (opt_merge) {
      merge_files.push_back(a);
    } else if (opt_dir) {
      usage_error("give one folder of cases, then -- and the server command");
    } else {
      opt_dir = a;
    }
  }
  if (opt_merge) {
    if (i < argc) usage_error("--merge takes boards, not a server command");
    if (opt_servers || opt_dir || opt_junit || opt_filter || opt_time_limit || opt_jobs != 1 ||
        board.repeat != 1 || board.shard_count != 1 || opt_sandbox || opt_memory ||
        opt_max_processes || opt_max_memory)
      usage_error("--merge takes only --json, --csv, --html, --matrix, --points and boards");
    if (!feedback.dir.empty())
      usage_error("--feedback needs the cases: give it to the run of the board, or a shard");
    if (merge_files.empty()) usage_error("no board given to --merge");
    read_points();
    return;
  }
  read_points();
  if (!opt_dir) usage_error("no folder of cases given");
  if (feedback.dir.empty() && (!feedback.secret.empty() || !feedback.shrink || opt_shrink_seconds))
    usage_error("--secret, --no-shrink and --shrink-seconds are options of --feedback");
  if (opt_shrink_seconds) feedback.shrink_seconds = opt_shrink_seconds;
  if (!feedback.dir.empty() && board.shard_count > 1)
    usage_error("--feedback needs every case of a server: give it to a run without --shard");
  if ((opt_memory || opt_max_processes) && !opt_sandbox)
    usage_error("--memory and --max-processes are limits of --sandbox");
  // The sandbox enforces --max-memory too, as its address-space limit.
  static char max_memory_text[16];
  if (opt_sandbox && opt_max_memory && !opt_memory) {
    snprintf(max_memory_text, sizeof max_memory_text, "%d", opt_max_memory);
    opt_memory = max_memory_text;
  }
  if (opt_servers) {
    if (i < argc) usage_error("give either --servers FILE or -- and a server command, not both");
    std::string why = read_servers_file(opt_servers, &board.servers);
    if (!why.empty()) {
      fprintf(stderr, "kvsuite: %s\n", why.c_str());
      exit(2);
    }
  } else {
    if (opt_csv) usage_error("--csv writes a board: use it with --servers or --merge");
    if (opt_matrix || opt_points || !feedback.dir.empty())
      usage_error("--matrix, --points and --feedback are of a board: use them with --servers or "
                  "--merge");
    if (i >= argc || i + 1 >= argc) usage_error("no server command given after --");
    if (argc - i - 1 > 1000) usage_error("more than 1000 words in the server command");
    Server s;
    for (int k = i + 1; k < argc; k++) s.argv.push_back(argv[k]);
    s.argv[0] = absolute_command(s.argv[0]);
    board.servers.push_back(s);
  }

  if (opt_time_limit) {
    time_limit_s = opt_time_limit;
  } else if (const char *env = getenv("KVPROOF_TIME_LIMIT")) {
    // The judge reads it from the environment it inherits.
    // A value the judge would refuse is refused here, before any case.
    if (!parse_time_limit_env(env, MAX_TIME_LIMIT_S, &time_limit_s)) {
      fprintf(stderr, "kvsuite" MSG_BAD_TIME_LIMIT "Try 'kvsuite --help'.\n");
      exit(2);
    }
  }

  std::string jp;
  if (judge) {
    jp = absolute_command(judge);
  } else {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n < 0) die("readlink", "/proc/self/exe");
    self[n] = '\0';
    char *slash = strrchr(self, '/');
    *slash = '\0';
    jp = std::string(self) + "/judge";
  }
  if (jp.size() >= sizeof judge_path) usage_error("path too long");
  strcpy(judge_path, jp.c_str());
  const char *slash = strrchr(judge_path, '/');
  judge_name = slash ? slash + 1 : judge_path;
  if (strchr(judge_path, '/') && access(judge_path, X_OK) != 0) {
    fprintf(stderr, "kvsuite: the judge %s cannot be run: %s (use --judge PATH)\n", judge_path,
            strerror(errno));
    exit(2);
  }
}

// Report files are opened before the first case, so that a bad path is
// found before a long run rather than after it.
static FILE *open_report(const char *path) {
  if (!path) return nullptr;
  FILE *f = fopen(path, "w");
  if (!f) {
    fprintf(stderr, "kvsuite: cannot write %s: %s\n", path, strerror(errno));
    exit(2);
  }
  return f;
}

static void close_report(FILE *f, const char *path) {
  if (f && fclose(f) != 0) die("fclose", path);
}

// ---------------------------------------------------------------- cases

static void find_cases() {
  char dir[PATH_MAX];
  if (!realpath(opt_dir, dir)) die("realpath", opt_dir);
  strcpy(case_dir, dir);
  DIR *d = opendir(dir);
  if (!d) die("opendir", dir);
  struct dirent *e;
  while ((e = readdir(d))) {
    size_t n = strlen(e->d_name);
    CaseFile c;
    if (n > 6 && strcmp(e->d_name + n - 6, ".chaos") == 0) {
      c.chaos = true;
      c.name.assign(e->d_name, n - 6);
    } else if (n >= 3 && strcmp(e->d_name + n - 2, ".w") == 0) {
      c.name.assign(e->d_name, n - 2);
    } else {
      continue;
    }
    if (opt_filter && fnmatch(opt_filter, c.name.c_str(), 0) != 0) continue;
    if ((int)cases.size() == MAX_CASES) {
      fprintf(stderr, "kvsuite: more than %d cases in %s\n", MAX_CASES, dir);
      exit(2);
    }
    c.too_long = c.name.size() > NAME_MAX_LEN;
    c.w = std::string(dir) + "/" + c.name + ".w";
    c.a = std::string(dir) + "/" + c.name + ".a";
    if (c.w.size() >= PATH_MAX) usage_error("case path too long");
    struct stat st;
    if (c.chaos)
      c.chaos_problem = read_chaos_file(std::string(dir) + "/" + c.name + ".chaos", &c.chaos_args);
    else
      c.missing_answer = stat(c.a.c_str(), &st) != 0;
    cases.push_back(c);
  }
  if (closedir(d) < 0) die("closedir", dir);
  std::sort(cases.begin(), cases.end(),
            [](const CaseFile &x, const CaseFile &y) { return x.name < y.name; });
}

// Every case for every server, sliced into shards: the pairs are dealt out
// in turn, server by server, so that each shard gets a like share of both;
// the repeats of one pair stay together in one shard.
static void plan_work() {
  uint64_t cells = (uint64_t)board.servers.size() * cases.size();
  if (cells > MAX_CELLS ||
      cells * (uint64_t)board.repeat / (uint64_t)board.shard_count > MAX_RUNS) {
    fprintf(stderr,
            "kvsuite: %zu servers, %zu cases and --repeat %d are more work than one run takes "
            "(at most %llu cells and %llu runs): shard it\n",
            board.servers.size(), cases.size(), board.repeat, (unsigned long long)MAX_CELLS,
            (unsigned long long)MAX_RUNS);
    exit(2);
  }
  for (const CaseFile &c : cases) board.cases.push_back(c.name);
  board.cells.assign(board.servers.size() * cases.size(), Cell());
  for (size_t s = 0; s < board.servers.size(); s++)
    for (size_t c = 0; c < cases.size(); c++) {
      size_t pair = s * cases.size() + c;
      if ((int)(pair % (size_t)board.shard_count) != board.shard_index - 1) continue;
      board.at(s, c).wanted = true;
      for (int r = 0; r < board.repeat; r++) items.push_back({(int)s, (int)c});
    }
}

// ---------------------------------------------------------------- running

static std::string self_folder();

// The user and system time of the children a process reaped, from its
// /proc stat (cutime and cstime, in clock ticks): read while the judge is a
// zombie, they are its servers' time without its own.  -1 when unreadable.
static long long children_cpu_us(pid_t pid) {
  char path[64], line[1024];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  ssize_t n = read(fd, line, sizeof line - 1);
  close(fd);
  if (n <= 0) return -1;
  line[n] = '\0';
  // After "pid (comm)": state, then fields 4..; cutime and cstime are 16 and 17.
  char *p = strrchr(line, ')');
  if (!p) return -1;
  p++;
  long long field[18];
  int k = 3;
  char *end;
  while (k <= 17) {
    while (*p == ' ') p++;
    if (k == 3) {
      p++; // the state letter
    } else {
      errno = 0;
      field[k] = strtoll(p, &end, 10);
      if (end == p || errno) return -1;
      p = end;
    }
    k++;
  }
  long hz = sysconf(_SC_CLK_TCK);
  if (hz <= 0) return -1;
  return (field[16] + field[17]) * 1000000 / hz;
}

static const char *signal_name(int sig) {
  const char *abbrev = sigabbrev_np(sig);
  static char buf[32];
  if (abbrev)
    snprintf(buf, sizeof buf, "SIG%s", abbrev);
  else
    snprintf(buf, sizeof buf, "signal %d", sig);
  return buf;
}

static int remove_tree(const char *path);
static void kill_session(pid_t sid);

// Where this run's folder goes: under $TMPDIR when it is set, as mkdtemp's
// callers do, else under /tmp.
static const char *temp_base() {
  const char *base = getenv("TMPDIR");
  return base && base[0] == '/' ? base : "/tmp";
}

static const char SESSION_PREFIX[] = "kvsuite-session.";

// Removes the folders that killed runs of kvsuite left: a run's folder
// whose lock no process holds.  Only this user's.
static void sweep_stale_sessions(const char *base) {
  DIR *d = opendir(base);
  if (!d) return;
  while (struct dirent *e = readdir(d)) {
    if (strncmp(e->d_name, SESSION_PREFIX, sizeof SESSION_PREFIX - 1) != 0) continue;
    std::string dir = std::string(base) + "/" + e->d_name;
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) continue;
    int fd = open((dir + "/lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && remove_tree(dir.c_str()) < 0)
      fprintf(stderr, "kvsuite: cannot remove %s, left by a run that was killed: %s\n", dir.c_str(),
              strerror(errno));
    close(fd);
  }
  closedir(d);
}

// The warden: a small child of kvsuite's, started first, that outlives it
// only to end what it started.  kvsuite tells it each judge's session as
// it starts one; when kvsuite ends without saying it is done (killed by
// SIGKILL, say), the warden sees the end of its pipe and kills every
// process left in those sessions, a server that ignores the end of its
// input included.  Then it removes kvsuite's folder.
static int warden_fd = -1;

static void warden(int fd) {
  std::vector<pid_t> sessions;
  for (;;) {
    pid_t sid;
    ssize_t n = read(fd, &sid, sizeof sid);
    if (n < 0 && errno == EINTR) continue;
    if (n == (ssize_t)sizeof sid && sid == 0) _exit(0); // kvsuite is done
    if (n == (ssize_t)sizeof sid) {
      sessions.push_back(sid);
      continue;
    }
    break; // kvsuite is gone
  }
  for (pid_t sid : sessions) kill_session(sid);
  remove_tree(session_dir);
  _exit(0);
}

static void start_warden() {
  int p[2];
  if (pipe2(p, O_CLOEXEC) < 0) die("pipe2", "warden");
  pid_t pid = fork();
  if (pid < 0) die("fork", "warden");
  if (pid == 0) {
    // Ctrl-C reaches the whole group: the warden stays for what follows.
    signal(SIGINT, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    // Nothing of kvsuite's but the pipe: a reader of kvsuite's output must
    // not wait for the warden.
    int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; fd++) dup2(null, fd);
    for (int fd = 3; fd < 1024; fd++)
      if (fd != p[0]) close(fd);
    warden(p[0]);
  }
  close(p[0]);
  warden_fd = p[1];
}

static void tell_warden(pid_t sid) {
  if (warden_fd >= 0)
    while (write(warden_fd, &sid, sizeof sid) < 0 && errno == EINTR) {}
}

static void make_session_dir() {
  const char *base = temp_base();
  sweep_stale_sessions(base);
  if ((size_t)snprintf(session_dir, sizeof session_dir, "%s/%sXXXXXX", base, SESSION_PREFIX) >=
      sizeof session_dir - 64)
    usage_error("TMPDIR too long");
  if (!mkdtemp(session_dir)) die("mkdtemp", session_dir);
  std::string lock = std::string(session_dir) + "/lock";
  // Held until kvsuite ends, however it ends; close-on-exec keeps it from
  // the judges.
  int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0 || flock(fd, LOCK_EX) < 0) die("lock", lock.c_str());
  start_warden();
}

static void remove_session_dir() {
  if (!session_dir[0]) return;
  tell_warden(0);
  if (remove_tree(session_dir) < 0) {
    fprintf(stderr, "kvsuite: cannot remove %s: %s\n", session_dir, strerror(errno));
    removal_failed = 1;
  }
}

static void make_case_dir(Run *r) {
  if ((size_t)snprintf(r->dir, sizeof r->dir, "%s/case.XXXXXX", session_dir) >= sizeof r->dir)
    usage_error("TMPDIR too long");
  if (!mkdtemp(r->dir)) die("mkdtemp", r->dir);
}

static void make_temp_file(char *path, const char *name) {
  if ((size_t)snprintf(path, PATH_MAX, "%s/%s.XXXXXX", session_dir, name) >= PATH_MAX)
    usage_error("TMPDIR too long");
  int fd = mkstemp(path);
  if (fd < 0) die("mkstemp", path);
  close(fd);
}

static void start_case(Run *r, int item) {
  const Item &it = items[(size_t)item];
  const CaseFile &c = cases[(size_t)it.kase];
  const Server &server = board.servers[(size_t)it.server];
  memset(r, 0, offsetof(Run, out));
  r->box_report[0] = '\0';
  r->active = 1;
  r->item = item;
  r->err_tail_count = 0;
  r->peak_kb = r->cpu_us = -1;
  make_case_dir(r);
  // The flight record and kvbox's report lie beside the case's directory,
  // not in it: the server must not reach them.
  make_temp_file(r->trace, "trace");
  if (opt_sandbox) make_temp_file(r->box_report, "box");
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) < 0 || pipe2(err, O_CLOEXEC) < 0) die("pipe2", c.name.c_str());
  static const std::string kvchaos = self_folder() + "/kvchaos";
  // kvchaos runs the server in a directory of its own inside the case's;
  // a sandboxed server run as nobody must be able to pass through it.
  if (c.chaos && opt_sandbox && chmod(r->dir, 0711) < 0) die("chmod", r->dir);
  r->start_us = now_us();
  r->pid = fork();
  if (r->pid < 0) die("fork", c.name.c_str());
  r->sid = r->pid;
  if (r->pid == 0) {
    // Its own session: the judge signals its own process group when it
    // kills a server, and kvsuite must not be in it; the session id also
    // finds the servers that outlive the judge.
    // The judge ends with kvsuite, and its kvbox with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    int devnull = open("/dev/null", O_RDONLY);
    if (setsid() < 0 || devnull < 0 || dup2(devnull, 0) < 0 || dup2(out[1], 1) < 0 ||
        dup2(err[1], 2) < 0 || chdir(r->dir) < 0) {
      dprintf(err[1], "kvsuite: cannot set up the judge: %s\n", strerror(errno));
      _exit(127);
    }
    if (opt_time_limit) {
      char limit[16];
      snprintf(limit, sizeof limit, "%d", opt_time_limit);
      setenv("KVPROOF_TIME_LIMIT", limit, 1);
    }
    static char *argv[1024 + 256];
    int n = 0;
    if (c.chaos) {
      // kvchaos keeps the server's directory after a violation: in the
      // case's own, it goes with it.
      setenv("TMPDIR", r->dir, 1);
      argv[n++] = const_cast<char *>(kvchaos.c_str());
      for (const std::string &word : c.chaos_args) argv[n++] = const_cast<char *>(word.c_str());
      argv[n++] = (char *)"--";
    } else {
      argv[n++] = judge_path;
      argv[n++] = const_cast<char *>(c.w.c_str());
      argv[n++] = const_cast<char *>(c.a.c_str());
    }
    if (opt_sandbox) {
      argv[n++] = kvbox_path;
      if (opt_memory) {
        argv[n++] = (char *)"--memory";
        argv[n++] = (char *)opt_memory;
      }
      if (opt_max_processes) {
        argv[n++] = (char *)"--max-processes";
        argv[n++] = (char *)opt_max_processes;
      }
      argv[n++] = (char *)"--hide";
      argv[n++] = case_dir;
      argv[n++] = (char *)"--report";
      argv[n++] = r->box_report;
      argv[n++] = (char *)"--";
    }
    for (const std::string &word : server.argv) argv[n++] = const_cast<char *>(word.c_str());
    argv[n] = nullptr;
    signal(SIGPIPE, SIG_DFL);
    if (!c.chaos) setenv("KVPROOF_TRACE", r->trace, 1);
    execvp(argv[0], argv);
    fprintf(stderr, "kvsuite: cannot run the judge %s: %s\n", judge_path, strerror(errno));
    _exit(127);
  }
  tell_warden(r->sid);
  if (close(out[1]) < 0 || close(err[1]) < 0) die("close", c.name.c_str());
  r->out_fd = out[0];
  r->err_fd = err[0];
  if (fcntl(r->out_fd, F_SETFL, O_NONBLOCK) < 0 || fcntl(r->err_fd, F_SETFL, O_NONBLOCK) < 0)
    die("fcntl", c.name.c_str());
}

static int starts(const char *p, size_t n, const char *prefix, size_t k) {
  return n >= k && memcmp(p, prefix, k) == 0;
}

// The fixed start of one of the judge's printf formats: up to its first %.
static size_t fixed_len(const char *format) { return strcspn(format, "%"); }

// The judge's assertion report starts with its program name, as the C
// library prints it, and names the judge's fixed file: a server's own
// assert() line, which comes on the same stream, starts with the server's.
static int is_judge_assertion(const char *l, size_t n) {
  size_t k = strlen(judge_name);
  return starts(l, n, judge_name, k) &&
         starts(l + k, n - k, ": " MSG_ASSERT_FILE, 2 + strlen(MSG_ASSERT_FILE)) &&
         memmem(l, n, MSG_ASSERT_FUNCTION, strlen(MSG_ASSERT_FUNCTION));
}

// Stderr is scanned line by line for the judge's own reports; the server's
// stderr arrives on the same pipe and is otherwise dropped.
static void scan_err_line(Run *r) {
  const char *l = r->err_line;
  size_t n = r->err_line_len;
  size_t failed_len = strlen(MSG_FAILED_TO_RUN) - 1; // without its newline
  if (is_judge_assertion(l, n)) {
    memcpy(r->assertion, l, n);
    r->assertion_len = n;
  } else if (starts(l, n, "kvsuite: ", 9)) {
    memcpy(r->setup, l, n);
    r->setup_len = n;
  } else if (n == failed_len && !memcmp(l, MSG_FAILED_TO_RUN, n)) {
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

// Removes everything in the folder open at fd, without following symbolic
// links.  A server may leave a folder that its owner cannot read, search
// or write (chmod 0 on it): each directory is made rwx for its owner before
// it is entered, since removing the entries of a folder needs all three;
// only root could do without.  A folder deeper than MAX_OPEN_DEPTH is not
// entered but moved up into top, the tree's own folder, which is emptied
// again until nothing is left: however deep a server nests its folders,
// no more than MAX_OPEN_DEPTH descriptors are open.
static const int MAX_OPEN_DEPTH = 32;
static unsigned long moved_up; // names for the folders moved up

static int empty_folder(int top, int fd, int depth, bool *moved) {
  DIR *d = fdopendir(fd);
  if (!d) {
    close(fd);
    return -1;
  }
  int result = 0, saved = 0;
  while (struct dirent *e = readdir(d)) {
    const char *name = e->d_name;
    if (!strcmp(name, ".") || !strcmp(name, "..")) continue;
    if (unlinkat(fd, name, 0) == 0 || errno == ENOENT) continue;
    int failed = errno != EISDIR;
    if (!failed && depth >= MAX_OPEN_DEPTH) {
      char up[64];
      snprintf(up, sizeof up, ".kvsuite-deep.%lu", moved_up++);
      failed = renameat(fd, name, top, up) < 0;
      if (!failed) *moved = true;
    } else if (!failed) {
      (void)fchmodat(fd, name, 0700, 0); // fails for a folder not ours: the open says why
      int sub = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      failed = sub < 0 || empty_folder(top, sub, depth + 1, moved) < 0 ||
               (unlinkat(fd, name, AT_REMOVEDIR) < 0 && errno != ENOTEMPTY);
    }
    if (failed && !result) {
      result = -1;
      saved = errno;
    }
  }
  closedir(d);
  errno = saved;
  return result;
}

// Removes path and everything below it; -1 with errno when something is left.
static int remove_tree(const char *path) {
  if (unlink(path) == 0 || errno == ENOENT) return 0;
  if (errno != EISDIR) return -1;
  (void)chmod(path, 0700);
  for (;;) {
    int top = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (top < 0) return -1;
    int again = dup(top);
    bool moved = false;
    int result = again < 0 ? -1 : empty_folder(top, again, 1, &moved);
    int saved = errno;
    close(top);
    if (result < 0) {
      errno = saved;
      return -1;
    }
    if (rmdir(path) == 0) return 0;
    // A folder moved up, or one that the listing missed while entries
    // moved: go round again.
    if (errno != ENOTEMPTY) return -1;
    if (!moved) {
      errno = ENOTEMPTY;
      return -1;
    }
  }
}

static void remove_case_dir(Run *r) {
  if (remove_tree(r->dir) < 0) {
    fprintf(stderr, "kvsuite: cannot remove %s: %s\n", r->dir, strerror(errno));
    removal_failed = 1;
  }
}

// A wait status as the judge prints it ("exit code 256"), in words.
static std::string status_words(int st) {
  char text[96];
  if (WIFEXITED(st))
    snprintf(text, sizeof text, "exited with status %d", WEXITSTATUS(st));
  else if (WIFSIGNALED(st))
    snprintf(text, sizeof text, "killed by %s%s", signal_name(WTERMSIG(st)),
             WCOREDUMP(st) ? ", core dumped" : "");
  else
    return "";
  return text;
}

static void set_message(Outcome *o, const char *p, size_t n) {
  o->msg.assign(p, n < MSG_MAX ? n : MSG_MAX);
}

// Maps the judge's outputs to a verdict class.  The failure messages and
// their classes are the judge's table (messages.h, find_message_rule):
//   pass:      exit 0 with a score of 100
//   bad input: the judge's assertion report on stderr with SIGABRT (a
//              malformed or missing case file), a bad op, too short an answer file
//   crash:     the server crashed, or went away while a request was written
//   timeout:   the judge's limit ran out
//   wrong:     a wrong res or value, an invalid response or seq, a seq twice
//   error:     a failed system call of the judge, the usage line, a judge
//              that was stopped, and anything the judge is not known to print
static void classify(Run *r, Outcome *o) {
  const char *msg = nullptr;
  size_t msg_len = 0;
  int usage_line = 0;
  const size_t score_len = fixed_len(MSG_SCORE), done_len = fixed_len(MSG_DONE_IN),
               perf_len = fixed_len(MSG_PERFORMANCE);
  // The Performance line's text after its figure, without the newline.
  const char *perf_tail = strstr(MSG_PERFORMANCE + perf_len, "lf") + 2;
  const size_t perf_tail_len = strlen(perf_tail) - 1;
  const size_t usage_tail_len = strlen(MSG_USAGE_TAIL) - 1;
  for (size_t at = 0; at < r->out_len;) {
    const char *l = r->out + at;
    const char *nl = (const char *)memchr(l, '\n', r->out_len - at);
    size_t n = nl ? (size_t)(nl - l) : r->out_len - at;
    at += n + 1;
    char num[64];
    if (starts(l, n, MSG_SCORE, score_len)) {
      if (!o->has_score && n - score_len < sizeof num) {
        memcpy(num, l + score_len, n - score_len);
        num[n - score_len] = '\0';
        o->score = strtod(num, nullptr);
        o->has_score = true;
      }
    } else if (starts(l, n, MSG_DONE_IN, done_len)) {
      if (n - done_len < sizeof num) {
        memcpy(num, l + done_len, n - done_len);
        num[n - done_len] = '\0';
        o->elapsed_us = strtoull(num, nullptr, 10);
      }
    } else if (starts(l, n, MSG_PERFORMANCE, perf_len)) {
      size_t k = n - perf_len;
      if (k > perf_tail_len && !memcmp(l + n - perf_tail_len, perf_tail, perf_tail_len) &&
          k - perf_tail_len < 32)
        o->us_per_op.assign(l + perf_len, k - perf_tail_len);
    } else if (n > 0 && !msg) {
      msg = l;
      msg_len = n;
      usage_line =
          n >= usage_tail_len && !memcmp(l + n - usage_tail_len, MSG_USAGE_TAIL, usage_tail_len);
    }
  }

  int exited = WIFEXITED(r->status), code = exited ? WEXITSTATUS(r->status) : -1;
  int abrt = WIFSIGNALED(r->status) && WTERMSIG(r->status) == SIGABRT;
  char text[256];
  o->verdict = CLASS_ERROR;
  if (r->stopped_by) {
    // A server can stop its own parent; the judge's limit then never fires.
    int n = snprintf(text, sizeof text, "the judge was stopped by %s (as its server can do to it)",
                     signal_name(r->stopped_by));
    set_message(o, text, (size_t)n);
  } else if (r->timed_out) {
    int n = snprintf(text, sizeof text, "the judge did not finish within %g s",
                     (double)backstop_us() / 1e6);
    set_message(o, text, (size_t)n);
  } else if (exited && code == 0 && o->has_score && o->score == 100.0) {
    o->verdict = CLASS_PASS;
    set_message(o, "", 0);
  } else if (abrt && r->assertion_len) {
    o->verdict = CLASS_BAD_INPUT;
    set_message(o, r->assertion, r->assertion_len);
  } else if (exited && code == 1 && o->has_score && msg && !usage_line) {
    const MessageRule *rule = find_message_rule(msg, msg_len);
    if (rule) o->verdict = rule->verdict;
    set_message(o, msg, msg_len);
    int status, kb;
    std::string line(msg, msg_len);
    if (rule && rule->kind == KIND_CRASH &&
        sscanf(line.c_str(), MSG_CRASHED_STATUS, &status, &kb) == 2) {
      std::string words = status_words(status);
      if (!words.empty()) o->msg += " (" + words + ")";
    }
    // A server that could not be run at all was given no chance: that is
    // the bench's error, not the server's crash.
    if (o->verdict == CLASS_CRASH && r->failed_to_run) {
      o->verdict = CLASS_ERROR;
      o->msg += " (" + std::string(MSG_FAILED_TO_RUN, strlen(MSG_FAILED_TO_RUN) - 1) + ")";
    }
    // What the server last said on stderr often tells why it went away.
    if ((o->verdict == CLASS_CRASH || o->verdict == CLASS_ERROR) && r->last_err_len &&
        o->msg.size() + r->last_err_len + 16 < MSG_MAX)
      o->msg += " [stderr: " + std::string(r->last_err, r->last_err_len) + "]";
  } else if (r->assertion_len) {
    set_message(o, r->assertion, r->assertion_len);
  } else if (r->setup_len) {
    set_message(o, r->setup, r->setup_len);
  } else if (msg) {
    set_message(o, msg, msg_len);
  } else {
    int n;
    if (exited)
      n = snprintf(text, sizeof text, "the judge exited with status %d and no verdict", code);
    else
      n = snprintf(text, sizeof text, "the judge was ended by signal %d (%s)", WTERMSIG(r->status),
                   strsignal(WTERMSIG(r->status)));
    set_message(o, text, (size_t)n);
  }
}

// The runs of one case folded into one outcome: the first run's, unless
// the verdicts differ, when the first run that did not pass speaks and the
// case is flaky.  us/op is the median of the runs.
static void fold_runs(Cell *cell) {
  Outcome &res = cell->result;
  res = cell->runs[0];
  if (cell->runs.size() == 1) return;
  long long peak = -1;
  for (const Outcome &o : cell->runs) peak = std::max(peak, o.peak_kb);
  res.verdicts.clear();
  int count[CLASS_COUNT] = {0, 0, 0, 0, 0, 0};
  for (const Outcome &o : cell->runs) {
    res.verdicts.push_back(o.verdict);
    count[o.verdict]++;
  }
  for (const Outcome &o : cell->runs)
    if (o.verdict != res.verdicts[0]) res.flaky = true;
  if (res.flaky) {
    for (const Outcome &o : cell->runs)
      if (o.verdict != CLASS_PASS) {
        res = o;
        res.verdicts.clear();
        for (const Outcome &x : cell->runs) res.verdicts.push_back(x.verdict);
        res.flaky = true;
        break;
      }
    std::string note = "flaky:";
    const char *sep = " ";
    for (int v = 0; v < CLASS_COUNT; v++)
      if (count[v]) {
        note += sep + std::to_string(count[v]) + " " + CLASS_NAME[v];
        sep = ", ";
      }
    note += " in " + std::to_string(cell->runs.size()) + " runs; ";
    res.msg = note + res.msg;
    res.peak_kb = peak;
    return;
  }
  res.peak_kb = peak;
  std::vector<double> figures;
  for (const Outcome &o : cell->runs) {
    char *end = nullptr;
    double v = o.us_per_op.empty() ? 0 : strtod(o.us_per_op.c_str(), &end);
    if (end && !*end) figures.push_back(v);
  }
  if (figures.size() == cell->runs.size()) {
    std::sort(figures.begin(), figures.end());
    size_t k = figures.size();
    double median = k % 2 ? figures[k / 2] : (figures[k / 2 - 1] + figures[k / 2]) / 2;
    char buf[32];
    snprintf(buf, sizeof buf, "%.2f", median);
    res.us_per_op = buf;
  }
}

static void add_run(int item, const Outcome &o) {
  const Item &it = items[(size_t)item];
  Cell &cell = board.at((size_t)it.server, (size_t)it.kase);
  cell.runs.push_back(o);
  if ((int)cell.runs.size() == board.repeat) fold_runs(&cell);
}

// Latency from the judge's flight record, and the explanation of a failure.
// An empty record means a judge that does not keep one: nothing to add.
static void read_flight_record(Run *r, Outcome *o) {
  const CaseFile &c = cases[(size_t)items[(size_t)r->item].kase];
  struct stat st;
  bool recorded = stat(r->trace, &st) == 0 && st.st_size > 0;
  std::string error;
  // A pass has no explanation, and without --html no plots: the latency
  // alone is read, without loading the response stream.
  // A board's JSON carries the plots too, for the page of a merged board.
  bool plots = opt_html || (opt_servers && opt_json);
  if (o->verdict == CLASS_PASS && !plots) {
    if (recorded && kvreport::latency_of_file(r->trace, &o->latency, &error))
      o->has_latency = o->latency.count > 0;
    unlink(r->trace);
    return;
  }
  kvreport::Trace trace;
  bool loaded = recorded && kvreport::read_trace(r->trace, &trace, &error);
  unlink(r->trace);
  if (loaded) {
    kvreport::Framing framing = kvreport::frame_responses(trace);
    o->latency = kvreport::latency_of(trace, framing);
    o->has_latency = o->latency.count > 0;
    if (plots) o->plot = kvreport::plot_data_of(trace, framing);
  }
  if (o->verdict == CLASS_PASS || !recorded) return;
  kvreport::CaseFacts facts;
  facts.message = o->msg;
  facts.workload = c.w;
  facts.answers = c.a;
  for (int i = 0; i < r->err_tail_count; i++)
    facts.stderr_tail.emplace_back(r->err_tail[i], r->err_tail_len[i]);
  o->explanation = kvreport::explain(facts, loaded ? &trace : nullptr, error);
}

// --max-memory: a server over the limit fails, whatever its answers were.
static void check_memory(Outcome *o) {
  if (!opt_max_memory || o->peak_kb < 0 || o->peak_kb <= (long long)opt_max_memory * 1024) return;
  char text[160];
  snprintf(text, sizeof text, "over the memory limit: a peak of %.1f MB, the limit is %d MB",
           (double)o->peak_kb / 1024, opt_max_memory);
  if (o->verdict == CLASS_PASS || o->verdict == CLASS_WRONG || o->verdict == CLASS_TIMEOUT ||
      o->verdict == CLASS_CRASH) {
    o->msg = o->msg.empty() ? std::string(text) : std::string(text) + "; " + o->msg;
    o->verdict = CLASS_CRASH;
  }
}

// What kvbox wrote of its own failures in this case (the sandbox could not
// be built, the server's program could not be run in it): the first line.
static std::string box_failure(const Run *r) {
  if (!r->box_report[0]) return "";
  FILE *f = fopen(r->box_report, "r");
  if (!f) return "";
  char line[512] = "";
  if (!fgets(line, sizeof line, f)) line[0] = '\0';
  fclose(f);
  unlink(r->box_report);
  size_t n = strlen(line);
  if (n && line[n - 1] == '\n') line[--n] = '\0';
  return line;
}

// Ends a case; false when it timed out under --jobs and is to run again
// alone before it counts.
static bool finish_case(Run *r) {
  if (r->err_line_len) scan_err_line(r);
  if (r->out_fd >= 0) close(r->out_fd);
  if (r->err_fd >= 0) close(r->err_fd);
  kill_session(r->sid);
  remove_case_dir(r);
  Outcome o;
  o.wall_us = r->exit_us - r->start_us;
  const CaseFile &kase = cases[(size_t)items[(size_t)r->item].kase];
  if (kase.chaos) {
    std::vector<std::string> err;
    for (int i = 0; i < r->err_tail_count; i++)
      err.emplace_back(r->err_tail[i], r->err_tail_len[i]);
    classify_chaos(r->status, std::string(r->out, r->out_len), err, &o);
  } else
    classify(r, &o);
  if (r->timed_out && kase.chaos) {
    o.verdict = CLASS_ERROR;
    o.msg = "kvchaos did not finish within " + std::to_string(backstop_us() / 1000000) + " s";
  }
  std::string box = box_failure(r);
  if (!box.empty()) {
    o.verdict = CLASS_ERROR;
    o.msg = "the sandbox failed, not the server: " + box;
  }
  o.peak_kb = r->peak_kb;
  o.cpu_us = r->cpu_us;
  check_memory(&o);
  r->active = 0;
  if (o.verdict == CLASS_TIMEOUT && opt_jobs > 1 && !r->rerun) {
    unlink(r->trace);
    reruns.push_back(r->item);
    return false;
  }
  if (kase.chaos)
    unlink(r->trace);
  else
    read_flight_record(r, &o);
  // A trace read back is freed, but a heap keeps its pages: given back, so
  // that the next judge forked does not start with them counted.
  malloc_trim(0);
  if (o.verdict != CLASS_PASS || !o.elapsed_us) o.elapsed_us = o.wall_us;
  if (r->rerun) {
    o.rerun_alone = true;
    std::string note = "timed out with --jobs " + std::to_string(opt_jobs) +
                       "; run again alone: " + CLASS_NAME[o.verdict];
    o.msg = o.msg.empty() ? note : note + "; " + o.msg;
  }
  add_run(r->item, o);
  return true;
}

// A case that cannot be run at all is an error: it fails, it is not skipped.
static bool finish_unrunnable(int item) {
  const Item &it = items[(size_t)item];
  const CaseFile &c = cases[(size_t)it.kase];
  const Server &s = board.servers[(size_t)it.server];
  Outcome o;
  if (!s.cannot_start.empty())
    o.msg = "the server cannot be started: " + s.cannot_start;
  else if (c.too_long)
    o.msg = "not run: the case name is longer than " + std::to_string(NAME_MAX_LEN) + " bytes";
  else if (c.missing_answer)
    o.msg = "missing " + c.name + ".a";
  else if (!c.chaos_problem.empty())
    o.msg = "the chaos case cannot be used: " + c.chaos_problem;
  else
    return false;
  add_run(item, o);
  return true;
}

// ---------------------------------------------------------------- output

static int name_width() {
  int w = 4;
  for (size_t c = 0; c < cases.size(); c++)
    if (board.at(0, c).wanted) w = std::max(w, name_columns(cases[c].name));
  return w;
}

static const char *colour(int v) {
  if (!tty) return "";
  if (v == CLASS_PASS) return "\033[32m";
  if (v == CLASS_BAD_INPUT || v == CLASS_ERROR) return "\033[33m";
  return "\033[31m";
}

// The folder kvsuite runs from, where kvlint and kvshrink are too.
static std::string self_folder() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n < 0) die("readlink", "/proc/self/exe");
  self[n] = '\0';
  *strrchr(self, '/') = '\0';
  return self;
}

// A word as the shell reads it back: quoted unless it is plainly safe.
static void print_word(const std::string &w) {
  if (!w.empty() &&
      w.find_first_not_of(
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_/.,:=+-@%") ==
          std::string::npos) {
    fputs(w.c_str(), stdout);
    return;
  }
  putchar('\'');
  for (char ch : w) {
    if (ch == '\'')
      fputs("'\\''", stdout);
    else
      putchar(ch);
  }
  putchar('\'');
}

static void print_row(const CaseFile &c, const Outcome &o, int width) {
  if (tty) fputs("\r\033[K", stdout);
  print_name_tty(stdout, c.name);
  printf("%*s  %s%-9s%s  %10s  ", width - name_columns(c.name), "", colour(o.verdict),
         CLASS_NAME[o.verdict], tty ? "\033[0m" : "",
         o.verdict == CLASS_PASS && !o.us_per_op.empty() ? o.us_per_op.c_str() : "-");
  if (o.has_latency)
    printf("%8.1f  %8.1f  ", o.latency.p50, o.latency.p99);
  else
    printf("%8s  %8s  ", "-", "-");
  print_message_tty(stdout, o.msg);
  putchar('\n');
  // Explanation lines come escaped already.
  for (const std::string &line : o.explanation) printf("    %s\n", line.c_str());
  // The server's own failures can be shrunk to a small case that shows them.
  if (!c.chaos &&
      (o.verdict == CLASS_WRONG || o.verdict == CLASS_CRASH || o.verdict == CLASS_TIMEOUT)) {
    static const std::string kvshrink = self_folder() + "/kvshrink";
    fputs("    shrink: ", stdout);
    print_word(kvshrink);
    if (opt_time_limit) printf(" --time-limit %d", opt_time_limit);
    putchar(' ');
    print_word(c.w.substr(0, c.w.size() - 2));
    fputs(" -o ", stdout);
    print_word(c.name + "-small");
    fputs(" --", stdout);
    // Under --sandbox the server stays in kvbox for kvshrink's runs too.
    if (opt_sandbox) {
      putchar(' ');
      print_word(kvbox_path);
      for (const char *limit : {"--memory", "--max-processes"}) {
        const char *value = limit[2] == 'm' ? opt_memory : opt_max_processes;
        if (!value) continue;
        printf(" %s ", limit);
        print_word(value);
      }
      fputs(" --", stdout);
    }
    for (const std::string &word : board.servers[0].argv) {
      putchar(' ');
      print_word(word);
    }
    putchar('\n');
  }
  fflush(stdout);
}

// --lint: kvlint over every case, its report on our standard output.
static bool lint_cases() {
  std::string kvlint = self_folder() + "/kvlint";
  std::vector<std::string> prefixes;
  for (const CaseFile &c : cases)
    if (!c.missing_answer && !c.too_long && !c.chaos)
      prefixes.push_back(c.w.substr(0, c.w.size() - 2));
  std::vector<char *> argv = {(char *)kvlint.c_str()};
  for (std::string &p : prefixes) argv.push_back((char *)p.c_str());
  argv.push_back(nullptr);
  fflush(stdout);
  pid_t pid = fork();
  if (pid < 0) die("fork", "kvlint");
  if (pid == 0) {
    execv(kvlint.c_str(), argv.data());
    fprintf(stderr, "kvsuite: cannot run %s: %s\n", kvlint.c_str(), strerror(errno));
    _exit(127);
  }
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) die("waitpid", "kvlint");
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Progress on standard error when it is a terminal: runs done of all, the
// server and case running, and the time left at the pace so far.  Redrawn
// when it changes or once a second: the main loop comes by every 20 ms.
static void print_progress(int finished, int item, uint64_t start_us) {
  static int shown_finished = -1, shown_item = -1; // what the line shows now
  static uint64_t shown_us;
  static const int on_tty = isatty(2);
  uint64_t now = now_us();
  if (!on_tty || (finished == shown_finished && item == shown_item && now - shown_us < 1000000))
    return;
  shown_finished = finished;
  shown_item = item;
  shown_us = now;
  const Item &it = items[(size_t)item];
  fprintf(stderr, "\r\033[K[%d/%zu] ", finished, items.size());
  if (opt_servers) {
    print_name_tty(stderr, board.servers[(size_t)it.server].name);
    fputc(' ', stderr);
  }
  print_name_tty(stderr, cases[(size_t)it.kase].name);
  if (finished > 0) {
    double left = (double)(now - start_us) / 1e6 / finished * (double)(items.size() - finished);
    if (left >= 60)
      fprintf(stderr, " ... about %dm%02ds left", (int)left / 60, (int)left % 60);
    else
      fprintf(stderr, " ... about %ds left", (int)left + 1);
  } else {
    fputs(" ...", stderr);
  }
  fflush(stderr);
}

// One object per case of the one server.
static void write_json(FILE *f) {
  fputs("[\n", f);
  bool first = true;
  for (size_t c = 0; c < cases.size(); c++) {
    const Cell &cell = board.at(0, c);
    if (!cell.wanted) continue;
    const Outcome &o = cell.result;
    fputs(first ? "  {\"name\": " : ",\n  {\"name\": ", f);
    first = false;
    json_name(f, cases[c].name);
    fprintf(f, ", \"verdict\": \"%s\", \"score\": ", CLASS_NAME[o.verdict]);
    if (o.has_score)
      fprintf(f, "%.6f", o.score);
    else
      fputs("null", f);
    fprintf(f, ", \"elapsed_us\": %llu, \"us_per_op\": ", (unsigned long long)o.elapsed_us);
    // The judge prints "inf" for a run without requests; JSON has no such number.
    char *end = nullptr;
    if (!o.us_per_op.empty()) strtod(o.us_per_op.c_str(), &end);
    if (end && *end == '\0' && o.us_per_op != "inf" && o.us_per_op != "nan")
      fputs(o.us_per_op.c_str(), f);
    else
      fputs("null", f);
    fputs(", \"message\": ", f);
    json_bytes(f, o.msg);
    if (o.has_latency)
      fprintf(f,
              ", \"latency_us\": {\"p50\": %.3f, \"p90\": %.3f, \"p99\": %.3f, \"p999\": %.3f, "
              "\"max\": %.3f}"
              ", \"requests_per_s\": %.1f",
              o.latency.p50, o.latency.p90, o.latency.p99, o.latency.p999, o.latency.max,
              o.latency.requests_per_s);
    else
      fputs(", \"latency_us\": null, \"requests_per_s\": null", f);
    fputs(", \"explanation\": [", f);
    for (size_t k = 0; k < o.explanation.size(); k++) {
      if (k) fputs(", ", f);
      json_bytes(f, o.explanation[k]);
    }
    fputc(']', f);
    if (o.peak_kb >= 0) fprintf(f, ", \"peak_memory_kb\": %lld", o.peak_kb);
    if (o.cpu_us >= 0) fprintf(f, ", \"cpu_us\": %lld", o.cpu_us);
    if (board.repeat > 1) {
      fputs(", \"verdicts\": [", f);
      for (size_t i = 0; i < o.verdicts.size(); i++)
        fprintf(f, "%s\"%s\"", i ? ", " : "", CLASS_NAME[o.verdicts[i]]);
      fprintf(f, "], \"flaky\": %s", o.flaky ? "true" : "false");
    }
    fprintf(f, ", \"rerun_alone\": %s, \"sandbox\": %s}", o.rerun_alone ? "true" : "false",
            sandbox_json.empty() ? "null" : sandbox_json.c_str());
  }
  fputs(first ? "]\n" : "\n]\n", f);
}

static bool is_failure(int v) { return v == CLASS_WRONG || v == CLASS_CRASH || v == CLASS_TIMEOUT; }

// One testsuite per server: named after it on a board, "kvsuite" otherwise.
static void write_junit(FILE *f, uint64_t total_us) {
  fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites>\n", f);
  for (size_t s = 0; s < board.servers.size(); s++) {
    int tests = 0, failures = 0, errors = 0;
    uint64_t suite_us = 0;
    for (size_t c = 0; c < cases.size(); c++) {
      const Cell &cell = board.at(s, c);
      if (!cell.wanted) continue;
      tests++;
      suite_us += cell.result.wall_us;
      int v = cell.result.verdict;
      if (is_failure(v))
        failures++;
      else if (v != CLASS_PASS)
        errors++;
    }
    std::string name = opt_servers ? board.servers[s].name : "kvsuite";
    fputs("  <testsuite name=\"", f);
    xml_name(f, name);
    fprintf(f, "\" tests=\"%d\" failures=\"%d\" errors=\"%d\" time=\"%.6f\">\n", tests, failures,
            errors, (double)(opt_servers ? suite_us : total_us) / 1e6);
    for (size_t c = 0; c < cases.size(); c++) {
      const Cell &cell = board.at(s, c);
      if (!cell.wanted) continue;
      const Outcome &o = cell.result;
      fputs("    <testcase classname=\"", f);
      xml_name(f, name);
      fputs("\" name=\"", f);
      xml_name(f, cases[c].name);
      fprintf(f, "\" time=\"%.6f\"", (double)o.wall_us / 1e6);
      if (o.verdict == CLASS_PASS) {
        fputs("/>\n", f);
        continue;
      }
      const char *tag = is_failure(o.verdict) ? "failure" : "error";
      fprintf(f, ">\n      <%s type=\"%s\" message=\"", tag, CLASS_NAME[o.verdict]);
      xml_text(f, o.msg);
      fputs("\">", f);
      xml_text(f, o.msg);
      // The explanation's lines are printable ASCII, escaped already: only
      // XML's own characters are left to escape.
      for (const std::string &line : o.explanation) {
        fputc('\n', f);
        xml_name(f, line);
      }
      fprintf(f, "</%s>\n    </testcase>\n", tag);
    }
    fputs("  </testsuite>\n", f);
  }
  fputs("</testsuites>\n", f);
}

// The HTML page: the table and plots of the one server, or with --servers
// a board of every server over the same cases.
static void write_html(FILE *f, const Board &b) {
  std::string title = std::string("kvsuite: ") + (opt_dir ? opt_dir : "");
  if (opt_servers || opt_merge) {
    kvreport::write_html_board(f, opt_merge ? "kvsuite: the board" : title, b.cases, html_board(b));
    return;
  }
  kvreport::HtmlServer server;
  for (size_t i = 0; i < b.servers[0].argv.size(); i++)
    server.title += (i ? " " : "") + b.servers[0].argv[i];
  for (size_t c = 0; c < b.cases.size(); c++) {
    const Cell &cell = b.at(0, c);
    if (!cell.wanted) continue;
    const Outcome &o = cell.result;
    kvreport::HtmlCase h;
    h.name = b.cases[c];
    h.verdict = CLASS_NAME[o.verdict];
    h.us_per_op = o.verdict == CLASS_PASS ? o.us_per_op : "";
    h.message = o.msg;
    h.has_latency = o.has_latency;
    h.latency = o.latency;
    h.plot = o.plot;
    h.explanation = o.explanation;
    server.cases.push_back(h);
  }
  kvreport::write_html(f, title, server);
}

// The board's outputs, for --servers and --merge alike.  An HTML report of
// the board takes the same Board and goes beside the CSV.
static void write_board_reports() {
  if (json_f) write_board_json(json_f, board);
  if (csv_f) write_board_csv(csv_f, board);
  if (matrix_f) write_matrix_csv(matrix_f, board);
  close_report(json_f, opt_json);
  close_report(csv_f, opt_csv);
  close_report(matrix_f, opt_matrix);
}

static int board_exit_status() {
  int status = 0;
  for (size_t s = 0; s < board.servers.size(); s++) {
    BoardRow row = board_row(board, s);
    if (row.passed != row.run) status = 1;
  }
  for (const Cell &cell : board.cells)
    if (cell.wanted && cell.result.verdict == CLASS_ERROR) status = 2;
  return status;
}

static int merge_main() {
  json_f = open_report(opt_json);
  csv_f = open_report(opt_csv);
  matrix_f = open_report(opt_matrix);
  html_f = open_report(opt_html);
  std::vector<Board> shards(merge_files.size());
  std::vector<std::string> paths;
  for (size_t i = 0; i < merge_files.size(); i++) {
    paths.push_back(merge_files[i]);
    std::string why = read_board_json(merge_files[i], &shards[i]);
    if (!why.empty()) {
      fprintf(stderr, "kvsuite: %s\n", why.c_str());
      return 2;
    }
  }
  Points points = board.points;
  std::string why = merge_boards(shards, paths, &board);
  if (!why.empty()) {
    fprintf(stderr, "kvsuite: cannot join the boards: %s\n", why.c_str());
    return 2;
  }
  board.points = points;
  for (const std::string &w : points_warnings(board.points, board.cases))
    fprintf(stderr, "kvsuite: warning: %s\n", w.c_str());
  print_board(stdout, board, isatty(1));
  write_board_reports();
  if (html_f) {
    write_html(html_f, board);
    close_report(html_f, opt_html);
  }
  return board_exit_status();
}

// ---------------------------------------------------------------- main

// Reaps judges that ended, and stops those past the backstop.  A judge that
// its server stopped (SIGSTOP to its parent) would never end by itself.
static void check_children() {
  for (int j = 0; j < opt_jobs; j++) {
    Run *r = &runs[j];
    if (!r->active || r->pid < 0) continue;
    int status;
    // An exit is seen before it is reaped: the zombie's CPU figures for its
    // reaped children are read first, then wait4 reaps it with its usage.
    siginfo_t info;
    info.si_pid = 0;
    pid_t p = 0;
    if (waitid(P_PID, (id_t)r->pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == r->pid) {
      r->cpu_us = children_cpu_us(r->pid);
      struct rusage usage;
      p = wait4(r->pid, &status, 0, &usage);
      if (p == r->pid) r->peak_kb = usage.ru_maxrss;
    } else {
      // A stop, or an exit that came just now: its memory figure still holds.
      struct rusage usage;
      p = wait4(r->pid, &status, WNOHANG | WUNTRACED, &usage);
      if (p == r->pid && !WIFSTOPPED(status)) r->peak_kb = usage.ru_maxrss;
    }
    if (p == r->pid && WIFSTOPPED(status)) {
      if (!r->stopped_by) r->stopped_by = WSTOPSIG(status);
      kill_session(r->sid);
    } else if (p == r->pid) {
      r->status = status;
      r->pid = -1;
      r->exit_us = now_us();
      // Servers left behind hold the pipes open: end them at once.
      kill_session(r->sid);
    } else if (p < 0 && errno != EINTR) {
      die("waitpid", cases[(size_t)items[(size_t)r->item].kase].name.c_str());
    } else if (now_us() - r->start_us > backstop_us() && !r->timed_out) {
      r->timed_out = 1;
      kill_session(r->sid);
    }
  }
}

// Whether every run of a case is in, for every server.
static bool case_complete(size_t c) {
  for (size_t s = 0; s < board.servers.size(); s++) {
    const Cell &cell = board.at(s, c);
    if (cell.wanted && (int)cell.runs.size() < board.repeat) return false;
  }
  return true;
}

static void print_totals(uint64_t total_us) {
  int count[CLASS_COUNT] = {0, 0, 0, 0, 0, 0}, total = 0, flaky = 0;
  for (const Cell &cell : board.cells) {
    if (!cell.wanted) continue;
    count[cell.result.verdict]++;
    total++;
    if (cell.result.flaky) flaky++;
  }
  if (opt_servers) {
    int all = 0;
    for (size_t s = 0; s < board.servers.size(); s++) {
      BoardRow row = board_row(board, s);
      if (row.passed == row.run) all++;
    }
    printf("\n%zu server%s, %d passed every case; ", board.servers.size(),
           board.servers.size() == 1 ? "" : "s", all);
  } else {
    printf("\n");
  }
  printf("%d case%s:", total, total == 1 ? "" : "s");
  const char *sep = " ";
  for (int v = 0; v < CLASS_COUNT; v++) {
    if (!count[v]) continue;
    printf("%s%s%d %s%s", sep, colour(v), count[v], CLASS_NAME[v], tty ? "\033[0m" : "");
    sep = ", ";
  }
  if (flaky) printf(", %d flaky", flaky);
  if (board.shard_count > 1) printf(" in shard %d/%d", board.shard_index, board.shard_count);
  printf(" (%.2f s)\n", (double)total_us / 1e6);
  fflush(stdout);
}

// The sandbox is tried before any case, once for each server, with the
// server's program: a machine that cannot build it, or a server that
// cannot be run in it (a folder closed to the servers' uid), stops the
// suite at once with kvbox's reason, rather than running the servers
// unsandboxed or failing every case alike.  kvbox also checks the limits'
// values here, and says how memory is bounded, for the JSON reports.
static const long KVBOX_DEFAULT_MEMORY_MB = 4096; // kvbox's own defaults
static const long KVBOX_DEFAULT_PROCESSES = 256;

static void check_sandbox() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n < 0) die("readlink", "/proc/self/exe");
  self[n] = '\0';
  *strrchr(self, '/') = '\0';
  if ((size_t)snprintf(kvbox_path, sizeof kvbox_path, "%s/kvbox", self) >= sizeof kvbox_path)
    usage_error("path too long");
  bool cgroup = true;
  for (const Server &server : board.servers) {
    if (!server.cannot_start.empty()) continue; // its cases are errors already
    int out[2];
    if (pipe2(out, O_CLOEXEC) < 0) die("pipe2", "kvbox --check");
    pid_t pid = fork();
    if (pid < 0) die("fork", "kvbox --check");
    if (pid == 0) {
      dup2(out[1], 1);
      std::vector<const char *> args = {kvbox_path, "--check"};
      if (opt_memory) args.insert(args.end(), {"--memory", opt_memory});
      if (opt_max_processes) args.insert(args.end(), {"--max-processes", opt_max_processes});
      args.push_back("--");
      for (const std::string &word : server.argv) args.push_back(word.c_str());
      args.push_back(nullptr);
      execv(kvbox_path, (char **)args.data());
      fprintf(stderr, "kvsuite: cannot run %s: %s\n", kvbox_path, strerror(errno));
      _exit(127);
    }
    close(out[1]);
    std::string said;
    char buf[512];
    for (ssize_t k; (k = read(out[0], buf, sizeof buf)) != 0;) {
      if (k < 0 && errno == EINTR) continue;
      if (k < 0) break;
      said.append(buf, (size_t)k);
    }
    close(out[0]);
    int status;
    while (waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) die("waitpid", "kvbox --check");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr,
              "kvsuite: --sandbox: %s%s%sthe sandbox cannot be used here; no case was run\n",
              opt_servers ? "server " : "", server.name.c_str(), opt_servers ? ": " : "");
      exit(2);
    }
    cgroup &= said.find("memory bound: a memory cgroup") != std::string::npos;
  }
  sandbox_json =
      sandbox_object(opt_memory ? atol(opt_memory) : KVBOX_DEFAULT_MEMORY_MB,
                     opt_max_processes ? atol(opt_max_processes) : KVBOX_DEFAULT_PROCESSES,
                     cgroup ? "cgroup" : "file sizes");
  board.sandbox_json = sandbox_json;
}

// Whether a server command runs a Python script: a word that names the
// interpreter (python, python3, python3.12, as a path or not) or a .py
// file, or a program whose #! line names it.  Only such a server reads
// PYTHONUNBUFFERED.
static bool python_server(const std::vector<std::string> &argv) {
  for (const std::string &word : argv) {
    size_t slash = word.rfind('/');
    std::string base = slash == std::string::npos ? word : word.substr(slash + 1);
    if (base.compare(0, 6, "python") == 0) return true;
    if (base.size() > 3 && base.compare(base.size() - 3, 3, ".py") == 0) return true;
  }
  if (argv.empty() || argv[0].find('/') == std::string::npos) return false;
  char head[256];
  int fd = open(argv[0].c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n = read(fd, head, sizeof head - 1);
  close(fd);
  if (n < 2 || head[0] != '#' || head[1] != '!') return false;
  head[n] = '\0';
  char *nl = strchr(head, '\n');
  if (nl) *nl = '\0';
  return strstr(head, "python") != nullptr;
}

int main(int argc, char **argv) {
  parse_options(argc, argv);
  if (opt_merge) return merge_main();
  find_cases();
  if (cases.empty()) {
    fprintf(stderr, "kvsuite: no cases (NAME.w with NAME.a) in %s%s%s\n", opt_dir,
            opt_filter ? " matching " : "", opt_filter ? opt_filter : "");
    return 2;
  }
  if (opt_lint && !lint_cases()) {
    fprintf(stderr, "kvsuite: kvlint found problems in the cases above; the suite did not run\n");
    return 2;
  }
  // Said once, before any case: a command that cannot start would otherwise
  // show as a crash on every case.
  for (Server &s : board.servers) {
    s.cannot_start = start_problem(s.argv[0]);
    if (s.cannot_start.empty()) continue;
    if (!opt_servers) {
      fprintf(stderr, "kvsuite: the server cannot be started: %s\n", s.cannot_start.c_str());
      return 2;
    }
    fprintf(stderr, "kvsuite: server %s cannot be started, its cases fail: %s\n", s.name.c_str(),
            s.cannot_start.c_str());
  }
  if (opt_sandbox) check_sandbox();
  make_session_dir();
  // ARGS are passed unchanged, and the server runs in a fresh directory: a
  // relative path that names something here names nothing there.
  for (const Server &s : board.servers)
    for (size_t i = 1; i < s.argv.size(); i++) {
      const std::string &word = s.argv[i];
      struct stat st;
      if (word.empty() || word[0] == '/' || word[0] == '-' || stat(word.c_str(), &st) != 0)
        continue;
      fprintf(
          stderr,
          "kvsuite: warning: %s%s%sthe argument '%s' is a relative path to a file here, but the "
          "server runs in a fresh directory: give it as an absolute path\n",
          opt_servers ? "server " : "", s.name.c_str(), opt_servers ? ": " : "", word.c_str());
    }
  plan_work();
  junit_f = open_report(opt_junit);
  json_f = open_report(opt_json);
  csv_f = open_report(opt_csv);
  matrix_f = open_report(opt_matrix);
  html_f = open_report(opt_html);
  for (const std::string &w : points_warnings(board.points, board.cases))
    fprintf(stderr, "kvsuite: warning: %s\n", w.c_str());
  if (opt_jobs > 1)
    fprintf(stderr,
            "kvsuite: warning: --jobs %d runs cases in parallel; their timings "
            "interfere with each other\n",
            opt_jobs);
  // kvbox clears the server's environment, so under --sandbox the variable
  // never reaches the server.
  const char *unbuffered = getenv("PYTHONUNBUFFERED");
  bool python = false;
  for (const Server &s : board.servers) python = python || python_server(s.argv);
  if (unbuffered && *unbuffered && !opt_sandbox && python)
    fprintf(stderr, "kvsuite: warning: PYTHONUNBUFFERED is set: a Python server that never flushes "
                    "passes here and times out where it is not set\n");
  tty = isatty(1);
  signal(SIGPIPE, SIG_IGN);
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  int width = name_width();
  if (!opt_servers) {
    printf("%-*s  %-9s  %10s  %8s  %8s  %s\n", width, "case", "verdict", "us/op", "p50 us",
           "p99 us", "message");
    fflush(stdout);
  }
  uint64_t suite_start = now_us();
  int next_start = 0, finished = 0, item_count = (int)items.size();
  size_t next_print = 0;
  while (finished < item_count || next_print < cases.size()) {
    // Start cases while there is room.
    for (int j = 0; j < opt_jobs && next_start < item_count && !interrupted; j++) {
      if (runs[j].active) continue;
      if (finish_unrunnable(next_start))
        finished++;
      else
        start_case(&runs[j], next_start);
      next_start++;
    }
    // A timeout under --jobs runs again alone, once every other case is done.
    if (next_start == item_count && !reruns.empty() && !interrupted) {
      bool busy = false;
      for (int j = 0; j < opt_jobs; j++) busy |= runs[j].active != 0;
      if (!busy) {
        start_case(&runs[0], reruns.front());
        runs[0].rerun = 1;
        reruns.erase(reruns.begin());
      }
    }
    // Print finished rows in case order.
    while (next_print < cases.size() && case_complete(next_print)) {
      const Cell &cell = board.at(0, next_print);
      if (!opt_servers && cell.wanted) print_row(cases[next_print], cell.result, width);
      next_print++;
    }
    if (finished == item_count && next_print == cases.size()) break;
    for (int j = 0; j < opt_jobs; j++)
      if (runs[j].active) {
        print_progress(finished, runs[j].item, suite_start);
        break;
      }

    struct pollfd fds[2 * MAX_JOBS];
    Run *owner[2 * MAX_JOBS];
    int nfds = 0;
    for (int j = 0; j < opt_jobs; j++) {
      Run *r = &runs[j];
      if (!r->active) continue;
      if (r->out_fd >= 0) {
        fds[nfds] = {r->out_fd, POLLIN, 0};
        owner[nfds++] = r;
      }
      if (r->err_fd >= 0) {
        fds[nfds] = {r->err_fd, POLLIN, 0};
        owner[nfds++] = r;
      }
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
        remove_case_dir(r);
      }
      // The reports were opened empty: none is left standing as if complete.
      for (const char *path : {opt_junit, opt_json, opt_csv, opt_html, opt_matrix})
        if (path) unlink(path);
      remove_session_dir();
      if (isatty(2)) fputs("\r\033[K", stderr);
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
        if (finish_case(r)) finished++;
      }
    }
  }
  uint64_t total_us = now_us() - suite_start;
  if (isatty(2)) fputs("\r\033[K", stderr);

  int status;
  if (opt_servers) {
    print_board(stdout, board, tty);
    status = board_exit_status();
  } else {
    status = 0;
    for (const Cell &cell : board.cells)
      if (cell.wanted && cell.result.verdict != CLASS_PASS) status = std::max(status, 1);
    for (const Cell &cell : board.cells)
      if (cell.wanted && cell.result.verdict == CLASS_ERROR) status = 2;
  }
  remove_session_dir();
  if (removal_failed) status = 2;
  print_totals(total_us);
  if (opt_servers) {
    write_board_reports();
  } else if (json_f) {
    write_json(json_f);
    close_report(json_f, opt_json);
  }
  if (junit_f) {
    write_junit(junit_f, total_us);
    close_report(junit_f, opt_junit);
  }
  if (html_f) {
    write_html(html_f, board);
    close_report(html_f, opt_html);
  }
  if (!feedback.dir.empty()) {
    feedback.time_limit = opt_time_limit;
    feedback.case_dir = case_dir;
    feedback.kvshrink = self_folder() + "/kvshrink";
    feedback.judge = judge_path;
    for (const CaseFile &c : cases)
      if (c.chaos) feedback.chaos.emplace_back(c.name, c.chaos_args);
    if (opt_sandbox) {
      feedback.server_prefix.push_back(kvbox_path);
      for (const char *limit : {"--memory", "--max-processes"}) {
        const char *value = limit[2] == 'm' ? opt_memory : opt_max_processes;
        if (!value) continue;
        feedback.server_prefix.push_back(limit);
        feedback.server_prefix.push_back(value);
      }
      feedback.server_prefix.push_back("--");
    }
    std::string why;
    if (!write_feedback(feedback, board, &why)) {
      fprintf(stderr, "kvsuite: --feedback: %s\n", why.c_str());
      return 2;
    }
  }
  return status;
}
