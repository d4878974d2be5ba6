#pragma once
// The whole answer a window gives for a train already on the machine: the
// train read as the setter types it (three gears being A, I, B through an
// idler), checked against the settings, read on each gearbox position and
// put into the lines the window shows.

#include <optional>
#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/exact/rational.h"
#include "core/gearbox/gearbox.h"
#include "core/threads/thread_job.h"
#include "core/train_check/train_check.h"

namespace shesteran {

struct CheckQuestion {
  std::string trainText;
  // Gears (checked when there are any), meshing sum and settings.
  CalcRequest calc;
  // The third pair's limits as --pair3 writes them; empty for the defaults.
  std::string thirdPairText;
  // The job's ratio on a position of ratio 1, if there is a job.
  std::optional<JobRatio> job;
  // What a ratio of 1 cuts, for the lead without a job; nothing without a machine.
  std::optional<Rational> leadPerRatio;
  // The gearbox as --gearbox writes it; empty for a machine without one.
  std::string gearboxText;
  bool inchFirst = false;  // an inch lead screw
};

struct CheckAnswer {
  TrainToCheck train;
  TrainCheck check;
  Gearbox gearbox;
  ThirdPairLimits third;  // the limits the third pair was checked against
  bool named = false;     // a gearbox was given, so the lines name its positions
  std::vector<std::string> lines;
};

// Fails with an InputError for a train, gearbox or third pair that does not
// read, and as CheckTrain fails for settings that do not convert.
CheckAnswer AnswerCheck(const CheckQuestion& question);

}  // namespace shesteran
