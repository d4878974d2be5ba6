/*
 * Reads and writes one trimmed text in a model's settings group, opening the settings anew for
 * each call.
 */
#include "ui/threads/model_text_memory.h"

#include "ui/common/user_settings.h"
#include "ui/threads/machine_memory.h"

namespace shesteran {

QString RecallModelText(const QString& model, const QString& key, Dialogs& dialogs, QWidget* parent) {
  return UserSettings(dialogs, parent).Text(MachineMemory::GroupOf(model) + key).trimmed();
}

void RememberModelText(const QString& model, const QString& key, const QString& text, Dialogs& dialogs,
                       QWidget* parent) {
  UserSettings settings(dialogs, parent);
  const QString entry = MachineMemory::GroupOf(model) + key;
  // Text of blanks alone counts as empty, so "  " removes the entry while " A=1 " is stored as
  // "A=1".
  if (text.trimmed().isEmpty()) settings.Remove(entry);
  else settings.SetValue(entry, text.trimmed());
}

}  // namespace shesteran
