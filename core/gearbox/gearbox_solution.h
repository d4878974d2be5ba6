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

// The rule above: true when a train of relative error `later` and
// `laterGears` gears, on a later position, beats the best so far.
bool CutsBetter(const Rational& later, int laterGears, const Rational& best, int bestGears);

// The run of `runs` (each with an optional `lead`) that the rule chooses;
// `gears(run)` counts the gears of its train.
template <typename Run, typename Gears>
std::optional<std::size_t> BestRunOf(const std::vector<Run>& runs, Gears gears) {
  std::optional<std::size_t> best;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (!runs[k].lead) continue;
    if (!best || CutsBetter(runs[k].lead->relative, gears(runs[k]), runs[*best].lead->relative, gears(runs[*best])))
      best = k;
  }
  return best;
}

// The best of the positions' trains by the rule above; nothing when no
// position found one.
std::optional<std::size_t> BestPosition(const std::vector<PositionRun>& runs);

// `base` is the job's ratio on a position of ratio 1; `request` holds the
// gears, sum, method and settings (its ratio text is each position's).
GearboxSolution SolveOnGearbox(const JobRatio& base, const Gearbox& gearbox, CalcRequest request,
                               TwoPairCache* cache = nullptr);

}  // namespace shesteran
