/*
 * Turns a search result into the texts of the six result fields; the check for a found train comes
 * before the ratio is computed, so B, and D for two pairs, are nonzero when they divide.
 */
#include "core/search/search_result.h"

#include <cmath>

#include "core/numbers/number_format.h"

namespace shesteran {
long double RatioObtained(const SearchResult& r, Method method) {
  const long double a = r.a, b = r.b;
  if (method == Method::SinglePair) return a / b;
  // The long double operands keep each step fractional: 40, 80, 60, 30 give 0.5, then 30, then 1.
  return a / b * r.c / r.d;
}

ResultTexts ResultTextsOf(const SearchResult& result, Method method) {
  const bool single = method == Method::SinglePair;
  if (!result.Found(method)) {
    return {"-", "-", single ? kNoneText : "-", single ? kNoneText : "-", kNoGearsText, "-"};
  }
  const long double ratio = RatioObtained(result, method);
  long double error = std::fabs(ratio - result.target);
  if (error < 1E-15L) error = 0;
  return {std::to_string(result.a),
          std::to_string(result.b),
          single ? kNoneText : std::to_string(result.c),
          single ? kNoneText : std::to_string(result.d),
          FormatGeneral(ratio),
          FormatGeneral(error)};
}

ResultTexts ClearedResultTexts() { return {"-", "-", "-", "-", "-", "-"}; }

}  // namespace shesteran
