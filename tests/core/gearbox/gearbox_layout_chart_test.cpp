// The chart of a layout on a gearbox against every job solved alone by the
// layout's search on every position: the least relative error, then fewer
// gears, then the earlier position.
#include <gtest/gtest.h>

#include <set>

#include "core/chart/thread_series.h"
#include "core/exact/exact_number.h"
#include "core/gearbox/gearbox_chart.h"
#include "core/layouts/layout_texts.h"

namespace shesteran {
namespace {

// Solves a series of metric and inch threads two ways, as one gearbox chart and job by job on each
// position, and demands the same position and train in every row. SolveAlone turns a position into
// a plain machine and searches it with a cache of its own; the first test picks a winner from
// those runs and holds the chart to it. The second test checks that a cancelled computation
// returns no chart at all.
struct Alone {
  LayoutTrain train;
  std::optional<JobOutcome> outcome;
};

Alone SolveAlone(const ThreadJob& job, const ChartSetup& setup, const Rational& g, const ChartLayout& layout) {
  // The combined constant goes on as a reduced fraction, so nothing is rounded on the way: 1
  // through 127/100 becomes the text 127/100, and 1 through 2 becomes 2/1.
  const Rational i0 = (*ParseExactNumber(setup.machine.constant) * g).Reduced();
  const Machine machine{setup.machine.leadScrew, i0.Numerator().ToDecimal() + "/" + i0.Denominator().ToDecimal()};
  const JobRatio ratio = ComputeJobRatio(job, machine);
  CalcRequest request = setup.calc;
  request.ratioText = ratio.text;
  SilentSink sink;
  LayoutCache cache;
  const LayoutTrain train =
      SearchLayout({CheckCalcRequest(request).checked, layout.choice, layout.pair3Text}, sink, cache).train;
  return {train, LayoutJobOutcome(ratio, train)};
}

TEST(GearboxLayoutChart, ChoosesAsEachJobSolvedAloneOnEveryPosition) {
  ChartSetup setup;
  setup.calc.gears = {"020", "024", "025", "030", "036", "040", "045", "050", "060", "064", "072", "080"};
  setup.calc.method = Method::TwoPair;
  setup.machine = {{"6", LeadScrewUnit::Millimetres}, "1"};
  setup.runnerUp = true;
  // No gear here has 127 teeth, so position C brings that factor for the inch threads: 8 tpi is
  // 127/40 mm, which on the 6 mm screw through 127/100 leaves the plain ratio 5/12.
  const Gearbox box = ParseGearbox("A=2;B=1;C=127/100");
  std::vector<ThreadJob> jobs = SeriesJobs(JobKind::MetricThread, DefaultSeriesText(JobKind::MetricThread), "1");
  for (const ThreadJob& job : SeriesJobs(JobKind::InchThread, "4 8 11 19 27", "1")) jobs.push_back(job);
  int fewerGearsDecided = 0;
  for (const ChartLayout& layout : {ChartLayout{LayoutChoice::Any, ""}, ChartLayout{LayoutChoice::Three, ""}}) {
    QuietChartProgress quiet;
    const std::optional<GearboxChart> chart = ComputeGearboxChart(jobs, setup, box, layout, quiet);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->chart.rows.size(), jobs.size());
    EXPECT_TRUE(chart->chart.onGearbox);
    std::set<std::size_t> used;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      std::optional<std::size_t> best;
      std::vector<Alone> runs;
      for (std::size_t p = 0; p < box.size(); ++p) {
        runs.push_back(SolveAlone(jobs[i], setup, box[p].ratio, layout));
        // A run without an outcome cannot win but keeps its place in the list, since runs and box
        // share the index p.
        if (!runs[p].outcome) continue;
        if (!best) {
          best = p;
          continue;
        }
        const Rational& r = runs[p].outcome->relative;
        const Rational& b = runs[*best].outcome->relative;
        const bool less = MagnitudeAtMost(r, b) && !MagnitudeAtMost(b, r);
        const bool fewer = MagnitudeAtMost(r, b) && GearsOf(runs[p].train.layout) < GearsOf(runs[*best].train.layout);
        if (less || fewer) best = p;
        // Counts the wins owed to the number of gears alone, at equal error. The sum over both
        // layouts must end above zero, or the tie rule would have gone untested.
        fewerGearsDecided += fewer && !less;
      }
      ASSERT_TRUE(best) << JobText(jobs[i]);
      const ChartRow& row = chart->chart.rows[i];
      EXPECT_EQ(chart->positions[i], *best) << JobText(jobs[i]);
      EXPECT_EQ(row.position, box[*best].name);
      EXPECT_EQ(*row.layoutTrain, runs[*best].train) << JobText(jobs[i]);
      used.insert(*best);
    }
    EXPECT_EQ(used.size(), 3u);
  }
  EXPECT_GT(fewerGearsDecided, 0);
}

TEST(GearboxLayoutChart, ACancelGivesNoChart) {
  class AlwaysCancelled : public ChartProgress {
    void JobsDone(std::size_t, std::size_t) override {}
    bool Cancelled() const override { return true; }
  } cancelled;
  ChartSetup setup;
  setup.calc.gears = {"020", "030", "040", "050", "060"};
  setup.machine = DefaultMachine();
  EXPECT_FALSE(ComputeGearboxChart({{JobKind::MetricThread, "1"}}, setup, ParseGearbox("A=1;B=2"),
                                   ChartLayout{LayoutChoice::Idler, ""}, cancelled));
}

}  // namespace
}  // namespace shesteran
