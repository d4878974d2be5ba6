#include "core/calc/elapsed_text.h"

namespace shesteran {

std::string ElapsedText(std::chrono::nanoseconds elapsed) {
  using namespace std::chrono;
  // A steady clock never runs backwards; a negative value can only come from a
  // caller's mistake and reads as zero.
  const long long ms = elapsed.count() < 0 ? 0 : duration_cast<milliseconds>(elapsed + microseconds(500)).count();
  const long long hours = ms / 3'600'000;
  const long long minutes = (ms / 60'000) % 60;
  const long long seconds = (ms % 60'000) / 1000;

  const std::string h = std::to_string(hours), m = std::to_string(minutes), s = std::to_string(seconds);
  if (hours != 0 && minutes != 0) return FillMessage(kHoursMinutesSecondsPattern, {h, m, s});
  if (hours != 0) return FillMessage(kHoursSecondsPattern, {h, s});
  if (minutes != 0) return FillMessage(kMinutesSecondsPattern, {m, s});
  return FillMessage(kSecondsPattern, {s});
}

}  // namespace shesteran
