// The thread chart of the layouts against each job solved alone by the
// layout's search and ranked list, its columns and CSV, and its cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

#include "core/chart/chart_table.h"
#include "core/chart/layout_chart.h"
#include "core/chart/thread_series.h"
#include "core/errors.h"
#include "core/layouts/layout_texts.h"
#include "support/bench_lathe.h"

namespace shesteran {
namespace {

// Pads a tooth count with leading zeros to three characters, so 24 becomes "024". It takes counts
// of at most three digits: for a longer text 3 - t.size() would wrap round to a huge unsigned
// length.
std::string Entry(int tooth) {
  std::string t = std::to_string(tooth);
  return std::string(3 - t.size(), '0') + t;
}

// Opens the sum and ratio limits of both pairs so that they turn away few trains. The ratios are
// texts with a decimal comma, the form in which the settings take them.
void SetWideLimits(CalcSettings& c) {
  c.SetSumABMin(20), c.SetSumABMax(500), c.SetSumCDMin(20), c.SetSumCDMax(500);
  c.SetRatioABMin("0,05"), c.SetRatioABMax("20"), c.SetRatioCDMin("0,05"), c.SetRatioCDMax("20");
  c.SetK1(10), c.SetK2(10);
}

// The dividing head's gears, on which the ratio 2 (12 mm on a 6 mm screw)
// is met exactly through an idler.
ChartSetup HeadGears() {
  ChartSetup s;
  // The 24 is listed twice on purpose: the train the column test expects is 48/24 with the second
  // 24 as its idler, so one such gear would not be enough.
  for (int t : {24, 24, 28, 32, 40, 44, 48, 56, 64, 72, 86, 100}) s.calc.gears.push_back(Entry(t));
  s.calc.method = Method::TwoPair;
  SetWideLimits(s.calc.settings);
  s.machine = DefaultMachine();
  return s;
}

// Cancels at its `at`-th look, counting every look.
class CancelAt : public ChartProgress {
 public:
  // With `at` equal to 1 the first look already cancels; a number far above the looks of a whole
  // search never does, and the object then just counts them.
  explicit CancelAt(int at) : at_(at) {}
  // Keeps the largest count reported, so a smaller number that comes later does not lower it.
  void JobsDone(std::size_t done, std::size_t) override { jobsDone = std::max(jobsDone.load(), done); }
  // The counter is raised before the comparison, so the look numbered `at` is the first to answer
  // true, and each later look answers true as well.
  bool Cancelled() const override { return ++looks >= at_; }

  // Mutable because Cancelled() is const in the interface and still has to count its calls.
  mutable std::atomic<int> looks{0};
  std::atomic<std::size_t> jobsDone{0};

 private:
  const int at_;
};

// Builds 24 random setups, charts five jobs in each, and solves each job again by itself from the
// same setup. The train, ratio text, outcome and runner-up of a row must equal what the single
// search and the ranked list give, so work shared between the rows of a chart may not change a
// result.
TEST(LayoutChart, EveryRowIsTheJobSolvedAloneByItsLayout) {
  std::mt19937 random(2701);
  // Both ends are included. The order of the calls to `pick` decides which cases the fixed seed
  // gives, so a draw added in the middle changes all the cases after it.
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const std::vector<ThreadJob> all = testing::DefaultChartJobs();
  const LayoutChoice choices[] = {LayoutChoice::Idler, LayoutChoice::Three, LayoutChoice::Any};
  const char* thirdPairs[] = {"", "30;400;0,1;8;10;250", ";;;;40;15"};
  int runnersUp = 0;
  for (int c = 0; c < 24; ++c) {
    ChartSetup setup;
    std::vector<int> teeth;
    for (int i = pick(3, 12); i > 0; --i)
      teeth.push_back(pick(0, 3) == 0 && !teeth.empty() ? teeth.back() : pick(12, 120));
    // Sorted before the entries are made, so the gears go into the request in ascending order with
    // repeated teeth side by side.
    std::sort(teeth.begin(), teeth.end());
    for (int t : teeth) setup.calc.gears.push_back(Entry(t));
    setup.calc.sumText = pick(0, 1) ? std::to_string(pick(40, 160)) : "";
    if (pick(0, 1)) SetWideLimits(setup.calc.settings);
    setup.calc.settings.SetSearchMode(pick(0, 2) == 0 ? 1 : 0);
    setup.calc.settings.SetAccuracy(pick(0, 1) ? "0,01" : "0,0005");
    setup.machine = {{pick(0, 1) ? "6" : "4", pick(0, 1) ? LeadScrewUnit::Millimetres : LeadScrewUnit::ThreadsPerInch},
                     pick(0, 2) == 0 ? "1/2" : "1"};
    setup.runnerUp = pick(0, 2) != 0;
    // The layout goes round with the case number, so 24 cases give eight to each of the three
    // choices, while the limits of the third pair are drawn at random.
    const ChartLayout layout{choices[c % 3], thirdPairs[pick(0, 2)]};
    std::vector<ThreadJob> jobs;
    // Draws five different jobs and keeps them in the order of the series.
    std::sample(all.begin(), all.end(), std::back_inserter(jobs), 5, random);

    QuietChartProgress quiet;
    const std::optional<ThreadChart> chart = ComputeLayoutChart(jobs, setup, layout, quiet);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->rows.size(), jobs.size());
    EXPECT_EQ(chart->layout, layout.choice);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      const std::string where = "seed 2701 case " + std::to_string(c) + " job " + JobText(jobs[j]);
      const ChartRow& row = chart->rows[j];
      CalcRequest request = setup.calc;
      // The single search gets the ratio as the text worked out from the job and the machine, and
      // goes through the same request check as a typed one.
      request.ratioText = ComputeJobRatio(jobs[j], setup.machine).text;
      const LayoutRequest alone{CheckCalcRequest(request).checked, layout.choice, layout.pair3Text};
      SilentSink sink;
      // A new cache for each job, so nothing found for one job can help or spoil the plain
      // solution of the next. The ranked list below shares it with the search of the same job.
      LayoutCache cache;
      const LayoutOutcome best = SearchLayout(alone, sink, cache);
      ASSERT_TRUE(row.layoutTrain) << where;
      EXPECT_EQ(*row.layoutTrain, best.train) << where;
      EXPECT_EQ(row.texts.ratio, LayoutTextsOf(best.train, best.target).fields.ratio) << where;
      // A row has an outcome exactly when a train was found; without one there is no deviation to
      // compare.
      EXPECT_EQ(row.outcome.has_value(), best.train.Found()) << where;
      if (row.outcome) {
        EXPECT_EQ(row.outcome->relative, LayoutJobOutcome(row.ratio, best.train)->relative) << where;
      }
      // The row's two-pair train must stay empty, because the result of a layout chart is in
      // layoutTrain.
      EXPECT_FALSE(row.train.Found(Method::SinglePair)) << where;

      std::optional<LayoutTrain> second;
      if (setup.runnerUp) {
        // Two trains are enough to find the runner-up. If the first in the list is the train
        // already found, the second is taken; if the search stopped at a train that is not the
        // first, the first itself is the runner-up. The comparison covers the teeth, the idler and
        // the layout.
        for (const LayoutTrain& t : ListLayout(alone, 2, cache).trains)
          if (!(t.a == best.train.a && t.b == best.train.b && t.c == best.train.c && t.d == best.train.d &&
                t.e == best.train.e && t.f == best.train.f && t.idler == best.train.idler &&
                t.layout == best.train.layout)) {
            second = t;
            break;
          }
      }
      // When the setup asks for no runner-up, `second` stays empty and the row's must be empty
      // too.
      EXPECT_EQ(row.layoutRunnerUp, second) << where;
      runnersUp += second.has_value();
    }
  }
  // Guards against a test that passes on empty values: of the 120 rows, more than 20 must really
  // have had a runner-up to compare.
  EXPECT_GT(runnersUp, 20);
}

// The idler has a column of its own, C and D leave the chart of the idler
// layout, E and F come with three pairs; the CSV has the chart's columns.
TEST(LayoutChart, ColumnsOfEachLayoutAndItsCsv) {
  ChartSetup setup = HeadGears();
  setup.runnerUp = true;
  const std::vector<ThreadJob> jobs{{JobKind::MetricThread, "12"}, {JobKind::MetricThread, "1,25"}};
  QuietChartProgress quiet;
  const ThreadChart idler = *ComputeLayoutChart(jobs, setup, {LayoutChoice::Idler, ""}, quiet);
  // 12 mm on a 6 mm screw is the ratio 2, which 48/24 meets with no error, hence the 0 ppm and the
  // empty mark below.
  const std::vector<std::string> cells = ChartCells(idler.rows[0]);
  EXPECT_EQ(cells[kAColumn], "48");
  EXPECT_EQ(cells[kBColumn], "24");
  EXPECT_EQ(cells[kIdlerColumn], "24");
  EXPECT_EQ(cells[kCColumn], "нет");
  EXPECT_EQ(cells[kPpmColumn], "0");
  EXPECT_EQ(cells[kMarkColumn], "");
  EXPECT_NE(cells[kRunnerUpColumn].find(" через "), std::string::npos) << cells[kRunnerUpColumn];
  const std::string csv = ChartCsv(idler, "УДГ");
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "Станок,Резьба,Отношение,A,B,Получено,Погрешность,\"Шаг, мм\",\"Отклонение, ppm\",мм на 100 мм,Отметка,"
            "Второй вариант,\"Его отклонение, ppm\",Паразитное");
  // The text stops after the deviation per 100 mm. The obtained ratio is 2, the error 0 and the
  // lead 12 mm; the mark and the runner-up that follow are not compared here.
  const std::string row = "УДГ,12 мм,2/1,48,24,2,0,12,0,0,";
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2, row.size()), row);

  const ThreadChart three = *ComputeLayoutChart(jobs, setup, {LayoutChoice::Three, ""}, quiet);
  const std::vector<ChartColumn> columns = ChartColumnsOf(three);
  EXPECT_EQ(std::count(columns.begin(), columns.end(), kEColumn), 1);
  EXPECT_EQ(std::count(columns.begin(), columns.end(), kIdlerColumn), 0);
  EXPECT_EQ(std::count(columns.begin(), columns.end(), kDColumn), 1);
  // The second job, 1,25 mm, is used to check that the F cell and the train text come from the
  // row's own train, with its three pairs in the order A/B, C/D, E/F.
  const LayoutTrain& t = *three.rows[1].layoutTrain;
  EXPECT_EQ(ChartCells(three.rows[1])[kFColumn], std::to_string(t.f));
  EXPECT_EQ(TrainText(t), std::to_string(t.a) + "/" + std::to_string(t.b) + "·" + std::to_string(t.c) + "/" +
                              std::to_string(t.d) + "·" + std::to_string(t.e) + "/" + std::to_string(t.f));

  // Any: the exact idler train beats every two- and three-pair train of equal error.
  const ThreadChart any = *ComputeLayoutChart(jobs, setup, {LayoutChoice::Any, ""}, quiet);
  EXPECT_EQ(any.rows[0].layoutTrain->layout, Layout::Idler);
  EXPECT_EQ(ChartColumnsOf(any).size(), static_cast<std::size_t>(kChartColumns) - 1);  // all but the position
}

// The steps share one setup, and each fault but the last is checked with the earlier ones put
// right. The exception types differ: InputError for the tolerance and the job, ProgramError for a
// malformed third pair, ConversionError for a limit that is not a number.
TEST(LayoutChart, RefusesAsTheCalculationDoes) {
  ChartSetup setup = HeadGears();
  QuietChartProgress quiet;
  const std::vector<ThreadJob> jobs{{JobKind::MetricThread, "1"}};
  setup.tolerance = "abc";
  EXPECT_THROW(ComputeLayoutChart(jobs, setup, {}, quiet), InputError);
  setup.tolerance = "0,1";
  EXPECT_THROW(ComputeLayoutChart({{JobKind::MetricThread, "0"}}, setup, {}, quiet), InputError);
  EXPECT_THROW(ComputeLayoutChart(jobs, setup, {LayoutChoice::Three, "1;2;3"}, quiet), ProgramError);
  setup.calc.settings.SetRatioABMin("x");
  EXPECT_THROW(ComputeLayoutChart(jobs, setup, {}, quiet), ConversionError);
  // The bad ratio limit is still in place here, so the message caught below also shows that the
  // number of gears is checked before the limits are read.
  setup.calc.gears.clear();
  try {
    ComputeLayoutChart(jobs, setup, {}, quiet);
    // Reached only when nothing was thrown, which would otherwise pass unnoticed.
    ADD_FAILURE();
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), kGearCountMessage);
  }
  // An empty job list is not an error and not a cancel: it gives a chart without rows.
  EXPECT_EQ(ComputeLayoutChart({}, HeadGears(), {}, quiet)->rows.size(), 0u);
}

// A cancel gives no chart: none of the jobs after it starts, and the search
// under way stops at its next look rather than running to its end.
TEST(LayoutChart, ACancelStopsTheJobUnderWayAndGivesNoChart) {
  ChartSetup setup;
  // 120 gears, from 20 to 139 teeth, make the three-pair search long enough to be caught in the
  // middle.
  for (int t = 20; t < 140; ++t) setup.calc.gears.push_back(Entry(t));
  setup.calc.method = Method::TwoPair;
  SetWideLimits(setup.calc.settings);
  setup.machine = DefaultMachine();
  const std::vector<ThreadJob> jobs{{JobKind::ModuleWorm, "1"}, {JobKind::ModuleWorm, "1,25"}};
  CancelAt never(1 << 30);
  QuietChartProgress quiet;
  // Left alone, the search looks hundreds of times.
  ASSERT_TRUE(ComputeLayoutChart({jobs[0]}, setup, {LayoutChoice::Three, ""}, never));
  // The checks below mean something only if a whole search looks far more often than they allow.
  ASSERT_GT(never.looks, 200);
  CancelAt soon(5);
  EXPECT_FALSE(ComputeLayoutChart(jobs, setup, {LayoutChoice::Three, ""}, soon));
  // With two jobs the limit is 5 + 4 + 4 = 13, so a few looks after the cancel are allowed, but
  // not the hundreds that a search run to its end would make.
  EXPECT_LT(soon.looks, 5 + 2 * static_cast<int>(jobs.size()) + 4);
  CancelAt first(1);
  EXPECT_FALSE(ComputeLayoutChart(testing::DefaultChartJobs(), setup, {LayoutChoice::Three, ""}, first));
  // Cancelled at the first look, the chart may not have reported a single job as done.
  EXPECT_EQ(first.jobsDone, 0u);
}

}  // namespace
}  // namespace shesteran
