// text.cpp -- escapes for the terminal, JSON, XML and CSV.
//
// Messages are the judge's bytes, which may hold anything a server sent (a
// value with zero bytes, say): they are written so that every byte comes
// back.  Names (of cases and servers) are file names and people's names:
// they are written as the UTF-8 they are, and only what is not UTF-8 or is
// a control character is escaped.
#include "suite.h"

#include "../common/escape.h"

#include <cstring>

// The length of the UTF-8 character at p (at most n bytes), or 0 when the
// bytes there are not one: overlong forms, surrogates and code points past
// U+10FFFF are refused, as a decoder must.
static size_t utf8_char(const unsigned char *p, size_t n, uint32_t *cp) {
  unsigned char b = p[0];
  size_t len;
  uint32_t min;
  if (b < 0x80) {
    *cp = b;
    return 1;
  } else if ((b & 0xe0) == 0xc0) {
    len = 2, min = 0x80, *cp = b & 0x1f;
  } else if ((b & 0xf0) == 0xe0) {
    len = 3, min = 0x800, *cp = b & 0x0f;
  } else if ((b & 0xf8) == 0xf0) {
    len = 4, min = 0x10000, *cp = b & 0x07;
  } else {
    return 0;
  }
  if (len > n) return 0;
  for (size_t i = 1; i < len; i++) {
    if ((p[i] & 0xc0) != 0x80) return 0;
    *cp = (*cp << 6) | (p[i] & 0x3f);
  }
  if (*cp < min || *cp > 0x10ffff || (*cp >= 0xd800 && *cp <= 0xdfff)) return 0;
  return len;
}

static bool control(uint32_t cp) { return cp < 0x20 || (cp >= 0x7f && cp < 0xa0); }

bool clean_utf8(const std::string &s) {
  const unsigned char *p = (const unsigned char *)s.data();
  for (size_t i = 0, n = s.size(); i < n;) {
    uint32_t cp;
    size_t k = utf8_char(p + i, n - i, &cp);
    if (!k || control(cp)) return false;
    i += k;
  }
  return true;
}

void print_message_tty(FILE *f, const std::string &msg) { fputs(shown_message(msg).c_str(), f); }

void print_name_tty(FILE *f, const std::string &name) {
  const unsigned char *p = (const unsigned char *)name.data();
  for (size_t i = 0, n = name.size(); i < n;) {
    uint32_t cp;
    size_t k = utf8_char(p + i, n - i, &cp);
    if (k == 0 || control(cp)) {
      // A C1 control is two bytes in UTF-8: both are shown.
      size_t bad = k ? k : 1;
      for (size_t j = 0; j < bad; j++) fprintf(f, "\\x%02x", p[i + j]);
      i += bad;
      continue;
    }
    if (cp == '\\')
      fputs("\\\\", f);
    else
      fwrite(p + i, 1, k, f);
    i += k;
  }
}

int name_columns(const std::string &name) {
  const unsigned char *p = (const unsigned char *)name.data();
  int cols = 0;
  for (size_t i = 0, n = name.size(); i < n;) {
    uint32_t cp;
    size_t k = utf8_char(p + i, n - i, &cp);
    if (k == 0 || control(cp)) {
      size_t bad = k ? k : 1;
      cols += 4 * (int)bad;
      i += bad;
      continue;
    }
    cols += cp == '\\' ? 2 : 1;
    i += k;
  }
  return cols;
}

void json_bytes(FILE *f, const std::string &bytes) {
  fputc('"', f);
  for (unsigned char b : bytes) {
    if (b == '"')
      fputs("\\\"", f);
    else if (b == '\\')
      fputs("\\\\", f);
    else if (b == '\n')
      fputs("\\n", f);
    else if (b == '\t')
      fputs("\\t", f);
    else if (b < 0x20 || b >= 0x7f)
      fprintf(f, "\\u%04x", b);
    else
      fputc(b, f);
  }
  fputc('"', f);
}

void json_name(FILE *f, const std::string &name) {
  const unsigned char *p = (const unsigned char *)name.data();
  fputc('"', f);
  for (size_t i = 0, n = name.size(); i < n;) {
    uint32_t cp;
    size_t k = utf8_char(p + i, n - i, &cp);
    if (k == 0 || cp < 0x20 || cp == 0x7f) {
      fprintf(f, "\\u%04x", p[i]);
      i++;
      continue;
    }
    if (cp == '"')
      fputs("\\\"", f);
    else if (cp == '\\')
      fputs("\\\\", f);
    else
      fwrite(p + i, 1, k, f);
    i += k;
  }
  fputc('"', f);
}

// XML 1.0 cannot carry most control bytes even as references, and the file
// is UTF-8: such bytes, and bytes over 0x7e, are written as the text \xHH.
void xml_text(FILE *f, const std::string &text) {
  for (unsigned char b : text) {
    if (b == '&')
      fputs("&amp;", f);
    else if (b == '<')
      fputs("&lt;", f);
    else if (b == '>')
      fputs("&gt;", f);
    else if (b == '"')
      fputs("&quot;", f);
    else if (b == '\'')
      fputs("&apos;", f);
    else if (b == '\\')
      fputs("\\\\", f);
    else if (b == '\t')
      fputs("&#9;", f);
    else if (b < 0x20 || b >= 0x7f)
      fprintf(f, "\\x%02x", b);
    else
      fputc(b, f);
  }
}

void xml_name(FILE *f, const std::string &name) {
  if (!clean_utf8(name)) {
    xml_text(f, name);
    return;
  }
  for (char c : name) {
    if (c == '&')
      fputs("&amp;", f);
    else if (c == '<')
      fputs("&lt;", f);
    else if (c == '>')
      fputs("&gt;", f);
    else if (c == '"')
      fputs("&quot;", f);
    else if (c == '\'')
      fputs("&apos;", f);
    else
      fputc(c, f);
  }
}

// Spreadsheets read CSV as text: bytes that are not printable are shown as
// on the terminal, so that a row never breaks.
void csv_field(FILE *f, const std::string &text) {
  std::string shown;
  for (unsigned char b : text) {
    char esc[8];
    if (b < 0x20 || b == 0x7f) {
      snprintf(esc, sizeof esc, "\\x%02x", b);
      shown += esc;
    } else {
      shown += (char)b;
    }
  }
  if (!shown.empty() && strchr("=+-@", shown[0])) shown.insert(0, "'");
  if (shown.find_first_of(",\"") == std::string::npos) {
    fputs(shown.c_str(), f);
    return;
  }
  fputc('"', f);
  for (char c : shown) {
    if (c == '"') fputc('"', f);
    fputc(c, f);
  }
  fputc('"', f);
}
