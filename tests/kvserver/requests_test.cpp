// requests_test.cpp -- kvserver's request loop over pipes: ops, responses, arguments and bad lines.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "server_harness.h"

namespace {

// One request and the exact bytes it must be answered with ("" for none).
struct Exchange {
  // Raw input bytes, newline included, so that a case can also use a layout that request() does
  // not produce.
  std::string request;
  std::string response;
};

// Runs the exchanges as one input and compares the whole output stream.
void expect_exchanges(const std::vector<Exchange> &xs, const char *mode = "0") {
  // The exchanges share one process and one store, so each answer depends on the requests before
  // it. Standard error must stay empty, which limits this helper to lines the server accepts. As
  // the output is compared as one stream, a missing, extra or misplaced response fails too.
  TempDir dir;
  std::string input, expected;
  for (const Exchange &x : xs) {
    input += x.request;
    expected += x.response;
  }
  RunResult r = run_server(dir.path(), {mode}, input);
  EXPECT_TRUE(r.exited(0)) << r.err;
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");
}

// Responses carry the value from before the request: S of "z" answers "xy", and D answers the "z"
// it removes. G after the removal finds nothing and answers 0, and C answers 1 although the store
// is already empty by then.
TEST(KvserverRequests, WorkedExampleInPlainMode) {
  TempDir dir;
  RunResult r =
      run_server(dir.path(), {"0"},
                 request(0, 'S', "a", "xy") + request(1, 'S', "a", "z") + request(2, 'G', "a") +
                     request(3, 'D', "a") + request(4, 'G', "a") + request(5, 'C'));
  EXPECT_TRUE(r.exited(0)) << r.err;
  EXPECT_EQ(r.out, response(0, 0) + response(1, 1, "xy") + response(2, 1, "z") +
                       response(3, 1, "z") + response(4, 0) + response(5, 1));
  EXPECT_FALSE(dir.exists("kv-ox.dat"));
}

TEST(KvserverRequests, EachOpAnswersFromTheStore) {
  // Tokens of the full 32 bytes, which leave no room for padding. A store that compared or copied
  // one byte too few would mix up k32 with the key that ends in "K".
  const std::string k32(32, 'k'), v32(32, 'v');
  const struct {
    const char *name;
    std::vector<Exchange> xs;
  } cases[] = {
      {"S returns the value it replaces",
       {{request(0, 'S', "k", "one"), response(0, 0)},
        {request(1, 'S', "k", "two"), response(1, 1, "one")},
        {request(2, 'G', "k"), response(2, 1, "two")}}},
      {"G and D of a missing key",
       {{request(0, 'G', "never"), response(0, 0)},
        {request(1, 'D', "never"), response(1, 0)},
        {request(2, 'S', "k", "v"), response(2, 0)},
        {request(3, 'D', "k"), response(3, 1, "v")},
        {request(4, 'D', "k"), response(4, 0)}}},
      {"C answers 1 on an empty store and empties a full one",
       {{request(0, 'C'), response(0, 1)},
        {request(1, 'S', "a", "1"), response(1, 0)},
        {request(2, 'S', "b", "2"), response(2, 0)},
        {request(3, 'C'), response(3, 1)},
        {request(4, 'G', "a"), response(4, 0)},
        {request(5, 'G', "b"), response(5, 0)}}},
      {"keys differing only in their last byte are separate",
       {{request(0, 'S', k32, "x"), response(0, 0)},
        {request(1, 'S', std::string(31, 'k') + "K", "y"), response(1, 0)},
        {request(2, 'G', k32), response(2, 1, "x")}}},
      {"full-width tokens and bytes above 0x7f",
       {{request(0, 'S', k32, v32), response(0, 0)},
        {request(1, 'S', "\xc3\xa9t\xff", "\x80\x81"), response(1, 0)},
        {request(2, 'G', k32), response(2, 1, v32)},
        {request(3, 'G', "\xc3\xa9t\xff"), response(3, 1, "\x80\x81")}}},
      {"seq is answered in lower case whatever case it came in",
       {{"0000ABCD S " + field("a") + " " + field("b") + "\n", response(0xabcd, 0)},
        {request(0xfffffffe, 'G', "a"), response(0xfffffffe, 1, "b")}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A new directory and a new process for each case, so the store starts empty and seqs can
    // start again at 0.
    expect_exchanges(c.xs);
  }
}

TEST(KvserverRequests, UnknownOpKeepsPreviousRes) {
  // The result digit outlives the request that set it. Seq 2 finds "a" and sets 1, so the unknown
  // ops of seq 3 and 4 answer 1, with an empty value. Seq 5 misses "b" and sets 0, which seq 6
  // then repeats. Ops are case sensitive: "s" is unknown, and had it stored "w", seq 7 would not
  // answer "v".
  expect_exchanges({
      {request(0, 'K', "a"), response(0, 0)}, // no earlier res in this process: 0
      {request(1, 'S', "a", "v"), response(1, 0)},
      {request(2, 'G', "a"), response(2, 1, "v")},
      {request(3, 'K', "a", "w"), response(3, 1)},
      {request(4, 's', "a", "w"), response(4, 1)},
      {request(5, 'G', "b"), response(5, 0)},
      {request(6, 'K', "b"), response(6, 0)},
      {request(7, 'G', "a"), response(7, 1, "v")}, // the unknown ops changed nothing
  });
}

// The input stays open throughout, so a server that held its output back until end of input, or
// until a buffer filled, would leave read_responses with nothing when the 5000 ms are over.
TEST(KvserverRequests, ResponseIsWrittenBeforeTheNextRequestArrives) {
  TempDir dir;
  LiveServer server(dir.path(), "0");
  for (unsigned seq = 0; seq < 3; seq++) {
    server.send(request(seq, 'S', "k", "v"));
    std::vector<std::string> got = server.read_responses(1, 5000);
    // Fatal, because the next check indexes got[0].
    ASSERT_EQ(got.size(), 1u) << "no response to seq " << seq << " while the input stays open";
    // S answers the replaced value: nothing for seq 0, then the "v" of the request before.
    EXPECT_EQ(got[0], response(seq, seq > 0, seq > 0 ? "v" : ""));
  }
}

// The platform's report: "NAME: " from the last component of argv[0], left
// out when that is empty or there is no argv[0] at all.
TEST(KvserverRequests, ArgumentCountFailsTheAssertion) {
  // argc counts the program name, so 2 means exactly one argument. The text is compared byte for
  // byte, source name and line number included.
  const std::string report =
      "regular_save.cpp:35: int main(int, char**): Assertion `argc==2' failed.\n";
  // An empty argv0 alone leaves the harness's usual name, as the "kvserver: " prefixes show; with
  // exact set, the empty string itself is passed. "/some/dir/" ends in a slash, so its last
  // component is empty and the prefix goes away, just as for an empty argv[0].
  const struct {
    std::vector<std::string> args;
    std::string argv0;
    bool exact, none;
    std::string prefix;
  } cases[] = {
      {{}, "", false, false, "kvserver: "},
      {{"1", "2"}, "", false, false, "kvserver: "},
      {{}, "/some/where/else/renamed-server", false, false, "renamed-server: "},
      {{}, "", false, true, ""}, // argc 0
      {{}, "", true, false, ""},
      {{"1", "2"}, "/some/dir/", false, false, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("\"" + c.prefix + "\" with " + std::to_string(c.args.size()) + " arguments");
    TempDir dir;
    RunOptions opt;
    opt.argv0 = c.argv0;
    opt.argv0_exact = c.exact;
    opt.argv0_none = c.none;
    // A good request waits on the input, so the empty output below shows that the count is checked
    // before anything is answered.
    RunResult r = run_server(dir.path(), c.args, request(0, 'S', "a", "b"), opt);
    EXPECT_TRUE(r.signaled(SIGABRT));
    EXPECT_EQ(r.err, c.prefix + report);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(dir.exists("kv-ox.dat"));
  }
}

// --help and --version are answered only as the sole argument, before any
// input is read; with a second argument the count is still wrong, and
// arguments that merely look alike are mode flags (no number: plain mode).
TEST(KvserverRequests, HelpAndVersionAsTheSoleArgument) {
  // out_start is compared as a prefix only, so the usage text may change after its first line.
  // "--versions" and "-help" hold no number and run as plain mode, where S of a new key answers 0.
  const struct {
    std::vector<std::string> args;
    int exit_code; // -1: SIGABRT
    std::string out_start;
    bool answers; // the request was answered
  } cases[] = {
      {{"--help"}, 0, "Usage: kvserver MODE\n", false},
      {{"--version"}, 0, "kvproof " KVPROOF_VERSION "\n", false},
      {{"--help", "1"}, -1, "", false},
      {{"--versions"}, 0, response(1, 0), true},
      {{"-help"}, 0, response(1, 0), true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args[0] + " with " + std::to_string(c.args.size()) + " arguments");
    TempDir dir;
    RunResult r = run_server(dir.path(), c.args, request(1, 'S', "a", "b"));
    if (c.exit_code < 0) {
      EXPECT_TRUE(r.signaled(SIGABRT));
      // An aborted run has no exit code, so the checks below do not apply to it.
      continue;
    }
    EXPECT_TRUE(r.exited(c.exit_code)) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.substr(0, c.out_start.size()), c.out_start);
    if (!c.answers) {
      // Searches the whole output, since the prefix check alone would miss a response that
      // followed the help text.
      EXPECT_EQ(r.out.find(response(1, 0)), std::string::npos);
    }
    EXPECT_FALSE(dir.exists("kv-ox.dat"));
  }
  // Here the output is compared whole: nothing may follow the version line. The temporary TempDir
  // lives until the end of this full expression, so the directory exists while the server runs.
  RunResult version = run_server(TempDir().path(), {"--version"}, "");
  EXPECT_EQ(version.out, "kvproof " KVPROOF_VERSION "\n");
}

// The flag counts by its leading number: white space and a sign may come before it and anything
// may follow, so "5x" is 5. Without a leading number, as in "x1" or "", it is 0. Any value but 0
// turns durable mode on, -1 included, and "-0" is still 0.
TEST(KvserverRequests, ModeFlagIsReadAsANumber) {
  const struct {
    const char *arg;
    bool durable;
  } cases[] = {
      {"1", true},  {"7", true},  {"-1", true}, {" 3", true},  {"5x", true},  {"+2", true},
      {"0", false}, {"x", false}, {"", false},  {"-0", false}, {"00", false}, {"x1", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("mode flag \"") + c.arg + "\"");
    TempDir dir;
    RunResult r = run_server(dir.path(), {c.arg}, request(1, 'S', "a", "b"));
    EXPECT_TRUE(r.exited(0)) << r.err;
    EXPECT_EQ(r.out, response(1, 0));
    // The data file is the visible sign of the mode: the one S creates it in durable mode, and
    // plain mode never does.
    EXPECT_EQ(dir.exists("kv-ox.dat"), c.durable);
  }
}

// A bad line between two good ones: skipped with a message naming it, and
// the lines around it are answered as usual.
TEST(KvserverRequests, MalformedLineIsSkippedWithItsLineNumber) {
  // Both are padded to the full 32 bytes, so one more character makes a token of 33. The zero byte
  // case passes its length to std::string, which would otherwise stop at the zero and leave a
  // valid key "k".
  const std::string key = field("k"), val = field("v");
  const struct {
    const char *name;
    std::string line;
  } cases[] = {
      {"no hex digit first", "zz000001 S " + key + " " + val + "\n"},
      {"op letter first", "S " + key + " " + val + "\n"},
      {"nine digits of seq", "000000001 S " + key + " " + val + "\n"},
      {"seq glued to the op", "00000001S " + key + " " + val + "\n"},
      {"op glued to the key", "00000001 S" + key + " " + val + "\n"},
      {"seq only", "00000001\n"},
      {"no key", "00000001 S\n"},
      {"no value", "00000001 S " + key + "\n"},
      {"key of 33 bytes", "00000001 S " + key + "k " + val + "\n"},
      {"value of 33 bytes", "00000001 S " + key + " " + val + "v\n"},
      {"a fifth field", "00000001 S " + key + " " + val + " extra\n"},
      {"zero byte in the key", "00000001 S " + std::string("k\0k", 3) + " " + val + "\n"},
      {"longer than any read", std::string(200000, 'x') + "\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Durable mode, so that the log can be checked as well as the answers.
    RunResult r = run_server(dir.path(), {"1"},
                             request(0, 'S', "a", "1") + c.line + request(2, 'G', "a") +
                                 request(3, 'G', "k"));
    EXPECT_TRUE(r.exited(0)) << r.err;
    // A skipped line gets no response, not even an error, so the output goes from seq 0 to seq 2.
    // Many of the bad lines name the key "k"; the 0 for seq 3 shows that none of them stored it.
    EXPECT_EQ(r.out, response(0, 0) + response(2, 1, "1") + response(3, 0));
    // One message and one line number even for the line of 200000 bytes, however many reads it
    // takes.
    EXPECT_EQ(r.err, "kvserver: input line 2: malformed request skipped\n");
    // Nothing of the bad line reaches the log.
    EXPECT_EQ(dir.read("kv-ox.dat"), snapshot_line("a", "1"));
  }
}

TEST(KvserverRequests, BlankLinesAreNotRequestsButCountAsLines) {
  TempDir dir;
  RunResult r =
      run_server(dir.path(), {"0"},
                 "\n  \t\n" + request(0, 'S', "a", "1") + "\r\n" + "bad\n" + request(1, 'G', "a"));
  EXPECT_TRUE(r.exited(0));
  EXPECT_EQ(r.out, response(0, 0) + response(1, 1, "1"));
  EXPECT_EQ(r.err, "kvserver: input line 5: malformed request skipped\n");
}

// Short tokens leave no bytes of an earlier, longer token in their field:
// "a" after "abcd" is the key "a", not "a", zero, "cd".  A short value is
// answered padded with the filler: every response is 44 bytes.
TEST(KvserverRequests, FieldsAreClearedBeforeEachScan) {
  // Seq 2 must answer "x": had the "cd" of "abcd" stayed in the key field, it would look up
  // another key and answer 0. Likewise "z" is stored after "yyyy" and must come back without the
  // rest of it. G needs a value token to be a valid line, though its content does not matter, and
  // a tab separates tokens as well as a space does.
  expect_exchanges({
      {"00000000 S a x\n", "00000000 0 " + field("") + "\n"},
      {"00000001 S abcd yyyy\n", "00000001 0 " + field("") + "\n"},
      {"00000002 S a z\n", "00000002 1 " + field("x") + "\n"},
      {"00000003 G a\t$\n", "00000003 1 " + field("z") + "\n"},
      {"00000004 G abcd $\n", "00000004 1 " + field("yyyy") + "\n"},
  });
}

// At end of input a request counts if its four tokens are there, whatever their length. In whole,
// the value starts at byte 44: 50 bytes keep six of it and are answered, 20 end inside the key, 11
// just after the op, and 5 inside the seq. This is looser than replaying the data file, where an
// unterminated last line must have its full length to be applied.
TEST(KvserverRequests, TruncatedLastRequest) {
  const std::string whole = request(1, 'G', "a");
  const struct {
    const char *name;
    std::string tail;
    std::string out;
    std::string err;
  } cases[] = {
      {"lacking only its newline is answered", whole.substr(0, 76), response(1, 1, "1"), ""},
      {"with a short value and no newline is answered", whole.substr(0, 50), response(1, 1, "1"),
       ""},
      {"cut inside the key is skipped", whole.substr(0, 20), "",
       "kvserver: input line 2: malformed request skipped\n"},
      {"cut after the op is skipped", whole.substr(0, 11), "",
       "kvserver: input line 2: malformed request skipped\n"},
      {"cut inside the seq is skipped", whole.substr(0, 5), "",
       "kvserver: input line 2: malformed request skipped\n"},
      {"white space only is no request", "   ", "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunResult r = run_server(dir.path(), {"0"}, request(0, 'S', "a", "1") + c.tail);
    EXPECT_TRUE(r.exited(0));
    // The terminated request before the tail is answered in each case, so a bad tail costs only
    // itself. The exit code stays 0 even when the tail is skipped.
    EXPECT_EQ(r.out, response(0, 0) + c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// End of input before any byte is a normal end: exit code 0, with no message about a missing or
// cut request.
TEST(KvserverRequests, EmptyInputAnswersNothing) {
  TempDir dir;
  RunResult r = run_server(dir.path(), {"0"}, "");
  EXPECT_TRUE(r.exited(0));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

} // namespace
