// script_server.cpp -- a key-value server that misbehaves on purpose, for the judge's tests.
//
// Usage: script_server BEHAVIOUR [ARG] MODE
// The judge appends MODE ("0" or "1"); it is ignored here.  Unless the
// behaviour says otherwise, the response to a request carries its seq, res 0
// and the request's key field as its value, so that a test's answer file can
// tell every response apart.  Files that a behaviour records go to the
// working directory, which is the judge's.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "kv_protocol.h"
#include "test_util.h"  // write_all, process_alive

static char pending[1 << 16]; // request bytes read and not yet taken as lines
static size_t pending_len;    // bytes held in pending

// Writes all n bytes to stdout; a judge that stopped reading ends the script.
static void write_out(const char *bytes, size_t n)
{
    if (!write_all(STDOUT_FILENO, bytes, n))
        _exit(3);
}

// Next request line into line[77]; false at the end of input.  With a
// timeout (ms, -1 for none) it also returns false when nothing comes in time.
static bool next_request(char *line, int timeout_ms)
{
    while (pending_len < REQUEST_LINE_LEN) {
        if (timeout_ms >= 0) {
            struct pollfd p = {STDIN_FILENO, POLLIN, 0};
            if (poll(&p, 1, timeout_ms) == 0)
                return false;
        }
        ssize_t n = read(STDIN_FILENO, pending + pending_len, sizeof pending - pending_len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        pending_len += (size_t)n;
    }
    memcpy(line, pending, REQUEST_LINE_LEN);
    memmove(pending, pending + REQUEST_LINE_LEN, pending_len - REQUEST_LINE_LEN);
    pending_len -= REQUEST_LINE_LEN;
    return true;
}

static unsigned request_seq(const char *line)
{
    char hex[9];
    memcpy(hex, line, 8);
    hex[8] = '\0';
    return (unsigned)strtoul(hex, nullptr, 16);
}

// The usual response to a request, with its seq shifted by `offset`.
static void make_response(char *out, const char *line, unsigned offset)
{
    char head[16];
    snprintf(head, sizeof head, "%08x 0 ", request_seq(line) + offset);
    memcpy(out, head, 11);
    memcpy(out + RESPONSE_VALUE_OFFSET, line + REQUEST_KEY_OFFSET, KV_LEN);
    out[RESPONSE_LINE_LEN - 1] = '\n';
}

static void answer(const char *line)
{
    char out[RESPONSE_LINE_LEN];
    make_response(out, line, 0);
    write_out(out, sizeof out);
}

static void append_file(const char *name, const char *text)
{
    FILE *f = fopen(name, "a");
    if (f == nullptr)
        _exit(4);
    fputs(text, f);
    fclose(f);
}

// One line per launch: argv, open descriptors, SIGQUIT and SIGPIPE
// dispositions, whether SIGALRM is blocked, and the seq of the first request seen.
static void record_launch(int argc, char **argv, const char *first_line)
{
    static char text[8192];
    size_t n = 0;
    n += (size_t)snprintf(text + n, sizeof text - n, "argv=");
    for (int i = 0; i < argc; i++)
        n += (size_t)snprintf(text + n, sizeof text - n, "%s%s", i ? "|" : "", i ? argv[i] : "SERVER");
    n += (size_t)snprintf(text + n, sizeof text - n, " fds=");
    DIR *dir = opendir("/proc/self/fd");
    int own = dir ? dirfd(dir) : -1;
    bool first = true;
    int fds[256];
    int count = 0;
    for (struct dirent *e; dir && (e = readdir(dir)) != nullptr;) {
        if (e->d_name[0] == '.')
            continue;
        int fd = atoi(e->d_name);
        if (fd != own && count < 256)
            fds[count++] = fd;
    }
    if (dir)
        closedir(dir);
    for (int i = 1; i < count; i++)
        for (int j = i; j > 0 && fds[j - 1] > fds[j]; j--) {
            int t = fds[j];
            fds[j] = fds[j - 1];
            fds[j - 1] = t;
        }
    for (int i = 0; i < count; i++) {
        n += (size_t)snprintf(text + n, sizeof text - n, "%s%d", first ? "" : ",", fds[i]);
        first = false;
    }
    struct sigaction quit, pipe_action, child_action;
    sigaction(SIGQUIT, nullptr, &quit);
    sigaction(SIGPIPE, nullptr, &pipe_action);
    sigaction(SIGCHLD, nullptr, &child_action);
    sigset_t mask;
    sigprocmask(SIG_SETMASK, nullptr, &mask);
    // The judge's own settings must not reach the server.
    bool judge_env = getenv("KVPROOF_TIME_LIMIT") != nullptr || getenv("KVPROOF_TRACE") != nullptr;
    n += (size_t)snprintf(text + n, sizeof text - n,
                          " sigquit=%s sigpipe=%s sigchld=%s sigalrm=%s judge_env=%s first_seq=%.8s\n",
                          quit.sa_handler == SIG_IGN ? "ignored" : "default",
                          pipe_action.sa_handler == SIG_IGN ? "ignored" : "default",
                          child_action.sa_handler == SIG_IGN ? "ignored" : "default",
                          sigismember(&mask, SIGALRM) ? "blocked" : "unblocked", judge_env ? "present" : "absent",
                          first_line);
    append_file("launches.txt", text);
}

static void write_pid_file(const char *name)
{
    char text[32];
    snprintf(text, sizeof text, "%d\n", (int)getpid());
    append_file(name, text);
}

// How many processes listed in a pid file still live (zombies count as gone).
static int count_alive(const char *name)
{
    FILE *f = fopen(name, "r");
    if (f == nullptr)
        return 0;
    int alive = 0;
    int pid;
    while (fscanf(f, "%d", &pid) == 1) {
        if (process_alive(pid))
            alive++;
    }
    fclose(f);
    return alive;
}

// How many children of `parent` are zombies now.
static int count_zombie_children(pid_t parent)
{
    char path[96];
    snprintf(path, sizeof path, "/proc/%d/task/%d/children", (int)parent, (int)parent);
    FILE *f = fopen(path, "r");
    if (f == nullptr)
        return -1;
    int zombies = 0;
    int pid;
    while (fscanf(f, "%d", &pid) == 1) {
        char stat_path[64];
        snprintf(stat_path, sizeof stat_path, "/proc/%d/stat", pid);
        FILE *s = fopen(stat_path, "r");
        if (s == nullptr)
            continue;
        char buf[512];
        size_t n = fread(buf, 1, sizeof buf - 1, s);
        fclose(s);
        buf[n] = '\0';
        const char *paren = strrchr(buf, ')');
        if (pid != getpid() && paren != nullptr && paren[1] == ' ' && paren[2] == 'Z')
            zombies++;
    }
    fclose(f);
    return zombies;
}

// How a sleeper gets out of a group kill's reach.
enum Escape {
    STAY_IN_GROUP,  // stays in the server's process group
    DOUBLE_FORK,    // a session of its own, orphaned at once
    OWN_SESSION,    // a session of its own, still the server's child
    THREAD_ONLY,    // as OWN_SESSION, but its main thread exits and a second thread sleeps on
};

static void *sleep_on(void *)
{
    for (int i = 0; i < 30; i++)
        sleep(1);
    _exit(0);
}

// A process that outlives its parent, asleep until killed (bounded, so a
// broken judge leaves nothing behind for long).  Returns once the sleeper
// has written its pid file, so that a quick kill cannot come first.
static void spawn_sleeper(Escape escape)
{
    int ready[2];
    if (pipe(ready) < 0)
        _exit(5);
    pid_t child = fork();
    if (child < 0)
        _exit(5);
    if (child > 0) {
        close(ready[1]);
        char byte;
        while (read(ready[0], &byte, 1) < 0 && errno == EINTR) {
        }
        close(ready[0]);
        return;
    }
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    close(ready[0]);
    if (escape != STAY_IN_GROUP)
        setsid(); // out of the server's process group and session
    if (escape == DOUBLE_FORK) {
        // Let the middle process go: the grandchild is orphaned.
        pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(0);
    }
    // An OWN_SESSION sleeper comes back to the judge only when the server
    // dies of the judge's kill, in the middle of the judge's sweep.
    write_pid_file(escape == STAY_IN_GROUP ? "child.pid" : "escaped.pid");
    pthread_t thread;
    if (escape == THREAD_ONLY && pthread_create(&thread, nullptr, sleep_on, nullptr) != 0)
        _exit(5);
    ssize_t w = write(ready[1], "r", 1);
    (void)w;
    close(ready[1]);
    // Its state shows Z from here, yet the process lives on in its thread.
    if (escape == THREAD_ONLY)
        syscall(SYS_exit, 0);
    for (int i = 0; i < 30; i++)
        sleep(1);
    _exit(0);
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const char *behaviour = argv[1];
    const char *arg = argc > 3 ? argv[2] : "";
    char line[REQUEST_LINE_LEN];
    char out[64 * RESPONSE_LINE_LEN];

    if (strcmp(behaviour, "inorder") == 0 || strcmp(behaviour, "record") == 0 ||
        strncmp(behaviour, "spawn-", 6) == 0) {
        if (strncmp(behaviour, "spawn-", 6) == 0) {
            // What the previous launches left alive when this one starts.
            char text[32];
            snprintf(text, sizeof text, "%d\n", count_alive("child.pid") + count_alive("escaped.pid"));
            append_file("alive.txt", text);
        }
        if (strcmp(behaviour, "spawn-child") == 0)
            spawn_sleeper(STAY_IN_GROUP);
        if (strcmp(behaviour, "spawn-escape") == 0)
            spawn_sleeper(DOUBLE_FORK);
        if (strcmp(behaviour, "spawn-session") == 0)
            spawn_sleeper(OWN_SESSION);
        if (strcmp(behaviour, "spawn-threaded") == 0)
            spawn_sleeper(THREAD_ONLY);
        bool first = true;
        while (next_request(line, -1)) {
            if (first && strcmp(behaviour, "record") == 0)
                record_launch(argc, argv, line);
            first = false;
            answer(line);
        }
        append_file("eof.txt", "eof\n"); // ended by its input, not killed
        return 0;
    }
    if (strcmp(behaviour, "slow") == 0) {
        // Answers each request after ARG milliseconds.
        while (next_request(line, -1)) {
            usleep((useconds_t)atoi(arg) * 1000);
            answer(line);
        }
        return 0;
    }
    if (strcmp(behaviour, "reverse") == 0) {
        // Collects up to a window of requests (or what comes before a pause)
        // and answers them last first.
        static char batch[KV_WINDOW][REQUEST_LINE_LEN];
        for (;;) {
            unsigned n = 0;
            while (n < KV_WINDOW && next_request(batch[n], n == 0 ? -1 : 200))
                n++;
            if (n == 0)
                return 0;
            char count[16];
            snprintf(count, sizeof count, "%u\n", n);
            append_file("batches.txt", count);
            for (unsigned i = n; i-- > 0;)
                answer(batch[i]);
        }
    }
    if (strcmp(behaviour, "bytewise") == 0) {
        while (next_request(line, -1)) {
            make_response(out, line, 0);
            for (size_t i = 0; i < RESPONSE_LINE_LEN; i++) {
                write_out(out + i, 1);
                usleep(300);
            }
        }
        return 0;
    }
    if (strcmp(behaviour, "seq-offset") == 0) {
        // Answers the first request with its seq plus ARG (modulo 2^32).
        if (!next_request(line, -1))
            return 0;
        make_response(out, line, (unsigned)strtol(arg, nullptr, 10));
        write_out(out, RESPONSE_LINE_LEN);
        while (next_request(line, -1)) {
        }
        return 0;
    }
    if (strcmp(behaviour, "dup-verified") == 0 || strcmp(behaviour, "dup-waiting") == 0) {
        // dup-verified: seq 0 twice.  dup-waiting: seq 1 twice, before seq 0.
        char second[REQUEST_LINE_LEN];
        if (!next_request(line, -1) || !next_request(second, -1))
            return 0;
        const char *twice = strcmp(behaviour, "dup-verified") == 0 ? line : second;
        make_response(out, twice, 0);
        make_response(out + RESPONSE_LINE_LEN, twice, 0);
        write_out(out, 2 * RESPONSE_LINE_LEN);
        while (next_request(line, -1)) {
        }
        return 0;
    }
    if (strcmp(behaviour, "bad43") == 0) {
        // Three responses in one write; the third ends in 'X'.
        size_t n = 0;
        for (int i = 0; i < 3 && next_request(line, -1); i++) {
            make_response(out + n, line, 0);
            n += RESPONSE_LINE_LEN;
        }
        out[n - 1] = 'X';
        write_out(out, n);
        while (next_request(line, -1)) {
        }
        return 0;
    }
    if (strcmp(behaviour, "res10") == 0 || strcmp(behaviour, "upper-hex") == 0 ||
        strcmp(behaviour, "space-padded") == 0) {
        while (next_request(line, -1)) {
            unsigned seq = request_seq(line);
            int n;
            if (strcmp(behaviour, "res10") == 0)
                n = snprintf(out, sizeof out, "%08x 10 %.32s\n", seq, line + REQUEST_KEY_OFFSET);
            else if (strcmp(behaviour, "upper-hex") == 0)
                n = snprintf(out, sizeof out, "%08X 0 %.32s\n", seq, line + REQUEST_KEY_OFFSET);
            else
                n = snprintf(out, sizeof out, "%08x 1 ab%30s\n", seq, "");
            write_out(out, (size_t)n);
        }
        return 0;
    }
    if (strcmp(behaviour, "exit") == 0) {
        // Exits with status ARG at the first request.
        next_request(line, -1);
        return atoi(arg);
    }
    if (strcmp(behaviour, "segv") == 0) {
        struct rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);
        next_request(line, -1);
        signal(SIGSEGV, SIG_DFL); // past any handler a sanitizer may have installed
        raise(SIGSEGV);
        return 6;
    }
    if (strcmp(behaviour, "close-stdout") == 0) {
        // Hangs up its output at the first request but lives on for ARG seconds.
        next_request(line, -1);
        close(STDOUT_FILENO);
        sleep((unsigned)atoi(arg));
        return 0;
    }
    if (strcmp(behaviour, "silent") == 0) {
        while (next_request(line, -1)) {
        }
        return 0;
    }
    if (strcmp(behaviour, "close-stdin") == 0) {
        // Reads ARG requests, closes its input, answers them and stays.
        int n = atoi(arg);
        static char batch[64][REQUEST_LINE_LEN];
        int got = 0;
        while (got < n && got < 64 && next_request(batch[got], -1))
            got++;
        close(STDIN_FILENO);
        for (int i = 0; i < got; i++)
            answer(batch[i]);
        sleep(8);
        return 0;
    }
    if (strcmp(behaviour, "answer-exit") == 0) {
        // Answers the first ARG requests (default 1) in one write, then exits
        // at once: the last response and the hang-up reach the judge together.
        int n = arg[0] != '\0' ? atoi(arg) : 1;
        size_t len = 0;
        for (int i = 0; i < n && i < 64 && next_request(line, -1); i++) {
            make_response(out + len, line, 0);
            len += RESPONSE_LINE_LEN;
        }
        write_out(out, len);
        return 0;
    }
    if (strcmp(behaviour, "count-zombies") == 0) {
        // At each launch: how many zombie children the judge holds, then serves.
        append_file("zombies.txt", (std::to_string(count_zombie_children(getppid())) + "\n").c_str());
        while (next_request(line, -1))
            answer(line);
        return 0;
    }
    if (strcmp(behaviour, "lock-threads") == 0) {
        // A lock on LOCK, as a store that guards its directory does, four
        // idle threads and 16 MiB of touched memory, which a killed process
        // takes a while to give back before its files close.  A lock still
        // held by the previous server fails the run: every response then
        // has res 1.
        int fd = open("LOCK", O_RDWR | O_CREAT, 0600);
        struct flock lock;
        memset(&lock, 0, sizeof lock);
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        bool held = fd < 0 || fcntl(fd, F_SETLK, &lock) < 0;
        if (held)
            append_file("lock.txt", "held\n");
        static const size_t touched = 16u << 20;
        char *memory = (char *)malloc(touched);
        if (memory == nullptr)
            return 7;
        memset(memory, 1, touched);
        pthread_t thread;
        for (int i = 0; i < 4; i++)
            if (pthread_create(&thread, nullptr, sleep_on, nullptr) != 0)
                return 7;
        while (next_request(line, -1)) {
            make_response(out, line, 0);
            if (held)
                out[RESPONSE_RES_OFFSET] = '1';
            write_out(out, RESPONSE_LINE_LEN);
        }
        return 0;
    }
    if (strcmp(behaviour, "silent-escape") == 0) {
        // Leaves an orphaned sleeper, names its parent and itself, and never answers.
        spawn_sleeper(DOUBLE_FORK);
        write_pid_file("server.pid");
        append_file("judge.pid.tmp", (std::to_string(getppid()) + "\n").c_str());
        rename("judge.pid.tmp", "judge.pid");
        while (next_request(line, -1)) {
        }
        return 0;
    }
    if (strcmp(behaviour, "partial") == 0) {
        // Each response is followed by the first ARG bytes of another one.
        while (next_request(line, -1)) {
            make_response(out, line, 0);
            make_response(out + RESPONSE_LINE_LEN, line, 0);
            write_out(out, RESPONSE_LINE_LEN + (size_t)atoi(arg));
        }
        return 0;
    }
    fprintf(stderr, "script_server: unknown behaviour %s\n", behaviour);
    return 2;
}
