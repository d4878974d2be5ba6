/*
 * Turns errno values into FileError objects with the program's codes and texts. ThrowFileError
 * goes through FileErrorFromErrno, which asks ProgramCode for a code and, when there is none,
 * keeps the errno itself.
 */
#include "data/files/file_error.h"

#include <cerrno>
#include <optional>

namespace shesteran {
namespace {

// The program code of a system error, or nothing when it has none of its own.
std::optional<int> ProgramCode(int systemError) {
  switch (systemError) {
    case ENOENT: return kFileNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case ENOTDIR:
    case EISDIR: return kInvalidFilename;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return kFileAccessDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return std::nullopt;
  }
}

}  // namespace

std::string FileErrorMessage(int code) {
  switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kFileAccessDenied: return "File access denied";
    case kInvalidDrive: return "Invalid drive";
    case kReadBeyondEnd: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    case kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

FileError FileErrorFromErrno(int systemError) {
  if (const auto code = ProgramCode(systemError)) return FileError(*code, FileErrorMessage(*code));
  // Built here and not by FileErrorMessage, because an errno can equal an unrelated program code:
  // EIO is 5 on Linux and would read "File access denied".
  return FileError(systemError, "I/O error " + std::to_string(systemError));
}

// Takes the number by value, so a caller can save errno before cleanup calls that may change it.
void ThrowFileError(int systemError) { throw FileErrorFromErrno(systemError); }

}  // namespace shesteran
