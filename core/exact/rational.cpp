/*
 * Keeps signed fractions as two naturals and a sign, and converts them to and from long double.
 * Arithmetic multiplies out without reducing, so numerators and denominators grow until Reduced is
 * called; comparisons cross-multiply and therefore accept unreduced values. The constructor is
 * where a zero denominator is refused and the sign of zero dropped.
 */
#include "core/exact/rational.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace shesteran {

Rational::Rational(BigNatural numerator, BigNatural denominator, bool negative)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {
  if (denominator_.IsZero()) throw std::logic_error("Rational: zero denominator");
  // Zero is never negative; otherwise 0 and -0 would compare unequal.
  negative_ = negative && !numerator_.IsZero();
}

Rational Rational::Reduced() const {
  // For zero the gcd is the denominator itself, so the result is 0/1.
  const BigNatural g = Gcd(numerator_, denominator_);
  BigNatural p, q, rest;
  BigNatural::DivMod(numerator_, g, p, rest);
  BigNatural::DivMod(denominator_, g, q, rest);
  return {std::move(p), std::move(q), negative_};
}

Rational operator*(const Rational& a, const Rational& b) {
  return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_, a.negative_ != b.negative_};
}

Rational operator/(const Rational& a, const Rational& b) {
  if (b.IsZero()) throw std::logic_error("Rational: division by zero");
  return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_, a.negative_ != b.negative_};
}

Rational operator+(const Rational& a, const Rational& b) {
  // Over the common denominator, -1/2 + 1/3 gives x = 3 and y = 2; x is larger, so the result is
  // 1/6 with the sign of a.
  BigNatural x = a.numerator_ * b.denominator_, y = b.numerator_ * a.denominator_;
  BigNatural denominator = a.denominator_ * b.denominator_;
  if (a.negative_ == b.negative_) return {x + y, std::move(denominator), a.negative_};
  // Opposite signs: the larger magnitude gives the sign.
  if (x >= y) return {x - y, std::move(denominator), a.negative_};
  return {y - x, std::move(denominator), b.negative_};
}

Rational operator-(const Rational& a, const Rational& b) {
  return a + Rational(b.numerator_, b.denominator_, !b.negative_);
}

bool operator==(const Rational& a, const Rational& b) {
  return a.negative_ == b.negative_ && a.numerator_ * b.denominator_ == b.numerator_ * a.denominator_;
}

// Signs are ignored: only the absolute values are compared.
bool MagnitudeAtMost(const Rational& a, const Rational& b) {
  return a.numerator_ * b.denominator_ <= b.numerator_ * a.denominator_;
}

long double NearestExtended(const Rational& value) {
  if (value.IsZero()) return 0;
  const BigNatural& p = value.Numerator();
  const BigNatural& q = value.Denominator();
  // Scale so that the quotient has 65 or 66 bits: 64 for the mantissa, the
  // rest and the remainder decide the rounding.
  const int shift = 65 + q.BitLength() - p.BitLength();
  BigNatural quotient, remainder;
  if (shift >= 0) BigNatural::DivMod(p << shift, q, quotient, remainder);
  else BigNatural::DivMod(p, q << -shift, quotient, remainder);

  // 1 or 2 surplus bits, so the shift by `extra - 1` below is never negative.
  const int extra = quotient.BitLength() - 64;
  const std::uint64_t low = quotient.Low64() & ((std::uint64_t{1} << extra) - 1);
  const std::uint64_t half = std::uint64_t{1} << (extra - 1);
  std::uint64_t mantissa = (quotient >> extra).Low64();
  // The quotient is the value times 2^shift, and dropping `extra` low bits scales the mantissa
  // down by 2^extra.
  int exponent = extra - shift;
  // The remainder counts as well: low bits exactly at half with something left over lie above the
  // midpoint. A true tie goes to the even mantissa.
  const bool above = low > half || (low == half && !remainder.IsZero());
  const bool tie = low == half && remainder.IsZero();
  if (above || (tie && (mantissa & 1) != 0)) {
    if (++mantissa == 0) {  // 2^64: one more binary place
      mantissa = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  const long double magnitude = std::ldexp(static_cast<long double>(mantissa), exponent);
  return value.Negative() ? -magnitude : magnitude;
}

Rational ExactValue(long double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("ExactValue: not a finite number");
  if (value == 0) return {};
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  // 64 binary places hold every extended mantissa, subnormal ones included.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  // The value is now mantissa × 2^exponent: 0.75 gives 3 × 2^62 and -64, hence the unreduced
  // fraction 3 × 2^62 / 2^64.
  exponent -= 64;
  if (exponent >= 0) return {BigNatural(mantissa) << exponent, BigNatural(1), value < 0};
  return {BigNatural(mantissa), BigNatural(1) << -exponent, value < 0};
}

const Rational& PiFraction() {
  // Built once, on the first call. The denominator sets the point after the first hex digit, the
  // other 128 taking 4 bits each, 512 in all; changing the digit count means changing the shift.
  static const Rational pi(BigNatural::FromHex("3243F6A8885A308D313198A2E03707344A4093822299F31D0082EFA98EC4E6C8"
                                               "9452821E638D01377BE5466CF34E90C6CC0AC29B7C97C50DD3F84D5B5B547091"
                                               "7"),
                           BigNatural(1) << 512);
  return pi;
}

}  // namespace shesteran
