#pragma once
// The line rules of the program's text files, written out plainly over the
// whole content, as the readers must see it: the text ends at the first
// Ctrl-Z, a line ends at a carriage return with an optional line feed after
// it, and a line keeps its first 255 bytes.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace shesteran::fuzz {

inline std::vector<std::string> ReferenceLines(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\x1a'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\r', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, std::min<std::size_t>(end - start, 255)));
    start = end + 1;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// Line `index`, or the empty line that reading after the end gives.
inline std::string LineAt(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : std::string();
}

}  // namespace shesteran::fuzz
