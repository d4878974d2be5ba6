// The bound of what one more gear brings to the idler and three-pair trains
// against the plain loops over the larger set: never above the least error of
// a train that uses the gear once more than the set holds it, and for the
// idler trains that error itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "core/chart/layout_gear_bound.h"
#include "support/reference_layouts.h"

namespace shesteran {
namespace {

int Pick(std::mt19937& random, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

// Stands for "no such train", so that std::min takes the first error found and a bound of infinity
// can be compared directly.
constexpr long double kNone = std::numeric_limits<long double>::infinity();

// Counts the places of a train that hold gear g. An idler train is counted by A, B and the idler
// alone, the others by their six gears.
int Uses(const LayoutTrain& t, int g) {
  if (t.layout == Layout::Idler) return (t.a == g) + (t.b == g) + (t.idler == g);
  return (t.a == g) + (t.b == g) + (t.c == g) + (t.d == g) + (t.e == g) + (t.f == g);
}

// For each random set, a gear is added, the trains of the larger set are listed by plain loops,
// and their least error is compared with the bound worked out from the old set alone. A bound
// above a real error would make the chart skip a search that finds a better train.
TEST(LayoutGearBound, NeverAboveTheLeastErrorOfANewTrainAndExactForIdlers) {
  std::mt19937 random(3101);
  // `compared` counts the checks in which a new three-pair train exists, `tight` those in which
  // the bound reaches nine tenths of the least error. More than one in eight must be tight.
  int tight = 0, compared = 0;
  for (int c = 0; c < 40; ++c) {
    std::vector<std::uint8_t> teeth;
    for (int i = Pick(random, 3, 8); i > 0; --i)
      teeth.push_back(std::uint8_t(Pick(random, 0, 3) == 0 && !teeth.empty() ? teeth.back() : Pick(random, 10, 90)));
    // The sets are kept in ascending order, and the new gear is put in at its place further down.
    std::sort(teeth.begin(), teeth.end());
    CalcRequest request;
    for (int t : teeth) request.gears.push_back(std::to_string(t));
    request.method = Method::TwoPair;
    CalcSettings& s = request.settings;
    const bool wide = Pick(random, 0, 1);
    // In the narrow case the lower limit can come out above the upper one, as with 100 and 80;
    // then no pair fits, and the bound has to hold there too.
    s.SetSumABMin(wide ? 20 : Pick(random, 10, 100)), s.SetSumABMax(wide ? 500 : Pick(random, 80, 200));
    s.SetSumCDMin(wide ? 20 : Pick(random, 10, 100)), s.SetSumCDMax(wide ? 500 : Pick(random, 80, 200));
    s.SetRatioABMin("0,05"), s.SetRatioABMax("20"), s.SetRatioCDMin(wide ? "0,05" : "0,2"), s.SetRatioCDMax("20");
    s.SetK1(10), s.SetK2(wide ? 10 : Pick(random, 10, 60));
    const std::string pair3 = Pick(random, 0, 1) ? "" : ";;;;" + std::to_string(Pick(random, 10, 250)) + ";10";
    const LayoutRequest layout{request, LayoutChoice::Any, pair3};
    const LayoutGearBound bound(teeth, LayoutChoice::Any, layout);
    const TwoPairLimits limits = ReadTwoPairLimits(s);
    ThirdPairLimits third = DefaultThirdPairLimits(limits);
    if (!pair3.empty()) third = ParseThirdPairLimits(pair3, third);
    std::vector<long double> targets;
    for (int k = 0; k < 6; ++k)
      targets.push_back(static_cast<long double>(Pick(random, 1, 400)) / Pick(random, 20, 300));

    const std::vector<LayoutTrain> oldIdlers = testing::PlainIdler(teeth, limits, 1);
    // Two gears the set already has, its smallest and its largest, and two drawn at random that it
    // may lack.
    std::vector<int> gears = {teeth[0], teeth.back(), Pick(random, 10, 120), Pick(random, 10, 120)};
    for (int g : gears) {
      const int held = static_cast<int>(std::count(teeth.begin(), teeth.end(), g));
      // Gears held twice or more are left out, so a new train uses g once when the set lacked it
      // and twice when it held one.
      if (held > 1) continue;
      std::vector<std::uint8_t> larger = teeth;
      larger.insert(std::upper_bound(larger.begin(), larger.end(), g), std::uint8_t(g));
      const LayoutGearBound::Gear gear = bound.Prepare(g);
      const std::vector<LayoutTrain> threes = testing::PlainThreePair(larger, limits, third, 0);
      std::vector<LayoutTrain> idlers;
      // Keeps the idler trains whose A and B had no idler train in the old set; the others bring
      // no new ratio.
      for (const LayoutTrain& t : testing::PlainIdler(larger, limits, 0))
        if (std::none_of(oldIdlers.begin(), oldIdlers.end(),
                         [&](const LayoutTrain& o) { return o.a == t.a && o.b == t.b; }))
          idlers.push_back(t);
      for (long double target : targets) {
        long double three = kNone, idler = kNone;
        // A train that uses g no more often than the old set holds it could be built before, so it
        // does not count as new.
        for (const LayoutTrain& t : threes)
          if (Uses(t, g) == held + 1)
            three = std::min(three, std::fabs(ThreePairRatio(t.a, t.b, t.c, t.d, t.e, t.f) - target));
        for (const LayoutTrain& t : idlers)
          idler = std::min(idler, std::fabs(static_cast<long double>(t.a) / t.b - target));
        const std::string at = "case " + std::to_string(c) + " gear " + std::to_string(g);
        const LayoutTrain idlerFound{Layout::Idler, 1, 1};
        // With an idler train as the one found and the last argument true, the bound must equal
        // the least error, and must be infinite when there is no new idler train.
        EXPECT_EQ(bound.Least(gear, target, idlerFound, true), idler) << at;
        const long double least = bound.Least(gear, target, {}, false);
        EXPECT_LE(least, std::min(three, idler)) << at;
        // Without a new three-pair train there is nothing to measure the tightness against, though
        // the bound itself was checked above.
        if (three == kNone) continue;
        ++compared;
        tight += least >= 0.9L * std::min(three, idler);
      }
    }
  }
  // A bound far below every error would spare no search.
  EXPECT_GT(tight * 8, compared) << tight << " of " << compared;
}

// The last constructor argument limits the products kept. With 0 the bound has to fall to 0, which
// no error can be below, so a job is searched again instead of being wrongly spared.
TEST(LayoutGearBound, PastTheProductsItKeepsTheThreePairBoundGivesUp) {
  CalcRequest request;
  request.gears = {"20", "30", "40", "50", "60"};
  request.method = Method::TwoPair;
  const std::vector<std::uint8_t> teeth = {20, 30, 40, 50, 60};
  const LayoutRequest layout{request, LayoutChoice::Three, ""};
  const LayoutGearBound kept(teeth, LayoutChoice::Three, layout), none(teeth, LayoutChoice::Three, layout, 0);
  EXPECT_GT(kept.Least(kept.Prepare(77), 0.3L, {}, false), 0);
  EXPECT_EQ(none.Least(none.Prepare(77), 0.3L, {}, false), 0) << "every job is searched again";
}

}  // namespace
}  // namespace shesteran
