#pragma once
// How a fuzz target reports what it found: one line naming the target and the
// broken property, then an abort, which the fuzzer keeps the input for.
#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Fail(const std::string& what, const std::string& input) {
  std::fprintf(stderr, "%s: %s (input of %zu bytes)\n", program_invocation_short_name, what.c_str(), input.size());
  std::abort();
}
