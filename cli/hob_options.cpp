/*
 * Stores the hobbing options as text and tests how they combine. Options that name a job gather in
 * a list in the order given, and the others fill one optional text each. `IsHobOption` has to
 * accept a name before `SetHobOption` gets it, and `CheckHobOptions` belongs after the last
 * option, when all of them are known.
 */
#include "cli/hob_options.h"

#include <map>

#include "cli/options.h"
#include "core/common/text_limit.h"

namespace shesteran::cli {
namespace {

// The map is built at the first call and kept, so the returned reference stays valid.
const std::map<std::string, HobGuitar>& JobOptions() {
  static const std::map<std::string, HobGuitar> jobs = {
      {"--hob-index", HobGuitar::Index}, {"--hob-diff", HobGuitar::Differential}, {"--hob-feed", HobGuitar::Feed}};
  return jobs;
}

// The pointer leads into the given `hob` and is good only as long as that object lives. The map is
// rebuilt at each call because its addresses belong to one object. An unknown name gives null.
std::optional<std::string>* DataOption(HobOptions& hob, const std::string& name) {
  const std::map<std::string, std::optional<std::string>*> data = {
      {"--hob-starts", &hob.starts},          {"--index-constant", &hob.indexConstant},
      {"--diff-constant", &hob.diffConstant}, {"--feed-constant", &hob.feedConstant},
      {"--normal-module", &hob.normalModule}, {"--face-width", &hob.faceWidth}};
  const auto found = data.find(name);
  return found == data.end() ? nullptr : found->second;
}

bool Has(const HobOptions& hob, HobGuitar guitar) {
  for (const HobJobOption& job : hob.jobs)
    if (job.guitar == guitar) return true;
  return false;
}

}  // namespace

bool IsHobJobOption(const std::string& name) { return JobOptions().contains(name); }

bool IsHobOption(const std::string& name) {
  // The empty object only lends its addresses; the pointer is compared with null and never read.
  HobOptions none;
  return IsHobJobOption(name) || DataOption(none, name) != nullptr;
}

// `name` must be a hobbing option, as the pointer from `DataOption` is used without a test. A
// repeated job is added to the list, whereas a repeated data option replaces the earlier text.
void SetHobOption(HobOptions& hob, const std::string& name, const std::string& value) {
  if (const auto job = JobOptions().find(name); job != JobOptions().end()) {
    hob.jobs.push_back({job->second, CutText(value)});
    return;
  }
  *DataOption(hob, name) = CutText(value);
}

void CheckHobOptions(const HobOptions& hob, bool ratios, bool threads) {
  const bool data =
      hob.starts || hob.indexConstant || hob.diffConstant || hob.feedConstant || hob.normalModule || hob.faceWidth;
  // Without a job the conflicts further down cannot arise, so data options left over are the only
  // error to look for.
  if (hob.jobs.empty()) {
    if (data)
      throw UsageError(
          "--hob-starts, --index-constant, --diff-constant, --feed-constant, --normal-module and --face-width need "
          "a --hob-index, --hob-diff or --hob-feed job");
    return;
  }
  if (threads) throw UsageError("the hobbing jobs and --lead-screw cannot be used together");
  if (ratios) throw UsageError("the hobbing jobs take no RATIO arguments");
  // One differential job among several is enough to need the module and to allow the face width.
  // With index and feed jobs alone, both are refused.
  const bool diff = Has(hob, HobGuitar::Differential);
  if (diff && !hob.normalModule) throw UsageError("--hob-diff needs --normal-module");
  if (!diff && (hob.normalModule || hob.faceWidth))
    throw UsageError("--normal-module and --face-width need --hob-diff");
  // The feed constant has no default, unlike the other two constants and the starts, which
  // `TakeHobMachine` fills in when they are missing.
  if (Has(hob, HobGuitar::Feed) && !hob.feedConstant) throw UsageError("--hob-feed needs --feed-constant");
}

std::string HobJobText(const HobJobOption& job) {
  switch (job.guitar) {
    case HobGuitar::Index: return "index:" + job.value;
    case HobGuitar::Differential: return "diff:" + job.value;
    case HobGuitar::Feed: return "feed:" + job.value;
  }
  return job.value;
}

}  // namespace shesteran::cli
