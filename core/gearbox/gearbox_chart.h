#pragma once
// The thread chart of a machine with a gearbox: the chart of every position
// through the chart's own finder (or a layout's search), and per job the row
// of the position whose train cuts the lead with the least relative error
// (then the train of fewer gears, then the earlier position), as the command
// line chooses.

#include <optional>
#include <vector>

#include "core/chart/layout_chart.h"
#include "core/chart/thread_chart.h"
#include "core/gearbox/gearbox.h"

namespace shesteran {

struct GearboxChart {
  ThreadChart chart;                   // each row names its position
  std::vector<std::size_t> positions;  // per row, its position in the gearbox
};

// Checks as ComputeChart does. A position on which some job's ratio is out of
// the calculation's range gives no rows; when every position is so, its
// InputError is thrown.
GearboxChart ComputeGearboxChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup, const Gearbox& gearbox,
                                 const FinderFactory& finders = MakeTrainFinder);

// The same with every position's chart by ComputeLayoutChart, the progress
// counting the jobs of every position; nothing when cancelled.
std::optional<GearboxChart> ComputeGearboxChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup,
                                                const Gearbox& gearbox, const ChartLayout& layout,
                                                ChartProgress& progress);

}  // namespace shesteran
