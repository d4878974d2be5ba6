#pragma once
// The quotients C/D that the fixed C and D limits admit (the bounds of C+D and
// of C/D), in ascending order, so that the C and D whose quotient lies near a
// wanted value are found by bisection instead of by a walk over every C.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace shesteran {

struct Fraction {
  // C/D in double precision: distinct quotients of counts up to 255 differ far
  // more than its precision, so equal keys mean equal quotients.
  double key;
  std::uint8_t c, d;
};

class FractionTable {
 public:
  FractionTable() = default;
  // `present` lists the tooth counts of the list; `ratioLo`, `ratioHi` give
  // per C the D within the C/D bounds.
  FractionTable(const std::vector<int>& present, int sumCDMin, int sumCDMax, const std::array<int, 256>& ratioLo,
                const std::array<int, 256>& ratioHi);

  // The positions [first, last) of every entry whose quotient lies in
  // [lo, hi], and perhaps a few more next to them.
  std::pair<std::size_t, std::size_t> Within(long double lo, long double hi) const;
  std::pair<std::size_t, std::size_t> Within(double lo, double hi) const;

  // Ascending by quotient, and by C among equal quotients.
  const std::vector<Fraction>& Entries() const { return entries_; }

 private:
  // The first entry whose key is not below (is above, `after`) v.
  std::size_t Bound(double v, bool after) const;
  void BuildBuckets();

  std::vector<Fraction> entries_;
  // The bit patterns of positive doubles ascend with their values, so equal
  // slices of the patterns from the first key on split the table into
  // buckets of about one entry; a look-up bisects one bucket only.
  std::uint64_t firstBits_ = 0;
  int shift_ = 0;
  std::vector<std::uint32_t> bucketStart_;  // per bucket, its first entry
};

}  // namespace shesteran
