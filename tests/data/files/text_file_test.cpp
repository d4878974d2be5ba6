/*
 * Checks how Windows-1251 text with CR LF line ends is split into UTF-8 lines and how lines are
 * turned back into such bytes. The reading cases write raw bytes to a file in a temporary folder
 * and drain it with LinesOf, which tests AtEnd and ReadLine as a pair. Names that cannot be read
 * must fail in the reader's constructor with a FileError of a fixed code and text. The other
 * direction is tested on the bytes that TextFileBytes returns.
 */
#include "data/files/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "core/errors.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using testing::TempDir;

// The lines read until the text has ended.
std::vector<std::string> LinesOf(const std::string& bytes) {
  TempDir dir;
  TextFileReader reader(dir.Write("t.txt", bytes));
  // AtEnd is asked before each read, so an empty file gives no line at all rather than one empty
  // line.
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

TEST(TextFileReader, LineRules) {
  const std::string long300(300, 'x');
  // The bytes are std::string so that the NUL case can state its length of 5; from a plain literal
  // only "a" would arrive. The Ctrl-Z text is split into two literals because \x takes every hex
  // digit after it, and the "c" would become part of the escape.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF ends a line", "a\r\nb\r\n", {"a", "b"}},
      {"a CR alone ends a line", "a\rb\r", {"a", "b"}},
      {"only one LF belongs to the line end", "a\r\n\nb\r\n", {"a", "\nb"}},
      {"a lone LF is a character", "a\nb\nc", {"a\nb\nc"}},
      {"the last line needs no line end", "a\r\nb", {"a", "b"}},
      {"two line ends give an empty line", "a\r\n\r\n", {"a", ""}},
      {"Ctrl-Z ends the text",
       "a\r\nb\x1A"
       "c\r\nd\r\n",
       {"a", "b"}},
      {"Ctrl-Z at a line start", "a\r\n\x1A\r\nb", {"a"}},
      {"an empty file", "", {}},
      {"255 characters kept, the rest skipped", long300 + "\r\nnext", {std::string(255, 'x'), "next"}},
      {"Windows-1251 decoded", "\xCC\xEE\xE4\xE5\xEB\xFC\r\n", {"Модель"}},
      {"a NUL is a character", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.what;
}

TEST(TextFileReader, ReadingAfterTheEndGivesEmptyLines) {
  TempDir dir;
  TextFileReader reader(dir.Write("t.txt",
                                  "a\x1A"
                                  "b"));
  EXPECT_EQ(reader.ReadLine(), "a");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), "");
}

TEST(TextFileReader, LinesAcrossTheReadBufferStayWhole) {
  // Lines of 7 bytes against a 64 KiB buffer: some CR LF pairs and lines straddle a refill.
  std::string bytes;
  // 210000 bytes need several fills of 65536. The first ends 2 bytes into a line, the second 4,
  // and the third 6, which is exactly between a CR and its LF (3 * 65536 = 7 * 28086 + 6).
  for (int i = 0; i < 30000; ++i) bytes += std::to_string(10000 + i) + "\r\n";
  const std::vector<std::string> lines = LinesOf(bytes);
  // Must stop the test on a wrong count, since the loop below indexes up to 29999.
  ASSERT_EQ(lines.size(), 30000u);
  for (int i = 0; i < 30000; ++i) ASSERT_EQ(lines[i], std::to_string(10000 + i)) << i;
}

TEST(TextFileReader, OpenAndReadFailuresAreFileErrors) {
  TempDir dir;
  try {
    TextFileReader reader(dir.Path("missing.txt"));
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.Code(), 2);
    EXPECT_STREQ(e.what(), "File not found");
  }
}

// Only regular files are read: a pipe without a writer would block the open,
// a device like /dev/zero would never end.
TEST(TextFileReader, RefusesWhatIsNoRegularFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  const struct {
    std::string name;
    int code;
    const char* message;
  } cases[] = {
      {dir.Path(""), 3, "Invalid filename"},
      {dir.Path("pipe"), 5, "File access denied"},
      {"/dev/zero", 5, "File access denied"},
      {"/dev/null", 5, "File access denied"},
  };
  for (const auto& c : cases) {
    try {
      TextFileReader reader(c.name);
      // Does not leave the test, so the remaining names are still tried.
      ADD_FAILURE() << c.name << " was opened";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Code(), c.code) << c.name;
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
  }
}

TEST(TextFileBytes, CrLfAfterEveryLineEncodedAndCut) {
  EXPECT_EQ(TextFileBytes({"M", "", "020"}), "M\r\n\r\n020\r\n");
  EXPECT_EQ(TextFileBytes({}), "");
  EXPECT_EQ(TextFileBytes({"Токарный ü"}), "\xD2\xEE\xEA\xE0\xF0\xED\xFB\xE9 ?\r\n");
  // 300 Cyrillic letters are 600 bytes of UTF-8 and 255 bytes in the file.
  std::string russian;
  // The cut has to follow the encoding: 255 bytes of UTF-8 would hold 127 letters and half of
  // another.
  for (int i = 0; i < 300; ++i) russian += "Ж";
  EXPECT_EQ(TextFileBytes({russian}), std::string(255, '\xC6') + "\r\n");
}

}  // namespace
}  // namespace shesteran
