#pragma once
// The crank's turn for N divisions, R/N, as an exact fraction, and the whole
// numbers of holes that the indexings read off it. N may be a fraction (an
// angle gives 360°/angle), so nothing here assumes it whole.

#include <optional>

#include "core/exact/rational.h"

namespace shesteran {

// R/N in lowest terms; `divisions` must be positive.
Rational CrankTurn(int ratio, const Rational& divisions);

// value·factor when it is a whole number that fits a long long.
std::optional<long long> WholeTimes(const Rational& value, long long factor);

// The value when it is a whole number that fits a long long.
std::optional<long long> WholeValue(const Rational& value);

// a < b, signs counted.
bool Less(const Rational& a, const Rational& b);

// A signed whole number as a fraction.
Rational Whole(long long value);

}  // namespace shesteran
