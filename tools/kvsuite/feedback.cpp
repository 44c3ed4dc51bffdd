// feedback.cpp -- --feedback DIR: a folder per server to hand to its
// student.  Each holds README.md and index.html with every case's verdict,
// the judge's message and the explanation; the first failure, shrunk by
// kvshrink when it can be, as a case of its own; and the command that runs
// it again on the student's machine.
//
// A folder is written from that server's cells alone, so it names no other
// server.  Paths of the grader's machine are taken out of what is copied:
// the folder of cases becomes "cases/", the server's own command becomes
// the bare name of its program.  A secret case (--secret GLOB) shows its
// verdict only: no message, no explanation, no file, nothing shrunk.
#include "suite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string replace_all(std::string s, const std::string &from, const std::string &to) {
  if (from.empty()) return s;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// The text of a message or an explanation line as the student may see it:
// the grader's paths replaced, every byte printable.
std::string student_text(const FeedbackOptions &opt, const Server &server, const std::string &s) {
  std::string t = replace_all(s, opt.case_dir + "/", "cases/");
  t = replace_all(t, opt.case_dir, "cases");
  if (!server.argv.empty() && server.argv[0].find('/') != std::string::npos) {
    const std::string &program = server.argv[0];
    t = replace_all(t, program, "./" + program.substr(program.rfind('/') + 1));
  }
  std::string out;
  for (unsigned char c : t) {
    char esc[8];
    if ((c < 0x20 && c != '\n') || c == 0x7f) {
      snprintf(esc, sizeof esc, "\\x%02x", c);
      out += esc;
    } else {
      out += (char)c;
    }
  }
  return out;
}

std::string html_escape(const std::string &s) {
  std::string o;
  for (char c : s) {
    if (c == '&')
      o += "&amp;";
    else if (c == '<')
      o += "&lt;";
    else if (c == '>')
      o += "&gt;";
    else if (c == '"')
      o += "&quot;";
    else
      o += c;
  }
  return o;
}

// Markdown table cells: a | would end the cell, a line break the row.
std::string md_cell(const std::string &s) {
  std::string o;
  for (char c : s) {
    if (c == '|')
      o += "\\|";
    else if (c == '\n')
      o += ' ';
    else
      o += c;
  }
  return o;
}

// A Markdown code fence longer than any run of backquotes in the text.
std::string code_fence(const std::string &text) {
  size_t longest = 0, run = 0;
  for (char c : text) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return std::string(std::max<size_t>(3, longest + 1), '`');
}

// A word for a POSIX shell: quoted unless it is plainly safe.
std::string shell_word(const std::string &w) {
  if (!w.empty() && w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                        "0123456789_/.,:=+-@%") == std::string::npos)
    return w;
  std::string o = "'";
  for (char c : w) o += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return o + "'";
}

// A folder name for a server: its name, with what a file system would take
// as a path made plain.
std::string folder_name(const std::string &name, std::vector<std::string> *used) {
  std::string f = name.empty() ? "server" : name;
  for (char &c : f)
    if (c == '/') c = '_';
  if (f[0] == '.') f = "_" + f;
  std::string base = f;
  for (int k = 2; std::find(used->begin(), used->end(), f) != used->end(); k++)
    f = base + "-" + std::to_string(k);
  used->push_back(f);
  return f;
}

bool write_text(const std::string &path, const std::string &text, std::string *err) {
  FILE *f = fopen(path.c_str(), "w");
  if (!f) {
    *err = path + ": " + strerror(errno);
    return false;
  }
  fwrite(text.data(), 1, text.size(), f);
  if (fclose(f) != 0) {
    *err = path + ": " + strerror(errno);
    return false;
  }
  return true;
}

bool copy_file(const std::string &from, const std::string &to, std::string *err) {
  FILE *in = fopen(from.c_str(), "r");
  if (!in) {
    *err = from + ": " + strerror(errno);
    return false;
  }
  FILE *out = fopen(to.c_str(), "w");
  if (!out) {
    *err = to + ": " + strerror(errno);
    fclose(in);
    return false;
  }
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, in)) > 0) fwrite(buf, 1, n, out);
  bool bad = ferror(in);
  fclose(in);
  if (fclose(out) != 0 || bad) {
    *err = to + ": " + strerror(errno);
    return false;
  }
  return true;
}

// kvshrink on the first failure, bounded in time; its progress goes nowhere.
bool shrink(const FeedbackOptions &opt, const Server &server, const std::string &kase,
            const std::string &out) {
  std::vector<std::string> args = {opt.kvshrink, "--quiet", "--max-seconds",
                                   std::to_string(opt.shrink_seconds)};
  if (!opt.judge.empty()) {
    args.push_back("--judge");
    args.push_back(opt.judge);
  }
  if (opt.time_limit) {
    args.push_back("--time-limit");
    args.push_back(std::to_string(opt.time_limit));
  }
  args.push_back(opt.case_dir + "/" + kase);
  args.push_back("-o");
  args.push_back(out);
  args.push_back("--");
  args.insert(args.end(), opt.server_prefix.begin(), opt.server_prefix.end());
  args.insert(args.end(), server.argv.begin(), server.argv.end());
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  fflush(stdout);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  // 0: shrunk; 130 leaves the best case so far, as the budget running out does.
  struct stat st;
  return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 130) &&
         stat((out + ".w").c_str(), &st) == 0 && stat((out + ".a").c_str(), &st) == 0;
}

bool shrinkable(int verdict) {
  return verdict == CLASS_WRONG || verdict == CLASS_CRASH || verdict == CLASS_TIMEOUT;
}

} // namespace

bool secret_case(const FeedbackOptions &opt, const std::string &kase) {
  for (const std::string &g : opt.secret)
    if (fnmatch(g.c_str(), kase.c_str(), 0) == 0) return true;
  return false;
}

bool write_feedback(const FeedbackOptions &opt, const Board &b, std::string *err) {
  if (mkdir(opt.dir.c_str(), 0755) < 0 && errno != EEXIST) {
    *err = opt.dir + ": " + strerror(errno);
    return false;
  }
  std::vector<std::string> used;
  for (size_t s = 0; s < b.servers.size(); s++) {
    const Server &server = b.servers[s];
    std::string folder = opt.dir + "/" + folder_name(server.name, &used);
    if (mkdir(folder.c_str(), 0755) < 0 && errno != EEXIST) {
      *err = folder + ": " + strerror(errno);
      return false;
    }
    BoardRow row = board_row(b, s);
    std::string program = "./kvserver";
    if (!server.argv.empty()) {
      const std::string &p = server.argv[0];
      program = p.find('/') == std::string::npos ? p : "./" + p.substr(p.rfind('/') + 1);
    }
    // An absolute path among the words is of the grading machine: the
    // student's copy of that file is beside their server, by its name.
    std::string command = shell_word(program);
    for (size_t i = 1; i < server.argv.size(); i++) {
      std::string word = student_text(opt, server, server.argv[i]);
      if (word.size() > 1 && word[0] == '/' && word.back() != '/')
        word = "./" + word.substr(word.rfind('/') + 1);
      command += " " + shell_word(word);
    }

    std::string title = server.name.empty() ? "your server" : server.name;
    std::string md = "# Feedback: " + title + "\n\n";
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>"
                       "Feedback: " +
                       html_escape(title) +
                       "</title><style>body{font:14px/1.4 system-ui,sans-serif;margin:24px}"
                       "table{border-collapse:collapse}td,th{padding:3px 10px;border-bottom:1px "
                       "solid #e4e4ee;text-align:left}.pass{color:#18803a}.fail{color:#c62828}"
                       "pre{background:#f5f5fa;padding:8px;white-space:pre-wrap}</style></head>"
                       "<body>\n<h1>Feedback: " +
                       html_escape(title) + "</h1>\n";
    std::string summary = "Score " + score_text(row.score);
    if (b.points.given) summary += " of " + score_text(row.max_score);
    summary +=
        "; " + std::to_string(row.passed) + " of " + std::to_string(row.run) + " cases passed.";
    if (row.peak_kb >= 0)
      summary += " Peak memory " + memory_text(row.peak_kb) + " MB, CPU time " +
                 cpu_text(row.cpu_us) + " s.";
    md += summary + "\n\n| case | verdict | us/op | message |\n| --- | --- | --- | --- |\n";
    page += "<p>" + html_escape(summary) +
            "</p>\n<table><tr><th>case</th><th>verdict</th><th>us/op</th><th>message</th></tr>\n";
    std::string details_md, details_html;
    for (size_t c = 0; c < b.cases.size(); c++) {
      const Cell &cell = b.at(s, c);
      if (!cell.wanted) continue;
      const Outcome &o = cell.result;
      const std::string &kase = b.cases[c];
      bool secret = secret_case(opt, kase);
      std::string verdict = CLASS_NAME[o.verdict];
      std::string us = o.verdict == CLASS_PASS && !o.us_per_op.empty() ? o.us_per_op : "-";
      std::string msg = secret
                            ? (o.verdict == CLASS_PASS ? "" : "(a secret case: the verdict only)")
                            : student_text(opt, server, o.msg);
      md += "| " + md_cell(kase) + " | " + verdict + " | " + us + " | " + md_cell(msg) + " |\n";
      page += "<tr><td>" + html_escape(kase) + "</td><td class=\"" +
              (o.verdict == CLASS_PASS ? "pass" : "fail") + "\">" + verdict + "</td><td>" + us +
              "</td><td>" + html_escape(msg) + "</td></tr>\n";
      if (secret || o.explanation.empty()) continue;
      std::string text;
      for (const std::string &line : o.explanation) text += student_text(opt, server, line) + "\n";
      std::string fence = code_fence(text);
      details_md += "### " + kase + ": " + verdict + "\n\n" + fence + "\n" + text + fence + "\n\n";
      details_html += "<h3>" + html_escape(kase) + ": " + verdict + "</h3>\n<pre>" +
                      html_escape(text) + "</pre>\n";
    }
    page += "</table>\n";
    if (!details_md.empty()) {
      md += "\n## What went wrong\n\n" + details_md;
      page += "<h2>What went wrong</h2>\n" + details_html;
    }

    // The first failure, as a case the student can run.
    if (row.first_failure >= 0) {
      const std::string &kase = b.cases[(size_t)row.first_failure];
      const Outcome &o = b.at(s, (size_t)row.first_failure).result;
      std::string head = "## The first failure: " + kase + "\n\n";
      std::string body;
      const std::vector<std::string> *chaos = nullptr;
      for (const auto &c : opt.chaos)
        if (c.first == kase) chaos = &c.second;
      if (secret_case(opt, kase)) {
        body = "It is a secret case: its files are not given.\n";
      } else if (chaos && o.verdict == CLASS_WRONG) {
        std::string options;
        for (const std::string &w : *chaos) options += " " + shell_word(w);
        body = "A chaos case: kvchaos killed the server and found a violation (above).  In your "
               "repository, with kvproof built there, the same seed gives the same run:\n\n```\n"
               "kvproof/build/kvchaos" +
               options + " -- " + command + "\n```\n";
      } else if (!server.cannot_start.empty() || !shrinkable(o.verdict)) {
        body = "The case is " + kase + " (" + CLASS_NAME[o.verdict] +
               "): the message above says why.\n";
      } else {
        std::string dir = folder + "/case";
        mkdir(dir.c_str(), 0755);
        std::string small = kase + "-small";
        bool shrunk = opt.shrink && shrink(opt, server, kase, dir + "/" + small);
        std::string name = shrunk ? small : kase;
        if (!shrunk) {
          for (const char *ext : {".w", ".a"})
            if (!copy_file(opt.case_dir + "/" + kase + ext, dir + "/" + kase + ext, err))
              return false;
        }
        body =
            std::string(shrunk ? "kvshrink made it smaller, keeping the failure: "
                               : "The whole case: ") +
            "case/" + name + ".w and case/" + name + ".a.  Copy the case folder into your " +
            "repository, build your server and kvproof there, and run:\n\n```\n" +
            (opt.time_limit ? "KVPROOF_TIME_LIMIT=" + std::to_string(opt.time_limit) + " " : "") +
            "kvproof/build/judge case/" + name + ".w case/" + name + ".a " + command + "\n```\n";
      }
      md += "\n" + head + body;
      page += "<h2>The first failure: " + html_escape(kase) + "</h2>\n<pre>" + html_escape(body) +
              "</pre>\n";
    }
    page += "</body></html>\n";
    if (!write_text(folder + "/README.md", md, err) ||
        !write_text(folder + "/index.html", page, err))
      return false;
  }
  return true;
}
