#pragma once
// The three-pair search A/B * C/D * E/F: the first two pairs as the two-pair
// search admits them (its tables), the third pair from a table of its own
// quotients E/F, looked up per prefix A, B, C, D around the quotient that
// would meet the target, so that only the few E/F near it are evaluated.
//
// The reference is the plain nest of six loops: A, B, C ascending, D
// descending, E ascending, F descending, six different entries of the list,
// every bound inclusive; E stops once C+D < E+K3, F once E+F < D+K4. The
// best-result mode keeps the first train of the smallest error, the
// first-within-accuracy mode the first below the accuracy.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/search/layout_train.h"
#include "core/search/progress_sink.h"
#include "core/search/quotient_table.h"
#include "core/search/third_pair_limits.h"
#include "core/search/three_pair_count.h"
#include "core/search/three_pair_key_map.h"
#include "core/search/two_pair_tables.h"

namespace shesteran {

class ThreePairSearch {
 public:
  // Tails take 12 bytes each: a list of a hundred distinct counts takes a few MB.
  static constexpr std::size_t kMaxTails = 4'000'000;

  // The two-pair tables must outlive the search. Without the table of tails
  // (more than `maxTails` of them) every prefix is looked up on its own.
  ThreePairSearch(const TwoPairTables& tables, const ThirdPairLimits& limits, std::size_t maxTails = kMaxTails);

  // The train the nest records (not Found() when none); `sink`, when given, is
  // polled at every A and B and may cancel, which returns what was recorded.
  LayoutTrain Best(long double target, bool firstWithin, long double accuracy, ProgressSink* sink = nullptr) const;
  // Up to `limit` trains best first (RanksBefore); in first-within-accuracy
  // mode only those below the accuracy. `sink` as for Best: a cancelled list
  // holds what was ranked by then.
  std::vector<LayoutTrain> Rank(long double target, bool firstWithin, long double accuracy, int limit,
                                ProgressSink* sink = nullptr) const;
  // The admissible trains, each distinct tooth-count tuple once; in
  // first-within-accuracy mode those below the accuracy. The best-result
  // count does not depend on the target, so it is counted once per search.
  long long Count(long double target, bool firstWithin, long double accuracy) const;
  // The best-result count as it was taken before the sums over D: prefix by
  // prefix. For the benchmark beside Count, and to check Count on lists too
  // long for the plain loops.
  long long CountByPrefixes() const;

  const QuotientTable& Quotients() const { return quotients_; }

 private:
  struct Prefix;
  // A, B, C with the D range the limits leave them, A*C and B / (A*C).
  struct Triple {
    int a, b, c, lo, hi;
    long long num;
    double perD;
  };
  // A D and the E, F of the third pair: the part of a train after C, keyed by
  // E / (D*F), so that one look-up per A, B, C finds every D, E, F near the
  // target once an error bound is known.
  struct Tail {
    std::uint8_t d, e, f;
  };
  template <typename Visit>
  bool ForEachTriple(Visit visit, ProgressSink* sink, int onlyA = 0) const;
  template <typename Visit>
  bool ForEachD(const Triple& tr, Visit visit) const;
  template <typename Visit>
  bool ForEachPrefix(Visit visit, ProgressSink* sink, int onlyA = 0) const;
  // visit(prefix, e, f) for every admitted tail whose key lies in
  // [lo, hi] * B / (A*C).
  template <typename Visit>
  void ForEachTail(const Triple& tr, double lo, double hi, Visit visit) const;
  Prefix PrefixOf(const Triple& tr, int d) const;
  // visit(entry) for the nearest admitted entry below and above the quotient
  // E/F that would meet the target.
  template <typename Visit>
  void ForEachNearest(const Prefix& p, long double target, Visit visit) const;
  // An error that the `limit`-th train of the ranked list does not exceed
  // (infinite when not known).
  long double RankBound(long double target, bool firstWithin, long double accuracy, int limit) const;
  void BuildTails(std::size_t maxTails);
  bool Admits(const Prefix& p, int e, int f) const;
  // A sum over the first gears A, on the machine's cores.
  template <typename CountOfA>
  long long SumOverA(CountOfA countOf) const;
  // The D range the limits leave B, C once some third pair must clear the
  // shafts (false: none).
  bool RangeOf(int b, int c, int& lo, int& hi) const;
  // Per present B, the running totals over present C (by rank) of the
  // trains of every C held three times or more, as OfSpareC counts them.
  std::vector<long long> SpareSums(const ThreePairCount& count) const;
  // The best-result count of the pair A, B.
  long long CountOfPair(int a, int b, const ThreePairCount& count, const std::vector<long long>& spareSums) const;
  // The trains below the accuracy whose first gear is A.
  long long CountWithinFor(int a, long double target, long double accuracy) const;

  const TwoPairTables& t_;
  ThirdPairLimits limits_;
  ThirdPairRows rows_;
  QuotientTable quotients_;
  int leastE_ = 256, mostSum_ = 0;  // over the table's entries
  // The tails of every present D and table entry, by key; empty where they
  // would take too much memory (hundreds of distinct tooth counts).
  std::vector<double> tailKeys_;
  std::vector<Tail> tails_;
  ThreePairKeyMap tailMap_;
  std::vector<int> fewGears_;  // the counts the list holds once or twice, ascending
  mutable std::once_flag allCounted_;
  mutable long long all_ = 0;
};

}  // namespace shesteran
