// A whole process that starts as the program does (app/main.cpp, the
// launcher's notice apart) and ends once its main window has been painted, or
// (--bare) the same with a bare Qt Widgets window: timed as whole processes
// side by side, they give the program's start-up beside the least a Qt
// Widgets program takes.
//   start_up_process [--bare]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstring>
#include <memory>

#include "ui/common/program_icon.h"
#include "ui/common/program_language.h"
#include "ui/common/qt_dialogs.h"
#include "ui/main/program_windows.h"

namespace {

// Ends the event loop once the window it watches has been painted.
class QuitAfterPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
  QApplication app(argc, argv);
  QuitAfterPaint quit;
  if (bare) {
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Шестеран")));
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
  }
  shesteran::NameDesktopEntry();
  shesteran::QtDialogs dialogs;
  shesteran::InstallLanguage(shesteran::LanguageOfLocale(QLocale::system()));
  shesteran::InstallLanguage(shesteran::ChosenLanguage(dialogs, nullptr));
  shesteran::ProgramWindows windows(dialogs);
  windows.MainWindow().installEventFilter(&quit);
  windows.MainWindow().show();
  return app.exec();
}
