/*
 * Shows a program's error under the application title, cut to 63 characters, with a full stop
 * added; the title lives in QGuiApplication.
 */
#include "dialogs.h"

#include <QGuiApplication>

#include "core/errors.h"

namespace shesteran {

void ReportError(Dialogs& dialogs, QWidget* parent, const ProgramError& error) {
  dialogs.ErrorReport(parent, ApplicationTitle().left(63), QString::fromStdString(error.what()) + ".");
}

QString ApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

void SetApplicationTitle(const QString& title) { QGuiApplication::setApplicationDisplayName(title); }

}  // namespace shesteran
