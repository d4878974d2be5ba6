/*
 * Flattens the arguments and the lines of standard input into one ordered list, whose items carry
 * the line number that PlaceOf later turns into a message prefix.
 */
#include "cli/ratio_items.h"

#include <istream>

#include "cli/quoted_text.h"
#include "core/common/text_limit.h"

namespace shesteran::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::vector<RatioItem> RatioItems(const std::vector<std::string>& arguments, std::istream& in) {
  std::vector<RatioItem> items;
  // Blank lines count too, so a reported number matches the input; a second "-" finds the stream
  // exhausted and adds nothing.
  int lineNumber = 0;
  for (const std::string& argument : arguments) {
    if (argument != "-") {
      items.push_back({CutText(argument)});
      continue;
    }
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      // The CR goes before the blank test, which knows only spaces and tabs and would keep a lone
      // CR as an item.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (lineNumber == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
      if (!Blank(line)) items.push_back({CutText(line), lineNumber});
    }
  }
  return items;
}

std::string PlaceOf(const RatioItem& item) {
  if (item.inputLine == 0) return "";
  return "(standard input):" + std::to_string(item.inputLine) + ": " + Quoted(item.text) + ": ";
}

}  // namespace shesteran::cli
