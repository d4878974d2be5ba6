#pragma once
// A settings file that does not read whole is kept aside before anything
// writes over it, so that the lines nothing could read are not lost.

#include <string>
#include <string_view>

namespace shesteran {

// Saves `bytes` (the file's content as it was read) beside `fileName` under
// the first free name of "<fileName>.damaged", "<fileName>.damaged.2", ...,
// so that an older copy stays too, and gives that name. A failure throws a
// FileError and leaves no copy.
std::string KeepDamagedCopy(const std::string& fileName, std::string_view bytes);

}  // namespace shesteran
