#include "core/geometry/label_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shesteran {
namespace {

constexpr double kGap = 3;  // between a text and what it must keep off
constexpr int kDirections = 24;
constexpr double kPi = 3.14159265358979323846;

// Weights of what a place costs, beside its distance from the wish: one
// crossing of the edge outweighs every other fault together; an outline, a
// text, a dot or a bar hidden outweighs any distance; a line under a text (which
// hides a little of it) is worth a short way.
constexpr double kEdgeCost = 1e9, kCrossCost = 1e6, kTouchCost = 1e4, kLineCost = 60;

double Distance(PlanePoint p, PlanePoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

PlanePoint Nearest(const LabelBox& box, PlanePoint p) {
  return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

double Farthest(const LabelBox& box, PlanePoint p) {
  const double dx = std::max(std::abs(p.x - box.min.x), std::abs(p.x - box.max.x));
  const double dy = std::max(std::abs(p.y - box.min.y), std::abs(p.y - box.max.y));
  return std::hypot(dx, dy);
}

LabelBox Around(PlanePoint centre, double width, double height) {
  return {{centre.x - width / 2, centre.y - height / 2}, {centre.x + width / 2, centre.y + height / 2}};
}

LabelBox Grown(const LabelBox& box, double by) {
  return {{box.min.x - by, box.min.y - by}, {box.max.x + by, box.max.y + by}};
}

// Liang and Barsky's clipping: whether any part of the segment lies in the box.
bool SegmentMeetsBox(const Segment& s, const LabelBox& box) {
  double t0 = 0, t1 = 1;
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.from.x - box.min.x, box.max.x - s.from.x, s.from.y - box.min.y, box.max.y - s.from.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

double Cost(const LabelBox& box, const Obstacles& o, const std::vector<LabelBox>& placed) {
  double cost = 0;
  if (!Inside(box, o.min, o.max)) cost += kEdgeCost;
  const LabelBox kept = Grown(box, kGap);
  for (const Circle& c : o.outlines)
    if (Crosses(kept, c)) cost += kCrossCost;
  for (const LabelBox& other : placed)
    if (Overlap(kept, other)) cost += kCrossCost;
  for (const Circle& d : o.dots)
    if (Touches(kept, d)) cost += kTouchCost;
  for (const Segment& bar : o.bars)
    if (Touches(kept, bar)) cost += kTouchCost;
  for (const Segment& line : o.lines)
    if (Touches(box, line)) cost += kLineCost;
  return cost;
}

// Where the box would stand by its wish alone.
PlanePoint Wished(const LabelWish& w) {
  const double reach = std::abs(w.side.x) * w.width / 2 + std::abs(w.side.y) * w.height / 2;
  const double off = reach > 0 ? reach + kGap : 0;
  return {w.anchor.x + w.side.x * off, w.anchor.y + w.side.y * off};
}

LabelBox Place(const LabelWish& w, const Obstacles& o, const std::vector<LabelBox>& placed) {
  const PlanePoint wished = Wished(w);
  const double step = std::max(2.0, std::min(w.width, w.height) / 3);
  const double farthest = Distance(o.min, o.max) + std::max(w.width, w.height);
  LabelBox best = Around(wished, w.width, w.height);
  double bestCost = Cost(best, o, placed);
  // A place r away costs at least r: no ring beyond the best cost can win.
  for (double r = step; r < bestCost && r <= farthest; r += step) {
    for (int k = 0; k < kDirections; ++k) {
      const double angle = 2 * kPi * k / kDirections;
      const PlanePoint centre{wished.x + r * std::cos(angle), wished.y + r * std::sin(angle)};
      const LabelBox box = Around(centre, w.width, w.height);
      const double cost = Cost(box, o, placed) + r;
      if (cost < bestCost) {
        best = box;
        bestCost = cost;
      }
    }
  }
  return best;
}

}  // namespace

bool Crosses(const LabelBox& box, const Circle& c) {
  return Distance(Nearest(box, c.centre), c.centre) < c.radius && Farthest(box, c.centre) > c.radius;
}

bool Touches(const LabelBox& box, const Circle& disc) {
  return Distance(Nearest(box, disc.centre), disc.centre) < disc.radius;
}

bool Touches(const LabelBox& box, const Segment& line) { return SegmentMeetsBox(line, box); }

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const LabelBox& box, PlanePoint min, PlanePoint max) {
  return box.min.x >= min.x && box.min.y >= min.y && box.max.x <= max.x && box.max.y <= max.y;
}

std::vector<LabelBox> PlaceLabels(const std::vector<LabelWish>& wishes, const Obstacles& obstacles) {
  std::vector<LabelBox> placed;
  placed.reserve(wishes.size());
  for (const LabelWish& wish : wishes) placed.push_back(Place(wish, obstacles, placed));
  return placed;
}

}  // namespace shesteran
