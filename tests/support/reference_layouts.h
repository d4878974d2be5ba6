#pragma once
// The plain loops that the three-pair and idler searches stand for, over the
// positions of a list in ascending order: every admissible train in the
// loops' order, with the error each search compares.

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/search/layout_train.h"
#include "core/search/third_pair_limits.h"
#include "core/search/two_pair_limits.h"

namespace shesteran::testing {

inline bool InBounds(long double v, long double lo, long double hi) { return v >= lo && v <= hi; }

// Every admissible train of the six loops, in the loops' order.
inline std::vector<LayoutTrain> PlainThreePair(const std::vector<std::uint8_t>& g, const TwoPairLimits& l,
                                               const ThirdPairLimits& m, long double target) {
  const int n = static_cast<int>(g.size());
  std::vector<LayoutTrain> trains;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int a = g[i], b = g[j];
      if (j == i || !InBounds(a + b, l.sumABMin, l.sumABMax) ||
          !InBounds((long double)a / b, l.ratioABMin, l.ratioABMax))
        continue;
      for (int k = 0; k < n; ++k)
        for (int q = n - 1; q >= 0; --q) {
          const int cc = g[k], d = g[q];
          if (k == i || k == j || q == i || q == j || q == k || a + b < cc + l.k1 || cc + d < b + l.k2) continue;
          if (!InBounds(cc + d, l.sumCDMin, l.sumCDMax) || !InBounds((long double)cc / d, l.ratioCDMin, l.ratioCDMax))
            continue;
          for (int r = 0; r < n; ++r)
            for (int s = n - 1; s >= 0; --s) {
              const int e = g[r], f = g[s];
              const bool own = r != i && r != j && r != k && r != q && s != i && s != j && s != k && s != q && s != r;
              if (!own || cc + d < e + m.k3 || e + f < d + m.k4) continue;
              if (!InBounds(e + f, m.sumEFMin, m.sumEFMax) || !InBounds((long double)e / f, m.ratioEFMin, m.ratioEFMax))
                continue;
              const long double ratio = (long double)(a * cc * e) / (long double)(b * d * f);
              trains.push_back({Layout::Three, std::uint8_t(a), std::uint8_t(b), std::uint8_t(cc), std::uint8_t(d),
                                std::uint8_t(e), std::uint8_t(f), 0, std::fabs(ratio - target)});
            }
        }
    }
  return trains;
}

// Every pair of the idler pass with its smallest idler, in the pass's order.
inline std::vector<LayoutTrain> PlainIdler(const std::vector<std::uint8_t>& g, const TwoPairLimits& l,
                                           long double target) {
  const int n = static_cast<int>(g.size());
  std::vector<LayoutTrain> trains;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int a = g[i], b = g[j];
      if (j == i || !InBounds((long double)a / b, l.ratioABMin, l.ratioABMax)) continue;
      for (int k = 0; k < n; ++k) {
        const int idler = g[k];
        if (k == i || k == j || !InBounds(a + idler, l.sumABMin, l.sumABMax) ||
            !InBounds(idler + b, l.sumABMin, l.sumABMax))
          continue;
        trains.push_back({Layout::Idler, std::uint8_t(a), std::uint8_t(b), 0, 0, 0, 0, std::uint8_t(idler),
                          std::fabs((long double)a / b - target)});
        break;
      }
    }
  return trains;
}

}  // namespace shesteran::testing
