/*
 * Searches for approximate numbers A whose correction the head's trains give exactly.
 * DifferentialIndexing bounds the candidates with ApproxRange, then for each A computes the signed
 * ratio, looks up a train for its magnitude and takes the first simple indexing of A. The
 * assembled moves must pass IndexesDifferentially, which recomputes the ratio and the crank turn
 * from A, before they are sorted.
 */
#include "core/dividing_head/differential_indexing.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/dividing_head/crank_turn.h"

namespace shesteran {
namespace {

// The A worth trying. R/A = m/h with m >= 1 holes on a circle of at most
// hMax holes bounds A by R·hMax, and a train of at most `largest` bounds
// |A − N|/A by largest/R.
std::pair<long long, long long> ApproxRange(const DividingHead& head, long double largest, const Rational& n) {
  int hMax = 0;
  for (const std::vector<int>& plate : head.plates)
    hMax = std::max(hMax, *std::max_element(plate.begin(), plate.end()));
  const long double r = head.ratio;
  const long double nValue = NearestExtended(n);
  long double top = r * hMax;
  // Solving i = R·(A − N)/A gives A = R·N/(R − i), so when a train reaches R or more only R·hMax
  // bounds A from above. With R = 40, N = 127 and largest 4 the range is 114 to 143, one wider
  // each way to absorb rounding.
  if (largest < r) top = std::min(top, std::ceil(nValue * r / (r - largest)) + 1);
  const long double bottom = std::floor(nValue * r / (r + largest)) - 1;
  // An N far beyond every circle leaves no A at all (and no bottom that a
  // long long holds).
  if (bottom > top) return {1, 0};
  return {std::max<long long>(1, static_cast<long long>(bottom)), static_cast<long long>(top)};
}

}  // namespace

Rational DifferentialRatio(int ratio, long long approx, const Rational& divisions) {
  // R = 40, N = 127 and A = 120 give 40·(−7)/120 = −7/3. A is the divisor, so it must not be 0.
  return (Whole(ratio) * (Whole(approx) - divisions) / Whole(approx)).Reduced();
}

bool IndexesDifferentially(const DividingHead& head, const DifferentialMove& move, const Rational& divisions) {
  if (move.approx < 1 || Whole(move.approx) == divisions) return false;
  if (!MovesCrankBy(move.crank, CrankTurn(head.ratio, Whole(move.approx)))) return false;
  const Rational i = DifferentialRatio(head.ratio, move.approx, divisions);
  const bool same = !i.Negative();
  // The stored ratio has no sign, so it takes the sign of i before the two are compared.
  return move.train.Ratio() == move.ratio && Rational(move.ratio.Numerator(), move.ratio.Denominator(), !same) == i &&
         move.same == same && move.idlers == IdlersFor(head, move.train.TwoPairs(), same);
}

std::vector<DifferentialMove> DifferentialIndexing(const DividingHead& head, const HeadTrains& trains,
                                                   const Rational& divisions) {
  std::vector<DifferentialMove> moves;
  if (trains.Empty()) return moves;
  const auto [from, to] = ApproxRange(head, trains.Largest(), divisions);
  for (long long a = from; a <= to; ++a) {
    // A = N would make i zero, which no train gives.
    if (Whole(a) == divisions) continue;
    const Rational i = DifferentialRatio(head.ratio, a, divisions);
    const Rational magnitude(i.Numerator(), i.Denominator());
    const std::optional<HeadTrain> train = trains.Find(magnitude);
    if (!train) continue;
    const std::vector<CrankMove> crank = SimpleIndexing(head, Whole(a));
    if (crank.empty()) continue;
    const bool same = !i.Negative();
    moves.push_back({a, crank.front(), *train, magnitude, same, IdlersFor(head, train->TwoPairs(), same)});
  }
  std::erase_if(moves, [&](const DifferentialMove& m) { return !IndexesDifferentially(head, m, divisions); });
  const auto key = [&](const DifferentialMove& m) {
    const Rational gap = Whole(m.approx) - divisions;
    // The gap drops its sign, so for N = 127 both 126 and 128 lie at 1; with equal gear counts the
    // smaller A goes first.
    return std::tuple(m.train.GearCount(), Rational(gap.Numerator(), gap.Denominator()), m.approx);
  };
  std::stable_sort(moves.begin(), moves.end(), [&](const DifferentialMove& x, const DifferentialMove& y) {
    const auto [gx, dx, ax] = key(x);
    const auto [gy, dy, ay] = key(y);
    if (gx != gy) return gx < gy;
    if (!(dx == dy)) return Less(dx, dy);
    return ax < ay;
  });
  return moves;
}

}  // namespace shesteran
