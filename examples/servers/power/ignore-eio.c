/* ignore-eio.c -- kvpower-ignore-eio: carries on when the disk fails.
 *
 *   kvpower-ignore-eio MODE
 *
 * kvpower-sync but for its errors: a failed fsync or fdatasync is ignored,
 * and so is a failed write of a log line, and the request is answered as if
 * it were on the disk.  After a failed fsync the data it covered may never
 * reach the disk (Linux marks the pages clean), so the next power cut loses
 * an acknowledged change: kvchaos --io-errors catches it.
 */
#include "logstore.h"

static int durable(int fd, enum point point) {
  sync_by_the_book(fd, point);
  return 1; /* the fault: whatever the sync said */
}

static int log_failed(void) { return 1; /* the fault: answer anyway */ }

int main(int argc, char **argv) { return serve(argc, argv, log_start, log_change); }
