#pragma once
// The general number format in which the program shows the ratio obtained and
// the absolute error: 15 significant digits, positional for decimal exponents
// -3..15 and scientific otherwise.

#include <string>

#include "core/numbers/number_conversion.h"

namespace shesteran {

std::string FormatGeneral(long double value, char separator = kDecimalSeparator);

}  // namespace shesteran
