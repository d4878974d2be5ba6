/*
 * Solves thread jobs with one gear set and one layout and turns the trains into chart rows. The
 * ratios and requests of all jobs are checked first, so input that this check refuses throws
 * before a search starts. The first job is then solved alone to fill the shared cache, and the
 * others run in parallel, each writing to its own slot. The rows are built last, in job order,
 * unless the chart was cancelled.
 */
#include "core/chart/layout_chart.h"

#include <atomic>
#include <tuple>

#include "core/common/parallel_for.h"
#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/layouts/layout_texts.h"

namespace shesteran {
namespace {

// Shows nothing; the search polls it at every A and B, so a cancel reaches a
// job that is under way.
class CancelSink : public SilentSink {
 public:
  explicit CancelSink(const ChartProgress& progress) : progress_(progress) {}
  bool Cancelled() override { return progress_.Cancelled(); }
  bool TakesEvents() const override { return true; }

 private:
  const ChartProgress& progress_;
};

bool SameGears(const LayoutTrain& x, const LayoutTrain& y) {
  // The error is left out: two trains are the same when layout and tooth counts agree.
  return std::tie(x.layout, x.a, x.b, x.c, x.d, x.e, x.f, x.idler) ==
         std::tie(y.layout, y.a, y.b, y.c, y.d, y.e, y.f, y.idler);
}

std::optional<LayoutTrain> RunnerUp(const LayoutRequest& request, const LayoutTrain& train, LayoutCache& cache,
                                    ProgressSink& sink) {
  // Two entries are asked for because the first may be the train already chosen.
  for (const LayoutTrain& t : ListLayout(request, 2, cache, &sink).trains)
    if (!SameGears(t, train)) return t;
  return std::nullopt;
}

struct Solved {
  LayoutOutcome best;
  std::optional<LayoutTrain> runnerUp;
};

}  // namespace

std::optional<ThreadChart> ComputeLayoutChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup,
                                              const ChartLayout& layout, ChartProgress& progress) {
  const int count = static_cast<int>(setup.calc.gears.size());
  if (count > kMaxGearsInCalculation || count < 1) throw InputError(kGearCountMessage);
  ThreadChart chart{setup.calc.method, ToleranceFraction(setup.tolerance), {}, layout.choice, false};
  std::vector<JobRatio> ratios;
  std::vector<LayoutRequest> requests;
  for (const ThreadJob& job : jobs) {
    ratios.push_back(ComputeJobRatio(job, setup.machine));
    CalcRequest request = setup.calc;
    request.ratioText = ratios.back().text;
    const RequestCheck check = CheckCalcRequest(request);
    if (check.warning) throw InputError(check.warning);
    requests.push_back({check.checked, layout.choice, layout.pair3Text});
  }

  // The first job builds the tables (and throws what the conversions
  // throw); from then on the cache only reads, so the other jobs share it.
  LayoutCache cache;
  // Sized before the threads start: each job writes only its own element, so no lock is needed as
  // long as nothing resizes the vector.
  std::vector<Solved> solved(jobs.size());
  std::atomic<std::size_t> done{0};
  const auto solve = [&](std::size_t i) {
    // A skipped job leaves its slot empty. That is harmless only while Cancelled stays true once
    // it was, since the check after the loop then drops the chart.
    if (progress.Cancelled()) return;
    CancelSink sink(progress);
    solved[i].best = SearchLayout(requests[i], sink, cache);
    if (setup.runnerUp && !progress.Cancelled())
      solved[i].runnerUp = RunnerUp(requests[i], solved[i].best.train, cache, sink);
    // Threads can report out of order, so a count of 3 may arrive before 2.
    progress.JobsDone(++done, jobs.size());
  };
  if (!jobs.empty()) solve(0);
  // The size is unsigned, so 0 - 1 would wrap for an empty list. Index i means job i + 1, because
  // job 0 is already solved.
  ParallelFor(jobs.size() > 0 ? jobs.size() - 1 : 0, [&](std::size_t i) { solve(i + 1); });
  if (progress.Cancelled()) return std::nullopt;

  for (std::size_t i = 0; i < jobs.size(); ++i) {
    ChartRow row = LayoutChartRowOf(jobs[i], ratios[i], solved[i].best.train, solved[i].best.target, chart.tolerance);
    if (solved[i].runnerUp) {
      row.layoutRunnerUp = solved[i].runnerUp;
      row.runnerUpOutcome = LayoutJobOutcome(ratios[i], *solved[i].runnerUp);
    }
    chart.rows.push_back(std::move(row));
  }
  return chart;
}

}  // namespace shesteran
