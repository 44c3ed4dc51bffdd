// lint.h -- checks a case (workload and answers) against what the judge
// reads, naming the file, line and column of each problem.
//
// The judge's own readers (judge/judge_lib) decide what the files mean; on
// top of them the lint asks for one op or one answer per line, in the layout
// that kvgen writes, so that a case it accepts reads the same to a person as
// it does to the judge.  It is stricter than the judge, never looser: every
// case the judge would stop on as bad input is rejected here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct LintProblem {
  std::string file;
  size_t line; // 1-based
  size_t col;  // 1-based byte column
  std::string text;
};

// Problems of one case, in file order (workload first).  w and a are the
// files' bytes; wname and aname are the names the problems carry.
std::vector<LintProblem> lint_case(const std::string &wname, const std::string &w,
                                   const std::string &aname, const std::string &a);

// "FILE:LINE:COL: TEXT"
std::string format_problem(const LintProblem &p);
