// chaos_disk_test.cpp -- the durable image after a power cut, from
// sequences of file operations, under relaxed and strict names; no tracer.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chaos_disk.h"

namespace {

// One file operation, by path, as the tracer reports them.
struct Step {
  // Which of the other fields count depends on the kind. RENAME keeps its source in a and puts its
  // destination path in data, and TRUNCATE uses off as the new size.
  enum Kind {
    CREATE,   // a: a new empty file
    WRITE,    // a at off: data
    TRUNCATE, // a to off
    FSYNC,    // a
    DIRSYNC,  // a: the directory ("" is the folder)
    RENAME,   // a over data
    UNLINK,   // a
    MKDIR,    // a
    SYNC_ALL,
    FAIL_SYNC,  // a: an fsync that failed
    SYNC_RANGE, // a: bytes off..off+length
    REFRESH,    // a now holds data (a shared mapping wrote it)
  } kind;
  std::string a;
  uint64_t off;
  std::string data;
  uint64_t length;
  // The defaults let a table row stop at the last field it needs, as {Step::UNLINK, "a"} does. A
  // SYNC_RANGE row has to pass an empty data string to reach length.
  Step(Kind k, std::string path = "", uint64_t o = 0, std::string d = "", uint64_t n = 0)
      : kind(k), a(std::move(path)), off(o), data(std::move(d)), length(n) {}
};

void play(DiskModel *m, const std::vector<Step> &steps) {
  for (const Step &s : steps) {
    // This lookup runs before the switch for every kind, so id_of also gets paths that name no
    // file, such as the empty path of SYNC_ALL. Kinds that don't act on an existing file ignore
    // the result.
    int id = m->id_of(s.a);
    switch (s.kind) {
    case Step::CREATE:
      m->set_name(s.a, m->new_file());
      break;
    case Step::WRITE:
      m->write(id, s.off, s.data);
      break;
    case Step::TRUNCATE:
      m->truncate(id, s.off);
      break;
    case Step::FSYNC:
      // The 7 is an arbitrary mark that every sync here passes. The report test expects it back as
      // synced_mark, so the two must change together.
      m->sync_file(id, 7);
      break;
    case Step::DIRSYNC:
      m->sync_dir(s.a);
      break;
    // The id was read from the old path before either name changes, so the destination gets the
    // same file along with whatever of its data is already synced.
    case Step::RENAME:
      m->set_name(s.data, id);
      m->remove_name(s.a);
      break;
    case Step::UNLINK:
      m->remove_name(s.a);
      break;
    case Step::MKDIR:
      m->add_dir(s.a);
      break;
    case Step::SYNC_ALL:
      m->sync_all(7);
      break;
    case Step::FAIL_SYNC:
      m->fail_sync(id);
      break;
    case Step::SYNC_RANGE:
      m->sync_range(id, s.off, s.length, 7);
      break;
    case Step::REFRESH:
      m->refresh(id, s.data);
      break;
    }
  }
}

// Prints an image as name=bytes; for each file, so an empty image gives an empty string and an
// empty file gives "a=;". A zero byte shows as the character 0, so test data should not contain
// that digit where the two must be told apart.
std::string show(const DiskImage &image) {
  std::ostringstream o;
  for (const auto &f : image.files) {
    o << f.first << "=";
    for (char c : f.second) o << (c ? c : '0');
    o << ";";
  }
  return o.str();
}

Step create(const std::string &a) { return {Step::CREATE, a}; }
Step write(const std::string &a, uint64_t off, const std::string &d) {
  return {Step::WRITE, a, off, d};
}
Step fsync(const std::string &a) { return {Step::FSYNC, a}; }
Step dirsync(const std::string &a = "") { return {Step::DIRSYNC, a}; }

// A file "a" holding "old", durable data and name.
std::vector<Step> durable_old() {
  // Both syncs are needed: fsync covers the bytes, while dirsync covers the name, which strict
  // mode would otherwise lose.
  return {create("a"), write("a", 0, "old"), fsync("a"), dirsync()};
}

// Takes first by value and extends that copy, so a shared prefix such as durable_old() can start
// many cases.
std::vector<Step> then(std::vector<Step> first, const std::vector<Step> &more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

struct Case {
  const char *name;
  std::vector<Step> steps;
  const char *relaxed; // the image after the cut, files as name=bytes; (0 is a zero byte)
  const char *strict;
};

TEST(DiskModel, WhatACutKeepsOfEachFileOperation) {
  // The two expected images differ where a name or size change has not been synced: relaxed keeps
  // it at once, strict waits for the sync. Renaming an unsynced t over a thus leaves a empty when
  // relaxed but still "old" when strict. In the failed fsync case, "old" fills bytes 0 to 2, "two"
  // at 3 to 5 is lost, and "six" at 6 to 8 is synced later, so the gap reads as three zeros:
  // old000six.
  const std::vector<Case> table = {
      {"a synced write and its synced directory survive", durable_old(), "a=old;", "a=old;"},
      {"a write since the last sync is lost", then(durable_old(), {write("a", 3, "new")}), "a=old;",
       "a=old;"},
      {"a file created and never synced comes back empty, or absent",
       {create("a"), write("a", 0, "x")},
       "a=;",
       ""},
      {"a synced file whose directory was never synced",
       {create("a"), write("a", 0, "x"), fsync("a")},
       "a=x;",
       ""},
      {"an unsynced temp file renamed over the data file",
       then(durable_old(), {create("t"), write("t", 0, "new"), {Step::RENAME, "t", 0, "a"}}), "a=;",
       "a=old;"},
      {"a synced temp file renamed, the directory not synced",
       then(durable_old(),
            {create("t"), write("t", 0, "new"), fsync("t"), {Step::RENAME, "t", 0, "a"}}),
       "a=new;", "a=old;"},
      {"a synced temp file renamed, then the directory synced",
       then(
           durable_old(),
           {create("t"), write("t", 0, "new"), fsync("t"), {Step::RENAME, "t", 0, "a"}, dirsync()}),
       "a=new;", "a=new;"},
      {"an unlink whose directory was not synced", then(durable_old(), {{Step::UNLINK, "a"}}), "",
       "a=old;"},
      {"a truncation is kept at once, or at the file's sync",
       then(durable_old(), {{Step::TRUNCATE, "a", 1}}), "a=o;", "a=old;"},
      {"a truncation then a synced rewrite",
       then(durable_old(), {{Step::TRUNCATE, "a", 0}, write("a", 0, "NEW!"), fsync("a")}),
       "a=NEW!;", "a=NEW!;"},
      {"a failed fsync loses its data for good, whatever syncs later",
       then(durable_old(),
            {write("a", 3, "two"), {Step::FAIL_SYNC, "a"}, write("a", 6, "six"), fsync("a")}),
       "a=old000six;", "a=old000six;"},
      {"a range sync keeps only its range",
       {create("a"),
        dirsync(),
        write("a", 0, "aaaa"),
        write("a", 4, "bbbb"),
        {Step::SYNC_RANGE, "a", 0, "", 4}},
       "a=aaaa;",
       "a=aaaa;"},
      {"a range sync over a later overwrite keeps the newer bytes",
       {create("a"),
        dirsync(),
        write("a", 0, "aaaa"),
        write("a", 0, "bb"),
        {Step::SYNC_RANGE, "a", 0, "", 2}},
       "a=bb;",
       "a=bb;"},
      {"sync() makes data and names durable",
       {create("a"), write("a", 0, "x"), {Step::SYNC_ALL}},
       "a=x;",
       "a=x;"},
      {"a file in a directory whose own name was never synced",
       {{Step::MKDIR, "d"}, create("d/f"), write("d/f", 0, "x"), fsync("d/f"), dirsync("d")},
       "d/f=x;",
       ""},
      {"the same with the folder synced too",
       {{Step::MKDIR, "d"},
        create("d/f"),
        write("d/f", 0, "x"),
        fsync("d/f"),
        dirsync("d"),
        dirsync()},
       "d/f=x;",
       "d/f=x;"},
      {"a shared mapping's bytes count at the file's sync, not before",
       then(durable_old(), {{Step::REFRESH, "a", 0, "map"}}), "a=old;", "a=old;"},
      {"a shared mapping's bytes count at the file's sync",
       then(durable_old(), {{Step::REFRESH, "a", 0, "map"}, fsync("a")}), "a=map;", "a=map;"},
  };
  for (const Case &c : table) {
    for (NameMode mode : {NameMode::relaxed, NameMode::strict}) {
      SCOPED_TRACE(std::string(c.name) + (mode == NameMode::relaxed ? ", relaxed" : ", strict"));
      DiskModel m(mode);
      m.reset(DiskImage());
      play(&m, c.steps);
      // Passing false makes the cut drop unsynced writes whole instead of keeping a torn prefix,
      // so each case has one expected image per mode whatever the seed.
      DiskImage image = m.cut(1, nullptr, false);
      EXPECT_EQ(show(image), mode == NameMode::relaxed ? c.relaxed : c.strict);
    }
  }
}

TEST(DiskModel, TornWritesKeepAPrefixCutAtASectorBoundary) {
  // Two unsynced writes, 2000 bytes of A then 1000 of B: a cut keeps a
  // prefix of them in order, ending after a whole write or at a 512-byte
  // boundary of the file, and draws each possibility from the seed.
  std::set<size_t> allowed = {0, 512, 1024, 1536, 2000, 2048, 2560, 3000};
  // B starts at offset 2000, so its torn ends at 2048 and 2560 fall 48 and 560 bytes into it:
  // sectors are counted from the start of the file, not of the write.
  std::string a(2000, 'A'), b(1000, 'B');
  std::set<size_t> seen;
  // The final comparison needs all eight lengths to turn up, so there must be many more seeds than
  // lengths. An even draw would give each about 50 of the 400.
  for (uint64_t seed = 1; seed <= 400; seed++) {
    DiskModel m(NameMode::relaxed);
    m.reset(DiskImage());
    // Syncing only the directory leaves both writes pending, so all 3000 bytes are open to the
    // cut.
    play(&m, {create("f"), dirsync(), write("f", 0, a), write("f", 2000, b)});
    std::vector<CutFile> report;
    DiskImage image = m.cut(seed, &report);
    const std::string &kept = image.files["f"];
    ASSERT_TRUE(allowed.count(kept.size())) << kept.size();
    EXPECT_EQ(kept, (a + b).substr(0, kept.size()));
    seen.insert(kept.size());
    // This has to be an ASSERT, because the lines below index report[0].
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].kept, kept.size());
    EXPECT_EQ(report[0].torn_kept + report[0].dropped, 3000u);
    // torn_kept counts unsynced bytes that survived, and kept is the file's whole length. They
    // agree here only because nothing was synced before the cut.
    EXPECT_EQ(report[0].torn_kept, kept.size());
  }
  EXPECT_EQ(seen, allowed);
}

TEST(DiskModel, TheSameSeedCutsTheSameWay) {
  // Each call builds a fresh model and replays the same steps, so the seed is the only thing that
  // can change the result.
  auto image = [](uint64_t seed) {
    DiskModel m(NameMode::relaxed);
    m.reset(DiskImage());
    play(&m, {create("f"), create("g"), write("f", 0, std::string(5000, 'x')),
              write("g", 100, std::string(3000, 'y'))});
    return show(m.cut(seed, nullptr));
  };
  EXPECT_EQ(image(5), image(5));
  std::set<std::string> different;
  for (uint64_t seed = 1; seed <= 20; seed++) different.insert(image(seed));
  // A loose lower bound: it shows that the seed matters without fixing how many distinct images
  // twenty seeds give.
  EXPECT_GT(different.size(), 4u);
}

TEST(DiskModel, ReportNamesWhatEachFileLostAndItsLastSync) {
  DiskModel m(NameMode::strict);
  m.reset(DiskImage());
  play(&m, then(durable_old(), {write("a", 3, "12345"), create("t"), write("t", 0, "tmp")}));
  std::vector<CutFile> report;
  DiskImage image = m.cut(3, &report, false);
  // Both files are reported, even though t loses its name and is absent from the image.
  ASSERT_EQ(report.size(), 2u);
  EXPECT_EQ(report[0].name, "a");
  EXPECT_EQ(report[0].kept, 3u);
  // The five bytes are "12345", written after the sync that covered "old".
  EXPECT_EQ(report[0].dropped, 5u);
  EXPECT_EQ(report[0].synced_mark, 7);
  EXPECT_FALSE(report[0].name_lost);
  EXPECT_EQ(report[1].name, "t");
  EXPECT_TRUE(report[1].name_lost);
  EXPECT_EQ(report[1].dropped, 3u);
  // A mark of -1 means the file was never synced.
  EXPECT_EQ(report[1].synced_mark, -1);
  // After the cut the image is all durable again.
  m.reset(image);
  // This cut allows tearing, yet with no write pending it has nothing to tear, and the lost t does
  // not come back.
  EXPECT_EQ(show(m.cut(3, nullptr)), "a=old;");
}

} // namespace
