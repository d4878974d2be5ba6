#pragma once
// Simple indexing: the crank turns R/N = w + k/h, w whole turns and k holes on
// the h-hole circle of one plate, the plate itself held still.

#include <vector>

#include "core/dividing_head/dividing_head.h"
#include "core/exact/rational.h"

namespace shesteran {

struct CrankMove {
  long long turns = 0;
  long long holes = 0;
  int circle = 0;
  int plate = 0;  // 1 for the first plate
  bool operator==(const CrankMove&) const = default;
};

// Every circle that takes R/N, the smallest first (equal circles in plate
// order), each checked exactly. Where R/N is whole: that many turns and 0
// holes, once, named on the smallest circle of plate 1. `divisions` must be
// positive and the head checked.
std::vector<CrankMove> SimpleIndexing(const DividingHead& head, const Rational& divisions);

// turns + holes/circle == R/N, with 0 <= holes < circle.
bool MovesCrankBy(const CrankMove& move, const Rational& crankTurn);

}  // namespace shesteran
