/*
 * Collects the characters a gear set would lose in its file, working from the same lines that
 * SaveGearSet writes, and words the question that names them.
 */
#include "data/gear_set/unkept_chars.h"

#include <cstdio>

#include "core/common/text_limit.h"
#include "data/files/cp1251.h"
#include "data/files/utf8.h"

namespace shesteran {
namespace {

constexpr std::size_t kCharsNamed = 10;

// «ü» (U+00FC): the code point tells apart what looks alike or shows nothing.
std::string CharName(char32_t c) {
  std::string name = "«";
  AppendUtf8(name, c);
  // The longest code, U+10FFFF, takes 14 bytes here with the two-byte » and the final NUL.
  char code[16];
  std::snprintf(code, sizeof code, "» (U+%04X)", static_cast<unsigned>(c));
  return name + code;
}

}  // namespace

std::u32string CharsGearSetFileCannotKeep(const GearSet& set) {
  std::u32string unkept;
  for (const std::string& line : GearSetFileLines(set)) {
    // The cut comes first, so a character beyond the saved part raises no question.
    for (const char32_t c : CharsOutsideCp1251(CutText(line)))
      if (unkept.find(c) == std::u32string::npos) unkept += c;
  }
  return unkept;
}

std::string UnkeptCharsQuestion(const std::u32string& chars) {
  std::string named;
  for (std::size_t i = 0; i < chars.size() && i < kCharsNamed; ++i) named += (i == 0 ? "" : ", ") + CharName(chars[i]);
  // Of 12 characters ten are named, and the second value is 12 - 10 = 2.
  if (chars.size() > kCharsNamed)
    return FillMessage(kUnkeptCharsAndMorePattern, {named, std::to_string(chars.size() - kCharsNamed)});
  return FillMessage(kUnkeptCharsPattern, {named});
}

}  // namespace shesteran
