#pragma once
// The configuration file "rdq_pm.cfg": the thirteen settings, one per line, in
// the order SumABMin, SumCDMin, SumABMax, SumCDMax, RatioABMin, RatioCDMin,
// RatioABMax, RatioCDMax, K1, K2, Accuracy, SoundOption, SearchMode.

#include <string>

#include "core/settings/calc_settings.h"

namespace shesteran {

inline constexpr const char* kConfigFileName = "rdq_pm.cfg";

// Sets the fields line by line, integers clamped, texts unchecked. No file:
// nothing changes. A failing line throws (ConversionError, RangeError or
// FileError); the fields set before it keep their new values.
void LoadConfigFile(CalcSettings& settings, const std::string& fileName = kConfigFileName);
// The same load, keeping in `line` the number of the line it reads (1 to 13;
// 0 before the first), so that a caller that refuses a partial load can name
// the line where it ended.
void LoadConfigFile(CalcSettings& settings, const std::string& fileName, int& line);

// Writes the thirteen lines. The old file is replaced only once the new one is
// written whole; on a failure it stays as it was.
void SaveConfigFile(const CalcSettings& settings, const std::string& fileName = kConfigFileName);

}  // namespace shesteran
