/* unsynced-rename.c -- kvpower-unsynced-rename: renames a snapshot that was
 * never synced.
 *
 *   kvpower-unsynced-rename MODE
 *
 * kvpower-sync but for one step: the snapshot is written to kv-ox.tmp and
 * renamed over kv-ox.snap without an fsync of kv-ox.tmp first (the
 * directory is still synced after the rename, and every log line is
 * fdatasync'ed).  The rename can reach the disk before the data: after a
 * power cut kv-ox.snap is there but empty, and every change that the
 * snapshot took over from the log is lost.
 */
#include "logstore.h"

static int durable(int fd, enum point point) {
  if (point == SNAPSHOT) return 1; /* the fault: renamed as it is */
  return sync_by_the_book(fd, point);
}

static int log_failed(void) { return compact(); }

int main(int argc, char **argv) { return serve(argc, argv, log_start, log_change); }
