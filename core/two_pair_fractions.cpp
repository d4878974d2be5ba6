#include "two_pair_fractions.h"

#include <algorithm>
#include <array>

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
                             const long double* quotients, const std::array<int, 256>& ratioLo,
                             const std::array<int, 256>& ratioHi) {
  std::array<bool, 256> isPresent{};
  for (int v : present) isPresent[v] = true;
  entries_.reserve(present.size() * present.size());
  auto addMultiples = [&](int p, int q) {
    for (int c = p, d = q; c <= kMaxCount && d <= kMaxCount; c += p, d += q) {
      if (!isPresent[c] || !isPresent[d]) continue;
      if (c + d < sumCDMin || c + d > sumCDMax || d < ratioLo[c] || d > ratioHi[c]) continue;
      const long double value = quotients[static_cast<std::size_t>(c) * 256 + d];
      entries_.push_back({static_cast<double>(value), static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)});
    }
  };
  ForEachProperFraction(addMultiples);                                     // below 1
  addMultiples(1, 1);                                                      // 1
  ForEachProperFraction([&](int p, int q) { addMultiples(q, q - p); });  // above 1: q/(q-p) grows as p/q grows
}

std::pair<std::size_t, std::size_t> FractionTable::Within(long double lo, long double hi) const {
  // Rounding to double keeps the order (not strictly), so no entry in the
  // range is lost.
  const double dlo = static_cast<double>(lo), dhi = static_cast<double>(hi);
  const auto first = std::lower_bound(entries_.begin(), entries_.end(), dlo,
                                      [](const Fraction& f, double v) { return f.key < v; });
  const auto last =
      std::upper_bound(first, entries_.end(), dhi, [](double v, const Fraction& f) { return v < f.key; });
  return {static_cast<std::size_t>(first - entries_.begin()), static_cast<std::size_t>(last - entries_.begin())};
}

}  // namespace shesteran
