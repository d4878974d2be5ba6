#pragma once
// The thread chart of a layout beyond the main window's two methods (a train
// through an idler, three pairs, the best of every layout): every job solved
// by the layout's own search, as the command line solves it, and the
// runner-up from the layout's ranked list. Three pairs on hundreds of gears
// take seconds per job, so the chart tells how far it is and can be
// cancelled.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/thread_chart.h"
#include "core/layouts/layout_calc.h"

namespace shesteran {

struct ChartLayout {
  LayoutChoice choice = LayoutChoice::Three;
  std::string pair3Text;  // as LayoutRequest takes it; empty for the defaults
};

// What a chart reports while it is computed and how it learns that the user
// cancelled. Both are called from the threads that solve the jobs.
class ChartProgress {
 public:
  virtual ~ChartProgress() = default;
  // `done` of `total` jobs are solved.
  virtual void JobsDone(std::size_t done, std::size_t total) = 0;
  virtual bool Cancelled() const = 0;
};

// For a chart nobody watches: never cancelled.
class QuietChartProgress : public ChartProgress {
 public:
  void JobsDone(std::size_t, std::size_t) override {}
  bool Cancelled() const override { return false; }
};

// Checks as ComputeChart does (the gear count, then the tolerance and each
// job's inputs with InputError; a conversion of the settings or the third
// pair's limits that fails is thrown as the search throws it). Nothing when
// the chart was cancelled: a chart is whole or not at all.
std::optional<ThreadChart> ComputeLayoutChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup,
                                              const ChartLayout& layout, ChartProgress& progress);

}  // namespace shesteran
