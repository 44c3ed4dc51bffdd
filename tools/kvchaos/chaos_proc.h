// chaos_proc.h -- kvchaos's process layer: start the server under test in
// its own process group, optionally under ptrace, and kill all of it.
//
// A traced server runs freely until something asks for its calls: a seccomp
// filter (chaos_trace.h) sends the calls on files to the tracer when power
// cuts or disk errors are modelled, and trace_all_calls() stops every thread
// at every system call from then on, for a system-call kill point.  The
// caller looks at each exit it is shown and says whether to kill right
// there, before the thread runs another instruction.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Whether this process may trace a child of its own; *why says what
// stopped it when not.  Seccomp filters, container policies and a Yama
// setting all show up here.
bool tracing_works(std::string *why);

// Prepares the calling process to own the server's whole tree: SIGCHLD is
// blocked and read through the returned descriptor, and orphans of the
// server come back to this process (child subreaper).  -1 on failure.
int chaos_proc_init();

// A system call of a traced thread: at a stop before it runs (rval unset)
// or after it returned.
struct SyscallExit {
  pid_t tid;
  uint64_t nr;
  uint64_t args[6];
  int64_t rval;
};

// One traced thread: the call it is in, and whether that call's exit must
// be shown although not every call is traced.
struct TracedThread {
  SyscallExit call;
  bool want_exit;
};

// What a server's lifetime is traced for.
struct TraceSetup {
  bool trace = false; // under ptrace at all
  bool files = false; // the seccomp filter sends the calls on files to the tracer
};

struct Server {
  pid_t pid = -1;          // leads its own process group
  int to_server = -1;      // requests: the server's standard input
  int from_server = -1;    // responses: the server's standard output
  ino_t response_pipe = 0; // the inode of that pipe, to tell its writes apart
  bool traced = false;
  bool files = false;     // under the file filter
  bool all_calls = false; // every call of every thread stops, entry and exit
  bool ended = false;     // reaped
  int status = 0;         // its wait status once ended
  bool held = false;      // traced pause: stopped threads are not resumed
  std::vector<pid_t> held_tids;
  std::unordered_map<pid_t, TracedThread> threads;
  // Descriptor numbers known to be (1) or not to be (0) the response pipe;
  // forgotten whenever a thread closes, duplicates or forks.
  std::unordered_map<uint64_t, bool> fd_is_response;
  uint64_t fd_generation = 0; // counts those forgettings
};

// What the tracer does with the calls it is shown.
struct EntryAction {
  bool see_exit = false; // stop this call at its exit too, and show it to at_exit
  int fail_errno = 0;    // do not run it: it fails with this errno instead
};
class TraceHooks {
public:
  virtual ~TraceHooks() {}
  // A call the file filter stopped before it runs.
  virtual EntryAction at_entry(Server *, const SyscallExit &) { return EntryAction(); }
  // A call that returned: every one under trace_all_calls, else those that
  // at_entry asked for.  true: kill now (the thread is left stopped).
  virtual bool at_exit(Server *, const SyscallExit &) { return false; }
};

// Starts argv (argv[0] looked up along PATH) in dir, with stdin and stdout on
// fresh pipes and stderr inherited.  setup.trace: under ptrace, following
// every fork, vfork and clone; setup.files: under the file filter too, its
// stops served through hooks from the exec on.  false with *err set when it
// cannot be started; an exec failure shows as *err too.
bool start_server(const std::vector<std::string> &argv, const std::string &dir,
                  const TraceSetup &setup, TraceHooks *hooks, Server *s, std::string *err);

// From now on every thread of a traced server stops at each system call's
// entry and exit.  Threads running freely are interrupted (a SIGSTOP of
// kvchaos's own, which is never delivered) so that they stop at once.
void trace_all_calls(Server *s);

// Copies up to len of the bytes waiting in the pipe read through fd, leaving
// them there; the number copied.
size_t peek_pipe(int fd, char *buf, size_t len);

// The bytes waiting in the pipe read through fd.
size_t pipe_queued(int fd);

// CPU time (clock ticks) the server's processes have used so far.
uint64_t server_cpu_ticks(const Server *s);

// Whether one of the server's processes is blocked reading its standard input.
bool server_waits_for_input(const Server *s);

// Reads tracee memory; the number of bytes read.
size_t read_tracee(pid_t tid, uint64_t addr, char *buf, size_t len);

// Whether fd of thread tid is the server's response pipe.
bool is_response_fd(Server *s, pid_t tid, uint64_t fd);

// Handles every wait event that is pending, showing hooks (when not null)
// the calls it asks for.  When at_exit returns true that thread is left
// stopped and pump_events returns true at once: kill now.
bool pump_events(Server *s, TraceHooks *hooks);

// Stops (pause) or resumes the whole server.  A traced server is paused by
// stopping each thread and not resuming it.
void pause_server(Server *s);
void resume_server(Server *s);

// SIGKILL to the server's group, its traced threads and every process that
// came back to this one as an orphan; then reaps them.  The pipes stay open
// so that the caller can read what the server wrote before it died.
void kill_server(Server *s);

// Closes the pipes that remain.
void close_server(Server *s);
