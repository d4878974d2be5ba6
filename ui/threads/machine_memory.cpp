#include "ui/threads/machine_memory.h"

#include <QUrl>

#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

// The model text may hold "/" and "\", which QSettings reads as key separators.
QString Group(const QString& model) {
  return QStringLiteral("machines/") + QString::fromLatin1(QUrl::toPercentEncoding(model)) + QLatin1Char('/');
}

}  // namespace

std::optional<Machine> MachineMemory::Recall(const QString& model, Dialogs& dialogs, QWidget* parent) {
  const UserSettings settings(dialogs, parent);
  const QString group = Group(model);
  if (!settings.Contains(group + QStringLiteral("leadScrew"))) return std::nullopt;
  Machine machine;
  machine.leadScrew.value = settings.Text(group + QStringLiteral("leadScrew")).toStdString();
  machine.leadScrew.unit = settings.Text(group + QStringLiteral("leadScrewUnit")) == QLatin1String("tpi")
                               ? LeadScrewUnit::ThreadsPerInch
                               : LeadScrewUnit::Millimetres;
  machine.constant = settings.Text(group + QStringLiteral("constant"), QStringLiteral("1")).toStdString();
  return machine;
}

void MachineMemory::Remember(const QString& model, const Machine& machine, Dialogs& dialogs, QWidget* parent) {
  UserSettings settings(dialogs, parent);
  const QString group = Group(model);
  settings.SetValue(group + QStringLiteral("leadScrew"), QString::fromStdString(machine.leadScrew.value));
  settings.SetValue(group + QStringLiteral("leadScrewUnit"),
                    machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch ? "tpi" : "mm");
  settings.SetValue(group + QStringLiteral("constant"), QString::fromStdString(machine.constant));
}

}  // namespace shesteran
