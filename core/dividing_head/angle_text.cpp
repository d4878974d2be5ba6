#include "core/dividing_head/angle_text.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/common/text_limit.h"
#include "core/dividing_head/crank_turn.h"
#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/hobbing/angle_text.h"

namespace shesteran {
namespace {

// The setter's "deg" stands for the degree sign; the rest of the angle's
// forms are those of the hobbing machine's helix angle.
std::string WithDegreeSign(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (std::size_t at; (at = text.find("deg")) != std::string::npos;) text.replace(at, 3, "\u00b0");
  return text;
}

// Whether the text is written as an angle: a sign of degrees, minutes or
// seconds in it. A bare number is a number of divisions.
bool MarkedAsAngle(const std::string& text) {
  for (std::string_view mark : {"\u00b0", "\u00ba", "\u02da", "'", "\"", "\u2032", "\u2033"})
    if (text.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

Rational ParseAngleDegrees(std::string_view text, const char* message) {
  const std::optional<Rational> angle = ParseAngleText(WithDegreeSign(CutText(text)));
  if (!angle) throw InputError(message);
  return *angle;
}

Rational ParseDivisions(std::string_view text) {
  const std::string cut = WithDegreeSign(CutText(text));
  if (MarkedAsAngle(cut)) {
    const std::optional<Rational> angle = ParseAngleText(cut);
    if (!angle) throw InputError(kDivisionsMessage);
    if (angle->IsZero() || Less(Whole(360), *angle)) throw InputError(kAngleRangeMessage);
    return (Whole(360) / *angle).Reduced();
  }
  const std::optional<Rational> n = cut.find('/') == std::string::npos ? ParseExactNumber(cut) : std::nullopt;
  if (!n || n->IsZero() || n->Reduced().Denominator() != BigNatural(1)) throw InputError(kDivisionsMessage);
  return n->Reduced();
}

}  // namespace shesteran
