/*
 * Gathers the settings into plain numbers, parsing each ratio bound once ahead of the search.
 */
#include "core/search/two_pair_limits.h"

#include "core/numbers/number_conversion.h"

namespace shesteran {

TwoPairLimits ReadTwoPairLimits(const CalcSettings& s) {
  TwoPairLimits l;
  l.sumABMin = s.SumABMin();
  l.sumABMax = s.SumABMax();
  l.sumCDMin = s.SumCDMin();
  l.sumCDMax = s.SumCDMax();
  // Swapping these calls would change which of several bad bounds is reported.
  l.ratioABMin = ParseDecimal(s.RatioABMin());
  l.ratioABMax = ParseDecimal(s.RatioABMax());
  l.ratioCDMin = ParseDecimal(s.RatioCDMin());
  l.ratioCDMax = ParseDecimal(s.RatioCDMax());
  l.k1 = s.K1();
  l.k2 = s.K2();
  return l;
}

}  // namespace shesteran
