#pragma once
// Compound indexing, for a head without gearing: the crank goes w turns and
// k1 holes on one circle, then the plate itself is moved k2 holes on a second
// circle of the same plate, w + k1/h1 + k2/h2 = R/N. One of k1, k2 may be
// negative: that circle is moved back.

#include <vector>

#include "core/dividing_head/dividing_head.h"
#include "core/exact/rational.h"

namespace shesteran {

struct CompoundMove {
  long long turns = 0;
  long long holes = 0;  // k1 on `circle`
  int circle = 0;
  long long holes2 = 0;  // k2 on `circle2`
  int circle2 = 0;
  int plate = 0;  // 1 for the first plate
  long long HolesMoved() const { return (holes < 0 ? -holes : holes) + (holes2 < 0 ? -holes2 : holes2); }
  bool operator==(const CompoundMove&) const = default;
};

// Every compound move of two different circles of one plate with
// 0 < |k1| < h1, 0 < |k2| < h2, not both negative, w >= 0, each checked
// exactly; the fewest holes moved first, then the fewer turns, the smaller
// circles, the plate. The first circle of a pair is the one listed first on
// its plate. `divisions` must be positive and the head checked.
std::vector<CompoundMove> CompoundIndexing(const DividingHead& head, const Rational& divisions);

// The move's exact check against R/N, its bounds included.
bool MovesCrankBy(const CompoundMove& move, const Rational& crankTurn);

}  // namespace shesteran
