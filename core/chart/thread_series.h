#pragma once
// The series of a thread chart: the usual metric pitches, threads per inch,
// modules and diametral pitches, each editable as a text of numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/threads/thread_job.h"

namespace shesteran {

inline constexpr JobKind kAllJobKinds[] = {JobKind::MetricThread, JobKind::InchThread, JobKind::ModuleWorm,
                                           JobKind::DiametralWorm};

// The default series of a kind as a text: "0,2 0,25 0,3 ... 6" and so on.
std::string DefaultSeriesText(JobKind kind);

// The numbers of a series text, separated by blanks or ";" (each is checked
// when its job's ratio is formed).
std::vector<std::string> SeriesValues(std::string_view text);

// The first value of a series text that is not a job of its kind (a number
// above zero) with the message of the job's check, or nothing when every
// value is one.
struct BadSeriesEntry {
  std::string value;
  std::string message;
};
std::optional<BadSeriesEntry> FirstBadEntry(JobKind kind, std::string_view text);

// The jobs of a series, in its order, with `starts` starts each.
std::vector<ThreadJob> SeriesJobs(JobKind kind, std::string_view text, const std::string& starts);

// A job written short, as the command line takes it: "1,25mm", "11tpi", "m2", "dp10".
std::string JobText(const ThreadJob& job);

// The kinds a series name stands for: "metric", "inch", "module", "dp" or "all".
std::optional<std::vector<JobKind>> SeriesKinds(std::string_view name);

}  // namespace shesteran
