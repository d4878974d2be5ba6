// The gear to buy through the layouts and on a gearbox, against the plain
// way in the same run: every one of the 241 gears added and every job of the
// default chart (82) solved again on every position, the gears spread over
// the cores as the suggestion spreads them. The bench lathe of the examples
// (12 gears, wide limits, 2 mm lead screw). Wall-clock times.
#include <benchmark/benchmark.h>

#include "core/chart/machine_gear_suggestion.h"
#include "core/chart/thread_series.h"
#include "core/common/parallel_for.h"
#include "core/gearbox/layout_on_gearbox.h"
#include "support/bench_lathe.h"

namespace {

using namespace shesteran;

MachineSuggestionSetup BenchLathe(LayoutChoice layout, const char* gearbox, int mode) {
  MachineSuggestionSetup s;
  s.chart.calc = testing::BenchLatheRequest();
  s.chart.calc.settings.SetSearchMode(mode), s.chart.calc.settings.SetAccuracy("0,0001");
  s.chart.machine = {{"2", LeadScrewUnit::Millimetres}, "1"};
  s.layout = layout;
  s.gearbox = ParseGearbox(gearbox);
  return s;
}

void Suggest(benchmark::State& state, const MachineSuggestionSetup& setup) {
  const std::vector<ThreadJob> jobs = testing::DefaultChartJobs();
  GearAdvice advice;
  for (auto _ : state) benchmark::DoNotOptimize(advice = SuggestGearsOnMachine(jobs, setup));
  state.counters["recalculated"] = static_cast<double>(advice.recalculated);
  state.counters["considered"] = static_cast<double>(advice.considered);
}

// The plain way: each gear added, each job on each position searched again.
void EveryJob(benchmark::State& state, const MachineSuggestionSetup& setup) {
  const std::vector<ThreadJob> jobs = testing::DefaultChartJobs();
  for (auto _ : state) {
    ParallelFor(241, [&](std::size_t k) {
      CalcRequest request = setup.chart.calc;
      request.gears = WithGear(setup.chart.calc.gears, static_cast<int>(k) + 10);
      LayoutCache cache;
      for (const ThreadJob& job : jobs) {
        const JobRatio base = ComputeJobRatio(job, setup.chart.machine);
        benchmark::DoNotOptimize(
            SolveLayoutOnGearbox(base, setup.gearbox, {request, *setup.layout, setup.pair3Text}, cache));
      }
    });
  }
}

void BM_Three(benchmark::State& s) { Suggest(s, BenchLathe(LayoutChoice::Three, "", 0)); }
void BM_Three_EveryJob(benchmark::State& s) { EveryJob(s, BenchLathe(LayoutChoice::Three, "", 0)); }
void BM_ThreeFirst(benchmark::State& s) { Suggest(s, BenchLathe(LayoutChoice::Three, "", 1)); }
void BM_ThreeFirst_EveryJob(benchmark::State& s) { EveryJob(s, BenchLathe(LayoutChoice::Three, "", 1)); }
void BM_AnyGearbox(benchmark::State& s) { Suggest(s, BenchLathe(LayoutChoice::Any, "M=1;H=1/2", 0)); }
void BM_AnyGearbox_EveryJob(benchmark::State& s) { EveryJob(s, BenchLathe(LayoutChoice::Any, "M=1;H=1/2", 0)); }
void BM_IdlerGearbox(benchmark::State& s) { Suggest(s, BenchLathe(LayoutChoice::Idler, "M=1;H=1/2", 0)); }
void BM_IdlerGearbox_EveryJob(benchmark::State& s) { EveryJob(s, BenchLathe(LayoutChoice::Idler, "M=1;H=1/2", 0)); }

BENCHMARK(BM_Three)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Three_EveryJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ThreeFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThreeFirst_EveryJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_AnyGearbox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AnyGearbox_EveryJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_IdlerGearbox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_IdlerGearbox_EveryJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
