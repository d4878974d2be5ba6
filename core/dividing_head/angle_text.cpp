#include "core/dividing_head/angle_text.h"

#include <optional>
#include <string>

#include "core/common/text_limit.h"
#include "core/dividing_head/crank_turn.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

constexpr std::string_view kDegree = "\u00b0";
constexpr std::string_view kPrime = "\u2032";
constexpr std::string_view kDoublePrime = "\u2033";

std::string Lower(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The number in front of the first of `marks` found, and the text after it;
// nothing when no mark is there.
std::optional<std::pair<std::string, std::string>> Before(const std::string& text,
                                                          std::initializer_list<std::string_view> marks) {
  for (std::string_view mark : marks) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) return std::pair(text.substr(0, at), text.substr(at + mark.size()));
  }
  return std::nullopt;
}

// A part of the angle: an unsigned exact number, blanks around it allowed.
std::optional<Rational> Part(const std::string& text) {
  if (text.find('/') != std::string::npos) return std::nullopt;
  return ParseExactNumber(text);
}

// Degrees, minutes and seconds, each part optional but at least one given,
// in that order; a bare number when `bare` is allowed.
std::optional<Rational> Degrees(const std::string& text, bool bare) {
  std::string rest = text;
  Rational total;
  bool any = false;
  const auto take = [&](std::initializer_list<std::string_view> marks, std::uint64_t per) {
    const auto split = Before(rest, marks);
    if (!split) return true;
    const std::optional<Rational> value = Part(split->first);
    if (!value) return false;
    total = total + *value / Rational::Of(per);
    rest = split->second;
    any = true;
    return true;
  };
  if (!take({kDegree, "deg"}, 1) || !take({kPrime, "'"}, 60) || !take({kDoublePrime, "\""}, 3600)) return std::nullopt;
  if (rest.find_first_not_of(' ') != std::string::npos) {
    if (any || !bare) return std::nullopt;
    const std::optional<Rational> value = Part(rest);
    if (!value) return std::nullopt;
    return value;
  }
  if (!any) return std::nullopt;
  return total;
}

}  // namespace

Rational ParseAngleDegrees(std::string_view text, const char* message) {
  const std::optional<Rational> angle = Degrees(Lower(CutText(std::string(text))), true);
  if (!angle) throw InputError(message);
  return *angle;
}

Rational ParseDivisions(std::string_view text) {
  const std::string cut = Lower(CutText(std::string(text)));
  if (const std::optional<Rational> angle = Degrees(cut, false)) {
    if (angle->IsZero() || Less(Whole(360), *angle)) throw InputError(kAngleRangeMessage);
    return (Whole(360) / *angle).Reduced();
  }
  const std::optional<Rational> n = Part(cut);
  if (!n || n->IsZero() || n->Reduced().Denominator() != BigNatural(1)) throw InputError(kDivisionsMessage);
  return n->Reduced();
}

}  // namespace shesteran
