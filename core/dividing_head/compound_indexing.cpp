/*
 * Finds the moves in whole numbers and confirms them with exact fractions. For each two circles of
 * a plate, the crank turn times both hole counts must be whole; PairMoves then lists candidates,
 * MovesCrankBy filters them, and the rest are sorted.
 */
#include "core/dividing_head/compound_indexing.h"

#include <algorithm>
#include <tuple>

#include "core/dividing_head/crank_turn.h"

namespace shesteran {
namespace {

// Division in C++ rounds toward zero, so one is taken off when the signs differ and a remainder is
// left: -7 / 3 is -2, but the floor is -3.
long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The moves of one pair of circles. T = R/N·h1·h2 = w·h1·h2 + k1·h2 + k2·h1
// must be whole; each k1 then leaves k2 + w·h2 = (T - k1·h2)/h1, and w is the
// one whole number or the next that puts k2 within its bounds.
void PairMoves(long long t, int h1, int h2, int plate, std::vector<CompoundMove>& moves) {
  for (long long k1 = -(h1 - 1); k1 <= h1 - 1; ++k1) {
    if (k1 == 0) continue;
    const long long rest = t - k1 * h2;
    if (rest % h1 != 0) continue;
    const long long m = rest / h1;
    const long long w = FloorDiv(m, h2);
    // With T = 7 on circles of 3 and 4 holes, k1 = 1 leaves m = 1 and w = 0. So k2 is 1 with no
    // turn, or -3 with one turn.
    for (long long turns : {w, w + 1}) {
      const long long k2 = m - turns * h2;
      if (k2 == 0 || turns < 0 || (k1 < 0 && k2 < 0)) continue;
      moves.push_back({turns, k1, h1, k2, h2, plate});
    }
  }
}

}  // namespace

bool MovesCrankBy(const CompoundMove& move, const Rational& crankTurn) {
  const auto within = [](long long k, int h) { return k != 0 && k > -h && k < h; };
  if (!within(move.holes, move.circle) || !within(move.holes2, move.circle2) || move.circle == move.circle2 ||
      move.turns < 0 || (move.holes < 0 && move.holes2 < 0))
    return false;
  return Whole(move.turns) + Rational(Whole(move.holes)) / Whole(move.circle) +
             Rational(Whole(move.holes2)) / Whole(move.circle2) ==
         crankTurn;
}

std::vector<CompoundMove> CompoundIndexing(const DividingHead& head, const Rational& divisions) {
  const Rational turn = CrankTurn(head.ratio, divisions);
  std::vector<CompoundMove> moves;
  for (std::size_t p = 0; p < head.plates.size(); ++p) {
    const std::vector<int>& plate = head.plates[p];
    for (std::size_t i = 0; i < plate.size(); ++i)
      for (std::size_t j = i + 1; j < plate.size(); ++j) {
        if (plate[i] == plate[j]) continue;
        // The cast comes before the multiplication, so the product is formed in long long.
        if (const auto t = WholeTimes(turn, static_cast<long long>(plate[i]) * plate[j]))
          PairMoves(*t, plate[i], plate[j], static_cast<int>(p) + 1, moves);
      }
  }
  // This filter is needed: when m is a multiple of h2, trying w + 1 gives k2 = -h2, which
  // PairMoves lets through and the bounds check here removes.
  std::erase_if(moves, [&](const CompoundMove& m) { return !MovesCrankBy(m, turn); });
  std::stable_sort(moves.begin(), moves.end(), [](const CompoundMove& x, const CompoundMove& y) {
    return std::tuple(x.HolesMoved(), x.turns, x.circle, x.circle2, x.plate) <
           std::tuple(y.HolesMoved(), y.turns, y.circle, y.circle2, y.plate);
  });
  return moves;
}

}  // namespace shesteran
