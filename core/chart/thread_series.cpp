/*
 * Splits the editable series texts into values and turns them into thread jobs. The check and the
 * job list share one splitter, so both see the same values. FirstBadEntry tries each value by
 * computing a ratio, while SeriesJobs checks nothing and leaves errors to the code that forms the
 * ratios.
 */
#include "core/chart/thread_series.h"

#include "core/errors.h"

namespace shesteran {

std::string DefaultSeriesText(JobKind kind) {
  switch (kind) {
    case JobKind::MetricThread:
      return "0,2 0,25 0,3 0,35 0,4 0,45 0,5 0,6 0,7 0,75 0,8 1 1,25 1,5 1,75 2 2,5 3 3,5 4 4,5 5 5,5 6";
    case JobKind::InchThread:
      return "4 4,5 5 6 7 8 9 10 11 11,5 12 13 14 16 18 19 20 22 24 26 27 28 32 36 40 44 48 56 64 72 80";
    case JobKind::ModuleWorm: return "0,5 0,75 1 1,25 1,5 1,75 2 2,25 2,5 3 3,5 4 5 6";
    case JobKind::DiametralWorm: return "4 5 6 8 10 12 16 20 24 32 40 48 64";
  }
  return {};
}

std::vector<std::string> SeriesValues(std::string_view text) {
  std::vector<std::string> values;
  std::string value;
  // The blank added at the end closes the last value, so no push is needed after the loop.
  for (char c : std::string(text) + " ") {
    // The comma is no separator because it is the decimal mark: "1,25; 2" gives "1,25" and "2",
    // the empty piece between ";" and the blank being dropped.
    if (c == ' ' || c == ';' || c == '\t') {
      if (!value.empty()) values.push_back(value);
      value.clear();
    } else {
      value += c;
    }
  }
  return values;
}

std::optional<BadSeriesEntry> FirstBadEntry(JobKind kind, std::string_view text) {
  for (const std::string& value : SeriesValues(text)) {
    try {
      // One start and the default machine keep the check on the value itself. The ratio is
      // discarded; only an InputError matters.
      ComputeJobRatio({kind, value, "1"}, DefaultMachine());
    } catch (const InputError& error) {
      return BadSeriesEntry{value, error.what()};
    }
  }
  return std::nullopt;
}

std::vector<ThreadJob> SeriesJobs(JobKind kind, std::string_view text, const std::string& starts) {
  std::vector<ThreadJob> jobs;
  for (const std::string& value : SeriesValues(text)) jobs.push_back({kind, value, starts});
  return jobs;
}

std::string JobText(const ThreadJob& job) {
  switch (job.kind) {
    case JobKind::MetricThread: return job.value + "mm";
    case JobKind::InchThread: return job.value + "tpi";
    case JobKind::ModuleWorm: return "m" + job.value;
    case JobKind::DiametralWorm: return "dp" + job.value;
  }
  return job.value;
}

std::optional<std::vector<JobKind>> SeriesKinds(std::string_view name) {
  // The names match exactly, letter case included; "all" keeps the order of kAllJobKinds.
  if (name == "all") return std::vector<JobKind>(std::begin(kAllJobKinds), std::end(kAllJobKinds));
  if (name == "metric") return std::vector<JobKind>{JobKind::MetricThread};
  if (name == "inch") return std::vector<JobKind>{JobKind::InchThread};
  if (name == "module") return std::vector<JobKind>{JobKind::ModuleWorm};
  if (name == "dp") return std::vector<JobKind>{JobKind::DiametralWorm};
  return std::nullopt;
}

}  // namespace shesteran
