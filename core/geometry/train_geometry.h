#pragma once
// Where the gears of a train stand when it is mounted: the shafts, the pitch
// circles, the centre distances and the clearances that the margins of the
// settings keep between a gear and the shaft it passes. Lengths in
// millimetres, x to the right and y downwards, the spindle's shaft at (0, 0).

#include <vector>

#include "core/search/search_result.h"

namespace shesteran {

inline constexpr double kDefaultModule = 2.0;  // mm

struct PlanePoint {
  double x = 0, y = 0;
};

// Tooth counts of a train; a single-pair train uses A and B only.
struct GearTeeth {
  int a = 0, b = 0, c = 0, d = 0;
};

struct PitchCircle {
  char name = 'A';  // 'A' to 'F', or 'I' for an idler
  // 1: the first pair (A, B; an idler train's three gears), 2: the second
  // pair (C, D), behind it, 3: the third pair (E, F), behind that
  int plane = 1;
  int teeth = 0;
  PlanePoint centre;
  double radius = 0;  // module x teeth / 2
  // Inside the circle, off its shaft and off the centre lines, for the tooth
  // count.
  PlanePoint label;
};

// A line between two shafts of meshing gears.
struct CentreLine {
  PlanePoint from, to;
  int teethSum = 0;   // A + B or C + D
  double length = 0;  // module x teethSum / 2
  PlanePoint side;    // unit vector: the side of the line for its text
};

// The gap between a shaft and the pitch circle of the gear on the next shaft
// that reaches towards it: C against the spindle's shaft (A + B >= C + K1), B
// against the output shaft (C + D >= B + K2). It runs along the centre line.
struct Clearance {
  char gear = 'C';                  // the gear that reaches towards the shaft
  PlanePoint from;                  // the shaft
  PlanePoint to;                    // the gear's pitch circle
  int teeth = 0;                    // A + B - C, or C + D - B
  int margin = 0;                   // K1 or K2
  double length = 0, required = 0;  // module x teeth / 2, module x margin / 2
  bool atLimit = false;             // teeth <= margin: no room to spare
  PlanePoint side;                  // unit vector: the side for its text, across from the centre line's
};

struct TrainGeometry {
  std::vector<PitchCircle> gears;  // A, B, then C, D (A, I, B; then E, F)
  std::vector<PlanePoint> shafts;  // spindle, intermediate ones, output
  std::vector<CentreLine> centreLines;
  std::vector<Clearance> clearances;  // two and three pairs
  PlanePoint min, max;                // the box around every pitch circle
};

// The train laid out for `module` (mm, > 0). Single-pair: A's shaft above B's.
// Two-pair: the output shaft straight below the spindle's and the intermediate
// shaft (B and C) out to the right, the two centre lines at a right angle. The
// settings fix no distance from the spindle to the output shaft, and no
// clearance depends on it.
TrainGeometry LayOutTrain(Method method, const GearTeeth& teeth, double module, int k1, int k2);

}  // namespace shesteran
