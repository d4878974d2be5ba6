#include "core/gearbox/gearbox_chart.h"

#include "core/errors.h"
#include "core/exact/exact_number.h"

namespace shesteran {
namespace {

// A single-pair train leaves C and D at 0.
int GearCount(const SearchResult& t) { return (t.a != 0) + (t.b != 0) + (t.c != 0) + (t.d != 0); }

// True when `a`, of a later position, beats `b`.
bool Better(const ChartRow& a, const ChartRow& b) {
  if (!a.outcome) return false;
  if (!b.outcome) return true;
  const bool atMost = MagnitudeAtMost(a.outcome->relative, b.outcome->relative);
  if (atMost && !MagnitudeAtMost(b.outcome->relative, a.outcome->relative)) return true;
  return atMost && GearCount(a.train) < GearCount(b.train);
}

// The machine of one position: its i0 times g, written exactly.
Machine OnPosition(const Machine& machine, const Rational& g) {
  const Rational i0 = (*ParseExactNumber(machine.constant) * g).Reduced();
  return {machine.leadScrew, i0.Numerator().ToDecimal() + "/" + i0.Denominator().ToDecimal()};
}

}  // namespace

GearboxChart ComputeGearboxChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup, const Gearbox& gearbox,
                                 const FinderFactory& finders) {
  CheckMachine(setup.machine);
  GearboxChart result;
  std::optional<InputError> refused;
  for (std::size_t p = 0; p < gearbox.size(); ++p) {
    ChartSetup position = setup;
    position.machine = OnPosition(setup.machine, gearbox[p].ratio);
    ThreadChart chart;
    try {
      chart = ComputeChart(jobs, position, finders);
    } catch (const InputError& e) {
      if (!refused) refused = e;
      continue;
    }
    if (result.positions.empty()) {
      result.chart = std::move(chart);
      result.positions.assign(result.chart.rows.size(), p);
      continue;
    }
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
      if (!Better(chart.rows[i], result.chart.rows[i])) continue;
      result.chart.rows[i] = std::move(chart.rows[i]);
      result.positions[i] = p;
    }
  }
  if (result.positions.empty() && refused) throw *refused;
  return result;
}

}  // namespace shesteran
