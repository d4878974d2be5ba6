#pragma once
// The command line of the dividing head's jobs: --divide and --helix with the
// head's options. `--method` means the head's train here (idler, two, any).

#include <optional>
#include <string>
#include <vector>

namespace shesteran::cli {

struct HeadOptions {
  std::vector<std::string> jobs;          // --divide N and the arguments after it; "-" reads them
  std::optional<std::string> helix;       // --helix L or --helix D,ANGLE
  std::optional<std::string> tableScrew;  // --table-screw S (mm)
  std::optional<std::string> ratio;       // --head R
  std::optional<std::string> plates;      // --plates "15,16;21,23"
  std::optional<std::string> gears;       // --gears LIST
  std::optional<std::string> setFile;     // --set FILE
  std::optional<std::string> method;      // --method idler|two|any
  std::optional<std::string> idler;       // --idler same|opposite: how one idler turns the plate
  std::optional<std::string> pairSum;     // --pair-sum MIN..MAX: the bracket's limits
  std::optional<std::string> configFile;  // --config FILE (the helix's train)
  bool json = false;
  bool csv = false;
  bool help = false;
  bool version = false;
};

// Whether the command line asks for a head's job.
bool IsHeadCommand(const std::vector<std::string>& args);

// Throws UsageError for what cannot be used.
HeadOptions ParseHeadOptions(const std::vector<std::string>& args);

}  // namespace shesteran::cli
