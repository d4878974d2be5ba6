// The ranked list of a two-pair calculation (the 100 best trains and the count
// of all) against the plain approach of collecting every admissible train and
// sorting, in one run: 1000 gears with the default limits, 100 gears with wide
// limits, and the list alone on 1000 gears with wide limits, where the plain
// approach would have to hold more than two thousand million trains.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "bench_inputs.h"
#include "core/alternatives/alternatives.h"
#include "core/numbers/ratio_input.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_limits.h"

namespace {

using namespace shesteran;

using bench::RandomGears;

// Builds the same request on each call for the same arguments, since the random gears are seeded
// by their count; the plain way and the list are therefore timed on identical input. The accuracy
// is set in both search modes, and firstWithin switches the mode alone.
CalcRequest Request(int count, bool wide, bool firstWithin) {
  CalcRequest r;
  r.gears = RandomGears(count);
  r.ratioText = "1,2345678";
  r.method = Method::TwoPair;
  CalcSettings& s = r.settings;
  if (wide) bench::SetWideLimits(s);
  s.SetSearchMode(firstWithin ? 1 : 0);
  s.SetAccuracy("0,001");
  return r;
}

// Every admissible train of distinct tooth counts, collected and sorted.
Alternatives Plain(const CalcRequest& r, int limit) {
  const std::vector<std::uint8_t> teeth = ReadToothCounts(r.gears);
  const long double target = ParseRatio(r.ratioText);
  const TwoPairLimits l = ReadTwoPairLimits(r.settings);
  // Gears of equal tooth count are merged here, so a train is formed once per distinct a, b, c, d
  // however many copies the set has. The copies matter only as a stock that a train may not
  // exceed.
  int count[256] = {};
  for (std::uint8_t t : teeth) ++count[t];
  std::vector<int> present;
  // Starting at 1 leaves out a count of zero teeth, which would otherwise become a divisor in a /
  // b or c / d. The values come out ascending and distinct.
  for (int v = 1; v < 256; ++v)
    if (count[v] > 0) present.push_back(v);
  // Tells how many of the positions already filled hold v. With a single gear of 40 and a = 40,
  // used(40, {40}) is 1 and count[40] <= 1 rejects b = 40; with two such gears the pair 40, 40
  // passes.
  auto used = [&](int v, std::initializer_list<int> taken) {
    int n = 0;
    for (int t : taken) n += t == v;
    return n;
  };
  Alternatives list;
  list.method = Method::TwoPair;
  list.target = target;
  for (int a : present)
    for (int b : present) {
      // The integer tests come before the division, so pairs out of stock or outside the sum
      // limits cost no long double arithmetic.
      if (count[b] <= used(b, {a}) || a + b < l.sumABMin || a + b > l.sumABMax) continue;
      const long double ab = static_cast<long double>(a) / b;
      if (ab > l.ratioABMax || ab < l.ratioABMin) continue;
      for (int c : present) {
        // The first pair's sum must reach c + k1: with k1 = 10 and a + b = 90, c = 80 passes and c
        // = 81 does not. The test of c + d against b + k2 below mirrors it.
        if (count[c] <= used(c, {a, b}) || a + b < c + l.k1) continue;
        for (int d : present) {
          if (count[d] <= used(d, {a, b, c}) || c + d < b + l.k2 || c + d < l.sumCDMin || c + d > l.sumCDMax) continue;
          const long double cd = static_cast<long double>(c) / d;
          if (cd > l.ratioCDMax || cd < l.ratioCDMin) continue;
          list.trains.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                 static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                                 std::fabs(ab * cd - target)});
        }
      }
    }
  std::sort(list.trains.begin(), list.trains.end(), RanksBefore);
  // Counted before the cut, so it covers every admissible train and not just those kept.
  list.count = static_cast<long long>(list.trains.size());
  // The min keeps a list shorter than the limit as it is; resizing upwards would append blank
  // trains.
  list.trains.resize(std::min<std::size_t>(list.trains.size(), static_cast<std::size_t>(limit)));
  return list;
}

// Plain does not look at the search mode, so firstWithin is passed only to runs of
// ListAlternatives.
template <bool kPlain>
void Run(benchmark::State& state, int count, bool wide, bool firstWithin = false) {
  const CalcRequest request = Request(count, wide, firstWithin);
  long long trains = 0;
  for (auto _ : state) {
    const Alternatives list = kPlain ? Plain(request, 100) : ListAlternatives(request, 100);
    trains = list.count;
    benchmark::DoNotOptimize(list);
  }
  // Reported beside the time, so that the two ways can be seen to count the same trains.
  state.counters["trains"] = static_cast<double>(trains);
}

void BM_Default1000Top100_Plain(benchmark::State& s) { Run<true>(s, 1000, false); }
void BM_Default1000Top100_List(benchmark::State& s) { Run<false>(s, 1000, false); }
void BM_Wide100Top100_Plain(benchmark::State& s) { Run<true>(s, 100, true); }
void BM_Wide100Top100_List(benchmark::State& s) { Run<false>(s, 100, true); }
void BM_Wide1000Top100_List(benchmark::State& s) { Run<false>(s, 1000, true); }
void BM_Default1000Within_List(benchmark::State& s) { Run<false>(s, 1000, false, true); }
void BM_Wide1000Within_List(benchmark::State& s) { Run<false>(s, 1000, true, true); }

// A single iteration, instead of letting the library repeat the slow plain way until its minimum
// time is reached.
BENCHMARK(BM_Default1000Top100_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Default1000Top100_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide100Top100_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Wide100Top100_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000Top100_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Default1000Within_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000Within_List)->Unit(benchmark::kMillisecond);

}  // namespace
