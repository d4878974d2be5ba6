#pragma once
// The set-up card of a job's train: what the setter takes to the machine. The
// machine and the job, the gearbox position, the gears in the order they are
// mounted with the shaft each goes on, the accuracy in mm and inch terms and
// the clearances the margins keep, as lines of a label and a text; the window
// adds the picture and the line for the setter's notes. A train through an
// idler or of three pairs comes as a layout train of its own.

#include <optional>
#include <string>
#include <vector>

#include "core/geometry/train_geometry.h"
#include "core/search/layout_train.h"
#include "core/search/search_result.h"
#include "core/threads/job_outcome.h"

namespace shesteran {

struct SetupCardInput {
  std::string model;
  std::string job;       // as written: "1,25mm"
  std::string position;  // the gearbox position; "" without a gearbox
  std::string jobRatio;  // the exact ratio asked for: "5/24"
  Method method = Method::TwoPair;
  SearchResult train;
  std::optional<JobOutcome> outcome;
  int k1 = 20, k2 = 20;
  bool inchFirst = false;  // an inch lead screw: the inch readings first
  // A train of any layout, in place of `method` and `train` when given: the
  // windows that search every layout fill it; K3 and K4 are the third pair's
  // margins.
  std::optional<LayoutTrain> layoutTrain = std::nullopt;
  int k3 = 20, k4 = 20;
};

struct SetupCardLine {
  std::string label, text;
  bool operator==(const SetupCardLine&) const = default;
};

struct SetupCard {
  std::string title;
  std::vector<SetupCardLine> machine;     // model, job, position, ratios
  std::vector<SetupCardLine> gears;       // in mounting order
  std::vector<SetupCardLine> accuracy;    // mm first, then inch
  std::vector<SetupCardLine> clearances;  // two and three pairs
  TrainGeometry geometry;                 // laid out for kDefaultModule
};

// `input.train` (or `input.layoutTrain`) must be found for its method.
SetupCard MakeSetupCard(const SetupCardInput& input);

}  // namespace shesteran
