// The thread chart of the layouts in one run beside the command line's way,
// every job through SearchLayout one after another with one cache: the whole
// default chart (82 jobs) of three pairs and of any layout on the 25-gear
// lathe set with wide limits and on 60 random gears, with and without the
// runner-up. Wall-clock times (the chart uses every core).
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "core/chart/layout_chart.h"
#include "support/bench_lathe.h"

namespace {

using namespace shesteran;

ChartSetup Lathe25() {
  ChartSetup s;
  for (const char* t : {"020", "020", "024", "025", "030", "032", "035", "036", "040", "044", "045", "048", "050",
                        "052", "055", "056", "060", "064", "065", "070", "072", "075", "080", "090", "127"})
    s.calc.gears.push_back(t);
  s.calc.method = Method::TwoPair;
  bench::SetWideLimits(s.calc.settings);
  s.machine = {{"6", LeadScrewUnit::Millimetres}, "1"};
  return s;
}

ChartSetup Random60() {
  ChartSetup s = Lathe25();
  s.calc.gears = bench::RandomGears(60);
  return s;
}

ChartSetup WithRunnerUp(ChartSetup s) {
  s.runnerUp = true;
  return s;
}

void Chart(benchmark::State& state, const ChartSetup& setup, LayoutChoice choice) {
  const std::vector<ThreadJob> jobs = testing::DefaultChartJobs();
  QuietChartProgress quiet;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeLayoutChart(jobs, setup, {choice, ""}, quiet));
}

// The command line's way: each job's request checked and searched in turn.
void JobByJob(benchmark::State& state, const ChartSetup& setup, LayoutChoice choice) {
  const std::vector<ThreadJob> jobs = testing::DefaultChartJobs();
  for (auto _ : state) {
    LayoutCache cache;
    for (const ThreadJob& job : jobs) {
      CalcRequest request = setup.calc;
      request.ratioText = ComputeJobRatio(job, setup.machine).text;
      const LayoutRequest checked{CheckCalcRequest(request).checked, choice, ""};
      SilentSink sink;
      benchmark::DoNotOptimize(SearchLayout(checked, sink, cache));
      if (setup.runnerUp) benchmark::DoNotOptimize(ListLayout(checked, 2, cache));
    }
  }
}

void BM_Three25_JobByJob(benchmark::State& s) { JobByJob(s, Lathe25(), LayoutChoice::Three); }
void BM_Three25(benchmark::State& s) { Chart(s, Lathe25(), LayoutChoice::Three); }
void BM_Any25_JobByJob(benchmark::State& s) { JobByJob(s, Lathe25(), LayoutChoice::Any); }
void BM_Any25(benchmark::State& s) { Chart(s, Lathe25(), LayoutChoice::Any); }
void BM_Three60_JobByJob(benchmark::State& s) { JobByJob(s, Random60(), LayoutChoice::Three); }
void BM_Three60(benchmark::State& s) { Chart(s, Random60(), LayoutChoice::Three); }
void BM_Three60RunnerUp_JobByJob(benchmark::State& s) { JobByJob(s, WithRunnerUp(Random60()), LayoutChoice::Three); }
void BM_Three60RunnerUp(benchmark::State& s) { Chart(s, WithRunnerUp(Random60()), LayoutChoice::Three); }

}  // namespace

BENCHMARK(BM_Three25_JobByJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Three25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Any25_JobByJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Any25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Three60_JobByJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Three60)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Three60RunnerUp_JobByJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Three60RunnerUp)->Unit(benchmark::kMillisecond)->UseRealTime();
