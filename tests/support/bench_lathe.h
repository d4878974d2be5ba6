#pragma once
// The bench lathe of the examples (examples/small-lathe.pmz, 12 gears) with
// the wide limits of examples/wide-limits.cfg (sums 20..500, ratios
// 0,05..20, margins 10), and every job of the chart's default series.

#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/chart/thread_series.h"

namespace shesteran::testing {

inline CalcRequest BenchLatheRequest() {
  CalcRequest r;
  r.gears = {"020", "024", "030", "035", "040", "045", "048", "050", "056", "060", "066", "072"};
  r.method = Method::TwoPair;
  CalcSettings& s = r.settings;
  s.SetSumABMin(20), s.SetSumABMax(500), s.SetSumCDMin(20), s.SetSumCDMax(500);
  s.SetRatioABMin("0,05"), s.SetRatioABMax("20"), s.SetRatioCDMin("0,05"), s.SetRatioCDMax("20");
  s.SetK1(10), s.SetK2(10);
  return r;
}

inline std::vector<ThreadJob> DefaultChartJobs() {
  std::vector<ThreadJob> jobs;
  for (JobKind kind : kAllJobKinds)
    for (const ThreadJob& job : SeriesJobs(kind, DefaultSeriesText(kind), "1")) jobs.push_back(job);
  return jobs;
}

}  // namespace shesteran::testing
