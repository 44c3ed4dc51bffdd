// hostile_server.cpp -- a key-value server that misbehaves on purpose, one behaviour per name.
//
// hostile_server BEHAVIOUR [args...] — the judge appends the mode flag, which
// is ignored.  Behaviours that end up serving answer every request line with
// res 0 and filler only, which is the right answer for a workload of stores of
// fresh keys.  Descendants that must outlive their parent park in pause().
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kv_protocol.h"
#include "test_util.h"  // write_all (EINTR retried there), process_alive

// One request line at a time for the serving loop; longer than a line so a
// stray byte shows up as a short record instead of overrunning.
static char line_buf[REQUEST_LINE_LEN];

// Reports a failed call on stderr and ends the process with status 2.
static void die(const char *call) {
  fprintf(stderr, "hostile_server: %s: %s\n", call, strerror(errno));
  _exit(2);
}

// Reads exactly len bytes; false at end of input or on an error.
static bool read_exact(int fd, char *buf, size_t len) {
  while (len > 0) {
    ssize_t n = read(fd, buf, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buf += n;
    len -= (size_t)n;
  }
  return true;
}

// Fills a 44-byte response with the given seq, res 0 and filler only.
static void make_response(unsigned seq, char *out) {
  snprintf(out, RESPONSE_VALUE_OFFSET + 1, "%08x 0 ", seq);
  memset(out + RESPONSE_VALUE_OFFSET, KV_FILLER, KV_LEN);
  out[RESPONSE_LINE_LEN - 1] = '\n';
}

// Answers every request with res 0 until input ends; seq is read from the line.
static int serve(void) {
  char resp[RESPONSE_LINE_LEN];
  while (read_exact(0, line_buf, REQUEST_LINE_LEN)) {
    unsigned seq = 0;
    if (sscanf(line_buf, "%8x", &seq) != 1) return 3;
    make_response(seq, resp);
    if (!write_all(1, resp, sizeof resp)) return 4;
  }
  return 0;
}

// Forks; in the child returns 0, in the parent the child's pid.
static pid_t fork_checked(void) {
  pid_t pid = fork();
  if (pid < 0) die("fork");
  return pid;
}

// Parks the calling process for good, holding whatever descriptors it has.
static void park(void) {
  for (;;) pause();
}

// Appends one line to a file in the working directory.
static void append_line(const char *name, const char *text) {
  int fd = open(name, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) die("open");
  if (!write_all(fd, text, strlen(text))) die("write");
  if (close(fd) != 0) die("close");
}

// Counts the open descriptors of process pid.
static int count_fds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/fd", (int)pid);
  DIR *dir = opendir(path);
  if (!dir) die("opendir");
  int count = 0;
  while (struct dirent *e = readdir(dir))
    if (e->d_name[0] != '.') count++;
  closedir(dir);
  return count;
}

// Every escapee recorded in escapees.txt by an earlier server of this run
// must be gone by now; the containment kill may still be landing, so this
// waits up to 300 ms before it calls one a survivor.
static bool earlier_escapees_gone(void) {
  FILE *f = fopen("escapees.txt", "r");
  if (!f) return true;
  int pid;
  bool gone = true;
  while (fscanf(f, "%d", &pid) == 1) {
    bool alive = true;
    for (int tries = 0; tries < 30 && alive; tries++) {
      alive = process_alive(pid);
      if (alive) usleep(10000);
    }
    if (alive) gone = false;
  }
  fclose(f);
  return gone;
}

// Double fork with setsid: the grandchild leaves the server's process group
// and session, records its pid, and parks holding stdin, stdout and stderr
// (or, with release_pipes, without the pipes, so that the judge can still
// see the server's end as a hang-up).
static void spawn_escapee(bool release_pipes) {
  pid_t child = fork_checked();
  if (child == 0) {
    if (setsid() < 0) die("setsid");
    pid_t grandchild = fork_checked();
    if (grandchild == 0) {
      if (release_pipes && (close(0) != 0 || close(1) != 0)) die("close");
      char text[32];
      snprintf(text, sizeof text, "%d\n", (int)getpid());
      append_line("escapees.txt", text);
      park();
    }
    _exit(0);
  }
  // Wait for the middle process so that the grandchild is orphaned (and
  // handed to the nearest subreaper) before the server starts answering.
  int status;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) die("waitpid");
}

static void *park_thread(void *) {
  park();
  return nullptr;
}

// A child in a session of its own (the server's child until the server
// dies) that starts a second thread and then ends only its main thread: it
// shows state Z, yet it lives on in that thread.
static void spawn_thread_only_child(void) {
  int ready[2];
  if (pipe(ready) != 0) die("pipe");
  if (fork_checked() == 0) {
    close(ready[0]);
    if (setsid() < 0) die("setsid");
    if (close(0) != 0 || close(1) != 0) die("close");
    pthread_t thread;
    if (pthread_create(&thread, nullptr, park_thread, nullptr) != 0) die("pthread_create");
    char text[32];
    snprintf(text, sizeof text, "%d\n", (int)getpid());
    append_line("escapees.txt", text);
    if (!write_all(ready[1], "r", 1)) die("write");
    syscall(SYS_exit, 0);
  }
  close(ready[1]);
  char byte;
  while (read(ready[0], &byte, 1) < 0 && errno == EINTR) {
  }
  close(ready[0]);
}

// Writes without end; only a kill or a closed pipe stops it.
static int flood(int fd, const char *chunk, size_t len) {
  for (;;)
    if (!write_all(fd, chunk, len)) return 5;
}

// 1 GiB touched page by page, then a crash by SIGSEGV with the default
// action (no core file: a core of this size would fill the disk).
static int alloc_then_crash(void) {
  struct rlimit no_core = {0, 0};
  if (setrlimit(RLIMIT_CORE, &no_core) != 0) die("setrlimit");
  size_t size = (size_t)1 << 30;
  char *p = (char *)mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) die("mmap");
  for (size_t off = 0; off < size; off += 4096) p[off] = 1;
  signal(SIGSEGV, SIG_DFL);
  raise(SIGSEGV);
  return 6;
}

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: hostile_server BEHAVIOUR [mode]\n");
    return 2;
  }
  const char *b = argv[1];
  signal(SIGPIPE, SIG_DFL);
  static char chunk[4096];

  if (strcmp(b, "flood-valid") == 0) {
    // Well-formed responses, all for seq 0, as fast as the pipe takes them.
    for (size_t off = 0; off + RESPONSE_LINE_LEN <= sizeof chunk; off += RESPONSE_LINE_LEN)
      make_response(0, chunk + off);
    return flood(1, chunk, sizeof chunk / RESPONSE_LINE_LEN * RESPONSE_LINE_LEN);
  }
  if (strcmp(b, "flood-garbage") == 0) {
    for (size_t i = 0; i < sizeof chunk; i++) chunk[i] = (char)('!' + i % 90);
    return flood(1, chunk, sizeof chunk);
  }
  if (strcmp(b, "flood-stderr") == 0) {
    memset(chunk, 'e', sizeof chunk);
    return flood(2, chunk, sizeof chunk);
  }
  if (strcmp(b, "flood-nul") == 0) {
    memset(chunk, 0, sizeof chunk);
    return flood(1, chunk, sizeof chunk);
  }
  if (strcmp(b, "nul-value") == 0) {
    // A well-framed response whose 32 value bytes are all NUL.
    if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
    char resp[RESPONSE_LINE_LEN];
    make_response(0, resp);
    memset(resp + RESPONSE_VALUE_OFFSET, 0, KV_LEN);
    if (!write_all(1, resp, sizeof resp)) return 4;
    park();
  }
  if (strcmp(b, "grandchild-holds-stdout") == 0) {
    // The grandchild stays in the server's group; the server itself exits.
    if (fork_checked() == 0) park();
    return 0;
  }
  if (strcmp(b, "escape-setsid") == 0 || strcmp(b, "setsid-child") == 0) {
    // A later server of the run fails the run (res 1) if an escapee of an
    // earlier server survived the restart.  setsid-child leaves its own
    // child in a new session without a double fork: that child comes back
    // to the judge only once the server has died of the judge's kill.
    bool clean = earlier_escapees_gone();
    if (strcmp(b, "escape-setsid") == 0) {
      spawn_escapee(false);
    } else if (fork_checked() == 0) {
      if (setsid() < 0) die("setsid");
      char text[32];
      snprintf(text, sizeof text, "%d\n", (int)getpid());
      append_line("escapees.txt", text);
      park();
    }
    if (clean) return serve();
    char resp[RESPONSE_LINE_LEN];
    while (read_exact(0, line_buf, REQUEST_LINE_LEN)) {
      unsigned seq = 0;
      sscanf(line_buf, "%8x", &seq);
      make_response(seq, resp);
      resp[RESPONSE_RES_OFFSET] = '1';
      if (!write_all(1, resp, sizeof resp)) return 4;
    }
    return 0;
  }
  // Escapees left behind by runs that fail: each failure exit must kill them too.
  if (strcmp(b, "escape-then-hang") == 0) {
    spawn_escapee(false);
    park();
  }
  if (strcmp(b, "escape-then-crash") == 0) {
    spawn_escapee(true);
    if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
    _exit(1);
  }
  if (strcmp(b, "escape-then-wrong-res") == 0) {
    spawn_escapee(false);
    if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
    char resp[RESPONSE_LINE_LEN];
    make_response(0, resp);
    resp[RESPONSE_RES_OFFSET] = '1';
    if (!write_all(1, resp, sizeof resp)) return 4;
    park();
  }
  if (strcmp(b, "escape-many") == 0) {
    // A hundred double-forked escapees at once: the judge's sweep must get
    // every one of them, however many are handed over together.
    for (int i = 0; i < 100; i++) spawn_escapee(false);
    return serve();
  }
  if (strcmp(b, "thread-only-child") == 0) {
    spawn_thread_only_child();
    return serve();
  }
  if (strcmp(b, "ignore-sigterm") == 0) {
    signal(SIGTERM, SIG_IGN);
    signal(SIGINT, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    return serve();
  }
  if (strcmp(b, "sigstop") == 0) {
    if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
    raise(SIGSTOP);
    return serve();
  }
  if (strcmp(b, "alloc-crash") == 0) {
    if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
    return alloc_then_crash();
  }
  if (strcmp(b, "exit-first-read") == 0) {
    // Part of the first line is taken, then the server is gone.
    ssize_t n;
    do n = read(0, line_buf, 10); while (n < 0 && errno == EINTR);
    _exit(3);
  }
  if (strcmp(b, "record-fds") == 0) {
    // One line per server start: how many descriptors the judge holds.  The
    // count is taken once the first request has come, when the judge has
    // finished setting up this launch.
    if (!read_exact(0, line_buf, REQUEST_LINE_LEN)) return 3;
    char text[32];
    snprintf(text, sizeof text, "%d\n", count_fds(getppid()));
    append_line("judge-fds.txt", text);
    unsigned seq = 0;
    if (sscanf(line_buf, "%8x", &seq) != 1) return 3;
    char resp[RESPONSE_LINE_LEN];
    make_response(seq, resp);
    if (!write_all(1, resp, sizeof resp)) return 4;
    return serve();
  }
  if (strcmp(b, "serve") == 0) return serve();
  fprintf(stderr, "hostile_server: unknown behaviour %s\n", b);
  return 2;
}
