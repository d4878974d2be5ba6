#pragma once
// The gear entries of a list read as tooth counts, as both searches do before
// they start.

#include <cstdint>
#include <string>
#include <vector>

namespace shesteran {

// Each entry by the whole-number conversion, in list order; a value outside
// 0..255 fails with "Range check error". The first failing entry is reported.
std::vector<std::uint8_t> ReadToothCounts(const std::vector<std::string>& entries);

}  // namespace shesteran
