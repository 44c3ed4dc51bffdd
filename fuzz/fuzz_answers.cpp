// fuzz_answers.cpp -- the judge's answer reader against the same reading done with stdio.
//
// Answer after answer, "%d%d" and, after a nonzero flag, "%s" through
// fmemopen must give the same res, flag, expected value and status as the
// reader, until the first answer that is not whole.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_check.h"
#include "judge_lib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  InputSource in;
  input_from_memory(&in, (const char *)data, size);
  if (size == 0) {
    int res = 0, flag = 0;
    FUZZ_CHECK(read_answer_head(&in, &res, &flag) == ANSWER_EOF, "empty answer file");
    return 0;
  }
  FILE *f = fmemopen((void *)data, size, "rb");
  FUZZ_CHECK(f != nullptr, "fmemopen");
  for (;;) {
    int res = 0, flag = 0, want_res = 0, want_flag = 0;
    AnswerStatus got = read_answer_head(&in, &res, &flag);
    int n = fscanf(f, "%d%d", &want_res, &want_flag);
    AnswerStatus want = n == 2 ? ANSWER_OK : n == 1 ? ANSWER_TRUNCATED : ANSWER_EOF;
    FUZZ_CHECK(got == want, "answer head status");
    if (got != ANSWER_OK && got != ANSWER_TRUNCATED) break;
    FUZZ_CHECK(res == want_res, "res as \"%d\" reads it");
    if (got != ANSWER_OK) break;
    FUZZ_CHECK(flag == want_flag, "flag as \"%d\" reads it");
    if (flag == 0) continue;

    char expected[KV_LEN + 1];
    memset(expected, 'x', sizeof expected);
    got = read_expected_value(&in, expected);
    char tok[KV_LEN + 2];
    memset(tok, 0, sizeof tok);
    int before = 0, after = 0;
    want = fscanf(f, " %n%33s%n", &before, tok, &after) != 1 ? ANSWER_TRUNCATED
           : after - before > KV_LEN                         ? ANSWER_TOO_LONG
                                                             : ANSWER_OK;
    FUZZ_CHECK(got == want, "expected value status");
    if (got != ANSWER_OK) break;
    // The field is the token and zero bytes up to and including KV_LEN.
    FUZZ_CHECK(memcmp(expected, tok, KV_LEN + 1) == 0, "expected value bytes");
  }
  fclose(f);
  return 0;
}
