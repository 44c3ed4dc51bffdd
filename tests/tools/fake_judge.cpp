// fake_judge.cpp -- stands in for the judge in kvsuite's tests.
//
//   fake_judge CASE.w CASE.a SERVER [ARGS...]
//
// Writes CASE.w to stdout as it is.  The first line of CASE.a says how to
// end: "exit N" or "signal N", optionally followed by " outlive" (leave a
// sleeping child behind that holds stderr open, as a server that outlives
// the judge would); the rest of CASE.a goes to stderr.  "flip" passes on the
// 1st, 3rd, ... run of the case and times out on the others, as a flaky
// server would (CASE.a.count keeps the count).  With FAKE_JUDGE_LOG
// set, appends one line to that file: the working directory, "fresh" or
// "stale" (whether kv-ox.dat was already there; it is created), the
// arguments, the pid of the child left behind, if any, and the
// KVPROOF_TIME_LIMIT it was given ("-" when none).  "hang" never ends
// ("hang outlive" also leaves the child).  "flop" times out on the 1st,
// 3rd, ... run and passes on the others.  "nest N" makes N folders, one
// inside the other, in its working directory, and then passes.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "test_util.h"

int main(int argc, char **argv) {
  if (argc < 4) return 99;
  std::string out = read_file(argv[1]), ans = read_file(argv[2]);
  size_t nl = ans.find('\n');
  std::string how = ans.substr(0, nl), err = nl == std::string::npos ? "" : ans.substr(nl + 1);
  char kind[16] = "";
  int number = 0;
  sscanf(how.c_str(), "%15s %d", kind, &number);

  if (how == "flip" || how == "flop") {
    std::string counter = std::string(argv[2]) + ".count";
    int runs = atoi(read_file(counter).c_str());
    write_file(counter, std::to_string(runs + 1));
    if (runs % 2 == (how == "flip" ? 1 : 0)) {
      fputs("Score: 0.000000\nTimeout\n", stdout);
      return 1;
    }
  }

  pid_t left = 0;
  if (how.find("outlive") != std::string::npos) {
    left = fork();
    if (left == 0) {
      sleep(1000);
      _exit(0);
    }
  }
  if (const char *log = getenv("FAKE_JUDGE_LOG")) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return 98;
    bool stale = access("kv-ox.dat", F_OK) == 0;
    FILE *d = fopen("kv-ox.dat", "w");
    if (d) fclose(d);
    FILE *f = fopen(log, "a");
    fprintf(f, "%s %s", cwd, stale ? "stale" : "fresh");
    for (int i = 1; i < argc; i++) fprintf(f, " %s", argv[i]);
    const char *limit = getenv("KVPROOF_TIME_LIMIT");
    fprintf(f, " pid=%d limit=%s\n", (int)left, limit ? limit : "-");
    fclose(f);
  }
  fwrite(out.data(), 1, out.size(), stdout);
  fflush(stdout);
  fwrite(err.data(), 1, err.size(), stderr);
  if (how.compare(0, 4, "hang") == 0)
    for (;;) pause();
  if (!strcmp(kind, "nest")) {
    for (int i = 0; i < number; i++)
      if (mkdir("d", 0755) < 0 || chdir("d") < 0) return 97;
    return 0;
  }
  if (!strcmp(kind, "signal")) {
    signal(number, SIG_DFL);
    raise(number);
  }
  return number;
}
