#pragma once
// The dividing head that the command line describes: --head, --plates, the
// gears of --gears or --set and --method, each missing one as the standard
// head has it (R = 40, the three standard plates, the head's twelve gears,
// either train).

#include "cli/head_options.h"
#include "core/dividing_head/dividing_head.h"

namespace shesteran::cli {

// Throws UsageError for a head that cannot be (a ratio that is not a whole
// number from 1 to 1000, an empty plate, a circle or gear out of range), and
// the gear-set file's ProgramError when --set does not load.
DividingHead HeadFromOptions(const HeadOptions& o);

}  // namespace shesteran::cli
