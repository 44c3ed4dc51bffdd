// kvgen.cpp -- writes a workload file and its answer file for the judge.
//
// The answers come from the shared model of the reference semantics
// (model/), over key indices, with the op that stored a value as its handle.
// The answers assume that every server of the run starts without a data file.
//
// The same options and seed always give the same bytes: every random choice
// comes from the splitmix64 generator of workload/, never from a library
// distribution whose output may change with the library.  The op stream, its
// mix and its key distributions are workload/'s, shared with kvchaos.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/kv_options.h"
#include "judge_lib.h"
#include "kv_protocol.h"
#include "model.h"
#include "workload.h"

// ---------------------------------------------------------------- limits

static const uint64_t MAX_OPS = 1000000000;   // seq is 32-bit; files stay sane
static const uint64_t MAX_KEYS = 10000000;    // bounds the static model tables
static const uint64_t MAX_RESTARTS = 1000000; // bounds the restart table
static const uint64_t MAX_WEIGHT = 1000000;   // per op letter in --mix

// Token bytes: printable, not white space, not the filler.  A token ending
// in filler would be the same wire key as the token without it.
static const int ALPHABET_SIZE = 93;

enum Check { CHECK_FULL, CHECK_PREFIX, CHECK_NONE };

// ---------------------------------------------------------------- options

static uint64_t opt_ops = 1000; // requests in the workload
static uint64_t opt_keys = 100; // size of the key space
// S, G, D, C.  No C by default: a clear every hundred ops kept the store at
// a few dozen keys whatever --keys said, and a large store is what a
// performance case must exercise.
static kvwork::Mix opt_mix = {{50, 40, 10, 0}};
static kvwork::KeyDist opt_dist;                  // how keys are drawn
static int opt_key_min = 1, opt_key_max = 32;     // key token lengths
static int opt_value_min = 1, opt_value_max = 32; // value token lengths
static uint64_t opt_restarts = 0;                 // K lines placed at random
static uint64_t opt_restart_every = 0;            // a K line after every N ops
static int opt_durable = 0;                       // the mode line
static int opt_check = CHECK_FULL;                // how expected values are written
static uint64_t opt_seed = 1;                     // the seed of every choice
static const char *opt_prefix = nullptr;          // output files PREFIX.w, PREFIX.a
static const char *opt_answers_for = nullptr;     // a workload whose answers are wanted

// ---------------------------------------------------------------- state

static char alphabet[ALPHABET_SIZE];      // the token bytes, in byte order
static kvwork::Rng rng;                   // the restart points, then the op stream
static int key_digits;                    // fixed-width index digits of a key
static uint64_t restart_at[MAX_RESTARTS]; // sorted op positions of the K lines

// ---------------------------------------------------------------- output

// A file written through one big buffer: formatting per op would be too slow
// for a million ops a second.
struct Out {
  int fd;
  const char *name;
  bool made; // a file kvgen made, removed when a write fails
  size_t len;
  char buf[1 << 20];
};
static Out out_w; // the workload file
static Out out_a; // the answer file

// A half-written pair of files would pass for a shorter case: remove both.
static void die_syscall(const char *call, const char *name) {
  fprintf(stderr, "kvgen: %s(%s): %s\n", call, name, strerror(errno));
  if (out_w.made) unlink(out_w.name);
  if (out_a.made) unlink(out_a.name);
  exit(1);
}

// The one place where short writes and EINTR are handled.
static void write_all(int fd, const char *p, size_t n, const char *name) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      die_syscall("write", name);
    }
    p += w;
    n -= (size_t)w;
  }
}

static void out_flush(Out *o) {
  write_all(o->fd, o->buf, o->len, o->name);
  o->len = 0;
}

// Room for one line: no line of either file is longer than 80 bytes.
static char *out_reserve(Out *o) {
  if (o->len + 128 > sizeof o->buf) out_flush(o);
  return o->buf + o->len;
}

// The folders of the output prefix, as mkdir -p makes them.
static void make_parents(const char *name) {
  char path[4096];
  size_t n = strlen(name);
  if (n >= sizeof path) return; // the prefix was refused as too long already
  memcpy(path, name, n + 1);
  for (char *p = path + 1; *p; p++) {
    if (*p != '/') continue;
    *p = '\0';
    if (mkdir(path, 0777) < 0 && errno != EEXIST) die_syscall("mkdir", path);
    *p = '/';
  }
}

static void out_open(Out *o, const char *name) {
  o->len = 0;
  o->fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (o->fd < 0) die_syscall("open", name);
  o->name = name;
  o->made = true;
}

static void out_close(Out *o) {
  out_flush(o);
  if (close(o->fd) < 0) die_syscall("close", o->name);
}

// ---------------------------------------------------------------- random

using kvwork::mix64;
using kvwork::scale;

// Independent streams for key and value tokens, so that a key's bytes depend
// only on its index and a value's only on the op that stored it.
static uint64_t hash3(uint64_t a, uint64_t b) {
  return mix64(mix64(opt_seed ^ a) + b * 0x9e3779b97f4a7c15ULL);
}

// ---------------------------------------------------------------- tokens

// A key token: the index in base 93, fixed width (so that distinct indices
// give distinct tokens), then random bytes up to a length drawn for the key.
static int key_token(uint64_t index, char *out) {
  uint64_t h = hash3(0x6b6579, index);
  int lo = opt_key_min > key_digits ? opt_key_min : key_digits;
  int len = lo + (int)scale(h, (uint64_t)(opt_key_max - lo + 1));
  uint64_t v = index;
  for (int i = key_digits - 1; i >= 0; i--) {
    out[i] = alphabet[v % ALPHABET_SIZE];
    v /= ALPHABET_SIZE;
  }
  for (int i = key_digits; i < len; i++) {
    if ((i - key_digits) % 8 == 0) h = mix64(h + (uint64_t)i);
    out[i] = alphabet[((h >> (8 * ((i - key_digits) % 8))) & 0xff) * ALPHABET_SIZE >> 8];
  }
  return len;
}

// The value stored by op number op_index.
static int value_token(uint64_t op_index, char *out) {
  uint64_t h = hash3(0x76616c, op_index);
  int len = opt_value_min + (int)scale(h, (uint64_t)(opt_value_max - opt_value_min + 1));
  for (int i = 0; i < len; i++) {
    if (i % 8 == 0) h = mix64(h + (uint64_t)i);
    out[i] = alphabet[((h >> (8 * (i % 8))) & 0xff) * ALPHABET_SIZE >> 8];
  }
  return len;
}

// ---------------------------------------------------------------- options

static void usage(FILE *f) {
  fputs("Usage: kvgen -o PREFIX [options]\n"
        "Writes the workload PREFIX.w and its answers PREFIX.a for the judge.\n"
        "\n"
        "  --ops N                 requests to write (default 1000)\n"
        "  --keys K                size of the key space (default 100)\n"
        "  --mix S=50,G=40,D=10    relative weights of the ops; a letter left out\n"
        "                          has weight 0 (C, the clear, is left out by\n"
        "                          default so that the store grows)\n"
        "  --dist D                uniform (default), zipf[:THETA] (THETA > 0,\n"
        "                          default 0.99), latest, hotspot[:FRACTION]\n"
        "                          (that share of the keys gets the rest of the\n"
        "                          ops, default 0.2), sequential\n"
        "  --key-len MIN-MAX       key token lengths, within 1..32 (default 1-32);\n"
        "                          keys are at least as long as it takes to tell\n"
        "                          K keys apart (93 one-byte keys at most)\n"
        "  --value-len MIN-MAX     value token lengths, within 1..32 (default 1-32)\n"
        "  --restarts R            R restart points (K lines) at random places\n"
        "  --restart-every N       a restart point after every N-th request\n"
        "  --durable | --plain     the mode line (default --plain); in plain mode\n"
        "                          a restart empties the store, in durable mode\n"
        "                          the store survives it\n"
        "  --check full|prefix|none  expected values: the whole 32-byte value with\n"
        "                          its filler (default), a random non-empty prefix\n"
        "                          of it, or not examined (flag 0)\n"
        "  --seed S                seed of every random choice (default 1)\n"
        "  -o, --output PREFIX     write PREFIX.w and PREFIX.a; the folders of\n"
        "                          PREFIX are made when missing\n"
        "  --answers-for WORKLOAD  write the answers of WORKLOAD (a workload\n"
        "                          written by hand) on standard output, as the\n"
        "                          judge reads it; --check and --seed apply, no\n"
        "                          other option\n"
        "  --help                  this text\n"
        "  --version               the version\n"
        "\n"
        "The answers assume that the server starts without a data file: run the\n"
        "judge in a directory without kv-ox.dat.  The same options and seed give\n"
        "the same bytes.\n",
        f);
}

static void bad(const char *opt, const char *value, const char *why) {
  fprintf(stderr, "kvgen: bad value '%s' for %s: %s\n", value, opt, why);
  fprintf(stderr, "Try 'kvgen --help'.\n");
  exit(2);
}

// A whole decimal number in lo..hi, or the run stops with status 2.
static uint64_t parse_u64(const char *opt, const char *s, uint64_t lo, uint64_t hi) {
  return kvwork::parse_u64(opt, s, lo, hi, bad);
}

// MIN-MAX within 1..KV_LEN, MIN <= MAX.  Errors quote the whole value:
// quoting one half of it ('' for "-5") would not say what was wrong.
static void parse_range(const char *opt, const char *s, int *lo, int *hi) {
  char buf[32];
  const char *dash = strchr(s, '-');
  if (!dash || (size_t)(dash - s) >= sizeof buf) bad(opt, s, "expected MIN-MAX");
  memcpy(buf, s, (size_t)(dash - s));
  buf[dash - s] = '\0';
  const char *halves[2] = {buf, dash + 1};
  uint64_t v[2];
  for (int i = 0; i < 2; i++) {
    char *end;
    errno = 0;
    v[i] = strtoull(halves[i], &end, 10);
    if (*halves[i] < '0' || *halves[i] > '9' || *end != '\0') bad(opt, s, "expected MIN-MAX");
    if (errno == ERANGE || v[i] < 1 || v[i] > (uint64_t)KV_LEN) {
      char why[64];
      snprintf(why, sizeof why, "MIN and MAX must be within 1..%d", KV_LEN);
      bad(opt, s, why);
    }
  }
  uint64_t a = v[0], b = v[1];
  if (a > b) bad(opt, s, "MIN is greater than MAX");
  *lo = (int)a;
  *hi = (int)b;
}

// Matches "--name value" and "--name=value"; advances *i past what it took.
static const char *option_value(int argc, char **argv, int *i, const char *name) {
  bool missing;
  const char *v = match_option(argc, argv, i, name, &missing);
  if (missing) {
    fprintf(stderr, "kvgen: %s needs a value\nTry 'kvgen --help'.\n", name);
    exit(2);
  }
  return v;
}

static void parse_options(int argc, char **argv) {
  int mode_seen = 0;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    const char *v;
    if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
      usage(stdout);
      exit(0);
    } else if (!strcmp(a, "--version")) {
      printf("kvproof %s\n", KVPROOF_VERSION);
      exit(0);
    } else if (!strcmp(a, "--durable") || !strcmp(a, "--plain")) {
      int d = a[2] == 'd';
      if (mode_seen && d != opt_durable) {
        fprintf(stderr, "kvgen: --durable and --plain exclude each other\n");
        exit(2);
      }
      mode_seen = 1;
      opt_durable = d;
    } else if ((v = option_value(argc, argv, &i, "--ops"))) {
      opt_ops = parse_u64("--ops", v, 0, MAX_OPS);
    } else if ((v = option_value(argc, argv, &i, "--keys"))) {
      opt_keys = parse_u64("--keys", v, 1, MAX_KEYS);
    } else if ((v = option_value(argc, argv, &i, "--mix"))) {
      kvwork::parse_mix(v, MAX_WEIGHT, &opt_mix, bad);
    } else if ((v = option_value(argc, argv, &i, "--dist"))) {
      kvwork::parse_dist(v, &opt_dist, bad, "expected a number");
    } else if ((v = option_value(argc, argv, &i, "--key-len"))) {
      parse_range("--key-len", v, &opt_key_min, &opt_key_max);
    } else if ((v = option_value(argc, argv, &i, "--value-len"))) {
      parse_range("--value-len", v, &opt_value_min, &opt_value_max);
    } else if ((v = option_value(argc, argv, &i, "--restarts"))) {
      opt_restarts = parse_u64("--restarts", v, 0, MAX_RESTARTS);
    } else if ((v = option_value(argc, argv, &i, "--restart-every"))) {
      opt_restart_every = parse_u64("--restart-every", v, 1, MAX_OPS);
    } else if ((v = option_value(argc, argv, &i, "--check"))) {
      if (!strcmp(v, "full"))
        opt_check = CHECK_FULL;
      else if (!strcmp(v, "prefix"))
        opt_check = CHECK_PREFIX;
      else if (!strcmp(v, "none"))
        opt_check = CHECK_NONE;
      else
        bad("--check", v, "expected full, prefix or none");
    } else if ((v = option_value(argc, argv, &i, "--seed"))) {
      opt_seed = parse_u64("--seed", v, 0, UINT64_MAX);
    } else if ((v = option_value(argc, argv, &i, "--answers-for"))) {
      opt_answers_for = v;
    } else if ((v = option_value(argc, argv, &i, "--output")) ||
               (v = option_value(argc, argv, &i, "-o"))) {
      if (*v == '\0') bad("-o", v, "empty prefix");
      opt_prefix = v;
    } else {
      fprintf(stderr, "kvgen: unknown option '%s'\nTry 'kvgen --help'.\n", a);
      exit(2);
    }
  }
  if (opt_answers_for && opt_prefix) {
    fprintf(stderr, "kvgen: --answers-for writes to standard output: -o is not used with it\n");
    exit(2);
  }
  if (opt_answers_for) return;
  if (!opt_prefix) {
    fprintf(stderr, "kvgen: -o PREFIX is required\nTry 'kvgen --help'.\n");
    exit(2);
  }
  if (opt_restarts && opt_restart_every) {
    fprintf(stderr, "kvgen: --restarts and --restart-every exclude each other\n");
    exit(2);
  }
  // Fixed-width digits keep keys apart: 93^d tokens of d bytes.
  key_digits = 1;
  for (uint64_t cap = ALPHABET_SIZE; cap < opt_keys; cap *= ALPHABET_SIZE) key_digits++;
  if (key_digits > opt_key_max) {
    char why[96];
    snprintf(why, sizeof why, "--keys %llu needs keys of at least %d bytes",
             (unsigned long long)opt_keys, key_digits);
    char range[16];
    snprintf(range, sizeof range, "%d-%d", opt_key_min, opt_key_max);
    bad("--key-len", range, why);
  }
}

// ---------------------------------------------------------------- run time

// What the reference server (kvserver) does with the case under the judge,
// counted while the case is written, and the run time that it gives.  The
// costs per unit were measured on a busy 15-core machine under the judge
// (docs/tools.md, kvgen): each request, each line that a durable snapshot
// writes (kvserver rewrites its whole store at every seq that is a multiple
// of 10000), each restart, and each line that a durable restart replays
// (the last snapshot and the log written since).
struct RunCost {
  static constexpr double REQUEST_PLAIN_US = 2.8;
  static constexpr double REQUEST_DURABLE_US = 3.8;
  static constexpr double SNAPSHOT_LINE_US = 0.14;
  static constexpr double RESTART_US = 3300;
  static constexpr double REPLAY_LINE_US = 0.22;
  static constexpr uint64_t SNAPSHOT_INTERVAL = 10000;
  static constexpr int DEFAULT_LIMIT_S = 4;

  uint64_t requests = 0, restarts = 0;
  uint64_t live = 0;           // keys in the store
  uint64_t snapshot_lines = 0; // written by every snapshot together
  uint64_t replay_lines = 0;   // read back by every durable restart together
  uint64_t in_file = 0;        // lines of the data file: the last snapshot, then the log

  void request(uint64_t seq, char op, bool present) {
    requests++;
    if (op == 'S' && !present) live++;
    if (op == 'D' && present) live--;
    if (op == 'C') live = 0;
    if (!opt_durable) return;
    if (op == 'C')
      in_file = 0; // the log is cut: the store is empty
    else if (op != 'G')
      in_file++;
    if (seq % SNAPSHOT_INTERVAL == 0) {
      snapshot_lines += live;
      in_file = live;
    }
  }
  void restart() {
    restarts++;
    if (opt_durable)
      replay_lines += in_file;
    else
      live = 0;
  }
  double seconds() const {
    double us = (double)requests * (opt_durable ? REQUEST_DURABLE_US : REQUEST_PLAIN_US) +
                (double)snapshot_lines * SNAPSHOT_LINE_US + (double)restarts * RESTART_US +
                (double)replay_lines * REPLAY_LINE_US;
    return us / 1e6;
  }
  // The judge's default limit is 4 s: say so when the estimate is over it,
  // with a limit half as long again, for a slower machine.
  void warn_if_slow() const {
    double s = seconds();
    if (s <= DEFAULT_LIMIT_S) return;
    uint64_t limit = (uint64_t)(s * 1.5) + 1;
    fprintf(stderr,
            "kvgen: warning: by kvgen's estimate the reference server needs about %.1f s for "
            "this case",
            s);
    if (snapshot_lines > 0 || replay_lines > 0)
      fprintf(stderr, " (its snapshots write %.1f million lines, its restarts replay %.1f million)",
              (double)snapshot_lines / 1e6, (double)replay_lines / 1e6);
    fprintf(stderr,
            ", more than the judge's default limit of %d s: judge it with "
            "KVPROOF_TIME_LIMIT=%llu (kvsuite --time-limit %llu)\n",
            DEFAULT_LIMIT_S, (unsigned long long)limit, (unsigned long long)limit);
  }
};

// ---------------------------------------------------------------- main

// One answer for op number op_index; the expected value is the 32-byte
// response value, token then filler.  A prefix's length comes from its own
// stream, so that --check changes the answers and nothing else.
static char *put_answer(char *p, uint64_t op_index, int res, const char *token, int len) {
  *p++ = (char)('0' + res);
  if (opt_check == CHECK_NONE) {
    memcpy(p, " 0\n", 3);
    return p + 3;
  }
  memcpy(p, " 1 ", 3);
  p += 3;
  char full[KV_LEN];
  memcpy(full, token, (size_t)len);
  memset(full + len, KV_FILLER, (size_t)(KV_LEN - len));
  int shown = opt_check == CHECK_FULL ? KV_LEN : 1 + (int)scale(hash3(0x707265, op_index), KV_LEN);
  memcpy(p, full, (size_t)shown);
  p += shown;
  *p++ = '\n';
  return p;
}

static int cmp_u64(const void *a, const void *b) {
  uint64_t x = *(const uint64_t *)a, y = *(const uint64_t *)b;
  return x < y ? -1 : x > y;
}

// The answers of a workload written by hand, read as the judge reads it,
// on standard output.  Returns the exit status.
static int answers_for(const char *path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fprintf(stderr, "kvgen: open(%s): %s\n", path, strerror(errno));
    return 1;
  }
  static char in_buf[1 << 16];
  InputSource in;
  input_from_fd(&in, fd, in_buf, sizeof in_buf);
  kvmodel::WireStore store(read_mode(&in) != 0);
  out_a.fd = 1;
  out_a.name = "standard output";
  uint64_t seq = 0;
  for (;;) {
    Operation op;
    read_operation(&in, &op);
    if (op.kind == OP_END) break;
    if (op.kind == OP_RESTART) {
      store.restart();
      continue;
    }
    if (op.kind != OP_REQUEST) {
      out_flush(&out_a);
      fprintf(stderr,
              "kvgen: %s: the judge stops after %llu requests (%s); kvlint names the line\n", path,
              (unsigned long long)seq,
              op.kind == OP_BAD_OP        ? "a byte that is no op letter"
              : op.kind == OP_TOO_LONG    ? "a token over 32 bytes"
              : op.kind == OP_BAD_RESTART ? "a K not followed by a newline"
                                          : "a C not followed by a newline");
      return 1;
    }
    char got[KV_LEN];
    int res = store.apply(op.op, op.key, op.value, got);
    char *a = put_answer(out_reserve(&out_a), seq, res, got, KV_LEN);
    out_a.len = (size_t)(a - out_a.buf);
    seq++;
  }
  if (in.error) {
    fprintf(stderr, "kvgen: read(%s): %s\n", path, strerror(in.error));
    return 1;
  }
  out_flush(&out_a);
  return 0;
}

int main(int argc, char **argv) {
  parse_options(argc, argv);
  if (opt_answers_for) return answers_for(opt_answers_for);

  int n = 0;
  for (int c = 0x21; c < 0x7f; c++)
    if (c != KV_FILLER) alphabet[n++] = (char)c;

  rng.state = mix64(opt_seed ^ 0x6b7667656e);
  // The latest distribution's first S stores key 0.
  kvwork::OpStream stream(opt_mix, opt_dist, opt_keys, kvwork::ZIPF_ALIAS, opt_keys - 1);
  for (uint64_t r = 0; r < opt_restarts; r++) restart_at[r] = rng.below(opt_ops + 1);
  qsort(restart_at, opt_restarts, sizeof restart_at[0], cmp_u64);

  static char name_w[4096], name_a[4096]; // PREFIX.w and PREFIX.a
  if ((size_t)snprintf(name_w, sizeof name_w, "%s.w", opt_prefix) >= sizeof name_w ||
      (size_t)snprintf(name_a, sizeof name_a, "%s.a", opt_prefix) >= sizeof name_a)
    bad("-o", opt_prefix, "prefix too long");
  make_parents(name_w);
  out_open(&out_w, name_w);
  out_open(&out_a, name_a);

  char *p = out_reserve(&out_w);
  p[0] = opt_durable ? '1' : '0';
  p[1] = '\n';
  out_w.len += 2;

  kvmodel::Store store((size_t)opt_keys, opt_durable != 0);
  RunCost cost;
  uint64_t next_restart = 0; // index into restart_at
  char key[KV_LEN], value[KV_LEN], old[KV_LEN];
  for (uint64_t op = 0; op <= opt_ops; op++) {
    // Restart points that stand before this op (or after the last one).
    int restarts_here = 0;
    while (next_restart < opt_restarts && restart_at[next_restart] == op) {
      next_restart++;
      restarts_here++;
    }
    if (opt_restart_every && op > 0 && op % opt_restart_every == 0) restarts_here++;
    for (int r = 0; r < restarts_here; r++) {
      p = out_reserve(&out_w);
      p[0] = 'K';
      p[1] = '\n';
      out_w.len += 2;
      store.restart();
      cost.restart();
    }
    if (op == opt_ops) break;

    kvwork::Op next = stream.next(&rng);

    char *w = out_reserve(&out_w);
    char *a = out_reserve(&out_a);
    if (next.op == 'C') { // C: res 1, 32 filler bytes; the store empties
      memcpy(w, "C\n", 2);
      w += 2;
      store.apply('C', 0, 0);
      cost.request(op, 'C', false);
      a = put_answer(a, op, 1, "", 0);
    } else {
      int key_len = key_token(next.key, key);
      kvmodel::Outcome found = store.apply(next.op, next.key, (uint32_t)op);
      int present = found.present;
      cost.request(op, next.op, found.present);
      int old_len = present ? value_token(found.old, old) : 0;
      *w++ = next.op;
      *w++ = ' ';
      memcpy(w, key, (size_t)key_len);
      w += key_len;
      if (next.op == 'S') {
        int value_len = value_token(op, value);
        *w++ = ' ';
        memcpy(w, value, (size_t)value_len);
        w += value_len;
      }
      *w++ = '\n';
      a = put_answer(a, op, present, old, old_len);
    }
    out_w.len = (size_t)(w - out_w.buf);
    out_a.len = (size_t)(a - out_a.buf);
  }
  out_close(&out_w);
  out_close(&out_a);
  cost.warn_if_slow();
  return 0;
}
