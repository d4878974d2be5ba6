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

}  // namespace
}  // namespace shesteran
