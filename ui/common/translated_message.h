#pragma once
// The program's messages from core and data (TRANSLATABLE, FillMessage) in
// the language of the windows. Without a translation a message stays as it
// came, byte for byte.

#include <QString>

#include <span>
#include <string>

namespace shesteran {

QString TranslatedMessage(const std::string& message);
QString TranslatedMessage(const QString& message);

// The same for texts of one window, trying only its own `patterns` (a short
// pattern such as "%1 мм" would take other windows' messages); the parts that
// fill a pattern are translated the same way.
QString TranslatedMessage(const QString& message, std::span<const char* const> patterns);

}  // namespace shesteran
