// sync_test.cpp -- KVSERVER_SYNC=1: no answer leaves before the sync that covers it.
//
// The server runs under ptrace, and every system call it makes on the
// files of its folder, on the folder itself and on its standard output is
// followed in order.  What a power cut keeps is what was synced: a file's
// bytes at its last fdatasync or fsync, and a change of name (a create,
// rename, unlink or truncation) once the folder has been synced since.
// So at every write to standard output, every open file of the folder must
// be clean and the folder synced since its last change of name; a file
// must be synced before it is renamed; and no file is closed with bytes
// the disk may not hold.  The verdict rests on the order of the calls
// alone, never on timing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kv_protocol.h"
#include "server_harness.h"
#include "test_util.h"

namespace {

const char DATA[] = "kv-ox.dat";

// What the trace of one run found.
struct SyncTrace {
  int status = -1;                     // the server's wait status
  unsigned long answers = 0;           // response lines written
  unsigned long file_syncs = 0;        // fdatasync or fsync of a file of the folder
  unsigned long dir_syncs = 0;         // fsync of the folder
  std::vector<std::string> violations; // the order broken, first ones only
};

// One traced server, from its first system call to its exit.
class Tracer {
public:
  Tracer(pid_t pid, const std::string &dir) : pid_(pid), dir_(real(dir)) {}

  SyncTrace run() {
    int st;
    if (waitpid(pid_, &st, 0) != pid_ || !WIFSTOPPED(st)) {
      ADD_FAILURE() << "traced child did not stop";
      return trace_;
    }
    ptrace(PTRACE_SETOPTIONS, pid_, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC);
    int sig = 0;
    for (;;) {
      if (ptrace(PTRACE_SYSCALL, pid_, nullptr, sig) != 0) break;
      sig = 0;
      if (waitpid(pid_, &st, 0) != pid_) break;
      if (WIFEXITED(st) || WIFSIGNALED(st)) {
        trace_.status = st;
        break;
      }
      if (!WIFSTOPPED(st)) continue;
      int s = WSTOPSIG(st);
      if (s == (SIGTRAP | 0x80))
        on_syscall_stop();
      else if (s != SIGTRAP)
        sig = s; // a signal for the server, not a stop of the tracer's own
    }
    return trace_;
  }

private:
  static std::string real(const std::string &path) {
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? buf : path;
  }

  // The path that fd of the server names now ("" when it has none).
  std::string fd_path(long fd) const {
    char link[64], buf[PATH_MAX];
    snprintf(link, sizeof link, "/proc/%d/fd/%ld", pid_, fd);
    ssize_t n = readlink(link, buf, sizeof buf - 1);
    return n < 0 ? "" : std::string(buf, static_cast<size_t>(n));
  }

  // A zero-terminated string of the server's memory, made absolute
  // against its working directory, which is the folder.
  std::string path_at(uint64_t addr) const {
    char buf[PATH_MAX];
    struct iovec local = {buf, sizeof buf - 1}, remote = {reinterpret_cast<void *>(addr), sizeof buf - 1};
    ssize_t n = process_vm_readv(pid_, &local, 1, &remote, 1, 0);
    if (n <= 0) return "";
    buf[n] = 0;
    std::string p(buf, strnlen(buf, static_cast<size_t>(n)));
    return p.empty() || p[0] == '/' ? p : dir_ + "/" + p;
  }

  bool in_folder(const std::string &path) const {
    return path.size() > dir_.size() + 1 && path.compare(0, dir_.size() + 1, dir_ + "/") == 0 &&
           path.find('/', dir_.size() + 1) == std::string::npos;
  }

  void violation(const std::string &what) {
    if (trace_.violations.size() < 5) trace_.violations.push_back(what);
  }

  void on_syscall_stop() {
    struct __ptrace_syscall_info info;
    if (ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0) return;
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
      on_entry(info.entry.nr, info.entry.args);
    } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && pending_.nr >= 0) {
      if (!info.exit.is_error) on_success(info.exit.rval);
      pending_.nr = -1;
    }
  }

  // Notes what the call is about while its arguments still name it.
  void on_entry(uint64_t nr, const uint64_t *args) {
    pending_ = Pending();
    pending_.nr = static_cast<long>(nr);
    pending_.fd = static_cast<long>(args[0]);
    switch (nr) {
    case SYS_write:
    case SYS_writev:
    case SYS_pwrite64:
    case SYS_pwritev:
    case SYS_ftruncate:
    case SYS_fallocate:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_close:
      pending_.path = fd_path(pending_.fd);
      if (pending_.fd == 1 && (nr == SYS_write || nr == SYS_writev)) check_answer();
      break;
    case SYS_open:
    case SYS_openat: {
      bool at = nr == SYS_openat;
      pending_.path = path_at(args[at ? 1 : 0]);
      pending_.flags = static_cast<long>(args[at ? 2 : 1]);
      struct stat st;
      pending_.existed = stat(pending_.path.c_str(), &st) == 0;
      break;
    }
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2: {
      pending_.path = path_at(args[nr == SYS_rename ? 0 : 1]);
      for (const auto &f : files_)
        if (f.second && fd_path(f.first) == pending_.path)
          violation(pending_.path + " renamed with bytes not synced");
      break;
    }
    case SYS_unlink:
      pending_.path = path_at(args[0]);
      break;
    case SYS_unlinkat:
      pending_.path = path_at(args[1]);
      break;
    default:
      pending_.nr = -1; // nothing that the order rests on
    }
  }

  // The state of the files and the folder after a call that succeeded.
  void on_success(int64_t rval) {
    const std::string &path = pending_.path;
    switch (pending_.nr) {
    case SYS_write:
    case SYS_writev:
    case SYS_pwrite64:
    case SYS_pwritev:
    case SYS_fallocate:
      if (files_.count(pending_.fd) && rval != 0) files_[pending_.fd] = true;
      if (pending_.fd == 1) trace_.answers += static_cast<unsigned long>(rval) / RESPONSE_LINE_LEN;
      break;
    case SYS_ftruncate:
      if (files_.count(pending_.fd)) files_[pending_.fd] = dir_dirty_ = true;
      break;
    case SYS_fsync:
    case SYS_fdatasync:
      if (files_.count(pending_.fd)) {
        files_[pending_.fd] = false;
        trace_.file_syncs++;
      } else if (path == dir_ && pending_.nr == SYS_fsync) {
        dir_dirty_ = false;
        trace_.dir_syncs++;
      }
      break;
    case SYS_close:
      if (files_.count(pending_.fd) && files_[pending_.fd] &&
          path.find(" (deleted)") == std::string::npos)
        violation(path + " closed with bytes not synced");
      files_.erase(pending_.fd);
      break;
    case SYS_open:
    case SYS_openat:
      if (in_folder(fd_path(rval))) { // as the system names it: "." is the folder
        bool truncated = (pending_.flags & O_TRUNC) != 0;
        files_[static_cast<int>(rval)] = truncated;
        if (!pending_.existed || truncated) dir_dirty_ = true;
      } else {
        files_.erase(static_cast<int>(rval));
      }
      break;
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlink:
    case SYS_unlinkat:
      if (in_folder(path)) dir_dirty_ = true;
      break;
    }
  }

  void check_answer() {
    for (const auto &f : files_)
      if (f.second)
        violation("answer " + std::to_string(trace_.answers + 1) + " written while " +
                  fd_path(f.first) + " held bytes not synced");
    if (dir_dirty_)
      violation("answer " + std::to_string(trace_.answers + 1) +
                " written before the folder was synced after a change of name");
  }

  struct Pending {
    long nr = -1, fd = -1, flags = 0;
    bool existed = false;
    std::string path;
  };

  pid_t pid_;
  std::string dir_;
  std::map<int, bool> files_; // open files of the folder: written since their last sync
  bool dir_dirty_ = false;    // a name in the folder changed since its last sync
  Pending pending_;
  SyncTrace trace_;
};

// Runs kvserver 1 in dir under the tracer, its standard streams the files
// in, out and err of io; sync is KVSERVER_SYNC's value, nullptr for unset.
SyncTrace trace_server(const TempDir &dir, const TempDir &io, const char *sync) {
  SpawnOptions options;
  options.cwd = dir.path();
  options.in_path = io.file("in");
  options.out_path = io.file("out");
  options.err_path = io.file("err");
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0"; // its own tracer cannot attach
  options.before_exec = [sync, asan]() {
    if (sync)
      setenv("KVSERVER_SYNC", sync, 1);
    else
      unsetenv("KVSERVER_SYNC");
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    raise(SIGSTOP);
  };
  pid_t pid = spawn_program(KVSERVER_PATH, {KVSERVER_PATH, "1"}, options);
  if (pid < 0) {
    ADD_FAILURE() << "spawn kvserver: " << strerror(errno);
    return SyncTrace();
  }
  return Tracer(pid, dir.path()).run();
}

// A workload over a few keys: every op, a C, a snapshot at seq 10000, and
// more requests than one read of the server takes.
std::string workload() {
  std::string in;
  for (unsigned seq = 9000; seq < 11200; seq++) {
    std::string key = "k" + std::to_string(seq % 37);
    char op = seq % 7 == 0 ? 'G' : seq % 11 == 0 ? 'D' : 'S';
    if (seq == 9500) op = 'C';
    in += request(seq, op, key, op == 'S' ? "v" + std::to_string(seq) : "");
  }
  return in;
}

std::string joined(const std::vector<std::string> &v) {
  std::string s;
  for (const std::string &x : v) s += x + "\n";
  return s;
}

TEST(KvserverSync, NoAnswerLeavesBeforeTheSyncThatCoversIt) {
  const std::string input = workload();
  const std::string torn = request(1, 'S', "t", "1") + request(2, 'S', "u", "2").substr(0, 30);
  const struct {
    const char *name;
    std::string file; // the data file at start-up; "-" for none
  } cases[] = {
      {"no data file: created, then its folder synced", "-"},
      {"a torn last line: cut off and synced before the first answer", torn},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir, io;
    if (c.file != "-") dir.write(DATA, c.file);
    io.write("in", input);
    SyncTrace t = trace_server(dir, io, "1");
    ASSERT_TRUE(WIFEXITED(t.status) && WEXITSTATUS(t.status) == 0) << t.status;
    EXPECT_EQ(t.violations, std::vector<std::string>()) << joined(t.violations);
    EXPECT_EQ(t.answers, 2200u);
    EXPECT_GT(t.file_syncs, 0u);
    EXPECT_GT(t.dir_syncs, 2u); // start-up, the C, the snapshot

    // The same answers and the same file as without syncs.
    TempDir plain_dir;
    if (c.file != "-") plain_dir.write(DATA, c.file);
    RunResult plain = run_durable(plain_dir, input);
    EXPECT_EQ(io.read("out"), plain.out);
    EXPECT_EQ(io.read("err"), plain.err);
    EXPECT_EQ(dir.read(DATA), plain_dir.read(DATA));
  }
}

// Without KVSERVER_SYNC (or with 0) nothing is synced, and the trace shows
// the first answer leaving with its log line unsynced: the check can fail.
TEST(KvserverSync, DefaultSyncsNothing) {
  for (const char *sync : {static_cast<const char *>(nullptr), "0", ""}) {
    SCOPED_TRACE(sync ? std::string("KVSERVER_SYNC=") + sync : "KVSERVER_SYNC unset");
    TempDir dir, io;
    io.write("in", request(1, 'S', "a", "1") + request(2, 'G', "a"));
    SyncTrace t = trace_server(dir, io, sync);
    ASSERT_TRUE(WIFEXITED(t.status) && WEXITSTATUS(t.status) == 0) << t.status;
    EXPECT_EQ(t.file_syncs + t.dir_syncs, 0u);
    ASSERT_FALSE(t.violations.empty());
    EXPECT_EQ(t.violations[0].substr(0, 9), "answer 1 ");
    EXPECT_EQ(io.read("out"), response(1, 0) + response(2, 1, "1"));
  }
}

// A value that is neither 0 nor 1 ends a durable server before it touches
// the file: a misspelt request for syncs must not run without them.
TEST(KvserverSync, OtherValuesAreRefused) {
  for (const char *value : {"yes", "2", "1 "}) {
    SCOPED_TRACE(value);
    TempDir dir;
    setenv("KVSERVER_SYNC", value, 1);
    RunResult r = run_durable(dir, request(1, 'S', "a", "1"));
    unsetenv("KVSERVER_SYNC");
    EXPECT_TRUE(r.exited(1));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("kvserver: KVSERVER_SYNC: expected 0 or 1, not \"") + value + "\"\n");
    EXPECT_FALSE(dir.exists(DATA));
  }
}

} // namespace
