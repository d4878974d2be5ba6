#pragma once
// Settings that only the added windows keep (the lead screw of each machine,
// the chart's series): an INI file in the user's configuration folder, never
// the program's own files.

#include <QSettings>

namespace shesteran {

class UserSettings : public QSettings {
 public:
  UserSettings()
      : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("shesteran"),
                  QStringLiteral("shesteran")) {}
};

}  // namespace shesteran
