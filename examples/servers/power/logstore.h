/* logstore.h -- a log with snapshots: the durable store of the power-loss
 * example servers that differ only in how they sync it (store.h holds the
 * store and the request loop).
 *
 * Files, in the judge's working directory:
 *
 *   kv-ox.dat   the log: one line for every S, D and C since the last snapshot
 *   kv-ox.snap  the snapshot: a C line, then the whole store as S lines
 *   kv-ox.tmp   the next snapshot while it is written
 *
 * Every COMPACT_EVERY changes the store is written to kv-ox.tmp, which is
 * renamed over kv-ox.snap, and the log is emptied.  A power cut can come
 * between the rename and the emptying, or undo the emptying, so the log's
 * older lines must never be replayed over the snapshot that holds them:
 * each snapshot has a number, in the seq field of its C line, and each log
 * line carries in its seq field the number of the snapshot it follows.
 * Replay applies the snapshot, then the log lines of its number.
 *
 * Every point at which something must reach the disk goes through
 * durable(), which the including server defines; sync_by_the_book() is
 * what each point needs:
 *
 *   LOG_LINE   a line appended to the log               fdatasync(log)
 *   LOG_FILE   the log opened at start, perhaps created  fsync(log)
 *   SNAPSHOT   kv-ox.tmp written, before its rename      fsync(tmp)
 *   DIRECTORY  after the create and after the rename     fsync(".")
 *
 * The server also defines log_failed(), called when a log line's write or
 * its LOG_LINE sync failed: 1 to answer the request anyway, 0 to exit
 * without answering.
 */
#include "store.h"

#define COMPACT_EVERY 64

enum point { LOG_LINE, LOG_FILE, SNAPSHOT, DIRECTORY };

static int durable(int fd, enum point point);
static int log_failed(void);

static int log_fd = -1;               /* kv-ox.dat, open for writing at its end */
static unsigned long snapshot_number; /* of kv-ox.snap; 0 before the first */
static int changes;                   /* log lines since the last snapshot */

/* (inline: a server that never syncs leaves it out.) */
static inline int sync_by_the_book(int fd, enum point point) {
  switch (point) {
  case LOG_LINE:
    return fdatasync(fd) == 0;
  case LOG_FILE:
  case SNAPSHOT:
    return fsync(fd) == 0;
  case DIRECTORY:
    return fsync_dir();
  }
  return 0;
}

/* The seq field of a line on file: a snapshot's number in 8 hex digits. */
static void put_number(char *line, unsigned long number) {
  char digits[9];
  snprintf(digits, sizeof digits, "%08lx", number & 0xffffffffUL);
  memcpy(line, digits, 8);
}

/* Writes the store to kv-ox.tmp as the next snapshot, renames it over
 * kv-ox.snap and empties the log.  0 when a step failed. */
static int compact(void) {
  static char buf[64 * REQUEST];
  size_t used = 0;
  int tmp = open("kv-ox.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (tmp < 0) return fail("kv-ox.tmp");
  unsigned long number = snapshot_number + 1;
  memset(buf, '$', REQUEST);
  memcpy(buf + 8, " C ", 3);
  buf[43] = ' ';
  buf[76] = '\n';
  put_number(buf, number);
  used = REQUEST;
  int ok = 1;
  for (long i = 0; ok && i < SLOTS; i++) {
    if (state[i] != 1) continue;
    if (used == sizeof buf) {
      ok = write_all(tmp, buf, used);
      used = 0;
    }
    char *line = buf + used;
    put_number(line, number);
    memcpy(line + 8, " S ", 3);
    memcpy(line + 11, keys[i], LEN);
    line[43] = ' ';
    memcpy(line + 44, values[i], LEN);
    line[76] = '\n';
    used += REQUEST;
  }
  ok = ok && write_all(tmp, buf, used);
  if (!ok || !durable(tmp, SNAPSHOT)) {
    fail("kv-ox.tmp");
    close(tmp);
    return 0;
  }
  close(tmp);
  if (rename("kv-ox.tmp", "kv-ox.snap") != 0 || !durable(-1, DIRECTORY)) return fail("kv-ox.snap");
  snapshot_number = number;
  changes = 0;
  /* Whether the emptying survives a power cut does not matter: the lines
   * it removes carry the older number. */
  if (ftruncate(log_fd, 0) != 0 || lseek(log_fd, 0, SEEK_SET) != 0) return fail("kv-ox.dat");
  return 1;
}

/* start() for serve(): loads the snapshot and the log, and opens the log
 * for writing just past its last whole line. */
static int log_start(void) {
  char first[REQUEST], number[8];
  off_t end;
  int snap = open("kv-ox.snap", O_RDONLY);
  if (snap >= 0) {
    if (pread(snap, first, REQUEST, 0) == REQUEST && whole_line(first) && first[9] == 'C')
      snapshot_number = strtoul(first, NULL, 16);
    if (!replay(snap, NULL, &end)) return fail("kv-ox.snap");
    close(snap);
  } else if (errno != ENOENT) {
    return fail("kv-ox.snap");
  }
  log_fd = open("kv-ox.dat", O_RDWR | O_CREAT, 0644);
  if (log_fd < 0) return fail("kv-ox.dat");
  put_number(number, snapshot_number);
  if (!replay(log_fd, number, &end) || lseek(log_fd, end, SEEK_SET) != end)
    return fail("kv-ox.dat");
  /* The log may be new: its name is durable only once the directory is. */
  if (!durable(log_fd, LOG_FILE) || !durable(-1, DIRECTORY)) return fail("kv-ox.dat");
  return 1;
}

/* change() for serve(): appends the request line to the log. */
static int log_change(const char *request) {
  char line[REQUEST];
  memcpy(line, request, REQUEST);
  put_number(line, snapshot_number);
  if (!write_all(log_fd, line, REQUEST) || !durable(log_fd, LOG_LINE)) {
    fail("kv-ox.dat");
    return log_failed();
  }
  if (++changes < COMPACT_EVERY) return 1;
  return compact();
}
