/*
 * Turns typed text into a 32-bit integer or an extended-precision value. Both parsers move a
 * position through the text by hand and fail if characters they examine are left over. The integer
 * parser accumulates the value itself, while the decimal parser only checks the syntax and
 * rebuilds the number with a point for strtold. Errors quote the whole original text, not just the
 * part that was examined.
 */
#include "core/numbers/number_conversion.h"

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/errors.h"

namespace shesteran {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The failed text as the message quotes it. A NUL character (a file line may
// hold one) would end the message where it stands, so it shows as U+FFFD.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\0') quoted += "\xEF\xBF\xBD";
    else quoted += c;
  }
  return quoted + "'";
}

[[noreturn]] void FailInteger(std::string_view text) {
  throw ConversionError(Quoted(text) + " is not a valid integer value");
}

[[noreturn]] void FailFloat(std::string_view text) {
  throw ConversionError(Quoted(text) + " is not a valid floating point value");
}

// strtold in the "C" locale, so that the process locale cannot change the result.
long double StrToLongDoubleC(const std::string& text, bool& overflow) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // strtold leaves errno alone on success, so an old ERANGE would otherwise be taken for this
  // call's.
  errno = 0;
  long double value = strtold_l(text.c_str(), nullptr, c_locale);
  // Underflow may set ERANGE too; the infinity test lets its zero or tiny result through.
  overflow = errno == ERANGE && std::isinf(value);
  return value;
}

}  // namespace

std::int32_t ParseWholeNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  // Catches an empty text, blanks alone, a bare sign and a bare "$".
  if (pos == text.size()) FailInteger(text);

  // The magnitude may reach 2^31 for the most negative value.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    int digit = base == 16 ? HexValue(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
    if (digit < 0) FailInteger(text);
    magnitude = magnitude * base + digit;
    // Testing after every digit keeps the magnitude at 2^31 or less before the next
    // multiplication, so 64 bits suffice however long the text is.
    if (magnitude > kLimit) FailInteger(text);
  }
  // "-2147483648" passes, "2147483648" does not.
  if (!negative && magnitude == kLimit) FailInteger(text);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t ParseWholeNumberIn(std::string_view text, std::int32_t min, std::int32_t max) {
  std::int32_t value = ParseWholeNumber(text);
  if (value < min || value > max) throw RangeError();
  return value;
}

long double ParseDecimal(std::string_view text, char separator) {
  const std::string_view window = text.substr(0, 63);
  std::size_t pos = 0;
  // Reads past the end give NUL, which matches no digit, sign or blank, so the scans below stop
  // without bounds checks of their own.
  auto at = [&](std::size_t i) { return i < window.size() ? window[i] : '\0'; };
  auto digits = [&] {
    std::size_t from = pos;
    while (IsDigit(at(pos))) ++pos;
    return std::string(window.substr(from, pos - from));
  };

  while (at(pos) == ' ') ++pos;
  std::string sign;
  if (at(pos) == '+' || at(pos) == '-') sign = window[pos++];
  const std::string whole = digits();
  std::string fraction;
  bool hasSeparator = false;
  if (pos < window.size() && window[pos] == separator) {
    ++pos;
    hasSeparator = true;
    fraction = digits();
  }
  // ",5" and "5," pass, "E5" fails.
  if (whole.empty() && !hasSeparator) FailFloat(text);

  std::string exponent;
  if (at(pos) == 'E' || at(pos) == 'e') {
    ++pos;
    exponent = "e";
    if (at(pos) == '+' || at(pos) == '-') exponent += window[pos++];
    const std::string exponentDigits = digits();
    if (exponentDigits.empty()) FailFloat(text);
    exponent += exponentDigits;
  }
  while (at(pos) == ' ') ++pos;
  if (pos != window.size()) FailFloat(text);

  // Both sides of the point are filled in: ",5e3" becomes "0.5e3" and "-7" becomes "-7.0".
  const std::string normal =
      sign + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction) + exponent;
  bool overflow = false;
  long double value = StrToLongDoubleC(normal, overflow);
  if (overflow) FailFloat(text);
  return value;
}

}  // namespace shesteran
