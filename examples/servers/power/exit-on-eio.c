/* exit-on-eio.c -- kvpower-exit-on-eio: exits when the disk fails.
 *
 *   kvpower-exit-on-eio MODE
 *
 * kvpower-sync but for its errors: when a log line's write or fdatasync
 * fails, it exits at once, without answering the request (kvpower-sync
 * writes a fresh snapshot instead).  Nothing it acknowledged was covered by
 * the failed call, so it loses nothing: the request in flight is
 * indeterminate, and the next start replays what reached the disk.
 */
#include "logstore.h"

static int durable(int fd, enum point point) { return sync_by_the_book(fd, point); }

static int log_failed(void) { return 0; /* exit, unanswered */ }

int main(int argc, char **argv) { return serve(argc, argv, log_start, log_change); }
