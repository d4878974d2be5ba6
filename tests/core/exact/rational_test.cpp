// Exact arithmetic of the thread jobs: big naturals against 128-bit integers,
// the nearest extended value against the x87 division it must agree with, and
// the exact value of an extended number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "core/exact/rational.h"

namespace shesteran {
namespace {

using u128 = unsigned __int128;

// Joined from two halves because the value is handed over 64 bits at a time.
BigNatural Big(u128 v) {
  return (BigNatural(static_cast<std::uint64_t>(v >> 64)) << 64) + BigNatural(static_cast<std::uint64_t>(v));
}

// Digits come out lowest first and are put in front; zero needs its own answer, as the loop would
// leave the text empty.
std::string Decimal(u128 v) {
  if (v == 0) return "0";
  std::string s;
  for (; v != 0; v /= 10) s.insert(s.begin(), char('0' + static_cast<int>(v % 10)));
  return s;
}

TEST(BigNatural, AgreesWithUnsigned128BitArithmetic) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 3000; ++i) {
    const int bits = 1 + static_cast<int>(random() % 63);
    // Setting the lowest bit keeps y from being zero as a divisor, and bits from 1 to 63 keeps the
    // shift below 64, where it would be undefined.
    const std::uint64_t x = random() >> (random() % 64), y = (random() >> (64 - bits)) | 1;
    SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y) + " seed 20240601 case " + std::to_string(i));
    EXPECT_EQ((BigNatural(x) * BigNatural(y)).ToDecimal(), Decimal(u128{x} * y));
    EXPECT_EQ((BigNatural(x) + BigNatural(y)).ToDecimal(), Decimal(u128{x} + y));
    BigNatural q, r;
    // Below 2^104 + 2^63, so the dividend is wider than 64 bits yet cannot overflow the 128-bit
    // reference.
    const u128 wide = (u128{x} << 40) + y;
    BigNatural::DivMod(Big(wide), BigNatural(y), q, r);
    EXPECT_EQ(q.ToDecimal(), Decimal(wide / y));
    EXPECT_EQ(r.ToDecimal(), Decimal(wide % y));
    // Euclid's algorithm in plain integers: b becomes the remainder while a takes the old b.
    std::uint64_t a = x, b = y;
    while (b != 0) a = std::exchange(b, a % b);
    EXPECT_EQ(Gcd(BigNatural(x), BigNatural(y)).ToDecimal(), std::to_string(a));
    // A natural number has no sign, so the difference is tried only where it is not negative.
    if (x >= y) {
      EXPECT_EQ((BigNatural(x) - BigNatural(y)).ToDecimal(), std::to_string(x - y));
    }
    EXPECT_EQ((BigNatural(x) << 70 >> 70).ToDecimal(), std::to_string(x));
  }
  EXPECT_EQ(BigNatural::FromHex("ffffFFFFffffFFFF1").ToDecimal(), Decimal((u128{~0ull} << 4) | 1));
}

TEST(NearestExtended, EqualsTheCorrectlyRoundedDivisionOf64BitNumbers) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t p = random() >> (random() % 64), q = (random() >> (random() % 64)) | 1;
    // The 64-bit significand of an x87 long double holds both numbers exactly, so the division is
    // the only rounding and can serve as the reference.
    const long double expected = static_cast<long double>(p) / static_cast<long double>(q);
    ASSERT_EQ(NearestExtended(Rational::Of(p, q)), expected) << p << "/" << q << " seed 7 case " << i;
  }
}

TEST(NearestExtended, RoundsTiesToEvenAndKeepsTheSign) {
  const BigNatural two64 = BigNatural(1) << 64;
  // From 2^64 to 2^65 neighbouring extended values lie 2 apart, so each odd number there is a tie.
  EXPECT_EQ(NearestExtended({two64 + BigNatural(1), 1}), 0x1p64L);         // tie, down to even
  EXPECT_EQ(NearestExtended({two64 + BigNatural(3), 1}), 0x1p64L + 4);     // tie, up to even
  EXPECT_EQ(NearestExtended({(two64 << 1) - BigNatural(1), 1}), 0x1p65L);  // carries into 2^65
  EXPECT_EQ(NearestExtended({BigNatural(1), BigNatural(1) << 1000}), 0x1p-1000L);
  EXPECT_EQ(NearestExtended({1, 3, true}), -1.0L / 3);
  EXPECT_EQ(NearestExtended(Rational::Of(1) - Rational::Of(3)), -2.0L);
  EXPECT_EQ(NearestExtended(Rational::Of(0, 5)), 0.0L);
}

// Back to the same extended value, and the fractions written out where they are short.
TEST(ExactValue, IsTheExtendedNumberItself) {
  EXPECT_EQ(ExactValue(0.75L), Rational::Of(3, 4));
  EXPECT_EQ(ExactValue(-6.0L), Rational(6, 1, true));
  // The significand is about 0.8·2^64, and divided by 2^67 it gives 0.1 as rounded to 64 bits, not
  // the fraction 1/10.
  EXPECT_EQ(ExactValue(0.1L), Rational(0xCCCCCCCCCCCCCCCDull, BigNatural(1) << 67));
  EXPECT_TRUE(ExactValue(0.0L).IsZero());
  std::mt19937_64 random(11);
  for (int i = 0; i < 2000; ++i) {
    // A 64-bit integer fits the significand, and scaling by a power of two in this range loses
    // nothing, so the way back must match to the last bit.
    const long double x = std::ldexp(static_cast<long double>(random()), static_cast<int>(random() % 400) - 200);
    ASSERT_EQ(NearestExtended(ExactValue(x)), x) << "seed 11 case " << i;
  }
  EXPECT_EQ(ExactValue(std::numeric_limits<long double>::denorm_min()), Rational(1, BigNatural(1) << 16445));
  EXPECT_EQ(NearestExtended(ExactValue(std::numeric_limits<long double>::max())),
            std::numeric_limits<long double>::max());
  EXPECT_THROW(ExactValue(std::numeric_limits<long double>::infinity()), std::invalid_argument);
}

TEST(PiFraction, GivesTheNearestExtendedPi) {
  EXPECT_EQ(NearestExtended(PiFraction()), std::numbers::pi_v<long double>);
  // The division is exact and rounding comes once at the end, so the fraction must be close enough
  // to π for its sixth part to round correctly as well.
  EXPECT_EQ(NearestExtended(PiFraction() / Rational::Of(6)), 0x860A91C16B9B2C23p-64L);
}

TEST(Rational, ReducesAndCompares) {
  const Rational r = Rational::Of(127, 5) / Rational::Of(66);
  EXPECT_EQ(r.Reduced().Numerator(), BigNatural(127));
  EXPECT_EQ(r.Reduced().Denominator(), BigNatural(330));
  // Equality goes by value, not by the stored terms: 120/120 equals 7/7.
  EXPECT_EQ(Rational::Of(5, 24) * Rational::Of(24, 5), Rational::Of(7, 7));
  // The difference is −1/2, which differs from 1/2 in its sign alone, so the comparison must look
  // at the sign.
  EXPECT_FALSE(Rational::Of(1, 2) - Rational::Of(1) == Rational::Of(1, 2));
  EXPECT_TRUE((Rational::Of(1, 2) - Rational::Of(1)).Negative());
}

}  // namespace
}  // namespace shesteran
