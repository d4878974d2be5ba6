// "Проверка гитары": a mounted train checked against the main window's gears
// and settings and the model's remembered lead screw and gearbox, its set-up
// card printed, and the refusals told in the warning box.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "support/ui/accessible_names.h"
#include "support/ui/user_config_fixture.h"
#include "ui/common/user_settings.h"

namespace shesteran::testing {
namespace {

// Each test drives the check dialog through the main window just as a user does: Check opens it by
// its menu action, fills in the train and the job, presses the button and returns the result text.
// PrintedCard then prints the card of that last check to a PDF and reads the text back, so it has
// to follow a Check. Qt Test runs init before and cleanup after every test, so each one begins
// with a fresh window, an empty configuration folder, one model name and four gears. Settings a
// test needs beyond these are written before its first Check.
class TrainCheckDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<UserConfigFixture> f;

  MainFixture& Main() { return *f->main; }
  // Null until the menu action has created the dialog, as it is looked up by object name below the
  // main form.
  QWidget* Dialog() { return Main().form->findChild<QWidget*>(QStringLiteral("TrainCheckDialog")); }
  // The card the dialog prints for its last check, read back from the PDF.
  QString PrintedCard() {
    auto* button = Control<QPushButton>(Dialog(), "ButtonCard");
    // A refused check leaves the button disabled; the empty text then fails the caller's
    // contains().
    if (!button->isEnabled()) return {};
    const QString pdf = Main().Path(QStringLiteral("card.pdf"));
    // The old file goes first, so that a print that writes nothing can't pass with the text of an
    // earlier card.
    QFile::remove(pdf);
    Main().dialogs.nextPrintFile = pdf;
    button->click();
    Main().dialogs.nextPrintFile.clear();
    QProcess text;
    // The "-" sends the text to standard output. pdftotext has to be on the PATH; without it the
    // result is empty.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
  }
  QString Check(const QString& train, const QString& job) {
    Main().Action("miCheckTrain")->trigger();
    Control<QLineEdit>(Dialog(), "EditTrain")->setText(train);
    Control<QLineEdit>(Dialog(), "EditJob")->setText(job);
    Control<QPushButton>(Dialog(), "ButtonCheck")->click();
    return Control<QPlainTextEdit>(Dialog(), "TextResult")->toPlainText();
  }

 private slots:
  void init() {
    f = std::make_unique<UserConfigFixture>();
    Main().Start();
    Main().Edit("Edit3")->setText(QStringLiteral("16К20"));
    Main().AddGears({"20", "60", "70", "80"});
  }
  // Destroys the old window before the next init. The assignment there would otherwise build the
  // new fixture while the old one still lived.
  void cleanup() { f.reset(); }

  void aTrainThatBreaksRulesSaysWhich() {
    const QString text = Check(QStringLiteral("40,60,85,50"), QString());
    // 40/60 * 85/50 = 3400/3000 = 17/15, and a 6 mm lead screw gives 6 * 17/15 = 6.8 mm. A+B = 100
    // falls short of C+K1 = 85+20. The set from init lacks 40, 50 and 85, which are told in
    // ascending order.
    QCOMPARE(text, QStringLiteral("Отношение гитары: 17/15\n"
                                  "шаг 6,8 мм, 3,73529411764706 ниток на дюйм\n"
                                  "Нарушены ограничения настроек:\n"
                                  "  K1: A+B=100 < C+K1=105\n"
                                  "  gears: нет колеса 40\n"
                                  "  gears: нет колеса 50\n"
                                  "  gears: нет колеса 85"));
  }

  void aJobOnTheModelsGearboxAndItsSetUpCard() {
    {
      UserSettings settings(Main().dialogs, nullptr);
      // The key holds the model name exactly as init typed it into Edit3; another spelling would
      // leave the check without these values.
      settings.SetValue(QStringLiteral("machines/16К20/leadScrew"), QStringLiteral("6"));
      settings.SetValue(QStringLiteral("machines/16К20/gearbox"), QStringLiteral("A=1;B=2"));
    }
    const QString text = Check(QStringLiteral("20,80,70,60"), QStringLiteral("1,75mm"));
    // 20/80 * 70/60 = 7/24, so position A cuts 6 * 7/24 = 1.75 mm, the job itself. Position B
    // doubles it to 3.5 mm, an error of 100%: 1000000 ppm, or 1000 thousandths on an inch and
    // 12000 on a foot.
    QCOMPARE(text, QStringLiteral("Отношение гитары: 7/24\n"
                                  "Положение A: шаг 1,75 мм, 14,5142857142857 ниток на дюйм\n"
                                  "Положение A: отклонение 0 ppm, 0 мм на 100 мм, 0 тыс. дюйма на дюйм, 0 на фут\n"
                                  "Положение B: шаг 3,5 мм, 7,25714285714286 ниток на дюйм\n"
                                  "Положение B: отклонение 1000000 ppm, 100 мм на 100 мм, 1000 тыс. дюйма на "
                                  "дюйм, 12000 на фут\n"
                                  "Ограничения настроек выполнены."));
    Main().dialogs.nextPrintFile = Main().Path(QStringLiteral("card.pdf"));
    Control<QPushButton>(Dialog(), "ButtonCard")->click();
    QVERIFY(QFile(Main().dialogs.nextPrintFile).size() > 1000);
    QCOMPARE(Main().dialogs.Count(QStringLiteral("error")), 0);
  }

  void anInchLeadScrewReadsInchFirst() {
    {
      UserSettings settings(Main().dialogs, nullptr);
      settings.SetValue(QStringLiteral("machines/16К20/leadScrew"), QStringLiteral("4"));
      settings.SetValue(QStringLiteral("machines/16К20/leadScrewUnit"), QStringLiteral("tpi"));
    }
    const QStringList lines = Check(QStringLiteral("40,127"), QStringLiteral("2mm")).split(QLatin1Char('\n'));
    // 4 threads per inch is a lead of 6.35 mm, and 6.35 * 40/127 = 2 mm exactly, or 4 * 127/40 =
    // 12.7 threads per inch. No gearbox is stored here, so the lines carry no position.
    QCOMPARE(lines.value(1), QStringLiteral("12,7 ниток на дюйм, шаг 2 мм"));
    QCOMPARE(lines.value(2), QStringLiteral("отклонение 0 тыс. дюйма на дюйм, 0 на фут, 0 ppm, 0 мм на 100 мм"));
  }

  // Three gears are a train through an idler; its card and that of three
  // pairs name every gear on its shaft and the third pair's clearances.
  void anIdlerAndThreePairs() {
    QVERIFY(Check(QStringLiteral("40,60,80"), QString()).contains(QStringLiteral("\n  SumABMax: I+B=140 > 120\n")));
    QVERIFY(PrintedCard().contains(QStringLiteral("2. I 60: паразитное колесо на палец гитары, в зацепление с A")));
    // 7/24 * 50/60 = 35/144. Only the start is compared, so whatever the check says of gears
    // outside the set doesn't matter here.
    QVERIFY(Check(QStringLiteral("20,80,70,60,50,60"), QStringLiteral("1mm"))
                .startsWith(QStringLiteral("Отношение гитары: 35/144")));
    const QString card = PrintedCard();
    // With module 2 a gear's radius in mm equals its teeth: C+D-E = 70+60-50 = 80 and E+F-D =
    // 50+60-60 = 50. The lead is 6 * 35/144 = 1.4583 mm.
    for (const char* line :
         {"Отношение гитары: 35/144", "5. E 50: на второй промежуточный вал вместе с D",
          "6. F 60: на ведомый вал, в зацепление с E", "E до вала B: 80 мм при модуле 2 (C+D-E = 80, K3 = 20)",
          "D до вала F: 50 мм при модуле 2 (E+F-D = 50, K4 = 20)", "Шаг получится, мм: 1,45833333333333",
          "Рисунок: масштаб 1:"})
      QVERIFY2(card.contains(QString::fromUtf8(line)), line);
  }

  void everyControlHasANameAndAnAccessKey() {
    Main().Action("miCheckTrain")->trigger();
    // Comparing the joined list with an empty string makes a failure print the controls at fault.
    QCOMPARE(UnnamedControls(Dialog()).join("; "), QString());
    QCOMPARE(AccessKeyFaults(Dialog()).join("; "), QString());
  }

  void refusalsGoToTheWarningBox() {
    // Five gears make neither pairs nor a train through one idler.
    Check(QStringLiteral("20,80,70,60,50"), QString());
    QCOMPARE(Main().dialogs.Count(QStringLiteral("warning")), 1);
    QVERIFY(!Control<QPushButton>(Dialog(), "ButtonCard")->isEnabled());
    QCOMPARE(Control<QPlainTextEdit>(Dialog(), "TextResult")->toPlainText(), QString());
    Check(QStringLiteral("20,80"), QStringLiteral("0,1mm/rev"));
    QCOMPARE(Main().dialogs.shown.last().text, QStringLiteral("Для подачи нужна постоянная ходового вала."));
  }
};

}  // namespace
}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::TrainCheckDialogTest)
#include "train_check_dialog_test.moc"
