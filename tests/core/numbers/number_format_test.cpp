#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/numbers/number_format.h"
#include "core/search/search_result.h"

namespace shesteran {
namespace {

TEST(GeneralFormat, Table) {
  struct Case {
    long double value;
    const char* text;
  };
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
      // Exact ties: a sixteenth digit 5 and nothing after it rounds up.
      {1234567890123455.0L, "1,23456789012346E15"},
      {1000000000000005.0L, "1,00000000000001E15"},
      {123456789012345.5L, "123456789012346"},
      {999999999999999.5L, "1E15"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value), c.text) << static_cast<double>(c.value);
  }
}

// Values whose digits 16 onwards are 4999… : rounding a printed, already
// rounded text would show the fifteenth digit one too high.
TEST(GeneralFormat, RoundsOnceFromTheExactValue) {
  SearchResult first{45, 96, 110, 106, 716502044.0L / 1702487258.0L};
  EXPECT_EQ(ResultTextsOf(first, Method::TwoPair).error, "0,0655826401570891");
  SearchResult second{161, 232, 43, 10, 418061025.0L / 1567904454.0L};
  EXPECT_EQ(ResultTextsOf(second, Method::TwoPair).error, "2,71741492498001");
}

TEST(GeneralFormat, SeparatorIsAParameter) { EXPECT_EQ(FormatGeneral(0.75L, '.'), "0.75"); }

// The exact decimal digits of m * 2^e by schoolbook arithmetic on a digit
// string, independent of the C library; returns the digits and the decimal
// exponent X with value = 0.digits * 10^X.
std::pair<std::string, int> ExactExpansion(std::uint64_t m, int e) {
  std::string digits = std::to_string(m);  // an integer: point after the last digit
  int pointAt = static_cast<int>(digits.size());
  for (; e > 0; --e) {  // double
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
      const int v = (*it - '0') * 2 + carry;
      *it = static_cast<char>('0' + v % 10);
      carry = v / 10;
    }
    if (carry) digits.insert(digits.begin(), '1'), ++pointAt;
  }
  for (; e < 0; ++e) {  // halve: one more digit after the point
    digits += '0';
    int rest = 0;
    for (char& ch : digits) {
      const int v = rest * 10 + (ch - '0');
      ch = static_cast<char>('0' + v / 2);
      rest = v % 2;
    }
  }
  const std::size_t lead = digits.find_first_not_of('0');
  return {digits.substr(lead), pointAt - static_cast<int>(lead)};
}

std::string Rounded15(std::pair<std::string, int> exact) {
  auto [digits, exponent] = exact;
  digits.resize(16, '0');
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) digits = "1" + digits.substr(0, 14), ++exponent;
    else ++digits[i];
  }
  while (digits.back() == '0') digits.pop_back();
  return digits + "E" + std::to_string(exponent);
}

// The format's digits and exponent X, read back from its text.
std::string DigitsOf(const std::string& text) {
  const std::size_t e = text.find('E');
  std::string mantissa = text.substr(0, e);
  const std::size_t comma = mantissa.find(',');
  if (comma != std::string::npos) mantissa.erase(comma, 1);
  int exponent = 0;
  if (e != std::string::npos) {
    exponent = std::stoi(text.substr(e + 1)) + 1;
  } else {
    const std::size_t lead = mantissa.find_first_not_of('0');
    exponent = static_cast<int>(comma == std::string::npos ? mantissa.size() : comma) - static_cast<int>(lead);
    mantissa.erase(0, lead);
  }
  while (mantissa.back() == '0') mantissa.pop_back();
  return mantissa + "E" + std::to_string(exponent);
}

TEST(GeneralFormat, RandomValuesMatchAnExactRounding) {
  const unsigned seed = std::random_device{}();
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> exponents(-140, 40);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t m = random() | (std::uint64_t{1} << 63);
    if (i % 4 == 0) m &= ~std::uint64_t{0xFFFF};  // fewer digits: ties and short expansions
    const int e = exponents(random);
    const long double value = std::ldexp(static_cast<long double>(m), e);
    ASSERT_EQ(DigitsOf(FormatGeneral(value)), Rounded15(ExactExpansion(m, e)))
        << "seed " << seed << ", m " << m << ", e " << e;
  }
}

}  // namespace
}  // namespace shesteran
