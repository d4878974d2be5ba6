// The number conversions on any text: each either gives the value that the
// text's plain grammar gives or throws the program's conversion error naming
// the text, and nothing else; a converted value survives the general format.
#include <locale.h>
#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/number_format.h"
#include "fuzz_check.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";

// Reads a text against a grammar, part by part.
struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool Eat(std::string_view set) {
    if (pos == text.size() || set.find(text[pos]) == std::string_view::npos) return false;
    ++pos;
    return true;
  }
  std::size_t Many(std::string_view set) {
    std::size_t n = 0;
    while (Eat(set)) ++n;
    return n;
  }
  bool AtEnd() const { return pos == text.size(); }
};

// Blanks, a sign, then "$" and hexadecimal digits or decimal digits, and nothing else.
bool IsWholeNumber(std::string_view text) {
  Cursor c{text};
  c.Many(" ");
  c.Eat("+-");
  const bool digits = c.Eat("$") ? c.Many(kHexDigits) > 0 : c.Many(kDigits) > 0;
  return digits && c.AtEnd();
}

// Blanks, a sign, digits with a comma and more digits (digits or the comma at
// least), an exponent, blanks.
bool IsDecimal(std::string_view text) {
  Cursor c{text};
  c.Many(" ");
  c.Eat("+-");
  const std::size_t whole = c.Many(kDigits);
  if (c.Eat(",")) c.Many(kDigits);
  else if (whole == 0) return false;
  if (c.Eat("eE")) {
    c.Eat("+-");
    if (c.Many(kDigits) == 0) return false;
  }
  c.Many(" ");
  return c.AtEnd();
}

// What the general format may write: digits with a comma, or one digit 1..9,
// more digits after a comma, and an exponent.
bool IsGeneralFormat(std::string_view text) {
  Cursor c{text};
  c.Eat("-");
  if (text.find('E') == std::string_view::npos) {
    if (c.Many(kDigits) == 0) return false;
    if (c.Eat(",") && c.Many(kDigits) == 0) return false;
    return c.AtEnd();
  }
  if (!c.Eat("123456789")) return false;
  if (c.Eat(",") && c.Many(kDigits) == 0) return false;
  if (!c.Eat("E")) return false;
  c.Eat("-");
  return c.Many(kDigits) > 0 && c.AtEnd();
}

// The whole number the text spells, or nothing when it spells none that fits
// 32 bits.
std::optional<std::int32_t> ReferenceWhole(const std::string& text) {
  if (!IsWholeNumber(text)) return std::nullopt;
  const std::size_t start = text.find_first_not_of(" +-");
  const std::string digits = text.substr(start);
  const bool hex = digits[0] == '$';
  const std::uint64_t cap = std::uint64_t{1} << 32;
  std::uint64_t magnitude = 0;
  for (char c : digits.substr(hex ? 1 : 0)) {
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    magnitude = std::min(cap, magnitude * (hex ? 16 : 10) + digit);
  }
  const bool negative = text.find('-') != std::string::npos;
  if (magnitude > (negative ? cap / 2 : cap / 2 - 1)) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                            : static_cast<std::int64_t>(magnitude));
}

// The decimal the first 63 characters spell, infinite when it is too large, or
// nothing when they spell none.
std::optional<long double> ReferenceDecimal(const std::string& text) {
  std::string window = text.substr(0, 63);
  if (!IsDecimal(window)) return std::nullopt;
  std::replace(window.begin(), window.end(), ',', '.');
  const bool negative = window.find('-') != std::string::npos;
  if (window.find_first_of("0123456789") == std::string::npos) return negative ? -0.0L : 0.0L;
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtold_l(window.c_str(), nullptr, c_locale);
}

// The text as a message quotes it: whole, a NUL showing as U+FFFD.
std::string Quoted(const std::string& text) {
  std::string quoted;
  for (char c : text) quoted += c == '\0' ? std::string("\uFFFD") : std::string(1, c);
  return "'" + quoted + "'";
}

void CheckWhole(const std::string& text, std::int32_t min, std::int32_t max) {
  const std::optional<std::int32_t> want = ReferenceWhole(text);
  try {
    const std::int32_t got = ParseWholeNumber(text);
    Check(want && *want == got, "a whole number converts to the value it spells");
  } catch (const ConversionError& e) {
    Check(!want, "only a text that spells no 32-bit whole number fails");
    Check(e.what() == Quoted(text) + " is not a valid integer value", "the integer message names the text");
  }
  try {
    const std::int32_t got = ParseWholeNumberIn(text, min, max);
    Check(want && *want == got && got >= min && got <= max, "a value in range passes the range check");
  } catch (const RangeError&) {
    Check(want && (*want < min || *want > max), "only a value out of range fails the range check");
  } catch (const ConversionError&) {
    Check(!want, "the range check converts first");
  }
}

// The general format keeps 15 significant digits, positional for decimal
// exponents -3..15, and reads back as a decimal.
void CheckFormat(long double value) {
  const std::string text = FormatGeneral(value);
  Check(IsGeneralFormat(text), "the general format writes digits, a comma and an exponent");
  std::size_t digits = 0;
  for (char c : text.substr(0, text.find('E'))) digits += c >= '0' && c <= '9';
  long double back = 0;
  try {
    back = ParseDecimal(text);
  } catch (const ConversionError&) {
    Fail("a formatted value reads back: " + text);
  }
  const long double tolerance = std::fabs(value) * 1e-14L + LDBL_TRUE_MIN;
  Check(std::fabs(back - value) <= tolerance, "a formatted value reads back to 15 significant digits");
  if (const std::size_t e = text.find('E'); e != std::string::npos) {
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    Check(exponent < -4 || exponent > 14, "scientific notation only outside the positional exponents");
  } else {
    Check(back == 0 || (std::fabs(back) >= 1e-4L && std::fabs(back) < 1e15L), "positional only for exponents -3..15");
    // Leading zeros of a positional value below 1 are no significant digits.
    std::size_t zeros = 0;
    for (char c : text) {
      if (c == '-' || c == ',') continue;
      if (c != '0') break;
      ++zeros;
    }
    digits -= std::min(digits, zeros);
  }
  Check(digits <= 15, "at most 15 significant digits");
}

void CheckDecimal(const std::string& text) {
  const std::optional<long double> want = ReferenceDecimal(text);
  long double value;
  try {
    value = ParseDecimal(text);
  } catch (const ConversionError& e) {
    Check(!want || std::isinf(*want), "only a text that spells no decimal in range fails");
    Check(e.what() == Quoted(text) + " is not a valid floating point value", "the decimal message names the text");
    return;
  }
  Check(want && !std::isinf(*want), "a text that converts spells a decimal in range");
  Check(value == *want, "a decimal converts to the value it spells");
  CheckFormat(value);
}

// Ten bytes as an extended value of any magnitude, or nothing past the range.
std::optional<long double> ValueOf(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return std::nullopt;
  std::uint64_t mantissa = 0;
  std::memcpy(&mantissa, data, 8);
  const int exponent = (data[8] | (data[9] & 0x7F) << 8) % 32830 - 16445;
  const long double value = std::ldexp(static_cast<long double>(mantissa), exponent - 63);
  if (!std::isfinite(value)) return std::nullopt;
  return data[9] & 0x80 ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::int32_t min = size > 0 ? static_cast<std::int8_t>(data[0]) * 4 : 0;
  CheckWhole(text, min, min + (size > 1 ? data[1] : 255));
  CheckDecimal(text);
  if (const std::optional<long double> value = ValueOf(data, size)) CheckFormat(*value);
  return 0;
}
