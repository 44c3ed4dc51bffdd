// chaos_disk.cpp -- the durable image of the server's folder.
#include "chaos_disk.h"

#include <algorithm>

// Keeps two views of a folder, what it holds now and what would survive a sudden stop. Each file
// has current bytes, durable bytes and a list of pending operations, and two name maps lead from
// paths to file ids. Writes change the current bytes and queue an operation, and the sync calls
// carry changes over to the durable side; in relaxed mode name changes and truncations get there
// at once. Cutting builds an image from the durable side plus, if the seed says so, some pending
// operations, and leaves the model unchanged. Resetting starts again from such an image.
static const uint64_t SECTOR = 512;

// splitmix64, as kvchaos draws everything else from its seed.
static uint64_t next_random(uint64_t *state) {
  uint64_t z = (*state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

static std::string parent_of(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Everything in the image counts as durable, so both views start equal with nothing pending. Ids
// given out earlier are void, because files_ is rebuilt and an id is an index into it.
void DiskModel::reset(const DiskImage &image) {
  files_.clear();
  cur_names_.clear();
  dur_names_.clear();
  for (const std::string &d : image.dirs) cur_names_[d] = dur_names_[d] = DIR;
  for (const auto &f : image.files) {
    File file;
    file.cur = file.dur = f.second;
    files_.push_back(file);
    cur_names_[f.first] = dur_names_[f.first] = (int)files_.size() - 1;
  }
}

// Between resets files_ only grows, so an id outlives the removal of its name and a durable name
// can still lead to the old file. Growth may move the elements: don't hold a File pointer across
// this call.
int DiskModel::new_file(const std::string &content) {
  File f;
  f.cur = content;
  // Bytes it holds that no write was seen to put there are as unsynced as
  // any: they count, and are lost, as one write.
  if (!content.empty()) f.pending.push_back(Op{false, 0, content});
  files_.push_back(f);
  return (int)files_.size() - 1;
}

DiskModel::File *DiskModel::file(int id) {
  return id >= 0 && (size_t)id < files_.size() ? &files_[(size_t)id] : nullptr;
}
const DiskModel::File *DiskModel::file(int id) const {
  return id >= 0 && (size_t)id < files_.size() ? &files_[(size_t)id] : nullptr;
}

void DiskModel::set_name(const std::string &path, int id) {
  cur_names_[path] = id;
  if (mode_ == NameMode::relaxed) dur_names_[path] = id;
}

void DiskModel::remove_name(const std::string &path) {
  cur_names_.erase(path);
  if (mode_ == NameMode::relaxed) dur_names_.erase(path);
}

void DiskModel::add_dir(const std::string &path) { set_name(path, DIR); }
void DiskModel::remove_dir(const std::string &path) { remove_name(path); }

int DiskModel::id_of(const std::string &path) const {
  auto it = cur_names_.find(path);
  return it == cur_names_.end() || it->second == DIR ? -1 : it->second;
}

void DiskModel::apply(std::string *s, const Op &op) {
  if (op.truncate) {
    s->resize(op.offset, '\0');
    return;
  }
  if (op.offset > s->size()) s->resize(op.offset, '\0');
  // Only bytes that exist can be replaced; the rest of the data extends the string. Writing 4
  // bytes at offset 8 of a 10-byte string gives an overlap of 2 and a new size of 12.
  size_t overlap = std::min(op.data.size(), s->size() - (size_t)op.offset);
  s->replace((size_t)op.offset, overlap, op.data);
}

void DiskModel::write(int id, uint64_t offset, const std::string &data) {
  File *f = file(id);
  if (!f || data.empty()) return;
  Op op{false, offset, data};
  apply(&f->cur, op);
  f->pending.push_back(std::move(op));
}

// Takes the byte range from..to (to excluded) out of the pending writes, keeping their order.
// Truncations stay queued whatever the range. A 50-byte write at 100 clipped by 110..120 leaves
// two writes, 100..110 and 120..150.
void DiskModel::clip_pending(File *f, uint64_t from, uint64_t to) {
  std::vector<Op> kept;
  for (Op &op : f->pending) {
    uint64_t end = op.offset + op.data.size();
    if (op.truncate || end <= from || op.offset >= to) {
      kept.push_back(std::move(op));
      continue;
    }
    if (op.offset < from) kept.push_back(Op{false, op.offset, op.data.substr(0, from - op.offset)});
    if (end > to) kept.push_back(Op{false, to, op.data.substr(to - op.offset)});
  }
  f->pending.swap(kept);
}

void DiskModel::truncate(int id, uint64_t size) {
  File *f = file(id);
  if (!f) return;
  Op op{true, size, std::string()};
  apply(&f->cur, op);
  if (mode_ == NameMode::relaxed) {
    // The size is metadata, kept at once; bytes waiting beyond it are gone.
    apply(&f->dur, op);
    clip_pending(f, size, UINT64_MAX);
  } else {
    // Queued in order with the writes, so a cut can keep the earlier writes and still lose the
    // truncation.
    f->pending.push_back(op);
  }
}

// Replaces the current bytes without queuing an operation, so the pending list no longer leads
// from the durable bytes to the current ones. The stale flag records that until a sync or a failed
// sync clears it.
void DiskModel::refresh(int id, const std::string &content) {
  File *f = file(id);
  if (!f) return;
  f->cur = content;
  f->stale = true;
}

bool DiskModel::size_known(int id) const {
  const File *f = file(id);
  return f && !f->stale;
}

uint64_t DiskModel::size(int id) const {
  const File *f = file(id);
  return f ? f->cur.size() : 0;
}

const std::string &DiskModel::content(int id) const {
  static const std::string none;
  const File *f = file(id);
  return f ? f->cur : none;
}

void DiskModel::sync_file(int id, int64_t mark) {
  File *f = file(id);
  if (!f) return;
  if (f->stale) {
    f->dur = f->cur;
  } else {
    // Replays the queue rather than copying the current bytes, since the two can differ: after
    // fail_sync the current bytes still show writes that are no longer queued, and this sync must
    // not make them durable.
    for (const Op &op : f->pending) apply(&f->dur, op);
  }
  f->pending.clear();
  f->stale = false;
  f->mark = mark;
}

void DiskModel::sync_range(int id, uint64_t offset, uint64_t length, int64_t mark) {
  File *f = file(id);
  if (!f) return;
  // Saturates so that a huge length means "to the end of the file" instead of wrapping round.
  uint64_t end = length > UINT64_MAX - offset ? UINT64_MAX : offset + length;
  uint64_t have = std::min<uint64_t>(end, f->cur.size());
  if (offset < have) {
    // Bytes between the old durable end and the range become zeros, as they were not synced. With
    // 100 durable and 300 current bytes, syncing 50 at 200 makes 250 durable, of which 100..200
    // are zeros.
    if (f->dur.size() < have) f->dur.resize((size_t)have, '\0');
    f->dur.replace((size_t)offset, (size_t)(have - offset), f->cur, (size_t)offset,
                   (size_t)(have - offset));
  }
  clip_pending(f, offset, end);
  f->mark = mark;
}

// Covers direct children only. After a rename between directories, syncing just the new one leaves
// the file durable under both names until the old one is synced too.
void DiskModel::sync_dir(const std::string &dir) {
  if (mode_ == NameMode::relaxed) return;
  for (auto it = dur_names_.begin(); it != dur_names_.end();) {
    if (parent_of(it->first) == dir && !cur_names_.count(it->first))
      it = dur_names_.erase(it);
    else
      ++it;
  }
  for (const auto &n : cur_names_)
    if (parent_of(n.first) == dir) dur_names_[n.first] = n.second;
}

void DiskModel::sync_all(int64_t mark) {
  for (size_t id = 0; id < files_.size(); id++) sync_file((int)id, mark);
  dur_names_ = cur_names_;
}

// The unsynced writes leave the queue without reaching the durable bytes, while the current bytes
// go on showing them.
void DiskModel::fail_sync(int id) {
  File *f = file(id);
  if (!f) return;
  f->pending.clear();
  f->stale = false;
}

uint64_t DiskModel::unsynced_bytes(int id) const {
  const File *f = file(id);
  uint64_t n = 0;
  if (f)
    for (const Op &op : f->pending) n += op.data.size();
  return n;
}

// The 512-byte boundaries strictly inside a write: where a torn write may end.
static uint64_t inner_boundaries(uint64_t offset, uint64_t length) {
  if (length == 0) return 0;
  // For 1000 bytes at offset 100, first is 512 and end is 1100, giving two boundaries, 512 and
  // 1024. A boundary equal to end is not counted, since stopping there keeps the whole write.
  uint64_t first = (offset / SECTOR + 1) * SECTOR; // the first boundary after offset
  uint64_t end = offset + length;
  return first >= end ? 0 : (end - 1 - first) / SECTOR + 1;
}

DiskImage DiskModel::cut(uint64_t seed, std::vector<CutFile> *report, bool torn_writes) const {
  DiskImage image;
  uint64_t rng = seed;
  // What each durable file comes back as: its durable bytes and, as the
  // seed draws it, a prefix of its unsynced operations in the order they
  // were made, the last one possibly cut at a sector boundary.
  std::vector<std::string> after(files_.size());
  std::vector<uint64_t> torn(files_.size(), 0), dropped(files_.size(), 0);
  for (size_t id = 0; id < files_.size(); id++) {
    const File &f = files_[id];
    after[id] = f.dur;
    uint64_t total = 0;
    for (const Op &op : f.pending) total += op.data.size();
    dropped[id] = total;
    // Both numbers are drawn before any test can skip the file, so what one file has pending
    // doesn't shift the draws of the next.
    uint64_t coin = next_random(&rng), pick = next_random(&rng);
    if (!torn_writes || f.pending.empty() || (coin & 1) == 0) continue;
    // The cut points: after each whole operation, and at each boundary
    // inside a write; one is drawn.
    uint64_t points = 0;
    for (const Op &op : f.pending)
      points += 1 + (op.truncate ? 0 : inner_boundaries(op.offset, op.data.size()));
    if (points == 0) continue;
    uint64_t r = pick % points;
    for (const Op &op : f.pending) {
      uint64_t inner = op.truncate ? 0 : inner_boundaries(op.offset, op.data.size());
      // Each operation owns inner + 1 points: its inner boundaries, then its full completion. For
      // the 1000-byte write at 100, r = 1 keeps 924 bytes, up to offset 1024, and r = 2 keeps it
      // all.
      if (r < inner) {
        uint64_t first = (op.offset / SECTOR + 1) * SECTOR;
        uint64_t keep = first + r * SECTOR - op.offset;
        apply(&after[id], Op{false, op.offset, op.data.substr(0, (size_t)keep)});
        torn[id] += keep;
        break;
      }
      apply(&after[id], op);
      torn[id] += op.data.size();
      if (r == inner) break;
      r -= inner + 1;
    }
    dropped[id] = total - torn[id];
  }
  // A name whose directory did not survive is not reachable.
  auto reachable = [&](const std::string &path) {
    // Each ancestor must itself be a durable directory; a path without a slash has none to check.
    for (std::string d = parent_of(path); !d.empty(); d = parent_of(d)) {
      auto it = dur_names_.find(d);
      if (it == dur_names_.end() || it->second != DIR) return false;
    }
    return true;
  };
  std::map<std::string, int> durable;
  for (const auto &n : dur_names_) {
    if (!reachable(n.first)) continue;
    durable.insert(n);
    if (n.second == DIR)
      image.dirs.push_back(n.first);
    else
      image.files[n.first] = after[(size_t)n.second];
  }
  if (report) {
    report->clear();
    std::map<std::string, int> all = durable;
    // Inserting doesn't overwrite, so a name in both maps keeps its durable entry; this adds names
    // that exist only in the current view.
    for (const auto &n : cur_names_) all.insert(n);
    for (const auto &n : all) {
      if (n.second == DIR) continue;
      CutFile c;
      c.name = n.first;
      auto d = durable.find(n.first);
      auto cur = cur_names_.find(n.first);
      int dur_id = d == durable.end() ? -1 : d->second;
      int cur_id = cur == cur_names_.end() ? -1 : cur->second;
      if (dur_id >= 0) c.kept = after[(size_t)dur_id].size();
      // The mark comes from the file the name leads to now, or from the durable one if the name
      // has been removed since.
      int id = cur_id >= 0 ? cur_id : dur_id;
      if (id >= 0) c.synced_mark = files_[(size_t)id].mark;
      if (cur_id >= 0 && cur_id == dur_id) {
        c.dropped = dropped[(size_t)cur_id];
        c.torn_kept = torn[(size_t)cur_id];
      } else if (cur_id >= 0) {
        // The name the server used is gone, or names an older file again.
        c.name_lost = true;
        c.dropped = files_[(size_t)cur_id].cur.size();
      }
      report->push_back(c);
    }
  }
  return image;
}
