/*
 * Reads an angle into exact degrees and writes one back in degrees, minutes and seconds. Reading
 * first brings the variant signs to one spelling, then cuts the text at the unit signs if it has
 * any, otherwise at the blanks. Both ways hand a list of parts to Combined, which checks and
 * weighs them. A part that is no number travels in that list as an empty optional, and there fails
 * the whole text.
 */
#include "core/hobbing/angle_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

constexpr std::string_view kDegree = "\xC2\xB0";

// The other signs people type for the three units, as the plain ones.
std::string Normalised(std::string_view text) {
  std::string out(text);
  // The order counts: two single primes first become two apostrophes, which the last entry then
  // joins into one double quote.
  const std::pair<std::string_view, std::string_view> signs[] = {
      {"\xC2\xBA", kDegree},   // º, the ordinal indicator
      {"\xCB\x9A", kDegree},   // ˚, the ring above
      {"\xE2\x80\xB2", "'"},   // ′
      {"\xE2\x80\xB3", "\""},  // ″
      {"''", "\""},
  };
  // Each search starts again from the front; it ends because no plain sign contains the sign it
  // replaces.
  for (const auto& [sign, plain] : signs)
    for (std::size_t at; (at = out.find(sign)) != std::string::npos;) out.replace(at, sign.size(), plain);
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<Rational> Number(std::string_view text) {
  text = Trimmed(text);
  // A fraction is turned down before ParseExactNumber sees it, so "31/2" is no angle.
  if (text.empty() || text.find('/') != std::string_view::npos) return std::nullopt;
  return ParseExactNumber(text);
}

// Degrees, then minutes and seconds below 60 each.
std::optional<Rational> Combined(const std::vector<std::optional<Rational>>& parts) {
  Rational degrees;
  Rational unit = Rational::Of(1);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]) return std::nullopt;
    if (i > 0 && !MagnitudeAtMost(*parts[i], Rational::Of(60))) return std::nullopt;
    if (i > 0 && *parts[i] == Rational::Of(60)) return std::nullopt;
    // "15 30 36" adds 15 + 30/60 + 36/3600 = 15.51 degrees, kept as a fraction throughout.
    degrees = degrees + *parts[i] * unit;
    unit = unit / Rational::Of(60);
  }
  return degrees.Reduced();
}

// "15°30'12\"": each unit at most once, in this order; a unit may be left out
// only at the end.
std::optional<Rational> WithSigns(std::string_view text) {
  const std::string_view units[] = {kDegree, "'", "\""};
  std::vector<std::optional<Rational>> parts;
  for (std::string_view unit : units) {
    text = Trimmed(text);
    if (text.empty()) break;
    const std::size_t at = text.find(unit);
    // A unit left out in the middle ends here: after the degrees of 15°30" no apostrophe is found.
    if (at == std::string_view::npos) return std::nullopt;
    parts.push_back(Number(text.substr(0, at)));
    text.remove_prefix(at + unit.size());
  }
  if (!Trimmed(text).empty() || parts.empty()) return std::nullopt;
  // Minutes alone or seconds alone are no helix angle a passport writes.
  return Combined(parts);
}

std::optional<Rational> Apart(std::string_view text) {
  std::vector<std::optional<Rational>> parts;
  while (!(text = Trimmed(text)).empty()) {
    // Without a further blank, find gives npos and the minimum makes the last part run to the end.
    const std::size_t end = std::min(text.find(' '), text.size());
    parts.push_back(Number(text.substr(0, end)));
    text.remove_prefix(end);
  }
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  return Combined(parts);
}

}  // namespace

std::optional<Rational> ParseAngleText(std::string_view written) {
  const std::string text = Normalised(written);
  if (text.find_first_of("'\"") != std::string::npos || text.find(kDegree) != std::string::npos) return WithSigns(text);
  return Apart(text);
}

std::string AngleTextMessage(std::string_view text) { return FillMessage(kAngleTextPattern, {text}); }

std::string DegreesMinutesSeconds(long double degrees) {
  // Rounding once, to tenths of a second, before the split lets the carry reach minutes and
  // degrees. 15.0009 degrees is 540032.4, so 540032 tenths.
  const long long tenths = std::llround(degrees * 36000.0L);
  // Still in tenths, 0 to 599: 540032 leaves 32, printed as 3,2 seconds.
  const long long seconds = tenths % 600;
  return std::to_string(tenths / 36000) + std::string(kDegree) + std::to_string(tenths / 600 % 60) + "'" +
         std::to_string(seconds / 10) + "," + std::to_string(seconds % 10) + "\"";
}

}  // namespace shesteran
