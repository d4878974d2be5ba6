// The set-up card's lines for a two-pair and a single-pair train, and for the
// trains of the other layouts, against values worked by hand.
#include <gtest/gtest.h>

#include "core/setup_card/setup_card.h"

namespace shesteran {
namespace {

// Follows one job all the way: the job gives the needed ratio, the train is measured against it by
// OutcomeOf, and the card prints both. The gears come out in the order A, B, C, D.
TEST(MakeSetupCard, TwoPairsInMountingOrderWithAccuracyAndClearances) {
  // 11 threads per inch is a pitch of 127/55 mm; the needed ratio 127/330 is one sixth of that.
  const JobRatio ratio = ComputeJobRatio({JobKind::InchThread, "11"}, DefaultMachine());
  // 30/60 · 50/65 = 5/13, which gives 6 · 5/13 = 30/13 mm.
  const SearchResult train{30, 60, 50, 65};
  const SetupCard card = MakeSetupCard(
      {"16К20", "11tpi", "IB", ratio.exactText, Method::TwoPair, train, OutcomeOf(ratio, train, Method::TwoPair)});
  EXPECT_EQ(card.machine, (std::vector<SetupCardLine>{{"Станок", "16К20"},
                                                      {"Задание", "11tpi"},
                                                      {"Положение коробки передач", "IB"},
                                                      {"Нужное отношение", "127/330"},
                                                      {"Отношение гитары", "5/13"}}));
  // Stops the test here if the count is wrong, because the lines below index into the vector.
  ASSERT_EQ(card.gears.size(), 4u);
  EXPECT_EQ(card.gears[0].label, "1. A 30");
  EXPECT_EQ(card.gears[2], (SetupCardLine{"3. C 50", "на промежуточный вал вместе с B"}));
  EXPECT_EQ(card.gears[3].label, "4. D 65");
  // 30/13 mm, 1651/150 tpi, short by 1/1651.
  ASSERT_EQ(card.accuracy.size(), 6u);
  EXPECT_EQ(card.accuracy[0].text, "2,30769230769231");
  // The pitch obtained is 1650/1651 of the one wanted. The shortfall 1/1651 is printed here times
  // 1000000, with a minus because the pitch is too small.
  EXPECT_EQ(card.accuracy[1].text, "-605,693519079346");
  EXPECT_EQ(card.accuracy[3].text, "11,0066666666667");
  // The same 1/1651, this time multiplied by 12000.
  EXPECT_EQ(card.accuracy[5].text, "-7,26832222895215");
  // A+B-C = 40 teeth, C+D-B = 55, at module 2 as many mm.
  EXPECT_EQ(card.clearances, (std::vector<SetupCardLine>{{"C до вала A", "40 мм при модуле 2 (A+B-C = 40, K1 = 20)"},
                                                         {"B до вала D", "55 мм при модуле 2 (C+D-B = 55, K2 = 20)"}}));
  EXPECT_EQ(card.geometry.gears.size(), 4u);
}

// An empty machine name still gets its line, with a dash, while an empty position or needed ratio
// drops its line altogether. Without an outcome there are no accuracy lines, and without C and D
// no clearances.
TEST(MakeSetupCard, OnePairWithoutPositionOrJob) {
  const SetupCard card = MakeSetupCard({"", "0,5", "", "", Method::SinglePair, {30, 50}, std::nullopt, 20, 20});
  EXPECT_EQ(card.machine,
            (std::vector<SetupCardLine>{{"Станок", "-"}, {"Задание", "0,5"}, {"Отношение гитары", "3/5"}}));
  EXPECT_EQ(card.gears.size(), 2u);
  EXPECT_TRUE(card.accuracy.empty());
  EXPECT_TRUE(card.clearances.empty());
}

TEST(MakeSetupCard, AnInchScrewReadsInchFirst) {
  // Four threads per inch is a pitch of 6,35 mm, so a 2 mm thread needs 2/6,35 = 40/127, which the
  // train below meets exactly.
  const Machine screw{{"4", LeadScrewUnit::ThreadsPerInch}, "1"};
  const JobRatio ratio = ComputeJobRatio({JobKind::MetricThread, "2"}, screw);
  SetupCardInput input{"", "2mm", "", ratio.exactText, Method::SinglePair, {40, 127}, {}, 20, 20, true};
  // Filled in afterwards because it is computed from the train and method already stored in the
  // input.
  input.outcome = OutcomeOf(ratio, input.train, input.method);
  const SetupCard card = MakeSetupCard(input);
  ASSERT_EQ(card.accuracy.size(), 6u);
  // The first test has the millimetre pitch at index 0 and threads per inch at index 3; here the
  // two change places. 25,4/2 = 12,7.
  EXPECT_EQ(card.accuracy[0], (SetupCardLine{"Ниток на дюйм получится", "12,7"}));
  EXPECT_EQ(card.accuracy[3], (SetupCardLine{"Шаг получится, мм", "2"}));
}

// 20/40 · 30/60 · 50/70 = 5/28; A+B-C = 30, C+D-B = 50, C+D-E = 40 and
// E+F-D = 60 teeth, the last at K4 = 60.
TEST(MakeSetupCard, ThreePairsOnFourShaftsWithEveryClearance) {
  SetupCardInput input{"", "5/28", "", "", Method::TwoPair, {}, std::nullopt, 20, 20};
  // The main train above is left empty; the ratio, gears and clearances on the card come from this
  // layout train.
  input.layoutTrain = LayoutTrain{Layout::Three, 20, 40, 30, 60, 50, 70};
  input.k3 = 15;
  // Equal to the clearance E+F-D = 50+70-60, so the limit is just met and the line for D gains the
  // "без запаса" ending. The other three clearances exceed their limits and do not.
  input.k4 = 60;
  const SetupCard card = MakeSetupCard(input);
  EXPECT_EQ(card.machine.back(), (SetupCardLine{"Отношение гитары", "5/28"}));
  EXPECT_EQ(card.gears, (std::vector<SetupCardLine>{{"1. A 20", "на ведущий вал"},
                                                    {"2. B 40", "на первый промежуточный вал, в зацепление с A"},
                                                    {"3. C 30", "на первый промежуточный вал вместе с B"},
                                                    {"4. D 60", "на второй промежуточный вал, в зацепление с C"},
                                                    {"5. E 50", "на второй промежуточный вал вместе с D"},
                                                    {"6. F 70", "на ведомый вал, в зацепление с E"}}));
  EXPECT_EQ(card.clearances,
            (std::vector<SetupCardLine>{{"C до вала A", "30 мм при модуле 2 (A+B-C = 30, K1 = 20)"},
                                        {"B до вала D", "50 мм при модуле 2 (C+D-B = 50, K2 = 20)"},
                                        {"E до вала B", "40 мм при модуле 2 (C+D-E = 40, K3 = 15)"},
                                        {"D до вала F", "60 мм при модуле 2 (E+F-D = 60, K4 = 60), без запаса"}}));
  EXPECT_EQ(card.geometry.gears.size(), 6u);
  // Three pairs need the driving shaft, two intermediate ones and the driven shaft; B shares a
  // shaft with C, and D with E.
  EXPECT_EQ(card.geometry.shafts.size(), 4u);
}

TEST(MakeSetupCard, AnIdlerBetweenTheSpindleAndTheOutputGear) {
  SetupCardInput input{"", "2", "", "", Method::TwoPair, {}, std::nullopt, 20, 20};
  LayoutTrain idler{Layout::Idler, 48, 24};
  // The idler takes its place between A and B in the mounting order but leaves the ratio alone:
  // 48/30 · 30/24 = 48/24 = 2/1.
  idler.idler = 30;
  input.layoutTrain = idler;
  const SetupCard card = MakeSetupCard(input);
  EXPECT_EQ(card.machine.back(), (SetupCardLine{"Отношение гитары", "2/1"}));
  EXPECT_EQ(card.gears, (std::vector<SetupCardLine>{{"1. A 48", "на ведущий вал"},
                                                    {"2. I 30", "паразитное колесо на палец гитары, в зацепление с A"},
                                                    {"3. B 24", "на ведомый вал, в зацепление с паразитным колесом"}}));
  // Each shaft carries a single gear, so there is no C or D to form the clearance sums from.
  EXPECT_TRUE(card.clearances.empty());
  EXPECT_EQ(card.geometry.shafts.size(), 3u);
}

// A layout train of one or two pairs gives the card the main window's train gives.
TEST(MakeSetupCard, OneAndTwoPairsOfALayoutAreTheMainWindowsCards) {
  const SetupCard two = MakeSetupCard({"", "0,5", "", "", Method::TwoPair, {30, 60, 50, 65}, std::nullopt, 20, 20});
  // The method says single pair and the train is empty, yet the card must match the two-pair one:
  // the layout train takes precedence over both.
  SetupCardInput input{"", "0,5", "", "", Method::SinglePair, {}, std::nullopt, 20, 20};
  input.layoutTrain = LayoutTrain{Layout::Two, 30, 60, 50, 65};
  const SetupCard same = MakeSetupCard(input);
  EXPECT_EQ(same.machine, two.machine);
  EXPECT_EQ(same.gears, two.gears);
  EXPECT_EQ(same.clearances, two.clearances);
}

}  // namespace
}  // namespace shesteran
