#pragma once
// The gear to buy written out plainly: every tooth count from 10 to 250 that
// the set holds at most once added, every job solved again with the larger
// set, the gears ranked by what the jobs are after the purchase (within the
// tolerance, without a train, the largest deviation), only gears that leave
// them better, the first five.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/chart/gear_suggestion.h"

namespace shesteran::testing {

// A job as the plain run leaves it: within the tolerance, its ppm (nothing
// without a train).
struct PlainJob {
  bool within = false;
  std::optional<long double> ppm;
};

// `solve(gears)`: every job on the set `gears`.
inline std::vector<GearSuggestion> PlainGearRanking(
    const std::vector<std::string>& gears, const std::vector<std::string>& jobTexts,
    const std::function<std::vector<PlainJob>(const std::vector<std::string>&)>& solve) {
  const std::vector<PlainJob> now = solve(gears);
  const auto score = [&](const std::vector<PlainJob>& jobs, int tooth) {
    GearSuggestion s;
    s.tooth = tooth;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      s.within += jobs[j].within;
      if (jobs[j].within && !now[j].within) s.fixed.push_back(jobTexts[j]);
      if (now[j].within && !jobs[j].within) s.lost.push_back(jobTexts[j]);
      if (!jobs[j].ppm) {
        ++s.withoutTrain;
      } else if (!s.largestPpm || std::fabs(*jobs[j].ppm) > std::fabs(*s.largestPpm)) {
        s.largestPpm = jobs[j].ppm;
      }
    }
    return s;
  };
  const auto standing = [](const GearSuggestion& s) {
    return std::make_tuple(-s.within, s.withoutTrain, s.largestPpm ? std::fabs(*s.largestPpm) : 0.0L);
  };
  const GearSuggestion before = score(now, 0);
  std::vector<GearSuggestion> all;
  for (int g = 10; g <= 250; ++g) {
    const std::vector<std::string> with = WithGear(gears, g);
    if (std::count_if(with.begin(), with.end(), [&](const std::string& e) { return std::atoi(e.c_str()) == g; }) > 2)
      continue;
    const GearSuggestion s = score(solve(with), g);
    if (standing(s) < standing(before)) all.push_back(s);
  }
  std::sort(all.begin(), all.end(), [&](const GearSuggestion& x, const GearSuggestion& y) {
    return std::tuple_cat(standing(x), std::make_tuple(x.tooth)) <
           std::tuple_cat(standing(y), std::make_tuple(y.tooth));
  });
  if (all.size() > 5) all.resize(5);
  return all;
}

}  // namespace shesteran::testing
