#pragma once
// Angles as a setter writes them: "15°", "15°30'", "8°6'34\"" (minutes after
// an apostrophe, seconds after a double quote; ′ ″ and º are taken too),
// "15 30 0" (degrees, minutes, seconds apart), "15,5" (decimal degrees); and
// an angle shown back in degrees, minutes and seconds of arc.

#include <optional>
#include <string>
#include <string_view>

#include "core/common/message_text.h"
#include "core/exact/rational.h"

namespace shesteran {

// The angle in degrees, exactly; nothing for a text of no known form or with
// minutes or seconds of 60 and more.
std::optional<Rational> ParseAngleText(std::string_view text);

// The message for an angle text of no known form.
std::string AngleTextMessage(std::string_view text);
inline constexpr const char* kAngleTextPattern =
    TRANSLATABLE("Message", "Угол не распознан: '%1' (например: 15°, 15°30', 8°6'34\", 15 30 0, 15,5).");

// "15°0'3,2\"": whole degrees and minutes, seconds to one decimal, rounded
// (so 59,96" carries into the next minute). `degrees` must not be negative.
std::string DegreesMinutesSeconds(long double degrees);

}  // namespace shesteran
