/*
 * Checks the typed ratio and converts it, choosing between a fraction and a decimal by the
 * presence of a slash.
 */
#include "core/numbers/ratio_input.h"

#include <string_view>

#include "core/errors.h"

namespace shesteran {

RatioCheck CheckRatioText(std::string text) {
  if (text.empty()) return {false, text};
  bool separatorSeen = false;
  for (char& c : text) {
    // Replaced before the separator test, so "1.2.3" fails at its second point and comes back as
    // "1,2,3".
    if (c == '.') c = ',';
    if (c == ',' || c == '/') {
      if (separatorSeen) return {false, text};
      separatorSeen = true;
    } else if (c < '0' || c > '9') {
      return {false, text};
    }
  }
  return {true, text};
}

long double ParseRatio(const std::string& text, char separator) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return ParseDecimal(text, separator);

  const std::string_view all(text);
  // Held as long double, so 3/4 gives 0.75 rather than an integer quotient; 32-bit values convert
  // exactly.
  const long double p = ParseWholeNumber(all.substr(0, slash));
  const long double q = ParseWholeNumber(all.substr(slash + 1));
  if (q == 0) {
    throw FloatError(p == 0 ? "Invalid floating point operation" : "Floating point division by zero");
  }
  return p / q;
}

}  // namespace shesteran
