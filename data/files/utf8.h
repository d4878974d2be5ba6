#pragma once
// The few UTF-8 steps the data layer needs to go between its texts in memory
// and the single-byte characters of its files.

#include <cstddef>
#include <string>
#include <string_view>

namespace shesteran {

// Decodes the character at `pos` of a non-empty remainder and moves past it.
// A malformed sequence gives false, leaves `c` as it was and moves past its
// first byte only.
bool NextUtf8Char(std::string_view text, std::size_t& pos, char32_t& c);

// Appends a character (a code point up to U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);

}  // namespace shesteran
