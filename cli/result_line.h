#pragma once
// One output line of shesteran-calc: the ratio text after the check and the six
// result texts, tab-separated or as a JSON object.

#include <string>

#include "core/search_result.h"

namespace shesteran::cli {

std::string TabLine(const std::string& ratioText, const ResultTexts& fields);
std::string JsonLine(const std::string& ratioText, const ResultTexts& fields, bool found);

}  // namespace shesteran::cli
