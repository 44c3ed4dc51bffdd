// kvlint.cpp -- checks cases against what the judge reads.
//
//   kvlint [--strict] [--answers] CASE...
//
// CASE is a prefix (CASE.w and CASE.a); a name ending in .w or .a is taken
// as its prefix.  Each problem is printed as FILE:LINE:COL: error: TEXT or
// FILE:LINE:COL: warning: TEXT.  The exit status is 0 when no case has an
// error (nor, with --strict, a warning), 1 when one has, 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <string>

#include "lint.h"

static void usage(FILE *f) {
  fputs("usage: kvlint [--strict] [--answers] CASE...\n"
        "  checks CASE.w and CASE.a against what the judge reads; prints\n"
        "  FILE:LINE:COL: error: ... for what the judge rejects or reads otherwise than the\n"
        "  lines say, and FILE:LINE:COL: warning: ... for what it reads as they say but looks\n"
        "  like a slip (a CRLF line end, no final newline, a blank line, a zero byte in a key)\n"
        "  --answers  also compare each answer with the one the model computes from CASE.w,\n"
        "             and name the first that differs\n"
        "  --strict   warnings count as errors for the exit status\n"
        "  exit status: 0 no error, 1 an error found (or a warning, with --strict),\n"
        "  2 usage error\n",
        f);
}

int main(int argc, char **argv) {
  LintOptions options;
  bool strict = false;
  int first = 1;
  for (; first < argc; first++) {
    const char *a = argv[first];
    if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
      usage(stdout);
      return 0;
    } else if (!strcmp(a, "--version")) {
      printf("kvproof %s\n", KVPROOF_VERSION);
      return 0;
    } else if (!strcmp(a, "--strict")) {
      strict = true;
    } else if (!strcmp(a, "--answers")) {
      options.answers = true;
    } else if (!strcmp(a, "--")) {
      first++;
      break;
    } else if (a[0] == '-' && a[1] != '\0') {
      fprintf(stderr, "kvlint: unknown option %s\n", a);
      usage(stderr);
      return 2;
    } else {
      break;
    }
  }
  if (first >= argc) {
    usage(stderr);
    return 2;
  }
  int status = 0;
  for (int i = first; i < argc; i++) {
    std::string prefix = argv[i];
    if (prefix.size() > 2 && (prefix.compare(prefix.size() - 2, 2, ".w") == 0 ||
                              prefix.compare(prefix.size() - 2, 2, ".a") == 0))
      prefix.resize(prefix.size() - 2);
    LintResult r;
    std::string error;
    if (!lint_files(prefix + ".w", prefix + ".a", options, &r, &error)) {
      printf("%s\n", error.c_str());
      status = 1;
      continue;
    }
    for (const LintProblem &p : r.problems) puts(format_problem(p).c_str());
    if (r.errors > 0 || (strict && r.warnings > 0)) status = 1;
  }
  return status;
}
