// The two-pair search against the plain loop nest, in one run: 1000 gears with
// the default limits, and wide limits on 200 gears (both) and 1000 gears (the
// search only, the nest would take tens of minutes there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/two_pair_search.h"
#include "support/reference_two_pair.h"

namespace {

using namespace shesteran;

class NullSink : public ProgressSink {
 public:
  void Start() override {}
  void SetRange(int) override {}
  void ShowElapsed() override {}
  void ShowCD(const std::string&) override {}
  void ShowStep(int) override {}
  void ProcessPending() override {}
  bool Cancelled() override { return false; }
};

// Random tooth counts 10..250 as the add command writes them, in list order.
std::vector<std::string> RandomGears(int count) {
  std::mt19937 rng(static_cast<unsigned>(count));
  std::uniform_int_distribution<int> tooth(10, 250);
  std::vector<std::string> gears;
  for (int i = 0; i < count; ++i) {
    std::string t = std::to_string(tooth(rng));
    t.insert(0, 3 - std::min<std::size_t>(t.size(), 3), '0');
    gears.push_back(t);
  }
  std::sort(gears.begin(), gears.end());
  return gears;
}

// Best-result mode, or the first-within-accuracy mode with an accuracy that no
// train meets (the best of 1000 gears with the wide limits misses the target
// by 1,01E-7), so that the search runs to its end.
CalcSettings Settings(bool wide, bool firstWithin) {
  CalcSettings s;
  if (wide) {
    s.SetSumABMin(10), s.SetSumABMax(500), s.SetSumCDMin(10), s.SetSumCDMax(500);
    s.SetRatioABMin("0,01"), s.SetRatioABMax("99"), s.SetRatioCDMin("0,01"), s.SetRatioCDMax("99");
    s.SetK1(10), s.SetK2(10);
  }
  s.SetSearchMode(firstWithin ? 1 : 0);
  s.SetAccuracy("0,0000001");
  return s;
}

// A target that no train meets exactly, so that the best error stays above 0.
constexpr const char* kRatio = "1,2345678";

template <bool kLiteral>
void Run(benchmark::State& state, int count, bool wide, bool firstWithin) {
  const std::vector<std::string> gears = RandomGears(count);
  const CalcSettings settings = Settings(wide, firstWithin);
  NullSink sink;
  for (auto _ : state) {
    const SearchResult r = kLiteral ? testing::ReferenceTwoPair(gears, kRatio, settings, sink)
                                    : SearchTwoPair(gears, kRatio, settings, sink);
    benchmark::DoNotOptimize(r);
  }
}

void BM_Default1000Best_Literal(benchmark::State& s) { Run<true>(s, 1000, false, false); }
void BM_Default1000Best_Search(benchmark::State& s) { Run<false>(s, 1000, false, false); }
void BM_Wide200Best_Literal(benchmark::State& s) { Run<true>(s, 200, true, false); }
void BM_Wide200Best_Search(benchmark::State& s) { Run<false>(s, 200, true, false); }
void BM_Wide200First_Literal(benchmark::State& s) { Run<true>(s, 200, true, true); }
void BM_Wide200First_Search(benchmark::State& s) { Run<false>(s, 200, true, true); }
void BM_Wide1000Best_Search(benchmark::State& s) { Run<false>(s, 1000, true, false); }
void BM_Wide1000First_Search(benchmark::State& s) { Run<false>(s, 1000, true, true); }

BENCHMARK(BM_Default1000Best_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Default1000Best_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide200Best_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Wide200Best_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide200First_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Wide200First_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000Best_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000First_Search)->Unit(benchmark::kMillisecond);

}  // namespace
