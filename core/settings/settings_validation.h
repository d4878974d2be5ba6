#pragma once
// The settings dialog's check of its values, kept apart from the window so that
// it runs without one. The dialog reads its fields into SettingsEntries, runs
// ValidateSettings and writes the normalised texts back.

#include <optional>
#include <string>

#include "core/common/message_text.h"

namespace shesteran {

// The message of a malformed accuracy in the first-within-accuracy mode.
// The messages of a bound that does not read, or of a pair whose lower bound
// exceeds the upper one; %1 is the condition ("<=A/B<=").
inline constexpr const char* kLowerBoundPattern =
    TRANSLATABLE("Message", "Нижняя граница условия: %1 - введена некорректно.");
inline constexpr const char* kUpperBoundPattern =
    TRANSLATABLE("Message", "Верхняя граница условия: %1 - введена некорректно.");
inline constexpr const char* kOverlapPattern = TRANSLATABLE("Message", "Перекрывается поле для условия: %1.");
inline constexpr const char* kAccuracyMessage = TRANSLATABLE("Message", "Точность расчета введена некорректно.");

// The dialog's field values as OK and the save button take them: the integer
// fields already brought into their ranges, the texts cut to 255 characters.
struct SettingsEntries {
  int sumABMin = 0;
  int sumCDMin = 0;
  int sumABMax = 0;
  int sumCDMax = 0;
  int k1 = 0;
  int k2 = 0;
  std::string ratioABMin;
  std::string ratioCDMin;
  std::string ratioABMax;
  std::string ratioCDMax;
  bool firstWithinAccuracy = false;  // the second item of the mode group is selected
  std::string accuracy;
};

// A non-empty text of digits with at most one ",", anywhere; every "." is
// taken as ",". The text is changed in place up to the point where the check
// stopped, so the caller keeps it only when the check passed.
bool CheckDecimalText(std::string& text);

// The nine checks in their order: the first that fails gives its message and
// the later ones do not run. The texts of the checks that passed are left
// normalised in `entries`. The ratio bounds are compared as numbers; a text
// that does not convert throws the ConversionError of ParseDecimal.
std::optional<std::string> ValidateSettings(SettingsEntries& entries);

}  // namespace shesteran
