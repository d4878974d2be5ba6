/*
 * Prints values as plain decimals through std::to_chars, whose output does not depend on the
 * locale. SignificantText works out how many decimals give the wanted digits, while FixedText is
 * told the number; both pass the digits to Finish for the separator. Values that are not finite go
 * through FixedText in either case.
 */
#include "core/numbers/readable_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace shesteran {
namespace {

// Digits and a separator as to_chars writes them ("12.30"), trailing zeros
// of the fraction dropped where asked, the separator the program's.
std::string Finish(std::string text, char separator, bool dropZeros) {
  const std::size_t point = text.find('.');
  // Without a point there is no fraction to trim, so the zeros of 1200 stay.
  if (point == std::string::npos) return text;
  if (dropZeros) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // Once "6.0000" is trimmed to "6", the point's old position is past the end.
  if (point < text.size()) text[point] = separator;
  if (std::all_of(text.begin(), text.end(), [separator](char c) { return c == '-' || c == '0' || c == separator; }) &&
      text.front() == '-')
    text.erase(0, 1);
  return text;
}

std::string Chars(long double value, std::chars_format format, int precision) {
  char buffer[128];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string SignificantText(long double value, int digits, char separator) {
  if (!std::isfinite(value)) return FixedText(value, 0, separator);
  digits = std::clamp(digits, 1, 18);
  if (value == 0) return "0";
  // The exponent after rounding: 9,999996 at 6 digits is 10,0000.
  const std::string scientific = Chars(value, std::chars_format::scientific, digits - 1);
  // 0,000210748 has exponent -4, so 6 digits need 5 + 4 = 9 decimals; for 1234567 the count would
  // be -1 and is raised to 0.
  const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
  return Finish(Chars(value, std::chars_format::fixed, std::max(0, digits - 1 - exponent)), separator, true);
}

std::string FixedText(long double value, int decimals, char separator) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return Finish(Chars(value, std::chars_format::fixed, std::clamp(decimals, 0, 18)), separator, false);
}

}  // namespace shesteran
