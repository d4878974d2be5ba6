#pragma once
// A main window (MainFixture) whose user configuration folder is a temporary
// folder of its own, for the windows that keep settings there, and a look-up
// of the controls of such a window by object name.

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "main_fixture.h"

namespace shesteran::testing {

class UserConfigFixture {
 public:
  UserConfigFixture() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    main = std::make_unique<MainFixture>();
  }
  ~UserConfigFixture() { main.reset(); }

  QString ConfigPath(const QString& name) const { return config_.filePath(name); }

  std::unique_ptr<MainFixture> main;

 private:
  QTemporaryDir config_;
};

// The control `name` of `window`.
template <typename T>
T* Control(QObject* window, const char* name) {
  T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
  if (!found) qWarning("no control %s", name);
  return found;
}

}  // namespace shesteran::testing
