/*
 * Compares the exact ratio of a train with the one a job wants and keeps the result both exact and
 * rounded, so that later readings can start from the exact values.
 */
#include "core/threads/job_outcome.h"

#include "core/numbers/number_format.h"

namespace shesteran {

Rational TrainRatio(const SearchResult& r, Method method) {
  if (method == Method::SinglePair) return Rational::Of(r.a, r.b);
  // Widened before multiplying, so that the products of tooth counts are formed in 64 bits.
  return Rational::Of(std::uint64_t{r.a} * r.c, std::uint64_t{r.b} * r.d);
}

JobOutcome OutcomeOfRatio(const JobRatio& job, const Rational& obtained) {
  // Exact up to the π fraction, so that a train that meets the ratio shows 0.
  const Rational relative = obtained / job.Exact() - Rational::Of(1);
  // With 1/4 wanted, 251/1000 obtained and 6 mm per ratio, the lead is 1,506 mm and the deviation
  // 1/250: 4000 ppm, or 0,4 mm per 100 mm.
  return JobOutcome{NearestExtended(obtained * job.leadPerRatio), NearestExtended(relative * Rational::Of(1000000)),
                    NearestExtended(relative * Rational::Of(100)), relative, obtained * job.leadPerRatio};
}

std::optional<JobOutcome> OutcomeOf(const JobRatio& job, const SearchResult& result, Method method) {
  if (!result.Found(method)) return std::nullopt;
  return OutcomeOfRatio(job, TrainRatio(result, method));
}

JobOutcomeTexts OutcomeTexts(const std::optional<JobOutcome>& outcome) {
  if (!outcome) return {};
  return {FormatGeneral(outcome->lead), FormatGeneral(outcome->ppm), FormatGeneral(outcome->mmPer100)};
}

}  // namespace shesteran
