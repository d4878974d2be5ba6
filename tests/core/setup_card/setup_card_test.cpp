// The set-up card's lines for a two-pair and a single-pair train, against
// values worked by hand.
#include <gtest/gtest.h>

#include "core/setup_card/setup_card.h"

namespace shesteran {
namespace {

TEST(MakeSetupCard, TwoPairsInMountingOrderWithAccuracyAndClearances) {
  const JobRatio ratio = ComputeJobRatio({JobKind::InchThread, "11"}, DefaultMachine());
  const SearchResult train{30, 60, 50, 65};
  const SetupCard card = MakeSetupCard(
      {"16К20", "11tpi", "IB", ratio.exactText, Method::TwoPair, train, OutcomeOf(ratio, train, Method::TwoPair)});
  EXPECT_EQ(card.machine, (std::vector<SetupCardLine>{{"Станок", "16К20"},
                                                      {"Задание", "11tpi"},
                                                      {"Положение коробки передач", "IB"},
                                                      {"Нужное отношение", "127/330"},
                                                      {"Отношение гитары", "5/13"}}));
  ASSERT_EQ(card.gears.size(), 4u);
  EXPECT_EQ(card.gears[0].label, "1. A 30");
  EXPECT_EQ(card.gears[2], (SetupCardLine{"3. C 50", "на промежуточный вал вместе с B"}));
  EXPECT_EQ(card.gears[3].label, "4. D 65");
  // 30/13 mm, 1651/150 tpi, short by 1/1651.
  ASSERT_EQ(card.accuracy.size(), 6u);
  EXPECT_EQ(card.accuracy[0].text, "2,30769230769231");
  EXPECT_EQ(card.accuracy[1].text, "-605,693519079346");
  EXPECT_EQ(card.accuracy[3].text, "11,0066666666667");
  EXPECT_EQ(card.accuracy[5].text, "-7,26832222895215");
  // A+B-C = 40 teeth, C+D-B = 55, at module 2 as many mm.
  EXPECT_EQ(card.clearances, (std::vector<SetupCardLine>{{"C до вала A", "40 мм при модуле 2 (A+B-C = 40, K1 = 20)"},
                                                         {"B до вала D", "55 мм при модуле 2 (C+D-B = 55, K2 = 20)"}}));
  EXPECT_EQ(card.geometry.gears.size(), 4u);
}

TEST(MakeSetupCard, OnePairWithoutPositionOrJob) {
  const SetupCard card = MakeSetupCard({"", "0,5", "", "", Method::SinglePair, {30, 50}, std::nullopt, 20, 20});
  EXPECT_EQ(card.machine,
            (std::vector<SetupCardLine>{{"Станок", "-"}, {"Задание", "0,5"}, {"Отношение гитары", "3/5"}}));
  EXPECT_EQ(card.gears.size(), 2u);
  EXPECT_TRUE(card.accuracy.empty());
  EXPECT_TRUE(card.clearances.empty());
}

TEST(MakeSetupCard, AnInchScrewReadsInchFirst) {
  const Machine screw{{"4", LeadScrewUnit::ThreadsPerInch}, "1"};
  const JobRatio ratio = ComputeJobRatio({JobKind::MetricThread, "2"}, screw);
  SetupCardInput input{"", "2mm", "", ratio.exactText, Method::SinglePair, {40, 127}, {}, 20, 20, true};
  input.outcome = OutcomeOf(ratio, input.train, input.method);
  const SetupCard card = MakeSetupCard(input);
  ASSERT_EQ(card.accuracy.size(), 6u);
  EXPECT_EQ(card.accuracy[0], (SetupCardLine{"Ниток на дюйм получится", "12,7"}));
  EXPECT_EQ(card.accuracy[3], (SetupCardLine{"Шаг получится, мм", "2"}));
}

}  // namespace
}  // namespace shesteran
