/* odsync.c -- kvpower-odsync: a log written through O_DSYNC.
 *
 *   kvpower-odsync MODE
 *
 * An append log like kvmini's, opened with O_DSYNC: each write(2) to it
 * returns only once its data is on the disk, so the log is never fsync'ed.
 * O_DSYNC covers the file's data, not its name: the directory is fsync'ed
 * once, after the log is opened (it may be new).  It keeps what it
 * acknowledged through a power cut, relaxed or strict.  On a failed write
 * it exits without answering.
 */
#include "store.h"

static int log_fd = -1; /* kv-ox.dat, open for writing at its end */

static int start(void) {
  off_t end;
  log_fd = open("kv-ox.dat", O_RDWR | O_CREAT | O_DSYNC, 0644);
  if (log_fd < 0) return fail("kv-ox.dat");
  if (!replay(log_fd, NULL, &end) || lseek(log_fd, end, SEEK_SET) != end) return fail("kv-ox.dat");
  if (!fsync_dir()) return fail("the directory of kv-ox.dat");
  return 1;
}

static int change(const char *line) {
  if (!write_all(log_fd, line, REQUEST)) return fail("kv-ox.dat"); /* exit, unanswered */
  return 1;
}

int main(int argc, char **argv) { return serve(argc, argv, start, change); }
