// The layout of a train: shafts, pitch circles, centre distances and the
// clearances of the two margins, for both methods and several modules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geometry/train_geometry.h"

namespace shesteran {
namespace {

struct LayoutCase {
  std::string name;
  Method method;
  GearTeeth teeth;
  double module;
  int k1, k2;
  // Expected, in mm: the intermediate shaft (two-pair) or B's shaft, the
  // output shaft's depth below the spindle, the centre distances, the gaps.
  PlanePoint middle;
  double outputDepth;
  std::vector<double> distances;
  std::vector<double> gaps;
  std::vector<bool> atLimit;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// sqrt(96² + 100²) and the right-angle corner of the worked example's train.
const double kExampleDepth = std::sqrt(96.0 * 96 + 100 * 100);
const PlanePoint kExampleCorner{96.0 * 100 / kExampleDepth, 96.0 * 96 / kExampleDepth};

const LayoutCase kCases[] = {
    {"WorkedExample",
     Method::TwoPair,
     {40, 56, 55, 45},
     2,
     20,
     20,
     kExampleCorner,
     kExampleDepth,
     {96, 100},
     {41, 44},
     {false, false}},
    {"HalfTheModule",
     Method::TwoPair,
     {40, 56, 55, 45},
     1,
     20,
     20,
     {kExampleCorner.x / 2, kExampleCorner.y / 2},
     kExampleDepth / 2,
     {48, 50},
     {20.5, 22},
     {false, false}},
    // 30 + 70 = 80 + 20: C only just clears the spindle.
    {"FirstMarginAtItsLimit",
     Method::TwoPair,
     {30, 70, 80, 60},
     2,
     20,
     20,
     {100 * 140 / std::hypot(100.0, 140.0), 100 * 100 / std::hypot(100.0, 140.0)},
     std::hypot(100.0, 140.0),
     {100, 140},
     {20, 70},
     {true, false}},
    // 40 + 50 = 70 + 20 at module 1,5: B only just clears the output shaft.
    {"SecondMarginAtItsLimit",
     Method::TwoPair,
     {60, 60, 40, 50},
     1.5,
     25,
     30,
     {90 * 67.5 / std::hypot(90.0, 67.5), 90 * 90 / std::hypot(90.0, 67.5)},
     std::hypot(90.0, 67.5),
     {90, 67.5},
     {60, 22.5},
     {false, true}},
    {"SinglePair", Method::SinglePair, {56, 24, 0, 0}, 2, 20, 20, {0, 80}, 80, {80}, {}, {}},
    {"SinglePairModule125", Method::SinglePair, {30, 50, 99, 99}, 1.25, 20, 20, {0, 50}, 50, {50}, {}, {}},
};

double Distance(PlanePoint p, PlanePoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

class TrainLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TrainLayout, ShaftsCirclesDistancesAndClearances) {
  const LayoutCase& c = GetParam();
  const TrainGeometry g = LayOutTrain(c.method, c.teeth, c.module, c.k1, c.k2);
  const bool two = c.method == Method::TwoPair;
  constexpr double eps = 1e-9;

  // Shafts: the spindle at the origin, the output straight below it.
  ASSERT_EQ(g.shafts.size(), two ? 3u : 2u);
  EXPECT_NEAR(g.shafts.front().x, 0, eps);
  EXPECT_NEAR(g.shafts.front().y, 0, eps);
  EXPECT_NEAR(g.shafts[1].x, c.middle.x, eps);
  EXPECT_NEAR(g.shafts[1].y, c.middle.y, eps);
  EXPECT_NEAR(g.shafts.back().x, 0, eps);
  EXPECT_NEAR(g.shafts.back().y, c.outputDepth, eps);

  // Gears: A on the spindle, B (and C) on the next shaft, D on the output;
  // pitch diameter = module x teeth; the label inside its own circle.
  const std::string names = two ? "ABCD" : "AB";
  const int teeth[] = {c.teeth.a, c.teeth.b, c.teeth.c, c.teeth.d};
  const std::size_t shaftOf[] = {0, 1, 1, 2};
  ASSERT_EQ(g.gears.size(), names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    const PitchCircle& gear = g.gears[k];
    SCOPED_TRACE(gear.name);
    EXPECT_EQ(gear.name, names[k]);
    EXPECT_EQ(gear.plane, k < 2 ? 1 : 2);
    EXPECT_EQ(gear.teeth, teeth[k]);
    EXPECT_NEAR(gear.radius * 2, c.module * teeth[k], eps);
    EXPECT_NEAR(Distance(gear.centre, g.shafts[shaftOf[k]]), 0, eps);
    EXPECT_LT(Distance(gear.label, gear.centre), gear.radius);
    EXPECT_GT(Distance(gear.label, gear.centre), gear.radius / 3);
    EXPECT_LE(g.min.x, gear.centre.x - gear.radius + eps);
    EXPECT_LE(g.min.y, gear.centre.y - gear.radius + eps);
    EXPECT_GE(g.max.x, gear.centre.x + gear.radius - eps);
    EXPECT_GE(g.max.y, gear.centre.y + gear.radius - eps);
  }

  // Centre distances: meshing gears touch on their pitch circles.
  ASSERT_EQ(g.centreLines.size(), c.distances.size());
  for (std::size_t k = 0; k < c.distances.size(); ++k) {
    const CentreLine& line = g.centreLines[k];
    EXPECT_NEAR(line.length, c.distances[k], eps);
    EXPECT_NEAR(Distance(line.from, line.to), line.length, eps);
    EXPECT_NEAR(line.length, g.gears[2 * k].radius + g.gears[2 * k + 1].radius, eps);
    EXPECT_EQ(line.teethSum, teeth[2 * k] + teeth[2 * k + 1]);
    EXPECT_NEAR(std::hypot(line.side.x, line.side.y), 1, eps);
    EXPECT_NEAR(line.side.x * (line.to.x - line.from.x) + line.side.y * (line.to.y - line.from.y), 0, eps);
  }

  // Clearances: from the shaft to the pitch circle of the gear that reaches
  // towards it, along the centre line; the margin in mm beside it.
  ASSERT_EQ(g.clearances.size(), c.gaps.size());
  for (std::size_t k = 0; k < c.gaps.size(); ++k) {
    const Clearance& gap = g.clearances[k];
    const PitchCircle& gear = g.gears[k == 0 ? 2 : 1];  // C against the spindle, B against the output
    const PlanePoint shaft = g.shafts[k == 0 ? 0 : 2];
    SCOPED_TRACE(gap.gear);
    EXPECT_EQ(gap.gear, gear.name);
    EXPECT_NEAR(gap.length, c.gaps[k], eps);
    EXPECT_NEAR(Distance(gap.from, shaft), 0, eps);
    EXPECT_NEAR(Distance(gap.from, gap.to), gap.length, eps);
    EXPECT_NEAR(Distance(gap.to, gear.centre), gear.radius, eps);
    EXPECT_EQ(gap.margin, k == 0 ? c.k1 : c.k2);
    EXPECT_NEAR(gap.required, c.module * gap.margin / 2, eps);
    EXPECT_NEAR(gap.length, c.module * gap.teeth / 2, eps);
    EXPECT_EQ(gap.atLimit, c.atLimit[k]);
    // Its text goes to the other side of the line from the distance's.
    const CentreLine& line = g.centreLines[k];
    EXPECT_NEAR(gap.side.x, -line.side.x, eps);
    EXPECT_NEAR(gap.side.y, -line.side.y, eps);
  }
}

INSTANTIATE_TEST_SUITE_P(Trains, TrainLayout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Gears of 0 teeth come only from hand-edited files; they must not break the
// layout into NaN.
TEST(TrainLayoutEdge, GearsOfNoTeethStayFinite) {
  const TrainGeometry g = LayOutTrain(Method::TwoPair, {0, 0, 0, 0}, 2, 20, 20);
  for (const PlanePoint& p : g.shafts) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  for (const Clearance& gap : g.clearances) {
    EXPECT_TRUE(std::isfinite(gap.to.x) && std::isfinite(gap.to.y));
    EXPECT_TRUE(gap.atLimit);
  }
}

}  // namespace
}  // namespace shesteran
