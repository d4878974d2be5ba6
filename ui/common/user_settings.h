#pragma once
// The user's settings file, shesteran/shesteran.ini in the user's
// configuration folder: what only the added windows keep (the lead screw of
// each machine, the chart's series, the picture's module), never the
// program's own files. It is read and written only while it is a regular
// file in a usable home. A file that does not read whole is kept aside before
// anything writes over it, and what could be read goes on. Where the file
// cannot keep the settings, they live in memory for the rest of the run, and
// the user is told so once.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>

#include "data/files/regular_file.h"

class QSettings;
class QWidget;

namespace shesteran {

class Dialogs;
struct UserSettingsRun;

class UserSettings {
 public:
  // What goes wrong with the file is told through `dialogs`, over `parent`.
  UserSettings(Dialogs& dialogs, QWidget* parent);
  // Writes the changes.
  ~UserSettings();
  UserSettings(const UserSettings&) = delete;
  UserSettings& operator=(const UserSettings&) = delete;

  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  // A value's text, cut to 255 characters as the program's own texts are. A
  // value typed by hand with an unquoted comma ("1,5") reads as a list,
  // which stands for the text as it was typed.
  QString Text(const QString& key, const QString& fallback = {}) const;
  bool Contains(const QString& key) const;
  void SetValue(const QString& key, const QVariant& value);
  // The key and every key under it.
  void Remove(const QString& key);
  // Every key under `group` ("machines/16К20/"), written from inside it.
  QStringList KeysUnder(const QString& group) const;

 private:
  void OpenFile();
  bool CheckFile(const std::optional<FileStamp>& stamp);
  bool PutAside(const std::string& bytes, const std::string& readable);
  void KeepInMemory(const QString& message);

  Dialogs& dialogs_;
  QWidget* parent_;
  std::string name_;
  QString fileName_;
  UserSettingsRun* run_ = nullptr;
  std::unique_ptr<QSettings> file_;  // none while the settings live in memory
  bool changed_ = false;
};

}  // namespace shesteran
