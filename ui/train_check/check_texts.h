#pragma once
// The lines of a train's check and its refusals in the language of the
// windows.

#include <QString>

#include <string>
#include <vector>

namespace shesteran {

QString CheckText(const std::vector<std::string>& lines);
// A refusal of the check: a train that does not read, or any other message.
QString CheckMessage(const std::string& message);

}  // namespace shesteran
