/* msync.c -- kvpower-msync: a log kept in a shared mapping, msync'ed.
 *
 *   kvpower-msync MODE
 *
 * kv-ox.dat is mapped MAP_SHARED, and each change is copied into the
 * mapping after the last line and msync(MS_SYNC)'ed (the pages that the
 * line touches) before its response goes out.  No write(2) ever reaches
 * the file.  The file's size is set with ftruncate and fsync'ed before the
 * mapping is used, starting at GROW_FROM bytes and doubled when a line
 * would not fit; the directory is fsync'ed once, after the open (the file
 * may be new).  Replay stops at the first line that is not whole: the
 * zeros after the last line, or a line that a kill or a power cut left
 * short.  It keeps what it acknowledged through a power cut, relaxed or
 * strict; when a step fails it exits without answering.
 */
#include <stdatomic.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "store.h"

#define GROW_FROM (64L << 10)

static int fd = -1;   /* kv-ox.dat */
static char *map;     /* all of it */
static long capacity; /* its size, synced */
static long end;      /* just past the last whole line */

/* Makes the file `size` bytes, on the disk, and maps all of it. */
static int resize(long size) {
  if (map && munmap(map, (size_t)capacity) != 0) return fail("munmap kv-ox.dat");
  map = NULL;
  if (ftruncate(fd, size) != 0 || fsync(fd) != 0) return fail("kv-ox.dat");
  map = mmap(NULL, (size_t)size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED) return fail("mmap kv-ox.dat");
  capacity = size;
  return 1;
}

static int start(void) {
  struct stat st;
  char out[LEN];
  fd = open("kv-ox.dat", O_RDWR | O_CREAT, 0644);
  if (fd < 0 || fstat(fd, &st) != 0) return fail("kv-ox.dat");
  if (!fsync_dir()) return fail("the directory of kv-ox.dat");
  if (!resize(st.st_size > 0 ? (long)st.st_size : GROW_FROM)) return 0;
  for (end = 0; end + REQUEST <= capacity && whole_line(map + end); end += REQUEST)
    apply(map + end, out);
  return 1;
}

static int change(const char *line) {
  static long page;
  if (!page) page = sysconf(_SC_PAGESIZE);
  if (end + REQUEST > capacity && !resize(2 * capacity)) return 0;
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
