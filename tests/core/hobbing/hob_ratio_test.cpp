// The three guitars' ratios: exact index and feed fractions, the correctly
// rounded differential, and the refused constants and job values.
#include <gtest/gtest.h>

#include <functional>

#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/hobbing/angle_text.h"
#include "core/hobbing/hob_ratio.h"
#include "core/numbers/number_conversion.h"

namespace shesteran {
namespace {

// The ratio is constant · starts / teeth in lowest terms: 24 · 1 / 57 = 8/19 and 7/2 · 3 / 100 =
// 21/200. A whole ratio keeps its denominator, as in 1/1.
TEST(IndexRatio, IsExact) {
  const struct {
    const char* constant;
    const char* starts;
    const char* teeth;
    const char* text;
  } cases[] = {
      {"24", "1", "57", "8/19"},
      {"48", "2", "161", "96/161"},
      {"24", "1", "24", "1/1"},
      {"7/2", "3", "100", "21/200"},
  };
  for (const auto& c : cases) {
    const HobRatio ratio = IndexRatio(IndexConstant(c.constant), HobStarts(c.starts), c.teeth);
    EXPECT_EQ(ratio.text, c.text) << c.teeth;
    EXPECT_EQ(ratio.exactText, c.text);
  }
}

// The ratio is constant · feed, so 1/2 · 1,5 = 3/4. A constant with π above the line keeps the
// sign in the exact text, while the plain text is a decimal that converts to the nearest extended
// value. With π below the line the exact text is a decimal as well.
TEST(FeedRatio, IsExactAndKeepsTheConstantsPi) {
  EXPECT_EQ(FeedRatio(FeedConstant("1/2"), "1,5").text, "3/4");
  EXPECT_EQ(FeedRatio(FeedConstant("0,4"), "2").text, "4/5");
  const HobRatio withPi = FeedRatio(FeedConstant("π/4"), "2");
  EXPECT_EQ(withPi.exactText, "π·1/2");
  EXPECT_EQ(ParseDecimal(withPi.text), NearestExtended(Rational::Of(1, 2) * PiFraction()));
  const HobRatio overPi = FeedRatio(FeedConstant("2/π"), "1");
  EXPECT_EQ(overPi.exactText, "0,6366197723675813430755351");
}

// 25/π · sin 15° / (3 · 1) worked out with a separate multiple-precision
// calculation to 40 digits.
constexpr const char* kFifteenDegrees = "0,6865388399065064023505592807705968116900";

// The three spellings of π must give one result. The reference digits …5592807 round to …5593 at
// the 25th digit, and the text must lead to the same extended value as the full reference.
TEST(DifferentialRatio, IsCorrectlyRoundedTo25DigitsAndToTheExtendedValue) {
  for (const char* constant : {"25/π", "25/pi", "25 / PI"}) {
    const HobRatio ratio =
        DifferentialRatio(DifferentialConstant(constant), HelixAngle("15°"), NormalModule("3"), HobStarts("1"));
    EXPECT_EQ(ratio.exactText, "0,6865388399065064023505593") << constant;
    const long double nearest = NearestExtended(*ParseExactNumber(kFifteenDegrees));
    EXPECT_EQ(ratio.value, nearest);
    EXPECT_EQ(ParseDecimal(ratio.text), nearest);  // through the calculation's own conversion
    // The leading "0," takes two characters, which leaves at least twenty digits in the text.
    EXPECT_GE(ratio.text.size(), 22u);
  }
  // The passport's rounded 7,95775 is a plain decimal, not 25/π.
  const HobRatio printed =
      DifferentialRatio(DifferentialConstant("7,95775"), HelixAngle("15°"), NormalModule("3"), HobStarts("1"));
  // 25/π is 7,957747…, slightly below 7,95775, so the ratio departs from 0,6865388 in the sixth
  // decimal. Reading the plain decimal as 25/π would hide that.
  EXPECT_EQ(printed.exactText.substr(0, 9), "0,6865390");
}

// The exact text is rounded at its end, so only its first 20 characters are compared with the
// longer reference. The conversion of the ratio text is then checked against the whole reference.
TEST(DifferentialRatio, ConvertsToTheNearestExtendedValue) {
  // Each worked out with a separate multiple-precision calculation.
  const struct {
    const char* constant;
    const char* angle;
    const char* module;
    const char* starts;
    const char* value;
  } cases[] = {
      {"7,95775", "8°6'34\"", "2,5", "2", "0,224511081164094582298980169373006421061269685"},
      {"25/pi", "45", "1", "1", "5,62697697598191293471999494379212864165358844"},
      {"10π", "15 30", "7", "1", "1,19936302720674019738070779931466691732701799"},
  };
  for (const auto& c : cases) {
    const HobRatio ratio = DifferentialRatio(DifferentialConstant(c.constant), HelixAngle(c.angle),
                                             NormalModule(c.module), HobStarts(c.starts));
    const std::string value(c.value);
    EXPECT_EQ(ratio.exactText.substr(0, 20), value.substr(0, 20)) << c.angle;
    EXPECT_EQ(ParseDecimal(ratio.text), NearestExtended(*ParseExactNumber(value))) << c.angle;
  }
}

// 24 · 1/2 / (2 · 1) = 6, which the extended type holds exactly, so equality needs no tolerance.
TEST(DifferentialRatio, ARationalSineGivesTheExactValue) {
  const HobRatio ratio =
      DifferentialRatio(DifferentialConstant("24"), HelixAngle("30°"), NormalModule("2"), HobStarts("1"));
  EXPECT_EQ(ratio.value, 6.0L);
  EXPECT_EQ(ParseDecimal(ratio.text), 6.0L);
}

TEST(HobbingChecks, RefuseWithTheirMessages) {
  // A check that throws nothing yields "accepted", which then shows up as a mismatch with the
  // expected message. An exception of another type is not caught here and fails the test.
  const auto message = [](auto&& check) -> std::string {
    try {
      check();
    } catch (const InputError& e) {
      return e.what();
    }
    return "accepted";
  };
  const HobConstant c24 = IndexConstant("24");
  const Rational one = Rational::Of(1);
  // The helix angle must lie strictly between 0° and 90°, so both ends are refused. π is allowed
  // in the differential and feed constants but not in the index constant. Teeth and starts must be
  // whole and positive.
  const struct {
    std::function<void()> check;
    std::string expected;
  } cases[] = {
      {[&] { IndexRatio(c24, one, "0"); }, kTeethMessage},
      {[&] { IndexRatio(c24, one, "57,5"); }, kTeethMessage},
      {[&] { IndexRatio(c24, one, "z"); }, kTeethMessage},
      {[] { HelixAngle("90°"); }, kHelixRangeMessage},
      {[] { HelixAngle("95"); }, kHelixRangeMessage},
      {[] { HelixAngle("0°0'0\""); }, kHelixRangeMessage},
      {[] { HelixAngle("15x"); }, AngleTextMessage("15x")},
      {[] { IndexConstant("25/π"); }, kIndexConstantMessage},
      {[] { IndexConstant("0"); }, kIndexConstantMessage},
      {[] { DifferentialConstant("abc"); }, kDifferentialConstantMessage},
      {[] { DifferentialConstant("ππ"); }, kDifferentialConstantMessage},
      {[] { DifferentialConstant("0/π"); }, kDifferentialConstantMessage},
      {[] { FeedConstant("1/2/π"); }, kFeedConstantMessage},
      {[&] { FeedRatio(FeedConstant("1"), "0"); }, kFeedMessage},
      {[] { HobStarts("1,5"); }, kHobStartsMessage},
      {[] { HobStarts("0"); }, kHobStartsMessage},
      {[] { NormalModule("0"); }, kNormalModuleMessage},
      {[] { FaceWidth("-1"); }, kFaceWidthMessage},
  };
  for (const auto& c : cases) EXPECT_EQ(message(c.check), c.expected);
}

// A constant's value is factor · π^piPower: 25/π is 25 with power -1, and π/4 is 1/4 with power 1.
// Both factors are reduced before comparing, so 48/2 and 24 count as equal whatever form the
// parser keeps.
TEST(HobConstant, ReadsNumbersFractionsAndPi) {
  const struct {
    const char* text;
    Rational factor;
    int piPower;
  } cases[] = {
      {"24", Rational::Of(24), 0},    {"7,95775", Rational::Of(795775, 100000), 0},
      {"25/π", Rational::Of(25), -1}, {"25/pi", Rational::Of(25), -1},
      {"2π", Rational::Of(2), 1},     {"2·π", Rational::Of(2), 1},
      {"2*pi", Rational::Of(2), 1},   {"π", Rational::Of(1), 1},
      {"π/4", Rational::Of(1, 4), 1}, {"π·3", Rational::Of(3), 1},
      {"48/2", Rational::Of(24), 0},
  };
  for (const auto& c : cases) {
    const std::optional<HobConstant> constant = ParseHobConstant(c.text);
    ASSERT_TRUE(constant) << c.text;
    EXPECT_EQ(constant->factor.Reduced(), c.factor.Reduced()) << c.text;
    EXPECT_EQ(constant->piPower, c.piPower) << c.text;
  }
}

}  // namespace
}  // namespace shesteran
