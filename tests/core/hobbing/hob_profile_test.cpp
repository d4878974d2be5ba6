// The machine profile: which index constant serves a gear, which hands need
// an idler, and the ranges' text.
#include <gtest/gtest.h>

#include "core/hobbing/hob_profile.h"

namespace shesteran {
namespace {

// A range's upper bound is inclusive: 161 teeth still take 24, and 162 fall through to the open
// range marked by a dash.
TEST(HobProfile, TheRangeOfAGearAndTheIdler) {
  HobProfile profile = DefaultHobProfile();
  profile.index = *ParseIndexRanges("161 24 e/f = 54/54\n- 48 e/f = 36/72");
  EXPECT_EQ(IndexRangeFor(profile, 161)->constant, "24");
  EXPECT_EQ(IndexRangeFor(profile, 161)->fixedGears, "e/f = 54/54");
  EXPECT_EQ(IndexRangeFor(profile, 162)->constant, "48");
  profile.index = *ParseIndexRanges("100 24");
  // Without an open range, teeth above the last bound get no constant.
  EXPECT_FALSE(IndexRangeFor(profile, 101));

  EXPECT_TRUE(NeedsIdler(profile, Hand::Right, Hand::Right));
  EXPECT_FALSE(NeedsIdler(profile, Hand::Right, Hand::Left));
  profile.idler = IdlerRule::OppositeHands;
  EXPECT_FALSE(NeedsIdler(profile, Hand::Left, Hand::Left));
  EXPECT_TRUE(NeedsIdler(profile, Hand::Left, Hand::Right));
}

TEST(HobProfile, RangesTextReadsBackAndRefusesDisorder) {
  const std::string text = "60 12\n161 24 e/f = 54/54\n- 48 36/72";
  EXPECT_EQ(IndexRangesText(*ParseIndexRanges(text)), text);
  // Bounds must be positive and ascending, each with a constant, and an open range may stand only
  // once and last.
  for (const char* bad : {"", "161", "161 24\n100 24", "- 24\n200 48", "- 24\n- 48", "0 24", "x 24"})
    EXPECT_FALSE(ParseIndexRanges(bad)) << bad;
}

}  // namespace
}  // namespace shesteran
