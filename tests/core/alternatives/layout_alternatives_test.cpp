// The texts of a layout's ranked list as the "Варианты" table shows them,
// against values worked by hand.
#include <gtest/gtest.h>

#include "core/alternatives/layout_alternatives.h"

namespace shesteran {
namespace {

// Sets only what the text functions are given here, the target and the trains; the other members
// keep their defaults.
LayoutList ListOf(long double target, std::vector<LayoutTrain> trains) {
  LayoutList list;
  list.target = target;
  list.trains = std::move(trains);
  return list;
}

TEST(LayoutAlternatives, AnIdlerTrainHasItsOwnCellAndNoSecondPair) {
  // 48/24 is already the requested 2. The idler of 30 teeth sits between the two gears and does
  // not change the ratio.
  LayoutTrain idler{Layout::Idler, 48, 24};
  idler.idler = 30;
  const LayoutList list = ListOf(2, {idler});
  const LayoutRowTexts t = LayoutRowTextsOf(list, 0);
  EXPECT_EQ((std::vector<std::string>{t.rank, t.a, t.b, t.c, t.d, t.e, t.f, t.idler}),
            (std::vector<std::string>{"1", "48", "24", "", "", "", "", "30"}));
  EXPECT_EQ(t.exact, "2/1");
  const ReadableTexts r = ReadableLayoutTextsOf(list, 0);
  EXPECT_EQ((std::vector<std::string>{r.ratio, r.error, r.deviation, r.ppm}),
            (std::vector<std::string>{"2", "0", "0", "0"}));
  EXPECT_TRUE(ReachOf(list).near);
}

// 20/40 · 24/60 · 32/52 = 8/65, 1/13000 above 0,123: 1/1599 of it.
TEST(LayoutAlternatives, ThreePairsFromTheExactFraction) {
  // The values run from A to F, then the idler, 0 for none, then the error against 0,123.
  const LayoutTrain three{Layout::Three, 20, 40, 24, 60, 32, 52, 0, 8.0L / 65 - 0.123L};
  const LayoutList list = ListOf(0.123L, {three});
  const LayoutRowTexts t = LayoutRowTextsOf(list, 0);
  EXPECT_EQ((std::vector<std::string>{t.c, t.d, t.e, t.f, t.idler}),
            (std::vector<std::string>{"24", "60", "32", "52", ""}));
  EXPECT_EQ(t.exact, "8/65");
  const ReadableTexts r = ReadableLayoutTextsOf(list, 0);
  EXPECT_EQ(r.ratio, "0,123077");
  EXPECT_EQ(r.ppm, "625,4");
  // ppm is an optional that is read without a check, which needs a target other than 0.
  EXPECT_NEAR(static_cast<double>(*LayoutDeviationOf(list, 0).ppm), 1e6 / 1599, 1e-9);
  // Against 0,1 the same train is 23 % too high.
  EXPECT_FALSE(ReachOf(ListOf(0.1L, {three})).near);
  // A list without trains must be accepted and reported as having none.
  EXPECT_FALSE(ReachOf(LayoutList{}).any);
}

}  // namespace
}  // namespace shesteran
