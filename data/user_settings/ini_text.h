#pragma once
// Whether a text reads whole as the INI file that QSettings writes, and the
// part of it that does. QSettings reads on past what it cannot read: an
// unclosed quote takes every later line into one value, a line without "="
// is dropped, and its next write then loses all of that without a word.

#include <string>
#include <string_view>

namespace shesteran {

struct IniReading {
  bool whole = true;
  // The lines that read, each ended by "\n", without the lines of a section
  // whose header does not read (they would land in the section before it).
  std::string readable;
};

// A line reads when it is blank, a comment (";..."), a header "[name]" or
// "key=value", where a quote closes on its own line, a backslash escapes the
// next character of the line (a line ending in one would go on into the
// next), ";" outside quotes starts a comment, and the key holds no quote. A
// line that is not UTF-8 or holds a control character other than a tab does
// not read either. Lines end at LF, CR or CR LF.
IniReading ReadIniText(std::string_view text);

}  // namespace shesteran
