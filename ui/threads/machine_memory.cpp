#include "ui/threads/machine_memory.h"

#include <QUrl>

#include "ui/common/short_text.h"
#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

// The model text may hold "/" and "\", which QSettings reads as key separators.
QString Group(const QString& model) {
  return QStringLiteral("machines/") + QString::fromLatin1(QUrl::toPercentEncoding(model));
}

}  // namespace

std::optional<Machine> MachineMemory::Recall(const QString& model) {
  UserSettings settings;
  settings.beginGroup(Group(model));
  if (!settings.contains(QStringLiteral("leadScrew"))) return std::nullopt;
  Machine machine;
  machine.leadScrew.value = ShortText(settings.value(QStringLiteral("leadScrew"))).toStdString();
  machine.leadScrew.unit = settings.value(QStringLiteral("leadScrewUnit")).toString() == QLatin1String("tpi")
                               ? LeadScrewUnit::ThreadsPerInch
                               : LeadScrewUnit::Millimetres;
  machine.constant = ShortText(settings.value(QStringLiteral("constant"), QStringLiteral("1"))).toStdString();
  return machine;
}

void MachineMemory::Remember(const QString& model, const Machine& machine) {
  UserSettings settings;
  settings.beginGroup(Group(model));
  settings.setValue(QStringLiteral("leadScrew"), QString::fromStdString(machine.leadScrew.value));
  settings.setValue(QStringLiteral("leadScrewUnit"),
                    machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch ? "tpi" : "mm");
  settings.setValue(QStringLiteral("constant"), QString::fromStdString(machine.constant));
}

}  // namespace shesteran
