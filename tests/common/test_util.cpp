// test_util.cpp -- temp directories, whole files, child pipes and process checks shared by the
// tests.
#include "test_util.h"

#include <dirent.h>

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

std::string make_temp_dir(const std::string &name) {
  std::string templ = "/tmp/" + name + "-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) {
    fprintf(stderr, "mkdtemp %s: %s\n", templ.c_str(), strerror(errno));
    abort();
  }
  return std::string(buf.data());
}

static int remove_entry(const char *path, const struct stat *, int, struct FTW *) {
  remove(path);
  return 0;
}

void remove_tree(const std::string &path) {
  nftw(path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string read_file(const std::string &path) {
  std::string bytes;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return bytes;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  fclose(f);
  return bytes;
}

bool try_write_file(const std::string &path, const std::string &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int saved = errno;
  if (fclose(f) != 0) return false;
  errno = saved;
  return ok;
}

void write_file(const std::string &path, const std::string &bytes) {
  if (!try_write_file(path, bytes)) {
    fprintf(stderr, "write %s: %s\n", path.c_str(), strerror(errno));
    abort();
  }
}

bool read_exact(int fd, char *buf, size_t len) {
  while (len > 0) {
    ssize_t n = read(fd, buf, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buf += n;
    len -= (size_t)n;
  }
  return true;
}

bool write_all(int fd, const char *buf, size_t len) {
  while (len > 0) {
    ssize_t n = write(fd, buf, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buf += n;
    len -= (size_t)n;
  }
  return true;
}

// Reads what fd has into to; closes it at end of file or on an error.
static void gather(int *fd, std::string *to) {
  char buf[65536];
  ssize_t n = read(*fd, buf, sizeof buf);
  if (n > 0) {
    to->append(buf, (size_t)n);
  } else if (n == 0 || errno != EINTR) {
    close(*fd);
    *fd = -1;
  }
}

int pump_pipes(int *in_fd, const std::string &input, int *out_fd, int *err_fd,
               long long deadline_ms, std::string *out, std::string *err) {
  size_t written = 0;
  if (*in_fd >= 0 && input.empty()) {
    close(*in_fd);
    *in_fd = -1;
  }
  if (*in_fd >= 0) fcntl(*in_fd, F_SETFL, O_NONBLOCK);
  while (*out_fd >= 0 || *err_fd >= 0) {
    struct pollfd p[3];
    int n = 0;
    int out_i = -1, err_i = -1, in_i = -1;
    if (*out_fd >= 0) {
      p[n] = {*out_fd, POLLIN, 0};
      out_i = n++;
    }
    if (*err_fd >= 0) {
      p[n] = {*err_fd, POLLIN, 0};
      err_i = n++;
    }
    if (*in_fd >= 0) {
      p[n] = {*in_fd, POLLOUT, 0};
      in_i = n++;
    }
    long long left = deadline_ms - monotonic_ms();
    if (left <= 0) return 0;
    if (poll(p, (nfds_t)n, (int)left) < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (out_i >= 0 && p[out_i].revents) gather(out_fd, out);
    if (err_i >= 0 && p[err_i].revents) gather(err_fd, err);
    if (in_i >= 0 && p[in_i].revents) {
      ssize_t w = write(*in_fd, input.data() + written, input.size() - written);
      if (w > 0) written += (size_t)w;
      if (w < 0 && errno != EAGAIN && errno != EINTR) written = input.size(); // the child is gone
      if (written == input.size()) {
        close(*in_fd);
        *in_fd = -1;
      }
    }
  }
  return 1;
}

NameWatch::NameWatch(const std::string &dir, const std::string &name) : name_(name) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0 || inotify_add_watch(fd_, dir.c_str(),
                                   IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM) < 0) {
    fprintf(stderr, "inotify watch %s: %s\n", dir.c_str(), strerror(errno));
    abort();
  }
}

NameWatch::~NameWatch() { close(fd_); }

// Reads what the kernel has queued, after waiting up to poll_ms for the
// first event; keeps the events of the watched name in order.
void NameWatch::take(int poll_ms) {
  struct pollfd p = {fd_, POLLIN, 0};
  if (poll(&p, 1, poll_ms) <= 0) return;
  alignas(struct inotify_event) char buf[8192];
  for (;;) {
    ssize_t n = read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (ssize_t at = 0; at < n;) {
      const struct inotify_event *e = reinterpret_cast<const struct inotify_event *>(buf + at);
      if (e->len > 0 && name_ == e->name)
        events_.push_back((e->mask & (IN_CREATE | IN_MOVED_TO)) != 0);
      at += (ssize_t)(sizeof(struct inotify_event) + e->len);
    }
  }
}

void NameWatch::forget() {
  take(0);
  events_.clear();
}

bool NameWatch::wait_for(bool created, long long limit_ms) {
  long long deadline = monotonic_ms() + limit_ms;
  for (;;) {
    while (!events_.empty()) {
      bool e = events_.front();
      events_.pop_front();
      if (e == created) return true;
    }
    long long left = deadline - monotonic_ms();
    if (left <= 0) return false;
    take((int)left);
  }
}

bool NameWatch::wait_created(long long limit_ms) { return wait_for(true, limit_ms); }
bool NameWatch::wait_removed(long long limit_ms) { return wait_for(false, limit_ms); }

long long monotonic_ms() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

// The state letter of one /proc stat file; 0 when it cannot be read.
static char stat_state(const char *path) {
  char buf[512];
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  if (n <= 0) return 0;
  buf[n] = '\0';
  // The command name may hold spaces and parentheses: it ends at the last ')'.
  const char *paren = strrchr(buf, ')');
  return paren && paren[1] == ' ' ? paren[2] : 0;
}

bool process_alive(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  char state = stat_state(path);
  if (state == 0) return false;
  if (state != 'Z' && state != 'X') return true;
  // A main thread that has exited shows Z while other threads run on.
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR *dir = opendir(path);
  if (!dir) return false;
  bool alive = false;
  while (struct dirent *e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    char task[384];
    snprintf(task, sizeof task, "/proc/%d/task/%s/stat", (int)pid, e->d_name);
    char s = stat_state(task);
    if (s != 0 && s != 'Z' && s != 'X') alive = true;
  }
  closedir(dir);
  return alive;
}

pid_t spawn_program(const std::string &path, const std::vector<std::string> &argv,
                    const SpawnOptions &options) {
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid != 0) return pid;
  // Close-on-exec, so that the program gets only its copies on 0, 1 and 2.
  auto redirect = [](int fd, const std::string &file, int flags, int target) {
    if (fd < 0) {
      if (file.empty()) return;
      fd = open(file.c_str(), flags | O_CLOEXEC, 0600);
      if (fd < 0) _exit(126);
    }
    // dup2 onto itself keeps close-on-exec, which would close it at the exec.
    if (fd == target ? fcntl(fd, F_SETFD, 0) < 0 : dup2(fd, target) < 0) _exit(126);
  };
  if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
  if (options.new_session && setsid() < 0) _exit(126);
  if (options.new_group && setpgid(0, 0) < 0) _exit(126);
  redirect(options.in_fd, options.in_path, O_RDONLY, 0);
  redirect(options.out_fd, options.out_path, O_WRONLY | O_CREAT | O_TRUNC, 1);
  redirect(options.err_fd, options.err_path, O_WRONLY | O_CREAT | O_TRUNC, 2);
  if (options.before_exec) options.before_exec();
  if (options.search_path)
    execvp(path.c_str(), args.data());
  else
    execv(path.c_str(), args.data());
  // strerrordesc_np, not strerror: it reads no locale, so it is safe after a
  // fork in a parent with threads.
  const char *why = strerrordesc_np(errno);
  const char *parts[] = {"exec ", path.c_str(), ": ", why ? why : "unknown error", "\n"};
  for (const char *p : parts) {
    ssize_t ignored = write(2, p, strlen(p));
    (void)ignored;
  }
  _exit(127);
}

int wait_program(pid_t pid, long long limit_ms, bool *timed_out) {
  int status = -1;
  if (timed_out) *timed_out = false;
  if (limit_ms < 0) {
    while (waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) return -1;
    return status;
  }
  long long deadline = monotonic_ms() + limit_ms;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0 && errno != EINTR) return -1;
    if (monotonic_ms() >= deadline) {
      killpg(pid, SIGKILL);
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
      if (timed_out) *timed_out = true;
      return status;
    }
    usleep(5000);
  }
}

bool run_piped(const std::string &path, const std::vector<std::string> &argv, SpawnOptions options,
               const std::string *input, long long limit_ms, PipedRun *run) {
  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
  auto close_all = [&]() {
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
      if (fd >= 0) close(fd);
  };
  if ((input && pipe2(in, O_CLOEXEC) != 0) || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    int e = errno;
    close_all();
    errno = e;
    return false;
  }
  if (input) options.in_fd = in[0];
  options.out_fd = out[1];
  options.err_fd = err[1];
  pid_t pid = spawn_program(path, argv, options);
  if (pid < 0) {
    int e = errno;
    close_all();
    errno = e;
    return false;
  }
  for (int *fd : {&in[0], &out[1], &err[1]})
    if (*fd >= 0) close(*fd), *fd = -1;
  int pumped = pump_pipes(&in[1], input ? *input : std::string(), &out[0], &err[0],
                          monotonic_ms() + limit_ms, &run->out, &run->err);
  int e = errno;
  run->timed_out = pumped == 0;
  if (pumped <= 0) {
    killpg(pid, SIGKILL);
    kill(pid, SIGKILL);
  }
  close_all();
  while (waitpid(pid, &run->status, 0) < 0 && errno == EINTR) {}
  errno = e;
  return pumped >= 0;
}
