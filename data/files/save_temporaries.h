#pragma once
// The hidden temporary files that saves write beside the file they replace,
// ".~<process id>-<number>.tmp", and the clearing of those that killed saves
// left behind.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shesteran {

// The name of this process's temporary file number `number` in `folder`.
std::string TemporaryFileName(const std::filesystem::path& folder, unsigned number);

// The process id in a file name of that pattern exactly as this program
// writes it (no directory); nothing for any other name.
std::optional<pid_t> TemporaryFileOwner(std::string_view name);

// Removes from `folder` the temporary files of this program that no save is
// writing any more: regular files of this user, named by the pattern, whose
// process has ended or which have not been touched for a day. Failing to
// remove one fails nothing.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace shesteran
