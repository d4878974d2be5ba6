#pragma once
// The inner half of the two-pair search: for one pair A, B, which C and D the
// loop nest over C (ascending) and D (descending) would record, found without
// visiting every C and D.
//
// Gears of equal tooth count give equal ratios, so the engine works on the
// distinct tooth counts and their multiplicities (a count can serve twice only
// if the list holds it twice). Along the D loop C/D and the train's ratio only
// grow, so for each C the error falls until the ratio passes the target and
// rises after it: the two D next to that crossing decide what the nest records,
// and a pointer that moves with C finds the crossing. Once an error bound is
// known (the recorded error, or the accuracy), a table of all quotients C/D in
// ascending order usually narrows the C and D worth a look to a handful.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "search_result.h"
#include "two_pair_fractions.h"

namespace shesteran {

// The constraint settings as numbers.
struct TwoPairLimits {
  int sumABMin = 0, sumABMax = 0, sumCDMin = 0, sumCDMax = 0;
  long double ratioABMin = 0, ratioABMax = 0, ratioCDMin = 0, ratioCDMax = 0;
  int k1 = 0, k2 = 0;
};

class TwoPairEngine {
 public:
  // `teeth` are the tooth counts of the list; entries of 0 take no part.
  TwoPairEngine(const std::vector<std::uint8_t>& teeth, const TwoPairLimits& limits, long double target,
                bool firstWithin, long double accuracy);

  // Every C and D for the pair A, B (whose quotient A/B is `ab`, and which
  // meets the A+B and A/B limits), in the nest's order, against the
  // combination recorded so far. Returns true when the first-within-accuracy
  // mode has recorded its combination.
  bool SearchPair(int a, int b, long double ab);

  // The combination recorded so far (all 0 while there is none).
  const SearchResult& Recorded() const { return recorded_; }

 private:
  struct Pair {
    int a, b;
    long double ab;
  };

  // A C and D for the pair, and the error they give.
  struct Choice {
    int c = 0, d = 0;
    long double error = 0;
  };

  // One C of the walk: its D range and, 0 if none, the smallest available D
  // whose ratio is not above the target and the largest one whose ratio is.
  struct CStep {
    int c;
    const long double* row;
    int lo, hi, below, above;
  };

  void SearchBest(const Pair& p);
  bool SearchFirst(const Pair& p);
  template <typename Visit>
  bool WalkC(const Pair& p, Visit visit) const;
  void SweepBest(const Pair& p);
  bool SweepFirst(const Pair& p);
  // The table entries whose C/D could bring the ratio within `bound` of the
  // target; a generous margin covers the rounding of the ratio and the error.
  std::pair<std::size_t, std::size_t> Window(const Pair& p, long double bound) const;
  bool WindowIsCheaper(const Pair& p, std::size_t entries) const;
  // No train with this A and B misses the target by less.
  long double LeastError(const Pair& p) const;
  // Of the admitted entries in [first, last) with an error below `bound`: the
  // earliest in the nest's order (first-within-accuracy mode), or the earliest
  // of the smallest error (best-result mode). c = 0 when there is none.
  Choice PickFromWindow(const Pair& p, std::size_t first, std::size_t last, long double bound) const;
  // C and D meet the limits that depend on A and B, and have gears of their own.
  bool Admits(const Pair& p, int c, int d) const;
  // The D range that C admits for B: sums, margin K2 and the C/D bounds.
  bool DRange(int b, int c, int& lo, int& hi) const;
  // Moves the crossing pointer to the smallest D whose ratio is not above
  // the target; it never moves back while C grows.
  void MoveCrossing(const Pair& p, const long double* row, int& crossing) const;
  long double ErrorAt(const Pair& p, const long double* row, int d) const;
  // The largest D in [lo, hi] whose error is still at most (`strict`: below)
  // `bound`, on the side of the crossing where the error grows with D.
  int LastWithin(const Pair& p, const long double* row, int lo, int hi, long double bound, bool strict) const;

  bool Available(int v, int a, int b, int c) const;
  int SmallestAvailable(int lo, int hi, int a, int b, int c) const;
  int LargestAvailable(int lo, int hi, int a, int b, int c) const;
  const long double* Row(int c) const { return &quotients_[static_cast<std::size_t>(c) * 256]; }
  void Record(const Pair& p, int c, int d);

  TwoPairLimits limits_;
  long double target_;
  bool firstWithin_;
  long double accuracy_;
  SearchResult recorded_;
  long double recordedError_ = 0;  // the error of recorded_, once there is one

  std::array<int, 256> count_{};  // gears of each tooth count
  std::array<int, 257> next_{};   // smallest present count >= x, 256 if none
  std::array<int, 256> prev_{};   // largest present count <= x, 0 if none
  std::array<int, 256> rank_{};   // present counts <= x
  // C/D for every present C and every D of 1..255, as the nest forms it.
  std::vector<long double> quotients_;
  // The D whose quotient C/D lies within the C/D bounds, per C.
  std::array<int, 256> ratioLo_{}, ratioHi_{};
  std::optional<FractionTable> fractions_;
};

}  // namespace shesteran
