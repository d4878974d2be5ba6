#include "core/alternatives/list_reach.h"

#include <cmath>
#include <limits>

namespace shesteran {

ListReach ReachOf(const Alternatives& list) {
  ListReach reach;
  if (list.trains.empty()) return reach;
  reach.any = true;
  const TrainDeviation best = DeviationOf(list, 0);
  reach.relative = best.ppm ? std::fabs(*best.ppm) / 1000000 : std::numeric_limits<long double>::infinity();
  reach.near = reach.relative <= kNearDeviation;
  return reach;
}

}  // namespace shesteran
