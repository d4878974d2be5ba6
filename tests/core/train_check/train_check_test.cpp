// Checking a train already mounted: its text, its exact ratio, and each rule
// of the settings broken alone, bounds inclusive, under the default settings
// (A+B 90..120, C+D 100..150, quotients 0,2..2,8, K1 = K2 = 20).
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/search/two_pair_limits.h"
#include "core/train_check/check_answer.h"
#include "core/train_check/train_check.h"

namespace shesteran {
namespace {

// Keeps the order in which CheckTrain reports the rules, so the comparisons below also fix that
// order.
std::vector<std::string> Names(const TrainCheck& check) {
  std::vector<std::string> names;
  for (const BrokenRule& rule : check.breaks) names.push_back(rule.name);
  return names;
}

TEST(CheckTrain, EachRuleOfTwoPairsBrokenAlone) {
  // Besides the rule it breaks, a row often sits right on another bound to show that bounds are
  // inclusive. In the first row C+D = 55+45 = 100, the lowest sum allowed, and 90,30,60,50 has A+B
  // = 120, the highest. Changing a tooth count can therefore break a second rule.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"40,56,55,45", {}},
      {"20,80,70,60", {}},
      {"19,100,50,70", {"RatioABMin"}},  // C+D = B+K2 passes
      {"30,50,40,70", {"SumABMin"}},
      {"60,65,50,60", {"SumABMax"}},
      {"90,30,60,50", {"RatioABMax"}},
      {"40,60,85,50", {"K1"}},
      {"30,90,50,55", {"K2"}},
      {"40,60,40,50", {"SumCDMin"}},
      {"60,60,80,75", {"SumCDMax"}},
      {"60,60,20,110", {"RatioCDMin"}},
      {"60,60,100,35", {"RatioCDMax"}},           // A+B = C+K1 passes
      {"20,20,20,20", {"SumABMin", "SumCDMin"}},  // A+B = C+K1, C+D = B+K2
  };
  CalcRequest request;
  for (const auto& [text, broken] : cases) {
    const TrainCheck check = CheckTrain(ParseTrainText(text), request, false);
    EXPECT_EQ(Names(check), broken) << text;
    EXPECT_EQ(check.Passes(), broken.empty());
  }
  // The text shows the sum with the constant already added, 85 + 20 = 105, next to the sum it was
  // compared with.
  EXPECT_EQ(CheckTrain(ParseTrainText("40,60,85,50"), request, false).breaks[0].text, "A+B=100 < C+K1=105");
  EXPECT_EQ(CheckTrain(ParseTrainText("90,30,60,50"), request, false).breaks[0].text, "A/B=3 > 2,8");
}

TEST(CheckTrain, AnIdlerAndThreePairs) {
  struct Case {
    const char* text;
    std::vector<BrokenRule> broken;
  };
  const Case cases[] = {
      {"40,55,60", {}},
      {"40,60,80", {{"SumABMax", "I+B=140 > 120"}}},
      {"20,40,120",
       {{"RatioABMin", "A/B=0,166666666666667 < 0,2"}, {"SumABMin", "A+I=60 < 90"}, {"SumABMax", "I+B=160 > 120"}}},
      {"20,80,70,60,50,60", {}},
      {"20,80,70,60,120,40",
       {{"K3", "C+D=130 < E+K3=140"}, {"SumEFMax", "E+F=160 > 150"}, {"RatioEFMax", "E/F=3 > 2,8"}}},
  };
  CalcRequest request;
  for (const Case& c : cases)
    EXPECT_EQ(CheckTrain(ParseTrainText(c.text, true), request, false).breaks, c.broken) << c.text;

  const TrainToCheck idler = ParseTrainText("40,55,60", true);
  EXPECT_EQ(idler.layout, Layout::Idler);
  // The idler cancels out of the ratio: 40/55 · 55/60 = 40/60 = 2/3.
  EXPECT_EQ(CheckTrain(idler, request, false).exact, Rational::Of(2, 3));
  // 20/80 · 70/60 · 50/60 = 35/144, compared as an exact fraction with no rounding.
  EXPECT_EQ(CheckTrain(ParseTrainText("20,80,70,60,50,60"), request, false).exact, Rational::Of(35, 144));
  // The third pair's own limits, and the idler and E, F among the gears of the set.
  ThirdPairLimits third = DefaultThirdPairLimits(ReadTwoPairLimits(request.settings));
  // 81 is the smallest value that breaks the rule for this train, as E+K3 = 50+81 = 131 just
  // exceeds C+D = 130.
  third.k3 = 81;
  EXPECT_EQ(CheckTrain(ParseTrainText("20,80,70,60,50,60"), request, false, third).breaks,
            (std::vector<BrokenRule>{{"K3", "C+D=130 < E+K3=131"}}));
  // Gears of the set are three-digit texts, while the message gives the plain number 55. The last
  // argument of CheckTrain turns this check on.
  request.gears = {"040", "060"};
  EXPECT_EQ(CheckTrain(idler, request, true).breaks, (std::vector<BrokenRule>{{"gears", "нет колеса 55"}}));
}

TEST(CheckTrain, ExactRatioMeshingSumAndTheGearsOfTheSet) {
  CalcRequest request;
  const TrainCheck two = CheckTrain(ParseTrainText("20, 80,70 ,60"), request, false);
  EXPECT_EQ(two.exact, Rational::Of(7, 24));
  EXPECT_EQ(two.exact.Numerator(), BigNatural(7));

  // A single pair is held to the meshing sum and not to the A+B limits of two pairs: 30+50 = 80
  // passes here although SumABMin is 90.
  request.sumText = "80";
  EXPECT_TRUE(CheckTrain(ParseTrainText("30,50"), request, false).Passes());
  request.sumText = "90";
  const TrainCheck off = CheckTrain(ParseTrainText("30,50"), request, false);
  ASSERT_EQ(off.breaks.size(), 1u);
  EXPECT_EQ(off.breaks[0], (BrokenRule{"sum", "A+B=80 ≠ 90"}));
  // A blank sum means that no sum is required, while a text that is no number throws instead of
  // counting as a broken rule.
  request.sumText = " ";
  EXPECT_TRUE(CheckTrain(ParseTrainText("30,50"), request, false).Passes());
  request.sumText = "x";
  EXPECT_THROW(CheckTrain(ParseTrainText("30,50"), request, false), ConversionError);

  request.sumText = "";
  request.gears = {"020", "040", "070", "080"};
  EXPECT_EQ(CheckTrain(ParseTrainText("20,80,70,60"), request, true).breaks,
            (std::vector<BrokenRule>{{"gears", "нет колеса 60"}}));
  // Gears are counted by copies: a train with two wheels of 40 teeth needs two entries of 40 in
  // the set.
  EXPECT_EQ(CheckTrain(ParseTrainText("40,40"), request, true).breaks,
            (std::vector<BrokenRule>{{"gears", "колес 40: 1, а нужно 2"}}));
  // The set still lacks 60, but with the last argument false it is not looked at.
  EXPECT_TRUE(CheckTrain(ParseTrainText("20,80,70,60"), request, false).Passes());
}

TEST(ParseTrainText, RefusesOtherCountsAndTeeth) {
  // The message ends with the refused text: the whole train when the count is wrong, the single
  // piece when a tooth number is. Three numbers get a message of their own, since they could be an
  // idler train but the flag for it is not given. An empty piece counts as a piece, so 20,,30,40
  // fails on its tooth number and not on its count.
  const std::pair<const char*, std::string> cases[] = {
      {"20,80,70", std::string(kTrainIdlerMessage) + "20,80,70'."},
      {"20,80,70,60,50", std::string(kTrainTextMessage) + "20,80,70,60,50'."},
      {"20", std::string(kTrainTextMessage) + "20'."},
      {"20,251", std::string(kTrainToothMessage) + "251'."},
      {"9,20", std::string(kTrainToothMessage) + "9'."},
      {"20,,30,40", std::string(kTrainToothMessage) + "'."},
      {"20,+30", std::string(kTrainToothMessage) + "+30'."},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseTrainText(text);
      ADD_FAILURE() << text;
    } catch (const InputError& e) {
      EXPECT_EQ(e.what(), message) << text;
    }
  }
}

// The windows' answer: the third pair's limits as text, the set's gears
// checked only when there is a set, the positions named only with a gearbox.
TEST(AnswerCheck, ThirdPairGearsAndGearbox) {
  CheckQuestion q;
  q.trainText = "20,80,70,60,50,60";
  // Six fields separated by semicolons; the fifth is K3. The blank ones must not add any broken
  // rule.
  q.thirdPairText = ";;;;81;";
  EXPECT_EQ(AnswerCheck(q).lines,
            (std::vector<std::string>{"Отношение гитары: 35/144",
                                      "Нарушены ограничения настроек:", "  K3: C+D=130 < E+K3=131"}));
  q.thirdPairText.clear();
  // A set that is not empty switches the gear check on. The train uses 60 twice and the set holds
  // it once.
  q.calc.gears = {"020", "050", "060", "070", "080"};
  // The lead is this factor times the train ratio: 144/35 · 35/144 = 1 mm, which is 25,4 threads
  // per inch.
  q.leadPerRatio = Rational::Of(144, 35);
  q.gearboxText = " ";
  EXPECT_EQ(AnswerCheck(q).lines,
            (std::vector<std::string>{"Отношение гитары: 35/144", "шаг 1 мм, 25,4 ниток на дюйм",
                                      "Нарушены ограничения настроек:", "  gears: колес 60: 1, а нужно 2"}));
  q.gearboxText = "A=1;B=2";
  const CheckAnswer named = AnswerCheck(q);
  EXPECT_TRUE(named.named);
  EXPECT_EQ(named.lines[2], "Положение B: шаг 2 мм, 12,7 ниток на дюйм");
  // A position without a factor is an input error and gives no answer at all.
  q.gearboxText = "A";
  EXPECT_THROW(AnswerCheck(q), InputError);
}

}  // namespace
}  // namespace shesteran
