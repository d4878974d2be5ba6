#pragma once
// The ranked lists as the plain loops would give them: the loop nest of the
// two-pair search (or the double loop of the single-pair search) with every
// admissibility test but without the stop test, a position passed over when
// an earlier one with the same tooth count gave the same trains; every train
// that passes is collected as it is visited, then sorted by error, equal
// errors in visiting order. The reference
// the fast lists must equal.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "core/search/ranked_train.h"
#include "core/search/two_pair_limits.h"

namespace shesteran::testing {

struct ReferenceList {
  std::vector<RankedTrain> trains;  // every qualifying train, best first
  long long count = 0;
};

// `trains` in visiting order, each once: sorted by error, equal errors kept
// in visiting order.
inline ReferenceList SortedList(std::vector<RankedTrain> trains, bool firstWithin, long double accuracy) {
  if (firstWithin) std::erase_if(trains, [&](const RankedTrain& t) { return !(t.error < accuracy); });
  std::stable_sort(trains.begin(), trains.end(),
                   [](const RankedTrain& x, const RankedTrain& y) { return x.error < y.error; });
  return {trains, static_cast<long long>(trains.size())};
}

// Another position before `pos` (after it, for the descending D loop) holds the
// same tooth count and is not taken by an outer loop: it gave the same trains.
inline bool Repeats(const std::vector<std::uint8_t>& g, int pos, int step, std::initializer_list<int> taken) {
  for (int x = pos + step; x >= 0 && x < static_cast<int>(g.size()) && g[x] == g[pos]; x += step)
    if (std::find(taken.begin(), taken.end(), x) == taken.end()) return true;
  return false;
}

inline ReferenceList ReferenceTwoPairList(std::vector<std::uint8_t> g, const TwoPairLimits& l, long double target,
                                          bool firstWithin, long double accuracy) {
  std::stable_sort(g.begin(), g.end());
  const int n = static_cast<int>(g.size());
  std::vector<RankedTrain> trains;
  for (int i = 0; i < n; ++i) {
    const int A = g[i];
    if (A == 0 || (i > 0 && g[i - 1] == A)) continue;
    for (int j = 0; j < n; ++j) {
      const int B = g[j];
      if (j == i || B == 0 || A + B < l.sumABMin || Repeats(g, j, -1, {i})) continue;
      if (A + B > l.sumABMax) break;
      const long double ab = static_cast<long double>(A) / B;
      if (ab > l.ratioABMax || ab < l.ratioABMin) continue;
      for (int k = 0; k < n; ++k) {
        const int C = g[k];
        if (k == j || k == i || C == 0 || Repeats(g, k, -1, {i, j})) continue;
        if (A + B < C + l.k1) break;
        for (int m = n - 1; m >= 0; --m) {
          const int D = g[m];
          if (m == k || m == j || m == i || D == 0 || Repeats(g, m, 1, {i, j, k})) continue;
          if (C + D < B + l.k2) break;
          if (C + D < l.sumCDMin || C + D > l.sumCDMax) continue;
          const long double cd = static_cast<long double>(C) / D;
          if (cd > l.ratioCDMax || cd < l.ratioCDMin) continue;
          trains.push_back({static_cast<std::uint8_t>(A), static_cast<std::uint8_t>(B), static_cast<std::uint8_t>(C),
                            static_cast<std::uint8_t>(D), std::fabs(ab * cd - target)});
        }
      }
    }
  }
  return SortedList(std::move(trains), firstWithin, accuracy);
}

inline ReferenceList ReferenceSinglePairList(const std::vector<std::uint8_t>& g, int sum, long double target,
                                             bool firstWithin, long double accuracy) {
  std::vector<RankedTrain> trains;
  std::set<std::pair<int, int>> seen;
  const int n = static_cast<int>(g.size());
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int a = g[i], b = g[j];
      if (j == i || a == 0 || b == 0 || a + b != sum || !seen.insert({a, b}).second) continue;
      trains.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0, 0,
                        std::fabs(static_cast<long double>(a) / b - target)});
    }
  }
  return SortedList(std::move(trains), firstWithin, accuracy);
}

}  // namespace shesteran::testing
