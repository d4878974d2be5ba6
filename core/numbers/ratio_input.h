#pragma once
// The requested ratio as typed into the ratio box: a decimal fraction with ","
// or a common fraction p/q.

#include <string>

#include "core/numbers/number_conversion.h"

#include "core/common/message_text.h"

namespace shesteran {

inline constexpr const char* kInputErrorMessage =
    TRANSLATABLE("Message", "Ошибка ввода! Это не число!\rРазделитель для обыкновенной дроби - /.");

struct RatioCheck {
  bool passed;
  // The text as the ratio box shows it afterwards: every "." up to the point
  // where the check stopped has become ",".
  std::string text;
};

// The calculate command's check of the ratio text: digits and at most one
// separator, "," or "/". An empty text fails.
RatioCheck CheckRatioText(std::string text);

// The requested value in extended precision: p / q for a text with "/",
// otherwise the decimal conversion. A zero denominator fails with a FloatError.
long double ParseRatio(const std::string& text, char separator = kDecimalSeparator);

}  // namespace shesteran
