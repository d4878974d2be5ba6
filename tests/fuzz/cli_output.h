#pragma once
// The standard output of shesteran-calc read back into lines of named texts:
// tab-separated lines (their names known from the mode), JSON objects (string
// values unescaped; numbers and booleans as written) or CSV records after a
// header record. Anything that is not well formed fails a property.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_check.h"

namespace shesteran::fuzz {

using Fields = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The lines of `out`, which ends with a line end unless it is empty.
inline std::vector<std::string> OutputLines(const std::string& out) {
  if (out.empty()) return {};
  Check(out.back() == '\n', "standard output ends with a line end");
  std::vector<std::string> lines = Split(out.substr(0, out.size() - 1), '\n');
  return lines;
}

inline std::vector<Fields> ReadTabLines(const std::string& out, const std::vector<std::string>& names) {
  std::vector<Fields> lines;
  for (const std::string& line : OutputLines(out)) {
    const std::vector<std::string> values = Split(line, '\t');
    Check(values.size() == names.size(), "a tab line has the mode's fields");
    Fields fields;
    for (std::size_t i = 0; i < values.size(); ++i) fields.emplace_back(names[i], values[i]);
    lines.push_back(fields);
  }
  return lines;
}

// One flat JSON object of strings, booleans and whole numbers.
inline Fields JsonMembers(const std::string& line) {
  Fields members;
  std::size_t at = 0;
  const auto expect = [&](char c) { Check(at < line.size() && line[at++] == c, "a JSON line is a flat object"); };
  const auto string = [&] {
    expect('"');
    std::string text;
    while (at < line.size() && line[at] != '"') {
      char c = line[at++];
      Check(static_cast<unsigned char>(c) >= 0x20, "a JSON string holds no raw control character");
      if (c == '\\') {
        Check(at < line.size(), "an escape is complete");
        const char e = line[at++];
        static const std::map<char, char> simple = {{'"', '"'},  {'\\', '\\'}, {'n', '\n'},
                                                    {'r', '\r'}, {'t', '\t'},  {'/', '/'}};
        if (e == 'u') {
          Check(at + 4 <= line.size() && line.find_first_not_of("0123456789abcdefABCDEF", at) >= at + 4,
                "a \\u escape has four hexadecimal digits");
          const int code = std::stoi(line.substr(at, 4), nullptr, 16);
          Check(code < 0x80, "a \\u escape stands for a control character");
          c = static_cast<char>(code);
          at += 4;
        } else {
          Check(simple.count(e) == 1, "a known escape");
          c = simple.at(e);
        }
      }
      text += c;
    }
    expect('"');
    return text;
  };
  expect('{');
  for (;;) {
    const std::string key = string();
    expect(':');
    std::string value;
    if (at < line.size() && line[at] == '"') {
      value = string();
    } else {
      while (at < line.size() && line[at] != ',' && line[at] != '}') value += line[at++];
      Check(value == "true" || value == "false" ||
                (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos),
            "a JSON value is a string, a boolean or a whole number");
    }
    members.emplace_back(key, value);
    if (at < line.size() && line[at] == ',') {
      ++at;
      continue;
    }
    expect('}');
    break;
  }
  Check(at == line.size(), "nothing follows the object");
  return members;
}

inline std::vector<Fields> ReadJsonLines(const std::string& out) {
  std::vector<Fields> lines;
  for (const std::string& line : OutputLines(out)) lines.push_back(JsonMembers(line));
  return lines;
}

// RFC 4180 records, each ended by CR LF; the first names the fields. No
// output at all (a run that ended before its first line) has no header.
inline std::vector<Fields> ReadCsvRecords(const std::string& out) {
  if (out.empty()) return {};
  std::vector<std::vector<std::string>> records;
  std::size_t at = 0;
  while (at < out.size()) {
    std::vector<std::string> record;
    for (;;) {
      std::string field;
      if (at < out.size() && out[at] == '"') {
        for (++at;; ++at) {
          Check(at < out.size(), "a quoted CSV field is closed");
          if (out[at] != '"') {
            field += out[at];
          } else if (at + 1 < out.size() && out[at + 1] == '"') {
            field += '"';
            ++at;
          } else {
            ++at;
            break;
          }
        }
      } else {
        while (at < out.size() && out[at] != ',' && out[at] != '\r' && out[at] != '\n' && out[at] != '"')
          field += out[at++];
      }
      record.push_back(field);
      if (at < out.size() && out[at] == ',') {
        ++at;
        continue;
      }
      Check(out.compare(at, 2, "\r\n") == 0, "a CSV record ends with CR LF");
      at += 2;
      break;
    }
    records.push_back(record);
  }
  std::vector<Fields> lines;
  for (std::size_t r = 1; r < records.size(); ++r) {
    Check(records[r].size() == records[0].size(), "a CSV record has the header's fields");
    Fields fields;
    for (std::size_t i = 0; i < records[r].size(); ++i) fields.emplace_back(records[0][i], records[r][i]);
    lines.push_back(fields);
  }
  return lines;
}

}  // namespace shesteran::fuzz
