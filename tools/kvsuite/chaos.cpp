// chaos.cpp -- NAME.chaos cases: kvchaos against the server, with the
// options the file holds, judged as pass, wrong (a violation) or error.
//
// The file holds kvchaos's options, one or more a line, split as the
// servers file splits a command; blank lines and # comments are skipped:
//   # durability under kills
//   --seed 9 --ops 2000 --kills 20
//   --kill-kinds moment=3,ack=3,syscall-response=3,syscall-any=1
// They go to kvchaos as they are, so options it learns later work here
// unchanged.  The ones that belong to kvsuite are refused: --json (kvsuite
// keeps its own), --quiet, --help, --version, and -- with a command.
#include "suite.h"

#include <cerrno>
#include <cstring>
#include <sys/wait.h>

static const size_t CHAOS_FILE_MAX = 64 * 1024;

std::string read_chaos_file(const std::string &path, std::vector<std::string> *args) {
  args->clear();
  FILE *f = fopen(path.c_str(), "r");
  if (!f) return path + ": " + strerror(errno);
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= CHAOS_FILE_MAX)
    text.append(buf, n);
  bool bad = ferror(f);
  fclose(f);
  if (bad) return path + ": " + strerror(errno);
  if (text.size() > CHAOS_FILE_MAX) return path + ": larger than 64 KiB";
  size_t at = 0;
  for (int line_no = 1; at < text.size(); line_no++) {
    size_t nl = text.find('\n', at);
    std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    at = nl == std::string::npos ? text.size() : nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<std::string> words;
    std::string why = split_command(line, &words);
    std::string where = path + ":" + std::to_string(line_no) + ": ";
    if (!why.empty()) return where + why;
    for (const std::string &w : words) {
      if (w == "--") return where + "'--' would start a server command; the board gives the server";
      for (const char *own : {"--json", "--quiet", "--help", "--version"})
        if (w == own || w.rfind(std::string(own) + "=", 0) == 0)
          return where + "'" + w + "' is kvsuite's to give, not the case's";
      args->push_back(w);
    }
  }
  if (args->size() > 200) return path + ": more than 200 words";
  return "";
}

// A line of kvchaos's output for a terminal and a report: bytes that are
// not printable as \xHH.
static std::string printable(const std::string &s) {
  std::string o;
  for (unsigned char c : s) {
    char esc[8];
    if (c < 0x20 || c >= 0x7f) {
      snprintf(esc, sizeof esc, "\\x%02x", c);
      o += esc;
    } else {
      o += (char)c;
    }
  }
  return o;
}

// kvchaos prints "kvchaos: pass: ..." or "kvchaos: VIOLATION (kind): ..."
// with indented lines after it, each kill on a line of its own.
void classify_chaos(int status, const std::string &out, const std::vector<std::string> &err,
                    Outcome *o) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < out.size()) {
    size_t nl = out.find('\n', at);
    lines.push_back(out.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
    at = nl == std::string::npos ? out.size() : nl + 1;
  }
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  size_t verdict_line = lines.size();
  for (size_t i = 0; i < lines.size(); i++)
    if (lines[i].rfind("kvchaos: pass", 0) == 0 || lines[i].rfind("kvchaos: VIOLATION", 0) == 0)
      verdict_line = i;
  o->verdict = CLASS_ERROR;
  o->explanation.clear();
  if (code == 0 && verdict_line < lines.size() &&
      lines[verdict_line].rfind("kvchaos: pass", 0) == 0) {
    o->verdict = CLASS_PASS;
    o->msg.clear();
    return;
  }
  if (code == 1 && verdict_line < lines.size()) {
    o->verdict = CLASS_WRONG;
    o->msg = lines[verdict_line].substr(strlen("kvchaos: "));
    // The evidence: the kill before the violation, then the lines that say
    // what was lost and when.
    for (size_t i = verdict_line; i-- > 0;)
      if (lines[i].rfind("kill ", 0) == 0) {
        o->explanation.push_back(printable(lines[i]));
        break;
      }
    for (size_t i = verdict_line + 1; i < lines.size(); i++) {
      if (lines[i].rfind("  ", 0) != 0) break;
      o->explanation.push_back(printable(lines[i].substr(2)));
    }
    return;
  }
  // kvchaos's own line says why; a usage line ("Try ...") follows it.
  std::string why;
  for (const std::string &line : err)
    if (why.empty() && line.rfind("kvchaos: ", 0) == 0) why = line.substr(strlen("kvchaos: "));
  if (why.empty() && !err.empty()) why = err.back();
  if (!why.empty())
    o->msg = "kvchaos could not run the case: " + printable(why);
  else if (WIFSIGNALED(status))
    o->msg = "kvchaos was ended by signal " + std::to_string(WTERMSIG(status));
  else
    o->msg = "kvchaos exited with status " + std::to_string(code) + " and no verdict";
}
