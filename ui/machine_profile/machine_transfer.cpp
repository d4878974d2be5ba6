/*
 * Turns one model's group of user settings, with the two calc keys, into typed name and value
 * pairs and back again. On the way out Export picks a file, Collect gathers the pairs through Add,
 * and the profile is parsed once as text before it is saved. On the way in Import loads the whole
 * profile before Apply touches a setting. Inside a profile kMachinePrefix stands where the
 * settings have the model's group, and SettingsKey swaps it back. No state is kept between calls.
 */
#include "ui/machine_profile/machine_transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/errors.h"
#include "ui/common/dialogs.h"
#include "ui/common/user_settings.h"
#include "ui/threads/machine_memory.h"

namespace shesteran {
namespace {

const QString kLayoutKey = QStringLiteral("calc/layout");
const QString kPair3Key = QStringLiteral("calc/pair3");

QString Tr(const char* text) { return QCoreApplication::translate("MachineTransfer", text); }

bool Known(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// The type a value is written with: the known numbers of a lathe as numbers,
// what the settings keep as a bool or a whole number as such, the rest as text.
ProfileType TypeOf(const std::string& key, const QVariant& value) {
  // Tested before the stored type, so a whole number under one of these names, say an int 6, goes
  // out as Number and not as Integer.
  if (Known(key, {kLeadScrewKey, kConstantKey, kFeedRodKey})) return ProfileType::Number;
  if (value.typeId() == QMetaType::Bool) return ProfileType::Bool;
  if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) return ProfileType::Integer;
  return ProfileType::Text;
}

QVariant ValueOf(const ProfileSetting& s) {
  const QString text = QString::fromStdString(s.value);
  switch (s.type) {
    case ProfileType::Bool: return s.value == "true";
    // Text that is no whole number, such as "12.5", becomes 0 here.
    case ProfileType::Integer: return text.toLongLong();
    case ProfileType::Text:
    // A Number stays text, so "4.50" comes back as "4.50" and not as 4.5.
    case ProfileType::Number: break;
  }
  return text;
}

void Add(MachineProfile& profile, const UserSettings& settings, const QString& key, const std::string& name) {
  ProfileSetting s{name, ProfileType::Text, settings.Text(key).toStdString()};
  s.type = TypeOf(name, settings.Value(key));
  // ValueOf takes exactly "true" for true and everything else for false, so the word is fixed
  // here.
  if (s.type == ProfileType::Bool) s.value = settings.Value(key).toBool() ? "true" : "false";
  profile.settings.push_back(std::move(s));
}

// The profile's settings with the key each has in the user's settings.
QString SettingsKey(const QString& group, const std::string& key) {
  const QString k = QString::fromStdString(key);
  if (k.startsWith(QLatin1String(kMachinePrefix))) return group + k.mid(QString(kMachinePrefix).size());
  return k;
}

}  // namespace

MachineProfile MachineTransfer::Collect(const QString& model, Dialogs& dialogs, QWidget* parent) {
  const UserSettings settings(dialogs, parent);
  MachineProfile profile;
  profile.model = model.toStdString();
  const QString group = MachineMemory::GroupOf(model);
  QStringList keys = settings.KeysUnder(group);
  keys.sort();
  for (const QString& key : keys) Add(profile, settings, group + key, kMachinePrefix + key.toStdString());
  // A key the user lacks is left out, and Apply then leaves the importing user's own value alone.
  for (const QString& key : {kLayoutKey, kPair3Key})
    if (settings.Contains(key)) Add(profile, settings, key, key.toStdString());
  return profile;
}

void MachineTransfer::Apply(const MachineProfile& profile, Dialogs& dialogs, QWidget* parent) {
  UserSettings settings(dialogs, parent);
  const QString group = MachineMemory::GroupOf(QString::fromStdString(profile.model));
  // Cleared first: otherwise settings the profile lacks would live on beside the new ones.
  settings.Remove(group);
  for (const ProfileSetting& s : profile.settings) settings.SetValue(SettingsKey(group, s.key), ValueOf(s));
}

void MachineTransfer::Export(const QString& model, const QString& gearSetFile, Dialogs& dialogs, QWidget* parent) {
  const ChosenFile chosen = dialogs.SaveFileAs(parent, Tr("Экспорт станка"), Tr(kProfileFilter),
                                               QDir::current().filePath(QStringLiteral("machine.machine")));
  if (chosen.fileName.isEmpty()) return;
  try {
    MachineProfile profile = Collect(model, dialogs, parent);
    // For a profile in /m and gears in /sets/a.pmz this stores "../sets/a.pmz".
    if (!gearSetFile.isEmpty())
      profile.gearSetFile = QFileInfo(chosen.fileName).dir().relativeFilePath(gearSetFile).toStdString();
    // What the settings file holds was typed by hand at times: a profile that
    // would be refused on import is not written.
    ReadProfileText(ProfileText(profile));
    SaveMachineProfile(chosen.fileName.toStdString(), profile);
  } catch (const ProgramError& e) {
    ReportError(dialogs, parent, e);
  }
}

QString MachineTransfer::Import(Dialogs& dialogs, QWidget* parent) {
  const QString fileName = dialogs.OpenFileName(parent, Tr("Импорт станка"), Tr(kProfileFilter));
  if (fileName.isEmpty()) return {};
  MachineProfile profile;
  try {
    profile = LoadMachineProfile(fileName.toStdString());
  } catch (const ProgramError& e) {
    const std::string name = QFileInfo(fileName).fileName().toStdString();
    ReportError(dialogs, parent, ProgramError(name + ": " + e.what()));
    return {};
  }
  Apply(profile, dialogs, parent);
  if (profile.gearSetFile.empty()) return {};
  const QString gearSet = QFileInfo(fileName).dir().filePath(QString::fromStdString(profile.gearSetFile));
  // The settings are applied by now, and a gear set that is not there neither undoes them nor is
  // reported.
  return QFileInfo::exists(gearSet) ? gearSet : QString();
}

}  // namespace shesteran
