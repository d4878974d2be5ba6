/*
 * Wraps MPFR's C calls in a value type: each object owns one mpfr_t, initialised in its
 * constructor and cleared in its destructor. Values enter from a Rational or as π, pass through
 * the operators and functions, each writing into a fresh result, and leave as decimal text or as
 * an exact fraction. All objects have the same precision, so copying one rounds nothing.
 */
#include "core/hobbing/precise_real.h"

#include <memory>

namespace shesteran {
namespace {

void SetNatural(mpfr_t target, const BigNatural& n) { mpfr_set_str(target, n.ToDecimal().c_str(), 10, MPFR_RNDN); }

}  // namespace

PreciseReal::PreciseReal() {
  mpfr_init2(value_, kBits);
  // mpfr_init2 leaves the value NaN, so the zero has to be set explicitly.
  mpfr_set_zero(value_, 1);
}

PreciseReal::PreciseReal(const Rational& value) {
  mpfr_init2(value_, kBits);
  PreciseReal denominator;
  // A numerator or denominator wider than kBits is rounded here, before the quotient is rounded.
  // Both are magnitudes, so the sign is put on last.
  SetNatural(value_, value.Numerator());
  SetNatural(denominator.value_, value.Denominator());
  mpfr_div(value_, value_, denominator.value_, MPFR_RNDN);
  if (value.Negative()) mpfr_neg(value_, value_, MPFR_RNDN);
}

PreciseReal::PreciseReal(const PreciseReal& other) {
  mpfr_init2(value_, kBits);
  mpfr_set(value_, other.value_, MPFR_RNDN);
}

PreciseReal& PreciseReal::operator=(const PreciseReal& other) {
  // The target is already initialised; another mpfr_init2 here would leak its memory.
  mpfr_set(value_, other.value_, MPFR_RNDN);
  return *this;
}

PreciseReal::~PreciseReal() { mpfr_clear(value_); }

PreciseReal PreciseReal::Pi() {
  PreciseReal pi;
  mpfr_const_pi(pi.value_, MPFR_RNDN);
  return pi;
}

PreciseReal operator*(const PreciseReal& a, const PreciseReal& b) {
  PreciseReal r;
  mpfr_mul(r.value_, a.value_, b.value_, MPFR_RNDN);
  return r;
}

PreciseReal operator/(const PreciseReal& a, const PreciseReal& b) {
  PreciseReal r;
  mpfr_div(r.value_, a.value_, b.value_, MPFR_RNDN);
  return r;
}

PreciseReal operator-(const PreciseReal& a, const PreciseReal& b) {
  PreciseReal r;
  mpfr_sub(r.value_, a.value_, b.value_, MPFR_RNDN);
  return r;
}

PreciseReal PreciseReal::Sin() const {
  PreciseReal r;
  mpfr_sin(r.value_, value_, MPFR_RNDN);
  return r;
}

PreciseReal PreciseReal::Tan() const {
  PreciseReal r;
  mpfr_tan(r.value_, value_, MPFR_RNDN);
  return r;
}

PreciseReal PreciseReal::Asin() const {
  PreciseReal r;
  mpfr_asin(r.value_, value_, MPFR_RNDN);
  return r;
}

PreciseReal PreciseReal::Abs() const {
  PreciseReal r;
  mpfr_abs(r.value_, value_, MPFR_RNDN);
  return r;
}

// The exponent places the comma. With four digits 12.5 gives "1250" and exponent 2, so "12,50";
// with two digits 0.05 gives "50" and exponent -1, so "0,050", and 1234 gives "12" and exponent 4,
// so "1200".
std::string PreciseReal::Digits(int count) const {
  mpfr_exp_t exponent = 0;  // value = 0.digits × 10^exponent
  char* written = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), value_, MPFR_RNDN);
  const std::string digits(written);
  mpfr_free_str(written);
  const int e = static_cast<int>(exponent);
  if (e <= 0) return "0," + std::string(static_cast<std::size_t>(-e), '0') + digits;
  if (e >= count) return digits + std::string(static_cast<std::size_t>(e - count), '0');
  return digits.substr(0, static_cast<std::size_t>(e)) + "," + digits.substr(static_cast<std::size_t>(e));
}

Rational PreciseReal::Exact() const {
  // A zero has no meaningful exponent to shift by.
  if (mpfr_zero_p(value_)) return {};
  // mantissa × 2^exponent with a whole mantissa: through GMP's integer,
  // written in hexadecimal, which BigNatural reads without rounding.
  mpz_t mantissa;
  mpz_init(mantissa);
  // For 0.75 the mantissa is 3 × 2^1022 and the exponent -1024, which makes the fraction 3 ×
  // 2^1022 / 2^1024.
  const mpfr_exp_t exponent = mpfr_get_z_2exp(mantissa, value_);
  // The sign is taken before mpz_abs drops it; the hexadecimal text must hold digits alone.
  const bool negative = mpz_sgn(mantissa) < 0;
  mpz_abs(mantissa, mantissa);
  const std::unique_ptr<char, void (*)(void*)> hex(mpz_get_str(nullptr, 16, mantissa), [](void* p) {
    // GMP allocated the text with its own allocator, so it must go back through GMP's matching
    // function, which wants the block's size: the length plus the terminating zero.
    void (*release)(void*, std::size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(p, std::char_traits<char>::length(static_cast<char*>(p)) + 1);
  });
  mpz_clear(mantissa);
  BigNatural numerator = BigNatural::FromHex(hex.get());
  BigNatural denominator(1);
  if (exponent >= 0) numerator <<= static_cast<int>(exponent);
  else denominator <<= static_cast<int>(-exponent);
  return Rational(std::move(numerator), std::move(denominator), negative);
}

}  // namespace shesteran
