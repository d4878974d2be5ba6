#pragma once
// The numbers of a thread job as the setter types them, read exactly: a
// decimal fraction ("1,25" or "1.25") or a common fraction ("7/8"), so that
// nothing is rounded before the ratio is formed.

#include <optional>
#include <string>
#include <string_view>

#include "core/common/message_text.h"
#include "core/exact/rational.h"

namespace shesteran {

// Only the first 255 characters are read, as the program cuts every text it
// keeps. Blanks around the number are ignored; otherwise digits and at most
// one separator ("," "." or "/"), digits on both sides of "/". Nothing else:
// no sign, no exponent. A zero denominator is no number.
std::optional<Rational> ParseExactNumber(std::string_view text);

// The ratio text the calculate command is given for an exact positive ratio:
// "p/q" in lowest terms when p and q fit the whole-number conversion (the
// division of the calculation then yields the nearest extended value),
// otherwise DecimalRatioText.
std::string RatioTextOf(const Rational& ratio);

// The exact ratio rounded to the fewest significant digits, at least 20, whose
// decimal conversion yields the extended value nearest to it: positional and
// with "," (so that the ratio check passes it). Fails with an InputError when
// no such text fits the 63 characters the conversion reads.
std::string DecimalRatioText(const Rational& ratio);

inline constexpr const char* kRatioRangeMessage =
    TRANSLATABLE("Message", "Передаточное отношение по резьбе вне допустимого диапазона.");

}  // namespace shesteran
