#include "core/search/two_pair_ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/search/train_ranking.h"

namespace shesteran {
namespace {

class Ranker {
 public:
  Ranker(const TwoPairTables& t, long double target, bool firstWithin, long double accuracy, int limit)
      : t_(t),
        target_(target),
        firstWithin_(firstWithin),
        accuracy_(accuracy),
        ranking_(static_cast<std::size_t>(limit)) {}

  void SearchPair(int a, int b, long double ab);
  // Every place holds a train of error 0: trains of later pairs, coming later
  // in the nest's order, can take none of them.
  bool Settled() const { return ranking_.Full() && ranking_.Bound() == 0; }
  std::vector<RankedTrain> Sorted() const { return ranking_.Sorted(); }

 private:
  long double ErrorOf(long double ab, int c, int d) const { return std::fabs(ab * t_.Row(c)[d] - target_); }
  // A train with this error can still enter the list.
  bool Passes(long double error) const { return (!firstWithin_ || error < accuracy_) && error <= ranking_.Bound(); }
  long double Bound() const { return firstWithin_ ? std::min(accuracy_, ranking_.Bound()) : ranking_.Bound(); }
  void Offer(int a, int b, int c, int d, long double error) {
    ranking_.Offer({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                    static_cast<std::uint8_t>(d), error});
  }
  void ScanWindow(int a, int b, long double ab, std::size_t first, std::size_t last);
  void WalkRows(int a, int b, long double ab, const TwoPairTables::CSpan& span);

  const TwoPairTables& t_;
  const long double target_;
  const bool firstWithin_;
  const long double accuracy_;
  TrainRanking ranking_;
};

// Trains of later pairs come later in the nest's order, so a pair enters the
// list only with an error below the last place's.
void Ranker::SearchPair(int a, int b, long double ab) {
  const TwoPairTables::PairReach reach = t_.Reach(a, b);
  if (!reach.any || t_.PairCount(a, b) == 0) return;
  const long double least = TwoPairTables::LeastError(ab, reach, target_);
  if ((firstWithin_ && !(least < accuracy_)) || (ranking_.Full() && !(least < ranking_.Bound()))) return;
  // An infinite bound gives every quotient the pair reaches.
  const auto [first, last] = t_.Window(ab, reach, target_, Bound());
  // A table entry costs about half a step of the walk over C.
  if (last - first <= 2 * static_cast<std::size_t>(t_.RowsIn(reach.span))) ScanWindow(a, b, ab, first, last);
  else WalkRows(a, b, ab, reach.span);
}

void Ranker::ScanWindow(int a, int b, long double ab, std::size_t first, std::size_t last) {
  const std::vector<Quotient>& f = t_.Quotients().Entries();
  for (std::size_t k = first; k < last; ++k) {
    const int c = f[k].c, d = f[k].d;
    if (!t_.Admits(a, b, c, d)) continue;
    const long double error = ErrorOf(ab, c, d);
    if (Passes(error)) Offer(a, b, c, d, error);
  }
}

// Per C the ratio falls as D grows: from the D where it passes the target the
// error grows both ways, so each side is walked until the bound stops it.
void Ranker::WalkRows(int a, int b, long double ab, const TwoPairTables::CSpan& span) {
  for (int c = t_.Next(span.first); c <= span.last; c = t_.Next(c + 1)) {
    int lo, hi;
    if (!t_.Available(c, a, b, 0) || !t_.DRange(b, c, lo, hi)) continue;
    const QuotientRow row = t_.Row(c);
    int crossing = lo, end = hi + 1;
    while (crossing < end) {
      const int mid = crossing + (end - crossing) / 2;
      if (ab * row[mid] > target_) crossing = mid + 1;
      else end = mid;
    }
    for (int d = t_.Next(crossing); d <= hi; d = t_.Next(d + 1)) {
      if (!t_.Available(d, a, b, c)) continue;
      const long double error = ErrorOf(ab, c, d);
      if (!Passes(error)) break;
      Offer(a, b, c, d, error);
    }
    for (int d = t_.Prev(crossing - 1); d >= lo && d > 0; d = t_.Prev(d - 1)) {
      if (!t_.Available(d, a, b, c)) continue;
      const long double error = ErrorOf(ab, c, d);
      if (!Passes(error)) break;
      Offer(a, b, c, d, error);
    }
  }
}

}  // namespace

std::vector<RankedTrain> RankTwoPair(const TwoPairTables& tables, long double target, bool firstWithin,
                                     long double accuracy, int limit) {
  if (limit <= 0) return {};
  Ranker ranker(tables, target, firstWithin, accuracy, limit);
  ForEachPair(tables, [&](int a, int b, long double ab) {
    ranker.SearchPair(a, b, ab);
    return ranker.Settled();
  });
  return ranker.Sorted();
}

}  // namespace shesteran
