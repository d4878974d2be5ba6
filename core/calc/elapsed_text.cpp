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

  std::string text;
  if (hours != 0) text += std::to_string(hours) + " ч. ";
  if (minutes != 0) text += std::to_string(minutes) + " мин. ";
  return text + std::to_string(seconds) + " сек.";
}

}  // namespace shesteran
