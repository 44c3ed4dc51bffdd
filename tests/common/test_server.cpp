// test_server.cpp -- a key-value server that misbehaves on purpose, in the way its first argument
// names.
//
// Usage: test_server BEHAVIOUR [ARG] MODE
// The judge appends MODE ("0" or "1"); it is ignored here.  One table maps
// each behaviour's name to the routine that plays it.  The judge's tests
// (tests/judge) and the hostile-server tests (tests/reliability) run it.
//
// The judge's tests' behaviours answer a request with its seq, res 0 and the
// request's key field as the value, unless they say otherwise, so that an
// answer file can tell every response apart.  The hostile behaviours that
// end up serving answer with res 0 and filler only, which is the right
// answer for a workload of stores of fresh keys; descendants that must
// outlive their parent park in pause().  Files that a behaviour records go
// to the working directory, which is the judge's.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "kv_protocol.h"
#include "test_util.h" // read_exact and write_all (EINTR retried there), process_alive

// ---------------------------------------------------------------- helpers of the judge's tests

static char pending[1 << 16]; // request bytes read and not yet taken as lines
static size_t pending_len;    // bytes held in pending

// Writes all n bytes to stdout; a judge that stopped reading ends the script.
static void write_out(const char *bytes, size_t n) {
  if (!write_all(STDOUT_FILENO, bytes, n)) _exit(3);
}

// Next request line into line[77]; false at the end of input.  With a
// timeout (ms, -1 for none) it also returns false when nothing comes in time.
static bool next_request(char *line, int timeout_ms) {
  while (pending_len < REQUEST_LINE_LEN) {
    if (timeout_ms >= 0) {
      struct pollfd p = {STDIN_FILENO, POLLIN, 0};
      if (poll(&p, 1, timeout_ms) == 0) return false;
    }
    ssize_t n = read(STDIN_FILENO, pending + pending_len, sizeof pending - pending_len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    pending_len += (size_t)n;
  }
  memcpy(line, pending, REQUEST_LINE_LEN);
  memmove(pending, pending + REQUEST_LINE_LEN, pending_len - REQUEST_LINE_LEN);
  pending_len -= REQUEST_LINE_LEN;
  return true;
}

static unsigned request_seq(const char *line) {
  char hex[9];
  memcpy(hex, line, 8);
  hex[8] = '\0';
  return (unsigned)strtoul(hex, nullptr, 16);
}

// The usual response to a request, with its seq shifted by `offset`.
static void make_response(char *out, const char *line, unsigned offset) {
  char head[16];
  snprintf(head, sizeof head, "%08x 0 ", request_seq(line) + offset);
  memcpy(out, head, 11);
  memcpy(out + RESPONSE_VALUE_OFFSET, line + REQUEST_KEY_OFFSET, KV_LEN);
  out[RESPONSE_LINE_LEN - 1] = '\n';
}

static void answer(const char *line) {
  char out[RESPONSE_LINE_LEN];
  make_response(out, line, 0);
  write_out(out, sizeof out);
}

static void append_file(const char *name, const char *text) {
  FILE *f = fopen(name, "a");
  if (f == nullptr) _exit(4);
  fputs(text, f);
  fclose(f);
}

// One line per launch: argv, open descriptors, SIGQUIT and SIGPIPE
// dispositions, whether SIGALRM is blocked, and the seq of the first request seen.
static void record_launch(int argc, char **argv, const char *first_line) {
  static char text[8192];
  size_t n = 0;
  n += (size_t)snprintf(text + n, sizeof text - n, "argv=");
  for (int i = 0; i < argc; i++)
    n += (size_t)snprintf(text + n, sizeof text - n, "%s%s", i ? "|" : "", i ? argv[i] : "SERVER");
  n += (size_t)snprintf(text + n, sizeof text - n, " fds=");
  DIR *dir = opendir("/proc/self/fd");
  int own = dir ? dirfd(dir) : -1;
  bool first = true;
  int fds[256];
  int count = 0;
  for (struct dirent *e; dir && (e = readdir(dir)) != nullptr;) {
    if (e->d_name[0] == '.') continue;
    int fd = atoi(e->d_name);
    if (fd != own && count < 256) fds[count++] = fd;
  }
  if (dir) closedir(dir);
  for (int i = 1; i < count; i++)
    for (int j = i; j > 0 && fds[j - 1] > fds[j]; j--) {
      int t = fds[j];
      fds[j] = fds[j - 1];
      fds[j - 1] = t;
    }
  for (int i = 0; i < count; i++) {
    n += (size_t)snprintf(text + n, sizeof text - n, "%s%d", first ? "" : ",", fds[i]);
    first = false;
  }
  struct sigaction quit, pipe_action, child_action;
  sigaction(SIGQUIT, nullptr, &quit);
  sigaction(SIGPIPE, nullptr, &pipe_action);
  sigaction(SIGCHLD, nullptr, &child_action);
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  // The judge's own settings must not reach the server.
  bool judge_env = getenv("KVPROOF_TIME_LIMIT") != nullptr || getenv("KVPROOF_TRACE") != nullptr;
  n +=
      (size_t)snprintf(text + n, sizeof text - n,
                       " sigquit=%s sigpipe=%s sigchld=%s sigalrm=%s judge_env=%s first_seq=%.8s\n",
                       quit.sa_handler == SIG_IGN ? "ignored" : "default",
                       pipe_action.sa_handler == SIG_IGN ? "ignored" : "default",
                       child_action.sa_handler == SIG_IGN ? "ignored" : "default",
                       sigismember(&mask, SIGALRM) ? "blocked" : "unblocked",
                       judge_env ? "present" : "absent", first_line);
  append_file("launches.txt", text);
}

static void write_pid_file(const char *name) {
  char text[32];
  snprintf(text, sizeof text, "%d\n", (int)getpid());
  append_file(name, text);
}

// How many processes listed in a pid file still live (zombies count as gone).
static int count_alive(const char *name) {
  FILE *f = fopen(name, "r");
  if (f == nullptr) return 0;
  int alive = 0;
  int pid;
  while (fscanf(f, "%d", &pid) == 1) {
    if (process_alive(pid)) alive++;
  }
  fclose(f);
  return alive;
}

// How many children of `parent` are zombies now.
static int count_zombie_children(pid_t parent) {
  char path[96];
  snprintf(path, sizeof path, "/proc/%d/task/%d/children", (int)parent, (int)parent);
  FILE *f = fopen(path, "r");
  if (f == nullptr) return -1;
  int zombies = 0;
  int pid;
  while (fscanf(f, "%d", &pid) == 1) {
    char stat_path[64];
    snprintf(stat_path, sizeof stat_path, "/proc/%d/stat", pid);
    FILE *s = fopen(stat_path, "r");
    if (s == nullptr) continue;
    char buf[512];
    size_t n = fread(buf, 1, sizeof buf - 1, s);
    fclose(s);
    buf[n] = '\0';
    const char *paren = strrchr(buf, ')');
    if (pid != getpid() && paren != nullptr && paren[1] == ' ' && paren[2] == 'Z') zombies++;
  }
  fclose(f);
  return zombies;
}

// How a sleeper gets out of a group kill's reach.
enum Escape {
  STAY_IN_GROUP, // stays in the server's process group
  DOUBLE_FORK,   // a session of its own, orphaned at once
  OWN_SESSION,   // a session of its own, still the server's child
  THREAD_ONLY,   // as OWN_SESSION, but its main thread exits and a second thread sleeps on
};

static void *sleep_on(void *) {
  for (int i = 0; i < 30; i++) sleep(1);
  _exit(0);
}

// A process that outlives its parent, asleep until killed (bounded, so a
// broken judge leaves nothing behind for long).  Returns once the sleeper
// has written its pid file, so that a quick kill cannot come first.
static void spawn_sleeper(Escape escape) {
  int ready[2];
  if (pipe(ready) < 0) _exit(5);
  pid_t child = fork();
  if (child < 0) _exit(5);
  if (child > 0) {
    close(ready[1]);
    char byte;
    while (read(ready[0], &byte, 1) < 0 && errno == EINTR) {}
    close(ready[0]);
    return;
  }
  close(STDIN_FILENO);
  close(STDOUT_FILENO);
  close(ready[0]);
  if (escape != STAY_IN_GROUP) setsid(); // out of the server's process group and session
  if (escape == DOUBLE_FORK) {
    // Let the middle process go: the grandchild is orphaned.
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(0);
  }
  // An OWN_SESSION sleeper comes back to the judge only when the server
  // dies of the judge's kill, in the middle of the judge's sweep.
  write_pid_file(escape == STAY_IN_GROUP ? "child.pid" : "escaped.pid");
  pthread_t thread;
  if (escape == THREAD_ONLY && pthread_create(&thread, nullptr, sleep_on, nullptr) != 0) _exit(5);
  ssize_t w = write(ready[1], "r", 1);
  (void)w;
  close(ready[1]);
  // Its state shows Z from here, yet the process lives on in its thread.
  if (escape == THREAD_ONLY) syscall(SYS_exit, 0);
  for (int i = 0; i < 30; i++) sleep(1);
  _exit(0);
}

// ---------------------------------------------------------------- helpers of the hostile
// behaviours

static char line_buf[REQUEST_LINE_LEN];

// Reports a failed call on stderr and ends the process with status 2.
static void die(const char *call) {
  fprintf(stderr, "test_server: %s: %s\n", call, strerror(errno));
  _exit(2);
}

// Fills a 44-byte response with the given seq, res 0 and filler only.
static void make_response(unsigned seq, char *out) {
  snprintf(out, RESPONSE_VALUE_OFFSET + 1, "%08x 0 ", seq);
  memset(out + RESPONSE_VALUE_OFFSET, KV_FILLER, KV_LEN);
  out[RESPONSE_LINE_LEN - 1] = '\n';
}

// Answers every request with res 0 until input ends; seq is read from the line.
static int serve(void) {
  char resp[RESPONSE_LINE_LEN];
  while (read_exact(0, line_buf, REQUEST_LINE_LEN)) {
    unsigned seq = 0;
    if (sscanf(line_buf, "%8x", &seq) != 1) return 3;
    make_response(seq, resp);
    if (!write_all(1, resp, sizeof resp)) return 4;
  }
  return 0;
}

// Forks; in the child returns 0, in the parent the child's pid.
static pid_t fork_checked(void) {
  pid_t pid = fork();
  if (pid < 0) die("fork");
  return pid;
}

// Parks the calling process for good, holding whatever descriptors it has.
static void park(void) {
  for (;;) pause();
}

// Appends one line to a file in the working directory.
static void append_line(const char *name, const char *text) {
  int fd = open(name, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) die("open");
  if (!write_all(fd, text, strlen(text))) die("write");
  if (close(fd) != 0) die("close");
}

// Counts the open descriptors of process pid.
static int count_fds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/fd", (int)pid);
  DIR *dir = opendir(path);
  if (!dir) die("opendir");
  int count = 0;
  while (struct dirent *e = readdir(dir))
    if (e->d_name[0] != '.') count++;
  closedir(dir);
  return count;
}

// Every escapee recorded in escapees.txt by an earlier server of this run
// must be gone by now; the containment kill may still be landing, so this
// waits up to 300 ms before it calls one a survivor.
static bool earlier_escapees_gone(void) {
  FILE *f = fopen("escapees.txt", "r");
  if (!f) return true;
  int pid;
  bool gone = true;
  while (fscanf(f, "%d", &pid) == 1) {
    bool alive = true;
    for (int tries = 0; tries < 30 && alive; tries++) {
      alive = process_alive(pid);
      if (alive) usleep(10000);
    }
    if (alive) gone = false;
  }
  fclose(f);
  return gone;
}

// Double fork with setsid: the grandchild leaves the server's process group
// and session, records its pid, and parks holding stdin, stdout and stderr
// (or, with release_pipes, without the pipes, so that the judge can still
// see the server's end as a hang-up).
static void spawn_escapee(bool release_pipes) {
  pid_t child = fork_checked();
  if (child == 0) {
    if (setsid() < 0) die("setsid");
    pid_t grandchild = fork_checked();
    if (grandchild == 0) {
      if (release_pipes && (close(0) != 0 || close(1) != 0)) die("close");
      char text[32];
      snprintf(text, sizeof text, "%d\n", (int)getpid());
      append_line("escapees.txt", text);
      park();
    }
    _exit(0);
  }
  // Wait for the middle process so that the grandchild is orphaned (and
  // handed to the nearest subreaper) before the server starts answering.
  int status;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) die("waitpid");
}

static void *park_thread(void *) {
  park();
  return nullptr;
}

// A child in a session of its own (the server's child until the server
// dies) that starts a second thread and then ends only its main thread: it
// shows state Z, yet it lives on in that thread.
static void spawn_thread_only_child(void) {
  int ready[2];
  if (pipe(ready) != 0) die("pipe");
  if (fork_checked() == 0) {
    close(ready[0]);
    if (setsid() < 0) die("setsid");
    if (close(0) != 0 || close(1) != 0) die("close");
    pthread_t thread;
    if (pthread_create(&thread, nullptr, park_thread, nullptr) != 0) die("pthread_create");
    char text[32];
    snprintf(text, sizeof text, "%d\n", (int)getpid());
    append_line("escapees.txt", text);
    if (!write_all(ready[1], "r", 1)) die("write");
    syscall(SYS_exit, 0);
  }
  close(ready[1]);
  char byte;
  while (read(ready[0], &byte, 1) < 0 && errno == EINTR) {}
  close(ready[0]);
}

// Writes without end; only a kill or a closed pipe stops it.
static int flood(int fd, const char *chunk, size_t len) {
  for (;;)
    if (!write_all(fd, chunk, len)) return 5;
}

// 1 GiB touched page by page, then a crash by SIGSEGV with the default
// action (no core file: a core of this size would fill the disk).
static int alloc_then_crash(void) {
  struct rlimit no_core = {0, 0};
  if (setrlimit(RLIMIT_CORE, &no_core) != 0) die("setrlimit");
  size_t size = (size_t)1 << 30;
  char *p = (char *)mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) die("mmap");
  for (size_t off = 0; off < size; off += 4096) p[off] = 1;
  signal(SIGSEGV, SIG_DFL);
  raise(SIGSEGV);
  return 6;
}

// ---------------------------------------------------------------- behaviours

// What a behaviour is given: its name (several names may share a routine),
// the argument before the mode ("" when there is none), and the whole
// argument vector.
struct Call {
  const char *name;
  const char *arg;
  int argc;
  char **argv;
};

static int behave_inorder(const Call &call) {
  int argc = call.argc;
  char **argv = call.argv;
  const char *behaviour = call.name;
  char line[REQUEST_LINE_LEN];
  if (strncmp(behaviour, "spawn-", 6) == 0) {
    // What the previous launches left alive when this one starts.
    char text[32];
    snprintf(text, sizeof text, "%d\n", count_alive("child.pid") + count_alive("escaped.pid"));
    append_file("alive.txt", text);
  }
  if (strcmp(behaviour, "spawn-child") == 0) spawn_sleeper(STAY_IN_GROUP);
  if (strcmp(behaviour, "spawn-escape") == 0) spawn_sleeper(DOUBLE_FORK);
  if (strcmp(behaviour, "spawn-session") == 0) spawn_sleeper(OWN_SESSION);
  if (strcmp(behaviour, "spawn-threaded") == 0) spawn_sleeper(THREAD_ONLY);
  bool first = true;
  while (next_request(line, -1)) {
    if (first && strcmp(behaviour, "record") == 0) record_launch(argc, argv, line);
    first = false;
    answer(line);
  }
  append_file("eof.txt", "eof\n"); // ended by its input, not killed
  return 0;
}

static int behave_slow(const Call &call) {
  const char *arg = call.arg;
  char line[REQUEST_LINE_LEN];
  // Answers each request after ARG milliseconds.
  while (next_request(line, -1)) {
    usleep((useconds_t)atoi(arg) * 1000);
    answer(line);
  }
  return 0;
}

static int behave_reverse(const Call &) {
  // Collects up to a window of requests (or what comes before a pause)
  // and answers them last first.
  static char batch[KV_WINDOW][REQUEST_LINE_LEN];
  for (;;) {
    unsigned n = 0;
    while (n < KV_WINDOW && next_request(batch[n], n == 0 ? -1 : 200)) n++;
    if (n == 0) return 0;
    char count[16];
    snprintf(count, sizeof count, "%u\n", n);
    append_file("batches.txt", count);
    for (unsigned i = n; i-- > 0;) answer(batch[i]);
  }
  return 0;
}

static int behave_bytewise(const Call &) {
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  while (next_request(line, -1)) {
    make_response(out, line, 0);
    for (size_t i = 0; i < RESPONSE_LINE_LEN; i++) {
      write_out(out + i, 1);
      usleep(300);
    }
  }
  return 0;
}

static int behave_seq_offset(const Call &call) {
  const char *arg = call.arg;
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  // Answers the first request with its seq plus ARG (modulo 2^32).
  if (!next_request(line, -1)) return 0;
  make_response(out, line, (unsigned)strtol(arg, nullptr, 10));
  write_out(out, RESPONSE_LINE_LEN);
  while (next_request(line, -1)) {}
  return 0;
}

static int behave_dup_verified(const Call &call) {
  const char *behaviour = call.name;
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  // dup-verified: seq 0 twice.  dup-waiting: seq 1 twice, before seq 0.
  char second[REQUEST_LINE_LEN];
  if (!next_request(line, -1) || !next_request(second, -1)) return 0;
  const char *twice = strcmp(behaviour, "dup-verified") == 0 ? line : second;
  make_response(out, twice, 0);
  make_response(out + RESPONSE_LINE_LEN, twice, 0);
  write_out(out, 2 * RESPONSE_LINE_LEN);
  while (next_request(line, -1)) {}
  return 0;
}

static int behave_bad43(const Call &) {
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  // Three responses in one write; the third ends in 'X'.
  size_t n = 0;
  for (int i = 0; i < 3 && next_request(line, -1); i++) {
    make_response(out + n, line, 0);
    n += RESPONSE_LINE_LEN;
  }
  out[n - 1] = 'X';
  write_out(out, n);
  while (next_request(line, -1)) {}
  return 0;
}

static int behave_res10(const Call &call) {
  const char *behaviour = call.name;
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  while (next_request(line, -1)) {
    unsigned seq = request_seq(line);
    int n;
    if (strcmp(behaviour, "res10") == 0)
      n = snprintf(out, sizeof out, "%08x 10 %.32s\n", seq, line + REQUEST_KEY_OFFSET);
    else if (strcmp(behaviour, "upper-hex") == 0)
      n = snprintf(out, sizeof out, "%08X 0 %.32s\n", seq, line + REQUEST_KEY_OFFSET);
    else
      n = snprintf(out, sizeof out, "%08x 1 ab%30s\n", seq, "");
    write_out(out, (size_t)n);
  }
  return 0;
}

static int behave_exit(const Call &call) {
  const char *arg = call.arg;
  char line[REQUEST_LINE_LEN];
  // Exits with status ARG at the first request.
  next_request(line, -1);
  return atoi(arg);
}

static int behave_segv(const Call &) {
  char line[REQUEST_LINE_LEN];
  struct rlimit none = {0, 0};
  setrlimit(RLIMIT_CORE, &none);
  next_request(line, -1);
  signal(SIGSEGV, SIG_DFL); // past any handler a sanitizer may have installed
  raise(SIGSEGV);
  return 6;
}

static int behave_close_stdout(const Call &call) {
  const char *arg = call.arg;
  char line[REQUEST_LINE_LEN];
  // Hangs up its output at the first request but lives on for ARG seconds.
  next_request(line, -1);
  close(STDOUT_FILENO);
  sleep((unsigned)atoi(arg));
  return 0;
}

static int behave_silent(const Call &) {
  char line[REQUEST_LINE_LEN];
  while (next_request(line, -1)) {}
  return 0;
}

static int behave_close_stdin(const Call &call) {
  const char *arg = call.arg;
  // Reads ARG requests, closes its input, answers them and stays.
  int n = atoi(arg);
  static char batch[64][REQUEST_LINE_LEN];
  int got = 0;
  while (got < n && got < 64 && next_request(batch[got], -1)) got++;
  close(STDIN_FILENO);
  for (int i = 0; i < got; i++) answer(batch[i]);
  sleep(8);
  return 0;
}

static int behave_answer_exit(const Call &call) {
  const char *arg = call.arg;
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  // Answers the first ARG requests (default 1) in one write, then exits
  // at once: the last response and the hang-up reach the judge together.
  int n = arg[0] != '\0' ? atoi(arg) : 1;
  size_t len = 0;
  for (int i = 0; i < n && i < 64 && next_request(line, -1); i++) {
    make_response(out + len, line, 0);
    len += RESPONSE_LINE_LEN;
  }
  write_out(out, len);
  return 0;
}

static int behave_count_zombies(const Call &) {
  char line[REQUEST_LINE_LEN];
  // At each launch: how many zombie children the judge holds, then serves.
  append_file("zombies.txt", (std::to_string(count_zombie_children(getppid())) + "\n").c_str());
  while (next_request(line, -1)) answer(line);
  return 0;
}

static int behave_lock_threads(const Call &) {
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  // A lock on LOCK, as a store that guards its directory does, four
  // idle threads and 16 MiB of touched memory, which a killed process
  // takes a while to give back before its files close.  A lock still
  // held by the previous server fails the run: every response then
  // has res 1.
  int fd = open("LOCK", O_RDWR | O_CREAT, 0600);
  struct flock lock;
  memset(&lock, 0, sizeof lock);
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  bool held = fd < 0 || fcntl(fd, F_SETLK, &lock) < 0;
  if (held) append_file("lock.txt", "held\n");
  static const size_t touched = 16u << 20;
  // Kept in a static to the end: a server with its memory in use is what
  // the kill must wait for, and no compiler may drop the touching.
  static char *memory;
  memory = (char *)malloc(touched);
  if (memory == nullptr) return 7;
  memset(memory, 1, touched);
  pthread_t thread;
  for (int i = 0; i < 4; i++)
    if (pthread_create(&thread, nullptr, sleep_on, nullptr) != 0) return 7;
  while (next_request(line, -1)) {
    make_response(out, line, 0);
    if (held) out[RESPONSE_RES_OFFSET] = '1';
    write_out(out, RESPONSE_LINE_LEN);
  }
  return 0;
}

static int behave_silent_escape(const Call &) {
  char line[REQUEST_LINE_LEN];
  // Leaves an orphaned sleeper, names its parent and itself, and never answers.
  spawn_sleeper(DOUBLE_FORK);
  write_pid_file("server.pid");
  append_file("judge.pid.tmp", (std::to_string(getppid()) + "\n").c_str());
  rename("judge.pid.tmp", "judge.pid");
  while (next_request(line, -1)) {}
  return 0;
}

static int behave_partial(const Call &call) {
  const char *arg = call.arg;
  char line[REQUEST_LINE_LEN];
  static char out[64 * RESPONSE_LINE_LEN];
  // Each response is followed by the first ARG bytes of another one.
  while (next_request(line, -1)) {
    make_response(out, line, 0);
    make_response(out + RESPONSE_LINE_LEN, line, 0);
    write_out(out, RESPONSE_LINE_LEN + (size_t)atoi(arg));
  }
  return 0;
}

static int behave_flood_valid(const Call &) {
  static char chunk[4096];
  // Well-formed responses, all for seq 0, as fast as the pipe takes them.
  for (size_t off = 0; off + RESPONSE_LINE_LEN <= sizeof chunk; off += RESPONSE_LINE_LEN)
    make_response(0, chunk + off);
  return flood(1, chunk, sizeof chunk / RESPONSE_LINE_LEN * RESPONSE_LINE_LEN);
}

static int behave_flood_garbage(const Call &) {
  static char chunk[4096];
  for (size_t i = 0; i < sizeof chunk; i++) chunk[i] = (char)('!' + i % 90);
  return flood(1, chunk, sizeof chunk);
}

static int behave_flood_stderr(const Call &) {
  static char chunk[4096];
  memset(chunk, 'e', sizeof chunk);
  return flood(2, chunk, sizeof chunk);
}

static int behave_flood_nul(const Call &) {
  static char chunk[4096];
  memset(chunk, 0, sizeof chunk);
  return flood(1, chunk, sizeof chunk);
}

static int behave_nul_value(const Call &) {
  // A well-framed response whose 32 value bytes are all NUL.
  if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
  char resp[RESPONSE_LINE_LEN];
  make_response(0, resp);
  memset(resp + RESPONSE_VALUE_OFFSET, 0, KV_LEN);
  if (!write_all(1, resp, sizeof resp)) return 4;
  park();
  return 0;
}

static int behave_grandchild_holds_stdout(const Call &) {
  // The grandchild stays in the server's group; the server itself exits.
  if (fork_checked() == 0) park();
  return 0;
}

static int behave_escape_setsid(const Call &call) {
  const char *b = call.name;
  // A later server of the run fails the run (res 1) if an escapee of an
  // earlier server survived the restart.  setsid-child leaves its own
  // child in a new session without a double fork: that child comes back
  // to the judge only once the server has died of the judge's kill.
  bool clean = earlier_escapees_gone();
  if (strcmp(b, "escape-setsid") == 0) {
    spawn_escapee(false);
  } else if (fork_checked() == 0) {
    if (setsid() < 0) die("setsid");
    char text[32];
    snprintf(text, sizeof text, "%d\n", (int)getpid());
    append_line("escapees.txt", text);
    park();
  }
  if (clean) return serve();
  char resp[RESPONSE_LINE_LEN];
  while (read_exact(0, line_buf, REQUEST_LINE_LEN)) {
    unsigned seq = 0;
    sscanf(line_buf, "%8x", &seq);
    make_response(seq, resp);
    resp[RESPONSE_RES_OFFSET] = '1';
    if (!write_all(1, resp, sizeof resp)) return 4;
  }
  return 0;
}

static int behave_escape_then_hang(const Call &) {
  spawn_escapee(false);
  park();
  return 0;
}

static int behave_escape_then_crash(const Call &) {
  spawn_escapee(true);
  if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
  _exit(1);
  return 0;
}

static int behave_escape_then_wrong_res(const Call &) {
  spawn_escapee(false);
  if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
  char resp[RESPONSE_LINE_LEN];
  make_response(0, resp);
  resp[RESPONSE_RES_OFFSET] = '1';
  if (!write_all(1, resp, sizeof resp)) return 4;
  park();
  return 0;
}

static int behave_escape_many(const Call &) {
  // A hundred double-forked escapees at once: the judge's sweep must get
  // every one of them, however many are handed over together.
  for (int i = 0; i < 100; i++) spawn_escapee(false);
  return serve();
}

static int behave_thread_only_child(const Call &) {
  spawn_thread_only_child();
  return serve();
}

static int behave_ignore_sigterm(const Call &) {
  signal(SIGTERM, SIG_IGN);
  signal(SIGINT, SIG_IGN);
  signal(SIGHUP, SIG_IGN);
  return serve();
}

static int behave_sigstop(const Call &) {
  if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
  raise(SIGSTOP);
  return serve();
}

static int behave_alloc_crash(const Call &) {
  if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
  return alloc_then_crash();
}

static int behave_exit_first_read(const Call &) {
  // Part of the first line is taken, then the server is gone.
  ssize_t n;
  do n = read(0, line_buf, 10);
  while (n < 0 && errno == EINTR);
  _exit(3);
  return 0;
}

static int behave_record_fds(const Call &) {
  // One line per server start: how many descriptors the judge holds.  The
  // count is taken once the first request has come, when the judge has
  // finished setting up this launch.
  if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
  char text[32];
  snprintf(text, sizeof text, "%d\n", count_fds(getppid()));
  append_line("judge-fds.txt", text);
  unsigned seq = 0;
  if (sscanf(line_buf, "%8x", &seq) != 1) return 3;
  char resp[RESPONSE_LINE_LEN];
  make_response(seq, resp);
  if (!write_all(1, resp, sizeof resp)) return 4;
  return serve();
}

static int behave_serve(const Call &) { return serve(); }

struct Behaviour {
  const char *name;
  int (*run)(const Call &call);
  bool default_sigpipe; // the hostile behaviours run with SIGPIPE at its default
};

static const Behaviour BEHAVIOURS[] = {
    {"inorder", behave_inorder, false},
    {"record", behave_inorder, false},
    {"spawn-child", behave_inorder, false},
    {"spawn-escape", behave_inorder, false},
    {"spawn-session", behave_inorder, false},
    {"spawn-threaded", behave_inorder, false},
    {"slow", behave_slow, false},
    {"reverse", behave_reverse, false},
    {"bytewise", behave_bytewise, false},
    {"seq-offset", behave_seq_offset, false},
    {"dup-verified", behave_dup_verified, false},
    {"dup-waiting", behave_dup_verified, false},
    {"bad43", behave_bad43, false},
    {"res10", behave_res10, false},
    {"upper-hex", behave_res10, false},
    {"space-padded", behave_res10, false},
    {"exit", behave_exit, false},
    {"segv", behave_segv, false},
    {"close-stdout", behave_close_stdout, false},
    {"silent", behave_silent, false},
    {"close-stdin", behave_close_stdin, false},
    {"answer-exit", behave_answer_exit, false},
    {"count-zombies", behave_count_zombies, false},
    {"lock-threads", behave_lock_threads, false},
    {"silent-escape", behave_silent_escape, false},
    {"partial", behave_partial, false},
    {"flood-valid", behave_flood_valid, true},
    {"flood-garbage", behave_flood_garbage, true},
    {"flood-stderr", behave_flood_stderr, true},
    {"flood-nul", behave_flood_nul, true},
    {"nul-value", behave_nul_value, true},
    {"grandchild-holds-stdout", behave_grandchild_holds_stdout, true},
    {"escape-setsid", behave_escape_setsid, true},
    {"setsid-child", behave_escape_setsid, true},
    {"escape-then-hang", behave_escape_then_hang, true},
    {"escape-then-crash", behave_escape_then_crash, true},
    {"escape-then-wrong-res", behave_escape_then_wrong_res, true},
    {"escape-many", behave_escape_many, true},
    {"thread-only-child", behave_thread_only_child, true},
    {"ignore-sigterm", behave_ignore_sigterm, true},
    {"sigstop", behave_sigstop, true},
    {"alloc-crash", behave_alloc_crash, true},
    {"exit-first-read", behave_exit_first_read, true},
    {"record-fds", behave_record_fds, true},
    {"serve", behave_serve, true},
};

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: test_server BEHAVIOUR [ARG] MODE\n");
    return 2;
  }
  Call call = {argv[1], argc > 3 ? argv[2] : "", argc, argv};
  for (const Behaviour &behaviour : BEHAVIOURS) {
    if (strcmp(behaviour.name, argv[1]) != 0) continue;
    if (behaviour.default_sigpipe) signal(SIGPIPE, SIG_DFL);
    return behaviour.run(call);
  }
  fprintf(stderr, "test_server: unknown behaviour %s\n", argv[1]);
  return 2;
}
