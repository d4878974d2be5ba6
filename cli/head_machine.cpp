/*
 * Builds the dividing head in layers: the standard head first, then each given option over it,
 * then the gear-set file, the method and the idler's direction. The head is checked once after the
 * plain options and again when complete.
 */
#include "cli/head_machine.h"

#include "cli/options.h"
#include "core/dividing_head/head_text.h"
#include "core/errors.h"
#include "core/search/tooth_counts.h"
#include "data/gear_set/gear_set.h"

namespace shesteran::cli {
namespace {

// One of the two options must be given, because the file name is read without a test when `gears`
// is empty.
std::vector<int> GearsOf(const HeadOptions& o) {
  if (o.gears) return ParseHeadGears(*o.gears);
  GearSet set;
  LoadGearSet(*o.setFile, set);
  std::vector<int> gears;
  for (std::uint8_t teeth : ReadToothCounts(set.gears.Entries())) gears.push_back(teeth);
  return gears;
}

HeadMethod MethodOf(const std::string& name) {
  if (name == "idler") return HeadMethod::Idler;
  if (name == "two") return HeadMethod::TwoPairs;
  // "any" ends here, as would an unknown name; `ParseHeadOptions` lets only the three known names
  // through.
  return HeadMethod::Any;
}

// "100..130", either end may be left out ("..130"); nothing is no bound.
HeadLimits PairSums(const std::string& text) {
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) throw InputError(kHeadLimitsMessage);
  // A blank end gives 0, which stands for no bound: "..130" becomes {0, 130}. Three digits at most
  // keep `stoi` within range, and a sign or a second dot is refused.
  const auto end = [](const std::string& part) {
    if (part.find_first_not_of(' ') == std::string::npos) return 0;
    const std::size_t from = part.find_first_not_of(' '), to = part.find_last_not_of(' ');
    const std::string digits = part.substr(from, to - from + 1);
    if (digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
      throw InputError(kHeadLimitsMessage);
    return std::stoi(digits);
  };
  return {end(text.substr(0, dots)), end(text.substr(dots + 2))};
}

}  // namespace

DividingHead HeadFromOptions(const HeadOptions& o) {
  DividingHead head = StandardPlatesHead();
  try {
    if (o.ratio) head.ratio = ParseHeadRatio(*o.ratio);
    if (o.plates) head.plates = ParsePlates(*o.plates);
    if (o.gears) head.gears = ParseHeadGears(*o.gears);
    if (o.pairSum) head.limits = PairSums(*o.pairSum);
    CheckHead(head);
  } catch (const InputError& e) {
    // Bad values typed on the command line become usage errors, which `RunHeadJobs` answers with
    // the usage text and kBadOptions.
    throw UsageError(e.what());
  }
  // The gear-set file is read last: its errors are error reports, not usage.
  if (o.setFile) head.gears = GearsOf(o);
  if (o.method) head.method = MethodOf(*o.method);
  if (o.idler) head.oneIdlerTurnsWithCrank = *o.idler == "same";
  // Repeated because the gears may now come from the file, which the first check did not see.
  CheckHead(head);
  return head;
}

}  // namespace shesteran::cli
