#pragma once
// shesteran-calc's work once its command line is read: gears, settings and
// every ratio through the program's calculate command.

#include <iosfwd>

#include "cli/options.h"

namespace shesteran::cli {

// 1 is a checked train that breaks a rule; 64 and 74 are the usage and input/output errors of sysexits.h.
enum ExitStatus {
  kAllCalculated = 0,
  kTrainBreaks = 1,
  kWarnings = 2,
  kErrorReports = 3,
  kBadOptions = 64,
  kWriteFailed = 74
};

// A batch whose lines did not all reach their file must not look finished:
// flushes `out`, and when that or an earlier write failed, says why on `err`
// ("(standard output): Disk full.") and gives kWriteFailed; else `status`.
int EndOutput(std::ostream& out, std::ostream& err, int status);

// Writes one line per calculated ratio to `out`, warnings and error reports to
// `err`; `in` supplies the ratios for "-". Ends with EndOutput.
int RunCalculator(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
                  bool progressOnTerminal);

}  // namespace shesteran::cli
