/*
 * Runs one job through the calculate command once per gearbox position and picks the winner by
 * relative lead error. Each run is kept, failed ones included, so an index into the runs is also
 * an index into the gearbox. Only runs that finished can carry a lead, and the choice skips those
 * without one.
 */
#include "core/gearbox/gearbox_solution.h"

#include "core/calc/quiet_view.h"
#include "core/errors.h"

namespace shesteran {
namespace {

// A single-pair train leaves C and D at 0.
int GearCount(const SearchResult& t) { return (t.a != 0) + (t.b != 0) + (t.c != 0) + (t.d != 0); }

PositionRun RunPosition(const JobRatio& base, const GearboxPosition& position, CalcRequest& request,
                        TwoPairCache* cache) {
  PositionRun run;
  try {
    run.ratio = ThroughPosition(base, position.ratio);
  } catch (const InputError& e) {
    run.warning = e.what();
    return run;
  }
  // The request is shared by the whole loop; its ratio text is overwritten for each position, in
  // the copy that SolveOnGearbox took by value.
  request.ratioText = run.ratio.text;
  QuietView view;
  run.outcome = RunCalculateCommand(request, view, cache);
  run.warning = view.warning;
  run.errorReport = view.errorReport;
  run.ratioText = view.ratioText;
  run.train = view.result;
  run.fields = view.fields;
  if (run.outcome == RunOutcome::Finished) run.lead = OutcomeOf(run.ratio, run.train, request.method);
  return run;
}

}  // namespace

bool CutsBetter(const Rational& later, int laterGears, const Rational& best, int bestGears) {
  // Signs are ignored, so errors of -1/1000 and 1/1000 tie and the gear count decides. With equal
  // gears the answer is false, which keeps the earlier position.
  const bool atMost = MagnitudeAtMost(later, best);
  if (atMost && !MagnitudeAtMost(best, later)) return true;
  return atMost && laterGears < bestGears;
}

std::optional<std::size_t> BestPosition(const std::vector<PositionRun>& runs) {
  return BestRunOf(runs, [](const PositionRun& run) { return GearCount(run.train); });
}

GearboxSolution SolveOnGearbox(const JobRatio& base, const Gearbox& gearbox, CalcRequest request, TwoPairCache* cache) {
  GearboxSolution solution;
  for (const GearboxPosition& position : gearbox) solution.runs.push_back(RunPosition(base, position, request, cache));
  solution.best = BestPosition(solution.runs);
  return solution;
}

}  // namespace shesteran
