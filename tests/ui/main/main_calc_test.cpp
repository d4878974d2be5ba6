// The calculate command in the window: results, pre-run warnings, the error
// report, cancelling from the progress window, and the commands blocked while
// a search runs.

#include <QButtonGroup>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "core/calc/calc_run.h"
#include "core/numbers/ratio_input.h"
#include "support/ui/main_fixture.h"
#include "support/ui/screenshot.h"
#include "ui/progress/progress_window.h"

namespace shesteran::testing {

// Works the main window with simulated typing and clicks, then checks the six result fields, the
// dialogs and beeps the fixture recorded, and the state the run left behind. A click on Button4
// returns only when the run is over, so whatever must happen during a run is queued beforehand on
// a zero timer, which fires when the search processes events. VerifyClosingSteps holds the checks
// shared by runs that finish, fail or are cancelled. Refused input has its own checks, since no
// run starts then.
class MainCalcTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainFixture> f;

  // Null until a first run has created the window, so VerifyClosingSteps tests the pointer before
  // using it.
  TForm3* Progress() const { return f->form->findChild<TForm3*>(); }

  // The run has ended as every run ends: caption and title restored, progress
  // window hidden, normal cursor.
  void VerifyClosingSteps() const {
    QCOMPARE(f->form->windowTitle(), f->form->SavedCaption());
    QCOMPARE(ApplicationTitle(), f->form->SavedCaption());
    QVERIFY(Progress() && !Progress()->isVisible());
    QVERIFY(!Progress()->KeepFocus());
    // Null means that each wait cursor set for the run was also taken off again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!f->form->Running());
  }

 private slots:
  void init() { f = std::make_unique<MainFixture>(); }
  void cleanup() { f.reset(); }

  void twoPairCalculationShowsTheTrain() {
    TForm1& form = f->Start();
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", "0.875");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);

    // 40/56 * 55/45 = 2200/2520 = 0,873015..., which misses 0,875 by 0,001984...; the last two
    // fields are the ratio reached and its error.
    QCOMPARE(f->Results(), (QStringList{"40", "56", "55", "45", "0,873015873015873", "0,00198412698412698"}));
    // The point typed above has been turned into a comma in the box.
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("0,875"));
    QCOMPARE(f->dialogs.Count("beep"), 1);
    QTRY_VERIFY(form.isActiveWindow());
    VerifyClosingSteps();

    // SHESTERAN_SCREENSHOT=<file.png>: the picture of the window.
    QVERIFY(KeepScreenshot(form));
  }

  void singlePairCalculationWithoutSound() {
    f->settings.SetSoundOption(0);
    f->Start();
    f->AddGears({"20", "25", "30", "40", "50", "60", "75"});
    f->Type("Edit2", "80");
    f->Type("Edit5", "0.5");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    // Edit2 asks for a tooth sum of 80. Of the pairs that give it, 30 + 50 comes nearest to 0,5:
    // 30/50 = 0,6, off by 0,1, while 20/60 is off by about 0,17. The second pair is reported as
    // absent.
    QCOMPARE(f->Results(), (QStringList{"30", "50", "нет", "нет", "0,6", "0,1"}));
    QCOMPARE(f->dialogs.Count("beep"), 0);
    VerifyClosingSteps();
  }

  void failedPreRunChecksWarnAndChangeNothing_data() {
    QTest::addColumn<QStringList>("gears");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("ratioBox");
    const QString count = QString::fromUtf8(kGearCountMessage), input = QString::fromUtf8(kInputErrorMessage);
    // The gear count is checked before the ratio is touched, so the box still shows 1.5 with its
    // point.
    QTest::newRow("no gears") << QStringList{} << "1.5" << count << "1.5";
    QTest::newRow("empty ratio") << QStringList{"40"} << "" << input << "";
    // The points become commas even though the input is then refused.
    QTest::newRow("second point") << QStringList{"40"} << "1.2.3" << input << "1,2,3";
    QTest::newRow("minus sign") << QStringList{"40"} << "-1" << input << "-1";
  }

  void failedPreRunChecksWarnAndChangeNothing() {
    QFETCH(QStringList, gears);
    QFETCH(QString, ratio);
    QFETCH(QString, message);
    QFETCH(QString, ratioBox);
    TForm1& form = f->Start();
    f->AddGears(gears);
    f->Type("Edit5", ratio);
    // Enter in the ratio box starts the same command as the button.
    QTest::keyClick(f->Edit("Edit5"), Qt::Key_Return);

    QCOMPARE(f->dialogs.Count("warning"), 1);
    QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Warning"));
    QCOMPARE(f->dialogs.shown.last().text, message);
    QCOMPARE(f->Edit("Edit5")->text(), ratioBox);
    QCOMPARE(f->Results(), QStringList(6, QStringLiteral("-")));
    QCOMPARE(f->dialogs.Count("beep"), 0);
    QCOMPARE(Progress(), nullptr);  // created at the first run only
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
  }

  void aFailedConversionIsReportedAfterTheRunEnds_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("new gear set") << QString() << QStringLiteral("Шестеран - [new]");
    const QString longName = QString(60, QLatin1Char('L'));
    // The text before the name takes 12 characters, so 51 of the 60 letters fit into 63 and the
    // closing bracket is cut off.
    QTest::newRow("title cut to 63") << longName << (QStringLiteral("Шестеран - [") + longName).left(63);
  }

  void aFailedConversionIsReportedAfterTheRunEnds() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    if (!fileName.isEmpty()) f->dialogs.nextFileNames = {f->WriteLines(fileName + ".pmz", {"M", "T", ""})};
    f->Start();
    if (!fileName.isEmpty()) f->Action("miOpen")->trigger();
    f->AddGears({"40", "50"});
    f->Type("Edit2", "90");
    // Passes the pre-run checks, as no warning is expected, and fails only when the empty text
    // after the slash is converted; hence the '' in the message.
    f->Type("Edit5", "5/");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);

    QCOMPARE(f->dialogs.Count("error"), 1);
    QCOMPARE(f->dialogs.shown.last().title, title);
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("'' is not a valid integer value."));
    // The ratio fails before the search writes C and D.
    QCOMPARE(f->Results(), (QStringList{"?", "?", "-", "-", "Идет расчет. Ждите.", "?"}));
    // A failed run beeps as well.
    QCOMPARE(f->dialogs.Count("beep"), 1);
    VerifyClosingSteps();
  }

  void cancelStopsTheSearchAndBlocksNothingAfterwards() {
    TForm1& form = f->Start();
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", "0,875");

    // Runs inside the search's first processing of pending events.
    QString captionDuringRun;
    // Stays false if a check inside the lambda fails, since that leaves only the lambda; the
    // QVERIFY after the run then fails too.
    bool blockedWhileRunning = false;
    QTimer::singleShot(0, &form, [&] {
      captionDuringRun = form.windowTitle();
      QVERIFY(Progress()->isVisible());
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      // Another run, a list edit and New wait for the end of this one.
      f->Button("Button4")->click();
      f->Button("Button3")->click();
      f->Action("miNew")->trigger();
      // Had the list edit or New got through, the eight gears or the ratio would have changed.
      blockedWhileRunning = form.Running() && form.Gears().Count() == 8 && f->Edit("Edit5")->text() == "0,875";
      // Comes last, as it cancels the run that the checks above need.
      QTest::mouseClick(Progress()->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    });
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);

    QCOMPARE(captionDuringRun, QStringLiteral("Шестеран - [new] (Расчет 0 %)"));
    QVERIFY(blockedWhileRunning);
    QCOMPARE(f->Results(), (QStringList{"-", "-", "-", "-", "Таких колес нет", "-"}));
    QCOMPARE(f->dialogs.Count("beep"), 1);  // a cancelled run beeps too
    VerifyClosingSteps();

    // After the run the commands work again.
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    // The inputs were left alone, so the full search finds the same first gear as in
    // twoPairCalculationShowsTheTrain.
    QCOMPARE(f->Text("Label8"), QStringLiteral("40"));
  }

  void closingDuringARunStopsItFirst() {
    TForm1& form = f->Start();
    f->AddGears({"40", "50", "60"});
    f->Type("Edit2", "100");
    f->Type("Edit5", "1");
    // Asks the window to close in the middle of the search; the checks below run once the click
    // has returned.
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Running());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void oneGearRunsWithoutFailing() {
    f->Start();
    // 40 + 40 = 80 and 40/40 = 1 would fit exactly, but a single gear cannot mesh with itself, so
    // the answer is that there are no such gears.
    f->AddGears({"40"});
    f->Type("Edit2", "80");
    f->Type("Edit5", "1");
    QTest::mouseClick(f->Button("Button4"), Qt::LeftButton);
    QCOMPARE(f->dialogs.Count("error"), 0);
    QCOMPARE(f->Text("Label15"), QStringLiteral("Таких колес нет"));
    VerifyClosingSteps();
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::MainCalcTest)
#include "main_calc_test.moc"
