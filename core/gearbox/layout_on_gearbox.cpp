/*
 * Solves a job on each gearbox position with a layout search, either keeping one best train per
 * position or merging the positions' ranked lists into one. Both ways refit the base ratio to the
 * position, pass it through the calculate command's check and only then search. A position that is
 * refused or fails leaves its message and does not stop the others. The cache is shared by all the
 * searches.
 */
#include "core/gearbox/layout_on_gearbox.h"

#include <algorithm>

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
  // A refused request ends here without a lead, so BestRunOf passes over this position.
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
      // ThroughPosition throws before anything is appended, so this blank run fills the position's
      // slot and keeps the indexes of the runs in step with the gearbox.
      solution.runs.push_back({});
      solution.runs.back().warning = e.what();
    }
  }
  solution.best = BestLayoutPosition(solution.runs);
  return solution;
}

LayoutGearboxList ListLayoutOnGearbox(const JobRatio& base, const Gearbox& gearbox, const LayoutRequest& request,
                                      int limit, LayoutCache& cache) {
  LayoutGearboxList list;
  for (std::size_t p = 0; p < gearbox.size(); ++p) {
    try {
      LayoutPositionRun run;
      run.ratio = ThroughPosition(base, gearbox[p].ratio);
      CalcRequest calc = request.checked;
      calc.ratioText = run.ratio.text;
      const RequestCheck check = CheckCalcRequest(calc);
      if (check.warning) throw InputError(check.warning);
      run.ratioText = check.checked.ratioText;
      const LayoutList ranked = ListLayout({check.checked, request.choice, request.pair3Text}, limit, cache);
      run.target = ranked.target;
      // Recorded before a train is put into the run, and even when the ranked list is empty, so
      // the ratio and target of a searched position remain available.
      if (!list.firstListed) list.firstListed = {p, run};
      for (const LayoutTrain& train : ranked.trains) {
        run.train = train;
        run.lead = LayoutJobOutcome(run.ratio, train);
        list.trains.push_back({p, run});
      }
    } catch (const InputError& e) {
      // Only the first message of each kind is kept, and it can stand beside trains found on other
      // positions.
      if (list.warning.empty()) list.warning = e.what();
    } catch (const ProgramError& e) {
      if (list.errorReport.empty()) list.errorReport = std::string(e.what()) + ".";
    }
  }
  // CutsBetter is false both ways for equal error and equal gears, so the stable sort leaves such
  // entries in the order they were appended.
  std::stable_sort(list.trains.begin(), list.trains.end(), [](const auto& a, const auto& b) {
    return CutsBetter(a.run.lead->relative, GearsOf(a.run.train.layout), b.run.lead->relative,
                      GearsOf(b.run.train.layout));
  });
  // Each position may add up to the limit: three positions with a limit of 5 can give 15 entries,
  // cut here to 5.
  if (list.trains.size() > static_cast<std::size_t>(limit)) list.trains.resize(static_cast<std::size_t>(limit));
  return list;
}

}  // namespace shesteran
