/* msync.c -- kvpower-msync: a log kept in a shared mapping, msync'ed.
 *
 *   kvpower-msync MODE
 *
 * kv-ox.dat is made CAPACITY bytes long (a sparse file), fsync'ed, and its
 * directory fsync'ed, once; then it is mapped MAP_SHARED and each change
 * is copied into the mapping after the last line, and msync(MS_SYNC)'ed
 * (the pages that the line touches) before its response goes out.  No
 * write(2) ever reaches the file.  Replay stops at the first line that is
 * not whole: the zeros after the last line, or a line that a kill or a power
 * cut left short.  It keeps what it acknowledged through a power cut,
 * relaxed or strict; on a failed msync, or a full file, it exits without
 * answering.
 */
#include <stdatomic.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "store.h"

#define CAPACITY (32L << 20) /* 435,000 lines */

static char *map; /* kv-ox.dat, all CAPACITY bytes of it */
static long end;  /* just past the last whole line */

static int start(void) {
  struct stat st;
  char out[LEN];
  int fd = open("kv-ox.dat", O_RDWR | O_CREAT, 0644);
  if (fd < 0 || fstat(fd, &st) != 0) return fail("kv-ox.dat");
  /* New, or cut back by a power cut before its size was synced: the full
   * size, on the disk before a line goes into the mapping. */
  if (st.st_size != CAPACITY && (ftruncate(fd, CAPACITY) != 0 || fsync(fd) != 0))
    return fail("kv-ox.dat");
  if (!fsync_dir()) return fail("the directory of kv-ox.dat");
  map = mmap(NULL, CAPACITY, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED) return fail("mmap kv-ox.dat");
  close(fd);
  for (end = 0; end + REQUEST <= CAPACITY && whole_line(map + end); end += REQUEST)
    apply(map + end, out);
  return 1;
}

static int change(const char *line) {
  static long page;
  if (!page) page = sysconf(_SC_PAGESIZE);
  if (end + REQUEST > CAPACITY) {
    errno = ENOSPC;
    return fail("kv-ox.dat");
  }
  char *at = map + end;
  memcpy(at, line, REQUEST - 1);
  /* The newline last, so that a line cut short by a kill is never whole. */
  atomic_signal_fence(memory_order_seq_cst);
  at[REQUEST - 1] = '\n';
  char *first = map + end / page * page; /* msync takes a page-aligned start */
  if (msync(first, (size_t)(at + REQUEST - first), MS_SYNC) != 0) return fail("msync kv-ox.dat");
  end += REQUEST;
  return 1;
}

int main(int argc, char **argv) { return serve(argc, argv, start, change); }
