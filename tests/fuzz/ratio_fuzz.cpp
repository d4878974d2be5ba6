// The ratio check on any typed text, and ParseRatio on every text it passes: a
// passed text holds digits and one separator at most, with every "." turned
// into ","; a decimal then always converts, and a common fraction p/q gives
// p / q exactly or the program's own error.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "fuzz_check.h"

using namespace shesteran;
using namespace shesteran::fuzz;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the check must pass: a non-empty text of digits with at most one
// separator, a "." counting as ",".
bool ShouldPass(const std::string& typed) {
  int separators = 0;
  for (char c : typed) {
    if (c == '.' || c == ',' || c == '/') ++separators;
    else if (!IsDigit(c)) return false;
  }
  return !typed.empty() && separators <= 1;
}

void CheckTextAfterCheck(const std::string& typed, const RatioCheck& check) {
  Check(check.passed == ShouldPass(typed), "the check passes digits with at most one separator");
  Check(check.text.size() == typed.size(), "the check changes no length");
  // Up to some point every "." has become ","; after it the text is as typed.
  std::size_t i = 0;
  while (i < typed.size() && check.text[i] == (typed[i] == '.' ? ',' : typed[i])) ++i;
  Check(check.text.compare(i, std::string::npos, typed, i, std::string::npos) == 0,
        "the check only turns \".\" into \",\"");
  if (check.passed) Check(i == typed.size(), "a passed text has every \".\" turned into \",\"");
}

// p / q of a checked text, or nothing when p or q is no 32-bit whole number.
std::optional<long double> Fraction(const std::string& text, std::size_t slash, bool& zeroDenominator) {
  const std::string p = text.substr(0, slash), q = text.substr(slash + 1);
  auto whole = [](const std::string& digits) -> std::optional<long double> {
    if (digits.empty()) return std::nullopt;
    const long double value = std::strtold(digits.c_str(), nullptr);  // digits only: exact up to 2^64
    if (value > 2147483647.0L) return std::nullopt;
    return value;
  };
  const std::optional<long double> pv = whole(p), qv = whole(q);
  if (!pv || !qv) return std::nullopt;
  zeroDenominator = *qv == 0;
  return zeroDenominator ? 0 : *pv / *qv;
}

void CheckParse(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) {
    long double value = -1;
    try {
      value = ParseRatio(text);
    } catch (const ProgramError& e) {
      Fail(std::string("a checked decimal always converts, got: ") + e.what());
    }
    Check(value >= 0 && std::isfinite(value), "a checked decimal is finite and not negative");
    return;
  }
  bool zeroDenominator = false;
  const std::optional<long double> want = Fraction(text, slash, zeroDenominator);
  try {
    const long double value = ParseRatio(text);
    Check(want && !zeroDenominator && value == *want, "p/q gives p / q in extended precision");
  } catch (const FloatError& e) {
    Check(want && zeroDenominator, "only a zero denominator is a floating-point error");
    const std::string expected = text[0] == '0' && text.find_first_not_of('0') == slash
                                     ? "Invalid floating point operation"
                                     : "Floating point division by zero";
    Check(e.what() == expected, "0/0 is an invalid operation, p/0 a division by zero");
  } catch (const ConversionError&) {
    Check(!want, "only a p or q that is no whole number fails to convert");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const RatioCheck check = CheckRatioText(typed);
  CheckTextAfterCheck(typed, check);
  if (check.passed) CheckParse(check.text);
  return 0;
}
