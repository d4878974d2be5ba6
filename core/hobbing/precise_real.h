#pragma once
// Real numbers of 1024 bits from GNU MPFR, for the differential guitar: its
// ratio holds a sine and often π, which no fraction gives exactly. Every
// operation is correctly rounded to those bits, far more than the extended
// value and its 20-digit text need.

#include <mpfr.h>

#include <string>

#include "core/exact/rational.h"

namespace shesteran {

class PreciseReal {
 public:
  static constexpr mpfr_prec_t kBits = 1024;

  PreciseReal();  // 0
  explicit PreciseReal(const Rational& value);
  PreciseReal(const PreciseReal& other);
  PreciseReal& operator=(const PreciseReal& other);
  ~PreciseReal();

  static PreciseReal Pi();

  friend PreciseReal operator*(const PreciseReal& a, const PreciseReal& b);
  friend PreciseReal operator/(const PreciseReal& a, const PreciseReal& b);
  friend PreciseReal operator-(const PreciseReal& a, const PreciseReal& b);

  PreciseReal Sin() const;
  PreciseReal Tan() const;
  // Only for values within [-1, 1].
  PreciseReal Asin() const;
  PreciseReal Abs() const;

  int Sign() const { return mpfr_sgn(value_); }
  bool GreaterThan(const PreciseReal& other) const { return mpfr_greater_p(value_, other.value_) != 0; }

  // The binary number itself, exactly.
  Rational Exact() const;
  long double Nearest() const { return NearestExtended(Exact()); }
  // Positive values only: rounded to `count` significant digits, positional,
  // with "," ("0,6865388399065064023505593").
  std::string Digits(int count) const;

 private:
  mpfr_t value_;
};

}  // namespace shesteran
