#pragma once
// The program keeps texts of at most 255 characters (they are single-byte
// Windows-1251 texts in its files). Texts are held as UTF-8 in memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace shesteran {

inline constexpr std::size_t kMaxTextLength = 255;

// The first `limit` characters (code points) of a UTF-8 text.
std::string CutText(std::string_view text, std::size_t limit = kMaxTextLength);

}  // namespace shesteran
