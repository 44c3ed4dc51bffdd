// fuzz_input_chunks.cpp -- the judge's readers over a descriptor with a tiny buffer against the
// same readers over memory.
//
// The judge reads its two files through a descriptor, refilling a buffer;
// a token, a number or a sign split across two refills must read exactly
// as it does from one piece of memory.  The first byte of the input picks
// the buffer size (1 to 40 bytes), the second the reader (workload or
// answers); the rest is the file, which goes through a memfd.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "fuzz_check.h"
#include "judge_lib.h"

// The refill buffer of the descriptor reader.
static char chunk_buf[64];

static bool same_operation(const Operation &a, const Operation &b) {
  if (a.kind != b.kind) return false;
  if (a.kind == OP_RESTART) return true;
  if (a.op != b.op) return false;
  return a.kind != OP_REQUEST ||
         (memcmp(a.key, b.key, sizeof a.key) == 0 && memcmp(a.value, b.value, sizeof a.value) == 0);
}

static void compare_workloads(InputSource *mem, InputSource *fd) {
  FUZZ_CHECK(read_mode(mem) == read_mode(fd), "mode");
  for (;;) {
    Operation a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    read_operation(mem, &a);
    read_operation(fd, &b);
    FUZZ_CHECK(same_operation(a, b), "operation");
    if (a.kind != OP_REQUEST && a.kind != OP_RESTART) return;
  }
}

static void compare_answers(InputSource *mem, InputSource *fd) {
  for (;;) {
    int res_a = 0, flag_a = 0, res_b = 0, flag_b = 0;
    AnswerStatus a = read_answer_head(mem, &res_a, &flag_a);
    AnswerStatus b = read_answer_head(fd, &res_b, &flag_b);
    FUZZ_CHECK(a == b, "answer head status");
    if (a == ANSWER_EOF) return;
    FUZZ_CHECK(res_a == res_b, "res");
    if (a != ANSWER_OK) return;
    FUZZ_CHECK(flag_a == flag_b, "flag");
    if (flag_a == 0) continue;
    char exp_a[KV_LEN + 1], exp_b[KV_LEN + 1];
    a = read_expected_value(mem, exp_a);
    b = read_expected_value(fd, exp_b);
    FUZZ_CHECK(a == b, "expected value status");
    if (a != ANSWER_OK) return;
    FUZZ_CHECK(memcmp(exp_a, exp_b, sizeof exp_a) == 0, "expected value");
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  size_t cap = 1 + data[0] % 40;
  bool answers = data[1] & 1;
  const char *file = (const char *)data + 2;
  size_t len = size - 2;

  int fd = memfd_create("fuzz_input", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0, "memfd_create");
  FUZZ_CHECK(write(fd, file, len) == (ssize_t)len, "write to the memfd");
  FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0, "lseek");

  InputSource mem, chunked;
  input_from_memory(&mem, file, len);
  input_from_fd(&chunked, fd, chunk_buf, cap);
  if (answers)
    compare_answers(&mem, &chunked);
  else
    compare_workloads(&mem, &chunked);
  close(fd);
  return 0;
}
