// The three-pair and idler searches on fuzzed small gear lists, limits, third
// pair limits and ratios, both modes: the recorded train, the count and the
// head of the ranked list are those of the plain loops, with the table of
// tails and without it.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/idler_search.h"
#include "core/search/three_pair_search.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_limits.h"
#include "fuzz_check.h"
#include "search_input.h"
#include "support/reference_layouts.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

// What a search must give for one set of trains: recorded stays not Found when none is admitted,
// and the size of ranked is the expected count.
struct Expected {
  LayoutTrain recorded;
  std::vector<LayoutTrain> ranked;  // distinct tuples, best first
};

// Reduces the trains, taken in the order the plain loops produce them, to the expected answers.
// With firstWithin the first train under the accuracy is recorded, otherwise the one with the
// smallest error. For errors 0.3, 0.1, 0.05 and accuracy 0.2 that is 0.1 in the first mode and
// 0.05 in the second.
Expected Expect(const std::vector<LayoutTrain>& trains, bool firstWithin, long double accuracy) {
  Expected x;
  std::set<std::tuple<int, int, int, int, int, int, int>> seen;
  for (const LayoutTrain& t : trains) {
    // The limit is strict: an error equal to the accuracy is not admitted.
    if (firstWithin && !(t.error < accuracy)) continue;
    // The strict comparison keeps the earlier of two trains with equal errors, so the visiting
    // order matters in both modes.
    if (!x.recorded.Found() || (!firstWithin && t.error < x.recorded.error)) x.recorded = t;
    // Repeated gears in the list can yield the same tooth counts more than once; such a train
    // counts once. The idler is part of the key, so trains that differ only there stay separate.
    if (seen.insert({t.a, t.b, t.c, t.d, t.e, t.f, t.idler}).second) x.ranked.push_back(t);
  }
  // std::sort is not stable, so the expected order is fixed only as far as RanksBefore separates
  // distinct trains.
  std::sort(x.ranked.begin(), x.ranked.end(), [](const auto& p, const auto& q) { return RanksBefore(p, q); });
  return x;
}

std::vector<LayoutTrain> Head(const std::vector<LayoutTrain>& all, std::size_t n) {
  // A list shorter than n is returned whole.
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
}

std::string ThirdPairText(FuzzInput& in) {
  static const char* const usual[] = {";;;;;", "20;500;0,05;20;10;10", ";;;;250;250", "100;99;;;;", ";;1;1;;"};
  if (in.Byte() < 128) return in.Pick(usual);
  return in.Spelled(24, "0123456789;;;,");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const CalcSettings settings = SearchSettings(in);
  const std::string ratio = RatioText(in);
  const std::string third = ThirdPairText(in);
  const int limit = in.Int(1, 40);
  // The low cap keeps the plain loops affordable: six different positions out of nine already
  // allow 60480 ordered choices.
  const std::vector<std::string> gears = GearEntries(in, 9);
  std::vector<std::uint8_t> teeth;
  TwoPairLimits limits;
  ThirdPairLimits thirdLimits;
  long double target = 0, accuracy = 0;
  const bool firstWithin = settings.SearchMode() == 1;
  try {
    teeth = ReadToothCounts(gears);
    limits = ReadTwoPairLimits(settings);
    // The two-pair limits must be read first, since the third pair's defaults are derived from
    // them.
    thirdLimits = ParseThirdPairLimits(third, DefaultThirdPairLimits(limits));
    target = ParseRatio(ratio);
    if (firstWithin) accuracy = ParseDecimal(settings.Accuracy());
  } catch (const ProgramError&) {
    return 0;  // the calculation reports it before any search runs
  }
  // The plain loops and the tables both start from this list, without zeros and in ascending
  // order.
  teeth.erase(std::remove(teeth.begin(), teeth.end(), 0), teeth.end());
  std::sort(teeth.begin(), teeth.end());
  const TwoPairTables tables(teeth, limits);

  const Expected three = Expect(testing::PlainThreePair(teeth, limits, thirdLimits, target), firstWithin, accuracy);
  // The second round allows no tails at all, and must still give the same answers as the first.
  for (const std::size_t maxTails : {ThreePairSearch::kMaxTails, std::size_t{0}}) {
    const ThreePairSearch search(tables, thirdLimits, maxTails);
    Check(search.Best(target, firstWithin, accuracy) == three.recorded, "three pairs record what the loops record");
    // The count covers every distinct admitted train, while the ranking below is cut to limit.
    Check(search.Count(target, firstWithin, accuracy) == static_cast<long long>(three.ranked.size()),
          "three pairs count what the loops admit");
    Check(search.Rank(target, firstWithin, accuracy, limit) == Head(three.ranked, limit),
          "the ranked three-pair trains are the loops' best");
  }
  // The idler search reuses the same tables but takes no third pair limits.
  const Expected idler = Expect(testing::PlainIdler(teeth, limits, target), firstWithin, accuracy);
  Check(SearchIdler(tables, target, firstWithin, accuracy) == idler.recorded, "the idler train is the pass's");
  Check(CountIdler(tables, target, firstWithin, accuracy) == static_cast<long long>(idler.ranked.size()),
        "idler trains count what the pass admits");
  Check(RankIdler(tables, target, firstWithin, accuracy, limit) == Head(idler.ranked, limit),
        "the ranked idler trains are the pass's best");
  return 0;
}
