#include "two_pair_fractions.h"

#include <algorithm>
#include <array>
#include <bit>

namespace shesteran {

namespace {

constexpr int kMaxCount = 255;

// Calls f(p, q) for every reduced fraction p/q with 0 < p/q < 1 and q at most
// 255 in ascending order: the next term of a Farey sequence follows from the
// two before it.
template <typename F>
void ForEachProperFraction(F f) {
  int a = 0, b = 1, c = 1, d = kMaxCount;
  while (c < d) {
    f(c, d);
    const int k = (kMaxCount + b) / d;
    const int nc = k * c - a, nd = k * d - b;
    a = c, b = d, c = nc, d = nd;
  }
}

}  // namespace

// Every quotient of counts up to 255 is k·p / k·q for one reduced p/q, so
// walking the reduced fractions in order and their multiples by ascending k
// gives the table sorted without a sort.
FractionTable::FractionTable(const std::vector<int>& present, int sumCDMin, int sumCDMax,
                             const std::array<int, 256>& ratioLo, const std::array<int, 256>& ratioHi) {
  std::array<bool, 256> isPresent{};
  for (int v : present) isPresent[v] = true;
  entries_.reserve(present.size() * present.size());
  auto addMultiples = [&](int p, int q) {
    for (int c = p, d = q; c <= kMaxCount && d <= kMaxCount; c += p, d += q) {
      if (!isPresent[c] || !isPresent[d]) continue;
      if (c + d < sumCDMin || c + d > sumCDMax || d < ratioLo[c] || d > ratioHi[c]) continue;
      // Correctly rounded, so equal quotients get equal keys.
      entries_.push_back({static_cast<double>(c) / d, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)});
    }
  };
  ForEachProperFraction(addMultiples);                                     // below 1
  addMultiples(1, 1);                                                      // 1
  ForEachProperFraction([&](int p, int q) { addMultiples(q, q - p); });  // above 1: q/(q-p) grows as p/q grows
  BuildMap();
}

void FractionTable::BuildMap() {
  if (entries_.empty()) return;
  firstKey_ = entries_.front().key;
  lastKey_ = entries_.back().key;
  firstBits_ = Bits(firstKey_);
  const std::uint64_t span = Bits(lastKey_) - firstBits_;
  while ((span >> cellShift_) > 32 * entries_.size()) ++cellShift_;
  const std::size_t words = static_cast<std::size_t>(span >> cellShift_) / 64 + 1;
  cells_.assign(words, 0);
  wordStart_.assign(words + 1, static_cast<std::uint32_t>(entries_.size()));
  std::size_t w = 0;
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    const std::uint64_t cell = (Bits(entries_[k].key) - firstBits_) >> cellShift_;
    cells_[cell / 64] |= std::uint64_t{1} << (cell % 64);
    while (w <= cell / 64) wordStart_[w++] = static_cast<std::uint32_t>(k);
  }
}

// Cells in more than one word of the map: a wide range is searched anyway.
bool FractionTable::MayHoldAcross(std::uint64_t from, std::uint64_t to) const {
  if (to - from >= 256) return true;
  const std::uint64_t fromWord = from / 64, toWord = to / 64;
  if ((cells_[fromWord] >> (from % 64)) != 0 || (cells_[toWord] << (63 - to % 64)) != 0) return true;
  for (std::uint64_t w = fromWord + 1; w < toWord; ++w)
    if (cells_[w] != 0) return true;
  return false;
}

std::size_t FractionTable::Bound(double v, bool after) const {
  if (entries_.empty()) return 0;
  if (after ? v < firstKey_ : !(v > firstKey_)) return 0;
  if (after ? !(v < lastKey_) : v > lastKey_) return entries_.size();
  const std::size_t w = static_cast<std::size_t>((Bits(v) - firstBits_) >> cellShift_) / 64;
  const auto begin = entries_.begin() + wordStart_[w], end = entries_.begin() + wordStart_[w + 1];
  const auto at = after ? std::upper_bound(begin, end, v, [](double x, const Fraction& f) { return x < f.key; })
                        : std::lower_bound(begin, end, v, [](const Fraction& f, double x) { return f.key < x; });
  return static_cast<std::size_t>(at - entries_.begin());
}

std::pair<std::size_t, std::size_t> FractionTable::Within(long double lo, long double hi) const {
  // Rounding to double keeps the order (not strictly), so no entry in the
  // range is lost.
  return Within(static_cast<double>(lo), static_cast<double>(hi));
}

std::pair<std::size_t, std::size_t> FractionTable::Within(double lo, double dhi) const {
  const std::size_t first = Bound(lo, false);
  // Most windows hold a few entries: look at those before a second look-up.
  for (std::size_t last = first; last < first + 8; ++last)
    if (last == entries_.size() || !(entries_[last].key <= dhi)) return {first, last};
  return {first, std::max(first, Bound(dhi, true))};
}

}  // namespace shesteran
