#pragma once
// Saving that never destroys the old file: the new content goes to a temporary
// file in the same directory, which replaces the old file only once it has been
// written whole.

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
// writes its old content back as far as the system allows. Temporary files
// that killed saves left in the folder are cleared first.
void SaveFileWhole(const std::string& fileName, std::string_view bytes);

}  // namespace shesteran
