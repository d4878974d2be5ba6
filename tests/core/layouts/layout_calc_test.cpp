// The calculation of the layouts: `any` against each layout searched on its
// own, and the first of every ranked list against the single search.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/calc_run.h"
#include "core/errors.h"
#include "core/layouts/layout_calc.h"
#include "core/search/single_pair_search.h"
#include "core/search/two_pair_search.h"
#include "support/random_two_pair_case.h"

namespace shesteran {
namespace {

LayoutRequest RequestOf(const testing::RandomCase& c, LayoutChoice choice, const std::string& sum) {
  CalcRequest r{c.gears, c.ratio, sum, Method::TwoPair, c.settings};
  return {CheckCalcRequest(r).checked, choice, ""};
}

// Tells whether a random case can be used: the request check gives no warning, there are at most
// 14 gears, which bounds the search, and a trial idler search throws no program error.
bool Runnable(const testing::RandomCase& c) {
  CalcRequest r{c.gears, c.ratio, "", Method::TwoPair, c.settings};
  const RequestCheck check = CheckCalcRequest(r);
  if (check.warning || c.gears.size() > 14) return false;
  try {
    SilentSink sink;
    LayoutCache cache;
    SearchLayout({check.checked, LayoutChoice::Idler, ""}, sink, cache);
  } catch (const ProgramError&) {
    return false;
  }
  return true;
}

TEST(LayoutCalc, AnyIsTheBestLayoutWithFewerGearsFirst) {
  int checked = 0, idlerOverTwo = 0;
  for (unsigned seed = 1; seed <= 800; ++seed) {
    const testing::RandomCase c = testing::MakeCase(seed);
    if (!Runnable(c)) continue;
    // Even seeds get a sum from 40 to 118, for example 60 for seed 100. Odd seeds have none, and
    // then the single pair takes no part.
    const std::string sum = seed % 2 == 0 ? std::to_string(40 + seed % 80) : "";
    SilentSink sink;
    LayoutCache cache;
    const LayoutOutcome any = SearchLayout(RequestOf(c, LayoutChoice::Any, sum), sink, cache);
    // Each layout on its own, in the order of their gears, with the error its
    // search compares.
    std::vector<LayoutTrain> each;
    const LayoutRequest r = RequestOf(c, LayoutChoice::Any, sum);
    const int mode = r.checked.settings.SearchMode();
    if (!sum.empty()) {
      const SearchResult s =
          SearchSinglePair(r.checked.gears, sum, r.checked.ratioText, mode, r.checked.settings.Accuracy(), sink);
      if (s.Found(Method::SinglePair))
        each.push_back(
            {Layout::Single, s.a, s.b, 0, 0, 0, 0, 0, std::fabs(RatioObtained(s, Method::SinglePair) - s.target)});
    }
    const LayoutTrain idler = SearchLayout(RequestOf(c, LayoutChoice::Idler, sum), sink, cache).train;
    if (idler.Found()) each.push_back(idler);
    const SearchResult two = SearchTwoPair(r.checked.gears, r.checked.ratioText, r.checked.settings, sink);
    // The trains are compared for exact equality, error included, so the two quotients are
    // multiplied in long double in this order; another order of operations could differ in the
    // last bit.
    if (two.Found(Method::TwoPair))
      each.push_back({Layout::Two, two.a, two.b, two.c, two.d, 0, 0, 0,
                      std::fabs((long double)two.a / two.b * ((long double)two.c / two.d) - two.target)});
    const LayoutTrain three = SearchLayout(RequestOf(c, LayoutChoice::Three, sum), sink, cache).train;
    if (three.Found()) each.push_back(three);

    LayoutTrain want;
    // The strict comparison keeps the earlier layout on equal errors, so the order of the list
    // decides ties. In mode 1 the first layout that found a train wins, whatever its error.
    for (const LayoutTrain& t : each)
      if (!want.Found() || (mode != 1 && t.error < want.error)) want = t;
    ASSERT_EQ(any.train, want) << "seed " << seed;
    // Counts the seeds where the idler wins although two pairs also found a train; the check below
    // makes sure such cases do come up.
    idlerOverTwo += want.layout == Layout::Idler && two.Found(Method::TwoPair) && idler.error == want.error;
    ++checked;
  }
  // Unusable seeds are skipped, so this keeps the test from passing on too few cases.
  EXPECT_GT(checked, 300);
  EXPECT_GT(idlerOverTwo, 5);
}

TEST(LayoutCalc, FirstOfTheRankedListIsTheSearchedTrain) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 600; ++seed) {
    testing::RandomCase c = testing::MakeCase(seed);
    // In mode 1 a search may settle for a train that is not the best, which a ranked list need not
    // put first. The mode is set before Runnable so that the trial search uses it too.
    c.settings.SetSearchMode(0);
    if (!Runnable(c)) continue;
    for (LayoutChoice choice : {LayoutChoice::Idler, LayoutChoice::Three, LayoutChoice::Any}) {
      SilentSink sink;
      LayoutCache cache;
      const LayoutOutcome one = SearchLayout(RequestOf(c, choice, "60"), sink, cache);
      // The list shares the cache the search has just used, so this also checks that what the
      // search left there does not disturb the ranking.
      const LayoutList list = ListLayout(RequestOf(c, choice, "60"), 5, cache);
      ASSERT_EQ(list.trains.empty(), !one.train.Found()) << "seed " << seed;
      if (list.trains.empty()) continue;
      // The single pair ranks its trains in the order of its list positions,
      // so its first train only matches in error.
      ASSERT_EQ(list.trains.front().error, one.train.error) << "seed " << seed;
      if (one.train.layout != Layout::Single) {
        ASSERT_EQ(list.trains.front(), one.train) << "seed " << seed;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace shesteran
