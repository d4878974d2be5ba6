#include "core/gearbox/gearbox_solution.h"

#include "core/calc/quiet_view.h"
#include "core/errors.h"

namespace shesteran {
namespace {

// A single-pair train leaves C and D at 0.
int GearCount(const SearchResult& t) { return (t.a != 0) + (t.b != 0) + (t.c != 0) + (t.d != 0); }

// True when run `a` beats run `b`, `a` coming later in the list.
bool Better(const PositionRun& a, const PositionRun& b) {
  const Rational& ra = a.lead->relative;
  const Rational& rb = b.lead->relative;
  const bool atMost = MagnitudeAtMost(ra, rb);
  if (atMost && !MagnitudeAtMost(rb, ra)) return true;
  return atMost && GearCount(a.train) < GearCount(b.train);
}

PositionRun RunPosition(const JobRatio& base, const GearboxPosition& position, CalcRequest& request,
                        TwoPairCache* cache) {
  PositionRun run;
  try {
    run.ratio = ThroughPosition(base, position.ratio);
  } catch (const InputError& e) {
    run.warning = e.what();
    return run;
  }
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

std::optional<std::size_t> BestPosition(const std::vector<PositionRun>& runs) {
  std::optional<std::size_t> best;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (!runs[k].lead) continue;
    if (!best || Better(runs[k], runs[*best])) best = k;
  }
  return best;
}

GearboxSolution SolveOnGearbox(const JobRatio& base, const Gearbox& gearbox, CalcRequest request, TwoPairCache* cache) {
  GearboxSolution solution;
  for (const GearboxPosition& position : gearbox) solution.runs.push_back(RunPosition(base, position, request, cache));
  solution.best = BestPosition(solution.runs);
  return solution;
}

}  // namespace shesteran
