/*
 * Judges a list by its first train alone, which suffices because lists are ranked best first.
 */
#include "core/alternatives/list_reach.h"

#include <cmath>
#include <limits>

namespace shesteran {

ListReach ReachOf(const Alternatives& list) {
  if (list.trains.empty()) return {};
  return ReachOfBest(DeviationOf(list, 0));
}

ListReach ReachOfBest(const TrainDeviation& best) {
  ListReach reach;
  reach.any = true;
  // The sign is dropped: -20000 ppm becomes 0.02, beyond kNearDeviation.
  reach.relative = best.ppm ? std::fabs(*best.ppm) / 1000000 : std::numeric_limits<long double>::infinity();
  reach.near = reach.relative <= kNearDeviation;
  return reach;
}

}  // namespace shesteran
