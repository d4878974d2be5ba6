#pragma once
// How many two-pair trains pass every test of the loop nest (each distinct
// tooth-count tuple once), counted per pair A, B without listing them.

#include "core/search/two_pair_tables.h"

namespace shesteran {

// All admissible trains in best-result mode; in first-within-accuracy mode
// those whose error is below `accuracy`.
long long CountTwoPair(const TwoPairTables& tables, long double target, bool firstWithin, long double accuracy);

}  // namespace shesteran
