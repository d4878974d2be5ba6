#pragma once
// The output lines of shesteran-calc as named texts, written tab-separated, as
// JSON objects or as CSV records: a ratio's line (the ratio text after the
// check and the six result texts), a train of a ranked list, a thread job's
// line (the job and its ratio text before them, the obtained lead and
// deviation after them), and a gear to buy.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/alternatives/alternatives.h"
#include "core/chart/gear_suggestion.h"
#include "core/search/search_result.h"
#include "core/threads/job_outcome.h"

namespace shesteran::cli {

// Named texts in their order; the names are JSON's field names and CSV's header.
using LineFields = std::vector<std::pair<std::string, std::string>>;

LineFields RatioFields(const std::string& ratioText, const ResultTexts& fields);

// A train of a ranked list: the fields of a result, then its rank, exact
// fraction, deviation and ppm, and the number of admissible trains.
LineFields AlternativeFields(const std::string& ratioText, const AlternativeTexts& train, long long count);

// What a thread job adds to its line.
struct JobTexts {
  std::string job;        // as given
  std::string ratioText;  // handed to the calculation
  JobOutcomeTexts outcome;
};
LineFields JobFields(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields);

// Tooth count, jobs fixed, the largest deviation left (ppm), the jobs fixed;
// then the number of jobs lost and those jobs, and what the chart holds with
// the gear: the jobs within the tolerance and those without a train (added
// after the first four, which keep their places).
LineFields SuggestionFields(const GearSuggestion& suggestion);

// A text as a JSON string, quotes included.
std::string JsonString(const std::string& text);

enum class LineFormat { Tab, Json, Csv };

// One line with its line end ("\n"; CR LF for CSV). JSON objects of results
// end with "found" when it is given.
std::string FormatLine(const LineFields& fields, LineFormat format, std::optional<bool> found = std::nullopt);
// The CSV header of such lines.
std::string CsvHeader(const LineFields& fields);

// The JSON lines of a ranked list: a train's line has the result's members,
// "found", then rank (a number), exact, deviation, ppm and, on the first line
// of a ratio only, count; an empty list has one line of a result that found
// nothing, with the count 0.
std::string JsonLine(const std::string& ratioText, const AlternativeTexts& train, const long long* count);
std::string JsonNoneLine(const std::string& ratioText, const ResultTexts& fields);
// A JSON object of `fields`, then "found" and `after` (further members, each
// with its leading comma), without a line end; and a text as a JSON string.
std::string JsonObjectOf(const LineFields& fields, bool found, const std::string& after);
std::string JsonText(const std::string& text);

// A found train of a ranked list with other fields (a thread job's): "found",
// then its rank as a number.
std::string RankedJsonLine(const LineFields& fields, const std::string& rank);

}  // namespace shesteran::cli
