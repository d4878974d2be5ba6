/*
 * Feeds texts to the whole-number and decimal conversions and compares either the value or the
 * exception and its message. A text that can't be read gives a ConversionError, while a readable
 * whole number outside the caller's limits gives a RangeError. Decimals expect a comma unless
 * another separator is passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"

namespace shesteran {
namespace {

struct WholeCase {
  const char* text;
  std::optional<std::int32_t> value;  // nullopt: conversion error
};

TEST(WholeNumberConversion, Table) {
  // A dollar sign starts a hexadecimal number, after the minus if there is one: -$10 is -16.
  // Leading blanks are accepted, trailing ones are not. The lowest value is written as a
  // difference because 2147483648 does not fit a 32-bit int.
  const WholeCase cases[] = {
      {"120", 120},
      {"  120", 120},
      {"+5", 5},
      {"-7", -7},
      {"007", 7},
      {"$78", 120},
      {"$ff", 255},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"120 ", std::nullopt},
      {"1 2", std::nullopt},
      {"2,5", std::nullopt},
      {"abc", std::nullopt},
      {"$fg", std::nullopt},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    if (c.value) {
      EXPECT_EQ(ParseWholeNumber(c.text), *c.value);
    } else {
      try {
        ParseWholeNumber(c.text);
        ADD_FAILURE() << "no error";
      } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid integer value");
      }
    }
  }
}

// Both limits belong to the range, so 0 and 255 pass while -1 and 256 do not.
TEST(WholeNumberConversion, RangeOfTheReceivingField) {
  EXPECT_EQ(ParseWholeNumberIn("255", 0, 255), 255);
  EXPECT_EQ(ParseWholeNumberIn("0", 0, 255), 0);
  EXPECT_THROW(ParseWholeNumberIn("256", 0, 255), RangeError);
  EXPECT_THROW(ParseWholeNumberIn("-1", 0, 255), RangeError);
  try {
    ParseWholeNumberIn("70000", -32768, 32767);
    ADD_FAILURE();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "Range check error");
  }
  // A text that is no number at all is a conversion error, not a range error.
  EXPECT_THROW(ParseWholeNumberIn("x", 0, 255), ConversionError);
}

struct DecimalCase {
  std::string text;
  std::optional<long double> value;
};

TEST(DecimalConversion, Table) {
  // Digits may be missing on either side of the comma, even on both, which reads as zero; an
  // exponent needs digits of its own. Too small a value becomes zero, too large a one is an error.
  const DecimalCase cases[] = {
      {"0,5", 0.5L},
      {",5", 0.5L},
      {"5,", 5.0L},
      {",", 0.0L},
      {"12", 12.0L},
      {"  -1,25  ", -1.25L},
      {"+3", 3.0L},
      {"1E3", 1000.0L},
      {"2,5e-2", 0.025L},
      {"1e+2", 100.0L},
      {",e5", 0.0L},
      {"1E4932", 1E4932L},
      {"1E-5000", 0.0L},
      {"1E5000", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"E5", std::nullopt},
      {"1E", std::nullopt},
      {"1E+", std::nullopt},
      {"1,2,3", std::nullopt},
      {"0.5", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"5/4", std::nullopt},
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    if (c.value) {
      EXPECT_EQ(ParseDecimal(c.text), *c.value);
    } else {
      try {
        ParseDecimal(c.text);
        ADD_FAILURE() << "no error";
      } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid floating point value");
      }
    }
  }
}

TEST(DecimalConversion, IsExtendedPrecisionAndCorrectlyRounded) {
  EXPECT_EQ(ParseDecimal("0,1"), 0.1L);
  // Holds only where long double is wider than double; it would catch a conversion that goes
  // through double on the way.
  EXPECT_NE(ParseDecimal("0,1"), static_cast<long double>(0.1));
  EXPECT_EQ(ParseDecimal("2,8"), 2.8L);
}

TEST(DecimalConversion, LooksAtTheFirst63CharactersOnly) {
  const std::string ones(63, '1');
  EXPECT_EQ(ParseDecimal(ones + "garbage"), ParseDecimal(ones));
  // The 1 and 62 blanks fill the 63 characters, so the x is cut off and the blanks left at the end
  // are allowed.
  const std::string padded = "1" + std::string(62, ' ') + "x";
  EXPECT_EQ(ParseDecimal(padded), 1.0L);
  // The message still names the whole text.
  try {
    // Here the x comes first, inside the part that is read, so the conversion fails.
    ParseDecimal("x" + ones);
    ADD_FAILURE();
  } catch (const ConversionError& e) {
    EXPECT_EQ(std::string(e.what()), "'x" + ones + "' is not a valid floating point value");
  }
}

// The given separator replaces the comma instead of joining it; a text without any separator
// converts either way.
TEST(DecimalConversion, SeparatorIsAParameter) {
  EXPECT_EQ(ParseDecimal("0.5", '.'), 0.5L);
  // With any other separator a comma text no longer converts.
  EXPECT_THROW(ParseDecimal("0,2", '.'), ConversionError);
  EXPECT_EQ(ParseDecimal("3", '.'), 3.0L);
}

}  // namespace
}  // namespace shesteran
