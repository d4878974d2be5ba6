#pragma once
// The set-up card of a hobbing job, as the setter pins it to the machine:
// the machine, the gear's data, each guitar's ratio and gears, and the
// differential's direction.

#include <string>
#include <vector>

#include "core/hobbing/hob_setup.h"

namespace shesteran {

struct CardSection {
  std::string title;
  std::vector<std::string> lines;
};

// `model` is the machine's model text.
std::vector<CardSection> SetupCard(const std::string& model, const HobGear& gear, const HobSetup& setup);

}  // namespace shesteran
