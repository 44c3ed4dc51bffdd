// judge.cpp -- runs one key-value server against a workload file and an answer file and prints the verdict.
//
// Usage: judge input answer server [args...]
//
// The server runs as a child over two pipes (requests down its standard
// input, responses up its standard output), with up to 16 requests in flight.
// Responses may come back in any order within that window; they are put in
// seq order in a ring and checked against the answer file.  At each K line of
// the workload the server is killed, with its process group and everything
// it left behind, and started again.  One alarm bounds the whole run.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "judge_lib.h"
#include "trace.h"

// ---------------------------------------------------------------- state

// Verdict output.  All verdict lines collect here and reach descriptor 1 when
// the judge ends, so that a verdict is written whole, in the order its lines
// were made.
struct OutBuf {
    char data[4096];
    size_t len;
};
static OutBuf stdout_buf;              // the judge's standard output
static OutBuf *score_out = &stdout_buf;   // takes every score line
static OutBuf *message_out = &stdout_buf; // takes every failure message

static pid_t server_pid = -1;          // the latest launch's fork result; -1 before the first
static int epoll_fd = -1;              // the latest launch's epoll instance watching response_fd
static int request_fd = -1;            // write end of the request pipe (blocking)
static int response_fd = -1;           // read end of the response pipe (non-blocking)
static struct sigaction pipe_start;    // SIGPIPE disposition the judge was started with
static sigset_t mask_start;            // signal mask the judge was started with, handed to every server
static char **server_argv;             // the server's argument vector, built once per run

static const char *program_name = "judge"; // last component of argv[0], for the assertion report

// The response checker: bytes not yet framed, the reorder ring by seq, and
// the count of responses verified, which is the seq due next.
static char read_buf[4096];            // received bytes; between calls a partial response at its start
static uint64_t read_len;              // bytes held in read_buf
static ResponseRecord ring[KV_WINDOW]; // responses that arrived before their turn
static unsigned char ring_present[KV_WINDOW]; // 1 while the slot holds an unverified response
static unsigned ring_head;             // slot of the next response to verify
static uint32_t checked_count;         // responses verified so far
static uint32_t sent_count;            // requests written so far; the next request's seq

static char workload_buf[1 << 16];     // refill buffer of the workload file
static char answer_buf[1 << 16];       // refill buffer of the answer file
static InputSource workload;           // the workload file, read forward once
static InputSource answers;            // the answer file, read forward once

// Children that are zombies already: the judge never reaps a killed server,
// so a pid seen dead stays dead, and the sweep need not look at it again.
static unsigned char zombie_bits[(1u << 22) / 8];

// Children the judge was started with: a caller that forked and then
// executed the judge left them, and they are its own, not a server's.  Each
// is known by pid and start time, so that a reused pid is not spared.
struct ChildId {
    long pid;
    unsigned long long start; // start time in clock ticks since boot
};
static ChildId inherited[1024];        // the judge's children before its first launch
static int inherited_count;            // entries used in inherited

// ---------------------------------------------------------------- output

// Writes all n bytes, taking up short writes and EINTR; false on an error.
static bool write_all(int fd, const char *bytes, size_t n)
{
    size_t done = 0;
    while (done < n) {
        ssize_t w = write(fd, bytes + done, n - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            return false;
        done += (size_t)w;
    }
    return true;
}

// Output errors are not reported: there is nowhere left to report them.
static void out_flush(OutBuf *out)
{
    (void)write_all(STDOUT_FILENO, out->data, out->len);
    out->len = 0;
}

static void out_bytes(OutBuf *out, const char *bytes, size_t n)
{
    if (out->len + n > sizeof out->data)
        out_flush(out);
    if (n > sizeof out->data) {
        (void)write_all(STDOUT_FILENO, bytes, n);
        return;
    }
    memcpy(out->data + out->len, bytes, n);
    out->len += n;
}

static void out_str(OutBuf *out, const char *text)
{
    out_bytes(out, text, strlen(text));
}

// snprintf is used only while SIGALRM is held (or in on_timeout itself), so
// the timeout never interrupts it.
static void out_format(OutBuf *out, const char *format, ...) __attribute__((format(printf, 2, 3)));
static void out_format(OutBuf *out, const char *format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n > 0)
        out_bytes(out, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

static void print_score(double score)
{
    out_format(score_out, "Score: %lf\n", score);
}

// The timeout must not write into a verdict under way: every verdict is
// made with SIGALRM held, and the judge exits before releasing it.
static void hold_alarm()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    sigprocmask(SIG_BLOCK, &set, nullptr); // fails only for a bad `how`
}

static void release_alarm()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// ---------------------------------------------------------------- containment

// Paths under /proc are built by hand: the sweep also runs inside
// on_timeout, which must not rely on stdio.
static char *append_text(char *p, const char *text)
{
    size_t n = strlen(text);
    memcpy(p, text, n + 1);
    return p + n;
}

static char *append_number(char *p, long value)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = (char)('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        *p++ = digits[--n];
    *p = '\0';
    return p;
}

static bool read_small_file(const char *path, char *buf, size_t cap, size_t *len)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    size_t have = 0;
    while (have < cap - 1) {
        ssize_t n = read(fd, buf + have, cap - 1 - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += (size_t)n;
    }
    close(fd);
    buf[have] = '\0';
    *len = have;
    return true;
}

// From /proc/<pid>/stat: the state letter, the parent and the start time,
// read after the last ')' since the command name may hold anything.
static bool process_state(long pid, char *state, long *parent, unsigned long long *start)
{
    char path[64];
    append_text(append_number(append_text(path, "/proc/"), pid), "/stat");
    char buf[512];
    size_t len;
    if (!read_small_file(path, buf, sizeof buf, &len))
        return false;
    char *close_paren = strrchr(buf, ')');
    if (close_paren == nullptr || close_paren[1] != ' ' || close_paren[2] == '\0')
        return false;
    *state = close_paren[2];
    char *field = close_paren + 3;
    *parent = strtol(field, &field, 10);
    // The start time is field 22 of the line; the parent was field 4.
    for (int i = 5; i < 22; i++)
        strtoull(field, &field, 10);
    *start = strtoull(field, nullptr, 10);
    return true;
}

static bool is_inherited(long pid, unsigned long long start)
{
    for (int i = 0; i < inherited_count; i++)
        if (inherited[i].pid == pid && inherited[i].start == start)
            return true;
    return false;
}

// Kills one child of the judge unless it is a known zombie or one of the
// caller's; true when it was still alive, or has only just been seen dead:
// it may have handed its own children over after the list was read, so
// the sweep must look once more.
static bool kill_child(long pid, long except)
{
    if (pid <= 0 || pid == except)
        return false;
    bool known = pid < (long)(8 * sizeof zombie_bits) && (zombie_bits[pid / 8] >> (pid % 8) & 1);
    if (known)
        return false;
    char state;
    long parent;
    unsigned long long start;
    if (!process_state(pid, &state, &parent, &start))
        return false;
    if (state == 'Z' || state == 'X') {
        if (pid >= (long)(8 * sizeof zombie_bits))
            return false; // cannot be remembered: looking again would never end
        zombie_bits[pid / 8] |= (unsigned char)(1u << (pid % 8));
        return true;
    }
    if (is_inherited(pid, start))
        return false;
    kill((pid_t)pid, SIGKILL);
    return true;
}

// Records one child the judge was started with; never "alive" for a sweep.
static bool note_inherited(long pid, long)
{
    char state;
    long parent;
    unsigned long long start;
    if (inherited_count < (int)(sizeof inherited / sizeof inherited[0]) &&
        process_state(pid, &state, &parent, &start)) {
        inherited[inherited_count].pid = pid;
        inherited[inherited_count].start = start;
        inherited_count++;
    }
    return false;
}

// One pass of `visit` over the judge's children; true when any visit found
// one alive.  Uses the kernel's list of children where it has one, else
// walks /proc.
static bool sweep_children(bool (*visit)(long pid, long except), long except)
{
    static char list[1 << 18]; // room for the pids of every zombie a 4-second run can leave
    char path[96];
    long self = (long)getpid();
    char *p = append_number(append_text(path, "/proc/"), self);
    append_text(append_number(append_text(p, "/task/"), self), "/children");
    size_t len;
    bool alive = false;
    if (read_small_file(path, list, sizeof list, &len)) {
        p = list;
        while (*p != '\0') {
            char *next;
            long pid = strtol(p, &next, 10);
            if (next == p)
                break;
            alive |= visit(pid, except);
            p = next;
        }
        return alive;
    }
    int dir = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    static char entries[1 << 15];
    for (;;) {
        long n = syscall(SYS_getdents64, dir, entries, sizeof entries);
        if (n <= 0)
            break;
        for (long off = 0; off < n;) {
            struct dirent64 *entry = (struct dirent64 *)(entries + off);
            off += entry->d_reclen;
            char *end;
            long pid = strtol(entry->d_name, &end, 10);
            if (*end != '\0' || pid <= 0)
                continue;
            char state;
            long parent;
            unsigned long long start;
            if (process_state(pid, &state, &parent, &start) && parent == self)
                alive |= visit(pid, except);
        }
    }
    close(dir);
    return alive;
}

// The judge is a child subreaper, so whatever a server started comes back to
// the judge once its own parent is gone.  Kill every live child, again and
// again while orphans keep being handed over: a process's children are handed
// over before it turns into a zombie, so once every child is a zombie no
// descendant is left.  Killed processes need a moment to die; the first
// rounds only yield, later ones sleep 1 ms, and the sweep gives up after
// about 50 ms.  Dead children are left as zombies: nothing waits for a
// killed server.
static void kill_descendants(long except)
{
    for (int round = 0; round < 64; round++) {
        if (!sweep_children(kill_child, except))
            return;
        if (round < 12) {
            sched_yield();
        } else {
            struct timespec pause = {0, 1000000};
            nanosleep(&pause, nullptr);
        }
    }
}

// ---------------------------------------------------------------- server process control

// Ends the current server: its process group, the server itself, then every
// descendant that came back to the judge.  The judge's own process group is
// left alone: it holds whoever started the judge.
static void kill_server()
{
    if (server_pid <= 0)
        return;
    killpg(server_pid, SIGKILL);
    kill(server_pid, SIGKILL);
    signal(SIGQUIT, SIG_IGN); // every later server starts with SIGQUIT ignored too
    kill_descendants(-1);
}

// Ends the run with status 1 once the verdict lines are made.
[[noreturn]] static void finish_failed()
{
    if (server_pid != 0)
        trace_end(TRACE_END_FAILED); // a launch child records nothing
    out_flush(&stdout_buf);
    if (server_pid == 0)
        _exit(1); // a launch child: nothing of the judge's may run at its exit
    exit(1);
}

// A failure verdict: the score line, then (by the caller) exactly one
// message, then end_failure.  SIGALRM stays held from here to the exit.
static void begin_failure()
{
    hold_alarm();
    print_score(0);
}

[[noreturn]] static void end_failure()
{
    kill_server();
    finish_failed();
}

[[noreturn]] static void fail_syscall(const char *name)
{
    int error = errno;
    begin_failure();
    out_format(message_out, "Client failed with %s(): %s\n", name, strerror(error));
    end_failure();
}

[[noreturn]] static void fail_run(const char *message)
{
    begin_failure();
    out_str(message_out, message);
    end_failure();
}

// The standard assertion report for a malformed or missing input file, with
// the line and condition that identify the fault, then SIGABRT.  The server
// keeps running; it meets the end of its input when the judge is gone.
[[noreturn]] static void assertion_failed(int line, const char *condition)
{
    hold_alarm();
    kill_descendants(server_pid);
    char number[16];
    int n = snprintf(number, sizeof number, "%d", line);
    // The platform's report leaves out the name and its ": " when the name is
    // empty (argv[0] empty or ending in a slash).
    const char *parts[] = {program_name, program_name[0] != '\0' ? ": " : "", "judge.cpp:", number,
                           ": int main(int, char**): Assertion `", condition, "' failed.\n"};
    for (const char *part : parts)
        if (n < 0 || !write_all(STDERR_FILENO, part, strlen(part)))
            break; // nothing is left to report a failed report to
    trace_end(TRACE_END_ASSERTION, condition);
    abort();
}

static void on_timeout(int)
{
    print_score(0);
    out_str(message_out, "Timeout\n");
    kill_server();
    trace_end(TRACE_END_TIMEOUT);
    out_flush(&stdout_buf);
    _exit(1);
}

static void set_cloexec(int fd)
{
    int flags = fcntl(fd, F_GETFD);
    if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) < 0)
        fail_syscall("fcntl");
}

static void set_nonblocking(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        fail_syscall("fcntl");
}

// The child's side of a launch.  It never returns.  Its fail_syscall kills
// nobody (server_pid is 0 here) and its lines go nowhere, since descriptor 1
// is closed by then.
[[noreturn]] static void run_child(char **argv, const int request_pipe[2], const int response_pipe[2])
{
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    close(request_pipe[1]);
    close(response_pipe[0]);
    if (dup2(request_pipe[0], STDIN_FILENO) < 0 || dup2(response_pipe[1], STDOUT_FILENO) < 0)
        fail_syscall("dup2");
    close(request_pipe[0]);
    close(response_pipe[1]);
    setpgid(0, getpid());
    sigaction(SIGPIPE, &pipe_start, nullptr); // the server gets the disposition the judge got
    // The judge unblocks SIGALRM for its time limit; every server still gets
    // the mask the judge was started with.
    sigprocmask(SIG_SETMASK, &mask_start, nullptr);
    execvp(argv[0], argv);
    static const char message[] = "Failed to run server\n";
    (void)write_all(STDERR_FILENO, message, sizeof message - 1);
    _exit(1); // no stream inherited from the judge may be flushed here
}

static void start_server(char **argv)
{
    epoll_fd = epoll_create1(EPOLL_CLOEXEC);
    if (epoll_fd < 0)
        fail_syscall("epoll_create1");
    int request_pipe[2];
    int response_pipe[2];
    if (pipe(request_pipe) < 0 || pipe(response_pipe) < 0)
        fail_syscall("pipe");
    server_pid = fork();
    if (server_pid < 0)
        fail_syscall("fork");
    if (server_pid == 0)
        run_child(argv, request_pipe, response_pipe);
    // Also from this side, so the group exists before any kill can come;
    // fails harmlessly once the child has executed the server.
    setpgid(server_pid, server_pid);
    close(request_pipe[0]);
    close(response_pipe[1]);
    response_fd = response_pipe[0];
    request_fd = request_pipe[1];
    set_nonblocking(response_fd);
    struct epoll_event event;
    memset(&event, 0, sizeof event);
    event.events = EPOLLIN | EPOLLHUP;
    event.data.u64 = 0;
    if (epoll_ctl(epoll_fd, EPOLL_CTL_ADD, response_fd, &event) < 0)
        fail_syscall("epoll_ctl");
}

static void restart_server(char **argv)
{
    kill_server();
    close(request_fd);
    close(response_fd);
    close(epoll_fd);
    start_server(argv);
}

// The server's output hung up: report how it ended.  The alarm is let
// through during the wait, since a server that closed its output may live on.
[[noreturn]] static void crash_report()
{
    hold_alarm();
    print_score(0);
    release_alarm();
    int status = 0;
    struct rusage usage;
    memset(&usage, 0, sizeof usage);
    pid_t waited = wait4(server_pid, &status, 0, &usage);
    hold_alarm();
    if (waited < 0)
        out_str(message_out, "Server unexpectedly crashed\n");
    else
        out_format(message_out, "Server unexpectedly crashed with exit code %d, memory usage is %d KB\n", status,
                   (int)usage.ru_maxrss);
    kill_server();
    finish_failed();
}

// Blocks until the server has written something or hung up.
static void wait_for_server()
{
    struct epoll_event event;
    int n = epoll_wait(epoll_fd, &event, 1, -1);
    if (n < 0) {
        if (errno == EINTR)
            return;
        fail_syscall("epoll");
    }
    if (n > 0 && (event.events & EPOLLHUP))
        crash_report();
}

// ---------------------------------------------------------------- response checker

// Verifies the response at the head of the ring against the next answer.
static void check_head()
{
    const ResponseRecord *r = &ring[ring_head];
    int res = 0;
    int flag = 0;
    AnswerStatus status = read_answer_head(&answers, &res, &flag);
    if (status != ANSWER_OK)
        fail_run("Answer file EOF\n");
    if (r->res != res) {
        begin_failure();
        out_format(message_out, "Wrong res at seq %d: expected %d, but got %d\n", (int)r->seq, res, (int)r->res);
        end_failure();
    }
    if (flag == 0)
        return;
    static char expected[KV_LEN + 1];
    status = read_expected_value(&answers, expected);
    if (status == ANSWER_TOO_LONG)
        assertion_failed(396, "len_value <= KV_LEN");
    if (status != ANSWER_OK)
        fail_run("Answer file EOF\n");
    size_t len = strnlen(expected, KV_LEN);
    if (memcmp(r->value, expected, len) == 0)
        return;
    begin_failure();
    out_format(message_out, "Wrong value at seq %d: ", (int)r->seq);
    out_str(message_out, "expected ");
    out_bytes(message_out, expected, KV_LEN);
    out_str(message_out, ", but got ");
    out_bytes(message_out, r->value, KV_LEN);
    out_str(message_out, "\n");
    end_failure();
}

// Places one framed response in the ring and verifies every response that
// is now due, in seq order.
static void take_response(const char *record)
{
    ResponseRecord r;
    if (!scan_response(record, &r))
        fail_run("Server response is invalid\n");
    if (r.seq - checked_count >= KV_WINDOW)
        fail_run("Server response has invalid seq\n");
    unsigned slot = (r.seq - checked_count + ring_head) % KV_WINDOW;
    if (ring_present[slot])
        fail_run("Two responses have the same seq\n");
    ring[slot] = r;
    ring_present[slot] = 1;
    while (ring_present[ring_head]) {
        check_head();
        ring_present[ring_head] = 0;
        checked_count++;
        ring_head = (ring_head + 1) % KV_WINDOW;
    }
}

// Takes in whatever the server has written and checks every complete
// response.  EAGAIN is handled here, the one place that reads responses.
static void collect_responses()
{
    while (read_len < sizeof read_buf) {
        ssize_t n = read(response_fd, read_buf + read_len, sizeof read_buf - read_len);
        if (n > 0) {
            trace_read(read_buf + read_len, (size_t)n);
            read_len += (uint64_t)n;
            continue;
        }
        if (n == 0)
            break; // the server closed its output; the wait sees the hang-up
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        if (errno == EINTR)
            continue;
        fail_syscall("read");
    }
    uint64_t complete = read_len / RESPONSE_LINE_LEN;
    for (uint64_t i = 0; i < complete; i++)
        take_response(read_buf + i * RESPONSE_LINE_LEN);
    uint64_t rest = read_len - complete * RESPONSE_LINE_LEN;
    memmove(read_buf, read_buf + complete * RESPONSE_LINE_LEN, rest);
    read_len = rest;
}

// ---------------------------------------------------------------- run driver

static void send_request(const char *line)
{
    trace_request(sent_count);
    if (!write_all(request_fd, line, REQUEST_LINE_LEN))
        fail_syscall("Failed to write to pipe");
}

static uint64_t now_us()
{
    struct timespec t;
    memset(&t, 0, sizeof t);
    clock_gettime(CLOCK_MONOTONIC, &t); // a failed reading gives 0, as documented
    return (uint64_t)t.tv_sec * 1000000u + (uint64_t)t.tv_nsec / 1000u;
}

int main(int argc, char **argv)
{
    sigprocmask(SIG_SETMASK, nullptr, &mask_start); // only reads the mask: cannot fail
    if (argc > 0 && argv[0] != nullptr) {
        const char *slash = strrchr(argv[0], '/');
        program_name = slash != nullptr ? slash + 1 : argv[0];
    }
    if (argc <= 3) {
        out_str(&stdout_buf, "Usage: ");
        out_str(&stdout_buf, argc > 0 && argv[0] != nullptr ? argv[0] : "judge");
        out_str(&stdout_buf, " input answer server [args...]\n");
        out_flush(&stdout_buf);
        return 1;
    }
    trace_open_from_env();
    trace_attach(&sent_count, &checked_count, read_buf, &read_len, stdout_buf.data, &stdout_buf.len, &response_fd);
    int workload_fd = open(argv[1], O_RDONLY);
    if (workload_fd < 0)
        assertion_failed(179, "in");
    int answer_fd = open(argv[2], O_RDONLY);
    if (answer_fd < 0)
        assertion_failed(191, "ans");
    score_out = &stdout_buf;
    message_out = &stdout_buf;
    set_cloexec(workload_fd);
    set_cloexec(answer_fd);
    input_from_fd(&workload, workload_fd, workload_buf, sizeof workload_buf);
    input_from_fd(&answers, answer_fd, answer_buf, sizeof answer_buf);

    // Whatever a server leaves behind comes back to the judge to be killed;
    // the children it was started with are the caller's and stay.
    sweep_children(note_inherited, -1);
    if (prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) < 0)
        fail_syscall("prctl");
    // A server that has gone must show as a failed write, not end the judge.
    struct sigaction ignore;
    memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    if (sigaction(SIGPIPE, &ignore, &pipe_start) < 0)
        fail_syscall("sigaction");

    int mode = read_mode(&workload);
    int n = argc - 3;
    server_argv = (char **)calloc((size_t)n + 2, sizeof *server_argv);
    if (server_argv == nullptr)
        fail_syscall("calloc");
    for (int i = 0; i < n; i++)
        server_argv[i] = argv[3 + i];
    server_argv[n] = (char *)(mode != 0 ? "1" : "0");
    server_argv[n + 1] = nullptr;

    uint64_t start_time = now_us();
    start_server(server_argv);
    struct sigaction timeout;
    memset(&timeout, 0, sizeof timeout);
    timeout.sa_handler = on_timeout;
    timeout.sa_flags = SA_RESTART;
    sigemptyset(&timeout.sa_mask);
    if (sigaction(SIGALRM, &timeout, nullptr) < 0)
        fail_syscall("sigaction");
    release_alarm(); // a caller's blocked SIGALRM must not lift the time limit
    alarm(4);

    bool workload_done = false;
    bool restart_pending = false;
    static Operation operation;
    static char line[REQUEST_LINE_LEN];
    for (;;) {
        while (!workload_done && !restart_pending && sent_count - checked_count < KV_WINDOW) {
            read_operation(&workload, &operation);
            switch (operation.kind) {
            case OP_END:
                workload_done = true;
                break;
            case OP_RESTART:
                restart_pending = true;
                break;
            case OP_REQUEST:
                format_request(line, sent_count, operation.op, operation.key, operation.value);
                send_request(line);
                sent_count++;
                break;
            case OP_BAD_OP:
                // The server is left running: it ends when the judge's pipe ends close.
                begin_failure();
                out_format(message_out, "Client read bad op: %c\n", operation.op);
                kill_descendants(server_pid);
                finish_failed();
            case OP_BAD_RESTART:
                assertion_failed(261, "op == '\\n'");
            case OP_BAD_CLEAR:
                assertion_failed(283, "tmp == '\\n'");
            case OP_TOO_LONG:
                assertion_failed(293, "len_key <= KV_LEN && len_value <= KV_LEN");
            }
        }
        collect_responses();
        if (sent_count != checked_count)
            wait_for_server();
        if (workload_done && sent_count == checked_count) {
            hold_alarm();
            uint64_t elapsed = now_us() - start_time;
            print_score(100);
            out_format(&stdout_buf, "Done in %lld us\n", (long long)elapsed);
            out_format(&stdout_buf, "Performance: %.2lf us/op\n", (double)elapsed / (double)sent_count);
            kill_server();
            free(server_argv);
            trace_end(TRACE_END_PASS);
            out_flush(&stdout_buf);
            return 0;
        }
        if (restart_pending && sent_count == checked_count) {
            trace_restart(sent_count);
            restart_server(server_argv);
            restart_pending = false;
        }
    }
}
