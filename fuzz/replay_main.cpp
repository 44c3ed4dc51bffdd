// replay_main.cpp -- runs a fuzz target over the files of a corpus, without libFuzzer.
//
// replay_main PATH... — each PATH is a file or a folder of files.  Every
// input goes once through LLVMFuzzerTestOneInput, whose property checks
// abort on a fault; so the committed corpus is a regression test in the
// ordinary build.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Inputs run so far.
static unsigned long run_count;

static bool run_file(const std::string &path) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) {
    fprintf(stderr, "replay: %s: fopen: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  bool ok = !ferror(f);
  fclose(f);
  if (!ok) {
    fprintf(stderr, "replay: %s: fread failed\n", path.c_str());
    return false;
  }
  fprintf(stderr, "replay: %s\n", path.c_str());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  run_count++;
  return true;
}

static bool run_path(const std::string &path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    fprintf(stderr, "replay: %s: stat: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  if (!S_ISDIR(st.st_mode)) return run_file(path);
  DIR *dir = opendir(path.c_str());
  if (!dir) {
    fprintf(stderr, "replay: %s: opendir: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  std::vector<std::string> names;
  while (struct dirent *e = readdir(dir))
    if (e->d_name[0] != '.') names.push_back(e->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  bool ok = true;
  for (const std::string &name : names) ok = run_path(path + "/" + name) && ok;
  return ok;
}

int main(int argc, char **argv) {
  bool ok = argc > 1;
  for (int i = 1; i < argc; i++) ok = run_path(argv[i]) && ok;
  printf("replayed %lu inputs\n", run_count);
  // An empty corpus proves nothing: that counts as a failure too.
  return ok && run_count > 0 ? 0 : 1;
}
