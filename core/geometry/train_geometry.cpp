#include "core/geometry/train_geometry.h"

#include <algorithm>
#include <cmath>

namespace shesteran {
namespace {

PlanePoint operator+(PlanePoint p, PlanePoint q) { return {p.x + q.x, p.y + q.y}; }
PlanePoint operator-(PlanePoint p, PlanePoint q) { return {p.x - q.x, p.y - q.y}; }
PlanePoint operator*(double k, PlanePoint p) { return {k * p.x, k * p.y}; }

// The direction from `from` to `to`; straight down where the two coincide
// (only gears of 0 teeth make them coincide).
PlanePoint Towards(PlanePoint from, PlanePoint to) {
  const PlanePoint d = to - from;
  const double length = std::hypot(d.x, d.y);
  return length > 0 ? (1 / length) * d : PlanePoint{0, 1};
}

// The tooth count halfway out from the shaft, in the direction `away`.
PitchCircle Gear(char name, int plane, int teeth, PlanePoint centre, double module, PlanePoint away) {
  const double radius = module * teeth / 2;
  return {name, plane, teeth, centre, radius, centre + (radius * 0.55) * away};
}

CentreLine Line(PlanePoint from, PlanePoint to, int teethSum, double module, PlanePoint side) {
  return {from, to, teethSum, module * teethSum / 2, side};
}

// `gear` on the shaft at `gearShaft`, against the shaft at `shaft`.
Clearance Gap(char gear, PlanePoint shaft, PlanePoint gearShaft, int teeth, int margin, double module,
              PlanePoint side) {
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
  g.min = g.max = g.gears.front().centre;
  for (const PitchCircle& c : g.gears) {
    g.min = {std::min(g.min.x, c.centre.x - c.radius), std::min(g.min.y, c.centre.y - c.radius)};
    g.max = {std::max(g.max.x, c.centre.x + c.radius), std::max(g.max.y, c.centre.y + c.radius)};
  }
}

TrainGeometry SinglePair(const GearTeeth& t, double module) {
  const PlanePoint a{0, 0}, b{0, module * (t.a + t.b) / 2};
  const PlanePoint down{0, 1}, up{0, -1};
  TrainGeometry g;
  g.shafts = {a, b};
  g.gears = {Gear('A', 1, t.a, a, module, up), Gear('B', 1, t.b, b, module, down)};
  g.centreLines = {Line(a, b, t.a + t.b, module, {1, 0})};
  return g;
}

// With AB = (A + B)·m/2 and CD = (C + D)·m/2 at a right angle at the
// intermediate shaft, the output shaft lies sqrt(AB² + CD²) below the spindle.
TrainGeometry TwoPair(const GearTeeth& t, double module, int k1, int k2) {
  const double ab = module * (t.a + t.b) / 2, cd = module * (t.c + t.d) / 2;
  const double ad = std::hypot(ab, cd);
  const PlanePoint a{0, 0};
  const PlanePoint bc = ad > 0 ? PlanePoint{ab * cd / ad, ab * ab / ad} : a;
  const PlanePoint d{0, ad};
  // Outwards from the corner of the two lines, and inwards for the gaps.
  const PlanePoint outAB = Towards(d, bc), outCD = Towards(a, bc);
  TrainGeometry g;
  g.shafts = {a, bc, d};
  g.gears = {Gear('A', 1, t.a, a, module, Towards(bc, a)), Gear('B', 1, t.b, bc, module, outAB),
             Gear('C', 2, t.c, bc, module, outCD), Gear('D', 2, t.d, d, module, Towards(bc, d))};
  g.centreLines = {Line(a, bc, t.a + t.b, module, outAB), Line(bc, d, t.c + t.d, module, outCD)};
  g.clearances = {Gap('C', a, bc, t.a + t.b - t.c, k1, module, -1 * outAB),
                  Gap('B', d, bc, t.c + t.d - t.b, k2, module, -1 * outCD)};
  return g;
}

}  // namespace

TrainGeometry LayOutTrain(Method method, const GearTeeth& teeth, double module, int k1, int k2) {
  TrainGeometry g = method == Method::SinglePair ? SinglePair(teeth, module) : TwoPair(teeth, module, k1, k2);
  Enclose(g);
  return g;
}

}  // namespace shesteran
