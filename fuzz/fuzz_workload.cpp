// fuzz_workload.cpp -- the judge's workload reader against the same reading done with stdio.
//
// The model reads the bytes through fmemopen with the conversions that the
// reader stands in for ("%d\n" for the mode, "%s%s\n", "%s\n" and single
// bytes for the op lines); both must agree on every operation up to the end
// or the first fault.  Each request must also carry two fields of exactly
// KV_LEN bytes without white space or zero bytes, and format to the same
// 77 bytes as "%08x %c %s %s" and a newline.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdio_ext.h>

#include "fuzz_check.h"
#include "judge_lib.h"

// Reads one "%s" token through the stream: its full length (the bytes kept
// are at most KV_LEN + 1), or -1 when the input ends before a token.
static long model_token(FILE *f, char *tok) {
  int before = 0, after = 0;
  memset(tok, 0, KV_LEN + 2);
  if (fscanf(f, " %n%33s%n", &before, tok, &after) != 1) return -1;
  return after - before;
}

// The field that a token gives: its bytes up to the first zero byte, then
// filler up to KV_LEN.
static void model_field(char *field, const char *tok, long len) {
  size_t n = len > 0 ? strnlen(tok, (size_t)len) : 0;
  memcpy(field, tok, n);
  memset(field + n, KV_FILLER, KV_LEN - n);
  field[KV_LEN] = '\0';
}

static void model_operation(FILE *f, Operation *out) {
  memset(out, 0, sizeof *out);
  int c = fgetc(f);
  out->op = (char)c;
  if (c == EOF) {
    out->kind = OP_END;
    return;
  }
  if (c == 'K') {
    out->kind = fgetc(f) == '\n' ? OP_RESTART : OP_BAD_RESTART;
    return;
  }
  char key[KV_LEN + 2], value[KV_LEN + 2];
  long key_len = 0, value_len = 0;
  if (c == 'S') {
    key_len = model_token(f, key);
    if (key_len >= 0) {
      value_len = model_token(f, value);
      if (value_len >= 0) fscanf(f, " ");
    }
  } else if (c == 'G' || c == 'D') {
    key_len = model_token(f, key);
    if (key_len >= 0) fscanf(f, " ");
  } else if (c == 'C') {
    if (fgetc(f) != '\n') {
      out->kind = OP_BAD_CLEAR;
      return;
    }
  } else {
    out->kind = OP_BAD_OP;
    return;
  }
  if (key_len > KV_LEN || value_len > KV_LEN) {
    out->kind = OP_TOO_LONG;
    return;
  }
  model_field(out->key, key, key_len);
  model_field(out->value, value, value_len);
  out->kind = OP_REQUEST;
}

// Library calls rather than byte loops: the fuzzer traces every comparison
// in this file, and a loop over 64 bytes per request would halve the speed.
static const char kSpace[] = " \t\n\v\f\r";

static void check_request(const Operation &op, uint32_t seq) {
  FUZZ_CHECK(strlen(op.key) == KV_LEN && strlen(op.value) == KV_LEN,
             "fields of KV_LEN bytes without zero bytes");
  FUZZ_CHECK(strcspn(op.key, kSpace) == KV_LEN && strcspn(op.value, kSpace) == KV_LEN,
             "no white space in the fields");
  char line[REQUEST_LINE_LEN + 1], want[REQUEST_LINE_LEN + 1];
  format_request(line, seq, op.op, op.key, op.value);
  int n = snprintf(want, sizeof want, "%08x %c %s %s", seq, op.op, op.key, op.value);
  FUZZ_CHECK(n == (int)REQUEST_LINE_LEN - 1, "formatted line is 76 bytes");
  want[REQUEST_LINE_LEN - 1] = '\n';
  FUZZ_CHECK(memcmp(line, want, REQUEST_LINE_LEN) == 0, "format_request equals the formatter");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  InputSource in;
  input_from_memory(&in, (const char *)data, size);
  int mode = read_mode(&in);
  // fmemopen refuses a zero-sized buffer; an empty workload has mode 0 and
  // no operations.
  if (size == 0) {
    Operation op;
    read_operation(&in, &op);
    FUZZ_CHECK(mode == 0 && op.kind == OP_END, "empty workload");
    return 0;
  }
  FILE *f = fmemopen((void *)data, size, "rb");
  FUZZ_CHECK(f != nullptr, "fmemopen");
  // One thread: the stream's lock is only a cost here.
  __fsetlocking(f, FSETLOCKING_BYCALLER);
  int model_mode = 0;
  fscanf(f, "%d\n", &model_mode);
  FUZZ_CHECK(mode == model_mode, "mode as \"%d\\n\" reads it");
  for (uint32_t seq = 0;;) {
    Operation got, want;
    memset(&got, 0, sizeof got);
    read_operation(&in, &got);
    model_operation(f, &want);
    FUZZ_CHECK(got.kind == want.kind, "operation kind");
    if (got.kind != OP_RESTART) FUZZ_CHECK(got.op == want.op, "op byte");
    if (got.kind != OP_REQUEST && got.kind != OP_RESTART) break;
    if (got.kind == OP_REQUEST) {
      FUZZ_CHECK(memcmp(got.key, want.key, KV_LEN + 1) == 0, "key field");
      FUZZ_CHECK(memcmp(got.value, want.value, KV_LEN + 1) == 0, "value field");
      check_request(got, seq++);
    }
  }
  fclose(f);
  return 0;
}
