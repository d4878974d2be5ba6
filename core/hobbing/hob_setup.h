#pragma once
// A whole hobbing set-up at once: the gear to be cut and the machine's
// profile give the three guitars' ratios, and the calculate command finds
// each guitar's train with the guitar's own method.

#include <string>

#include "core/calc/calc_run.h"
#include "core/common/message_text.h"
#include "core/hobbing/helix_outcome.h"
#include "core/hobbing/hob_profile.h"
#include "core/hobbing/hob_ratio.h"

namespace shesteran {

// The gear and the hob as the setter types them. No helix angle: a spur
// gear, no differential; no feed: no feed guitar.
struct HobGear {
  std::string teeth, normalModule, helixAngle, faceWidth, feed;
  std::string starts = "1";
  Hand gearHand = Hand::Right, hobHand = Hand::Right;
};

struct GuitarOutcome {
  bool computed = false;  // a train was searched for
  // Why there is no train, or what is wrong with the one shown (an index
  // with no exact train); "" when all is well.
  std::string message;
  std::string constant;    // the constant used
  std::string fixedGears;  // the index range's e/f
  HobRatio ratio;
  Method method = Method::TwoPair;
  SearchResult train;
  ResultTexts texts = ClearedResultTexts();
  bool exact = false;         // the train meets the ratio exactly
  HelixOutcomeTexts outcome;  // ppm; for the differential the helix too
};

struct HobSetup {
  GuitarOutcome index, differential, feed;
  bool idler = false;         // the differential's train needs an idler
  std::string directionNote;  // "" for a spur gear
};

// The three guitars on `base`'s gears and settings (its ratio text and
// method are each guitar's own). A gear's value that is refused leaves its
// guitars with the message; so do the calculate command's warnings and
// reports.
HobSetup ComputeHobSetup(const HobProfile& profile, const HobGear& gear, const CalcRequest& base);

inline constexpr const char* kSpurGearMessage =
    TRANSLATABLE("Message", "Прямозубое колесо: гитара дифференциала не нужна.");
inline constexpr const char* kNoFeedMessage = TRANSLATABLE("Message", "Подача не задана.");
inline constexpr const char* kNoFeedConstantMessage = TRANSLATABLE("Message", "Постоянная гитары подач не задана.");
inline constexpr const char* kNoIndexRangeMessage =
    TRANSLATABLE("Message", "Для такого числа зубьев постоянная гитары деления не задана.");
inline constexpr const char* kInexactIndexMessage =
    TRANSLATABLE("Message", "Точного набора нет: показан ближайший, деление не сойдется.");

}  // namespace shesteran
