#pragma once
// The command line of shesteran-calc.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/head_options.h"
#include "cli/hob_options.h"
#include "core/layouts/layout_calc.h"
#include "core/search/search_result.h"

namespace shesteran::cli {

// A command line that cannot be used; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::optional<std::string> gears;        // --gears 20,25,30
  std::optional<std::string> setFile;      // --set FILE
  std::optional<std::string> sum;          // --sum N
  Method method = Method::SinglePair;      // --method single|two
  std::optional<LayoutChoice> layout;      // --method three|idler|any
  std::optional<std::string> pair3;        // --pair3 SUMMIN;SUMMAX;RATIOMIN;RATIOMAX;K3;K4
  std::optional<std::string> configFile;   // --config FILE
  bool best = false;                       // --best
  std::optional<std::string> accuracy;     // --first ACCURACY
  bool json = false;                       // --json
  std::optional<std::string> leadScrew;    // --lead-screw 6mm|4tpi: RATIO arguments are thread jobs
  std::optional<std::string> starts;       // --starts Z
  std::optional<std::string> constant;     // --constant RATIO (the machine's i0)
  std::optional<int> top;                  // --top N: the N best trains per ratio
  std::optional<std::string> chart;        // --chart metric|inch|module|dp|all: the series' jobs
  bool suggest = false;                    // --suggest: the gears to buy for the chart
  std::optional<std::string> tolerance;    // --tolerance PERCENT (for --suggest)
  std::optional<std::string> gearbox;      // --gearbox "A=1/2;B=1": the gearbox positions
  std::optional<std::string> feedRod;      // --feed-rod T: feed jobs (0,1mm/rev) through the feed rod
  std::optional<std::string> check;        // --check 20,80,70,60: a mounted train, checked
  std::optional<std::string> machineFile;  // --machine FILE: a machine profile
  bool inch = false;                       // --inch: inch readings on job lines
  bool csv = false;                        // --csv
  HobOptions hob;                          // --hob-index, --hob-diff, --hob-feed and their data
  bool help = false;
  bool version = false;
  std::vector<std::string> ratios;  // or jobs; "-" reads them from standard input
  std::optional<HeadOptions> head;  // --divide or --helix: the dividing head's jobs instead
};

Options ParseOptions(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: shesteran-calc [--gears LIST | --set FILE] [--sum N] [--method single|two|three|idler|any]\n"
    "                      [--pair3 LIMITS] [--config FILE] [--best | --first ACCURACY] [--top N]\n"
    "                      [--json | --csv] RATIO...\n"
    "       shesteran-calc ... --lead-screw PITCH [--starts Z] [--constant RATIO] JOB...\n"
    "       shesteran-calc ... --lead-screw PITCH --chart metric|inch|module|dp|all\n"
    "                      [--suggest [--tolerance PERCENT]]\n"
    "       shesteran-calc ... [--hob-index Z]... [--hob-diff BETA --normal-module MN]...\n"
    "                      [--hob-feed S --feed-constant C]... [--hob-starts K]\n"
    "                      [--index-constant C] [--diff-constant C] [--face-width B]\n"
    "       shesteran-calc --divide N|ANGLE|FROM..TO [N...] [--head R] [--plates LIST]\n"
    "                      [--gears LIST | --set FILE] [--method idler|two|any]\n"
    "                      [--idler same|opposite] [--pair-sum MIN..MAX] [--json | --csv]\n"
    "       shesteran-calc --helix L|D,ANGLE --table-screw S [--head R] [--gears LIST | --set FILE]\n"
    "                      [--config FILE] [--json | --csv]\n"
    "       shesteran-calc ... [--machine FILE] [--gearbox POSITIONS] [--feed-rod T]\n"
    "                      [--inch] JOB...\n"
    "       shesteran-calc [--gears LIST | --set FILE] ... --check TRAIN [JOB]";

}  // namespace shesteran::cli
