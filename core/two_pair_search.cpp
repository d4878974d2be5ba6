/*
 * Searches a gear list for two pairs A/B·C/D whose ratio comes nearest the target, or for the
 * first one within the accuracy. Four nested loops run over the sorted list, A, B and C upwards
 * and D downwards, and the limits prune them as early as the order allows. The progress sink is
 * told of each step and can cancel the search, which then returns what it has recorded so far.
 */
#include "two_pair_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "number_conversion.h"
#include "ratio_input.h"
#include "tooth_counts.h"

namespace shesteran {

// First version: the plain loop nest.
SearchResult SearchTwoPair(const std::vector<std::string>& gears, const std::string& ratioText,
                           const CalcSettings& s, ProgressSink& sink) {
  SearchResult rec;
  sink.Start();
  sink.ShowElapsed();
  std::vector<std::uint8_t> g = ReadToothCounts(gears);
  const int n = static_cast<int>(g.size());
  sink.SetRange(n - 1);
  sink.ShowElapsed();
  const bool firstWithin = s.SearchMode() == 1;
  // The accuracy text is parsed only in the first-within mode; the best-result mode never uses the
  // value.
  const long double accuracy = firstWithin ? ParseDecimal(s.Accuracy()) : 0;
  const long double target = ParseRatio(ratioText);
  rec.target = target;
  sink.ShowCD("?");
  sink.ShowElapsed();
  const int sabMin = s.SumABMin(), sabMax = s.SumABMax(), scdMin = s.SumCDMin(), scdMax = s.SumCDMax();
  const long double rabMin = ParseDecimal(s.RatioABMin()), rabMax = ParseDecimal(s.RatioABMax());
  const long double rcdMin = ParseDecimal(s.RatioCDMin()), rcdMax = ParseDecimal(s.RatioCDMax());
  const int k1 = s.K1(), k2 = s.K2();
  // The breaks below depend on this order: once a sum passes its limit, the remaining gears of
  // that loop can only be further out.
  std::stable_sort(g.begin(), g.end());

  auto err = [&](int a, int b, int c, int d) {
    // Formed by the same operations as R and E, and compared with a strict <, so a tie keeps the
    // combination found earlier.
    return std::fabs((static_cast<long double>(a) / b) * (static_cast<long double>(c) / d) - target);
  };
  for (int i = 0; i < n; ++i) {
    sink.ShowStep(i);
    sink.ProcessPending();
    const int A = g[i];
    // A repeated count would only repeat the same trains as A; its other copies still serve as B,
    // C or D.
    if (i > 0 && g[i - 1] == A) continue;
    if (A == 0) continue;
    for (int j = 0; j < n; ++j) {
      sink.ShowElapsed();
      sink.ProcessPending();
      if (sink.Cancelled()) return rec;
      if (j == i) continue;
      const int B = g[j];
      if (B == 0) continue;
      if (A + B < sabMin) continue;
      if (A + B > sabMax) break;
      const long double ab = static_cast<long double>(A) / B;
      if (ab > rabMax || ab < rabMin) continue;
      for (int k = 0; k < n; ++k) {
        if (k == j || k == i) continue;
        sink.ShowElapsed();
        const int C = g[k];
        if (C == 0) continue;
        if (A + B < C + k1) break;
        for (int l = n - 1; l >= 0; --l) {
          if (l == k || l == j || l == i) continue;
          const int D = g[l];
          if (D == 0) continue;
          if (C + D < B + k2) break;
          if (C + D < scdMin || C + D > scdMax) continue;
          const long double cd = static_cast<long double>(C) / D;
          if (cd > rcdMax || cd < rcdMin) continue;
          const long double R = ab * cd;
          const long double E = std::fabs(R - target);
          if (firstWithin) {
            if (E < accuracy) {
              rec.a = A, rec.b = B, rec.c = C, rec.d = D;
              return rec;
            }
          } else if (rec.a == 0 || rec.b == 0 || rec.c == 0 || rec.d == 0) {
            rec.a = A, rec.b = B, rec.c = C, rec.d = D;
            continue;
          } else if (E < err(rec.a, rec.b, rec.c, rec.d)) {
            rec.a = A, rec.b = B, rec.c = C, rec.d = D;
            continue;
          }
          // As D falls the ratio grows, so past the target the error only rises. For target 0.29
          // with 20/80 and C=70, D=65 gives 0.269, D=60 gives 0.292 and is recorded, D=55 gives
          // 0.318 and ends the loop.
          if (R > target) break;
        }
      }
    }
  }
  return rec;
}

}  // namespace shesteran
