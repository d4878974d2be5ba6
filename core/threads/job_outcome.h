#pragma once
// What a found train cuts for a thread job: the obtained lead
// (ratio obtained × lead-screw pitch × i0) and its deviation from the lead
// wanted, computed from the train's exact ratio.

#include <optional>
#include <string>

#include "core/search/search_result.h"
#include "core/threads/thread_job.h"

namespace shesteran {

struct JobOutcome {
  long double lead = 0;      // mm
  long double ppm = 0;       // signed: (obtained − wanted) / wanted · 10^6
  long double mmPer100 = 0;  // signed: the same per 100 mm of thread
  Rational relative;         // (obtained − wanted) / wanted, exact up to the π fraction
  Rational exactLead;        // mm, the train's exact ratio × lead-screw pitch × i0

  // |relative deviation| <= tolerance (a fraction, not percent).
  bool Within(const Rational& tolerance) const { return MagnitudeAtMost(relative, tolerance); }
};

// The exact ratio of a found train: A/B, or (A·C)/(B·D).
Rational TrainRatio(const SearchResult& result, Method method);

// What a train of the exact ratio `obtained` cuts.
JobOutcome OutcomeOfRatio(const JobRatio& job, const Rational& obtained);

// Nothing when the search found no train.
std::optional<JobOutcome> OutcomeOf(const JobRatio& job, const SearchResult& result, Method method);

// The texts of an outcome in the general number format; "-" for no train.
struct JobOutcomeTexts {
  std::string lead = "-", ppm = "-", mmPer100 = "-";
};
JobOutcomeTexts OutcomeTexts(const std::optional<JobOutcome>& outcome);

}  // namespace shesteran
