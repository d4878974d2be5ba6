#include "data/files/cp1251.h"

#include <gtest/gtest.h>

namespace shesteran {
namespace {

TEST(Cp1251, RussianTextsTakeOneBytePerLetter) {
  EXPECT_EQ(EncodeCp1251("Шестеран 1К62 ёЁ"),
            "\xD8\xE5\xF1\xF2\xE5\xF0\xE0\xED 1\xCA"
            "62 \xB8\xA8");
  EXPECT_EQ(DecodeCp1251("\xD8\xE5\xF1\xF2\xE5\xF0\xE0\xED"), "Шестеран");
  EXPECT_EQ(EncodeCp1251("№ «а»—€"), "\xB9 \xAB\xE0\xBB\x97\x88");
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), all);
}

TEST(Cp1251, WhatItCannotHoldBecomesAQuestionMark) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"ü", "?"},               // Latin letter outside the code page
      {"a中b", "a?b"},          // three-byte character
      {"😀", "?"},               // four-byte character
      {"x\xFFy", "x?y"},        // not UTF-8 at all
      {"\xD0", "?"},            // sequence cut short
      {"\xC0\xAF", "??"},       // overlong form of "/"
      {"\xED\xA0\x80", "???"},  // surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeCp1251(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp1251, NamesWhatItCannotHoldOnceEach) {
  const struct {
    const char* utf8;
    std::u32string outside;
  } cases[] = {
      {"Токарный 1К62 № «а»—€ \xC2\x98", U""},  // all in the code page, U+0098 included
      {"Drehbank Müller", U"ü"},
      {"Straße, Müller, Maße ü", U"ßü"},  // in the order they first appear
      {"a中b😀中", U"中😀"},
      {"?", U""},                 // a question mark is no loss
      {"x\xFFy\xD0", U"\uFFFD"},  // malformed sequences, once
  };
  for (const auto& c : cases) EXPECT_EQ(CharsOutsideCp1251(c.utf8), c.outside) << c.utf8;
}

}  // namespace
}  // namespace shesteran
