/* sqlite.c -- kvsqlite: the judge's protocol over SQLite in WAL mode.
 *
 *   kvsqlite full|normal|off MODE
 *
 * The first argument is SQLite's `synchronous` setting, the only thing that
 * differs between the three: with FULL a commit syncs the write-ahead log
 * before it returns; with NORMAL the log is synced only when it is
 * checkpointed into the database; with OFF never.  All three keep what
 * they acknowledged when the process is killed: a commit has handed its
 * pages to the kernel by the time it returns.
 *
 * The store is one table in kv-sqlite.db (and its -wal and -shm files) in
 * the working directory, keyed by the 32-byte key field as it comes on the
 * wire, values kept as their 32-byte fields.  Each S, D and C is one
 * transaction, and its response goes out only after COMMIT has returned; a
 * G reads outside a transaction.  In plain mode the table is emptied when
 * the server starts.  On any SQLite error the server says so on standard
 * error and exits without answering.
 *
 * Built when libsqlite3-dev is installed (make deps installs it).
 */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define LEN 32
#define REQUEST (8 + 1 + 1 + 1 + LEN + 1 + LEN + 1)
#define RESPONSE (8 + 1 + 1 + 1 + LEN + 1)

static sqlite3 *db;
static sqlite3_stmt *get, *put, *del, *clear, *begin, *commit;

/* Prints what failed with SQLite's message and exits: nothing is answered
 * that the database did not take. */
static void die(const char *what) {
  fprintf(stderr, "kvsqlite: %s: %s\n", what, db ? sqlite3_errmsg(db) : "out of memory");
  exit(1);
}

static void exec(const char *sql) {
  if (sqlite3_exec(db, sql, NULL, NULL, NULL) != SQLITE_OK) die(sql);
}

static sqlite3_stmt *prepare(const char *sql) {
  sqlite3_stmt *s;
  if (sqlite3_prepare_v2(db, sql, -1, &s, NULL) != SQLITE_OK) die(sql);
  return s;
}

/* Runs a statement that returns no row. */
static void step(sqlite3_stmt *s) {
  if (sqlite3_step(s) != SQLITE_DONE) die(sqlite3_sql(s));
  sqlite3_reset(s);
}

/* The value stored under key into out[32]; 1 when there was one. */
static int lookup(const char *key, char *out) {
  int found = 0;
  sqlite3_bind_blob(get, 1, key, LEN, SQLITE_STATIC);
  int rc = sqlite3_step(get);
  if (rc == SQLITE_ROW && sqlite3_column_bytes(get, 0) == LEN) {
    memcpy(out, sqlite3_column_blob(get, 0), LEN);
    found = 1;
  } else if (rc != SQLITE_DONE) {
    die("SELECT");
  }
  sqlite3_reset(get);
  return found;
}

/* Carries out one request; returns res and fills out[32]. */
static int apply(const char *line, char *out) {
  const char *key = line + 11, *value = line + 44;
  memset(out, '$', LEN);
  if (line[9] == 'G') return lookup(key, out);
  step(begin);
  int res = line[9] == 'C' ? 1 : lookup(key, out);
  switch (line[9]) {
  case 'S':
    sqlite3_bind_blob(put, 1, key, LEN, SQLITE_STATIC);
    sqlite3_bind_blob(put, 2, value, LEN, SQLITE_STATIC);
    step(put);
    break;
  case 'D':
    sqlite3_bind_blob(del, 1, key, LEN, SQLITE_STATIC);
    step(del);
    break;
  case 'C':
    step(clear);
    break;
  }
  step(commit); /* the change is the engine's from here on */
  return res;
}

int main(int argc, char **argv) {
  const char *sync = argc == 3 ? argv[1] : "";
  if (strcmp(sync, "full") != 0 && strcmp(sync, "normal") != 0 && strcmp(sync, "off") != 0) {
    fprintf(stderr, "usage: kvsqlite full|normal|off MODE\n");
    return 2;
  }
  int durable = atoi(argv[argc - 1]) != 0;
  char pragma[64], line[REQUEST], out[LEN], response[RESPONSE + 1];

  if (sqlite3_open("kv-sqlite.db", &db) != SQLITE_OK) die("kv-sqlite.db");
  sqlite3_busy_timeout(db, 2000);
  exec("PRAGMA journal_mode=WAL");
  snprintf(pragma, sizeof pragma, "PRAGMA synchronous=%s", sync);
  exec(pragma);
  exec("CREATE TABLE IF NOT EXISTS kv(k BLOB PRIMARY KEY, v BLOB NOT NULL) WITHOUT ROWID");
  if (!durable) exec("DELETE FROM kv");
  get = prepare("SELECT v FROM kv WHERE k = ?1");
  put = prepare("INSERT OR REPLACE INTO kv(k, v) VALUES(?1, ?2)");
  del = prepare("DELETE FROM kv WHERE k = ?1");
  clear = prepare("DELETE FROM kv");
  begin = prepare("BEGIN IMMEDIATE");
  commit = prepare("COMMIT");

  while (fread(line, 1, REQUEST, stdin) == REQUEST) {
    int res = apply(line, out);
    snprintf(response, sizeof response, "%.8s %d %.32s\n", line, res, out);
    if (fwrite(response, 1, RESPONSE, stdout) != RESPONSE || fflush(stdout) != 0) {
      perror("kvsqlite: standard output");
      return 1;
    }
  }
  return 0;
}
