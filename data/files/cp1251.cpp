/*
 * Converts between Windows-1251 and UTF-8 and lists the characters that encoding would lose.
 * AppendUtf8 and NextUtf8Char do the UTF-8 side, the table here the other. ByteOfChar reports a
 * character without a byte as nullopt, which EncodeCp1251 turns into "?" and CharsOutsideCp1251
 * collects, so the two agree on what is lost.
 */
#include "data/files/cp1251.h"

#include <array>
#include <optional>

#include "data/files/utf8.h"

namespace shesteran {
namespace {

// The characters of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char32_t CharOfByte(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kUpperHalf[byte - 0x80];
  return 0x0410 + (byte - 0xC0);
}

std::optional<char> ByteOfChar(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // U+0430 gives 0xC0 + 0x20 = 0xE0.
  if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string DecodeCp1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(byte)));
  return out;
}

std::string EncodeCp1251(std::string_view utf8) {
  std::string out;
  // Enough for the whole result: each step consumes at least one byte and adds exactly one.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t c = 0;
    out += NextUtf8Char(utf8, pos, c) ? ByteOfChar(c).value_or('?') : '?';
  }
  return out;
}

std::u32string CharsOutsideCp1251(std::string_view utf8) {
  std::u32string outside;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t c = 0;
    // A malformed byte and a real U+FFFD in the text share one entry. The test below is for a
    // byte's presence, not its value, so U+0000 and a literal "?" are not listed.
    if (!NextUtf8Char(utf8, pos, c)) c = kReplacementChar;
    else if (ByteOfChar(c)) continue;
    if (outside.find(c) == std::u32string::npos) outside += c;
  }
  return outside;
}

}  // namespace shesteran
