// escape.h -- the one way every tool shows bytes in a message: as a C string
// literal, in double quotes, so that what a message quotes can be searched
// for in a case file (grep -F, or a search that takes C escapes).
//
//   \\  \"  \n  \r  \t  and \xNN for every other byte outside ' '..'~'
//   (a zero byte is "\x00")
#ifndef KVPROOF_TOOLS_ESCAPE_H
#define KVPROOF_TOOLS_ESCAPE_H

#include <cstddef>
#include <string>

// The escapes of c_escape_quoted, without the quotes around them.
inline std::string c_escape(const char *p, size_t n) {
  static const char hex[] = "0123456789abcdef";
  std::string s;
  s.reserve(n + 2);
  for (size_t i = 0; i < n; i++) {
    unsigned char b = (unsigned char)p[i];
    switch (b) {
    case '\\':
      s += "\\\\";
      break;
    case '"':
      s += "\\\"";
      break;
    case '\n':
      s += "\\n";
      break;
    case '\r':
      s += "\\r";
      break;
    case '\t':
      s += "\\t";
      break;
    default:
      if (b >= 0x20 && b < 0x7f) {
        s += (char)b;
      } else {
        s += "\\x";
        s += hex[b >> 4];
        s += hex[b & 15];
      }
    }
  }
  return s;
}

inline std::string c_escape(const std::string &bytes) {
  return c_escape(bytes.data(), bytes.size());
}

// "..." around c_escape of the bytes.
inline std::string c_escape_quoted(const std::string &bytes) {
  return "\"" + c_escape(bytes) + "\"";
}

// True when every byte is printable ASCII: such text is shown as it is.
inline bool plain_text(const std::string &bytes) {
  for (unsigned char b : bytes)
    if (b < 0x20 || b >= 0x7f) return false;
  return true;
}

// A whole message (a judge's line, say) as a tool shows it: as it is when
// every byte is printable, else in quotes with C escapes, never cut at a
// zero byte.
inline std::string shown_message(const std::string &msg) {
  return plain_text(msg) ? msg : c_escape_quoted(msg);
}

#endif
