/*
 * Keeps a model's gearbox text as one entry beside its other machine settings, through the model
 * text functions.
 */
#include "ui/threads/gearbox_memory.h"

#include "ui/threads/model_text_memory.h"

namespace shesteran {
namespace {

// The train check dialog reads this entry by its own literal "gearbox", so the two must stay
// equal.
const QString kKey = QStringLiteral("gearbox");

}  // namespace

QString RecallGearboxText(const QString& model, Dialogs& dialogs, QWidget* parent) {
  return RecallModelText(model, kKey, dialogs, parent);
}

void RememberGearboxText(const QString& model, const QString& text, Dialogs& dialogs, QWidget* parent) {
  RememberModelText(model, kKey, text, dialogs, parent);
}

}  // namespace shesteran
