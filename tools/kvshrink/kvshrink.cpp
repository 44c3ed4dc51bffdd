// kvshrink.cpp -- shrinks a failing case to the smallest one that still fails
// the same way against the same server.
//
//   kvshrink [options] CASE -o OUT -- SERVER [ARGS...]
//
// The case is read with the judge's own readers; every candidate gets its
// answers from the shared model of the reference semantics (model/), since
// removing an op or a restart point changes what later requests find.  Each
// candidate runs the real judge in a fresh directory.  The phases, each
// keeping only candidates that fail the same way:
//
//   1. cut after the request the judge names, and try short prefixes;
//   2. delta debugging over ops and restart points, big chunks first;
//   3. shorter values and keys, then keys renamed to short names.
//
// The best case so far is on disk after every step that improved it, so a
// budget that runs out or a Ctrl-C loses nothing.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../common/escape.h"
#include "../common/kv_options.h"
#include "judge_lib.h"
#include "messages.h"
#include "model.h"

// ---------------------------------------------------------------- limits

static const size_t CAPTURE_MAX = 64 * 1024;       // bytes kept of the judge's stdout
static const size_t ERR_KEEP = 4096;               // bytes kept of one stderr line
static const uint64_t RUN_LIMIT_US = 30000000;     // backstop: the judge has a limit of its own
static const uint64_t CANDIDATE_FLOOR_US = 300000; // a candidate's limit is never below this
static const int MAX_JOBS = 64;
static const size_t SHOW_LINES = 20; // the summary shows a workload this short

// ---------------------------------------------------------------- the case

// One line of a workload: a request or a restart point.  key and value are
// wire fields (token, then filler).  check: how many bytes of the response
// value the answer compares (the original answer's token length), or -1 for
// an answer with flag 0.
struct Item {
  bool restart;
  char op;
  char key[KV_LEN];
  char value[KV_LEN];
  int check;
};
typedef std::vector<Item> Items;

struct Case {
  int mode; // the judge's mode flag: 0 or 1
  Items items;
  bool original = false; // judge the user's own files, not a rendering
};

// ---------------------------------------------------------------- options

static const char *opt_case;
static const char *opt_out;
static int opt_jobs = 4;
static double opt_max_seconds = 60;
static int opt_time_limit; // --time-limit; 0: not given
static int opt_same = 0;   // 0 verdict class, 1 message kind, 2 whole message
static bool opt_quiet;
static char judge_path[PATH_MAX];
static std::vector<std::string> server_cmd;

static volatile sig_atomic_t interrupted;
static void on_signal(int) { interrupted = 1; }

static uint64_t now_us() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000u + (uint64_t)t.tv_nsec / 1000u;
}

[[noreturn]] static void fail(int status, const char *fmt, ...)
    __attribute__((format(printf, 2, 3)));
static void fail(int status, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  fputs("kvshrink: ", stderr);
  vfprintf(stderr, fmt, ap);
  fputc('\n', stderr);
  va_end(ap);
  exit(status);
}

// ---------------------------------------------------------------- reading

static std::string read_whole(const std::string &path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(2, "cannot open %s: %s", path.c_str(), strerror(errno));
  std::string data;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(2, "cannot read %s: %s", path.c_str(), strerror(errno));
    if (n == 0) break;
    data.append(buf, (size_t)n);
  }
  close(fd);
  return data;
}

// Reads the case as the judge reads it.  A case the judge would reject as
// bad input cannot be shrunk: kvlint says what is wrong with it.
static Case read_case(const std::string &prefix, std::vector<std::string> *expected) {
  std::string w = read_whole(prefix + ".w"), a = read_whole(prefix + ".a");
  Case c;
  InputSource in, ans;
  input_from_memory(&in, w.data(), w.size());
  input_from_memory(&ans, a.data(), a.size());
  c.mode = read_mode(&in) != 0 ? 1 : 0;
  for (;;) {
    Operation op;
    read_operation(&in, &op);
    if (op.kind == OP_END) break;
    Item it;
    memset(&it, 0, sizeof it);
    if (op.kind == OP_RESTART) {
      it.restart = true;
      c.items.push_back(it);
      continue;
    }
    if (op.kind != OP_REQUEST)
      fail(2, "%s.w is not a workload the judge can run (kvlint %s names the problem)",
           prefix.c_str(), prefix.c_str());
    it.op = op.op;
    memcpy(it.key, op.key, KV_LEN);
    memcpy(it.value, op.value, KV_LEN);
    int res, flag;
    char value[KV_LEN + 1];
    if (read_answer_head(&ans, &res, &flag) != ANSWER_OK ||
        (flag != 0 && read_expected_value(&ans, value) != ANSWER_OK))
      fail(2, "%s.a does not answer every request (kvlint %s names the problem)", prefix.c_str(),
           prefix.c_str());
    // An expected value that the judge reads as empty (it starts with a zero
    // byte) compares nothing, as flag 0 does.
    it.check = flag == 0 || value[0] == '\0' ? -1 : (int)strnlen(value, KV_LEN);
    std::string e = std::to_string(res);
    e += it.check < 0 ? " 0" : " 1 " + std::string(value, (size_t)it.check);
    expected->push_back(e);
    c.items.push_back(it);
  }
  return c;
}

// ---------------------------------------------------------------- writing

// The token of a wire field: the field without its filler, but never empty
// (a field of filler only is written as one filler byte, the same wire key).
static std::string token(const char *field) {
  size_t n = KV_LEN;
  while (n > 1 && field[n - 1] == KV_FILLER) n--;
  return std::string(field, n);
}

// The workload and its answers from the model; answers[i] is the answer line
// of request i without its newline.
static void render(const Case &c, std::string *w, std::string *a,
                   std::vector<std::string> *answers) {
  kvmodel::WireStore store(c.mode != 0);
  *w = c.mode ? "1\n" : "0\n";
  a->clear();
  for (const Item &it : c.items) {
    if (it.restart) {
      *w += "K\n";
      store.restart();
      continue;
    }
    *w += it.op;
    if (it.op != 'C') *w += " " + token(it.key);
    if (it.op == 'S') *w += " " + token(it.value);
    *w += "\n";
    char got[KV_LEN];
    int res = store.apply(it.op, it.key, it.value, got);
    std::string line = std::to_string(res);
    line += it.check < 0 ? " 0" : " 1 " + std::string(got, (size_t)it.check);
    if (answers) answers->push_back(line);
    *a += line + "\n";
  }
}

static void write_file(const std::string &path, const std::string &data) {
  std::string tmp = path + ".kvshrink-tmp";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail(1, "cannot write %s: %s", tmp.c_str(), strerror(errno));
  for (size_t done = 0; done < data.size();) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(1, "cannot write %s: %s", tmp.c_str(), strerror(errno));
    done += (size_t)n;
  }
  if (close(fd) < 0 || rename(tmp.c_str(), path.c_str()) < 0)
    fail(1, "cannot write %s: %s", path.c_str(), strerror(errno));
}

// OUT.a first: a reader that sees the new OUT.w next to the old OUT.a could
// take a mismatched pair for a case; the other order leaves the old workload
// with answers that run out, which the judge reports.
static void save(const Case &c) {
  std::string w, a;
  render(c, &w, &a, nullptr);
  write_file(std::string(opt_out) + ".a", a);
  write_file(std::string(opt_out) + ".w", w);
}

// ---------------------------------------------------------------- judging

struct Verdict {
  VerdictClass cls;
  MessageKind kind;
  std::string message; // the judge's failure line, or the assertion report
};

static bool starts(const std::string &s, const char *prefix) {
  return s.compare(0, strlen(prefix), prefix) == 0;
}

// The judge's outputs as a verdict, through the one message table.
static Verdict classify(int status, const std::string &out, const std::string &assertion,
                        bool backstop) {
  Verdict v = {CLASS_ERROR, KIND_UNKNOWN, ""};
  if (backstop) {
    v.message = "the judge did not finish in time";
    return v;
  }
  bool passed = false;
  std::string msg;
  for (size_t at = 0; at < out.size();) {
    size_t nl = out.find('\n', at);
    std::string line = out.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    at = nl == std::string::npos ? out.size() : nl + 1;
    if (starts(line, "Score: ")) {
      passed = passed || strtod(line.c_str() + 7, nullptr) == 100.0;
    } else if (!starts(line, "Done in ") && !starts(line, "Performance: ") && !line.empty() &&
               msg.empty()) {
      msg = line;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && passed) {
    v.cls = CLASS_PASS;
    v.kind = KIND_PASS;
    return v;
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT && !assertion.empty()) {
    v.cls = CLASS_BAD_INPUT;
    v.message = assertion;
    return v;
  }
  v.message = msg;
  if (const MessageRule *rule = find_message_rule(msg.data(), msg.size())) {
    v.cls = rule->verdict;
    v.kind = rule->kind;
  }
  return v;
}

static std::string describe(const Verdict &v) {
  std::string s = CLASS_NAME[v.cls];
  if (v.message.empty()) return s;
  return s + " (" + shown_message(v.message) + ")";
}

static Verdict target; // the original failure

// Whether v fails the way the original does.
static bool same_way(const Verdict &v) {
  if (v.cls != target.cls) return false;
  if (opt_same >= 1 && v.kind != target.kind) return false;
  if (opt_same >= 2 && v.message != target.message) return false;
  return true;
}

static char root_dir[] = "/tmp/kvshrink.XXXXXX"; // holds every candidate's files
static std::string original_w, original_a;       // absolute paths of CASE.w and CASE.a
static long runs_made;
// How long a judge may run before kvshrink ends it.  While shrinking a
// failure that is no timeout, a candidate that runs far longer than the
// whole original is heading for a timeout, which is not the failure kept:
// ending it early costs nothing but saves the judge's 4 s.  The original
// and the final case always get the judge's own limit.
static uint64_t run_limit_us = RUN_LIMIT_US;
static uint64_t longest_run_us; // of the runs so far, for the final check's reserve

// The judge's time limit, whole seconds.  user_limit_s is the one the user
// judges with (--time-limit, else KVPROOF_TIME_LIMIT, else the judge's own
// 4 s); a timeout means a timeout under it.  While the failure kept is a
// timeout, every candidate that keeps it waits out the whole limit, so
// candidates get SHORT_LIMIT_S instead and the final case is confirmed under
// user_limit_s.  A run that ends before the short limit ends the same way
// under any longer one, which is why the original is judged under the short
// limit first too.
static const int JUDGE_DEFAULT_LIMIT_S = JUDGE_TIME_LIMIT_DEFAULT_S;
static const int SHORT_LIMIT_S = 1;
static int user_limit_s = JUDGE_DEFAULT_LIMIT_S;
static int run_limit_s; // the limit start_run gives the judge; 0: leave the environment
static bool short_used; // candidates ran under SHORT_LIMIT_S

struct Run {
  pid_t pid; // the judge, also its session id; 0 once reaped
  int status;
  int out_fd, err_fd;
  std::string out, err_line, assertion;
  std::string dir, w, a;
  bool own_files; // w and a were written for this run
  uint64_t start_us;
  bool backstop;
};

static int remove_entry(const char *path, const struct stat *, int, struct FTW *) {
  remove(path);
  return 0;
}

// Kills whatever is left in a judge's session (a server the judge left
// running, as after a bad op) and waits until none of it runs, so that
// nothing writes into the directory while it is removed.
static void kill_session(pid_t sid) {
  for (int round = 0; round < 200; round++) {
    bool alive = false;
    DIR *d = opendir("/proc");
    if (!d) return;
    while (struct dirent *e = readdir(d)) {
      if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
      char path[300], line[512];
      snprintf(path, sizeof path, "/proc/%s/stat", e->d_name);
      int fd = open(path, O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      ssize_t n = read(fd, line, sizeof line - 1);
      close(fd);
      if (n <= 0) continue;
      line[n] = '\0';
      char *p = strrchr(line, ')'); // the command name may hold anything
      char state;
      int ppid, pgrp, session;
      if (!p || sscanf(p + 1, " %c %d %d %d", &state, &ppid, &pgrp, &session) != 4) continue;
      if (session != sid || state == 'Z' || state == 'X') continue;
      alive = true;
      kill((pid_t)atoi(e->d_name), SIGKILL);
    }
    closedir(d);
    if (!alive) return;
    usleep(2000);
  }
}

static void start_run(Run *r, const Case &c) {
  long id = runs_made++;
  // The files and the run directories in two folders: a sandbox that
  // covers the folder of the case files (kvbox does) leaves the run alone.
  r->dir = std::string(root_dir) + "/run/" + std::to_string(id);
  r->own_files = !c.original;
  if (c.original) {
    r->w = original_w;
    r->a = original_a;
  } else {
    r->w = std::string(root_dir) + "/case/" + std::to_string(id) + ".w";
    r->a = std::string(root_dir) + "/case/" + std::to_string(id) + ".a";
    std::string w, a;
    render(c, &w, &a, nullptr);
    write_file(r->w, w);
    write_file(r->a, a);
  }
  if (mkdir(r->dir.c_str(), 0700) < 0) fail(1, "mkdir %s: %s", r->dir.c_str(), strerror(errno));
  r->out.clear();
  r->err_line.clear();
  r->assertion.clear();
  r->backstop = false;
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) < 0 || pipe2(err, O_CLOEXEC) < 0) fail(1, "pipe2: %s", strerror(errno));
  std::vector<char *> argv;
  argv.push_back(judge_path);
  argv.push_back((char *)r->w.c_str());
  argv.push_back((char *)r->a.c_str());
  for (std::string &s : server_cmd) argv.push_back((char *)s.c_str());
  argv.push_back(nullptr);
  char limit[32];
  snprintf(limit, sizeof limit, "%d", run_limit_s);
  r->start_us = now_us();
  r->pid = fork();
  if (r->pid < 0) fail(1, "fork: %s", strerror(errno));
  if (r->pid == 0) {
    // A session of its own: the judge's kills must not reach kvshrink, and
    // the session finds the servers that outlive the judge.
    int devnull = open("/dev/null", O_RDONLY);
    if (setsid() < 0 || devnull < 0 || dup2(devnull, 0) < 0 || dup2(out[1], 1) < 0 ||
        dup2(err[1], 2) < 0 || chdir(r->dir.c_str()) < 0)
      _exit(127);
    // A trace per candidate would overwrite the user's own.
    unsetenv("KVPROOF_TRACE");
    if (run_limit_s > 0) setenv("KVPROOF_TIME_LIMIT", limit, 1);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    execv(judge_path, argv.data());
    dprintf(2, "kvshrink: cannot run the judge %s: %s\n", judge_path, strerror(errno));
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  r->out_fd = out[0];
  r->err_fd = err[0];
  fcntl(r->out_fd, F_SETFL, O_NONBLOCK);
  fcntl(r->err_fd, F_SETFL, O_NONBLOCK);
}

// Stderr is read line by line for the judge's assertion report; what the
// server writes there is dropped.
static void take_err(Run *r, const char *p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    if (p[i] == '\n') {
      if (r->err_line.find("Assertion `") != std::string::npos) r->assertion = r->err_line;
      r->err_line.clear();
    } else if (r->err_line.size() < ERR_KEEP) {
      r->err_line += p[i];
    }
  }
}

// Reads what a pipe holds now; false at its end.
static bool drain(Run *r, int fd) {
  char buf[8192];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN;
    if (n == 0) return false;
    if (fd == r->out_fd) {
      size_t room = CAPTURE_MAX - r->out.size();
      r->out.append(buf, (size_t)n < room ? (size_t)n : room);
    } else {
      take_err(r, buf, (size_t)n);
    }
  }
}

// Every server inherits the judge's standard error, so once the judge has
// exited both pipes reach their end unless something of the session lives
// on.  Only then is the session hunted down, which means reading all of
// /proc: too slow to do after each of a thousand runs.
static void end_run(Run *r) {
  for (int round = 0; round < 20 && (r->out_fd >= 0 || r->err_fd >= 0); round++) {
    pollfd fds[2];
    int n = 0;
    if (r->out_fd >= 0) fds[n++] = {r->out_fd, POLLIN, 0};
    if (r->err_fd >= 0) fds[n++] = {r->err_fd, POLLIN, 0};
    poll(fds, (nfds_t)n, round == 0 ? 0 : 1);
    for (int i = 0; i < n; i++) {
      int *fd = fds[i].fd == r->out_fd ? &r->out_fd : &r->err_fd;
      if (fds[i].revents && !drain(r, *fd)) {
        close(*fd);
        *fd = -1;
      }
    }
  }
  if (r->out_fd >= 0 || r->err_fd >= 0) {
    kill_session(r->pid);
    for (int *fd : {&r->out_fd, &r->err_fd}) {
      if (*fd < 0) continue;
      while (drain(r, *fd)) usleep(1000);
      close(*fd);
      *fd = -1;
    }
  }
  if (r->err_line.find("Assertion `") != std::string::npos) r->assertion = r->err_line;
  nftw(r->dir.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
  if (r->own_files) {
    unlink(r->w.c_str());
    unlink(r->a.c_str());
  }
}

// The original under the user's limit, judged alongside the candidates while
// the timeout it gave under the short limit is not yet confirmed: it holds
// one of the jobs until it ends, across calls of judge_all.
static Run bg_run;
static bool bg_running, bg_done;
static Verdict bg_verdict;

// Runs the judge on every candidate, up to opt_jobs at once, and returns
// their verdicts in order; with wait_bg, also waits for the background run.
// An interrupt kills every judge still running; the verdicts of those are
// errors and `*cut` is set.
static std::vector<Verdict> judge_all(const std::vector<Case> &cands, bool *cut,
                                      bool wait_bg = false) {
  std::vector<Verdict> verdicts(cands.size());
  std::vector<Run> runs(cands.size());
  const size_t BG = cands.size();
  auto run_at = [&](size_t i) -> Run & { return i == BG ? bg_run : runs[i]; };
  size_t next = 0, done = 0;
  std::vector<size_t> active;
  if (bg_running) active.push_back(BG);
  *cut = false;
  while (done < cands.size() || (wait_bg && bg_running)) {
    size_t room = (size_t)opt_jobs + (bg_running && opt_jobs == 1);
    while (!interrupted && active.size() < room && next < cands.size()) {
      start_run(&runs[next], cands[next]);
      active.push_back(next++);
    }
    if (interrupted) {
      for (size_t i : active) {
        Run &r = run_at(i);
        kill(r.pid, SIGKILL);
        kill_session(r.pid);
        waitpid(r.pid, nullptr, 0);
        end_run(&r);
        if (i == BG) {
          bg_running = false;
          bg_verdict = {CLASS_ERROR, KIND_UNKNOWN, "interrupted"};
          continue;
        }
        verdicts[i] = {CLASS_ERROR, KIND_UNKNOWN, "interrupted"};
      }
      for (size_t i = next; i < cands.size(); i++)
        verdicts[i] = {CLASS_ERROR, KIND_UNKNOWN, "interrupted"};
      *cut = true;
      return verdicts;
    }
    std::vector<pollfd> fds;
    std::vector<std::pair<size_t, int *>> owner;
    for (size_t i : active) {
      Run &r = run_at(i);
      if (r.out_fd >= 0) {
        fds.push_back({r.out_fd, POLLIN, 0});
        owner.push_back({i, &r.out_fd});
      }
      if (r.err_fd >= 0) {
        fds.push_back({r.err_fd, POLLIN, 0});
        owner.push_back({i, &r.err_fd});
      }
    }
    // A judge exits before a server it left behind closes the pipes, so the
    // wait wakes up to reap.
    int got = poll(fds.data(), fds.size(), 5);
    for (size_t k = 0; got > 0 && k < fds.size(); k++) {
      if (!fds[k].revents) continue;
      Run &r = run_at(owner[k].first);
      if (!drain(&r, *owner[k].second)) {
        close(*owner[k].second);
        *owner[k].second = -1;
      }
    }
    for (size_t j = 0; j < active.size();) {
      Run &r = run_at(active[j]);
      pid_t w = waitpid(r.pid, &r.status, WNOHANG);
      uint64_t took = now_us() - r.start_us;
      if (w == 0 && took > run_limit_us) {
        r.backstop = true;
        kill_session(r.pid);
        w = waitpid(r.pid, &r.status, 0);
      }
      if (w != r.pid) {
        j++;
        continue;
      }
      end_run(&r);
      longest_run_us = std::max(longest_run_us, took);
      Verdict v = classify(r.status, r.out, r.assertion, r.backstop);
      if (active[j] == BG) {
        bg_running = false;
        bg_done = true;
        bg_verdict = v;
      } else {
        verdicts[active[j]] = v;
        done++;
      }
      active.erase(active.begin() + (long)j);
    }
  }
  return verdicts;
}

// ---------------------------------------------------------------- shrinking

static Case best;
// The cases that were best, oldest first, for the fallback when the final
// case does not fail the same way under the final check.  Only the last few
// are kept: the early ones are the biggest, and the original stands behind
// them all.
static std::vector<Case> history;
static const size_t HISTORY_MAX = 16;
static Verdict best_verdict; // how best fails
static uint64_t start_time_us;
static uint64_t deadline_us; // shrinking stops here; the final check comes after
// The jobs the candidates have: a batch that needs two rounds of runs costs
// twice as long as one.
static size_t free_jobs() {
  return (size_t)std::max(1, opt_jobs - (bg_running && opt_jobs > 1 ? 1 : 0));
}

// Shrinking toward a timeout also stops once the original turns out not to
// time out under the user's limit.
static bool out_of_time() {
  return interrupted || now_us() >= deadline_us ||
         (bg_done && target.cls == CLASS_TIMEOUT && bg_verdict.cls != CLASS_TIMEOUT);
}

static size_t requests(const Case &c) {
  size_t n = 0;
  for (const Item &it : c.items) n += !it.restart;
  return n;
}
static size_t restarts(const Case &c) { return c.items.size() - requests(c); }

// Bytes of key and value tokens: what phase 3 makes smaller.
static size_t token_bytes(const Case &c) {
  size_t n = 0;
  for (const Item &it : c.items)
    if (!it.restart) n += token(it.key).size() + token(it.value).size();
  return n;
}

// Judges the candidates and takes the first, in the given order, that fails
// the same way; returns its index, or the count when none was taken.
static size_t try_first(const std::vector<Case> &cands) {
  for (size_t at = 0; at < cands.size() && !out_of_time(); at += free_jobs()) {
    size_t end = std::min(cands.size(), at + free_jobs());
    std::vector<Case> batch(cands.begin() + (long)at, cands.begin() + (long)end);
    bool cut;
    std::vector<Verdict> v = judge_all(batch, &cut);
    for (size_t i = 0; i < batch.size() && !cut; i++)
      if (same_way(v[i])) {
        history.push_back(best);
        if (history.size() > HISTORY_MAX) history.erase(history.begin());
        best = batch[i];
        best_verdict = v[i];
        save(best);
        return at + i;
      }
  }
  return cands.size();
}

static bool same_size(const Case &x, const Case &y) {
  return x.items.size() == y.items.size() && token_bytes(x) == token_bytes(y);
}

static bool try_candidates(const std::vector<Case> &cands) {
  return try_first(cands) < cands.size();
}

static Case with_items(const Case &c, Items items) {
  Case n;
  n.mode = c.mode;
  n.items = std::move(items);
  return n;
}

static int failing_seq(const Verdict &v);
static std::vector<Case> cut_after(const Case &c, int seq);

// Phase 1: the judge names the seq of a wrong res or value; nothing after
// that request matters.  Then prefixes of 1, 2, 4, ... items, shortest
// first: a fault that shows early is found in a few runs, where delta
// debugging would need a run per halving.
static void cut_prefix() {
  try_candidates(cut_after(best, failing_seq(target)));
  std::vector<Case> cands;
  for (size_t n = 1; n < best.items.size(); n *= 2)
    cands.push_back(with_items(best, Items(best.items.begin(), best.items.begin() + (long)n)));
  try_candidates(cands);
}

// The request the judge names in a wrong res or value, or -1.
static int failing_seq(const Verdict &v) {
  int seq = -1;
  if (sscanf(v.message.c_str(), "Wrong res at seq %d", &seq) == 1 ||
      sscanf(v.message.c_str(), "Wrong value at seq %d", &seq) == 1)
    return seq;
  return -1;
}

// The case cut after request `seq`, or an empty list when nothing follows it.
static std::vector<Case> cut_after(const Case &c, int seq) {
  size_t seen = 0;
  for (size_t i = 0; seq >= 0 && i < c.items.size(); i++)
    if (!c.items[i].restart && (int)seen++ == seq) {
      if (i + 1 == c.items.size()) break;
      return {with_items(c, Items(c.items.begin(), c.items.begin() + (long)i + 1))};
    }
  return {};
}

// Phase 1b: a wrong res or value names a request, and most faults of a
// store are about the key of that request.  The case cut down to the ops on
// that key, with every restart point and clear, and then the same without
// each one of those ops: a handful of runs that often jump straight to a
// few lines, where delta debugging would shift the requests' count a
// thousand ways first.
static void focus_key() {
  int seq = failing_seq(best_verdict);
  if (seq < 0 || out_of_time()) return;
  const Item *failing = nullptr;
  size_t seen = 0;
  for (const Item &it : best.items)
    if (!it.restart && (int)seen++ == seq) failing = &it;
  if (!failing || failing->op == 'C') return;
  std::string key(failing->key, KV_LEN);
  Items kept;
  for (const Item &it : best.items)
    if (it.restart || it.op == 'C' || std::string(it.key, KV_LEN) == key) kept.push_back(it);
  if (kept.size() == best.items.size()) return;
  std::vector<Case> cands = {with_items(best, kept)};
  Items no_clear;
  for (const Item &it : kept)
    if (it.restart || it.op != 'C') no_clear.push_back(it);
  if (no_clear.size() < kept.size()) cands.push_back(with_items(best, no_clear));
  // The ops nearest the failure first: they are the likeliest to matter.
  for (size_t j = kept.size(); j-- > 0 && cands.size() < 34;) {
    if (kept[j].restart) continue;
    Items fewer = kept;
    fewer.erase(fewer.begin() + (long)j);
    cands.push_back(with_items(best, fewer));
  }
  try_candidates(cands);
}

// Phase 2: delta debugging over the items, big chunks first.  At each chunk
// size the case is tried without each chunk in turn; a removal that keeps
// the failure is taken and the pass goes on from the same place, so that a
// pass over n chunks costs about n runs, not n squared.  The jobs judge the
// next few removals at once, each against the current best.  While chunks
// are few, each chunk alone is tried first too.  When a kept failure names
// its request, the case is cut after it.
static void ddmin() {
  size_t chunk = (best.items.size() + 1) / 2;
  while (chunk >= 1 && best.items.size() >= 2 && !out_of_time()) {
    bool removed = false;
    size_t count = (best.items.size() + chunk - 1) / chunk;
    if (count > 2 && count <= 16) {
      std::vector<Case> subsets;
      for (size_t k = 0; k < count; k++) {
        size_t lo = k * chunk, hi = std::min(best.items.size(), lo + chunk);
        subsets.push_back(
            with_items(best, Items(best.items.begin() + (long)lo, best.items.begin() + (long)hi)));
      }
      if (try_candidates(subsets)) {
        try_candidates(cut_after(best, failing_seq(best_verdict)));
        chunk = (best.items.size() + 1) / 2;
        continue;
      }
    }
    for (size_t k = 0; k * chunk < best.items.size() && !out_of_time();) {
      std::vector<Case> cands;
      for (size_t j = k; j < k + free_jobs() && j * chunk < best.items.size(); j++) {
        size_t lo = j * chunk, hi = std::min(best.items.size(), lo + chunk);
        Items rest(best.items.begin(), best.items.begin() + (long)lo);
        rest.insert(rest.end(), best.items.begin() + (long)hi, best.items.end());
        cands.push_back(with_items(best, rest));
      }
      size_t taken = try_first(cands);
      if (taken == cands.size()) {
        k += cands.size();
        continue;
      }
      removed = true;
      k += taken; // chunk k + taken is gone; the one after it now stands there
      try_candidates(cut_after(best, failing_seq(best_verdict)));
    }
    if (!removed) {
      if (chunk == 1) break;
      chunk = (chunk + 1) / 2;
    }
  }
}

// Phase 2b: chunks fall on multiples of their size, so a run of items that
// straddles two chunks is never removed whole, and a failure can need just
// that (a write that is lost only when fewer than so many requests came
// before it).  Windows of every start, big sizes first, on a case already
// small; after a success, delta debugging again.
static const size_t WINDOW_MAX_ITEMS = 1000;
static void windows() {
  bool again = true;
  while (again && !out_of_time() && best.items.size() <= WINDOW_MAX_ITEMS) {
    again = false;
    for (size_t size = best.items.size() / 2; size >= 2 && !again && !out_of_time(); size /= 2) {
      std::vector<Case> cands;
      for (size_t at = 1; at + size <= best.items.size(); at++) {
        Items rest(best.items.begin(), best.items.begin() + (long)at);
        rest.insert(rest.end(), best.items.begin() + (long)(at + size), best.items.end());
        cands.push_back(with_items(best, rest));
      }
      again = try_candidates(cands);
    }
    if (again) ddmin();
  }
}

static void set_field(char *field, const std::string &tok) {
  memset(field, KV_FILLER, KV_LEN);
  memcpy(field, tok.data(), std::min(tok.size(), (size_t)KV_LEN));
}

// Short names in order of first use: a..z, A..Z, then two letters.
static std::string short_name(size_t i) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (i < 52) return std::string(1, letters[i]);
  i -= 52;
  return std::string(1, letters[(i / 52) % 52]) + letters[i % 52];
}

// Every key renamed, distinct keys to distinct names.
static Case renamed(const Case &c) {
  Case n = c;
  std::vector<std::string> seen;
  for (Item &it : n.items) {
    if (it.restart || it.op == 'C') continue;
    std::string k(it.key, KV_LEN);
    size_t at = std::find(seen.begin(), seen.end(), k) - seen.begin();
    if (at == seen.size()) seen.push_back(k);
    set_field(it.key, short_name(at));
  }
  return n;
}

// Every S value cut to its first byte.
static Case short_values(const Case &c) {
  Case n = c;
  for (Item &it : n.items)
    if (!it.restart && it.op == 'S') set_field(it.value, token(it.value).substr(0, 1));
  return n;
}

// Phase 3: shorter values and keys.  All at once first, then one token at a
// time for a fault that needs some of them as they were.
static void shrink_tokens() {
  if (out_of_time()) return;
  std::vector<Case> cands = {renamed(short_values(best)), short_values(best), renamed(best)};
  cands.erase(std::remove_if(cands.begin(), cands.end(),
                             [](const Case &c) { return token_bytes(c) >= token_bytes(best); }),
              cands.end());
  std::stable_sort(cands.begin(), cands.end(),
                   [](const Case &x, const Case &y) { return token_bytes(x) < token_bytes(y); });
  if (try_candidates(cands) && token_bytes(best) == token_bytes(renamed(short_values(best))))
    return;
  // One value at a time, then one key (every use of it) at a time.
  for (size_t i = 0; i < best.items.size() && !out_of_time(); i++) {
    const Item &it = best.items[i];
    if (it.restart || it.op != 'S' || token(it.value).size() <= 1) continue;
    Case n = best;
    set_field(n.items[i].value, token(it.value).substr(0, 1));
    try_candidates({n});
  }
  std::vector<std::string> keys;
  for (const Item &it : best.items)
    if (!it.restart && it.op != 'C' &&
        std::find(keys.begin(), keys.end(), std::string(it.key, KV_LEN)) == keys.end())
      keys.push_back(std::string(it.key, KV_LEN));
  for (size_t k = 0; k < keys.size() && !out_of_time(); k++) {
    std::string name = "k" + std::to_string(k);
    if (name.size() >= token(keys[k].data()).size()) continue;
    Case n = best;
    for (Item &it : n.items)
      if (!it.restart && it.op != 'C' && std::string(it.key, KV_LEN) == keys[k])
        set_field(it.key, name);
    try_candidates({n});
  }
}

// ---------------------------------------------------------------- main

static void usage(FILE *f) {
  fputs("usage: kvshrink [options] CASE -o OUT -- SERVER [ARGS...]\n"
        "  CASE              the failing case: CASE.w and CASE.a\n"
        "  -o OUT            write the shrunk case to OUT.w and OUT.a\n"
        "  --max-seconds S   time budget for shrinking (default 60)\n"
        "  --jobs N          candidates judged at once (default 4, at most 64)\n"
        "  --same-kind       keep the same kind of failure (wrong res, wrong value,\n"
        "                    invalid seq, ...), not only the same verdict class\n"
        "  --same-message    keep the judge's failure line byte for byte\n"
        "  --time-limit S    the judge's limit a timeout is kept under, whole seconds\n"
        "                    (default KVPROOF_TIME_LIMIT, else 4); while the failure\n"
        "                    kept is a timeout, candidates are judged under 1 s\n"
        "  --judge PATH      the judge (default: the judge next to kvshrink)\n"
        "  --quiet           no progress lines\n"
        "exit status: 0 shrunk, 1 the case does not fail, 2 usage or unreadable case,\n"
        "             3 flaky failure and no earlier case that fails 3 of 3 times,\n"
        "             130 interrupted (the best case so far is written)\n",
        f);
}

static long number_arg(const char *opt, const char *value, long lo, long hi) {
  char *end;
  errno = 0;
  long v = strtol(value, &end, 10);
  if (errno || end == value || *end || v < lo || v > hi) {
    fprintf(stderr, "kvshrink: %s: %s is not a whole number in %ld..%ld\n", opt, value, lo, hi);
    exit(2);
  }
  return v;
}

static void parse_options(int argc, char **argv) {
  int i = 1;
  for (; i < argc; i++) {
    std::string a = argv[i];
    // "--name value" and "--name=value", as every tool takes them.
    const char *v = nullptr;
    auto takes = [&](const char *name) {
      bool missing;
      v = match_option(argc, argv, &i, name, &missing);
      if (missing) {
        fprintf(stderr, "kvshrink: %s needs a value\n", name);
        exit(2);
      }
      return v != nullptr;
    };
    if (a == "--") {
      i++;
      break;
    } else if (a == "-h" || a == "--help") {
      usage(stdout);
      exit(0);
    } else if (a == "--version") {
      printf("kvproof %s\n", KVPROOF_VERSION);
      exit(0);
    } else if (takes("-o") || takes("--output")) {
      opt_out = v;
    } else if (takes("--max-seconds")) {
      opt_max_seconds = (double)number_arg("--max-seconds", v, 1, 86400);
    } else if (takes("--jobs")) {
      opt_jobs = (int)number_arg("--jobs", v, 1, MAX_JOBS);
    } else if (takes("--time-limit")) {
      opt_time_limit = (int)number_arg("--time-limit", v, 1, JUDGE_TIME_LIMIT_MAX_S);
    } else if (a == "--same-kind") {
      opt_same = std::max(opt_same, 1);
    } else if (a == "--same-message") {
      opt_same = 2;
    } else if (takes("--judge")) {
      snprintf(judge_path, sizeof judge_path, "%s", v);
    } else if (a == "--quiet") {
      opt_quiet = true;
    } else if (a.size() > 1 && a[0] == '-') {
      fprintf(stderr, "kvshrink: unknown option %s\n", a.c_str());
      usage(stderr);
      exit(2);
    } else if (!opt_case) {
      // CASE.w or CASE.a names the case too.
      static std::string prefix;
      prefix = argv[i];
      if (prefix.size() > 2 && (prefix.compare(prefix.size() - 2, 2, ".w") == 0 ||
                                prefix.compare(prefix.size() - 2, 2, ".a") == 0))
        prefix.resize(prefix.size() - 2);
      opt_case = prefix.c_str();
    } else {
      fprintf(stderr, "kvshrink: one case only (%s and %s)\n", opt_case, argv[i]);
      exit(2);
    }
  }
  for (; i < argc; i++) server_cmd.push_back(argv[i]);
  if (!opt_case || !opt_out || server_cmd.empty()) {
    usage(stderr);
    exit(2);
  }
  // The judge runs in the candidate's directory: a server named by a path
  // is made absolute; a bare name is left for PATH.
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) fail(1, "getcwd: %s", strerror(errno));
  if (server_cmd[0].find('/') != std::string::npos && server_cmd[0][0] != '/')
    server_cmd[0] = std::string(cwd) + "/" + server_cmd[0];
  if (judge_path[0] == '\0') {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n < 0) fail(1, "readlink(/proc/self/exe): %s", strerror(errno));
    self[n] = '\0';
    char *slash = strrchr(self, '/');
    std::string j = std::string(self, (size_t)(slash - self)) + "/judge";
    if (j.size() >= sizeof judge_path) fail(2, "the path of kvshrink is too long");
    memcpy(judge_path, j.c_str(), j.size() + 1);
  } else if (judge_path[0] != '/') {
    std::string j = std::string(cwd) + "/" + judge_path;
    snprintf(judge_path, sizeof judge_path, "%s", j.c_str());
  }
  if (access(judge_path, X_OK) < 0) fail(2, "no judge at %s: %s", judge_path, strerror(errno));
}

// "1 op", "2 ops".
static std::string ops_words(size_t n) { return std::to_string(n) + (n == 1 ? " op" : " ops"); }

static void progress(const char *phase) {
  if (opt_quiet) return;
  fprintf(stderr, "kvshrink: %-9s %s, %zu restart point%s (%ld runs, %.1f s)\n", phase,
          ops_words(requests(best)).c_str(), restarts(best), restarts(best) == 1 ? "" : "s",
          runs_made, (double)(now_us() - start_time_us) / 1e6);
}

static void summary(const Case &orig, const char *status, const Verdict *final_verdict) {
  printf("kvshrink: %s: %s, %zu restart point%s -> %s: %s, %zu restart point%s\n", opt_case,
         ops_words(requests(orig)).c_str(), restarts(orig), restarts(orig) == 1 ? "" : "s", opt_out,
         ops_words(requests(best)).c_str(), restarts(best), restarts(best) == 1 ? "" : "s");
  printf("  verdict kept: %s%s\n", CLASS_NAME[target.cls],
         opt_same == 2   ? ", same message"
         : opt_same == 1 ? ", same kind"
                         : ", same class");
  printf("    original: %s\n", shown_message(target.message).c_str());
  if (final_verdict) printf("    final:    %s\n", shown_message(final_verdict->message).c_str());
  if (short_used)
    printf(
        "  time limits: candidates judged with KVPROOF_TIME_LIMIT=%d while the failure kept is a "
        "timeout; the original and the final case checked with %d s\n",
        SHORT_LIMIT_S, user_limit_s);
  printf("  runs: %ld in %.2f s (--jobs %d)\n", runs_made, (double)(now_us() - start_time_us) / 1e6,
         opt_jobs);
  printf("  %s\n", status);
  if (best.items.size() + 1 <= SHOW_LINES) {
    std::string w, a;
    render(best, &w, &a, nullptr);
    printf("  %s.w:\n", opt_out);
    for (size_t at = 0; at < w.size();) {
      size_t nl = w.find('\n', at);
      printf("    %s\n", w.substr(at, nl - at).c_str());
      at = nl + 1;
    }
  }
  fflush(stdout);
}

int main(int argc, char **argv) {
  parse_options(argc, argv);
  start_time_us = now_us();
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);

  if (opt_time_limit > 0) {
    user_limit_s = opt_time_limit;
  } else if (const char *env = getenv("KVPROOF_TIME_LIMIT")) {
    // Read as the judge and kvsuite read it: what they refuse is refused.
    if (!parse_time_limit_env(env, JUDGE_TIME_LIMIT_MAX_S, &user_limit_s))
      fail(2, "KVPROOF_TIME_LIMIT=%s is not a whole number of seconds in 1..%d", env,
           JUDGE_TIME_LIMIT_MAX_S);
  }

  std::vector<std::string> expected;
  Case orig = read_case(opt_case, &expected);
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) fail(1, "getcwd: %s", strerror(errno));
  std::string prefix = opt_case[0] == '/' ? opt_case : std::string(cwd) + "/" + opt_case;
  std::string out = opt_out[0] == '/' ? opt_out : std::string(cwd) + "/" + opt_out;
  if (out == prefix) fail(2, "-o %s would overwrite the case being shrunk", opt_out);
  std::string out_dir = out.substr(0, out.rfind('/') + 1);
  if (access(out_dir.c_str(), W_OK) < 0)
    fail(2, "cannot write into %s: %s", out_dir.c_str(), strerror(errno));
  original_w = prefix + ".w";
  original_a = prefix + ".a";
  // A sandbox may run the server as another user (kvbox makes root's
  // servers nobody and hands them their run directory): the folders above
  // a run directory let anyone pass, though not list.
  if (!mkdtemp(root_dir) || chmod(root_dir, 0711) < 0 ||
      mkdir((std::string(root_dir) + "/run").c_str(), 0711) < 0 ||
      mkdir((std::string(root_dir) + "/case").c_str(), 0700) < 0)
    fail(1, "cannot make a folder in /tmp: %s", strerror(errno));
  struct Cleanup {
    ~Cleanup() {
      if (bg_running) {
        kill(bg_run.pid, SIGKILL);
        kill_session(bg_run.pid);
        waitpid(bg_run.pid, nullptr, 0);
        end_run(&bg_run);
      }
      nftw(root_dir, remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    }
  } cleanup;
  best = orig;
  best.original = false;

  // The original's own files, twice: a failure that does not repeat is
  // noise, and shrinking toward it would give a case that shows nothing.
  // Under the short limit first: a run that ends before it ends the same way
  // under the user's, and one that times out under it may not under the
  // user's, so the original is judged again under that alongside the
  // candidates.
  Case as_given = orig;
  as_given.original = true;
  bool cut;
  run_limit_s = user_limit_s > SHORT_LIMIT_S ? SHORT_LIMIT_S : user_limit_s;
  std::vector<Verdict> first = judge_all({as_given, as_given}, &cut);
  if (cut) fail(130, "interrupted");
  if (run_limit_s < user_limit_s &&
      (first[0].cls == CLASS_TIMEOUT) != (first[1].cls == CLASS_TIMEOUT)) {
    // One of them needs more than the short limit: only the user's can tell.
    run_limit_s = user_limit_s;
    first = judge_all({as_given, as_given}, &cut);
    if (cut) fail(130, "interrupted");
  }
  // provisional: the original timed out under the short limit only so far.
  bool provisional = run_limit_s < user_limit_s && first[0].cls == CLASS_TIMEOUT;
  target = best_verdict = first[0];
  if (target.cls == CLASS_PASS) {
    printf("kvshrink: %s passes against this server: nothing to shrink\n", opt_case);
    return 1;
  }
  if (target.cls == CLASS_BAD_INPUT || target.cls == CLASS_ERROR) {
    printf("kvshrink: %s gives %s, a fault of the case or the judge, not of the server\n", opt_case,
           describe(target).c_str());
    return 2;
  }
  if (!same_way(first[1])) {
    printf("kvshrink: flaky: %s failed with %s, then with %s; not shrunk\n", opt_case,
           describe(first[0]).c_str(), describe(first[1]).c_str());
    return 3;
  }
  // Candidates keep the short limit only while the failure is a timeout;
  // meanwhile the original runs once more under the user's.
  if (provisional) {
    run_limit_s = user_limit_s;
    start_run(&bg_run, as_given);
    bg_running = true;
    run_limit_s = SHORT_LIMIT_S;
  } else {
    run_limit_s = user_limit_s;
  }

  // The case's own answers should be the model's; where they are not, the
  // candidates (answered by the model) test something else, so the whole
  // case with the model's answers must fail the same way first.
  std::vector<std::string> model_answers;
  std::string w, a;
  render(orig, &w, &a, &model_answers);
  size_t differ = 0;
  while (differ < expected.size() && expected[differ] == model_answers[differ]) differ++;
  if (differ < expected.size()) {
    printf(
        "kvshrink: note: %s.a differs from the reference semantics at seq %zu (\"%s\", the model "
        "gives \"%s\"); candidates are answered by the model\n",
        opt_case, differ, expected[differ].c_str(), model_answers[differ].c_str());
    std::vector<Verdict> v = judge_all({orig}, &cut);
    if (cut) fail(130, "interrupted");
    if (!same_way(v[0])) {
      printf("kvshrink: with the model's answers %s gives %s instead; not shrunk\n", opt_case,
             describe(v[0]).c_str());
      return 2;
    }
  }
  save(best);

  uint64_t budget = (uint64_t)(opt_max_seconds * 1e6);
  const char *interrupted_status =
      "interrupted: the best case so far is written, not checked again";
  std::vector<Verdict> last;
  int same = 0;
  for (;;) {
    // The final check needs time of its own within the budget.
    short_used = provisional;
    uint64_t one_run = provisional ? (uint64_t)user_limit_s * 1000000u : longest_run_us;
    uint64_t slots = (uint64_t)(provisional && opt_jobs > 1 ? opt_jobs - 1 : opt_jobs);
    uint64_t reserve = one_run * ((3 + slots - 1) / slots);
    deadline_us = start_time_us + (budget > reserve ? budget - reserve : 0);
    run_limit_us = target.cls != CLASS_TIMEOUT ? std::max(CANDIDATE_FLOOR_US, 4 * longest_run_us)
                                               : RUN_LIMIT_US;
    progress("start");
    cut_prefix();
    progress("prefix");
    focus_key();
    progress("key");
    ddmin();
    progress("ddmin");
    windows();
    progress("windows");
    shrink_tokens();
    progress("tokens");
    save(best);

    if (interrupted) {
      summary(orig, interrupted_status, nullptr);
      return 130;
    }
    run_limit_us = RUN_LIMIT_US;
    run_limit_s = user_limit_s;
    // A final check is no use once the original has shown it does not time
    // out under the user's limit.
    if (!(provisional && bg_done && bg_verdict.cls != CLASS_TIMEOUT)) {
      last = judge_all(std::vector<Case>((size_t)3, best), &cut, provisional);
      if (cut) {
        summary(orig, interrupted_status, nullptr);
        return 130;
      }
    }
    same = 0;
    for (size_t i = 0; i < last.size(); i++) same += same_way(last[i]);
    if (!provisional || bg_verdict.cls == CLASS_TIMEOUT) break;
    // The original timed out under the short limit only: what it does under
    // the user's is the failure to keep, shrunk again from the start with
    // every run under the user's limit.
    provisional = false;
    printf("kvshrink: note: under a %d s limit %s gives %s, not the timeout it gave under %d s; "
           "shrinking again under %d s\n",
           user_limit_s, opt_case, describe(bg_verdict).c_str(), SHORT_LIMIT_S, user_limit_s);
    fflush(stdout);
    target = best_verdict = bg_verdict;
    if (target.cls == CLASS_PASS) {
      printf("kvshrink: %s passes against this server under %d s: nothing to shrink\n", opt_case,
             user_limit_s);
      return 1;
    }
    if (target.cls == CLASS_BAD_INPUT || target.cls == CLASS_ERROR) return 2;
    best = orig;
    best.original = false;
    history.clear();
    save(best);
  }
  if (same == 3) {
    summary(orig,
            now_us() >= deadline_us
                ? "stopped at the time budget; the final case failed the same way 3 of 3 times"
                : "the final case failed the same way 3 of 3 times",
            &last[0]);
    return 0;
  }

  // The final case does not fail the same way every time (or not under the
  // user's limit): the newest of the earlier best cases that does, judged
  // three times each, a few cases at once, while the budget lasts.  The
  // original stands last: it failed the same way twice.
  std::string seen;
  for (size_t i = 0; i < 3; i++) seen += "\n    " + describe(last[i]);
  char status[256];
  snprintf(status, sizeof status, "flaky: the final case failed the same way %d of 3 times:", same);
  std::string report = status + seen;
  Case failed = best;
  std::vector<Case> older(history.rbegin(), history.rend());
  if (older.empty() || !same_size(older.back(), orig)) older.push_back(orig);
  if (same_size(older.back(), failed)) older.pop_back(); // nothing was shrunk
  size_t group = std::max((size_t)1, (size_t)opt_jobs / 3);
  bool found = false;
  for (size_t at = 0; at < older.size() && !found; at += group) {
    if (now_us() >= start_time_us + budget) break;
    std::vector<Case> batch;
    for (size_t i = at; i < std::min(older.size(), at + group); i++)
      for (int k = 0; k < 3; k++) batch.push_back(older[i]);
    std::vector<Verdict> v = judge_all(batch, &cut);
    if (cut) {
      summary(orig, interrupted_status, nullptr);
      return 130;
    }
    for (size_t i = 0; i * 3 < batch.size() && !found; i++) {
      if (same_way(v[i * 3]) && same_way(v[i * 3 + 1]) && same_way(v[i * 3 + 2])) {
        best = batch[i * 3];
        last = {v[i * 3]};
        found = true;
      }
    }
  }
  if (found) {
    save(best);
    report += "\n  fell back to the last case before it that failed the same way 3 of 3 times (" +
              ops_words(requests(failed)) + " became " + ops_words(requests(best)) + ")";
    summary(orig, report.c_str(), &last[0]);
    return 0;
  }
  report += "\n  no earlier case failed the same way 3 of 3 times";
  report += now_us() >= start_time_us + budget ? " within the time budget" : "";
  summary(orig, report.c_str(), nullptr);
  return 3;
}
