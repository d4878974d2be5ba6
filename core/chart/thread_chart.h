#pragma once
// The thread chart of a gear set: for every job of the chosen series the train
// the calculation finds for the job's ratio text, the lead it cuts, and a mark
// where it misses the tolerance or where no train exists.

#include <optional>
#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/chart/train_finder.h"
#include "core/common/message_text.h"
#include "core/layouts/layout_calc.h"
#include "core/threads/job_outcome.h"
#include "core/threads/thread_job.h"

namespace shesteran {

struct ChartSetup {
  CalcRequest calc;  // gears, meshing sum, method, settings; the ratio text is the job's
  Machine machine;
  std::string tolerance = "0,1";  // percent of the lead
  bool runnerUp = false;          // also the best other train of the ranked list
};

enum class ChartMark { Within, OutOfTolerance, NoTrain };

struct ChartRow {
  ThreadJob job;
  std::string jobText;  // the job written short: "1,25mm"
  JobRatio ratio;
  Method method = Method::SinglePair;
  SearchResult train;
  ResultTexts texts;  // as the main window shows the train
  std::optional<JobOutcome> outcome;
  ChartMark mark = ChartMark::NoTrain;
  // The first train of the ranked list other than `train`, for when that one
  // does not fit the machine (only when the setup asks for it).
  std::optional<SearchResult> runnerUp;
  std::optional<JobOutcome> runnerUpOutcome;
  // The trains of a chart made for a layout beyond the main window's two
  // methods; `train` and `runnerUp` then stay empty.
  std::optional<LayoutTrain> layoutTrain, layoutRunnerUp;
  // The gearbox position the train runs through; "" without a gearbox.
  std::string position;
};

struct ThreadChart {
  Method method = Method::SinglePair;
  Rational tolerance;  // a fraction: 0,1 % is 1/1000
  std::vector<ChartRow> rows;
  std::optional<LayoutChoice> layout;  // the layout the chart was made for, if not the method
  bool onGearbox = false;              // every row names its gearbox position
};

// The tolerance text in percent (a number of 0 or more) as a fraction; fails
// with an InputError.
Rational ToleranceFraction(const std::string& percentText);
inline constexpr const char* kToleranceMessage = TRANSLATABLE("Message", "Допуск должен быть числом (в процентах).");

// The row of a job whose train is known.
ChartRow ChartRowOf(const ThreadJob& job, const JobRatio& ratio, const SearchResult& train, Method method,
                    const Rational& tolerance);

// The row of a job whose train of a layout is known (not Found() for none).
ChartRow LayoutChartRowOf(const ThreadJob& job, const JobRatio& ratio, const LayoutTrain& train, long double target,
                          const Rational& tolerance);

// The ratio the row's train obtains, in the extended format; 0 without a train.
long double ObtainedRatio(const ChartRow& row);

// Checks what the calculate command checks (the gear count; then the
// tolerance and each job's inputs, with InputError), then finds every job's
// train through one finder of `finders`; conversion errors of the calculation
// are thrown as it throws them.
ThreadChart ComputeChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup,
                         const FinderFactory& finders = MakeTrainFinder);

// The text of a mark, so that a print without colour keeps it.
const char* MarkText(ChartMark mark);

}  // namespace shesteran
