// explain.cpp -- turns a failed case's trace into a few lines that say what
// went wrong in terms of the workload and the bytes on the wire.
#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "../common/escape.h"
#include "judge_lib.h"
#include "messages.h"
#include "report.h"

namespace kvreport {

namespace {

// Rebuilds from the workload, the answer file and the recorded byte stream what a failed case was
// doing, and words it as lines of text. explain picks a branch by the kind of the judge's message:
// wrong answers are traced through the key's history, refused or incomplete responses are compared
// with the 44-byte layout by diagnose_response, and timeouts and crashes are placed at the first
// request without an answer. The helpers up front load files, look up a request by its seq and cut
// the stream into records. Nothing is kept between calls; each branch appends to the caller's list
// in reading order.
std::string load(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *format, ...) {
  // Text past 1023 bytes is cut without notice, so pieces that may be long, such as whole lines of
  // a response, are joined with + instead.
  char buf[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

// A field without its filler: what the workload line said.
std::string token(const char *field) {
  // The length comes from KV_LEN, not from a terminator, and only filler at the end is dropped. A
  // field that is all filler gives the empty string.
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
  // Says only that the file had content. The steps may still stop before the seq asked for, so
  // callers also check what step_of_seq returns.
  bool ok = false;
  int mode = 0;
  std::vector<Step> steps;
};

// Replays the workload through the judge's own reader, so that the steps are those the judge saw.
// Requests are numbered from 0 and a restart takes no number. With until = 3 the steps hold seqs 0
// to 3 and every restart before seq 3; reading ends sooner at anything that is neither a request
// nor a restart.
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
    // Adds the newlines passed since the previous cursor position, so the text is scanned only
    // once. The position has to be taken before read_operation moves the cursor.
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
    // Compares the seq of the step just stored and then moves on, so the step for until itself is
    // included.
    if (seq++ == until) break;
  }
  w.ok = true;
  return w;
}

// The pointer leads into w.steps and holds only as long as w is alive and unchanged. Restarts
// carry seq -1, so a search for a real seq passes over them.
const Step *step_of_seq(const Workload &w, long seq) {
  for (const Step &s : w.steps)
    if (s.seq == seq) return &s;
  return nullptr;
}

// A key or value as the workload line has it, or in quotes with C escapes
// when it holds a byte that would need one.
std::string word(const std::string &t) {
  // A space is plain text, but it would blur where the key ends and the value begins, so it forces
  // quotes as well.
  bool plain = plain_text(t) && t.find_first_of("\"\\ ") == std::string::npos;
  return plain ? t : c_escape_quoted(t);
}

std::string describe(const Step &s) {
  if (s.op == 'K') return "K (restart)";
  if (s.op == 'C') return "C";
  if (s.op == 'S') return fmt("S %s %s", word(s.key).c_str(), word(s.value).c_str());
  return fmt("%c %s", s.op, word(s.key).c_str());
}

// The seq field read as a decimal number, when it is eight decimal digits.
bool decimal_seq(const std::string &record, unsigned long *value) {
  if (record.size() < 8) return false;
  *value = 0;
  // "00000012" gives 12 here, while the same digits read as hex are 18; callers use that
  // difference to spot a seq written in decimal. On false, *value may hold a partial number.
  for (int i = 0; i < 8; i++) {
    if (record[i] < '0' || record[i] > '9') return false;
    *value = *value * 10 + (unsigned long)(record[i] - '0');
  }
  return true;
}

const char *mode_words(int mode) { return mode != 0 ? "durable mode" : "plain mode"; }

// The expected answer of seq: res, flag and the expected value's bytes.
bool expected_answer(const std::string &path, long seq, int *res, int *flag, std::string *value) {
  // An answer has a value only when its flag is set, so the position of a given seq cannot be
  // computed: all answers from 0 on are read, and the last one read stays in the outputs. On
  // false, the outputs may hold parts of an earlier answer.
  std::string data = load(path);
  InputSource in;
  input_from_memory(&in, data.data(), data.size());
  for (long s = 0; s <= seq; s++) {
    if (read_answer_head(&in, res, flag) != ANSWER_OK) return false;
    char expected[KV_LEN + 1];
    // Cleared for each answer, so that one without a value does not keep the value of the answer
    // before it.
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
  // The division drops an incomplete record at the end: 120 bytes give two records and leave 32
  // bytes aside. The first record with the wanted seq wins.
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
  // The request in question is the one at the judge's count of checked answers. Without an end
  // state in the trace there is no such count, and nothing is said.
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
    // The expected value is introduced as a beginning, while the received one is shown whole, less
    // its filler.
    out->push_back(fmt("expected res %d%s%s%s, received res %d with %s", res,
                       flag ? " with a value beginning \"" : "",
                       flag ? escape_bytes(want).c_str() : "", flag ? "\"" : "", (int)got.res,
                       got_words.c_str()));
  }
  // The key's history: every op on it, every clear and restart, the last few.
  std::vector<const Step *> history;
  // Comparing addresses works because now points into w.steps. Keys are matched by their full
  // fields, and clears and restarts are taken whatever the key, since they affect every key.
  for (const Step &s : w.steps) {
    if (&s == now) break;
    if (s.op == 'K' || s.op == 'C' || s.key_field == now->key_field) history.push_back(&s);
  }
  // Restarts and clears before the key was first touched tell nothing.
  size_t first = 0;
  while (first < history.size() && (history[first]->op == 'K' || history[first]->op == 'C'))
    first++;
  // Keeps at most the last six entries. With 10 entries and first at 1, nine remain, so first
  // moves to 4. The cut may land on a restart or clear, which is why the skipping is repeated
  // below.
  if (history.size() - first > 6) first = history.size() - 6;
  while (first < history.size() && (history[first]->op == 'K' || history[first]->op == 'C'))
    first++;
  if (now->op != 'C') {
    if (first == history.size()) {
      out->push_back(fmt("key %s was not used before line %ld", word(now->key).c_str(), now->line));
    } else {
      out->push_back(
          fmt("last operations on key %s (%s):", word(now->key).c_str(), mode_words(w.mode)));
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
  // The conclusions below need both answers to compare, and a key, which a clear does not have.
  if (!have_want || !have_got || now->op == 'C') return;
  const Step *restart = restarts_after.empty() ? nullptr : restarts_after.back();
  // A res other than 0 is read as found. The branches below are tried in order: a set value that
  // is gone, a removed key that is back, a key kept over a restart in plain mode, and last a
  // different value.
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
    // Here the last change was a set, or there was none, because a delete or clear was taken by
    // the branch above.
    out->push_back(fmt("in plain mode the store starts empty after the restart at line %ld, "
                       "but the server still had the key",
                       restart->line));
  } else if (got_found && flag) {
    // A value from an older S of this key, when one matches; else say that
    // no S of this key ever stored it.
    std::string got_value = token(got.value);
    // Searched from the newest set back, leaving out the latest one, so that the nearest earlier
    // set with the received value is named.
    const Step *older = nullptr;
    for (auto it = history.rbegin(); it != history.rend() && !older; ++it)
      if ((*it)->op == 'S' && *it != last_set && (*it)->value == got_value) older = *it;
    if (older && last_set) {
      // The history ends before the current request, so a restart after the latest set lies
      // between that set and this answer.
      bool restart_between = false;
      for (const Step *k : history)
        if (k->op == 'K' && k->line > last_set->line) restart_between = true;
      out->push_back(fmt(
          "the value received is the older one set at line %ld (seq %ld), not the one set at line "
          "%ld%s",
          older->line, older->seq, last_set->line,
          restart_between ? ": the newer value did not survive the restart" : ""));
    } else if (!older && !(last_set && last_set->value == got_value)) {
      // When the received value equals the latest one set, the fault is not in where the value
      // came from, and no line is added.
      out->push_back(fmt("no S of key %s before line %ld stored the value received",
                         word(now->key).c_str(), now->line));
    }
  }
}

// ---------------------------------------------------------------- malformed bytes

// The bytes escaped, and under them which field each byte falls in.
void layout_lines(const std::string &bytes, std::vector<std::string> *out) {
  std::string shown, ruler;
  for (size_t i = 0; i < bytes.size(); i++) {
    // Each byte is escaped on its own so that its width is known: a byte shown as \n takes two
    // columns, and its mark is written twice to keep the ruler in step. The positions 8, 9, 10 and
    // 43 are written out here and have to agree with the RESPONSE offsets.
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
  // Both prefixes are 13 characters wide, the opening quote included, so the marks stand under the
  // bytes they describe.
  out->push_back("  received: \"" + shown + "\"");
  out->push_back("  layout:    " + ruler +
                 "   (s seq, r res, v value, n newline at byte 43, _ space, + past 44)");
}

// ---------------------------------------------------------------- one response, field by field

bool judge_space(unsigned char c) {
  // A fixed list, so the result does not depend on the locale as isspace would.
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The fields of a ResponseLine, in order.  A token field is a run of bytes of
// its alphabet; a separator is one exact byte.
struct Field {
  const char *name;   // as a message names it
  size_t offset, len; // where the layout puts it
  char sep;           // the byte of a separator; 0 for a token field
  // Wording for messages only; the test itself is in_alphabet, and the two have to agree.
  const char *alphabet;
};

// Token fields stand at even indexes, each followed by its separator. The walk in
// diagnose_response relies on this when it looks at FIELDS[i + 1], and the table has to end with a
// separator for that to stay in range.
const Field FIELDS[] = {
    {"seq", RESPONSE_SEQ_OFFSET, 8, 0, "hex digits"},
    {"space after the seq", RESPONSE_RES_OFFSET - 1, 1, ' ', nullptr},
    {"res", RESPONSE_RES_OFFSET, 1, 0, "a decimal digit"},
    {"space after the res", RESPONSE_VALUE_OFFSET - 1, 1, ' ', nullptr},
    {"value", RESPONSE_VALUE_OFFSET, KV_LEN, 0, "bytes that are not white space or zero"},
    {"newline", RESPONSE_LINE_LEN - 1, 1, '\n', nullptr},
};
// Indexes into FIELDS; they have to follow any change in the order of that table.
const int SEQ = 0, RES = 2, VALUE = 4, NEWLINE = 5;

bool in_alphabet(int field, unsigned char c) {
  if (field == SEQ) return is_hex((char)c);
  if (field == RES) return c >= '0' && c <= '9';
  // Bytes over 0x7f are accepted in a value; only zero and white space end it.
  return c != 0 && !judge_space(c);
}

std::string bytes_words(size_t n) { return n == 1 ? "1 byte" : fmt("%zu bytes", n); }

std::string where(const Field &f) {
  return f.len == 1 ? fmt("byte %zu", f.offset)
                    : fmt("bytes %zu..%zu", f.offset, f.offset + f.len - 1);
}

// A line that reads as words: a run of three letters and a space.
bool looks_like_text(const std::string &line) {
  size_t letters = 0;
  bool word = false;
  for (unsigned char c : line) {
    // Setting bit 0x20 folds capitals onto small letters, so both cases pass one range test; any
    // other byte restarts the count.
    letters = ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? letters + 1 : 0;
    word = word || letters >= 3;
  }
  return word && line.find(' ') != std::string::npos;
}

} // namespace

// Reports the first departure from the layout: the fault in words, the expected and received
// lines, a caret under the faulty byte, and then likely causes. Later faults are not listed, since
// one field of the wrong length shifts all that follow. want supplies the fields from the fault
// on.
std::vector<std::string> diagnose_response(const std::string &line, const ExpectedResponse &want) {
  std::vector<std::string> out;
  // Walk the layout: every field up to the first that departs from it.
  size_t at = 0;
  // Stays -1 while all fields fit. A field is passed only at its exact length, so at equals the
  // field's offset whenever a new one begins.
  int bad = -1;
  size_t fault_at = 0; // the byte the fault is shown at
  std::string what;    // the fault in words
  enum { MISSING, SHORT, LONG, ALPHABET, CUT } how = MISSING;
  for (int i = 0; i <= NEWLINE && bad < 0; i++) {
    const Field &f = FIELDS[i];
    bool end = at >= line.size();
    if (f.sep) {
      if (!end && line[at] == f.sep) {
        at++;
        continue;
      }
      bad = i;
      fault_at = at;
      if (end) {
        how = CUT;
        what = fmt("the %s (byte %zu) is missing: nothing more arrived", f.name, f.offset);
      } else if (line[at] == '\n') {
        how = MISSING;
        // FIELDS[i + 1] exists here: a newline at the last field would have matched its separator
        // above. For a line that ends right after the seq, this says that it ends at byte 8 and
        // that the res is missing.
        what = fmt("the line ends at byte %zu, where the %s belongs: the %s is missing", at, f.name,
                   FIELDS[i + 1].name);
      } else {
        how = ALPHABET;
        what = fmt("byte %zu is %s where the %s belongs", at,
                   c_escape_quoted(line.substr(at, 1)).c_str(), f.name);
      }
      break;
    }
    // Counts past the field's length on purpose, so that a field that is too long can be told from
    // one followed by a wrong byte.
    size_t run = 0;
    while (at + run < line.size() && in_alphabet(i, (unsigned char)line[at + run])) run++;
    bool stops_at_end = at + run >= line.size();
    // The 0 is only a placeholder for the end of the line. The tests below look at stops_at_end as
    // well, so a real zero byte is not taken for the end.
    unsigned char next = stops_at_end ? 0 : (unsigned char)line[at + run];
    if (run == f.len) {
      at += run;
      continue;
    }
    bad = i;
    std::string got = c_escape_quoted(line.substr(at, run));
    if (run > f.len) {
      // Nine hex digits in the seq give run 9 against a length of 8, and the caret goes to byte 8,
      // the first one too many.
      how = LONG;
      fault_at = at + f.len;
      what = fmt("the %s field (%s) is too long: %s, not %zu: %s", f.name, where(f).c_str(),
                 bytes_words(run).c_str(), f.len, got.c_str());
    } else if (run == 0 && (stops_at_end || next == '\n' || next == ' ')) {
      how = stops_at_end ? CUT : MISSING;
      fault_at = at;
      what = fmt("the %s field (%s) is missing: %s", f.name, where(f).c_str(),
                 stops_at_end   ? "nothing more arrived"
                 : next == '\n' ? fmt("the line ends at byte %zu", at).c_str()
                                : fmt("byte %zu is a space", at).c_str());
    } else if (stops_at_end) {
      // Some bytes of the field arrived and then the data ended. This is kept apart from SHORT,
      // because the rest may still be on its way and the format may be right.
      how = CUT;
      fault_at = at + run;
      what = fmt("the %s field (%s) stops after %s: nothing more arrived", f.name, where(f).c_str(),
                 bytes_words(run).c_str());
    } else if (next == (unsigned char)FIELDS[i + 1].sep || (i != VALUE && next == ' ')) {
      // A value of three bytes and then the newline gets here as 3, not 32. A value broken off by
      // a space does not: the space counts as a wrong byte inside the field.
      how = SHORT;
      fault_at = at + run;
      what = fmt("the %s field (%s) is too short: %s, not %zu: %s", f.name, where(f).c_str(),
                 bytes_words(run).c_str(), f.len, got.c_str());
    } else {
      // The byte after the run is neither in the alphabet nor the end of the field: in a seq that
      // starts 12x4, run is 2 and the x at byte 2 is named.
      how = ALPHABET;
      fault_at = at + run;
      what = fmt("the %s field (%s) holds %s at byte %zu: it takes %s", f.name, where(f).c_str(),
                 c_escape_quoted(line.substr(at + run, 1)).c_str(), at + run, f.alphabet);
    }
  }
  if (bad < 0) {
    out.push_back("the line follows the response layout");
    return out;
  }
  out.push_back(what);
  // A response the judge takes: the line's own fields up to the fault, then
  // what the answer file expects.
  std::string expected = line.substr(0, FIELDS[bad].offset);
  // The received part before the fault is kept, so the two lines differ only from the faulty field
  // on. With a fault in the res, for example, the seq is shown as the server sent it.
  for (int i = bad; i <= NEWLINE; i++) {
    const Field &f = FIELDS[i];
    if (f.sep)
      expected += f.sep;
    else if (i == SEQ)
      expected += fmt("%08x", want.seq);
    else if (i == RES)
      expected += want.res;
    else
      expected += want.value;
  }
  std::string shown_want = c_escape_quoted(expected), shown_got = c_escape_quoted(line);
  out.push_back("  expected: " + shown_want);
  out.push_back("  received: " + shown_got);
  // The 1 stands for the opening quote. The width is taken from the escaped text, because one byte
  // may be shown as several characters and the caret has to stand under its escape.
  size_t column = 1 + c_escape(line.substr(0, std::min(fault_at, line.size()))).size();
  out.push_back("            " + std::string(column, ' ') + fmt("^ byte %zu", fault_at));
  // Then the likely causes.
  if (bad == SEQ && fault_at == 0 && looks_like_text(line)) {
    // Applies only when the first byte is not a hex digit, since a proper seq such as deadbeef
    // also has letters in a row.
    out.push_back("this is not a response at all but text: a debug print on standard output? "
                  "Write logs to standard error");
  } else if (bad == SEQ && how != CUT) {
    // A seq that was cut off is left out: it does not show that the server formats it wrongly.
    out.push_back("write the seq as %08x: eight hex digits, zero-padded");
  } else if (bad == RES && how == LONG) {
    out.push_back("the res is one decimal digit");
  } else if (bad == RES && how == ALPHABET && line[fault_at] == '-') {
    out.push_back("the res is one decimal digit: a negative res takes two bytes");
  } else if (bad == VALUE && (how == SHORT || how == MISSING)) {
    out.push_back("the value is 32 bytes: pad a stored value with '$' to 32 bytes, and send 32 '$' "
                  "where there is no value");
  } else if (bad == VALUE && how == ALPHABET && line[fault_at] != '\r' &&
             judge_space((unsigned char)line[fault_at])) {
    // A carriage return is white space too, but it is excluded above because it has its own advice
    // further down.
    out.push_back("the value holds white space: the value field is the stored value padded with "
                  "'$', never with spaces inside it");
  } else if (bad == NEWLINE && (line[fault_at] == ' ' || line[fault_at] == '\t')) {
    // For a cut line, fault_at equals the line's size, where a const string yields a zero byte, so
    // the test is simply false.
    out.push_back("white space after the value: the newline comes right after its 32 bytes");
  }
  if (line.find("\r\n") != std::string::npos ||
      (bad == NEWLINE && fault_at < line.size() && line[fault_at] == '\r'))
    out.push_back("CR before the newline: lines must end in \\n alone, not \\r\\n");
  // Stands outside the chain above, so it can follow a more specific hint about the same field.
  if (how == CUT)
    out.push_back("no newline arrived after it: the rest is held in an output buffer (flush "
                  "after each response), or the server stopped mid-line");
  return out;
}

namespace {

// The line starting at `at` in the stream: up to its newline, at most 200 bytes.
std::string line_at(const std::string &stream, size_t at) {
  // The newline is part of the result and of the 200 bytes. at may equal the stream's size, which
  // gives an empty string, but past it substr throws.
  size_t nl = stream.find('\n', at);
  size_t end = nl == std::string::npos ? stream.size() : nl + 1;
  if (end - at > 200) end = at + 200;
  return stream.substr(at, end - at);
}

// The response the answer file expects for the line at the head of
// `line`: for the seq it names, when that is one in the window, else for
// the seq due.
ExpectedResponse expected_for(const CaseFacts &facts, const std::string &line, uint32_t due) {
  ExpectedResponse want;
  want.seq = due;
  uint32_t named = 0;
  // Turns false at the first byte that is not a hex digit, which ends the loop; the number built
  // up by then is not used. Eight digits fill exactly 32 bits.
  bool hex = line.size() >= 8;
  for (size_t i = 0; hex && i < 8; i++) {
    hex = is_hex(line[i]);
    named = named << 4 | (uint32_t)(line[i] <= '9' ? line[i] - '0' : (line[i] | 0x20) - 'a' + 10);
  }
  // Answers may arrive out of order within the window, so the line's own seq is the better guide.
  // The >= test comes first to keep the unsigned subtraction from wrapping. With due at 5, seqs 5
  // to 5 + KV_WINDOW - 1 are accepted.
  if (hex && named >= due && named - due < KV_WINDOW) want.seq = named;
  int res = 0, flag = 0;
  std::string value;
  if (!expected_answer(facts.answers, (long)want.seq, &res, &flag, &value)) return want;
  if (res >= 0 && res <= 9) want.res = (char)('0' + res);
  // value holds at most KV_LEN bytes, as expected_answer limits it, so the count of filler bytes
  // cannot wrap below zero.
  if (flag != 0) want.value = value + std::string(KV_LEN - value.size(), KV_FILLER);
  return want;
}

void explain_invalid(const CaseFacts &facts, const Trace &t, const Framing &f,
                     std::vector<std::string> *out) {
  if (f.bad_record < 0) {
    out->push_back("the trace shows no refused response");
    return;
  }
  // Records before the bad one are 44 bytes each, so record 2 starts at byte 88 and covers bytes
  // 88 to 131.
  size_t at = (size_t)f.bad_record * RESPONSE_LINE_LEN;
  std::string record = t.stream.substr(at, RESPONSE_LINE_LEN);
  out->push_back(fmt("response record %ld (stream bytes %zu..%zu), due: seq %u", f.bad_record, at,
                     at + RESPONSE_LINE_LEN - 1, f.due_at_fault));
  if (f.fault == REC_INVALID) {
    // Taken up to its real newline instead of as a 44-byte slice, because the length of the line
    // is what has gone wrong.
    std::string line = line_at(t.stream, at);
    bool has_nl = !line.empty() && line.back() == '\n';
    out->push_back("byte 43 is " + c_escape_quoted(record.substr(43, 1)) + ", not a newline: " +
                   (has_nl
                        ? fmt("the line is %zu bytes long, not 44", line.size())
                        : fmt("no newline in the %zu bytes from the record's start", line.size())));
    for (const std::string &l : diagnose_response(line, expected_for(facts, line, f.due_at_fault)))
      out->push_back(l);
    return;
  }
  // From here on the framing held and the fault lies in the seq. Its causes are tried from the
  // most specific to the most general.
  layout_lines(record, out);
  ResponseRecord r;
  scan_response(record.data(), &r);
  uint32_t due = f.due_at_fault;
  if (f.fault == REC_DUPLICATE) {
    out->push_back(fmt("seq %u was answered twice", r.seq));
    return;
  }
  // Written in decimal: the digits read as a decimal number name a seq in the window.
  unsigned long as_decimal = 0;
  // For request 16 a server that prints decimal sends "00000016", which reads as 22 in hex. The
  // last test leaves out digits such as "00000005" that mean the same in both.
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
        // If a restart came at seq 100 and 103 is due, a server that counts anew sends 3, which is
        // 103 - 100.
        s += fmt("; the restart came at seq %u: the server counts seqs from 0 after it starts "
                 "instead of echoing the request's seq",
                 k.next_seq);
        break;
      }
    out->push_back(s);
  } else if (r.seq - due >= KV_WINDOW) {
    // r.seq is not below due here, so the unsigned difference is the true distance.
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

// Tries the explanations in order and stops at the first that fits: no output at all, an
// incomplete line in the buffer, a seq written in decimal, and last a request that was simply not
// answered.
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
        fmt("%zu bytes wait in the judge's buffer, less than a 44-byte response", e.left.size()));
    // Where the bad line began: the first line that was not 44 bytes.
    size_t at = f.records * RESPONSE_LINE_LEN;
    // Without a line of the wrong length, the start stays just after the last whole record. After
    // two good lines, a third of 40 bytes including its newline sets at to 88.
    for (size_t pos = 0; pos < t.stream.size();) {
      size_t nl = t.stream.find('\n', pos);
      if (nl == std::string::npos) break;
      if (nl + 1 - pos != RESPONSE_LINE_LEN) {
        at = pos;
        break;
      }
      pos = nl + 1;
    }
    std::string line = line_at(t.stream, at);
    for (const std::string &l : diagnose_response(line, expected_for(facts, line, e.checked)))
      out->push_back(l);
    return;
  }
  Workload w = read_workload(facts.workload, e.checked);
  const Step *s = step_of_seq(w, e.checked);
  // The missing response may have come with its seq in decimal: held for a
  // later seq, it never fills the gap.
  for (size_t i : f.waiting) {
    // waiting holds record indexes, not seqs, so they are multiplied by the record length to find
    // the bytes.
    std::string record = t.stream.substr(i * RESPONSE_LINE_LEN, RESPONSE_LINE_LEN);
    unsigned long as_decimal = 0;
    ResponseRecord r;
    // Request 10 sent as "00000010" reads as 16 in hex, so it is held for request 16 while 10 is
    // still awaited. scan_response has to come before the comparison, because it fills r.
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
  // Counts answers that arrived beyond the gap; UINT64_MAX marks a seq with no arrival time. If
  // there are some, one request was skipped; if none, the output as a whole stopped.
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
  // Both numbers have to match for the message to count as a crash report; kb is read only for
  // that and not shown.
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
    // Joined before cutting, since a record may begin in the bytes the judge read and end in those
    // it did not.
    std::string all = t->stream + e.unread;
    // One entry more than needed, so the vector is not empty even when nothing was sent. The test
    // against e.sent below keeps a stray seq from writing outside it.
    std::vector<char> seen(e.sent + 1, 0);
    for (size_t at = 0; at + RESPONSE_LINE_LEN <= all.size(); at += RESPONSE_LINE_LEN) {
      ResponseRecord r;
      if (scan_response(all.data() + at, &r) && r.seq < e.sent) seen[r.seq] = 1;
    }
    while (answered < e.sent && seen[answered]) answered++;
    // answered now stands at the first gap. With 10 requests sent, 6 checked, and 6 and 7 found
    // among the unread bytes, it is 8, and 2 are outstanding.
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
    for (const std::string &l : facts.stderr_tail) out->push_back("  " + shown_message(l));
  }
}

} // namespace

// Adds no quotes; callers that want them put them around the result or use c_escape_quoted.
std::string escape_bytes(const std::string &bytes) { return c_escape(bytes); }

std::string status_words(int status) {
  if (WIFEXITED(status)) return fmt("exit status %d", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    // Gives the name without its prefix, such as SEGV, or null for a number it does not know; then
    // only the number is printed.
    const char *abbrev = sigabbrev_np(sig);
    std::string s = abbrev ? fmt("killed by SIG%s (%s)", abbrev, strsignal(sig))
                           : fmt("killed by signal %d", sig);
    // WCOREDUMP has a meaning only for a process ended by a signal, so it is asked inside this
    // branch.
    if (WCOREDUMP(status)) s += ", core dumped";
    return s;
  }
  return fmt("wait status %d", status);
}

// An empty list means that there is nothing to add to the judge's message, as for kinds without a
// branch here. t may be null, and trace_error then says why when it is not empty.
std::vector<std::string> explain(const CaseFacts &facts, const Trace *t,
                                 const std::string &trace_error) {
  std::vector<std::string> out;
  const MessageRule *rule = find_message_rule(facts.message.data(), facts.message.size());
  MessageKind kind = rule ? rule->kind : KIND_UNKNOWN;
  // Handled before the checks on the trace, because a crash can be described from the message and
  // the standard error lines alone.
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
    // Without the end state there is no count of checked answers, and the explanations below all
    // start from a complete record of the run.
    out.push_back("the trace ends early: the judge was stopped before it could finish it");
    return out;
  }
  Framing f = frame_responses(*t);
  if (kind == KIND_TIMEOUT)
    explain_timeout(facts, *t, f, &out);
  else if (kind == KIND_WRONG_RES || kind == KIND_WRONG_VALUE)
    explain_wrong(facts, *t, &out);
  else
    explain_invalid(facts, *t, f, &out);
  return out;
}

} // namespace kvreport
