#pragma once
// The two-pair search as the plain four-deep loop nest, step by step: the
// reference that the fast search must equal. It reads and converts its inputs
// in the program's order and reports progress at the same points; the only
// changes to the literal nest are the numeric ordering of the tooth counts and
// the skipping of entries of 0 teeth, which the program does as well.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/progress_sink.h"
#include "core/search/search_result.h"
#include "core/search/tooth_counts.h"
#include "core/settings/calc_settings.h"

namespace shesteran::testing {

inline SearchResult ReferenceTwoPair(const std::vector<std::string>& gears, const std::string& ratioText,
                                     const CalcSettings& s, ProgressSink& sink) {
  SearchResult rec;
  sink.Start();
  sink.ShowElapsed();
  std::vector<std::uint8_t> g = ReadToothCounts(gears);
  const int n = static_cast<int>(g.size());
  sink.SetRange(n - 1);
  sink.ShowElapsed();
  const bool firstWithin = s.SearchMode() == 1;
  const long double accuracy = firstWithin ? ParseDecimal(s.Accuracy()) : 0;
  const long double target = ParseRatio(ratioText);
  rec.target = target;
  sink.ShowCD("?");
  sink.ShowElapsed();
  const int sabMin = s.SumABMin(), sabMax = s.SumABMax(), scdMin = s.SumCDMin(), scdMax = s.SumCDMax();
  const long double rabMin = ParseDecimal(s.RatioABMin()), rabMax = ParseDecimal(s.RatioABMax());
  const long double rcdMin = ParseDecimal(s.RatioCDMin()), rcdMax = ParseDecimal(s.RatioCDMax());
  const int k1 = s.K1(), k2 = s.K2();
  // The early exits need ascending tooth counts; a hand-edited file need not
  // list them so.
  std::stable_sort(g.begin(), g.end());

  auto err = [&](int a, int b, int c, int d) {
    return std::fabs((static_cast<long double>(a) / b) * (static_cast<long double>(c) / d) - target);
  };
  auto record = [&](int a, int b, int c, int d) {
    rec.a = static_cast<std::uint8_t>(a), rec.b = static_cast<std::uint8_t>(b);
    rec.c = static_cast<std::uint8_t>(c), rec.d = static_cast<std::uint8_t>(d);
  };
  for (int i = 0; i < n; ++i) {
    sink.ShowStep(i);
    sink.ProcessPending();
    const int A = g[i];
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
          if (C + D < scdMin) continue;
          if (C + D > scdMax) continue;
          const long double cd = static_cast<long double>(C) / D;
          if (cd > rcdMax || cd < rcdMin) continue;
          const long double R = ab * cd;
          const long double E = std::fabs(R - target);
          if (firstWithin) {
            if (E < accuracy) {
              record(A, B, C, D);
              return rec;
            }
          } else if (rec.a == 0 || rec.b == 0 || rec.c == 0 || rec.d == 0) {
            record(A, B, C, D);
            continue;
          } else if (E < err(rec.a, rec.b, rec.c, rec.d)) {
            record(A, B, C, D);
            continue;
          }
          if (R > target) break;
        }
      }
    }
  }
  return rec;
}

}  // namespace shesteran::testing
