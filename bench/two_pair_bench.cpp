// The two-pair search against the plain loop nest, in one run: 1000 gears with
// the default limits, and wide limits on 200 gears (both) and 1000 gears (the
// search only, the nest would take tens of minutes there). Then the settings
// that once made the search slow, each on a gear list and target of its own
// and checked to be what its name says, against the nest on the same 1000
// gears where the nest ends within seconds and on 200 gears of the same seed
// (the "_200" cases) where it would take minutes; the floor of the search
// (one look-up in the quotient table per pair A, B); and a batch of 1000
// ratios with the tables rebuilt for every ratio and kept from one to the
// next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "bench_inputs.h"
#include "core/numbers/ratio_input.h"
#include "core/search/quotient_table.h"
#include "core/search/two_pair_cache.h"
#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_search.h"
#include "core/search/two_pair_tables.h"
#include "support/reference_two_pair.h"

namespace {

using namespace shesteran;

using bench::NullSink;
using bench::RandomGears;

// Best-result mode, or the first-within-accuracy mode with an accuracy that no
// train meets (the best of 1000 gears with the wide limits misses the target
// by 1,01E-7), so that the search runs to its end.
CalcSettings Settings(bool wide, bool firstWithin) {
  CalcSettings s;
  if (wide) bench::SetWideLimits(s);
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

// The main window's way: a sink that takes events, so that the search keeps
// every poll of the nest, here one that only counts them.
void RunWatched(benchmark::State& state, int count, bool wide, const char* ratio) {
  const std::vector<std::string> gears = RandomGears(count);
  const CalcSettings settings = Settings(wide, false);
  for (auto _ : state) {
    bench::CountingSink sink;
    benchmark::DoNotOptimize(SearchTwoPair(gears, ratio, settings, sink));
    benchmark::DoNotOptimize(sink.pending);
  }
}

// A target that trains of the wide limits meet exactly (A = B, C = D), which
// best-result mode cannot improve on: the search nobody watches ends there,
// the watched one keeps the nest's course to the end.
constexpr const char* kExactRatio = "1";
void RunExact(benchmark::State& state) {
  const std::vector<std::string> gears = RandomGears(1000);
  const CalcSettings settings = Settings(true, false);
  NullSink sink;
  for (auto _ : state) benchmark::DoNotOptimize(SearchTwoPair(gears, kExactRatio, settings, sink));
}

void BM_Default1000Best_Literal(benchmark::State& s) { Run<true>(s, 1000, false, false); }
void BM_Default1000Best_Search(benchmark::State& s) { Run<false>(s, 1000, false, false); }
void BM_Wide200Best_Literal(benchmark::State& s) { Run<true>(s, 200, true, false); }
void BM_Wide200Best_Search(benchmark::State& s) { Run<false>(s, 200, true, false); }
void BM_Wide200First_Literal(benchmark::State& s) { Run<true>(s, 200, true, true); }
void BM_Wide200First_Search(benchmark::State& s) { Run<false>(s, 200, true, true); }
void BM_Wide1000Best_Search(benchmark::State& s) { Run<false>(s, 1000, true, false); }
void BM_Wide1000First_Search(benchmark::State& s) { Run<false>(s, 1000, true, true); }
void BM_Default1000Best_Watched(benchmark::State& s) { RunWatched(s, 1000, false, kRatio); }
void BM_Wide1000Best_Watched(benchmark::State& s) { RunWatched(s, 1000, true, kRatio); }
void BM_Exact1000Wide_Search(benchmark::State& s) { RunExact(s); }
void BM_Exact1000Wide_Watched(benchmark::State& s) { RunWatched(s, 1000, true, kExactRatio); }

// The widest sums and ratios, with margins K1 and K2.
CalcSettings Margins(int k1, int k2) {
  CalcSettings s = Settings(true, false);
  s.SetK1(k1), s.SetK2(k2);
  return s;
}

// What a slow case must be, checked once before it is timed.
enum class Kind { kNoTrain, kOutOfReach, kAny };

struct SlowCase {
  unsigned seed;  // of the gear list
  CalcSettings settings;
  const char* ratio;
  Kind kind;
};

// No train at all, each bound alone reasonable: C + D >= B + 250 can never
// meet C + D <= 150.
SlowCase NoTrain() {
  CalcSettings s = Margins(10, 250);
  s.SetSumCDMax(150);
  return {1001, s, "1,2345678", Kind::kNoTrain};
}
// Targets out of reach under a large margin. Under K2 = 200 no train comes
// below 10/60 * 10/250 = 0,00667, while K2 = 10 meets 0,005 exactly
// (10/80 * 10/250); under K1 = 200 none comes above 250/10 * 60/10 = 150.
SlowCase OutOfReachK2() { return {1002, Margins(10, 200), "0,005", Kind::kOutOfReach}; }
SlowCase OutOfReachK1() { return {1003, Margins(200, 10), "5000", Kind::kOutOfReach}; }
// Margins near their maximum with the widest sums and ratios.
SlowCase Margins250() { return {1004, Margins(250, 250), "1,2345678", Kind::kAny}; }
SlowCase MarginK1() { return {1005, Margins(200, 10), "1,2345678", Kind::kAny}; }
SlowCase MarginK2() { return {1006, Margins(10, 200), "1,2345678", Kind::kAny}; }

// False when the case is not what its name says: a train where none may be,
// or one within a tenth of the target where none may come that near.
bool IsWhatItSays(const SlowCase& c, const SearchResult& r) {
  switch (c.kind) {
    case Kind::kNoTrain: return r.a == 0;
    case Kind::kOutOfReach: {
      if (r.a == 0) return false;
      const long double target = ParseRatio(c.ratio);
      const long double ratio = (static_cast<long double>(r.a) / r.b) * (static_cast<long double>(r.c) / r.d);
      return std::fabs(ratio - target) > target / 10;
    }
    case Kind::kAny: return true;
  }
  return false;
}

// The search (or the nest) on `count` gears of the case's seed: 1000, or
// fewer where the nest would take minutes on 1000 (the case's name says so).
template <bool kLiteral>
void RunSlow(benchmark::State& state, SlowCase (*make)(), int count = 1000) {
  const SlowCase c = make();
  const std::vector<std::string> gears = RandomGears(count, c.seed);
  NullSink sink;
  if (!IsWhatItSays(c, SearchTwoPair(gears, c.ratio, c.settings, sink))) {
    state.SkipWithError("the case is not what its name says");
    return;
  }
  for (auto _ : state) {
    const SearchResult r = kLiteral ? testing::ReferenceTwoPair(gears, c.ratio, c.settings, sink)
                                    : SearchTwoPair(gears, c.ratio, c.settings, sink);
    benchmark::DoNotOptimize(r);
  }
}

void BM_NoTrain1000_Literal(benchmark::State& s) { RunSlow<true>(s, NoTrain); }
void BM_NoTrain1000_Search(benchmark::State& s) { RunSlow<false>(s, NoTrain); }
void BM_OutOfReachK2_1000_Literal(benchmark::State& s) { RunSlow<true>(s, OutOfReachK2); }
void BM_OutOfReachK2_1000_Search(benchmark::State& s) { RunSlow<false>(s, OutOfReachK2); }
void BM_OutOfReachK1_200_Literal(benchmark::State& s) { RunSlow<true>(s, OutOfReachK1, 200); }
void BM_OutOfReachK1_200_Search(benchmark::State& s) { RunSlow<false>(s, OutOfReachK1, 200); }
void BM_OutOfReachK1_1000_Search(benchmark::State& s) { RunSlow<false>(s, OutOfReachK1); }
void BM_Margins250_1000_Literal(benchmark::State& s) { RunSlow<true>(s, Margins250); }
void BM_Margins250_1000_Search(benchmark::State& s) { RunSlow<false>(s, Margins250); }
void BM_MarginK1_200_Literal(benchmark::State& s) { RunSlow<true>(s, MarginK1, 200); }
void BM_MarginK1_200_Search(benchmark::State& s) { RunSlow<false>(s, MarginK1, 200); }
void BM_MarginK1_1000_Search(benchmark::State& s) { RunSlow<false>(s, MarginK1); }
void BM_MarginK2_200_Literal(benchmark::State& s) { RunSlow<true>(s, MarginK2, 200); }
void BM_MarginK2_200_Search(benchmark::State& s) { RunSlow<false>(s, MarginK2, 200); }
void BM_MarginK2_1000_Search(benchmark::State& s) { RunSlow<false>(s, MarginK2); }

// What any search of the target must at least do: for every pair A, B, find
// where the target lies among the quotients C/D (tables built beforehand).
void BM_Floor1000Wide_LookUpPerPair(benchmark::State& state) {
  std::vector<std::uint8_t> teeth;
  for (const std::string& g : RandomGears(1000)) teeth.push_back(static_cast<std::uint8_t>(std::stoi(g)));
  const TwoPairTables tables(teeth, ReadTwoPairLimits(Settings(true, false)));
  const long double target = ParseRatio(kRatio);
  for (auto _ : state) {
    std::size_t sum = 0;
    ForEachPair(tables, [&](int, int, long double ab) {
      sum += tables.Quotients().Within(target / ab, target / ab).first;
      return false;
    });
    benchmark::DoNotOptimize(sum);
  }
}

// The tables of 1000 gears, which every search that keeps none builds first,
// and the quotient table alone beside the plain way to get it: every
// admitted quotient collected and sorted.
void RunTables(benchmark::State& state, bool wide) {
  std::vector<std::uint8_t> teeth;
  for (const std::string& g : RandomGears(1000)) teeth.push_back(static_cast<std::uint8_t>(std::stoi(g)));
  const TwoPairLimits limits = ReadTwoPairLimits(Settings(wide, false));
  for (auto _ : state) benchmark::DoNotOptimize(TwoPairTables(teeth, limits).Quotients().Entries().size());
}

template <bool kSorted>
void RunQuotients(benchmark::State& state, bool wide) {
  std::vector<std::uint8_t> teeth;
  for (const std::string& g : RandomGears(1000)) teeth.push_back(static_cast<std::uint8_t>(std::stoi(g)));
  const TwoPairTables tables(teeth, ReadTwoPairLimits(Settings(wide, false)));
  const TwoPairLimits& l = tables.Limits();
  std::array<int, 256> lo{}, hi{};
  for (int c : tables.Present()) {
    lo[c] = 1, hi[c] = 255;
    while (lo[c] <= 255 && static_cast<long double>(c) / lo[c] > l.ratioCDMax) ++lo[c];
    while (hi[c] >= 1 && static_cast<long double>(c) / hi[c] < l.ratioCDMin) --hi[c];
  }
  for (auto _ : state) {
    if (!kSorted) {
      benchmark::DoNotOptimize(QuotientTable(tables.Present(), l.sumCDMin, l.sumCDMax, lo, hi).Entries().size());
      continue;
    }
    std::vector<Quotient> all;
    for (int c : tables.Present())
      for (int d : tables.Present())
        if (c + d >= l.sumCDMin && c + d <= l.sumCDMax && d >= lo[c] && d <= hi[c])
          all.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)});
    std::stable_sort(all.begin(), all.end(), [](Quotient x, Quotient y) { return x.c * y.d < y.c * x.d; });
    benchmark::DoNotOptimize(all.size());
  }
}

void BM_Tables1000Default_Build(benchmark::State& s) { RunTables(s, false); }
void BM_Tables1000Wide_Build(benchmark::State& s) { RunTables(s, true); }
void BM_Quotients1000Default_Sorted(benchmark::State& s) { RunQuotients<true>(s, false); }
void BM_Quotients1000Default_Table(benchmark::State& s) { RunQuotients<false>(s, false); }
void BM_Quotients1000Wide_Sorted(benchmark::State& s) { RunQuotients<true>(s, true); }
void BM_Quotients1000Wide_Table(benchmark::State& s) { RunQuotients<false>(s, true); }

// 1000 ratios p/q on one gear list, as a batch of the command line runs them.
template <bool kKept>
void RunBatch(benchmark::State& state, bool wide) {
  const std::vector<std::string> gears = RandomGears(1000);
  const CalcSettings settings = Settings(wide, false);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> part(1, 400);
  std::vector<std::string> ratios;
  for (int k = 0; k < 1000; ++k) ratios.push_back(std::to_string(part(rng)) + "/" + std::to_string(part(rng)));
  NullSink sink;
  for (auto _ : state) {
    TwoPairCache cache;
    for (const std::string& ratio : ratios)
      benchmark::DoNotOptimize(SearchTwoPair(gears, ratio, settings, sink, kKept ? &cache : nullptr));
  }
  state.counters["ratios/s"] = benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_Batch1000Default_Rebuilt(benchmark::State& s) { RunBatch<false>(s, false); }
void BM_Batch1000Default_Kept(benchmark::State& s) { RunBatch<true>(s, false); }
void BM_Batch1000Wide_Rebuilt(benchmark::State& s) { RunBatch<false>(s, true); }
void BM_Batch1000Wide_Kept(benchmark::State& s) { RunBatch<true>(s, true); }

BENCHMARK(BM_Default1000Best_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Default1000Best_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide200Best_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Wide200Best_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide200First_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Wide200First_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000Best_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000First_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Default1000Best_Watched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wide1000Best_Watched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exact1000Wide_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exact1000Wide_Watched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoTrain1000_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NoTrain1000_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutOfReachK2_1000_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OutOfReachK2_1000_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutOfReachK1_200_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OutOfReachK1_200_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutOfReachK1_1000_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Margins250_1000_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Margins250_1000_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarginK1_200_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MarginK1_200_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarginK1_1000_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarginK2_200_Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MarginK2_200_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarginK2_1000_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor1000Wide_LookUpPerPair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tables1000Default_Build)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tables1000Wide_Build)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quotients1000Default_Sorted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quotients1000Default_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quotients1000Wide_Sorted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quotients1000Wide_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Batch1000Default_Rebuilt)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Batch1000Default_Kept)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Batch1000Wide_Rebuilt)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Batch1000Wide_Kept)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
