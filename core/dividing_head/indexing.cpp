#include "core/dividing_head/indexing.h"

#include <algorithm>
#include <cmath>

#include "core/dividing_head/crank_turn.h"

namespace shesteran {
namespace {

// The nearest whole A on one side of N (step -1 or +1) that simple indexing
// reaches; R/A = m/h keeps A within R·hMax.
long long Nearest(const DividingHead& head, const Rational& n, int step) {
  int hMax = 0;
  for (const std::vector<int>& plate : head.plates)
    for (int circle : plate) hMax = std::max(hMax, circle);
  const long long top = static_cast<long long>(head.ratio) * hMax;
  // One step beyond the rounded N on either side, so that its rounding
  // cannot skip a number; the exact comparison decides.
  const long double rounded = std::floor(NearestExtended(n));
  const long long start = rounded > static_cast<long double>(top) ? top : static_cast<long long>(rounded);
  if (step < 0) {
    for (long long a = std::min(start + 1, top); a >= 1; --a)
      if (Less(Whole(a), n) && !SimpleIndexing(head, Whole(a)).empty()) return a;
  } else {
    for (long long a = std::max<long long>(start - 1, 1); a <= top; ++a)
      if (Less(n, Whole(a)) && !SimpleIndexing(head, Whole(a)).empty()) return a;
  }
  return 0;
}

}  // namespace

Indexing IndexDivisions(const DividingHead& head, const HeadTrains& trains, const Rational& divisions) {
  Indexing answer;
  answer.divisions = divisions.Reduced();
  answer.simple = SimpleIndexing(head, divisions);
  if (!answer.simple.empty()) {
    answer.kind = IndexingKind::Simple;
    return answer;
  }
  answer.differential = DifferentialIndexing(head, trains, divisions);
  if (!answer.differential.empty()) {
    answer.kind = IndexingKind::Differential;
    return answer;
  }
  answer.compound = CompoundIndexing(head, divisions);
  if (!answer.compound.empty()) {
    answer.kind = IndexingKind::Compound;
    return answer;
  }
  answer.nearestBelow = Nearest(head, divisions, -1);
  answer.nearestAbove = Nearest(head, divisions, +1);
  return answer;
}

const char* KindName(IndexingKind kind) {
  switch (kind) {
    case IndexingKind::Simple: return "simple";
    case IndexingKind::Compound: return "compound";
    case IndexingKind::Differential: return "differential";
    case IndexingKind::None: return "none";
  }
  return "none";
}

}  // namespace shesteran
