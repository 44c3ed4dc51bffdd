// chaos_disk.h -- durable images: what each file and directory of the
// server's folder holds after a power cut.
//
// The model is fed the file operations the tracer sees, in the order they
// returned, and keeps two views of the folder: what the server sees now (the
// kernel's page cache) and what the disk is known to hold.  Data becomes
// durable at a sync of its file; names become durable as soon as they
// change (relaxed, as a journalling file system in ordered mode keeps them),
// or only at a sync of their directory (strict, the least that a file system
// promises).  A failed sync loses the data written since the last good one
// for good: a later good sync does not bring it back.
//
// It knows nothing of processes or descriptors: the caller names files by
// the ids it hands out, and paths relative to the folder.  cut() is the
// power cut; the caller writes its image into the folder and reset()s.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class NameMode { relaxed, strict };

// One file's fate at a cut, for the report.
struct CutFile {
  std::string name;         // its path in the folder (as the server last saw it)
  uint64_t kept = 0;        // bytes of it after the cut
  uint64_t dropped = 0;     // bytes written since its last sync that the cut lost
  uint64_t torn_kept = 0;   // bytes written since its last sync that survived
  int64_t synced_mark = -1; // the caller's mark at its last good sync; -1: none since the run began
  bool name_lost = false;   // its name was never made durable: the cut removes it
};

// The folder as the disk holds it: files by path, and directories.
struct DiskImage {
  std::map<std::string, std::string> files;
  std::vector<std::string> dirs;
};

class DiskModel {
public:
  explicit DiskModel(NameMode mode) : mode_(mode) {}

  NameMode mode() const { return mode_; }

  // The folder as it stands, with everything in it durable: the run's
  // start, or right after a cut.  Every earlier id is forgotten.
  void reset(const DiskImage &image);

  // A file that no name of the folder had: created now, with that content
  // as the server sees it and nothing of it durable.
  int new_file(const std::string &content = "");

  // Names.  Relaxed: durable at once; strict: at sync_dir of their parent.
  void set_name(const std::string &path, int id); // create, link, rename's target
  void remove_name(const std::string &path);      // unlink, rename's source
  void add_dir(const std::string &path);
  void remove_dir(const std::string &path);
  int id_of(const std::string &path) const;                              // -1: no such file now
  const std::map<std::string, int> &names() const { return cur_names_; } // dirs map to DIR
  static constexpr int DIR = -2;

  // Data, as the server sees it.
  void write(int id, uint64_t offset, const std::string &data);
  // Relaxed: the new size is durable at once; strict: at the file's next sync.
  void truncate(int id, uint64_t size);
  // The file changed in ways the tracer cannot follow (a shared mapping,
  // a copy inside the kernel): content is what it holds now, and its next
  // sync takes the whole file.
  void refresh(int id, const std::string &content);
  bool size_known(int id) const;
  uint64_t size(int id) const;
  const std::string &content(int id) const;

  // Durability.  mark: the caller's note of when (kept for the report).
  void sync_file(int id, int64_t mark); // fsync, fdatasync
  void sync_range(int id, uint64_t offset, uint64_t length, int64_t mark);
  void sync_dir(const std::string &dir); // strict: the names directly in dir
  void sync_all(int64_t mark);           // sync, syncfs
  void fail_sync(int id);                // what was unsynced is lost for good

  // The power cut: the durable image, with a prefix of each file's unsynced
  // writes kept or not as seed draws it (cut at a 512-byte boundary of the
  // file; none when torn is false).  A file is in the image only where each
  // directory above it is.  *report: each file the server could see or the
  // disk holds.
  DiskImage cut(uint64_t seed, std::vector<CutFile> *report, bool torn = true) const;

  // A file's unsynced bytes and its last sync's mark, for the report.
  uint64_t unsynced_bytes(int id) const;

private:
  struct Op {
    bool truncate;   // else a write
    uint64_t offset; // write: where; truncate: the new size
    std::string data;
  };
  struct File {
    std::string cur, dur;
    std::vector<Op> pending; // since the last sync, in order
    bool stale = false;      // cur may differ from what the file holds
    int64_t mark = -1;
  };
  static void apply(std::string *s, const Op &op);
  void clip_pending(File *f, uint64_t from, uint64_t to); // drop bytes [from, to) from pending
  File *file(int id);
  const File *file(int id) const;

  NameMode mode_;
  std::vector<File> files_;
  std::map<std::string, int> cur_names_, dur_names_;
};
