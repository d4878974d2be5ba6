#include "core/geometry/train_geometry.h"

#include <cmath>

#include "core/geometry/plane_parts.h"

namespace shesteran {
namespace {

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
