// fuzz_response.cpp -- the judge's framing and scan of response records against sscanf.
//
// The input is cut into 44-byte records (the last one padded with
// newlines).  A record whose byte 43 is not a newline must be refused; any
// other must give what "%x %d %s" gives over the record as a string, with
// the value cut to its first KV_LEN bytes and zero bytes after a shorter
// token.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_check.h"
#include "judge_lib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (size_t off = 0; off < size; off += RESPONSE_LINE_LEN) {
    char record[RESPONSE_LINE_LEN + 1];
    size_t n = size - off < RESPONSE_LINE_LEN ? size - off : RESPONSE_LINE_LEN;
    memset(record, '\n', RESPONSE_LINE_LEN);
    memcpy(record, data + off, n);
    record[RESPONSE_LINE_LEN] = '\0';

    ResponseRecord got;
    memset(&got, 0x5a, sizeof got);
    bool framed = scan_response(record, &got);
    FUZZ_CHECK(framed == (record[RESPONSE_LINE_LEN - 1] == '\n'), "byte 43 decides the framing");
    if (!framed) continue;

    unsigned int seq = 0;
    int res = 0;
    char tok[RESPONSE_LINE_LEN] = {0};
    sscanf(record, "%x %d %43s", &seq, &res, tok);
    char value[KV_LEN];
    memset(value, 0, sizeof value);
    size_t len = strlen(tok);
    memcpy(value, tok, len < KV_LEN ? len : KV_LEN);
    FUZZ_CHECK(got.seq == seq, "seq as \"%x\" reads it");
    FUZZ_CHECK(got.res == res, "res as \"%d\" reads it");
    FUZZ_CHECK(memcmp(got.value, value, KV_LEN) == 0, "value: the token's first 32 bytes");
  }
  return 0;
}
