/*
 * Builds crank turns as reduced fractions and takes whole numbers out of them by division with
 * remainder, so no rounding decides whether a hole count is whole.
 */
#include "core/dividing_head/crank_turn.h"

#include <cstdint>
#include <limits>

namespace shesteran {

Rational CrankTurn(int ratio, const Rational& divisions) {
  return (Rational::Of(static_cast<std::uint64_t>(ratio)) / divisions).Reduced();
}

std::optional<long long> WholeValue(const Rational& value) {
  BigNatural quotient, remainder;
  BigNatural::DivMod(value.Numerator(), value.Denominator(), quotient, remainder);
  // The bound applies to the magnitude, so the negation below cannot overflow; the lowest long
  // long is refused.
  if (!remainder.IsZero() || !quotient.FitsIn(std::numeric_limits<long long>::max())) return std::nullopt;
  const auto magnitude = static_cast<long long>(quotient.Low64());
  return value.Negative() ? -magnitude : magnitude;
}

std::optional<long long> WholeTimes(const Rational& value, long long factor) {
  return WholeValue(value * Whole(factor));
}

bool Less(const Rational& a, const Rational& b) {
  if (a.Negative() != b.Negative()) return a.Negative();
  // Without this, equal positive values would count as less.
  if (a == b) return false;
  // Same sign: the smaller magnitude is the smaller number when positive.
  return MagnitudeAtMost(a, b) != a.Negative();
}

Rational Whole(long long value) {
  // Negating as unsigned keeps the lowest long long defined: it gives 2^63.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return {BigNatural(magnitude), BigNatural(1), value < 0};
}

}  // namespace shesteran
