/*
 * Writes damaged text beside a settings file in a temporary folder, then checks the names of the
 * copies, the untouched original and the cleanup after a failed write.
 */
#include "data/user_settings/damaged_copy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "core/errors.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

namespace shesteran {
namespace {

using data_test::FailingWrites;
using testing::TempDir;

TEST(KeepDamagedCopy, EachCopyGetsAFreeName) {
  TempDir dir;
  const std::string name = dir.Write("s.ini", "now");
  EXPECT_EQ(KeepDamagedCopy(name, "first"), name + ".damaged");
  EXPECT_EQ(KeepDamagedCopy(name, "second"), name + ".damaged.2");
  EXPECT_EQ(dir.Read("s.ini"), "now");
  EXPECT_EQ(dir.Read("s.ini.damaged"), "first");
  EXPECT_EQ(dir.Read("s.ini.damaged.2"), "second");
}

TEST(KeepDamagedCopy, AFailedCopyLeavesNothing) {
  TempDir dir;
  const std::string name = dir.Write("s.ini", "now");
  FailingWrites full(2, ENOSPC);
  try {
    KeepDamagedCopy(name, "damaged bytes");
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "Disk full");
  }
  // Comparing the whole set of names also catches a partly written copy left under some other
  // name.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"s.ini"});
}

}  // namespace
}  // namespace shesteran
