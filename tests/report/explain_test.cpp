// explain_test.cpp -- the self-test of the explanations: every fault of the
// example servers, run through kvsuite on the example cases, gets an
// explanation under its row that names the fault.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "messages.h"
#include "report.h"
#include "test_util.h"
#include "tools_test_util.h"

namespace {

std::string server(const std::string &name) { return std::string(SERVERS_DIR) + "/" + name; }

struct Fault {
  const char *name;                 // the test's name
  std::vector<std::string> command; // the server command
  const char *filter;               // the case
  std::vector<std::string> says;    // lines (or parts) the explanation must hold
};

void PrintTo(const Fault &f, std::ostream *os) { *os << f.name; }

class Explained : public testing::TestWithParam<Fault> {};

// The explanation lines kvsuite printed under the row of the case.
std::string explanation_of(const std::string &table) {
  std::string out;
  size_t at = table.find('\n'); // past the header
  while (at != std::string::npos && at + 1 < table.size()) {
    size_t next = table.find('\n', at + 1);
    std::string line =
        table.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    if (line.rfind("    ", 0) == 0) out += line.substr(4) + "\n";
    at = next;
  }
  return out;
}

} // namespace

TEST_P(Explained, TheExplanationNamesTheFault) {
  const Fault &f = GetParam();
  std::vector<std::string> argv = {KVSUITE,  "--judge", JUDGE, "--filter",
                                   f.filter, CASES_DIR, "--"};
  argv.insert(argv.end(), f.command.begin(), f.command.end());
  Proc p = run(argv);
  EXPECT_EQ(p.exit_code(), 1) << p.out << p.err;
  std::string said = explanation_of(p.out);
  for (const std::string &s : f.says)
    EXPECT_NE(said.find(s), std::string::npos) << "want: " << s << "\n" << p.out;
}

INSTANTIATE_TEST_SUITE_P(
    ExampleServers, Explained,
    testing::Values(
        // Values not padded: the first case waits for the rest of a short
        // line, the others refuse it.
        Fault{"nopad_timeout",
              {server("kvfault-nopad")},
              "01-*",
              {"14 bytes wait in the judge's buffer",
               "the value field (bytes 11..42) is too short: 2 bytes, not 32: \"xy\"",
               "  expected: \"00000001 1 xy$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\\n\"\n"
               "  received: \"00000001 1 xy\\n\"\n"
               "                          ^ byte 13\n",
               "pad a stored value with '$' to 32 bytes"}},
        Fault{"nopad_invalid",
              {server("kvfault-nopad")},
              "02-*",
              {"response record 1", "not a newline: the line is 13 bytes long, not 44",
               "the value field (bytes 11..42) is too short: 1 byte, not 32"}},
        Fault{"seq7",
              {server("kvfault-seq7")},
              "01-*",
              {"byte 43 is \"0\", not a newline: the line is 43 bytes long, not 44",
               "the seq field (bytes 0..7) is too short: 7 bytes, not 8: \"0000000\"",
               "  received: \"0000000 0 $$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\\n\"",
               "write the seq as %08x"}},
        Fault{"crlf",
              {server("kvfault-crlf")},
              "01-*",
              {"byte 43 is \"\\r\", not a newline", "CR before the newline"}},
        Fault{"debug_print",
              {server("kvfault-debugprint")},
              "01-*",
              {"the seq field (bytes 0..7) holds \"h\" at byte 0",
               "received: \"handling request 00000000\\n", "not a response at all", "debug print"}},
        // The judge refuses a seq of a request not yet sent at once, so the
        // decimal "00000010" for request 10 (16 as hex) is refused, not held.
        Fault{"decimal_seq_held",
              {server("kvfault-decseq")},
              "02-*",
              {"the seq \"00000010\" is decimal", "request 10 is \"0000000a\""}},
        Fault{"decimal_seq_either",
              {server("kvfault-decseq")},
              "07-*",
              {"is decimal", "write the seq as %08x"}},
        Fault{"no_flush",
              {KVBROKEN, "no-flush"},
              "01-*",
              {"requests sent 2, answered 0; 0 bytes received",
               "no response at all: the output is not flushed"}},
        // The issue's own example: seq 422 is line 425, right after a K.
        Fault{"lost_in_restart",
              {KVBROKEN, "not-durable"},
              "07-*",
              {"seq 422 is workload line 425: S", "line 392     seq 390     S",
               "line 424     restart",
               "the value set at line 392 did not survive the restart at line 424 (durable mode)"}},
        Fault{"lost_in_restart_worked_example",
              {KVBROKEN, "not-durable"},
              "01-*",
              {"seq 2 is workload line 5: G a",
               "expected res 1 with a value beginning \"z\", received res 0",
               "line 5       seq 2       G a  <- this request",
               "the value set at line 3 did not survive the restart at line 4 (durable mode): line "
               "5 found "
               "nothing"}},
        // A log written every 100 requests: the restart brings back the
        // value of the last S that reached the log.
        Fault{"older_value",
              {KVBROKEN, "log-every-100"},
              "08-*",
              {"seq 3712 is workload line 3715: G",
               "the value received is the older one set at line 3700 (seq 3698), not the one set "
               "at line 3712: "
               "the newer value did not survive the restart"}},
        Fault{"value_never_stored",
              {KVBROKEN, "flip-value", "7"},
              "02-*",
              {"seq 7 is workload line 9: G b", "received res 1 with value \"#\"",
               "no S of key b before line 9 stored the value received"}},
        Fault{
            "delete_forgotten",
            {KVBROKEN, "forget-delete"},
            "07-*",
            {"the key deleted at line 385 came back after the restart at line 424 (durable mode)"}},
        Fault{"seq_from_zero",
              {KVBROKEN, "seq-from-zero"},
              "06-*",
              {"seq 0 is below the next seq due (377)",
               "the server counts seqs from 0 after it starts"}},
        Fault{"crash_exit",
              {KVBROKEN, "crash-at", "40"},
              "06-*",
              {"the server ended: exit status 3", "it died at seq 40, workload line 42: G"}}),
    [](const testing::TestParamInfo<Fault> &i) { return std::string(i.param.name); });

// A server killed by a signal: the status in words, its last stderr lines.
TEST(ExplainedCrash, SignalAndLastStderrLines) {
  TempDir d;
  write_file(d / "srv",
             "#!/bin/sh\necho 'loading the store' >&2\necho 'segfault ahead' >&2\nkill -SEGV $$\n");
  chmod((d / "srv").c_str(), 0755);
  Proc p = run({KVSUITE, "--judge", JUDGE, "--filter", "01-*", CASES_DIR, "--", d / "srv"});
  std::string said = explanation_of(p.out);
  for (const char *s : {"the server ended: killed by SIGSEGV", "its last lines on standard error:",
                        "  loading the store\n  segfault ahead\n"})
    EXPECT_NE(said.find(s), std::string::npos) << s << "\n" << p.out;
}

// The same lines go to --json and into the JUnit failure's body.
TEST(ExplainedCrash, ExplanationsReachJsonAndJunit) {
  TempDir d;
  Proc p = run({KVSUITE, "--judge", JUDGE, "--filter", "01-*", "--json", d / "r.json", "--junit",
                d / "r.xml", CASES_DIR, "--", KVBROKEN, "not-durable"});
  EXPECT_EQ(p.exit_code(), 1);
  std::string json = read_file(d / "r.json"), xml = read_file(d / "r.xml");
  EXPECT_NE(json.find("\"explanation\": [\"seq 2 is workload line 5: G a\", "), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"latency_us\": {\"p50\": "), std::string::npos) << json;
  char verdict[128];
  snprintf(verdict, sizeof verdict, MSG_WRONG_RES, 2, 1, 0);
  std::string message(verdict, strlen(verdict) - 1); // without its newline
  EXPECT_NE(
      xml.find("message=\"" + message + "\">" + message + "\nseq 2 is workload line 5: G a\n"),
      std::string::npos)
      << xml;
  EXPECT_NE(xml.find("did not survive the restart at line 4"), std::string::npos) << xml;
}

// ---------------------------------------------------------------- one line, field by field

// Each field of the response layout, and each way it can be wrong: the
// first line names the field and the fault, a later one the likely cause.
TEST(DiagnoseResponse, NamesTheFirstFieldThatDepartsFromTheLayout) {
  const std::string v32(32, '$');
  struct Row {
    std::string line;
    std::string fault; // the first line, in full
    std::string cause; // a later line holds it; "" for none
  };
  const std::vector<Row> rows = {
      // seq
      {"\n", "the seq field (bytes 0..7) is missing: the line ends at byte 0", ""},
      {" 0 " + v32 + "\n", "the seq field (bytes 0..7) is missing: byte 0 is a space", ""},
      {"0000000 0 " + v32 + "\n",
       "the seq field (bytes 0..7) is too short: 7 bytes, not 8: \"0000000\"", "%08x"},
      {"000000000 0 " + v32 + "\n",
       "the seq field (bytes 0..7) is too long: 9 bytes, not 8: \"000000000\"", "%08x"},
      {"0000000g 0 " + v32 + "\n",
       "the seq field (bytes 0..7) holds \"g\" at byte 7: it takes hex digits", "%08x"},
      {"0000", "the seq field (bytes 0..7) stops after 4 bytes: nothing more arrived",
       "no newline arrived"},
      {"handling request 00000000\n",
       "the seq field (bytes 0..7) holds \"h\" at byte 0: it takes hex digits", "debug print"},
      // the space after the seq
      {"00000000_0 " + v32 + "\n", "byte 8 is \"_\" where the space after the seq belongs", ""},
      {"00000000\n",
       "the line ends at byte 8, where the space after the seq belongs: the res is missing", ""},
      {"00000000", "the space after the seq (byte 8) is missing: nothing more arrived",
       "no newline arrived"},
      // res
      {"00000000  " + v32 + "\n", "the res field (byte 9) is missing: byte 9 is a space", ""},
      {"00000000 10 " + v32 + "\n", "the res field (byte 9) is too long: 2 bytes, not 1: \"10\"",
       "one decimal digit"},
      {"00000000 x " + v32 + "\n",
       "the res field (byte 9) holds \"x\" at byte 9: it takes a decimal digit", ""},
      {"00000000 -1 " + v32 + "\n",
       "the res field (byte 9) holds \"-\" at byte 9: it takes a decimal digit",
       "a negative res takes two bytes"},
      // the space after the res
      {"00000000 0\t" + v32 + "\n", "byte 10 is \"\\t\" where the space after the res belongs", ""},
      // value
      {"00000000 0 \n", "the value field (bytes 11..42) is missing: the line ends at byte 11",
       "send 32 '$' where there is no value"},
      {"00000000 1 xy\n", "the value field (bytes 11..42) is too short: 2 bytes, not 32: \"xy\"",
       "pad a stored value with '$'"},
      {"00000000 1 " + v32 + "$\n",
       "the value field (bytes 11..42) is too long: 33 bytes, not 32: \"" + v32 + "$\"", ""},
      {"00000000 1 ab cd" + std::string(27, '$') + "\n",
       "the value field (bytes 11..42) holds \" \" at byte 13: it takes bytes that are not white "
       "space or zero",
       "the value holds white space"},
      {std::string("00000000 1 ab\0d", 15) + std::string(28, '$') + "\n",
       "the value field (bytes 11..42) holds \"\\x00\" at byte 13: it takes bytes that are not "
       "white space or zero",
       ""},
      {"00000000 1 ab\r\n",
       "the value field (bytes 11..42) holds \"\\r\" at byte 13: it takes bytes that are not white "
       "space or zero",
       "CR before the newline"},
      {"00000000 1 $$$", "the value field (bytes 11..42) stops after 3 bytes: nothing more arrived",
       "no newline arrived"},
      // newline
      {"00000000 0 " + v32 + "\r\n", "byte 43 is \"\\r\" where the newline belongs",
       "CR before the newline"},
      {"00000000 0 " + v32 + " \n", "byte 43 is \" \" where the newline belongs",
       "white space after the value"},
      {"00000000 0 " + v32, "the newline (byte 43) is missing: nothing more arrived",
       "no newline arrived"},
  };
  kvreport::ExpectedResponse want;
  for (const Row &r : rows) {
    std::vector<std::string> said = kvreport::diagnose_response(r.line, want);
    std::string all;
    for (const std::string &l : said) all += l + "\n";
    ASSERT_GE(said.size(), 4u) << all;
    EXPECT_EQ(said[0], r.fault) << all;
    EXPECT_EQ(said[1].rfind("  expected: \"", 0), 0u) << all;
    EXPECT_EQ(said[2].rfind("  received: \"", 0), 0u) << all;
    if (!r.cause.empty()) {
      bool found = false;
      for (size_t i = 4; i < said.size(); i++)
        found = found || said[i].find(r.cause) != std::string::npos;
      EXPECT_TRUE(found) << "want cause: " << r.cause << "\n" << all;
    } else if (said.size() > 4 && r.line.find("handling") == std::string::npos) {
      // a cause line that does not fit the fault would mislead
      for (size_t i = 4; i < said.size(); i++)
        EXPECT_EQ(said[i].find("debug print"), std::string::npos) << all;
    }
  }
}

// The expected line keeps what the server got right up to the fault, then
// the answer file's res and value; the caret stands under the fault in both.
TEST(DiagnoseResponse, ExpectedAndReceivedStandUnderEachOther) {
  kvreport::ExpectedResponse want;
  want.seq = 0x2a;
  want.res = '1';
  want.value = "xy" + std::string(30, '$');
  std::vector<std::string> said = kvreport::diagnose_response("0000002a 1 \n", want);
  ASSERT_GE(said.size(), 4u);
  EXPECT_EQ(said[1], "  expected: \"0000002a 1 xy$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\\n\"");
  EXPECT_EQ(said[2], "  received: \"0000002a 1 \\n\"");
  EXPECT_EQ(said[3], "            " + std::string(12, ' ') + "^ byte 11");
  EXPECT_EQ(said[1][24], 'x');
  // A seq that is wrong takes the one due from the expected response.
  said = kvreport::diagnose_response("2a 1 xy\n", want);
  EXPECT_EQ(said[1], "  expected: \"0000002a 1 xy$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\\n\"");
  // Every byte escaped in the received line keeps the caret under the fault.
  said = kvreport::diagnose_response(std::string("0000002a 1 \x01\x02\n"), want);
  EXPECT_EQ(said[2], "  received: \"0000002a 1 \\x01\\x02\\n\"");
  EXPECT_EQ(said[0],
            "the value field (bytes 11..42) is too short: 2 bytes, not 32: \"\\x01\\x02\"");
  EXPECT_EQ(said[3].find('^'), std::string("  received: \"0000002a 1 \\x01\\x02").size());
}

// A server that leaves the whole value field out: the old explanation took
// the line for a debug print.
TEST(DiagnoseResponse, AMissingValueIsNamedNotTakenForText) {
  TempDir d;
  write_file(d / "srv", "#!/bin/sh\nwhile read -r seq op key value; do printf '%s 0 \\n' \"$seq\"; "
                        "done\n");
  chmod((d / "srv").c_str(), 0755);
  // The server stalls the judge: a short limit keeps the test quick.
  Proc p = run({KVSUITE, "--judge", JUDGE, "--time-limit", "1", "--filter", "01-*", CASES_DIR, "--",
                d / "srv"});
  std::string said = explanation_of(p.out);
  EXPECT_EQ(said.find("debug print"), std::string::npos) << p.out;
  for (const char *s : {"the value field (bytes 11..42) is missing: the line ends at byte 11",
                        "  received: \"00000000 0 \\n", "send 32 '$' where there is no value"})
    EXPECT_NE(said.find(s), std::string::npos) << s << "\n" << p.out;
}
