/* nosync.c -- kvpower-nosync: a durable server that never syncs.
 *
 *   kvpower-nosync MODE
 *
 * The log with snapshots of kvpower-sync (logstore.h), with every fsync and
 * fdatasync left out.  Each change is handed to the kernel before its
 * response, so a killed process loses nothing; a power cut loses whatever
 * the kernel had not yet written back, and under kvchaos --power-loss that
 * is everything since the files were created.
 */
#include "logstore.h"

static int durable(int fd, enum point point) {
  (void)fd;
  (void)point;
  return 1; /* the kernel writes it back some day */
}

static int log_failed(void) { return 0; }

int main(int argc, char **argv) { return serve(argc, argv, log_start, log_change); }
