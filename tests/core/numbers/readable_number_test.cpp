/*
 * Pins how SignificantText and FixedText round and write a long double, with a decimal comma
 * unless another separator is given.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/numbers/readable_number.h"

namespace shesteran {
namespace {

TEST(ReadableNumber, SignificantDigitsWithoutExponent) {
  struct Case {
    long double value;
    int digits;
    const char* text;
  };
  // Trailing zeros go, so 9.9999996 at six digits rounds to 10,0000 and shows "10"; whole digits
  // beyond the six stay, as in "123456789".
  const Case cases[] = {
      {2.10748211224936E-4L, 6, "0,000210748"},
      {0.523809523809524L, 6, "0,52381"},
      {6.0L, 6, "6"},
      {1.25L, 6, "1,25"},
      {9.9999996L, 6, "10"},
      {123456789.4L, 6, "123456789"},
      {-0.00196078431372549L, 6, "-0,00196078"},
      {2.30258509299405E-19L, 6, "0,000000000000000000230259"},
      {0.0L, 6, "0"},
      {-0.0L, 6, "0"},
      {0.349872122762148L, 6, "0,349872"},
  };
  for (const Case& c : cases) EXPECT_EQ(SignificantText(c.value, c.digits), c.text) << c.text;
}

TEST(ReadableNumber, FixedDecimals) {
  EXPECT_EQ(FixedText(12.34L, 1), "12,3");
  EXPECT_EQ(FixedText(-19607.8431372549L, 1), "-19607,8");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FixedText(-0.04L, 1), "0,0");
  EXPECT_EQ(FixedText(0.0L, 1), "0,0");
  EXPECT_EQ(FixedText(666666.66666L, 1), "666666,7");
  // An exact tie goes to the even digit.
  EXPECT_EQ(FixedText(2.5L, 0), "2");
  EXPECT_EQ(FixedText(1.5L, 1, '.'), "1.5");
  EXPECT_EQ(FixedText(std::numeric_limits<long double>::infinity(), 1), "inf");
}

}  // namespace
}  // namespace shesteran
