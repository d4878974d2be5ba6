#pragma once
// Comma-separated values as RFC 4180 writes them: a field holding a comma (the
// program's decimal separator), a quote or a line break is quoted, its quotes
// doubled; every record ends with CR LF.

#include <string>
#include <vector>

namespace shesteran {

// `separator` is ',' as RFC 4180 has it, or ';' as spreadsheets of desktops
// with a decimal comma read it.
std::string CsvRecord(const std::vector<std::string>& fields, char separator = ',');

}  // namespace shesteran
