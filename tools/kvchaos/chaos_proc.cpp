// chaos_proc.cpp -- starting, tracing, pausing and killing the server under test.
#include "chaos_proc.h"

#include "chaos_trace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

// The kernel's layout for PTRACE_GET_SYSCALL_INFO (Linux 5.3 on), declared
// here because the C library's and the kernel's headers clash.
struct KernelSyscallInfo {
  uint8_t op; // 1 entry, 2 exit, 3 seccomp
  uint8_t pad[3];
  uint32_t arch;
  uint64_t instruction_pointer;
  uint64_t stack_pointer;
  union {
    struct {
      uint64_t nr;
      uint64_t args[6];
    } entry;
    struct {
      int64_t rval;
      uint8_t is_error;
    } exit;
    uint64_t room[8];
  };
};
static const int SYSCALL_INFO_ENTRY = 1;
static const int SYSCALL_INFO_EXIT = 2;
static const int SYSCALL_INFO_SECCOMP = 3;
static const int TRACE_OPTIONS = PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE |
                                 PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK | PTRACE_O_TRACEEXEC;
// How long pump_events looks for the next stop before it returns.
static const long long SPIN_US = 50;
// The file filter's stops come as events of their own.
static const int FILE_TRACE_OPTIONS = TRACE_OPTIONS | PTRACE_O_TRACESECCOMP;

static void sleep_us(long us) {
  struct timespec ts = {us / 1000000, (us % 1000000) * 1000};
  nanosleep(&ts, nullptr);
}

static long long now_us() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

bool tracing_works(std::string *why) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) < 0) {
    *why = std::string("pipe: ") + strerror(errno);
    return false;
  }
  pid_t pid = fork();
  if (pid < 0) {
    *why = std::string("fork: ") + strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) < 0) {
      int e = errno;
      if (write(fds[1], &e, sizeof e) < 0) _exit(2);
      _exit(1);
    }
    raise(SIGSTOP);
    (void)!getppid(); // one system call to stop at
    _exit(0);
  }
  close(fds[1]);
  bool ok = false;
  int st;
  if (waitpid(pid, &st, __WALL) == pid && WIFSTOPPED(st)) {
    // The probe must get as far as a syscall stop whose details the kernel
    // can report: that is all that kvchaos asks of it.
    if (ptrace(PTRACE_SETOPTIONS, pid, nullptr, (void *)(long)TRACE_OPTIONS) < 0) {
      *why = std::string("ptrace(PTRACE_SETOPTIONS): ") + strerror(errno);
    } else if (ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr) < 0) {
      *why = std::string("ptrace(PTRACE_SYSCALL): ") + strerror(errno);
    } else if (waitpid(pid, &st, __WALL) == pid && WIFSTOPPED(st) &&
               WSTOPSIG(st) == (SIGTRAP | 0x80)) {
      KernelSyscallInfo info;
      memset(&info, 0, sizeof info);
      if (ptrace((__ptrace_request)PTRACE_GET_SYSCALL_INFO, pid, (void *)sizeof info, &info) <= 0)
        *why = std::string("ptrace(PTRACE_GET_SYSCALL_INFO): ") + strerror(errno);
      else
        ok = true;
    } else {
      *why = "the probe child never reached a system-call stop";
    }
    kill(pid, SIGKILL);
  } else {
    int e = 0;
    if (read(fds[0], &e, sizeof e) == (ssize_t)sizeof e)
      *why = std::string("ptrace(PTRACE_TRACEME): ") + strerror(e);
    else
      *why = "the probe child did not stop";
  }
  close(fds[0]);
  while (waitpid(pid, &st, __WALL) < 0 && errno == EINTR) {}
  return ok;
}

static int child_events = -1; // the signalfd that reports SIGCHLD

int chaos_proc_init() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGCHLD, SIG_DFL); // an inherited SIG_IGN would reap children behind our back
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGCHLD);
  if (sigprocmask(SIG_BLOCK, &set, nullptr) < 0) return -1;
  child_events = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
  return child_events;
}

static std::string errno_text(const char *what, int e) {
  return std::string(what) + ": " + strerror(e);
}

bool start_server(const std::vector<std::string> &argv, const std::string &dir,
                  const TraceSetup &setup, TraceHooks *hooks, Server *s, std::string *err) {
  *s = Server();
  bool trace = setup.trace;
  bool files = trace && setup.files;
  std::vector<struct sock_filter> filter;
  if (files) file_filter(&filter);
  struct sock_fprog program = {(unsigned short)filter.size(), filter.data()};
  int in[2] = {-1, -1}, out[2] = {-1, -1}, status[2] = {-1, -1};
  if (pipe2(in, O_CLOEXEC) < 0 || pipe2(out, O_CLOEXEC) < 0 || pipe2(status, O_CLOEXEC) < 0) {
    *err = errno_text("pipe", errno);
    for (int fd : {in[0], in[1], out[0], out[1], status[0], status[1]})
      if (fd >= 0) close(fd);
    return false;
  }
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid < 0) {
    *err = errno_text("fork", errno);
    for (int fd : {in[0], in[1], out[0], out[1], status[0], status[1]}) close(fd);
    return false;
  }
  if (pid == 0) {
    setpgid(0, 0);
    // The server ends with kvchaos, however kvchaos ends: one that ignores
    // the end of its input would otherwise live on after a SIGKILL.
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0);
    dup2(out[1], 1);
    // The judge's own settings are no business of the server's.
    unsetenv("KVPROOF_TIME_LIMIT");
    unsetenv("KVPROOF_TRACE");
    char tag = 'C';
    int e = 0;
    if (chdir(dir.c_str()) < 0) {
      e = errno;
    } else if (trace) {
      tag = 'T';
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) < 0) {
        e = errno;
      } else {
        raise(SIGSTOP);
        // The tracer has asked for the filter's stops by now: a filtered
        // call never runs untraced, nor fails for want of a tracer.
        if (files && (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)) {
          e = errno;
          tag = 'S';
        }
      }
    }
    if (e == 0) {
      std::vector<char *> args;
      for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      e = errno;
      tag = 'E';
    }
    char msg[1 + sizeof e];
    msg[0] = tag;
    memcpy(msg + 1, &e, sizeof e);
    if (write(status[1], msg, sizeof msg) < 0) _exit(126);
    _exit(127);
  }
  setpgid(pid, pid); // both sides, so that a kill of the group never misses
  close(in[0]);
  close(out[1]);
  close(status[1]);
  s->pid = pid;
  s->to_server = in[1];
  s->from_server = out[0];
  s->traced = trace;
  s->files = files;
  struct stat st;
  if (fstat(out[0], &st) == 0) s->response_pipe = st.st_ino;

  if (trace) {
    int ws;
    if (waitpid(pid, &ws, __WALL) != pid || !WIFSTOPPED(ws)) {
      char msg[1 + sizeof(int)] = {0};
      int e = 0;
      if (read(status[0], msg, sizeof msg) == (ssize_t)sizeof msg) memcpy(&e, msg + 1, sizeof e);
      *err = errno_text(msg[0] == 'T' ? "ptrace(PTRACE_TRACEME)" : "chdir", e);
      s->ended = true;
      close(status[0]);
      close_server(s);
      return false;
    }
    s->threads[pid] = TracedThread{SyscallExit{pid, ~0ULL, {0, 0, 0, 0, 0, 0}, 0}, false};
    ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           (void *)(long)(files ? FILE_TRACE_OPTIONS : TRACE_OPTIONS));
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  }
  // Wait for the exec: the status pipe closes on success and carries the
  // errno of a failure.  A traced child needs its stops served meanwhile.
  std::string got;
  for (;;) {
    struct pollfd p[2] = {{status[0], POLLIN, 0}, {trace ? child_events : -1, POLLIN, 0}};
    int r = poll(p, 2, trace && child_events < 0 ? 1 : -1);
    if (r < 0 && errno != EINTR) break;
    if (r > 0 && (p[1].revents & POLLIN)) {
      struct signalfd_siginfo si;
      while (read(child_events, &si, sizeof si) == (ssize_t)sizeof si) {}
    }
    bool done = false;
    if (r > 0 && p[0].revents) {
      char buf[16];
      ssize_t n = read(status[0], buf, sizeof buf);
      if (n > 0)
        got.append(buf, (size_t)n);
      else
        done = n == 0 || errno != EINTR;
    }
    if (trace) pump_events(s, hooks);
    if (done) break;
  }
  // Stops whose signal was read above must not wait for another one.
  if (trace) pump_events(s, hooks);
  close(status[0]);
  if (!got.empty()) {
    int e = 0;
    if (got.size() >= 1 + sizeof e) memcpy(&e, got.data() + 1, sizeof e);
    *err = errno_text(got[0] == 'E'   ? "exec"
                      : got[0] == 'T' ? "ptrace(PTRACE_TRACEME)"
                      : got[0] == 'S' ? "seccomp(SECCOMP_MODE_FILTER)"
                                      : "chdir",
                      e);
    kill_server(s);
    close_server(s);
    return false;
  }
  return true;
}

size_t read_tracee(pid_t tid, uint64_t addr, char *buf, size_t len) {
  struct iovec local = {buf, len};
  struct iovec remote = {(void *)addr, len};
  ssize_t n = process_vm_readv(tid, &local, 1, &remote, 1, 0);
  return n > 0 ? (size_t)n : 0;
}

bool is_response_fd(Server *s, pid_t tid, uint64_t fd) {
  auto known = s->fd_is_response.find(fd);
  if (known != s->fd_is_response.end()) return known->second;
  char path[64], target[64];
  snprintf(path, sizeof path, "/proc/%d/fd/%llu", (int)tid, (unsigned long long)fd);
  ssize_t n = readlink(path, target, sizeof target - 1);
  if (n <= 0) return false;
  target[n] = '\0';
  char want[64];
  snprintf(want, sizeof want, "pipe:[%llu]", (unsigned long long)s->response_pipe);
  return s->fd_is_response[fd] = strcmp(target, want) == 0;
}

// Calls after which a descriptor number may name another file, or a
// thread may have a table of its own.
static bool changes_descriptors(uint64_t nr) {
  switch (nr) {
  case SYS_close:
  case SYS_dup:
#ifdef SYS_dup2
  case SYS_dup2:
#endif
  case SYS_dup3:
  case SYS_fcntl:
  case SYS_clone:
#ifdef SYS_clone3
  case SYS_clone3:
#endif
#ifdef SYS_fork
  case SYS_fork:
  case SYS_vfork:
#endif
  case SYS_execve:
  case SYS_unshare:
#ifdef SYS_close_range
  case SYS_close_range:
#endif
    return true;
  default:
    return false;
  }
}

// Lets a stopped thread go on: to its next system call when every call is
// traced or when this call's exit is wanted, else to the filter's next stop.
static void resume(Server *s, pid_t tid, int sig) {
  if (s->held && sig == 0) {
    s->held_tids.push_back(tid);
    return;
  }
  auto it = s->threads.find(tid);
  bool to_exit = it != s->threads.end() && it->second.want_exit;
  ptrace(s->all_calls || to_exit ? PTRACE_SYSCALL : PTRACE_CONT, tid, nullptr, (void *)(long)sig);
}

// A SIGSTOP that kvchaos sent to one thread to make it stop now.
static bool own_stop(const siginfo_t &si) {
  return si.si_signo == SIGSTOP && si.si_code == SI_TKILL && si.si_pid == getpid();
}

bool pump_events(Server *s, TraceHooks *hooks) {
  // Under the file filter a server that was just let go from a stop often
  // stops again within microseconds (its next write): a short look before
  // sleeping saves it a round of wake-ups.
  long long spin_until = 0;
  for (;;) {
    int st;
    pid_t t = waitpid(-1, &st, __WALL | WNOHANG);
    // Only while requests wait in its input: past the last one it blocks.
    if (t == 0 && s->files && !s->held && s->to_server >= 0 && pipe_queued(s->to_server) > 0) {
      long long now = now_us();
      if (spin_until == 0) spin_until = now + SPIN_US;
      if (now < spin_until) {
        sched_yield();
        continue;
      }
    }
    if (t <= 0) return false;
    spin_until = 0;
    if (WIFEXITED(st) || WIFSIGNALED(st)) {
      if (t == s->pid) {
        s->ended = true;
        s->status = st;
      }
      s->threads.erase(t);
      continue;
    }
    if (!WIFSTOPPED(st)) continue;
    int sig = WSTOPSIG(st);
    unsigned event = (unsigned)st >> 16;
    bool known = s->threads.count(t) != 0;
    if (!known) s->threads[t] = TracedThread{SyscallExit{t, ~0ULL, {0, 0, 0, 0, 0, 0}, 0}, false};
    bool seccomp = sig == SIGTRAP && event == PTRACE_EVENT_SECCOMP;
    if (sig == (SIGTRAP | 0x80) || seccomp) {
      KernelSyscallInfo info;
      memset(&info, 0, sizeof info);
      if (ptrace((__ptrace_request)PTRACE_GET_SYSCALL_INFO, t, (void *)sizeof info, &info) > 0) {
        TracedThread &th = s->threads[t];
        SyscallExit &e = th.call;
        if (info.op == SYSCALL_INFO_ENTRY || info.op == SYSCALL_INFO_SECCOMP) {
          e.nr = info.entry.nr;
          for (int i = 0; i < 6; i++) e.args[i] = info.entry.args[i];
          e.rval = 0;
          th.want_exit = false;
        }
        if (info.op == SYSCALL_INFO_SECCOMP && hooks) {
          EntryAction a = hooks->at_entry(s, e);
          if (a.fail_errno != 0) {
            fail_syscall(t, a.fail_errno);
          } else {
            th.want_exit = a.see_exit;
          }
        } else if (info.op == SYSCALL_INFO_EXIT) {
          e.rval = info.exit.rval;
          th.want_exit = false;
          if (changes_descriptors(e.nr)) {
            s->fd_is_response.clear();
            s->fd_generation++;
          }
          if (hooks && hooks->at_exit(s, e)) return true; // left stopped: kill it there
        }
      }
      resume(s, t, 0);
    } else if (sig == SIGTRAP && event != 0) {
      // fork, clone, exec: the new thread reports its own stop; an exec
      // leaves other descriptors open.
      if (event == PTRACE_EVENT_EXEC) {
        s->fd_is_response.clear();
        s->fd_generation++;
      }
      resume(s, t, 0);
    } else if (!known && sig == SIGSTOP) {
      resume(s, t, 0); // a new thread's first stop under the trace
    } else {
      siginfo_t si;
      if (ptrace(PTRACE_GETSIGINFO, t, nullptr, &si) < 0)
        resume(s, t, 0); // group-stop
      else if (own_stop(si))
        resume(s, t, 0); // kvchaos's own: not delivered
      else
        ptrace(s->all_calls ? PTRACE_SYSCALL : PTRACE_CONT, t, nullptr,
               (void *)(long)sig); // deliver it
    }
  }
}

// Makes every known thread stop soon, whatever it is doing.
static void stop_threads(Server *s) {
  for (const auto &th : s->threads) syscall(SYS_tkill, th.first, SIGSTOP);
}

void trace_all_calls(Server *s) {
  if (!s->traced || s->all_calls) return;
  s->all_calls = true;
  // What a descriptor named while the calls went unseen is not known.
  s->fd_is_response.clear();
  s->fd_generation++;
  stop_threads(s);
}

void pause_server(Server *s) {
  if (s->traced) {
    s->held = true;
    stop_threads(s);
  } else {
    kill(-s->pid, SIGSTOP);
  }
}

void resume_server(Server *s) {
  if (!s->traced) {
    kill(-s->pid, SIGCONT);
    return;
  }
  s->held = false;
  std::vector<pid_t> held;
  held.swap(s->held_tids);
  for (pid_t t : held) resume(s, t, 0);
}

size_t pipe_queued(int fd) {
  int n = 0;
  return ioctl(fd, FIONREAD, &n) == 0 && n > 0 ? (size_t)n : 0;
}

size_t peek_pipe(int fd, char *buf, size_t len) {
  // tee() copies pipe contents without taking them: into a pipe of our own,
  // large enough for any pipe's buffer, and read from there.
  static int scratch[2] = {-1, -1};
  if (scratch[0] < 0) {
    if (pipe2(scratch, O_CLOEXEC | O_NONBLOCK) < 0) return 0;
    fcntl(scratch[1], F_SETPIPE_SZ, 1 << 20);
  }
  char drain[4096];
  while (read(scratch[0], drain, sizeof drain) > 0) {}
  ssize_t n = tee(fd, scratch[1], len, SPLICE_F_NONBLOCK);
  if (n <= 0) return 0;
  size_t got = 0;
  while (got < (size_t)n) {
    ssize_t r = read(scratch[0], buf + got, (size_t)n - got);
    if (r <= 0) break;
    got += (size_t)r;
  }
  while (read(scratch[0], drain, sizeof drain) > 0) {}
  return got;
}

// The server's processes: its leader and every descendant, by pid.
static void server_tree(pid_t pid, std::vector<pid_t> *out, int depth) {
  out->push_back(pid);
  if (depth > 16) return;
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR *d = opendir(path);
  if (!d) return;
  while (struct dirent *e = readdir(d)) {
    if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
    char kids_path[400];
    snprintf(kids_path, sizeof kids_path, "/proc/%d/task/%s/children", (int)pid, e->d_name);
    FILE *f = fopen(kids_path, "r");
    if (!f) continue;
    int kid;
    while (fscanf(f, "%d", &kid) == 1) server_tree(kid, out, depth + 1);
    fclose(f);
  }
  closedir(d);
}

uint64_t server_cpu_ticks(const Server *s) {
  if (s->pid <= 0 || s->ended) return 0;
  std::vector<pid_t> tree;
  server_tree(s->pid, &tree, 0);
  uint64_t total = 0;
  for (pid_t p : tree) {
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)p);
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) continue;
    buf[n] = '\0';
    const char *paren = strrchr(buf, ')');
    unsigned long long utime = 0, stime = 0;
    // Fields 14 and 15, counted from the state after the name.
    if (paren && sscanf(paren + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                        &stime) == 2)
      total += utime + stime;
  }
  return total;
}

bool server_waits_for_input(const Server *s) {
  if (s->pid <= 0 || s->ended) return false;
  std::vector<pid_t> tree;
  server_tree(s->pid, &tree, 0);
  for (pid_t p : tree) {
    char path[64], buf[256];
    snprintf(path, sizeof path, "/proc/%d/syscall", (int)p);
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) continue;
    buf[n] = '\0';
    long nr = -1;
    unsigned long long arg0 = 1;
    // "NR ARG0 ...": a read, readv or poll-free wait on descriptor 0.
    if (sscanf(buf, "%ld 0x%llx", &nr, &arg0) == 2 && arg0 == 0 &&
        (nr == SYS_read || nr == SYS_readv))
      return true;
  }
  return false;
}

// Every child of this process: the server, and what came back to it as an
// orphan.  Reads the task's children list where the kernel has one, else
// walks /proc.
static std::vector<pid_t> own_children() {
  std::vector<pid_t> kids;
  char path[64];
  snprintf(path, sizeof path, "/proc/self/task/%d/children", (int)getpid());
  FILE *f = fopen(path, "r");
  if (f) {
    int pid;
    while (fscanf(f, "%d", &pid) == 1) kids.push_back(pid);
    fclose(f);
    return kids;
  }
  DIR *d = opendir("/proc");
  if (!d) return kids;
  pid_t self = getpid();
  while (struct dirent *e = readdir(d)) {
    if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
    char stat_path[300], buf[512];
    snprintf(stat_path, sizeof stat_path, "/proc/%s/stat", e->d_name);
    int fd = open(stat_path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) continue;
    buf[n] = '\0';
    const char *paren = strrchr(buf, ')');
    int ppid;
    char state;
    if (paren && sscanf(paren + 1, " %c %d", &state, &ppid) == 2 && ppid == self)
      kids.push_back(atoi(e->d_name));
  }
  closedir(d);
  return kids;
}

void kill_server(Server *s) {
  if (s->pid <= 0) return;
  kill(-s->pid, SIGKILL);
  if (!s->ended) kill(s->pid, SIGKILL);
  for (auto &e : s->threads) kill(e.first, SIGKILL);
  // Orphans that left the group come back here; killing one may hand its
  // own children over, so look until none is left alive.
  long long deadline = now_us() + 2000000;
  for (int round = 0; now_us() < deadline; round++) {
    pump_events(s, nullptr);
    std::vector<pid_t> kids = own_children();
    if (kids.empty() && s->ended) break;
    for (pid_t k : kids) kill(k, SIGKILL);
    sleep_us(round < 20 ? 50 : 1000);
  }
  s->threads.clear();
  s->held_tids.clear();
}

void close_server(Server *s) {
  if (s->to_server >= 0) close(s->to_server);
  if (s->from_server >= 0) close(s->from_server);
  s->to_server = s->from_server = -1;
}
