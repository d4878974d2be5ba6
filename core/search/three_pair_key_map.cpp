#include "core/search/three_pair_key_map.h"

#include <algorithm>
#include <cmath>

namespace shesteran {
namespace {

// Cells per key: enough that a narrow range mostly finds its cells empty,
// few enough that the map of millions of tails stays a few megabytes.
constexpr std::uint64_t kCellsPerKey = 8;

}  // namespace

ThreePairKeyMap::ThreePairKeyMap(const std::vector<double>& keys) {
  if (keys.empty()) return;
  first_ = keys.front(), last_ = keys.back(), firstBits_ = Bits(first_);
  const std::uint64_t span = Bits(last_) - firstBits_;
  while ((span >> shift_) > kCellsPerKey * keys.size()) ++shift_;
  cells_.assign(static_cast<std::size_t>(span >> shift_) / 64 + 1, 0);
  for (double key : keys) {
    const std::uint64_t cell = (Bits(key) - firstBits_) >> shift_;
    cells_[cell / 64] |= std::uint64_t{1} << (cell % 64);
  }
}

bool ThreePairKeyMap::MayHold(double lo, double hi) const {
  if (std::isnan(lo) || std::isnan(hi)) return true;
  if (cells_.empty() || lo > hi || hi < first_ || lo > last_) return false;
  const std::uint64_t from = (Bits(std::max(lo, first_)) - firstBits_) >> shift_;
  const std::uint64_t to = (Bits(std::min(hi, last_)) - firstBits_) >> shift_;
  if (to - from >= 256) return true;  // a wide range is searched anyway
  const std::uint64_t fromWord = from / 64, toWord = to / 64;
  const std::uint64_t fromMask = ~std::uint64_t{0} << (from % 64), toMask = ~std::uint64_t{0} >> (63 - to % 64);
  if (fromWord == toWord) return (cells_[fromWord] & fromMask & toMask) != 0;
  if ((cells_[fromWord] & fromMask) != 0 || (cells_[toWord] & toMask) != 0) return true;
  for (std::uint64_t w = fromWord + 1; w < toWord; ++w)
    if (cells_[w] != 0) return true;
  return false;
}

}  // namespace shesteran
