#pragma once
// The lines of a train's check in the language of the windows, one text.

#include <QString>

#include <string>
#include <vector>

namespace shesteran {

QString CheckText(const std::vector<std::string>& lines);

}  // namespace shesteran
