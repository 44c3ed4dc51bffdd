// kvbox -- runs one server under test inside a bubblewrap sandbox.
//
//   judge CASE.w CASE.a kvbox [--memory MB] [--max-processes N] [--dir DIR]
//         [--hide PATH]... [--report FILE] -- SERVER [ARGS...]
//
// The judge starts kvbox as its server, at every start and restart, and
// appends the mode flag as usual.  kvbox starts bwrap as its child, in its
// own process group (the judge's server group), so the judge's kill of
// that group reaches both; kvbox dies with the judge, bwrap with kvbox, and
// the sandbox's first process with bwrap, taking everything inside along.
// That first process is kvbox once more (as --in-box): it sets the limits
// that must be set within the sandbox's user namespace, starts the server,
// waits for it and sends its wait status out to kvbox, which then ends the
// same way.  So the judge's crash report shows the server's own exit code
// or signal, and, since each process reaps its child before it ends, the
// server's peak RSS.
//
// The box is an allowlist: a new, empty root that holds the system's
// program folders read-only, the server's own program folder read-only,
// the run directory, and private /tmp, /run and /dev/shm.  Nothing else of
// the host is there, whoever started kvbox.  The folders that are not the
// system's are bound by descriptors that kvbox opens before it drops root,
// so a server in a folder whose parents the server's uid cannot enter
// still runs.  docs/sandbox.md has the threat model.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../../judge/messages.h"

namespace {

// Where kvbox's own binary appears inside the sandbox, for the --in-box step.
const char kInnerPath[] = "/tmp/.kvbox";
// Where root's kvbox shows bwrap the folders it binds (stage_binds).
const char kStage[] = "/dev/shm";
// Marks a run directory as the sandbox's own: made at the first start, in
// an empty directory, and found again at every restart.
const char kRunMark[] = ".kvbox-run";
// The uid and gid that servers run as when the grader is root.
const uid_t kNobody = 65534;
// Exit statuses of --check.
const int kExitUnavailable = 3; // no bwrap
const int kExitBroken = 4;      // bwrap is there but cannot build the sandbox
// The limits when none is given: far above what a correct server needs,
// so that only a runaway one meets them.
const long kDefaultMemoryMb = 4096;
const long kDefaultProcesses = 256;
// What the sandbox's own processes (bwrap, kvbox's step inside) add to a
// memory cgroup's charge, on top of the server's MB.
const long kBoxOverheadMb = 16;

// The system's read-only program folders, shown in the box as they are
// (a symbolic link stays a link), and the two parts of /etc that running
// programs needs: the dynamic loader's cache, and the links that name the
// system's chosen programs (awk, say).  Everything else of the host is
// absent; each bind costs bwrap a read of the mount table.
const char *const kSystemDirs[] = {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"};
const char *const kSystemEtc[] = {"/etc/ld.so.cache", "/etc/alternatives"};

const char kEnableHint[] =
    "kvbox: the sandbox needs unprivileged user namespaces: `sysctl user.max_user_namespaces` "
    "must be above 0, `sysctl kernel.unprivileged_userns_clone=1` where the kernel has it, "
    "`sysctl kernel.apparmor_restrict_unprivileged_userns=0` where AppArmor restricts them; "
    "in a container, run it with user namespaces allowed (for Docker: "
    "--security-opt seccomp=unconfined or a profile that allows clone with CLONE_NEWUSER)\n";

struct Options {
  long memory_mb = kDefaultMemoryMb;
  bool memory_given = false; // --memory also sets RLIMIT_AS
  long max_processes = kDefaultProcesses;
  std::string dir; // the run directory; the current one by default
  std::vector<std::string> hide;
  std::string bwrap;  // bwrap's path; found on PATH by default
  std::string report; // --report FILE: where a failure of the bench is written
  bool check = false;
  int server_at = -1; // index in argv of SERVER
};

void usage(FILE *f) {
  fprintf(f,
          "Usage: kvbox [options] -- SERVER [ARGS...]\n"
          "Runs SERVER ARGS... inside a bubblewrap sandbox; the judge starts kvbox as\n"
          "its server:  judge CASE.w CASE.a kvbox [options] -- SERVER [ARGS...]\n"
          "The server sees only the system's program folders and its own program's\n"
          "folder, read-only, its run directory, and private /tmp, /run and /dev/shm;\n"
          "it has its own PID, IPC, UTS and network namespaces (loopback only) and no\n"
          "capabilities.\n"
          "\n"
          "  --memory MB          memory bound of the sandbox (default %ld): a memory\n"
          "                       cgroup's limit where kvbox can make one, the size of\n"
          "                       each file and private tmpfs, and, when given, the\n"
          "                       address space of every process inside (RLIMIT_AS)\n"
          "  --max-processes N    at most N processes and threads inside, the server\n"
          "                       included (RLIMIT_NPROC, counted in the sandbox's own\n"
          "                       user namespace; default %ld)\n"
          "  --dir DIR            the run directory, the one place the server may\n"
          "                       write; empty at the first start, which marks it\n"
          "                       for the restarts (default: the current directory)\n"
          "  --hide PATH          cover PATH (a folder or a file) where it lies in a\n"
          "                       folder the box shows; repeatable\n"
          "  --report FILE        append a failure of the sandbox itself to FILE\n"
          "  --bwrap PATH         the bwrap program (default: bwrap on PATH)\n"
          "  --check [-- SERVER]  build a sandbox, start a program in it as the\n"
          "                       servers' uid, and say whether it works; with SERVER,\n"
          "                       also that its program can be run inside\n"
          "  --help, --version\n"
          "\n"
          "When run by root, the server runs as nobody (uid 65534); a fresh run\n"
          "directory is handed to that user.\n"
          "Exit status of --check: 0 when the sandbox works, 3 when bwrap is missing,\n"
          "4 when it cannot build the sandbox or run the program in it; 2 on a usage error.\n",
          kDefaultMemoryMb, kDefaultProcesses);
}

[[noreturn]] void usage_error(const char *what, const char *arg = nullptr) {
  fprintf(stderr, "kvbox: %s%s%s\nTry 'kvbox --help'.\n", what, arg ? ": " : "", arg ? arg : "");
  exit(2);
}

long parse_count(const char *option, const char *v, long max) {
  char *end;
  errno = 0;
  long n = strtol(v, &end, 10);
  if (*v < '0' || *v > '9' || *end != '\0' || errno != 0 || n < 1 || n > max) {
    fprintf(stderr, "kvbox: bad value '%s' for %s: must be within 1..%ld\n", v, option, max);
    exit(2);
  }
  return n;
}

Options parse_options(int argc, char **argv) {
  Options o;
  int i = 1;
  for (; i < argc; i++) {
    std::string a = argv[i];
    auto value = [&](const char *name) -> const char * {
      if (i + 1 >= argc) {
        fprintf(stderr, "kvbox: %s needs a value\nTry 'kvbox --help'.\n", name);
        exit(2);
      }
      return argv[++i];
    };
    if (a == "--") {
      i++;
      break;
    } else if (a == "--help" || a == "-h") {
      usage(stdout);
      exit(0);
    } else if (a == "--version") {
      printf("kvproof %s\n", KVPROOF_VERSION);
      exit(0);
    } else if (a == "--memory") {
      o.memory_mb = parse_count("--memory", value("--memory"), 1L << 20);
      o.memory_given = true;
    } else if (a == "--max-processes") {
      o.max_processes = parse_count("--max-processes", value("--max-processes"), 1L << 20);
    } else if (a == "--dir") {
      o.dir = value("--dir");
    } else if (a == "--hide") {
      o.hide.push_back(value("--hide"));
    } else if (a == "--report") {
      o.report = value("--report");
    } else if (a == "--bwrap") {
      o.bwrap = value("--bwrap");
    } else if (a == "--check") {
      o.check = true;
    } else {
      usage_error("unknown option", argv[i]);
    }
  }
  if (i < argc) o.server_at = i;
  if (!o.check && o.server_at < 0) usage_error("no server command given after --");
  return o;
}

// ---------------------------------------------------------------- failures of the bench

// A failure of the sandbox, not of the server: said on standard error and
// appended to --report FILE, which kvsuite reads to give the case an error
// rather than a verdict.  The server cannot write there: the file lies
// outside the box.
int report_fd = -1;

void say_bench_error(const char *fmt, ...) {
  char text[2048];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  size_t len = std::min((size_t)n, sizeof text - 1);
  fprintf(stderr, "kvbox: %s\n", text);
  if (report_fd >= 0) {
    std::string line = std::string(text, len) + "\n";
    while (write(report_fd, line.data(), line.size()) < 0 && errno == EINTR) {}
  }
}

// ---------------------------------------------------------------- the step inside

// Ends kvbox the way the server ended: with its exit code, or by its
// signal, so that the judge's wait for kvbox gets the server's own status.
// A core file is made only where the server's was: kvbox's own is worth
// nothing, and without one the status shows none, as the server's did.
[[noreturn]] void end_as(int status) {
  if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
  int sig = WIFSIGNALED(status) ? WTERMSIG(status) : SIGKILL;
  if (!WCOREDUMP(status)) prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig); // a signal that does not end a process
}

// What the step inside tells kvbox outside, one record at a time.
enum RecordKind : int {
  REC_STARTED = 1,     // the box is built and the step inside runs
  REC_EXEC_FAILED = 2, // the server's program could not be run: value is errno
  REC_STATUS = 3,      // the server ended: value is its wait status
};
struct Record {
  int kind;
  int value;
};

void send_record(int fd, int kind, int value) {
  Record r = {kind, value};
  if (fd >= 0)
    while (write(fd, &r, sizeof r) < 0 && errno == EINTR) {}
}

// Closes every descriptor above 2 but keep, so that nothing kvbox's caller
// left open, and none of the descriptors the box was bound from, reaches
// the server.
void close_fds_but(int keep) {
  unsigned lo = 3;
  if (keep >= 3) {
    if (keep > 3) syscall(SYS_close_range, 3u, (unsigned)keep - 1, 0u);
    lo = (unsigned)keep + 1;
  }
  if (syscall(SYS_close_range, lo, ~0u, 0u) == 0) return;
  for (int fd = (int)lo; fd < 1024; fd++) close(fd);
  for (int fd = 3; fd < keep; fd++) close(fd);
}

// kvbox --in-box MODE STATUS_FD AS_MB FILE_MB PROCESSES -- SERVER ARGS...:
// the sandbox's command and the first process of its PID namespace
// (bwrap's --as-pid-1), so that RLIMIT_NPROC is set inside the new user
// namespace and counts only the processes there.  MODE "run" starts the
// server as its child and waits for it, so that the server's peak RSS is
// carried up to kvbox outside, and writes the server's wait status to
// STATUS_FD, which kvbox holds outside; MODE "probe" (--check) only says
// whether the server's program could be run, and then runs kvbox's own
// --version as the real program.  As the namespace's first process it
// ignores every signal from inside, and it is not dumpable, so the server
// can neither trace it nor open its descriptors through /proc: the status
// cannot be forged.  When it ends, so does every process inside.
[[noreturn]] void in_box(int argc, char **argv) {
  if (argc < 9 || strcmp(argv[7], "--") != 0)
    usage_error("--in-box is kvbox's own step inside the sandbox");
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  bool probe = strcmp(argv[2], "probe") == 0;
  int status_fd = atoi(argv[3]);
  long as_mb = atol(argv[4]);
  long file_mb = atol(argv[5]);
  long processes = atol(argv[6]);
  close_fds_but(status_fd);
  if (status_fd >= 0) fcntl(status_fd, F_SETFD, FD_CLOEXEC);
  send_record(status_fd, REC_STARTED, 0);
  struct rlimit none = {0, 0};
  setrlimit(RLIMIT_CORE, &none); // no core file in the run directory
  struct {
    int resource;
    const char *name;
    rlim_t value;
  } limits[] = {
      {RLIMIT_AS, "RLIMIT_AS", (rlim_t)as_mb << 20},
      {RLIMIT_FSIZE, "RLIMIT_FSIZE", (rlim_t)file_mb << 20},
      // This process counts too.
      {RLIMIT_NPROC, "RLIMIT_NPROC", processes > 0 ? (rlim_t)processes + 1 : 0},
  };
  for (const auto &l : limits) {
    if (l.value == 0) continue;
    struct rlimit r = {l.value, l.value};
    if (setrlimit(l.resource, &r) < 0) {
      fprintf(stderr, "kvbox: setrlimit(%s): %s\n", l.name, strerror(errno));
      _exit(1);
    }
  }
  const char *program = argv[8];
  if (probe) {
    // The server's program, as execvp would find it.
    int error = 0;
    if (strchr(program, '/')) {
      if (access(program, X_OK) != 0) error = errno;
    } else {
      error = ENOENT;
      const char *path = getenv("PATH");
      std::string dirs = path ? path : "/usr/bin:/bin";
      for (size_t at = 0; at <= dirs.size() && error;) {
        size_t end = dirs.find(':', at);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(at, end - at) + "/" + program;
        if (end > at && access(candidate.c_str(), X_OK) == 0) error = 0;
        at = end + 1;
      }
    }
    if (error) send_record(status_fd, REC_EXEC_FAILED, error);
    const char *version[] = {kInnerPath, "--version", nullptr};
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execv(kInnerPath, (char **)version);
    send_record(status_fd, REC_EXEC_FAILED, errno);
    _exit(1);
  }
  pid_t server = fork();
  if (server < 0) {
    fprintf(stderr, "kvbox: fork: %s\n", strerror(errno));
    _exit(1);
  }
  if (server == 0) {
    execvp(program, argv + 8);
    int error = errno;
    send_record(status_fd, REC_EXEC_FAILED, error);
    fputs(MSG_FAILED_TO_RUN, stderr);
    fprintf(stderr, "kvbox: cannot run %s in the sandbox: %s\n", program, strerror(error));
    _exit(1);
  }
  // The server's streams are its own: once it closes its output, the
  // judge sees the hang-up.
  close(STDIN_FILENO);
  close(STDOUT_FILENO);
  // Every process whose parent ends inside comes here: each is reaped, so
  // that none is left a zombie to count against RLIMIT_NPROC.
  int status = 0;
  for (;;) {
    int s;
    pid_t pid = waitpid(-1, &s, 0);
    if (pid < 0 && errno == EINTR) continue;
    if (pid < 0) {
      fprintf(stderr, "kvbox: waitpid: %s\n", strerror(errno));
      _exit(1);
    }
    if (pid == server) {
      status = s;
      break;
    }
  }
  send_record(status_fd, REC_STATUS, status);
  // The first process of a PID namespace cannot end by its own signal:
  // its exit code tells bwrap, and kvbox when the status went missing.
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

// ---------------------------------------------------------------- paths

std::string real_path(const std::string &path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf) == nullptr) return "";
  return buf;
}

// True when inner is outer or lies below it.
bool within(const std::string &inner, const std::string &outer) {
  if (outer == "/") return true;
  return inner.compare(0, outer.size(), outer) == 0 &&
         (inner.size() == outer.size() || inner[outer.size()] == '/');
}

size_t depth(const std::string &path) {
  size_t n = 0;
  for (char c : path) n += c == '/';
  return path == "/" ? 0 : n;
}

std::string folder_of(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// True when path is shown in the box anyway, as part of the system.
bool in_system(const std::string &path) {
  for (const char *d : kSystemDirs) {
    std::string real = real_path(d);
    if (!real.empty() && within(path, real)) return true;
  }
  for (const char *e : kSystemEtc)
    if (within(path, e)) return true;
  return false;
}

std::string read_whole(const std::string &path) {
  std::string data;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return data;
  char buf[4096];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data.append(buf, (size_t)n);
  }
  close(fd);
  return data;
}

bool write_whole(const std::string &path, const std::string &data) {
  int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write(fd, data.data(), data.size()) == (ssize_t)data.size();
  return close(fd) == 0 && ok;
}

std::string find_on_path(const std::string &name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
  const char *path = getenv("PATH");
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(at, end - at) + "/" + name;
    if (end > at && access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return "";
}

bool dir_is_empty(const std::string &path) {
  DIR *d = opendir(path.c_str());
  if (d == nullptr) return false;
  bool empty = true;
  while (struct dirent *e = readdir(d))
    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) empty = false;
  closedir(d);
  return empty;
}

// Root of a user namespace (say, a container's) may have no uid 65534 to
// become; it is no root outside, so the server runs as it is.  In the
// first user namespace every uid is mapped.
bool nobody_is_mapped() {
  std::string map = read_whole("/proc/self/uid_map");
  for (size_t at = 0; at < map.size();) {
    size_t end = map.find('\n', at);
    if (end == std::string::npos) end = map.size();
    unsigned long inside = 0, outside = 0, count = 0;
    if (sscanf(map.substr(at, end - at).c_str(), "%lu %lu %lu", &inside, &outside, &count) == 3 &&
        kNobody >= inside && kNobody - inside < count)
      return true;
    at = end + 1;
  }
  return false;
}

bool becomes_nobody() { return getuid() == 0 && nobody_is_mapped(); }

// The run directory must be the server's own: a judge started in a folder
// of the grader's would otherwise hand that folder, and every file in it,
// to the server.  So it must be empty at the first start, which marks it;
// the marked directory, with what the server left in it, is taken again at
// every restart.  True when the directory was empty.
bool claim_run_dir(const std::string &run_dir) {
  std::string mark = run_dir + "/" + kRunMark;
  if (access(mark.c_str(), F_OK) == 0) return false;
  if (!dir_is_empty(run_dir)) {
    say_bench_error("the run directory %s holds files that are not the sandbox's: the server "
                    "could read and change them; give it an empty directory of its own (--dir, "
                    "or start the judge in one)",
                    run_dir.c_str());
    exit(1);
  }
  int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    say_bench_error("cannot mark the run directory: %s: %s", mark.c_str(), strerror(errno));
    exit(1);
  }
  close(fd);
  return true;
}

// When the grader is root, the server runs as nobody: a root-mapped server
// could read every root-owned file that its mode lets its owner read.
bool drop_root(std::string *err) {
  if (!becomes_nobody()) return true;
  if (setgroups(0, nullptr) < 0 || setresgid(kNobody, kNobody, kNobody) < 0 ||
      setresuid(kNobody, kNobody, kNobody) < 0) {
    *err = "cannot become nobody (uid 65534): " + std::string(strerror(errno));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- the memory cgroup

// A memory cgroup of the box's own, made below kvbox's own cgroup where
// kvbox may (root, or a cgroup delegated to the grader): its limit bounds
// all that the kernel charges to the processes inside, files in tmpfs and
// memfds included.  Where none can be made, the file-size limit and the
// tmpfs sizes are what bound memory (docs/sandbox.md).
struct Cgroup {
  std::string dir;    // empty: none
  std::string parent; // where stale ones are looked for
};

// Removes the empty cgroups that earlier boxes left behind (a kvbox killed
// by the judge's restart cannot remove its own): those whose kvbox, named
// by the pid in the name, is gone.  One that another kvbox has made and
// not yet joined is empty too, and must stay; one in use is not empty,
// and rmdir refuses it anyway.
void sweep_cgroups(const std::string &parent) {
  DIR *d = opendir(parent.c_str());
  if (d == nullptr) return;
  while (struct dirent *e = readdir(d)) {
    if (strncmp(e->d_name, "kvbox.", 6) != 0) continue;
    long pid = atol(e->d_name + 6);
    if (pid > 0 && kill((pid_t)pid, 0) != 0 && errno == ESRCH)
      rmdir((parent + "/" + e->d_name).c_str());
  }
  closedir(d);
}

Cgroup make_cgroup(long limit_mb) {
  Cgroup cg;
  std::string self = read_whole("/proc/self/cgroup");
  std::string v1_path, v2_path;
  bool has_v2 = false;
  for (size_t at = 0; at < self.size();) {
    size_t end = self.find('\n', at);
    if (end == std::string::npos) end = self.size();
    std::string line = self.substr(at, end - at);
    at = end + 1;
    size_t c1 = line.find(':'), c2 = c1 == std::string::npos ? c1 : line.find(':', c1 + 1);
    if (c2 == std::string::npos) continue;
    std::string controllers = line.substr(c1 + 1, c2 - c1 - 1), path = line.substr(c2 + 1);
    if (line.compare(0, c1, "0") == 0 && controllers.empty()) {
      v2_path = path;
      has_v2 = true;
    }
    for (size_t k = 0; k <= controllers.size();) {
      size_t comma = controllers.find(',', k);
      if (comma == std::string::npos) comma = controllers.size();
      if (controllers.compare(k, comma - k, "memory") == 0) v1_path = path;
      k = comma + 1;
    }
  }
  std::string limit = std::to_string((limit_mb + kBoxOverheadMb) << 20);
  std::string name = "kvbox." + std::to_string((long)getpid());
  if (!v1_path.empty()) {
    std::string parent = "/sys/fs/cgroup/memory" + (v1_path == "/" ? "" : v1_path);
    if (access((parent + "/memory.limit_in_bytes").c_str(), W_OK) == 0) {
      sweep_cgroups(parent);
      std::string dir = parent + "/" + name;
      if (mkdir(dir.c_str(), 0755) == 0) {
        bool ok = write_whole(dir + "/memory.limit_in_bytes", limit);
        // Without swap accounting a box could still page out to swap.
        if (ok && access((dir + "/memory.memsw.limit_in_bytes").c_str(), F_OK) == 0)
          ok = write_whole(dir + "/memory.memsw.limit_in_bytes", limit);
        if (ok) return {dir, parent};
        rmdir(dir.c_str());
      }
    }
  }
  if (has_v2) {
    for (const char *base : {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}) {
      std::string parent = base + (v2_path == "/" ? "" : v2_path);
      std::string control = read_whole(parent + "/cgroup.subtree_control");
      if (control.find("memory") == std::string::npos) continue;
      sweep_cgroups(parent);
      std::string dir = parent + "/" + name;
      if (mkdir(dir.c_str(), 0755) != 0) continue;
      if (write_whole(dir + "/memory.max", limit) &&
          (access((dir + "/memory.swap.max").c_str(), F_OK) != 0 ||
           write_whole(dir + "/memory.swap.max", "0")))
        return {dir, parent};
      rmdir(dir.c_str());
    }
  }
  return cg;
}

bool join_cgroup(const Cgroup &cg, std::string *err) {
  if (cg.dir.empty()) return true;
  if (write_whole(cg.dir + "/cgroup.procs", std::to_string((long)getpid()))) return true;
  *err = "cannot join the memory cgroup " + cg.dir + ": " + strerror(errno);
  return false;
}

void remove_cgroup(const Cgroup &cg) {
  if (cg.dir.empty()) return;
  // Every process inside has been reaped once bwrap has ended; the
  // kernel may take a moment more to let go of the last one.
  for (int tries = 0; tries < 20 && rmdir(cg.dir.c_str()) != 0 && errno == EBUSY; tries++)
    usleep(1000);
}

// ---------------------------------------------------------------- the box

// A folder or file of the host shown in the box at the same path, bound
// from a descriptor that kvbox opened before it dropped root.
struct Bind {
  std::string path;   // inside the box
  std::string source; // where bwrap finds it
  int fd;
  bool writable;
};

struct Box {
  std::string run_dir;
  std::vector<Bind> binds; // the run directory, the server's folders, kvbox itself
  std::vector<std::string> covers;
  std::vector<std::string> command;
};

std::vector<std::string> bwrap_args(const Options &o, const std::string &bwrap, const Box &box,
                                    bool probe, int status_fd) {
  std::vector<std::string> a = {bwrap,
                                "--unshare-all",
                                "--as-pid-1",
                                "--unshare-user",
                                "--disable-userns",
                                "--die-with-parent",
                                "--new-session",
                                "--cap-drop",
                                "ALL"};
  for (const char *d : kSystemDirs) {
    struct stat st;
    if (lstat(d, &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      char target[PATH_MAX];
      ssize_t n = readlink(d, target, sizeof target - 1);
      if (n > 0) a.insert(a.end(), {"--symlink", std::string(target, (size_t)n), d});
    } else if (S_ISDIR(st.st_mode)) {
      a.insert(a.end(), {"--ro-bind", d, d});
    }
  }
  for (const char *e : kSystemEtc)
    if (access(e, F_OK) == 0) a.insert(a.end(), {"--ro-bind", e, e});
  std::string size = std::to_string(o.memory_mb << 20);
  a.insert(a.end(), {"--dev", "/dev", "--proc", "/proc"});
  for (const char *t : {"/tmp", "/run", "/dev/shm"})
    a.insert(a.end(), {"--perms", "1777", "--size", size, "--tmpfs", t});
  // Outer folders first: one bound below another must come after it, and
  // a covered folder after the folder it lies in.
  struct Mount {
    const Bind *bind; // null: a cover
    std::string path;
  };
  std::vector<Mount> mounts;
  for (const Bind &b : box.binds) mounts.push_back({&b, b.path});
  for (const std::string &c : box.covers) mounts.push_back({nullptr, c});
  std::stable_sort(mounts.begin(), mounts.end(),
                   [](const Mount &x, const Mount &y) { return depth(x.path) < depth(y.path); });
  for (const Mount &m : mounts) {
    if (m.bind) {
      a.insert(a.end(), {m.bind->writable ? "--bind" : "--ro-bind", m.bind->source, m.path});
      continue;
    }
    struct stat st;
    if (stat(m.path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
      a.insert(a.end(), {"--ro-bind", "/dev/null", m.path}); // a single file
    else
      a.insert(a.end(), {"--perms", "0555", "--size", "4096", "--tmpfs", m.path});
  }
  for (const std::string &c : box.covers) {
    struct stat st;
    if (stat(c.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) a.insert(a.end(), {"--remount-ro", c});
  }
  a.insert(a.end(), {"--remount-ro", "/dev", "--chdir", box.run_dir, "--clearenv"});
  const char *path = getenv("PATH");
  a.insert(a.end(), {"--setenv", "PATH", path && *path ? path : "/usr/local/bin:/usr/bin:/bin"});
  a.insert(a.end(), {"--setenv", "HOME", box.run_dir});
  const char *lang = getenv("LANG");
  if (lang && *lang) a.insert(a.end(), {"--setenv", "LANG", lang});
  a.insert(a.end(), {"--", kInnerPath, "--in-box", probe ? "probe" : "run",
                     std::to_string(status_fd), std::to_string(o.memory_given ? o.memory_mb : 0),
                     std::to_string(o.memory_mb), std::to_string(o.max_processes), "--"});
  a.insert(a.end(), box.command.begin(), box.command.end());
  return a;
}

// What became of one box, as its step inside and bwrap told.
struct Outcome {
  bool started = false; // the step inside ran: the box was built
  int exec_errno = 0;   // the server's program could not be run
  bool has_status = false;
  int status = 0;       // the server's wait status
  int bwrap_status = 0; // bwrap's own
  std::string said;     // bwrap's standard error, when captured
  std::string setup;    // why kvbox's child could not start bwrap
};

// Starts bwrap as kvbox's child, in kvbox's process group (the judge's
// server group, which the judge kills at a restart and at the end), joined
// to the box's cgroup and as the servers' uid, and waits for it.  With
// capture, bwrap's standard error is read into the outcome (for --check);
// otherwise it is the server's.
Outcome run_bwrap(const std::vector<std::string> &args, const Cgroup &cg, int status_pipe[2],
                  bool capture, bool quiet) {
  Outcome out;
  int setup[2], err[2] = {-1, -1};
  if (pipe2(setup, O_CLOEXEC) < 0 || (capture && pipe2(err, O_CLOEXEC) < 0)) {
    out.setup = std::string("pipe: ") + strerror(errno);
    return out;
  }
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid < 0) {
    out.setup = std::string("fork: ") + strerror(errno);
    return out;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    if (getppid() != parent) _exit(1); // kvbox is gone already
    std::string why;
    if (!join_cgroup(cg, &why) || !drop_root(&why)) {
      (void)!write(setup[1], why.data(), why.size());
      _exit(1);
    }
    if (capture) dup2(err[1], STDERR_FILENO);
    if (quiet) {
      int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
    }
    fcntl(status_pipe[1], F_SETFD, 0);
    std::vector<char *> v;
    for (const std::string &s : args) v.push_back(const_cast<char *>(s.c_str()));
    v.push_back(nullptr);
    execv(v[0], v.data());
    why = "cannot run " + args[0] + ": " + strerror(errno);
    (void)!write(setup[1], why.data(), why.size());
    _exit(1);
  }
  close(setup[1]);
  close(status_pipe[1]);
  if (capture) {
    close(err[1]);
    char buf[512];
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      out.said.append(buf, (size_t)n);
    }
    close(err[0]);
  }
  while (waitpid(pid, &out.bwrap_status, 0) < 0)
    if (errno != EINTR) break;
  char buf[512];
  ssize_t n;
  while ((n = read(setup[0], buf, sizeof buf)) < 0 && errno == EINTR) {}
  if (n > 0) out.setup.assign(buf, (size_t)n);
  close(setup[0]);
  // The step inside wrote before it ended, and bwrap ends after it.
  Record r;
  while ((n = read(status_pipe[0], &r, sizeof r)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n != (ssize_t)sizeof r) break;
    if (r.kind == REC_STARTED) out.started = true;
    if (r.kind == REC_EXEC_FAILED) out.exec_errno = r.value;
    if (r.kind == REC_STATUS && (WIFEXITED(r.value) || WIFSIGNALED(r.value))) {
      out.has_status = true;
      out.status = r.value;
    }
  }
  close(status_pipe[0]);
  return out;
}

std::string uid_words() {
  return becomes_nobody() ? "uid 65534 (nobody)" : "uid " + std::to_string((unsigned)getuid());
}

// Opens path for a bind before root is dropped.  A folder that the
// servers' uid may not read and search is no use to it: that is said,
// with the folder and the uid, rather than left to fail inside.
bool open_bind(const std::string &path, bool dir, bool writable, std::vector<Bind> *binds,
               std::string *err, bool readable = false) {
  int fd = open(path.c_str(), O_PATH | O_CLOEXEC | (dir ? O_DIRECTORY : 0));
  if (fd < 0) {
    *err = "cannot open " + path + ": " + strerror(errno);
    return false;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    close(fd);
    *err = "cannot stat " + path + ": " + strerror(errno);
    return false;
  }
  // The mode bits as the servers' uid meets them (it has no other groups).
  uid_t uid = becomes_nobody() ? kNobody : getuid();
  gid_t gid = becomes_nobody() ? kNobody : getgid();
  bool in_groups = st.st_gid == gid;
  if (!becomes_nobody()) {
    gid_t groups[256];
    int n = getgroups(256, groups);
    for (int i = 0; i < n; i++) in_groups |= groups[i] == st.st_gid;
  }
  mode_t bits = st.st_uid == uid ? (st.st_mode >> 6) & 7
                : in_groups      ? (st.st_mode >> 3) & 7
                                 : st.st_mode & 7;
  mode_t need = dir ? (writable ? 7 : 5) : readable ? 4 : 1;
  if (uid != 0 && (bits & need) != need) {
    close(fd);
    *err = (dir ? "the folder " : "the file ") + path + " is closed to " + uid_words() +
           ", whom the server runs as: it needs " +
           (dir        ? (writable ? "read, write and search" : "read and search")
            : readable ? "read"
                       : "execute") +
           " permission there (chmod it, or put the server elsewhere)";
    return false;
  }
  binds->push_back({path, path, fd, writable});
  return true;
}

// bwrap, run as the servers' uid, takes each bind's source by its path,
// so a folder under one that uid cannot enter (a clone in a 0700 home or
// mktemp -d folder) would be refused.  When root hands the server to
// nobody, kvbox first takes a mount namespace of its own, mounts a fresh
// tmpfs on /dev/shm there (the host's is untouched, and the box has its
// own), and binds each such source below it, where bwrap can reach it.
// True when nobody (uid and gid 65534, no other groups) may search every
// folder above path, as bwrap running as nobody must to reach it.
bool reachable_by_nobody(const std::string &path) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    struct stat st;
    if (stat(path.substr(0, at).c_str(), &st) != 0) return false;
    mode_t bits = st.st_uid == kNobody   ? st.st_mode >> 6
                  : st.st_gid == kNobody ? st.st_mode >> 3
                                         : st.st_mode;
    if ((bits & 1) == 0) return false;
  }
  return true;
}

bool stage_binds(std::vector<Bind> *binds, std::string *err) {
  if (!becomes_nobody()) return true;
  // A mount namespace costs a copy of the mount table: taken only when
  // some folder is out of bwrap's reach.
  bool needed = false;
  for (const Bind &b : *binds) needed |= !reachable_by_nobody(b.source);
  if (!needed) return true;
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", kStage, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755,size=64k") != 0) {
    *err = std::string("cannot make a mount namespace for the box's folders: ") + strerror(errno);
    return false;
  }
  for (size_t i = 0; i < binds->size(); i++) {
    Bind &b = (*binds)[i];
    if (reachable_by_nobody(b.source)) continue;
    std::string at = std::string(kStage) + "/" + std::to_string(i);
    struct stat st;
    bool dir = fstat(b.fd, &st) == 0 && S_ISDIR(st.st_mode);
    int made =
        dir ? mkdir(at.c_str(), 0755) : open(at.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (!dir && made >= 0) close(made);
    // By its path: a descriptor opened before the unshare names a mount
    // of the other namespace, which cannot be bound here.
    if (made < 0 || mount(b.source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      *err = "cannot stage " + b.source + " for the box: " + strerror(errno);
      return false;
    }
    b.source = at;
  }
  return true;
}

// The directory that --check made, removed however kvbox ends.
char check_dir[] = "/tmp/kvbox-check.XXXXXX";
bool made_check_dir = false;

void remove_check_dir() {
  if (!made_check_dir) return;
  unlink((std::string(check_dir) + "/" + kRunMark).c_str());
  rmdir(check_dir);
}

// --check: each step that a server's start takes, as the servers' uid,
// named when it fails.
int check(const Options &o, const std::string &bwrap, const Box &box, const Cgroup &cg) {
  auto fail = [](const char *step, const std::string &why, bool hint) {
    fprintf(stderr, "kvbox: the sandbox cannot be set up: %s: %s\n", step, why.c_str());
    if (hint) fputs(kEnableHint, stderr);
    return kExitBroken;
  };
  // User namespaces, as the servers' uid.
  pid_t pid = fork();
  if (pid == 0) {
    std::string why;
    if (!drop_root(&why)) _exit(2);
    _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
  }
  int st = 0;
  while (pid > 0 && waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
  if (pid < 0 || !WIFEXITED(st) || WEXITSTATUS(st) != 0)
    return fail("user namespaces", uid_words() + " cannot make a user namespace", true);
  int status_pipe[2];
  if (pipe2(status_pipe, O_CLOEXEC | O_NONBLOCK) < 0) return fail("pipe", strerror(errno), false);
  bool with_server = o.server_at >= 0;
  Outcome out =
      run_bwrap(bwrap_args(o, bwrap, box, true, status_pipe[1]), cg, status_pipe, true, true);
  if (!out.setup.empty()) return fail("starting bwrap", out.setup, false);
  std::string said = out.said;
  while (!said.empty() && said.back() == '\n') said.pop_back();
  if (!out.started)
    return fail("bwrap could not build the box (a mount refused, or no namespaces)",
                said.empty() ? "bwrap failed" : said, true);
  if (out.exec_errno != 0)
    return fail(with_server ? "the server's program" : "the program inside",
                box.command[0] + " cannot be run in the box as " + uid_words() + ": " +
                    strerror(out.exec_errno),
                false);
  if (!WIFEXITED(out.bwrap_status) || WEXITSTATUS(out.bwrap_status) != 0)
    return fail("the program inside",
                "kvbox --version failed in the box as " + uid_words() +
                    (said.empty() ? "" : ": " + said),
                false);
  puts("kvbox: the sandbox works");
  printf("kvbox: memory bound: %s\n",
         cg.dir.empty() ? "file sizes and tmpfs sizes (no memory cgroup can be made here)"
                        : "a memory cgroup");
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1 && strcmp(argv[1], "--in-box") == 0) in_box(argc, argv);
  // kvbox ends with whoever started it (the judge), and so does the box.
  prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
  Options o = parse_options(argc, argv);
  if (!o.report.empty()) {
    report_fd = open(o.report.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (report_fd < 0) {
      fprintf(stderr, "kvbox: --report %s: %s\n", o.report.c_str(), strerror(errno));
      return 1;
    }
  }

  std::string bwrap = find_on_path(o.bwrap.empty() ? "bwrap" : o.bwrap);
  if (bwrap.empty()) {
    say_bench_error("bwrap (bubblewrap) not found%s%s: install it (`apt-get install bubblewrap`, "
                    "or `make deps`); kvbox never runs a server unsandboxed",
                    o.bwrap.empty() ? " on PATH" : " at ", o.bwrap.c_str());
    return o.check ? kExitUnavailable : 1;
  }
  char self_buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self_buf, sizeof self_buf - 1);
  if (n <= 0) {
    say_bench_error("readlink(/proc/self/exe): %s", strerror(errno));
    return 1;
  }
  std::string self(self_buf, (size_t)n);
  int fail_code = o.check ? kExitBroken : 1;

  // --check builds its sandbox around a fresh directory of its own.
  if (o.check && o.dir.empty()) {
    if (mkdtemp(check_dir) == nullptr) {
      fprintf(stderr, "kvbox: mkdtemp(%s): %s\n", check_dir, strerror(errno));
      return kExitBroken;
    }
    made_check_dir = true;
    atexit(remove_check_dir);
    o.dir = check_dir;
  }
  Box box;
  box.run_dir = real_path(o.dir.empty() ? "." : o.dir);
  const std::string &run_dir = box.run_dir;
  struct stat st;
  if (run_dir.empty() || stat(run_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    say_bench_error("the run directory %s is not a directory", o.dir.empty() ? "." : o.dir.c_str());
    return fail_code;
  }
  if (run_dir == "/" || run_dir == "/tmp" || in_system(run_dir)) {
    say_bench_error("the run directory may not be %s: give the server a directory of its own",
                    run_dir.c_str());
    return fail_code;
  }

  std::vector<std::string> hidden;
  for (const std::string &h : o.hide) {
    std::string p = real_path(h);
    if (p.empty()) {
      say_bench_error("--hide %s: %s", h.c_str(), strerror(errno));
      return 1;
    }
    // A covered folder above or below the run directory is fine; the run
    // directory itself cannot be both covered and writable.
    if (p == "/" || p == run_dir) {
      say_bench_error("%s is to be hidden and is the run directory (or /): the server could read "
                      "it; run the judge in a directory of its own, or give --dir one",
                      p.c_str());
      return 1;
    }
    hidden.push_back(p);
  }

  if (o.check && o.server_at < 0) {
    box.command = {kInnerPath, "--version"};
  } else {
    for (int i = o.server_at; i < argc; i++) box.command.push_back(argv[i]);
  }
  // What the server needs besides the system's folders: its program's
  // folder, and each file named by an absolute argument (a script given to
  // python3, a helper binary), shown read-only at their real paths.  A
  // program in a hidden folder could not be found inside; kvbox says so.
  std::vector<std::string> folders, files;
  for (size_t i = 0; !(o.check && o.server_at < 0) && i < box.command.size(); i++) {
    std::string word = box.command[i];
    if (i == 0 && word.find('/') == std::string::npos) {
      word = find_on_path(word);
      if (word.empty()) continue; // not found: the step inside says so
    } else if (word.empty() || word[0] != '/') {
      if (i != 0) continue;
    }
    std::string real = real_path(word);
    struct stat fs;
    if (real.empty() || stat(real.c_str(), &fs) != 0 || !S_ISREG(fs.st_mode) ||
        within(real, run_dir) || in_system(real))
      continue;
    const std::string *cover = nullptr;
    for (const std::string &c : hidden)
      if (within(real, c)) cover = &c;
    if (cover != nullptr && i == 0) {
      say_bench_error("%s lies in %s, which the sandbox covers (a --hide PATH): the server could "
                      "not see it there; put it elsewhere",
                      box.command[i].c_str(), cover->c_str());
      return fail_code;
    }
    if (cover != nullptr) continue;
    box.command[i] = real;
    if (i != 0) {
      // A file named by an argument is shown by itself: its folder may
      // hold anything (a build tree, the cases).
      if (std::find(files.begin(), files.end(), real) == files.end()) files.push_back(real);
      continue;
    }
    std::string dir = folder_of(real);
    if (dir == "/" || dir == "/tmp" || depth(dir) < 2) {
      say_bench_error("%s lies in %s itself, whose whole content the box would have to show: put "
                      "the server in a folder of its own",
                      box.command[i].c_str(), dir.c_str());
      return fail_code;
    }
    folders.push_back(dir);
  }
  // A hidden path is covered only where it lies in a folder the box shows.
  for (const std::string &h : hidden)
    for (const std::string &f : folders)
      if (within(h, f) && std::find(box.covers.begin(), box.covers.end(), h) == box.covers.end())
        box.covers.push_back(h);

  bool fresh = claim_run_dir(run_dir);
  // A fresh run directory of root's (kvsuite's, say) is handed to nobody.
  if (fresh && becomes_nobody() && stat(run_dir.c_str(), &st) == 0 && st.st_uid == 0 &&
      chown(run_dir.c_str(), kNobody, kNobody) < 0) {
    say_bench_error("chown(%s): %s", run_dir.c_str(), strerror(errno));
    return fail_code;
  }
  close_fds_but(report_fd);
  std::string why;
  if (!open_bind(run_dir, true, true, &box.binds, &why) ||
      !open_bind(self, false, false, &box.binds, &why)) {
    say_bench_error("%s", why.c_str());
    return fail_code;
  }
  box.binds.back().path = kInnerPath;
  for (const std::string &f : folders)
    if (!open_bind(f, true, false, &box.binds, &why)) {
      say_bench_error("%s", why.c_str());
      return fail_code;
    }
  for (const std::string &f : files)
    if (!open_bind(f, false, false, &box.binds, &why, true)) {
      say_bench_error("%s", why.c_str());
      return fail_code;
    }
  if (!stage_binds(&box.binds, &why)) {
    say_bench_error("%s", why.c_str());
    return fail_code;
  }

  Cgroup cg = make_cgroup(o.memory_mb);
  int code;
  if (o.check) {
    code = check(o, bwrap, box, cg);
    remove_cgroup(cg);
    return code;
  }
  // The status descriptor: its read end stays with kvbox, its write end
  // goes to the step inside (and nowhere else: close-on-exec elsewhere).
  int status_pipe[2];
  if (pipe2(status_pipe, O_CLOEXEC | O_NONBLOCK) < 0) {
    say_bench_error("pipe: %s", strerror(errno));
    return 1;
  }
  Outcome out =
      run_bwrap(bwrap_args(o, bwrap, box, false, status_pipe[1]), cg, status_pipe, false, false);
  remove_cgroup(cg);
  if (!out.setup.empty()) {
    say_bench_error("the sandbox could not be started: %s", out.setup.c_str());
    return 1;
  }
  if (!out.started) {
    say_bench_error("bwrap could not build the sandbox (%s, exit status %d): its reason is on "
                    "standard error above; `kvbox --check -- SERVER` names the failing step",
                    uid_words().c_str(),
                    WIFEXITED(out.bwrap_status) ? WEXITSTATUS(out.bwrap_status) : -1);
    return 1;
  }
  if (out.exec_errno != 0) {
    say_bench_error("%s cannot be run in the sandbox as %s: %s", box.command[0].c_str(),
                    uid_words().c_str(), strerror(out.exec_errno));
    return 1;
  }
  if (out.has_status) end_as(out.status);
  end_as(out.bwrap_status);
}
