/*
 * Judges a text line by line and rebuilds it from the lines that can be read. ReadIniText cuts off
 * one line at a time, Classify sorts it into one of four kinds, and the kind decides whether the
 * line joins the readable part. One flag is carried from line to line, whether the current section
 * began with a broken header, so the lines must be taken in order.
 */
#include "data/user_settings/ini_text.h"

#include <algorithm>
#include <optional>

#include "data/files/utf8.h"

namespace shesteran {
namespace {

enum class Line { Kept, Header, Broken, BrokenHeader };

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // A blank text leaves here: first would be npos, and substr throws for a start beyond the end.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsPlainUtf8(std::string_view text) {
  // The loop has no step of its own and relies on NextUtf8Char to move pos on.
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    if (!NextUtf8Char(text, pos, c) || (c < 0x20 && c != '\t')) return false;
  }
  return true;
}

// The line before its comment; nothing where QSettings would read on into
// the next line: a quote left open, or a backslash at the end.
std::optional<std::string_view> BeforeComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      // Steps over the escaped character, so that \" neither opens nor closes a quote and \;
      // starts no comment.
      if (++i == line.size()) return std::nullopt;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ';' && !quoted) {
      return line.substr(0, i);
    }
  }
  if (quoted) return std::nullopt;
  return line;
}

// QSettings escapes brackets, quotes and backslashes in a section's name.
bool IsHeader(std::string_view text) {
  return text.size() >= 2 && text.back() == ']' &&
         text.substr(1, text.size() - 2).find_first_of("[]\"\\") == std::string_view::npos;
}

// A key before the first "=" outside escapes, and no quote in it.
bool IsEntry(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return false;
    } else if (text[i] == '=') {
      return !Trimmed(text.substr(0, i)).empty();
    }
  }
  return false;
}

Line Classify(std::string_view line) {
  const std::string_view text = Trimmed(line);
  const bool header = !text.empty() && text[0] == '[';
  const Line broken = header ? Line::BrokenHeader : Line::Broken;
  if (!IsPlainUtf8(text)) return broken;
  if (text.empty() || text[0] == ';') return Line::Kept;
  const std::optional<std::string_view> content = BeforeComment(text);
  if (!content) return broken;
  if (header) return IsHeader(Trimmed(*content)) ? Line::Header : broken;
  return IsEntry(*content) ? Line::Kept : broken;
}

}  // namespace

IniReading ReadIniText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  IniReading reading;
  bool inBrokenSection = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    // CR LF is cut at the CR; the LF then ends an empty line, which is kept and adds a blank line
    // to readable.
    text.remove_prefix(end < text.size() ? end + 1 : end);
    const Line kind = Classify(line);
    if (kind == Line::Broken || kind == Line::BrokenHeader) reading.whole = false;
    if (kind == Line::Header || kind == Line::BrokenHeader) inBrokenSection = kind == Line::BrokenHeader;
    // A broken entry drops itself alone, as it leaves inBrokenSection unchanged; a broken header
    // drops the lines after it too, until a header that reads.
    if (kind == Line::Broken || inBrokenSection) continue;
    reading.readable.append(line);
    reading.readable += '\n';
  }
  return reading;
}

}  // namespace shesteran
