#pragma once
// shesteran-calc --check: a train already on the machine, checked against the
// settings' rules and, when a job is given, against the job's lead; one line
// per gearbox position.

#include <iosfwd>
#include <optional>

#include "cli/machine_options.h"
#include "cli/options.h"
#include "core/calc/calc_run.h"

namespace shesteran::cli {

// `request` holds the gears (checked only when `withGears`), the meshing sum
// and the settings. Gives kAllCalculated when the train passes, kTrainBreaks
// when it breaks a rule, kWarnings for a job refused, kErrorReports for a
// conversion that failed and kBadOptions for a train of no known form.
int RunCheck(const Options& o, const std::optional<JobMode>& mode, const CalcRequest& request, bool withGears,
             std::ostream& out, std::ostream& err);

}  // namespace shesteran::cli
