// kv_protocol.h -- the line protocol between the judge and a key-value server.
//
// Both programs include this header and nothing else of each other.  The
// judge writes one RequestLine per request down the server's standard input;
// the server writes one ResponseLine per request up its standard output.
// Both lines have fixed columns; docs/protocol.md describes them with a
// worked example.
#pragma once

#include <cstddef>

// Width in bytes of every key field and value field on the wire, and the
// longest key or value that a workload or answer file may hold.
constexpr int KV_LEN = 32;

// Pads a key or value to KV_LEN bytes, and fills a field that carries
// nothing.  A key whose last bytes are filler is, on the wire, the same key
// as the one without them.
constexpr char KV_FILLER = '$';

// RequestLine: "%08x %c %s %s\n" of seq, op, key field, value field.
constexpr std::size_t REQUEST_SEQ_OFFSET = 0;
constexpr std::size_t REQUEST_OP_OFFSET = 8 + 1;
constexpr std::size_t REQUEST_KEY_OFFSET = 8 + 1 + 1 + 1;
constexpr std::size_t REQUEST_VALUE_OFFSET = 8 + 1 + 1 + 1 + KV_LEN + 1;
constexpr std::size_t REQUEST_LINE_LEN =
    8        // seq: eight lowercase hex digits, zero-padded
    + 1      // space
    + 1      // op letter: S, G, D or C
    + 1      // space
    + KV_LEN // key token, then filler
    + 1      // space
    + KV_LEN // value token, then filler (filler only for G, D, C)
    + 1;     // newline
static_assert(REQUEST_LINE_LEN == 77, "RequestLine is 77 bytes");
static_assert(REQUEST_VALUE_OFFSET + KV_LEN + 1 == REQUEST_LINE_LEN,
              "the value field ends just before the newline");

// ResponseLine: "%08x %d %s\n" of seq, res, value field.
constexpr std::size_t RESPONSE_SEQ_OFFSET = 0;
constexpr std::size_t RESPONSE_RES_OFFSET = 8 + 1;
constexpr std::size_t RESPONSE_VALUE_OFFSET = 8 + 1 + 1 + 1;
constexpr std::size_t RESPONSE_LINE_LEN =
    8        // seq of the request answered, eight lowercase hex digits
    + 1      // space
    + 1      // res: one decimal digit
    + 1      // space
    + KV_LEN // value: a stored value, or filler only
    + 1;     // newline
static_assert(RESPONSE_LINE_LEN == 44, "ResponseLine is 44 bytes");
static_assert(RESPONSE_VALUE_OFFSET + KV_LEN + 1 == RESPONSE_LINE_LEN,
              "the value field ends just before the newline");

// The judge keeps at most this many requests outstanding.
constexpr unsigned KV_WINDOW = 16;
