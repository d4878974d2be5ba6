/*
 * Converts gear texts to bytes one for one, keeping zeros and duplicates; the range check makes
 * the narrowing cast lossless.
 */
#include "core/search/tooth_counts.h"

#include "core/numbers/number_conversion.h"

namespace shesteran {

std::vector<std::uint8_t> ReadToothCounts(const std::vector<std::string>& entries) {
  std::vector<std::uint8_t> counts;
  counts.reserve(entries.size());
  for (const std::string& entry : entries)
    counts.push_back(static_cast<std::uint8_t>(ParseWholeNumberIn(entry, 0, 255)));
  return counts;
}

}  // namespace shesteran
