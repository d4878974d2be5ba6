/*
 * Splits a constant's text at π into a rational factor and a power of π, and keeps π symbolic
 * until ExactValue puts a fraction in its place. The text is first brought to one spelling of π;
 * what stands before and after the sign then decides between product and quotient. The views cut
 * during parsing point into a local string, so they must not outlive ParseHobConstant.
 */
#include "core/hobbing/hob_constant.h"

#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

constexpr std::string_view kPi = "\xCF\x80";  // π in UTF-8

std::string Normalised(std::string_view text) {
  std::string out(text);
  for (std::string_view latin : {"pi", "PI", "Pi", "pI"})
    for (std::size_t at; (at = out.find(latin)) != std::string::npos;) out.replace(at, latin.size(), kPi);
  const std::size_t first = out.find_first_not_of(' ');
  // For a blank text, substr at npos would throw.
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string_view TrimmedEnd(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string_view TrimmedStart(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}

// The signs written between a number and π for a product.
std::string_view WithoutTimes(std::string_view text, bool atEnd) {
  // At most one sign is taken off, and a text without one comes back unchanged, so "25π" and
  // "25·π" read alike.
  for (std::string_view sign : {"\xC2\xB7", "*", "\xC3\x97"}) {  // · * ×
    if (atEnd && text.ends_with(sign)) return TrimmedEnd(text.substr(0, text.size() - sign.size()));
    if (!atEnd && text.starts_with(sign)) return TrimmedStart(text.substr(sign.size()));
  }
  return text;
}

std::optional<Rational> Positive(std::string_view text) {
  const std::optional<Rational> value = ParseExactNumber(text);
  // Zero is refused like an unreadable text, which also keeps π/0 from reaching the division.
  if (!value || value->IsZero()) return std::nullopt;
  return value;
}

std::optional<HobConstant> Make(std::optional<Rational> factor, int piPower) {
  if (!factor) return std::nullopt;
  return HobConstant{*factor, piPower};
}

}  // namespace

std::optional<HobConstant> ParseHobConstant(std::string_view written) {
  const std::string text = Normalised(written);
  const std::size_t pi = text.find(kPi);
  if (pi == std::string::npos) return Make(Positive(text), 0);
  // A second π is refused, as the parser yields no power beyond 1.
  if (text.find(kPi, pi + 1) != std::string::npos) return std::nullopt;
  const std::string_view before = TrimmedEnd(std::string_view(text).substr(0, pi));
  const std::string_view after = TrimmedStart(std::string_view(text).substr(pi + kPi.size()));
  if (before.empty() && after.empty()) return HobConstant{Rational::Of(1), 1};
  if (before.empty()) {  // π/4, π·2
    if (after.starts_with('/')) {
      // "π/4" becomes factor 1/4 with power 1.
      const std::optional<Rational> divisor = Positive(TrimmedStart(after.substr(1)));
      if (!divisor) return std::nullopt;
      return HobConstant{Rational::Of(1) / *divisor, 1};
    }
    return Make(Positive(WithoutTimes(after, false)), 1);
  }
  // A number may stand on one side of π only, so "2π/3" is refused.
  if (!after.empty()) return std::nullopt;
  if (before.ends_with('/')) {  // 25/π; a fraction before it would be ambiguous
    const std::string_view number = TrimmedEnd(before.substr(0, before.size() - 1));
    if (number.find('/') != std::string_view::npos) return std::nullopt;
    // "25/π" leaves "25" once the slash is cut off, and gets power -1.
    return Make(Positive(number), -1);
  }
  return Make(Positive(WithoutTimes(before, true)), 1);
}

Rational ExactValue(const HobConstant& c) {
  if (c.piPower > 0) return c.factor * PiFraction();
  if (c.piPower < 0) return c.factor / PiFraction();
  return c.factor;
}

}  // namespace shesteran
