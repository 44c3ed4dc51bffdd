// fuzz_check.h -- the property check shared by the fuzz targets.
//
// A broken property aborts, which libFuzzer records as a finding (with the
// input that caused it) and the corpus replay reports as a failed test.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                                     \
  do {                                                                                             \
    if (!(cond)) {                                                                                 \
      fprintf(stderr, "property failed at %s:%d: %s (%s)\n", __FILE__, __LINE__, what, #cond);     \
      abort();                                                                                     \
    }                                                                                              \
  } while (0)
