#pragma once
// The best admissible two-pair trains for one ratio, ranked, found with the
// error bound of the last place: only the quotients C/D that could beat it
// are looked at for each pair A, B.

#include <vector>

#include "core/search/ranked_train.h"
#include "core/search/two_pair_tables.h"

namespace shesteran {

// Up to `limit` trains that pass every test of the loop nest, each distinct
// tooth-count tuple once, best first (RanksBefore); in first-within-accuracy
// mode only those whose error is below `accuracy`.
std::vector<RankedTrain> RankTwoPair(const TwoPairTables& tables, long double target, bool firstWithin,
                                     long double accuracy, int limit);

}  // namespace shesteran
