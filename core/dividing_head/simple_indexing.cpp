/*
 * Finds the crank moves for R/N by trying every circle of every plate, or by one zero-hole move
 * when the turn is whole, then sorts them and keeps those the exact check confirms.
 */
#include "core/dividing_head/simple_indexing.h"

#include <algorithm>

#include "core/dividing_head/crank_turn.h"

namespace shesteran {

bool MovesCrankBy(const CrankMove& move, const Rational& crankTurn) {
  // Holes from 0 to circle - 1 rule out a zero circle, so the fraction below has a valid
  // denominator.
  if (move.holes < 0 || move.holes >= move.circle || move.turns < 0) return false;
  return Whole(move.turns) + Rational::Of(move.holes, move.circle) == crankTurn;
}

std::vector<CrankMove> SimpleIndexing(const DividingHead& head, const Rational& divisions) {
  const Rational turn = CrankTurn(head.ratio, divisions);
  std::vector<CrankMove> moves;
  if (const auto whole = WholeValue(turn)) {
    const std::vector<int>& first = head.plates.front();
    moves.push_back({*whole, 0, *std::min_element(first.begin(), first.end()), 1});
  } else {
    // A turn of 40/27 on a 27 circle is 40 holes: 40 / 27 = 1 turn and 40 % 27 = 13 holes.
    for (std::size_t p = 0; p < head.plates.size(); ++p)
      for (int circle : head.plates[p])
        if (const auto holes = WholeTimes(turn, circle))
          moves.push_back({*holes / circle, *holes % circle, circle, static_cast<int>(p) + 1});
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const CrankMove& x, const CrankMove& y) { return x.circle < y.circle; });
  std::erase_if(moves, [&](const CrankMove& m) { return !MovesCrankBy(m, turn); });
  return moves;
}

}  // namespace shesteran
