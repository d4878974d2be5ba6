#include "core/exact/exact_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/numbers/number_conversion.h"

namespace shesteran {
namespace {

constexpr int kMinDigits = 20;
constexpr std::size_t kConversionWindow = 63;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Nine decimal digits at a time, the most a limb takes: a ninth of the passes
// over the growing number that one digit at a time would make.
constexpr std::size_t kDigitsPerStep = 9;
constexpr std::uint32_t kPowersOfTen[kDigitsPerStep + 1] = {1,      10,      100,      1000,      10000,
                                                            100000, 1000000, 10000000, 100000000, 1000000000};

BigNatural DigitsValue(std::string_view digits) {
  BigNatural n;
  while (!digits.empty()) {
    const std::size_t count = std::min(digits.size(), kDigitsPerStep);
    std::uint32_t group = 0;
    for (char c : digits.substr(0, count)) group = group * 10 + static_cast<std::uint32_t>(c - '0');
    n.MultiplyAdd(kPowersOfTen[count], group);
    digits.remove_prefix(count);
  }
  return n;
}

BigNatural PowerOfTen(std::size_t exponent) {
  BigNatural n(1);
  for (; exponent >= kDigitsPerStep; exponent -= kDigitsPerStep) n.MultiplyAdd(kPowersOfTen[kDigitsPerStep], 0);
  return n.MultiplyAdd(kPowersOfTen[exponent], 0);
}

// `digits` (significant, the first non-zero) times 10^(exponent - count), written out.
std::string Positional(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent <= 0) return "0," + std::string(-exponent, '0') + digits;
  if (exponent >= count) return digits + std::string(exponent - count, '0');
  return digits.substr(0, exponent) + "," + digits.substr(exponent);
}

struct Digits {
  std::string digits;  // the first one not zero
  int exponent;        // value = 0.digits × 10^exponent
};

// `ratio` (positive) rounded to `count` significant decimal digits, halves up.
Digits SignificantDigits(const Rational& ratio, int count) {
  const BigNatural& p = ratio.Numerator();
  const BigNatural& q = ratio.Denominator();
  // 10^(exponent−1) <= p/q < 10^exponent, from an estimate by binary length.
  int exponent = static_cast<int>(std::floor((p.BitLength() - q.BitLength()) * 0.30102999566398120)) + 1;
  const auto below = [&](int e) {  // p/q < 10^e
    return e >= 0 ? p < q * PowerOfTen(static_cast<std::size_t>(e)) : p * PowerOfTen(static_cast<std::size_t>(-e)) < q;
  };
  while (!below(exponent)) ++exponent;
  while (below(exponent - 1)) --exponent;

  const int scale = count - exponent;  // round(p/q × 10^scale) has `count` digits
  BigNatural top = p, bottom = q;
  if (scale >= 0) top = top * PowerOfTen(static_cast<std::size_t>(scale));
  else bottom = bottom * PowerOfTen(static_cast<std::size_t>(-scale));
  BigNatural quotient, remainder;
  BigNatural::DivMod(top, bottom, quotient, remainder);
  if (remainder + remainder >= bottom) quotient += BigNatural(1);
  std::string digits = quotient.ToDecimal();
  if (static_cast<int>(digits.size()) > count) {  // rounded up to a power of ten
    digits.pop_back();
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace

std::optional<Rational> ParseExactNumber(std::string_view fullText) {
  // The cut comes first: the exact arithmetic on the number grows with the
  // square of its length, and a remembered value may be megabytes long.
  const std::string kept = CutText(fullText);
  const std::string_view text = Trimmed(kept);
  const std::size_t separator = text.find_first_of(",./");
  if (separator == std::string_view::npos) {
    if (text.empty() || !AllDigits(text)) return std::nullopt;
    return Rational(DigitsValue(text), BigNatural(1));
  }
  const std::string_view before = text.substr(0, separator), after = text.substr(separator + 1);
  if (!AllDigits(before) || !AllDigits(after)) return std::nullopt;
  if (text[separator] == '/') {
    if (before.empty() || after.empty()) return std::nullopt;
    BigNatural q = DigitsValue(after);
    if (q.IsZero()) return std::nullopt;
    return Rational(DigitsValue(before), std::move(q));
  }
  if (before.empty() && after.empty()) return std::nullopt;
  return Rational(DigitsValue(before) * PowerOfTen(after.size()) + DigitsValue(after), PowerOfTen(after.size()));
}

std::string RatioTextOf(const Rational& ratio) {
  const Rational lowest = ratio.Reduced();
  constexpr std::uint64_t kWholeMax = std::numeric_limits<std::int32_t>::max();
  if (lowest.Numerator().FitsIn(kWholeMax) && lowest.Denominator().FitsIn(kWholeMax)) {
    return std::to_string(lowest.Numerator().Low64()) + "/" + std::to_string(lowest.Denominator().Low64());
  }
  return DecimalRatioText(ratio);
}

std::string DecimalRatioText(const Rational& ratio) {
  const long double value = NearestExtended(ratio);
  if (ratio.Negative() || !(value > 0) || !std::isfinite(value)) throw InputError(kRatioRangeMessage);
  // The exact ratio rounded to ever more digits comes ever closer to it, until
  // its conversion lands on the extended value nearest to it (21 digits
  // nearly always do).
  for (int count = kMinDigits;; ++count) {
    const auto [digits, exponent] = SignificantDigits(ratio, count);
    const std::string text = Positional(digits, exponent);
    if (text.size() > kConversionWindow) throw InputError(kRatioRangeMessage);
    if (ParseDecimal(text) == value) return text;
  }
}

}  // namespace shesteran
