#pragma once
// A train already on the machine, checked: the gears as the setter reads
// them ("20,80" for one pair A, B; "20,40,80" for A, I, B through an idler;
// "20,80,70,60" for A, B, C, D; six for three pairs), its exact ratio, and the rules of the calculation settings it
// breaks, so that a factory chart can be put to the test.

#include <string>
#include <string_view>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/common/message_text.h"
#include "core/exact/rational.h"
#include "core/search/layout_train.h"
#include "core/search/search_result.h"
#include "core/search/third_pair_limits.h"

namespace shesteran {

struct TrainToCheck {
  Layout layout = Layout::Single;
  Method method = Method::SinglePair;  // one pair (and an idler's A/B), or A/B·C/D
  SearchResult teeth;                  // C and D 0 for one pair
  std::uint8_t e = 0, f = 0, idler = 0;
};

// The exact ratio of the train: A/B, ACE/BDF, an idler's A/B.
Rational CheckedRatio(const TrainToCheck& train);

// Two, four or six tooth counts of 10 to 250 separated by ",", or three
// (A, I, B) when `idler`. Fails with an InputError saying what is wrong.
TrainToCheck ParseTrainText(std::string_view text, bool idler = false);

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
// sums, quotient bounds and margins of the settings; an idler's A/B against
// the first pair's quotient bounds and A+I, I+B against its sum bounds; three
// pairs as two and then E/F against `third` (by default the second pair's
// bounds and K3 = K1, K4 = K2). With `withGears`, each gear must be in
// `request.gears` as often as the train uses it. The conversions fail as the
// search's fail (ProgramError).
TrainCheck CheckTrain(const TrainToCheck& train, const CalcRequest& request, bool withGears,
                      const std::optional<ThirdPairLimits>& third = std::nullopt);

inline constexpr const char* kTrainTextPattern = TRANSLATABLE(
    "Message",
    "Гитара записывается зубьями через запятую: A,B, A,B,C,D или A,B,C,D,E,F (например: 20,80,70,60): '%1'.");
inline constexpr const char* kTrainIdlerMessage =
    "Три колеса A,I,B — это гитара с паразитным колесом: выберите ее (--method idler): '";
// The texts of the "gears" rule.
inline constexpr const char* kTrainNoGearPattern = TRANSLATABLE("Message", "нет колеса %1");
inline constexpr const char* kTrainTooFewGearsPattern = TRANSLATABLE("Message", "колес %1: %2, а нужно %3");
inline constexpr const char* kTrainToothPattern =
    TRANSLATABLE("Message", "Число зубьев колеса должно быть целым числом от 10 до 250: '%1'.");

// The patterns of the train's refusals that the windows show (three gears
// are always an idler's there).
inline constexpr const char* kTrainRefusalPatterns[] = {kTrainTextPattern, kTrainToothPattern};

// A message's words before the train it quotes.
constexpr std::string_view MessageStart(std::string_view pattern) { return pattern.substr(0, pattern.find("%1")); }
inline constexpr std::string_view kTrainTextMessage = MessageStart(kTrainTextPattern);
inline constexpr std::string_view kTrainToothMessage = MessageStart(kTrainToothPattern);

}  // namespace shesteran
