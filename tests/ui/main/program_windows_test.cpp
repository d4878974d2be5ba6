// The program's start-up: the recent files, then the configuration, each read
// and reported before the main window is shown; the settings dialog built
// only when "Настройки..." first opens it, over the configuration read then.

#include <QtTest>

#include "data/config/config_file.h"
#include "data/recent_files/recent_files.h"
#include "support/ui/main_fixture.h"
#include "ui/main/program_windows.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/spin_edit.h"

namespace shesteran::testing {

class ProgramWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainFixture> f;

  // Chooses "Настройки..." and notes the first field of the dialog it opened, then cancels it.
  static QString OpenSettings(ProgramWindows& windows) {
    QString first;
    QTimer::singleShot(0, &windows.MainWindow(), [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      if (auto* field = dialog->findChild<SpinEdit*>("SpinEdit1")) first = field->text();
      dialog->close();
    });
    windows.MainWindow().findChild<QAction*>("N5")->trigger();
    return first;
  }

 private slots:
  void init() { f = std::make_unique<MainFixture>(); }
  void cleanup() { f.reset(); }

  void theFilesAreReportedInTheirOrderBeforeTheWindowIsShown() {
    QVERIFY(QDir(f->Path(".")).mkdir(kRecentFileName));
    f->WriteLines(kConfigFileName, {"95", "100", "x"});
    ProgramWindows windows(f->dialogs);
    QVERIFY(!windows.MainWindow().isVisible());
    QCOMPARE(f->dialogs.Count("error"), 2);
    QCOMPARE(f->dialogs.shown.first().text, QStringLiteral("Invalid filename."));  // the recent list
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("'x' is not a valid integer value."));
    QCOMPARE(windows.Settings().SumABMin(), 95);  // what was read before the fault stays
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!windows.SettingsDialog());
  }

  void theSettingsDialogIsBuiltOnceOverTheConfigurationReadAtStart() {
    f->WriteLines(kConfigFileName, {"90", "100", "120", "150", "0,2", "0,2", "2,8", "2,8", "20", "20", "", "0", "0"});
    ProgramWindows windows(f->dialogs);
    windows.MainWindow().show();
    f->WriteLines(kConfigFileName, {"x"});  // read again, this would be reported
    QCOMPARE(OpenSettings(windows), QStringLiteral("90"));
    TForm2* dialog = windows.SettingsDialog();
    QVERIFY(dialog);
    QCOMPARE(OpenSettings(windows), QStringLiteral("90"));
    QCOMPARE(windows.SettingsDialog(), dialog);
    QCOMPARE(f->dialogs.Count("error"), 0);
    QCOMPARE(&dialog->Settings(), &windows.Settings());
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ProgramWindowsTest)
#include "program_windows_test.moc"
