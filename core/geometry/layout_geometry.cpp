#include "core/geometry/layout_geometry.h"

#include <cmath>

#include "core/geometry/plane_parts.h"

namespace shesteran {
namespace {

// The unit vector at a right angle to `d`, turned clockwise on the screen
// (y downwards) when `clockwise`.
PlanePoint Across(PlanePoint d, bool clockwise) { return clockwise ? PlanePoint{-d.y, d.x} : PlanePoint{d.y, -d.x}; }

// Two meshing distances at a right angle at the middle shaft: the middle
// shaft out to the right, the far one straight below the first.
PlanePoint Corner(double first, double second) {
  const double far = std::hypot(first, second);
  return far > 0 ? PlanePoint{first * second / far, first * first / far} : PlanePoint{};
}

TrainGeometry Idler(const LayoutTrain& t, double module) {
  const double ai = module * (t.a + t.idler) / 2, ib = module * (t.idler + t.b) / 2;
  const PlanePoint a{0, 0}, i = Corner(ai, ib), b{0, std::hypot(ai, ib)};
  TrainGeometry g;
  g.shafts = {a, i, b};
  g.gears = {Gear('A', 1, t.a, a, module, Towards(i, a)), Gear('I', 1, t.idler, i, module, Towards(a, i)),
             Gear('B', 1, t.b, b, module, Towards(i, b))};
  g.centreLines = {Line(a, i, t.a + t.idler, module, Towards(b, i)), Line(i, b, t.idler + t.b, module, Towards(a, i))};
  return g;
}

TrainGeometry ThreePairs(const LayoutTrain& t, double module, int k1, int k2, int k3, int k4) {
  const double ab = module * (t.a + t.b) / 2, cd = module * (t.c + t.d) / 2, ef = module * (t.e + t.f) / 2;
  const PlanePoint s0{0, 0}, s1 = Corner(ab, cd), s2{0, std::hypot(ab, cd)};
  // F at a right angle to the line of C and D, on the side away from B and C.
  const PlanePoint s3 = s2 + ef * Across(Towards(s1, s2), true);
  const PlanePoint outAB = Towards(s2, s1), outCD = Towards(s0, s1), outEF = Towards(s1, s2);
  TrainGeometry g;
  g.shafts = {s0, s1, s2, s3};
  g.gears = {Gear('A', 1, t.a, s0, module, Towards(s1, s0)), Gear('B', 1, t.b, s1, module, outAB),
             Gear('C', 2, t.c, s1, module, outCD),           Gear('D', 2, t.d, s2, module, Towards(s1, s2)),
             Gear('E', 3, t.e, s2, module, Towards(s3, s2)), Gear('F', 3, t.f, s3, module, Towards(s2, s3))};
  g.centreLines = {Line(s0, s1, t.a + t.b, module, outAB), Line(s1, s2, t.c + t.d, module, outCD),
                   Line(s2, s3, t.e + t.f, module, outEF)};
  g.clearances = {Gap('C', s0, s1, t.a + t.b - t.c, k1, module, -1 * outAB),
                  Gap('B', s2, s1, t.c + t.d - t.b, k2, module, -1 * outCD),
                  Gap('E', s1, s2, t.c + t.d - t.e, k3, module, outAB),
                  Gap('D', s3, s2, t.e + t.f - t.d, k4, module, -1 * outEF)};
  return g;
}

}  // namespace

TrainGeometry LayOutLayoutTrain(const LayoutTrain& t, double module, int k1, int k2, int k3, int k4) {
  TrainGeometry g;
  switch (t.layout) {
    case Layout::Single: return LayOutTrain(Method::SinglePair, {t.a, t.b, 0, 0}, module, k1, k2);
    case Layout::Two: return LayOutTrain(Method::TwoPair, {t.a, t.b, t.c, t.d}, module, k1, k2);
    case Layout::Idler: g = Idler(t, module); break;
    case Layout::Three: g = ThreePairs(t, module, k1, k2, k3, k4); break;
  }
  Enclose(g);
  return g;
}

}  // namespace shesteran
