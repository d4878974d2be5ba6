#pragma once
// The program's files are Windows-1251; its texts in memory are UTF-8. Every
// Windows-1251 byte is one character, so a cut to n bytes of an encoded text is
// a cut to n characters.

#include <string>
#include <string_view>

namespace shesteran {

// Each byte becomes its character. The one byte that Windows-1251 leaves
// undefined (0x98) becomes U+0098, so that it survives a round trip.
std::string DecodeCp1251(std::string_view bytes);

// Each character becomes its byte; a character that Windows-1251 cannot hold,
// and each byte of a malformed UTF-8 sequence, becomes "?".
std::string EncodeCp1251(std::string_view utf8);

// Stands for a malformed UTF-8 sequence.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// The characters that EncodeCp1251 turns into "?", each once, in the order
// they first appear; a malformed sequence counts as kReplacementChar.
std::u32string CharsOutsideCp1251(std::string_view utf8);

}  // namespace shesteran
