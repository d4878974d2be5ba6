#include "core/search/two_pair_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace shesteran {

TwoPairEngine::TwoPairEngine(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy)
    : t_(tables), limits_(tables.Limits()), target_(target), firstWithin_(firstWithin), accuracy_(accuracy) {
  recorded_.target = target;
  // No error is below an accuracy of 0 or less.
  if (firstWithin_) accuracy_ > 0 ? Narrow(accuracy_) : void(none_ = true);
}

void TwoPairEngine::Narrow(long double bound) {
  std::tie(keyLo_, keyHi_) = TwoPairTables::RatioEnds(target_, bound);
  narrowed_ = std::isfinite(keyLo_) && std::isfinite(keyHi_);
  narrow_ = narrowed_ && keyHi_ - keyLo_ <= keyHi_ * 0x1p-12;
  scaledFor_ = 0;
}

bool TwoPairEngine::SearchNear(int a, int b, double lo, double hi) {
  const long double ab = static_cast<long double>(a) / b;
  // Mostly the bound is narrow, so that few quotients of the whole table lie
  // near enough: picking among them settles the pair and needs nothing of
  // what the limits leave it, since the pick admits only what the pair can
  // use.
  if (narrow_) {
    const long double bound = firstWithin_ ? accuracy_ : recordedError_;
    const auto [first, last] = t_.Quotients().Within(lo, hi);
    if (first == last) return false;
    if (last - first <= kFewEntries) {
      const Pair p{a, b, ab, {}};
      const Choice choice = PickFromWindow(p, first, last, bound);
      if (choice.c == 0) return false;
      Record(p, choice.c, choice.d);
      if (firstWithin_) return true;
      recordedError_ = choice.error;
      Narrow(recordedError_);
      return false;
    }
  }
  const Pair p{a, b, ab, t_.Reach(a, b)};
  if (!p.reach.any) return false;  // no C and D pass for this pair
  // None of the quotients the pair reaches lies near enough.
  if (narrowed_ && (hi < p.reach.leastKey || lo > p.reach.mostKey)) return false;
  if (firstWithin_) return SearchFirst(p);
  const bool had = recorded_.a != 0;
  const long double before = recordedError_;
  SearchBest(p);
  if (recorded_.a != 0 && (!had || !(recordedError_ == before))) Narrow(recordedError_);
  return false;
}

void TwoPairEngine::SearchBest(const Pair& p) {
  if (recorded_.a != 0) {
    if (!(LeastError(p) < recordedError_)) return;
    const auto [first, last] = Window(p, recordedError_);
    if (first == last) return;  // no quotient near enough: the usual case
    if (WindowIsCheaper(p, last - first)) {
      const Choice choice = PickFromWindow(p, first, last, recordedError_);
      if (choice.c != 0) {
        Record(p, choice.c, choice.d);
        recordedError_ = choice.error;
      }
      return;
    }
  }
  SweepBest(p);
}

bool TwoPairEngine::SearchFirst(const Pair& p) {
  if (!(LeastError(p) < accuracy_)) return false;
  const auto [first, last] = Window(p, accuracy_);
  if (first == last) return false;
  if (!WindowIsCheaper(p, last - first)) return SweepFirst(p);
  const Choice choice = PickFromWindow(p, first, last, accuracy_);
  if (choice.c == 0) return false;
  Record(p, choice.c, choice.d);
  return true;
}

long double TwoPairEngine::LeastError(const Pair& p) const { return t_.LeastError(p.ab, p.reach, target_); }

// A window entry costs about half a step of the walk over C.
bool TwoPairEngine::WindowIsCheaper(const Pair& p, std::size_t entries) const {
  return entries <= 2 * static_cast<std::size_t>(t_.RowsIn(p.reach.span));
}

std::pair<std::size_t, std::size_t> TwoPairEngine::Window(const Pair& p, long double bound) const {
  return t_.Window(p.ab, p.reach, target_, bound);
}

// In the best-result mode the pick is the least error and, among equal
// errors, the train earliest in the nest's order: the same whatever the order
// in which the candidates are looked at.
TwoPairEngine::Choice TwoPairEngine::PickFromWindow(const Pair& p, std::size_t first, std::size_t last,
                                                    long double bound) const {
  const std::vector<Quotient>& f = t_.Quotients().Entries();
  // The ratio, formed as the nest forms it, never falls along the window:
  // when all of it lies on one side of the target, the error never falls
  // away from the target's side.
  if (!firstWithin_ && last - first > 1) {
    if (p.ab * Row(f[last - 1].c)[f[last - 1].d] <= target_) return PickFromSide(p, first, last, bound, true);
    if (p.ab * Row(f[first].c)[f[first].d] >= target_) return PickFromSide(p, first, last, bound, false);
  }
  Choice choice;
  auto earlier = [&](int c, int d) { return c < choice.c || (c == choice.c && d > choice.d); };
  for (std::size_t k = first; k < last;) {
    // A run of equal quotients gives one error; its entries come by ascending C.
    std::size_t end = k + 1;
    while (end < last && f[end].c * f[k].d == f[k].c * f[end].d) ++end;
    const long double e = ErrorAt(p, Row(f[k].c), f[k].d);
    if (e < bound && (choice.c == 0 || firstWithin_ || e <= choice.error)) {
      for (std::size_t q = k; q < end; ++q) {
        if (!Admits(p, f[q].c, f[q].d)) continue;
        if (choice.c == 0 || (!firstWithin_ && e < choice.error) || earlier(f[q].c, f[q].d))
          choice = {f[q].c, f[q].d, e};
        break;
      }
    }
    k = end;
  }
  return choice;
}

// Runs of equal quotients from the end nearest the target, their errors never
// falling: the first run with an admitted entry gives the least error, and
// only runs of the same error can still matter after it.
TwoPairEngine::Choice TwoPairEngine::PickFromSide(const Pair& p, std::size_t first, std::size_t last, long double bound,
                                                  bool fromTop) const {
  const std::vector<Quotient>& f = t_.Quotients().Entries();
  auto same = [&](std::size_t x, std::size_t y) { return f[x].c * f[y].d == f[y].c * f[x].d; };
  Choice choice;
  for (std::size_t from = first, to = last; from < to;) {
    // The run [k, end) next to the side still to look at.
    std::size_t k, end;
    if (fromTop) {
      end = to, k = end - 1;
      while (k > from && same(k - 1, k)) --k;
      to = k;
    } else {
      k = from, end = k + 1;
      while (end < to && same(end, k)) ++end;
      from = end;
    }
    const long double e = ErrorAt(p, Row(f[k].c), f[k].d);
    if (!(e < bound) || (choice.c != 0 && e > choice.error)) break;
    for (std::size_t q = k; q < end; ++q) {
      if (!Admits(p, f[q].c, f[q].d)) continue;
      if (choice.c == 0 || e < choice.error || f[q].c < choice.c || (f[q].c == choice.c && f[q].d > choice.d))
        choice = {f[q].c, f[q].d, e};
      break;
    }
  }
  return choice;
}

bool TwoPairEngine::Admits(const Pair& p, int c, int d) const { return t_.Admits(p.a, p.b, c, d); }

// Walks C upwards as the nest does and hands each C that admits some D to
// `visit`, with the D nearest the crossing on either side; stops when `visit`
// returns true.
template <typename Visit>
bool TwoPairEngine::WalkC(const Pair& p, Visit visit) const {
  int crossing = 1;
  for (int c = t_.Next(p.reach.span.first); c <= p.reach.span.last; c = t_.Next(c + 1)) {
    CStep step{c, Row(c), 0, 0, 0, 0};
    if (!t_.Available(c, p.a, p.b, 0) || !t_.DRange(p.b, c, step.lo, step.hi)) continue;
    MoveCrossing(p, step.row, crossing);
    step.below = t_.SmallestAvailable(std::max(step.lo, crossing), step.hi, p.a, p.b, c);
    step.above = t_.LargestAvailable(step.lo, std::min(step.hi, crossing - 1), p.a, p.b, c);
    if (visit(step)) return true;
  }
  return false;
}

// For one C the nest visits D downwards: first the D whose ratio is at most
// the target (its error falling), then the rest (its error rising). Of equal
// errors the first visited stays, so on the lower side the largest D of the
// smallest error is the one recorded.
void TwoPairEngine::SweepBest(const Pair& p) {
  WalkC(p, [&](const CStep& s) {
    const long double belowError = s.below != 0 ? ErrorAt(p, s.row, s.below) : 0;
    const long double aboveError = s.above != 0 ? ErrorAt(p, s.row, s.above) : 0;
    const bool recorded = recorded_.a != 0;
    if (s.below != 0 && (s.above == 0 || belowError <= aboveError)) {
      if (recorded && !(belowError < recordedError_)) return false;
      const int last = LastWithin(p, s.row, s.below, s.hi, belowError, false);
      Record(p, s.c, t_.LargestAvailable(s.below, last, p.a, p.b, s.c));
      recordedError_ = belowError;
    } else if (s.above != 0) {
      if (recorded && !(aboveError < recordedError_)) return false;
      Record(p, s.c, s.above);
      recordedError_ = aboveError;
    }
    return false;
  });
}

bool TwoPairEngine::SweepFirst(const Pair& p) {
  return WalkC(p, [&](const CStep& s) {
    if (s.below != 0 && ErrorAt(p, s.row, s.below) < accuracy_) {
      const int last = LastWithin(p, s.row, s.below, s.hi, accuracy_, true);
      Record(p, s.c, t_.LargestAvailable(s.below, last, p.a, p.b, s.c));
      return true;
    }
    if (s.above != 0 && ErrorAt(p, s.row, s.above) < accuracy_) {
      Record(p, s.c, s.above);
      return true;
    }
    return false;
  });
}

// Galloping, so that a crossing far from the last one costs a few steps, not
// one step per D.
void TwoPairEngine::MoveCrossing(const Pair& p, QuotientRow row, int& crossing) const {
  auto above = [&](int d) { return d <= 255 && p.ab * row[d] > target_; };
  if (!above(crossing)) return;
  int lo = crossing, step = 1;  // above(lo); the crossing is past it
  while (above(lo + step)) lo += step, step *= 2;
  int hi = std::min(lo + step, 256);
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (above(mid) ? lo : hi) = mid;
  }
  crossing = hi;
}

long double TwoPairEngine::ErrorAt(const Pair& p, QuotientRow row, int d) const {
  return std::fabs(p.ab * row[d] - target_);
}

int TwoPairEngine::LastWithin(const Pair& p, QuotientRow row, int lo, int hi, long double bound, bool strict) const {
  // Invariant: D = lo is within the bound, D = hi + 1 is not (or is past the range).
  ++hi;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    const long double e = ErrorAt(p, row, mid);
    if (strict ? e < bound : e <= bound) lo = mid;
    else hi = mid;
  }
  return lo;
}

void TwoPairEngine::Record(const Pair& p, int c, int d) {
  recorded_.a = static_cast<std::uint8_t>(p.a);
  recorded_.b = static_cast<std::uint8_t>(p.b);
  recorded_.c = static_cast<std::uint8_t>(c);
  recorded_.d = static_cast<std::uint8_t>(d);
}

}  // namespace shesteran
