#include "cli/head_machine.h"

#include "cli/options.h"
#include "core/dividing_head/head_text.h"
#include "core/errors.h"
#include "core/search/tooth_counts.h"
#include "data/gear_set/gear_set.h"

namespace shesteran::cli {
namespace {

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
  return HeadMethod::Any;
}

}  // namespace

DividingHead HeadFromOptions(const HeadOptions& o) {
  DividingHead head = StandardPlatesHead();
  try {
    if (o.ratio) head.ratio = ParseHeadRatio(*o.ratio);
    if (o.plates) head.plates = ParsePlates(*o.plates);
    if (o.gears) head.gears = ParseHeadGears(*o.gears);
    CheckHead(head);
  } catch (const InputError& e) {
    throw UsageError(e.what());
  }
  // The gear-set file is read last: its errors are error reports, not usage.
  if (o.setFile) head.gears = GearsOf(o);
  if (o.method) head.method = MethodOf(*o.method);
  CheckHead(head);
  return head;
}

}  // namespace shesteran::cli
