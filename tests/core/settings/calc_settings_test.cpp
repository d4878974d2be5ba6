/*
 * Checks the values a fresh CalcSettings holds and how its setters treat input outside their
 * limits. In these cases a setter does not reject such input: it stores the nearest bound or a
 * shortened text, so a getter can return something other than what was set.
 */
#include <gtest/gtest.h>

#include "core/settings/calc_settings.h"

namespace shesteran {
namespace {

TEST(CalcSettings, Defaults) {
  const CalcSettings s;
  EXPECT_EQ(s.SumABMin(), 90);
  EXPECT_EQ(s.SumCDMin(), 100);
  EXPECT_EQ(s.SumABMax(), 120);
  EXPECT_EQ(s.SumCDMax(), 150);
  EXPECT_EQ(s.RatioABMin(), "0,2");
  EXPECT_EQ(s.RatioCDMin(), "0,2");
  EXPECT_EQ(s.RatioABMax(), "2,8");
  EXPECT_EQ(s.RatioCDMax(), "2,8");
  EXPECT_EQ(s.K1(), 20);
  EXPECT_EQ(s.K2(), 20);
  EXPECT_EQ(s.Accuracy(), "");
  EXPECT_EQ(s.SoundOption(), 1);
  EXPECT_EQ(s.SearchMode(), 0);
}

TEST(CalcSettings, SettingClamps) {
  CalcSettings s;
  s.SetSumABMin(5);
  EXPECT_EQ(s.SumABMin(), 10);
  s.SetSumABMin(600);
  EXPECT_EQ(s.SumABMin(), 500);
  s.SetSumCDMax(-7);
  EXPECT_EQ(s.SumCDMax(), 10);
  s.SetK1(300);
  EXPECT_EQ(s.K1(), 250);
  s.SetK2(9);
  EXPECT_EQ(s.K2(), 10);
  s.SetSearchMode(5);
  EXPECT_EQ(s.SearchMode(), 1);
  s.SetSoundOption(-3);
  EXPECT_EQ(s.SoundOption(), -1);
  // The argument has to stay wider than 32 bits until it is clamped: 8589934588 cut to 32 bits is
  // -4, which would end up as -1 instead of 1.
  s.SetSoundOption(2147483647LL * 4);
  EXPECT_EQ(s.SoundOption(), 1);
}

TEST(CalcSettings, MinusOneActsLikeZero) {
  CalcSettings s;
  s.SetSearchMode(-1);
  s.SetSoundOption(-1);
  EXPECT_FALSE(s.FirstWithinAccuracy());
  EXPECT_FALSE(s.Beep());
}

TEST(CalcSettings, TextsAreCutTo255Characters) {
  CalcSettings s;
  s.SetAccuracy(std::string(300, '5'));
  EXPECT_EQ(s.Accuracy().size(), 255u);
  // Characters, not bytes: a Cyrillic letter is one character.
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  s.SetRatioABMin(cyrillic);
  // Each letter takes two bytes in UTF-8, so 255 letters are 510 bytes; a cut at byte 255 would
  // split the 128th letter.
  EXPECT_EQ(s.RatioABMin().size(), 255u * 2);
}

}  // namespace
}  // namespace shesteran
