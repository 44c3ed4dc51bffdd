// chaos_proc.h -- kvchaos's process layer: start the server under test in
// its own process group, optionally under ptrace, and kill all of it.
//
// Tracing stops every thread of the server at each system-call entry and
// exit; the caller looks at each exit and says whether to kill right there,
// before the thread runs another instruction.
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

// A system call that returned in a traced thread.
struct SyscallExit {
  pid_t tid;
  uint64_t nr;
  uint64_t args[3];
  int64_t rval;
};

struct Server {
  pid_t pid = -1;          // leads its own process group
  int to_server = -1;      // requests: the server's standard input
  int from_server = -1;    // responses: the server's standard output
  ino_t response_pipe = 0; // the inode of that pipe, to tell its writes apart
  bool traced = false;
  bool ended = false; // reaped
  int status = 0;     // its wait status once ended
  bool held = false;  // traced pause: stopped threads are not resumed
  std::vector<pid_t> held_tids;
  std::unordered_map<pid_t, SyscallExit> entry; // per thread: the call it is in
  // Descriptor numbers known to be (1) or not to be (0) the response pipe;
  // forgotten whenever a thread closes, duplicates or forks.
  std::unordered_map<uint64_t, bool> fd_is_response;
};

// Starts argv (argv[0] looked up along PATH) in dir, with stdin and stdout on
// fresh pipes and stderr inherited.  trace: under ptrace, following every
// fork, vfork and clone.  false with *err set when it cannot be started;
// an exec failure shows as *err too.
bool start_server(const std::vector<std::string> &argv, const std::string &dir, bool trace,
                  Server *s, std::string *err);

// Reads tracee memory; the number of bytes read.
size_t read_tracee(pid_t tid, uint64_t addr, char *buf, size_t len);

// Whether fd of thread tid is the server's response pipe.
bool is_response_fd(Server *s, pid_t tid, uint64_t fd);

// Handles every wait event that is pending.  For each system-call exit of a
// traced thread calls on_exit(ctx, exit); when it returns true that thread
// is left stopped and pump_events returns true at once: kill now.
bool pump_events(Server *s, bool (*on_exit)(void *ctx, const SyscallExit &e), void *ctx);

// Stops (pause) or resumes the whole server.  A traced server is paused by
// not resuming its threads from their system-call stops.
void pause_server(Server *s);
void resume_server(Server *s);

// SIGKILL to the server's group, its traced threads and every process that
// came back to this one as an orphan; then reaps them.  The pipes stay open
// so that the caller can read what the server wrote before it died.
void kill_server(Server *s);

// Closes the pipes that remain.
void close_server(Server *s);
