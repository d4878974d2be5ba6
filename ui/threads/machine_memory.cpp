#include "ui/threads/machine_memory.h"

#include <QUrl>

#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

// QSettings escapes every character of a key that needs it, once; a "/" of
// the model nests groups, which read back as the same model (only models
// that differ in doubled or outer slashes alone share an entry).
QString Group(const QString& model) { return MachineGroup(model); }

// Models were once percent-encoded first, and QSettings escaped that again.
QString OldGroup(const QString& model) {
  return QStringLiteral("machines/") + QString::fromLatin1(QUrl::toPercentEncoding(model)) + QLatin1Char('/');
}

}  // namespace

QString MachineGroup(const QString& model) { return QStringLiteral("machines/") + model + QLatin1Char('/'); }

std::optional<Machine> MachineMemory::Recall(const QString& model, Dialogs& dialogs, QWidget* parent) {
  const UserSettings settings(dialogs, parent);
  for (const QString& group : {Group(model), OldGroup(model)}) {
    if (!settings.Contains(group + QStringLiteral("leadScrew"))) continue;
    Machine machine;
    machine.leadScrew.value = settings.Text(group + QStringLiteral("leadScrew")).toStdString();
    machine.leadScrew.unit = settings.Text(group + QStringLiteral("leadScrewUnit")) == QLatin1String("tpi")
                                 ? LeadScrewUnit::ThreadsPerInch
                                 : LeadScrewUnit::Millimetres;
    machine.constant = settings.Text(group + QStringLiteral("constant"), QStringLiteral("1")).toStdString();
    return machine;
  }
  return std::nullopt;
}

QString MachineMemory::GroupOf(const QString& model) { return Group(model); }

void MachineMemory::Remember(const QString& model, const Machine& machine, Dialogs& dialogs, QWidget* parent) {
  UserSettings settings(dialogs, parent);
  if (OldGroup(model) != Group(model)) settings.Remove(OldGroup(model));
  const QString group = Group(model);
  settings.SetValue(group + QStringLiteral("leadScrew"), QString::fromStdString(machine.leadScrew.value));
  settings.SetValue(group + QStringLiteral("leadScrewUnit"),
                    machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch ? "tpi" : "mm");
  settings.SetValue(group + QStringLiteral("constant"), QString::fromStdString(machine.constant));
}

}  // namespace shesteran
