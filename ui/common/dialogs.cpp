#include "ui/common/dialogs.h"

#include "core/errors.h"
#include "ui/common/translated_message.h"

namespace shesteran {

void ReportError(Dialogs& dialogs, QWidget* parent, const ProgramError& error) {
  dialogs.ErrorReport(parent, ApplicationTitle().left(63), TranslatedMessage(std::string(error.what())) + ".");
}

namespace {

// Not Qt's application display name: on X11 Qt appends that to the title of
// every other window ("Warning — Шестеран - [new]"). The minimised program is
// shown under its main window's caption, which always carries the same text.
QString& Title() {
  static QString title;
  return title;
}

}  // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle(const QString& title) { Title() = title; }

}  // namespace shesteran
