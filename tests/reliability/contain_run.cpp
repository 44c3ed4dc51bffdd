// contain_run.cpp -- runs one command as a subreaper in its own session and reports what it left
// behind.
//
// contain_run LIMIT_MS OUT_FILE program [args...]
// The command's stdout goes to OUT_FILE; its stderr is drained and counted
// (the first 64 KiB land in OUT_FILE.stderr), so that a flood cannot block
// it.  Once the command has exited (or has been killed at LIMIT_MS), every
// process still in this session or below this one is listed: whatever the
// command started and failed to kill is either still there or has come back
// here, since this process is a child subreaper.  One report line goes to
// stdout:
//   status=S elapsed_ms=N hung=0|1 live=N zombies=N stderr_bytes=N
// followed by one "left: pid state comm" line per live process (one with a
// task that is not a zombie).  Everything
// left is then killed and reaped.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_util.h"

// One process as /proc/<pid>/stat shows it.
struct ProcInfo {
  int pid, ppid, session;
  char state;
  char comm[32];
};

// The last scan of /proc; large enough for a busy test machine.
static ProcInfo procs[32768];
// Entries of procs in use.
static int proc_count;

static void die(const char *call) {
  fprintf(stderr, "contain_run: %s: %s\n", call, strerror(errno));
  exit(2);
}

// Reads one /proc/<pid>/stat; false if the process is already gone.
static bool read_stat(int pid, ProcInfo *out) {
  char path[64], buf[1024];
  snprintf(path, sizeof path, "/proc/%d/stat", pid);
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  if (n <= 0) return false;
  buf[n] = '\0';
  // comm may hold spaces and parentheses: it ends at the last ')'.
  char *open_paren = strchr(buf, '(');
  char *close_paren = strrchr(buf, ')');
  if (!open_paren || !close_paren || close_paren < open_paren) return false;
  size_t len = (size_t)(close_paren - open_paren - 1);
  if (len >= sizeof out->comm) len = sizeof out->comm - 1;
  memcpy(out->comm, open_paren + 1, len);
  out->comm[len] = '\0';
  int pgrp;
  if (sscanf(close_paren + 2, "%c %d %d %d", &out->state, &out->ppid, &pgrp, &out->session) != 4)
    return false;
  out->pid = pid;
  return true;
}

static void scan_procs(void) {
  proc_count = 0;
  DIR *dir = opendir("/proc");
  if (!dir) die("opendir");
  while (struct dirent *e = readdir(dir)) {
    char *end;
    long pid = strtol(e->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    if (proc_count < (int)(sizeof procs / sizeof procs[0]) &&
        read_stat((int)pid, &procs[proc_count]))
      proc_count++;
  }
  closedir(dir);
}

// Marks in mine[] every process of the scan that is in this session or
// descends from this process; returns how many (this process excluded).
static int mark_mine(bool *mine) {
  int self = getpid(), sid = getsid(0), count = 0;
  for (int i = 0; i < proc_count; i++) {
    mine[i] = procs[i].pid != self && (procs[i].session == sid || procs[i].ppid == self);
  }
  // Descendants that left the session: close the ppid relation.
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < proc_count; i++) {
      if (mine[i]) continue;
      for (int j = 0; j < proc_count; j++)
        if (mine[j] && procs[i].ppid == procs[j].pid) {
          mine[i] = grew = true;
          break;
        }
    }
  }
  for (int i = 0; i < proc_count; i++) count += mine[i];
  return count;
}

static bool mine[32768];

// A process lives while any of its tasks does: a main thread that has
// exited shows Z while the process's other threads run on.
static bool is_live(const ProcInfo &p) {
  if (p.state != 'Z' && p.state != 'X') return true;
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", p.pid);
  DIR *dir = opendir(path);
  if (!dir) return false;
  bool live = false;
  while (struct dirent *e = readdir(dir)) {
    char *end;
    long tid = strtol(e->d_name, &end, 10);
    if (*end != '\0' || tid <= 0) continue;
    char task[96], buf[512];
    snprintf(task, sizeof task, "/proc/%d/task/%ld/stat", p.pid, tid);
    int fd = open(task, O_RDONLY);
    if (fd < 0) continue;
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) continue;
    buf[n] = '\0';
    const char *paren = strrchr(buf, ')');
    if (paren && paren[1] == ' ' && paren[2] != 'Z' && paren[2] != 'X') live = true;
  }
  closedir(dir);
  return live;
}

// Counts the live processes that are this harness's.
static int count_live(bool print) {
  scan_procs();
  mark_mine(mine);
  int live = 0;
  for (int i = 0; i < proc_count; i++) {
    if (!mine[i] || !is_live(procs[i])) continue;
    live++;
    if (print) printf("left: %d %c %s\n", procs[i].pid, procs[i].state, procs[i].comm);
  }
  return live;
}

static int count_zombies(void) {
  scan_procs();
  mark_mine(mine);
  int zombies = 0;
  for (int i = 0; i < proc_count; i++)
    if (mine[i] && procs[i].state == 'Z' && !is_live(procs[i])) zombies++;
  return zombies;
}

static void kill_everything_left(void) {
  for (int round = 0; round < 50; round++) {
    scan_procs();
    mark_mine(mine);
    int live = 0;
    for (int i = 0; i < proc_count; i++)
      if (mine[i] && is_live(procs[i])) {
        kill(procs[i].pid, SIGKILL);
        live++;
      }
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}
    if (live == 0) return;
    usleep(10000);
  }
}

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: contain_run LIMIT_MS OUT_FILE program [args...]\n");
    return 2;
  }
  long long limit_ms = atoll(argv[1]);
  const char *out_name = argv[2];
  // Whatever this harness inherited beyond 0, 1 and 2 would reach the
  // command too and blur its descriptor count.
  if (close_range(3, ~0U, 0) != 0) die("close_range");
  if (setsid() < 0) die("setsid");
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) die("prctl");
  signal(SIGPIPE, SIG_IGN);

  int out_fd = open(out_name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out_fd < 0) die("open");
  char err_name[4096];
  snprintf(err_name, sizeof err_name, "%s.stderr", out_name);
  int err_file = open(err_name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (err_file < 0) die("open");
  int err_pipe[2];
  if (pipe2(err_pipe, O_CLOEXEC) != 0) die("pipe2");
  int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null_fd < 0) die("open");

  long long start = monotonic_ms();
  // Every descriptor of this process is close-on-exec: the command starts
  // with 0, 1 and 2 only, so that its own descriptor count means something.
  SpawnOptions options;
  options.in_fd = null_fd;
  options.out_fd = out_fd;
  options.err_fd = err_pipe[1];
  options.before_exec = []() { signal(SIGPIPE, SIG_DFL); };
  pid_t child = spawn_program(argv[3], std::vector<std::string>(argv + 3, argv + argc), options);
  if (child < 0) die("fork");
  close(err_pipe[1]);
  close(out_fd);
  if (fcntl(err_pipe[0], F_SETFL, O_NONBLOCK) != 0) die("fcntl");

  long long stderr_bytes = 0;
  int status = 0;
  bool hung = false, exited = false;
  static char buf[65536];
  while (!exited) {
    struct pollfd p = {err_pipe[0], POLLIN, 0};
    if (poll(&p, 1, 10) < 0 && errno != EINTR) die("poll");
    for (;;) {
      ssize_t n = read(err_pipe[0], buf, sizeof buf);
      if (n <= 0) break;
      if (stderr_bytes < 65536) {
        size_t keep = (size_t)n;
        if (stderr_bytes + (long long)keep > 65536) keep = (size_t)(65536 - stderr_bytes);
        if (write(err_file, buf, keep) < 0) die("write");
      }
      stderr_bytes += n;
    }
    pid_t w = waitpid(child, &status, WNOHANG);
    if (w < 0 && errno != EINTR) die("waitpid");
    if (w == child) exited = true;
    if (!exited && monotonic_ms() - start > limit_ms) {
      hung = true;
      kill(child, SIGKILL);
      if (waitpid(child, &status, 0) < 0) die("waitpid");
      exited = true;
    }
  }
  long long elapsed = monotonic_ms() - start;

  // A process killed just before the command exited may take a moment to
  // die, longer on a busy machine; what is still alive 10 s later was not
  // killed.
  int live = 0;
  for (int tries = 0; tries < 1000; tries++) {
    live = count_live(false);
    if (live == 0) break;
    usleep(10000);
  }
  int zombies = count_zombies();
  printf("status=%d elapsed_ms=%lld hung=%d live=%d zombies=%d stderr_bytes=%lld\n", status,
         elapsed, hung ? 1 : 0, live, zombies, stderr_bytes);
  if (live) count_live(true);
  fflush(stdout);
  kill_everything_left();
  return 0;
}
