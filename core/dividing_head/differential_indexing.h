#pragma once
// Differential indexing: the crank indexes an approximate number A that
// simple indexing reaches, and the plate, geared to the spindle with
// i = R·(A − N)/A, makes up the difference. It turns with the crank when
// A > N and against it when A < N.

#include <vector>

#include "core/dividing_head/head_train.h"
#include "core/dividing_head/simple_indexing.h"

namespace shesteran {

struct DifferentialMove {
  long long approx = 0;  // A
  CrankMove crank;       // the simple indexing of A
  HeadTrain train;
  Rational ratio;     // |i| in lowest terms
  bool same = false;  // the plate turns with the crank
  int idlers = 0;
};

// Every whole A whose |i| a train of the head gives exactly, each checked
// exactly: fewer gears first, then the smallest |A − N|, then the smallest A.
// `trains` are the head's; `divisions` must be positive and the head checked.
std::vector<DifferentialMove> DifferentialIndexing(const DividingHead& head, const HeadTrains& trains,
                                                   const Rational& divisions);

// The exact checks: the crank indexes A, the train gives R·(A − N)/A in
// magnitude, the direction is its sign and the idlers follow from it.
bool IndexesDifferentially(const DividingHead& head, const DifferentialMove& move, const Rational& divisions);

// The plate's gearing for A: R·(A − N)/A, signed.
Rational DifferentialRatio(int ratio, long long approx, const Rational& divisions);

}  // namespace shesteran
