// The indexing of a dividing head beside the plain way: for every
// approximate number every train of the gears in four loops. N = 127 needs a
// differential train; 383, prime and past every circle, searches everything
// in vain; the table 2..400 is what a range prints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/dividing_head/crank_turn.h"
#include "core/dividing_head/indexing.h"

namespace shesteran {
namespace {

bool PlainSimple(const DividingHead& head, long long n) {
  for (const auto& plate : head.plates)
    for (int h : plate)
      if (head.ratio * h % n == 0) return true;
  return false;
}

// The first (fewest gears, nearest, smallest) A: four loops over the gears
// for every A up to R·hMax.
long long PlainDifferential(const DividingHead& head, long long n) {
  if (PlainSimple(head, n)) return n;
  const std::vector<int>& g = head.gears;
  const std::size_t size = g.size();
  long long best = 0, bestGap = 0;
  int bestGears = 5;
  for (long long a = 1; a <= head.ratio * 66; ++a) {
    if (a == n || !PlainSimple(head, a)) continue;
    const long long p = head.ratio * std::llabs(a - n), q = a;
    int gears = 5;
    for (std::size_t i = 0; i < size && gears > 2; ++i)
      for (std::size_t j = 0; j < size && gears > 2; ++j) {
        if (i == j) continue;
        if (g[i] * q == p * g[j]) gears = 2;
        for (std::size_t k = 0; k < size && gears > 4; ++k)
          for (std::size_t l = 0; l < size && gears > 4; ++l)
            if (k != i && k != j && l != i && l != j && l != k &&
                static_cast<long long>(g[i]) * g[k] * q == p * g[j] * g[l])
              gears = 4;
      }
    if (gears < bestGears || (gears == bestGears && gears < 5 && std::llabs(a - n) < bestGap)) {
      best = a;
      bestGap = std::llabs(a - n);
      bestGears = gears;
    }
  }
  return best;
}

void Indexing(benchmark::State& state) {
  const DividingHead head = StandardPlatesHead();
  const HeadTrains trains(head);
  for (auto _ : state) benchmark::DoNotOptimize(IndexDivisions(head, trains, Whole(state.range(0))));
}

void Plain(benchmark::State& state) {
  const DividingHead head = StandardPlatesHead();
  for (auto _ : state) benchmark::DoNotOptimize(PlainDifferential(head, state.range(0)));
}

void IndexingTable(benchmark::State& state) {
  const DividingHead head = StandardPlatesHead();
  for (auto _ : state) {
    const HeadTrains trains(head);  // once per table, as a range builds it
    for (long long n = 2; n <= 400; ++n) benchmark::DoNotOptimize(IndexDivisions(head, trains, Whole(n)));
  }
}

BENCHMARK(Indexing)->Arg(127)->Arg(383)->Unit(benchmark::kMillisecond);
BENCHMARK(Plain)->Arg(127)->Arg(383)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexingTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shesteran
