#include <gtest/gtest.h>

#include <random>

#include "core/calc/calc_run.h"
#include "core/errors.h"
#include "core/search/two_pair_search.h"
#include "support/recording_sink.h"

namespace shesteran {
namespace {

using testing::RecordingSink;

const std::vector<std::string> kEight = {"024", "032", "040", "045", "055", "056", "065", "096"};
const ResultTexts kNone = {"-", "-", "-", "-", "Таких колес нет", "-"};
const ResultTexts kBestForEight = {"40", "56", "55", "45", "0,873015873015873", "0,00198412698412698"};

CalcSettings Mode(int mode, const std::string& accuracy = "") {
  CalcSettings s;
  s.SetSearchMode(mode);
  s.SetAccuracy(accuracy);
  return s;
}

ResultTexts Search(const std::vector<std::string>& gears, const std::string& ratio, const CalcSettings& s,
                   RecordingSink& sink) {
  return ResultTextsOf(SearchTwoPair(gears, ratio, s, sink), Method::TwoPair);
}

ResultTexts Search(const std::vector<std::string>& gears, const std::string& ratio, const CalcSettings& s) {
  RecordingSink sink;
  return Search(gears, ratio, s, sink);
}

TEST(TwoPairSearch, EightGearsWithTheDefaultLimits) {
  struct Case {
    int mode;
    const char* accuracy;
    ResultTexts expected;
  };
  const Case cases[] = {
      {0, "", kBestForEight},
      {-1, "x", kBestForEight},  // best-result mode never converts the accuracy
      // 448/495 and 119/3960: the first within 0,05 is not the best.
      {1, "0,05", {"40", "55", "56", "45", "0,905050505050505", "0,0300505050505051"}},
      {1, "0,01", kBestForEight},
      {1, "0", kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.accuracy);
    EXPECT_EQ(Search(kEight, "0,875", Mode(c.mode, c.accuracy)), c.expected);
  }
}

TEST(TwoPairSearch, ListOrderAndZeroEntriesDoNotChangeTheResult) {
  // Text order of a hand-edited file: "24" sorts after "096". Taken in that
  // order, the early exits would pass over the best train.
  const std::vector<std::string> handEdited = {"0", "000", "045", "055", "056", "065", "096", "24", "32", "40"};
  EXPECT_EQ(Search(handEdited, "0,875", Mode(0)), kBestForEight);
  EXPECT_EQ(Search({"0", "0", "0", "0", "0"}, "1", Mode(0)), kNone);
}

TEST(TwoPairSearch, EveryGearNeedsAGearOfItsOwn) {
  // With A = B = C = D = 50 every limit is met; it takes four gears of 50.
  struct Case {
    std::vector<std::string> gears;
    ResultTexts expected;
  };
  const ResultTexts fifties = {"50", "50", "50", "50", "1", "0"};
  const Case cases[] = {
      {{"050"}, kNone},
      {{"050", "050"}, kNone},
      {{"050", "050", "050"}, kNone},
      {{"040", "050", "060"}, kNone},
      {{"050", "050", "050", "050"}, fifties},
      {{"050", "050", "050", "050", "050"}, fifties},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gears.size());
    EXPECT_EQ(Search(c.gears, "1", Mode(0)), c.expected);
  }
}

TEST(TwoPairSearch, EveryLimitAdmitsItsBound) {
  // 30/60 * 40/50 meets every limit exactly: A+B = 90, A/B = 0,5,
  // A+B = C+50, C+D = 90 = B+30, C/D = 0,8. Tightening any one by a step
  // leaves no train.
  auto onBounds = [] {
    CalcSettings s;
    s.SetSumABMin(90), s.SetSumABMax(90), s.SetSumCDMin(90), s.SetSumCDMax(90);
    s.SetRatioABMin("0,5"), s.SetRatioABMax("0,5"), s.SetRatioCDMin("0,8"), s.SetRatioCDMax("0,8");
    s.SetK1(50), s.SetK2(30);
    return s;
  };
  const std::vector<std::string> gears = {"030", "040", "050", "060"};
  EXPECT_EQ(Search(gears, "0,4", onBounds()), (ResultTexts{"30", "60", "40", "50", "0,4", "0"}));

  using Tighten = void (*)(CalcSettings&);
  const Tighten tightened[] = {
      [](CalcSettings& s) { s.SetSumABMin(91); },
      [](CalcSettings& s) { s.SetSumABMax(89); },
      [](CalcSettings& s) { s.SetSumCDMin(91); },
      [](CalcSettings& s) { s.SetSumCDMax(89); },
      [](CalcSettings& s) { s.SetRatioABMin("0,51"); },
      [](CalcSettings& s) { s.SetRatioABMax("0,49"); },
      [](CalcSettings& s) { s.SetRatioCDMin("0,81"); },
      [](CalcSettings& s) { s.SetRatioCDMax("0,79"); },
      [](CalcSettings& s) { s.SetK1(51); },
      [](CalcSettings& s) { s.SetK2(31); },
  };
  for (std::size_t k = 0; k < std::size(tightened); ++k) {
    CalcSettings s = onBounds();
    tightened[k](s);
    EXPECT_EQ(Search(gears, "0,4", s), kNone) << "limit " << k;
  }
}

CalcSettings Loose() {
  CalcSettings s;
  s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(500);
  s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
  s.SetK1(10), s.SetK2(10);
  return s;
}

TEST(TwoPairSearch, OfEqualErrorsTheFirstVisitedStays) {
  // Only A = B = 50 passes, and C at most 60. For C = 60 the D loop meets
  // 80 (ratio 0,75) before 40 (ratio 1,5): both miss 1,125 by exactly 0,375.
  CalcSettings s = Loose();
  s.SetSumABMin(100), s.SetSumABMax(100), s.SetRatioABMin("1"), s.SetRatioABMax("1"), s.SetK1(40);
  const std::vector<std::string> gears = {"040", "050", "050", "060", "080"};
  const ResultTexts first = {"50", "50", "60", "80", "0,75", "0,375"};
  struct Case {
    int mode;
    const char* accuracy;
    ResultTexts expected;
  };
  const Case cases[] = {
      {0, "", first},
      {1, "0,375", kNone},  // an error equal to the accuracy is not within it
      {1, "0,376", first},
  };
  for (const Case& c : cases) {
    s.SetSearchMode(c.mode);
    s.SetAccuracy(c.accuracy);
    EXPECT_EQ(Search(gears, "1,125", s), c.expected) << c.mode << " " << c.accuracy;
  }
  // With A = 60, B = 12 the smallest error 1/16 comes twice, above the target
  // with C = 15 and below it with C = 24, after other trains were recorded.
  EXPECT_EQ(Search({"012", "015", "024", "040", "060", "075"}, "3,0625", Loose()),
            (ResultTexts{"60", "12", "15", "24", "3,125", "0,0625"}));
}

TEST(TwoPairSearch, CancelShowsWhatWasRecordedByThen) {
  // ProcessPending runs once at each A position and once at each B position
  // the nest visits: 1 + 8 calls for A = 24, then A = 32 starts at call 10.
  struct Case {
    int mode;
    int cancelAfter;
    ResultTexts expected;
  };
  const Case cases[] = {
      {0, 1, kNone},  // before anything is recorded
      {0, 10, {"24", "96", "65", "55", "0,295454545454545", "0,579545454545455"}},
      {0, 25, {"40", "55", "56", "45", "0,905050505050505", "0,0300505050505051"}},  // inside the B loop of 40
      {0, 26, kBestForEight},
      {1, 25, kNone},  // the first-within-accuracy mode keeps nothing before its find
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    sink.cancelAfterPending = c.cancelAfter;
    EXPECT_EQ(Search(kEight, "0,875", Mode(c.mode, "0,01"), sink), c.expected) << c.cancelAfter;
    EXPECT_EQ(sink.pending, c.cancelAfter) << "stops at the first poll after the cancel";
  }
}

TEST(TwoPairSearch, ReportsProgressAtEveryAPosition) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> tooth(10, 250);
  std::vector<std::string> gears;
  for (int k = 0; k < 1000; ++k) gears.push_back(std::to_string(tooth(rng)));
  RecordingSink sink;
  SearchTwoPair(gears, "0,7371", Mode(0), sink);

  const std::vector<std::string> head = {"Start",       "ShowElapsed", "SetRange 999",   "ShowElapsed", "ShowCD ?",
                                         "ShowElapsed", "ShowStep 0",  "ProcessPending", "Cancelled"};
  ASSERT_GE(sink.log.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(sink.log.begin(), sink.log.begin() + head.size()), head);
  ASSERT_EQ(sink.steps.size(), 1000u);
  std::vector<int> percents;
  for (std::size_t i = 0; i < sink.steps.size(); ++i) {
    EXPECT_EQ(sink.steps[i], static_cast<int>(i));
    percents.push_back(sink.steps[i] * 100 / sink.range);
  }
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents[500], 50);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_EQ(StepCaption("Шестеран - [new]", sink.steps.back(), sink.range), "Шестеран - [new] (Расчет 100 %)");
}

TEST(TwoPairSearch, ConversionsFailInOrder) {
  struct Case {
    std::vector<std::string> gears;
    const char* ratio;
    int mode;
    const char* badLimit;  // RatioABMin, RatioABMax, RatioCDMin, RatioCDMax: the first one set to "y"
    int badIndex;
    const char* message;
    bool cdShown;
  };
  const std::vector<std::string> ok = {"040", "050"};
  const Case cases[] = {
      {{"040", "4O"}, "5/", 1, "y", 0, "'4O' is not a valid integer value", false},
      {{"040", ""}, "5/", 1, "y", 0, "'' is not a valid integer value", false},
      {{"040", "256"}, "5/", 1, "y", 0, "Range check error", false},
      {ok, "5/", 1, "y", 0, "'x' is not a valid floating point value", false},
      {ok, "5/", 0, "y", 0, "'' is not a valid integer value", false},
      {ok, "5/0", 0, "y", 0, "Floating point division by zero", false},
      {ok, "1", 0, "y", 0, "'y' is not a valid floating point value", true},
      {ok, "1", 0, "z", 1, "'z' is not a valid floating point value", true},
      {ok, "1", 0, "z", 2, "'z' is not a valid floating point value", true},
      {ok, "1", 0, "z", 3, "'z' is not a valid floating point value", true},
  };
  for (const Case& c : cases) {
    CalcSettings s = Mode(c.mode, "x");
    using Set = void (CalcSettings::*)(const std::string&);
    const Set setters[] = {&CalcSettings::SetRatioABMin, &CalcSettings::SetRatioABMax, &CalcSettings::SetRatioCDMin,
                           &CalcSettings::SetRatioCDMax};
    for (int k = c.badIndex; k < 4; ++k) (s.*setters[k])(k == c.badIndex ? c.badLimit : "q");
    RecordingSink sink;
    try {
      SearchTwoPair(c.gears, c.ratio, s, sink);
      ADD_FAILURE() << c.message;
    } catch (const ProgramError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(sink.cd.empty(), !c.cdShown) << c.message;
    EXPECT_TRUE(sink.steps.empty());
  }
}

}  // namespace
}  // namespace shesteran
