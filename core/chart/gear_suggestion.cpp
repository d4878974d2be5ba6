#include "core/chart/gear_suggestion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/chart/new_gear_bound.h"
#include "core/common/parallel_for.h"
#include "core/common/text_limit.h"
#include "core/numbers/number_conversion.h"
#include "core/numbers/ratio_input.h"
#include "core/search/tooth_counts.h"

namespace shesteran {
namespace {

constexpr int kFirstTooth = 10, kLastTooth = 250;
constexpr std::size_t kShown = 5;

// The error of a found train as the search compares it.
long double SearchError(const SearchResult& r, Method method, long double target) {
  if (!r.Found(method)) return std::numeric_limits<long double>::infinity();
  if (method == Method::SinglePair) return std::fabs(static_cast<long double>(r.a) / r.b - target);
  const long double ab = static_cast<long double>(r.a) / r.b, cd = static_cast<long double>(r.c) / r.d;
  return std::fabs(ab * cd - target);
}

// What the chart with the jobs standing as `jobs` holds: the jobs within the
// tolerance, those without a train, the largest deviation.
void Tally(const std::vector<JobStanding>& jobs, GearSuggestion& s) {
  for (const JobStanding& job : jobs) {
    s.within += job.within;
    if (!job.ppm) {
      ++s.withoutTrain;
    } else if (!s.largestPpm || std::fabs(*job.ppm) > std::fabs(*s.largestPpm)) {
      s.largestPpm = job.ppm;
    }
  }
}

std::vector<JobStanding> StandingsOf(const std::vector<ChartRow>& rows) {
  std::vector<JobStanding> jobs;
  for (const ChartRow& row : rows)
    jobs.push_back({row.mark == ChartMark::Within, row.outcome ? std::optional(row.outcome->ppm) : std::nullopt});
  return jobs;
}

long double Size(const std::optional<long double>& ppm) { return ppm ? std::fabs(*ppm) : 0; }

// The chart's standing, the smaller the better: more jobs within the
// tolerance, then fewer without a train, then a smaller largest deviation.
std::tuple<int, int, long double> Standing(const GearSuggestion& s) {
  return {-s.within, s.withoutTrain, Size(s.largestPpm)};
}

bool Better(const GearSuggestion& x, const GearSuggestion& y) {
  return std::tuple_cat(Standing(x), std::tie(x.tooth)) < std::tuple_cat(Standing(y), std::tie(y.tooth));
}

}  // namespace

std::vector<std::string> WithGear(const std::vector<std::string>& gears, int tooth) {
  std::string entry = std::to_string(tooth);
  entry.insert(0, 3 - entry.size(), '0');
  std::vector<std::string> with = gears;
  with.insert(std::upper_bound(with.begin(), with.end(), entry), entry);
  return with;
}

GearTrials::GearTrials(const ThreadChart& chart, const ChartSetup& setup, FinderFactory finders)
    : chart_(chart), setup_(setup), finders_(std::move(finders)) {
  const CalcSettings& settings = setup.calc.settings;
  bound_ = std::make_unique<const NewGearBound>(ReadToothCounts(setup.calc.gears), setup.calc.method, settings,
                                                CutText(setup.calc.sumText));
  firstWithin_ = settings.SearchMode() == 1;
  if (firstWithin_) accuracy_ = ParseDecimal(settings.Accuracy());
  for (const ChartRow& row : chart.rows) {
    targets_.push_back(ParseRatio(row.ratio.text));
    errors_.push_back(SearchError(row.train, chart.method, targets_.back()));
  }
}

GearTrials::~GearTrials() = default;

GearTrials::Trial GearTrials::With(int tooth) const {
  Trial trial{chart_.rows, 0};
  std::unique_ptr<TrainFinder> finder;
  for (std::size_t j = 0; j < trial.rows.size(); ++j) {
    // Only a train that uses the new gear can change the job's train: one
    // nearer than the train found (or as near, which the order decides), or
    // in the first-within-accuracy mode one within the accuracy that the
    // search meets before the train found (the trains it met before that one
    // missed the accuracy; a larger set keeps their order).
    const SearchResult& found = chart_.rows[j].train;
    const long double least = firstWithin_ && found.Found(chart_.method)
                                  ? bound_->LeastErrorUpTo(tooth, targets_[j], found.a, found.b)
                                  : bound_->LeastError(tooth, targets_[j]);
    if (firstWithin_ ? !(least < accuracy_) : !(least <= errors_[j])) continue;
    if (!finder) {
      CalcRequest request = setup_.calc;
      request.gears = WithGear(setup_.calc.gears, tooth);
      request.sumText = CutText(request.sumText);
      finder = finders_(request);
    }
    ChartRow& row = trial.rows[j];
    row = ChartRowOf(row.job, row.ratio, finder->Find(row.ratio.text), chart_.method, chart_.tolerance);
    ++trial.recalculated;
  }
  return trial;
}

GearAdvice AdviseGears(const std::vector<std::string>& gears, const std::vector<std::string>& jobTexts,
                       const std::vector<JobStanding>& now, const GearTrial& trial) {
  GearAdvice advice;
  advice.full = gears.size() >= static_cast<std::size_t>(kMaxGearsInCalculation);
  if (advice.full) return advice;
  std::array<int, 256> count{};
  for (std::uint8_t t : ReadToothCounts(gears)) ++count[t];
  std::vector<int> candidates;
  for (int g = kFirstTooth; g <= kLastTooth; ++g)
    if (count[g] <= 1) candidates.push_back(g);

  GearSuggestion standing;
  Tally(now, standing);
  std::vector<GearSuggestion> tried(candidates.size());
  std::vector<int> recalculated(candidates.size());
  ParallelFor(candidates.size(), [&](std::size_t k) {
    const std::vector<JobStanding> with = trial(candidates[k], recalculated[k]);
    tried[k].tooth = candidates[k];
    for (std::size_t j = 0; j < with.size(); ++j) {
      if (with[j].within && !now[j].within) tried[k].fixed.push_back(jobTexts[j]);
      if (now[j].within && !with[j].within) tried[k].lost.push_back(jobTexts[j]);
    }
    Tally(with, tried[k]);
  });

  for (int r : recalculated) advice.recalculated += r;
  advice.considered = static_cast<long long>(candidates.size() * now.size());
  // In the first-within-accuracy mode a larger set can change which train
  // comes first, so a gear may leave the chart worse than it is.
  std::erase_if(tried, [&](const GearSuggestion& s) { return !(Standing(s) < Standing(standing)); });
  std::sort(tried.begin(), tried.end(), Better);
  if (tried.size() > kShown) tried.resize(kShown);
  advice.best = std::move(tried);
  return advice;
}

GearAdvice SuggestGears(const ThreadChart& chart, const ChartSetup& setup, const FinderFactory& finders) {
  if (setup.calc.gears.size() >= static_cast<std::size_t>(kMaxGearsInCalculation)) return {{}, true};
  const GearTrials trials(chart, setup, finders);
  std::vector<std::string> jobTexts;
  for (const ChartRow& row : chart.rows) jobTexts.push_back(row.jobText);
  return AdviseGears(setup.calc.gears, jobTexts, StandingsOf(chart.rows), [&](int tooth, int& recalculated) {
    const GearTrials::Trial t = trials.With(tooth);
    recalculated += t.recalculated;
    return StandingsOf(t.rows);
  });
}

}  // namespace shesteran
