/*
 * Turns results into ordered name and text pairs and writes such a list in the chosen format. The
 * *Fields functions fix the order of the columns; FormatLine and CsvHeader then read the same
 * list, so values and header agree as long as both get lists from the same builder. The JSON
 * functions share JsonObject, which appends "found" and further members behind the fields.
 * FormatLine ends its lines itself, while the other JSON functions return the bare object and
 * leave the line end to the caller.
 */
#include "cli/result_line.h"

#include <cstdio>

#include "core/common/csv_text.h"
#include "core/numbers/number_format.h"

namespace shesteran::cli {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  // The bytes are read as unsigned because a UTF-8 byte above 0x7F could be negative as a plain
  // char, pass the test below 0x20 and be escaped as a control character.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

namespace {

// Drops the names, since a CSV record or a tab line carries values only.
std::vector<std::string> Values(const LineFields& fields) {
  std::vector<std::string> values;
  for (const auto& field : fields) values.push_back(field.second);
  return values;
}

// `after` holds further members, each with its leading comma.
std::string JsonObject(const LineFields& fields, std::optional<bool> found, const std::string& after = "") {
  std::string out = "{";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    // Names are written without escaping, so they must be plain literals; the values go through
    // JsonString and stay strings even when they hold a number.
    out += "\"" + fields[i].first + "\":" + JsonString(fields[i].second);
  }
  // The comma is written unconditionally, so `fields` must not be empty when `found` or `after` is
  // given.
  if (found) out += std::string(",\"found\":") + (*found ? "true" : "false");
  return out + after + "}";
}

std::string BlankSeparated(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
  return joined;
}

}  // namespace

LineFields RatioFields(const std::string& ratioText, const ResultTexts& f) {
  return {{"ratio", ratioText},  {"a", f.a},        {"b", f.b}, {"c", f.c}, {"d", f.d},
          {"obtained", f.ratio}, {"error", f.error}};
}

// `count` is the number of admissible trains, which can exceed the number listed, and it is
// repeated on each train's line here, unlike in JsonLine.
LineFields AlternativeFields(const std::string& ratioText, const AlternativeTexts& t, long long count) {
  LineFields all = RatioFields(ratioText, t.fields);
  all.insert(all.end(), {{"rank", t.rank},
                         {"exact", t.exact},
                         {"deviation", t.deviation},
                         {"ppm", t.ppm},
                         {"count", std::to_string(count)}});
  return all;
}

LineFields JobFields(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields) {
  LineFields all = {{"job", job.job}, {"jobRatio", job.ratioText}};
  // The temporary list lives until the loop ends, so its pairs can be moved out instead of copied.
  for (auto& field : RatioFields(ratioText, fields)) all.push_back(std::move(field));
  all.push_back({"lead", job.outcome.lead});
  all.push_back({"ppm", job.outcome.ppm});
  return all;
}

LineFields SuggestionFields(const GearSuggestion& s) {
  // An absent largestPpm is written as "-", which keeps the column in place.
  return {{"gear", std::to_string(s.tooth)},
          {"fixed", std::to_string(s.fixed.size())},
          {"largestPpm", s.largestPpm ? FormatGeneral(*s.largestPpm) : "-"},
          {"jobs", BlankSeparated(s.fixed)},
          {"lost", std::to_string(s.lost.size())},
          {"lostJobs", BlankSeparated(s.lost)},
          {"within", std::to_string(s.within)},
          {"withoutTrain", std::to_string(s.withoutTrain)}};
}

// `found` reaches JSON only; the tab and CSV forms ignore it.
std::string FormatLine(const LineFields& fields, LineFormat format, std::optional<bool> found) {
  switch (format) {
    case LineFormat::Csv: return CsvRecord(Values(fields));
    case LineFormat::Json: return JsonObject(fields, found) + "\n";
    case LineFormat::Tab: break;
  }
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += '\t';
    out += fields[i].second;
  }
  return out + "\n";
}

std::string CsvHeader(const LineFields& fields) {
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.first);
  return CsvRecord(names);
}

// The rank is inserted as a bare number, so t.rank must hold digits, as TextsOf writes it; the
// other texts are quoted. A null `count` leaves that member out.
std::string JsonLine(const std::string& ratioText, const AlternativeTexts& t, const long long* count) {
  std::string after = ",\"rank\":" + t.rank + ",\"exact\":" + JsonString(t.exact) +
                      ",\"deviation\":" + JsonString(t.deviation) + ",\"ppm\":" + JsonString(t.ppm);
  if (count) after += ",\"count\":" + std::to_string(*count);
  return JsonObject(RatioFields(ratioText, t.fields), true, after);
}

std::string JsonObjectOf(const LineFields& fields, bool found, const std::string& after) {
  return JsonObject(fields, found, after);
}

std::string JsonText(const std::string& text) { return JsonString(text); }

// `rank` goes in unquoted and must therefore be the text of a number.
std::string RankedJsonLine(const LineFields& fields, const std::string& rank) {
  return JsonObject(fields, true, ",\"rank\":" + rank);
}

std::string JsonNoneLine(const std::string& ratioText, const ResultTexts& fields) {
  return JsonObject(RatioFields(ratioText, fields), false, ",\"count\":0");
}

}  // namespace shesteran::cli
