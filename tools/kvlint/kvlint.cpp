// kvlint.cpp -- checks cases against what the judge reads.
//
//   kvlint CASE...
//
// CASE is a prefix (CASE.w and CASE.a); a name ending in .w or .a is taken
// as its prefix.  Each problem is printed as FILE:LINE:COL: TEXT.  The exit
// status is 0 only when every case is clean, 1 when one is not, 2 on a usage
// error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "lint.h"

// The whole file, or false with errno set.
static bool read_whole(const std::string &path, std::string *data) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  data->clear();
  char buf[1 << 16];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      close(fd);
      errno = e;
      return false;
    }
    if (n == 0) break;
    data->append(buf, (size_t)n);
  }
  close(fd);
  return true;
}

int main(int argc, char **argv) {
  if (argc >= 2 && (!strcmp(argv[1], "--help") || !strcmp(argv[1], "-h"))) {
    puts("usage: kvlint CASE...\n"
         "  checks CASE.w and CASE.a against what the judge reads; prints FILE:LINE:COL: problem\n"
         "  exit status: 0 every case clean, 1 a problem found, 2 usage error");
    return 0;
  }
  if (argc >= 2 && !strcmp(argv[1], "--version")) {
    printf("kvproof %s\n", KVPROOF_VERSION);
    return 0;
  }
  if (argc < 2) {
    fputs("usage: kvlint CASE...\n", stderr);
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; i++) {
    std::string prefix = argv[i];
    if (prefix.size() > 2 && (prefix.compare(prefix.size() - 2, 2, ".w") == 0 ||
                              prefix.compare(prefix.size() - 2, 2, ".a") == 0))
      prefix.resize(prefix.size() - 2);
    std::string wname = prefix + ".w", aname = prefix + ".a", w, a;
    bool ok = true;
    if (!read_whole(wname, &w)) {
      printf("%s: cannot read: %s\n", wname.c_str(), strerror(errno));
      ok = false;
    }
    if (!read_whole(aname, &a)) {
      printf("%s: cannot read: %s\n", aname.c_str(), strerror(errno));
      ok = false;
    }
    if (!ok) {
      status = 1;
      continue;
    }
    for (const LintProblem &p : lint_case(wname, w, aname, a)) {
      puts(format_problem(p).c_str());
      status = 1;
    }
  }
  return status;
}
