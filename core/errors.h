#pragma once
// Every error the program reports to the user is one of these exceptions. Each
// carries the program's own message; the window (or the command-line tool)
// shows it followed by a full stop.

#include <stdexcept>
#include <string>

namespace shesteran {

// Base of all reported errors.
class ProgramError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number of the kind expected:
// "'%s' is not a valid integer value" / "'%s' is not a valid floating point value".
class ConversionError : public ProgramError {
 public:
  using ProgramError::ProgramError;
};

// An input that a command checks itself before it calculates anything, such
// as a thread job with a zero pitch; the window shows it in the warning box.
class InputError : public ProgramError {
 public:
  using ProgramError::ProgramError;
};

// A number outside the range of the field that receives it: "Range check error".
class RangeError : public ProgramError {
 public:
  RangeError() : ProgramError("Range check error") {}
};

// A floating-point fault in the program's own arithmetic, such as a ratio p/0:
// "Floating point division by zero", "Invalid floating point operation".
class FloatError : public ProgramError {
 public:
  using ProgramError::ProgramError;
};

// A file that was read but cannot be taken: written by a newer version of
// the program, or damaged. Nothing of it is used.
class RefusedFileError : public ProgramError {
 public:
  using ProgramError::ProgramError;
};

// A failed file operation, with the program's file-error code
// (2 "File not found", 5 "File access denied", 101 "Disk full", ...).
class FileError : public ProgramError {
 public:
  FileError(int code, const std::string& message) : ProgramError(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace shesteran
