/*
 * Searches several gear layouts for one ratio, either for a single best train or for a ranked
 * list. Both entry points first convert the request's texts, then run the layouts that the choice
 * admits, from fewer gears to more. SearchLayout passes each find through Offer, while ListLayout
 * gathers the ranked trains, sorts them together and cuts the list. The caller's LayoutCache
 * carries the tables from one call to the next, so a batch on the same gears and limits does not
 * rebuild them.
 */
#include "core/layouts/layout_calc.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/idler_search.h"
#include "core/search/single_pair_ranking.h"
#include "core/search/single_pair_search.h"
#include "core/search/tooth_counts.h"
#include "core/search/two_pair_count.h"
#include "core/search/two_pair_limits.h"
#include "core/search/two_pair_ranking.h"
#include "core/search/two_pair_search.h"

namespace shesteran {
namespace {

// What every layout reads, converted in the two-pair search's order.
struct Inputs {
  std::vector<std::uint8_t> listed;  // list order, for the single pair
  std::vector<std::uint8_t> sorted;
  bool firstWithin = false;
  long double accuracy = 0;
  long double target = 0;
  TwoPairLimits limits;
  std::optional<int> sum;  // any, with a meshing sum given
  ThirdPairLimits third;
};

// The order of the conversions decides which error is reported when several texts are bad, so keep
// it when adding one.
Inputs ReadInputs(const LayoutRequest& r) {
  Inputs in;
  in.listed = ReadToothCounts(r.checked.gears);
  in.sorted = in.listed;
  std::sort(in.sorted.begin(), in.sorted.end());
  in.firstWithin = r.checked.settings.SearchMode() == 1;
  // In best-result mode the accuracy text is not even parsed, so a bad one raises no error here.
  in.accuracy = in.firstWithin ? ParseDecimal(r.checked.settings.Accuracy()) : 0;
  in.target = ParseRatio(r.checked.ratioText);
  in.limits = ReadTwoPairLimits(r.checked.settings);
  if (r.choice == LayoutChoice::Any && !r.checked.sumText.empty())
    in.sum = ParseWholeNumberIn(r.checked.sumText, -32768, 32767);
  in.third = DefaultThirdPairLimits(in.limits);
  if (!r.pair3Text.empty()) in.third = ParseThirdPairLimits(r.pair3Text, in.third);
  return in;
}

LayoutTrain FromRanked(Layout layout, const RankedTrain& t) { return {layout, t.a, t.b, t.c, t.d, 0, 0, 0, t.error}; }

// With the error each search compares: the single pair's |A/B - target|, the
// two-pair search's |(A/B) * (C/D) - target|.
LayoutTrain FromResult(Layout layout, const SearchResult& r) {
  // A zero tooth count means that no train was found. The empty train returned is dropped by
  // Offer, and the divisions below never meet a zero.
  if (r.a == 0 || r.b == 0 || (layout == Layout::Two && (r.c == 0 || r.d == 0))) return {};
  long double ratio = static_cast<long double>(r.a) / r.b;
  // For example 40/60 × 30/50 gives 0.4, which against a target of 0.39 is an error of 0.01.
  if (layout == Layout::Two) ratio *= static_cast<long double>(r.c) / r.d;
  return {layout, r.a, r.b, r.c, r.d, 0, 0, 0, std::fabs(ratio - r.target)};
}

// Keeps `next` over `kept` on a strictly smaller error: the layouts come in
// the order of their gears, so equal errors keep the fewer gears.
void Offer(LayoutTrain& kept, const LayoutTrain& next, bool firstWithin) {
  if (!next.Found()) return;
  // In first-within mode the first train found stays, whatever comes later. In best mode a kept
  // error of 0.002 gives way to 0.001 but not to another 0.002.
  if (!kept.Found() || (!firstWithin && next.error < kept.error)) kept = next;
}

}  // namespace

std::optional<LayoutChoice> LayoutChoiceNamed(const std::string& name) {
  if (name == "idler") return LayoutChoice::Idler;
  if (name == "three") return LayoutChoice::Three;
  if (name == "any") return LayoutChoice::Any;
  return std::nullopt;
}

const char* LayoutName(Layout layout) {
  switch (layout) {
    case Layout::Single: return "single";
    case Layout::Idler: return "idler";
    case Layout::Two: return "two";
    case Layout::Three: return "three";
  }
  return "";
}

const ThreePairSearch& LayoutCache::ThreePairFor(const std::vector<std::uint8_t>& teeth, const TwoPairLimits& limits,
                                                 const ThirdPairLimits& third) {
  // One search is kept, for the last key. A call with other teeth or limits replaces it, so a
  // reference returned earlier must not be used after that.
  if (!three_ || teeth != teeth_ || !(limits == limits_) || !(third == third_)) {
    // Dropped before the tables it was built on are replaced.
    three_.reset();
    tables_ = std::make_unique<const TwoPairTables>(teeth, limits);
    three_ = std::make_unique<const ThreePairSearch>(*tables_, third);
    // The key is stored last: if building throws, three_ is still null and the next call builds
    // again.
    teeth_ = teeth, limits_ = limits, third_ = third;
  }
  return *three_;
}

LayoutOutcome SearchLayout(const LayoutRequest& r, ProgressSink& sink, LayoutCache& cache) {
  sink.Start();
  // One less than the number of gears, held at 0 for an empty list.
  sink.SetRange(std::max(static_cast<int>(r.checked.gears.size()) - 1, 0));
  const Inputs in = ReadInputs(r);
  LayoutOutcome out{{}, in.target};
  const TwoPairTables& tables = cache.TwoPair().TablesFor(in.sorted, in.limits);
  // Stays false in best-result mode, where every admitted layout has to be tried.
  auto done = [&] { return in.firstWithin && out.train.Found(); };
  if (r.choice == LayoutChoice::Any && in.sum) {
    const CalcSettings& s = r.checked.settings;
    // The single-pair and two-pair searches get a silent sink, so their own progress does not
    // disturb the caller's range.
    SilentSink quiet;
    Offer(out.train,
          FromResult(Layout::Single, SearchSinglePair(r.checked.gears, r.checked.sumText, r.checked.ratioText,
                                                      s.SearchMode(), s.Accuracy(), quiet)),
          in.firstWithin);
  }
  // Last use of `tables`; the two-pair search after it is handed the same cache.
  if (r.choice != LayoutChoice::Three && !done())
    Offer(out.train, SearchIdler(tables, in.target, in.firstWithin, in.accuracy), in.firstWithin);
  if (r.choice == LayoutChoice::Any && !done()) {
    SilentSink quiet;
    Offer(out.train,
          FromResult(Layout::Two,
                     SearchTwoPair(r.checked.gears, r.checked.ratioText, r.checked.settings, quiet, &cache.TwoPair())),
          in.firstWithin);
  }
  // Cancelling skips three pairs but still returns the train found so far.
  if (r.choice != LayoutChoice::Idler && !done() && !sink.Cancelled()) {
    const ThreePairSearch& three = cache.ThreePairFor(in.sorted, in.limits, in.third);
    Offer(out.train, three.Best(in.target, in.firstWithin, in.accuracy, &sink), in.firstWithin);
  }
  return out;
}

LayoutList ListLayout(const LayoutRequest& r, int limit, LayoutCache& cache, ProgressSink* sink) {
  const Inputs in = ReadInputs(r);
  LayoutList list;
  list.target = in.target;
  const TwoPairTables& tables = cache.TwoPair().TablesFor(in.sorted, in.limits);
  auto add = [&](const std::vector<LayoutTrain>& trains) {
    list.trains.insert(list.trains.end(), trains.begin(), trains.end());
  };
  if (r.choice == LayoutChoice::Any) {
    if (in.sum) {
      // The limit cuts the trains returned, while the count covers all that qualify, so list.count
      // can exceed the list's length.
      TrainList single = RankSinglePair(in.listed, *in.sum, in.target, in.firstWithin, in.accuracy, limit);
      for (const RankedTrain& t : single.trains) list.trains.push_back(FromRanked(Layout::Single, t));
      list.count += single.count;
    }
    // Taking `limit` trains from each layout is enough, since the final list cannot hold more than
    // that from any one of them.
    for (const RankedTrain& t : RankTwoPair(tables, in.target, in.firstWithin, in.accuracy, limit))
      list.trains.push_back(FromRanked(Layout::Two, t));
    list.count += CountTwoPair(tables, in.target, in.firstWithin, in.accuracy);
  }
  if (r.choice != LayoutChoice::Three) {
    add(RankIdler(tables, in.target, in.firstWithin, in.accuracy, limit));
    list.count += CountIdler(tables, in.target, in.firstWithin, in.accuracy);
  }
  // Without a sink the listing cannot be cancelled.
  auto cancelled = [&] { return sink && sink->Cancelled(); };
  if (r.choice != LayoutChoice::Idler && !cancelled()) {
    const ThreePairSearch& three = cache.ThreePairFor(in.sorted, in.limits, in.third);
    add(three.Rank(in.target, in.firstWithin, in.accuracy, limit, sink));
    // Counting is a separate pass, skipped when the ranking was cancelled; the count then leaves
    // out three pairs.
    if (!cancelled()) list.count += three.Count(in.target, in.firstWithin, in.accuracy);
  }
  // Each layout's list is in its own order already (the single pair's in the
  // visiting order of its list positions); across layouts, fewer gears first.
  std::stable_sort(list.trains.begin(), list.trains.end(), [](const LayoutTrain& x, const LayoutTrain& y) {
    // At an equal error the layout with fewer gears goes first, and the stable sort keeps each
    // layout's own order among its equals.
    return x.error != y.error ? x.error < y.error : GearsOf(x.layout) < GearsOf(y.layout);
  });
  // Cut only after the merge: with a limit of 10, up to 40 trains from four layouts compete for
  // the 10 places.
  if (list.trains.size() > static_cast<std::size_t>(limit)) list.trains.resize(static_cast<std::size_t>(limit));
  return list;
}

}  // namespace shesteran
