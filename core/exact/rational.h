#pragma once
// Exact fractions of natural numbers with a sign. Results are not reduced
// (the job arithmetic converts them to extended precision or compares them,
// neither of which needs it); Reduced() gives the lowest terms.

#include <cstdint>

#include "core/exact/big_natural.h"

namespace shesteran {

class Rational {
 public:
  Rational() : denominator_(1) {}
  // `denominator` must not be zero.
  Rational(BigNatural numerator, BigNatural denominator, bool negative = false);
  static Rational Of(std::uint64_t numerator, std::uint64_t denominator = 1) { return {numerator, denominator}; }

  const BigNatural& Numerator() const { return numerator_; }
  const BigNatural& Denominator() const { return denominator_; }
  bool Negative() const { return negative_; }
  bool IsZero() const { return numerator_.IsZero(); }

  Rational Reduced() const;

  friend Rational operator*(const Rational& a, const Rational& b);
  // `b` must not be zero.
  friend Rational operator/(const Rational& a, const Rational& b);
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b);
  // |a| <= |b|.
  friend bool MagnitudeAtMost(const Rational& a, const Rational& b);

 private:
  BigNatural numerator_;
  BigNatural denominator_;
  bool negative_ = false;  // never set for zero
};

// The extended value nearest to `value` (ties to even), as the decimal
// conversion of an exact decimal text yields it.
long double NearestExtended(const Rational& value);

// The exact value of a finite extended number (a 64-bit mantissa times a power
// of two), for arithmetic that must not round it again. Throws
// std::invalid_argument for an infinity or a NaN.
Rational ExactValue(long double value);

// π as a fraction P / 2^512, P the integer part of π·2^512: far closer to π
// than any extended value can tell apart.
const Rational& PiFraction();

}  // namespace shesteran
