#pragma once
// How the head divides N: simple indexing where it works, else differential
// indexing where the head has gears for it, else compound indexing; when
// nothing works, the nearest approximate numbers that simple indexing reaches.

#include <vector>

#include "core/dividing_head/compound_indexing.h"
#include "core/dividing_head/differential_indexing.h"
#include "core/dividing_head/head_train.h"
#include "core/dividing_head/simple_indexing.h"

namespace shesteran {

enum class IndexingKind { Simple, Compound, Differential, None };

struct Indexing {
  Rational divisions;
  IndexingKind kind = IndexingKind::None;
  // Only the kind used is filled.
  std::vector<CrankMove> simple;
  std::vector<CompoundMove> compound;
  std::vector<DifferentialMove> differential;
  // None: the nearest whole numbers below and above N that simple indexing
  // reaches (0: none that side).
  long long nearestBelow = 0, nearestAbove = 0;
};

// `divisions` must be positive and the head checked; `trains` are the head's.
Indexing IndexDivisions(const DividingHead& head, const HeadTrains& trains, const Rational& divisions);

// The kind's name on the command line: simple, compound, differential, none.
const char* KindName(IndexingKind kind);

}  // namespace shesteran
