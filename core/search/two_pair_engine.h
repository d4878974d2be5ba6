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

#include <cstddef>
#include <utility>

#include "core/search/search_result.h"
#include "core/search/two_pair_tables.h"

namespace shesteran {

class TwoPairEngine {
 public:
  // The tables must outlive the engine.
  TwoPairEngine(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy);

  // Every C and D for the pair A, B (which meets the A+B and A/B limits), in
  // the nest's order, against the combination recorded so far. Returns true
  // when the first-within-accuracy mode has recorded its combination.
  bool SearchPair(int a, int b) {
    if (none_) return false;
    if (!narrowed_) return SearchNear(a, b, 0, 0);
    // Once an error bound is known, most pairs have no quotient near enough
    // at all, which one look-up in the map of the quotients tells before A/B
    // is formed: the keys between the ends over A/B, widened as the table's
    // key range is.
    if (a != scaledFor_) scaledFor_ = a, loPerB_ = keyLo_ / a, hiPerB_ = keyHi_ / a;
    const double lo = TwoPairTables::Widened(loPerB_ * b, -1), hi = TwoPairTables::Widened(hiPerB_ * b, 1);
    return t_.Quotients().MayHold(lo, hi) && SearchNear(a, b, lo, hi);
  }

  // The combination recorded so far (all 0 while there is none).
  const SearchResult& Recorded() const { return recorded_; }
  // No later pair can change what is recorded: the first-within-accuracy mode
  // has its combination, or the best-result mode one of error 0, which only a
  // strictly smaller error could replace. A caller that need not run the
  // nest's course to its end may stop here.
  bool Settled() const { return recorded_.a != 0 && (firstWithin_ || recordedError_ == 0); }

 private:
  struct Pair {
    int a, b;
    long double ab;
    TwoPairTables::PairReach reach;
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
    QuotientRow row;
    int lo, hi, below, above;
  };

  // A window of at most this many entries of the quotient table is picked
  // from at once.
  static constexpr std::size_t kFewEntries = 16;
  // SearchPair past the map; [lo, hi] holds the keys that could come
  // within the bound (when there is one). A/B is formed here, as the nest
  // forms it: an extended value handed to a function that is not inlined
  // goes through memory, which costs more than the division.
  bool SearchNear(int a, int b, double lo, double hi);
  // Keeps the ends of the ratios within `bound` of the target for
  // SearchPair (none when an end is beyond double's range).
  void Narrow(long double bound);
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
  // The same in the best-result mode, for a window whose ratios all lie at or
  // below the target (`fromTop`) or all at or above it.
  Choice PickFromSide(const Pair& p, std::size_t first, std::size_t last, long double bound, bool fromTop) const;
  // C and D meet the limits that depend on A and B, and have gears of their own.
  bool Admits(const Pair& p, int c, int d) const;
  // Moves the crossing pointer to the smallest D whose ratio is not above
  // the target; it never moves back while C grows.
  void MoveCrossing(const Pair& p, QuotientRow row, int& crossing) const;
  long double ErrorAt(const Pair& p, QuotientRow row, int d) const;
  // The largest D in [lo, hi] whose error is still at most (`strict`: below)
  // `bound`, on the side of the crossing where the error grows with D.
  int LastWithin(const Pair& p, QuotientRow row, int lo, int hi, long double bound, bool strict) const;

  static QuotientRow Row(int c) { return TwoPairTables::Row(c); }
  void Record(const Pair& p, int c, int d);

  const TwoPairTables& t_;
  const TwoPairLimits& limits_;
  long double target_;
  bool firstWithin_;
  long double accuracy_;
  SearchResult recorded_;
  long double recordedError_ = 0;  // the error of recorded_, once there is one
  bool none_ = false;              // no error can be below the bound (an accuracy of 0 or less)
  bool narrowed_ = false;          // keyLo_ and keyHi_ hold the bound's ends
  bool narrow_ = false;            // and the bound is narrow: few quotients lie between
  double keyLo_ = 0, keyHi_ = 0;
  int scaledFor_ = 0;  // the A for which loPerB_ and hiPerB_ hold the ends over A
  double loPerB_ = 0, hiPerB_ = 0;
};

}  // namespace shesteran
