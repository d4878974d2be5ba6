#pragma once
// The hobbing jobs of shesteran-calc's command line: --hob-index Z,
// --hob-diff BETA and --hob-feed S, each as often as wanted and kept in
// their order, and the options that give the gear's and the machine's data.

#include <optional>
#include <string>
#include <vector>

#include "core/hobbing/hob_ratio.h"

namespace shesteran::cli {

struct HobJobOption {
  HobGuitar guitar = HobGuitar::Index;
  std::string value;  // as given, cut to 255 characters
};

struct HobOptions {
  std::vector<HobJobOption> jobs;
  std::optional<std::string> starts;         // --hob-starts K
  std::optional<std::string> indexConstant;  // --index-constant C
  std::optional<std::string> diffConstant;   // --diff-constant C
  std::optional<std::string> feedConstant;   // --feed-constant C
  std::optional<std::string> normalModule;   // --normal-module MN
  std::optional<std::string> faceWidth;      // --face-width B
};

// Whether `name` is one of these options, and whether it may be repeated.
bool IsHobOption(const std::string& name);
bool IsHobJobOption(const std::string& name);
void SetHobOption(HobOptions& hob, const std::string& name, const std::string& value);

// What the hobbing options need of each other and of the rest of the command
// line; throws a UsageError. `ratios`, `threads`: RATIO arguments and
// --lead-screw were given.
void CheckHobOptions(const HobOptions& hob, bool ratios, bool threads);

// The job's text on its line: "index:57", "diff:15°30'", "feed:1,5".
std::string HobJobText(const HobJobOption& job);

}  // namespace shesteran::cli
