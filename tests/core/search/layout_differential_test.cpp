// The three-pair and idler searches against plain loops over the list's
// positions on random lists (repeated tooth counts) and random limits (empty
// ranges, margins at their bounds), in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <tuple>

#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/idler_search.h"
#include "core/search/three_pair_search.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_limits.h"
#include "support/random_two_pair_case.h"
#include "support/reference_layouts.h"

namespace shesteran {
namespace {

using testing::Pick;
using testing::PickOf;
using testing::PlainIdler;
using testing::PlainThreePair;

struct LayoutCase {
  std::vector<std::uint8_t> teeth;  // ascending
  TwoPairLimits limits;
  ThirdPairLimits third;
  long double target = 0;
  bool firstWithin = false;
  long double accuracy = 0;
};

LayoutCase MakeLayoutCase(unsigned seed) {
  std::mt19937 rng(seed);
  LayoutCase c;
  const int low = Pick(rng, 10, 80), high = std::min(250, low + Pick(rng, 5, 120));
  std::vector<int> pool(Pick(rng, 1, 9));
  for (int& t : pool) t = Pick(rng, low, high);
  for (int k = Pick(rng, 0, 4) == 0 ? Pick(rng, 1, 6) : Pick(rng, 6, 11); k > 0; --k)
    c.teeth.push_back(pool[Pick(rng, 0, int(pool.size()) - 1)]);
  std::sort(c.teeth.begin(), c.teeth.end());
  // Wide limits often, so that six gears find trains at all.
  CalcSettings s;
  if (Pick(rng, 0, 2) == 0) {
    s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(500);
    s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
    s.SetK1(10), s.SetK2(10);
  } else {
    testing::RandomLimits(rng, s, low, high);
  }
  c.limits = ReadTwoPairLimits(s);
  c.third = DefaultThirdPairLimits(c.limits);
  if (Pick(rng, 0, 1) == 0) {
    static const char* const texts[] = {";;;;;",   "20;500;0,05;20;10;10", ";;;;250;250", "100;99;;;;",
                                        ";;1;1;;", "60;200;0,5;2;15;35",   ";;;;10;250",  "150;150;;;;"};
    c.third = ParseThirdPairLimits(PickOf(rng, texts), c.third);
  }
  c.target = ParseRatio(testing::RandomRatioText(rng));
  c.firstWithin = Pick(rng, 0, 1) == 1;
  static const char* const accuracies[] = {"0", "0,0000000001", "0,001", "0,01", "0,1", "1", "50"};
  c.accuracy = ParseDecimal(PickOf(rng, accuracies));
  return c;
}

std::string Describe(unsigned seed, const LayoutCase& c) {
  std::ostringstream out;
  out << "seed " << seed << " target " << static_cast<double>(c.target) << (c.firstWithin ? " first " : " best ")
      << static_cast<double>(c.accuracy) << " gears";
  for (int t : c.teeth) out << ' ' << t;
  const TwoPairLimits& l = c.limits;
  out << " sums " << l.sumABMin << ".." << l.sumABMax << ", " << l.sumCDMin << ".." << l.sumCDMax << " ratios "
      << double(l.ratioABMin) << ".." << double(l.ratioABMax) << ", " << double(l.ratioCDMin) << ".."
      << double(l.ratioCDMax) << " K1 " << l.k1 << " K2 " << l.k2 << " third " << ThirdPairLimitsText(c.third);
  return out.str();
}

// What the searches must give for a case: the recorded train, the distinct
// qualifying trains best first, and their count.
struct Expected {
  LayoutTrain recorded;
  std::vector<LayoutTrain> ranked;
};

Expected Expect(const LayoutCase& c, const std::vector<LayoutTrain>& trains) {
  Expected x;
  std::set<std::tuple<int, int, int, int, int, int>> seen;
  for (const LayoutTrain& t : trains) {
    if (c.firstWithin && !(t.error < c.accuracy)) continue;
    if (!x.recorded.Found() || (!c.firstWithin && t.error < x.recorded.error)) x.recorded = t;
    if (seen.insert({t.a, t.b, t.c, t.d, t.e, t.f}).second) x.ranked.push_back(t);
  }
  if (!x.recorded.Found()) x.recorded = {};
  std::sort(x.ranked.begin(), x.ranked.end(), [](const auto& p, const auto& q) { return RanksBefore(p, q); });
  return x;
}

std::vector<LayoutTrain> Top(const std::vector<LayoutTrain>& all, std::size_t limit) {
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(limit, all.size()))};
}

TEST(LayoutDifferential, ThreePairsFindWhatTheSixLoopsFind) {
  int found = 0;
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    const LayoutCase c = MakeLayoutCase(seed);
    const std::vector<LayoutTrain> trains = PlainThreePair(c.teeth, c.limits, c.third, c.target);
    const Expected want = Expect(c, trains);
    const TwoPairTables tables(c.teeth, c.limits);
    // With the table of tails, and without it as for hundreds of distinct counts.
    for (const std::size_t maxTails : {ThreePairSearch::kMaxTails, std::size_t{0}}) {
      const ThreePairSearch search(tables, c.third, maxTails);
      const std::string where = Describe(seed, c) + (maxTails == 0 ? " without tails" : "");
      const LayoutTrain got = search.Best(c.target, c.firstWithin, c.accuracy);
      ASSERT_EQ(got, want.recorded) << where;
      ASSERT_EQ(search.Count(c.target, c.firstWithin, c.accuracy), static_cast<long long>(want.ranked.size())) << where;
      // A search asked again, in the other mode and then in this one, counts
      // each as on its own (the best-result count is kept between calls).
      LayoutCase other = c;
      other.firstWithin = !c.firstWithin;
      const auto otherCount = static_cast<long long>(Expect(other, trains).ranked.size());
      ASSERT_EQ(search.Count(c.target, other.firstWithin, c.accuracy), otherCount) << where;
      ASSERT_EQ(search.Count(c.target, c.firstWithin, c.accuracy), static_cast<long long>(want.ranked.size())) << where;
      ASSERT_EQ(search.CountByPrefixes(), c.firstWithin ? otherCount : static_cast<long long>(want.ranked.size()))
          << where;
      const int limit = static_cast<int>(seed % 60) + 1;
      ASSERT_EQ(search.Rank(c.target, c.firstWithin, c.accuracy, limit), Top(want.ranked, limit)) << where;
      found += got.Found();
    }
  }
  EXPECT_GT(found, 600);
}

// Lists beyond the plain loops' reach: the best-result count, summed over
// each range of D, against the count taken prefix by prefix. Tooth counts held
// once to four times, margins at their bounds and the third pair's sums and
// ratios pinched, so that every correction for used-up counts takes part.
TEST(LayoutDifferential, ThreePairCountOverRangesOfDEqualsTheCountByPrefixes) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    const int low = Pick(rng, 10, 60), high = std::min(250, low + Pick(rng, 20, 190));
    std::vector<std::uint8_t> teeth;
    for (int k = Pick(rng, 5, 30); k > 0; --k)
      teeth.insert(teeth.end(), static_cast<std::size_t>(Pick(rng, 1, 4)), std::uint8_t(Pick(rng, low, high)));
    std::sort(teeth.begin(), teeth.end());
    CalcSettings s;
    testing::RandomLimits(rng, s, low, high);
    const TwoPairLimits limits = ReadTwoPairLimits(s);
    static const char* const texts[] = {";;;;;",      ";;;;10;10",          ";;;;250;250",
                                        ";;;;10;250", ";;;;250;10",         "20;500;0,05;20;10;10",
                                        ";;1;1;;",    "60;200;0,5;2;15;35", "150;150;;;;"};
    ThirdPairLimits third = ParseThirdPairLimits(PickOf(rng, texts), DefaultThirdPairLimits(limits));
    // Margins equal to tooth counts of the list: trains that clear a shaft
    // by exactly the margin.
    auto tooth = [&] { return int(teeth[std::size_t(Pick(rng, 0, int(teeth.size()) - 1))]); };
    if (Pick(rng, 0, 2) == 0) third.k3 = tooth(), third.k4 = tooth();
    const TwoPairTables tables(teeth, limits);
    const ThreePairSearch search(tables, third, 0);
    ASSERT_EQ(search.Count(1, false, 0), search.CountByPrefixes())
        << "seed " << seed << " " << teeth.size() << " gears " << int(teeth.front()) << ".." << int(teeth.back())
        << " third " << ThirdPairLimitsText(third);
  }
}

TEST(LayoutDifferential, IdlerTrainsFindWhatThePassFinds) {
  int found = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    const LayoutCase c = MakeLayoutCase(seed);
    const Expected want = Expect(c, PlainIdler(c.teeth, c.limits, c.target));
    const TwoPairTables tables(c.teeth, c.limits);
    ASSERT_EQ(SearchIdler(tables, c.target, c.firstWithin, c.accuracy), want.recorded) << Describe(seed, c);
    ASSERT_EQ(CountIdler(tables, c.target, c.firstWithin, c.accuracy), static_cast<long long>(want.ranked.size()))
        << Describe(seed, c);
    ASSERT_EQ(RankIdler(tables, c.target, c.firstWithin, c.accuracy, 7), Top(want.ranked, 7)) << Describe(seed, c);
    found += want.recorded.Found();
  }
  EXPECT_GT(found, 600);
}

}  // namespace
}  // namespace shesteran
