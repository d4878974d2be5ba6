#pragma once
// What a checked train cuts on each position of a gearbox: the lead and its
// TPI, and against a job the deviation in ppm, thousandths per inch and per
// foot and mm per 100 mm, as texts of the general number format ("-" where
// there is nothing to tell).

#include <optional>
#include <string>
#include <vector>

#include "core/gearbox/gearbox.h"
#include "core/threads/inch_readings.h"
#include "core/threads/job_outcome.h"
#include "core/train_check/train_check.h"

namespace shesteran {

struct PositionReading {
  std::string position;  // the position's name
  std::string lead = "-", tpi = "-";
  JobOutcomeTexts outcome;
  InchReadingTexts inch;
};

// `job` is the job's ratio on a position of ratio 1; without a job,
// `leadPerRatio` (what a ratio of 1 cuts there) gives the lead, and without
// either nothing is read.
std::vector<PositionReading> ReadCheckedTrain(const TrainToCheck& train, const std::optional<JobRatio>& job,
                                              const std::optional<Rational>& leadPerRatio, const Gearbox& gearbox);

}  // namespace shesteran
