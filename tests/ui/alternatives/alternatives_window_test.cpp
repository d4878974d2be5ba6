
// The "Варианты" window: opened from the calculation menu for the main
// window's inputs, its table sorted by a column, its rows copied, and the
// main window's warning box and error report for inputs that fail.

#include <QClipboard>
#include <QHeaderView>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/alternatives_window.h"

namespace shesteran::testing {

class AlternativesWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;  // the picture's module is kept there
  MainFixture* f = nullptr;

  AlternativesWindow* Window() const { return f->form->findChild<AlternativesWindow*>(); }
  QTableView* Table() const { return Window()->findChild<QTableView*>("TableTrains"); }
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
  void cleanup() { fixture.reset(); }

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
    QCOMPARE(menus[1]->menu()->actions().value(0), item);
  }

  void listsTheTrainsWithoutTouchingTheMainWindow() {
    TForm1& form = f->Start();
    EnterWorkedExample();
    OpenWithCtrlL();
    QTRY_VERIFY(Window() && Window()->isVisible());
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Варианты"));
    QVERIFY(!Window()->isModal());
    QCOMPARE(Label("LabelRatio"), QStringLiteral("Передаточное отношение: 0,875"));
    QCOMPARE(Label("LabelMethod"), QStringLiteral("Метод: для двухпарных гитар"));
    QCOMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов: 146, показано 50"));
    QCOMPARE(Table()->model()->rowCount(), 50);
    QStringList headers;
    for (int c = 0; c < Table()->model()->columnCount(); ++c)
      headers << Table()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"№", "A", "B", "C", "D", "Передаточное отношение", "Точная дробь", "Погрешность",
                                   "Отклонение", "ppm"}));
    QStringList first;
    for (int c = 0; c < 10; ++c) first << Cell(0, c);
    QCOMPARE(first, (QStringList{"1", "40", "56", "55", "45", "0,873015873015873", "55/63", "0,00198412698412698",
                                 "-0,00198412698412698", "-2267,57369614512"}));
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
    count->setValue(3);
    QTest::mouseClick(Window()->findChild<QPushButton*>("ButtonRecalc"), Qt::LeftButton);
    QCOMPARE(Column(1), (QStringList{"40", "65", "40"}));
    QCOMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов: 146, показано 3"));

    // Reopening takes the main window's inputs as they are now.
    f->settings.SetSearchMode(1);
    f->settings.SetAccuracy("0,03");
    f->Action("miAlternatives")->trigger();
    QCOMPARE(Label("LabelCount"), QStringLiteral("Найдено вариантов: 2, показано 2"));
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem0"), Qt::LeftButton);
    f->Type("Edit2", "80");
    f->Type("Edit5", "3/2");
    f->settings.SetSearchMode(0);
    f->Action("miAlternatives")->trigger();
    QCOMPARE(Label("LabelMethod"), QStringLiteral("Метод: для однопарных гитар"));
    QCOMPARE(Label("LabelRatio"), QStringLiteral("Передаточное отношение: 3/2"));
    // 40 + 40 would need two gears of 40.
    QCOMPARE(Column(3), (QStringList{"нет", "нет"}));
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
  }

  void keyboardAndPasting() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    QTEST(KeyOutcome(Control<QWidget>(Window(), qPrintable(control)), key), "outcome");
  }

  void sortsByAnyColumnAsNumbers() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    Table()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);  // A
    QStringList a = Column(1);
    QCOMPARE(a.first(), QStringLiteral("32"));
    QCOMPARE(a.last(), QStringLiteral("65"));
    for (int k = 1; k < a.size(); ++k) QVERIFY(a[k - 1].toInt() <= a[k].toInt());
    // Equal A keep the rank order.
    QStringList rank = Column(0);
    for (int k = 1; k < a.size(); ++k)
      if (a[k - 1] == a[k]) QVERIFY(rank[k - 1].toInt() < rank[k].toInt());

    Table()->horizontalHeader()->setSortIndicator(8, Qt::DescendingOrder);  // deviation
    QCOMPARE(Cell(0, 6), QStringLiteral("77/65"));
    Table()->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    QCOMPARE(Cell(0, 0), QStringLiteral("1"));
    QCOMPARE(Cell(9, 0), QStringLiteral("10"));
  }

  void copiesTheSelectedRowsWithAHeader() {
    f->Start();
    EnterWorkedExample();
    f->Action("miAlternatives")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    Table()->setFocus();
    Table()->selectRow(1);
    Table()->selectionModel()->select(Table()->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QApplication::clipboard()->clear();
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("№\tA\tB\tC\tD\tПередаточное отношение\tТочная дробь\tПогрешность\tОтклонение\tppm\n"
                            "1\t40\t56\t55\t45\t0,873015873015873\t55/63\t0,00198412698412698\t"
                            "-0,00198412698412698\t-2267,57369614512\n"
                            "2\t65\t32\t40\t96\t0,846354166666667\t325/384\t0,0286458333333333\t"
                            "-0,0286458333333333\t-32738,0952380952\n"));
  }

  void failingInputsGiveTheMainWindowsBoxes_data() {
    QTest::addColumn<QStringList>("gears");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("no gears") << QStringList{} << "1"
                              << "warning"
                              << "Неверное количество шестерен (<1 или >1000).";
    QTest::newRow("two separators") << QStringList{"40"} << "1,5/2"
                                    << "warning"
                                    << "Ошибка ввода! Это не число!\rРазделитель для обыкновенной дроби - /.";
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
    QCOMPARE(f->dialogs.shown.size(), 1);
    QCOMPARE(f->dialogs.shown[0].kind, kind);
    QCOMPARE(f->dialogs.shown[0].text, text);
    if (kind == "error") QCOMPARE(f->dialogs.shown[0].title, QStringLiteral("Шестеран - [new]"));
    QCOMPARE(Table()->model()->rowCount(), 0);
    QCOMPARE(Label("LabelCount"), QString());
    QCOMPARE(f->Edit("Edit5")->text(), ratio);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::AlternativesWindowTest)
#include "alternatives_window_test.moc"
