// A property a fuzz target checks: when it fails, the input is a finding.
#pragma once

#include <cstdio>
#include <cstdlib>

#define PENNON_FUZZ_CHECK(condition)                                                          \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (false)
