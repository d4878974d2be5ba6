#include "data/user_settings/ini_text.h"

#include <gtest/gtest.h>

namespace shesteran {
namespace {

// What QSettings (Qt 6.4) writes: quoted and escaped values, escaped keys, a
// list, a byte array, the sections it names itself.
constexpr std::string_view kWrittenByQSettings =
    "[General]\n"
    "top=plain\n"
    "\n"
    "[%General]\n"
    "x=y\n"
    "\n"
    "[bytes]\n"
    "value=@ByteArray(\\0\\x1\\xff)\n"
    "\n"
    "[chart]\n"
    "runnerUp=false\n"
    "series0=\" 1 1,25;x=\\\"q\\\" \\\\ end \"\n"
    "tolerance=\"0,1\"\n"
    "\n"
    "[empty]\n"
    "value=\n"
    "\n"
    "[list]\n"
    "value=\"a,b\", c\n"
    "\n"
    "[machines]\n"
    "1%U041A62%20\\%20%U0446%U0435%U0445%202\\leadScrew=4\n"
    "%5Ba%3Bb%5D%3D%22c%22%5Cd\\constant=line\\nbreak\\ttab\\x1\n"
    "\n"
    "[picture]\n"
    "module=1.5\n";

TEST(ReadIniText, WhatQSettingsWritesReadsWhole) {
  const IniReading reading = ReadIniText(kWrittenByQSettings);
  EXPECT_TRUE(reading.whole);
  EXPECT_EQ(reading.readable, kWrittenByQSettings);
}

TEST(ReadIniText, WhatAHandAddsReadsWholeToo) {
  const struct {
    const char* what;
    std::string_view text;
    std::string_view readable;
  } cases[] = {
      {"comments, blanks and spaces", "; note\n\n  [a]  \n k = v ; why\n\t\n", "; note\n\n  [a]  \n k = v ; why\n\t\n"},
      {"CR LF and CR line ends", "[a]\r\nk=1\rj=2", "[a]\n\nk=1\nj=2\n"},
      {"a byte-order mark", "\xEF\xBB\xBF[a]\nk=v\n", "[a]\nk=v\n"},
      {"Cyrillic and an unquoted comma", "[a]\nмодель=1К62, 2\n", "[a]\nмодель=1К62, 2\n"},
      {"a quote closed on its line", "[a]\nk=\"x;y\" ; note\n", "[a]\nk=\"x;y\" ; note\n"},
      {"an escaped backslash at the end", "[a]\nk=x\\\\\n", "[a]\nk=x\\\\\n"},
      {"an empty file", "", ""},
  };
  for (const auto& c : cases) {
    const IniReading reading = ReadIniText(c.text);
    EXPECT_TRUE(reading.whole) << c.what;
    EXPECT_EQ(reading.readable, c.readable) << c.what;
  }
}

// Each damage QSettings would read past: the line goes, the rest stays.
TEST(ReadIniText, ALineThatDoesNotReadIsLeftOut) {
  const struct {
    const char* what;
    std::string_view line;
  } cases[] = {
      {"quote left open", "tolerance=\"0,5"},
      {"junk with a quote", "\"junk"},
      {"junk without \"=\"", "junk"},
      {"an empty key", "=1"},
      {"a quote in the key", "\"k\"=1"},
      {"a comment before \"=\"", "k;x=1"},
      {"a backslash going on into the next line", "k=1\\"},
      {"not UTF-8", "k=\xFF\xFE"},
      {"a control character", std::string_view("k=\0\x01", 4)},
  };
  for (const auto& c : cases) {
    const std::string text = "[a]\nk1=1\n" + std::string(c.line) + "\n[b]\nk2=2\n";
    const IniReading reading = ReadIniText(text);
    EXPECT_FALSE(reading.whole) << c.what;
    EXPECT_EQ(reading.readable, "[a]\nk1=1\n[b]\nk2=2\n") << c.what;
  }
}

// The lines under a header that does not read would land in the section
// before it: they go with it, up to the next header that reads.
TEST(ReadIniText, ASectionWhoseHeaderDoesNotReadIsLeftOut) {
  for (const std::string_view header : {"[b", "[b]x", "[b\"]", "[b;]", "[b\\c]", "[b\xFF]", "[b] \"open"}) {
    const std::string text = "[a]\nk1=1\n" + std::string(header) + "\nk2=2\n\n[c]\nk3=3\n";
    const IniReading reading = ReadIniText(text);
    EXPECT_FALSE(reading.whole) << header;
    EXPECT_EQ(reading.readable, "[a]\nk1=1\n[c]\nk3=3\n") << header;
  }
}

}  // namespace
}  // namespace shesteran
