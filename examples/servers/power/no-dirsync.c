/* no-dirsync.c -- kvpower-no-dirsync: syncs every file, never the directory.
 *
 *   kvpower-no-dirsync MODE
 *
 * kvpower-sync but for one step: the directory is never fsync'ed, neither
 * after the log is created nor after a snapshot's rename.  The data of each
 * file is synced, so a file system that keeps names in order with the data
 * (kvchaos --power-loss=relaxed, like ext4's ordered mode) loses nothing.
 * POSIX promises a new name only once its directory is synced
 * (--power-loss=strict): after a cut the log is gone, or the snapshot is the
 * older one.
 */
#include "logstore.h"

static int durable(int fd, enum point point) {
  if (point == DIRECTORY) return 1; /* the fault */
  return sync_by_the_book(fd, point);
}

static int log_failed(void) { return compact(); }

int main(int argc, char **argv) { return serve(argc, argv, log_start, log_change); }
