#pragma once
// The train the calculation finds, for many ratios on one gear list, method
// and settings. A chart asks it once per job; a search engine that prepares
// its tables once per gear list can stand behind the same interface.

#include <memory>
#include <string>

#include "core/calc_run.h"

namespace shesteran {

class TrainFinder {
 public:
  virtual ~TrainFinder() = default;
  // The calculation's result for a ratio text that passes the ratio check;
  // a conversion error of the inputs is thrown as the calculation throws it.
  // Safe to call from several threads at once.
  virtual SearchResult Find(const std::string& ratioText) const = 0;
};

// The calculate command's own search for every ratio: `request` without its
// ratio text (gears, meshing sum, method, settings).
std::unique_ptr<TrainFinder> MakeTrainFinder(const CalcRequest& request);

}  // namespace shesteran
