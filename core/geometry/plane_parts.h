#pragma once
// The parts every drawing of a mounted train is made of: points of the plane
// and their sums, the pitch circle of a gear, a centre distance, the
// clearance of a gear against the shaft it passes, and the box that holds
// the circles.

#include "core/geometry/train_geometry.h"

namespace shesteran {

PlanePoint operator+(PlanePoint p, PlanePoint q);
PlanePoint operator-(PlanePoint p, PlanePoint q);
PlanePoint operator*(double k, PlanePoint p);

// The direction from `from` to `to`; straight down where the two coincide
// (only gears of 0 teeth make them coincide).
PlanePoint Towards(PlanePoint from, PlanePoint to);

// The gear's pitch circle, its tooth count written halfway out from the
// shaft in the direction `away`.
PitchCircle Gear(char name, int plane, int teeth, PlanePoint centre, double module, PlanePoint away);

CentreLine Line(PlanePoint from, PlanePoint to, int teethSum, double module, PlanePoint side);

// `gear` on the shaft at `gearShaft`, against the shaft at `shaft`.
Clearance Gap(char gear, PlanePoint shaft, PlanePoint gearShaft, int teeth, int margin, double module, PlanePoint side);

// The smallest box around every pitch circle of `g`.
void Enclose(TrainGeometry& g);

}  // namespace shesteran
