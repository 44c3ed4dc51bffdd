// judge.cpp -- runs one key-value server against a workload file and an answer file and prints the
// verdict.
//
// Usage: judge input answer server [args...]
//        judge --help | --version
//
// The server runs as a child over two pipes (requests down its standard
// input, responses up its standard output), with up to 16 requests in flight.
// Responses may come back in any order within that window; they are put in
// seq order in a ring and checked against the answer file.  At each K line of
// the workload the server is killed, with its process group and everything
// it left behind, all of it reaped, and started again.  One alarm bounds the
// whole run.
//
// Signal handlers only set flags.  They are installed without SA_RESTART, so
// a signal makes a blocked call return with EINTR to a loop that looks at the
// flags.  A signal that lands between the look and the start of a wait is
// not slept through either: every wait is bounded by the time left to the
// deadline and by a short tick (WAIT_TICK_MS), after which the loop looks
// again.  Holding the signals around each wait instead (epoll_pwait) costs
// two system calls per wait, 18% of the judge's time per request.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "judge_lib.h"
#include "messages.h"
#include "trace.h"

// ---------------------------------------------------------------- state

// Verdict output.  All verdict lines collect here and reach descriptor 1 when
// the judge ends, so that a verdict is written whole, in the order its lines
// were made.
struct OutBuf {
  char data[4096];
  size_t len;
};
static OutBuf out;

// Set by the signal handlers, read by the run loop and the waits.
static volatile sig_atomic_t timed_out;   // SIGALRM: the time limit has passed
static volatile sig_atomic_t stop_signal; // SIGINT, SIGTERM or SIGHUP: the one that came
static volatile sig_atomic_t interrupted; // either of the two; ends a blocked input read

static unsigned time_limit_s = JUDGE_TIME_LIMIT_DEFAULT_S; // KVPROOF_TIME_LIMIT
static pid_t server_pid = -1;        // the latest launch's fork result; -1 before the first
static bool server_reaped;           // the crash report has killed the group and reaped server_pid
static bool in_launch_child;         // this process is a launch child, before its exec
static int epoll_fd = -1;            // the latest launch's epoll instance watching response_fd
static int request_fd = -1;          // write end of the request pipe (non-blocking)
static int response_fd = -1;         // read end of the response pipe (non-blocking)
static struct sigaction pipe_start;  // SIGPIPE disposition the judge was started with
static struct sigaction child_start; // SIGCHLD disposition the judge was started with
static sigset_t mask_start;  // signal mask the judge was started with, handed to every server
static sigset_t run_mask;    // the judge's mask: mask_start with SIGALRM let through
static uint64_t deadline_us; // when the time limit ends, on the monotonic clock; 0 before the run
static char **server_argv;   // the server's argument vector, built once per run

static const char *program_name = "judge"; // last component of argv[0], for the reports
static const char *workload_path;          // as given, for a read error's message
static const char *answer_path;

// The response checker: bytes not yet framed, the reorder ring by seq, and
// the count of responses verified, which is the seq due next.
static char read_buf[4096]; // received bytes; between calls a partial response at its start
static uint64_t read_len;   // bytes held in read_buf
static ResponseRecord ring[KV_WINDOW];        // responses that arrived before their turn
static unsigned char ring_present[KV_WINDOW]; // 1 while the slot holds an unverified response
static unsigned ring_head;                    // slot of the next response to verify
static uint32_t checked_count;                // responses verified so far
static uint32_t sent_count;                   // requests written so far; the next request's seq

static char workload_buf[1 << 16]; // refill buffer of the workload file
static char answer_buf[1 << 16];   // refill buffer of the answer file
static InputSource workload;       // the workload file, read forward once
static InputSource answers;        // the answer file, read forward once

// Children the judge was started with: a caller that forked and then
// executed the judge left them, and they are its own, not a server's.  Each
// is known by pid and start time, so that a reused pid is not spared.  The
// table grows as needed: a caller may have any number of children.
struct ChildId {
  long pid;
  unsigned long long start; // start time in clock ticks since boot
};
static ChildId *inherited;
static size_t inherited_count;
static size_t inherited_cap;

[[noreturn]] static void fail_syscall(const char *name);

// ---------------------------------------------------------------- output

// Writes all n bytes, taking up short writes and EINTR; false on an error.
static bool write_all(int fd, const char *bytes, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t w = write(fd, bytes + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return false;
    done += (size_t)w;
  }
  return true;
}

// Output errors are not reported: there is nowhere left to report them.
static void out_flush() {
  (void)write_all(STDOUT_FILENO, out.data, out.len);
  out.len = 0;
}

static void out_bytes(const char *bytes, size_t n) {
  if (out.len + n > sizeof out.data) out_flush();
  if (n > sizeof out.data) {
    (void)write_all(STDOUT_FILENO, bytes, n);
    return;
  }
  memcpy(out.data + out.len, bytes, n);
  out.len += n;
}

static void out_str(const char *text) { out_bytes(text, strlen(text)); }

static void out_vformat(const char *format, va_list args) {
  char line[512];
  int n = vsnprintf(line, sizeof line, format, args);
  if (n > 0) out_bytes(line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

static void out_format(const char *format, ...) __attribute__((format(printf, 1, 2)));
static void out_format(const char *format, ...) {
  va_list args;
  va_start(args, format);
  out_vformat(format, args);
  va_end(args);
}

// ---------------------------------------------------------------- signals

static void on_alarm(int) {
  timed_out = 1;
  interrupted = 1;
}

static void on_end_signal(int sig) {
  if (stop_signal == 0) stop_signal = sig;
  interrupted = 1;
}

static uint64_t now_us() {
  struct timespec t;
  memset(&t, 0, sizeof t);
  clock_gettime(CLOCK_MONOTONIC, &t); // a failed reading gives 0, as documented
  return (uint64_t)t.tv_sec * 1000000u + (uint64_t)t.tv_nsec / 1000u;
}

// The longest a wait may block before the flags are looked at again.  It
// matters only for a signal that came just before a wait began; the alarm
// itself is also covered by the deadline, so a Timeout is never late.
static const int WAIT_TICK_MS = 100;

static int wait_timeout_ms() {
  uint64_t now = now_us();
  if (deadline_us == 0) return WAIT_TICK_MS;
  if (now >= deadline_us) return 1; // the alarm is due any moment
  uint64_t left_ms = (deadline_us - now + 999) / 1000;
  return left_ms < (uint64_t)WAIT_TICK_MS ? (int)left_ms : WAIT_TICK_MS;
}

// ---------------------------------------------------------------- containment

// Paths under /proc are built by hand: cheap, and no stdio in the sweep.
static char *append_text(char *p, const char *text) {
  size_t n = strlen(text);
  memcpy(p, text, n + 1);
  return p + n;
}

static char *append_number(char *p, long value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = (char)('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (n > 0) *p++ = digits[--n];
  *p = '\0';
  return p;
}

static bool read_small_file(const char *path, char *buf, size_t cap, size_t *len) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  size_t have = 0;
  while (have < cap - 1) {
    ssize_t n = read(fd, buf + have, cap - 1 - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += (size_t)n;
  }
  close(fd);
  buf[have] = '\0';
  *len = have;
  return true;
}

// From /proc/<pid>/stat: the parent and the start time, read after the last
// ')' since the command name may hold anything.
static bool process_state(long pid, long *parent, unsigned long long *start) {
  char path[64];
  append_text(append_number(append_text(path, "/proc/"), pid), "/stat");
  char buf[512];
  size_t len;
  if (!read_small_file(path, buf, sizeof buf, &len)) return false;
  char *close_paren = strrchr(buf, ')');
  if (close_paren == nullptr || close_paren[1] != ' ' || close_paren[2] == '\0') return false;
  char *field = close_paren + 3;
  *parent = strtol(field, &field, 10);
  // The start time is field 22 of the line; the parent was field 4.
  for (int i = 5; i < 22; i++) strtoull(field, &field, 10);
  *start = strtoull(field, nullptr, 10);
  return true;
}

static bool is_inherited(long pid) {
  size_t i = 0;
  while (i < inherited_count && inherited[i].pid != pid) i++;
  if (i == inherited_count) return false;
  // The pid is one of the caller's children's; the start time tells
  // whether it still names that child.
  long parent;
  unsigned long long start;
  return process_state(pid, &parent, &start) && inherited[i].start == start;
}

// Set once a reap has been cut short by the alarm: from then on the sweeps
// kill without waiting, so that a process that never dies cannot hold the
// judge past its limit (or past the backstop alarm of the last sweep).
static bool reap_abandoned;

// Kills one child of the judge unless it is spared or the caller's; true
// when it was one to kill.  Killing a process that has exited already does
// no harm: its pid stays its own until it is reaped.
static bool kill_child(long pid, long except) {
  if (pid <= 0 || pid == except || is_inherited(pid)) return false;
  kill((pid_t)pid, SIGKILL);
  return true;
}

// Kills one child as kill_child does, then waits until it has fully exited
// and reaps it.  The wait returns only when every thread of the process has
// gone (a main thread that has exited while others run leaves a zombie that
// cannot be waited for yet), so nothing of it holds a file, a lock or a
// socket any more.
static bool reap_child(long pid, long except) {
  if (!kill_child(pid, except)) return false;
  if (reap_abandoned) return false;
  siginfo_t info;
  while (waitid(P_PID, (id_t)pid, &info, WEXITED) < 0) {
    if (errno != EINTR) break; // not the judge's child any more: nothing left to wait for
    if (timed_out) {
      reap_abandoned = true;
      return false;
    }
  }
  return true;
}

// One pass of `visit` over the judge's children; true when any visit
// returned true.  Uses the kernel's list of children where it has one, else
// walks /proc.  The list is read in chunks, so its length has no limit.
static bool sweep_children(bool (*visit)(long pid, long except), long except) {
  char path[96];
  long self = (long)getpid();
  char *p = append_number(append_text(path, "/proc/"), self);
  append_text(append_number(append_text(p, "/task/"), self), "/children");
  bool found = false;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char chunk[4096];
    long pid = 0; // digits of the pid under way
    bool digits = false;
    for (;;) {
      ssize_t n = read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      for (ssize_t i = 0; i < n; i++) {
        if (chunk[i] >= '0' && chunk[i] <= '9') {
          pid = pid * 10 + (chunk[i] - '0');
          digits = true;
        } else if (digits) {
          found |= visit(pid, except);
          pid = 0;
          digits = false;
        }
      }
    }
    if (digits) found |= visit(pid, except);
    close(fd);
    return found;
  }
  int dir = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  static char entries[1 << 15];
  for (;;) {
    long n = syscall(SYS_getdents64, dir, entries, sizeof entries);
    if (n <= 0) break;
    for (long off = 0; off < n;) {
      struct dirent64 *entry = (struct dirent64 *)(entries + off);
      off += entry->d_reclen;
      char *end;
      long pid = strtol(entry->d_name, &end, 10);
      if (*end != '\0' || pid <= 0) continue;
      long parent;
      unsigned long long start;
      if (process_state(pid, &parent, &start) && parent == self) found |= visit(pid, except);
    }
  }
  close(dir);
  return found;
}

// Records one child the judge was started with; never one to kill.
static bool note_inherited(long pid, long) {
  long parent;
  unsigned long long start;
  if (!process_state(pid, &parent, &start)) return false;
  if (inherited_count == inherited_cap) {
    size_t cap = inherited_cap == 0 ? 64 : 2 * inherited_cap;
    ChildId *grown = (ChildId *)realloc(inherited, cap * sizeof *grown);
    if (grown == nullptr) fail_syscall("realloc"); // before the first launch: no server to end
    inherited = grown;
    inherited_cap = cap;
  }
  inherited[inherited_count].pid = pid;
  inherited[inherited_count].start = start;
  inherited_count++;
  return false;
}

// The judge is a child subreaper, so whatever a server started comes back to
// the judge once its own parent is gone.  Each round kills every child (all
// at once, so that they die side by side), then kills each again and reaps
// it, and the rounds go on until none is left: a process's children are
// handed over before it can be reaped, so once the judge has no child of a
// server's left, no descendant is left either.
static void kill_descendants(long except) {
  while (sweep_children(kill_child, except) && sweep_children(reap_child, except) &&
         !reap_abandoned) {}
}

// ---------------------------------------------------------------- server process control

// Ends the current server: its process group, the server itself, then every
// descendant that came back to the judge, all reaped.  The judge's own
// process group is left alone: it holds whoever started the judge.
static void kill_server() {
  if (server_pid > 0) {
    // Once reaped, the number may be someone else's: the crash report killed
    // the group before it reaped the server.
    if (!server_reaped) {
      killpg(server_pid, SIGKILL);
      kill(server_pid, SIGKILL);
    }
    signal(SIGQUIT, SIG_IGN); // every later server starts with SIGQUIT ignored too
  }
  // Also with no server (a launch that failed at fork): whatever an
  // earlier one left is swept all the same.
  kill_descendants(-1);
}

static bool handlers_installed; // the flag-only handlers are in place

// Before a last sweep: the verdict is made (or the judge is stopped), so
// the time limit no longer counts, but a process that never dies must not
// hold the judge for ever.  The alarm cuts the sweep's waits after a second.
static void arm_backstop() {
  reap_abandoned = false;
  if (handlers_installed) alarm(1);
}

// Ends the judge by the signal that asked it to stop, after the server and
// everything it started are gone, so that the caller sees that signal.
[[noreturn]] static void end_by_signal() {
  int sig = stop_signal;
  arm_backstop();
  kill_server();
  trace_end(TRACE_END_SIGNAL, sig == SIGTERM ? "SIGTERM" : sig == SIGINT ? "SIGINT" : "SIGHUP");
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  kill(getpid(), sig);
  _exit(128 + sig); // only if the signal is blocked by other means
}

static bool verdict_is_timeout; // the failure being made is the time limit's

// The end of every run that was not stopped: the flight recorder's end
// record (it holds the verdict lines), the verdict lines on descriptor 1,
// then the exit with `status`.  A stop signal that came while the verdict
// was made still ends the judge by that signal.
[[noreturn]] static void finish(int status) {
  trace_end(status == 0          ? TRACE_END_PASS
            : verdict_is_timeout ? TRACE_END_TIMEOUT
                                 : TRACE_END_FAILED);
  out_flush();
  if (stop_signal != 0) end_by_signal();
  exit(status);
}

enum ServerFate { KILL_SERVER, SPARE_SERVER };

// A failure verdict: the score line, one message, the end of the server and
// its descendants (all but the server itself with SPARE_SERVER), and exit 1.
// The one way a failed run ends.
[[noreturn]] static void fail_message(const char *message, size_t n, ServerFate fate) {
  if (in_launch_child) _exit(1); // a launch child: nothing of the judge's may run at its exit
  out_format(MSG_SCORE, 0.0);
  out_bytes(message, n);
  arm_backstop();
  if (fate == KILL_SERVER)
    kill_server();
  else
    kill_descendants(server_pid);
  finish(1);
}

[[noreturn]] static void fail(const char *format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] static void fail(const char *format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(line, sizeof line, format, args);
  va_end(args);
  size_t len = n < 0 ? 0 : (size_t)n < sizeof line ? (size_t)n : sizeof line - 1;
  fail_message(line, len, KILL_SERVER);
}

[[noreturn]] static void fail_syscall(const char *name) {
  int error = errno;
  fail(MSG_SYSCALL, name, strerror(error));
}

// A read error on an input file is no end of it: the run fails, naming the
// file and the error, and never passes.
[[noreturn]] static void fail_input_read(const char *what, const char *path, int error) {
  char line[512];
  int n = snprintf(line, sizeof line, MSG_INPUT_READ, what, path, strerror(error));
  size_t len = n < 0 ? 0 : (size_t)n < sizeof line ? (size_t)n : sizeof line - 1;
  if (len > 0 && line[len - 1] != '\n')
    line[len - 1] = '\n'; // a path too long for the line is cut, the line still ends
  fail_message(line, len, KILL_SERVER);
}

// Stops the run when a signal has asked for it: SIGINT, SIGTERM or SIGHUP
// end the judge by that signal, the alarm ends the run with Timeout.
static void check_signals() {
  if (stop_signal != 0) end_by_signal();
  if (timed_out) {
    verdict_is_timeout = true;
    fail(MSG_TIMEOUT);
  }
}

// The standard assertion report for a malformed or missing input file, with
// the fixed line and condition that identify the fault, then SIGABRT.  The
// server keeps running; it meets the end of its input when the judge is gone.
[[noreturn]] static void assertion_failed(AssertionId id) {
  arm_backstop();
  kill_descendants(server_pid);
  // These are fixed output texts that callers match (see messages.h), not
  // positions in this file.
  const FixedAssertion &fixed = FIXED_ASSERTIONS[id];
  char number[16];
  int n = snprintf(number, sizeof number, "%d", fixed.line);
  // The platform's report leaves out the name and its ": " when the name is
  // empty (argv[0] empty or ending in a slash).
  const char *parts[] = {program_name,        program_name[0] != '\0' ? ": " : "",
                         MSG_ASSERT_FILE,     number,
                         MSG_ASSERT_FUNCTION, fixed.condition,
                         MSG_ASSERT_TAIL};
  for (const char *part : parts)
    if (n < 0 || !write_all(STDERR_FILENO, part, strlen(part)))
      break; // nothing is left to report a failed report to
  trace_end(TRACE_END_ASSERTION, fixed.condition);
  signal(SIGABRT, SIG_DFL);
  abort();
}

static void set_cloexec(int fd) {
  int flags = fcntl(fd, F_GETFD);
  if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) < 0) fail_syscall("fcntl");
}

static void set_nonblocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) fail_syscall("fcntl");
}

// The child's side of a launch.  It never returns.  Its failures end it with
// status 1 and nothing else, and the judge sees the hang-up.
[[noreturn]] static void run_child(char **argv, const int request_pipe[2],
                                   const int response_pipe[2]) {
  in_launch_child = true;
  close(STDIN_FILENO);
  close(STDOUT_FILENO);
  close(request_pipe[1]);
  close(response_pipe[0]);
  if (dup2(request_pipe[0], STDIN_FILENO) < 0 || dup2(response_pipe[1], STDOUT_FILENO) < 0)
    fail_syscall("dup2");
  close(request_pipe[0]);
  close(response_pipe[1]);
  setpgid(0, getpid());
  // The server gets the dispositions and the mask that the judge got, and
  // none of the judge's own settings.
  sigaction(SIGPIPE, &pipe_start, nullptr);
  sigaction(SIGCHLD, &child_start, nullptr);
  sigprocmask(SIG_SETMASK, &mask_start, nullptr);
  unsetenv("KVPROOF_TIME_LIMIT");
  unsetenv("KVPROOF_TRACE");
  execvp(argv[0], argv);
  (void)write_all(STDERR_FILENO, MSG_FAILED_TO_RUN, strlen(MSG_FAILED_TO_RUN));
  _exit(1); // no stream inherited from the judge may be flushed here
}

static void start_server(char **argv) {
  epoll_fd = epoll_create1(EPOLL_CLOEXEC);
  if (epoll_fd < 0) fail_syscall("epoll_create1");
  int request_pipe[2];
  int response_pipe[2];
  if (pipe(request_pipe) < 0 || pipe(response_pipe) < 0) fail_syscall("pipe");
  server_pid = fork();
  if (server_pid < 0) fail_syscall("fork");
  if (server_pid == 0) run_child(argv, request_pipe, response_pipe);
  server_reaped = false;
  // Also from this side, so the group exists before any kill can come;
  // fails harmlessly once the child has executed the server.
  setpgid(server_pid, server_pid);
  close(request_pipe[0]);
  close(response_pipe[1]);
  response_fd = response_pipe[0];
  request_fd = request_pipe[1];
  set_nonblocking(response_fd);
  set_nonblocking(request_fd);
  struct epoll_event event;
  memset(&event, 0, sizeof event);
  event.events = EPOLLIN | EPOLLHUP;
  event.data.u64 = 0;
  if (epoll_ctl(epoll_fd, EPOLL_CTL_ADD, response_fd, &event) < 0) fail_syscall("epoll_ctl");
}

static void restart_server(char **argv) {
  kill_server();
  close(request_fd);
  close(response_fd);
  close(epoll_fd);
  check_signals(); // a signal that came during the kill ends the run before the next launch
  start_server(argv);
}

// Waits for the server to end, then wait4 takes its status and usage.  0 when a signal came first;
// otherwise wait4's result.
static pid_t wait_server_exit(int *status, struct rusage *usage) {
  int pidfd = (int)syscall(SYS_pidfd_open, server_pid, 0);
  pid_t waited;
  for (;;) {
    if (interrupted) {
      waited = 0;
      break;
    }
    if (pidfd >= 0) {
      struct pollfd p = {pidfd, POLLIN, 0};
      int n = poll(&p, 1, wait_timeout_ms());
      if (n == 0 || (n < 0 && errno == EINTR)) continue;
    }
    // Ready, or no pidfd (an old kernel): then the signal interrupts the wait
    // itself.  The exit is taken without reaping first, so that while the
    // group is killed its number is still the server's and nobody else's.
    siginfo_t info;
    if (waitid(P_PID, (id_t)server_pid, &info, WEXITED | WNOWAIT) < 0) {
      if (errno == EINTR) continue;
      waited = -1;
      break;
    }
    killpg(server_pid, SIGKILL);
    waited = wait4(server_pid, status, 0, usage);
    if (waited < 0 && errno == EINTR) continue;
    break;
  }
  if (pidfd >= 0) close(pidfd);
  return waited;
}

// The server's output hung up with responses still due: report how it
// ended.  A server that closed its output may live on, so the time limit
// still holds during the wait; a Timeout then follows the crash report's
// own score line, which was already made.
[[noreturn]] static void crash_report() {
  int status = 0;
  struct rusage usage;
  memset(&usage, 0, sizeof usage);
  pid_t waited = wait_server_exit(&status, &usage);
  char line[256];
  int n;
  if (waited == 0) {
    if (stop_signal != 0) end_by_signal();
    verdict_is_timeout = true;
    n = snprintf(line, sizeof line, MSG_SCORE "%s", 0.0, MSG_TIMEOUT);
  } else if (waited < 0) {
    n = snprintf(line, sizeof line, "%s", MSG_CRASHED);
  } else {
    server_reaped = true;
    n = snprintf(line, sizeof line, MSG_CRASHED_STATUS, status, (int)usage.ru_maxrss);
  }
  fail_message(line, n < 0 ? 0 : (size_t)n, KILL_SERVER);
}

static bool collect_responses();

// Blocks until the server has written something, hung up, or a signal came.
// On a hang-up every complete response still in the pipe is taken in first
// (a server that answered everything and exited has not crashed), and only
// requests still unanswered after that make it a crash.
static void wait_for_server() {
  if (interrupted) return;
  struct epoll_event event;
  int n = epoll_wait(epoll_fd, &event, 1, wait_timeout_ms());
  if (n < 0 && errno != EINTR) fail_syscall("epoll");
  if (n <= 0 || !(event.events & EPOLLHUP)) return;
  while (!collect_responses()) {}
  if (sent_count != checked_count) {
    check_signals();
    crash_report();
  }
}

// ---------------------------------------------------------------- response checker

// The answer file's reads: an error there is no end of the file.
static void check_answer_read() {
  if (answers.error != 0) {
    check_signals();
    fail_input_read("answer", answer_path, answers.error);
  }
}

// Verifies the response at the head of the ring against the next answer.
static void check_head() {
  const ResponseRecord *r = &ring[ring_head];
  int res = 0;
  int flag = 0;
  AnswerStatus status = read_answer_head(&answers, &res, &flag);
  check_answer_read();
  if (status != ANSWER_OK) fail(MSG_ANSWER_EOF);
  if (r->res != res) fail(MSG_WRONG_RES, (int)r->seq, res, (int)r->res);
  if (flag == 0) return;
  static char expected[KV_LEN + 1];
  status = read_expected_value(&answers, expected);
  check_answer_read();
  if (status == ANSWER_TOO_LONG) assertion_failed(ASSERT_VALUE_TOO_LONG);
  if (status != ANSWER_OK) fail(MSG_ANSWER_EOF);
  size_t len = strnlen(expected, KV_LEN);
  if (memcmp(r->value, expected, len) == 0) return;
  // Both fields as their raw bytes, zero bytes included.
  char line[128 + 2 * KV_LEN];
  int head = snprintf(line, sizeof line, MSG_WRONG_VALUE, (int)r->seq);
  size_t n = head < 0 ? 0 : (size_t)head;
  memcpy(line + n, MSG_WRONG_VALUE_EXPECTED, strlen(MSG_WRONG_VALUE_EXPECTED));
  n += strlen(MSG_WRONG_VALUE_EXPECTED);
  memcpy(line + n, expected, KV_LEN);
  n += KV_LEN;
  memcpy(line + n, MSG_WRONG_VALUE_GOT, strlen(MSG_WRONG_VALUE_GOT));
  n += strlen(MSG_WRONG_VALUE_GOT);
  memcpy(line + n, r->value, KV_LEN);
  n += KV_LEN;
  line[n++] = '\n';
  fail_message(line, n, KILL_SERVER);
}

// Places one framed response in the ring and verifies every response that
// is now due, in seq order.  A seq is valid only for a request that has
// been sent and not yet checked.
static void take_response(const char *record) {
  ResponseRecord r;
  if (!scan_response(record, &r)) fail(MSG_INVALID_RESPONSE);
  if (r.seq - checked_count >= KV_WINDOW || r.seq - checked_count >= sent_count - checked_count)
    fail(MSG_INVALID_SEQ);
  unsigned slot = (r.seq - checked_count + ring_head) % KV_WINDOW;
  if (ring_present[slot]) fail(MSG_DUPLICATE_SEQ);
  ring[slot] = r;
  ring_present[slot] = 1;
  while (ring_present[ring_head]) {
    check_head();
    ring_present[ring_head] = 0;
    checked_count++;
    ring_head = (ring_head + 1) % KV_WINDOW;
  }
}

// Takes in whatever the server has written and checks every complete
// response; true when the server's output has ended (every byte it wrote is
// taken by then).  EAGAIN is handled here, the one place that reads responses.
static bool collect_responses() {
  bool ended = false;
  while (read_len < sizeof read_buf) {
    ssize_t n = read(response_fd, read_buf + read_len, sizeof read_buf - read_len);
    if (n > 0) {
      trace_read(read_buf + read_len, (size_t)n);
      read_len += (uint64_t)n;
      continue;
    }
    if (n == 0) {
      ended = true;
      break;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    if (errno == EINTR) continue;
    fail_syscall("read");
  }
  uint64_t complete = read_len / RESPONSE_LINE_LEN;
  for (uint64_t i = 0; i < complete; i++) take_response(read_buf + i * RESPONSE_LINE_LEN);
  uint64_t rest = read_len - complete * RESPONSE_LINE_LEN;
  memmove(read_buf, read_buf + complete * RESPONSE_LINE_LEN, rest);
  read_len = rest;
  return ended;
}

// ---------------------------------------------------------------- run driver

// Writes one request line whole (77 bytes is below PIPE_BUF, so a
// non-blocking write takes all of it or nothing); a full pipe is waited
// out in steps that look at the flags.
static void send_request(const char *line) {
  for (;;) {
    ssize_t w = write(request_fd, line, REQUEST_LINE_LEN);
    if (w == (ssize_t)REQUEST_LINE_LEN) {
      trace_request(sent_count); // only a request written counts as sent
      return;
    }
    if (w >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      if (w >= 0) errno = EIO; // a pipe never takes part of a short line
      // The call's name in this report is a fixed text (see messages.h).
      fail_syscall(MSG_WRITE_PIPE_CALL);
    }
    check_signals();
    if (errno == EINTR) continue;
    struct pollfd p = {request_fd, POLLOUT, 0};
    (void)poll(&p, 1, wait_timeout_ms()); // ready, EINTR or the tick: all go round again
  }
}

// The next op line of the workload; a read error there fails the run.
static void next_operation(Operation *operation) {
  read_operation(&workload, operation);
  if (workload.error != 0) {
    check_signals();
    fail_input_read("workload", workload_path, workload.error);
  }
}

// Sends the workload, checks every response, restarts at each K line, and
// ends the judge with the verdict.
[[noreturn]] static void run_workload() {
  uint64_t start_time = now_us();
  start_server(server_argv);
  deadline_us = now_us() + 1000000ull * time_limit_s;
  alarm(time_limit_s);

  bool workload_done = false;
  bool restart_pending = false;
  static Operation operation;
  static char line[REQUEST_LINE_LEN];
  for (;;) {
    check_signals();
    while (!workload_done && !restart_pending && sent_count - checked_count < KV_WINDOW) {
      next_operation(&operation);
      switch (operation.kind) {
      case OP_END:
        workload_done = true;
        break;
      case OP_RESTART:
        restart_pending = true;
        break;
      case OP_REQUEST:
        format_request(line, sent_count, operation.op, operation.key, operation.value);
        send_request(line);
        sent_count++;
        break;
      case OP_BAD_OP: {
        // The server is left running: it ends when the judge's pipe ends close.
        char message[64];
        int n = snprintf(message, sizeof message, MSG_BAD_OP, operation.op);
        fail_message(message, n < 0 ? 0 : (size_t)n, SPARE_SERVER);
      }
      case OP_BAD_RESTART:
        assertion_failed(ASSERT_BAD_RESTART);
      case OP_BAD_CLEAR:
        assertion_failed(ASSERT_BAD_CLEAR);
      case OP_TOO_LONG:
        assertion_failed(ASSERT_TOKEN_TOO_LONG);
      }
    }
    // Every complete response is taken before a hang-up counts: a server
    // that answered everything and exited has not crashed.
    bool ended = collect_responses();
    bool outstanding = sent_count != checked_count;
    if (workload_done && !outstanding) {
      uint64_t elapsed = now_us() - start_time;
      out_format(MSG_SCORE, 100.0);
      out_format(MSG_DONE_IN, (long long)elapsed);
      out_format(MSG_PERFORMANCE, (double)elapsed / (double)sent_count);
      arm_backstop();
      kill_server();
      free(server_argv);
      finish(0);
    }
    if (restart_pending && !outstanding) {
      trace_restart(sent_count);
      restart_server(server_argv);
      restart_pending = false;
      continue;
    }
    if (ended && outstanding) {
      check_signals();
      crash_report();
    }
    if (outstanding) wait_for_server();
  }
}

// KVPROOF_TIME_LIMIT: whole seconds from 1 to a day.  Anything else is a
// usage error (status 2), so that a typo never runs with a limit nobody asked for.
static bool parse_time_limit(const char *text, unsigned *seconds) {
  unsigned long value = 0;
  if (*text == '\0') return false;
  for (const char *p = text; *p != '\0'; p++) {
    if (*p < '0' || *p > '9' || p - text >= 6) return false;
    value = value * 10 + (unsigned long)(*p - '0');
  }
  if (value < 1 || value > JUDGE_TIME_LIMIT_MAX_S) return false;
  *seconds = (unsigned)value;
  return true;
}

static void print_help() {
  out_str("Usage: judge input answer server [args...]\n"
          "       judge --help | --version\n"
          "\n"
          "Runs server (with args, then the mode flag 0 or 1) over two pipes, sends it\n"
          "the requests of the workload file input, checks its responses against the\n"
          "answer file answer, restarts it at every K line, and prints the verdict:\n"
          "the score line, then the time and the speed, or one failure message.\n"
          "Exit status: 0 pass, 1 fail, 2 a bad KVPROOF_TIME_LIMIT.\n"
          "\n"
          "Environment (never passed on to the server):\n"
          "  KVPROOF_TIME_LIMIT  whole seconds for the run, 1 to 86400 (default 4)\n"
          "  KVPROOF_TRACE       path of the flight-recorder file\n"
          "\n"
          "docs/protocol.md describes the protocol and every verdict.\n");
}

// Descriptors 0, 1 and 2 that the caller left closed are opened on
// /dev/null, so that neither a file of the judge's nor one of the server's
// takes their number.
static void fill_standard_descriptors() {
  for (;;) {
    int fd = open("/dev/null", O_RDWR);
    if (fd < 0) return; // no /dev/null: nothing better to do
    if (fd > STDERR_FILENO) {
      close(fd);
      return;
    }
  }
}

static void install_handler(int sig, void (*handler)(int), bool unless_ignored) {
  struct sigaction action;
  if (unless_ignored && sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
    return; // a caller that ignores it (nohup) keeps it ignored
  memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  action.sa_flags = 0; // no SA_RESTART: a blocked call returns, and its loop looks at the flags
  sigfillset(&action.sa_mask);
  if (sigaction(sig, &action, nullptr) < 0) fail_syscall("sigaction");
}

// Opens both input files, which no server may inherit.
static void open_inputs(const char *workload_name, const char *answer_name) {
  workload_path = workload_name;
  answer_path = answer_name;
  int workload_fd = open(workload_name, O_RDONLY);
  if (workload_fd < 0) assertion_failed(ASSERT_NO_WORKLOAD);
  int answer_fd = open(answer_name, O_RDONLY);
  if (answer_fd < 0) assertion_failed(ASSERT_NO_ANSWERS);
  set_cloexec(workload_fd);
  set_cloexec(answer_fd);
  input_from_fd(&workload, workload_fd, workload_buf, sizeof workload_buf);
  input_from_fd(&answers, answer_fd, answer_buf, sizeof answer_buf);
  workload.stop = &interrupted;
  answers.stop = &interrupted;
}

// The judge's hold on its processes and signals: SIGCHLD at its default,
// the subreaper role, SIGPIPE ignored, and the flag-only handlers.
static void take_over_processes() {
  // A caller that ignores SIGCHLD would have its children reaped by the
  // kernel, and the crash report's status lost with them.
  struct sigaction deflt;
  memset(&deflt, 0, sizeof deflt);
  deflt.sa_handler = SIG_DFL;
  if (sigaction(SIGCHLD, &deflt, &child_start) < 0) fail_syscall("sigaction");
  // Whatever a server leaves behind comes back to the judge to be killed;
  // the children it was started with are the caller's and stay.
  sweep_children(note_inherited, -1);
  if (prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) < 0) fail_syscall("prctl");
  // A server that has gone must show as a failed write, not end the judge.
  struct sigaction ignore;
  memset(&ignore, 0, sizeof ignore);
  ignore.sa_handler = SIG_IGN;
  if (sigaction(SIGPIPE, &ignore, &pipe_start) < 0) fail_syscall("sigaction");

  run_mask = mask_start;
  sigdelset(&run_mask, SIGALRM); // a caller's blocked SIGALRM must not lift the time limit
  install_handler(SIGALRM, on_alarm, false);
  install_handler(SIGINT, on_end_signal, true);
  install_handler(SIGTERM, on_end_signal, true);
  install_handler(SIGHUP, on_end_signal, true);
  handlers_installed = true;
  sigprocmask(SIG_SETMASK, &run_mask, nullptr);
}

int main(int argc, char **argv) {
  fill_standard_descriptors();
  sigprocmask(SIG_SETMASK, nullptr, &mask_start); // only reads the mask: cannot fail
  if (argc > 0 && argv[0] != nullptr) {
    const char *slash = strrchr(argv[0], '/');
    program_name = slash != nullptr ? slash + 1 : argv[0];
  }
  if (argc == 2 && strcmp(argv[1], "--help") == 0) {
    print_help();
    out_flush();
    return 0;
  }
  if (argc == 2 && strcmp(argv[1], "--version") == 0) {
    out_str("kvproof " KVPROOF_VERSION "\n");
    out_flush();
    return 0;
  }
  if (argc <= 3) {
    out_str(MSG_USAGE_HEAD);
    out_str(argc > 0 && argv[0] != nullptr ? argv[0] : "judge");
    out_str(MSG_USAGE_TAIL);
    out_flush();
    return 1;
  }
  const char *limit = getenv("KVPROOF_TIME_LIMIT");
  if (limit != nullptr && !parse_time_limit(limit, &time_limit_s)) {
    const char *parts[] = {program_name, MSG_BAD_TIME_LIMIT};
    for (const char *part : parts) (void)write_all(STDERR_FILENO, part, strlen(part));
    return 2;
  }
  // The recorder's own handlers for the end signals give way to the
  // judge's (take_over_processes), whose end_by_signal writes its record.
  trace_open_from_env();
  trace_attach(&sent_count, &checked_count, read_buf, &read_len, out.data, &out.len, &response_fd);
  open_inputs(argv[1], argv[2]);
  take_over_processes();
  int mode = read_mode(&workload);
  if (workload.error != 0) {
    check_signals();
    fail_input_read("workload", workload_path, workload.error);
  }
  int n = argc - 3;
  server_argv = (char **)calloc((size_t)n + 2, sizeof *server_argv);
  if (server_argv == nullptr) fail_syscall("calloc");
  for (int i = 0; i < n; i++) server_argv[i] = argv[3 + i];
  server_argv[n] = (char *)(mode != 0 ? "1" : "0");
  server_argv[n + 1] = nullptr;
  run_workload();
}
