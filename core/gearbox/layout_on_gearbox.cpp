#include "core/gearbox/layout_on_gearbox.h"

#include "core/errors.h"
#include "core/gearbox/gearbox_solution.h"
#include "core/layouts/layout_texts.h"

namespace shesteran {

LayoutPositionRun RunLayoutOn(const JobRatio& ratio, LayoutRequest& request, LayoutCache& cache) {
  LayoutPositionRun run;
  run.ratio = ratio;
  request.checked.ratioText = ratio.text;
  const RequestCheck check = CheckCalcRequest(request.checked);
  if (check.ratioText) run.ratioText = *check.ratioText;
  if (check.warning) {
    run.warning = check.warning;
    return run;
  }
  try {
    SilentSink quiet;
    const LayoutOutcome outcome = SearchLayout({check.checked, request.choice, request.pair3Text}, quiet, cache);
    run.train = outcome.train;
    run.target = outcome.target;
  } catch (const ProgramError& e) {
    run.errorReport = std::string(e.what()) + ".";
    return run;
  }
  run.lead = LayoutJobOutcome(ratio, run.train);
  return run;
}

std::optional<std::size_t> BestLayoutPosition(const std::vector<LayoutPositionRun>& runs) {
  return BestRunOf(runs, [](const LayoutPositionRun& run) { return GearsOf(run.train.layout); });
}

LayoutGearboxSolution SolveLayoutOnGearbox(const JobRatio& base, const Gearbox& gearbox, LayoutRequest request,
                                           LayoutCache& cache) {
  LayoutGearboxSolution solution;
  for (const GearboxPosition& position : gearbox) {
    try {
      solution.runs.push_back(RunLayoutOn(ThroughPosition(base, position.ratio), request, cache));
    } catch (const InputError& e) {
      solution.runs.push_back({});
      solution.runs.back().warning = e.what();
    }
  }
  solution.best = BestLayoutPosition(solution.runs);
  return solution;
}

}  // namespace shesteran
