#pragma once
// The texts of a train of a ranked list as the "Варианты" table shows them to
// be read: the ratio and the errors to six significant digits, ppm to 0,1,
// never an exponent. The full values stay those of TextsOf, for tooltips and
// copies.

#include <string>

#include "core/alternatives/alternatives.h"

namespace shesteran {

inline constexpr int kReadableDigits = 6;

struct ReadableTexts {
  std::string ratio, error, deviation, ppm;
};

ReadableTexts ReadableTextsOf(const Alternatives& list, std::size_t index);
// The same from a train's obtained ratio, error and deviation.
ReadableTexts ReadableTextsFrom(long double ratio, long double error, const TrainDeviation& deviation);

}  // namespace shesteran
