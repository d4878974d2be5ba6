#pragma once
// The constraint settings of a two-pair train as the search holds them.

#include "core/settings/calc_settings.h"

namespace shesteran {

struct TwoPairLimits {
  int sumABMin = 0, sumABMax = 0, sumCDMin = 0, sumCDMax = 0;
  long double ratioABMin = 0, ratioABMax = 0, ratioCDMin = 0, ratioCDMax = 0;
  int k1 = 0, k2 = 0;
  bool operator==(const TwoPairLimits&) const = default;
};

// Read in the search's order: the sum bounds, then the ratio bounds by the
// decimal conversion (the first that fails is reported), then K1 and K2.
TwoPairLimits ReadTwoPairLimits(const CalcSettings& settings);

}  // namespace shesteran
