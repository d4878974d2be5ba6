#pragma once
// The texts that show a train of any layout: the main window's six result
// fields (an idler train names its idler in C and "нет" in D), E and F of a
// third pair, the idler and the layout's name; and what a ranked list adds.

#include <optional>
#include <string>
#include <utility>

#include "core/search/layout_train.h"
#include "core/search/search_result.h"
#include "core/threads/job_outcome.h"

namespace shesteran {

struct LayoutTexts {
  ResultTexts fields;
  std::string e, f, idler, layout;
};

// "-" and "Таких колес нет" when nothing was found, "нет" for what a layout
// does not mount.
LayoutTexts LayoutTextsOf(const LayoutTrain& train, long double target);

// The obtained ratio as the texts show it.
long double LayoutRatio(const LayoutTrain& train);
// The obtained ratio as the fraction of the tooth counts, unreduced.
std::pair<long long, long long> LayoutFraction(const LayoutTrain& train);

// The obtained ratio as a reduced fraction, the deviation (obtained -
// requested) and the same in ppm, from the exact values ("-" for a requested
// value of 0).
struct LayoutExactTexts {
  std::string exact, deviation, ppm;
};
LayoutExactTexts ExactTextsOf(const LayoutTrain& train, long double target);

// What the train cuts for a thread job, from its exact ratio; nothing when
// no train was found.
std::optional<JobOutcome> LayoutJobOutcome(const JobRatio& job, const LayoutTrain& train);

}  // namespace shesteran
