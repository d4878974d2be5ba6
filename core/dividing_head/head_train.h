#pragma once
// The trains the head's own gears can mount on its bracket, looked up by
// their exact ratio A/B or A/B·C/D (spindle side driving). The head holds a
// few dozen gears at most, so every train is listed once when the head is
// set up; the lathe's two-pair search does not fit here, as its clash
// margins K1, K2 never drop below 10 teeth while a swing bracket has none.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/dividing_head/dividing_head.h"
#include "core/exact/rational.h"

namespace shesteran {

struct HeadTrain {
  int a = 0, b = 0, c = 0, d = 0;  // c = d = 0: one pair
  bool TwoPairs() const { return c != 0; }
  int GearCount() const { return TwoPairs() ? 4 : 2; }
  Rational Ratio() const;
  bool operator==(const HeadTrain&) const = default;
};

class HeadTrains {
 public:
  // The trains of the head's method, gears and limits.
  explicit HeadTrains(const DividingHead& head);

  // A train of exactly `ratio` (positive): a single pair before two pairs, and
  // among those the first in the order A, B, C ascending, D descending.
  std::optional<HeadTrain> Find(const Rational& ratio) const;

  // The largest ratio any train gives (0 when there is none).
  long double Largest() const { return largest_; }
  bool Empty() const { return byRatio_.empty(); }

 private:
  void Add(const HeadTrain& train);

  std::map<std::pair<long long, long long>, HeadTrain> byRatio_;  // reduced p/q
  long double largest_ = 0;
};

}  // namespace shesteran
