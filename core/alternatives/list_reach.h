#pragma once
// Whether a ranked list holds a train that comes near the requested value: a
// train off by more than a percent cuts no usable thread and makes no usable
// division, however well it ranks, so the window says so instead of only
// listing it.

#include "core/alternatives/alternatives.h"

namespace shesteran {

inline constexpr long double kNearDeviation = 0.01;  // of the requested value

struct ListReach {
  bool any = false;   // the list holds a train
  bool near = false;  // the best one is within kNearDeviation
  // The best train's deviation over the requested value, unsigned; infinite
  // for a requested value of 0.
  long double relative = 0;
};

ListReach ReachOf(const Alternatives& list);
// The reach of a list whose best train deviates by `best`.
ListReach ReachOfBest(const TrainDeviation& best);

}  // namespace shesteran
