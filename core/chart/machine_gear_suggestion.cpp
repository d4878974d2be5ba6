/*
 * Finds which gear to add when jobs are solved through a chosen layout or on several gearbox
 * positions. MachineTrials first solves each job on every position that accepts its ratio, and
 * keeps the trains and the resulting standings. For each gear tried, With asks LayoutGearBound
 * which of those trains could change, and searches only these again on the enlarged set.
 * AdviseGears receives the present standings and With as a callback, and produces the advice.
 */
#include "core/chart/machine_gear_suggestion.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/chart/layout_gear_bound.h"
#include "core/chart/thread_series.h"
#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/gearbox/gearbox_solution.h"
#include "core/layouts/layout_texts.h"
#include "core/numbers/number_conversion.h"
#include "core/search/tooth_counts.h"

namespace shesteran {
namespace {

// A job on one position: its ratio through the position, the request the
// calculate command's check leaves, and the train found.
struct Attempt {
  // Stays false when the position refuses the ratio; such an attempt is never searched and has no
  // lead.
  bool usable = false;
  JobRatio ratio;
  CalcRequest checked;
  LayoutTrain train;
  long double target = 0;
  // Filled by Solver::Solve, so it is read only for an attempt that has a train.
  std::optional<JobOutcome> lead;
};

// The two methods' train as a train of the layouts, with the error each
// search compares.
LayoutTrain AsLayoutTrain(const SearchResult& r, Method method) {
  if (!r.Found(method)) return {};
  // The error is computed again in long double from the tooth counts, because MayChange compares
  // it with a bound of that type.
  if (method == Method::SinglePair)
    return {Layout::Single, r.a, r.b, 0, 0, 0, 0, 0, std::fabs(static_cast<long double>(r.a) / r.b - r.target)};
  const long double ab = static_cast<long double>(r.a) / r.b, cd = static_cast<long double>(r.c) / r.d;
  return {Layout::Two, r.a, r.b, r.c, r.d, 0, 0, 0, std::fabs(ab * cd - r.target)};
}

// The search of the setup's method or layout on one gear list.
class Solver {
 public:
  // With a layout set, finder_ stays null, and that is how Solve tells the two kinds of search
  // apart.
  Solver(const MachineSuggestionSetup& setup, std::vector<std::string> gears)
      : setup_(setup), gears_(std::move(gears)) {
    if (setup.layout) return;
    CalcRequest request = setup.chart.calc;
    // Reads the member, because the parameter `gears` has already been moved from.
    request.gears = gears_;
    request.sumText = CutText(request.sumText);
    finder_ = MakeTrainFinder(request);
  }

  void Solve(Attempt& a) {
    if (finder_) {
      const SearchResult r = finder_->Find(a.checked.ratioText);
      a.train = AsLayoutTrain(r, setup_.chart.calc.method);
      a.target = r.target;
    } else {
      LayoutRequest request{a.checked, *setup_.layout, setup_.pair3Text};
      // The checked request still carries the gears of the setup. Without this line a trial would
      // search the set without the new gear.
      request.checked.gears = gears_;
      SilentSink quiet;
      const LayoutOutcome outcome = SearchLayout(request, quiet, cache_);
      a.train = outcome.train;
      a.target = outcome.target;
    }
    a.lead = LayoutJobOutcome(a.ratio, a.train);
  }

 private:
  const MachineSuggestionSetup& setup_;
  const std::vector<std::string> gears_;
  std::unique_ptr<TrainFinder> finder_;
  // Belongs to one gear list, so every list needs its own Solver.
  LayoutCache cache_;
};

// Holds the solved state of the present set. The constructor fills it once, and With only reads
// it, so each gear is tried against the same starting point.
class MachineTrials {
 public:
  MachineTrials(const std::vector<ThreadJob>& jobs, const MachineSuggestionSetup& setup)
      : setup_(setup), tolerance_(ToleranceFraction(setup.chart.tolerance)) {
    const CalcSettings& settings = setup.chart.calc.settings;
    firstWithin_ = settings.SearchMode() == 1;
    if (firstWithin_) accuracy_ = ParseDecimal(settings.Accuracy());
    Solver solver(setup, setup.chart.calc.gears);
    for (const ThreadJob& job : jobs) {
      jobTexts_.push_back(JobText(job));
      attempts_.push_back(AttemptsOf(ComputeJobRatio(job, setup.chart.machine)));
      for (Attempt& a : attempts_.back())
        if (a.usable) solver.Solve(a);
      now_.push_back(StandingOf(attempts_.back()));
    }
    // The bound comes after the searches, so a setting that cannot be converted is reported by the
    // search first. Without a layout the `Any` here has no effect, as the bound takes the layout
    // from its own argument.
    const LayoutRequest request{CheckedRequest(), setup.layout.value_or(LayoutChoice::Any), setup.pair3Text};
    bound_ = std::make_unique<const LayoutGearBound>(ReadToothCounts(setup.chart.calc.gears), setup.layout, request);
  }

  const std::vector<std::string>& JobTexts() const { return jobTexts_; }
  const std::vector<JobStanding>& Now() const { return now_; }

  std::vector<JobStanding> With(int tooth, int& recalculated) const {
    // Jobs that the new gear cannot affect keep these standings.
    std::vector<JobStanding> standings = now_;
    const LayoutGearBound::Gear gear = bound_->Prepare(tooth);
    // Created at the first search that is needed and then shared by all jobs, since they use the
    // same enlarged set. A gear that changes nothing costs no search.
    std::unique_ptr<Solver> solver;
    for (std::size_t j = 0; j < attempts_.size(); ++j) {
      std::optional<std::vector<Attempt>> again;
      for (std::size_t p = 0; p < attempts_[j].size(); ++p) {
        const Attempt& a = attempts_[j][p];
        if (!a.usable || !MayChange(gear, a)) continue;
        if (!solver) solver = std::make_unique<Solver>(setup_, WithGear(setup_.chart.calc.gears, tooth));
        // Copies all positions of the job, so that the ones not searched again still compete with
        // their old trains. If only the second of three positions may change, one search runs and
        // StandingOf compares all three.
        if (!again) again = attempts_[j];
        solver->Solve((*again)[p]);
      }
      if (!again) continue;
      standings[j] = StandingOf(*again);
      // Counts jobs, not positions: two positions searched for one job add 1.
      ++recalculated;
    }
    return standings;
  }

 private:
  CalcRequest CheckedRequest() const {
    CalcRequest request = setup_.chart.calc;
    request.sumText = CutText(request.sumText);
    return request;
  }

  // Returns one attempt per gearbox position, in the same order, including the unusable ones. A
  // refusal on one position is not an error as long as another accepts the job.
  std::vector<Attempt> AttemptsOf(const JobRatio& base) const {
    std::vector<Attempt> attempts;
    std::optional<std::string> refusal;
    for (const GearboxPosition& position : setup_.gearbox) {
      Attempt& a = attempts.emplace_back();
      try {
        a.ratio = ThroughPosition(base, position.ratio);
      } catch (const InputError& e) {
        // Only the first refusal is kept, to be thrown if no position is usable.
        if (!refusal) refusal = e.what();
        continue;
      }
      CalcRequest request = setup_.chart.calc;
      request.ratioText = a.ratio.text;
      const RequestCheck check = CheckCalcRequest(request);
      if (check.warning) {
        if (!refusal) refusal = check.warning;
        continue;
      }
      a.checked = check.checked;
      a.usable = true;
    }
    // An empty gearbox gives no refusal, so it yields an empty list and no exception.
    if (refusal && std::none_of(attempts.begin(), attempts.end(), [](const Attempt& a) { return a.usable; }))
      throw InputError(*refusal);
    return attempts;
  }

  // Only a train with the new gear can change the attempt's train: in best
  // mode one as near as the train found (an exact one stays), in the
  // first-within-accuracy mode one within the accuracy.
  bool MayChange(const LayoutGearBound::Gear& gear, const Attempt& a) const {
    const long double least = bound_->Least(gear, a.target, a.train, firstWithin_);
    if (firstWithin_) return least < accuracy_;
    // Nothing was found before, so any new train matters; a bound of infinity says there is none.
    if (!a.train.Found()) return least < std::numeric_limits<long double>::infinity();
    // A tie counts, because a new train with an equal error may come first in the search. With an
    // error of 2e-6, a bound of 2e-6 leads to a search and 3e-6 does not; an error of 0 never
    // does.
    return a.train.error > 0 && least <= a.train.error;
  }

  JobStanding StandingOf(const std::vector<Attempt>& attempts) const {
    const std::optional<std::size_t> best =
        BestRunOf(attempts, [](const Attempt& a) { return GearsOf(a.train.layout); });
    // No position has a train, so the job gets the default standing.
    if (!best) return {};
    const JobOutcome& lead = *attempts[*best].lead;
    return {lead.Within(tolerance_), lead.ppm};
  }

  // A reference: the setup must outlive this object and every Solver made from it.
  const MachineSuggestionSetup& setup_;
  Rational tolerance_;
  bool firstWithin_ = false;
  long double accuracy_ = 0;
  std::vector<std::string> jobTexts_;
  std::vector<std::vector<Attempt>> attempts_;  // per job, per position
  std::vector<JobStanding> now_;
  std::unique_ptr<const LayoutGearBound> bound_;
};

}  // namespace

GearAdvice SuggestGearsOnMachine(const std::vector<ThreadJob>& jobs, const MachineSuggestionSetup& setup) {
  const int count = static_cast<int>(setup.chart.calc.gears.size());
  if (count > kMaxGearsInCalculation || count < 1) throw InputError(kGearCountMessage);
  // A full set has no room for another gear, so the answer is given before any job is solved.
  if (count == kMaxGearsInCalculation) return {{}, true};
  const MachineTrials trials(jobs, setup);
  return AdviseGears(setup.chart.calc.gears, trials.JobTexts(), trials.Now(),
                     [&](int tooth, int& recalculated) { return trials.With(tooth, recalculated); });
}

}  // namespace shesteran
