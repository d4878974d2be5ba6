#pragma once
// The file readers are fuzzed through real files: each run writes its input
// into the one directory of this process, in memory where the system offers
// one.

#include "support/temp_dir.h"

namespace shesteran::fuzz {

using ScratchDir = testing::TempDir;

// Removed when the process ends.
inline const ScratchDir& Scratch() {
  static const ScratchDir dir(ScratchDir::InMemory());
  return dir;
}

}  // namespace shesteran::fuzz
