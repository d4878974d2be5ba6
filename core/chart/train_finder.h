#pragma once
// The train the calculation finds, for many ratios on one gear list, method
// and settings. A chart asks it once per job; a search engine that prepares
// its tables once per gear list can stand behind the same interface.

#include <functional>
#include <memory>
#include <string>

#include "core/calc/calc_run.h"
#include "core/search/ranked_train.h"

namespace shesteran {

class TrainFinder {
 public:
  virtual ~TrainFinder() = default;
  // The calculation's result for a ratio text that passes the ratio check;
  // a conversion error of the inputs is thrown as the calculation throws it.
  // Safe to call from several threads at once.
  virtual SearchResult Find(const std::string& ratioText) const = 0;
  // The `limit` best admissible trains of the ranked list for the same inputs.
  virtual std::vector<RankedTrain> Ranked(const std::string& ratioText, int limit) const = 0;
};

// The calculate command's search for every ratio: `request` without its ratio
// text (gears, meshing sum, method, settings). A two-pair finder converts the
// gears and the settings and builds the search's tables once, here (a
// conversion that fails is thrown as the search throws it); each ratio then
// costs the search alone.
std::unique_ptr<TrainFinder> MakeTrainFinder(const CalcRequest& request);

using FinderFactory = std::function<std::unique_ptr<TrainFinder>(const CalcRequest&)>;

}  // namespace shesteran
