#pragma once
// What the lathe adds to the output lines: the gearbox position of a job's
// line, the inch readings of its lead (first on an inch lead screw), and the
// line of a checked train.

#include <optional>
#include <string>

#include "cli/result_line.h"
#include "core/threads/job_outcome.h"
#include "core/train_check/train_check.h"

namespace shesteran::cli {

struct LatheExtras {
  const std::string* position = nullptr;  // the position's name, when a gearbox is given
  bool inch = false;                      // --inch
  bool inchFirst = false;                 // an inch lead screw
};

// A job's line of JobFields with "position" after "job" and the inch
// readings (tpi, thouPerInch, thouPerFoot, mmPer100) after ppm, or before
// lead when `inchFirst`.
LineFields LatheJobFields(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields,
                          const std::optional<JobOutcome>& outcome, const LatheExtras& extras);

// A checked train: the train as given, its exact ratio, the position, the
// lead it cuts and its TPI, the job and the deviation (ppm, thousandths per
// inch and per foot, mm per 100 mm) when a job is given.
struct CheckTexts {
  std::string train, exact, lead = "-", tpi = "-", job = "-";
  std::optional<std::string> position;
  JobOutcomeTexts outcome;
  std::string thouPerInch = "-", thouPerFoot = "-";
};
// Tab-separated, or a JSON object with "passes" (true/false), "breaks" (the
// names of the rules broken) and "rules" (the rules with their numbers).
std::string CheckLine(const CheckTexts& texts, const TrainCheck& check, bool json);

}  // namespace shesteran::cli
