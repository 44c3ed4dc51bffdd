// lint.h -- checks a case (workload and answers) against what the judge
// reads, naming the file, line and column of each problem.
//
// The judge's own readers (judge/judge_lib) decide what the files mean.  An
// error is what the judge would stop on, or would read otherwise than the
// lines say (a missing value, which the judge takes from the next line; an
// extra token, read as the next op).  A warning is what the judge reads as
// the lines say but that looks like a slip: a CRLF line end, no newline at
// the end, a blank line, a token that a zero byte cuts short.  Every case
// the judge stops on as bad input has an error.
//
// The files are read as streams, a line at a time: the memory used is that
// of one line and, with the answers checked, the model's store.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum LintSeverity { LINT_ERROR, LINT_WARNING, LINT_NOTE };

struct LintProblem {
  std::string file;
  size_t line; // 1-based
  size_t col;  // 1-based byte column
  std::string text;
  LintSeverity severity = LINT_ERROR;
};

struct LintOptions {
  // Also compare every answer with the answer the model (model/) computes
  // from the workload; the first that differs is an error.
  bool answers = false;
};

struct LintResult {
  std::vector<LintProblem> problems; // in file order, workload first; a few per file
  size_t errors = 0, warnings = 0;   // all of them, listed or not
};

// The case in memory: w and a are the files' bytes; wname and aname are
// the names the problems carry.
LintResult lint_case(const std::string &wname, const std::string &w, const std::string &aname,
                     const std::string &a, const LintOptions &options = {});

// The case from its files, read as streams.  False, with the reason, when
// a file cannot be read.
bool lint_files(const std::string &wname, const std::string &aname, const LintOptions &options,
                LintResult *out, std::string *error);

// "FILE:LINE:COL: error: TEXT" (or "warning: "; a note has neither)
std::string format_problem(const LintProblem &p);
