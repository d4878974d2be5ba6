// Faults that the fuzzers found, each kept as the smallest case that shows it.
// The inputs that found them are in the corpus as well.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/numbers/number_conversion.h"
#include "data/recent_files/recent_files.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using namespace std::string_literals;

// The message used to end at a NUL of the text it names, losing its own words.
TEST(FuzzRegression, ConversionMessageNamesATextWithNulWhole) {
  struct Case {
    std::string text;
    bool decimal;
    std::string message;
  };
  const Case cases[] = {
      {"123\0\0"s, false, "'123\uFFFD\uFFFD' is not a valid integer value"},
      {"\0"s, false, "'\uFFFD' is not a valid integer value"},
      {"1,5\0x"s, true, "'1,5\uFFFDx' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    try {
      if (c.decimal) ParseDecimal(c.text);
      else ParseWholeNumber(c.text);
      ADD_FAILURE() << "converted: " << c.message;
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

// A list line "<existing name>\0<more>" was kept: the system saw only the part
// before the NUL, and the menu then offered a name that is no file.
TEST(FuzzRegression, RecentListSkipsANameWithNul) {
  const testing::TempDir dir;
  const std::string file = dir.Write("a.pmz", "M\r\nT\r\n\r\n");
  const std::string list = dir.Write("list.lrf", file + "\0\0a.pmz\r\n"s + file + "\r\n");
  RecentFiles files;
  LoadRecentFiles(files, list);
  EXPECT_EQ(files.Entry(0), file);
  EXPECT_EQ(files.Entry(1), "");
}

}  // namespace
}  // namespace shesteran
