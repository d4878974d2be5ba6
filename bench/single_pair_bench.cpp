// The single-pair search on 1000 gears against the plain double loop.
#include <benchmark/benchmark.h>

#include <random>

#include "core/search/single_pair_search.h"
#include "support/recording_sink.h"
#include "support/reference_single_pair.h"

namespace {

using namespace shesteran;

// One gear list in two forms, index for index: numbers for the plain loop, text for the search.
struct Gears {
  std::vector<std::uint8_t> teeth;
  std::vector<std::string> entries;
};

const Gears& ThousandGears() {
  // Built on the first call, which both benchmarks make before their timed loops.
  static const Gears gears = [] {
    Gears g;
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> tooth(10, 250);
    // 1000 draws from 241 possible counts must repeat some; the top, 250, still fits in a byte.
    for (int i = 0; i < 1000; ++i) g.teeth.push_back(static_cast<std::uint8_t>(tooth(rng)));
    std::sort(g.teeth.begin(), g.teeth.end());
    for (auto t : g.teeth) {
      std::string e = std::to_string(t);
      // Zero-padded to three characters, 45 becoming "045"; counts have two or three digits, so
      // the subtraction cannot wrap.
      g.entries.push_back(std::string(3 - e.size(), '0') + e);
    }
    return g;
  }();
  return gears;
}

void BM_SinglePairSearch(benchmark::State& state) {
  const Gears& g = ThousandGears();
  for (auto _ : state) {
    testing::RecordingSink sink;
    sink.keepLog = false;
    benchmark::DoNotOptimize(SearchSinglePair(g.entries, "200", "0,7371", 0, "", sink));
  }
}
BENCHMARK(BM_SinglePairSearch)->Unit(benchmark::kMicrosecond);

void BM_SinglePairLiteralLoop(benchmark::State& state) {
  const Gears& g = ThousandGears();
  // The same 200 and 0,7371 that the search is given as text.
  for (auto _ : state) benchmark::DoNotOptimize(testing::ReferenceSinglePair(g.teeth, 200, 0.7371L, false, 0));
}
BENCHMARK(BM_SinglePairLiteralLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
