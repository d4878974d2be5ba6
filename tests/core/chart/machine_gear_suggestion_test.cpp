// The gear to buy through the layouts and on a gearbox against the plain way:
// every gear added, every job solved again on every position.
#include <gtest/gtest.h>

#include <random>

#include "core/chart/machine_gear_suggestion.h"
#include "core/chart/thread_series.h"
#include "core/gearbox/gearbox_solution.h"
#include "core/gearbox/layout_on_gearbox.h"
#include "support/bench_lathe.h"
#include "support/plain_gear_ranking.h"

namespace shesteran {
namespace {

int Pick(std::mt19937& random, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

// Three characters with leading zeros, 24 as "024"; the count may not have more than three digits.
std::string Entry(int tooth) {
  std::string t = std::to_string(tooth);
  return std::string(3 - t.size(), '0') + t;
}

// Small sets with repeated tooth counts, narrow or wide limits.
MachineSuggestionSetup RandomSetup(std::mt19937& random) {
  // Draws the gears, method, limits, machine, tolerance, gearbox and third pair from one
  // generator, so the seed of the test fixes each case. The layout and the search mode are left to
  // the caller.
  MachineSuggestionSetup s;
  std::vector<int> teeth;
  for (int i = Pick(random, 3, 8); i > 0; --i)
    teeth.push_back(Pick(random, 0, 3) == 0 && !teeth.empty() ? teeth.back() : Pick(random, 10, 130));
  std::sort(teeth.begin(), teeth.end());
  for (int t : teeth) s.chart.calc.gears.push_back(Entry(t));
  s.chart.calc.method = Pick(random, 0, 2) == 0 ? Method::SinglePair : Method::TwoPair;
  s.chart.calc.sumText = Pick(random, 0, 1) ? std::to_string(Pick(random, 40, 200)) : "";
  // A single-pair request never leaves here without a sum: an empty one becomes 120.
  if (s.chart.calc.method == Method::SinglePair && s.chart.calc.sumText.empty()) s.chart.calc.sumText = "120";
  CalcSettings& c = s.chart.calc.settings;
  if (Pick(random, 0, 1)) {
    c.SetSumABMin(20), c.SetSumABMax(500), c.SetSumCDMin(20), c.SetSumCDMax(500);
    c.SetRatioABMin("0,05"), c.SetRatioABMax("20"), c.SetRatioCDMin("0,05"), c.SetRatioCDMax("20");
    c.SetK1(10), c.SetK2(Pick(random, 0, 1) ? 10 : 250);
  } else {
    // The narrow ranges may cross, for example a least sum of 120 with a largest of 100, which
    // leaves a pair without any choice; the suggestion must agree with the plain way there as
    // well.
    c.SetSumABMin(Pick(random, 10, 120)), c.SetSumABMax(Pick(random, 100, 300)), c.SetSumCDMin(Pick(random, 10, 120));
    c.SetSumCDMax(Pick(random, 100, 300)), c.SetK1(Pick(random, 10, 40)), c.SetK2(Pick(random, 10, 40));
  }
  s.chart.machine = {
      {Pick(random, 0, 1) ? "2" : "4", Pick(random, 0, 1) ? LeadScrewUnit::Millimetres : LeadScrewUnit::ThreadsPerInch},
      "1"};
  s.chart.tolerance = Pick(random, 0, 1) ? "0,05" : "0,5";
  const char* const boxes[] = {"", "A=1;B=127/120", "A=1/2;B=1;C=7/5"};
  s.gearbox = ParseGearbox(boxes[Pick(random, 0, 2)]);
  // Half of the cases set the fifth field of the third pair's limits and leave the other fields
  // empty.
  if (Pick(random, 0, 1)) s.pair3Text = ";;;;" + std::to_string(Pick(random, 10, 30)) + ";";
  return s;
}

std::vector<ThreadJob> SomeJobs(std::mt19937& random) {
  const std::vector<ThreadJob> all = testing::DefaultChartJobs();
  std::vector<ThreadJob> some;
  // Four jobs keep the plain way affordable, as it solves each of them again for each gear tried.
  std::sample(all.begin(), all.end(), std::back_inserter(some), 4, random);
  return some;
}

// Every job on every position of the gearbox with the set `gears`, through
// the command line's own solvers.
std::vector<testing::PlainJob> SolvePlainly(const std::vector<ThreadJob>& jobs, const MachineSuggestionSetup& s,
                                            const std::vector<std::string>& gears) {
  // The tolerance is compared as an exact fraction, so a job right on its edge is not decided by
  // rounding.
  const Rational tolerance = ToleranceFraction(s.chart.tolerance);
  CalcRequest request = s.chart.calc;
  request.gears = gears;
  std::vector<testing::PlainJob> out;
  // The caches live for one call, that is for one set of gears, and are shared by its jobs; a
  // train found with one set cannot slip into the results of another.
  LayoutCache cache;
  TwoPairCache twoPair;
  for (const ThreadJob& job : jobs) {
    const JobRatio base = ComputeJobRatio(job, s.chart.machine);
    // Stays empty when no position of the gearbox gives a train.
    std::optional<JobOutcome> lead;
    // With a layout the job goes through the layout search on the gearbox, without one through the
    // calculation's own method. In both cases the outcome is that of the best position.
    if (s.layout) {
      const LayoutGearboxSolution solution =
          SolveLayoutOnGearbox(base, s.gearbox, {request, *s.layout, s.pair3Text}, cache);
      if (solution.best) lead = solution.runs[*solution.best].lead;
    } else {
      const GearboxSolution solution = SolveOnGearbox(base, s.gearbox, request, &twoPair);
      if (solution.best) lead = solution.runs[*solution.best].lead;
    }
    // A job without a train counts as out of tolerance and has no deviation, which the ranking
    // must tell apart from a deviation of 0.
    out.push_back({lead && lead->Within(tolerance), lead ? std::optional(lead->ppm) : std::nullopt});
  }
  return out;
}

// Twelve random setups, each in both search modes, are given to the suggestion and to a ranking
// that really adds each gear. The whole advice must agree: the order of the gears, the jobs fixed
// and lost, the counts and the largest deviation.
TEST(SuggestGearsOnMachine, AsAddingTheGearAndSolvingEveryJobAgain) {
  std::mt19937 random(3001);
  const std::optional<LayoutChoice> layouts[] = {LayoutChoice::Idler, LayoutChoice::Three, LayoutChoice::Any,
                                                 std::nullopt};
  for (int c = 0; c < 12; ++c) {
    MachineSuggestionSetup setup = RandomSetup(random);
    // Twelve cases give three to each layout and three to the calculation's own method.
    setup.layout = layouts[c % 4];
    // Without a layout, a gearbox of one position is replaced by one of two, so the own method is
    // tried on a real choice of positions.
    if (!setup.layout && setup.gearbox.size() == 1) setup.gearbox = ParseGearbox("A=1;B=127/120");
    const std::vector<ThreadJob> jobs = SomeJobs(random);
    std::vector<std::string> jobTexts;
    for (const ThreadJob& job : jobs) jobTexts.push_back(JobText(job));
    for (int mode : {0, 1}) {
      setup.chart.calc.settings.SetSearchMode(mode);
      setup.chart.calc.settings.SetAccuracy(Pick(random, 0, 1) ? "0,01" : "0,0005");
      const std::string at = "seed 3001 case " + std::to_string(c) + " mode " + std::to_string(mode);
      const GearAdvice advice = SuggestGearsOnMachine(jobs, setup);
      // The ranking calls the function with each set it wants solved. The function reads `setup`
      // by reference, so it works with the mode and accuracy set just above.
      const std::vector<GearSuggestion> want = testing::PlainGearRanking(
          setup.chart.calc.gears, jobTexts,
          [&](const std::vector<std::string>& gears) { return SolvePlainly(jobs, setup, gears); });
      // The sizes must agree first, because the loop reads advice.best at the indexes of `want`.
      ASSERT_EQ(advice.best.size(), want.size()) << at;
      for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(advice.best[k].tooth, want[k].tooth) << at;
        EXPECT_EQ(advice.best[k].fixed, want[k].fixed) << at;
        EXPECT_EQ(advice.best[k].lost, want[k].lost) << at;
        EXPECT_EQ(advice.best[k].within, want[k].within) << at;
        EXPECT_EQ(advice.best[k].withoutTrain, want[k].withoutTrain) << at;
        EXPECT_EQ(advice.best[k].largestPpm, want[k].largestPpm) << at;
      }
    }
  }
}

// Checks the amount of work, not the result: for each layout and mode, the searches really run
// again are set against those considered. Wrong results are caught by the test above.
TEST(SuggestGearsOnMachine, TheBoundsSpareMostSearchesOnTheBenchLathe) {
  // The bench lathe of the examples with wide limits, every job of the
  // default series, on a gearbox of two positions.
  MachineSuggestionSetup setup;
  setup.chart.calc = testing::BenchLatheRequest();
  // A reference into the setup, so the modes set in the loop reach the suggestion without copying
  // the settings back.
  CalcSettings& c = setup.chart.calc.settings;
  c.SetAccuracy("0,00001");
  setup.chart.machine = {{"2", LeadScrewUnit::Millimetres}, "1"};
  setup.gearbox = ParseGearbox("M=1;H=1/2");
  const std::vector<ThreadJob> jobs = testing::DefaultChartJobs();
  for (LayoutChoice layout : {LayoutChoice::Idler, LayoutChoice::Three, LayoutChoice::Any}) {
    setup.layout = layout;
    for (int mode : {0, 1}) {
      c.SetSearchMode(mode);
      const GearAdvice advice = SuggestGearsOnMachine(jobs, setup);
      EXPECT_FALSE(advice.best.empty());
      // In best mode a gear brings a nearer train to about half of these
      // jobs on one position or the other; within an accuracy to few.
      EXPECT_LT(advice.recalculated * (mode == 0 ? 5 : 20), advice.considered * 3)
          << "layout " << static_cast<int>(layout) << " mode " << mode << ": " << advice.recalculated << " of "
          << advice.considered;
    }
  }
}

}  // namespace
}  // namespace shesteran
