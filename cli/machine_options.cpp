/*
 * Settles which machine a command works on and computes job ratios on it. TakeJobMode merges the
 * options with the profile, an option winning over the profile's value, and checks the result
 * once; RatioOfJob and LeadPerRatio then work from that JobMode alone. Values stay texts here, and
 * the checks of the core code decide whether they are usable.
 */
#include "cli/machine_options.h"

#include <filesystem>

#include "cli/quoted_text.h"
#include "core/chart/thread_chart.h"
#include "core/chart/thread_series.h"
#include "core/errors.h"
#include "core/threads/feed_job.h"
#include "core/threads/job_text.h"

namespace shesteran::cli {
namespace {

std::optional<LeadScrew> ScrewOf(const Options& o, const MachineProfile* profile) {
  if (o.leadScrew) {
    const std::optional<LeadScrew> screw = ParseLeadScrewText(*o.leadScrew);
    if (!screw) throw UsageError("--lead-screw takes a pitch such as 6mm or 4tpi, not " + Quoted(*o.leadScrew));
    return screw;
  }
  const std::optional<std::string> pitch = profile ? profile->Value(kLeadScrewKey) : std::nullopt;
  if (!pitch) return std::nullopt;
  // A unit other than tpi, a missing one included, is read as millimetres. An option never gets
  // here, since its text carries its own unit.
  const bool tpi = profile->Value(kLeadScrewUnitKey) == "tpi";
  return LeadScrew{*pitch, tpi ? LeadScrewUnit::ThreadsPerInch : LeadScrewUnit::Millimetres};
}

// The option, else the profile's value of `key`.
std::optional<std::string> Either(const std::optional<std::string>& option, const MachineProfile* profile,
                                  const char* key) {
  if (option || !profile) return option;
  return profile->Value(key);
}

}  // namespace

std::optional<JobMode> TakeJobMode(const Options& o, const MachineProfile* profile) {
  JobMode mode;
  const std::optional<LeadScrew> screw = ScrewOf(o, profile);
  mode.feedRod = Either(o.feedRod, profile, kFeedRodKey);
  if (!screw && !mode.feedRod) {
    // A profile without screw and rod is refused too, except with --check, which can go on without
    // a machine.
    if (o.chart || o.gearbox || o.inch || o.starts || o.constant || (profile && !o.check))
      throw UsageError("the machine has no lead screw or feed rod: give --lead-screw or --feed-rod");
    return std::nullopt;
  }
  mode.withScrew = screw.has_value();
  if (screw) mode.machine.leadScrew = *screw;
  mode.machine.constant = Either(o.constant, profile, kConstantKey).value_or("1");
  mode.starts = o.starts.value_or("1");
  if (o.chart) {
    if (!screw) throw UsageError("--chart needs --lead-screw");
    const auto kinds = SeriesKinds(*o.chart);
    if (!kinds) throw UsageError("--chart takes metric, inch, module, dp or all, not " + Quoted(*o.chart));
    mode.chart = *kinds;
  }
  try {
    if (screw) CheckMachine(mode.machine);
    if (mode.feedRod) CheckFeedRod(*mode.feedRod);
    // The 1 mm screw is a stand-by that lets the constant be checked when the machine has only a
    // feed rod.
    CheckMachine({{"1", LeadScrewUnit::Millimetres}, mode.machine.constant});
    CheckStarts(mode.starts);
    if (o.tolerance) ToleranceFraction(*o.tolerance);
    if (const auto box = Either(o.gearbox, profile, kGearboxKey)) mode.gearbox = ParseGearbox(*box);
  } catch (const InputError& e) {
    // The core refuses values with InputError; here they came from the command line or the
    // profile, so they become a UsageError with the same message.
    throw UsageError(e.what());
  }
  return mode;
}

std::string ProfileGearSet(const std::string& profileFile, const MachineProfile& profile) {
  if (profile.gearSetFile.empty()) return {};
  // An absolute gear-set path replaces the profile's folder; a relative one is joined to it, so
  // gears.pmz named by shop/lathe gives shop/gears.pmz.
  return (std::filesystem::path(profileFile).parent_path() / profile.gearSetFile).string();
}

JobRatio RatioOfJob(const std::string& jobText, const JobMode& mode) {
  // Feeds are tried first, and a text that is no feed goes on to the thread parser. The missing
  // rod or screw is reported only once the kind of job is known.
  if (const std::optional<FeedJob> feed = ParseFeedText(jobText)) {
    if (!mode.feedRod) throw InputError(kNoFeedRodMessage);
    return ComputeFeedRatio(*feed, *mode.feedRod, mode.machine.constant);
  }
  const std::optional<ThreadJob> job = ParseJobText(jobText, mode.starts);
  if (!job) throw InputError(JobTextMessage(Shortened(jobText)));
  if (!mode.withScrew) throw InputError(kNoLeadScrewMessage);
  return ComputeJobRatio(*job, mode.machine);
}

std::optional<Rational> LeadPerRatio(const JobMode& mode, const Rational& g) {
  // The 1 mm job serves only to obtain leadPerRatio, which is then scaled by the position's ratio
  // g.
  if (mode.withScrew) return ComputeJobRatio({JobKind::MetricThread, "1"}, mode.machine).leadPerRatio * g;
  if (mode.feedRod)
    return ComputeFeedRatio({FeedUnit::MillimetresPerRev, "1"}, *mode.feedRod, mode.machine.constant).leadPerRatio * g;
  return std::nullopt;
}

}  // namespace shesteran::cli
