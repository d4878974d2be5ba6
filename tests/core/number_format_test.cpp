/*
 * Runs FormatGeneral over a table of values and their expected texts, then once with a point in
 * place of the default comma.
 */
#include <gtest/gtest.h>

#include "core/number_format.h"

namespace shesteran {
namespace {

TEST(GeneralFormat, Table) {
  struct Case {
    long double value;
    const char* text;
  };
  // Fifteen significant digits are kept and trailing zeros dropped. 0,0001 stays plain while
  // 0,00005 becomes 5E-5, and sixteen whole digits take an exponent: 9999999999999999 rounds up to
  // 1E16.
  const Case cases[] = {
      {0.75L, "0,75"},
      {2.0L / 3.0L, "0,666666666666667"},
      {1.0L / 3.0L, "0,333333333333333"},
      {1.0L / 6.0L, "0,166666666666667"},
      {0.0001L, "0,0001"},
      {0.00005L, "5E-5"},
      {1.25E-7L, "1,25E-7"},
      {4.0L, "4"},
      {0.0L, "0"},
      {-0.5L, "-0,5"},
      {123456789012345.0L, "123456789012345"},
      {1234567890123456.0L, "1,23456789012346E15"},
      {999999999999999.0L, "999999999999999"},
      {9999999999999999.0L, "1E16"},
      {0.9999999999999999L, "1"},
      {0.6L, "0,6"},
      {1.0L / 504.0L, "0,00198412698412698"},
      {1E20L, "1E20"},
      {1E-20L, "1E-20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value), c.text) << static_cast<double>(c.value);
  }
}

TEST(GeneralFormat, SeparatorIsAParameter) { EXPECT_EQ(FormatGeneral(0.75L, '.'), "0.75"); }

}  // namespace
}  // namespace shesteran
