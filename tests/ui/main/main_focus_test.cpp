// The keyboard after a calculation, under a real X server and window manager
// (tests/support/ui/with_window_manager.sh): the keys are typed by xdotool
// through the X server, as a user types them, so they reach the window that
// Qt and the window manager agree has the focus, not the widget a test names.

#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

#include "support/ui/main_fixture.h"
#include "ui/progress/progress_window.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran::testing {

class MainFocusTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainFixture> f;

  // Keys through the X server to the window that has the input focus.
  static void Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(xdotool.waitForFinished(10000), "xdotool did not end");
    QVERIFY2(xdotool.exitCode() == 0, xdotool.readAllStandardError().constData());
  }

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "run under tests/support/ui/with_window_manager.sh, as ctest does");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
  }
  void init() { f = std::make_unique<MainFixture>(); }
  void cleanup() { f.reset(); }

  // The progress window comes and goes within milliseconds on these ratios;
  // each time the ratio field must take the next keys at once, Ctrl+A and a
  // menu shortcut included.
  void keysReachTheMainWindowAfterEveryRun() {
    f->dialogs.nextFileNames << QStringLiteral(SHESTERAN_EXAMPLES_DIR "/universal-lathe.pmz");
    TForm1& form = f->Start();
    f->Action("miOpen")->trigger();
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Edit("Edit5")->setFocus();

    const struct {
      const char* ratio;
      const char* obtained;
    } runs[] = {{"7/24", "0,291666666666667"}, {"1/3", "0,333333333333333"}};
    for (int i = 0; i < 20; ++i) {
      const QString ratio = QLatin1String(runs[i % 2].ratio);
      Xdotool({"key", "ctrl+a"});
      Xdotool({"type", ratio});
      QTRY_COMPARE_WITH_TIMEOUT(f->Edit("Edit5")->text(), ratio, 5000);
      Xdotool({"key", "Return"});
      QTRY_COMPARE_WITH_TIMEOUT(f->Text("Label15"), QString::fromUtf8(runs[i % 2].obtained), 10000);
      QTRY_VERIFY(!form.Running());
      QVERIFY(!form.findChild<TForm3*>()->isVisible());
    }

    Xdotool({"key", "ctrl+t"});
    QTRY_VERIFY_WITH_TIMEOUT(form.findChild<ThreadDialog*>() && form.findChild<ThreadDialog*>()->isVisible(), 5000);
  }

  // "Вычислить" of the threads dialog closes the dialog and runs at once;
  // afterwards the main window takes the keys.
  void keysReachTheMainWindowAfterARunFromTheThreadsDialog() {
    f->dialogs.nextFileNames << QStringLiteral(SHESTERAN_EXAMPLES_DIR "/universal-lathe.pmz");
    TForm1& form = f->Start();
    f->Action("miOpen")->trigger();
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Edit("Edit5")->setFocus();
    Xdotool({"key", "ctrl+t"});
    ThreadDialog* threads = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((threads = form.findChild<ThreadDialog*>()) && threads->isActiveWindow(), 5000);

    threads->findChild<QPushButton*>("ButtonCalc")->click();
    QVERIFY(!threads->isVisible());
    QVERIFY(!f->Edit("Edit5")->text().isEmpty());
    QVERIFY(f->Text("Label8") != QStringLiteral("?"));
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);

    Xdotool({"key", "ctrl+a"});
    Xdotool({"type", "1/3"});
    QTRY_COMPARE_WITH_TIMEOUT(f->Edit("Edit5")->text(), QStringLiteral("1/3"), 5000);
    Xdotool({"key", "Return"});
    QTRY_COMPARE_WITH_TIMEOUT(f->Text("Label15"), QStringLiteral("0,333333333333333"), 10000);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::MainFocusTest)
#include "main_focus_test.moc"
