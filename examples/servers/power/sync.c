/* sync.c -- kvpower-sync: a durable server that keeps what it acknowledged
 * through a power cut, relaxed or strict.
 *
 *   kvpower-sync MODE
 *
 * A log with snapshots (logstore.h), synced by the book: each log line is
 * fdatasync'ed before its response goes out; the log, which may be new, is
 * fsync'ed when it is opened, and the directory after it; a snapshot's
 * temporary file is fsync'ed before its rename, and the directory after it.
 *
 * When a log write or its fdatasync fails, the log can no longer be trusted
 * (after a failed fsync, Linux may drop the pages it covered and report the
 * next one as a success), and retrying it would be wrong.  The store in
 * memory is whole, request included: it is written to a fresh snapshot,
 * which starts an empty log, and the request is answered only once that
 * worked.  When the snapshot fails too, the server exits without answering.
 */
#include "logstore.h"

static int durable(int fd, enum point point) { return sync_by_the_book(fd, point); }

static int log_failed(void) {
  fprintf(stderr, "%s: writing the store to a fresh snapshot instead\n", server_name);
  return compact();
}

int main(int argc, char **argv) { return serve(argc, argv, log_start, log_change); }
