#pragma once
// shesteran-calc's work once its command line is read: gears, settings and
// every ratio through the program's calculate command.

#include <iosfwd>

#include "cli/options.h"

namespace shesteran::cli {

enum ExitStatus { kAllCalculated = 0, kWarnings = 2, kErrorReports = 3, kBadOptions = 64 };

// Writes one line per calculated ratio to `out`, warnings and error reports to
// `err`; `in` supplies the ratios for "-".
int RunCalculator(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
                  bool progressOnTerminal);

}  // namespace shesteran::cli
