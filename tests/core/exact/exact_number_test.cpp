// The numbers of a job read exactly, and the ratio text handed to the calculation.
#include <gtest/gtest.h>

#include <random>

#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"

namespace shesteran {
namespace {

TEST(ParseExactNumber, ReadsDecimalAndCommonFractions) {
  struct Case {
    const char* text;
    std::uint64_t p, q;
  };
  const Case cases[] = {{"1,25", 5, 4}, {"1.25", 5, 4}, {" 6 ", 6, 1},   {",5", 1, 2},   {"5,", 5, 1},
                        {"7/8", 7, 8},  {"0", 0, 1},    {"0,000", 0, 1}, {"11,5", 23, 2}};
  for (const Case& c : cases) {
    const std::optional<Rational> value = ParseExactNumber(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(*value, Rational::Of(c.p, c.q)) << c.text;
  }
  for (const char* bad : {"", " ", ",", "/", "5/", "/5", "1/0", "-1", "+1", "1e3", "1,2,3", "1,5/2", "a", "1 2"})
    EXPECT_FALSE(ParseExactNumber(bad)) << bad;
}

Rational TenTo(int exponent) {
  Rational power = Rational::Of(1);
  for (int k = 0; k < exponent; ++k) power = power * Rational::Of(10);
  return power;
}

// Like every text the program keeps, a number is read up to its 255th
// character: what follows cannot change it, however long it is.
TEST(ParseExactNumber, ReadsTheFirst255CharactersOnly) {
  const std::string nines(254, '9');
  struct Case {
    std::string text;
    std::optional<Rational> value;
  };
  const Case cases[] = {
      {nines, TenTo(254) - Rational::Of(1)},  // carries across every group of digits
      {nines + "99", TenTo(255) - Rational::Of(1)},
      {nines + "/7", std::nullopt},  // the denominator is cut away
      {"1," + std::string(252, '0') + "1", Rational::Of(1) + Rational::Of(1) / TenTo(253)},
      {"1," + std::string(300, '0') + "1", Rational::Of(1)},
      {std::string(255, ' ') + "5", std::nullopt},
      {"1234567890123456789", Rational::Of(1234567890123456789)},
      {"0,1234567890123456789", Rational::Of(1234567890123456789) / TenTo(19)},
  };
  for (const Case& c : cases) {
    const std::optional<Rational> value = ParseExactNumber(c.text);
    EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text.size() << " characters";
    if (value && c.value) {
      EXPECT_TRUE(*value == *c.value) << c.text.size() << " characters";
    }
  }
}

TEST(RatioTextOf, CommonFractionWhileItFitsTheWholeNumberConversion) {
  EXPECT_EQ(RatioTextOf(Rational::Of(10, 48)), "5/24");
  EXPECT_EQ(RatioTextOf(Rational::Of(2147483647, 2)), "2147483647/2");
  // One more and the numerator no longer fits: the decimal text instead.
  const Rational over = Rational::Of(2147483648, 3);
  const std::string text = RatioTextOf(over);
  EXPECT_EQ(text, "715827882,66666666667");
  EXPECT_EQ(ParseDecimal(text), NearestExtended(over));
}

TEST(DecimalRatioText, TheExactRatioRoundedSoThatItConvertsToTheNearestExtendedValue) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 5000; ++i) {
    // Ratios from about 1E-27 to 1E27, whose positional texts fit the conversion.
    const int scale = static_cast<int>(random() % 31) - 15;
    Rational ratio = Rational::Of(random() >> (24 + random() % 40) | 1, random() >> (24 + random() % 40) | 1);
    const Rational ten = Rational::Of(scale < 0 ? 1 : 10, scale < 0 ? 10 : 1);
    for (int k = 0; k < std::abs(scale); ++k) ratio = ratio * ten;
    const std::string text = DecimalRatioText(ratio);
    ASSERT_TRUE(CheckRatioText(text).passed) << text;
    ASSERT_EQ(ParseRatio(text), NearestExtended(ratio)) << text << " seed 11 case " << i;
    const std::string digits = text.substr(text.find_first_not_of("0,"));
    EXPECT_GE(digits.size() - (digits.find(',') != std::string::npos), 20u) << text;
  }
  EXPECT_EQ(DecimalRatioText(Rational::Of(1, 3)), "0,33333333333333333333");
  EXPECT_EQ(DecimalRatioText(Rational::Of(2, 3)), "0,66666666666666666667");
  EXPECT_EQ(DecimalRatioText(Rational::Of(999999999999999999, 1000000000000000000) * Rational::Of(99, 1)),
            "98,999999999999999901");
  // Beyond the 63 characters the conversion reads, no text can carry the value.
  Rational tiny = Rational::Of(1);
  for (int k = 0; k < 50; ++k) tiny = tiny / Rational::Of(10);
  EXPECT_THROW(DecimalRatioText(tiny), InputError);
  EXPECT_THROW(DecimalRatioText(tiny * Rational::Of(0)), InputError);
}

}  // namespace
}  // namespace shesteran
