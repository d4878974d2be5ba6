#pragma once
// The count of the three-pair trains the limits admit, each distinct
// tooth-count tuple once: per prefix A, B, C, D the table entries E/F that
// clear the shafts less those without a gear of their own, and per A, B, C
// the same summed over a whole range of D in a few look-ups, so that a count
// costs about one walk over the triples.

#include <algorithm>
#include <array>
#include <vector>

#include "core/search/quotient_table.h"
#include "core/search/third_pair_limits.h"
#include "core/search/two_pair_tables.h"

namespace shesteran {

// The F of each present E and the E of each present F that the third pair's
// fixed limits (sums, ratios) admit.
struct ThirdPairRows {
  std::array<int, 256> fLo{}, fHi{};
  std::array<int, 256> eLo{}, eHi{};
};

class ThreePairCount {
 public:
  // The tables and the quotients E/F must outlive the count.
  ThreePairCount(const TwoPairTables& tables, const ThirdPairLimits& limits, const QuotientTable& quotients,
                 const ThirdPairRows& rows);

  // The trains of the prefix A, B, C, D (which has gears of its own).
  long long OfPrefix(int a, int b, int c, int d) const;
  // The trains of A, B, C with every present D in [lo, hi] that has a gear
  // of its own once A, B and C took theirs.
  long long OfTriple(int a, int b, int c, int lo, int hi) const;
  // Whether every C other than A and B that the list holds three times or
  // more adds to the trains of A, B what OfSpareC says: A and B leave two
  // gears or more of their counts, and a count left at exactly two loses no
  // E = F of its own.
  bool SpareWith(int a, int b) const;
  // The trains of A, B, C over [lo, hi] for such a pair and such a C.
  long long OfSpareC(int c, int lo, int hi) const;

 private:
  // The entries with E <= eMax and E+F >= sumMin whose gears are left once
  // the `n` gears of `used` are taken.
  long long Admitted(const int* used, int n, int eMax, int sumMin) const;
  // The distinct counts of A, B and C, and the gears of each they leave.
  struct Taken {
    int c = 0, n = 0;
    int v[3] = {}, left[3] = {};
    bool spare = true;  // two gears or more left of each
  };
  Taken TakenBy(int a, int b, int c) const;
  // The trains that D alone has and D = A, B or C has not, when `spare`.
  long long SpareTaken(const Taken& taken, int x, int y) const;
  // The sums over present D in [x, y] of the corrections that A, B and C
  // bring to the trains of a D none of them holds.
  long long Corrections(const Taken& taken, int x, int y) const;
  long long CorrectionsAt(const Taken& taken, int d) const;
  // Over present D in [x, y]: Rank(D + s), and the present counts in
  // [max(lo, D + s), min(hi, D + t)] (F = v).
  long long RankSum(int s, int x, int y) const;
  long long ColumnSum(int lo, int hi, int s, int t, int x, int y) const;
  // As TwoPairTables::PresentIn, where the compiler sees it.
  int PresentIn(int lo, int hi) const {
    lo = std::max(lo, 1), hi = std::min(hi, 255);
    return lo <= hi ? t_.Rank(hi) - t_.Rank(lo - 1) : 0;
  }
  // Counts in [lo, hi] that the list holds once.
  int SinglesIn(int lo, int hi) const;
  bool Entry(int e, int f) const {
    return t_.Count(e) > 0 && t_.Count(f) > 0 && f >= rows_.fLo[e] && f <= rows_.fHi[e];
  }
  void BuildSums(const QuotientTable& quotients);
  void BuildRowCorrections();
  void BuildFresh();

  const TwoPairTables& t_;
  ThirdPairLimits limits_;
  const ThirdPairRows& rows_;
  // The tables below run over the present counts (by rank): a short list
  // builds them in no time.
  int width_ = 1;  // a row of each table: the present counts and one
  // Entries among the first r present E with E+F >= s, for s in 0..511.
  std::vector<int> dominated_;
  // Entries E = F of a tooth count the list holds once, for E <= v.
  std::array<int, 256> singleDiagonal_{};
  // Counts <= v that the list holds once.
  std::array<int, 256> singles_{};
  // Per shift s in -256..256: the sum of Rank(D + s) over the first r
  // present D.
  std::vector<int> rankSums_;
  // Per present v (by rank), over the first r present D: less the entries
  // E = v, F >= D+K4-v, plus those whose F is D and held once (v >= K4).
  std::vector<long long> rowCorrections_;
  // Per present C (by rank): the trains over the first r present D as if D
  // were the only gear taken.
  std::vector<long long> fresh_;
};

}  // namespace shesteran
