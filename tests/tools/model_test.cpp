// model_test.cpp -- the shared model of the reference semantics: each op's
// res and value, C, restarts in both modes, and wire keys with filler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model.h"

namespace {

std::string field(const std::string &token) {
  std::string f(KV_LEN, KV_FILLER);
  f.replace(0, token.size(), token);
  return f;
}

// One step: op (K for a restart), key, value, then the expected res and
// response value token ("" for filler only).
struct Step {
  char op;
  const char *key, *value;
  int res;
  const char *got;
};

void play(bool durable, const std::vector<Step> &steps) {
  kvmodel::WireStore store(durable);
  int n = 0;
  for (const Step &s : steps) {
    n++;
    if (s.op == 'K') {
      store.restart();
      continue;
    }
    char out[KV_LEN];
    int res = store.apply(s.op, field(s.key).data(), field(s.value).data(), out);
    EXPECT_EQ(res, s.res) << (durable ? "durable" : "plain") << " step " << n;
    EXPECT_EQ(std::string(out, KV_LEN), field(s.got))
        << (durable ? "durable" : "plain") << " step " << n;
  }
}

TEST(Model, EachOpAndClear) {
  for (bool durable : {false, true})
    play(durable, {{'G', "a", "", 0, ""},
                   {'S', "a", "xy", 0, ""},
                   {'S', "a", "z", 1, "xy"},
                   {'G', "a", "", 1, "z"},
                   {'D', "a", "", 1, "z"},
                   {'D', "a", "", 0, ""},
                   {'S', "b", "1", 0, ""},
                   {'S', "c", "2", 0, ""},
                   {'C', "", "", 1, ""},
                   {'G', "b", "", 0, ""},
                   {'S', "c", "3", 0, ""}});
}

TEST(Model, RestartEmptiesAPlainStoreAndKeepsADurableOne) {
  play(false, {{'S', "a", "v", 0, ""},
               {'K', "", "", 0, ""},
               {'G', "a", "", 0, ""},
               {'S', "a", "w", 0, ""}});
  play(true, {{'S', "a", "v", 0, ""},
              {'D', "b", "", 0, ""},
              {'K', "", "", 0, ""},
              {'G', "a", "", 1, "v"}});
  // A clear before a durable restart stays a clear.
  play(true,
       {{'S', "a", "v", 0, ""}, {'C', "", "", 1, ""}, {'K', "", "", 0, ""}, {'G', "a", "", 0, ""}});
}

TEST(Model, KeysAreWireFields) {
  // "a" and "a$" are one wire key; "a" and "ab" are two.
  play(false, {{'S', "a", "1", 0, ""},
               {'G', "a$", "", 1, "1"},
               {'G', "ab", "", 0, ""},
               {'S', "a$$", "2", 1, "1"}});
}

TEST(Model, DenseStoreHandles) {
  kvmodel::Store store(4, false);
  EXPECT_EQ(store.apply('S', 3, 70).present, false);
  kvmodel::Outcome o = store.apply('G', 3, 0);
  EXPECT_TRUE(o.present);
  EXPECT_EQ(o.res, 1);
  EXPECT_EQ(o.old, 70u);
  store.restart();
  EXPECT_EQ(store.apply('G', 3, 0).res, 0);
}

} // namespace
