// kvchaos.cpp -- kills a key-value server at any moment and checks that it
// kept everything it acknowledged.
//
// The server is driven over the judge's protocol (the same line layouts, a
// window of 16, the mode flag as its last argument), but the expected answers
// come from an online model (model/, the reference semantics) instead of an
// answer file, so the server can be killed with requests in flight.  After
// each kill it is started again in the same directory, the keys the last run
// of it touched are read back, and the values must be those of some prefix of
// the requests that holds every acknowledged one (see chaos_check.h).  The
// workload is an op stream of workload/, as kvgen's; every kill point and
// pause comes from the seed.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../common/kv_options.h"
#include "chaos_check.h"
#include "chaos_proc.h"
#include "chaos_trace.h"
#include "judge_lib.h"
#include "kv_protocol.h"
#include "model.h"
#include "report.h"
#include "syscall_names.h"
#include "workload.h"

// ---------------------------------------------------------------- limits and options

static const uint64_t MAX_OPS = 10000000; // the history keeps 24 bytes per request
static const uint64_t MAX_KEYS = 1000000;
static const uint64_t MAX_WEIGHT = 1000000;

static uint64_t opt_ops = 30000;
static uint64_t opt_keys = 32;
static kvwork::Mix opt_mix = {{50, 40, 9, 1}}; // S, G, D, C
static kvwork::KeyDist opt_dist;
static uint64_t opt_kills = 20;
static uint64_t opt_pauses = 4;
static uint64_t opt_seed = 1;
static bool opt_durable = true;
static const char *opt_json = nullptr;
static bool opt_trace = true;
static uint64_t opt_stall_ms = 3000;
static uint64_t opt_aim_every = 10000; // kvserver snapshots at every seq that is a multiple of it
static bool opt_quiet = false;
static uint64_t opt_kind_weight[4] = {3, 3, 3, 3}; // moment, ack, syscall-response, syscall-any
static bool opt_power = false;                     // --power-loss: every kill cuts the power
static NameMode opt_names = NameMode::relaxed;
static uint64_t opt_io_errors = 0;
static std::vector<std::string> server_argv; // SERVER ARGS..., then the mode flag
static std::string server_given;             // SERVER as it was given
static std::string program_name = "kvchaos"; // as it was invoked, for the replay line
// The options that shape a run, as they were given, for the replay line.
static std::string opt_mix_text, opt_dist_text, opt_kinds_text;

static void usage(FILE *f) {
  fputs("Usage: kvchaos [options] -- SERVER [ARGS...]\n"
        "Drives SERVER over the judge's protocol, kills it at random moments with\n"
        "requests in flight, starts it again in the same directory, and checks that\n"
        "it kept everything it acknowledged.\n"
        "\n"
        "  --ops N             workload requests (default 30000)\n"
        "  --keys K            size of the key space (default 32)\n"
        "  --mix S=50,G=40,D=9,C=1  relative weights of the ops (that is the default)\n"
        "  --dist D            uniform (default), zipf[:THETA], latest,\n"
        "                      hotspot[:FRACTION], sequential\n"
        "  --kills N           kills spread over the run (default 20)\n"
        "  --pauses N          SIGSTOP/SIGCONT pauses of 1-40 ms (default 4)\n"
        "  --seed S            seed of the workload, the kill points and the pauses\n"
        "                      (default 1)\n"
        "  --durable | --plain mode flag 1 (default): acknowledged requests must\n"
        "                      survive a kill; 0: the store must be empty after one\n"
        "  --json FILE         write the history of kills and pauses and the verdict\n"
        "  --no-trace          no ptrace: system-call kill points become kills at the\n"
        "                      arrival of a write's response, and nothing is aimed\n"
        "  --kill-kinds LIST   the kinds of kill to draw from, with weights: default\n"
        "                      moment=3,ack=3,syscall-response=3,syscall-any=3; a kind\n"
        "                      left out is not drawn\n"
        "  --stall-ms MS       a server silent this long with requests outstanding\n"
        "                      fails (default 3000)\n"
        "  --aim-every SEQS    when tracing, one more kill at the 1st to 8th system\n"
        "                      call after each seq that is a multiple of SEQS, sent\n"
        "                      once every earlier request is answered (default\n"
        "                      10000, kvserver's snapshot interval; 0 for none;\n"
        "                      these come on top of --kills)\n"
        "  --power-loss[=relaxed|strict]  every kill is also a power cut: the server's\n"
        "                      files go back to what it had synced; names are kept at\n"
        "                      once (relaxed, the default) or at a sync of their\n"
        "                      directory (strict)\n"
        "  --io-errors N       N seed-chosen writes and syncs on the server's files fail\n"
        "                      with EIO or ENOSPC; the next kill after one is a power cut\n"
        "  --quiet             print the verdict only\n"
        "  --help, --version\n"
        "\n"
        "Exit status: 0 pass, 1 violation, 2 usage error or a server that cannot\n"
        "be started.\n",
        f);
}

[[noreturn]] static void usage_error(const char *fmt, const char *a = "", const char *b = "") {
  fprintf(stderr, "kvchaos: ");
  fprintf(stderr, fmt, a, b);
  fprintf(stderr, "\nTry 'kvchaos --help'.\n");
  exit(2);
}

[[noreturn]] static void bad_value(const char *opt, const char *value, const char *why) {
  fprintf(stderr, "kvchaos: bad value '%s' for %s: %s\nTry 'kvchaos --help'.\n", value, opt, why);
  exit(2);
}

static uint64_t parse_u64(const char *opt, const char *s, uint64_t lo, uint64_t hi) {
  return kvwork::parse_u64(opt, s, lo, hi, bad_value);
}

static const char *const KIND_OPTION[4] = {"moment", "ack", "syscall-response", "syscall-any"};

// NAME=WEIGHT,... or bare names (weight 1).
static void parse_kinds(const char *s) {
  uint64_t w[4] = {0, 0, 0, 0};
  std::string list(s);
  size_t at = 0;
  while (at <= list.size()) {
    size_t comma = list.find(',', at);
    std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    size_t eq = item.find('=');
    std::string name = item.substr(0, eq);
    int k = -1;
    for (int i = 0; i < 4; i++)
      if (name == KIND_OPTION[i]) k = i;
    if (k < 0)
      usage_error(
          "bad value '%s' for --kill-kinds: expected moment, ack, syscall-response, syscall-any",
          s);
    w[k] = eq == std::string::npos
               ? 1
               : parse_u64("--kill-kinds", item.c_str() + eq + 1, 0, MAX_WEIGHT);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (w[0] + w[1] + w[2] + w[3] == 0)
    usage_error("bad value '%s' for --kill-kinds: all weights are 0", s);
  memcpy(opt_kind_weight, w, sizeof w);
}

static const char *option_value(int argc, char **argv, int *i, const char *name) {
  bool missing;
  const char *v = match_option(argc, argv, i, name, &missing);
  if (missing) usage_error("%s needs a value", name);
  return v;
}

static void parse_options(int argc, char **argv) {
  int i = 1;
  bool mode_seen = false;
  for (; i < argc; i++) {
    const char *a = argv[i];
    const char *v;
    if (!strcmp(a, "--")) {
      i++;
      break;
    } else if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
      usage(stdout);
      exit(0);
    } else if (!strcmp(a, "--version")) {
      printf("kvproof %s\n", KVPROOF_VERSION);
      exit(0);
    } else if (!strcmp(a, "--durable") || !strcmp(a, "--plain")) {
      bool d = a[2] == 'd';
      if (mode_seen && d != opt_durable) usage_error("--durable and --plain exclude each other");
      mode_seen = true;
      opt_durable = d;
    } else if (!strcmp(a, "--no-trace")) {
      opt_trace = false;
    } else if (!strcmp(a, "--quiet")) {
      opt_quiet = true;
    } else if (!strcmp(a, "--power-loss") || !strncmp(a, "--power-loss=", 13)) {
      opt_power = true;
      const char *m = a[12] == '=' ? a + 13 : "relaxed";
      if (!strcmp(m, "relaxed"))
        opt_names = NameMode::relaxed;
      else if (!strcmp(m, "strict"))
        opt_names = NameMode::strict;
      else
        bad_value("--power-loss", m, "expected relaxed or strict");
    } else if ((v = option_value(argc, argv, &i, "--io-errors"))) {
      opt_io_errors = parse_u64("--io-errors", v, 0, MAX_OPS);
    } else if ((v = option_value(argc, argv, &i, "--ops"))) {
      opt_ops = parse_u64("--ops", v, 0, MAX_OPS);
    } else if ((v = option_value(argc, argv, &i, "--keys"))) {
      opt_keys = parse_u64("--keys", v, 1, MAX_KEYS);
    } else if ((v = option_value(argc, argv, &i, "--mix"))) {
      kvwork::parse_mix(v, MAX_WEIGHT, &opt_mix, bad_value);
      opt_mix_text = v;
    } else if ((v = option_value(argc, argv, &i, "--dist"))) {
      kvwork::parse_dist(v, &opt_dist, bad_value, "expected a number after the colon");
      opt_dist_text = v;
    } else if ((v = option_value(argc, argv, &i, "--kills"))) {
      opt_kills = parse_u64("--kills", v, 0, MAX_OPS);
    } else if ((v = option_value(argc, argv, &i, "--pauses"))) {
      opt_pauses = parse_u64("--pauses", v, 0, MAX_OPS);
    } else if ((v = option_value(argc, argv, &i, "--seed"))) {
      opt_seed = parse_u64("--seed", v, 0, UINT64_MAX);
    } else if ((v = option_value(argc, argv, &i, "--json"))) {
      if (!*v) usage_error("--json needs a file name");
      opt_json = v;
    } else if ((v = option_value(argc, argv, &i, "--kill-kinds"))) {
      parse_kinds(v);
      opt_kinds_text = v;
    } else if ((v = option_value(argc, argv, &i, "--stall-ms"))) {
      opt_stall_ms = parse_u64("--stall-ms", v, 1, 3600000);
    } else if ((v = option_value(argc, argv, &i, "--aim-every"))) {
      opt_aim_every = parse_u64("--aim-every", v, 0, UINT32_MAX);
      // Each aim takes two kills and a traced stretch of some 64 seqs.
      if (opt_aim_every > 0 && opt_aim_every < 100)
        bad_value("--aim-every", v, "expected 0 or at least 100");
    } else {
      usage_error("unknown option '%s'", a);
    }
  }
  if (i >= argc) usage_error("no server given: kvchaos [options] -- SERVER [ARGS...]");
  for (; i < argc; i++) server_argv.push_back(argv[i]);
  server_given = server_argv[0];
  if (argc > 0 && argv[0][0]) program_name = argv[0];
  // The server runs in a directory of its own: a path relative to ours
  // must still name it there.  A bare name is looked up along PATH.
  if (server_argv[0].find('/') != std::string::npos && server_argv[0][0] != '/') {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) usage_error("cannot tell the current directory");
    server_argv[0] = std::string(cwd) + "/" + server_argv[0];
  }
  server_argv.push_back(opt_durable ? "1" : "0");
  if (!opt_trace && (opt_power || opt_io_errors))
    usage_error("%s needs the tracer: it cannot go with --no-trace",
                opt_power ? "--power-loss" : "--io-errors");
  if (opt_kills > opt_ops) opt_kills = opt_ops;
  if (opt_io_errors > opt_ops) opt_io_errors = opt_ops;
  if (opt_pauses > opt_ops) opt_pauses = opt_ops;
}

// ---------------------------------------------------------------- random, keys, values

// splitmix64: the same seed gives the same run on every library.
using kvwork::Rng;

static uint64_t hash2(uint64_t a, uint64_t b) {
  Rng r{a * 0x9e3779b97f4a7c15ULL ^ b};
  r.next();
  return r.next();
}

static const char TOKEN_BYTES[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";

// Key index k as a token of 4..32 bytes: "k" and its index, then bytes
// that depend on the seed.  The index part keeps distinct keys apart.
static std::string key_token(uint64_t k) {
  char head[24];
  int n = snprintf(head, sizeof head, "k%" PRIu64 "_", k);
  uint64_t h = hash2(opt_seed ^ 0x6b6579, k);
  size_t len = (size_t)n + (size_t)(h % (uint64_t)(KV_LEN - n + 1));
  std::string t(head);
  while (t.size() < len) {
    h = hash2(h, t.size());
    t += TOKEN_BYTES[h % (sizeof TOKEN_BYTES - 1)];
  }
  return t;
}

// The value that the S at seq s stores: its seq in hex, so that a value read
// back names the write it came from, then 0..24 bytes from the seed.
static std::string value_token(uint64_t s) {
  char head[16];
  snprintf(head, sizeof head, "%08" PRIx64, s);
  uint64_t h = hash2(opt_seed ^ 0x76616c, s);
  size_t len = 8 + (size_t)(h % 25);
  std::string t(head);
  while (t.size() < len) {
    h = hash2(h, t.size());
    t += TOKEN_BYTES[h % (sizeof TOKEN_BYTES - 1)];
  }
  return t;
}

static void to_field(const std::string &token, char field[KV_LEN]) {
  memset(field, KV_FILLER, KV_LEN);
  memcpy(field, token.data(), token.size());
}

// ---------------------------------------------------------------- the workload and the plan

static std::vector<kvwork::Op> workload; // the workload, by op

static void make_workload() {
  Rng r{opt_seed ^ 0x776f726b6c6f6164ULL};
  // The latest distribution starts with key 0 as the newest: kvchaos has
  // always drawn so, and its seeds replay.
  kvwork::OpStream stream(opt_mix, opt_dist, opt_keys, kvwork::ZIPF_CDF, 0);
  workload.reserve(opt_ops);
  for (uint64_t i = 0; i < opt_ops; i++) workload.push_back(stream.next(&r));
}

enum KillKind { KILL_MOMENT, KILL_ACK, KILL_SYSCALL_RESPONSE, KILL_SYSCALL_ANY, KILL_KINDS };
static const char *const KILL_NAME[KILL_KINDS] = {"moment", "ack", "syscall-response",
                                                  "syscall-any"};

struct KillPlan {
  uint64_t op; // armed when this workload op is sent
  int kind;
  int planned_kind; // before a missing tracer turned a syscall kill into an ack kill
  uint64_t param;   // moment: microseconds after arming; syscall-any: the n-th call returning
  int64_t aim = -1; // a kill aimed at this seq (--aim-every), or the kill that leads up to it
};
struct PausePlan {
  uint64_t op;
  uint64_t ms;
};
struct ErrorPlan {
  uint64_t op;   // armed when this workload op is sent
  uint64_t skip; // the eligible calls let through first
  bool enospc;   // a write fails with ENOSPC, not EIO
};
static std::vector<KillPlan> kills;
static std::vector<PausePlan> pauses;
static std::vector<ErrorPlan> io_errors;

// n points spread over the ops: one in each of n equal stretches, at a
// random place within it, so that kills reach every part of the run.
static std::vector<uint64_t> spread(Rng *r, uint64_t n) {
  std::vector<uint64_t> at;
  for (uint64_t j = 0; j < n; j++) {
    uint64_t lo = j * opt_ops / n, hi = (j + 1) * opt_ops / n;
    at.push_back(lo + r->below(hi > lo ? hi - lo : 1));
  }
  return at;
}

// A server whose kill is a system-call kind runs traced from its start,
// some 15 to 50 times slower: its kill is armed within this many ops of the
// kill before it (of the first window, for the first kill), so that the
// traced lifetimes stay short and the long run between kills goes at full
// speed.
static const uint64_t TRACED_LIFETIME_OPS = 16;

static void make_plan(bool tracing) {
  Rng r{opt_seed ^ 0x6b696c6c73ULL};
  const uint64_t *weight = opt_kind_weight;
  uint64_t total = weight[0] + weight[1] + weight[2] + weight[3];
  // The first server has answered something once the first window is sent.
  uint64_t previous = KV_WINDOW - 1;
  for (uint64_t op : spread(&r, opt_kills)) {
    uint64_t x = r.below(total);
    int kind = 0;
    while (x >= weight[kind]) x -= weight[kind++];
    // Only where untraced kills take the long stretches: a plan of system-
    // call kills alone traces every server anyway, and spreads them.
    uint64_t soon = previous + 1 + r.below(TRACED_LIFETIME_OPS);
    if (kind >= KILL_SYSCALL_RESPONSE && weight[0] + weight[1] > 0 && soon < op) op = soon;
    previous = op;
    KillPlan k{op, kind, kind, 0};
    if (kind == KILL_MOMENT) k.param = r.below(500);
    if (kind == KILL_SYSCALL_ANY) k.param = 1 + r.below(8);
    if (!tracing && kind >= KILL_SYSCALL_RESPONSE) k.kind = KILL_ACK;
    kills.push_back(k);
  }
  Rng p{opt_seed ^ 0x7061757365ULL};
  for (uint64_t op : spread(&p, opt_pauses)) pauses.push_back({op, 1 + p.below(40)});
  // Disk errors land a few ops before a kill, seed-chosen among them, so
  // that the power cut after one comes before later requests can hide
  // what it lost; with no kills they are spread over the run.
  Rng e{opt_seed ^ 0x696f657272ULL};
  std::vector<uint64_t> at;
  if (kills.empty()) {
    at = spread(&e, opt_io_errors);
  } else {
    uint64_t n = kills.size();
    for (uint64_t i = 0; i < opt_io_errors; i++) {
      uint64_t lo = i * n / opt_io_errors, hi = (i + 1) * n / opt_io_errors;
      uint64_t k = kills[(size_t)(lo + e.below(hi > lo ? hi - lo : 1))].op;
      uint64_t before = 1 + e.below(8);
      at.push_back(k > before ? k - before : 0);
    }
    std::sort(at.begin(), at.end());
  }
  for (uint64_t op : at) {
    uint64_t skip = e.below(4);
    io_errors.push_back({op, skip, e.below(2) == 1});
  }
}

// ---------------------------------------------------------------- run state

static long long now_us() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

static std::vector<ChaosRequest> history; // every request sent, by seq
static std::vector<int64_t> op_of_seq;    // its workload op, -1 for a read-back
// The store after seq next_check - 1: the model of the reference semantics
// (model/), the same that kvgen writes its answers from, gives every expected
// answer.  A value's handle is the seq of the S that stored it (32 bits, as
// on the wire).  At each restart it is loaded with the state that the
// checker decided the killed server kept.
static kvmodel::Store model(0, true);
static int64_t next_check = 0;                        // the next response to check, in seq order
static ResponseRecord window[KV_WINDOW];              // responses held until their turn
static char window_raw[KV_WINDOW][RESPONSE_LINE_LEN]; // and their bytes as the server wrote them
static bool in_window[KV_WINDOW];
static Server srv;
static int sigfd = -1;
static std::string work_dir;
static bool tracing = false;
static std::string trace_note;

static uint64_t next_op = 0; // the next workload op to send
static size_t kill_next = 0; // the next kill to arm
static size_t pause_next = 0;
static int lifetime = 0;             // servers started so far
static int64_t life_first = 0;       // the first seq sent to the current server
static int64_t life_answered = -1;   // the highest seq it answered
static bool answered_any = false;    // any server of the run answered anything
static uint64_t life_read_bytes = 0; // bytes read from its response pipe
static std::string life_read_tail;   // the last of them, for the tracer's look at a write

static bool kill_armed = false;
static int64_t armed_seq = 0;       // ack and syscall kills: the first seq they may fire on
static long long kill_deadline = 0; // moment kills
static uint64_t syscalls_seen = 0;  // syscall-any: calls returned since arming
static bool kill_now = false;
static std::string kill_moment; // what the kill landed on, for the report

// The next seq that an aimed kill waits for; -1 when there is none.  A
// server that acts at every N-th request (kvserver writes its snapshot at
// every multiple of 10000) is most exposed in the few system calls after
// that request arrives: the aimed kill holds it back until every earlier
// request is answered, then kills at the 1st to 8th call after it is sent.
static int64_t next_aim = -1;
// The traced server starts this many seqs before the aimed one: room for
// its read-backs (one per key the last server touched) and a window more.
static int64_t aim_lead() { return (int64_t)std::min<uint64_t>(opt_keys, 48) + 16; }

static bool paused = false;
static long long pause_end = 0;
static long long last_progress = 0;
static long long quiet_since = 0;        // when the server last answered or was sent a request
static long long stall_extended_at = -1; // last_progress as set by a stall's extension
static uint64_t stall_cpu = 0;           // its CPU time at the last stall check

static bool reading_back = false;           // the current server is reading back
static std::vector<uint32_t> readback_keys; // keys still to ask for
static std::vector<Readback> reads;         // what it answered
static std::vector<std::string> reads_raw;  // the same, as the value fields it sent
static int64_t readback_base = -1;          // the last seq before the killed server's first
// The kill's open stretch: the answers demand every request through
// readback_settled; those after it up to readback_last may or may not have
// taken effect.  readback_answered: the highest seq the killed server answered.
static int64_t readback_settled = -1, readback_last = -1, readback_answered = -1;
static Demand readback_demand;

static std::string buffered; // response bytes not yet a whole record

// Power cuts and disk errors: the watch of the server's files, when either
// is asked for.
static FileWatch *watch = nullptr;
static size_t error_next = 0;    // the next disk error to arm
static uint64_t errors_seen = 0; // injected errors already reported
static bool cut_due = false;     // the next kill is a power cut
// A kill outside the plan: "exit" when the server ended after an injected
// error, "final" for the power cut that a disk error after the last kill
// still gets at the end of the workload; null for a planned kill.
static const char *unplanned_kill = nullptr;
static uint64_t last_cut_kill = 0;    // the kill that last cut the power (0: none)
static std::vector<CutFile> last_cut; // what it did to each file
static uint64_t power_cuts = 0;
static uint64_t cut_error_kill = 0; // the last kill that cut the power after a disk error

// ---------------------------------------------------------------- report

static std::string json_events;
static int json_event_count = 0;
static uint64_t kills_done = 0, pauses_done = 0, requests_sent = 0, torn_responses = 0;
static uint64_t kills_by_kind[KILL_KINDS];

struct Violation {
  std::string kind;    // short name
  std::string message; // what is printed
  int64_t key = -1;
  int64_t seq = -1, lost_seq = -1, settled = -1, last_sent = -1;
};
static bool violated = false;
static Violation violation;

static std::string json_string(const std::string &s) {
  std::string o = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      o += '\\';
      o += (char)c;
    } else if (c < 0x20 || c >= 0x7f) {
      char b[8];
      snprintf(b, sizeof b, "\\u%04x", c);
      o += b;
    } else {
      o += (char)c;
    }
  }
  return o + "\"";
}

static void add_event(const std::string &fields) {
  json_events += json_event_count++ ? ",\n    {" : "\n    {";
  json_events += fields + "}";
}

static void say(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static void say(const char *fmt, ...) {
  if (opt_quiet) return;
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
  fflush(stdout);
}

static std::string describe_holds(int64_t holds) {
  if (holds == HOLDS_NOTHING) return "nothing";
  if (holds == HOLDS_UNKNOWN) return "a value that no write of this run stored";
  char b[96];
  snprintf(b, sizeof b, "\"%s\" (stored by seq %lld)", value_token((uint64_t)holds).c_str(),
           (long long)holds);
  return b;
}

static std::string describe_request(int64_t s) {
  const ChaosRequest &r = history[(size_t)s];
  char b[160];
  if (r.op == 'C')
    snprintf(b, sizeof b, "C at seq %lld", (long long)s);
  else if (r.op == 'S')
    snprintf(b, sizeof b, "S %s \"%s\" at seq %lld", key_token(r.key).c_str(),
             value_token((uint64_t)s).c_str(), (long long)s);
  else
    snprintf(b, sizeof b, "%c %s at seq %lld", r.op, key_token(r.key).c_str(), (long long)s);
  return b;
}

static std::string last_kill_text() {
  if (kills_done == 0) return "before the first kill";
  char b[96];
  snprintf(b, sizeof b, "after kill %llu (%s)", (unsigned long long)kills_done,
           kill_moment.c_str());
  return b;
}

static void fail(const std::string &kind, const std::string &message) {
  if (violated) return;
  violated = true;
  violation.kind = kind;
  violation.message = message;
}

// ---------------------------------------------------------------- requests and responses

static void send_request(char op, uint32_t key, int64_t work_op) {
  int64_t seq = (int64_t)history.size();
  history.push_back({op, key, false});
  op_of_seq.push_back(work_op);
  char keyf[KV_LEN + 1], valf[KV_LEN + 1];
  if (op == 'C')
    memset(keyf, KV_FILLER, KV_LEN);
  else
    to_field(key_token(key), keyf);
  if (op == 'S')
    to_field(value_token((uint64_t)seq), valf);
  else
    memset(valf, KV_FILLER, KV_LEN);
  char line[REQUEST_LINE_LEN];
  format_request(line, (uint32_t)seq, op, keyf, valf);
  requests_sent++;
  // 16 lines fit in any pipe, so the write does not block; a server that has
  // gone shows as EPIPE here and as the end of its output below.
  ssize_t w;
  do w = write(srv.to_server, line, sizeof line);
  while (w < 0 && errno == EINTR);
  last_progress = now_us();
}

// What a read-back response says the key holds.
static int64_t decode_holds(const ResponseRecord &r) {
  char none[KV_LEN];
  memset(none, KV_FILLER, KV_LEN);
  if (r.res == 0 && memcmp(r.value, none, KV_LEN) == 0) return HOLDS_NOTHING;
  if (r.res != 1) return HOLDS_UNKNOWN;
  char hex[9];
  memcpy(hex, r.value, 8);
  hex[8] = '\0';
  char *end;
  unsigned long long s = strtoull(hex, &end, 16);
  if (*end != '\0' || s >= history.size()) return HOLDS_UNKNOWN;
  char want[KV_LEN];
  to_field(value_token(s), want);
  return memcmp(want, r.value, KV_LEN) == 0 ? (int64_t)s : HOLDS_UNKNOWN;
}

// Bytes in quotes, escaped as every tool of the bench escapes them.
static std::string quoted(const char *bytes, size_t n) {
  return "\"" + kvreport::escape_bytes(std::string(bytes, n)) + "\"";
}

// Checks the response to seq s against the model and carries the request out
// on it; a read-back response is only recorded.
static void check_response(int64_t s, const ResponseRecord &got, const char *raw) {
  const ChaosRequest &r = history[(size_t)s];
  if (op_of_seq[(size_t)s] < 0) {
    reads.push_back({r.key, decode_holds(got)});
    reads_raw.push_back(quoted(raw, RESPONSE_LINE_LEN));
    return;
  }
  kvmodel::Outcome o = model.apply(r.op, r.key, (uint32_t)s);
  int expect_res = o.res;
  char expect[KV_LEN];
  memset(expect, KV_FILLER, KV_LEN);
  if (o.present) to_field(value_token(o.old), expect);
  if (got.res == expect_res && memcmp(got.value, expect, KV_LEN) == 0) return;
  char b[1024];
  snprintf(b, sizeof b,
           "the response to %s is wrong: expected res %d and %s, got res %d and %s\n"
           "  (the line %s); %s; the model was decided at the restart before it",
           describe_request(s).c_str(), expect_res, quoted(expect, KV_LEN).c_str(), got.res,
           quoted(raw + RESPONSE_VALUE_OFFSET, KV_LEN).c_str(),
           quoted(raw, RESPONSE_LINE_LEN).c_str(), last_kill_text().c_str());
  fail("wrong response", b);
  violation.seq = s;
  violation.key = r.op == 'C' ? -1 : r.key;
}

static void fire_kill(const std::string &moment) {
  kill_now = true;
  kill_moment = moment;
}

// Whether the answer to workload request s, with res, is one whose loss a
// kill right after it shows: a change (an S always, no value being stored
// twice; any C; a D that found its key), or a read (a G, a D that found
// nothing) that reports the effect of a write not answered yet.  A kill that
// loses only a D of an absent key would show nothing.
static std::vector<char> written; // by seq: the traced server wrote its response
static bool is_write(int64_t s, int res) {
  if (s < 0 || (size_t)s >= history.size() || op_of_seq[(size_t)s] < 0) return false;
  const ChaosRequest &r = history[(size_t)s];
  if (r.op == 'S' || r.op == 'C' || (r.op == 'D' && res == 1)) return true;
  // Every request sent a window or more before s was answered before s was sent.
  for (int64_t t = s - 1; t >= std::max<int64_t>(life_first, s - (int64_t)KV_WINDOW); t--) {
    const ChaosRequest &e = history[(size_t)t];
    if (e.op == 'C' || ((e.op == 'S' || e.op == 'D') && e.key == r.key))
      // Only an S surely changed the key; a D or a C may have found it absent.
      return e.op == 'S' && !e.answered && !((size_t)t < written.size() && written[(size_t)t]);
  }
  return false;
}

// One 44-byte record from the server.
static void take_record(const char *rec) {
  ResponseRecord r;
  if (!scan_response(rec, &r)) {
    fail("invalid response", "the server wrote a response line whose byte 43 is not a newline: " +
                                 quoted(rec, RESPONSE_LINE_LEN));
    return;
  }
  int64_t s = r.seq;
  if (s < next_check || s >= next_check + (int64_t)KV_WINDOW || s >= (int64_t)history.size()) {
    char b[160];
    snprintf(
        b, sizeof b,
        "the server answered seq %lld, which is not outstanding (the window is seqs %lld..%lld)",
        (long long)s, (long long)next_check,
        (long long)std::min<int64_t>(next_check + 15, history.size() - 1));
    fail("invalid seq", b);
    return;
  }
  if (in_window[s % KV_WINDOW]) {
    char b[96];
    snprintf(b, sizeof b, "the server answered seq %lld twice", (long long)s);
    fail("duplicate seq", b);
    return;
  }
  in_window[s % KV_WINDOW] = true;
  window[s % KV_WINDOW] = r;
  memcpy(window_raw[s % KV_WINDOW], rec, RESPONSE_LINE_LEN);
  history[(size_t)s].answered = true;
  answered_any = true;
  if (s > life_answered) life_answered = s;
  last_progress = now_us();
  while (!violated && in_window[next_check % KV_WINDOW]) {
    in_window[next_check % KV_WINDOW] = false;
    check_response(next_check, window[next_check % KV_WINDOW], window_raw[next_check % KV_WINDOW]);
    next_check++;
  }
  if (kill_armed && !kill_now && kills[kill_next].kind == KILL_ACK && s >= armed_seq &&
      is_write(s, r.res)) {
    char b[96];
    snprintf(b, sizeof b, "at the arrival of the response to the %c at seq %lld",
             history[(size_t)s].op, (long long)s);
    fire_kill(b);
  }
}

// Reads what the server wrote; false at the end of its output.
static bool read_responses() {
  char buf[1 << 14];
  ssize_t n = read(srv.from_server, buf, sizeof buf);
  if (n < 0) return errno == EINTR || errno == EAGAIN;
  if (n == 0) return false;
  buffered.append(buf, (size_t)n);
  life_read_bytes += (uint64_t)n;
  life_read_tail.append(buf, (size_t)n);
  if (life_read_tail.size() > 4096) life_read_tail.erase(0, life_read_tail.size() - 2048);
  size_t at = 0;
  // Records behind the one an ack kill fires on were written before the
  // kill too: they count as answered.
  while (buffered.size() - at >= RESPONSE_LINE_LEN && !violated) {
    take_record(buffered.data() + at);
    at += RESPONSE_LINE_LEN;
  }
  buffered.erase(0, at);
  return true;
}

// The descriptor a call writes to, for the calls that can carry a
// response down the pipe: write, writev, and the copies done by the kernel.
static bool response_call(const SyscallExit &e, uint64_t *fd) {
  if (e.nr == (uint64_t)SYS_write || e.nr == (uint64_t)SYS_writev ||
      e.nr == (uint64_t)SYS_sendfile || e.nr == (uint64_t)SYS_vmsplice)
    *fd = e.args[0];
  else if (e.nr == (uint64_t)SYS_splice)
    *fd = e.args[2];
  else
    return false;
  return true;
}

// The tracer's look at each system call that returns.
static bool on_syscall_exit(void *, const SyscallExit &e) {
  uint64_t fd = 0;
  bool response_write = response_call(e, &fd) && e.rval > 0 && is_response_fd(&srv, e.tid, fd);
  bool armed = kill_armed && !kill_now;
  int kind = armed ? kills[kill_next].kind : -1;
  if (kind == KILL_SYSCALL_ANY && ++syscalls_seen >= kills[kill_next].param) {
    char b[128];
    snprintf(b, sizeof b, "right after %s returned %lld in thread %d", syscall_name(e.nr).c_str(),
             (long long)e.rval, (int)e.tid);
    fire_kill(b);
    return true;
  }
  if (!response_write) return false;
  // The call's bytes are the last ones in the pipe's stream: those still
  // waiting in it, after those kvchaos read already.  Where they fall in
  // the stream of 44-byte records gives the seqs of the records they begin.
  static char queued[1 << 16];
  size_t waiting = peek_pipe(srv.from_server, queued, sizeof queued);
  std::string stream = life_read_tail + std::string(queued, waiting);
  uint64_t total = life_read_bytes + waiting;
  size_t mine = (size_t)std::min<uint64_t>((uint64_t)e.rval, stream.size());
  const char *bytes = stream.data() + stream.size() - mine;
  size_t got = mine;
  uint64_t offset = (total - mine) % RESPONSE_LINE_LEN;
  // What this write answers counts as answered for is_write before kvchaos
  // reads it from the pipe.
  for (size_t at = offset ? RESPONSE_LINE_LEN - offset : 0; at + 8 <= got;
       at += RESPONSE_LINE_LEN) {
    char hex[9];
    memcpy(hex, bytes + at, 8);
    hex[8] = '\0';
    char *end;
    unsigned long long s = strtoull(hex, &end, 16);
    if (*end == '\0' && s < history.size()) {
      if (written.size() < history.size()) written.resize(history.size());
      written[s] = 1;
    }
  }
  if (kind != KILL_SYSCALL_RESPONSE) return false;
  for (size_t at = offset ? RESPONSE_LINE_LEN - offset : 0; at + 8 <= got;
       at += RESPONSE_LINE_LEN) {
    char hex[9];
    memcpy(hex, bytes + at, 8);
    hex[8] = '\0';
    char *end;
    long long s = strtoll(hex, &end, 16);
    int res = at + RESPONSE_RES_OFFSET < got ? bytes[at + RESPONSE_RES_OFFSET] - '0' : 1;
    if (*end == '\0' && s >= armed_seq && s < (long long)history.size() && is_write(s, res)) {
      char b[128];
      snprintf(b, sizeof b, "right after the write of the response to the %c at seq %lld returned",
               history[(size_t)s].op, s);
      fire_kill(b);
      return true;
    }
  }
  return false;
}

// The tracer's hooks: the file watch sees the calls on files, the kill
// points every exit.
struct ChaosHooks : TraceHooks {
  EntryAction at_entry(Server *s, const SyscallExit &e) override {
    if (!watch) return EntryAction();
    watch->mark = life_answered;
    return watch->entry(s, e);
  }
  bool at_exit(Server *s, const SyscallExit &e) override {
    if (watch) {
      watch->mark = life_answered;
      watch->exit(s, e);
    }
    return on_syscall_exit(nullptr, e);
  }
};
static ChaosHooks hooks;

// While the server ends by itself: its files are followed, no kill lands.
struct WatchHooks : TraceHooks {
  EntryAction at_entry(Server *s, const SyscallExit &e) override {
    return watch ? watch->entry(s, e) : EntryAction();
  }
  bool at_exit(Server *s, const SyscallExit &e) override {
    if (watch) watch->exit(s, e);
    return false;
  }
};
static WatchHooks watch_hooks;

// Reports each disk error injected since the last look: the next kill
// after one is a power cut.
static void note_disk_errors() {
  if (!watch || watch->errors_injected() == errors_seen) return;
  errors_seen = watch->errors_injected();
  cut_due = true;
  say("disk error %llu: %s (injected)\n", (unsigned long long)errors_seen,
      watch->last_error().c_str());
  add_event("\"event\": \"io_error\", \"n\": " + std::to_string(errors_seen) +
            ", \"what\": " + json_string(watch->last_error()) +
            ", \"answered_through\": " + std::to_string(life_answered));
}

// ---------------------------------------------------------------- server lives

static bool started_once = false; // a server of the run was executed

// What a path of ours means to the server, which runs in a directory of
// its own: a hint for a server that could not start or answered nothing.
static std::string path_hint() {
  char cwd[4096];
  std::string here = getcwd(cwd, sizeof cwd) ? cwd : ".";
  struct stat st;
  bool bare = server_given.find('/') == std::string::npos;
  // A bare name is looked up along PATH, not in this directory.
  if (bare && !started_once && stat(server_given.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    return "\n  a name without a slash is looked up along PATH, not in the current directory: "
           "give ./" +
           server_given + " for the file " + here + "/" + server_given;
  if (!bare && server_given[0] != '/' && stat(server_argv[0].c_str(), &st) != 0)
    return "\n  " + server_given + " was taken from the current directory " + here +
           ", where there is no such file";
  for (size_t i = 1; i + 1 < server_argv.size(); i++) {
    const std::string &a = server_argv[i];
    if (a.empty() || a[0] == '/' || a[0] == '-' || stat(a.c_str(), &st) != 0) continue;
    return "\n  the argument " + a + " names " + here + "/" + a + " here, but the server runs in " +
           work_dir + ", where it names nothing: give it as " + here + "/" + a;
  }
  return "";
}

[[noreturn]] static void cannot_start(const std::string &err) {
  fprintf(stderr, "kvchaos: cannot start %s: %s%s\n", server_argv[0].c_str(), err.c_str(),
          path_hint().c_str());
  kill_server(&srv);
  exit(2);
}

static bool next_kill_traced() {
  return tracing &&
         (watch || (kill_next < kills.size() && kills[kill_next].kind >= KILL_SYSCALL_RESPONSE));
}

static void start_life() {
  std::string err;
  TraceSetup setup;
  setup.trace = next_kill_traced();
  setup.files = watch != nullptr;
  if (watch) watch->start_life();
  if (!start_server(server_argv, work_dir, setup, &watch_hooks, &srv, &err)) cannot_start(err);
  started_once = true;
  lifetime++;
  life_first = (int64_t)history.size();
  life_answered = life_first - 1;
  life_read_bytes = 0;
  life_read_tail.clear();
  buffered.clear();
  last_progress = now_us();
}

// Reads the server's output to its end after the kill: every whole record
// there was written before the server died, so it is acknowledged.
static void drain() {
  long long deadline = now_us() + 2000000;
  for (;;) {
    struct pollfd p = {srv.from_server, POLLIN, 0};
    long long left = (deadline - now_us()) / 1000;
    if (left <= 0) break;
    int r = poll(&p, 1, (int)left);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    if (!read_responses()) break;
  }
  if (!buffered.empty()) torn_responses++;
  buffered.clear();
}

// Which keys the restarted server is asked about.  Durable: every key the
// last server was sent a request for (their values are what the prefix
// decides), and after a C every key the store held when it started.
// Plain: every key that could still be there.
static std::vector<uint32_t> keys_to_read(const KeyState &at_start) {
  std::vector<char> want(opt_keys, 0);
  bool clear = false;
  for (int64_t s = life_first; s < (int64_t)history.size(); s++) {
    const ChaosRequest &r = history[(size_t)s];
    if (r.op == 'C')
      clear = true;
    else if (opt_durable || r.op == 'S')
      want[r.key] = 1;
  }
  if (clear || !opt_durable)
    for (uint64_t k = 0; k < opt_keys; k++)
      if (at_start[k] >= 0) want[k] = 1;
  std::vector<uint32_t> keys;
  for (uint64_t k = 0; k < opt_keys; k++)
    if (want[k]) keys.push_back((uint32_t)k);
  return keys;
}

static KeyState life_start_state; // the store when the current server started

// The online model holding what the checker decided a server starts with.
static void load_model(const KeyState &state) {
  model = kvmodel::Store(state.size(), true);
  for (size_t k = 0; k < state.size(); k++)
    if (state[k] >= 0) model.apply('S', (uint32_t)k, (uint32_t)state[k]);
}
static std::string pending_kill_event; // the JSON of the last kill, until its read-back decides

// The power cut of kill n: the server's folder goes back to its durable
// image; *json gets what it did to each file.
static void cut_power(std::string *json) {
  std::string err;
  if (!watch->power_cut(opt_seed ^ 0x706f776572ULL ^ (kills_done * 0x9e3779b97f4a7c15ULL),
                        &last_cut, &err)) {
    fprintf(stderr, "kvchaos: cannot put the server's folder back after the power cut: %s\n",
            err.c_str());
    kill_server(&srv);
    exit(2);
  }
  power_cuts++;
  last_cut_kill = kills_done;
  if (cut_due) cut_error_kill = kills_done;
  cut_due = false;
  *json = ", \"power_cut\": [";
  for (size_t i = 0; i < last_cut.size(); i++) {
    const CutFile &c = last_cut[i];
    char b[256];
    snprintf(b, sizeof b,
             "%s{\"file\": %s, \"bytes_kept\": %llu, \"bytes_dropped\": %llu, "
             "\"torn_bytes_kept\": %llu, \"synced_at_seq\": %lld, \"name_lost\": %s}",
             i ? ", " : "", json_string(c.name).c_str(), (unsigned long long)c.kept,
             (unsigned long long)c.dropped, (unsigned long long)c.torn_kept,
             (long long)c.synced_mark, c.name_lost ? "true" : "false");
    *json += b;
  }
  *json += "]";
}

static void do_kill() {
  // A server that ended after an injected disk error is treated as killed
  // there, outside the plan.
  const KillPlan exit_plan = {next_op, KILL_ACK, KILL_ACK, 0};
  bool planned = unplanned_kill == nullptr;
  const KillPlan &plan = planned ? kills[kill_next] : exit_plan;
  const char *kind_name = planned ? KILL_NAME[plan.kind] : unplanned_kill;
  unplanned_kill = nullptr;
  kill_server(&srv);
  drain();
  close_server(&srv);
  kill_armed = kill_now = false;
  if (paused) {
    paused = false;
    pauses_done++;
  }
  kills_done++;
  if (planned) kills_by_kind[plan.kind]++;
  std::string cut_json;
  if (watch && (opt_power || cut_due))
    cut_power(&cut_json);
  else if (watch)
    watch->settle();

  // Check every answer up to the highest answered seq in seq order, carrying
  // the unanswered requests out on the model unchecked: an answer given early
  // must still be the one that seq order gives.
  int64_t answered = std::max(life_answered, next_check - 1);
  for (int64_t s = next_check; s <= answered && !violated; s++) {
    bool has = in_window[s % KV_WINDOW];
    in_window[s % KV_WINDOW] = false;
    if (has)
      check_response(s, window[s % KV_WINDOW], window_raw[s % KV_WINDOW]);
    else
      model.apply(history[(size_t)s].op, history[(size_t)s].key, (uint32_t)s);
  }
  int64_t last_sent = (int64_t)history.size() - 1;
  for (bool &w : in_window) w = false;
  next_check = last_sent + 1;
  readback_base = life_first - 1;
  // What must have taken effect: every acknowledged change, and every write
  // whose effect an acknowledged read reported (chaos_check.h).
  readback_demand = demanded_prefix(history, readback_base, last_sent, life_start_state);
  int64_t settled = readback_demand.through;
  readback_settled = settled;
  readback_answered = answered;
  readback_last = last_sent;
  readback_keys = keys_to_read(life_start_state);
  std::reverse(readback_keys.begin(), readback_keys.end()); // popped from the back in key order
  reads.clear();
  reads_raw.clear();

  char b[512];
  char armed[64];
  if (plan.aim >= 0 && plan.kind == KILL_SYSCALL_ANY)
    snprintf(armed, sizeof armed, "aimed at seq %lld", (long long)plan.aim);
  else
    snprintf(armed, sizeof armed, "armed at op %llu", (unsigned long long)plan.op);
  int n = snprintf(b, sizeof b, "kill %llu (%s, %s) %s: answered through seq %lld",
                   (unsigned long long)kills_done, kind_name, armed, kill_moment.c_str(),
                   (long long)answered);
  if (settled < answered && n > 0 && (size_t)n < sizeof b)
    n += snprintf(b + n, sizeof b - (size_t)n, ", must keep through seq %lld, %lld open",
                  (long long)settled, (long long)(last_sent - settled));
  else if (n > 0 && (size_t)n < sizeof b)
    snprintf(b + n, sizeof b - (size_t)n, ", %lld in flight", (long long)(last_sent - settled));
  say("%s%s", b, last_cut_kill == kills_done ? ", power cut" : "");
  char ev[512];
  snprintf(ev, sizeof ev,
           "\"event\": \"kill\", \"n\": %llu, \"kind\": %s, \"planned_kind\": %s, \"op\": %llu, "
           "\"param\": %llu, "
           "\"aimed_at\": %s, \"moment\": %s, \"answered_through\": %lld, "
           "\"must_keep_through\": %lld, \"last_sent\": %lld",
           (unsigned long long)kills_done, json_string(kind_name).c_str(),
           json_string(KILL_NAME[plan.planned_kind]).c_str(), (unsigned long long)plan.op,
           (unsigned long long)plan.param,
           plan.aim >= 0 ? std::to_string(plan.aim).c_str() : "null",
           json_string(kill_moment).c_str(), (long long)answered, (long long)settled,
           (long long)last_sent);
  // Whatever ended an aimed kill's server, that aim is done.
  if (plan.aim >= 0 && plan.kind == KILL_SYSCALL_ANY && next_aim >= 0)
    next_aim = std::max(next_aim, (plan.aim / (int64_t)opt_aim_every + 1) * (int64_t)opt_aim_every);
  std::string event = std::string(ev) + cut_json;
  if (planned) kill_next++;
  if (violated) {
    say("\n");
    add_event(event);
    return;
  }
  // The read-back decides what the killed server kept: a disk error there
  // would end this server before it is decided.
  if (watch) watch->hold_errors(true);
  start_life();
  reading_back = true;
  say(", read back %zu keys", readback_keys.size());
  pending_kill_event = event; // finish_readback completes it with the decision
}

// After a power cut: which file lost what, and what was acknowledged after
// its last sync.  Empty when the last kill cut nothing.
static std::string power_cut_evidence(int64_t lost_seq) {
  if (last_cut_kill == 0 || last_cut_kill != kills_done || lost_seq < 0) return "";
  const CutFile *worst = nullptr;
  for (const CutFile &c : last_cut)
    if ((c.dropped > 0 || c.name_lost) && (!worst || c.dropped > worst->dropped)) worst = &c;
  char b[512];
  // A file synced after the lost change was acknowledged lost it to a
  // failed sync before that one: a failed fsync's pages are gone for good.
  bool after_error = errors_seen > 0 && cut_error_kill == last_cut_kill;
  if (worst && after_error && worst->synced_mark >= lost_seq) worst = nullptr;
  if (!worst) {
    // Nothing unsynced was dropped: the write never reached the file, as
    // when a failed call was not retried.
    if (!after_error) return "";
    snprintf(b, sizeof b,
             "\n  kill %llu was a power cut after disk error %llu (%s, when seq %lld had been "
             "answered); the %c at seq %lld was %s and lost",
             (unsigned long long)last_cut_kill, (unsigned long long)errors_seen,
             watch->last_error().c_str(), (long long)watch->last_error_mark(),
             history[(size_t)lost_seq].op, (long long)lost_seq,
             history[(size_t)lost_seq].answered ? "acknowledged" : "settled by a later answer");
    return b;
  }
  std::string since =
      worst->synced_mark >= 0 ? "seq " + std::to_string(worst->synced_mark) : "the run began";
  std::string what;
  if (worst->name_lost)
    what = worst->name + " was not kept: its name had never been made durable (no sync of its "
                         "directory since it was made)";
  else
    what = worst->name + " had not been synced since " + since;
  snprintf(b, sizeof b, "\n  kill %llu was a power cut: %s; the %c at seq %lld was %s and lost",
           (unsigned long long)last_cut_kill, what.c_str(), history[(size_t)lost_seq].op,
           (long long)lost_seq,
           history[(size_t)lost_seq].answered ? "acknowledged" : "settled by a later answer");
  return b;
}

// Whether every key read back holds what it held when the killed server
// started (it kept none of its requests), and whether that was nothing.
static bool kept_none() {
  for (const Readback &r : reads)
    if (life_start_state[r.key] != r.holds) return false;
  return true;
}
static bool started_empty() {
  for (const Readback &r : reads)
    if (life_start_state[r.key] != HOLDS_NOTHING) return false;
  return true;
}

// Why a request that was not answered must have taken effect: a later
// change was acknowledged, or an acknowledged read reported the effect of
// it or of a later write.
static std::string demand_reason(int64_t lost) {
  const Demand &d = readback_demand;
  if (d.witness < 0) return "a later seq was";
  const ChaosRequest &w = history[(size_t)d.witness];
  std::string who = std::string("the ") + w.op + " at seq " + std::to_string(d.witness);
  if (d.witness == d.through) return who + ", after it, was acknowledged";
  std::string what =
      d.through == lost ? std::string("it") : "seq " + std::to_string(d.through) + ", after it";
  if (history[(size_t)d.through].op == 'S') return who + " read the value stored by " + what;
  return who + " found the key absent, as " + what + " left it";
}

// The prefixes in words: "the prefix through seqs 12..30", and "nothing"
// for the prefix that ends before the run's first seq.
static std::string prefix_text(const std::vector<SeqRange> &ranges) {
  std::vector<SeqRange> rest = ranges;
  bool none = !rest.empty() && rest[0].first < 0;
  if (none && rest[0].last < 0)
    rest.erase(rest.begin());
  else if (none)
    rest[0].first = 0;
  std::string t = none ? "nothing" : "";
  if (!rest.empty())
    t += std::string(none ? ", or " : "") + "the prefix through " + describe_ranges(rest);
  return t;
}

static void finish_readback() {
  reading_back = false;
  if (watch) watch->hold_errors(false);
  // The sweep replays the killed server's requests from the store it started with.
  KeyState state = life_start_state;
  Decision d = opt_durable ? decide_durable(history, readback_base, readback_settled, readback_last,
                                            reads, &state)
                           : decide_plain(reads, &state);
  std::string ev = pending_kill_event;
  char b[1536];
  if (d.kind == DECIDED) {
    std::string fits = opt_durable ? describe_ranges(d.prefixes) : std::string("empty");
    say(": %s\n", opt_durable ? ("kept " + prefix_text(d.prefixes)).c_str() : fits.c_str());
    ev +=
        ", \"read_back\": " + std::to_string(reads.size()) + ", \"decided\": " + json_string(fits);
    add_event(ev);
    life_start_state = state;
    load_model(state);
    return;
  }
  say(": no prefix fits\n");
  std::string key = key_token(d.key);
  std::string open;
  std::string demand;
  if (readback_settled < readback_answered)
    demand =
        ", and the answers demand every request through seq " + std::to_string(readback_settled);
  const char *in_flight = demand.empty() ? " were in flight" : " may or may not have taken effect";
  if (readback_last > readback_settled)
    open = "seqs " + std::to_string(readback_settled + 1) + ".." + std::to_string(readback_last) +
           in_flight;
  else
    open = "nothing was in flight";
  char seqs[512];
  snprintf(seqs, sizeof seqs, "  %s; answered through seq %lld%s, %s", last_kill_text().c_str(),
           (long long)readback_answered, demand.c_str(), open.c_str());
  switch (d.kind) {
  case LOST_WRITE: {
    bool answered = history[(size_t)d.lost_seq].answered;
    char op = history[(size_t)d.lost_seq].op;
    const char *effect = op == 'S'   ? "stored its value"
                         : op == 'D' ? "removed the key"
                                     : "emptied the store";
    std::string kept;
    if (d.kept_through != -2 && kept_none())
      kept = "\n  the keys read back hold " +
             std::string(started_empty() ? "nothing"
                                         : "what they held when the killed server started") +
             ": the server kept none of the requests sent to it";
    else if (d.kept_through != -2)
      kept = "\n  the keys read back hold the store as it was after seq " +
             std::to_string(d.kept_through) +
             ": the server kept the requests up to there and lost the rest";
    std::string why =
        answered ? "" : " (it was not answered, but " + demand_reason(d.lost_seq) + ")";
    snprintf(b, sizeof b,
             "key %s holds %s after the restart, but the %s %s\n"
             "  %s%s: the write was lost%s\n%s",
             key.c_str(), describe_holds(d.holds).c_str(), answered ? "acknowledged" : "settled",
             describe_request(d.lost_seq).c_str(), effect, why.c_str(), kept.c_str(), seqs);
    fail("lost write", b + power_cut_evidence(d.lost_seq));
    violation.lost_seq = d.lost_seq;
    break;
  }
  case UNEXPLAINED_VALUE: {
    std::string raw;
    for (size_t i = 0; i < reads.size(); i++)
      if (reads[i].key == d.key) raw = reads_raw[i];
    snprintf(b, sizeof b,
             "key %s holds %s (the read-back answered %s) after the restart,\n"
             "  which no prefix of the requests explains; at the shortest allowed prefix it holds "
             "%s\n%s",
             key.c_str(), describe_holds(d.holds).c_str(), raw.c_str(),
             describe_holds(d.expected).c_str(), seqs);
    fail("unexplained value", b);
    break;
  }
  case NO_COMMON_PREFIX:
    snprintf(b, sizeof b,
             "no one prefix explains the keys read back: %s holds %s (fits %s),\n"
             "  %s holds %s (fits %s)\n%s",
             key.c_str(), describe_holds(d.holds).c_str(), prefix_text(d.key_fits).c_str(),
             key_token(d.other_key).c_str(), describe_holds(d.other_holds).c_str(),
             prefix_text(d.other_fits).c_str(), seqs);
    fail("no common prefix", b);
    break;
  case KEPT_IN_PLAIN:
    snprintf(b, sizeof b,
             "key %s holds %s after a restart in plain mode, where the store must start empty\n%s",
             key.c_str(), describe_holds(d.holds).c_str(), seqs);
    fail("kept in plain mode", b);
    break;
  default:
    break;
  }
  violation.key = d.key;
  violation.settled = readback_settled;
  violation.last_sent = readback_last;
  ev += ", \"read_back\": " + std::to_string(reads.size()) + ", \"decided\": null";
  add_event(ev);
}

static void arm_due() {
  if (!kill_armed && kill_next < kills.size() && next_op > kills[kill_next].op) {
    const KillPlan &k = kills[kill_next];
    kill_armed = true;
    armed_seq = (int64_t)history.size() - 1;
    syscalls_seen = 0;
    if (k.kind == KILL_MOMENT) kill_deadline = now_us() + (long long)k.param;
  }
  if (kill_armed && kills[kill_next].kind >= KILL_SYSCALL_RESPONSE) trace_all_calls(&srv);
  if (watch && !watch->error_armed() && error_next < io_errors.size() &&
      next_op > io_errors[error_next].op) {
    watch->arm_error(io_errors[error_next].skip, io_errors[error_next].enospc);
    error_next++;
  }
  if (!paused && pause_next < pauses.size() && next_op > pauses[pause_next].op) {
    const PausePlan &p = pauses[pause_next++];
    paused = true;
    pause_end = now_us() + (long long)p.ms * 1000;
    pause_server(&srv);
    say("pause %zu: %llu ms after op %llu\n", pause_next, (unsigned long long)p.ms,
        (unsigned long long)p.op);
    char ev[128];
    snprintf(ev, sizeof ev, "\"event\": \"pause\", \"n\": %zu, \"op\": %llu, \"ms\": %llu",
             pause_next, (unsigned long long)p.op, (unsigned long long)p.ms);
    add_event(ev);
  }
}

// ---------------------------------------------------------------- kills aimed at a seq

// The aimed kill's part in the send loop; true when sending must stop for
// now (a kill was fired, or the aimed seq waits for the window to empty).
static bool aim_step(int64_t outstanding) {
  if (next_aim < 0) return false;
  int64_t seq = (int64_t)history.size();
  bool pending = kill_next < kills.size() && kills[kill_next].aim >= 0 &&
                 kills[kill_next].kind == KILL_SYSCALL_ANY;
  if (!pending) {
    if (seq < next_aim - aim_lead() || kill_armed) return false;
    Rng r{opt_seed ^ 0x61696dULL ^ (uint64_t)next_aim};
    // Armed here, not by its op.
    KillPlan aim{UINT64_MAX, KILL_SYSCALL_ANY, KILL_SYSCALL_ANY, 1 + r.below(8), next_aim};
    kills.insert(kills.begin() + (long)kill_next, aim);
    if (srv.traced) return false;
    // The server running now is not traced: it makes way for one that is.
    KillPlan lead{next_op, KILL_MOMENT, KILL_MOMENT, 0, next_aim};
    kills.insert(kills.begin() + (long)kill_next, lead);
    kill_armed = true;
    armed_seq = seq - 1;
    char b[128];
    snprintf(b, sizeof b, "at the send of seq %lld, to start a traced server for seq %lld",
             (long long)seq, (long long)next_aim);
    fire_kill(b);
    return true;
  }
  if (kill_armed || seq < next_aim) return false;
  if (outstanding > 0) return true;
  kill_armed = true;
  armed_seq = seq;
  syscalls_seen = 0;
  kills[kill_next].op = next_op;
  kills[kill_next].aim = seq;
  next_aim = (seq / (int64_t)opt_aim_every + 1) * (int64_t)opt_aim_every;
  return false;
}

static void server_gone(const char *how) {
  char b[1024];
  snprintf(b, sizeof b, "the server %s with %lld requests outstanding, %s", how,
           (long long)((int64_t)history.size() - next_check), last_kill_text().c_str());
  std::string text = b;
  if (last_cut_kill != 0 && last_cut_kill == kills_done && life_answered < life_first)
    text += "\n  kill " + std::to_string(last_cut_kill) +
            " was a power cut: the server did not come back on the files it had made durable";
  if (!answered_any) {
    std::string hint = path_hint();
    text += hint.empty() ? "\n  no server of the run answered anything: it runs in " + work_dir +
                               ", so a relative path among its arguments would name nothing there"
                         : "\n  no server of the run answered anything" + hint;
  }
  fail("server ended", text);
}

static void ended_text(char *b, size_t n) {
  if (!srv.ended)
    snprintf(b, n, "closed its output");
  else if (WIFEXITED(srv.status))
    snprintf(b, n, "exited with status %d", WEXITSTATUS(srv.status));
  else
    snprintf(b, n, "was killed by signal %d", WTERMSIG(srv.status));
}

// ---------------------------------------------------------------- the run

// The server's directory and everything in it.
static void remove_work_dir() {
  if (work_dir.empty()) return;
  std::vector<std::string> stack = {work_dir};
  std::vector<std::string> dirs;
  while (!stack.empty()) {
    std::string d = stack.back();
    stack.pop_back();
    dirs.push_back(d);
    if (DIR *dp = opendir(d.c_str())) {
      while (struct dirent *e = readdir(dp)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        std::string p = d + "/" + e->d_name;
        if (e->d_type == DT_DIR)
          stack.push_back(p);
        else
          unlink(p.c_str());
      }
      closedir(dp);
    }
  }
  for (size_t i = dirs.size(); i-- > 0;) rmdir(dirs[i].c_str());
}

// SIGINT, SIGTERM or SIGHUP from the caller.  The handler only notes it;
// the run loop ends the run: the server is killed, its directory removed,
// and kvchaos ends by the same signal.  A signal the caller left ignored
// stays ignored.
static volatile sig_atomic_t stop_signal = 0;
static void on_stop_signal(int sig) { stop_signal = sig; }

static void catch_stop_signals() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_stop_signal; // no SA_RESTART: a wait returns EINTR
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
  }
}

[[noreturn]] static void end_by_stop_signal() {
  int sig = stop_signal;
  kill_server(&srv);
  close_server(&srv);
  remove_work_dir();
  fprintf(stderr, "kvchaos: stopped by %s: the server was killed and its directory removed\n",
          sigabbrev_np(sig) ? (std::string("SIG") + sigabbrev_np(sig)).c_str() : "a signal");
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

static void run() {
  life_start_state.assign(opt_keys, HOLDS_NOTHING);
  load_model(life_start_state);
  if (stop_signal) end_by_stop_signal();
  start_life();
  while (!violated) {
    if (stop_signal) end_by_stop_signal();
    // Send while the window has room.
    int64_t outstanding = (int64_t)history.size() - next_check;
    if (reading_back) {
      while (outstanding < (int64_t)KV_WINDOW && !readback_keys.empty()) {
        send_request('G', readback_keys.back(), -1);
        readback_keys.pop_back();
        outstanding++;
      }
      if (readback_keys.empty() && outstanding == 0) {
        finish_readback();
        continue;
      }
    } else {
      while (outstanding < (int64_t)KV_WINDOW && next_op < opt_ops && !kill_now) {
        // A moment kill still waiting for its time when the next kill's op
        // comes up fires now: a slow server must not push kills off the end.
        if (kill_armed && kills[kill_next].kind == KILL_MOMENT && kill_next + 1 < kills.size() &&
            next_op > kills[kill_next + 1].op) {
          char b[96];
          snprintf(b, sizeof b, "at the send of op %llu, before its delay ran out",
                   (unsigned long long)next_op);
          fire_kill(b);
          break;
        }
        if (aim_step(outstanding)) break;
        const kvwork::Op &w = workload[next_op];
        send_request(w.op, w.key, (int64_t)next_op);
        next_op++;
        outstanding++;
        arm_due();
      }
      // Kills still due when the workload is all sent fire at once, so
      // that a run always has the kills it asked for.
      if (next_op >= opt_ops && kill_next < kills.size() && !kill_now) {
        if (!kill_armed) {
          kill_armed = true;
          armed_seq = (int64_t)history.size() - 1;
        }
        char b[96];
        snprintf(b, sizeof b, "at the end of the workload, after the send of seq %lld",
                 (long long)armed_seq);
        fire_kill(b);
      }
      // A disk error after the last planned kill still gets its power cut,
      // and its read-back, once everything is answered.
      if (next_op >= opt_ops && outstanding == 0 && !kill_now && cut_due &&
          kill_next >= kills.size()) {
        unplanned_kill = "final";
        fire_kill("at the end of the workload, after disk error " + std::to_string(errors_seen));
      }
      if (next_op >= opt_ops && outstanding == 0 && !kill_now) break;
    }
    if (kill_now) {
      do_kill();
      continue;
    }

    long long now = now_us();
    long long wake = last_progress + (long long)opt_stall_ms * 1000;
    if (paused) wake = std::min(wake, pause_end);
    if (kill_armed && kills[kill_next].kind == KILL_MOMENT) wake = std::min(wake, kill_deadline);
    int timeout = wake > now ? (int)((wake - now + 999) / 1000) : 0;
    struct pollfd p[2] = {{srv.from_server, POLLIN, 0}, {sigfd, POLLIN, 0}};
    int r = poll(p, 2, timeout);
    if (r < 0 && errno != EINTR) {
      fprintf(stderr, "kvchaos: poll: %s\n", strerror(errno));
      exit(2);
    }
    if (r > 0 && (p[1].revents & POLLIN)) {
      struct signalfd_siginfo si;
      while (read(sigfd, &si, sizeof si) == (ssize_t)sizeof si) {}
      bool now_kill = pump_events(&srv, &hooks);
      note_disk_errors();
      if (now_kill) continue; // kill_now is set
    }
    if (r > 0 && (p[0].revents & (POLLIN | POLLHUP))) {
      if (!read_responses() && !kill_now && !violated) {
        // The output closes a moment before the exit can be collected.
        for (long long until = now_us() + 1000000; !srv.ended && now_us() < until; usleep(200))
          pump_events(&srv, &watch_hooks);
        note_disk_errors();
        if (cut_due) {
          // It gave up when its disk failed: not a fault.  The power is
          // cut and it starts again; what was in flight is indeterminate.
          char how[64];
          ended_text(how, sizeof how);
          unplanned_kill = "exit";
          fire_kill(std::string("when it ") + how + " after disk error " +
                    std::to_string(errors_seen));
          continue;
        }
        char how[64];
        ended_text(how, sizeof how);
        server_gone(how);
        break;
      }
    }
    if (kill_now || violated) continue;
    now = now_us();
    if (paused && now >= pause_end) {
      resume_server(&srv);
      paused = false;
      pauses_done++;
      last_progress = now;
    }
    if (kill_armed && kills[kill_next].kind == KILL_MOMENT && now >= kill_deadline) {
      char b[96];
      snprintf(b, sizeof b, "%llu us after the send of seq %lld",
               (unsigned long long)kills[kill_next].param, (long long)armed_seq);
      fire_kill(b);
      continue;
    }
    if (!paused && (int64_t)history.size() > next_check &&
        now - last_progress >= (long long)opt_stall_ms * 1000) {
      // Silence is a stall only when the server made no progress: while it
      // uses CPU time (replaying a long log, slowed by the tracer) it gets
      // up to ten times the limit.
      if (last_progress != stall_extended_at) quiet_since = last_progress;
      uint64_t cpu = server_cpu_ticks(&srv);
      bool ran = cpu != stall_cpu;
      stall_cpu = cpu;
      long long quiet = now - quiet_since;
      if (ran && quiet < 10 * (long long)opt_stall_ms * 1000) {
        last_progress = stall_extended_at = now;
        continue;
      }
      const char *why = ran ? "it used CPU time all along without answering"
                        : server_waits_for_input(&srv)
                            ? "it waits for input with those requests unanswered: does it flush "
                              "each response?"
                            : "it used no CPU time meanwhile and is not reading its input";
      char b[512];
      snprintf(b, sizeof b,
               "the server sent nothing for %llu ms with %lld requests outstanding (seqs "
               "%lld..%lld), %s; %s",
               (unsigned long long)(quiet / 1000),
               (long long)((int64_t)history.size() - next_check), (long long)next_check,
               (long long)history.size() - 1, last_kill_text().c_str(), why);
      fail("stall", b);
    }
  }
  kill_server(&srv);
  close_server(&srv);
}

// ---------------------------------------------------------------- the replay line

// A word as the shell reads it back: bare when it is safe, else in single quotes.
static std::string shell_word(const std::string &w) {
  bool plain = !w.empty();
  for (unsigned char c : w)
    if (!isalnum(c) && !strchr("@%_+=:,./-", c)) plain = false;
  if (plain) return w;
  std::string q = "'";
  for (char c : w) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The command that runs this run again: the seed, every option that shapes
// the run and differs from its default, and the server.
static std::string replay_command() {
  std::vector<std::string> w = {program_name, "--seed", std::to_string(opt_seed)};
  auto number = [&](const char *name, uint64_t v, uint64_t def) {
    if (v != def) w.insert(w.end(), {name, std::to_string(v)});
  };
  number("--ops", opt_ops, 30000);
  number("--keys", opt_keys, 32);
  if (!opt_mix_text.empty()) w.insert(w.end(), {"--mix", opt_mix_text});
  if (!opt_dist_text.empty()) w.insert(w.end(), {"--dist", opt_dist_text});
  number("--kills", opt_kills, 20);
  number("--pauses", opt_pauses, 4);
  if (!opt_durable) w.push_back("--plain");
  if (!opt_kinds_text.empty()) w.insert(w.end(), {"--kill-kinds", opt_kinds_text});
  if (!tracing) w.push_back("--no-trace");
  number("--stall-ms", opt_stall_ms, 3000);
  number("--aim-every", opt_aim_every, 10000);
  if (opt_power)
    w.push_back(opt_names == NameMode::strict ? "--power-loss=strict" : "--power-loss");
  number("--io-errors", opt_io_errors, 0);
  w.push_back("--");
  w.insert(w.end(), server_argv.begin(), server_argv.end() - 1);
  std::string line;
  for (const std::string &x : w) line += (line.empty() ? "" : " ") + shell_word(x);
  return line;
}

// What a kind of violation usually comes from.
static const char *usual_cause(const std::string &kind) {
  static const struct {
    const char *kind, *cause;
  } CAUSES[] = {
      {"lost write", "the server answers a change (or lets a read report it) before the change "
                     "reaches the operating system, buffers its log, or replays only part of it"},
      {"unexplained value", "the replay reads the data file out of step (a torn or split line, a "
                            "line of the wrong length), or the store mixes up keys or values"},
      {"no common prefix", "effects out of seq order: the server logs or applies the requests of a "
                           "batch in another order than their seqs"},
      {"kept in plain mode", "the server reads its data file although its mode flag (its last "
                             "argument) is 0"},
      {"wrong response", "the answer is not what applying the requests one by one in seq order "
                         "gives: a wrong store, effects reordered within the window, or a restart "
                         "that kept or lost state the checker did not see"},
      {"invalid seq", "the seq is not outstanding: seqs go on across restarts, they never start "
                      "again from 0; or a stray byte on standard output shifted the records"},
      {"duplicate seq", "the server answered a request twice, for example once more while it "
                        "replays its log"},
      {"invalid response", "a response is not 44 bytes ending in a newline: a debug print on "
                           "standard output, a value not padded to 32 bytes, or a seq in decimal"},
      {"server ended", "a crash, an exit at the end of a read, or a start-up that fails in the "
                       "server's own directory"},
      {"stall", "a response held in an output buffer, or a server that waits for more input than "
                "it got"},
  };
  for (const auto &c : CAUSES)
    if (kind == c.kind) {
      // A write lost to a power cut was in the kernel, not on the disk.
      if (kind == "lost write" && last_cut_kill != 0 && last_cut_kill == kills_done)
        return "the server answers a change before a sync (fsync, fdatasync, O_DSYNC) has made "
               "it durable, renames a file whose contents or folder were never synced, or "
               "carries on after a failed sync";
      return c.cause;
    }
  return "";
}

static void write_json(double seconds) {
  if (!opt_json) return;
  FILE *f = fopen(opt_json, "w");
  if (!f) {
    fprintf(stderr, "kvchaos: %s: %s\n", opt_json, strerror(errno));
    exit(2);
  }
  std::string server = "[";
  for (size_t i = 0; i + 1 < server_argv.size(); i++)
    server += (i ? ", " : "") + json_string(server_argv[i]);
  server += "]";
  fprintf(
      f,
      "{\n  \"version\": %s,\n  \"seed\": %llu,\n  \"mode\": %s,\n  \"ops\": %llu,\n  \"keys\": "
      "%llu,\n"
      "  \"kills_planned\": %llu,\n  \"pauses_planned\": %llu,\n  \"tracing\": %s,\n  \"server\": "
      "%s,\n"
      "  \"events\": [%s\n  ],\n  \"kills\": %llu,\n  \"pauses\": %llu,\n  \"requests\": %llu,\n"
      "  \"torn_responses\": %llu,\n  \"power_loss\": %s,\n  \"io_errors\": %llu,\n"
      "  \"power_cuts\": %llu,\n  \"seconds\": %.3f,\n",
      json_string("kvproof " KVPROOF_VERSION).c_str(), (unsigned long long)opt_seed,
      opt_durable ? "\"durable\"" : "\"plain\"", (unsigned long long)opt_ops,
      (unsigned long long)opt_keys, (unsigned long long)opt_kills, (unsigned long long)opt_pauses,
      tracing ? "true" : "false", server.c_str(), json_events.c_str(),
      (unsigned long long)kills_done, (unsigned long long)pauses_done,
      (unsigned long long)requests_sent, (unsigned long long)torn_responses,
      !opt_power                       ? "null"
      : opt_names == NameMode::relaxed ? "\"relaxed\""
                                       : "\"strict\"",
      (unsigned long long)errors_seen, (unsigned long long)power_cuts, seconds);
  if (!violated) {
    fprintf(f, "  \"verdict\": \"pass\"\n}\n");
  } else {
    fprintf(f,
            "  \"verdict\": \"violation\",\n  \"violation\": {\"kind\": %s, \"message\": %s, "
            "\"key\": %s, "
            "\"kill\": %llu, \"seq\": %lld, \"lost_seq\": %lld, \"answered_through\": %lld, "
            "\"last_sent\": %lld}\n}\n",
            json_string(violation.kind).c_str(), json_string(violation.message).c_str(),
            violation.key >= 0 ? json_string(key_token((uint64_t)violation.key)).c_str() : "null",
            (unsigned long long)kills_done, (long long)violation.seq, (long long)violation.lost_seq,
            (long long)violation.settled, (long long)violation.last_sent);
  }
  if (fclose(f) != 0) {
    fprintf(stderr, "kvchaos: %s: %s\n", opt_json, strerror(errno));
    exit(2);
  }
}

int main(int argc, char **argv) {
  parse_options(argc, argv);
  catch_stop_signals();
  sigfd = chaos_proc_init();
  if (sigfd < 0) {
    fprintf(stderr, "kvchaos: cannot watch the server's exit: %s\n", strerror(errno));
    return 2;
  }
  if (opt_trace) {
    tracing = tracing_works(&trace_note);
    if (!tracing)
      fprintf(stderr,
              "kvchaos: tracing unavailable (%s): system-call kill points become ack kills\n",
              trace_note.c_str());
  }
  if ((opt_power || opt_io_errors) && !tracing) {
    fprintf(stderr,
            "kvchaos: %s needs to trace the server's calls on its files, and tracing is "
            "unavailable here (%s)\n",
            opt_power ? "--power-loss" : "--io-errors", trace_note.c_str());
    return 2;
  }
  if (opt_io_errors && !can_fail_syscalls()) {
    fprintf(stderr, "kvchaos: --io-errors cannot fail a call on this machine's architecture\n");
    return 2;
  }
  make_workload();
  make_plan(tracing);
  if (tracing && opt_aim_every > 0) next_aim = (int64_t)opt_aim_every;

  const char *tmp = getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/kvchaos-XXXXXX";
  std::vector<char> path(templ.begin(), templ.end());
  path.push_back('\0');
  if (!mkdtemp(path.data())) {
    fprintf(stderr, "kvchaos: mkdtemp %s: %s\n", templ.c_str(), strerror(errno));
    return 2;
  }
  work_dir = path.data();
  if (opt_power || opt_io_errors) {
    watch = new FileWatch(work_dir, opt_names);
    watch->begin();
  }

  say("kvchaos: seed %llu, %s, %llu ops over %llu keys, %llu kills, %llu pauses, tracing %s%s%s\n",
      (unsigned long long)opt_seed, opt_durable ? "durable" : "plain", (unsigned long long)opt_ops,
      (unsigned long long)opt_keys, (unsigned long long)opt_kills, (unsigned long long)opt_pauses,
      tracing ? "on" : "off",
      !opt_power                       ? ""
      : opt_names == NameMode::relaxed ? ", power loss (relaxed)"
                                       : ", power loss (strict)",
      opt_io_errors ? (", " + std::to_string(opt_io_errors) + " disk errors").c_str() : "");
  long long t0 = now_us();
  run();
  if (stop_signal) end_by_stop_signal();
  double seconds = (double)(now_us() - t0) / 1e6;

  // The directory goes, unless it holds the evidence of a violation.
  if (!violated) remove_work_dir();

  write_json(seconds);
  if (violated) {
    printf("kvchaos: VIOLATION (%s): %s\n", violation.kind.c_str(), violation.message.c_str());
    printf("kvchaos: the server's directory is kept: %s\n", work_dir.c_str());
    printf("kvchaos: this usually means: %s\n", usual_cause(violation.kind));
    printf("kvchaos: replay: %s\n", replay_command().c_str());
    return 1;
  }
  printf("kvchaos: pass: %llu ops, %llu kills (%llu moment, %llu ack, %llu syscall-response, %llu "
         "syscall-any), "
         "%llu pauses, %llu requests in %.2f s\n",
         (unsigned long long)opt_ops, (unsigned long long)kills_done,
         (unsigned long long)kills_by_kind[0], (unsigned long long)kills_by_kind[1],
         (unsigned long long)kills_by_kind[2], (unsigned long long)kills_by_kind[3],
         (unsigned long long)pauses_done, (unsigned long long)requests_sent, seconds);
  return 0;
}
