// kv_options.h -- the option matching that every tool's command line shares.
#ifndef KVPROOF_TOOLS_KV_OPTIONS_H
#define KVPROOF_TOOLS_KV_OPTIONS_H

#include <cstring>

// Matches "--name value" and "--name=value" at argv[*i] and advances *i past
// what it took.  Null when argv[*i] is another option; then *missing says
// whether it was this one, given last with no value (each tool reports that
// in its own words).
inline const char *match_option(int argc, char **argv, int *i, const char *name, bool *missing) {
  const char *a = argv[*i];
  size_t n = strlen(name);
  *missing = false;
  if (strncmp(a, name, n) != 0) return nullptr;
  if (a[n] == '=') return a + n + 1;
  if (a[n] != '\0') return nullptr;
  if (*i + 1 >= argc) {
    *missing = true;
    return nullptr;
  }
  return argv[++*i];
}

// KVPROOF_TIME_LIMIT as the judge reads it: whole seconds, 1 to max, at
// most six digits.  False for anything else, which every tool that reads
// the variable refuses as a usage error.
inline bool parse_time_limit_env(const char *text, int max, int *seconds) {
  long value = 0;
  if (*text == '\0') return false;
  for (const char *p = text; *p != '\0'; p++) {
    if (*p < '0' || *p > '9' || p - text >= 6) return false;
    value = value * 10 + (*p - '0');
  }
  if (value < 1 || value > max) return false;
  *seconds = (int)value;
  return true;
}

#endif
