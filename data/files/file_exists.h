#pragma once

#include <string>

namespace shesteran {

// Whether a file of that name is there. A name that cannot even be looked up
// (no permission on its directory, ...) counts as there, so that opening it
// reports the failure instead of passing over it in silence.
bool FileExists(const std::string& fileName);

}  // namespace shesteran
