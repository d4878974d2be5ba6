#pragma once
// shesteran-calc's dividing-head jobs once the command line is read: the
// divisions of --divide (a number, an angle or a range FROM..TO) and the
// helical milling train of --helix.

#include <iosfwd>

#include "cli/head_options.h"

namespace shesteran::cli {

// One line per answer of a single job, the first answer per number of a
// range; warnings and error reports on `err`; `in` supplies the jobs of "-".
// Returns the exit status as RunCalculator does, through EndOutput.
int RunHeadJobs(const HeadOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

inline constexpr const char* kRangeMessage =
    "Диапазон делений пишется как 2..400: целые числа больше нуля, не больше 100000 чисел.";

}  // namespace shesteran::cli
