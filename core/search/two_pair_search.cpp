#include "core/search/two_pair_search.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_engine.h"
#include "core/search/two_pair_limits.h"

namespace shesteran {
namespace {

// The early exits of the search need ascending tooth counts, and a hand-edited
// gear-set file need not list them so ("7" after "073").
void SortCounts(std::vector<std::uint8_t>& teeth) {
  std::array<int, 256> count{};
  for (std::uint8_t t : teeth) ++count[t];
  std::size_t k = 0;
  for (int v = 0; v < 256; ++v)
    for (int c = 0; c < count[v]; ++c) teeth[k++] = static_cast<std::uint8_t>(v);
}

// The positions of one tooth count in the sorted list.
struct CountRun {
  int teeth, first, end;
};

std::vector<CountRun> RunsOf(const std::vector<std::uint8_t>& g) {
  std::vector<CountRun> runs;
  for (int k = 0, n = static_cast<int>(g.size()); k < n;) {
    int end = k + 1;
    while (end < n && g[end] == g[k]) ++end;
    runs.push_back({g[k], k, end});
    k = end;
  }
  return runs;
}

// The nest's B loop for the A at position i, the first of its tooth count:
// a round of polls at every B position, and the pair A, B searched right
// after the round at the position where the nest searches it (the first of
// B's tooth count that is not A's own). The rounds between two searches are
// asked for at once. True when the search ends: a cancel, or the first
// train within the accuracy recorded.
bool WatchedBLoop(const std::vector<CountRun>& runs, int i, int a, const TwoPairTables& tables, TwoPairEngine& engine,
                  ProgressSink& sink) {
  const TwoPairLimits& limits = tables.Limits();
  int owed = 0;  // rounds due before the next search
  for (const CountRun& run : runs) {
    const int b = run.teeth;
    const int at = run.first == i ? run.first + 1 : run.first;
    const bool tested = b != 0 && at < run.end && a + b >= limits.sumABMin;
    // B5 ends the loop after the round at the first position it tests.
    if (tested && a + b > limits.sumABMax) return sink.PollTimes(owed + at - run.first + 1);
    // An exact match ends no watched search, but once it is recorded the
    // pairs after it only keep the polls in place.
    const bool searched = tested && tables.RatioABFits(a, b) && !engine.Settled();
    if (!searched) {
      owed += run.end - run.first;
      continue;
    }
    if (sink.PollTimes(owed + at - run.first + 1) || engine.SearchPair(a, b)) return true;
    owed = run.end - at - 1;
  }
  return sink.PollTimes(owed);
}

}  // namespace

// The loops over A and B keep the positions of the plain nest, so that progress
// and cancel polls fall where they always did; only the first position of each
// tooth count as B is searched, since a later one would repeat every ratio and
// record nothing new.
SearchResult SearchTwoPair(const std::vector<std::string>& gears, const std::string& ratioText, const CalcSettings& s,
                           ProgressSink& sink, TwoPairCache* cache) {
  sink.Start();
  sink.ShowElapsed();
  std::vector<std::uint8_t> g = ReadToothCounts(gears);
  const int n = static_cast<int>(g.size());
  sink.SetRange(n - 1);
  sink.ShowElapsed();
  const bool firstWithin = s.SearchMode() == 1;
  const long double accuracy = firstWithin ? ParseDecimal(s.Accuracy()) : 0;
  const long double target = ParseRatio(ratioText);
  sink.ShowCD("?");
  sink.ShowElapsed();
  const TwoPairLimits limits = ReadTwoPairLimits(s);
  SortCounts(g);
  TwoPairCache ownCache;
  const TwoPairTables& tables = (cache ? *cache : ownCache).TablesFor(g, limits);
  TwoPairEngine engine(tables, target, firstWithin, accuracy);

  const bool polls = sink.TakesEvents();
  const std::vector<CountRun> runs = polls ? RunsOf(g) : std::vector<CountRun>{};
  for (int i = 0; i < n; ++i) {
    sink.ShowStep(i);
    sink.ProcessPending();
    // Nothing is searched between here and the next poll of the nest, so a
    // cancel seen now leaves the same combination recorded.
    if (sink.Cancelled()) break;
    const int a = g[i];
    if ((i > 0 && g[i - 1] == a) || a == 0) continue;
    // Without polls to keep in place, only the one position of each tooth
    // count that the nest searches as B is visited; and as nobody watches
    // such a search run its course, it ends once nothing can change the
    // record.
    if (!polls) {
      if (ForEachB(tables, a, [&](int b) { return engine.SearchPair(a, b) || engine.Settled(); }))
        return engine.Recorded();
      continue;
    }
    if (WatchedBLoop(runs, i, a, tables, engine, sink)) return engine.Recorded();
  }
  return engine.Recorded();
}

}  // namespace shesteran
