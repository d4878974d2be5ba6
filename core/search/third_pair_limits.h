#pragma once
// The limits of the third pair E/F of a three-pair train: its own sum and
// ratio bounds and the margins K3 (E clears the first intermediate shaft,
// C+D >= E+K3) and K4 (D clears the output shaft, E+F >= D+K4).

#include <optional>
#include <string>

#include "core/search/two_pair_limits.h"

namespace shesteran {

struct ThirdPairLimits {
  int sumEFMin = 0, sumEFMax = 0;
  long double ratioEFMin = 0, ratioEFMax = 0;
  int k3 = 0, k4 = 0;
  bool operator==(const ThirdPairLimits&) const = default;
};

// The second pair's bounds, K3 = K1 and K4 = K2.
ThirdPairLimits DefaultThirdPairLimits(const TwoPairLimits& limits);

// "SUMMIN;SUMMAX;RATIOMIN;RATIOMAX;K3;K4", ratios with a decimal comma; an
// empty field keeps the default. Sums are brought into 10..500 and margins
// into 10..250 as the settings file brings its own; a field that does not
// convert fails with an InputError naming it.
ThirdPairLimits ParseThirdPairLimits(const std::string& text, const ThirdPairLimits& defaults);

// The same six fields as text, as ParseThirdPairLimits reads them.
std::string ThirdPairLimitsText(const ThirdPairLimits& limits);

}  // namespace shesteran
