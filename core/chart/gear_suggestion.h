#pragma once
// Which one gear to buy: every tooth count from 10 to 250 that the set lacks
// (or has once), added once, ranked by what the chart is with it: the jobs
// within the tolerance, then those without a train, then the largest
// deviation left. Exact like the chart: each job whose train the gear could
// change (NewGearBound) is calculated again with the larger set.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/chart/thread_chart.h"
#include "core/chart/train_finder.h"
#include "core/common/message_text.h"

namespace shesteran {

struct GearSuggestion {
  int tooth = 0;
  std::vector<std::string> fixed;         // the jobs (written short) it brings within the tolerance
  std::vector<std::string> lost;          // and those it takes out of it (a train met before theirs)
  int within = 0;                         // jobs of the chart within the tolerance with it
  int withoutTrain = 0;                   // jobs of the chart still without a train
  std::optional<long double> largestPpm;  // the deviation of largest size left, signed
};

struct GearAdvice {
  std::vector<GearSuggestion> best;  // at most five, best first; only gears that leave the chart better
  bool full = false;                 // the set has the 1000 gears a calculation takes, none was tried
  long long recalculated = 0;        // jobs calculated again, of
  long long considered = 0;          // (gear, job) pairs looked at
};

class NewGearBound;

// The chart as it would be with one more gear, each row calculated again only
// where the gear brings a train that could change it.
class GearTrials {
 public:
  // `chart` is ComputeChart of `setup`; conversion errors are thrown as the
  // calculation throws them.
  GearTrials(const ThreadChart& chart, const ChartSetup& setup, FinderFactory finders = MakeTrainFinder);
  ~GearTrials();

  struct Trial {
    std::vector<ChartRow> rows;
    int recalculated = 0;
  };
  // Safe to call from several threads at once.
  Trial With(int tooth) const;

 private:
  const ThreadChart& chart_;
  const ChartSetup& setup_;
  FinderFactory finders_;
  std::unique_ptr<const NewGearBound> bound_;
  bool firstWithin_;
  long double accuracy_ = 0;
  std::vector<long double> targets_, errors_;
};

// What the ranking needs of a job: within the tolerance, and the deviation
// of its lead in ppm (nothing without a train).
struct JobStanding {
  bool within = false;
  std::optional<long double> ppm;
};

// The jobs' standings with one more gear of `tooth` teeth; adds the jobs it
// calculated again to `recalculated`. Called from several threads at once.
using GearTrial = std::function<std::vector<JobStanding>(int tooth, int& recalculated)>;

// The gears to buy for jobs that stand as `now` on the set `gears`, each
// tooth count tried with `trial`, ranked as above. A set of 1000 gears takes
// no more, and `trial` is then never called.
GearAdvice AdviseGears(const std::vector<std::string>& gears, const std::vector<std::string>& jobTexts,
                       const std::vector<JobStanding>& now, const GearTrial& trial);

// `chart` is ComputeChart of `setup`. A set of 1000 gears takes no more.
GearAdvice SuggestGears(const ThreadChart& chart, const ChartSetup& setup,
                        const FinderFactory& finders = MakeTrainFinder);

inline constexpr const char* kNoGearHelpsMessage = TRANSLATABLE("Message", "Ни одна шестерня не улучшает таблицу.");
inline constexpr const char* kSetFullMessage =
    TRANSLATABLE("Message", "В наборе уже 1000 шестерен: больше расчет не принимает.");

// What a front end says in place of the gears; null when there are some.
inline const char* NoGearMessage(const GearAdvice& advice) {
  if (advice.full) return kSetFullMessage;
  return advice.best.empty() ? kNoGearHelpsMessage : nullptr;
}

// The gear list with one gear of `tooth` teeth added as the add command adds
// it ("040" after the entries that sort before it).
std::vector<std::string> WithGear(const std::vector<std::string>& gears, int tooth);

}  // namespace shesteran
