/*
 * Turns a one-line list of lever positions into named exact ratios and back, and refits a job's
 * ratio to one position. Parsing stops at the first bad entry with an InputError, so a caller
 * never gets a partial gearbox. Parsed ratios are reduced, while their text stays as typed for
 * writing back.
 */
#include "core/gearbox/gearbox.h"

#include "core/errors.h"
#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

[[noreturn]] void Refuse(const char* message, const std::string& what) { throw InputError(message + what + "'."); }

GearboxPosition PositionOf(const std::string& item) {
  const std::size_t eq = item.find('=');
  if (eq == std::string::npos) Refuse(kGearboxFormMessage, item);
  GearboxPosition position{Trimmed(item.substr(0, eq)), Trimmed(item.substr(eq + 1)), {}};
  const std::optional<Rational> ratio = ParseExactNumber(position.ratioText);
  if (!ratio || ratio->IsZero()) Refuse(kGearboxRatioMessage, item);
  position.ratio = ratio->Reduced();
  return position;
}

}  // namespace

Gearbox DefaultGearbox() { return {{"", "1", Rational::Of(1)}}; }

Gearbox ParseGearbox(std::string_view text) {
  if (Trimmed(text).empty()) return DefaultGearbox();
  Gearbox gearbox;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string item = Trimmed(text.substr(start, end - start));
    // For "A=1;" the second pass starts at 4, equal to the size, finds an empty item and moves on
    // to 5, which marks it as the last. An empty item elsewhere, as in "A=1;;B=2", goes to
    // PositionOf and is refused.
    start = end + 1;
    // A ";" at the end, as a list copied from a table may have, adds nothing.
    if (item.empty() && start > text.size()) break;
    GearboxPosition position = PositionOf(item);
    for (const GearboxPosition& earlier : gearbox)
      if (earlier.name == position.name) Refuse(kGearboxTwiceMessage, position.name);
    gearbox.push_back(std::move(position));
  }
  return gearbox;
}

std::string GearboxText(const Gearbox& gearbox) {
  std::string text;
  for (const GearboxPosition& position : gearbox)
    text += (text.empty() ? "" : ";") + position.name + "=" + position.ratioText;
  return text;
}

// The first product recovers the lead: fraction 1/2 with leadPerRatio 6 gives 3, and g = 2 raises
// the divisor to 12, so the train must make 1/4.
JobRatio ThroughPosition(const JobRatio& ratio, const Rational& g) {
  return RatioForLead(ratio.fraction * ratio.leadPerRatio, ratio.withPi, ratio.leadPerRatio * g);
}

}  // namespace shesteran
