/*
 * Shortens UTF-8 text without splitting a character.
 */
#include "core/common/text_limit.h"

namespace shesteran {

std::string CutText(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted.
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (!continuation && characters++ == limit) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

}  // namespace shesteran
