// Шестеран: the name of its desktop entry, the language of its windows, the
// program's windows (the main window, then the configuration), then the event
// loop until the main window closes, with the menu launcher's notice over the
// window if it left one.

#include <QApplication>

#include "ui/common/program_icon.h"
#include "ui/common/program_language.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/start_notice.h"
#include "ui/main/program_windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shesteran::NameDesktopEntry();
  shesteran::QtDialogs dialogs;
  // The system's language first, for what reading the user's choice may report.
  shesteran::InstallLanguage(shesteran::LanguageOfLocale(QLocale::system()));
  shesteran::InstallLanguage(shesteran::ChosenLanguage(dialogs, nullptr));
  shesteran::ProgramWindows windows(dialogs);
  windows.MainWindow().show();
  shesteran::ShowStartNotice(dialogs, windows.MainWindow());
  return app.exec();
}
