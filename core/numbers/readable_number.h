#pragma once
// Numbers as a person reads them in a table: plain decimals with the
// program's separator, never in scientific notation, to a few significant
// digits or a fixed number of decimals. The full values stay where they are
// copied and saved.

#include <string>

#include "core/numbers/number_conversion.h"

namespace shesteran {

// `value` rounded to `digits` significant digits (1 to 18), trailing zeros
// dropped: 0,000210748 for 2,10748211224936E-4 at 6 digits, 6 for 6,0000; a
// whole part of more digits is kept whole, rounded to units.
std::string SignificantText(long double value, int digits, char separator = kDecimalSeparator);

// `value` rounded to `decimals` decimals (0 to 18); no minus sign before a
// zero: 12,3 for 12,34 and 0,0 for -0,04 at one decimal.
std::string FixedText(long double value, int decimals, char separator = kDecimalSeparator);

}  // namespace shesteran
