#include "ui/common/user_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdlib>
#include <map>
#include <optional>

#include "core/errors.h"
#include "data/files/regular_file.h"
#include "data/files/safe_save.h"
#include "data/user_settings/damaged_copy.h"
#include "data/user_settings/ini_text.h"
#include "data/user_settings/settings_file_name.h"
#include "ui/common/dialogs.h"
#include "ui/common/short_text.h"

namespace shesteran {

// What a run knows of one settings file until it ends: a file that could not
// keep the settings once is not tried again.
struct UserSettingsRun {
  bool inMemory = false;
  QVariantMap memory;
  bool told = false;
  std::optional<FileStamp> readWhole;  // the file as last found to read whole
};

namespace {

// The messages are translated in this context.
QString ForThisRun() {
  return QCoreApplication::translate("shesteran::UserSettings", "настройки действуют только до закрытия программы");
}

// One entry per file name, or per home where there is no file: each is
// decided on once a run, and a test with a folder of its own afresh.
UserSettingsRun& RunOf(const QString& place) {
  static std::map<QString, UserSettingsRun> runs;
  return runs[place];
}

// QSettings runs slashes together and drops them at the ends of a key.
QString NormalKey(const QString& key) { return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')); }

// The values of an INI text, read by QSettings from a private copy.
QVariantMap ReadIni(const std::string& text) {
  QVariantMap values;
  QTemporaryFile file;
  if (!file.open() || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.flush())
    return values;
  const QSettings ini(file.fileName(), QSettings::IniFormat);
  for (const QString& key : ini.allKeys()) values.insert(key, ini.value(key));
  return values;
}

QString What(const FileError& error) { return QString::fromUtf8(error.what()); }

}  // namespace

UserSettings::UserSettings(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {
  const char* home = std::getenv("HOME");
  const std::optional<std::string> name = UserSettingsFileName(std::getenv("XDG_CONFIG_HOME"), home);
  name_ = name.value_or(std::string());
  fileName_ = QFile::decodeName(name_.c_str());
  run_ = &RunOf(name ? fileName_ : QStringLiteral("HOME=") + QFile::decodeName(home ? home : "(unset)"));
  if (!name) {
    KeepInMemory(QCoreApplication::translate("shesteran::UserSettings", "Нет домашней папки (HOME): ") + ForThisRun());
  } else if (!run_->inMemory) {
    OpenFile();
  }
}

UserSettings::~UserSettings() {
  if (!file_ || !changed_) return;
  file_->sync();
  if (file_->status() != QSettings::AccessError) return;
  for (const QString& key : file_->allKeys()) run_->memory.insert(key, file_->value(key));
  file_.reset();
  try {
    KeepInMemory(
        QCoreApplication::translate("shesteran::UserSettings", "Файл настроек %1 не записан: ").arg(fileName_) +
        ForThisRun());
  } catch (...) {
    // A destructor may not throw; the settings stay in memory all the same.
  }
}

// The file is read and checked before QSettings opens it: a pipe in its
// place would hang QSettings, a device would be replaced by a regular file at
// its first write, and lines it cannot read would be lost. A file that has
// not changed since it read whole is not read again.
void UserSettings::OpenFile() {
  const std::optional<FileStamp> stamp = RegularFileStamp(name_);
  if ((!stamp || stamp != run_->readWhole) && !CheckFile(stamp)) return;
  file_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
}

// False where the settings live in memory from now on.
bool UserSettings::CheckFile(const std::optional<FileStamp>& stamp) {
  std::optional<std::string> bytes;
  try {
    bytes = ReadRegularFileIfThere(name_);
  } catch (const FileError& error) {
    KeepInMemory(QCoreApplication::translate("shesteran::UserSettings", "Файл настроек %1 не прочитан (%2): ")
                     .arg(fileName_, What(error)) +
                 ForThisRun());
    return false;
  }
  if (!bytes) return true;
  const IniReading reading = ReadIniText(*bytes);
  if (!reading.whole) return PutAside(*bytes, reading.readable);
  run_->readWhole = stamp;
  return true;
}

// The damaged bytes go to a copy first, then what could be read takes the
// file's place; false where the settings live in memory from now on.
bool UserSettings::PutAside(const std::string& bytes, const std::string& readable) {
  const QString damaged =
      QCoreApplication::translate("shesteran::UserSettings", "Файл настроек %1 прочитан не целиком").arg(fileName_);
  QString copy;
  try {
    copy = QFile::decodeName(KeepDamagedCopy(name_, bytes).c_str());
    SaveFileWhole(name_, readable);
  } catch (const FileError& error) {
    run_->memory = ReadIni(readable);
    const QString what = copy.isEmpty()
                             ? QCoreApplication::translate("shesteran::UserSettings",
                                                           ", а его копия не сохранена (%1): файл оставлен как есть, ")
                                   .arg(What(error))
                             : QCoreApplication::translate("shesteran::UserSettings",
                                                           ": он сохранен как %1, но не записан заново (%2): ")
                                   .arg(copy, What(error));
    KeepInMemory(damaged + what + ForThisRun());
    return false;
  }
  ReportError(
      dialogs_, parent_,
      ProgramError((damaged + QCoreApplication::translate("shesteran::UserSettings",
                                                          ": он сохранен как %1, действует то, что удалось прочитать")
                                  .arg(copy))
                       .toStdString()));
  return true;
}

void UserSettings::KeepInMemory(const QString& message) {
  run_->inMemory = true;
  if (run_->told) return;
  run_->told = true;
  ReportError(dialogs_, parent_, ProgramError(message.toStdString()));
}

QVariant UserSettings::Value(const QString& key, const QVariant& fallback) const {
  return file_ ? file_->value(key, fallback) : run_->memory.value(NormalKey(key), fallback);
}

QString UserSettings::Text(const QString& key, const QString& fallback) const {
  const QVariant value = Value(key, fallback);
  if (value.typeId() == QMetaType::QStringList) return ShortText(value.toStringList().join(QLatin1Char(',')));
  return ShortText(value);
}

bool UserSettings::Contains(const QString& key) const {
  return file_ ? file_->contains(key) : run_->memory.contains(NormalKey(key));
}

void UserSettings::SetValue(const QString& key, const QVariant& value) {
  changed_ = true;
  if (file_) return file_->setValue(key, value);
  run_->memory.insert(NormalKey(key), value);
}

void UserSettings::Remove(const QString& key) {
  changed_ = true;
  if (file_) return file_->remove(key);
  const QString group = NormalKey(key);
  run_->memory.remove(group);
  for (auto it = run_->memory.begin(); it != run_->memory.end();)
    it = it.key().startsWith(group + QLatin1Char('/')) ? run_->memory.erase(it) : std::next(it);
}

QStringList UserSettings::KeysUnder(const QString& group) const {
  if (file_) {
    file_->beginGroup(group);
    const QStringList keys = file_->allKeys();
    file_->endGroup();
    return keys;
  }
  const QString prefix = NormalKey(group) + QLatin1Char('/');
  QStringList keys;
  for (auto it = run_->memory.cbegin(); it != run_->memory.cend(); ++it)
    if (it.key().startsWith(prefix)) keys.append(it.key().mid(prefix.size()));
  return keys;
}

}  // namespace shesteran
