/*
 * Builds the pieces of a train drawing from shaft positions, tooth counts and a module. Radii,
 * line lengths and gap lengths all come from the same module x teeth / 2, so they stay in scale
 * with each other. Enclose reads the finished gears, so it has to run after they are placed.
 */
#include "core/geometry/plane_parts.h"

#include <algorithm>
#include <cmath>

namespace shesteran {

PlanePoint operator+(PlanePoint p, PlanePoint q) { return {p.x + q.x, p.y + q.y}; }
PlanePoint operator-(PlanePoint p, PlanePoint q) { return {p.x - q.x, p.y - q.y}; }
PlanePoint operator*(double k, PlanePoint p) { return {k * p.x, k * p.y}; }

PlanePoint Towards(PlanePoint from, PlanePoint to) {
  const PlanePoint d = to - from;
  const double length = std::hypot(d.x, d.y);
  // Coinciding points have length 0; dividing by it would put NaN into every point derived from
  // the direction.
  return length > 0 ? (1 / length) * d : PlanePoint{0, 1};
}

PitchCircle Gear(char name, int plane, int teeth, PlanePoint centre, double module, PlanePoint away) {
  const double radius = module * teeth / 2;
  return {name, plane, teeth, centre, radius, centre + (radius * 0.55) * away};
}

CentreLine Line(PlanePoint from, PlanePoint to, int teethSum, double module, PlanePoint side) {
  return {from, to, teethSum, module * teethSum / 2, side};
}

Clearance Gap(char gear, PlanePoint shaft, PlanePoint gearShaft, int teeth, int margin, double module,
              PlanePoint side) {
  // At module 2, 20 teeth against a margin of 15 give a length of 20 and 15 required.
  const double length = module * teeth / 2;
  return {gear,
          shaft,
          shaft + length * Towards(shaft, gearShaft),
          teeth,
          margin,
          length,
          module * margin / 2,
          teeth <= margin,
          side};
}

void Enclose(TrainGeometry& g) {
  if (g.gears.empty()) return;
  // Starting from a gear's centre, not from (0, 0), keeps the origin out of a box that does not
  // reach it.
  g.min = g.max = g.gears.front().centre;
  for (const PitchCircle& c : g.gears) {
    g.min = {std::min(g.min.x, c.centre.x - c.radius), std::min(g.min.y, c.centre.y - c.radius)};
    g.max = {std::max(g.max.x, c.centre.x + c.radius), std::max(g.max.y, c.centre.y + c.radius)};
  }
}

}  // namespace shesteran
