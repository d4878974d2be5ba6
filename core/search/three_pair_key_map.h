#pragma once
// A bit map over an ascending list of positive keys (the three-pair search's
// tails): one look-up tells that no key lies in a range, so that a triple
// whose target no tail comes near costs no bisection of the whole list.

#include <bit>
#include <cstdint>
#include <vector>

namespace shesteran {

class ThreePairKeyMap {
 public:
  ThreePairKeyMap() = default;
  // `keys` ascending and positive.
  explicit ThreePairKeyMap(const std::vector<double>& keys);

  // False only when no key lies in [lo, hi] (NaN: true).
  bool MayHold(double lo, double hi) const;

 private:
  static std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

  // The bit patterns of positive doubles ascend with their values: equal
  // slices of them from the first key on are the cells, a few per key.
  double first_ = 0, last_ = 0;
  std::uint64_t firstBits_ = 0;
  int shift_ = 0;
  std::vector<std::uint64_t> cells_;
};

}  // namespace shesteran
