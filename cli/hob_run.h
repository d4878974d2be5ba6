#pragma once
// shesteran-calc's hobbing jobs: each job's guitar ratio through the
// calculate command (or the ranked list of --top), on a line with the job,
// its ratio text, the usual columns, the deviation in ppm and, for the
// differential, what the train does to the helix.

#include <iosfwd>
#include <optional>

#include "cli/options.h"
#include "core/calc/calc_run.h"
#include "core/hobbing/hob_constant.h"

namespace shesteran::cli {

// The machine and the gear's data of the command line, checked.
struct HobMachine {
  Rational starts;
  HobConstant index, differential;
  std::optional<HobConstant> feed;
  std::optional<Rational> normalModule, faceWidth;
};

// Nothing without hobbing jobs; a bad constant, module, width or starts is
// a UsageError. Without the options: k = 1, the index constant 24 and the
// differential constant 25/π.
std::optional<HobMachine> TakeHobMachine(const HobOptions& hob);

// Every job of `options` on `request`'s gears and settings (the ratio text
// is the job's). Returns the exit status: kWarnings when a job was refused
// or an index job has no exact train, kErrorReports when a calculation
// failed, else kAllCalculated; never less than `status`.
int RunHobJobs(const HobMachine& machine, const Options& options, CalcRequest& request, int status,
               bool progressOnTerminal, std::ostream& out, std::ostream& err);

inline constexpr const char* kNoExactIndexMessage =
    "Точного набора для гитары деления нет: показан ближайший, деление не сойдется.";

}  // namespace shesteran::cli
