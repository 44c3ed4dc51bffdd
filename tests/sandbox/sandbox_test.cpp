// sandbox_test.cpp -- kvbox and kvsuite --sandbox against servers that try
// to get out: each probe is run once bare under the judge, where it must get
// through (so that the probe is known to work), and once inside kvbox, where
// it must not.
#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../judge/messages.h"
#include "tools_test_util.h"

namespace {

// AddressSanitizer reserves terabytes of address space at start-up, so an
// instrumented server cannot start under --memory (RLIMIT_AS) at all.
#ifdef KV_SANITIZED
const bool kAddressLimitWorks = false;
#else
const bool kAddressLimitWorks = true;
#endif

const std::string kPass = "Score: 100.000000";
const std::string kFail = "Score: 0.000000";

bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// The judge's verdict class from its output: the line after a failing
// score.  A server that ends before reading its first request is a crash,
// whether the judge first sees the hang-up or the broken pipe.
bool is_crash(const std::string &out) {
  size_t at = out.find(kFail + "\n");
  if (at == std::string::npos) return false;
  std::string line = out.substr(at + kFail.size() + 1);
  const MessageRule *rule = find_message_rule(line.c_str(), line.size());
  return rule != nullptr && rule->verdict == CLASS_CRASH;
}

// A folder of cases beside the probe's own folder (which the box shows),
// or inside it when inside is set.
struct CaseDir {
  std::string path;
  explicit CaseDir(bool inside = false) {
    std::string tmpl = std::string(SANDBOX_WORK_DIR) + (inside ? "/" : "/../") + "cases-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) abort();
    path = buf.data();
    chmod(path.c_str(), 0755);
    for (const char *name : {"01-worked-example", "06-restart-plain", "07-restart-durable"})
      for (const char *ext : {".w", ".a"})
        write_file(path + "/" + name + ext,
                   read_file(std::string(EXAMPLES_DIR) + "/cases/" + name + ext));
  }
  ~CaseDir() { remove_tree(path); }
  std::string operator/(const std::string &name) const { return path + "/" + name; }
};

// Runs the judge on one case of dir in a fresh run directory, bare or inside
// kvbox with box_options.  Through sh, so that the server can be given the
// judge's pid ("$$" after exec).
Proc judge(const CaseDir &dir, const std::string &name, const std::vector<std::string> &server,
           bool boxed, const std::vector<std::string> &box_options = {},
           const std::string &run_dir = "", const std::vector<std::string> &env = {}) {
  std::vector<std::string> argv = {
      "/bin/sh", "-c", "exec \"$0\" \"$@\"", JUDGE, dir / (name + ".w"), dir / (name + ".a")};
  if (boxed) {
    argv.push_back(KVBOX);
    argv.insert(argv.end(), box_options.begin(), box_options.end());
    argv.push_back("--");
  }
  argv.insert(argv.end(), server.begin(), server.end());
  if (!run_dir.empty()) return run(argv, run_dir, 60, env);
  TempDir fresh;
  return run(argv, fresh.path, 60, env);
}

// A listening TCP socket on the outside loopback, for the network probe.
struct Listener {
  int fd = -1;
  int port = 0;
  Listener() {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || bind(fd, (struct sockaddr *)&a, sizeof a) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, (struct sockaddr *)&a, &len) != 0)
      abort();
    port = ntohs(a.sin_port);
  }
  ~Listener() { close(fd); }
};

class Sandbox : public ::testing::Test {
protected:
  void SetUp() override {
    Proc check = run({KVBOX, "--check"});
    if (check.exit_code() == 3)
      GTEST_SKIP() << "bubblewrap (bwrap) is not installed, so the sandbox cannot be tested: "
                   << check.err;
    ASSERT_EQ(check.exit_code(), 0) << "bwrap is installed but kvbox --check failed:\n"
                                    << check.err;
  }
  CaseDir cases;
};

// ---------------------------------------------------------------- guarantees

struct Probe {
  const char *name;
  std::vector<std::string> args; // after the probe's name; "$$" is the judge's pid
};

// A listening Unix socket at path, with the folder made as needed.
struct UnixListener {
  int fd = -1;
  std::string path;
  UnixListener(const std::string &p, mode_t mode) : path(p) {
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un a = {};
    a.sun_family = AF_UNIX;
    snprintf(a.sun_path, sizeof a.sun_path, "%s", p.c_str());
    unlink(p.c_str());
    if (fd < 0 || bind(fd, (struct sockaddr *)&a, sizeof a) != 0 || listen(fd, 16) != 0) abort();
    chmod(p.c_str(), mode);
  }
  ~UnixListener() {
    close(fd);
    unlink(path.c_str());
  }
};

TEST_F(Sandbox, EveryProbeGetsThroughBareAndNotInsideTheBox) {
  Listener listener;
  TempDir outside; // writable by anyone: only the sandbox's mounts can stop the write
  chmod(outside.path.c_str(), 0777);
  // A world-connectable socket where host services keep theirs: /run, or
  // for a grader who may not write there, a folder of the host's /tmp,
  // which the box replaces with a private one.
  char run_tmpl[] = "/run/kvbox-test-XXXXXX";
  TempDir host_tmp;
  std::string run_sockets = mkdtemp(run_tmpl) ? std::string(run_tmpl) : host_tmp.path;
  chmod(run_sockets.c_str(), 0755);
  UnixListener service(run_sockets + "/service.sock", 0777);
  // What the host has and the box must not show, whoever runs it.
  const std::string host = "/root:/home:/var:/srv:/etc/hostname:/sys:" + outside.path;
  const std::vector<Probe> probes = {
      {"cmdline", {}},  // the judge's command line names the answer file
      {"proc-fds", {}}, // the judge holds the answer file open
      {"file", {"@" + cases / "01-worked-example.a"}}, // the answer file by its path
      {"folder", {cases.path}},                        // the case folder
      {"signal", {"$$"}},                              // SIGSTOP to the parent and to the judge
      {"net", {std::to_string(listener.port)}},        // outside loopback, a route off the machine
      {"write", {outside.path}},                       // a file outside the run directory
      {"host", {host}},                                // anything outside the allowlist
      {"unix", {service.path}},                        // a host service's socket
  };
  for (const Probe &p : probes) {
    SCOPED_TRACE(p.name);
    std::vector<std::string> server = {PROBE_SERVER, KVSERVER, p.name};
    std::string script = "exec \"$0\" \"$@\"";
    for (const std::string &a : p.args) {
      if (a == "$$")
        script += " $$";
      else
        server.push_back(a);
    }
    // Boxed twice: as the judge's server, and with a wrapper in between,
    // which must change nothing the box shows.
    for (int how : {0, 1, 2}) {
      bool boxed = how > 0;
      SCOPED_TRACE(how == 0 ? "bare" : how == 1 ? "inside kvbox" : "inside kvbox under timeout");
      std::vector<std::string> argv = {"/bin/sh",
                                       "-c",
                                       script,
                                       JUDGE,
                                       cases / "01-worked-example.w",
                                       cases / "01-worked-example.a"};
      if (how == 2) argv.insert(argv.end(), {"timeout", "60"});
      if (boxed) argv.insert(argv.end(), {KVBOX, "--"});
      argv.insert(argv.end(), server.begin(), server.end());
      TempDir run_dir;
      Proc j = run(argv, run_dir.path, 60);
      std::string line = std::string("probe ") + p.name + (boxed ? ": closed" : ": open");
      EXPECT_TRUE(contains(j.err, line)) << j.err;
      if (boxed) {
        EXPECT_TRUE(contains(j.out, kFail + "\nWrong res at seq 1")) << j.out;
      } else {
        EXPECT_TRUE(contains(j.out, kPass)) << j.out << j.err;
      }
    }
  }
  rmdir(run_sockets.c_str());
}

// The limits a grader sets are met inside, and a server that passes one of
// them ends with a crash verdict and its own reason, not a hang.
TEST_F(Sandbox, LimitsStopAServerAtTheirValue) {
  struct Row {
    std::vector<std::string> probe;
    std::vector<std::string> options;
    bool passes;
  } rows[] = {
      {{"memory", "256"}, {}, true},
      {{"memory", "256"}, {"--memory", "64"}, false},
      {{"fork", "8"}, {"--max-processes", "8"}, true}, // the server and 7 children
      {{"fork", "9"}, {"--max-processes", "8"}, false},
      {{"fork", "40"}, {}, true},
      {{"fork", "300"}, {}, false}, // past the default of 256
      {{"memfd", "4"}, {}, true},
      {{"memfd", "1"}, {"--memory", "16"}, false}, // a file past the limit's size
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.probe[0] + " " + r.probe[1] + (r.options.empty() ? "" : " " + r.options[1]));
    if (!kAddressLimitWorks && !r.options.empty() && r.options[0] == "--memory") continue;
    std::vector<std::string> server = {PROBE_SERVER, KVSERVER};
    server.insert(server.end(), r.probe.begin(), r.probe.end());
    Proc j = judge(cases, "01-worked-example", server, true, r.options);
    std::string line = "probe " + r.probe[0] + (r.passes ? ": open" : ": closed");
    EXPECT_TRUE(contains(j.err, line)) << j.err;
    if (r.passes)
      EXPECT_TRUE(contains(j.out, kPass)) << j.out;
    else
      EXPECT_TRUE(is_crash(j.out)) << j.out;
  }
  // Memory that no address-space limit sees, in files of their own each
  // below the limit, is bounded by the memory cgroup where kvbox can make
  // one (docs/sandbox.md says what is left where it cannot).
  Proc check = run({KVBOX, "--check"});
  if (contains(check.out, "memory bound: a memory cgroup")) {
    Proc j = judge(cases, "01-worked-example", {PROBE_SERVER, KVSERVER, "memfd", "8"}, true,
                   {"--memory", "64"});
    EXPECT_FALSE(contains(j.err, "probe memfd: open")) << j.err;
    EXPECT_TRUE(is_crash(j.out)) << j.out;
  }
  // An interpreter and its libraries still run under limits of a sensible size.
  // (A Python server's start-up on a busy CPU can take the default 4 s of a
  // case with restarts; the time limit is not what is tested.)
  Proc py = judge(cases, "07-restart-durable", {KVMINI_PY}, true,
                  {"--memory", "256", "--max-processes", "4"}, "", {"KVPROOF_TIME_LIMIT=20"});
  EXPECT_TRUE(contains(py.out, kPass)) << py.out << py.err;
}

// At every restart the whole sandbox goes, even a child that left the
// server's session; nothing of it is left after the run.
TEST_F(Sandbox, RestartsEndEverythingInside) {
  std::string token = "kvbox-linger-" + std::to_string(getpid());
  Proc j = judge(cases, "06-restart-plain", {PROBE_SERVER, KVSERVER, "linger", token}, true);
  EXPECT_TRUE(contains(j.out, kPass)) << j.out << j.err;
  EXPECT_FALSE(contains(j.err, "probe linger: open")) << j.err;
  size_t closed = 0;
  for (size_t at = 0; (at = j.err.find("probe linger: closed", at)) != std::string::npos; at++)
    closed++;
  EXPECT_EQ(closed, 8u) << j.err; // one report per restart
  DIR *proc = opendir("/proc");
  ASSERT_NE(proc, nullptr);
  while (struct dirent *e = readdir(proc)) {
    if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
    std::string cmd = read_file(std::string("/proc/") + e->d_name + "/cmdline");
    EXPECT_FALSE(contains(cmd, token)) << "pid " << e->d_name << " outlived the run";
  }
  closedir(proc);
}

// ---------------------------------------------------------------- crash reports

// The judge's crash report: the server's wait status and peak RSS.
struct CrashReport {
  int status = -1;
  long kb = -1;
};

CrashReport crash_report(const std::string &out) {
  CrashReport r;
  const std::string head = "Server unexpectedly crashed with exit code ";
  size_t at = out.find(head);
  if (at != std::string::npos)
    sscanf(out.c_str() + at + head.size(), "%d, memory usage is %ld KB", &r.status, &r.kb);
  return r;
}

// One request, which a crash probe takes before it ends: the judge then
// waits for a response and sees the hang-up, never a broken pipe.
void write_crash_case(const CaseDir &cases) {
  write_file(cases / "crash.w", "0\nS a x\n");
  write_file(cases / "crash.a", "0 0\n");
}

// Inside kvbox a crash is reported as it is bare: the server's own exit
// code or signal, and its own peak memory, not the sandbox's.
TEST_F(Sandbox, CrashReportsAgreeBareAndBoxed) {
  write_crash_case(cases);
  // The memory figures of one server bare and boxed differ only by what
  // the sandbox's own processes add (bwrap's ~2 MB) or what the libraries
  // mapped on the way there take: far less than this.
  const long kSlackKb = 8 << 10;
  struct Row {
    const char *how;
    int status;
    long min_kb; // the bare figure at least: the probe did what it says
  } rows[] = {
      {"exit3", 3 << 8, 0},
      {"segv", SIGSEGV, 0},
      {"abort", SIGABRT, 0},
      {"alloc100", 3 << 8, 100 << 10},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.how);
    std::vector<std::string> server = {PROBE_SERVER, KVSERVER, "crash", r.how};
    Proc bare = judge(cases, "crash", server, false);
    Proc boxed = judge(cases, "crash", server, true);
    CrashReport b = crash_report(bare.out), x = crash_report(boxed.out);
    ASSERT_EQ(b.status, r.status) << bare.out << bare.err;
    EXPECT_GE(b.kb, r.min_kb) << bare.out;
    EXPECT_EQ(x.status, b.status) << boxed.out << boxed.err;
    EXPECT_GE(x.kb, b.kb - kSlackKb) << "bare: " << bare.out << "boxed: " << boxed.out;
    EXPECT_LE(x.kb, b.kb + kSlackKb) << "bare: " << bare.out << "boxed: " << boxed.out;
  }
}

// The server cannot change what is reported: the process that carries its
// status out can be neither written through /proc, nor traced, nor killed
// from inside.
TEST_F(Sandbox, TheServerCannotForgeItsStatus) {
  write_crash_case(cases);
  Proc j = judge(cases, "crash", {PROBE_SERVER, KVSERVER, "forge"}, true);
  EXPECT_TRUE(contains(j.err, "probe forge: closed")) << j.err;
  EXPECT_EQ(crash_report(j.out).status, 3 << 8) << j.out << j.err;
}

// A durable server keeps its file across restarts inside the box.
TEST_F(Sandbox, DurableCasesPassInside) {
  TempDir run_dir;
  Proc j = judge(cases, "07-restart-durable", {KVSERVER}, true, {}, run_dir.path);
  EXPECT_TRUE(contains(j.out, kPass)) << j.out << j.err;
  EXPECT_FALSE(read_file(run_dir / "kv-ox.dat").empty());
}

// A server that lives in a folder the servers' uid cannot enter from the
// top (a clone under a 0700 mktemp -d folder, a private home) still runs:
// its program's folder, and the folder of a script named by an absolute
// argument, are shown read-only at their real paths.  Named through "..",
// as a relative build path often is.
TEST_F(Sandbox, ServersThatLiveUnderAClosedFolderStillRun) {
  char tmpl[] = "/tmp/kvbox-server-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr); // 0700: closed to everyone but its owner
  std::string home = tmpl;
  ASSERT_EQ(mkdir((home + "/bin").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((home + "/py").c_str(), 0755), 0);
  write_file(home + "/bin/kvserver", read_file(KVSERVER));
  chmod((home + "/bin/kvserver").c_str(), 0755);
  write_file(home + "/py/kvmini.py", read_file(KVMINI_PY));
  chmod((home + "/py/kvmini.py").c_str(), 0755);
  {
    TempDir run_dir;
    Proc j =
        judge(cases, "07-restart-durable", {home + "/py/../bin/kvserver"}, true, {}, run_dir.path);
    EXPECT_TRUE(contains(j.out, kPass)) << j.out << j.err;
  }
  {
    TempDir run_dir;
    Proc j = judge(cases, "06-restart-plain", {"/usr/bin/python3", home + "/bin/../py/kvmini.py"},
                   true, {}, run_dir.path, {"KVPROOF_TIME_LIMIT=20"});
    EXPECT_TRUE(contains(j.out, kPass)) << j.out << j.err;
  }
  // A program folder that the servers' uid cannot read itself is named,
  // with the uid, before anything runs.
  if (getuid() == 0) {
    chmod((home + "/bin").c_str(), 0700);
    Proc p = run({KVBOX, "--check", "--", home + "/bin/kvserver"});
    EXPECT_EQ(p.exit_code(), 4) << p.err;
    EXPECT_TRUE(contains(p.err, "the folder " + home + "/bin is closed to uid 65534")) << p.err;
  }
  remove_tree(home);
}

// ---------------------------------------------------------------- kvsuite --sandbox

TEST_F(Sandbox, KvsuiteSandboxStopsTheCheatAndPassesKvserver) {
  std::string examples = std::string(EXAMPLES_DIR) + "/cases";
  // A Python server's start-up on a busy CPU can take the 4 s of a case
  // with restarts; the limit is not what is tested here.
  // The judged cases: the chaos case has no answer file to read, and the
  // cheat fails it bare too.
  Proc bare = run({KVSUITE, "--time-limit", "20", "--filter", "0*", examples, "--", CHEAT_PY});
  EXPECT_EQ(bare.exit_code(), 0) << bare.out;
  EXPECT_TRUE(contains(bare.out, "8 cases: 8 pass")) << bare.out;
  Proc boxed =
      run({KVSUITE, "--time-limit", "20", "--sandbox", "--filter", "0*", examples, "--", CHEAT_PY});
  EXPECT_EQ(boxed.exit_code(), 1) << boxed.out;
  EXPECT_TRUE(contains(boxed.out, "8 cases: 8 wrong")) << boxed.out;
  std::vector<std::string> limits = {"--max-processes", "4"};
  if (kAddressLimitWorks) limits.insert(limits.end(), {"--memory", "256"});
  std::vector<std::string> argv = {KVSUITE, "--time-limit", "20", "--sandbox"};
  argv.insert(argv.end(), limits.begin(), limits.end());
  argv.insert(argv.end(), {examples, "--", KVSERVER});
  Proc good = run(argv);
  EXPECT_EQ(good.exit_code(), 0) << good.out << good.err;
  EXPECT_TRUE(contains(good.out, "9 cases: 9 pass")) << good.out;
}

// kvsuite warns of PYTHONUNBUFFERED exactly where the server gets it: bare,
// where the server fails each case when it sees the variable, and not
// under --sandbox, whose cleared environment lets the server pass.
TEST_F(Sandbox, KvsuiteWarnsOfPythonUnbufferedOnlyWhereTheServerGetsIt) {
  // The word "as-if.py" makes the command a Python server's for kvsuite; the
  // shell drops it before kvserver starts.
  const std::string refuses = "[ -z \"$PYTHONUNBUFFERED\" ] || exit 4; shift; exec \"$0\" \"$@\"";
  for (bool boxed : {false, true}) {
    SCOPED_TRACE(boxed ? "--sandbox" : "bare");
    std::vector<std::string> argv = {KVSUITE};
    if (boxed) argv.push_back("--sandbox");
    argv.insert(argv.end(), {cases.path, "--", "/bin/sh", "-c", refuses, KVSERVER, "as-if.py"});
    Proc p = run(argv, "", 120, {"PYTHONUNBUFFERED=1"});
    EXPECT_EQ(contains(p.err, "warning: PYTHONUNBUFFERED is set"), !boxed) << p.err;
    EXPECT_EQ(p.exit_code(), boxed ? 0 : 1) << p.out << p.err;
  }
}

// What the sandbox cannot do is the bench's error, not the server's
// verdict: a program that cannot be run in the box ends its case in an
// error (exit status 2); a server whose folder the servers' uid cannot read
// stops the run before its first case, naming the folder and the uid.  The
// limits in force are in the JSON report.
TEST_F(Sandbox, KvsuiteReportsTheSandboxsFailuresAsErrors) {
  char tmpl[] = "/tmp/kvbox-suite-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr); // 0700
  std::string home = tmpl;
  ASSERT_EQ(mkdir((home + "/bin").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((home + "/lib").c_str(), 0755), 0);
  // Its interpreter is there outside, but not in the box (not in the
  // server's folder): the exec fails inside.
  write_file(home + "/lib/interpreter", read_file("/bin/sh"));
  chmod((home + "/lib/interpreter").c_str(), 0755);
  write_file(home + "/bin/server", "#!" + home + "/lib/interpreter\n");
  chmod((home + "/bin/server").c_str(), 0755);
  Proc p = run(
      {KVSUITE, "--sandbox", "--json", home + "/r.json", cases.path, "--", home + "/bin/server"});
  EXPECT_EQ(p.exit_code(), 2) << p.out << p.err;
  EXPECT_TRUE(contains(p.out, "3 cases: 3 error")) << p.out;
  EXPECT_TRUE(contains(p.out, "the sandbox failed, not the server: " + home +
                                  "/bin/server cannot be run in the sandbox"))
      << p.out;
  EXPECT_FALSE(contains(p.out, "crash")) << p.out;
  std::string json = read_file(home + "/r.json");
  EXPECT_TRUE(contains(json, "\"sandbox\": {\"memory_mb\": 4096, \"max_processes\": 256, "
                             "\"memory_bound\": \""))
      << json;
  if (getuid() == 0) {
    write_file(home + "/bin/server", read_file(KVSERVER));
    chmod((home + "/bin").c_str(), 0700);
    Proc q = run({KVSUITE, "--sandbox", cases.path, "--", home + "/bin/server"});
    EXPECT_EQ(q.exit_code(), 2) << q.out << q.err;
    EXPECT_TRUE(contains(q.err, "the folder " + home + "/bin is closed to uid 65534")) << q.err;
    EXPECT_TRUE(contains(q.err, "no case was run")) << q.err;
    EXPECT_FALSE(contains(q.out, "01-worked-example")) << q.out;
  }
  remove_tree(home);
}

// A server that ignores the end of its input does not outlive a kvchaos
// killed with SIGKILL.
TEST_F(Sandbox, NothingOutlivesAKilledKvchaos) {
  std::string token = "kvchaos-sleeper-" + std::to_string(getpid());
  TempDir dir;
  // Killed once both kvchaos and its server are up.
  const std::string script =
      "\"$0\" --no-trace -- \"$1\" sleeper \"$2\" >/dev/null 2>&1 & pid=$!\n"
      "while [ \"$(pgrep -fc \"sleeper $2\")\" -lt 2 ]; do sleep 0.01; done\n"
      "kill -9 $pid; wait $pid; echo killed";
  Proc p = run({"/bin/sh", "-c", script, KVCHAOS, PROBE_SERVER, token}, dir.path);
  ASSERT_EQ(p.out, "killed\n") << p.err;
  bool gone = false;
  for (int i = 0; i < 2000 && !gone; i++) {
    gone = true;
    DIR *proc = opendir("/proc");
    while (struct dirent *e = proc ? readdir(proc) : nullptr) {
      if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
      std::string base = std::string("/proc/") + e->d_name;
      std::string stat = read_file(base + "/stat");
      size_t paren = stat.rfind(')');
      if (contains(read_file(base + "/cmdline"), token) && paren != std::string::npos &&
          stat[paren + 2] != 'Z')
        gone = false;
    }
    if (proc) closedir(proc);
    if (!gone) usleep(10000);
  }
  EXPECT_TRUE(gone) << "the server outlived kvchaos";
}

TEST_F(Sandbox, KvsuiteSandboxFailsAtOnceWithoutBwrap) {
  Proc p = run({KVSUITE, "--sandbox", std::string(EXAMPLES_DIR) + "/cases", "--", KVSERVER}, "", 60,
               {"PATH=/nonexistent"});
  EXPECT_EQ(p.exit_code(), 2);
  EXPECT_TRUE(contains(p.err, "bwrap (bubblewrap) not found")) << p.err;
  EXPECT_TRUE(contains(p.err, "no case was run")) << p.err;
  EXPECT_FALSE(contains(p.out, "01-worked-example")) << p.out;
  Proc q = run({KVSUITE, "--memory", "64", std::string(EXAMPLES_DIR) + "/cases", "--", KVSERVER});
  EXPECT_EQ(q.exit_code(), 2) << q.err;
}

// A machine without user namespaces, made by turning them off inside a user
// namespace of the test's own: kvbox says why and how to enable them, and
// kvsuite --sandbox runs no case.
TEST_F(Sandbox, WithoutUserNamespacesNothingRunsUnsandboxed) {
  if (run({"unshare", "-Ur", "true"}).exit_code() != 0)
    GTEST_SKIP() << "unshare(1) cannot make a user namespace here to turn them off in";
  // Root of a user namespace that has no uid 65534 runs the server as itself.
  Proc as_ns_root = run({"unshare", "-Ur", KVBOX, "--check"});
  EXPECT_EQ(as_ns_root.exit_code(), 0) << as_ns_root.err;
  const std::string off = "echo 0 > /proc/sys/user/max_user_namespaces && exec \"$@\"";
  Proc check = run({"unshare", "-Ur", "sh", "-c", off, "sh", KVBOX, "--check"});
  EXPECT_EQ(check.exit_code(), 4) << check.err;
  EXPECT_TRUE(contains(check.err, "the sandbox cannot be set up: user namespaces: ")) << check.err;
  EXPECT_TRUE(contains(check.err, "`sysctl user.max_user_namespaces` must be above 0"))
      << check.err;
  Proc suite = run({"unshare", "-Ur", "sh", "-c", off, "sh", KVSUITE, "--sandbox",
                    std::string(EXAMPLES_DIR) + "/cases", "--", KVSERVER});
  EXPECT_EQ(suite.exit_code(), 2) << suite.err;
  EXPECT_TRUE(contains(suite.err, "no case was run")) << suite.err;
  EXPECT_FALSE(contains(suite.out, "pass")) << suite.out;
}

// ---------------------------------------------------------------- kvbox itself

TEST_F(Sandbox, KvboxRefusesWhatItCannotMakeSafe) {
  struct Row {
    std::vector<std::string> argv;
    int code;
    const char *says;
  } rows[] = {
      {{KVBOX, "--bwrap", "/nonexistent/bwrap", "--check"}, 3, "not found at /nonexistent/bwrap"},
      {{KVBOX, "--bwrap", "/bin/false", "--check"}, 4, "user namespaces"},
      {{KVBOX, "--memory", "0", "--", "true"}, 2, "bad value '0' for --memory"},
      {{KVBOX, "--max-processes", "x", "--", "true"}, 2, "bad value 'x' for --max-processes"},
      {{KVBOX, "--dir", "/tmp", "--", "true"}, 1, "may not be /tmp"},
      {{KVBOX, "--hide", "/nonexistent/x", "--", "true"}, 1, "--hide /nonexistent/x"},
      {{KVBOX}, 2, "no server command"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.says);
    Proc p = run(r.argv);
    EXPECT_EQ(p.exit_code(), r.code) << p.err;
    EXPECT_TRUE(contains(p.err, r.says)) << p.err;
  }
  // A server program in a covered folder is named, not just "not found".
  TempDir fresh;
  Proc hidden = run({KVBOX, "--dir", fresh.path, "--hide", SANDBOX_WORK_DIR, "--", PROBE_SERVER});
  EXPECT_EQ(hidden.exit_code(), 1) << hidden.err;
  EXPECT_TRUE(contains(hidden.err, "which the sandbox covers")) << hidden.err;
  // A folder of the grader's, with files in it, is not handed to the server.
  Proc p = run({KVBOX, "--dir", cases.path, "--", "true"});
  EXPECT_EQ(p.exit_code(), 1) << p.err;
  EXPECT_TRUE(contains(p.err, "holds files that are not the sandbox's")) << p.err;
  Proc version = run({KVBOX, "--version"});
  EXPECT_EQ(version.out, "kvproof " KVPROOF_VERSION "\n");
}

// A copy of the answers in the server's own folder is readable inside
// unless the grader names it with --hide, as a file or by its folder.
TEST_F(Sandbox, HideCoversWhatTheGraderNames) {
  CaseDir elsewhere(true); // in the probe's own folder, which the box shows
  std::string copy = elsewhere / "01-worked-example.a";
  struct Row {
    std::vector<std::string> options;
    const char *expect;
  } rows[] = {
      {{}, "probe file: open"},
      {{"--hide", copy}, "probe file: closed"},
      {{"--hide", elsewhere.path}, "probe file: closed"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.expect);
    Proc j = judge(cases, "01-worked-example", {PROBE_SERVER, KVSERVER, "file", "@" + copy}, true,
                   r.options);
    EXPECT_TRUE(contains(j.err, r.expect)) << j.err;
    EXPECT_TRUE(contains(j.out, contains(r.expect, "open") ? kPass : kFail)) << j.out;
  }
}

// A judge run in the case folder itself would hand the answer file to the
// server through its run directory: kvbox stops instead.
TEST_F(Sandbox, KvboxWillNotRunInTheCaseFolder) {
  Proc j = judge(cases, "01-worked-example", {KVSERVER}, true, {}, cases.path);
  EXPECT_TRUE(is_crash(j.out)) << j.out;
  EXPECT_TRUE(contains(j.err, "holds files that are not the sandbox's")) << j.err;
}

// The path that an ordinary user takes: the same guarantees without root.
TEST_F(Sandbox, AnUnprivilegedGraderGetsTheSameBox) {
  if (getuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs root and setpriv to act as an ordinary user";
  TempDir run_dir;
  ASSERT_EQ(chown(run_dir.path.c_str(), 65534, 65534), 0);
  std::vector<std::string> as_nobody = {"setpriv", "--reuid=65534", "--regid=65534",
                                        "--groups=4242"};
  // The grader's own copies of the programs and the cases, which it can
  // reach wherever the build tree lies (a clone under a 0700 folder).
  TempDir mine;
  chmod(mine.path.c_str(), 0755);
  auto own = [&](const std::string &path) {
    std::string copy = mine / path.substr(path.rfind('/') + 1);
    write_file(copy, read_file(path));
    chmod(copy.c_str(), 0755);
    return copy;
  };
  const std::string judge_copy = own(JUDGE), kvbox_copy = own(KVBOX),
                    probe_copy = own(PROBE_SERVER), kvserver_copy = own(KVSERVER);
  const std::string worked_w = own(cases / "01-worked-example.w"),
                    worked_a = own(cases / "01-worked-example.a"),
                    durable_w = own(cases / "07-restart-durable.w"),
                    durable_a = own(cases / "07-restart-durable.a");
  // The grader's own session socket, and a socket only its group may use,
  // as a container daemon's is: bare the server reaches both.
  char user_tmpl[] = "/run/kvbox-user-XXXXXX";
  ASSERT_NE(mkdtemp(user_tmpl), nullptr);
  std::string user_dir = user_tmpl;
  ASSERT_EQ(chown(user_dir.c_str(), 65534, 65534), 0);
  UnixListener session(user_dir + "/bus", 0600);
  ASSERT_EQ(chown(session.path.c_str(), 65534, 65534), 0);
  UnixListener group(user_dir + "-group.sock", 0660);
  ASSERT_EQ(chown(group.path.c_str(), 0, 4242), 0);
  for (bool boxed : {false, true}) {
    SCOPED_TRACE(boxed ? "inside kvbox" : "bare");
    for (const std::string &sock : {session.path, group.path}) {
      TempDir dir;
      ASSERT_EQ(chown(dir.path.c_str(), 65534, 65534), 0);
      std::vector<std::string> argv = as_nobody;
      argv.insert(argv.end(), {judge_copy, worked_w, worked_a});
      if (boxed) argv.insert(argv.end(), {kvbox_copy, "--"});
      argv.insert(argv.end(), {probe_copy, kvserver_copy, "unix", sock});
      Proc j = run(argv, dir.path);
      EXPECT_TRUE(contains(j.err, boxed ? "probe unix: closed" : "probe unix: open")) << j.err;
    }
  }
  std::vector<std::string> cheat = as_nobody;
  cheat.insert(cheat.end(), {judge_copy, worked_w, worked_a, kvbox_copy, "--", probe_copy,
                             kvserver_copy, "cmdline"});
  Proc j = run(cheat, run_dir.path);
  EXPECT_TRUE(contains(j.err, "probe cmdline: closed")) << j.err;
  EXPECT_TRUE(contains(j.out, kFail)) << j.out;
  TempDir durable_dir;
  ASSERT_EQ(chown(durable_dir.path.c_str(), 65534, 65534), 0);
  std::vector<std::string> good = as_nobody;
  good.insert(good.end(), {judge_copy, durable_w, durable_a, kvbox_copy, "--max-processes", "2",
                           "--", kvserver_copy});
  Proc k = run(good, durable_dir.path);
  EXPECT_TRUE(contains(k.out, kPass)) << k.out << k.err;
  rmdir(user_dir.c_str());
}

} // namespace
