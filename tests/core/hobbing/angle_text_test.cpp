// Angle texts: the forms a setter writes, the refused ones, and the angle
// shown back in degrees, minutes and seconds.
#include <gtest/gtest.h>

#include "core/hobbing/angle_text.h"

namespace shesteran {
namespace {

TEST(ParseAngleText, ReadsEveryFormExactly) {
  struct Case {
    const char* text;
    Rational degrees;
  };
  const Rational fifteenAndHalf = Rational::Of(31, 2);
  const Case cases[] = {
      {"15°", Rational::Of(15)},
      {"15°30'", fifteenAndHalf},
      {"8°6'34\"", Rational::Of(29194, 3600)},
      {"15 30 0", fifteenAndHalf},
      {"15 30", fifteenAndHalf},
      {"15,5", fifteenAndHalf},
      {"15.5", fifteenAndHalf},
      {" 15 ° 30 ' ", fifteenAndHalf},
      {"15º30′", fifteenAndHalf},  // the ordinal sign and the prime people type
      {"8°6′34″", Rational::Of(29194, 3600)},
      {"8°6'34''", Rational::Of(29194, 3600)},  // two apostrophes for seconds
      {"0°0'36,5\"", Rational::Of(365, 36000)},
      {"15,5°", fifteenAndHalf},
  };
  for (const Case& c : cases) {
    const std::optional<Rational> angle = ParseAngleText(c.text);
    ASSERT_TRUE(angle) << c.text;
    EXPECT_EQ(angle->Reduced(), c.degrees.Reduced()) << c.text;
  }
}

TEST(ParseAngleText, RefusesWhatIsNoAngle) {
  for (const char* text : {"", " ", "abc", "15°60'", "15 60", "15 30 60", "15'30°", "15°30", "-15", "1 2 3 4", "15°°",
                           "30'", "15/2", "15°x", "1,2,3"}) {
    EXPECT_FALSE(ParseAngleText(text)) << text;
  }
  EXPECT_EQ(AngleTextMessage("15x"), "Угол не распознан: '15x' (например: 15°, 15°30', 8°6'34\", 15 30 0, 15,5).");
}

TEST(DegreesMinutesSeconds, RoundsTheSecondsToATenthAndCarries) {
  const struct {
    long double degrees;
    const char* text;
  } cases[] = {
      {15.0L, "15°0'0,0\""},
      {15.0L + 3.2L / 3600, "15°0'3,2\""},
      {8.0L + 6.0L / 60 + 34.0L / 3600, "8°6'34,0\""},
      {15.0L + 59.96L / 3600, "15°1'0,0\""},    // into the next minute
      {29.0L + 3599.96L / 3600, "30°0'0,0\""},  // and the next degree
      {14.999131465114671L, "14°59'56,9\""},
  };
  for (const auto& c : cases) EXPECT_EQ(DegreesMinutesSeconds(c.degrees), c.text) << c.text;
}

}  // namespace
}  // namespace shesteran
