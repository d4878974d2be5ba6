#pragma once
// Where the user's settings file lives: a file of the user's own
// configuration folder, never one of the program's files.

#include <optional>
#include <string>

namespace shesteran {

// "<XDG_CONFIG_HOME>/shesteran/shesteran.ini" where XDG_CONFIG_HOME is an
// absolute path, else "<HOME>/.config/shesteran/shesteran.ini" where HOME is
// an absolute path to a folder that is there. Nothing without such a home: a
// missing or relative one would put the file wherever the program happens to
// be, as root even at the top of the file system. Null stands for unset.
std::optional<std::string> UserSettingsFileName(const char* xdgConfigHome, const char* home);

}  // namespace shesteran
