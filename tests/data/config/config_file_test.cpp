/*
 * Saves and loads the settings file in temporary directories and checks how each of its thirteen
 * lines is read, clamped or refused. The helpers turn settings into lines and back through the
 * real file functions, so a case can change one line and compare all thirteen. Loading works line
 * by line into the caller's settings, so after an error the lines already read stay in force. The
 * cases also cover a missing file, a pipe, a short file and a read-only file.
 */
#include "data/config/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/errors.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// The order is part of the format: the minimum sums of A+B and C+D come first, then their maximum
// sums, then the ratios in the same pattern, then K1, K2 and the accuracy, which is empty by
// default.
const Lines kDefaultLines = {"90", "100", "120", "150", "0,2", "0,2", "2,8", "2,8", "20", "20", "", "1", "0"};
// Every value other than its default, to see which lines a load took.
const Lines kOtherLines = {"91", "101", "121", "151", "0,3", "0,4", "2,7", "2,6", "21", "22", "0,01", "0", "1"};

std::string FileOf(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The settings as the thirteen lines of their file.
Lines LinesOf(const CalcSettings& settings) {
  TempDir dir;
  SaveConfigFile(settings, dir.Path("rdq_pm.cfg"));
  Lines lines;
  std::string bytes = dir.Read("rdq_pm.cfg");
  // Takes lines off the front up to each CR LF. Text after the last CR LF would be left out, so a
  // final line saved without its ending shows up as a missing line.
  for (std::size_t end; (end = bytes.find("\r\n")) != std::string::npos; bytes.erase(0, end + 2)) {
    lines.push_back(bytes.substr(0, end));
  }
  return lines;
}

// Loads `bytes` into default settings; returns the error message, or "".
std::string Load(const std::string& bytes, CalcSettings& settings) {
  TempDir dir;
  try {
    LoadConfigFile(settings, dir.Write("rdq_pm.cfg", bytes));
  } catch (const ProgramError& e) {
    return e.what();
  }
  return "";
}

// The line a load of `bytes` was reading when it ended: 13 after a whole load.
int LineReached(const std::string& bytes) {
  TempDir dir;
  CalcSettings settings;
  // The loader reports its progress through this variable, which must hold the right line even
  // when it throws. A result of -1 would mean that the loader never set it.
  int line = -1;
  try {
    LoadConfigFile(settings, dir.Write("rdq_pm.cfg", bytes), line);
  } catch (const ProgramError&) {
  }
  return line;
}

TEST(ConfigFile, DefaultsAreThirteenCrLfLinesAndLoadBack) {
  TempDir dir;
  SaveConfigFile(CalcSettings(), dir.Path("rdq_pm.cfg"));
  EXPECT_EQ(dir.Read("rdq_pm.cfg"),
            "90\r\n100\r\n120\r\n150\r\n0,2\r\n0,2\r\n2,8\r\n2,8\r\n20\r\n20\r\n\r\n1\r\n0\r\n");
  CalcSettings settings;
  // Moved off its default first, so that the comparison fails if loading does nothing.
  settings.SetSumABMin(300);
  LoadConfigFile(settings, dir.Path("rdq_pm.cfg"));
  EXPECT_EQ(settings, CalcSettings());
}

TEST(ConfigFile, LinesInTheirOrderAndARoundTrip) {
  CalcSettings settings;
  EXPECT_EQ(Load(FileOf(kOtherLines), settings), "");
  EXPECT_EQ(settings.SumABMin(), 91);
  EXPECT_EQ(settings.SumCDMin(), 101);
  EXPECT_EQ(settings.RatioCDMin(), "0,4");
  EXPECT_EQ(settings.K2(), 22);
  EXPECT_EQ(settings.Accuracy(), "0,01");
  EXPECT_TRUE(settings.FirstWithinAccuracy());
  EXPECT_EQ(LinesOf(settings), kOtherLines);
}

TEST(ConfigFile, NoFileChangesNothing) {
  TempDir dir;
  CalcSettings settings;
  // A value other than the default shows that a missing file neither throws nor resets the
  // settings.
  settings.SetK1(33);
  LoadConfigFile(settings, dir.Path("rdq_pm.cfg"));
  EXPECT_EQ(settings.K1(), 33);
}

TEST(ConfigFile, APipeIsRefusedWithoutWaitingForAWriter) {
  TempDir dir;
  // Opening a pipe for reading normally blocks until someone opens it for writing, so a loader
  // that did this would hang the test here instead of failing it.
  ASSERT_EQ(::mkfifo(dir.Path("rdq_pm.cfg").c_str(), 0600), 0);
  CalcSettings settings;
  settings.SetK1(33);
  try {
    LoadConfigFile(settings, dir.Path("rdq_pm.cfg"));
    ADD_FAILURE() << "a pipe was loaded";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "File access denied");
  }
  EXPECT_EQ(settings.K1(), 33);
}

TEST(ConfigFile, LinesThatLoad) {
  const struct {
    int line;  // 1-based
    std::string text;
    std::string loaded;  // the line as the loaded field writes it back
  } cases[] = {
      {1, "5", "10"},     {1, "600", "500"},  {1, "-7", "10"},     {9, "300", "250"},
      {10, "5", "10"},    {12, "5", "1"},     {13, "-3", "-1"},    {12, "-32768", "-1"},
      {13, "32767", "1"}, {1, " 120", "120"}, {2, "$78", "120"},   {3, "+$1f4", "500"},
      {5, "abc", "abc"},  {11, "", ""},       {7, "Ёлка", "Ёлка"}, {1, "2147483647", "500"},
  };
  for (const auto& c : cases) {
    Lines lines = kDefaultLines;
    lines[c.line - 1] = c.text;
    CalcSettings settings;
    ASSERT_EQ(Load(FileOf(lines), settings), "") << c.text;
    // All thirteen lines are compared, so a value that lands in a neighbouring field is caught
    // too.
    Lines expected = kDefaultLines;
    expected[c.line - 1] = c.loaded;
    EXPECT_EQ(LinesOf(settings), expected) << c.line << ": " << c.text;
  }
}

TEST(ConfigFile, AFailingLineEndsTheLoadThere) {
  const struct {
    int line;
    std::string text;
    const char* message;
  } cases[] = {
      {12, "70000", "Range check error"},
      {13, "-32769", "Range check error"},
      {1, "120 ", "'120 ' is not a valid integer value"},
      {4, "", "'' is not a valid integer value"},
      {9, "abc", "'abc' is not a valid integer value"},
      {10, "2147483648", "'2147483648' is not a valid integer value"},
      {13, "0,5", "'0,5' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    Lines lines = kOtherLines;
    lines[c.line - 1] = c.text;
    CalcSettings settings;
    EXPECT_EQ(Load(FileOf(lines), settings), c.message) << c.line;
    EXPECT_EQ(LineReached(FileOf(lines)), c.line) << c.text;
    // The lines before the failing one are taken, the rest keep their defaults.
    Lines expected = kDefaultLines;
    std::copy(kOtherLines.begin(), kOtherLines.begin() + c.line - 1, expected.begin());
    EXPECT_EQ(LinesOf(settings), expected) << c.line << ": " << c.text;
  }
}

TEST(ConfigFile, ShortFilesLongLinesAndCtrlZ) {
  const Lines six(kOtherLines.begin(), kOtherLines.begin() + 6);
  CalcSettings settings;
  EXPECT_EQ(Load(FileOf(six), settings), "'' is not a valid integer value");
  EXPECT_EQ(LineReached(FileOf(six)), 9);
  EXPECT_EQ(LineReached(FileOf(kOtherLines)), 13);
  // Lines 7 and 8 read as empty texts; line 9 stops the load.
  EXPECT_EQ(LinesOf(settings), (Lines{"91", "101", "121", "151", "0,3", "0,4", "", "", "20", "20", "", "1", "0"}));

  Lines lines = kOtherLines;
  // A line is cut to 255 characters and the rest of it is dropped. The 0,4 found for the next line
  // shows that the surplus does not spill over into it.
  lines[4] = std::string(300, '1');
  settings = CalcSettings();
  EXPECT_EQ(Load(FileOf(lines), settings), "");
  EXPECT_EQ(settings.RatioABMin(), std::string(255, '1'));
  EXPECT_EQ(settings.RatioCDMin(), "0,4");

  settings = CalcSettings();
  EXPECT_EQ(Load("91\r\n101\r\n121\r\n151\r\n0,3\r\n0,4\r\n2,7\r\n2,6\r\n21\r\n22\r\n0,01\x1A\r\n0\r\n1\r\n", settings),
            "'' is not a valid integer value");
  EXPECT_EQ(settings.Accuracy(), "0,01");
  EXPECT_EQ(settings.SoundOption(), 1);
}

TEST(ConfigFile, AReadOnlyFileIsNotReplaced) {
  TempDir dir;
  const std::string name = dir.Write("rdq_pm.cfg", FileOf(kOtherLines));
  // The directory stays writable, so on POSIX systems a rename over the file would still succeed.
  // The save has to respect the mode of the file itself.
  std::filesystem::permissions(name, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  try {
    SaveConfigFile(CalcSettings(), name);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.Code(), 5);
    EXPECT_STREQ(e.what(), "File access denied");
  }
  // The old content must survive whole, so the refusal has to come before anything is truncated.
  EXPECT_EQ(dir.Read("rdq_pm.cfg"), FileOf(kOtherLines));
}

}  // namespace
}  // namespace shesteran
