// The idler and three-pair trains laid out: every meshing distance is the
// centre distance of its two gears, and each clearance is the gap its margin
// keeps, flagged where no room is left.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/layout_geometry.h"

namespace shesteran {
namespace {

double Distance(PlanePoint p, PlanePoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

const PitchCircle& GearNamed(const TrainGeometry& g, char name) {
  for (const PitchCircle& c : g.gears)
    if (c.name == name) return c;
  ADD_FAILURE() << "no gear " << name;
  return g.gears.front();
}

void ExpectMesh(const TrainGeometry& g, char x, char y) {
  const PitchCircle &p = GearNamed(g, x), &q = GearNamed(g, y);
  EXPECT_NEAR(Distance(p.centre, q.centre), p.radius + q.radius, 1e-9) << x << y;
}

TEST(LayoutGeometry, IdlerMeshesWithBothGears) {
  const LayoutTrain t{Layout::Idler, 48, 24, 0, 0, 0, 0, 24, 0};
  const TrainGeometry g = LayOutLayoutTrain(t, 2, 10, 10, 10, 10);
  ASSERT_EQ(g.gears.size(), 3u);
  ExpectMesh(g, 'A', 'I');
  ExpectMesh(g, 'I', 'B');
  EXPECT_TRUE(g.clearances.empty());
  EXPECT_EQ(g.centreLines.size(), 2u);
}

TEST(LayoutGeometry, ThreePairsOnFourShaftsWithTheirClearances) {
  // 24/35 · 40/56 · 48/50: C+D - E = 48 = K3 leaves no room for E.
  const LayoutTrain t{Layout::Three, 24, 35, 40, 56, 48, 50, 0, 0};
  const TrainGeometry g = LayOutLayoutTrain(t, 1.5, 10, 20, 48, 30);
  ASSERT_EQ(g.gears.size(), 6u);
  ASSERT_EQ(g.shafts.size(), 4u);
  ExpectMesh(g, 'A', 'B');
  ExpectMesh(g, 'C', 'D');
  ExpectMesh(g, 'E', 'F');
  EXPECT_EQ(GearNamed(g, 'B').centre.x, GearNamed(g, 'C').centre.x);
  EXPECT_EQ(GearNamed(g, 'D').centre.y, GearNamed(g, 'E').centre.y);
  struct Gap {
    char gear;
    int teeth, margin;
    bool atLimit;
  };
  const Gap want[] = {{'C', 24 + 35 - 40, 10, false},
                      {'B', 40 + 56 - 35, 20, false},
                      {'E', 40 + 56 - 48, 48, true},
                      {'D', 48 + 50 - 56, 30, false}};
  ASSERT_EQ(g.clearances.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Clearance& c = g.clearances[i];
    EXPECT_EQ(c.gear, want[i].gear);
    EXPECT_EQ(c.teeth, want[i].teeth) << c.gear;
    EXPECT_EQ(c.margin, want[i].margin) << c.gear;
    EXPECT_EQ(c.atLimit, want[i].atLimit) << c.gear;
    EXPECT_NEAR(Distance(c.from, c.to), 1.5 * want[i].teeth / 2, 1e-9) << c.gear;
  }
  // The third pair stays clear of the first: F's circle off A's.
  EXPECT_GT(Distance(GearNamed(g, 'F').centre, GearNamed(g, 'A').centre),
            GearNamed(g, 'F').radius + GearNamed(g, 'A').radius);
  for (const PitchCircle& c : g.gears) {
    EXPECT_GE(c.centre.x - c.radius, g.min.x - 1e-9);
    EXPECT_LE(c.centre.y + c.radius, g.max.y + 1e-9);
  }
}

}  // namespace
}  // namespace shesteran
