/*
 * Chooses the noun form from the written digits, without converting the number to a value, so its
 * length is not limited.
 */
#include "core/common/russian_plural.h"

#include <algorithm>

namespace shesteran {

std::string_view RussianPlural(std::string_view number, const RussianForms& forms) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (number.empty() ||
      !std::all_of(number.begin(), number.end(), [&](char c) { return digit(c) || c == ',' || c == '.' || c == '/'; }))
    return forms.many;
  const std::size_t mark = number.find_first_of(",./");
  if (mark != std::string_view::npos) {
    const std::string_view rest = number.substr(mark + 1);
    // "11,0" is a whole number written with decimals; "11,5" and "3/4" are not.
    if (number[mark] == '/' || rest.find_first_not_of('0') != std::string_view::npos) return forms.few;
    number = number.substr(0, mark);
  }
  // A text such as ",0" has nothing left before the mark and takes `many`.
  if (number.empty() || !std::all_of(number.begin(), number.end(), digit)) return forms.many;
  const int last = number.back() - '0';
  const int tens = number.size() > 1 ? number[number.size() - 2] - '0' : 0;
  // The tens digit is tested first, because 11 to 14 take `many` although 1 to 4 alone do not; 21
  // still takes `one`.
  if (tens == 1) return forms.many;
  if (last == 1) return forms.one;
  if (last >= 2 && last <= 4) return forms.few;
  return forms.many;
}

}  // namespace shesteran
