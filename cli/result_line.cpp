#include "result_line.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace shesteran::cli {
namespace {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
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

using Fields = std::vector<std::pair<const char*, std::string>>;

Fields ResultFields(const std::string& ratioText, const ResultTexts& f) {
  return {{"ratio", ratioText}, {"a", f.a},         {"b", f.b},        {"c", f.c},
          {"d", f.d},           {"obtained", f.ratio}, {"error", f.error}};
}

// `after` holds further members, each with its leading comma.
std::string JsonObject(const Fields& fields, bool found, const std::string& after = "") {
  std::string out = "{";
  for (const auto& [name, value] : fields) out += "\"" + std::string(name) + "\":" + JsonString(value) + ",";
  return out + "\"found\":" + (found ? "true" : "false") + after + "}";
}

}  // namespace

std::string TabLine(const std::string& ratioText, const ResultTexts& f) {
  return ratioText + "\t" + f.a + "\t" + f.b + "\t" + f.c + "\t" + f.d + "\t" + f.ratio + "\t" + f.error;
}

std::string JsonLine(const std::string& ratioText, const ResultTexts& f, bool found) {
  return JsonObject(ResultFields(ratioText, f), found);
}

std::string JobTabLine(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields) {
  return job.job + "\t" + job.ratioText + "\t" + TabLine(ratioText, fields) + "\t" + job.outcome.lead + "\t" +
         job.outcome.ppm;
}

std::string JobJsonLine(const JobTexts& job, const std::string& ratioText, const ResultTexts& fields, bool found) {
  Fields all = {{"job", job.job}, {"jobRatio", job.ratioText}};
  for (auto& field : ResultFields(ratioText, fields)) all.push_back(std::move(field));
  all.push_back({"lead", job.outcome.lead});
  all.push_back({"ppm", job.outcome.ppm});
  return JsonObject(all, found);
}

std::string JsonLine(const std::string& ratioText, const AlternativeTexts& t, const long long* count) {
  std::string after = ",\"rank\":" + t.rank + ",\"exact\":" + JsonString(t.exact) +
                      ",\"deviation\":" + JsonString(t.deviation) + ",\"ppm\":" + JsonString(t.ppm);
  if (count) after += ",\"count\":" + std::to_string(*count);
  return JsonObject(ResultFields(ratioText, t.fields), true, after);
}

std::string JsonNoneLine(const std::string& ratioText, const ResultTexts& fields) {
  return JsonObject(ResultFields(ratioText, fields), false, ",\"count\":0");
}

}  // namespace shesteran::cli
