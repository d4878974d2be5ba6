#pragma once
// The positions of a lathe's quick-change gearbox: each lever position has a
// name ("IB", "A3") and an exact ratio g that multiplies the fixed ratio i0,
// so that a job on a position calls for
//   i = lead / (lead-screw pitch × i0 × g).
// A machine without a gearbox has one unnamed position of ratio 1.
// Written short as on a command line: "A=1/2;B=1;C=2".

#include <string>
#include <string_view>
#include <vector>

#include "core/exact/rational.h"
#include "core/threads/thread_job.h"

namespace shesteran {

struct GearboxPosition {
  std::string name;       // as given, blanks around it dropped
  std::string ratioText;  // as given
  Rational ratio;
};

using Gearbox = std::vector<GearboxPosition>;

// One unnamed position of ratio 1: the machine as it was before gearboxes.
Gearbox DefaultGearbox();

// Positions separated by ";", each NAME=RATIO with the ratio a positive
// decimal or common fraction, the names different; an empty text is the
// default gearbox. Fails with an InputError naming the position refused.
Gearbox ParseGearbox(std::string_view text);

// The text ParseGearbox reads back to the same positions.
std::string GearboxText(const Gearbox& gearbox);

// A job's ratio when the train runs through a position of ratio g.
JobRatio ThroughPosition(const JobRatio& ratio, const Rational& g);

inline constexpr const char* kGearboxFormMessage =
    "Положение коробки передач записывается как ИМЯ=ОТНОШЕНИЕ (например: A=1/2;B=1): '";
inline constexpr const char* kGearboxRatioMessage =
    "Отношение положения коробки передач должно быть числом больше нуля: '";
inline constexpr const char* kGearboxTwiceMessage = "Положение коробки передач названо дважды: '";

}  // namespace shesteran
