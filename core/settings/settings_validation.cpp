/*
 * Control runs from the integer sums through the A/B and C/D texts to the accuracy, and an empty
 * optional means that nothing failed. Texts are committed one by one, so a failure leaves the
 * failing field and those after it as entered.
 */
#include "core/settings/settings_validation.h"

#include "core/numbers/number_conversion.h"

namespace shesteran {
namespace {

// A checked text field: it takes the normalised text only when the check passes.
bool CheckField(std::string& field) {
  // The check rewrites dots as it scans, so it works on a copy: "1.2x" fails as "1,2x" while the
  // field keeps its dot.
  std::string text = field;
  if (!CheckDecimalText(text)) return false;
  field = text;
  return true;
}

// One pair of ratio bounds (steps 3 to 5, or 6 to 8).
std::optional<std::string> CheckRatioPair(std::string& lower, std::string& upper, const char* condition) {
  if (!CheckField(lower)) return FillMessage(kLowerBoundPattern, {condition});
  if (!CheckField(upper)) return FillMessage(kUpperBoundPattern, {condition});
  // Equal bounds pass. As strings, "10" would sort below "9", hence the conversion.
  if (ParseDecimal(lower) > ParseDecimal(upper)) return FillMessage(kOverlapPattern, {condition});
  return std::nullopt;
}

}  // namespace

bool CheckDecimalText(std::string& text) {
  if (text.empty()) return false;
  bool commaSeen = false;
  for (char& c : text) {
    if (c == '.') c = ',';
    if (c == ',') {
      if (commaSeen) return false;
      commaSeen = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

std::optional<std::string> ValidateSettings(SettingsEntries& entries) {
  if (entries.sumABMin > entries.sumABMax) return FillMessage(kOverlapPattern, {"<=A+B<="});
  if (entries.sumCDMin > entries.sumCDMax) return FillMessage(kOverlapPattern, {"<=C+D<="});
  if (auto failed = CheckRatioPair(entries.ratioABMin, entries.ratioABMax, "<=A/B<=")) return failed;
  if (auto failed = CheckRatioPair(entries.ratioCDMin, entries.ratioCDMax, "<=C/D<=")) return failed;
  // In best-result mode the accuracy is not examined, so even an empty one passes.
  if (entries.firstWithinAccuracy && !CheckField(entries.accuracy)) {
    return kAccuracyMessage;
  }
  return std::nullopt;
}

}  // namespace shesteran
