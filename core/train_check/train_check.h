#pragma once
// A train already on the machine, checked: the gears as the setter reads
// them ("20,80" for one pair A, B; "20,80,70,60" for A, B, C, D), its exact
// ratio, and the rules of the calculation settings it breaks, so that a
// factory chart can be put to the test.

#include <string>
#include <string_view>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/exact/rational.h"
#include "core/search/search_result.h"

namespace shesteran {

struct TrainToCheck {
  Method method = Method::SinglePair;
  SearchResult teeth;  // C and D 0 for one pair
};

// Two or four tooth counts of 10 to 250 separated by ",". Fails with an
// InputError saying what is wrong.
TrainToCheck ParseTrainText(std::string_view text);

// A rule the train breaks: the setting's name (or "sum" for the meshing
// condition, "gears" for a gear the set lacks) and the rule with the train's
// numbers.
struct BrokenRule {
  std::string name;
  std::string text;
  bool operator==(const BrokenRule&) const = default;
};

struct TrainCheck {
  Rational exact;  // in lowest terms
  std::vector<BrokenRule> breaks;
  bool Passes() const { return breaks.empty(); }
};

// The rules the search applies, in its order: one pair against the meshing
// sum of `request.sumText` (when it is not blank); two pairs against the
// sums, quotient bounds and margins of the settings. With `withGears`, each
// gear must be in `request.gears` as often as the train uses it. The
// conversions fail as the search's fail (ProgramError).
TrainCheck CheckTrain(const TrainToCheck& train, const CalcRequest& request, bool withGears);

inline constexpr const char* kTrainTextMessage =
    "Гитара записывается зубьями через запятую: A,B или A,B,C,D (например: 20,80,70,60): '";
inline constexpr const char* kTrainToothMessage = "Число зубьев колеса должно быть целым числом от 10 до 250: '";

}  // namespace shesteran
