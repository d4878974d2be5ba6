#pragma once
// What the two-pair search knows before it is given a ratio: the gears as
// distinct tooth counts with their multiplicities, the D that the C/D bounds
// admit per C, the quotients C/D in ascending order, and per B and C the number of trains the limits admit.
// It depends only on the gears and the limits, so one instance serves any
// number of ratios, modes and accuracies.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/search/quotient_table.h"
#include "core/search/two_pair_limits.h"

namespace shesteran {

// C/D for one C and any D of 1..255, formed as the nest forms it whenever it
// is asked for: a division costs less than a look-up in a table of them all.
class QuotientRow {
 public:
  explicit QuotientRow(int c) : c_(static_cast<long double>(c)) {}
  long double operator[](int d) const { return c_ / d; }

 private:
  long double c_;
};

class TwoPairTables {
 public:
  // `teeth` are the tooth counts of the list in any order; entries of 0 take
  // no part.
  TwoPairTables(const std::vector<std::uint8_t>& teeth, const TwoPairLimits& limits);

  const TwoPairLimits& Limits() const { return limits_; }
  // The distinct tooth counts present, ascending.
  const std::vector<int>& Present() const { return present_; }

  // Gears of tooth count v.
  int Count(int v) const { return count_[v]; }
  // Smallest present count >= v (256 if none), for v in 0..256.
  int Next(int v) const { return next_[v]; }
  // Largest present count <= v (0 if none), for v in 0..255.
  int Prev(int v) const { return prev_[v]; }
  // Present counts <= v, for v in 0..255.
  int Rank(int v) const { return rank_[v]; }
  // A gear of count v is left once A, B and C (0: not chosen) took theirs.
  bool Available(int v, int a, int b, int c) const { return count_[v] - (v == a) - (v == b) - (v == c) >= 1; }
  // Present counts in [lo, hi], and those of them that are left once A, B and
  // C took their gears.
  int PresentIn(int lo, int hi) const;
  int AvailableIn(int lo, int hi, int a, int b, int c) const;
  // The smallest (largest) present and available count in [lo, hi], 0 if none.
  int SmallestAvailable(int lo, int hi, int a, int b, int c) const;
  int LargestAvailable(int lo, int hi, int a, int b, int c) const;

  // A/B, formed as the nest forms it, lies within the A/B bounds (A present).
  bool RatioABFits(int a, int b) const { return b >= abLo_[a] && b <= abHi_[a]; }

  // The largest C that A + B admits (exit C4), at most 255; below 1 if none.
  int CMax(int a, int b) const;
  // The smallest and the largest C for which some D passes the limits for the
  // pair A, B (first > last when there is none), and the present C between.
  struct CSpan {
    int first = 1, last = 0;
  };
  int RowsIn(const CSpan& span) const { return span.first <= span.last ? PresentIn(span.first, span.last) : 0; }
  // C/D for every D of 1..255 as the nest forms it.
  static QuotientRow Row(int c) { return QuotientRow(c); }
  // The D range that C admits for B: sums, margin K2 and the C/D bounds.
  bool DRange(int b, int c, int& lo, int& hi) const;
  // An entry C/D of the quotient table meets the limits that depend on A and
  // B (exit C4, margin K2), and every gear of the train has a gear of its own.
  bool Admits(int a, int b, int c, int d) const {
    return c <= a + b - limits_.k1 && c + d >= b + limits_.k2 && Available(c, a, b, 0) && Available(d, a, b, c);
  }
  // The admitted quotients C/D in ascending order.
  const QuotientTable& Quotients() const { return quotients_; }
  // What the limits leave a pair A, B (which meets the A+B and A/B limits):
  // the span of C, and the smallest and the largest quotient C/D, every gear
  // counted as if it had copies to spare. `any` is false when no C and D pass.
  struct PairReach {
    bool any = false;
    CSpan span;
    int least = 0, most = 0;           // the quotients as C * 256 + D
    double leastKey = 0, mostKey = 0;  // and their keys in the quotient table
  };
  PairReach Reach(int a, int b) const;

  // The ends of the ratios within `bound` of `target`, and of the keys of
  // every quotient C/D that could bring a train of quotient `ab` there: in
  // double precision, with a margin of kMargin that goes far beyond the
  // rounding of the ratio, the error and this arithmetic (Widened widens a
  // key computed from the ends by one more). A target or a bound beyond
  // double's range gives ends that are not finite, and every key.
  static constexpr double kMargin = 0x1p-40;
  static std::pair<double, double> RatioEnds(long double target, long double bound);
  static double Widened(double key, int side) { return key + side * std::fabs(key) * kMargin; }
  static std::pair<double, double> KeyRange(long double ab, long double target, long double bound);
  // For a pair whose quotient A/B is `ab`: the table entries whose C/D could
  // bring a train within `bound` of `target`, and perhaps a few more next to
  // them (a margin far beyond the rounding of the ratio, the error and this
  // look-up, which works in double precision); none outside the pair's reach.
  std::pair<std::size_t, std::size_t> Window(long double ab, const PairReach& reach, long double target,
                                             long double bound) const;
  // No train of the pair misses `target` by less (by more): the ratio grows
  // with C/D, so the pair's smallest and largest quotient bound every error.
  // Infinite (0) when the pair reaches none.
  static long double LeastError(long double ab, const PairReach& reach, long double target);
  static long double MostError(long double ab, const PairReach& reach, long double target);

  // Trains A/B * C/D with these A and B that pass every test of the nest
  // (each distinct tooth-count tuple once). A and B must meet the A+B and
  // A/B limits and have gears of their own.
  long long PairCount(int a, int b) const;

 private:
  // The C for which D = v passes the limits that depend on B and C alone.
  void CRangeForD(int b, int v, int& lo, int& hi) const;
  long long UnusableTrains(int a, int b, int cMax) const;
  // The rows' cell of the pair, or null when no C and D can pass for it.
  struct Cell;
  const Cell* PairCell(int a, int b) const;
  void BuildRows();

  TwoPairLimits limits_;
  std::vector<int> present_;
  std::array<int, 256> count_{};  // gears of each tooth count
  std::array<int, 257> next_{};   // smallest present count >= x, 256 if none
  std::array<int, 256> prev_{};   // largest present count <= x, 0 if none
  std::array<int, 256> rank_{};   // present counts <= x
  // The D whose quotient C/D lies within the C/D bounds, per C, and the C
  // whose quotient C/D does, per D.
  std::array<int, 256> ratioLo_{}, ratioHi_{};
  std::array<int, 256> columnLo_{}, columnHi_{};
  // The B whose quotient A/B lies within the A/B bounds, per present A.
  std::array<int, 256> abLo_{}, abHi_{};
  QuotientTable quotients_;
  // Per B and C up to the largest of each that a pair admits: over the rows
  // up to C, the trains (every gear counted as if it had copies to spare; at
  // most 241 * 241, so 16 bits hold them) and the smallest and the largest
  // quotient, as C * 256 + D (0: none), and the first and last C with trains.
  struct Cell {
    std::uint16_t trains = 0, least = 0, most = 0;
    std::uint8_t first = 0, last = 0;  // the first and the last row with trains
  };
  std::vector<Cell> rows_;
  // Per B, where its row would begin if it began at C = 0.
  std::vector<std::ptrdiff_t> rowBase_;
  // Counts up to C with a single gear whose C = D meets the fixed limits.
  std::array<int, 256> singleDiagonal_{};
};

// Calls visit(b) for every B that the nest searches with A (present), once per
// distinct tooth count and ascending: the A+B and A/B limits met, a gear of
// its own left; stops when visit returns true.
template <typename Visit>
bool ForEachB(const TwoPairTables& t, int a, Visit visit) {
  const TwoPairLimits& l = t.Limits();
  const int lo = std::max(l.sumABMin - a, 1), hi = std::min(l.sumABMax - a, 255);
  const std::vector<int>& present = t.Present();
  for (std::size_t k = lo <= hi ? t.Rank(lo - 1) : present.size(); k < present.size() && present[k] <= hi; ++k) {
    const int b = present[k];
    if (t.RatioABFits(a, b) && t.Available(b, a, 0, 0) && visit(b)) return true;
  }
  return false;
}

// Calls visit(a, b, ab) for every pair A, B that the nest searches, once per
// distinct pair of tooth counts and in the nest's order (A ascending, B
// ascending), `ab` being A/B as the nest forms it; stops when visit returns true.
template <typename Visit>
bool ForEachPair(const TwoPairTables& t, Visit visit) {
  for (int a : t.Present())
    if (ForEachB(t, a, [&](int b) { return visit(a, b, static_cast<long double>(a) / b); })) return true;
  return false;
}

}  // namespace shesteran
