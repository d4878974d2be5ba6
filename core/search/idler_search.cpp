/*
 * Finds trains in which an idler sits between A and B. One shared pass walks the pairs, skips
 * those that do not fit or have no idler, and hands each train to a callback that decides whether
 * to stop. SearchIdler may stop early, while ranking and counting see every train.
 */
#include "core/search/idler_search.h"

#include <algorithm>
#include <cmath>

#include "core/search/layout_ranking.h"

namespace shesteran {
namespace {

// Calls visit(train) for every pair with an idler in the pass's order;
// stops when visit returns true.
template <typename Visit>
void ForEachIdlerTrain(const TwoPairTables& t, long double target, Visit visit) {
  for (int a : t.Present())
    for (int b : t.Present()) {
      if (!t.RatioABFits(a, b) || !t.Available(b, a, 0, 0)) continue;
      const int idler = IdlerFor(t, a, b);
      if (idler == 0) continue;
      const long double error = std::fabs(static_cast<long double>(a) / static_cast<long double>(b) - target);
      LayoutTrain train{Layout::Idler,
                        static_cast<std::uint8_t>(a),
                        static_cast<std::uint8_t>(b),
                        0,
                        0,
                        0,
                        0,
                        static_cast<std::uint8_t>(idler),
                        error};
      if (visit(train)) return;
    }
}

}  // namespace

int IdlerFor(const TwoPairTables& t, int a, int b) {
  const TwoPairLimits& l = t.Limits();
  // The idler meshes with both gears, so the tighter bound counts on each side: with A = 20, B =
  // 50 and sums from 60 to 120 it may have 40 to 70 teeth. The cap of 255 fits the std::uint8_t
  // that stores it.
  const int lo = std::max({l.sumABMin - a, l.sumABMin - b, 1});
  const int hi = std::min({l.sumABMax - a, l.sumABMax - b, 255});
  return lo <= hi ? t.SmallestAvailable(lo, hi, a, b, 0) : 0;
}

LayoutTrain SearchIdler(const TwoPairTables& t, long double target, bool firstWithin, long double accuracy) {
  LayoutTrain kept;
  ForEachIdlerTrain(t, target, [&](const LayoutTrain& train) {
    if (firstWithin) {
      if (!(train.error < accuracy)) return false;
      kept = train;
      return true;
    }
    // The strict comparison keeps the earlier pair when errors are equal.
    if (!kept.Found() || train.error < kept.error) kept = train;
    // No error is below 0, so the pass can end here.
    return kept.error == 0;
  });
  return kept;
}

std::vector<LayoutTrain> RankIdler(const TwoPairTables& t, long double target, bool firstWithin, long double accuracy,
                                   int limit) {
  // A negative limit would turn into a huge std::size_t; as 0 it keeps nothing.
  LayoutRanking ranking(static_cast<std::size_t>(std::max(limit, 0)));
  ForEachIdlerTrain(t, target, [&](const LayoutTrain& train) {
    if (!firstWithin || train.error < accuracy) ranking.Offer(train);
    return false;
  });
  return ranking.Sorted();
}

long long CountIdler(const TwoPairTables& t, long double target, bool firstWithin, long double accuracy) {
  long long n = 0;
  ForEachIdlerTrain(t, target, [&](const LayoutTrain& train) {
    n += !firstWithin || train.error < accuracy;
    return false;
  });
  return n;
}

}  // namespace shesteran
