#pragma once
// The single-pair search as the plain double loop over every ordered pair of
// distinct positions: the reference the fast search must equal.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace shesteran::testing {

inline std::pair<int, int> ReferenceSinglePair(const std::vector<std::uint8_t>& teeth, int sum, long double target,
                                               bool firstWithin, long double accuracy) {
  int bestA = 0, bestB = 0;
  const int n = static_cast<int>(teeth.size());
  auto error = [&](int a, int b) { return std::fabs(static_cast<long double>(a) / b - target); };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      const int a = teeth[i], b = teeth[j];
      if (a == 0 || b == 0 || a + b != sum) continue;
      if (firstWithin) {
        if (error(a, b) < accuracy) return {a, b};
      } else if (bestA == 0 || bestB == 0 || error(a, b) < error(bestA, bestB)) {
        bestA = a;
        bestB = b;
      }
    }
  }
  return {bestA, bestB};
}

}  // namespace shesteran::testing
