// chaos_trace.cpp -- the file filter, and following the server's files.
#include "chaos_trace.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#if defined(__aarch64__)
#include <elf.h>
#endif

// ---------------------------------------------------------------- the filter

#if defined(__x86_64__)
static const uint32_t FILTER_ARCH = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
static const uint32_t FILTER_ARCH = AUDIT_ARCH_AARCH64;
#else
static const uint32_t FILTER_ARCH = 0; // every call is sent to the tracer
#endif

// The low 32 bits of argument i in struct seccomp_data.
static uint32_t arg_low(int i) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Each argument is 64 bits wide but a filter loads 32-bit words, so the low half must be
  // addressed itself: arg_low(1) is args + 8 here and args + 12 on a big-endian machine.
  return (uint32_t)(offsetof(struct seccomp_data, args) + 8 * i);
#else
  return (uint32_t)(offsetof(struct seccomp_data, args) + 8 * i + 4);
#endif
}

// Calls whose first argument is the descriptor written: sent only for
// descriptors 3 and up, so that responses on standard output run freely.
static const long WRITE_CALLS[] = {
    SYS_write,    SYS_writev, SYS_pwrite64, SYS_pwritev,
#ifdef SYS_pwritev2
    SYS_pwritev2,
#endif
};

// Calls always sent.
static const long FILE_CALLS[] = {
#ifdef SYS_open
    SYS_open,
#endif
#ifdef SYS_creat
    SYS_creat,
#endif
#ifdef SYS_rename
    SYS_rename,
#endif
#ifdef SYS_unlink
    SYS_unlink,
#endif
#ifdef SYS_link
    SYS_link,
#endif
#ifdef SYS_symlink
    SYS_symlink,
#endif
#ifdef SYS_mkdir
    SYS_mkdir,
#endif
#ifdef SYS_rmdir
    SYS_rmdir,
#endif
#ifdef SYS_mknod
    SYS_mknod,
#endif
#ifdef SYS_dup2
    SYS_dup2,
#endif
#ifdef SYS_openat2
    SYS_openat2,
#endif
#ifdef SYS_close_range
    SYS_close_range,
#endif
#ifdef SYS_renameat
    SYS_renameat,
#endif
    SYS_openat,      SYS_renameat2, SYS_unlinkat,        SYS_linkat, SYS_symlinkat,
    SYS_mkdirat,     SYS_mknodat,   SYS_close,           SYS_dup,    SYS_dup3,
    SYS_truncate,    SYS_ftruncate, SYS_fallocate,       SYS_fsync,  SYS_fdatasync,
    SYS_sync,        SYS_syncfs,    SYS_sync_file_range, SYS_msync,  SYS_copy_file_range,
    SYS_sendfile,    SYS_splice,    SYS_io_uring_setup,
};

// Emits one run of comparisons on the call number, then small blocks that look at an argument,
// then the two returns. Classic BPF jumps only forward, so a block must come after the comparisons
// that enter it. The jump fields hold 8 bits: no target may lie more than 255 instructions past
// its jump, which bounds how far the call lists can grow.
void file_filter(std::vector<struct sock_filter> *p) {
  // Built in two passes: jumps name their target by index, then become the
  // relative offsets the kernel wants.
  enum Target { NEXT = -1, TRACE = -2, ALLOW = -3, WRITE_FD = -4, FCNTL = -5, MMAP = -6 };
  struct Insn {
    uint16_t code;
    uint32_t k;
    int jt, jf;
  };
  std::vector<Insn> code;
  std::map<int, size_t> label;
  // The two -1 fields mean nothing for a statement; the second pass resolves targets for jump
  // instructions only.
  auto stmt = [&](uint16_t c, uint32_t k) { code.push_back({c, k, NEXT, NEXT}); };
  auto jump = [&](uint16_t c, uint32_t k, int jt, int jf) { code.push_back({c, k, jt, jf}); };
  stmt(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch));
  // Call numbers mean something only within one architecture, so a call made through another one
  // (a 32-bit call on x86-64, say) is let through before its number is compared.
  if (FILTER_ARCH != 0) jump(BPF_JMP | BPF_JEQ | BPF_K, FILTER_ARCH, NEXT, ALLOW);
  // The accumulator holds the call number from here to the mmap test. The blocks below load an
  // argument over it, so none of them may go back to comparing numbers.
  stmt(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr));
  // With no known architecture this return ends the program for each call; the instructions after
  // it are still emitted but not reached.
  if (FILTER_ARCH == 0) stmt(BPF_RET | BPF_K, SECCOMP_RET_TRACE);
  for (long nr : WRITE_CALLS) jump(BPF_JMP | BPF_JEQ | BPF_K, (uint32_t)nr, WRITE_FD, NEXT);
  for (long nr : FILE_CALLS) jump(BPF_JMP | BPF_JEQ | BPF_K, (uint32_t)nr, TRACE, NEXT);
  jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_fcntl, FCNTL, NEXT);
  // The last comparison has to send both outcomes somewhere, or unlisted calls would fall into the
  // WRITE_FD block.
  jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_mmap, MMAP, ALLOW);
  label[WRITE_FD] = code.size();
  stmt(BPF_LD | BPF_W | BPF_ABS, arg_low(0));
  // The comparison is unsigned, so a descriptor of -1 (0xffffffff) counts as 3 or more and is sent
  // too; entry() then finds no file behind it.
  jump(BPF_JMP | BPF_JGE | BPF_K, 3, TRACE, ALLOW);
  label[FCNTL] = code.size();
  stmt(BPF_LD | BPF_W | BPF_ABS, arg_low(1));
  jump(BPF_JMP | BPF_JEQ | BPF_K, F_DUPFD, TRACE, NEXT);
  jump(BPF_JMP | BPF_JEQ | BPF_K, F_DUPFD_CLOEXEC, TRACE, NEXT);
  // F_SETFL can switch O_APPEND on or off, which would leave the flags cached in Fd stale; entry()
  // answers it by forgetting the descriptors.
  jump(BPF_JMP | BPF_JEQ | BPF_K, F_SETFL, TRACE, ALLOW);
  label[MMAP] = code.size();
  stmt(BPF_LD | BPF_W | BPF_ABS, arg_low(3));
  // JSET tests for a common bit, not equality: MAP_SHARED_VALIDATE (3) contains MAP_SHARED (1) and
  // passes, while MAP_PRIVATE (2) does not.
  jump(BPF_JMP | BPF_JSET | BPF_K, MAP_SHARED, NEXT, ALLOW);
  stmt(BPF_LD | BPF_W | BPF_ABS, arg_low(2));
  jump(BPF_JMP | BPF_JSET | BPF_K, PROT_WRITE, TRACE, ALLOW);
  label[TRACE] = code.size();
  // The kernel makes such a call fail with ENOSYS when no tracer has asked for seccomp stops, so
  // the filter is of use only under a tracer that did.
  stmt(BPF_RET | BPF_K, SECCOMP_RET_TRACE);
  label[ALLOW] = code.size();
  stmt(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  p->clear();
  for (size_t i = 0; i < code.size(); i++) {
    // An offset counts from the instruction after the jump: a jump at 7 to a label at 10 gets 10 -
    // 7 - 1 = 2, and NEXT gets 0. Every target used above must have its label set by now, since
    // looking up a missing one would quietly insert index 0.
    auto offset = [&](int t) -> uint8_t { return t == NEXT ? 0 : (uint8_t)(label[t] - i - 1); };
    struct sock_filter f = {code[i].code, 0, 0, code[i].k};
    if (BPF_CLASS(code[i].code) == BPF_JMP) {
      f.jt = offset(code[i].jt);
      f.jf = offset(code[i].jf);
    }
    p->push_back(f);
  }
}

// Keep this in step with the branches of fail_syscall: a machine added there must be added here.
bool can_fail_syscalls() {
#if defined(__x86_64__) || defined(__aarch64__)
  return true;
#else
  return false;
#endif
}

bool fail_syscall(pid_t tid, int err) {
#if defined(__x86_64__)
  struct user_regs_struct regs;
  if (ptrace(PTRACE_GETREGS, tid, nullptr, &regs) < 0) return false;
  regs.orig_rax = (unsigned long long)-1; // skipped: it returns what rax holds
  // The kernel reports failure as a negative errno in the result register. Widening to signed 64
  // bits first keeps the sign: ENOSPC (28) becomes 0xffffffffffffffe4, which the C library turns
  // back into errno 28.
  regs.rax = (unsigned long long)(long long)-err;
  return ptrace(PTRACE_SETREGS, tid, nullptr, &regs) == 0;
#elif defined(__aarch64__)
  int nr = -1;
  struct iovec v = {&nr, sizeof nr};
  // On arm64 the call number is not among the general registers but in a register set of its own;
  // -1 there makes the kernel skip the call.
  if (ptrace(PTRACE_SETREGSET, tid, (void *)NT_ARM_SYSTEM_CALL, &v) < 0) return false;
  struct user_regs_struct regs;
  struct iovec r = {&regs, sizeof regs};
  if (ptrace(PTRACE_GETREGSET, tid, (void *)NT_PRSTATUS, &r) < 0) return false;
  // x0 carries the first argument in and the result out, so overwriting it sets what the skipped
  // call returns.
  regs.regs[0] = (unsigned long long)(long long)-err;
  return ptrace(PTRACE_SETREGSET, tid, (void *)NT_PRSTATUS, &r) == 0;
#else
  (void)tid;
  (void)err;
  return false;
#endif
}

// ---------------------------------------------------------------- reading the tracee

static bool read_memory(pid_t tid, uint64_t addr, char *buf, size_t len) {
  // All or nothing: a partial transfer is continued from where it stopped, and the first one that
  // yields nothing makes the whole read fail. A length of 0 succeeds without touching the tracee.
  size_t got = 0;
  while (got < len) {
    struct iovec local = {buf + got, len - got};
    struct iovec remote = {(void *)(addr + got), len - got};
    ssize_t n = process_vm_readv(tid, &local, 1, &remote, 1, 0);
    if (n <= 0) return false;
    got += (size_t)n;
  }
  return true;
}

// Reads 256 bytes at a time until a zero byte. An unreadable address gives an empty string, which
// entry() takes as no path; a string still unfinished after 8192 bytes is returned cut short.
static std::string read_string(pid_t tid, uint64_t addr) {
  std::string s;
  char buf[256];
  while (s.size() < 8192) {
    struct iovec local = {buf, sizeof buf};
    struct iovec remote = {(void *)(addr + s.size()), sizeof buf};
    ssize_t n = process_vm_readv(tid, &local, 1, &remote, 1, 0);
    if (n <= 0) {
      // The string may end near the end of a mapping: byte by byte.
      char c;
      struct iovec l1 = {&c, 1};
      struct iovec r1 = {(void *)(addr + s.size()), 1};
      if (process_vm_readv(tid, &l1, 1, &r1, 1, 0) != 1 || c == '\0') return s;
      s += c;
      continue;
    }
    const char *end = (const char *)memchr(buf, '\0', (size_t)n);
    if (end) return s + std::string(buf, (size_t)(end - buf));
    s.append(buf, (size_t)n);
  }
  return s;
}

// The bytes a write-family call hands over: one buffer or an iovec array.
static const size_t MAX_TRACKED_WRITE = 16 << 20;
// Fills *out with what the call is asked to write, which may be more than it will write. The third
// argument is a byte count for write and pwrite64 but a count of iovecs for the vector calls.
// false means the bytes could not be had, and *out is then not to be used.
static bool written_bytes(pid_t tid, uint64_t nr, const SyscallExit &e, std::string *out) {
  out->clear();
  if (nr == (uint64_t)SYS_write || nr == (uint64_t)SYS_pwrite64) {
    if (e.args[2] > MAX_TRACKED_WRITE) return false;
    out->resize((size_t)e.args[2]);
    return read_memory(tid, e.args[1], &(*out)[0], out->size());
  }
  // 1024 is the most iovecs Linux accepts in one call; a longer array makes the call itself fail.
  // The cap also bounds the allocation, since the count comes straight from the tracee.
  size_t count = (size_t)std::min<uint64_t>(e.args[2], 1024);
  std::vector<struct iovec> iov(count);
  if (count && !read_memory(tid, e.args[1], (char *)iov.data(), count * sizeof(struct iovec)))
    return false;
  size_t total = 0;
  for (const struct iovec &v : iov) total += v.iov_len;
  if (total > MAX_TRACKED_WRITE) return false;
  out->resize(total);
  size_t at = 0;
  for (const struct iovec &v : iov) {
    if (v.iov_len && !read_memory(tid, (uint64_t)v.iov_base, &(*out)[at], v.iov_len)) return false;
    at += v.iov_len;
  }
  return true;
}

// Returns false only when the file cannot be opened, and leaves *out as it was in that case.
static bool read_whole_file(const std::string &path, std::string *out) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out->clear();
  char buf[1 << 16];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out->append(buf, (size_t)n);
  }
  close(fd);
  return true;
}

// ---------------------------------------------------------------- the watch

FileWatch::FileWatch(const std::string &dir, NameMode mode) : dir_(dir), model_(mode) {}

// The inode map has to be emptied along with the model, because its ids belong to the model's
// previous contents. The scan then meets every file as new and reads its bytes.
void FileWatch::begin() {
  model_.reset(DiskImage());
  ino_id_.clear();
  rescan();
}

// Both maps are keyed by thread ids of the previous server, which the kernel may hand out again.
// The inode map stays, since files outlive the process.
void FileWatch::start_life() {
  forget_fds();
  pending_.clear();
}

// Pointers returned by resolve() point into fds_ and dangle after this call. The kept fdinfo
// handles are closed here, so fdinfo_ must not be emptied any other way.
void FileWatch::forget_fds() {
  fds_.clear();
  for (const auto &h : fdinfo_) close(h.second);
  fdinfo_.clear();
}

// The model's files are identified by inode, so renames and hard links keep one id. An inode seen
// for the first time becomes a new file holding the bytes now on disk, or none when it cannot be
// read.
int FileWatch::id_of_inode(uint64_t ino, const std::string &rel) {
  auto it = ino_id_.find(ino);
  if (it != ino_id_.end()) return it->second;
  std::string content;
  read_whole_file(dir_ + "/" + rel, &content);
  int id = model_.new_file(content);
  ino_id_[ino] = id;
  return id;
}

// Reads the folder's names and tells the model what changed: a file that
// kept its inode is the same file under a new name.
void FileWatch::rescan() {
  std::map<std::string, int> found;
  // Paths are kept relative to the folder, the empty string being the folder itself; directories
  // found on the way are pushed to be read later.
  std::vector<std::string> stack = {""};
  // An inode whose file had no name at the last scan is a new file now
  // (the number was reused).
  std::map<int, bool> named;
  for (const auto &n : model_.names()) named[n.second] = true;
  while (!stack.empty()) {
    std::string rel = stack.back();
    stack.pop_back();
    std::string path = rel.empty() ? dir_ : dir_ + "/" + rel;
    DIR *d = opendir(path.c_str());
    if (!d) continue;
    while (struct dirent *e = readdir(d)) {
      if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
      std::string child = rel.empty() ? std::string(e->d_name) : rel + "/" + e->d_name;
      struct stat st;
      // lstat does not follow links, so a symbolic link is neither a directory nor a regular file
      // here and gets no name in the model.
      if (lstat((dir_ + "/" + child).c_str(), &st) != 0) continue;
      if (S_ISDIR(st.st_mode)) {
        found[child] = DiskModel::DIR;
        stack.push_back(child);
      } else if (S_ISREG(st.st_mode)) {
        auto it = ino_id_.find((uint64_t)st.st_ino);
        // Say inode 12 was file 5 and its last name was removed. When a new file is given inode
        // 12, keeping the entry would make it file 5 again, old contents included; erasing it
        // makes id_of_inode hand out a fresh id.
        if (it != ino_id_.end() && !named.count(it->second)) ino_id_.erase(it);
        found[child] = id_of_inode((uint64_t)st.st_ino, child);
      }
    }
    closedir(d);
  }
  // The vanished names are gathered first and removed afterwards, so that names() does not change
  // while it is being walked.
  std::vector<std::string> gone;
  for (const auto &n : model_.names())
    if (!found.count(n.first)) gone.push_back(n.first);
  for (const std::string &g : gone) model_.remove_name(g);
  for (const auto &f : found) {
    auto now = model_.names().find(f.first);
    // Only new or changed names reach the model. A rename from a to b thus shows up as the removal
    // of a, then b set to the same id; an untouched name causes no event.
    if (now == model_.names().end() || now->second != f.second) model_.set_name(f.first, f.second);
  }
}

void FileWatch::refresh_from_disk(int id, const std::string &rel) {
  std::string content;
  if (read_whole_file(dir_ + "/" + rel, &content)) model_.refresh(id, content);
}

// Maps a thread's descriptor to the model's file through its /proc link and caches the answer,
// also when it is not in the folder (id -1), so a busy socket is looked up once. The result is
// never null and stays valid until the next forget_fds().
FileWatch::Fd *FileWatch::resolve(Server *s, pid_t tid, uint64_t fd) {
  // The generation moves when some thread changed its descriptor table, after which a number may
  // name another file.
  if (s->fd_generation != fd_generation_) {
    forget_fds();
    fd_generation_ = s->fd_generation;
  }
  // Thread id in the upper half, descriptor in the lower: thread 1000 and descriptor 7 give 1000
  // << 32 | 7. read_flags builds the same key.
  uint64_t key = (uint64_t)(uint32_t)tid << 32 | (fd & 0xffffffffu);
  auto it = fds_.find(key);
  if (it != fds_.end()) return &it->second;
  Fd f;
  char link[64], target[4096];
  snprintf(link, sizeof link, "/proc/%d/fd/%llu", (int)tid, (unsigned long long)fd);
  ssize_t n = readlink(link, target, sizeof target - 1);
  if (n > 0) {
    target[n] = '\0';
    std::string t(target);
    struct stat st;
    // The slash in the comparison keeps /tmp/kv2/log from passing as part of /tmp/kv. The kernel's
    // link is an absolute path with symbolic links resolved, so dir_ has to be spelled that way
    // for anything to match.
    bool inside = t == dir_ || t.compare(0, dir_.size() + 1, dir_ + "/") == 0;
    if (inside && stat(link, &st) == 0) {
      f.rel = t == dir_ ? std::string() : t.substr(dir_.size() + 1);
      // The kernel adds this suffix to the link of an open file whose name was removed. stat
      // through the link still reaches that file, so its inode remains usable.
      const char *deleted = " (deleted)";
      if (f.rel.size() > strlen(deleted) &&
          f.rel.compare(f.rel.size() - strlen(deleted), std::string::npos, deleted) == 0)
        f.rel.resize(f.rel.size() - strlen(deleted));
      if (S_ISDIR(st.st_mode)) {
        f.dir = true;
      } else if (S_ISREG(st.st_mode)) {
        // An unknown inode is first looked for by a scan, which gives the model its name along
        // with its id. The call below then creates an id only for a file that has no name in the
        // folder.
        if (!ino_id_.count((uint64_t)st.st_ino)) rescan();
        f.id = id_of_inode((uint64_t)st.st_ino, f.rel);
      }
    }
  }
  return &(fds_[key] = f);
}

// The descriptor's open flags and position, from the kernel's fdinfo.
bool FileWatch::read_flags(pid_t tid, uint64_t fd, Fd *f, uint64_t *pos) {
  // The file stays open: each look is one read of it from the start.
  char buf[512];
  uint64_t key = (uint64_t)(uint32_t)tid << 32 | (fd & 0xffffffffu);
  auto it = fdinfo_.find(key);
  int h;
  if (it != fdinfo_.end()) {
    h = it->second;
  } else {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/fdinfo/%llu", (int)tid, (unsigned long long)fd);
    h = open(path, O_RDONLY | O_CLOEXEC);
    if (h < 0) return false;
    fdinfo_[key] = h;
  }
  ssize_t n = pread(h, buf, sizeof buf - 1, 0);
  if (n <= 0) return false;
  buf[n] = '\0';
  unsigned long long p = 0;
  unsigned flags = 0;
  // fdinfo prints the position in decimal and the flags in octal, hence %o: 02001 is O_WRONLY with
  // O_APPEND.
  const char *at = strstr(buf, "pos:");
  const char *fl = strstr(buf, "flags:");
  if (!at || !fl || sscanf(at + 4, "%llu", &p) != 1 || sscanf(fl + 6, "%o", &flags) != 1)
    return false;
  f->flags_known = true;
  f->append = (flags & O_APPEND) != 0;
  // On Linux O_SYNC includes the O_DSYNC bit, so this one test covers both.
  f->dsync = (flags & O_DSYNC) != 0;
  if (pos) *pos = p;
  return true;
}

void FileWatch::arm_error(uint64_t skip, bool enospc) {
  error_armed_ = true;
  error_skip_ = skip;
  error_enospc_ = enospc;
}

// Decides whether this call takes the armed error. Calls made while errors are held, or on
// something other than a file of the folder, do not use up the count: with a skip of 2, two
// eligible calls pass and the third fails.
bool FileWatch::inject(const Fd &f, bool is_write, const char *call, int *err) {
  if (!error_armed_ || errors_held_ || f.id < 0) return false;
  if (error_skip_ > 0) {
    error_skip_--;
    return false;
  }
  // One arming yields one error; the next needs another arm_error().
  error_armed_ = false;
  *err = is_write && error_enospc_ ? ENOSPC : EIO;
  errors_injected_++;
  last_error_mark_ = mark;
  last_error_ = std::string("the ") + call + " of " + f.rel + " failed with " +
                (*err == ENOSPC ? "ENOSPC" : "EIO");
  return true;
}

static bool is_write_call(uint64_t nr) {
  for (long w : WRITE_CALLS)
    if (nr == (uint64_t)w) return true;
  return false;
}

// Calls whose success exit() answers with a rescan. One added here must also be in FILE_CALLS, or
// the filter never stops it.
static bool changes_names(uint64_t nr) {
  switch (nr) {
#ifdef SYS_rename
  case SYS_rename:
#endif
#ifdef SYS_unlink
  case SYS_unlink:
#endif
#ifdef SYS_link
  case SYS_link:
#endif
#ifdef SYS_symlink
  case SYS_symlink:
#endif
#ifdef SYS_mkdir
  case SYS_mkdir:
#endif
#ifdef SYS_rmdir
  case SYS_rmdir:
#endif
#ifdef SYS_mknod
  case SYS_mknod:
#endif
#ifdef SYS_renameat
  case SYS_renameat:
#endif
  case SYS_renameat2:
  case SYS_unlinkat:
  case SYS_linkat:
  case SYS_symlinkat:
  case SYS_mkdirat:
  case SYS_mknodat:
    return true;
  default:
    return false;
  }
}

// Plain writes go into the model here, before they run, and need no second stop. Calls whose
// effect depends on their success are noted in pending_ and applied by exit(). An action returned
// unchanged lets the call run unobserved.
EntryAction FileWatch::entry(Server *s, const SyscallExit &e) {
  EntryAction a;
  pid_t tid = e.tid;
  uint64_t nr = e.nr;
  Pending p;
  p.nr = nr;
  if (is_write_call(nr)) {
    Fd *f = resolve(s, tid, e.args[0]);
    if (f->id < 0) return a;
    const char *name = nr == (uint64_t)SYS_write      ? "write"
                       : nr == (uint64_t)SYS_pwrite64 ? "pwrite"
                                                      : "writev";
    int err;
    // The error is decided before the model sees the data, so a write made to fail leaves no trace
    // there.
    if (inject(*f, true, name, &err)) {
      a.fail_errno = err;
      return a;
    }
    if (!f->flags_known && !read_flags(tid, e.args[0], f, nullptr)) return a;
    uint64_t offset;
    bool positioned = nr == (uint64_t)SYS_pwrite64 || nr == (uint64_t)SYS_pwritev;
#ifdef SYS_pwritev2
    // An offset of -1 tells pwritev2 to use the file position, as writev does.
    if (nr == (uint64_t)SYS_pwritev2 && (int64_t)e.args[3] != -1) positioned = true;
#endif
    // Linux appends on an O_APPEND descriptor even for pwrite and ignores the offset given, so the
    // append flag is tested before the argument is believed.
    if (positioned && !f->append) {
      offset = e.args[3];
    } else if (f->append) {
      offset = model_.size_known(f->id) ? model_.size(f->id) : 0;
      // The model cannot say where the end is, so the size is taken from the file itself, which
      // this write has not yet changed.
      if (!model_.size_known(f->id)) {
        struct stat st;
        char link[64];
        snprintf(link, sizeof link, "/proc/%d/fd/%llu", (int)tid, (unsigned long long)e.args[0]);
        if (stat(link, &st) == 0) offset = (uint64_t)st.st_size;
      }
    } else if (!read_flags(tid, e.args[0], f, &offset)) {
      return a;
    }
    std::string data;
    if (!written_bytes(tid, nr, e, &data)) {
      // Too large or unreadable: the file is read back whole at its sync.
      p.id = f->id;
      p.rel = f->rel;
      pending_[tid] = p;
      a.see_exit = true;
      return a;
    }
    model_.write(f->id, offset, data);
    if (f->dsync) {
      p.id = f->id;
      p.offset = offset;
      p.length = data.size();
      // For a write, flags is a marker rather than open flags: 1 tells exit() to make the written
      // range durable, 0 to read the whole file back.
      p.flags = 1;
      pending_[tid] = p;
      a.see_exit = true;
    }
    return a;
  }
  switch (nr) {
  case SYS_fsync:
  case SYS_fdatasync: {
    Fd *f = resolve(s, tid, e.args[0]);
    if (f->id < 0 && !f->dir) return a;
    int err;
    // The test for a directory comes first so that syncing one never uses up the armed error's
    // count.
    if (!f->dir && inject(*f, false, nr == (uint64_t)SYS_fsync ? "fsync" : "fdatasync", &err)) {
      // The failed sync never runs, so it is reported to the model here and nothing is left
      // pending for exit().
      model_.fail_sync(f->id);
      a.fail_errno = err;
      return a;
    }
    p.id = f->id;
    p.dir = f->dir;
    p.rel = f->rel;
    break;
  }
  case SYS_sync:
  case SYS_syncfs:
    break;
  case SYS_sync_file_range: {
    // Without the wait-after flag the call may return before the data is written out, so nothing
    // can be counted as durable.
    if (!(e.args[3] & SYNC_FILE_RANGE_WAIT_AFTER)) return a;
    Fd *f = resolve(s, tid, e.args[0]);
    if (f->id < 0) return a;
    p.id = f->id;
    p.rel = f->rel;
    p.offset = e.args[1];
    // A length of 0 means up to the end of the file.
    p.length = e.args[2] == 0 ? UINT64_MAX : e.args[2];
    break;
  }
  case SYS_msync: {
    // MS_ASYNC does not wait for the data, so only MS_SYNC counts.
    if (!(e.args[2] & MS_SYNC)) return a;
    // Which file the range maps, from the mapping's line in maps.
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/maps", (int)tid);
    FILE *m = fopen(path, "r");
    if (!m) return a;
    char line[4600];
    while (fgets(line, sizeof line, m)) {
      unsigned long long lo, hi, off;
      char file[4096] = "";
      // Starred fields are skipped and not counted: the two addresses and the offset make 3, and
      // the path a fourth that anonymous mappings lack.
      if (sscanf(line, "%llx-%llx %*s %llx %*s %*u %4095[^\n]", &lo, &hi, &off, file) < 3) continue;
      if (e.args[0] < lo || e.args[0] >= hi) continue;
      std::string t(file);
      if (t.compare(0, dir_.size() + 1, dir_ + "/") != 0) break;
      p.rel = t.substr(dir_.size() + 1);
      p.id = model_.id_of(p.rel);
      // Turns the address into a file offset: in a mapping at 0x10000 of file offset 0x2000, an
      // msync at 0x13000 starts at 0x2000 + 0x3000 = 0x5000.
      p.offset = off + (e.args[0] - lo);
      p.length = e.args[1];
      break;
    }
    fclose(m);
    if (p.id < 0) return a;
    break;
  }
  case SYS_mmap: {
    Fd *f = resolve(s, tid, e.args[4]);
    // What the mapping changes is seen only at a sync, by reading the file.
    if (f->id >= 0) model_.refresh(f->id, model_.content(f->id));
    return a;
  }
#ifdef SYS_open
  case SYS_open:
    p.flags = (int)e.args[1];
    break;
#endif
#ifdef SYS_creat
  case SYS_creat:
    p.flags = O_CREAT | O_TRUNC;
    break;
#endif
  case SYS_openat:
    p.flags = (int)e.args[2];
    break;
#ifdef SYS_openat2
  case SYS_openat2: {
    // The flags are the first 8 bytes of struct open_how. If they cannot be read they stay 0, and
    // exit() sees neither a creation nor a truncation.
    uint64_t how = 0;
    read_memory(tid, e.args[2], (char *)&how, sizeof how);
    p.flags = (int)how;
    break;
  }
#endif
  case SYS_truncate: {
    std::string path = read_string(tid, e.args[0]);
    if (path.empty()) return a;
    // A relative path is relative to the tracee's working directory, not to this process's.
    if (path[0] != '/') {
      char link[64], cwd[4096];
      snprintf(link, sizeof link, "/proc/%d/cwd", (int)tid);
      ssize_t n = readlink(link, cwd, sizeof cwd - 1);
      if (n <= 0) return a;
      path = std::string(cwd, (size_t)n) + "/" + path;
    }
    // Unlike for the other calls, rel is a full path here, and exit() passes it to stat without
    // putting dir_ in front.
    p.rel = path;
    p.length = e.args[1];
    break;
  }
  case SYS_ftruncate: {
    Fd *f = resolve(s, tid, e.args[0]);
    if (f->id < 0) return a;
    p.id = f->id;
    p.length = e.args[1];
    break;
  }
  case SYS_fallocate:
  case SYS_sendfile:
  case SYS_copy_file_range:
  case SYS_splice: {
    // The descriptor written to is argument 0 for fallocate and sendfile, but argument 2 for
    // copy_file_range and splice, whose input comes first. The data does not pass through the
    // tracee's memory, so exit() reads the file back.
    uint64_t out =
        nr == (uint64_t)SYS_fallocate || nr == (uint64_t)SYS_sendfile ? e.args[0] : e.args[2];
    Fd *f = resolve(s, tid, out);
    if (f->id < 0) return a;
    p.id = f->id;
    p.rel = f->rel;
    break;
  }
  case SYS_io_uring_setup:
    // Its writes would go past the tracer: it is refused as by a kernel
    // without it, and servers fall back to plain calls.
    a.fail_errno = ENOSYS;
    return a;
  default:
    if (changes_names(nr)) break;
    // close, dup, fcntl: what a number names may change.
    forget_fds();
    return a;
  }
  // A thread is in one call at a time, so one entry per thread is enough; a leftover one is
  // overwritten.
  pending_[tid] = p;
  a.see_exit = true;
  return a;
}

// Applies what entry() noted for this thread once the result is known. The note is removed before
// anything else is checked, so one left from a different call is dropped rather than applied.
void FileWatch::exit(Server *s, const SyscallExit &e) {
  auto it = pending_.find(e.tid);
  if (it == pending_.end()) return;
  Pending p = it->second;
  pending_.erase(it);
  if (p.nr != e.nr) return;
  bool ok = e.rval >= 0;
  uint64_t nr = e.nr;
  if (is_write_call(nr)) {
    if (!ok) return;
    if (p.flags == 1) {
      // The length is the call's result, not the size asked for: if 4096 bytes were asked for and
      // 1000 written, 1000 become durable.
      model_.sync_range(p.id, p.offset, (uint64_t)e.rval, mark); // O_DSYNC, O_SYNC
    } else {
      refresh_from_disk(p.id, p.rel);
    }
    return;
  }
  if (!ok) return;
  switch (nr) {
  case SYS_fsync:
  case SYS_fdatasync:
    if (p.dir) {
      model_.sync_dir(p.rel);
    } else {
      // The bytes must be read back before the sync is recorded, since the model can only make
      // durable what it holds.
      if (!model_.size_known(p.id)) refresh_from_disk(p.id, p.rel);
      model_.sync_file(p.id, mark);
    }
    return;
  case SYS_sync:
  case SYS_syncfs:
    for (const auto &n : model_.names())
      if (n.second >= 0 && !model_.size_known(n.second)) refresh_from_disk(n.second, n.first);
    model_.sync_all(mark);
    return;
  case SYS_sync_file_range:
  case SYS_msync:
    // Stores through a mapping never stop the thread, so after msync the file is read back even
    // when its size is known.
    if (nr == (uint64_t)SYS_msync || !model_.size_known(p.id)) refresh_from_disk(p.id, p.rel);
    model_.sync_range(p.id, p.offset, p.length, mark);
    return;
  case SYS_truncate: {
    struct stat st;
    if (stat(p.rel.c_str(), &st) != 0) return;
    // Going through the inode finds the file whatever path or link was used; one the model does
    // not know is ignored.
    auto f = ino_id_.find((uint64_t)st.st_ino);
    if (f != ino_id_.end()) model_.truncate(f->second, p.length);
    return;
  }
  case SYS_ftruncate:
    model_.truncate(p.id, p.length);
    return;
  case SYS_fallocate:
  case SYS_sendfile:
  case SYS_copy_file_range:
  case SYS_splice:
    refresh_from_disk(p.id, p.rel);
    return;
  default:
    break;
  }
  if (changes_names(nr)) {
    rescan();
    return;
  }
  // An open: a created file gets a name, a truncated one loses its bytes.
  forget_fds();
  // The scan has to precede resolve() below, so that a file just created already has its name.
  if (p.flags & O_CREAT) rescan();
  if (p.flags & O_TRUNC) {
    Fd *f = resolve(s, e.tid, (uint64_t)e.rval);
    // The result is the new descriptor. A file that is already empty, such as one just created, is
    // not reported as truncated.
    if (f->id >= 0 && model_.size(f->id) > 0) model_.truncate(f->id, 0);
  }
}

// Names are brought up to date first, so that the comparison below runs over the files that exist
// now. Files whose bytes already agree are left alone in the model.
void FileWatch::settle() {
  rescan();
  for (const auto &n : model_.names()) {
    if (n.second < 0) continue;
    std::string content;
    if (read_whole_file(dir_ + "/" + n.first, &content) && content != model_.content(n.second))
      model_.refresh(n.second, content);
  }
  forget_fds();
  pending_.clear();
}

// Removes everything under path, path itself too when top is false.
static bool remove_under(const std::string &path, bool top, std::string *err) {
  DIR *d = opendir(path.c_str());
  if (!d) {
    *err = "opendir " + path + ": " + strerror(errno);
    return false;
  }
  bool ok = true;
  while (struct dirent *e = readdir(d)) {
    if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
    std::string child = path + "/" + e->d_name;
    struct stat st;
    // lstat makes a symbolic link to a directory count as a plain entry: the link is unlinked and
    // what it points to is untouched.
    if (lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      // The recursive call stands before && so that it runs even after an earlier failure. Removal
      // carries on past errors, and *err ends up with the last one.
      ok = remove_under(child, false, err) && ok;
    } else if (unlink(child.c_str()) != 0) {
      *err = "unlink " + child + ": " + strerror(errno);
      ok = false;
    }
  }
  closedir(d);
  if (!top && rmdir(path.c_str()) != 0) {
    *err = "rmdir " + path + ": " + strerror(errno);
    ok = false;
  }
  return ok;
}

// Computes the surviving image, empties the folder, writes the image out and makes it the model's
// new starting point. On any failure it returns before the model is reset, with the folder
// possibly half rebuilt.
bool FileWatch::power_cut(uint64_t seed, std::vector<CutFile> *report, std::string *err) {
  DiskImage image = model_.cut(seed, report);
  if (!remove_under(dir_, true, err)) return false;
  std::vector<std::string> dirs = image.dirs;
  // A path sorts before the longer ones it begins, so a is created before a/b.
  std::sort(dirs.begin(), dirs.end()); // parents first
  for (const std::string &d : dirs)
    if (mkdir((dir_ + "/" + d).c_str(), 0777) != 0 && errno != EEXIST) {
      *err = "mkdir " + d + ": " + strerror(errno);
      return false;
    }
  for (const auto &f : image.files) {
    std::string path = dir_ + "/" + f.first;
    // A durable file whose directory was never made durable still needs one.
    for (size_t slash = f.first.find('/'); slash != std::string::npos;
         slash = f.first.find('/', slash + 1))
      mkdir((dir_ + "/" + f.first.substr(0, slash)).c_str(), 0777);
    // The results of the mkdir calls above are not looked at, because the directory usually
    // exists; one that is really missing makes this open fail.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      *err = "open " + path + ": " + strerror(errno);
      return false;
    }
    size_t at = 0;
    while (at < f.second.size()) {
      ssize_t n = ::write(fd, f.second.data() + at, f.second.size() - at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        *err = "write " + path + ": " + strerror(errno);
        close(fd);
        return false;
      }
      at += (size_t)n;
    }
    close(fd);
  }
  model_.reset(image);
  // The files were created afresh and have new inodes. Tying those to the model's ids here lets
  // the next scan recognize them instead of taking them for new files.
  ino_id_.clear();
  for (const auto &n : model_.names()) {
    struct stat st;
    if (n.second >= 0 && lstat((dir_ + "/" + n.first).c_str(), &st) == 0)
      ino_id_[(uint64_t)st.st_ino] = n.second;
  }
  forget_fds();
  pending_.clear();
  return true;
}
