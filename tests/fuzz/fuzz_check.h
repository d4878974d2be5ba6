#pragma once
// What a fuzz target does when a property fails: it names the property and
// aborts, which libFuzzer records as a finding and a corpus replay as a failure.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace shesteran::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "property failed: %s\n", what.c_str());
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace shesteran::fuzz
