// The window "Делительная головка": opened from the menu, the written answer
// and the train's picture, refusals in the warning box, the head kept per
// machine model, the table of divisions saved as CSV and printed.

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "support/ui/accessible_names.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/program_language.h"
#include "ui/dividing_head/dividing_head_window.h"

namespace shesteran::testing {

// Drives the dividing head's window as a user would: the menu opens it, fields are filled, buttons
// clicked, and answers, pictures, warnings and files are read back. init() builds a fixture that
// owns the main form and its config, and f is a plain pointer into it, valid until cleanup(). Most
// tests begin with OpenHead(), which starts the form and types the machine model before the menu
// command; Index() then calculates and Answers() reads the list. The controls are looked up by
// object name at each call, so the helpers keep no pointer to a window that may have been
// replaced.
class DividingHeadWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  MainFixture* f = nullptr;

  // Null while the form has no such window, which is what OpenHead() checks for after the menu
  // command.
  DividingHeadWindow* Window() const { return f->form->findChild<DividingHeadWindow*>(); }
  template <typename T>
  T* In(const char* name) const {
    return Control<T>(Window(), name);
  }

  // The model is typed before the command because the head is kept per model: the window must open
  // on the head of this one.
  void OpenHead(const QString& model = QStringLiteral("УДГ-135")) {
    f->Start();
    f->Edit("Edit3")->setText(model);
    f->Action("miDividingHead")->trigger();
    QVERIFY(Window() && Window()->isVisible());
  }

  void Index(const QString& divisions) const {
    In<QLineEdit>("EditDivisions")->setText(divisions);
    QTest::mouseClick(In<QPushButton>("ButtonIndex"), Qt::LeftButton);
  }

  QStringList Answers() const {
    QStringList texts;
    const QListWidget* list = In<QListWidget>("ListAnswers");
    for (int k = 0; k < list->count(); ++k) texts << list->item(k)->text();
    return texts;
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  // The language is global and would leak into the next test, so Russian is put back here, even
  // after a failed test. The form goes first, so no open window has to follow the change.
  void cleanup() {
    fixture.reset();
    InstallLanguage(Language::Russian);
  }

  void menuItemOpensTheStandardHead() {
    OpenHead();
    QCOMPARE(f->Action("miDividingHead")->text(), QStringLiteral("&Делительная головка..."));
    const QList<QAction*> items = f->form->findChild<QMenu*>("miCalc")->actions();
    // indexOf gives -1 for an absent action, so this also proves that the command is in the menu,
    // not only that it stands below the chart.
    QVERIFY(items.indexOf(f->Action("miDividingHead")) > items.indexOf(f->Action("miChart")));
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Делительная головка"));
    QCOMPARE(In<QLineEdit>("EditRatio")->text(), QStringLiteral("40"));
    // Semicolons part the plates and commas the circles of one plate: three plates of six circles.
    // The plate numbers in the answers count from 1 in this order.
    QCOMPARE(In<QLineEdit>("EditPlates")->text(),
             QStringLiteral("15,16,17,18,19,20;21,23,27,29,31,33;37,39,41,43,47,49"));
  }

  void writesTheAnswerAndDrawsTheTrain() {
    OpenHead();
    Index(QStringLiteral("15"));
    // 40 / 15 = 2 10/15: two turns and 10 holes on circle 15. The same 2/3 of a turn is 18 holes
    // on circle 27, which is on the second plate.
    QCOMPARE(Answers().value(0), QStringLiteral("2 оборота и 10 отверстий на окружности 15, пластина 1"));
    QVERIFY(Answers().contains(QStringLiteral("2 оборота и 18 отверстий на окружности 27, пластина 2")));
    // Simple indexing needs no change gears, so there is no train to draw.
    QVERIFY(!In<TrainPicture>("PictureTrain")->Train());

    // No circle has a multiple of 127 holes, so the head is set for 120: 40 / 120 = 1/3 turn, 5
    // holes on circle 15. The gears make up the difference: 40 · (127 - 120) / 120 = 7/3 = 56/24.
    Index(QStringLiteral("127"));
    QVERIFY(In<QLabel>("LabelKind")->text().startsWith(QStringLiteral("Дифференциальное деление")));
    QVERIFY(Answers().value(0).startsWith(QStringLiteral("по числу 120: 5 отверстий на окружности 15, пластина 1")));
    QVERIFY(In<TrainPicture>("PictureTrain")->Train());
    QCOMPARE(In<TrainPicture>("PictureTrain")->Title(), QStringLiteral("Гитара головки 56/24"));
    QTest::mouseClick(In<QPushButton>("ButtonTable"), Qt::LeftButton);
    QVERIFY(KeepWholeScreenshot(*Window()));
  }

  void theWindowInEnglish() {
    // Installed before the window exists, so its texts are built in English from the start; the
    // end of the test switches the language under an open window.
    InstallLanguage(Language::English);
    OpenHead();
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Dividing head"));
    QCOMPARE(In<QPushButton>("ButtonIndex")->text(), QStringLiteral("C&alculate"));
    Index(QStringLiteral("127"));
    QVERIFY2(In<QLabel>("LabelKind")->text().startsWith(QStringLiteral("Differential indexing")),
             qPrintable(In<QLabel>("LabelKind")->text()));
    QCOMPARE(In<TrainPicture>("PictureTrain")->Title(), QStringLiteral("Head's change gears 56/24"));
    Index(QStringLiteral("0"));
    QVERIFY2(f->dialogs.shown.last().text.startsWith(QStringLiteral("The number of divisions must be")),
             qPrintable(f->dialogs.shown.last().text));
    InstallLanguage(Language::Russian);
    // The open window may take the new language only when its events are processed, so the title
    // is polled.
    QTRY_COMPARE(Window()->windowTitle(), QStringLiteral("Делительная головка"));
  }

  // The written answers take English plural forms, where a translation of
  // the Russian words could not ("21 оборот", "2 оборота").
  void answersInEnglish_data() {
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<QString>("plates");
    QTest::addColumn<bool>("noGears");
    QTest::addColumn<QString>("answer");
    QTest::newRow("turns and holes") << "15"
                                     << "" << false << "2 turns and 10 holes on the 15-hole circle, plate 1";
    // 40 / 40 is one whole turn. The answer still names a circle, with 0 holes.
    QTest::newRow("one turn") << "40"
                              << "" << false << "1 turn and 0 holes on the 15-hole circle, plate 1";
    // 40 / 600 = 1/15 of a turn, a single hole; the answer leaves out the turns when there are
    // none.
    QTest::newRow("one hole") << "600"
                              << "" << false << "1 hole on the 15-hole circle, plate 1";
    // 14/21 - 2/23 = (46 - 6) / 69 = 40/69, so the two movements together make the exact division.
    QTest::newRow("compound") << "69"
                              << "" << true
                              << "crank: 14 holes on the 21-hole circle, then the plate: 2 holes back on the "
                                 "23-hole circle, plate 2";
    QTest::newRow("differential") << "127"
                                  << "" << false
                                  << "by the number 120: 5 holes on the 15-hole circle, plate 1; gears 56/24 "
                                     "(i = 7/3), 2 idlers, the plate turns against the crank";
    // With 17 as the only circle, 40/7 has no whole number of holes, nor has 40/6. 40/5 = 8 and
    // 40/8 = 5 are whole turns, hence the neighbours 5 and 8.
    QTest::newRow("none") << "7"
                          << "17" << true << "No circle suits 7 divisions; the nearest numbers: 5 and 8.";
  }

  void answersInEnglish() {
    QFETCH(QString, divisions);
    QFETCH(QString, plates);
    QFETCH(bool, noGears);
    InstallLanguage(Language::English);
    OpenHead();
    // An empty column means that the window's own plates stay, not that the field is cleared.
    if (!plates.isEmpty()) In<QLineEdit>("EditPlates")->setText(plates);
    // Without change gears differential indexing is ruled out, which leaves the compound answer or
    // none.
    if (noGears) In<QLineEdit>("EditGears")->clear();
    Index(divisions);
    QTEST(Answers().value(0), "answer");
    // The table's headings do not depend on the row, so they are checked with the first one only.
    if (qstrcmp(QTest::currentDataTag(), "turns and holes") == 0) {
      QVERIFY(Answers().contains(QStringLiteral("2 turns and 18 holes on the 27-hole circle, plate 2")));
      QTest::mouseClick(In<QPushButton>("ButtonTable"), Qt::LeftButton);
      const QTableWidget* table = In<QTableWidget>("TableDivisions");
      QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(), QStringLiteral("Setting"));
      QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Turns"));
    }
  }

  void refusalsGoToTheWarningBox() {
    OpenHead();
    Index(QStringLiteral("0"));
    // The two semicolons leave a plate without circles. The number of divisions is then a good
    // one, so the second warning can only come from the plates.
    In<QLineEdit>("EditPlates")->setText(QStringLiteral("15,16;;17"));
    Index(QStringLiteral("15"));
    QCOMPARE(f->dialogs.Count("warning"), 2);
    QVERIFY(f->dialogs.shown[0].text.startsWith(QStringLiteral("Число делений должно быть")));
    QVERIFY(f->dialogs.shown[1].text.startsWith(QStringLiteral("Делительная пластина должна")));
    QVERIFY(Answers().isEmpty());
  }

  // Columns fit their contents until the setter sizes one; the widths chosen
  // come back in the next run's tables.
  void columnWidthsChosenComeBack() {
    OpenHead();
    QTest::mouseClick(In<QPushButton>("ButtonTable"), Qt::LeftButton);
    QHeaderView* header = In<QTableWidget>("TableDivisions")->horizontalHeader();
    const int fitted = header->sectionSize(1);
    // The width is moved off the fitted one; otherwise a table that merely fitted its columns
    // again would pass as well.
    header->resizeSection(1, fitted + 37);
    Window()->close();
    // Starts the form again within the same fixture, so the config folder and the width kept in it
    // are still there.
    OpenHead();
    QTest::mouseClick(In<QPushButton>("ButtonTable"), Qt::LeftButton);
    QCOMPARE(In<QTableWidget>("TableDivisions")->horizontalHeader()->sectionSize(1), fitted + 37);
  }

  // The head of a model comes back for that model, under the machine's group.
  void keepsTheHeadPerMachineModel() {
    OpenHead(QStringLiteral("Станок А"));
    In<QLineEdit>("EditRatio")->setText(QStringLiteral("60"));
    // An empty gear list is a choice of its own and must come back empty, not as the default set.
    In<QLineEdit>("EditGears")->setText(QString());
    In<QSpinBox>("SpinSumMax")->setValue(150);
    Index(QStringLiteral("7"));
    Window()->close();
    f->Edit("Edit3")->setText(QStringLiteral("Станок Б"));
    // Model Б has nothing kept and must show the standard 40, not the 60 just used for model А.
    f->Action("miDividingHead")->trigger();
    QCOMPARE(In<QLineEdit>("EditRatio")->text(), QStringLiteral("40"));
    // The window is still open for model Б here: the command has to bring it to the head of the
    // model now typed.
    f->Edit("Edit3")->setText(QStringLiteral("Станок А"));
    f->Action("miDividingHead")->trigger();
    QCOMPARE(In<QLineEdit>("EditRatio")->text(), QStringLiteral("60"));
    QCOMPARE(In<QLineEdit>("EditGears")->text(), QString());
    QCOMPARE(In<QSpinBox>("SpinSumMax")->value(), 150);
    Window()->close();
    // The form is destroyed before the file is read, so what it holds back until its end is
    // written as well.
    f->form.reset();
    QSettings file(fixture->ConfigPath(QStringLiteral("shesteran/shesteran.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("machines/Станок А/head/ratio")).toInt(), 60);
  }

  void tableOfDivisionsSavesAndPrints() {
    OpenHead();
    In<QSpinBox>("SpinFrom")->setValue(2);
    In<QSpinBox>("SpinTo")->setValue(400);
    QTest::mouseClick(In<QPushButton>("ButtonTable"), Qt::LeftButton);
    const QTableWidget* table = In<QTableWidget>("TableDivisions");
    // Both ends count: 2 to 400 is 399 numbers. Row r holds the number r + 2, so row 125 is 127.
    QCOMPARE(table->rowCount(), 399);
    QCOMPARE(table->item(125, 2)->text(), QStringLiteral("differential"));  // 127

    f->dialogs.nextFileNames = {QDir::current().filePath(QStringLiteral("head.csv"))};
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    QFile csv(QStringLiteral("head.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.size(), 401);  // the heading, 399 rows, nothing after the last CR LF
    QVERIFY(lines[0].startsWith("Головка,Задание,Делений,Способ"));
    QVERIFY(lines[14].contains(",15,15,simple,2,10,15,1,"));

    f->dialogs.nextPrintFile = QDir::current().filePath(QStringLiteral("head.pdf"));
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QFile pdf(QStringLiteral("head.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, which shows that the print reached the file in that
    // format.
    QVERIFY(pdf.read(5) == "%PDF-");
  }

  void helixGetsATrainFromTheCalculateCommand() {
    OpenHead();
    In<QLineEdit>("EditHelix")->setText(QStringLiteral("600"));
    QTest::mouseClick(In<QPushButton>("ButtonHelix"), Qt::LeftButton);
    QVERIFY(In<QLabel>("LabelHelix")->text().startsWith(QStringLiteral("i = 2/5; колеса ")));
    In<QLineEdit>("EditHelix")->setText(QStringLiteral("100,90°"));
    QTest::mouseClick(In<QPushButton>("ButtonHelix"), Qt::LeftButton);
    // The count covers the whole test: the second entry is refused with one warning, and the first
    // gave none.
    QCOMPARE(f->dialogs.Count("warning"), 1);
  }

  void namesAccessKeysAndEscape() {
    OpenHead();
    QTest::mouseClick(In<QPushButton>("ButtonTable"), Qt::LeftButton);  // the table with its headers
    // The faults are joined into one string, so a failure names the controls instead of giving
    // their number.
    QCOMPARE(UnnamedControls(Window()).join("; "), QString());
    QCOMPARE(AccessKeyFaults(Window()).join("; "), QString());
    QTableWidget* table = In<QTableWidget>("TableDivisions");
    QVERIFY(table->columnCount() > 0);
    for (int c = 0; c < table->columnCount(); ++c)
      QVERIFY(!table->model()->headerData(c, Qt::Horizontal).toString().isEmpty());
    // Tab and the focus work only in the active window, and activation comes with a later event.
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    // Tab goes down the left column, then through the table's side.
    QCOMPARE(TabChain(In<QComboBox>("CBPreset"), 20),
             QStringLiteral("CBPreset ButtonPreset EditRatio EditPlates EditGears CBMethod CBIdler "
                            "SpinSumMin SpinSumMax EditDivisions ButtonIndex ListAnswers "
                            "EditTableScrew EditHelix ButtonHelix SpinFrom SpinTo ButtonTable "
                            "TableDivisions ButtonCsv ButtonPrint"));
    QTest::keyClick(In<QLineEdit>("EditRatio"), Qt::Key_Escape);
    QVERIFY(!Window()->isVisible());
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::DividingHeadWindowTest)
#include "dividing_head_window_test.moc"
