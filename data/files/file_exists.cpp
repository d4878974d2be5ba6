/*
 * Asks the filesystem about a name without throwing, a failed lookup counting as yes.
 */
#include "data/files/file_exists.h"

#include <filesystem>

namespace shesteran {

bool FileExists(const std::string& fileName) {
  std::error_code error;
  return std::filesystem::exists(fileName, error) || error;
}

}  // namespace shesteran
