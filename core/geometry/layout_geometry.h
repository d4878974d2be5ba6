#pragma once
// Where the gears of an idler train and of a three-pair train stand when
// mounted, in the terms of train_geometry.h: the idler between A and B on a
// shaft of its own; three pairs on four shafts, with the clearances that K1
// to K4 keep (C against the spindle, B against the second intermediate shaft,
// E against the first, D against the output shaft).

#include "core/geometry/train_geometry.h"
#include "core/search/layout_train.h"
#include "core/search/third_pair_limits.h"

namespace shesteran {

// Single and two-pair trains as LayOutTrain lays them out; an idler train with
// the idler (named 'I') out to the right and B below A, the two centre lines
// at a right angle; three pairs as two, then the output shaft at a right angle
// to the second pair's line, turning back towards the spindle's side.
TrainGeometry LayOutLayoutTrain(const LayoutTrain& train, double module, int k1, int k2, int k3, int k4);

}  // namespace shesteran
