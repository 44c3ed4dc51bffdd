// scan_test.cpp -- kvserver_lib in-process: the request scan's bounds, the log-line shortcut, the
// key order.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "kvserver_lib.h"

namespace {

std::string field_of(const unsigned char *f) {
  return std::string(reinterpret_cast<const char *>(f), KV_LEN + 1);
}

std::string zero_padded(const std::string &token) {
  std::string f = token;
  f.resize(KV_LEN + 1, '\0');
  return f;
}

TEST(KvserverScan, ScanReadsWhatTheConversionsWould) {
  const std::string k32(32, 'k'), v32(32, 'v');
  const struct {
    const char *name;
    std::string line;
    RequestScan scan;
    uint32_t seq;
    char op;
    std::string key, value;
  } cases[] = {
      {"the request layout", "0000000a S " + k32 + " " + v32, SCAN_OK, 10, 'S', k32, v32},
      {"upper-case hex, fewer digits, tabs", " \tFfFf\tG  ab \v c \r", SCAN_OK, 0xffff, 'G', "ab",
       "c"},
      {"largest seq", "ffffffff D k $", SCAN_OK, 0xffffffffu, 'D', "k", "$"},
      {"any op byte", "1 \x80 k v", SCAN_OK, 1, '\x80', "k", "v"},
      {"white space only", " \t\r", SCAN_BLANK, 0, 0, "", ""},
      {"empty", "", SCAN_BLANK, 0, 0, "", ""},
      {"nine hex digits", "123456789 S k v", SCAN_MALFORMED, 0, 0, "", ""},
      {"sign before the seq", "+1 S k v", SCAN_MALFORMED, 0, 0, "", ""},
      {"hex prefix", "0x1 S k v", SCAN_MALFORMED, 0, 0, "", ""},
      {"two-byte op", "1 SS k v", SCAN_MALFORMED, 0, 0, "", ""},
      {"33-byte key", "1 S " + k32 + "k v", SCAN_MALFORMED, 0, 0, "", ""},
      {"33-byte value", "1 S k " + v32 + "v", SCAN_MALFORMED, 0, 0, "", ""},
      {"no value", "1 S k ", SCAN_MALFORMED, 0, 0, "", ""},
      {"trailing token", "1 S k v w", SCAN_MALFORMED, 0, 0, "", ""},
      {"zero byte in the value", std::string("1 S k v\0w", 9), SCAN_MALFORMED, 0, 0, "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Request req;
    memset(&req, 'Z', sizeof req); // stale bytes the scan must not leave behind
    RequestScan scan = scan_request_line(c.line.data(), c.line.size(), &req);
    EXPECT_EQ(scan, c.scan);
    // The fields are cleared whatever the outcome (no line here holds a
    // 'Z'), and both stay terminated.
    EXPECT_EQ(field_of(req.key).find('Z'), std::string::npos);
    EXPECT_EQ(field_of(req.value).find('Z'), std::string::npos);
    EXPECT_EQ(req.key[KV_LEN], 0);
    EXPECT_EQ(req.value[KV_LEN], 0);
    if (scan == SCAN_OK) {
      EXPECT_EQ(req.seq, c.seq);
      EXPECT_EQ(req.op, c.op);
      EXPECT_EQ(field_of(req.key), zero_padded(c.key));
      EXPECT_EQ(field_of(req.value), zero_padded(c.value));
    }
  }
}

TEST(KvserverScan, KeysOrderAsUnsignedBytes) {
  const char *ascending[] = {"", "9", "B", "a", "a$", "b", "\x7f", "\x80", "\xff"};
  for (size_t i = 0; i + 1 < sizeof ascending / sizeof *ascending; i++) {
    KeyArray lo, hi;
    memset(&lo, 0, sizeof lo);
    memset(&hi, 0, sizeof hi);
    memcpy(lo.b, ascending[i], strlen(ascending[i]));
    memcpy(hi.b, ascending[i + 1], strlen(ascending[i + 1]));
    EXPECT_TRUE(KeyLess()(lo, hi)) << i;
    EXPECT_FALSE(KeyLess()(hi, lo)) << i;
  }
}

// A request marked canonical is logged as the bytes it came in, so the mark
// may be set only when those bytes are the line format_log_line makes; the
// judge's own layout must get it, since that is what the shortcut is for.
TEST(KvserverScan, CanonicalOnlyWhenTheLineIsItsOwnLogLine) {
  const std::string k32(32, 'k'), v32(32, 'v');
  const struct {
    std::string line;
    bool canonical;
  } cases[] = {
      {"0000000a S " + k32 + " " + v32, true},             // the judge's layout
      {"0000abcd \x80 " + k32 + " " + v32, true},          // any op byte
      {"0000000A S " + k32 + " " + v32, false},            // upper-case seq: logged in lower case
      {"a S " + k32 + " " + v32, false},                   // short seq
      {"0000000a S " + k32 + "  " + v32.substr(1), false}, // two spaces, same length
      {"0000000a S k v", false},                           // short tokens: the general scan
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    Request req;
    memset(&req, 1, sizeof req);
    ASSERT_EQ(scan_request_line(c.line.data(), c.line.size(), &req), SCAN_OK);
    EXPECT_EQ(req.canonical, c.canonical);
    char out[KV_MAX_LINE];
    std::string logged(out, format_log_line(&req, out));
    if (req.canonical) {
      EXPECT_EQ(logged, c.line + "\n");
    }
  }
}

// The cache beside the store changes no answer and no entry: the same
// requests with and without it, over enough keys that many share a slot,
// with D and C dropping entries that slots point at.
TEST(KvserverScan, StoreCacheAnswersAsTheStoreAlone) {
  std::unique_ptr<StoreCache> cache(new StoreCache()); // zeroed: empty
  Store cached_store, plain_store;
  Response with = {}, without = {};
  std::mt19937 rng(20261231);
  for (int i = 0; i < 200000; i++) {
    Request req;
    memset(&req, 0, sizeof req);
    req.seq = static_cast<uint32_t>(i);
    unsigned r = rng() % 100;
    req.op = i % 50000 == 25000 ? 'C' : r < 50 ? 'S' : r < 80 ? 'G' : r < 99 ? 'D' : 'K';
    snprintf(reinterpret_cast<char *>(req.key), sizeof req.key, "key%u", unsigned(rng() % 6000));
    snprintf(reinterpret_cast<char *>(req.value), sizeof req.value, "v%d", i);
    apply_request(&cached_store, cache.get(), &req, &with);
    apply_request(&plain_store, nullptr, &req, &without);
    ASSERT_EQ(with.seq, without.seq) << i;
    ASSERT_EQ(with.res, without.res) << i;
    ASSERT_EQ(memcmp(with.value, without.value, sizeof with.value), 0) << i;
  }
  ASSERT_EQ(cached_store.size(), plain_store.size());
  for (auto a = cached_store.begin(), b = plain_store.begin(); a != cached_store.end(); ++a, ++b) {
    ASSERT_EQ(memcmp(a->first.b, b->first.b, sizeof a->first.b), 0);
    ASSERT_EQ(memcmp(a->second.b, b->second.b, sizeof a->second.b), 0);
  }
  EXPECT_GT(cached_store.size(), 1000u);
}

} // namespace
