#pragma once
// Saving that never destroys the old file: the new content goes to a temporary
// file in the same directory, which replaces the old file only once it has been
// written whole.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace shesteran {

// Makes `bytes` the content of `fileName`. An existing file that may not be
// written (no write permission at all, or none for this user) gives
// "File access denied" and is left as it is; a name that is a directory gives
// "Invalid filename". Any failure throws a FileError, leaves the old file
// unchanged and removes the temporary file. A replaced file keeps its
// permissions. Where the folder refuses the temporary file but the old file
// may be written, the old file is rewritten in place instead; a failure then
// writes its old content back as far as the system allows.
void SaveFileWhole(const std::string& fileName, std::string_view bytes);

// The write call of the saves (one entry of the table in save_calls.h). Tests
// put a failing one in its place to play a full disk; nullptr restores the
// system's own. Returns the call it replaces.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
WriteCall ReplaceWriteCall(WriteCall call);

}  // namespace shesteran
