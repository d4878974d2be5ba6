#pragma once
// Failed file operations reported with the program's own codes and messages:
// 2 "File not found", 3 "Invalid filename", 4 "Too many open files",
// 5 "File access denied", 101 "Disk full", any other "I/O error <code>".

#include <string>

#include "core/errors.h"

namespace shesteran {

inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;

// The message of a program file-error code.
std::string FileErrorMessage(int code);

// The program's error for a system error number (errno). A system error
// without a program code of its own keeps its number: "I/O error <errno>".
FileError FileErrorFromErrno(int systemError);

[[noreturn]] void ThrowFileError(int systemError);

}  // namespace shesteran
