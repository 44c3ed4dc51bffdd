/* eio_shim.c -- a preloaded library that makes one fdatasync of a server
 * fail with EIO, as a failing disk would: call number KV_EIO_AT of the
 * process (counted from 1) returns -1 without syncing anything. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

int fdatasync(int fd) {
  static int calls;
  static int (*real)(int);
  const char *at = getenv("KV_EIO_AT");
  if (at && ++calls == atoi(at)) {
    errno = EIO;
    return -1;
  }
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  return real(fd);
}
