#include "core/dividing_head/dividing_head.h"

#include "core/errors.h"

namespace shesteran {
namespace {

std::vector<int> HeadGears() { return {24, 24, 28, 32, 40, 44, 48, 56, 64, 72, 86, 100}; }

}  // namespace

DividingHead StandardPlatesHead() {
  DividingHead head;
  head.plates = {{15, 16, 17, 18, 19, 20}, {21, 23, 27, 29, 31, 33}, {37, 39, 41, 43, 47, 49}};
  head.gears = HeadGears();
  return head;
}

DividingHead TwoSidedPlateHead() {
  DividingHead head;
  head.plates = {{24, 25, 28, 30, 34, 37, 38, 39, 41, 42, 43}, {46, 47, 49, 51, 53, 54, 57, 58, 59, 62, 66}};
  head.gears = HeadGears();
  return head;
}

void CheckHead(const DividingHead& head) {
  if (head.ratio < 1 || head.ratio > kMaxHeadRatio) throw InputError(kHeadRatioMessage);
  if (head.plates.empty()) throw InputError(kNoPlateMessage);
  for (const std::vector<int>& plate : head.plates) {
    if (plate.empty()) throw InputError(kEmptyPlateMessage);
    for (int circle : plate)
      if (circle < kMinCircle || circle > kMaxCircle) throw InputError(kCircleMessage);
  }
  for (int gear : head.gears)
    if (gear < 10 || gear > 250) throw InputError(kHeadGearMessage);
  const HeadLimits& l = head.limits;
  if (l.pairSumMin < 0 || l.pairSumMax < 0 || l.pairSumMin > 500 || l.pairSumMax > 500 ||
      (l.pairSumMax != 0 && l.pairSumMin > l.pairSumMax))
    throw InputError(kHeadLimitsMessage);
}

int IdlersFor(const DividingHead& head, bool twoPairs, bool same) {
  // Every mesh reverses the turn: one pair with one idler meshes twice, and
  // the head's convention says which way that turns the plate. A single pair
  // always needs an idler to span the bracket.
  const bool evenMeshesSame = head.oneIdlerTurnsWithCrank;
  if (!twoPairs) return same == evenMeshesSame ? 1 : 2;
  return same == evenMeshesSame ? 0 : 1;
}

}  // namespace shesteran
