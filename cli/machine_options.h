#pragma once
// The machine of a command line: its lead screw, fixed ratio i0, gearbox and
// feed rod from --lead-screw, --constant, --gearbox and --feed-rod, or from a
// machine profile (--machine) where the options leave them out; and a job's
// ratio on it, a thread job through the lead screw or a feed through the rod.

#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "core/gearbox/gearbox.h"
#include "core/threads/thread_job.h"
#include "data/machine_profile/machine_profile.h"

namespace shesteran::cli {

struct JobMode {
  Machine machine;
  bool withScrew = false;  // a lead screw was given: thread jobs can be cut
  std::optional<std::string> feedRod;
  std::optional<Gearbox> gearbox;  // only when given: lines then name the position
  std::string starts = "1";
  std::vector<JobKind> chart;  // the series of --chart
};

// Nothing when the command line has no machine. A refused value throws a
// UsageError.
std::optional<JobMode> TakeJobMode(const Options& o, const MachineProfile* profile);

// The gear-set file a profile names, beside the profile; empty for none.
std::string ProfileGearSet(const std::string& profileFile, const MachineProfile& profile);

// A job's ratio on a gearbox position of ratio 1; fails with an InputError
// (a text of no known form, a lead screw or feed rod missing, a value refused).
JobRatio RatioOfJob(const std::string& jobText, const JobMode& mode);

// What a ratio of 1 cuts on a position of ratio g: the lead screw's, or
// without one the feed rod's; nothing without either.
std::optional<Rational> LeadPerRatio(const JobMode& mode, const Rational& g);

inline constexpr const char* kNoLeadScrewMessage = "Для резьбы нужен шаг ходового винта.";

}  // namespace shesteran::cli
