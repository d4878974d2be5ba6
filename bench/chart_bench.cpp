// The thread chart and the gear to buy, in one run: the whole default chart
// (82 jobs) on a 25-gear set and on 1000 gears with wide limits, against the
// calculate command job by job; the suggestion against recalculating the
// chart with each of the 241 gears added, in both modes (the first train
// within 0,001 also on the universal lathe of the examples, where gears take
// jobs out of the tolerance). Wall-clock times (the chart uses every core).
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "core/calc/quiet_view.h"
#include "core/chart/gear_suggestion.h"
#include "core/chart/thread_chart.h"
#include "core/chart/thread_series.h"

namespace {

using namespace shesteran;

std::string Entry(int tooth) {
  std::string t = std::to_string(tooth);
  return std::string(3 - t.size(), '0') + t;
}

std::vector<ThreadJob> DefaultJobs() {
  std::vector<ThreadJob> jobs;
  for (JobKind kind : kAllJobKinds)
    for (const ThreadJob& job : SeriesJobs(kind, DefaultSeriesText(kind), "1")) jobs.push_back(job);
  return jobs;
}

// A lathe's usual set of change gears, with a 6 mm lead screw.
ChartSetup Lathe25() {
  ChartSetup s;
  for (int t : {20, 20, 24, 25, 30, 32, 35, 36, 40, 44, 45, 48, 50, 52, 55, 56, 60, 64, 65, 70, 72, 75, 80, 90, 127})
    s.calc.gears.push_back(Entry(t));
  s.calc.method = Method::TwoPair;
  s.machine = {{"6", LeadScrewUnit::Millimetres}, "1"};
  return s;
}

ChartSetup Wide1000() {
  ChartSetup s = Lathe25();
  s.calc.gears = bench::RandomGears(1000);
  bench::SetWideLimits(s.calc.settings);
  return s;
}

void Chart(benchmark::State& state, const ChartSetup& setup) {
  const std::vector<ThreadJob> jobs = DefaultJobs();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeChart(jobs, setup));
}

// The literal way: the calculate command for each job's ratio text, one after another.
void JobByJob(benchmark::State& state, const ChartSetup& setup) {
  const std::vector<ThreadJob> jobs = DefaultJobs();
  for (auto _ : state) {
    for (const ThreadJob& job : jobs) {
      CalcRequest request = setup.calc;
      request.ratioText = ComputeJobRatio(job, setup.machine).text;
      QuietView view;
      RunCalculateCommand(request, view);
      benchmark::DoNotOptimize(view.fields);
    }
  }
}

void BM_Chart25_JobByJob(benchmark::State& s) { JobByJob(s, Lathe25()); }
void BM_Chart25(benchmark::State& s) { Chart(s, Lathe25()); }
void BM_Chart25_RunnerUp(benchmark::State& s) {
  ChartSetup setup = Lathe25();
  setup.runnerUp = true;
  Chart(s, setup);
}
void BM_Chart1000Wide_JobByJob(benchmark::State& s) { JobByJob(s, Wide1000()); }
void BM_Chart1000Wide(benchmark::State& s) { Chart(s, Wide1000()); }

// The first train within 0,001 instead of the best one.
ChartSetup FirstWithin(ChartSetup s) {
  s.calc.settings.SetSearchMode(1);
  s.calc.settings.SetAccuracy("0,001");
  return s;
}

// The universal lathe of the examples with its settings.
ChartSetup UniversalLathe() {
  ChartSetup s = Lathe25();
  s.calc.gears.clear();
  for (int t = 20; t <= 120; t += 5) s.calc.gears.push_back(Entry(t));
  s.calc.gears.push_back("127");
  s.calc.settings.SetSumABMax(240);
  return s;
}

void Suggest(benchmark::State& state, const ChartSetup& setup) {
  const ThreadChart chart = ComputeChart(DefaultJobs(), setup);
  GearAdvice advice;
  for (auto _ : state) benchmark::DoNotOptimize(advice = SuggestGears(chart, setup));
  state.counters["recalculated"] = static_cast<double>(advice.recalculated);
  state.counters["considered"] = static_cast<double>(advice.considered);
}

// The plain way: the whole chart again with each gear added.
void EveryChart(benchmark::State& state, const ChartSetup& setup) {
  const std::vector<ThreadJob> jobs = DefaultJobs();
  for (auto _ : state) {
    for (int g = 10; g <= 250; ++g) {
      ChartSetup with = setup;
      with.calc.gears = WithGear(setup.calc.gears, g);
      benchmark::DoNotOptimize(ComputeChart(jobs, with));
    }
  }
}

void BM_Suggest25(benchmark::State& s) { Suggest(s, Lathe25()); }
void BM_Suggest25_EveryChart(benchmark::State& s) { EveryChart(s, Lathe25()); }
void BM_Suggest25First(benchmark::State& s) { Suggest(s, FirstWithin(Lathe25())); }
void BM_Suggest25First_EveryChart(benchmark::State& s) { EveryChart(s, FirstWithin(Lathe25())); }
void BM_SuggestUniversalFirst(benchmark::State& s) { Suggest(s, FirstWithin(UniversalLathe())); }
void BM_SuggestUniversalFirst_EveryChart(benchmark::State& s) { EveryChart(s, FirstWithin(UniversalLathe())); }

BENCHMARK(BM_Chart25_JobByJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25_RunnerUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000Wide_JobByJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Chart1000Wide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Suggest25)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Suggest25_EveryChart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Suggest25First)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Suggest25First_EveryChart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SuggestUniversalFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SuggestUniversalFirst_EveryChart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
