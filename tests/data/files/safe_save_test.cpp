/*
 * Saves files with SaveFileWhole in a temporary folder and checks what is left there: the bytes,
 * the permissions and the list of names, which would show a temporary file not cleared away.
 * Failures are provoked by injected write errors, permissions or bad names, and ExpectFileError
 * compares the code and text raised. InLockedFolder runs a save in a forked child, so its failure
 * comes back as an exit status instead of an exception.
 */
#include "data/files/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/errors.h"
#include "data/files/file_error.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using data_test::FailingWrites;
using testing::TempDir;
namespace fs = std::filesystem;

int ModeOf(const std::string& name) { return static_cast<int>(fs::status(name).permissions()); }

void ExpectFileError(const std::function<void()>& action, int code, const char* message) {
  try {
    action();
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const FileError& e) {
    EXPECT_EQ(e.Code(), code);
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(SaveFileWhole, CreatesAndReplacesWithoutLeavingTemporaries) {
  TempDir dir;
  SaveFileWhole(dir.Path("a.pmz"), "first");
  EXPECT_EQ(dir.Read("a.pmz"), "first");
  SaveFileWhole(dir.Path("a.pmz"), "second, longer");
  EXPECT_EQ(dir.Read("a.pmz"), "second, longer");
  SaveFileWhole(dir.Path("a.pmz"), "");
  EXPECT_EQ(dir.Read("a.pmz"), "");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.pmz"});
}

TEST(SaveFileWhole, AFailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string name = dir.Write("a.pmz", "old content\r\n");
  const std::string big(200000, 'n');
  {
    FailingWrites full(70000, ENOSPC);  // part of the new content gets written first
    ExpectFileError([&] { SaveFileWhole(name, big); }, 101, "Disk full");
  }
  {
    FailingWrites broken(0, EIO);
    ExpectFileError([&] { SaveFileWhole(name, "x"); }, EIO, "I/O error 5");
  }
  EXPECT_EQ(dir.Read("a.pmz"), "old content\r\n");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.pmz"});
}

TEST(SaveFileWhole, AReadOnlyFileIsRefusedAndLeftAlone) {
  TempDir dir;
  const std::string name = dir.Write("a.pmz", "old");
  fs::permissions(name, fs::perms::owner_read | fs::perms::group_read);
  ExpectFileError([&] { SaveFileWhole(name, "new"); }, 5, "File access denied");
  EXPECT_EQ(dir.Read("a.pmz"), "old");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.pmz"});
}

TEST(SaveFileWhole, AReplacedFileKeepsItsPermissions) {
  TempDir dir;
  const std::string name = dir.Write("a.cfg", "old");
  // 0600 differs from the 0644 a fresh file gets below, so a replacement made with default
  // permissions would show.
  fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write);
  SaveFileWhole(name, "new");
  EXPECT_EQ(ModeOf(name), 0600);
  // The umask belongs to the whole process: it is fixed here so that the result doesn't depend on
  // the caller's (0666 less 022 gives 0644), and put back after the save.
  const mode_t previous = ::umask(022);
  SaveFileWhole(dir.Path("fresh.cfg"), "new");
  ::umask(previous);
  EXPECT_EQ(ModeOf(dir.Path("fresh.cfg")), 0644);
}

TEST(SaveFileWhole, ASymbolicLinkKeepsPointingAtTheSavedFile) {
  TempDir dir;
  const std::string real = dir.Write("real.pmz", "old");
  fs::create_symlink(real, dir.Path("link.pmz"));
  SaveFileWhole(dir.Path("link.pmz"), "new");
  // is_symlink looks at the link itself; a save that renamed its new file over the link would
  // leave a regular file here.
  EXPECT_TRUE(fs::is_symlink(dir.Path("link.pmz")));
  EXPECT_EQ(dir.Read("real.pmz"), "new");
}

// A folder the user may not write to, holding a file the user may write:
// `action` runs in a child process as that user, and its exit status is 0 or
// the code of the FileError it raised.
int InLockedFolder(const std::string& folder, const std::string& file, const std::function<void()>& action) {
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  const fs::perms before = fs::status(folder).permissions();
  // As root, the folder keeps its owner and only the file is handed to kNobody; otherwise the
  // folder loses its write bit.
  if (root) {
    EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);  // root would pass the folder's check
  } else {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once setuid has given up root, setgid would be refused. 99 marks a
    // child that couldn't switch user, and _exit ends it without running the destructors it
    // inherited from the parent.
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(99);
    try {
      action();
      ::_exit(0);
    } catch (const FileError& e) {
      ::_exit(e.Code());
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Put back so that the next call starts from the same permissions.
  fs::permissions(folder, before);
  // -1 matches no expected status, so a child killed by a signal fails the caller's check.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveFileWhole, AFolderThatTakesNoNewFileHasTheFileRewrittenInPlace) {
  TempDir dir;
  fs::create_directory(dir.Path("locked"));
  const std::string name = dir.Write("locked/a.pmz", "old content\r\n");
  const std::string big(200000, 'n');
  EXPECT_EQ(InLockedFolder(dir.Path("locked"), name,
                           [&] {
                             // Set up inside the action, so it exists only in the child's copy of
                             // the process.
                             FailingWrites full(70000, ENOSPC);
                             SaveFileWhole(name, big);
                           }),
            kDiskFull);
  EXPECT_EQ(dir.Read("locked/a.pmz"), "old content\r\n");  // written back after the failure

  EXPECT_EQ(InLockedFolder(dir.Path("locked"), name, [&] { SaveFileWhole(name, "new"); }), 0);
  EXPECT_EQ(dir.Read("locked/a.pmz"), "new");
  EXPECT_EQ(InLockedFolder(dir.Path("locked"), name, [&] { SaveFileWhole(dir.Path("locked/b.pmz"), "new"); }),
            kFileAccessDenied);  // a new file still needs the folder
  for (const auto& entry : fs::directory_iterator(dir.Path("locked"))) EXPECT_EQ(entry.path().filename(), "a.pmz");
}

TEST(SaveFileWhole, NamesThatCannotBeSaved) {
  TempDir dir;
  fs::create_directory(dir.Path("folder"));
  ExpectFileError([&] { SaveFileWhole(dir.Path("folder"), "x"); }, 3, "Invalid filename");
  ExpectFileError([&] { SaveFileWhole(dir.Path("nowhere/a.pmz"), "x"); }, 2, "File not found");
  // 300 characters pass the usual limit of 255 bytes for one name, the ENAMETOOLONG case.
  ExpectFileError([&] { SaveFileWhole(dir.Path(std::string(300, 'a')), "x"); }, 3, "Invalid filename");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"folder"});
}

}  // namespace
}  // namespace shesteran
