// Where the texts of a drawing go: off outlines, dots and each other, inside.
#include <gtest/gtest.h>

#include "core/geometry/label_place.h"

namespace shesteran {
namespace {

Obstacles Square(double side) {
  Obstacles o;
  o.min = {0, 0};
  o.max = {side, side};
  return o;
}

bool Free(const LabelBox& box, const Obstacles& o) {
  for (const Circle& c : o.outlines)
    if (Crosses(box, c)) return false;
  for (const Circle& d : o.dots)
    if (Touches(box, d)) return false;
  return Inside(box, o.min, o.max);
}

TEST(LabelPlace, FreeWishesStayWhereTheyAre) {
  const Obstacles o = Square(200);
  const std::vector<LabelBox> boxes = PlaceLabels({{{100, 100}, {0, 0}, 40, 10}, {{100, 50}, {1, 0}, 40, 10}}, o);
  EXPECT_DOUBLE_EQ(boxes[0].min.x, 80);
  EXPECT_DOUBLE_EQ(boxes[0].min.y, 95);
  EXPECT_DOUBLE_EQ(boxes[1].min.x, 103);  // just off its anchor to the right
}

TEST(LabelPlace, MovesOffOutlinesDotsEdgesAndEachOther) {
  Obstacles o = Square(200);
  o.outlines = {{{100, 100}, 50}};
  o.dots = {{{60, 20}, 4}};
  const std::vector<LabelWish> wishes = {
      {{150, 100}, {0, 0}, 40, 10},  // on the outline
      {{60, 20}, {0, 0}, 30, 10},    // on the dot
      {{195, 195}, {0, 0}, 40, 10},  // over the edge
      {{150, 100}, {0, 0}, 40, 10},  // where the first wished to be
  };
  const std::vector<LabelBox> boxes = PlaceLabels(wishes, o);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    EXPECT_TRUE(Free(boxes[k], o)) << k;
    for (std::size_t j = 0; j < k; ++j) EXPECT_FALSE(Overlap(boxes[j], boxes[k])) << j << " " << k;
  }
}

TEST(LabelPlace, CrossingAndTouching) {
  const Circle c{{0, 0}, 10};
  EXPECT_TRUE(Crosses({{8, -1}, {12, 1}}, c));
  EXPECT_FALSE(Crosses({{-2, -2}, {2, 2}}, c));   // inside
  EXPECT_FALSE(Crosses({{11, -1}, {15, 1}}, c));  // outside
  EXPECT_TRUE(Crosses({{-20, -20}, {20, 20}}, c)) << "around it, hiding it";
  EXPECT_TRUE(Touches({{-1, -1}, {1, 1}}, Segment{{-5, 5}, {5, -5}}));
  EXPECT_FALSE(Touches({{-1, -1}, {1, 1}}, Segment{{2, 2}, {5, 5}}));
}

}  // namespace
}  // namespace shesteran
