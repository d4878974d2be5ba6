#pragma once
// One output line of shesteran-calc: the ratio text after the check and the six
// result texts, tab-separated or as a JSON object; for a thread job the job and
// its ratio text before them and the obtained lead and deviation after them.

#include <string>

#include "core/alternatives/alternatives.h"
#include "core/jobs/job_outcome.h"
#include "core/search_result.h"

namespace shesteran::cli {

std::string TabLine(const std::string& ratioText, const ResultTexts& fields);
std::string JsonLine(const std::string& ratioText, const ResultTexts& fields, bool found);
// A train of a ranked list: the line of a result with its rank, exact
// fraction, deviation and ppm after the usual fields; `count` (the number of
// admissible trains) only on the first line of a ratio.
std::string JsonLine(const std::string& ratioText, const AlternativeTexts& train, const long long* count);
// An empty ranked list: the line of a result that found nothing, and the count 0.
std::string JsonNoneLine(const std::string& ratioText, const ResultTexts& fields);

// What a thread job adds to its line.
struct JobTexts {
  std::string job;        // as given
  std::string ratioText;  // handed to the calculation
  JobOutcomeTexts outcome;
};
std::string JobTabLine(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields);
std::string JobJsonLine(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields, bool found);

}  // namespace shesteran::cli
