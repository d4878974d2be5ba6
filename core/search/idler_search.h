#pragma once
// The simple train through an idler: A on the spindle drives an idler I that
// drives B, so the ratio is A/B whatever I is. A/B lies within the first
// pair's ratio bounds, and A+I and I+B each within its sum bounds, since the
// idler meshes with both; three different entries of the list.
//
// The reference is a single pass over the pairs: A ascending, B ascending
// (distinct tooth counts), the smallest idler that fits named; the best-result
// mode keeps the first pair of the smallest error, the first-within-accuracy
// mode the first below the accuracy.

#include <vector>

#include "core/search/layout_train.h"
#include "core/search/two_pair_tables.h"

namespace shesteran {

// The smallest idler for A and B, 0 when none fits.
int IdlerFor(const TwoPairTables& tables, int a, int b);

LayoutTrain SearchIdler(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy);
// Up to `limit` trains best first; in first-within-accuracy mode those below
// the accuracy.
std::vector<LayoutTrain> RankIdler(const TwoPairTables& tables, long double target, bool firstWithin,
                                   long double accuracy, int limit);
// The pairs A, B that have an idler (each distinct pair of tooth counts once,
// named with its smallest idler); in first-within-accuracy mode those below
// the accuracy.
long long CountIdler(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy);

}  // namespace shesteran
