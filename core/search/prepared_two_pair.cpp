#include "core/search/prepared_two_pair.h"

#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_engine.h"

namespace shesteran {
namespace {

long double ReadAccuracy(const CalcSettings& s) { return s.SearchMode() == 1 ? ParseDecimal(s.Accuracy()) : 0; }

}  // namespace

// The braces make the conversions run from left to right: gears, accuracy,
// limits.
PreparedTwoPair::PreparedTwoPair(const std::vector<std::string>& gears, const CalcSettings& s)
    : PreparedTwoPair{ReadToothCounts(gears), s.SearchMode() == 1, ReadAccuracy(s), ReadTwoPairLimits(s)} {}

PreparedTwoPair::PreparedTwoPair(const std::vector<std::uint8_t>& teeth, bool firstWithin, long double accuracy,
                                 const TwoPairLimits& limits)
    : firstWithin_(firstWithin), accuracy_(accuracy), tables_(teeth, limits) {}

// The pairs in the nest's order, each distinct pair once, as SearchTwoPair
// searches them without polls: it too ends once the record is settled.
SearchResult PreparedTwoPair::Search(long double target) const {
  TwoPairEngine engine(tables_, target, firstWithin_, accuracy_);
  ForEachPair(tables_, [&](int a, int b, long double) { return engine.SearchPair(a, b) || engine.Settled(); });
  return engine.Recorded();
}

SearchResult PreparedTwoPair::Search(const std::string& ratioText) const { return Search(ParseRatio(ratioText)); }

}  // namespace shesteran
