#pragma once
// The elapsed time of a search as the progress window shows it,
// e.g. "1 ч. 2 мин. 5 сек.".

#include <chrono>
#include <string>

#include "core/common/message_text.h"

namespace shesteran {

// The duration is rounded to whole milliseconds; the seconds are then cut, not
// rounded. Zero hours and zero minutes are left out.
std::string ElapsedText(std::chrono::nanoseconds elapsed);

// Its four forms, as a translation finds them again.
inline constexpr const char* kHoursMinutesSecondsPattern = TRANSLATABLE("Message", "%1 ч. %2 мин. %3 сек.");
inline constexpr const char* kHoursSecondsPattern = TRANSLATABLE("Message", "%1 ч. %2 сек.");
inline constexpr const char* kMinutesSecondsPattern = TRANSLATABLE("Message", "%1 мин. %2 сек.");
inline constexpr const char* kSecondsPattern = TRANSLATABLE("Message", "%1 сек.");

}  // namespace shesteran
