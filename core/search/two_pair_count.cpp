#include "core/search/two_pair_count.h"

#include <algorithm>
#include <cmath>

namespace shesteran {
namespace {

// The trains of the pair A, B whose error is below the accuracy. Their
// quotients C/D form one run of the table, since the error falls and then
// rises along it.
long long CountWithin(const TwoPairTables& t, int a, int b, long double ab, long double target, long double accuracy) {
  const TwoPairTables::PairReach reach = t.Reach(a, b);
  if (!(TwoPairTables::LeastError(ab, reach, target) < accuracy)) return 0;
  const long long all = t.PairCount(a, b);
  if (all == 0 || TwoPairTables::MostError(ab, reach, target) < accuracy) return all;

  const std::vector<Quotient>& f = t.Quotients().Entries();
  auto within = [&](std::size_t k) { return std::fabs(ab * t.Row(f[k].c)[f[k].d] - target) < accuracy; };
  auto [first, last] = t.Window(ab, reach, target, accuracy);
  while (first < last && !within(first)) ++first;
  while (last > first && !within(last - 1)) --last;
  if (first == last) return 0;

  const TwoPairTables::CSpan& span = reach.span;
  long long n = 0;
  if (last - first <= 3 * static_cast<std::size_t>(t.RowsIn(span))) {
    for (std::size_t k = first; k < last; ++k) n += t.Admits(a, b, f[k].c, f[k].d);
    return n;
  }
  // Per C the run is a D range: C/D >= cf/df and C/D <= cl/dl, in integers.
  const int cf = f[first].c, df = f[first].d, cl = f[last - 1].c, dl = f[last - 1].d;
  for (int c = t.Next(span.first); c <= span.last; c = t.Next(c + 1)) {
    int lo, hi;
    if (!t.Available(c, a, b, 0) || !t.DRange(b, c, lo, hi)) continue;
    lo = std::max(lo, (c * dl + cl - 1) / cl);
    hi = std::min(hi, c * df / cf);
    if (lo <= hi) n += t.AvailableIn(lo, hi, a, b, c);
  }
  return n;
}

}  // namespace

long long CountTwoPair(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy) {
  long long total = 0;
  ForEachPair(tables, [&](int a, int b, long double ab) {
    total += firstWithin ? CountWithin(tables, a, b, ab, target, accuracy) : tables.PairCount(a, b);
    return false;
  });
  return total;
}

}  // namespace shesteran
