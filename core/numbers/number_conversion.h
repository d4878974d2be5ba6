#pragma once
// The program's two text-to-number conversions. Both fail with a
// ConversionError that names the text, so the user sees which text was wrong.

#include <cstdint>
#include <string_view>

namespace shesteran {

// The separator of decimal fractions everywhere in the program, whatever the
// process locale says.
inline constexpr char kDecimalSeparator = ',';

// Whole number: leading blanks, an optional sign, then decimal digits or "$"
// and hexadecimal digits; nothing may follow. The value must fit a signed
// 32-bit integer. Fails with "'<text>' is not a valid integer value".
std::int32_t ParseWholeNumber(std::string_view text);

// Decimal fraction: only the first 63 characters are looked at. Leading blanks,
// an optional sign, digits, optionally the separator and more digits, optionally
// "E"/"e" and a signed exponent, trailing blanks. A lone separator is 0. The value
// must lie in the extended range. Fails with
// "'<text>' is not a valid floating point value".
long double ParseDecimal(std::string_view text, char separator = kDecimalSeparator);

// The whole-number conversion followed by a range check of the receiving
// field: outside [min, max] fails with "Range check error".
std::int32_t ParseWholeNumberIn(std::string_view text, std::int32_t min, std::int32_t max);

}  // namespace shesteran
