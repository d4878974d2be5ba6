#pragma once
// A hobbing machine's guitar constant as its passport prints it: a number
// ("24", "7,95775"), a fraction ("48/2"), or a number times or over π
// ("25/π", "25π", "2·π", "π/4"); "pi" stands for π.

#include <optional>
#include <string>
#include <string_view>

#include "core/exact/rational.h"

namespace shesteran {

struct HobConstant {
  Rational factor;  // positive
  int piPower = 0;  // the constant is factor × π^piPower: -1, 0 or 1
};

// Nothing for a text of no such form or a zero.
std::optional<HobConstant> ParseHobConstant(std::string_view text);

// The exact value, π replaced by PiFraction.
Rational ExactValue(const HobConstant& constant);

}  // namespace shesteran
