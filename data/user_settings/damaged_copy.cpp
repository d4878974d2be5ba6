#include "data/user_settings/damaged_copy.h"

#include <cerrno>

#include "data/files/file_error.h"
#include "data/files/file_exists.h"
#include "data/files/safe_save.h"

namespace shesteran {

std::string KeepDamagedCopy(const std::string& fileName, std::string_view bytes) {
  // A folder that cannot be searched shows every name as taken: the search
  // for a free one has to end.
  constexpr int kMostCopies = 1000;
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string name = fileName + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
    if (FileExists(name)) continue;
    SaveFileWhole(name, bytes);
    return name;
  }
  ThrowFileError(EEXIST);
}

}  // namespace shesteran
