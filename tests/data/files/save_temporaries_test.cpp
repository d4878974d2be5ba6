// Temporary files that killed saves left beside their targets: a later save in
// the folder removes those of this program whose process is gone or which are
// old, and never a file of another name, kind or owner, nor one that a running
// process may still be writing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/files/safe_save.h"
#include "support/injected_faults.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

constexpr long kMinute = 60;
constexpr long kDay = 24 * 60 * kMinute;

// A process id that no process can have: one above the system's largest.
long GonePid() {
  long largest = 4194304;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  return largest + 1;
}

// A process that runs for as long as the test: the one that started it.
long RunningPid() { return ::getppid(); }

std::string Temporary(long pid, int number) {
  return ".~" + std::to_string(pid) + "-" + std::to_string(number) + ".tmp";
}

// Sets the modification time `age` seconds back, as if the file had lain there that long.
void Age(const std::string& file, long age) {
  timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= age;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << file;
}

enum class Kind { File, Folder, Link, OtherOwner };

TEST(StaleTemporaries, ASaveRemovesOnlyThisProgramsLeftOvers) {
  const long gone = GonePid(), running = RunningPid();
  const struct {
    std::string name;
    Kind kind;
    long age;
    bool removed;
    const char* why;
  } cases[] = {
      {Temporary(gone, 16), Kind::File, 2 * kMinute, true, "its process is gone"},
      {Temporary(gone, 0), Kind::File, 2 * kDay, true, "its process is gone, long ago"},
      {Temporary(running, 4), Kind::File, 2 * kDay, true, "untouched for two days"},
      {Temporary(gone, 17), Kind::File, 0, false, "just written: a process this one cannot see may be writing it"},
      {Temporary(running, 3), Kind::File, 3600, false, "its process runs and may be saving"},
      {Temporary(gone, 18), Kind::Folder, 2 * kDay, false, "a folder"},
      {Temporary(gone, 19), Kind::Link, 2 * kDay, false, "a symbolic link"},
      {"." + Temporary(gone, 16), Kind::File, 2 * kDay, false, "another name"},
      {Temporary(gone, 16).substr(1), Kind::File, 2 * kDay, false, "another name"},
      {Temporary(gone, 16) + ".bak", Kind::File, 2 * kDay, false, "another name"},
      {".~0" + std::to_string(gone) + "-16.tmp", Kind::File, 2 * kDay, false, "a process id this program never writes"},
      {".~" + std::to_string(gone) + "-016.tmp", Kind::File, 2 * kDay, false, "a number this program never writes"},
      {".~" + std::to_string(gone) + "-16.TMP", Kind::File, 2 * kDay, false, "another name"},
      {".~" + std::to_string(gone) + ".tmp", Kind::File, 2 * kDay, false, "another name"},
      {".~" + std::to_string(gone) + "-x.tmp", Kind::File, 2 * kDay, false, "another name"},
      {".~99999999999-1.tmp", Kind::File, 2 * kDay, false, "no process id of this system"},
      {".~-1-1.tmp", Kind::File, 2 * kDay, false, "no process id"},
      {".~lock.lathe.pmz#", Kind::File, 2 * kDay, false, "an office suite's lock file"},
      {"lathe.pmz~", Kind::File, 2 * kDay, false, "an editor's backup"},
      {Temporary(gone, 20), Kind::OtherOwner, 2 * kDay, false, "another user's"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string file = dir.Path(c.name);
    if (c.kind == Kind::Folder) {
      fs::create_directory(file);
    } else if (c.kind == Kind::Link) {
      dir.Write("target", "x");
      fs::create_symlink(dir.Path("target"), file);
    } else {
      dir.Write(c.name, "a killed save");
      // Only root can give a file away; for others the case plays itself.
      if (c.kind == Kind::OtherOwner && ::geteuid() == 0) {
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
      }
    }
    Age(file, c.age);
  }
  SaveFileWhole(dir.Path("lathe.pmz"), "new");

  EXPECT_EQ(dir.Read("lathe.pmz"), "new");
  EXPECT_EQ(dir.Read("target"), "x");
  for (const auto& c : cases) {
    if (c.kind == Kind::OtherOwner && ::geteuid() != 0) continue;
    EXPECT_EQ(!fs::exists(fs::symlink_status(dir.Path(c.name))), c.removed) << c.name << ": " << c.why;
  }
}

TEST(StaleTemporaries, OnlyTheFolderOfTheSavedFileIsCleared) {
  TempDir dir;
  fs::create_directory(dir.Path("sub"));
  const std::string above = Temporary(GonePid(), 1), below = "sub/" + Temporary(GonePid(), 2);
  for (const std::string& name : {above, below}) {
    dir.Write(name, "a killed save");
    Age(dir.Path(name), kDay);
  }
  SaveFileWhole(dir.Path("sub/lathe.pmz"), "new");
  EXPECT_TRUE(fs::exists(dir.Path(above)));
  EXPECT_FALSE(fs::exists(dir.Path(below)));
}

TEST(StaleTemporaries, ALeftOverThatCannotBeRemovedDoesNotStopTheSave) {
  TempDir dir;
  const std::string stale = dir.Path(Temporary(GonePid(), 1));
  dir.Write(Temporary(GonePid(), 1), "a killed save");
  Age(stale, kDay);
  {
    data_test::InjectedFaults faults({{data_test::Call::Unlink, 1, EACCES}});
    SaveFileWhole(dir.Path("lathe.pmz"), "new");
    EXPECT_TRUE(faults.Hit(0));
  }
  EXPECT_EQ(dir.Read("lathe.pmz"), "new");
  EXPECT_TRUE(fs::exists(stale));
}

}  // namespace
}  // namespace shesteran
