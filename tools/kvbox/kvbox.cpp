// kvbox -- runs one server under test inside a bubblewrap sandbox.
//
//   judge CASE.w CASE.a kvbox [--memory MB] [--max-processes N] [--dir DIR]
//         [--hide PATH]... -- SERVER [ARGS...]
//
// The judge starts kvbox as its server, at every start and restart, and
// appends the mode flag as usual.  kvbox starts bwrap as its child, in its
// own process group (the judge's server group), so the judge's kill of
// that group reaches both; bwrap also dies with kvbox, and the sandbox's
// first process dies with bwrap, taking everything inside along.  That
// first process is kvbox once more (as --in-box): it sets the limits that
// must be set within the sandbox's user namespace, starts the server,
// waits for it and sends its wait status out to kvbox, which then ends the
// same way.  So the judge's crash report shows the server's own exit code
// or signal, and, since each process reaps its child before it ends, the
// server's peak RSS.
//
// The judge's workload and answer files are found from the judge's own
// command line (kvbox's parent), and their folders are covered, as are /tmp
// and every --hide PATH.  docs/sandbox.md has the threat model.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <string>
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
// Marks a run directory as the sandbox's own: made at the first start, in
// an empty directory, and found again at every restart.
const char kRunMark[] = ".kvbox-run";
// The uid and gid that servers run as when the grader is root.
const uid_t kNobody = 65534;
// Exit statuses of --check.
const int kExitUnavailable = 3; // no bwrap
const int kExitBroken = 4;      // bwrap is there but cannot build the sandbox

const char kEnableHint[] =
    "kvbox: the sandbox needs unprivileged user namespaces: `sysctl user.max_user_namespaces` "
    "must be above 0, `sysctl kernel.unprivileged_userns_clone=1` where the kernel has it, "
    "`sysctl kernel.apparmor_restrict_unprivileged_userns=0` where AppArmor restricts them; "
    "in a container, run it with user namespaces allowed (for Docker: "
    "--security-opt seccomp=unconfined or a profile that allows clone with CLONE_NEWUSER)\n";

struct Options {
  long memory_mb = 0;     // 0: no limit
  long max_processes = 0; // 0: no limit
  std::string dir;        // the run directory; the current one by default
  std::vector<std::string> hide;
  std::string bwrap; // bwrap's path; found on PATH by default
  bool check = false;
  int server_at = -1; // index in argv of SERVER
};

void usage(FILE *f) {
  fputs("Usage: kvbox [options] -- SERVER [ARGS...]\n"
        "Runs SERVER ARGS... inside a bubblewrap sandbox; the judge starts kvbox as\n"
        "its server:  judge CASE.w CASE.a kvbox [options] -- SERVER [ARGS...]\n"
        "The server sees the file system read-only, except its run directory; the\n"
        "folders of the judge's workload and answer file, /tmp and every --hide\n"
        "PATH are empty; it has its own PID, IPC, UTS and network namespaces\n"
        "(loopback only) and no capabilities.\n"
        "\n"
        "  --memory MB          address-space limit of every process inside (RLIMIT_AS)\n"
        "  --max-processes N    at most N processes and threads inside, the server\n"
        "                       included (RLIMIT_NPROC, counted in the sandbox's own\n"
        "                       user namespace)\n"
        "  --dir DIR            the run directory, the one place the server may\n"
        "                       write; empty at the first start, which marks it\n"
        "                       for the restarts (default: the current directory)\n"
        "  --hide PATH          also cover PATH (a folder or a file); repeatable\n"
        "  --bwrap PATH         the bwrap program (default: bwrap on PATH)\n"
        "  --check              build a sandbox once and report whether it works\n"
        "  --help, --version\n"
        "\n"
        "When run by root, the server runs as nobody (uid 65534); a fresh run\n"
        "directory is handed to that user.\n"
        "Exit status of --check: 0 when the sandbox works, 3 when bwrap is missing,\n"
        "4 when it cannot build the sandbox; 2 on a usage error.\n",
        f);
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
    } else if (a == "--max-processes") {
      o.max_processes = parse_count("--max-processes", value("--max-processes"), 1L << 20);
    } else if (a == "--dir") {
      o.dir = value("--dir");
    } else if (a == "--hide") {
      o.hide.push_back(value("--hide"));
    } else if (a == "--bwrap") {
      o.bwrap = value("--bwrap");
    } else if (a == "--check") {
      o.check = true;
    } else {
      usage_error("unknown option", argv[i]);
    }
  }
  if (!o.check) {
    if (i >= argc) usage_error("no server command given after --");
    o.server_at = i;
  }
  return o;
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

// kvbox --in-box STATUS_FD MEMORY_MB MAX_PROCESSES -- SERVER ARGS...: the
// sandbox's command and the first process of its PID namespace (bwrap's
// --as-pid-1), so that RLIMIT_NPROC is set inside the new user namespace
// and counts only the processes there.  It starts the server as its child
// and waits for it, so that the server's peak RSS is carried up to kvbox
// outside, and writes the server's wait status to STATUS_FD, which kvbox
// holds outside.  As the namespace's first process it ignores every signal
// from inside, and it is not dumpable, so the server can neither trace it
// nor open its descriptors through /proc: the status cannot be forged.
// When it ends, so does every process inside.
[[noreturn]] void in_box(int argc, char **argv) {
  if (argc < 7 || strcmp(argv[5], "--") != 0)
    usage_error("--in-box is kvbox's own step inside the sandbox");
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  int status_fd = atoi(argv[2]);
  long memory_mb = atol(argv[3]);
  long processes = atol(argv[4]);
  if (status_fd >= 0) fcntl(status_fd, F_SETFD, FD_CLOEXEC);
  struct rlimit none = {0, 0};
  setrlimit(RLIMIT_CORE, &none); // no core file in the run directory
  if (memory_mb > 0) {
    rlim_t bytes = (rlim_t)memory_mb << 20;
    struct rlimit as = {bytes, bytes};
    if (setrlimit(RLIMIT_AS, &as) < 0) {
      fprintf(stderr, "kvbox: setrlimit(RLIMIT_AS): %s\n", strerror(errno));
      _exit(1);
    }
  }
  if (processes > 0) {
    // This process counts too.
    struct rlimit np = {(rlim_t)processes + 1, (rlim_t)processes + 1};
    if (setrlimit(RLIMIT_NPROC, &np) < 0) {
      fprintf(stderr, "kvbox: setrlimit(RLIMIT_NPROC): %s\n", strerror(errno));
      _exit(1);
    }
  }
  pid_t server = fork();
  if (server < 0) {
    fprintf(stderr, "kvbox: fork: %s\n", strerror(errno));
    _exit(1);
  }
  if (server == 0) {
    execvp(argv[6], argv + 6);
    int error = errno;
    fputs(MSG_FAILED_TO_RUN, stderr);
    fprintf(stderr, "kvbox: cannot run %s in the sandbox: %s\n", argv[6], strerror(error));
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
  if (status_fd >= 0)
    while (write(status_fd, &status, sizeof status) < 0 && errno == EINTR) {}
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
  return inner.compare(0, outer.size(), outer) == 0 &&
         (inner.size() == outer.size() || inner[outer.size()] == '/');
}

size_t depth(const std::string &path) {
  size_t n = 0;
  for (char c : path) n += c == '/';
  return path == "/" ? 0 : n;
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

// The folders of the judge's workload and answer files: its first two
// arguments, taken against its working directory.  A parent that is not
// the judge gives paths that name no file, and adds nothing.
std::vector<std::string> judge_case_folders() {
  std::vector<std::string> folders;
  std::string proc = "/proc/" + std::to_string((long)getppid());
  std::string cmdline = read_whole(proc + "/cmdline");
  std::vector<std::string> args;
  for (size_t at = 0; at < cmdline.size() && args.size() < 3;) {
    size_t end = cmdline.find('\0', at);
    if (end == std::string::npos) end = cmdline.size();
    args.push_back(cmdline.substr(at, end - at));
    at = end + 1;
  }
  char cwd[PATH_MAX];
  ssize_t n = readlink((proc + "/cwd").c_str(), cwd, sizeof cwd - 1);
  std::string base = n > 0 ? std::string(cwd, (size_t)n) : ".";
  for (size_t k = 1; k < args.size(); k++) {
    std::string p = args[k];
    if (p.empty()) continue;
    if (p[0] != '/') p = base + "/" + p;
    struct stat st;
    std::string file = real_path(p);
    if (file.empty() || stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    folders.push_back(file.substr(0, file.rfind('/')).empty() ? "/"
                                                              : file.substr(0, file.rfind('/')));
  }
  return folders;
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

// Closes every descriptor above 2, so that nothing kvbox's caller left open
// reaches the server.
void close_extra_fds() {
#ifdef SYS_close_range
  if (syscall(SYS_close_range, 3u, ~0u, 0u) == 0) return;
#endif
  for (int fd = 3; fd < 1024; fd++) close(fd);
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

// The run directory must be the server's own: a judge started in a folder
// of the grader's would otherwise hand that folder, and every file in it,
// to the server.  So it must be empty at the first start, which marks it;
// the marked directory, with what the server left in it, is taken again at
// every restart.  True when the directory was empty.
bool claim_run_dir(const std::string &run_dir) {
  std::string mark = run_dir + "/" + kRunMark;
  if (access(mark.c_str(), F_OK) == 0) return false;
  if (!dir_is_empty(run_dir)) {
    fprintf(
        stderr,
        "kvbox: the run directory %s holds files that are not the sandbox's: the server could read "
        "and "
        "change them; give it an empty directory of its own (--dir, or start the judge in one)\n",
        run_dir.c_str());
    exit(1);
  }
  int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    fprintf(stderr, "kvbox: cannot mark the run directory: %s: %s\n", mark.c_str(),
            strerror(errno));
    exit(1);
  }
  close(fd);
  return true;
}

// When the grader is root, the server runs as nobody: a root-mapped server
// could read every root-owned file that its mode lets its owner read.  A
// fresh run directory of root's (kvsuite's, say) is handed to nobody.
void drop_root(const std::string &run_dir, bool fresh) {
  if (getuid() != 0 || !nobody_is_mapped()) return;
  struct stat st;
  if (fresh && stat(run_dir.c_str(), &st) == 0 && st.st_uid == 0) {
    if (chown(run_dir.c_str(), kNobody, kNobody) < 0) {
      fprintf(stderr, "kvbox: chown(%s): %s\n", run_dir.c_str(), strerror(errno));
      exit(1);
    }
  }
  if (setgroups(0, nullptr) < 0 || setresgid(kNobody, kNobody, kNobody) < 0 ||
      setresuid(kNobody, kNobody, kNobody) < 0) {
    fprintf(stderr, "kvbox: cannot become nobody (uid %u): %s\n", (unsigned)kNobody,
            strerror(errno));
    exit(1);
  }
  if (access(run_dir.c_str(), W_OK | X_OK) != 0) {
    fprintf(
        stderr,
        "kvbox: the run directory %s is not writable by nobody (uid %u), whom the server runs as "
        "when the grader is root; give --dir an empty directory\n",
        run_dir.c_str(), (unsigned)kNobody);
    exit(1);
  }
}

struct Mount {
  enum Kind { COVER, RUN_DIR, PROGRAM_DIR } kind; // an empty read-only tmpfs, or a bind
  std::string path;
};

std::vector<std::string> bwrap_args(const Options &o, const std::string &bwrap,
                                    const std::string &self, const std::string &run_dir,
                                    const std::vector<std::string> &program_dirs,
                                    const std::vector<std::string> &hidden,
                                    const std::vector<std::string> &command, int status_fd) {
  std::vector<std::string> a = {bwrap,
                                "--unshare-all",
                                "--as-pid-1",
                                "--unshare-user",
                                "--disable-userns",
                                "--die-with-parent",
                                "--new-session",
                                "--cap-drop",
                                "ALL",
                                "--ro-bind",
                                "/",
                                "/",
                                "--dev",
                                "/dev",
                                "--proc",
                                "/proc"};
  // Outer folders first: a covered folder above the run directory must
  // be in place before the run directory is bound into it, and one below
  // it must come after.
  std::vector<Mount> mounts = {{Mount::COVER, "/tmp"}, {Mount::RUN_DIR, run_dir}};
  for (const std::string &d : program_dirs) mounts.push_back({Mount::PROGRAM_DIR, d});
  for (const std::string &h : hidden) mounts.push_back({Mount::COVER, h});
  std::stable_sort(mounts.begin(), mounts.end(),
                   [](const Mount &x, const Mount &y) { return depth(x.path) < depth(y.path); });
  std::vector<std::string> covered;
  for (const Mount &m : mounts) {
    if (m.kind == Mount::RUN_DIR) {
      a.insert(a.end(), {"--bind", m.path, m.path});
      continue;
    }
    if (m.kind == Mount::PROGRAM_DIR) {
      a.insert(a.end(), {"--ro-bind", m.path, m.path});
      continue;
    }
    bool dup = false;
    for (const std::string &c : covered) dup |= c == m.path;
    if (dup) continue;
    covered.push_back(m.path);
    struct stat st;
    if (stat(m.path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
      a.insert(a.end(), {"--ro-bind", "/dev/null", m.path}); // a single file
    else
      a.insert(a.end(), {"--tmpfs", m.path});
  }
  a.insert(a.end(), {"--ro-bind", self, kInnerPath});
  for (const std::string &c : covered) {
    struct stat st;
    if (stat(c.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) a.insert(a.end(), {"--remount-ro", c});
  }
  a.insert(a.end(), {"--remount-ro", "/dev", "--chdir", run_dir, "--clearenv"});
  const char *path = getenv("PATH");
  a.insert(a.end(), {"--setenv", "PATH", path && *path ? path : "/usr/local/bin:/usr/bin:/bin"});
  a.insert(a.end(), {"--setenv", "HOME", run_dir});
  const char *lang = getenv("LANG");
  if (lang && *lang) a.insert(a.end(), {"--setenv", "LANG", lang});
  a.insert(a.end(), {"--", kInnerPath, "--in-box", std::to_string(status_fd),
                     std::to_string(o.memory_mb), std::to_string(o.max_processes), "--"});
  a.insert(a.end(), command.begin(), command.end());
  return a;
}

[[noreturn]] void exec_args(const std::vector<std::string> &args) {
  std::vector<char *> v;
  for (const std::string &s : args) v.push_back(const_cast<char *>(s.c_str()));
  v.push_back(nullptr);
  execv(v[0], v.data());
  fprintf(stderr, "kvbox: cannot run %s: %s\n", v[0], strerror(errno));
  _exit(1);
}

// Runs bwrap as kvbox's child, in kvbox's process group (the judge's
// server group, which the judge kills at a restart and at the end), waits
// for it, and ends the way the server ended, as the step inside reported
// it; when no status came (bwrap could not build the sandbox, say), the
// way bwrap ended.  bwrap dies with kvbox, and the sandbox with bwrap.
[[noreturn]] void run_boxed(const std::vector<std::string> &args, const int status_pipe[2]) {
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid < 0) {
    fprintf(stderr, "kvbox: fork: %s\n", strerror(errno));
    _exit(1);
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    if (getppid() != parent) _exit(1); // kvbox is gone already
    fcntl(status_pipe[1], F_SETFD, 0);
    exec_args(args);
  }
  close(status_pipe[1]);
  // The server's streams are its own: once it closes its output, the
  // judge sees the hang-up.
  close(STDIN_FILENO);
  close(STDOUT_FILENO);
  int bwrap_status = 0;
  while (waitpid(pid, &bwrap_status, 0) < 0) {
    if (errno != EINTR) {
      fprintf(stderr, "kvbox: waitpid: %s\n", strerror(errno));
      _exit(1);
    }
  }
  // The step inside wrote before it ended, and bwrap ends after it.
  int status = 0;
  ssize_t n;
  while ((n = read(status_pipe[0], &status, sizeof status)) < 0 && errno == EINTR) {}
  if (n == (ssize_t)sizeof status && (WIFEXITED(status) || WIFSIGNALED(status))) end_as(status);
  end_as(bwrap_status);
}

// Builds one sandbox around kvbox's own --in-box step and /bin/true-like
// exit; reports bwrap's own words when it fails.
int check(const std::vector<std::string> &args, const std::string &run_dir, bool fresh) {
  int err[2];
  if (pipe(err) < 0) {
    perror("kvbox: pipe");
    return kExitBroken;
  }
  pid_t pid = fork();
  if (pid < 0) {
    perror("kvbox: fork");
    return kExitBroken;
  }
  if (pid == 0) {
    close(err[0]);
    dup2(err[1], 2);
    drop_root(run_dir, fresh);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    exec_args(args);
  }
  close(err[1]);
  std::string said;
  char buf[512];
  for (ssize_t n; (n = read(err[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    said.append(buf, (size_t)n);
  }
  close(err[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    puts("kvbox: the sandbox works");
    return 0;
  }
  fprintf(stderr, "kvbox: the sandbox cannot be set up: %s",
          said.empty() ? "bwrap failed\n" : said.c_str());
  if (said.empty() || said.back() != '\n') fputc('\n', stderr);
  fputs(kEnableHint, stderr);
  return kExitBroken;
}

// The directory that --check made, removed however kvbox ends.
char check_dir[] = "/tmp/kvbox-check.XXXXXX";
bool made_check_dir = false;

void remove_check_dir() {
  if (!made_check_dir) return;
  unlink((std::string(check_dir) + "/" + kRunMark).c_str());
  rmdir(check_dir);
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1 && strcmp(argv[1], "--in-box") == 0) in_box(argc, argv);
  Options o = parse_options(argc, argv);

  std::string bwrap = find_on_path(o.bwrap.empty() ? "bwrap" : o.bwrap);
  if (bwrap.empty()) {
    fprintf(stderr,
            "kvbox: bwrap (bubblewrap) not found%s%s: install it (`apt-get install bubblewrap`, or "
            "`make deps`); kvbox never runs a server unsandboxed\n",
            o.bwrap.empty() ? " on PATH" : " at ", o.bwrap.c_str());
    return o.check ? kExitUnavailable : 1;
  }
  char self_buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self_buf, sizeof self_buf - 1);
  if (n <= 0) {
    fprintf(stderr, "kvbox: readlink(/proc/self/exe): %s\n", strerror(errno));
    return 1;
  }
  std::string self(self_buf, (size_t)n);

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
  std::string run_dir = real_path(o.dir.empty() ? "." : o.dir);
  struct stat st;
  if (run_dir.empty() || stat(run_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    fprintf(stderr, "kvbox: the run directory %s is not a directory\n",
            o.dir.empty() ? "." : o.dir.c_str());
    return o.check ? kExitBroken : 1;
  }
  if (run_dir == "/" || run_dir == "/tmp") {
    fprintf(stderr,
            "kvbox: the run directory may not be %s: give the server a directory of its own\n",
            run_dir.c_str());
    return o.check ? kExitBroken : 1;
  }

  std::vector<std::string> hidden;
  std::vector<std::string> wanted = o.hide;
  if (!o.check)
    for (const std::string &f : judge_case_folders()) wanted.push_back(f);
  for (const std::string &h : wanted) {
    std::string p = real_path(h);
    if (p.empty()) {
      if (std::find(o.hide.begin(), o.hide.end(), h) != o.hide.end()) {
        fprintf(stderr, "kvbox: --hide %s: %s\n", h.c_str(), strerror(errno));
        return 1;
      }
      continue;
    }
    // A covered folder above or below the run directory is fine; the
    // run directory itself cannot be both covered and writable.
    if (p == "/" || p == run_dir) {
      fprintf(
          stderr,
          "kvbox: %s holds the case files and is the run directory (or /): the server could read "
          "them; run the judge in a directory of its own, or give --dir one\n",
          p.c_str());
      return 1;
    }
    hidden.push_back(p);
  }

  bool fresh = claim_run_dir(run_dir);
  if (!o.check) drop_root(run_dir, fresh);
  // A folder that the server's user cannot enter is closed to it anyway,
  // and bwrap, running as that user, could not cover it.
  std::vector<std::string> reachable;
  for (const std::string &h : hidden)
    if (access(h.c_str(), F_OK) == 0) reachable.push_back(h);

  std::vector<std::string> command;
  if (o.check) {
    command = {kInnerPath, "--version"};
  } else {
    for (int i = o.server_at; i < argc; i++) command.push_back(argv[i]);
  }
  // A server program in a covered folder would only be "not found"
  // inside; say why instead.  (Its arguments may name covered paths on
  // purpose, so only the program itself is refused.)  Covering /tmp is
  // meant to hide other runs' files, not the server: a program, or a file
  // named by an absolute argument (a script, a helper binary), that lies
  // under /tmp outside every hidden folder gets its folder back read-only,
  // and is named by its real path, since the folders on the way to it are
  // not there inside.
  std::vector<std::string> program_dirs;
  for (size_t i = 0; !o.check && i < command.size(); i++) {
    const std::string &word = command[i];
    if (i == 0 ? word.find('/') == std::string::npos : word.empty() || word[0] != '/') continue;
    std::string real = real_path(word);
    struct stat st;
    if (real.empty() || stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        within(real, run_dir))
      continue;
    const std::string *cover = nullptr;
    for (const std::string &c : reachable)
      if (within(real, c)) cover = &c;
    if (cover != nullptr && i == 0) {
      fprintf(stderr,
              "kvbox: %s lies in %s, which the sandbox covers (the case files' folder or a "
              "--hide PATH): the server could not see it there; put it elsewhere\n",
              word.c_str(), cover->c_str());
      return 1;
    }
    if (cover != nullptr || !within(real, "/tmp")) continue;
    std::string dir = real.substr(0, real.rfind('/'));
    if (dir == "/tmp") {
      if (i != 0) continue;
      fprintf(stderr,
              "kvbox: %s lies in /tmp itself, which the sandbox covers: the server could not "
              "see it there; put it in a folder of its own\n",
              word.c_str());
      return 1;
    }
    if (std::find(program_dirs.begin(), program_dirs.end(), dir) == program_dirs.end())
      program_dirs.push_back(dir);
    command[i] = real;
  }
  close_extra_fds();
  if (o.check) {
    return check(bwrap_args(o, bwrap, self, run_dir, program_dirs, reachable, command, -1), run_dir,
                 fresh);
  }
  // The status descriptor: its read end stays with kvbox, its write end
  // goes to the step inside (and nowhere else: close-on-exec elsewhere).
  int status_pipe[2];
  if (pipe2(status_pipe, O_CLOEXEC | O_NONBLOCK) < 0) {
    fprintf(stderr, "kvbox: pipe: %s\n", strerror(errno));
    return 1;
  }
  run_boxed(bwrap_args(o, bwrap, self, run_dir, program_dirs, reachable, command, status_pipe[1]),
            status_pipe);
}
