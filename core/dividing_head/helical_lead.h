#pragma once
// Helical milling: the table's lead screw (pitch S) drives the head's spindle
// through a train of ratio R·S/L, so that the work turns once while the table
// travels the helix lead L. L is typed, or follows from the diameter and the
// helix angle: L = π·D / tan β.

#include <string>

#include "core/common/message_text.h"
#include "core/exact/rational.h"
#include "core/search/search_result.h"

namespace shesteran {

struct HelixRatio {
  // R·S/L: exact for a typed lead, else to far more than 20 significant
  // digits (a binary fraction of the precise value).
  Rational ratio;
  bool exact = true;
  Rational lead;       // L in mm, the same way
  std::string text;    // the ratio text handed to the calculate command
  int headRatio = 40;  // R
  Rational screw;      // S in mm
};

// Fail with an InputError naming the first text refused: the screw, the lead
// (each a number above zero), the diameter, the angle (above 0° and below 90°).
HelixRatio HelixByLead(int headRatio, const std::string& screw, const std::string& lead);
HelixRatio HelixByAngle(int headRatio, const std::string& screw, const std::string& diameter, const std::string& angle);

// The helix as typed: a lead ("600", "127/2"), or a diameter and an angle with
// its degree mark ("100,45°", "50,8,30deg"), the diameter ending at the first
// comma that leaves an angle after it.
HelixRatio HelixFromText(int headRatio, const std::string& screw, const std::string& helix);

// What a found train gives: the lead it cuts (R·S over its exact ratio, mm)
// and the deviation from the lead wanted in parts per million.
struct HelixOutcome {
  long double lead = 0;
  long double ppm = 0;
};
HelixOutcome HelixOutcomeOf(const HelixRatio& helix, const Rational& trainRatio);

inline constexpr const char* kTableScrewMessage =
    TRANSLATABLE("Message", "Шаг ходового винта стола должен быть числом больше нуля.");
inline constexpr const char* kHelixLeadMessage =
    TRANSLATABLE("Message", "Шаг винтовой линии должен быть числом больше нуля.");
inline constexpr const char* kHelixDiameterMessage =
    TRANSLATABLE("Message", "Диаметр заготовки должен быть числом больше нуля.");
inline constexpr const char* kHelixAngleMessage =
    TRANSLATABLE("Message", "Угол наклона винтовой линии должен быть больше 0° и меньше 90°.");

}  // namespace shesteran
