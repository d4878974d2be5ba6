#pragma once
// The head's plates and gears written as text, as the command line and the
// window take them: circles separated by commas, plates by semicolons
// ("15,16,17;21,23"), gears by commas.

#include <string>
#include <vector>

#include "core/common/message_text.h"

namespace shesteran {

// Fail with an InputError: a plate without circles (kEmptyPlateMessage), an
// entry that is no whole number (kHeadNumberMessage). The ranges are
// CheckHead's.
std::vector<std::vector<int>> ParsePlates(const std::string& text);
// An empty text is a head without gearing.
std::vector<int> ParseHeadGears(const std::string& text);
// A whole number from 1 to kMaxHeadRatio, else kHeadRatioMessage.
int ParseHeadRatio(const std::string& text);

std::string PlatesText(const std::vector<std::vector<int>>& plates);
std::string GearsText(const std::vector<int>& gears);

inline constexpr const char* kHeadNumberMessage = TRANSLATABLE(
    "Message",
    "Окружности пластин и колеса головки пишутся целыми числами через запятую, пластины - через точку с запятой.");

}  // namespace shesteran
