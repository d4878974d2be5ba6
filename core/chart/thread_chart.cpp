/*
 * Builds the chart in stages. Each job is first turned into a ratio, then one shared finder looks
 * up the trains in parallel, and the rows are put together afterwards on the calling thread, in
 * job order. The two row builders, one for the main window's trains and one for layout trains,
 * start from the same base row and derive texts, outcome and mark from the train. The outcome
 * governs the rest: without one the mark is NoTrain and the obtained ratio is 0.
 */
#include "core/chart/thread_chart.h"

#include <tuple>

#include "core/chart/thread_series.h"
#include "core/common/parallel_for.h"
#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/layouts/layout_texts.h"

namespace shesteran {

Rational ToleranceFraction(const std::string& percentText) {
  const std::optional<Rational> percent = ParseExactNumber(percentText);
  if (!percent) throw InputError(kToleranceMessage);
  return *percent / Rational::Of(100);
}

namespace {

ChartMark MarkOf(const std::optional<JobOutcome>& outcome, const Rational& tolerance) {
  return !outcome ? ChartMark::NoTrain : outcome->Within(tolerance) ? ChartMark::Within : ChartMark::OutOfTolerance;
}

ChartRow JobRow(const ThreadJob& job, const JobRatio& ratio, Method method) {
  ChartRow row;
  row.job = job;
  row.jobText = JobText(job);
  row.ratio = ratio;
  row.method = method;
  return row;
}

}  // namespace

ChartRow ChartRowOf(const ThreadJob& job, const JobRatio& ratio, const SearchResult& train, Method method,
                    const Rational& tolerance) {
  ChartRow row = JobRow(job, ratio, method);
  row.train = train;
  row.texts = ResultTextsOf(train, method);
  row.outcome = OutcomeOf(ratio, train, method);
  row.mark = MarkOf(row.outcome, tolerance);
  return row;
}

ChartRow LayoutChartRowOf(const ThreadJob& job, const JobRatio& ratio, const LayoutTrain& train, long double target,
                          const Rational& tolerance) {
  ChartRow row = JobRow(job, ratio, Method::TwoPair);
  row.layoutTrain = train;
  row.texts = LayoutTextsOf(train, target).fields;
  // The chart gives the idler a column of its own, so that C is always the
  // second pair's driver.
  if (train.Found() && train.layout == Layout::Idler) row.texts.c = kNoneText;
  row.outcome = LayoutJobOutcome(ratio, train);
  row.mark = MarkOf(row.outcome, tolerance);
  return row;
}

long double ObtainedRatio(const ChartRow& row) {
  // LayoutChartRowOf stores its train even when none was found, so the outcome, not layoutTrain,
  // tells whether there is a ratio to compute.
  if (!row.outcome) return 0;
  if (row.layoutTrain) return LayoutRatio(*row.layoutTrain);
  return NearestExtended(TrainRatio(row.train, row.method));
}

namespace {

// The ranked list's best train that is not `train`.
std::optional<SearchResult> RunnerUp(const TrainFinder& finder, const JobRatio& ratio, const SearchResult& train) {
  // Two entries are enough: a first entry that differs from `train` is returned at once, and
  // otherwise the second one is the candidate.
  for (const RankedTrain& r : finder.Ranked(ratio.text, 2)) {
    if (std::tie(r.a, r.b, r.c, r.d) != std::tie(train.a, train.b, train.c, train.d))
      return SearchResult{r.a, r.b, r.c, r.d, train.target};
  }
  return std::nullopt;
}

}  // namespace

ThreadChart ComputeChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup, const FinderFactory& finders) {
  const int count = static_cast<int>(setup.calc.gears.size());
  if (count > kMaxGearsInCalculation || count < 1) throw InputError(kGearCountMessage);
  // The tolerance is parsed between the gear count check and the jobs, so its error comes before
  // that of a bad job.
  ThreadChart chart{setup.calc.method, ToleranceFraction(setup.tolerance), {}, std::nullopt, false};
  std::vector<JobRatio> ratios;
  // Every ratio is formed before the finder exists, so a bad job throws before any conversion or
  // search starts.
  for (const ThreadJob& job : jobs) ratios.push_back(ComputeJobRatio(job, setup.machine));
  CalcRequest request = setup.calc;
  request.sumText = CutText(request.sumText);
  const std::unique_ptr<TrainFinder> finder = finders(request);

  // Both vectors get their full size here, so each parallel call writes only to its own index and
  // needs no lock.
  std::vector<SearchResult> trains(jobs.size());
  std::vector<std::optional<SearchResult>> runnersUp(jobs.size());
  // An exception in any call is rethrown from here, before a single row is added.
  ParallelFor(jobs.size(), [&](std::size_t i) {
    trains[i] = finder->Find(ratios[i].text);
    if (setup.runnerUp) runnersUp[i] = RunnerUp(*finder, ratios[i], trains[i]);
  });
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    chart.rows.push_back(ChartRowOf(jobs[i], ratios[i], trains[i], chart.method, chart.tolerance));
    if (runnersUp[i]) {
      chart.rows.back().runnerUp = runnersUp[i];
      chart.rows.back().runnerUpOutcome = OutcomeOf(ratios[i], *runnersUp[i], chart.method);
    }
  }
  return chart;
}

const char* MarkText(ChartMark mark) {
  switch (mark) {
    case ChartMark::Within: return "";
    case ChartMark::OutOfTolerance: return TRANSLATABLE("Message", "вне допуска");
    case ChartMark::NoTrain: return TRANSLATABLE("Message", "нет колес");
  }
  return "";
}

}  // namespace shesteran
