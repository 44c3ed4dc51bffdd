// explain.cpp -- turns a failed case's trace into a few lines that say what
// went wrong in terms of the workload and the bytes on the wire.
#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "judge_lib.h"
#include "messages.h"
#include "report.h"

namespace kvreport {

namespace {

std::string load(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *format, ...) {
  char buf[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

// A field without its filler: what the workload line said.
std::string token(const char *field) {
  size_t n = KV_LEN;
  while (n > 0 && field[n - 1] == KV_FILLER) n--;
  return std::string(field, n);
}

// One line of the workload, as the judge read it.
struct Step {
  long line = 0;          // workload line number, from 1
  long seq = -1;          // -1 for a restart
  char op = 0;            // S G D C, or K
  std::string key, value; // tokens without filler
  std::string key_field;  // the 32-byte field: the key's identity on the wire
};

// The workload's mode and its steps up to and including seq `until`.
struct Workload {
  bool ok = false;
  int mode = 0;
  std::vector<Step> steps;
};

Workload read_workload(const std::string &path, long until) {
  Workload w;
  std::string data = load(path);
  if (data.empty()) return w;
  InputSource in;
  input_from_memory(&in, data.data(), data.size());
  w.mode = read_mode(&in);
  long line = 1;
  const char *counted = data.data();
  long seq = 0;
  Operation op;
  for (;;) {
    const char *at = in.cur;
    line += std::count(counted, at, '\n');
    counted = at;
    read_operation(&in, &op);
    if (op.kind == OP_RESTART) {
      Step s;
      s.line = line;
      s.op = 'K';
      w.steps.push_back(s);
      continue;
    }
    if (op.kind != OP_REQUEST) break;
    Step s;
    s.line = line;
    s.seq = seq;
    s.op = op.op;
    s.key_field.assign(op.key, KV_LEN);
    if (op.op != 'C') s.key = token(op.key);
    if (op.op == 'S') s.value = token(op.value);
    w.steps.push_back(s);
    if (seq++ == until) break;
  }
  w.ok = true;
  return w;
}

const Step *step_of_seq(const Workload &w, long seq) {
  for (const Step &s : w.steps)
    if (s.seq == seq) return &s;
  return nullptr;
}

std::string describe(const Step &s) {
  if (s.op == 'K') return "K (restart)";
  if (s.op == 'C') return "C";
  if (s.op == 'S')
    return fmt("S %s %s", escape_bytes(s.key).c_str(), escape_bytes(s.value).c_str());
  return fmt("%c %s", s.op, escape_bytes(s.key).c_str());
}

std::string plural(size_t n, const char *one, const char *many) {
  return fmt("%zu %s", n, n == 1 ? one : many);
}

// The seq field read as a decimal number, when it is eight decimal digits.
bool decimal_seq(const std::string &record, unsigned long *value) {
  if (record.size() < 8) return false;
  *value = 0;
  for (int i = 0; i < 8; i++) {
    if (record[i] < '0' || record[i] > '9') return false;
    *value = *value * 10 + (unsigned long)(record[i] - '0');
  }
  return true;
}

const char *mode_words(int mode) { return mode != 0 ? "durable mode" : "plain mode"; }

// The expected answer of seq: res, flag and the expected value's bytes.
bool expected_answer(const std::string &path, long seq, int *res, int *flag, std::string *value) {
  std::string data = load(path);
  InputSource in;
  input_from_memory(&in, data.data(), data.size());
  for (long s = 0; s <= seq; s++) {
    if (read_answer_head(&in, res, flag) != ANSWER_OK) return false;
    char expected[KV_LEN + 1];
    value->clear();
    if (*flag != 0) {
      if (read_expected_value(&in, expected) != ANSWER_OK) return false;
      *value = std::string(expected, strnlen(expected, KV_LEN));
    }
  }
  return true;
}

// The 44-byte record of seq as received, if the framing saw it.
bool received_record(const Trace &t, long seq, ResponseRecord *out, std::string *raw) {
  size_t records = t.stream.size() / RESPONSE_LINE_LEN;
  for (size_t i = 0; i < records; i++) {
    ResponseRecord r;
    if (scan_response(t.stream.data() + i * RESPONSE_LINE_LEN, &r) && (long)r.seq == seq) {
      *out = r;
      *raw = t.stream.substr(i * RESPONSE_LINE_LEN, RESPONSE_LINE_LEN);
      return true;
    }
  }
  return false;
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// ---------------------------------------------------------------- wrong answers

void explain_wrong(const CaseFacts &facts, const Trace &t, std::vector<std::string> *out) {
  long seq = t.end.present ? (long)t.end.checked : -1;
  if (seq < 0) return;
  Workload w = read_workload(facts.workload, seq);
  const Step *now = step_of_seq(w, seq);
  if (!w.ok || !now) {
    out->push_back(fmt("seq %ld is not a request of the workload", seq));
    return;
  }
  out->push_back(fmt("seq %ld is workload line %ld: %s", seq, now->line, describe(*now).c_str()));
  int res = 0, flag = 0;
  std::string want;
  bool have_want = expected_answer(facts.answers, seq, &res, &flag, &want);
  ResponseRecord got;
  std::string raw;
  bool have_got = received_record(t, seq, &got, &raw);
  if (have_want && have_got) {
    std::string got_value = token(got.value);
    std::string got_words =
        got_value.empty() ? "no value (filler only)" : "value \"" + escape_bytes(got_value) + "\"";
    out->push_back(fmt("expected res %d%s%s%s, received res %d with %s", res,
                       flag ? " with a value beginning \"" : "",
                       flag ? escape_bytes(want).c_str() : "", flag ? "\"" : "", (int)got.res,
                       got_words.c_str()));
  }
  // The key's history: every op on it, every clear and restart, the last few.
  std::vector<const Step *> history;
  for (const Step &s : w.steps) {
    if (&s == now) break;
    if (s.op == 'K' || s.op == 'C' || s.key_field == now->key_field) history.push_back(&s);
  }
  // Restarts and clears before the key was first touched tell nothing.
  size_t first = 0;
  while (first < history.size() && (history[first]->op == 'K' || history[first]->op == 'C'))
    first++;
  if (history.size() - first > 6) first = history.size() - 6;
  while (first < history.size() && (history[first]->op == 'K' || history[first]->op == 'C'))
    first++;
  if (now->op != 'C') {
    if (first == history.size()) {
      out->push_back(
          fmt("key %s was not used before line %ld", escape_bytes(now->key).c_str(), now->line));
    } else {
      out->push_back(fmt("last operations on key %s (%s):", escape_bytes(now->key).c_str(),
                         mode_words(w.mode)));
      for (size_t i = first; i < history.size(); i++) {
        const Step &s = *history[i];
        if (s.op == 'K')
          out->push_back(fmt("  line %-7ld restart", s.line));
        else
          out->push_back(fmt("  line %-7ld seq %-7ld %s", s.line, s.seq, describe(s).c_str()));
      }
      out->push_back(fmt("  line %-7ld seq %-7ld %s  <- this request", now->line, seq,
                         describe(*now).c_str()));
    }
  }
  // The last change of the key, and the restarts after it.
  const Step *change = nullptr;
  const Step *last_set = nullptr;
  std::vector<const Step *> restarts_after;
  for (const Step *s : history) {
    if (s->op == 'K') {
      restarts_after.push_back(s);
    } else if (s->op == 'S' || s->op == 'D' || s->op == 'C') {
      change = s;
      if (s->op == 'S') last_set = s;
      restarts_after.clear();
    }
  }
  if (!have_want || !have_got || now->op == 'C') return;
  const Step *restart = restarts_after.empty() ? nullptr : restarts_after.back();
  bool got_found = got.res != 0, want_found = res != 0;
  if (want_found && !got_found && change && change->op == 'S') {
    if (restart)
      out->push_back(fmt("the value set at line %ld did not survive the restart at line %ld (%s): "
                         "line %ld found nothing",
                         change->line, restart->line, mode_words(w.mode), now->line));
    else
      out->push_back(
          fmt("the value set at line %ld was lost without a restart: line %ld found nothing",
              change->line, now->line));
  } else if (!want_found && got_found && change && change->op != 'S') {
    const char *what = change->op == 'D' ? "deleted" : "cleared";
    if (restart)
      out->push_back(fmt("the key %s at line %ld came back after the restart at line %ld (%s): "
                         "the %s was not kept",
                         what, change->line, restart->line, mode_words(w.mode),
                         change->op == 'D' ? "delete" : "clear"));
    else
      out->push_back(
          fmt("the key %s at line %ld is still there at line %ld", what, change->line, now->line));
  } else if (!want_found && got_found && restart && w.mode == 0) {
    out->push_back(fmt("in plain mode the store starts empty after the restart at line %ld, "
                       "but the server still had the key",
                       restart->line));
  } else if (got_found && flag) {
    // A value from an older S of this key, when one matches; else say that
    // no S of this key ever stored it.
    std::string got_value = token(got.value);
    const Step *older = nullptr;
    for (auto it = history.rbegin(); it != history.rend() && !older; ++it)
      if ((*it)->op == 'S' && *it != last_set && (*it)->value == got_value) older = *it;
    if (older && last_set) {
      bool restart_between = false;
      for (const Step *k : history)
        if (k->op == 'K' && k->line > last_set->line) restart_between = true;
      out->push_back(fmt(
          "the value received is the older one set at line %ld (seq %ld), not the one set at line "
          "%ld%s",
          older->line, older->seq, last_set->line,
          restart_between ? ": the newer value did not survive the restart" : ""));
    } else if (!older && !(last_set && last_set->value == got_value)) {
      out->push_back(fmt("no S of key %s before line %ld stored the value received",
                         escape_bytes(now->key).c_str(), now->line));
    }
  }
}

// ---------------------------------------------------------------- malformed bytes

// The bytes escaped, and under them which field each byte falls in.
void layout_lines(const std::string &bytes, std::vector<std::string> *out) {
  std::string shown, ruler;
  for (size_t i = 0; i < bytes.size(); i++) {
    std::string e = escape_bytes(bytes.substr(i, 1));
    char mark = i < 8               ? 's'
                : i == 8 || i == 10 ? '_'
                : i == 9            ? 'r'
                : i < 43            ? 'v'
                : i == 43           ? 'n'
                                    : '+';
    shown += e;
    ruler += std::string(e.size(), mark);
  }
  out->push_back("  received: \"" + shown + "\"");
  out->push_back("  layout:    " + ruler +
                 "   (s seq, r res, v value, n newline at byte 43, _ space, + past 44)");
}

// What is wrong with one line the server wrote, where a response was due.
// `line` runs to its first newline (kept) or to the end of what arrived.
std::string diagnose_line(const std::string &line) {
  bool has_nl = !line.empty() && line.back() == '\n';
  std::string body = has_nl ? line.substr(0, line.size() - 1) : line;
  bool cr = !body.empty() && body.back() == '\r';
  if (cr) body.pop_back();
  size_t h = 0;
  while (h < body.size() && is_hex(body[h])) h++;
  bool shaped = h > 0 && h < body.size() && body[h] == ' ' && h + 2 < body.size() + 1 &&
                h + 1 < body.size() &&
                ((body[h + 1] >= '0' && body[h + 1] <= '9') || body[h + 1] == '-');
  if (shaped) {
    size_t r = h + 1;
    while (r < body.size() && body[r] != ' ') r++;
    shaped = r < body.size() && r + 1 < body.size() && body.find(' ', r + 1) == std::string::npos;
  }
  if (!shaped)
    return fmt(
        "this is not a response at all but text (%zu bytes%s): a debug print on standard output? "
        "Write logs to standard error",
        line.size(), has_nl ? " with its newline" : "");
  std::vector<std::string> why;
  if (cr) why.push_back("CR before the newline: lines must end in \\n alone, not \\r\\n");
  if (h != 8) why.push_back(fmt("the seq has %zu digits, not 8: write it as %%08x", h));
  size_t value_at = body.rfind(' ') + 1;
  size_t value_len = body.size() - value_at;
  size_t res_len = value_at - 1 - (h + 1);
  if (res_len != 1) why.push_back(fmt("the res has %zu characters, not 1", res_len));
  if (value_len < (size_t)KV_LEN)
    why.push_back("the value is " + plural(value_len, "byte", "bytes") +
                  ": it must be padded with '$' to 32 bytes");
  else if (value_len > (size_t)KV_LEN)
    why.push_back(fmt("the value is %zu bytes, over 32", value_len));
  if (!has_nl) why.push_back("no newline arrived after it");
  std::string s = fmt("the line is %zu bytes long, not 44", line.size());
  if (line.size() == RESPONSE_LINE_LEN && has_nl) s = "the line is 44 bytes long";
  for (const std::string &w : why) s += "; " + w;
  return s;
}

// The line starting at `at` in the stream: up to its newline, at most 200 bytes.
std::string line_at(const std::string &stream, size_t at) {
  size_t nl = stream.find('\n', at);
  size_t end = nl == std::string::npos ? stream.size() : nl + 1;
  if (end - at > 200) end = at + 200;
  return stream.substr(at, end - at);
}

void explain_invalid(const Trace &t, const Framing &f, std::vector<std::string> *out) {
  if (f.bad_record < 0) {
    out->push_back("the trace shows no refused response");
    return;
  }
  size_t at = (size_t)f.bad_record * RESPONSE_LINE_LEN;
  std::string record = t.stream.substr(at, RESPONSE_LINE_LEN);
  out->push_back(fmt("response record %ld (stream bytes %zu..%zu), due: seq %u", f.bad_record, at,
                     at + RESPONSE_LINE_LEN - 1, f.due_at_fault));
  layout_lines(record, out);
  if (f.fault == REC_INVALID) {
    out->push_back("byte 43 is " + escape_bytes(record.substr(43, 1)) +
                   ", not a newline: " + diagnose_line(line_at(t.stream, at)));
    return;
  }
  ResponseRecord r;
  scan_response(record.data(), &r);
  uint32_t due = f.due_at_fault;
  if (f.fault == REC_DUPLICATE) {
    out->push_back(fmt("seq %u was answered twice", r.seq));
    return;
  }
  // Written in decimal: the digits read as a decimal number name a seq in the window.
  unsigned long as_decimal = 0;
  if (decimal_seq(record, &as_decimal) && as_decimal >= due && as_decimal < due + KV_WINDOW &&
      as_decimal != r.seq) {
    out->push_back(
        fmt("the seq \"%.8s\" is decimal: as hex it is %u; request %lu is \"%08lx\"; write the seq "
            "as %%08x",
            record.c_str(), r.seq, as_decimal, as_decimal));
    return;
  }
  if (r.seq < due) {
    std::string s =
        fmt("seq %u is below the next seq due (%u): it was answered already", r.seq, due);
    for (const Restart &k : t.restarts)
      if (k.next_seq <= due && r.seq == due - k.next_seq) {
        s += fmt("; the restart came at seq %u: the server counts seqs from 0 after it starts "
                 "instead of echoing the request's seq",
                 k.next_seq);
        break;
      }
    out->push_back(s);
  } else if (r.seq - due >= KV_WINDOW) {
    out->push_back(
        fmt("seq %u is %u or more past the next seq due (%u): no such request is outstanding",
            r.seq, KV_WINDOW, due));
  } else {
    out->push_back(
        fmt("seq %u was not sent yet (the next seq due is %u): no such request is outstanding",
            r.seq, due));
  }
}

// ---------------------------------------------------------------- timeouts and crashes

std::string ms(uint64_t ns) { return fmt("%.1f ms", (double)ns / 1e6); }

void explain_timeout(const CaseFacts &facts, const Trace &t, const Framing &f,
                     std::vector<std::string> *out) {
  const TraceEndState &e = t.end;
  uint64_t last_read = t.reads.empty() ? 0 : t.reads.back().t_ns;
  out->push_back(
      fmt("requests sent %u, answered %u; %zu bytes received, the last at %s; stopped at %s",
          e.sent, e.checked, t.stream.size(), t.reads.empty() ? "-" : ms(last_read).c_str(),
          ms(e.t_ns).c_str()));
  if (t.stream.empty()) {
    out->push_back("no response at all: the output is not flushed after each response, or the "
                   "server reads its "
                   "input in a way that blocks (waiting for more than one request, or for the end "
                   "of its input)");
    return;
  }
  if (!e.left.empty()) {
    out->push_back(
        fmt("%zu bytes wait in the judge's buffer, less than a 44-byte response:", e.left.size()));
    layout_lines(e.left, out);
    // Where the bad line began: the first line that was not 44 bytes.
    size_t at = f.records * RESPONSE_LINE_LEN;
    for (size_t pos = 0; pos < t.stream.size();) {
      size_t nl = t.stream.find('\n', pos);
      if (nl == std::string::npos) break;
      if (nl + 1 - pos != RESPONSE_LINE_LEN) {
        at = pos;
        break;
      }
      pos = nl + 1;
    }
    out->push_back(diagnose_line(line_at(t.stream, at)));
    return;
  }
  Workload w = read_workload(facts.workload, e.checked);
  const Step *s = step_of_seq(w, e.checked);
  // The missing response may have come with its seq in decimal: held for a
  // later seq, it never fills the gap.
  for (size_t i : f.waiting) {
    std::string record = t.stream.substr(i * RESPONSE_LINE_LEN, RESPONSE_LINE_LEN);
    unsigned long as_decimal = 0;
    ResponseRecord r;
    if (decimal_seq(record, &as_decimal) && as_decimal == e.checked &&
        scan_response(record.data(), &r) && r.seq != e.checked) {
      out->push_back(fmt(
          "the response to request %u came as \"%.8s\": the seq is decimal, and as hex it is %u, "
          "so the judge holds it for request %u and still waits for %u; write the seq as %%08x",
          e.checked, record.c_str(), r.seq, r.seq, e.checked));
      layout_lines(record, out);
      return;
    }
  }
  size_t later = 0;
  for (size_t q = e.checked + 1; q < f.arrival_ns.size(); q++)
    if (f.arrival_ns[q] != UINT64_MAX) later++;
  std::string where = s ? fmt(" (workload line %ld: %s)", s->line, describe(*s).c_str()) : "";
  if (later > 0)
    out->push_back(fmt("request %u%s was never answered, though %zu later ones were", e.checked,
                       where.c_str(), later));
  else
    out->push_back(
        fmt("responses stopped at seq %u%s: the server answered %u requests, then nothing more: a "
            "response held in an output buffer, or the server waits for input that does not come",
            e.checked, where.c_str(), e.checked));
}

void explain_crash(const CaseFacts &facts, const Trace *t, MessageKind kind,
                   std::vector<std::string> *out) {
  int status = 0, kb = 0;
  if (kind == KIND_CRASH && sscanf(facts.message.c_str(), MSG_CRASHED_STATUS, &status, &kb) == 2)
    out->push_back("the server ended: " + status_words(status));
  else if (kind == KIND_WRITE_PIPE)
    out->push_back("the server went away while the judge was writing a request to it");
  if (t && t->end.present) {
    const TraceEndState &e = t->end;
    // Its last answers may have come with the hang-up, unread by the judge:
    // the first seq it never answered is where it died.
    uint32_t answered = e.checked;
    std::string all = t->stream + e.unread;
    std::vector<char> seen(e.sent + 1, 0);
    for (size_t at = 0; at + RESPONSE_LINE_LEN <= all.size(); at += RESPONSE_LINE_LEN) {
      ResponseRecord r;
      if (scan_response(all.data() + at, &r) && r.seq < e.sent) seen[r.seq] = 1;
    }
    while (answered < e.sent && seen[answered]) answered++;
    Workload w = read_workload(facts.workload, answered);
    const Step *s = step_of_seq(w, answered);
    std::string where = s ? fmt(", workload line %ld: %s", s->line, describe(*s).c_str()) : "";
    if (e.sent > answered)
      out->push_back(fmt("it died at seq %u%s: %u requests answered, %u outstanding", answered,
                         where.c_str(), answered, e.sent - answered));
    else
      out->push_back(fmt("it died after answering all %u requests sent", answered));
  }
  if (!facts.stderr_tail.empty()) {
    out->push_back("its last lines on standard error:");
    for (const std::string &l : facts.stderr_tail) out->push_back("  " + escape_bytes(l));
  }
}

} // namespace

std::string escape_bytes(const std::string &bytes) {
  std::string s;
  for (unsigned char b : bytes) {
    if (b == '\r')
      s += "\\r";
    else if (b == '\n')
      s += "\\n";
    else if (b == '\t')
      s += "\\t";
    else if (b == 0)
      s += "\\0";
    else if (b == '\\')
      s += "\\\\";
    else if (b == '"')
      s += "\\\"";
    else if (b >= 0x20 && b < 0x7f)
      s += (char)b;
    else
      s += fmt("\\x%02x", b);
  }
  return s;
}

std::string status_words(int status) {
  if (WIFEXITED(status)) return fmt("exit status %d", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    const char *abbrev = sigabbrev_np(sig);
    std::string s = abbrev ? fmt("killed by SIG%s (%s)", abbrev, strsignal(sig))
                           : fmt("killed by signal %d", sig);
    if (WCOREDUMP(status)) s += ", core dumped";
    return s;
  }
  return fmt("wait status %d", status);
}

std::vector<std::string> explain(const CaseFacts &facts, const Trace *t,
                                 const std::string &trace_error) {
  std::vector<std::string> out;
  const MessageRule *rule = find_message_rule(facts.message.data(), facts.message.size());
  MessageKind kind = rule ? rule->kind : KIND_UNKNOWN;
  if (kind == KIND_CRASH || kind == KIND_WRITE_PIPE) {
    explain_crash(facts, t, kind, &out);
    return out;
  }
  if (kind != KIND_WRONG_RES && kind != KIND_WRONG_VALUE && kind != KIND_INVALID_RESPONSE &&
      kind != KIND_INVALID_SEQ && kind != KIND_DUPLICATE_SEQ && kind != KIND_TIMEOUT)
    return out;
  if (!t) {
    if (!trace_error.empty()) out.push_back("no explanation: " + trace_error);
    return out;
  }
  if (!t->end.present) {
    out.push_back("the trace ends early: the judge was stopped before it could finish it");
    return out;
  }
  Framing f = frame_responses(*t);
  if (kind == KIND_TIMEOUT)
    explain_timeout(facts, *t, f, &out);
  else if (kind == KIND_WRONG_RES || kind == KIND_WRONG_VALUE)
    explain_wrong(facts, *t, &out);
  else
    explain_invalid(*t, f, &out);
  return out;
}

} // namespace kvreport
