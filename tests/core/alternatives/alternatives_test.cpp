// The ranked lists against the plain loops on random lists and settings, the
// worked example written out, and the texts of an entry.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "core/alternatives/alternatives.h"
#include "core/errors.h"
#include "core/numbers/ratio_input.h"
#include "core/search/prepared_two_pair.h"
#include "core/search/single_pair_search.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_cache.h"
#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_search.h"
#include "support/random_two_pair_case.h"
#include "support/recording_sink.h"
#include "support/reference_alternatives.h"

namespace shesteran {
namespace {

using testing::Pick;
using testing::RecordingSink;
using testing::ReferenceList;

// The gears of the worked example below, also used where a failure test needs a valid list.
const std::vector<std::string> kEight = {"024", "032", "040", "045", "055", "056", "065", "096"};

// method is the item's index: 0 gives a single pair, 1 two pairs. The two-pair tests leave sum
// empty, the single-pair tests pass the required A + B.
CalcRequest Request(const std::vector<std::string>& gears, const std::string& ratio, int method,
                    const CalcSettings& settings = {}, const std::string& sum = "") {
  CalcRequest r;
  r.gears = gears;
  r.ratioText = ratio;
  r.method = MethodFromItem(method);
  r.settings = settings;
  r.sumText = sum;
  return r;
}

std::string Show(const std::vector<RankedTrain>& trains) {
  std::ostringstream out;
  for (const RankedTrain& t : trains)
    out << "\n    " << int(t.a) << ' ' << int(t.b) << ' ' << int(t.c) << ' ' << int(t.d) << "  " << t.error;
  return out.str();
}

// The list must be the reference's first entries exactly, with its count.
void ExpectSameList(const Alternatives& got, const ReferenceList& want, int limit, const std::string& where) {
  // The reference holds every train while the list stops at the limit, so the reference is cut to
  // the shorter of the two lengths before comparing.
  const std::size_t n = std::min<std::size_t>(want.trains.size(), static_cast<std::size_t>(limit));
  const std::vector<RankedTrain> head(want.trains.begin(), want.trains.begin() + static_cast<long>(n));
  ASSERT_EQ(got.trains, head) << where << "\n  reference" << Show(head) << "\n  list" << Show(got.trains);
  // count is the number of trains found before the cut, so it can exceed the length of the list. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(got.count, want.count) << where;
}

// Gives the whole random case with its seed, so that a failure can be repeated and worked through
// from the message alone.
std::string Describe(unsigned seed, const testing::RandomCase& c, int limit) {
  const CalcSettings& s = c.settings;
  std::ostringstream out;
  out << "seed " << seed << " limit " << limit << " ratio " << c.ratio << " mode " << s.SearchMode() << " accuracy "
      << s.Accuracy() << "\n  gears";
  for (const std::string& g : c.gears) out << ' ' << g;
  out << "\n  sums " << s.SumABMin() << ".." << s.SumABMax() << ", " << s.SumCDMin() << ".." << s.SumCDMax()
      << " ratios " << s.RatioABMin() << ".." << s.RatioABMax() << ", " << s.RatioCDMin() << ".." << s.RatioCDMax()
      << " K1 " << s.K1() << " K2 " << s.K2();
  return out.str();
}

// Limits from a single entry up to 10000, so that lists cut short and lists given whole both
// occur.
int RandomLimit(std::mt19937& rng) {
  static const int limits[] = {1, 2, 3, 5, 10, 50, 10000};
  return testing::PickOf(rng, limits);
}

// Compares the teeth only and leaves the error out, since the two sides are different result
// types.
bool SameGears(const RankedTrain& t, const SearchResult& r) {
  return t.a == r.a && t.b == r.b && t.c == r.c && t.d == r.d;
}

TEST(Alternatives, TwoPairListIsTheLoopNestsSortedHead) {
  int listed = 0, cut = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    const testing::RandomCase c = testing::MakeCase(seed);
    // The limit comes from a generator of its own, so drawing it leaves the case made from the
    // seed unchanged.
    std::mt19937 rng(seed * 31u);
    const int limit = RandomLimit(rng);
    const std::string where = Describe(seed, c, limit);
    const CalcSettings& s = c.settings;
    const bool firstWithin = s.SearchMode() == 1;
    // The accuracy text is converted only in mode 1; in mode 0 the reference gets 0 along with a
    // false flag.
    const long double accuracy = firstWithin ? ParseDecimal(s.Accuracy()) : 0;
    const ReferenceList want = testing::ReferenceTwoPairList(ReadToothCounts(c.gears), ReadTwoPairLimits(s),
                                                             ParseRatio(c.ratio), firstWithin, accuracy);
    const Alternatives got = ListAlternatives(Request(c.gears, c.ratio, 1, s), limit);
    ExpectSameList(got, want, limit, where);
    ASSERT_EQ(got.method, Method::TwoPair);
    ASSERT_EQ(got.target, ParseRatio(c.ratio));

    // The first entry is the train that the best-result mode of the
    // calculation finds; in first-within-accuracy mode that train heads the
    // list whenever the list is not empty.
    CalcSettings best = s;
    // Mode 0 makes the search return its best train whatever mode the case drew, which is what the
    // head of the list has to be.
    best.SetSearchMode(0);
    RecordingSink sink;
    sink.keepLog = false;
    const SearchResult found = SearchTwoPair(c.gears, c.ratio, best, sink);
    if (!firstWithin) {
      // A tooth count of 0 in A marks a search without a train. This holds for mode 0 only: in
      // mode 1 a best train can exist and still lie outside the accuracy, leaving the list empty.
      ASSERT_EQ(got.trains.empty(), found.a == 0) << where;
    }
    if (!got.trains.empty()) {
      ASSERT_TRUE(SameGears(got.trains[0], found)) << where;
    }
    listed += !got.trains.empty();
    // Counts the cases in which the limit really dropped trains.
    cut += want.count > limit;
  }
  // The cases must exercise the lists, not only their empty outcome.
  EXPECT_GT(listed, 800);
  // Out of 3000 seeds. If a change to the random cases brings these counts down, the comparisons
  // above would pass while testing little.
  EXPECT_GT(cut, 600);
}

// Lists of 30 to 45 different tooth counts give each pair A, B many C and D,
// so that the counts and the lists take their paths for long runs of the
// quotient table, under wide and under default limits.
TEST(Alternatives, LongerListsUnderWideLimits) {
  static const char* const accuracies[] = {"0,0001", "0,003", "0,02", "0,1", "0,6", "5"};
  for (unsigned seed = 1; seed <= 24; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> gears;
    const int n = Pick(rng, 30, 45);
    // Odd seeds draw up to 250 teeth to go with the wide limits below, even seeds up to 120 under
    // the default limits.
    for (int k = 0; k < n; ++k) gears.push_back(std::to_string(Pick(rng, 10, seed % 2 ? 250 : 120)));
    std::sort(gears.begin(), gears.end());
    CalcSettings s;
    if (seed % 2) {
      s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(500);
      s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
      s.SetK1(Pick(rng, 10, 60)), s.SetK2(Pick(rng, 10, 60));
    }
    // Every third seed looks for the best result, the others keep only trains within the accuracy.
    // As 3 is odd, both modes meet wide and default limits.
    s.SetSearchMode(seed % 3 == 0 ? 0 : 1);
    s.SetAccuracy(testing::PickOf(rng, accuracies));
    const std::string ratio = std::to_string(Pick(rng, 1, 300)) + "/" + std::to_string(Pick(rng, 1, 300));
    const int limit = RandomLimit(rng);
    const bool firstWithin = s.SearchMode() == 1;
    const ReferenceList want =
        testing::ReferenceTwoPairList(ReadToothCounts(gears), ReadTwoPairLimits(s), ParseRatio(ratio), firstWithin,
                                      firstWithin ? ParseDecimal(s.Accuracy()) : 0);
    ExpectSameList(ListAlternatives(Request(gears, ratio, 1, s), limit), want, limit,
                   Describe(seed, {gears, ratio, s}, limit));
  }
}

TEST(Alternatives, SinglePairListIsTheDoubleLoopsSortedHead) {
  int listed = 0;
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> gears = testing::RandomGears(rng, 10, Pick(rng, 20, 250));
    // Mostly the sum of two entries, so that pairs meet it.
    auto entry = [&] { return std::stoi(gears[Pick(rng, 0, static_cast<int>(gears.size()) - 1)]); };
    // One draw in five takes any sum from 15 to 300, which often no pair meets; the rest add two
    // entries. Both terms come from the same call, so the order in which they are evaluated does
    // not change the sum.
    const std::string sum = std::to_string(Pick(rng, 0, 4) == 0 ? Pick(rng, 15, 300) : entry() + entry());
    const std::string ratio = testing::RandomRatioText(rng);
    CalcSettings s;
    s.SetSearchMode(Pick(rng, 0, 1));
    static const char* const accuracies[] = {"0", "0,001", "0,1", "0,5", "3"};
    s.SetAccuracy(testing::PickOf(rng, accuracies));
    const int limit = RandomLimit(rng);
    const bool firstWithin = s.SearchMode() == 1;
    const ReferenceList want =
        testing::ReferenceSinglePairList(ReadToothCounts(gears), std::stoi(sum), ParseRatio(ratio), firstWithin,
                                         firstWithin ? ParseDecimal(s.Accuracy()) : 0);
    const Alternatives got = ListAlternatives(Request(gears, ratio, 0, s, sum), limit);
    const std::string where = "seed " + std::to_string(seed);
    ExpectSameList(got, want, limit, where);
    ASSERT_EQ(got.method, Method::SinglePair);
    CalcSettings best = s;
    best.SetSearchMode(0);
    RecordingSink sink;
    // The 0 asks the single-pair search for its best result, so the accuracy after it is left
    // empty.
    const SearchResult found = SearchSinglePair(gears, sum, ratio, 0, "", sink);
    // In mode 1 the list can be empty although the search found a pair, so the heads are compared
    // only when there is one. A and B suffice, as a single pair has no C and D.
    if (!got.trains.empty()) {
      ASSERT_TRUE(got.trains[0].a == found.a && got.trains[0].b == found.b) << where;
    }
    listed += !got.trains.empty();
  }
  EXPECT_GT(listed, 300);
}

// A prepared gear list and a cache give the lists a fresh calculation gives,
// ratio after ratio; the cache also when the settings change in between.
TEST(Alternatives, PreparedAndCachedTablesGiveTheSameLists) {
  // Declared outside the loop on purpose: one cache serves all seeds, so a table left from an
  // earlier gear list must not leak into a later one.
  TwoPairCache cache;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const testing::RandomCase c = testing::MakeCase(seed);
    // The offset keeps these seeds apart from 1 to 300, so the second settings come from another
    // case.
    const CalcSettings other = testing::MakeCase(seed + 100000).settings;
    // Built once per case from gears and settings together, then asked for several ratios.
    const PreparedTwoPair prepared(c.gears, c.settings);
    std::mt19937 rng(seed * 7u);
    for (int k = 0; k < 6; ++k) {
      const std::string ratio = testing::RandomRatioText(rng);
      // k = 2 and k = 5 take the other settings, so the cache has to switch away, come back, and
      // switch again. Both arms are const objects of one type, so s refers to the original and not
      // to a copy; the address test below depends on that.
      const CalcSettings& s = k % 3 == 2 ? other : c.settings;
      const int limit = RandomLimit(rng);
      const Alternatives fresh = ListAlternatives(Request(c.gears, ratio, 1, s), limit);
      const Alternatives cached = ListAlternatives(Request(c.gears, ratio, 1, s), limit, &cache);
      ASSERT_EQ(cached.trains, fresh.trains) << seed;
      ASSERT_EQ(cached.count, fresh.count) << seed;
      // The prepared list is bound to the case's own settings and cannot answer for the others.
      if (&s == &other) continue;
      const Alternatives ready = ListAlternatives(prepared, ratio, limit);
      ASSERT_EQ(ready.trains, fresh.trains) << seed;
      ASSERT_EQ(ready.count, fresh.count) << seed;
      ASSERT_EQ(ready.target, fresh.target) << seed;
    }
  }
}

// The column order of the expected rows: rank, A to D, ratio as a decimal, exact fraction, error,
// signed deviation, ppm.
std::vector<std::string> Row(const AlternativeTexts& t) {
  return {t.rank,         t.fields.a, t.fields.b,     t.fields.c,  t.fields.d,
          t.fields.ratio, t.exact,    t.fields.error, t.deviation, t.ppm};
}

// The eight gears of the worked example with the default limits and 0,875.
TEST(Alternatives, WorkedExampleWrittenOut) {
  // For the first row, 40/56 · 55/45 = 55/63. That lies 1/504 below 0,875, and 1/504 divided by
  // 0,875 is 1/441, or 2267,57 ppm.
  const Alternatives list = ListAlternatives(Request(kEight, "0,875", 1), 5);
  const std::vector<std::vector<std::string>> expected = {
      {"1", "40", "56", "55", "45", "0,873015873015873", "55/63", "0,00198412698412698", "-0,00198412698412698",
       "-2267,57369614512"},
      {"2", "65", "32", "40", "96", "0,846354166666667", "325/384", "0,0286458333333333", "-0,0286458333333333",
       "-32738,0952380952"},
      // The first train within 0,05 of the calculation, third here.
      {"3", "40", "55", "56", "45", "0,905050505050505", "448/495", "0,0300505050505051", "0,0300505050505051",
       "34343,4343434343"},
      // Equal errors in the search's order: B 55 before B 56.
      {"4", "40", "55", "65", "56", "0,844155844155844", "65/77", "0,0308441558441558", "-0,0308441558441558",
       "-35250,4638218924"},
      {"5", "40", "56", "65", "55", "0,844155844155844", "65/77", "0,0308441558441558", "-0,0308441558441558",
       "-35250,4638218924"},
  };
  ASSERT_EQ(list.trains.size(), expected.size());
  // All trains within the limits are counted, although only five were asked for.
  EXPECT_EQ(list.count, 146);
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(Row(TextsOf(list, k)), expected[k]) << k;

  struct Within {
    const char* accuracy;
    long long count;
  };
  // The errors listed above explain the counts: all five lie below 0,05, only 0,00198 lies below
  // 0,01, and none is as small as 0,001.
  for (const Within& w : {Within{"0,05", 5}, Within{"0,01", 1}, Within{"0,001", 0}, Within{"0", 0}}) {
    CalcSettings s;
    s.SetSearchMode(1);
    s.SetAccuracy(w.accuracy);
    const Alternatives within = ListAlternatives(Request(kEight, "0,875", 1, s), 50);
    EXPECT_EQ(within.count, w.count) << w.accuracy;
    // The limit of 50 is above every count here, so nothing is cut and length and count agree.
    EXPECT_EQ(within.trains.size(), static_cast<std::size_t>(w.count)) << w.accuracy;
  }
}

TEST(Alternatives, SinglePairTextsKeepNoneInCAndD) {
  const Alternatives list =
      ListAlternatives(Request({"020", "025", "030", "040", "050", "060", "075"}, "0,5", 0, {}, "80"), 50);
  // The sum 80 is met by 20 + 60 and 30 + 50, each in both orders. 40 + 40 would need a second
  // gear of 40.
  EXPECT_EQ(list.count, 4);
  ASSERT_EQ(list.trains.size(), 4u);
  EXPECT_EQ(Row(TextsOf(list, 0)),
            (std::vector<std::string>{"1", "30", "50", "нет", "нет", "0,6", "3/5", "0,1", "0,1", "200000"}));
  // 60/20 is 2,5 above the requested 0,5, five times that value, hence 5000000 ppm. A whole ratio
  // keeps its denominator: 3/1.
  EXPECT_EQ(Row(TextsOf(list, 3)),
            (std::vector<std::string>{"4", "60", "20", "нет", "нет", "3", "3/1", "2,5", "2,5", "5000000"}));
  // An exact train: no deviation; a requested 0 has no relative deviation.
  const Alternatives exact = ListAlternatives(Request({"040", "060"}, "2/3", 0, {}, "100"), 50);
  EXPECT_EQ(Row(TextsOf(exact, 0)),
            (std::vector<std::string>{"1", "40", "60", "нет", "нет", "0,666666666666667", "2/3", "0", "0", "0"}));
  // A lone comma reads as 0, and a deviation relative to 0 cannot be formed, so a dash stands in
  // its place.
  EXPECT_EQ(TextsOf(ListAlternatives(Request({"040", "060"}, ",", 0, {}, "100"), 50), 0).ppm, "-");
}

// The inputs convert in the search's order, with its messages.
// Trains of one exact ratio read alike, although the search's error, rounded
// step by step, can tell them apart in its last binary place: the deviation
// and ppm of 4758/1333 against 232/65 are those of the exact values.
TEST(Alternatives, EqualExactRatiosGiveEqualDeviationAndPpm) {
  CalcSettings wide;
  wide.SetSumABMax(240);
  std::vector<std::string> gears;
  for (const char* g : {"028", "031", "033", "037", "040", "043", "046", "061", "066", "073", "074", "078", "081",
                        "092", "095", "119", "121"})
    gears.push_back(g);
  // The two best trains are different gears with the same fraction, which is the case in question.
  const Alternatives list = ListAlternatives(Request(gears, "232/65", 1, wide), 2);
  ASSERT_EQ(list.trains.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const AlternativeTexts t = TextsOf(list, k);
    // 4758/1333 - 232/65 = 14/86645 = 0,00016157..., and relative to the request 14/309256 = 45,27
    // ppm. Subtracting rounded values instead could change the last printed digits.
    EXPECT_EQ(t.exact, "4758/1333") << k;
    EXPECT_EQ(t.deviation, "0,000161578856252525") << k;
    EXPECT_EQ(t.ppm, "45,2699381741987") << k;
  }

  // Every list of the worked example and of these gears: one exact ratio, one text.
  for (const Alternatives& all : {ListAlternatives(Request(kEight, "0,875", 1), kMaxAlternatives),
                                  ListAlternatives(Request(gears, "232/65", 1, wide), kMaxAlternatives)}) {
    std::map<std::string, std::pair<std::string, std::string>> byExact;
    for (std::size_t k = 0; k < all.trains.size(); ++k) {
      const AlternativeTexts t = TextsOf(all, k);
      // try_emplace stores the texts when a fraction is first seen. For a known fraction it
      // changes nothing and returns the stored entry, which the new texts must then equal.
      const auto [known, fresh] = byExact.try_emplace(t.exact, t.deviation, t.ppm);
      if (!fresh) {
        EXPECT_EQ(known->second, std::make_pair(t.deviation, t.ppm)) << t.exact << " at " << k + 1;
      }
    }
  }
}

// Most requests hold more than one bad input, and the message shows which is read first: the
// gears, then the accuracy, then the ratio, and the two-pair limits last. The limit 'x' is
// therefore reported only once the ratio is valid.
TEST(Alternatives, FailsWithTheSearchsFirstConversionError) {
  CalcSettings badLimit;
  badLimit.SetRatioCDMax("x");
  CalcSettings badAccuracy;
  badAccuracy.SetSearchMode(1);
  badAccuracy.SetAccuracy("y");
  struct Case {
    CalcRequest request;
    const char* message;
  };
  const Case cases[] = {
      {Request({"040", "abc"}, "5/", 1, badLimit), "'abc' is not a valid integer value"},
      {Request({"040", "300"}, "5/", 1), "Range check error"},
      {Request(kEight, "5/", 1, badAccuracy), "'y' is not a valid floating point value"},
      {Request(kEight, "5/", 1, badLimit), "'' is not a valid integer value"},
      {Request(kEight, "5/0", 1), "Floating point division by zero"},
      {Request(kEight, "1", 1, badLimit), "'x' is not a valid floating point value"},
      {Request(kEight, "5/", 0, badAccuracy, "80"), "'y' is not a valid floating point value"},
      {Request(kEight, "5/", 0, {}, ""), "'' is not a valid integer value"},
      {Request(kEight, "5/", 0, {}, "80"), "'' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    try {
      ListAlternatives(c.request, 10);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.message;
    } catch (const ProgramError& e) {
      // The text has no closing full stop here; the calculate command's report of the same error
      // ends with one.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace shesteran
