#pragma once
// The elapsed time of a search as the progress window shows it,
// e.g. "1 ч. 2 мин. 5 сек.".

#include <chrono>
#include <string>

namespace shesteran {

// The duration is rounded to whole milliseconds; the seconds are then cut, not
// rounded. Zero hours and zero minutes are left out.
std::string ElapsedText(std::chrono::nanoseconds elapsed);

}  // namespace shesteran
