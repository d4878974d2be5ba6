#pragma once
// The number of divisions as the setter types it: a whole number ("57") or an
// angle, in degrees with a degree sign or "deg" ("7,5deg", "7.5°"), or in
// degrees, minutes and seconds ("7°30'", "7°30'15\""), read as the hobbing
// machine reads its helix angle. An angle divides the circle 360°/angle
// times, an exact fraction.

#include <string_view>

#include "core/common/message_text.h"
#include "core/exact/rational.h"

namespace shesteran {

// N, positive; fails with an InputError when the text is neither a whole
// number above zero nor an angle above 0° and at most 360°.
Rational ParseDivisions(std::string_view text);

// An angle in degrees in any form of the helix angle ("45", "45°", "44°30'",
// "15 30 0") or with "deg"; fails with an InputError carrying `message` when
// the text is no angle.
Rational ParseAngleDegrees(std::string_view text, const char* message);

inline constexpr const char* kDivisionsMessage =
    TRANSLATABLE("Message", "Число делений должно быть целым числом больше нуля или углом, например 7°30' или 7,5deg.");
inline constexpr const char* kAngleRangeMessage =
    TRANSLATABLE("Message", "Угол должен быть больше 0° и не больше 360°.");

}  // namespace shesteran
