/*
 * Works out what a checked train cuts on the positions of a gearbox, one reading per position in
 * the gearbox's order. A job takes precedence over a bare lead per ratio; with neither, a reading
 * holds its name and "-" texts.
 */
#include "core/train_check/check_reading.h"

#include "core/numbers/number_format.h"

namespace shesteran {

std::vector<PositionReading> ReadCheckedTrain(const TrainToCheck& train, const std::optional<JobRatio>& job,
                                              const std::optional<Rational>& leadPerRatio, const Gearbox& gearbox) {
  const Rational exact = CheckedRatio(train);
  std::vector<PositionReading> readings;
  for (const GearboxPosition& position : gearbox) {
    PositionReading r;
    r.position = position.name;
    if (job) {
      const std::optional<JobOutcome> outcome = OutcomeOfRatio(ThroughPosition(*job, position.ratio), exact);
      r.outcome = OutcomeTexts(outcome);
      r.inch = InchReadingTextsOf(outcome);
      r.lead = r.outcome.lead;
      r.tpi = r.inch.tpi;
    } else if (leadPerRatio) {
      // With a ratio of 5/24, 6 mm per ratio and a position of 1, the lead is 1,25 mm and the TPI
      // 25,4 / 1,25 = 20,32.
      const Rational lead = exact * *leadPerRatio * position.ratio;
      r.lead = FormatGeneral(NearestExtended(lead));
      r.tpi = FormatGeneral(NearestExtended(Rational::Of(127, 5) / lead));
    }
    readings.push_back(std::move(r));
  }
  return readings;
}

}  // namespace shesteran
