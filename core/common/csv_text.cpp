/*
 * Joins fields into one record, quoting only those that need it.
 */
#include "core/common/csv_text.h"

namespace shesteran {
namespace {

std::string CsvField(const std::string& text, char separator) {
  // The test uses the chosen separator: 1,25 is quoted in a comma record but stays bare in a
  // semicolon record.
  if (text.find_first_of("\"\r\n") == std::string::npos && text.find(separator) == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string CsvRecord(const std::vector<std::string>& fields, char separator) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += separator;
    record += CsvField(fields[i], separator);
  }
  return record + "\r\n";
}

}  // namespace shesteran
