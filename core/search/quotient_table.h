#pragma once
// The quotients C/D that the fixed C and D limits admit (the bounds of C+D and
// of C/D), in ascending order, so that the C and D whose quotient lies near a
// wanted value are found by bisection instead of by a walk over every C.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace shesteran {

struct Quotient {
  std::uint8_t c, d;
  // C/D in double precision, correctly rounded: distinct quotients of counts
  // up to 255 differ far more than its precision, so equal keys mean equal
  // quotients. Formed when asked for: two bytes an entry keep the table
  // small enough for the processor's caches, and a division costs less than
  // a look-up that misses them.
  double Key() const { return static_cast<double>(c) / d; }
};

class QuotientTable {
 public:
  QuotientTable() = default;
  // `present` lists the tooth counts of the list; `ratioLo`, `ratioHi` give
  // per C the D within the C/D bounds.
  QuotientTable(const std::vector<int>& present, int sumCDMin, int sumCDMax, const std::array<int, 256>& ratioLo,
                const std::array<int, 256>& ratioHi);

  // The positions [first, last) of every entry whose quotient lies in
  // [lo, hi], and perhaps a few more next to them.
  std::pair<std::size_t, std::size_t> Within(long double lo, long double hi) const;
  std::pair<std::size_t, std::size_t> Within(double lo, double hi) const;
  // False only when no entry's quotient lies in [lo, hi]: a look-up in a map
  // of the keys far smaller than the table (NaN: true).
  bool MayHold(double lo, double hi) const {
    if (entries_.empty() || hi < firstKey_ || lo > lastKey_) return false;
    if (!(lo <= hi)) return true;  // NaN
    // Every key is positive, and so are the ends once clamped to the keys.
    const std::uint64_t from = (Bits(std::max(lo, firstKey_)) - firstBits_) >> cellShift_;
    const std::uint64_t to = (Bits(std::min(hi, lastKey_)) - firstBits_) >> cellShift_;
    if (from / 64 == to / 64)
      return (cells_[from / 64] & (~std::uint64_t{0} << (from % 64)) & (~std::uint64_t{0} >> (63 - to % 64))) != 0;
    return MayHoldAcross(from, to);
  }

  // Ascending by quotient, and by C among equal quotients.
  const std::vector<Quotient>& Entries() const { return entries_; }

 private:
  // The first entry whose key is not below (is above, `after`) v.
  std::size_t Bound(double v, bool after) const;
  // Sets up the map for keys from `first` to `last` and about `entries` entries.
  void StartMap(double first, double last, std::size_t entries);
  bool MayHoldAcross(std::uint64_t from, std::uint64_t to) const;
  static std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

  std::vector<Quotient> entries_;
  // The bit patterns of positive doubles ascend with their values, so equal
  // slices of the patterns from the first key on split the keys' range into
  // cells, about 32 per entry; a bit per cell tells whether some key falls
  // into it, and per word of 64 cells the first entry at or after the word's
  // first cell is kept: a look-up bisects the entries of one word only.
  double firstKey_ = 0, lastKey_ = 0;
  std::uint64_t firstBits_ = 0;
  int cellShift_ = 0;
  std::vector<std::uint64_t> cells_;
  std::vector<std::uint16_t> wordStart_;  // one more than cells_; the table has at most 255 * 255 entries
};

}  // namespace shesteran
