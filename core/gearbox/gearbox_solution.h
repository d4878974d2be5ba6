#pragma once
// A job solved on every position of a gearbox through the calculate command,
// and the position that cuts the lead best. The positions' guitar ratios
// differ, so their absolute errors do not compare: the least relative error
// of the lead wins, then the train of fewer gears, then the earlier position.

#include <optional>
#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/gearbox/gearbox.h"
#include "core/threads/job_outcome.h"

namespace shesteran {

// What the calculate command made of the job on one position.
struct PositionRun {
  JobRatio ratio;
  RunOutcome outcome = RunOutcome::Warning;
  std::string warning;      // of a ratio refused or a failed check
  std::string errorReport;  // the message followed by "."
  std::string ratioText;    // as the check left it
  SearchResult train;
  ResultTexts fields = ClearedResultTexts();
  std::optional<JobOutcome> lead;  // nothing without a train
};

struct GearboxSolution {
  std::vector<PositionRun> runs;  // in the order of the gearbox
  std::optional<std::size_t> best;
};

// The best of the positions' trains by the rule above; nothing when no
// position found one.
std::optional<std::size_t> BestPosition(const std::vector<PositionRun>& runs);

// `base` is the job's ratio on a position of ratio 1; `request` holds the
// gears, sum, method and settings (its ratio text is each position's).
GearboxSolution SolveOnGearbox(const JobRatio& base, const Gearbox& gearbox, CalcRequest request,
                               TwoPairCache* cache = nullptr);

}  // namespace shesteran
