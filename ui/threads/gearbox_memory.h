#pragma once
// The gearbox positions of each machine model in the user's settings,
// "machines/<model>/gearbox", written as on the command line ("A=1/2;B=1").
// An empty or missing entry is a machine without a gearbox.

#include <QString>

class QWidget;

namespace shesteran {

class Dialogs;

QString RecallGearboxText(const QString& model, Dialogs& dialogs, QWidget* parent);
void RememberGearboxText(const QString& model, const QString& text, Dialogs& dialogs, QWidget* parent);

}  // namespace shesteran
