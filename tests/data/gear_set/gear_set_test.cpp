/*
 * Covers the gear set file: three lines for model, train type and meshing sum, then one line per
 * gear, in Windows-1251 with CR LF. Loaded passes bytes through a real file into a set that
 * already holds a gear; the save tests compare the bytes on disk or load them back. Errors arrive
 * as FileError, and a failed load must leave the set, a failed save the old file, as it was. The
 * captions made from file names and the contents of a new set are checked at the end.
 */
#include "data/gear_set/gear_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/errors.h"
#include "data/files/cp1251.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using data_test::FailingWrites;
using testing::TempDir;
using Entries = std::vector<std::string>;

GearSet Loaded(const std::string& bytes) {
  TempDir dir;
  GearSet set;
  // Insert takes "999" although AddGear would refuse it. No case below has this gear, so a load
  // that added to the list instead of replacing it would fail the comparisons.
  set.gears.Insert("999");  // whatever was there before goes
  LoadGearSet(dir.Write("set.pmz", bytes), set);
  return set;
}

TEST(LoadGearSet, ReadsTheThreeFieldsThenTheGearsInTextOrder) {
  const GearSet set = Loaded(EncodeCp1251("1К62\r\nодинарная\r\nA+B=120\r\n100\r\n020\r\n025\r\n"));
  EXPECT_EQ(set.machineModel, "1К62");
  EXPECT_EQ(set.trainType, "одинарная");
  EXPECT_EQ(set.meshingSum, "A+B=120");
  EXPECT_EQ(set.gears.Entries(), (Entries{"020", "025", "100"}));
  // The selection is on the first entry after sorting, "020", not on "100", the first gear in the
  // file.
  EXPECT_EQ(set.gears.Selection(), 0);
}

TEST(LoadGearSet, UnusualFiles) {
  const std::string long300(300, '7');
  // Missing field lines read as empty texts, but a gear exists only where a line does: the file
  // that ends after its third line has no gears, while blank lines further down are kept as empty
  // gears. Nothing is padded or checked against 10 to 250, so "300" sorts before "7". Since a lone
  // LF is a character, a file with LF line ends becomes one long model name.
  const struct {
    const char* what;
    std::string bytes;
    std::string model, type, sum;
    Entries gears;
  } cases[] = {
      {"an empty file", "", "", "", "", {}},
      {"fewer than three lines", "M\r\nT", "M", "T", "", {}},
      {"three lines, no gears", "M\r\nT\r\n\r\n", "M", "T", "", {}},
      {"empty gear lines sort first", "M\r\nT\r\nS\r\n100\r\n\r\n020\r\n\r\n", "M", "T", "S", {"", "", "020", "100"}},
      {"gear lines stand as read", "M\r\nT\r\nS\r\n7\r\n300\r\nword\r\n", "M", "T", "S", {"300", "7", "word"}},
      {"LF line ends make one long first line", "M\nT\nS\n100\n", "M\nT\nS\n100\n", "", "", {}},
      {"a 300-character line",
       long300 + "\r\nT\r\nS\r\n" + long300 + "\r\n",
       std::string(255, '7'),
       "T",
       "S",
       {std::string(255, '7')}},
      {"Ctrl-Z ends the gears",
       "M\r\nT\r\nS\r\n100\r\n\x1A"
       "200\r\n",
       "M",
       "T",
       "S",
       {"100"}},
  };
  for (const auto& c : cases) {
    const GearSet set = Loaded(c.bytes);
    EXPECT_EQ(set.machineModel, c.model) << c.what;
    EXPECT_EQ(set.trainType, c.type) << c.what;
    EXPECT_EQ(set.meshingSum, c.sum) << c.what;
    EXPECT_EQ(set.gears.Entries(), c.gears) << c.what;
    // The 0 is wrapped in an optional because nullopt and a plain int have no common type for the
    // two branches.
    EXPECT_EQ(set.gears.Selection(), c.gears.empty() ? std::nullopt : std::optional<int>(0)) << c.what;
  }
}

TEST(LoadGearSet, ManyGearsLoadCompletely) {
  std::string bytes = "M\r\nT\r\nS\r\n";
  // i % 241 runs from 0 to 240, so the gears run from 250 down to 10 over and over, without
  // padding. The count is a hundred times the limit for typed gears.
  for (int i = 0; i < 100000; ++i) bytes += std::to_string(250 - i % 241) + "\r\n";
  const GearSet set = Loaded(bytes);
  ASSERT_EQ(set.gears.Count(), 100000);
  // In text order "10" is the least, being a prefix of "100", and "99" the greatest, although 250
  // is the largest number.
  EXPECT_EQ(set.gears.EntryAt(0), "10");
  EXPECT_EQ(set.gears.EntryAt(99999), "99");
  EXPECT_TRUE(std::is_sorted(set.gears.Entries().begin(), set.gears.Entries().end(),
                             [](const std::string& a, const std::string& b) { return GearTextLess(a, b); }));
}

// A missing file, a folder, a pipe or a device: reported, nothing changed,
// and no open or read that never returns.
TEST(LoadGearSet, WhatIsNoGearSetFileChangesNothing) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("folder.pmz"));
  ASSERT_EQ(::mkfifo(dir.Path("pipe.pmz").c_str(), 0600), 0);
  const struct {
    std::string name;
    const char* message;
  } cases[] = {
      {dir.Path("gone.pmz"), "File not found"},
      {dir.Path("folder.pmz"), "Invalid filename"},
      {dir.Path("pipe.pmz"), "File access denied"},
      {"/dev/zero", "File access denied"},
  };
  for (const auto& c : cases) {
    GearSet set;
    // A model and a gear that no load could have produced here, so a set that was cleared or half
    // filled before the error would be noticed.
    set.machineModel = "kept";
    set.gears.Insert("100");
    try {
      LoadGearSet(c.name, set);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
    EXPECT_EQ(set.machineModel, "kept");
    EXPECT_EQ(set.gears.Entries(), Entries{"100"});
  }
}

TEST(SaveGearSet, WritesTheFieldsAndGearsWithCrLf) {
  TempDir dir;
  GearSet set;
  set.machineModel = "M";
  set.trainType = "T";
  // AddGear turns "20" into "020", which is why the file below lists the gears in numeric order.
  for (const char* gear : {"100", "20", "25"}) set.gears.AddGear(gear);
  SaveGearSet(dir.Path("set.pmz"), set);
  // The empty meshing sum still takes its line; without it the first gear would be read back as
  // the sum.
  EXPECT_EQ(dir.Read("set.pmz"), "M\r\nT\r\n\r\n020\r\n025\r\n100\r\n");
  SaveGearSet(dir.Path("empty.pmz"), NewGearSet());
  EXPECT_EQ(dir.Read("empty.pmz"), EncodeCp1251("неизвестно\r\nнеизвестно\r\n\r\n"));
}

TEST(SaveGearSet, ARoundTripGivesTheSameGearSet) {
  TempDir dir;
  GearSet set;
  set.machineModel = "Токарно-винторезный 1К62 «Красный пролетарий»";
  set.trainType = "гитара №2";
  set.meshingSum = "120";
  // Assign lets in what typing would not: an empty gear, a word and a text with a line feed. The
  // last survives because only a CR ends a line when reading.
  set.gears.Assign({"", "010", "100", "250", "зубья", "x\ny"});
  SaveGearSet(dir.Path("set.pmz"), set);
  GearSet back;
  LoadGearSet(dir.Path("set.pmz"), back);
  EXPECT_EQ(back.machineModel, set.machineModel);
  EXPECT_EQ(back.trainType, set.trainType);
  EXPECT_EQ(back.meshingSum, set.meshingSum);
  EXPECT_EQ(back.gears.Entries(), set.gears.Entries());
  // One byte per letter on disk.
  EXPECT_EQ(dir.Read("set.pmz").substr(0, 5), "\xD2\xEE\xEA\xE0\xF0");
}

TEST(SaveGearSet, TextsAreCutTo255Characters) {
  TempDir dir;
  GearSet set;
  set.machineModel = std::string(300, 'a');
  SaveGearSet(dir.Path("set.pmz"), set);
  GearSet back;
  LoadGearSet(dir.Path("set.pmz"), back);
  EXPECT_EQ(back.machineModel, std::string(255, 'a'));
  // The train type was not set above, so this is the default of a plain GearSet after its way
  // through the file.
  EXPECT_EQ(back.trainType, kUnknownText);
}

TEST(SaveGearSet, AReadOnlyFileIsLeftAsItWas) {
  TempDir dir;
  const std::string name = dir.Write("set.pmz", "old\r\n");
  // The folder stays writable, and there a rename could replace the file whatever its own mode
  // says. The save therefore has to respect the mode of the file itself.
  std::filesystem::permissions(name, std::filesystem::perms::owner_read);
  try {
    SaveGearSet(name, NewGearSet());
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "File access denied");
  }
  EXPECT_EQ(dir.Read("set.pmz"), "old\r\n");
}

TEST(SaveGearSet, AFullDiskLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string name = dir.Write("set.pmz", "old\r\nT\r\nS\r\n100\r\n");
  GearSet set;
  // 5000 gear lines of 5 bytes make 25000 bytes, far above the 4096 given to FailingWrites, so the
  // failure comes in the middle of the save.
  set.gears.Assign(std::vector<std::string>(5000, "100"));
  FailingWrites full(4096, ENOSPC);
  try {
    SaveGearSet(name, set);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.Code(), 101);
    EXPECT_STREQ(e.what(), "Disk full");
  }
  EXPECT_EQ(dir.Read("set.pmz"), "old\r\nT\r\nS\r\n100\r\n");
  // No partly written temporary file may stay beside the target either.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"set.pmz"});
}

// Directories go first, then everything from the first dot. In "C:\A.B\LATHE.OLD.PMZ" the dot of
// the folder must not count, and ".OLD" goes together with ".PMZ". Both slashes separate
// directories, but a colon does not, so "C:lathe.pmz" keeps its "C:".
TEST(BareFileName, DropsDirectoriesAndEverythingFromTheFirstDot) {
  const struct {
    const char* name;
    const char* bare;
  } cases[] = {
      {"C:\\GEARS\\LATHE.PMZ", "LATHE"},
      {"C:\\A.B\\LATHE.OLD.PMZ", "LATHE"},
      {"C:\\GEARS\\LATHE", "LATHE"},
      {"C:\\GEARS\\.PMZ", ""},
      {"LATHE.PMZ", "LATHE"},
      {"/home/user/станки/1К62.pmz", "1К62"},
      {"/home/user.d/lathe", "lathe"},
      {"C:lathe.pmz", "C:lathe"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BareFileName(c.name), c.bare) << c.name;
  EXPECT_EQ(GearSetCaption("C:\\GEARS\\.PMZ"), "Шестеран - []");
  EXPECT_EQ(GearSetCaption("/tmp/lathe.pmz"), "Шестеран - [lathe]");
}

TEST(NewGearSet, UnknownModelAndTypeNothingElse) {
  const GearSet set = NewGearSet();
  EXPECT_EQ(set.machineModel, "неизвестно");
  EXPECT_EQ(set.trainType, "неизвестно");
  EXPECT_EQ(set.meshingSum, "");
  EXPECT_EQ(set.gears.Count(), 0);
  EXPECT_STREQ(kNewCaption, "Шестеран - [new]");
}

}  // namespace
}  // namespace shesteran
