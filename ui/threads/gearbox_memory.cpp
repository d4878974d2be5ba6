#include "ui/threads/gearbox_memory.h"

#include "ui/common/user_settings.h"
#include "ui/threads/machine_memory.h"

namespace shesteran {
namespace {

QString Key(const QString& model) { return MachineMemory::GroupOf(model) + QStringLiteral("gearbox"); }

}  // namespace

QString RecallGearboxText(const QString& model, Dialogs& dialogs, QWidget* parent) {
  return UserSettings(dialogs, parent).Text(Key(model)).trimmed();
}

void RememberGearboxText(const QString& model, const QString& text, Dialogs& dialogs, QWidget* parent) {
  UserSettings settings(dialogs, parent);
  if (text.trimmed().isEmpty()) settings.Remove(Key(model));
  else settings.SetValue(Key(model), text.trimmed());
}

}  // namespace shesteran
