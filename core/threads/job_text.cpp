#include "core/threads/job_text.h"

#include <algorithm>

namespace shesteran {
namespace {

// The units are ASCII letters; std::tolower would follow the C library's
// locale, where a Turkish one keeps "I" as it is.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What stands beside the unit must look like a number; ComputeJobRatio judges it.
bool NumberLike(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789,./ ") == std::string::npos;
}

bool CutSuffix(std::string& text, std::string_view suffix) {
  if (text.size() <= suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  text = Trimmed(text.substr(0, text.size() - suffix.size()));
  return NumberLike(text);
}

bool CutPrefix(std::string& text, std::string_view prefix) {
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return false;
  text = Trimmed(text.substr(prefix.size()));
  return NumberLike(text);
}

// The unit suffixes; the number itself stays as written.
std::optional<LeadScrew> Screw(std::string text) {
  if (CutSuffix(text, "mm")) return LeadScrew{text, LeadScrewUnit::Millimetres};
  if (CutSuffix(text, "tpi")) return LeadScrew{text, LeadScrewUnit::ThreadsPerInch};
  return std::nullopt;
}

}  // namespace

std::optional<ThreadJob> ParseJobText(std::string_view written, const std::string& starts) {
  std::string text = Trimmed(Lower(written));
  if (CutPrefix(text, "dp")) return ThreadJob{JobKind::DiametralWorm, text, starts};
  if (CutPrefix(text, "m")) return ThreadJob{JobKind::ModuleWorm, text, starts};
  if (const auto screw = Screw(text)) {
    const JobKind kind = screw->unit == LeadScrewUnit::Millimetres ? JobKind::MetricThread : JobKind::InchThread;
    return ThreadJob{kind, screw->value, starts};
  }
  return std::nullopt;
}

std::optional<LeadScrew> ParseLeadScrewText(std::string_view written) { return Screw(Trimmed(Lower(written))); }

std::string JobTextMessage(std::string_view written) { return FillMessage(kJobTextPattern, {written}); }

}  // namespace shesteran
