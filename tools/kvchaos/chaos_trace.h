// chaos_trace.h -- kvchaos's tracer of the server's files: the seccomp
// filter that sends the calls on files to the tracer, and the watch that
// turns each such call into an event of the durable image (chaos_disk.h).
//
// Only what a power cut or a failing disk needs stops the server: writes on
// descriptors other than 0, 1 and 2, syncs, opens that create or truncate,
// name changes, truncations, shared writable mappings and the descriptor
// calls that change what a number names.  Reads, and everything else, run
// at full speed.
#pragma once

#include <linux/filter.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "chaos_disk.h"
#include "chaos_proc.h"

// The file filter, for the server's process to install before its exec.
void file_filter(std::vector<struct sock_filter> *program);

// Makes the call a thread is stopped in at a filter stop fail with err
// instead of running.  false where the machine's registers are not known.
bool fail_syscall(pid_t tid, int err);

// Whether fail_syscall works on this machine.
bool can_fail_syscalls();

class FileWatch {
public:
  FileWatch(const std::string &dir, NameMode mode);

  DiskModel &model() { return model_; }

  // The server's folder as it stands is all durable (the run's start).
  void begin();
  // A server is starting: what its descriptors named is forgotten.
  void start_life();

  EntryAction entry(Server *s, const SyscallExit &e);
  void exit(Server *s, const SyscallExit &e);

  // After a kill without a power cut: a call that was seen but never ran
  // (the server died at its stop) must not stay in the model.  Every file
  // whose bytes differ from the model's is read again.
  void settle();

  // The next kill's power cut: the folder is put back to its durable image.
  // *report: each file's fate.  false with *err when the folder cannot be
  // written.
  bool power_cut(uint64_t seed, std::vector<CutFile> *report, std::string *err);

  // A disk error is due: the skip-th eligible call from now (0: the next)
  // fails, a write with ENOSPC when enospc, else every call with EIO.
  void arm_error(uint64_t skip, bool enospc);
  bool error_armed() const { return error_armed_; }
  // While held, an armed error waits: no call fails.
  void hold_errors(bool held) { errors_held_ = held; }
  // Errors injected so far, and what the last one was ("the fsync of
  // kv-ox.dat").
  uint64_t errors_injected() const { return errors_injected_; }
  const std::string &last_error() const { return last_error_; }
  int64_t last_error_mark() const { return last_error_mark_; }

  // kvchaos's note of the run's progress at a sync, kept in the report.
  int64_t mark = -1;

private:
  struct Fd {
    int id = -1; // the model's file, -1: not one of the folder's files
    bool dir = false;
    std::string rel; // the path relative to the folder
    bool flags_known = false;
    bool append = false, dsync = false;
  };
  struct Pending {
    uint64_t nr = 0;
    int id = -1;
    bool dir = false;
    std::string rel;
    uint64_t offset = 0, length = 0;
    int flags = 0;
  };
  Fd *resolve(Server *s, pid_t tid, uint64_t fd);
  bool read_flags(pid_t tid, uint64_t fd, Fd *f, uint64_t *pos);
  void rescan();
  void refresh_from_disk(int id, const std::string &rel);
  bool inject(const Fd &f, bool is_write, const char *call, int *err);
  int id_of_inode(uint64_t ino, const std::string &rel);

  std::string dir_;
  DiskModel model_;
  std::unordered_map<uint64_t, Fd> fds_;     // by thread and number
  std::unordered_map<uint64_t, int> fdinfo_; // open fdinfo files, by thread and number
  void forget_fds();
  uint64_t fd_generation_ = 0;
  std::unordered_map<pid_t, Pending> pending_;
  std::unordered_map<uint64_t, int> ino_id_;
  bool error_armed_ = false, error_enospc_ = false, errors_held_ = false;
  uint64_t error_skip_ = 0, errors_injected_ = 0;
  std::string last_error_;
  int64_t last_error_mark_ = -1;
};
