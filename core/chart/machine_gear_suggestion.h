#pragma once
// The gear to buy where a job is solved through a layout beyond the main
// window's two methods (idler, three pairs, any) or on every position of a
// gearbox: ranked as SuggestGears ranks, each job's train what the layout's
// search (or the calculate command) finds with the larger set on the
// position that cuts the lead best (BestPosition's rule). A job is searched
// again only on the positions where a train with the new gear could change
// its train (NewGearBound, LayoutGearBound); in best-result mode a job met
// exactly keeps its train.

#include <optional>
#include <string>
#include <vector>

#include "core/chart/gear_suggestion.h"
#include "core/chart/thread_chart.h"
#include "core/gearbox/gearbox.h"
#include "core/layouts/layout_calc.h"

namespace shesteran {

struct MachineSuggestionSetup {
  ChartSetup chart;                    // gears, sum, method, settings, machine, tolerance
  std::optional<LayoutChoice> layout;  // nothing: the chart's method
  std::string pair3Text;               // the third pair's limits of --pair3, empty for the defaults
  Gearbox gearbox = DefaultGearbox();
};

// Checks the gear count and the tolerance as ComputeChart does; a job whose
// ratio no position takes fails with that position's InputError. Conversion
// errors are thrown as the search throws them.
GearAdvice SuggestGearsOnMachine(const std::vector<ThreadJob>& jobs, const MachineSuggestionSetup& setup);

}  // namespace shesteran
