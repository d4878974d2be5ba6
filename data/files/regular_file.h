#pragma once
// Reading only regular files: a pipe or a device could block the open or
// never end, so anything else is refused before a byte is read.

#include <sys/types.h>

#include <optional>
#include <string>

namespace shesteran {

// Opens a regular file for reading without waiting for a pipe's writer. A
// directory gives "Invalid filename", anything else that is no regular file
// "File access denied", as saving them does. A failure throws a FileError.
int OpenRegularFile(const std::string& fileName);

// The whole content of a regular file, or nothing when there is nothing at
// all of that name. A link that leads nowhere is something (writing through
// it would make a file wherever it points) and gives "File access denied".
// A failure throws a FileError.
std::optional<std::string> ReadRegularFileIfThere(const std::string& fileName);

// What tells one version of a regular file from another: a file replaced or
// written since has another stamp.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified = 0;  // nanoseconds
  long long changed = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; nothing for anything else or nothing there.
std::optional<FileStamp> RegularFileStamp(const std::string& fileName);

}  // namespace shesteran
