#pragma once
// The ranked list of a layout beyond the main window's two methods (an idler,
// three pairs, any) as the "Варианты" table shows it: each train's gears in a
// cell of their own, its ratio, exact fraction, error, deviation and ppm in
// full and to be read, and whether the list comes near the requested value.

#include <cstddef>
#include <string>

#include "core/alternatives/alternatives.h"
#include "core/alternatives/list_reach.h"
#include "core/alternatives/readable_texts.h"
#include "core/layouts/layout_calc.h"

namespace shesteran {

// The full texts of a train; a gear the layout does not mount is "".
struct LayoutRowTexts {
  std::string rank;  // 1 for the first train
  std::string a, b, c, d, e, f, idler;
  std::string ratio, exact, error, deviation, ppm;
};

LayoutRowTexts LayoutRowTextsOf(const LayoutList& list, std::size_t index);
ReadableTexts ReadableLayoutTextsOf(const LayoutList& list, std::size_t index);

// As DeviationOf for the trains of the main window's methods.
TrainDeviation LayoutDeviationOf(const LayoutList& list, std::size_t index);
ListReach ReachOf(const LayoutList& list);

}  // namespace shesteran
