// Reading a typed number exactly, as the thread jobs read the lead screw, the
// constant, the starts and the tolerance: "6,000…0" of N characters read and
// put into lowest terms, beside the plain approach it replaces, which read
// every digit into the fraction (one pass over the growing number per digit,
// then the binary gcd and the long division over every bit). The fitted
// growth is printed after each pair: O(1) for the reading that keeps the
// first 255 characters, O(N^2) for the plain one. Then the guitar ratio of a
// job on a lead screw of N characters, up to 10 MB.
#include <benchmark/benchmark.h>

#include <string>

#include "core/exact/exact_number.h"
#include "core/threads/thread_job.h"

namespace {

using namespace shesteran;

std::string Padded(benchmark::State& state) { return "6," + std::string(state.range(0) - 2, '0'); }

// Every digit, one at a time, before and after the comma.
Rational PlainReading(std::string_view text) {
  const std::size_t comma = text.find(',');
  BigNatural whole, fraction, scale(1);
  for (char c : text.substr(0, comma)) whole.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  for (char c : text.substr(comma + 1)) {
    fraction.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    scale.MultiplyAdd(10, 0);
  }
  return Rational(whole * scale + fraction, scale).Reduced();
}

void BM_Reading(benchmark::State& state) {
  const std::string text = Padded(state);
  for (auto _ : state) benchmark::DoNotOptimize(ParseExactNumber(text)->Reduced());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Reading)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_PlainReading(benchmark::State& state) {
  const std::string text = Padded(state);
  for (auto _ : state) benchmark::DoNotOptimize(PlainReading(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainReading)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_JobRatio(benchmark::State& state) {
  const Machine machine{{Padded(state), LeadScrewUnit::Millimetres}, "1"};
  const ThreadJob job{JobKind::MetricThread, "1,25"};
  for (auto _ : state) benchmark::DoNotOptimize(ComputeJobRatio(job, machine));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JobRatio)->RangeMultiplier(16)->Range(256, 10 << 20)->Complexity();

}  // namespace
