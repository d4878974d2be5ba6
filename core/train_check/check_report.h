#pragma once
// The lines a window shows for a checked train: its exact ratio, what it cuts
// on each gearbox position, and whether it keeps to the settings' rules.

#include <string>
#include <vector>

#include "core/train_check/check_reading.h"

namespace shesteran {

// `named`: the gearbox was given, so each position is named; `inchFirst`:
// an inch lead screw, whose setter reads TPI and thousandths first.
std::vector<std::string> CheckReportLines(const TrainCheck& check, const std::vector<PositionReading>& readings,
                                          bool withJob, bool named, bool inchFirst = false);

}  // namespace shesteran
