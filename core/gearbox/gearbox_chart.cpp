#include "core/gearbox/gearbox_chart.h"

#include "core/errors.h"
#include "core/exact/exact_number.h"
#include "core/gearbox/gearbox_solution.h"

namespace shesteran {
namespace {

// The machine of one position: its i0 times g, written exactly.
Machine OnPosition(const Machine& machine, const Rational& g) {
  const Rational i0 = (*ParseExactNumber(machine.constant) * g).Reduced();
  return {machine.leadScrew, i0.Numerator().ToDecimal() + "/" + i0.Denominator().ToDecimal()};
}

// A single-pair train leaves C and D at 0.
int GearCount(const ChartRow& row) {
  if (row.layoutTrain) return GearsOf(row.layoutTrain->layout);
  return (row.train.a != 0) + (row.train.b != 0) + (row.train.c != 0) + (row.train.d != 0);
}

// What the rule of a job solved on the gearbox weighs of a position's row.
struct PositionRow {
  std::optional<JobOutcome> lead;
  int gears = 0;
};

// The best position of job `i` by that rule; the first position that gave a
// chart when none has a train.
std::size_t BestOf(const std::vector<std::optional<ThreadChart>>& charts, std::size_t i, std::size_t first) {
  std::vector<PositionRow> rows(charts.size());
  for (std::size_t p = 0; p < charts.size(); ++p)
    if (charts[p]) rows[p] = {charts[p]->rows[i].outcome, GearCount(charts[p]->rows[i])};
  return BestRunOf(rows, [](const PositionRow& row) { return row.gears; }).value_or(first);
}

// `chartOn(setup)` makes one position's chart, nothing when cancelled.
template <typename ChartOn>
std::optional<GearboxChart> OnEveryPosition(const ChartSetup& setup, const Gearbox& gearbox, ChartOn chartOn) {
  CheckMachine(setup.machine);
  std::vector<std::optional<ThreadChart>> charts(gearbox.size());
  std::optional<InputError> refused;
  std::optional<std::size_t> first;
  for (std::size_t p = 0; p < gearbox.size(); ++p) {
    ChartSetup position = setup;
    position.machine = OnPosition(setup.machine, gearbox[p].ratio);
    try {
      charts[p] = chartOn(position, p);
    } catch (const InputError& e) {
      if (!refused) refused = e;
      continue;
    }
    if (!charts[p]) return std::nullopt;
    if (!first) first = p;
  }
  GearboxChart result;
  if (!first) {
    if (refused) throw *refused;
    return result;
  }
  result.chart = *charts[*first];
  result.chart.onGearbox = true;
  for (std::size_t i = 0; i < result.chart.rows.size(); ++i) {
    const std::size_t best = BestOf(charts, i, *first);
    result.chart.rows[i] = charts[best]->rows[i];
    result.chart.rows[i].position = gearbox[best].name;
    result.positions.push_back(best);
  }
  return result;
}

// One position's jobs counted among the jobs of every position.
class PositionProgress : public ChartProgress {
 public:
  PositionProgress(ChartProgress& whole, std::size_t position, std::size_t positions)
      : whole_(whole), position_(position), positions_(positions) {}
  void JobsDone(std::size_t done, std::size_t total) override {
    whole_.JobsDone(position_ * total + done, positions_ * total);
  }
  bool Cancelled() const override { return whole_.Cancelled(); }

 private:
  ChartProgress& whole_;
  const std::size_t position_, positions_;
};

}  // namespace

GearboxChart ComputeGearboxChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup, const Gearbox& gearbox,
                                 const FinderFactory& finders) {
  return *OnEveryPosition(setup, gearbox, [&](const ChartSetup& position, std::size_t) {
    return std::optional<ThreadChart>(ComputeChart(jobs, position, finders));
  });
}

std::optional<GearboxChart> ComputeGearboxChart(const std::vector<ThreadJob>& jobs, const ChartSetup& setup,
                                                const Gearbox& gearbox, const ChartLayout& layout,
                                                ChartProgress& progress) {
  return OnEveryPosition(setup, gearbox, [&](const ChartSetup& position, std::size_t p) {
    PositionProgress part(progress, p, gearbox.size());
    return ComputeLayoutChart(jobs, position, layout, part);
  });
}

}  // namespace shesteran
