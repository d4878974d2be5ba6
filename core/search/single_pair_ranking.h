#pragma once
// Every single-pair train A/B that meets the meshing sum, ranked.

#include <cstdint>
#include <vector>

#include "core/search/ranked_train.h"

namespace shesteran {

struct TrainList {
  std::vector<RankedTrain> trains;  // best first, at most the limit asked for
  long long count = 0;              // all trains that qualify
};

// Pairs of different positions with A + B = sum, each distinct (A, B) once,
// by |A/B - target|, equal errors in the visiting order of the search's double
// loop over the list positions (`teeth` in list order); in first-within-accuracy
// mode only those whose error is below `accuracy`. Entries of 0 teeth take no
// part.
TrainList RankSinglePair(const std::vector<std::uint8_t>& teeth, int sum, long double target, bool firstWithin,
                         long double accuracy, int limit);

}  // namespace shesteran
