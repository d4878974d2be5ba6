#include "core/numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace shesteran {
namespace {

constexpr int kPrecision = 15;

// The value's significant digits rounded to 15 (a sixteenth digit of 5 or more
// rounds up), trailing zeros dropped, and X with value = 0.digits * 10^X.
struct Decimal {
  std::string digits;
  int exponent;
};

// Enough significant digits to print the binary value exactly: value is
// m * 2^e with a 64-bit m, so its decimal expansion has at most the digits of
// m * 5^-e (e < 0) or of m * 2^e (e >= 0).
int ExactDigits(long double magnitude) {
  int e = 0;
  std::frexp(magnitude, &e);
  const int binaryExponent = e - 64;
  const long double digitsPerStep = binaryExponent < 0 ? 0.69897000433601880479L : 0.30102999566398119521L;
  return 21 + static_cast<int>(std::ceil(std::abs(binaryExponent) * digitsPerStep));
}

Decimal RoundToPrecision(long double magnitude) {
  // Rounding once from the exact expansion: a text printed with fewer digits
  // has been rounded already and could carry into the sixteenth digit.
  const int precision = ExactDigits(magnitude);
  std::vector<char> buffer(static_cast<std::size_t>(precision) + 16);
  // The digits printf's "%.*Le" gives, but with a point whatever the C
  // library's locale: a separator of two bytes there shifted every digit.
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                  std::chars_format::scientific, precision - 1)
                        .ptr;
  // "d.ddd…e±x": the leading digit, then the first fifteen after the point.
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  std::string digits = text[0] + std::string(text.substr(2, kPrecision));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + 2, end, exponent);
  exponent = (text[e + 1] == '-' ? -exponent : exponent) + 1;

  const bool roundUp = digits[kPrecision] >= '5';
  digits.resize(kPrecision);
  if (roundUp) {
    int i = kPrecision - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

std::string Positional(const Decimal& d, char separator) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    std::string text{'0', separator};
    text.append(-d.exponent, '0');
    return text + d.digits;
  }
  if (count <= d.exponent) return d.digits + std::string(d.exponent - count, '0');
  return d.digits.substr(0, d.exponent) + separator + d.digits.substr(d.exponent);
}

std::string Scientific(const Decimal& d, char separator) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += separator + d.digits.substr(1);
  return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatGeneral(long double value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const std::string sign = value < 0 ? "-" : "";
  const Decimal d = RoundToPrecision(std::fabs(value));
  if (d.exponent >= -3 && d.exponent <= kPrecision) return sign + Positional(d, separator);
  return sign + Scientific(d, separator);
}

}  // namespace shesteran
