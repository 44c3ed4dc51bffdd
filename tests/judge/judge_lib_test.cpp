// judge_lib_test.cpp -- the judge's hand-written scanners against the C library's conversions.
//
// Each reader is meant to give exactly what its stdio conversion gives, down
// to how far it moves the input.  The tests run both over the same tricky
// inputs and compare the results and the positions, and check that reading
// from a descriptor through a tiny buffer gives what reading from memory does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "judge_lib.h"

namespace {

std::string s(const char *bytes, size_t n) { return std::string(bytes, n); }

FILE *open_memory(const std::string &data) {
  // fmemopen rejects an empty buffer: read an empty string instead.
  static char empty[1];
  if (data.empty()) return fmemopen(empty, 0 + 1, "r");
  return fmemopen(const_cast<char *>(data.data()), data.size(), "r");
}

// Bytes of a memory source consumed so far.
long consumed(const InputSource &in, size_t total) { return (long)total - (long)(in.end - in.cur); }

// ---------------------------------------------------------------- the mode line

TEST(ReadMode, MatchesScanfDecimalAndTheWhiteSpaceAfterIt) {
  const std::string inputs[] = {
      "1\nS a b\n",
      "-1\n",
      "+7",
      "  \n\t 42 \n\n\nG a",
      "   ",
      "x",
      "-x",
      "-",
      "+",
      "--1",
      "+-1",
      "007",
      "99999999999",
      "99999999999999999999999",
      "-99999999999999999999999",
      "-2147483649",
      "2147483648",
      "9223372036854775807",
      "9223372036854775808",
      "-9223372036854775808",
      "-9223372036854775809",
      "18446744073709551616",
      "12abc",
      "0x10",
      "1\r\n\r\nS",
      "\v\f5\v",
      s("3\0 4", 4),
      "S a b\n",
  };
  for (const std::string &input : inputs) {
    SCOPED_TRACE(input);
    FILE *f = open_memory(input);
    ASSERT_NE(f, nullptr);
    int expected = 0;
    if (fscanf(f, "%d\n", &expected) < 1) expected = 0;
    long expected_pos = ftell(f);
    fclose(f);

    InputSource in;
    input_from_memory(&in, input.data(), input.size());
    EXPECT_EQ(read_mode(&in), expected);
    EXPECT_EQ(consumed(in, input.size()), expected_pos);
  }
}

// ---------------------------------------------------------------- op lines

// The reading of op lines done with stdio, as a reference.
std::string reference_operations(const std::string &input) {
  static char key[200000];
  static char value[200000];
  std::string out;
  FILE *f = open_memory(input);
  if (input.empty()) {
    fclose(f);
    return "END@0\n";
  }
  for (;;) {
    int c = fgetc(f);
    if (c == EOF) {
      out += "END";
      break;
    }
    if (c == 'K') {
      if (fgetc(f) != '\n') {
        out += "BAD_RESTART";
        break;
      }
      out += "RESTART\n";
      continue;
    }
    memset(key, '$', KV_LEN);
    key[KV_LEN] = '\0';
    memset(value, '$', KV_LEN);
    value[KV_LEN] = '\0';
    if (c == 'S') {
      int r = fscanf(f, "%s%s\n", key, value);
      (void)r;
    } else if (c == 'G' || c == 'D') {
      int r = fscanf(f, "%s\n", key);
      (void)r;
    } else if (c == 'C') {
      if (fgetc(f) != '\n') {
        out += "BAD_CLEAR";
        break;
      }
    } else {
      out += "BAD_OP " + std::to_string(c);
      break;
    }
    size_t key_len = strlen(key);
    size_t value_len = strlen(value);
    if (key_len > (size_t)KV_LEN || value_len > (size_t)KV_LEN) {
      out += "TOO_LONG";
      break;
    }
    memset(key + key_len, '$', KV_LEN - key_len);
    memset(value + value_len, '$', KV_LEN - value_len);
    out += std::string(1, (char)c) + " " + std::string(key, KV_LEN) + " " +
           std::string(value, KV_LEN) + "\n";
  }
  out += "@" + std::to_string(ftell(f)) + "\n";
  fclose(f);
  return out;
}

std::string our_operations(InputSource *in) {
  std::string out;
  Operation op;
  for (;;) {
    read_operation(in, &op);
    bool stop = true;
    switch (op.kind) {
    case OP_END:
      out += "END";
      break;
    case OP_RESTART:
      out += "RESTART\n";
      stop = false;
      break;
    case OP_REQUEST:
      out += std::string(1, op.op) + " " + std::string(op.key, KV_LEN) + " " +
             std::string(op.value, KV_LEN) + "\n";
      EXPECT_EQ(op.key[KV_LEN], '\0');
      EXPECT_EQ(op.value[KV_LEN], '\0');
      stop = false;
      break;
    case OP_BAD_OP:
      out += "BAD_OP " + std::to_string((unsigned char)op.op);
      break;
    case OP_BAD_RESTART:
      out += "BAD_RESTART";
      break;
    case OP_BAD_CLEAR:
      out += "BAD_CLEAR";
      break;
    case OP_TOO_LONG:
      out += "TOO_LONG";
      break;
    }
    if (stop) break;
  }
  return out;
}

// Position in a memory source: bytes consumed.
std::string memory_operations(const std::string &input) {
  InputSource in;
  input_from_memory(&in, input.data(), input.size());
  std::string out = our_operations(&in);
  return out + "@" + std::to_string(consumed(in, input.size())) + "\n";
}

// The same through a descriptor with a refill buffer of `cap` bytes; the
// position is what is left unread, counted back from the end.
std::string fd_operations(const std::string &input, size_t cap) {
  int fd = memfd_create("workload", 0);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, input.data(), input.size()), (ssize_t)input.size());
  lseek(fd, 0, SEEK_SET);
  std::vector<char> buf(cap);
  InputSource in;
  input_from_fd(&in, fd, buf.data(), cap);
  std::string out = our_operations(&in);
  size_t left = (size_t)(in.end - in.cur);
  char rest[4096];
  for (ssize_t n; (n = read(fd, rest, sizeof rest)) > 0;) left += (size_t)n;
  close(fd);
  return out + "@" + std::to_string(input.size() - left) + "\n";
}

const std::string k32(32, 'k');

const std::string op_inputs[] = {
    "S a xy\nS a z\nK\nG a\nC\n",
    "Sab c\n",            // no space between the letter and the key
    "S\na\n\nb\n\n  G c", // tokens across lines; the last line without newline
    "G a b\n",            // an extra token becomes the next op letter
    "K \n",
    "K",
    "C",
    "C\r\n",
    "C x\n",
    "C\n\nS a b\n", // a blank line after C is an op letter
    "K\n\n",
    "S " + k32 + " " + k32 + "\n",
    "S " + k32 + "k v\n",
    "S k " + k32 + "v\n",
    "G " + k32 + "k",
    "D " + std::string(100000, 'd'),
    "s a b\n",
    "\nS a b\n",
    "S a",
    "S",
    "G",
    "D\n\n\n",
    "S a\tb\v\fG c\r\n",
    s("G a\0b\nG c\n", 10), // a zero byte ends the key as a string copy would
    "\xff",
    "S $$$ $\n",
    "G " + std::string(32, '$') + "\n",
    "G ab$$\nG ab\n", // on the wire, the same key
    // Tokens of exactly 32 bytes, the judge's own layout and its near misses.
    "G " + k32 + "\n\n\t S " + k32 + " " + k32 + " G " + k32,
    "S " + k32 + "\t" + k32 + "\r\n",
    "S " + k32 + " " + k32 + "k\n",
    "S " + k32 + " " + k32,
    s("S kkkk\0", 7) + std::string(27, 'k') + " " + k32 + "\n",
    "D " + std::string(31, 'k') + s("\0\n", 2),
    "S " + std::string(15, 'a') + " " + std::string(16, 'b') + " " + k32 + "\n",
    "S " + k32 + " " + std::string(12, 'k') + "\x01" + std::string(19, 'k') + "\n",
    "G \xff\x80" + std::string(30, '~') + "\n",
};

TEST(ReadOperation, MatchesTheStdioReadingOfOpLines) {
  for (const std::string &input : op_inputs) {
    SCOPED_TRACE(input.substr(0, 80));
    EXPECT_EQ(memory_operations(input), reference_operations(input));
  }
}

TEST(ReadOperation, DescriptorThroughASmallBufferReadsAsMemoryDoes) {
  for (size_t cap : {1, 2, 3, 7, 33, 65536}) {
    for (const std::string &input : op_inputs) {
      SCOPED_TRACE(std::to_string(cap) + ": " + input.substr(0, 80));
      EXPECT_EQ(fd_operations(input, cap), memory_operations(input));
    }
  }
}

TEST(ReadOperation, TokenWithAZeroByteStillCountsItsFullLength) {
  // A string length would stop at the zero byte and let 40 bytes through.
  std::string input = s("G a\0", 4) + std::string(40, 'z') + "\n";
  InputSource in;
  input_from_memory(&in, input.data(), input.size());
  Operation op;
  read_operation(&in, &op);
  EXPECT_EQ(op.kind, OP_TOO_LONG);
}

// ---------------------------------------------------------------- answers

std::string reference_answers(const std::string &input) {
  static char expected[200000];
  std::string out;
  FILE *f = open_memory(input);
  for (int i = 0; i < 8; i++) {
    int res = 0;
    int flag = 0;
    int r = input.empty() ? EOF : fscanf(f, "%d%d", &res, &flag);
    if (r < 1) {
      out += "EOF";
      break;
    }
    if (r == 1) {
      out += "TRUNCATED";
      break;
    }
    out += std::to_string(res) + "," + std::to_string(flag);
    if (flag != 0) {
      memset(expected, 0, sizeof expected);
      if (fscanf(f, "%s", expected) != 1) {
        out += " TRUNCATED";
        break;
      }
      if (strlen(expected) > (size_t)KV_LEN) {
        out += " TOO_LONG";
        break;
      }
      out += " " + std::string(expected, KV_LEN + 1);
    }
    out += "\n";
  }
  out += "@" + std::to_string(input.empty() ? 0 : ftell(f)) + "\n";
  fclose(f);
  return out;
}

std::string our_answers(const std::string &input) {
  std::string out;
  InputSource in;
  input_from_memory(&in, input.data(), input.size());
  for (int i = 0; i < 8; i++) {
    int res = 0;
    int flag = 0;
    AnswerStatus status = read_answer_head(&in, &res, &flag);
    if (status == ANSWER_EOF) {
      out += "EOF";
      break;
    }
    if (status == ANSWER_TRUNCATED) {
      out += "TRUNCATED";
      break;
    }
    out += std::to_string(res) + "," + std::to_string(flag);
    if (flag != 0) {
      char expected[KV_LEN + 1];
      memset(expected, 'X', sizeof expected);
      status = read_expected_value(&in, expected);
      if (status == ANSWER_TRUNCATED) {
        out += " TRUNCATED";
        break;
      }
      if (status == ANSWER_TOO_LONG) {
        out += " TOO_LONG";
        break;
      }
      out += " " + std::string(expected, KV_LEN + 1);
    }
    out += "\n";
  }
  out += "@" + std::to_string(consumed(in, input.size())) + "\n";
  return out;
}

TEST(ReadAnswer, MatchesScanfOfResFlagAndExpectedValue) {
  const std::string inputs[] = {
      "0 0\n1 1 xy\n1 1 z\n1 0\n",
      "0 0 1 1 xy",       // several answers on one line
      "0\n0\n1\n1\nxy\n", // one answer over several lines
      "-1 -2 ",
      "1 7 abc 2 0 ",
      "+1 -0 9 9 q",
      "1",
      "1 ",
      "1 1",
      "1 1 \n\n",
      "x",
      "",
      "   ",
      "1 x",
      "1 -x",
      "1 1 " + std::string(33, 'e'),
      "1 1 " + std::string(32, 'e') + " 0 0",
      "99999999999 1 v",
      "1 99999999999999999999 v",
      "1 1 " + std::string(32, '$'),
      // One-digit answers and their near misses.
      "1 23 v\n",
      "12 0 1 0",
      "1\t0\n",
      "\n\n1 0",
  };
  for (const std::string &input : inputs) {
    SCOPED_TRACE(input);
    EXPECT_EQ(our_answers(input), reference_answers(input));
  }
}

// ---------------------------------------------------------------- response records

std::string record(const std::string &head, char fill = 'v') {
  std::string r = head;
  r.resize(43, fill);
  return r + "\n";
}

TEST(ScanResponse, MatchesSscanfOnTrickyRecords) {
  const std::string v32(32, 'v');
  const std::string records[] = {
      "0000000a 1 " + v32 + "\n",
      "0000000A 0 " + v32 + "\n",
      "ffffffff 9 " + v32 + "\n",
      record("00000000 1 ab", ' '),  // short value padded with spaces
      record("   1  -3   xyz", ' '), // any spacing is accepted
      record("00000000 10 "),        // res of two digits in 44 bytes
      record("0x1f 1 "),
      record("0x 1 "),
      record("0xg 1 "),
      record("+0X 4 "),
      record("-1 0 "),
      record("x0000000 0 "),
      record("00000000 x "),
      record("00000000 - "),
      record("-x"),
      record("fffffffff 1 "),
      record("123456789abcdef0123 1 "),
      record("00000000 9999999999 "),
      record("00000000 99999999999999999999 "),
      record("00000000 +1 "),
      record("00000000 -0 "),
      record("00000000 1", ' '),      // no value token at all
      record("0 1 ", 'w'),            // a token of 39 bytes
      record(s("00000001 1 \0", 12)), // a zero byte ends the record's string
      record(s("0000\0"
               "000 1 ",
               11)),
      record(s("00000001 1 ab\0cd", 16)),
      record("\t\v\f\r7 2 q", '\r'),
      // 32-byte values: bytes above '~', a control byte (no white space), a zero byte.
      "00000002 1 \xff\x80" + std::string(30, '!') + "\n",
      "00000002 1 vvvv\x01" + std::string(27, 'v') + "\n",
      s("00000002 1 vvvv\0", 16) + std::string(27, 'v') + "\n",
  };
  for (const std::string &r : records) {
    SCOPED_TRACE(r);
    ASSERT_EQ(r.size(), 44u);
    char text[45];
    memcpy(text, r.data(), 44);
    text[44] = '\0';
    unsigned seq = 0;
    int res = 0;
    char token[45] = {0};
    int converted = sscanf(text, "%x %d %s", &seq, &res, token);
    (void)converted;

    ResponseRecord got;
    memset(&got, 0x5a, sizeof got);
    ASSERT_TRUE(scan_response(r.data(), &got));
    EXPECT_EQ(got.seq, seq);
    EXPECT_EQ(got.res, res);
    EXPECT_EQ(std::string(got.value, KV_LEN), std::string(token, KV_LEN));
  }
}

TEST(ScanResponse, RecordWhoseByte43IsNoNewlineIsRejected) {
  for (const std::string &r : {record("00000000 0 ", 'v').substr(0, 43) + "X",
                               std::string("00000000 0 ") + std::string(32, 'v') + "\r",
                               std::string(44, '\n').replace(43, 1, " ")}) {
    ResponseRecord got;
    EXPECT_FALSE(scan_response(r.data(), &got)) << r;
  }
}

// ---------------------------------------------------------------- request lines

TEST(FormatRequest, SameBytesAsPrintfPlusNewline) {
  const std::string key = "a" + std::string(31, '$');
  const std::string value = std::string(32, 'z');
  for (uint32_t seq : {0u, 10u, 0xabcdefu, 0x7fffffffu, 0xffffffffu}) {
    for (char op : {'S', 'G', 'D', 'C'}) {
      char expected[80];
      snprintf(expected, sizeof expected, "%08x %c %s %s", seq, op, key.c_str(), value.c_str());
      expected[76] = '\n';
      char line[REQUEST_LINE_LEN];
      format_request(line, seq, op, key.data(), value.data());
      EXPECT_EQ(std::string(line, REQUEST_LINE_LEN), std::string(expected, REQUEST_LINE_LEN));
    }
  }
}

} // namespace
