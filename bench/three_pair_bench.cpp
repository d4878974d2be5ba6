// The three-pair search beside the plain six loops, in one run: the 12-gear
// bench-lathe set and a 40-gear lathe set (30 distinct tooth counts) with
// wide limits (sums 20..500, ratios 0,05..20, margins 10), both; then 100
// gears and 1000 gears (every count 10..250) for the search alone, where the
// loops would run for hours; the ranked top-50 list and the count beside the
// single search of the same gears (the count summed over ranges of D beside
// the count prefix by prefix), and a batch of ranked lists with and without
// the count kept between them; and the idler pass beside its top-50 list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/numbers/ratio_input.h"
#include "core/search/idler_search.h"
#include "core/search/three_pair_search.h"
#include "core/search/two_pair_tables.h"

namespace {

using namespace shesteran;

std::vector<std::uint8_t> SmallLathe() { return {20, 24, 30, 35, 40, 45, 48, 50, 56, 60, 66, 72}; }

std::vector<std::uint8_t> LatheSet40() {
  std::vector<std::uint8_t> g = {20, 24, 25, 28, 30, 32, 33, 35, 36, 38, 40, 42, 44, 45, 46,
                                 48, 50, 52, 54, 55, 56, 57, 60, 64, 65, 70, 72, 75, 80, 127};
  for (int t : {20, 24, 30, 40, 45, 50, 60, 60, 72, 80}) g.push_back(static_cast<std::uint8_t>(t));
  std::sort(g.begin(), g.end());
  return g;
}

std::vector<std::uint8_t> Random100() {
  std::mt19937 rng(100);
  std::uniform_int_distribution<int> tooth(10, 250);
  std::vector<std::uint8_t> g(100);
  for (auto& t : g) t = static_cast<std::uint8_t>(tooth(rng));
  std::sort(g.begin(), g.end());
  return g;
}

std::vector<std::uint8_t> Every1000() {
  std::vector<std::uint8_t> g;
  for (int k = 0; k < 1000; ++k) g.push_back(static_cast<std::uint8_t>(10 + k % 241));
  std::sort(g.begin(), g.end());
  return g;
}

TwoPairLimits Wide() { return {20, 500, 20, 500, 0.05L, 20, 0.05L, 20, 10, 10}; }

// 27 TPI on a 2 mm lead screw: 25,4 / 27 / 2, met by no train exactly.
long double Target() { return ParseRatio("127/270"); }

// The six loops over the list's positions, as the search's reference states
// them, best-result mode.
LayoutTrain PlainLoops(const std::vector<std::uint8_t>& g, const TwoPairLimits& l, const ThirdPairLimits& m,
                       long double target) {
  const int n = static_cast<int>(g.size());
  LayoutTrain best;
  auto in = [](long double v, long double lo, long double hi) { return v >= lo && v <= hi; };
  for (int i = 0; i < n; ++i) {
    if (i > 0 && g[i] == g[i - 1]) continue;
    for (int j = 0; j < n; ++j) {
      const int a = g[i], b = g[j];
      if (j == i || a + b < l.sumABMin) continue;
      if (a + b > l.sumABMax) break;
      if (!in(static_cast<long double>(a) / b, l.ratioABMin, l.ratioABMax)) continue;
      for (int k = 0; k < n; ++k) {
        const int c = g[k];
        if (a + b < c + l.k1) break;
        if (k == i || k == j) continue;
        for (int q = n - 1; q >= 0; --q) {
          const int d = g[q];
          if (c + d < b + l.k2) break;
          if (q == i || q == j || q == k || !in(c + d, l.sumCDMin, l.sumCDMax) ||
              !in(static_cast<long double>(c) / d, l.ratioCDMin, l.ratioCDMax))
            continue;
          for (int r = 0; r < n; ++r) {
            const int e = g[r];
            if (c + d < e + m.k3) break;
            if (r == i || r == j || r == k || r == q) continue;
            for (int s = n - 1; s >= 0; --s) {
              const int f = g[s];
              if (e + f < d + m.k4) break;
              if (s == i || s == j || s == k || s == q || s == r || !in(e + f, m.sumEFMin, m.sumEFMax) ||
                  !in(static_cast<long double>(e) / f, m.ratioEFMin, m.ratioEFMax))
                continue;
              const long double error = std::fabs(ThreePairRatio(a, b, c, d, e, f) - target);
              if (!best.Found() || error < best.error)
                best = {Layout::Three,
                        static_cast<std::uint8_t>(a),
                        static_cast<std::uint8_t>(b),
                        static_cast<std::uint8_t>(c),
                        static_cast<std::uint8_t>(d),
                        static_cast<std::uint8_t>(e),
                        static_cast<std::uint8_t>(f),
                        0,
                        error};
            }
          }
        }
      }
    }
  }
  return best;
}

// The tables are built inside the loop: the command line builds them for
// its first ratio as well.
void Search(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
    benchmark::DoNotOptimize(search.Best(Target(), false, 0));
  }
}

// A target no train of whole tooth counts meets: the search runs to its end.
void SearchInexact(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  const long double target = ParseRatio("3,14159265358979");
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
    benchmark::DoNotOptimize(search.Best(target, false, 0));
  }
}

void Plain(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  for (auto _ : state) benchmark::DoNotOptimize(PlainLoops(g, l, DefaultThirdPairLimits(l), Target()));
  const TwoPairTables tables(g, l);
  if (!(ThreePairSearch(tables, DefaultThirdPairLimits(l)).Best(Target(), false, 0) ==
        PlainLoops(g, l, DefaultThirdPairLimits(l), Target())))
    state.SkipWithError("the search and the loops disagree");
}

void Ranked(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
    benchmark::DoNotOptimize(search.Rank(Target(), false, 0, 50));
  }
}

// A search keeps its best-result count, so each count gets a search of its own.
void Counted(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  const TwoPairTables tables(g, l);
  for (auto _ : state) {
    state.PauseTiming();
    const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
    state.ResumeTiming();
    benchmark::DoNotOptimize(search.Count(Target(), false, 0));
  }
}

// A ranked top-50 list with its count, as `--top 50` makes it for one ratio:
// the count summed over ranges of D (Count) or, as before, prefix by prefix.
void Listed(benchmark::State& state, const std::vector<std::uint8_t>& g, bool byPrefixes) {
  const TwoPairLimits l = Wide();
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
    benchmark::DoNotOptimize(search.Rank(Target(), false, 0, 50));
    benchmark::DoNotOptimize(byPrefixes ? search.CountByPrefixes() : search.Count(Target(), false, 0));
  }
  const TwoPairTables tables(g, l);
  const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
  if (search.Count(Target(), false, 0) != search.CountByPrefixes()) state.SkipWithError("the two counts disagree");
}

void CountedByPrefixes(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  const TwoPairTables tables(g, l);
  const ThreePairSearch search(tables, DefaultThirdPairLimits(l));
  for (auto _ : state) benchmark::DoNotOptimize(search.CountByPrefixes());
}

// Ranked lists of five ratios with their counts, as `--top` lists a batch:
// on one search (`shared`), as the command line's cache keeps it, or on a
// search per ratio, which walks the count's prefixes for every ratio.
void ListedBatch(benchmark::State& state, const std::vector<std::uint8_t>& g, bool shared) {
  const TwoPairLimits l = Wide();
  const char* const ratios[] = {"0,25", "1,5", "2", "3,14159265358979", "7"};
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    std::unique_ptr<const ThreePairSearch> search;
    for (const char* ratio : ratios) {
      if (!search || !shared) search = std::make_unique<const ThreePairSearch>(tables, DefaultThirdPairLimits(l));
      const long double target = ParseRatio(ratio);
      benchmark::DoNotOptimize(search->Rank(target, false, 0, 50));
      benchmark::DoNotOptimize(search->Count(target, false, 0));
    }
  }
}

void Idler(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    benchmark::DoNotOptimize(SearchIdler(tables, Target(), false, 0));
  }
}

void IdlerListed(benchmark::State& state, const std::vector<std::uint8_t>& g) {
  const TwoPairLimits l = Wide();
  for (auto _ : state) {
    const TwoPairTables tables(g, l);
    benchmark::DoNotOptimize(RankIdler(tables, Target(), false, 0, 50));
    benchmark::DoNotOptimize(CountIdler(tables, Target(), false, 0));
  }
}

BENCHMARK_CAPTURE(Plain, Lathe12, SmallLathe())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Lathe12, SmallLathe())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranked, Lathe12, SmallLathe())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Counted, Lathe12, SmallLathe())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listed, Lathe12, SmallLathe(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plain, Lathe40, LatheSet40())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Search, Lathe40, LatheSet40())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranked, Lathe40, LatheSet40())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Counted, Lathe40, LatheSet40())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listed, Lathe40, LatheSet40(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listed, Lathe40ByPrefixes, LatheSet40(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Random100, Random100())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranked, Random100, Random100())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Counted, Random100, Random100())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountedByPrefixes, Random100, Random100())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listed, Random100, Random100(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listed, Random100ByPrefixes, Random100(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListedBatch, Random100Fresh, Random100(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListedBatch, Random100Shared, Random100(), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Every1000, Every1000())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(SearchInexact, Every1000, Every1000())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Ranked, Every1000, Every1000())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Counted, Every1000, Every1000())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Listed, Every1000, Every1000(), false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Idler, Random100, Random100())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdlerListed, Random100, Random100())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idler, Every1000, Every1000())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdlerListed, Every1000, Every1000())->Unit(benchmark::kMillisecond);

}  // namespace
