/*
 * Builds the settings path from the first usable of two folder values; is_directory takes an error
 * code, so a home that cannot be examined gives nothing instead of an exception.
 */
#include "data/user_settings/settings_file_name.h"

#include <filesystem>
#include <system_error>

namespace shesteran {

std::optional<std::string> UserSettingsFileName(const char* xdgConfigHome, const char* home) {
  namespace fs = std::filesystem;
  const fs::path inFolder = fs::path("shesteran") / "shesteran.ini";
  if (xdgConfigHome && xdgConfigHome[0] == '/') return (fs::path(xdgConfigHome) / inFolder).string();
  std::error_code error;
  if (!home || home[0] != '/' || !fs::is_directory(home, error)) return std::nullopt;
  return (fs::path(home) / ".config" / inFolder).string();
}

}  // namespace shesteran
