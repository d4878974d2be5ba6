// The thread-job dialog: the ratio shown as the fields change, OK and
// "Вычислить" through the main window, refused inputs, and the lead screw and
// constant remembered per machine in the user's configuration folder.

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include "core/gearbox/gearbox.h"
#include "support/ui/accessible_names.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/common/program_language.h"
#include "ui/threads/machine_memory.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran::testing {

// Drives the thread dialog as a user would: the main form's menu opens it, the fields are filled,
// a button is pressed, and the outcome is read from the dialog's labels, the main form's ratio
// field and results, or the settings file. QtTest calls init() and cleanup() around every slot and
// every data row, so each starts from its own form and configuration folder. The helpers look the
// dialog up through the form, which therefore has to be started and the dialog opened before a
// field is touched. Expected ratios are pitch times starts over lead screw times machine constant,
// as in 1,25/6 = 5/24.
class ThreadDialogTest : public QObject {
  Q_OBJECT

 private:
  // Owns the configuration folder and the main form's fixture; replaced for every test.
  std::unique_ptr<UserConfigFixture> fixture;
  // Borrowed from fixture, so it may be used only between init() and cleanup().
  MainFixture* f = nullptr;

  // Searched for on each call rather than kept, so it cannot outlive the form. It is null while
  // the form has no such dialog, which is why tests verify it before the first use.
  ThreadDialog* Dialog() const { return f->form->findChild<ThreadDialog*>(); }
  template <typename T>
  T* In(const char* name) const {
    // Dialog() is passed on unchecked: open the dialog before asking for a control.
    return Control<T>(Dialog(), name);
  }
  QLineEdit* Field(const char* name) const { return In<QLineEdit>(name); }
  QString Label(const char* name) const { return In<QLabel>(name)->text(); }
  QString Check() const { return In<QPlainTextEdit>("TextCheck")->toPlainText(); }

  // Opens the dialog from the menu and fills it in.
  void OpenAndFill(int kind, const QString& value, int starts, const QString& screw, int unit,
                   const QString& constant) {
    // Kinds are 0 metric pitch, 1 threads per inch, 2 module, 3 diametral pitch; unit 0 is
    // millimetres, 1 threads per inch. Everything set here replaces what the dialog remembered for
    // the model, but the gearbox and the train are left as the opening showed them.
    f->Action("miThreads")->trigger();
    QVERIFY(Dialog() && Dialog()->isVisible());
    In<QRadioButton>(qPrintable(QStringLiteral("RGKindItem%1").arg(kind)))->click();
    Field("EditValue")->setText(value);
    In<QSpinBox>("SpinStarts")->setValue(starts);
    Field("EditLeadScrew")->setText(screw);
    In<QComboBox>("CBLeadScrewUnit")->setCurrentIndex(unit);
    Field("EditConstant")->setText(constant);
  }

 private slots:
  void init() {
    // A data-driven slot gets a new fixture for each row, so no row sees what another one stored.
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() {
    // The form goes first, then the language is put back. The language is shared by the whole
    // process, and cleanup() runs even after a failed check, so a test that stopped in English
    // does not spoil the next one.
    fixture.reset();
    InstallLanguage(Language::Russian);
  }

  // The captions, the ratio's reading and the check of a train in English;
  // the ratio and the numbers read the same.
  void theDialogInEnglish() {
    // Chosen before Start(), so the form and the dialog come up in English.
    InstallLanguage(Language::English);
    f->Start();
    OpenAndFill(0, "1,25", 1, "6", 0, "1");
    QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Ratio for a thread"));
    QCOMPARE(In<QRadioButton>("RGKindItem1")->text(), QStringLiteral("&inch thread, threads per inch"));
    QCOMPARE(In<QPushButton>("ButtonCalc")->text(), QStringLiteral("C&alculate"));
    QCOMPARE(In<QComboBox>("CBLeadScrewUnit")->itemText(1), QStringLiteral("threads per inch"));
    QCOMPARE(Label("LabelExact"), QStringLiteral("5/24"));
    Field("EditValue")->setText(QStringLiteral("0"));
    // The label that shows the ratio also carries the reason when there is none; OK then warns
    // with the same words.
    QCOMPARE(Label("LabelExact"), QStringLiteral("The thread pitch must be a number greater than zero."));
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    QCOMPARE(f->dialogs.Count("warning"), 1);
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("The thread pitch must be a number greater than zero."));
    // Gear 50 is left out on purpose: the train below uses it and has to be reported for it.
    f->AddGears({"40", "60", "85"});
    Field("EditValue")->setText(QStringLiteral("1,25"));
    Field("EditTrain")->setText(QStringLiteral("40,60,85,50"));
    // 40/60·85/50 = 17/15, and 17/15 of 6 mm is 6,8 mm. Against the wanted 1,25 mm that is 5,44
    // times the pitch, hence 4,44 too much, or 4440000 ppm; 4440 thou per inch times 12 gives
    // 53280 per foot. Rule K1 compares 40+60 = 100 with 85+20 = 105.
    QCOMPARE(Check(), QStringLiteral("Ratio of the train: 17/15\n"
                                     "lead 6,8 mm, 3,73529411764706 TPI\n"
                                     "deviation 4440000 ppm, 444 mm per 100 mm, 4440 thou per inch, "
                                     "53280 per foot\n"
                                     "The train breaks limits of the settings:\n"
                                     "  rule K1: A+B=100 < C+K1=105\n"
                                     "  rule gears: no gear 50"));
    // 6 teeth are below the least allowed 10, so the message takes the place of the whole answer
    // and no ratio is given.
    Field("EditTrain")->setText(QStringLiteral("40,6"));
    QCOMPARE(Check(), QStringLiteral("The number of teeth of a gear must be a whole number from 10 to 250: '6'."));
  }

  // The caption and the shortcut are compared first, then the key is really pressed on the form,
  // since a shortcut that is set on an action need not reach it.
  void menuItemAndShortcut() {
    TForm1& form = f->Start();
    QMenu* calc = form.findChild<QMenu*>("miCalc");
    QVERIFY(calc);
    QCOMPARE(calc->title(), QStringLiteral("&Расчет"));
    QCOMPARE(f->Action("miThreads")->text(), QStringLiteral("&Резьба..."));
    QCOMPARE(f->Action("miThreads")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(Dialog() && Dialog()->isVisible());
    QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Передаточное отношение по резьбе"));
  }

  // The "exact" column holds either the fraction or the reason for refusing the input; with a
  // reason, the decimal is "-".
  void ratioFollowsTheFields_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("screw");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("metric") << 0 << "1,25" << 1 << "6" << 0 << "1"
                            << "5/24"
                            << "0,208333333333333";
    // 11 threads per inch are a pitch of 25,4/11 mm; over 6 mm that is 25,4/66 = 127/330.
    QTest::newRow("inch") << 1 << "11" << 1 << "6" << 0 << "1"
                          << "127/330"
                          << "0,384848484848485";
    // 8 threads per inch make a lead screw of 25,4/8 = 3,175 mm, and 1/3,175 = 40/127.
    QTest::newRow("inch screw") << 0 << "1" << 1 << "8" << 1 << "1"
                                << "40/127"
                                << "0,31496062992126";
    // The pitch of a worm is π times its module, so π stays a factor of the exact text and only
    // the decimal is rounded.
    QTest::newRow("module") << 2 << "1" << 1 << "6" << 0 << "1"
                            << "π·1/6"
                            << "0,523598775598299";
    // The pitch is π·25,4/10 mm and two starts double it to π·5,08. The constant divides: 6·1/2 =
    // 3, and π·5,08/3 = π·127/75.
    QTest::newRow("DP, 2 starts, i0") << 3 << "10" << 2 << "6" << 0 << "1/2"
                                      << "π·127/75"
                                      << "5,31976356007872";
    QTest::newRow("no pitch") << 0 << "0" << 1 << "6" << 0 << "1"
                              << "Шаг резьбы должен быть числом больше нуля."
                              << "-";
    // An empty constant is refused like a zero one; it is not taken for 1.
    QTest::newRow("no constant") << 0 << "1" << 1 << "6" << 0 << ""
                                 << "Постоянная станка должна быть числом больше нуля."
                                 << "-";
  }

  void ratioFollowsTheFields() {
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(int, starts);
    QFETCH(QString, screw);
    QFETCH(int, unit);
    QFETCH(QString, constant);
    f->Start();
    OpenAndFill(kind, value, starts, screw, unit, constant);
    // QTEST compares with the named column of the current row, so "exact" and "decimal" need no
    // QFETCH.
    QTEST(Label("LabelExact"), "exact");
    QTEST(Label("LabelDecimal"), "decimal");
    // SHESTERAN_SCREENSHOT=<file.png>: the picture of the dialog, 1,25 mm on a 6 mm lead screw.
    if (qstrcmp(QTest::currentDataTag(), "metric") == 0) QVERIFY(KeepScreenshot(*Dialog()));
  }

  void okWritesTheRatioField() {
    f->Start();
    OpenAndFill(1, "11", 1, "6", 0, "1");
    // OK only hands the ratio over, as a fraction; the main window's results must stay untouched.
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    QVERIFY(!Dialog()->isVisible());
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("127/330"));
    QCOMPARE(f->Text("Label15"), QStringLiteral("-"));  // nothing calculated

    // Cancel changes nothing.
    OpenAndFill(0, "2", 1, "6", 0, "1");
    // Had Cancel written its job, the field would now hold the ratio of 2 mm on 6 mm, 1/3.
    QTest::mouseClick(In<QPushButton>("ButtonCancel"), Qt::LeftButton);
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("127/330"));
  }

  void calculateRunsTheCalculationAtOnce() {
    f->Start();
    f->AddGears({"20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "127"});
    // This item selects the two-pair method, hence four gears among the results below.
    f->Find<QRadioButton>("RGMetodItem1")->click();
    OpenAndFill(2, "1", 1, "6", 0, "1");
    QTest::mouseClick(In<QPushButton>("ButtonCalc"), Qt::LeftButton);
    // A module gives a ratio with π, which no fraction can hold, so the field receives π/6 as a
    // decimal with 20 places. A rational job is written as a fraction instead.
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("0,52359877559829887308"));
    // 40/70·55/60 = 0,5238095, which differs from π/6 = 0,5235988 by 0,0002107, the last result.
    QCOMPARE(f->Results(), (QStringList{"40", "70", "55", "60", "0,523809523809524", "0,000210748211224936"}));
    QVERIFY(!Dialog()->isVisible());
  }

  // The train of the old ratio beside the new one would read as its train:
  // OK clears the results as "Очистить" does, and keeps the new ratio.
  void okClearsTheTrainOfTheOldRatio() {
    f->Start();
    f->AddGears({"20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "127"});
    f->Find<QRadioButton>("RGMetodItem1")->click();
    OpenAndFill(2, "1", 1, "6", 0, "1");
    QTest::mouseClick(In<QPushButton>("ButtonCalc"), Qt::LeftButton);
    // Makes sure there is a train to clear; otherwise the dashes at the end would prove nothing.
    QCOMPARE(f->Text("Label8"), QStringLiteral("40"));
    OpenAndFill(1, "11", 1, "6", 0, "1");
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("127/330"));
    // All six results are back to dashes: the four gears, the ratio and its error.
    QCOMPARE(f->Results(), QStringList(6, QStringLiteral("-")));
  }

  void refusedInputWarnsAndKeepsTheDialogOpen() {
    f->Start();
    // A value of its own in the field, so that any overwriting by the refused job would show.
    f->Type("Edit5", "7/8");
    // The pitch is good and the lead screw is 0, so the warning has to name the lead screw.
    OpenAndFill(0, "1", 1, "0", 0, "1");
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    QCOMPARE(f->dialogs.Count("warning"), 1);
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("Шаг ходового винта должен быть числом больше нуля."));
    QVERIFY(Dialog()->isVisible());
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("7/8"));
  }

  // Tab into "Задание" lands on its selected item from either side (the
  // group starts the tab order), the arrows still move; a paste never leaves
  // a line break or Ctrl-Z in a field; Enter on a focused button clicks it,
  // in a field OK (the default again once a button has had the focus).
  void keyboardAndPasting_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("outcome");  // see KeyOutcome
    // Before the key: "модульный червяк" selected, "Вычислить" focused.
    QTest::newRow("Shift+Tab into Задание") << "EditValue"
                                            << "Shift+Tab"
                                            << "RGKindItem2";
    // ButtonCancel is the last stop, so Tab wraps round to the group and must land on the selected
    // item, not on the first one.
    QTest::newRow("Tab round into Задание") << "ButtonCancel"
                                            << "Tab"
                                            << "RGKindItem2";
    // The arrows move the choice within the group, from item 2 to item 3.
    QTest::newRow("arrow in Задание") << "RGKindItem2"
                                      << "Down"
                                      << "RGKindItem3";
    // The digit survives, and what was pasted after it shows as three blanks instead of control
    // characters.
    QTest::newRow("paste into Значение") << "EditValue"
                                         << "Paste"
                                         << "3   ";
    // The spin box keeps the number alone, so no blanks are left here, unlike in the text fields.
    QTest::newRow("paste into Число заходов") << "SpinStarts"
                                              << "Paste"
                                              << "3";
    QTest::newRow("paste into Ходовой винт") << "EditLeadScrew"
                                             << "Paste"
                                             << "3   ";
    QTest::newRow("paste into Постоянная") << "EditConstant"
                                           << "Paste"
                                           << "3   ";
    QTest::newRow("Enter on OK") << "ButtonOK"
                                 << "Enter"
                                 << "ButtonOK";
    // A focused button takes Enter for itself although OK is the default one.
    QTest::newRow("Enter on Вычислить") << "ButtonCalc"
                                        << "Enter"
                                        << "ButtonCalc";
    QTest::newRow("Enter on Отмена") << "ButtonCancel"
                                     << "Enter"
                                     << "ButtonCancel";
    // The focus has been on "Вычислить" just before, so this row shows that OK becomes the default
    // again when the focus moves to a field.
    QTest::newRow("Enter in Значение") << "EditValue"
                                       << "Enter"
                                       << "ButtonOK";
  }

  void keyboardAndPasting() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    f->Start();
    f->Action("miThreads")->trigger();
    // Focus and key presses reach the dialog only once its window is active, which may come some
    // time after it is shown.
    QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    // Selecting an item that is not the first tells landing on the selected item from landing on
    // the start of the group.
    In<QRadioButton>("RGKindItem2")->click();
    In<QPushButton>("ButtonCalc")->setFocus(Qt::TabFocusReason);
    QTEST(KeyOutcome(In<QWidget>(qPrintable(control)), key), "outcome");
  }

  // "Вычислить" pressed with Enter left itself the default button of the
  // hidden dialog, and Enter in the next opening calculated.
  void enterMeansOkInEveryOpening() {
    f->Start();
    f->AddGears({"20", "25", "30", "40", "50", "60", "127"});
    // Twice, so that the second round also shows "Вычислить" still answering to Enter in a dialog
    // that was hidden and opened again.
    for (int opening = 0; opening < 2; ++opening) {
      f->Action("miThreads")->trigger();
      QTRY_COMPARE(QApplication::activeWindow(), Dialog());
      QCOMPARE(ClickedByEnter(In<QPushButton>("ButtonCalc")), QStringLiteral("ButtonCalc"));
      // The calculation has hidden the dialog, so the next trigger is a real new opening.
      QVERIFY(!Dialog()->isVisible());
    }
    f->Action("miThreads")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    // This opening starts in the value field although the last one was left from a button, and
    // Enter there must mean OK.
    QCOMPARE(QApplication::focusWidget(), Field("EditValue"));
    QCOMPARE(ClickedByEnter(Field("EditValue")), QStringLiteral("ButtonOK"));
  }

  // An error or a long fraction in place of the ratio wraps or is cut
  // (the tooltip has it whole) instead of widening the dialog.
  void ratioTextKeepsTheWidth() {
    f->Start();
    OpenAndFill(1, "11", 1, "6", 0, "1");
    // A changed text only posts a request to lay the window out again. Without delivering it the
    // width would be read too early, and a dialog that grows would go unnoticed.
    QCoreApplication::sendPostedEvents();  // the layout's requests
    const int width = Dialog()->width();
    Field("EditValue")->setText(QStringLiteral("abc"));
    QCOMPARE(Label("LabelExact"), QStringLiteral("Число ниток на дюйм должно быть числом больше нуля."));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Dialog()->width(), width);
    // A constant of 1 and a digit 81 places after the comma cannot be reduced to a short fraction,
    // so the ratio needs more than 80 characters. The value is still "abc" at this point; the
    // ratio appears with the next line.
    Field("EditConstant")->setText(QStringLiteral("1,") + QString(80, u'0') + QStringLiteral("1"));
    Field("EditValue")->setText(QStringLiteral("11"));
    // Confirms that the text really is long before the width is compared.
    QVERIFY(Label("LabelExact").size() > 80);
    QCOMPARE(In<QLabel>("LabelExact")->toolTip(), Label("LabelExact"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Dialog()->width(), width);
  }

  // "Гитара на станке" checked against the dialog's job, lead screw and
  // gearbox as they stand and the main window's gears and settings, the
  // answer below the field; the dialog keeps its width whatever it says.
  void checksTheTrainOnTheMachine_data() {
    QTest::addColumn<QString>("train");
    QTest::addColumn<QString>("value");  // a metric pitch on a 6 mm lead screw
    QTest::addColumn<QString>("gearbox");
    QTest::addColumn<QString>("answer");
    // Blanks alone count as no train: no answer, no complaint, and the box stays hidden.
    QTest::newRow("empty") << "  "
                           << "1,75"
                           << ""
                           << "";
    // 20/80·70/60 = 7/24, and 7/24 of 6 mm is 1,75 mm, exactly the job. A+B = 100 also clears C+20
    // = 90.
    QTest::newRow("passes") << "20,80,70,60"
                            << "1,75"
                            << ""
                            << "Отношение гитары: 7/24\n"
                               "шаг 1,75 мм, 14,5142857142857 ниток на дюйм\n"
                               "отклонение 0 ppm, 0 мм на 100 мм, 0 тыс. дюйма на дюйм, 0 на фут\n"
                               "Ограничения настроек выполнены.";
    // 6,8 mm against 7 mm is -0,2/7, or -28571 ppm. Of the four gears only 60 is in the set of
    // this test, so the other three are listed, in rising order and not in the order of the train.
    QTest::newRow("breaks") << "40,60,85,50"
                            << "7"
                            << ""
                            << "Отношение гитары: 17/15\n"
                               "шаг 6,8 мм, 3,73529411764706 ниток на дюйм\n"
                               "отклонение -28571,4285714286 ppm, -2,85714285714286 мм на 100 мм, "
                               "-28,5714285714286 тыс. дюйма на дюйм, -342,857142857143 на фут\n"
                               "Нарушены ограничения настроек:\n"
                               "  K1: A+B=100 < C+K1=105\n"
                               "  gears: нет колеса 40\n"
                               "  gears: нет колеса 50\n"
                               "  gears: нет колеса 85";
    // In a train of three the middle gear cancels out: 60/80 = 3/4. With a pitch of 0 there is
    // nothing to deviate from, so that line is left out while the lead and the limits are still
    // given: 60+70 = 130 and 70+80 = 150 both exceed 120.
    QTest::newRow("idler, the job not yet a number") << "60,70,80"
                                                     << "0"
                                                     << ""
                                                     << "Отношение гитары: 3/4\n"
                                                        "шаг 4,5 мм, 5,64444444444444 ниток на дюйм\n"
                                                        "Нарушены ограничения настроек:\n"
                                                        "  SumABMax: A+I=130 > 120\n"
                                                        "  SumABMax: I+B=150 > 120";
    // Each position multiplies the lead of the train: A gives 1,75 mm, half of the wanted 3,5 mm,
    // and B gives 3,5 mm exactly. The limits concern the gears, not the positions, and so are
    // stated once.
    QTest::newRow("the dialog's gearbox") << "20,80,70,60"
                                          << "3,5"
                                          << "A=1; B=2"
                                          << "Отношение гитары: 7/24\n"
                                             "Положение A: шаг 1,75 мм, 14,5142857142857 ниток на дюйм\n"
                                             "Положение A: отклонение -500000 ppm, -50 мм на 100 мм, -500 тыс. "
                                             "дюйма на дюйм, -6000 на фут\n"
                                             "Положение B: шаг 3,5 мм, 7,25714285714286 ниток на дюйм\n"
                                             "Положение B: отклонение 0 ppm, 0 мм на 100 мм, 0 тыс. дюйма на "
                                             "дюйм, 0 на фут\n"
                                             "Ограничения настроек выполнены.";
    // Two, three, four and six gears can be read as a train, five cannot; the message quotes what
    // was typed.
    QTest::newRow("five gears") << "20,80,70,60,50"
                                << "1,75"
                                << ""
                                << "Гитара записывается зубьями через запятую: A,B, A,B,C,D или A,B,C,D,E,F "
                                   "(например: 20,80,70,60): '20,80,70,60,50'.";
    // A position without a ratio. Only the first ten characters of the gearbox message are
    // expected, so the test compares just the beginning.
    QTest::newRow("a gearbox that does not read")
        << "20,80"
        << "1,75"
        << "A" << QString::fromStdString(std::string(kGearboxFormMessage)).left(10);
  }

  void checksTheTrainOnTheMachine() {
    QFETCH(QString, train);
    QFETCH(QString, value);
    QFETCH(QString, gearbox);
    QFETCH(QString, answer);
    f->Start();
    f->AddGears({"20", "60", "70", "80"});
    OpenAndFill(0, value, 1, "6", 0, "1");
    // The gearbox is set before the width is taken, so that only the train's answer can change it.
    Field("EditGearbox")->setText(gearbox);
    QCoreApplication::sendPostedEvents();
    const int width = Dialog()->width();
    Field("EditTrain")->setText(train);
    QCoreApplication::sendPostedEvents();
    if (QTest::currentDataTag() == QByteArrayView("a gearbox that does not read"))
      QVERIFY2(Check().startsWith(answer), qPrintable(Check()));
    else QCOMPARE(Check(), answer);
    // isVisibleTo() asks whether the box itself is hidden within the dialog, whatever the state of
    // the window.
    QCOMPARE(In<QPlainTextEdit>("TextCheck")->isVisibleTo(Dialog()), !answer.isEmpty());
    QCOMPARE(Dialog()->width(), width);
    // Faults of the train are told only in the box: no message window may open while the user is
    // typing.
    QCOMPARE(f->dialogs.shown.size(), 0);
  }

  // Twelve gearbox positions scroll within the answer's box instead of
  // growing the dialog past a small screen; Tab passes through the box.
  void aLongCheckScrollsInsteadOfGrowing() {
    f->Start();
    OpenAndFill(0, "1,75", 1, "6", 0, "1");
    // The box must already be showing when the size is taken, for its first appearance may change
    // the height.
    Field("EditTrain")->setText(QStringLiteral("20,80"));
    QCoreApplication::sendPostedEvents();
    const QSize size = Dialog()->size();
    Field("EditGearbox")->setText(QStringLiteral("A=1;B=2;C=3;D=4;E=5;F=6;G=7;H=8;I=9;J=10;K=11;L=12"));
    QCoreApplication::sendPostedEvents();
    // One line for the ratio, two for each of the 12 positions and one for the limits are 26
    // lines, so 25 line breaks.
    QCOMPARE(Check().count(QLatin1Char('\n')), 25);
    QCOMPARE(Dialog()->size(), size);
    QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    Field("EditTrain")->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusAfter(Field("EditTrain"), QKeySequence(Qt::Key_Tab)), QStringLiteral("TextCheck"));
    // Tab has to lead out of the text box as well as into it, or the keyboard would be stuck
    // there.
    QCOMPARE(FocusAfter(In<QWidget>("TextCheck"), QKeySequence(Qt::Key_Tab)), QStringLiteral("ButtonOK"));
  }

  // The train stays the model's until it is changed, as the lead screw does;
  // it never stops OK, and Cancel keeps what was there.
  void theTrainOnTheMachineIsRememberedPerModel() {
    f->Start();
    f->Edit("Edit3")->setText(QStringLiteral("16К20"));
    OpenAndFill(1, "11", 1, "6", 0, "1");
    Field("EditTrain")->setText(QStringLiteral("20,80,70"));
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    QVERIFY(!Dialog()->isVisible());
    // The ratio comes from the job alone; the train beside it has no influence.
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("127/330"));
    // Another model must not inherit the train that was stored for the first one.
    f->Edit("Edit3")->setText(QStringLiteral("1К62"));
    f->Action("miThreads")->trigger();
    QCOMPARE(Field("EditTrain")->text(), QString());
    QTest::mouseClick(In<QPushButton>("ButtonCancel"), Qt::LeftButton);

    f->Edit("Edit3")->setText(QStringLiteral("16К20"));
    f->Action("miThreads")->trigger();
    QCOMPARE(Field("EditTrain")->text(), QStringLiteral("20,80,70"));
    // The answer is there on opening, without any typing: 80 is the idler, so 20/70 = 2/7.
    QVERIFY(Check().startsWith(QStringLiteral("Отношение гитары: 2/7\n")));
    Field("EditTrain")->setText(QStringLiteral("30,50"));
    QTest::mouseClick(In<QPushButton>("ButtonCancel"), Qt::LeftButton);
    // Read from the file itself, to see what was stored and not what the dialog happens to hold.
    QCOMPARE(QSettings(fixture->ConfigPath("shesteran/shesteran.ini"), QSettings::IniFormat)
                 .value(QStringLiteral("machines/16К20/train")),
             QStringLiteral("20,80,70"));
    // Emptied, the entry goes.
    f->Action("miThreads")->trigger();
    Field("EditTrain")->clear();
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    // The key has to be gone; an empty value left under it would not pass.
    QVERIFY(!QSettings(fixture->ConfigPath("shesteran/shesteran.ini"), QSettings::IniFormat)
                 .contains(QStringLiteral("machines/16К20/train")));
  }

  void everyControlHasANameAndAnAccessKey() {
    f->Start();
    f->Action("miThreads")->trigger();
    QTRY_VERIFY(Dialog() && Dialog()->isVisible());
    // The faults are joined and compared with an empty string, so a failure prints the names of
    // the controls at fault.
    QCOMPARE(UnnamedControls(Dialog()).join("; "), QString());
    QCOMPARE(AccessKeyFaults(Dialog()).join("; "), QString());
    // Tab goes through the controls as they stand, from the top down.
    QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    // Eleven presses give twelve names, as the starting control is counted. The radio buttons make
    // one stop together, and TextCheck is not among the stops because no train has been entered.
    QCOMPARE(TabChain(In<QRadioButton>("RGKindItem0"), 11),
             QStringLiteral("RGKindItem0 EditValue SpinStarts EditLeadScrew CBLeadScrewUnit "
                            "EditConstant EditGearbox EditTrain ButtonOK ButtonCalc ButtonCard "
                            "ButtonCancel"));
  }

  void leadScrewAndConstantAreRememberedPerMachine() {
    f->Start();
    // The slash matters: QSettings uses it to separate groups, and the model's name must still
    // find its own entry when it is opened again below.
    f->Edit("Edit3")->setText(QStringLiteral("1К62 / цех 2"));
    OpenAndFill(0, "1", 1, "4", 1, "1/2");
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);
    f->Edit("Edit3")->setText(QStringLiteral("16К20"));
    // A second model with other values, to show that storing it leaves the first one's entry
    // alone.
    OpenAndFill(0, "1", 1, "12", 0, "2");
    QTest::mouseClick(In<QPushButton>("ButtonOK"), Qt::LeftButton);

    f->Edit("Edit3")->setText(QStringLiteral("1К62 / цех 2"));
    f->Action("miThreads")->trigger();
    QCOMPARE(Field("EditLeadScrew")->text(), QStringLiteral("4"));
    QCOMPARE(In<QComboBox>("CBLeadScrewUnit")->currentIndex(), 1);
    QCOMPARE(Field("EditConstant")->text(), QStringLiteral("1/2"));
    QTest::mouseClick(In<QPushButton>("ButtonCancel"), Qt::LeftButton);

    // A new dialog (a new start of the program) reads the same memory.
    ThreadDialog fresh(f->dialogs);
    // Opened directly with the model's name, without the main form, so the values can come only
    // from what was stored.
    fresh.Open(QStringLiteral("16К20"));
    QCOMPARE(fresh.TakeMachine().leadScrew.value, "12");
    QCOMPARE(fresh.TakeMachine().constant, "2");
    fresh.reject();

    // Kept in the user's configuration folder; nothing in the program's directory.
    QVERIFY(QFile::exists(fixture->ConfigPath("shesteran/shesteran.ini")));
    // The test's working directory must hold no files, so a settings file written there would be
    // caught.
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
  }

  // A remembered lead screw and constant of 10 MB (a settings file edited by
  // hand or damaged) and a paste of 10 MB show their first 255 characters,
  // and the ratio is that of what is shown.
  void longTextsAreCutTo255Characters() {
    const std::string zeros(10'000'000, '0');
    const QString model = QStringLiteral("16К20");
    // Stored before the dialog is opened, so that the opening has to cope with the oversized
    // texts.
    MachineMemory::Remember(model, {{"6," + zeros, LeadScrewUnit::Millimetres}, "1," + zeros}, f->dialogs, nullptr);
    f->Start();
    f->Edit("Edit3")->setText(model);
    f->Action("miThreads")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), Dialog());
    // "6," and 253 zeros make the 255 characters.
    QCOMPARE(Field("EditLeadScrew")->text(), QStringLiteral("6,") + QString(253, u'0'));
    QCOMPARE(Field("EditConstant")->text(), QStringLiteral("1,") + QString(253, u'0'));
    // Zeros after the comma change nothing, so the cut texts still mean 6 and 1, and the job the
    // dialog starts with gives 1/6.
    QCOMPARE(Label("LabelExact"), QStringLiteral("1/6"));
    // The cut falls among the zeros, so the pasted value remains 1,25 and the ratio 5/24.
    QCOMPARE(PasteInto(Field("EditValue"), QStringLiteral("1,25") + QString::fromStdString(zeros)).size(), 255);
    QCOMPARE(Label("LabelExact"), QStringLiteral("5/24"));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ThreadDialogTest)
#include "thread_dialog_test.moc"
