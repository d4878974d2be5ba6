
// The "Варианты" window: opened from the calculation menu for the main
// window's inputs, its table sorted by a column, its rows copied, and the
// main window's warning box and error report for inputs that fail.

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/program_language.h"
#include "ui/common/user_settings.h"

namespace shesteran::testing {

// Drives the window through the real main window: gears, method and ratio are entered there, the
// menu action opens the list, and the checks read labels, cells, the clipboard and the recorded
// dialogs. The small helpers look the window up afresh on each call, so they work only once the
// action has created it. A test calls Start first, then enters the inputs, then triggers the
// action. Most expected numbers come from one set of eight gears with the ratio 0,875, so a change
// to that set shifts the expectations of many tests.
class AlternativesWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;  // the picture's module is kept there
  // Points into the fixture, which owns it; usable from init until cleanup resets the fixture.
  MainFixture* f = nullptr;

  // Null until the first opening, so a test that waits for the window checks the pointer before
  // using it.
  AlternativesWindow* Window() const { return f->form->findChild<AlternativesWindow*>(); }
  QTableView* Table() const { return Window()->findChild<QTableView*>("TableTrains"); }
  // Reads the text displayed, by the row's present position: after sorting, row 0 is the top row
  // and no longer rank 1.
  QString Cell(int row, int column) const { return Table()->model()->index(row, column).data().toString(); }
  QStringList Column(int column) const {
    QStringList cells;
    for (int row = 0; row < Table()->model()->rowCount(); ++row) cells << Cell(row, column);
    return cells;
  }
  QString Label(const char* name) const { return Window()->findChild<QLabel*>(name)->text(); }

  // The eight gears of the worked example, two-pair, the ratio typed with a point.
  void EnterWorkedExample() const {
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", "0.875");
  }

  void OpenWithCtrlL() const {
    f->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    QTest::keyClick(f->form.get(), Qt::Key_L, Qt::ControlModifier);
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() {
    // The windows go first, then the language is put back. Cleanup also runs after a failed test,
    // so an English run cannot leak into the Russian expectations of the next one.
    fixture.reset();
    InstallLanguage(Language::Russian);
  }

  // The table's headers, the lines above it and the picture in English; the
  // numbers read the same.
  void theWindowInEnglish() {
    // Set before Start, so the main window is built in English from the beginning.
    InstallLanguage(Language::English);
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Alternatives"));
    QStringList headers;
    for (int c = 0; c < Table()->model()->columnCount(); ++c)
      headers << Table()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"№", "A", "B", "C", "D", "Ratio", "Exact fraction", "Error", "Deviation", "ppm"}));
    QCOMPARE(Cell(0, 6), QStringLiteral("55/63"));
    // Checks that the Russian wording is gone without fixing the English one.
    QVERIFY2(!Label("LabelRatio").contains(QStringLiteral("Передаточное")), qPrintable(Label("LabelRatio")));
    QCOMPARE(Window()->findChild<QPushButton*>("ButtonCopyPicture")->text(), QStringLiteral("&Copy the picture"));
    Table()->setCurrentIndex(Table()->model()->index(0, 0));
    const QString title = Window()->findChild<TrainPicture*>()->Title();
    QVERIFY2(title.startsWith(QStringLiteral("Train 40/56 · 55/45, module ")), qPrintable(title));
    // The window stays open during the switch: its title has to change without a new opening.
    InstallLanguage(Language::Russian);
    QTRY_COMPARE(Window()->windowTitle(), QStringLiteral("Варианты"));
  }

  void menuHoldsTheItemBetweenFileAndHelp() {
    f->Start();
    QList<QAction*> menus = f->form->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("N1"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("miCalc"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Расчет"));
    QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("N3"));
    QAction* item = f->Action("miAlternatives");
    QCOMPARE(item->text(), QStringLiteral("&Варианты..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // The item is the first entry of its menu, and the same action object that the shortcut
    // belongs to.
    QCOMPARE(menus[1]->menu()->actions().value(0), item);
  }

  void listsTheTrainsWithoutTouchingTheMainWindow() {
    TForm1& form = f->Start();
    EnterWorkedExample();
    OpenWithCtrlL();
    QTRY_VERIFY(Window() && Window()->isVisible());
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Варианты"));
    QVERIFY(!Window()->isModal());
    // The ratio was typed as 0.875; the list shows it with a comma, while the main window's field
    // must keep the point, as checked further down.
    QCOMPARE(Label("LabelRatio"), QStringLiteral("Передаточное отношение: 0,875"));
    QCOMPARE(Label("LabelMethod"), QStringLiteral("Метод: для двухпарных гитар"));
    QCOMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов (все допустимые гитары): 146, показано 50"));
    QVERIFY(Window()->findChild<QLabel*>("LabelFar")->isHidden());
    QCOMPARE(Table()->model()->rowCount(), 50);
    QStringList headers;
    for (int c = 0; c < Table()->model()->columnCount(); ++c)
      headers << Table()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"№", "A", "B", "C", "D", "Передаточное отношение", "Точная дробь", "Погрешность",
                                   "Отклонение", "ppm"}));
    QStringList first;
    for (int c = 0; c < 10; ++c) first << Cell(0, c);
    // The best train: 40/56 · 55/45 = 2200/2520 = 55/63 = 0,873016. Less 0,875 that is
    // -0,00198413, and divided by 0,875 it gives -2267,6 ppm. The error column is the same
    // difference without its sign.
    QCOMPARE(first,
             (QStringList{"1", "40", "56", "55", "45", "0,873016", "55/63", "0,00198413", "-0,00198413", "-2267,6"}));
    // The full values in the tooltips.
    QStringList full;
    for (int c = 5; c < 10; ++c) full << Table()->model()->index(0, c).data(Qt::ToolTipRole).toString();
    // The tooltips carry 15 significant digits where the cells round to six, or to one decimal for
    // ppm.
    QCOMPARE(full, (QStringList{"0,873015873015873", "55/63", "0,00198412698412698", "-0,00198412698412698",
                                "-2267,57369614512"}));
    // The main window is as it was: no result, its own caption and ratio text.
    QCOMPARE(f->Results(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    QCOMPARE(form.windowTitle(), QStringLiteral("Шестеран - [new]"));
    QCOMPARE(f->Edit("Edit5")->text(), QStringLiteral("0.875"));
    QCOMPARE(f->dialogs.shown.size(), 0);

    // SHESTERAN_SCREENSHOT=<file.png>: the picture of the window.
    QVERIFY(KeepScreenshot(*Window()));
  }

  void recalculatesForTheNumberAskedAndForNewInputs() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    auto* count = Window()->findChild<QSpinBox*>("EditCount");
    QCOMPARE(count->value(), 50);
    // Changing the number is followed by a click on the button, which is what makes the new list;
    // the total of 146 stays, only the number shown falls to 3.
    count->setValue(3);
    QTest::mouseClick(Window()->findChild<QPushButton*>("ButtonRecalc"), Qt::LeftButton);
    QCOMPARE(Column(1), (QStringList{"40", "65", "40"}));
    QCOMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов (все допустимые гитары): 146, показано 3"));

    // Reopening takes the main window's inputs as they are now.
    f->settings.SetSearchMode(1);
    f->settings.SetAccuracy("0,03");
    f->Action("miAlternatives")->trigger();
    // The two best errors are 0,00198 and 0,02865, both under 0,03; the third train is already
    // outside.
    QCOMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов с погрешностью меньше 0,03: 2, показано 2"));
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem0"), Qt::LeftButton);
    // The single-pair method needs a meshing sum. Of these gears only 24 + 56 makes 80 with two
    // different gears, which leaves two trains, one for each order.
    f->Type("Edit2", "80");
    f->Type("Edit5", "3/2");
    f->settings.SetSearchMode(0);
    f->Action("miAlternatives")->trigger();
    QCOMPARE(Label("LabelMethod"), QStringLiteral("Метод: для однопарных гитар"));
    QCOMPARE(Label("LabelRatio"), QStringLiteral("Передаточное отношение: 3/2"));
    // 40 + 40 would need two gears of 40.
    QCOMPARE(Column(3), (QStringList{"нет", "нет"}));
    // 56/24 = 7/3 misses 3/2 by 0,833 and 24/56 = 3/7 misses it by 1,071, hence this order.
    QCOMPARE(Column(6), (QStringList{"7/3", "3/7"}));
  }

  // A paste never leaves a line break or Ctrl-Z in a field, the picture's
  // module among them; Enter on a focused button clicks it.
  void keyboardAndPasting_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("outcome");  // see KeyOutcome
    QTest::newRow("paste into Показать вариантов") << "EditCount"
                                                   << "Paste"
                                                   << "3";
    QTest::newRow("paste into Модуль") << "EditModule"
                                       << "Paste"
                                       << "3";
    QTest::newRow("Enter on Пересчитать") << "ButtonRecalc"
                                          << "Enter"
                                          << "ButtonRecalc";
    QTest::newRow("Enter on Копировать рисунок") << "ButtonCopyPicture"
                                                 << "Enter"
                                                 << "ButtonCopyPicture";
    QTest::newRow("Enter on Сохранить рисунок") << "ButtonSavePicture"
                                                << "Enter"
                                                << "ButtonSavePicture";
    // Tab goes through the window as it is laid out: the top row, the table
    // and its button, then the picture's controls.
    const QStringList order = {"EditCount",  "ButtonRecalc", "TableTrains",       "ButtonToMain",
                               "ButtonCard", "EditModule",   "ButtonCopyPicture", "ButtonSavePicture"};
    // One row for each neighbouring pair: eight names give seven Tab steps. A control added to the
    // window belongs in this list at its place in the layout.
    for (int k = 0; k + 1 < order.size(); ++k)
      QTest::newRow(qPrintable("Tab from " + order[k])) << order[k] << "Tab" << order[k + 1];
    QTest::newRow("Shift+Tab from ButtonToMain") << "ButtonToMain"
                                                 << "Shift+Tab"
                                                 << "TableTrains";
  }

  void keyboardAndPasting() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    // The focus is meaningful only in the active window, so the key waits for the activation.
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    QTEST(KeyOutcome(Control<QWidget>(Window(), qPrintable(control)), key), "outcome");
  }

  void sortsByAnyColumnAsNumbers() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    // Moving the indicator sorts the view as a click on the header would; columns count from the
    // number column, so 1 is A.
    Table()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);  // A
    QStringList a = Column(1);
    QCOMPARE(a.first(), QStringLiteral("32"));
    QCOMPARE(a.last(), QStringLiteral("65"));
    for (int k = 1; k < a.size(); ++k) QVERIFY(a[k - 1].toInt() <= a[k].toInt());
    // Equal A keep the rank order.
    QStringList rank = Column(0);
    // Where A repeats, the rank must still rise from row to row: sorting may not shuffle equal
    // cells.
    for (int k = 1; k < a.size(); ++k)
      if (a[k - 1] == a[k]) QVERIFY(rank[k - 1].toInt() < rank[k].toInt());

    Table()->horizontalHeader()->setSortIndicator(8, Qt::DescendingOrder);  // deviation
    // 77/65 = 1,1846 lies furthest above 0,875 among the rows listed. Sorting by the signed
    // deviation puts it first; the trains below the ratio follow at the end.
    QCOMPARE(Cell(0, 6), QStringLiteral("77/65"));
    Table()->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    QCOMPARE(Cell(0, 0), QStringLiteral("1"));
    // Tells numbers from text: sorted as text, "10" would come right after "1" instead of tenth.
    QCOMPARE(Cell(9, 0), QStringLiteral("10"));
  }

  void copiesTheSelectedRowsWithAHeader() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    Table()->setFocus();
    Table()->selectRow(1);
    // Row 0 is added after row 1, yet the copy must list them in table order, not in the order of
    // selection.
    Table()->selectionModel()->select(Table()->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Emptied first, so that text left by an earlier copy cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    // Cells are parted by tabs and each row, the last included, ends with a line break. The
    // numbers are the full values of the tooltips, not the rounded ones of the cells.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("№\tA\tB\tC\tD\tПередаточное отношение\tТочная дробь\tПогрешность\tОтклонение\tppm\n"
                            "1\t40\t56\t55\t45\t0,873015873015873\t55/63\t0,00198412698412698\t"
                            "-0,00198412698412698\t-2267,57369614512\n"
                            "2\t65\t32\t40\t96\t0,846354166666667\t325/384\t0,0286458333333333\t"
                            "-0,0286458333333333\t-32738,0952380952\n"));
  }

  // Alt and a letter of its own for every label and button of the window.
  void accessKeysReachTheirControls() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    QStringList letters;
    for (QWidget* widget : Window()->findChildren<QWidget*>()) {
      QString text;
      if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
      // A label counts only when it has a buddy, the control its access key moves the focus to;
      // other labels need no letter.
      if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) text = label->text();
      if (text.isEmpty()) continue;
      const qsizetype amp = text.indexOf(QLatin1Char('&'));
      QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
      // Compared in upper case, since Alt works the same for both cases of a letter.
      QVERIFY2(!letters.contains(text.at(amp + 1).toUpper()), qPrintable(text));
      letters << text.at(amp + 1).toUpper();
    }
    // The exact number keeps the loop from passing because it skipped a control; a new labelled
    // field or button changes it.
    QCOMPARE(letters.size(), 9);

    struct Key {
      QChar letter;
      const char* outcome;  // the control that has the focus, or the button clicked
    };
    QStringList clicked;
    for (QPushButton* button : Window()->findChildren<QPushButton*>())
      connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });
    for (const Key& key : {Key{u'В', "EditCount"}, Key{u'М', "EditModule"}, Key{u'П', "ButtonRecalc"},
                           Key{u'К', "ButtonCopyPicture"}, Key{u'Г', "ButtonToMain"}}) {
      clicked.clear();
      // The focus returns to the table before each key, so the control reached by the previous
      // letter cannot pass for the next one.
      Table()->setFocus();
      // The key code is the capital's code point, U+0412 for В, while the text is the small
      // letter, as a keyboard sends it without Shift.
      QTest::sendKeyEvent(QTest::Press, Table(), Qt::Key(key.letter.unicode()), QString(key.letter.toLower()),
                          Qt::AltModifier);
      QTest::sendKeyEvent(QTest::Release, Table(), Qt::Key(key.letter.unicode()), QString(key.letter.toLower()),
                          Qt::AltModifier);
      // A button clicks itself a moment later, as a mouse click shows.
      if (QByteArray(key.outcome).startsWith("Button")) QTRY_COMPARE(clicked.join(','), QString::fromUtf8(key.outcome));
      else QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(key.outcome));
    }
  }

  // Enter or a double click on a row, or the button, show the row's train in
  // the main window as a calculation would, the ratio text as it checked it.
  void sendsTheTrainToTheMainWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("twoPair");
    QTest::addColumn<QStringList>("results");
    // The train of row 1: 65/32 · 40/96 = 325/384 = 0,846354, which is 0,0286458 from 0,875.
    const QStringList second = {"65", "32", "40", "96", "0,846354166666667", "0,0286458333333333"};
    QTest::newRow("button") << "button" << true << second;
    QTest::newRow("Enter") << "Enter" << true << second;
    QTest::newRow("double click") << "double click" << true << second;
    QTest::newRow("single-pair") << "button" << false
                                 << QStringList{"24", "56", "нет", "нет", "0,428571428571429", "1,07142857142857"};
  }
  void sendsTheTrainToTheMainWindow() {
    QFETCH(QString, how);
    QFETCH(bool, twoPair);
    f->Start();
    EnterWorkedExample();
    if (!twoPair) {
      QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem0"), Qt::LeftButton);
      f->Type("Edit2", "80");
      f->Type("Edit5", "3/2");
    }
    f->Action("miAlternatives")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    auto* toMain = Window()->findChild<QPushButton*>("ButtonToMain");
    QVERIFY(toMain->isEnabled());
    Table()->setFocus();
    // Row 1 and not the best train in row 0, so sending the first train regardless of the
    // selection would fail.
    Table()->setCurrentIndex(Table()->model()->index(1, 0));
    if (how == "button") QTest::mouseClick(toMain, Qt::LeftButton);
    if (how == "Enter") QTest::keyClick(Table(), Qt::Key_Return);
    if (how == "double click") {
      const QPoint at = Table()->visualRect(Table()->model()->index(1, 2)).center();
      QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(f->Results().first(), QStringLiteral("-"));  // one click only selects
      QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, at);
    }
    QTEST(f->Results(), "results");
    // Sending rewrites the ratio as the calculation does: 0.875 becomes 0,875, while a fraction
    // such as 3/2 stays as typed.
    QCOMPARE(f->Edit("Edit5")->text(), twoPair ? QStringLiteral("0,875") : QStringLiteral("3/2"));
    QCOMPARE(f->dialogs.shown.size(), 0);
    // The list stays as it was: the ratio's new text is the one it was made for.
    QCOMPARE(Table()->currentIndex().row(), 1);
    QCOMPARE(Table()->model()->rowCount(), twoPair ? 50 : 2);
  }

  // While open, the list follows the main window's ratio, method, gears and
  // settings; a failing input empties it and says why in the window.
  void followsTheMainWindow() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    // The current row serves as a mark: it would be lost if the list were made anew, so row 3
    // surviving shows that the model field triggers nothing.
    Table()->setCurrentIndex(Table()->model()->index(3, 0));
    f->Type("Edit3", "1K62");  // the model: no input of the list
    // Gives a wrongly scheduled refresh time to run; without the wait the check could pass before
    // it happened.
    QTest::qWait(10);
    QCOMPARE(Table()->currentIndex().row(), 3);

    f->Type("Edit5", "0,9");
    QTRY_COMPARE(Label("LabelRatio"), QStringLiteral("Передаточное отношение: 0,9"));
    // 448/495 = 0,90505, the closest ratio to the new 0,9.
    QCOMPARE(Cell(0, 6), QStringLiteral("448/495"));
    f->form->activateWindow();  // Enter adds a gear in the active window
    QTRY_COMPARE(QApplication::activeWindow(), f->form.get());
    f->AddGears({"72"});
    // Any change of the line will do: with the gear 72 added the total differs, and its value does
    // not matter here.
    QTRY_VERIFY(Label("LabelCount") != QStringLiteral("Найдено вариантов (все допустимые гитары): 146, показано 50"));
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem0"), Qt::LeftButton);
    // With the meshing sum still empty the message takes the place of a box, because the user is
    // typing in the main window and must not be interrupted.
    QTRY_COMPARE(Label("LabelFar"), QStringLiteral("'' is not a valid integer value."));  // no meshing sum yet
    f->Type("Edit2", "80");
    QTRY_COMPARE(Label("LabelMethod"), QStringLiteral("Метод: для однопарных гитар"));

    // The settings dialog's changes count once it closes.
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    QDialog settingsDialog(f->form.get());
    f->form->SetSettingsDialog(&settingsDialog);
    // Queued before the action is triggered, so it runs from the event loop while the dialog is
    // open, changes the settings and then closes it.
    QTimer::singleShot(0, &settingsDialog, [&] {
      f->settings.SetSearchMode(1);
      f->settings.SetAccuracy("0,01");
      settingsDialog.accept();
    });
    f->Find<QAction>("N5")->trigger();
    QTRY_COMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов с погрешностью меньше 0,01: 5, показано 5"));

    f->Type("Edit5", "1,5/2");
    QTRY_COMPARE(Table()->model()->rowCount(), 0);
    // The warning box has a carriage return between the two sentences; the label shows the same
    // text on one line with a space.
    QCOMPARE(Label("LabelFar"), QStringLiteral("Ошибка ввода! Это не число! Разделитель для обыкновенной дроби - /."));
    f->Type("Edit5", "5/");
    QTRY_COMPARE(Label("LabelFar"), QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(f->dialogs.shown.size(), 0);
    // A failed input clears the count too, so no number of the earlier list remains beside the
    // message.
    QCOMPARE(Label("LabelCount"), QString());

    // Closed, it waits for the next opening.
    Window()->close();
    // The ratio is valid again, but a closed window does not follow: the table keeps the zero rows
    // of the last failing input.
    f->Type("Edit5", "0,875");
    QTest::qWait(10);
    QCOMPARE(Table()->model()->rowCount(), 0);
  }

  // Closing the main window ends the program with this one open: its place
  // is kept all the same.
  void placeIsKeptWhenTheProgramEnds() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    const QRect left(30, 40, 1000, 500);
    Window()->setGeometry(left);
    // Waits until the window has really taken the rectangle; closing earlier could save another
    // one.
    QTRY_COMPARE(Window()->geometry(), left);
    f->form->close();
    // Read back through a settings object of its own, so the value has to have reached the stored
    // configuration.
    QCOMPARE(UserSettings(f->dialogs, nullptr).Value("windows/alternatives/geometry").toRect(), left);
  }

  void escapeCloses() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    // The table and the two number fields handle keys themselves, so each is tried with the focus
    // in it. The action opens the window again at the start of every pass.
    for (const char* control : {"TableTrains", "EditCount", "EditModule"}) {
      f->Action("miAlternatives")->trigger();
      QTRY_COMPARE(QApplication::activeWindow(), Window());
      QWidget* widget = Control<QWidget>(Window(), control);
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_Escape);
      QVERIFY2(!Window()->isVisible(), control);
    }
  }

  // Beside the count, the window says when no train comes near the ratio,
  // or when there is none at all.
  void flagsARatioNoTrainComesNear_data() {
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("accuracy");  // empty: best-result mode
    QTest::addColumn<QString>("flag");
    QTest::newRow("near") << "0,875"
                          << ""
                          << "";
    // The default limits keep every ratio at 0,04 or above.
    QTest::newRow("far below")
        << "0,01"
        << ""
        << "Ни один вариант не близок к заданному отношению: лучший отличается от него на 1131 %.";
    // The best error of this example is 0,00198, which is over 0,001, so the list is empty.
    QTest::newRow("none within") << "0,875"
                                 << "0,001"
                                 << "Нет ни одного варианта с погрешностью меньше 0,001.";
  }
  void flagsARatioNoTrainComesNear() {
    QFETCH(QString, ratio);
    QFETCH(QString, accuracy);
    QFETCH(QString, flag);
    // An empty accuracy leaves the settings alone; otherwise the search mode has to change as
    // well, since the accuracy has no effect without it.
    if (!accuracy.isEmpty()) {
      f->settings.SetSearchMode(1);
      f->settings.SetAccuracy(accuracy.toStdString());
    }
    f->Start();
    EnterWorkedExample();
    f->Type("Edit5", ratio);
    f->Action("miAlternatives")->trigger();
    auto* far = Window()->findChild<QLabel*>("LabelFar");
    // For 0,01 the lowest ratio these gears give is 24·32/(65·96) = 0,12308, or 12,308 times the
    // one asked, hence 1131 %. The method and the other inputs are those of the worked example.
    QCOMPARE(far->text().toUtf8().constData(), flag.toUtf8().constData());
    // Without a message the label is hidden, not just empty.
    QCOMPARE(far->isVisible(), !flag.isEmpty());
  }

  // What a screen reader says: every control that takes the focus has a
  // name of its own, the table its columns' headers.
  void everyControlHasItsOwnAccessibleName() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    QStringList names;
    for (QWidget* widget : Window()->findChildren<QWidget*>()) {
      // Skips what a screen reader does not stop at: widgets without focus, those that pass it on
      // to a proxy, and those hidden in the window.
      if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() || !widget->isVisibleTo(Window())) continue;
      const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
      QVERIFY2(!names.contains(name), qPrintable(name));
      names << name;
    }
    // Guards the loop above against passing with controls left out; it changes with each focusable
    // control added or removed.
    QCOMPARE(names.size(), 9);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Варианты гитар"));
    QAccessibleTableInterface* cells = table->tableInterface();
    // The interface is null for a widget that does not present itself as a table, so it is checked
    // before the columns are read.
    QVERIFY(cells);
    QCOMPARE(cells->columnCount(), 10);
    for (int c = 0; c < cells->columnCount(); ++c) QVERIFY(!cells->columnDescription(c).isEmpty());
  }

  void failingInputsGiveTheMainWindowsBoxes_data() {
    QTest::addColumn<QStringList>("gears");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // The ratio 1 is valid, so the missing gears alone cause the warning.
    QTest::newRow("no gears") << QStringList{} << "1"
                              << "warning"
                              << "Неверное количество шестерен (<1 или >1000).";
    QTest::newRow("two separators") << QStringList{"40"} << "1,5/2"
                                    << "warning"
                                    << "Ошибка ввода! Это не число!\rРазделитель для обыкновенной дроби - /.";
    // The text after the slash is empty and fails to convert to a whole number, which is reported
    // as an error and not as a warning.
    QTest::newRow("no denominator") << QStringList{"40"} << "5/"
                                    << "error"
                                    << "'' is not a valid integer value.";
  }
  void failingInputsGiveTheMainWindowsBoxes() {
    QFETCH(QStringList, gears);
    QFETCH(QString, ratio);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    f->Start();
    f->AddGears(gears);
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", ratio);
    f->Action("miAlternatives")->trigger();
    // Exactly one box: opening from the menu reports a failure once, unlike the changes followed
    // while the window is open, which are told in the window.
    QCOMPARE(f->dialogs.shown.size(), 1);
    QCOMPARE(f->dialogs.shown[0].kind, kind);
    QCOMPARE(f->dialogs.shown[0].text, text);
    if (kind == "error") QCOMPARE(f->dialogs.shown[0].title, QStringLiteral("Шестеран - [new]"));
    // The table can be read even here, as the window exists after a failed opening too, only
    // without rows or a count.
    QCOMPARE(Table()->model()->rowCount(), 0);
    QCOMPARE(Label("LabelCount"), QString());
    // A refused ratio stays as it was typed, ready to be corrected.
    QCOMPARE(f->Edit("Edit5")->text(), ratio);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::AlternativesWindowTest)
#include "alternatives_window_test.moc"
