#pragma once
// Where the texts of a drawing go so that each can be read: a box that
// crosses no circle's outline, covers no dot and no line, overlaps no other
// text and stays inside the drawing, as near as can be to where its text
// belongs. The units are the drawing's own (pixels of the picture).

#include <vector>

#include "core/geometry/train_geometry.h"

namespace shesteran {

struct LabelWish {
  PlanePoint anchor;  // what the text is about
  PlanePoint side;    // unit vector: the box goes just off the anchor that way; (0, 0): on it
  double width = 0, height = 0;
};

struct Circle {
  PlanePoint centre;
  double radius = 0;
};

struct Segment {
  PlanePoint from, to;
};

struct Obstacles {
  std::vector<Circle> outlines;  // a box may lie inside or outside, never across
  std::vector<Circle> dots;      // a box keeps off them
  std::vector<Segment> bars;     // a box keeps off them
  std::vector<Segment> lines;    // a box keeps off them where it can
  PlanePoint min, max;           // the drawing's edge
};

struct LabelBox {
  PlanePoint min, max;
};

// One box per wish, in order; earlier wishes get their places first. A box
// goes to the nearest place free of the edge, the outlines, the dots, the
// bars and the other texts, a little further where that keeps it off the lines; where no
// place is free, where it crosses least, the edge weighing most.
std::vector<LabelBox> PlaceLabels(const std::vector<LabelWish>& wishes, const Obstacles& obstacles);

// What PlaceLabels weighs, for tests and for anyone who checks a drawing. A
// box crosses an outline when some of the outline lies under it.
bool Crosses(const LabelBox& box, const Circle& outline);
bool Touches(const LabelBox& box, const Circle& disc);
bool Touches(const LabelBox& box, const Segment& line);
bool Overlap(const LabelBox& a, const LabelBox& b);
bool Inside(const LabelBox& box, PlanePoint min, PlanePoint max);

}  // namespace shesteran
