#pragma once
// The program's messages from core and data (TRANSLATABLE, FillMessage) in
// the language of the windows. Without a translation a message stays as it
// came, byte for byte.

#include <QString>

#include <string>

namespace shesteran {

QString TranslatedMessage(const std::string& message);
QString TranslatedMessage(const QString& message);

}  // namespace shesteran
