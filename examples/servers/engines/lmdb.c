/* lmdb.c -- kvlmdb: the judge's protocol over LMDB.
 *
 *   kvlmdb default|nosync|writemap MODE
 *
 * The first argument picks the environment's flags, the only thing that
 * differs between the three:
 *
 *   default   0: a commit writes its pages and syncs the data file before it
 *             returns
 *   nosync    MDB_NOSYNC: a commit writes its pages and does not sync
 *   writemap  MDB_WRITEMAP|MDB_MAPASYNC: pages are written in place through
 *             a shared writable mapping of the data file, and a commit asks
 *             only for an asynchronous flush
 *
 * All three keep what they acknowledged when the process is killed: a
 * committed page is in the kernel, written or mapped.
 *
 * The store is LMDB's unnamed database in kv-lmdb.mdb (and its lock file
 * kv-lmdb.mdb-lock) in the working directory, keyed by the 32-byte key
 * field as it comes on the wire, values kept as their 32-byte fields.  Each
 * S, D and C is one write transaction, and its response goes out only after
 * mdb_txn_commit has returned; a G reads in a read-only transaction.  In
 * plain mode the database is emptied when the server starts.  On any LMDB
 * error the server says so on standard error and exits without answering.
 *
 * Built when liblmdb-dev is installed (make deps installs it).
 */
#include <lmdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LEN 32
#define REQUEST (8 + 1 + 1 + 1 + LEN + 1 + LEN + 1)
#define RESPONSE (8 + 1 + 1 + 1 + LEN + 1)
#define MAP_SIZE (32UL << 20) /* room for far more than a run stores */

static MDB_env *env;
static MDB_dbi dbi;

/* Exits with what failed and LMDB's message unless rc is success. */
static void check(int rc, const char *what) {
  if (rc == MDB_SUCCESS) return;
  fprintf(stderr, "kvlmdb: %s: %s\n", what, mdb_strerror(rc));
  exit(1);
}

/* The value stored under key into out[32]; 1 when there was one. */
static int lookup(MDB_txn *txn, MDB_val *key, char *out) {
  MDB_val value;
  int rc = mdb_get(txn, dbi, key, &value);
  if (rc == MDB_NOTFOUND) return 0;
  check(rc, "mdb_get");
  if (value.mv_size == LEN) memcpy(out, value.mv_data, LEN);
  return 1;
}

/* Carries out one request; returns res and fills out[32]. */
static int apply(const char *line, char *out) {
  MDB_val key = {LEN, (void *)(line + 11)}, value = {LEN, (void *)(line + 44)};
  MDB_txn *txn;
  memset(out, '$', LEN);
  if (line[9] == 'G') {
    check(mdb_txn_begin(env, NULL, MDB_RDONLY, &txn), "mdb_txn_begin");
    int res = lookup(txn, &key, out);
    mdb_txn_abort(txn);
    return res;
  }
  check(mdb_txn_begin(env, NULL, 0, &txn), "mdb_txn_begin");
  int res = line[9] == 'C' ? 1 : lookup(txn, &key, out);
  switch (line[9]) {
  case 'S':
    check(mdb_put(txn, dbi, &key, &value, 0), "mdb_put");
    break;
  case 'D':
    if (res) check(mdb_del(txn, dbi, &key, NULL), "mdb_del");
    break;
  case 'C':
    check(mdb_drop(txn, dbi, 0), "mdb_drop");
    break;
  }
  check(mdb_txn_commit(txn), "mdb_txn_commit"); /* the engine's from here on */
  return res;
}

int main(int argc, char **argv) {
  const char *kind = argc == 3 ? argv[1] : "";
  unsigned flags;
  if (strcmp(kind, "default") == 0) {
    flags = 0;
  } else if (strcmp(kind, "nosync") == 0) {
    flags = MDB_NOSYNC;
  } else if (strcmp(kind, "writemap") == 0) {
    flags = MDB_WRITEMAP | MDB_MAPASYNC;
  } else {
    fprintf(stderr, "usage: kvlmdb default|nosync|writemap MODE\n");
    return 2;
  }
  int durable = atoi(argv[argc - 1]) != 0;
  char line[REQUEST], out[LEN], response[RESPONSE + 1];
  MDB_txn *txn;
  int dead;

  check(mdb_env_create(&env), "mdb_env_create");
  check(mdb_env_set_mapsize(env, MAP_SIZE), "mdb_env_set_mapsize");
  check(mdb_env_open(env, "kv-lmdb.mdb", MDB_NOSUBDIR | flags, 0644), "kv-lmdb.mdb");
  /* A killed server leaves its reader slot behind in the lock file. */
  check(mdb_reader_check(env, &dead), "mdb_reader_check");
  check(mdb_txn_begin(env, NULL, 0, &txn), "mdb_txn_begin");
  check(mdb_dbi_open(txn, NULL, 0, &dbi), "mdb_dbi_open");
  if (!durable) check(mdb_drop(txn, dbi, 0), "mdb_drop");
  check(mdb_txn_commit(txn), "mdb_txn_commit");

  while (fread(line, 1, REQUEST, stdin) == REQUEST) {
    int res = apply(line, out);
    snprintf(response, sizeof response, "%.8s %d %.32s\n", line, res, out);
    if (fwrite(response, 1, RESPONSE, stdout) != RESPONSE || fflush(stdout) != 0) {
      perror("kvlmdb: standard output");
      return 1;
    }
  }
  return 0;
}
