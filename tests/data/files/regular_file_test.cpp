/*
 * Checks reading and stamping files in a temporary folder that also holds pipes, a folder and
 * symbolic links, where a missing name yields an empty optional rather than an error.
 */
#include "data/files/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "core/errors.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// A pipe with no writer would block an ordinary open for good.
TEST(ReadRegularFileIfThere, ReadsOnlyARegularFile) {
  TempDir dir;
  const std::string big(200000, 'b');
  dir.Write("file", big);
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.Path("folder"));
  fs::create_symlink(dir.Path("file"), dir.Path("link to file"));
  fs::create_symlink(dir.Path("fifo"), dir.Path("link to fifo"));
  // The link exists although its target doesn't, so its row expects an error, while the missing
  // name "none" gives nullopt.
  fs::create_symlink(dir.Path("none"), dir.Path("link to nothing"));
  const struct {
    const char* name;
    std::optional<std::string> content;
    const char* error;
  } cases[] = {
      {"file", big, nullptr},
      {"link to file", big, nullptr},
      {"none", std::nullopt, nullptr},
      {"fifo", std::nullopt, "File access denied"},
      {"link to fifo", std::nullopt, "File access denied"},
      {"link to nothing", std::nullopt, "File access denied"},
      {"folder", std::nullopt, "Invalid filename"},
  };
  for (const auto& c : cases) {
    try {
      EXPECT_EQ(ReadRegularFileIfThere(dir.Path(c.name)), c.content) << c.name;
      // Reached when the call returned, so a row that names an error fails here. When the call
      // throws, the catch compares the text, and a row without an error fails against "no error".
      EXPECT_EQ(c.error, nullptr) << c.name;
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), c.error ? c.error : "no error") << c.name;
    }
  }
}

// A file written since its stamp was taken has another one.
TEST(RegularFileStamp, ChangesWithTheFile) {
  TempDir dir;
  const std::string name = dir.Write("file", "one");
  const std::optional<FileStamp> first = RegularFileStamp(name);
  // Without this, two empty stamps would compare equal below and pass.
  ASSERT_TRUE(first);
  EXPECT_EQ(RegularFileStamp(name), first);
  // Same length as "one", so the size alone can't give the change away.
  dir.Write("file", "two");
  EXPECT_NE(RegularFileStamp(name), first);
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(RegularFileStamp(dir.Path("fifo")), std::nullopt);
  EXPECT_EQ(RegularFileStamp(dir.Path("none")), std::nullopt);
}

}  // namespace
}  // namespace shesteran
