/*
 * Fills the pattern in a single pass, so a %1 inside an inserted part is not replaced again.
 */
#include "core/common/message_text.h"

#include <vector>

namespace shesteran {

std::string FillMessage(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  const std::vector<std::string_view> filling(parts);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A character below '0' wraps to a huge number and fails the range test.
    const std::size_t number = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '0') : 0;
    if (pattern[i] == '%' && number >= 1 && number <= 9 && number <= filling.size()) {
      text += filling[number - 1];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace shesteran
