#pragma once
// A job solved on every gearbox position through the search of a layout
// beyond the main window's two methods (idler, three pairs, any), the best
// position chosen by the rule of BestPosition, the gears counted by GearsOf.

#include <optional>
#include <string>
#include <vector>

#include "core/gearbox/gearbox.h"
#include "core/layouts/layout_calc.h"
#include "core/threads/job_outcome.h"

namespace shesteran {

// What the layout's search made of the job on one position.
struct LayoutPositionRun {
  JobRatio ratio;
  std::string warning;      // of a ratio refused by the position or the calculate command's check
  std::string errorReport;  // the message followed by "."
  std::string ratioText;    // as the check left it
  LayoutTrain train;        // not Found() when there is none
  long double target = 0;
  std::optional<JobOutcome> lead;  // nothing without a train
};

struct LayoutGearboxSolution {
  std::vector<LayoutPositionRun> runs;  // in the order of the gearbox
  std::optional<std::size_t> best;
};

// The best of the positions' trains by BestPosition's rule; nothing when no
// position found one.
std::optional<std::size_t> BestLayoutPosition(const std::vector<LayoutPositionRun>& runs);

// `base` is the job's ratio on a position of ratio 1; `request` holds the
// gears, sum, method, settings, layout and third pair (its ratio text is each
// position's).
LayoutGearboxSolution SolveLayoutOnGearbox(const JobRatio& base, const Gearbox& gearbox, LayoutRequest request,
                                           LayoutCache& cache);

// A job's ranked lists of every position merged by BestPosition's rule
// (of equal standing, the order of the gearbox, then of each list), the
// first `limit` of them.
struct LayoutGearboxList {
  struct Entry {
    std::size_t position;
    LayoutPositionRun run;  // with the train of the list
  };
  std::vector<Entry> trains;
  std::optional<Entry> firstListed;  // the first position that gave a list, without a train
  std::string warning, errorReport;  // the first of the positions that gave none
};
LayoutGearboxList ListLayoutOnGearbox(const JobRatio& base, const Gearbox& gearbox, const LayoutRequest& request,
                                      int limit, LayoutCache& cache);

// The layout run of a job's ratio on one position, as SolveLayoutOnGearbox
// makes it.
LayoutPositionRun RunLayoutOn(const JobRatio& ratio, LayoutRequest& request, LayoutCache& cache);

}  // namespace shesteran
