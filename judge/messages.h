// messages.h -- the judge's verdict texts, its fixed assertion reports, and
// the class of each verdict, in one table that the judge and every tool read.
//
// The texts are an interface: graders' scripts, kvsuite, kvshrink and
// kvchaos match them byte for byte.  Change one here and every reader
// follows; never spell one out anywhere else.
#ifndef KVPROOF_JUDGE_MESSAGES_H
#define KVPROOF_JUDGE_MESSAGES_H

#include <cstddef>
#include <cstring>

// ---------------------------------------------------------------- verdict texts

// The score lines.  The pass report follows the first with two lines.
#define MSG_SCORE "Score: %lf\n"
#define MSG_DONE_IN "Done in %lld us\n"
#define MSG_PERFORMANCE "Performance: %.2lf us/op\n"
#define MSG_USAGE_HEAD "Usage: "
#define MSG_USAGE_TAIL " input answer server [args...]\n" // after MSG_USAGE_HEAD and argv[0]

// Failure messages: exactly one follows "Score: 0.000000".
#define MSG_TIMEOUT "Timeout\n"
#define MSG_CRASHED "Server unexpectedly crashed\n" // the server's status could not be had
#define MSG_CRASHED_STATUS "Server unexpectedly crashed with exit code %d, memory usage is %d KB\n"
#define MSG_WRONG_RES "Wrong res at seq %d: expected %d, but got %d\n"
#define MSG_WRONG_VALUE "Wrong value at seq %d: " // then the two fields below, and "\n"
#define MSG_WRONG_VALUE_EXPECTED "expected "      // then the answer file's 32 bytes
#define MSG_WRONG_VALUE_GOT ", but got "          // then the response's 32 bytes
#define MSG_INVALID_RESPONSE "Server response is invalid\n"
#define MSG_INVALID_SEQ "Server response has invalid seq\n"
#define MSG_DUPLICATE_SEQ "Two responses have the same seq\n"
#define MSG_ANSWER_EOF "Answer file EOF\n"
#define MSG_BAD_OP "Client read bad op: %c\n"
#define MSG_SYSCALL "Client failed with %s(): %s\n"
// A failed request write is reported through MSG_SYSCALL with this text in
// the place of the call's name: "Client failed with Failed to write to
// pipe(): Broken pipe".  Graders match that line as it is, so the odd name
// stays; it almost always means the server went away.
#define MSG_WRITE_PIPE_CALL "Failed to write to pipe"
// A read error on an input file, with "workload" or "answer", the path as
// given and the error: "Client failed with read() of the workload file w:
// Is a directory".  It is one of the judge's own failed calls.
#define MSG_INPUT_READ "Client failed with read() of the %s file %s: %s\n"
// On standard error, when exec of the server fails in the launch child.
#define MSG_FAILED_TO_RUN "Failed to run server\n"

// The judge's time limit in whole seconds: its default, and the largest that
// KVPROOF_TIME_LIMIT may set.  The tools that start judges take the same
// range, so that a limit the judge accepts is never refused or mistimed there.
#define JUDGE_TIME_LIMIT_DEFAULT_S 4
#define JUDGE_TIME_LIMIT_MAX_S 86400
#define MSG_NUMBER_TEXT(n) #n
#define MSG_NUMBER(n) MSG_NUMBER_TEXT(n)
// On standard error, after the program's name, with exit status 2.
#define MSG_BAD_TIME_LIMIT                                                                         \
  ": KVPROOF_TIME_LIMIT must be whole seconds from 1 to " MSG_NUMBER(JUDGE_TIME_LIMIT_MAX_S) "\n"

// ---------------------------------------------------------------- assertion reports

// The judge stops on a malformed or missing input file with the platform's
// assertion report: "PROGRAM: judge.cpp:LINE: int main(int, char**):
// Assertion `CONDITION' failed."  LINE and CONDITION are fixed output texts
// that callers match; they are not positions in any file of this tree.
struct FixedAssertion {
  int line;
  const char *condition;
};
enum AssertionId {
  ASSERT_NO_WORKLOAD,    // the workload file cannot be opened
  ASSERT_NO_ANSWERS,     // the answer file cannot be opened
  ASSERT_BAD_RESTART,    // a K line with bytes after the K
  ASSERT_BAD_CLEAR,      // a C line with bytes after the C
  ASSERT_TOKEN_TOO_LONG, // a key or value token over 32 bytes in the workload
  ASSERT_VALUE_TOO_LONG, // an expected value over 32 bytes in the answer file
  ASSERT_COUNT
};
static const FixedAssertion FIXED_ASSERTIONS[ASSERT_COUNT] = {
    {179, "in"},
    {191, "ans"},
    {261, "op == '\\n'"},
    {283, "tmp == '\\n'"},
    {293, "len_key <= KV_LEN && len_value <= KV_LEN"},
    {396, "len_value <= KV_LEN"},
};
#define MSG_ASSERT_FILE "judge.cpp:"
#define MSG_ASSERT_FUNCTION ": int main(int, char**): Assertion `"
#define MSG_ASSERT_TAIL "' failed.\n"

// ---------------------------------------------------------------- classes

// What kind of failure a verdict line reports.  Tools that keep "the same
// failure" (kvshrink) compare kinds; kvsuite groups them into its classes.
enum MessageKind {
  KIND_PASS,
  KIND_WRONG_RES,
  KIND_WRONG_VALUE,
  KIND_INVALID_RESPONSE,
  KIND_INVALID_SEQ,
  KIND_DUPLICATE_SEQ,
  KIND_CRASH,
  KIND_WRITE_PIPE, // the server went away while a request was written
  KIND_TIMEOUT,
  KIND_BAD_OP,
  KIND_ANSWER_EOF,
  KIND_SYSCALL, // any other failed call of the judge's own
  KIND_UNKNOWN, // no line of this table
  KIND_COUNT
};

// The suite's verdict classes, as kvsuite prints them.
enum VerdictClass {
  CLASS_PASS,
  CLASS_WRONG,
  CLASS_CRASH,
  CLASS_TIMEOUT,
  CLASS_BAD_INPUT,
  CLASS_ERROR,
  CLASS_COUNT
};
static const char *const CLASS_NAME[CLASS_COUNT] = {"pass",    "wrong",     "crash",
                                                    "timeout", "bad input", "error"};

struct MessageRule {
  const char *prefix; // the message's fixed start
  MessageKind kind;
  VerdictClass verdict;
  const char *name; // a short name for the kind
};

// First match wins: the write-pipe line must come before the general
// system-call line that it is a case of.
static const MessageRule MESSAGE_RULES[] = {
    {"Timeout", KIND_TIMEOUT, CLASS_TIMEOUT, "timeout"},
    {"Server unexpectedly crashed", KIND_CRASH, CLASS_CRASH, "crash"},
    {"Client failed with " MSG_WRITE_PIPE_CALL "()", KIND_WRITE_PIPE, CLASS_CRASH, "broken pipe"},
    {"Client failed with ", KIND_SYSCALL, CLASS_ERROR, "judge error"},
    {"Client read bad op: ", KIND_BAD_OP, CLASS_BAD_INPUT, "bad op"},
    {"Answer file EOF", KIND_ANSWER_EOF, CLASS_BAD_INPUT, "answer file too short"},
    {"Wrong res at seq ", KIND_WRONG_RES, CLASS_WRONG, "wrong res"},
    {"Wrong value at seq ", KIND_WRONG_VALUE, CLASS_WRONG, "wrong value"},
    {"Server response is invalid", KIND_INVALID_RESPONSE, CLASS_WRONG, "invalid response"},
    {"Server response has invalid seq", KIND_INVALID_SEQ, CLASS_WRONG, "invalid seq"},
    {"Two responses have the same seq", KIND_DUPLICATE_SEQ, CLASS_WRONG, "duplicate seq"},
};

// The rule for one failure message line (without or with its newline), or
// null when the line is none of the judge's.
inline const MessageRule *find_message_rule(const char *line, size_t n) {
  for (const MessageRule &rule : MESSAGE_RULES) {
    size_t k = strlen(rule.prefix);
    if (n >= k && memcmp(line, rule.prefix, k) == 0) return &rule;
  }
  return nullptr;
}

#endif
