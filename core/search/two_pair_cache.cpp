#include "core/search/two_pair_cache.h"

namespace shesteran {

const TwoPairTables& TwoPairCache::TablesFor(const std::vector<std::uint8_t>& teeth, const TwoPairLimits& limits) {
  // The gears of each tooth count are all the tables take from the list.
  std::array<int, 256> counts{};
  for (std::uint8_t t : teeth) ++counts[t];
  counts[0] = 0;
  if (!tables_ || counts != counts_ || !(limits == limits_)) {
    tables_ = std::make_unique<const TwoPairTables>(teeth, limits);
    counts_ = counts;
    limits_ = limits;
  }
  return *tables_;
}

}  // namespace shesteran
