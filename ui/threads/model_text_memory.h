#pragma once
// A text the user typed for a machine model, kept in the user's settings
// under "machines/<model>/<key>" as typed (blanks around it dropped); an
// empty text removes the entry, so that the model reads as never given one.

#include <QString>

class QWidget;

namespace shesteran {

class Dialogs;

QString RecallModelText(const QString& model, const QString& key, Dialogs& dialogs, QWidget* parent);
void RememberModelText(const QString& model, const QString& key, const QString& text, Dialogs& dialogs,
                       QWidget* parent);

}  // namespace shesteran
