// servers.cpp -- server commands: the --servers file, its word splitting, and
// the check, before any case runs, that a command can be started at all.
#include "suite.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Turns command lines into argument vectors and finds out, without running anything, whether the
// programs they name can be started. Reading goes line by line: the name is cut at the first tab,
// the rest is split into words, and the first word is made absolute before the server is appended.
// The start check is a recursion: start_problem finds the file, check_file tests what kind of file
// it is, and check_interpreter follows a #! line back into either of them. Parsers and checks
// return a string that is empty on success and otherwise says why.
static const size_t SERVER_NAME_MAX = 64;    // bytes of a board row's name
static const size_t SERVERS_LINE_MAX = 8192; // bytes of one line of the file
static const int MAX_SERVERS = 4096;
static const int MAX_WORDS = 1000; // the judge's argv has room for the rest

// Walks the line once with one word under construction. in_word tells an empty word from no word,
// so a '' b gives three words, the middle one empty. Quoted and bare pieces that touch are joined:
// a'b c'd is the single word ab cd. After an error, words may already hold those that came before
// the fault.
std::string split_command(const std::string &line, std::vector<std::string> *words) {
  words->clear();
  std::string word;
  bool in_word = false;
  size_t i = 0, n = line.size();
  while (i < n) {
    char c = line[i];
    if (c == ' ' || c == '\t') {
      if (in_word) words->push_back(word);
      word.clear();
      in_word = false;
      i++;
    } else if (c == '\'') {
      size_t end = line.find('\'', i + 1);
      if (end == std::string::npos) return "a ' quote is not closed";
      word.append(line, i + 1, end - i - 1);
      in_word = true;
      i = end + 1;
    } else if (c == '"') {
      in_word = true;
      for (i++;; i++) {
        if (i >= n) return "a \" quote is not closed";
        char d = line[i];
        if (d == '"') break;
        // Before a byte such as n the backslash is kept, so "\n" yields two bytes, a backslash and
        // an n.
        if (d == '\\' && i + 1 < n && strchr("\"\\$`", line[i + 1])) {
          word += line[++i];
        } else if (d == '$' || d == '`') {
          return std::string("'") + d +
                 "' inside \"...\" needs a shell; kvsuite runs the command without one "
                 "(write \\" +
                 d + " for the byte itself)";
        } else {
          word += d;
        }
      }
      // The loop left i on the closing quote; this steps over it.
      i++;
    } else if (c == '\\') {
      if (i + 1 >= n) return "a backslash ends the line";
      word += line[i + 1];
      in_word = true;
      i += 2;
    } else if (c == '#' && !in_word) {
      // A # inside a word does not get here: a#b stays one word.
      break; // a comment, as in a shell
    } else if (strchr("|&;<>()$`*?[", c) || (c == '~' && !in_word)) {
      return std::string("'") + c +
             "' needs a shell; kvsuite runs the command without one (quote it for the "
             "byte itself)";
    } else {
      word += c;
      in_word = true;
      i++;
    }
  }
  if (in_word) words->push_back(word);
  if (words->empty()) return "no command";
  // The text spells the number out, so it has to change together with MAX_WORDS.
  if (words->size() > (size_t)MAX_WORDS) return "more than 1000 words";
  return "";
}

// Changes only a relative path that holds a slash: in the directory /srv, bin/kv becomes
// /srv/bin/kv. It has to run while the process is still in the directory the path was written for.
// If getcwd fails, the path comes back as it was, still relative.
std::string absolute_command(const std::string &path) {
  if (path.find('/') == std::string::npos || path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// Appends to *servers and stops at the first fault, so the entries read before it stay in the
// vector. Entries the caller had put there count too, both in the check for duplicate names and
// toward MAX_SERVERS.
std::string read_servers_file(const char *path, std::vector<Server> *servers) {
  FILE *f = fopen(path, "r");
  if (!f) return std::string(path) + ": " + strerror(errno);
  std::string why;
  char buf[SERVERS_LINE_MAX + 2];
  int line_no = 0;
  while (why.empty() && fgets(buf, sizeof buf, f)) {
    line_no++;
    std::string where = std::string(path) + ":" + std::to_string(line_no) + ": ";
    size_t n = strlen(buf);
    // n counts the newline, so a line has room for 8191 bytes before it, or 8192 when it is the
    // last and has none. fgets can store one byte more than the limit, which is how an overlong
    // line shows itself instead of being read as two.
    if (n > SERVERS_LINE_MAX || (n == sizeof buf - 1 && buf[n - 1] != '\n')) {
      why = where + "line longer than " + std::to_string(SERVERS_LINE_MAX) + " bytes";
      break;
    }
    std::string line(buf, n);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    // Without this, a file with CRLF line endings would carry the carriage return into the last
    // word of each command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Editors that save "UTF-8 with BOM" put one before the first name.
    if (line_no == 1 && line.compare(0, 3, "\xef\xbb\xbf") == 0) line.erase(0, 3);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    // Only the first tab ends the name; later ones are blanks between words. A line that starts
    // with a tab has an empty name and is refused below.
    size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      why = where + "expected NAME, a tab, then the command";
      break;
    }
    Server s;
    s.name = line.substr(0, tab);
    if (s.name.empty() || s.name.size() > SERVER_NAME_MAX || !clean_utf8(s.name) ||
        s.name.find_first_of(" \\") != std::string::npos) {
      why = where + "a name is 1 to " + std::to_string(SERVER_NAME_MAX) +
            " bytes of UTF-8 without spaces, backslashes or control characters";
      break;
    }
    for (const Server &o : *servers)
      if (o.name == s.name) why = where + "the name '" + s.name + "' is given twice";
    if (!why.empty()) break;
    std::string split = split_command(line.substr(tab + 1), &s.argv);
    if (!split.empty()) {
      why = where + split;
      break;
    }
    // argv[0] exists here, because split_command reports an empty word list as an error.
    s.argv[0] = absolute_command(s.argv[0]);
    if ((int)servers->size() == MAX_SERVERS) {
      why = where + "more than " + std::to_string(MAX_SERVERS) + " servers";
      break;
    }
    servers->push_back(s);
  }
  // fgets returns null both at the end of the file and on a read error; ferror tells them apart,
  // and has to be asked before fclose.
  if (why.empty() && ferror(f)) why = std::string(path) + ": " + strerror(errno);
  fclose(f);
  if (why.empty() && servers->empty()) why = std::string(path) + ": no server in it";
  return why;
}

// ---------------------------------------------------------------- start-up check

static std::string check_file(const std::string &path, int depth);

// The #! line of a script, or an ELF file's: what the kernel will run.
static std::string check_interpreter(const std::string &path, int depth) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ""; // executable but unreadable: exec may still work
  char head[256];
  ssize_t n = read(fd, head, sizeof head);
  close(fd);
  // This also covers a failed read (-1), so the cast of n below is of a positive number. An ELF
  // file leaves here too, since it does not begin with #!.
  if (n < 2 || head[0] != '#' || head[1] != '!') return "";
  size_t i = 2, len = (size_t)n;
  while (i < len && (head[i] == ' ' || head[i] == '\t')) i++;
  size_t start = i;
  while (i < len && head[i] != ' ' && head[i] != '\t' && head[i] != '\n') i++;
  if (i == len && len == sizeof head)
    return "its #! line is longer than the kernel reads (255 bytes)";
  // In a file shorter than the buffer, the path may end with the file itself. Only a path that
  // runs to the end of a full buffer counts as cut off.
  std::string interp(head + start, i - start);
  if (interp.empty()) return "its #! line names no interpreter";
  if (interp.back() == '\r')
    return "its #! line ends in a carriage return (DOS line endings): the interpreter '" +
           interp.substr(0, interp.size() - 1) + "\\r' does not exist";
  if (interp[0] != '/')
    return "its #! interpreter '" + interp +
           "' is a relative path, and the server runs in a fresh directory";
  // Counting starts at 0, so files at depths 0 to 3 may name an interpreter, and one at depth 4
  // may not. This also ends the descent for a script that names itself as its interpreter.
  if (depth >= 4) return "its #! interpreters nest too deeply";
  std::string why = check_file(interp, depth + 1);
  if (!why.empty()) return "its #! interpreter " + interp + ": " + why;
  // #!/usr/bin/env NAME looks NAME up on PATH when it starts.
  size_t slash = interp.rfind('/');
  if (interp.compare(slash + 1, std::string::npos, "env") == 0) {
    while (i < len && (head[i] == ' ' || head[i] == '\t')) i++;
    // The scan goes on where the interpreter's path ended: for #!/usr/bin/env python3 it yields
    // python3.
    size_t s = i;
    while (i < len && head[i] != ' ' && head[i] != '\t' && head[i] != '\n') i++;
    std::string name(head + s, i - s);
    if (!name.empty() && name.back() == '\r')
      return "its #! line ends in a carriage return (DOS line endings): env looks for '" +
             name.substr(0, name.size() - 1) + "\\r'";
    // An option or a NAME=value word is not the program env will start, so it is not looked up.
    if (!name.empty() && name[0] != '-' && name.find('=') == std::string::npos) {
      std::string w = start_problem(name);
      if (!w.empty()) return "its #! line runs env " + name + ": " + w;
    }
  }
  return "";
}

static std::string check_file(const std::string &path, int depth) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    // Kept because lstat may overwrite errno. stat follows links and lstat does not, so ENOENT
    // from the first and success from the second mean a dangling link.
    int e = errno;
    struct stat lst;
    if (e == ENOENT && lstat(path.c_str(), &lst) == 0)
      return "a symbolic link to a file that does not exist";
    return e == ENOENT ? "no such file" : strerror(e);
  }
  // Comes before the access test, since directories usually carry execute bits and would pass it.
  if (S_ISDIR(st.st_mode)) return "a directory, not a program";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (access(path.c_str(), X_OK) != 0) {
    char mode[64];
    snprintf(mode, sizeof mode, "not executable (mode %04o; chmod +x it)",
             (unsigned)(st.st_mode & 07777));
    return mode;
  }
  return check_interpreter(path, depth);
}

std::string start_problem(const std::string &argv0) {
  if (argv0.empty()) return "the command is empty";
  if (argv0.find('/') != std::string::npos) {
    std::string why = check_file(argv0, 0);
    return why.empty() ? "" : argv0 + ": " + why;
  }
  // As execvp searches: PATH, or the C library's default when it is unset.
  const char *path = getenv("PATH");
  std::string dirs = path ? path : "/bin:/usr/bin";
  std::string first_problem;
  // With <=, an empty entry after a last colon still gets its turn, and the step past the final
  // end stops the loop. For "/bin:/usr/bin", 13 bytes long, at takes the values 0, 5 and 14.
  for (size_t at = 0; at <= dirs.size();) {
    size_t colon = dirs.find(':', at);
    if (colon == std::string::npos) colon = dirs.size();
    std::string dir = dirs.substr(at, colon - at);
    at = colon + 1;
    // An empty entry is the working directory: a fresh one, with nothing in it.
    if (dir.empty()) continue;
    std::string full = dir + "/" + argv0;
    struct stat st;
    if (stat(full.c_str(), &st) != 0) continue;
    std::string why = check_file(full, 0);
    if (why.empty()) return "";
    // A file that is found but cannot run does not end the search, because a later directory may
    // hold one that can. The first such find is kept for the message.
    if (first_problem.empty()) first_problem = argv0 + ": found on PATH as " + full + ": " + why;
  }
  if (!first_problem.empty()) return first_problem;
  return argv0 + ": not found on PATH (" + dirs + ")";
}
