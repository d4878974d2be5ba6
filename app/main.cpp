// Шестеран: the name of its desktop entry, the language of its windows, the main window, then the settings
// dialog (which loads the configuration), then the event loop until the main
// window closes, with the menu launcher's notice over the window if it left one.

#include <QApplication>

#include "core/settings/calc_settings.h"
#include "ui/common/program_icon.h"
#include "ui/common/program_language.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/start_notice.h"
#include "ui/main/main_window.h"
#include "ui/settings/settings_dialog.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  shesteran::NameDesktopEntry();
  shesteran::QtDialogs dialogs;
  // The system's language first, for what reading the user's choice may report.
  shesteran::InstallLanguage(shesteran::LanguageOfLocale(QLocale::system()));
  shesteran::InstallLanguage(shesteran::ChosenLanguage(dialogs, nullptr));
  shesteran::CalcSettings settings;
  shesteran::TForm1 form1(settings, dialogs);
  shesteran::TForm2 form2(settings, dialogs);
  form1.SetSettingsDialog(&form2);
  form1.show();
  shesteran::ShowStartNotice(dialogs, form1);
  return app.exec();
}
