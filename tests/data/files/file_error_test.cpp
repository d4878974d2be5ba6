/*
 * Checks how errno values turn into the program's error codes and message texts, both through
 * FileErrorFromErrno and by asking FileErrorMessage for a code directly.
 */
#include "data/files/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace shesteran {
namespace {

TEST(FileError, SystemErrorsGetTheProgramsCodesAndMessages) {
  const struct {
    int systemError;
    int code;
    const char* message;
  } cases[] = {
      {ENOENT, 2, "File not found"},
      {EACCES, 5, "File access denied"},
      {EPERM, 5, "File access denied"},
      {EROFS, 5, "File access denied"},
      {ENOSPC, 101, "Disk full"},
      {EDQUOT, 101, "Disk full"},
      {ENAMETOOLONG, 3, "Invalid filename"},
      {EISDIR, 3, "Invalid filename"},
      {ENOTDIR, 3, "Invalid filename"},
      {EINVAL, 3, "Invalid filename"},
      {EMFILE, 4, "Too many open files"},
      {ENFILE, 4, "Too many open files"},
      // EIO is 5 on this system: it must not pass for "File access denied".
      {EIO, EIO, "I/O error 5"},
      {EFBIG, EFBIG, "I/O error 27"},
  };
  for (const auto& c : cases) {
    const FileError error = FileErrorFromErrno(c.systemError);
    EXPECT_EQ(error.Code(), c.code) << c.message;
    // what() is a C string, so STREQ compares the characters; EXPECT_EQ would compare two
    // pointers.
    EXPECT_STREQ(error.what(), c.message);
  }
}

TEST(FileError, MessagesOfTheProgramsOwnCodes) {
  EXPECT_EQ(FileErrorMessage(15), "Invalid drive");
  EXPECT_EQ(FileErrorMessage(100), "Read beyond end of file");
  EXPECT_EQ(FileErrorMessage(106), "Invalid numeric input");
  // A code with no text of its own falls back to the number itself: 1234 gives "I/O error 1234",
  // just as EIO does above.
  EXPECT_EQ(FileErrorMessage(1234), "I/O error 1234");
}

}  // namespace
}  // namespace shesteran
