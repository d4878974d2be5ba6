/*
 * Builds the lathe's output fields as ordered lists of name and text, so a column's place is its
 * index in the list. LatheJobFields starts from JobFields and inserts the optional columns beside
 * named ones, while CheckLine fills a list of its own for FormatLine. The rules broken come from
 * the TrainCheck, joined into one text for a tab line and written as arrays in JSON.
 */
#include "cli/lathe_fields.h"

#include <algorithm>

#include "core/threads/inch_readings.h"

namespace shesteran::cli {
namespace {

// Gives end() for a name not in the list, and the callers insert at this place or one past it, so
// JobFields must keep supplying job, lead and ppm.
LineFields::iterator Named(LineFields& fields, const char* name) {
  return std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
}

std::string RulesText(const TrainCheck& check) {
  std::string text;
  for (const BrokenRule& rule : check.breaks) text += (text.empty() ? "" : "; ") + rule.name + ": " + rule.text;
  return text.empty() ? "-" : text;
}

std::string JsonArray(const TrainCheck& check, bool names) {
  std::string out = "[";
  for (const BrokenRule& rule : check.breaks)
    out += (out.size() > 1 ? "," : "") + JsonString(names ? rule.name : rule.text);
  return out + "]";
}

}  // namespace

LineFields LatheJobFields(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields,
                          const std::optional<JobOutcome>& outcome, const LatheExtras& extras) {
  LineFields all = JobFields(job, ratioText, fields);
  if (extras.position) all.insert(Named(all, "job") + 1, {"position", *extras.position});
  if (!extras.inch) return all;
  const InchReadingTexts inch = InchReadingTextsOf(outcome);
  const LineFields readings = {{"tpi", inch.tpi}, {"thouPerInch", inch.thouPerInch}, {"thouPerFoot", inch.thouPerFoot}};
  if (extras.inchFirst) all.insert(Named(all, "lead"), readings.begin(), readings.end());
  // Looked up afresh, because an insert above may have moved the elements.
  all.insert(Named(all, "ppm") + 1, {"mmPer100", inch.mmPer100});
  if (!extras.inchFirst) all.insert(all.end(), readings.begin(), readings.end());
  return all;
}

std::string CheckLine(const CheckTexts& t, const TrainCheck& check, bool json) {
  LineFields fields = {{"train", t.train}, {"exact", t.exact}};
  if (t.position) fields.push_back({"position", *t.position});
  fields.insert(fields.end(), {{"lead", t.lead},
                               {"tpi", t.tpi},
                               {"job", t.job},
                               {"ppm", t.outcome.ppm},
                               {"thouPerInch", t.thouPerInch},
                               {"thouPerFoot", t.thouPerFoot},
                               {"mmPer100", t.outcome.mmPer100}});
  if (!json) {
    fields.push_back({"passes", check.Passes() ? "yes" : "no"});
    fields.push_back({"breaks", RulesText(check)});
    return FormatLine(fields, LineFormat::Tab);
  }
  std::string line = FormatLine(fields, LineFormat::Json);
  // Cutting the closing brace and newline reopens the object, so that a bare true or false and two
  // arrays can follow the text fields.
  line.erase(line.size() - 2);  // "}\n"
  return line + ",\"passes\":" + (check.Passes() ? "true" : "false") + ",\"breaks\":" + JsonArray(check, true) +
         ",\"rules\":" + JsonArray(check, false) + "}\n";
}

}  // namespace shesteran::cli
