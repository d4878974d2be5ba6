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
  for (int i = 0; i < n; ++i) {
    sink.ShowStep(i);
    sink.ProcessPending();
    // Nothing is searched between here and the next poll of the nest, so a
    // cancel seen now leaves the same combination recorded.
    if (sink.Cancelled()) break;
    const int a = g[i];
    if ((i > 0 && g[i - 1] == a) || a == 0) continue;
    // Without polls to keep in place, only the one position of each tooth
    // count that the nest searches as B is visited.
    // Nobody watches such a search run its course, so it ends as soon as
    // nothing can change the record.
    if (!polls) {
      if (ForEachB(tables, a, [&](int b) { return engine.SearchPair(a, b) || engine.Settled(); }))
        return engine.Recorded();
      continue;
    }
    for (int k = 0; k < n; ++k) {
      sink.ProcessPending();
      if (sink.Cancelled()) return engine.Recorded();
      const int b = g[k];
      if (k == i || b == 0 || a + b < limits.sumABMin) continue;
      if (a + b > limits.sumABMax) break;
      if (k > 0 && g[k - 1] == b && k - 1 != i) continue;
      // An exact match ends no watched search, but once it is recorded the
      // pairs after it only keep the polls in place.
      if (!engine.Settled() && tables.RatioABFits(a, b) && engine.SearchPair(a, b)) return engine.Recorded();
    }
  }
  return engine.Recorded();
}

}  // namespace shesteran
