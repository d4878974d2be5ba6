/*
 * Tests a list of at most three file names, newest first, with unused places empty. Pushed builds
 * a list in memory by pushing names in turn; LoadRecentFiles and SaveRecentFiles move it from and
 * to a file of three CR LF lines in Windows-1251. Loading replaces the old list and drops names
 * that are no regular files, so the load tests must create the files they expect to see.
 */
#include "data/recent_files/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace shesteran {
namespace {

using testing::TempDir;
using Names = std::array<std::string, 3>;

// The last name pushed ends up first: Pushed({a, b}) holds b, then a.
RecentFiles Pushed(const std::vector<std::string>& names) {
  RecentFiles files;
  for (const std::string& name : names) files.PushRecentFile(name);
  return files;
}

TEST(PushRecentFile, NewNamesGoFirstKnownNamesMoveUp) {
  // A fourth name pushes out the oldest: A, B, C, D leave D, C, B. Pushing B again only moves it
  // to the front, giving B, D, C, and nothing is lost. Names that differ in letter case are
  // different files.
  const struct {
    std::vector<std::string> pushes;
    Names entries;
  } cases[] = {
      {{"A"}, {"A", "", ""}},
      {{"A", "B"}, {"B", "A", ""}},
      {{"A", "A"}, {"A", "", ""}},
      {{"A", "B", "C", "D"}, {"D", "C", "B"}},
      {{"A", "B", "C", "D", "B"}, {"B", "D", "C"}},
      {{"A", "B", "C", "D", "B", "C"}, {"C", "B", "D"}},
      {{"A", "B", "C", "C"}, {"C", "B", "A"}},
      {{"A", "B", "A"}, {"A", "B", ""}},
      {{"a", "A"}, {"A", "a", ""}},
  };
  for (const auto& c : cases) {
    const RecentFiles files = Pushed(c.pushes);
    EXPECT_EQ(files.Entries(), c.entries) << c.entries[0] << c.entries[1] << c.entries[2];
  }
}

TEST(RecentFiles, MenuCaptionsNameTheUsedEntries) {
  EXPECT_TRUE(RecentFiles().MenuCaptions().empty());
  // The caption is the bare name with ".PMZ" added, whatever the extension was and even if there
  // was none.
  EXPECT_EQ(Pushed({"C:\\GEARS\\lathe.txt", "/home/u/mill"}).MenuCaptions(),
            (std::vector<std::string>{"mill.PMZ", "lathe.PMZ"}));
}

TEST(LoadRecentFiles, SkipsNamesOfFilesThatAreGone) {
  TempDir dir;
  const std::string b = dir.Write("b.pmz", ""), c = dir.Write("c.pmz", "");
  // a.pmz is listed but was not created; b and c move up to close the gap.
  const std::string list = dir.Write("rdq_pm.lrf", dir.Path("a.pmz") + "\r\n" + b + "\r\n" + c + "\r\n");
  RecentFiles files = Pushed({"old"});
  LoadRecentFiles(files, list);
  EXPECT_EQ(files.Entries(), (Names{b, c, ""}));
  EXPECT_EQ(files.MenuCaptions(), (std::vector<std::string>{"b.PMZ", "c.PMZ"}));
}

TEST(LoadRecentFiles, TakesOnlyRegularFiles) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("folder"));
  const std::string b = dir.Write("b.pmz", "");
  // /dev/null exists on the system, so a check for existence alone would let it in.
  const std::string list = dir.Write("rdq_pm.lrf", dir.Path("folder") + "\r\n/dev/null\r\n" + b + "\r\n");
  RecentFiles files;
  LoadRecentFiles(files, list);
  EXPECT_EQ(files.Entries(), (Names{b, "", ""}));
}

TEST(LoadRecentFiles, ShortListsAndNoList) {
  TempDir dir;
  const std::string b = dir.Write("b.pmz", "");
  RecentFiles files = Pushed({"old"});
  // A blank first line is passed over, and the last line counts without a line end.
  LoadRecentFiles(files, dir.Write("one.lrf", "\r\n" + b));
  EXPECT_EQ(files.Entries(), (Names{b, "", ""}));
  // Only three lines are read.
  LoadRecentFiles(files, dir.Write("four.lrf", "\r\n\r\n\r\n" + b + "\r\n"));
  EXPECT_EQ(files.Entries(), (Names{"", "", ""}));
  files = Pushed({"old"});
  // A missing list file is no error, but the old entries still go.
  LoadRecentFiles(files, dir.Path("missing.lrf"));
  EXPECT_EQ(files.Entries(), (Names{"", "", ""}));
}

TEST(SaveRecentFiles, WritesThreeLinesOrNothing) {
  TempDir dir;
  // An empty list writes nothing: it neither creates a file nor, as below, overwrites one.
  SaveRecentFiles(RecentFiles(), dir.Path("new.lrf"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path("new.lrf")));
  dir.Write("old.lrf", "from an earlier run");
  SaveRecentFiles(RecentFiles(), dir.Path("old.lrf"));
  EXPECT_EQ(dir.Read("old.lrf"), "from an earlier run");
  SaveRecentFiles(Pushed({"/a/x.pmz", "/b/станок.pmz"}), dir.Path("two.lrf"));
  EXPECT_EQ(dir.Read("two.lrf"), "/b/\xF1\xF2\xE0\xED\xEE\xEA.pmz\r\n/a/x.pmz\r\n\r\n");
}

// "?" in place of "ü" would name no file, or another one.
TEST(SaveRecentFiles, LeavesOutNamesTheFileCannotHold) {
  TempDir dir;
  SaveRecentFiles(Pushed({"/a/x.pmz", "/a/Müller.pmz", "/b/y.pmz"}), dir.Path("some.lrf"));
  EXPECT_EQ(dir.Read("some.lrf"), "/b/y.pmz\r\n/a/x.pmz\r\n\r\n");
  // This list is not empty, though none of its names can be written, so the file is still made,
  // with three blank lines.
  SaveRecentFiles(Pushed({"/a/Müller.pmz"}), dir.Path("none.lrf"));
  EXPECT_EQ(dir.Read("none.lrf"), "\r\n\r\n\r\n");
}

TEST(RecentFiles, ARoundTripKeepsRussianNames) {
  TempDir dir;
  const std::string a = dir.Write("токарный.pmz", ""), b = dir.Write("фрезерный.pmz", "");
  SaveRecentFiles(Pushed({a, b}), dir.Path("rdq_pm.lrf"));
  RecentFiles files;
  LoadRecentFiles(files, dir.Path("rdq_pm.lrf"));
  // Loading keeps the order of the lines. Pushing them one by one from the top would turn it round
  // to a, b.
  EXPECT_EQ(files.Entries(), (Names{b, a, ""}));
}

}  // namespace
}  // namespace shesteran
