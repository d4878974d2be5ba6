// The thread chart window: the chart of the main window's gears, series and
// tolerance, sorting, marks, recalculation when the main window changes, the
// gear to buy, CSV and printing to a PDF file.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QtTest>

#include <algorithm>

#include "core/chart/chart_table.h"
#include "core/chart/gear_suggestion.h"
#include "core/chart/machine_gear_suggestion.h"
#include "core/chart/thread_series.h"
#include "core/layouts/layout_texts.h"
#include "data/config/config_file.h"
#include "support/example_runs.h"
#include "support/failing_writes.h"
#include "support/ui/accessible_names.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_window.h"
#include "ui/common/program_language.h"
#include "ui/common/user_settings.h"
#include "ui/threads/gearbox_memory.h"
#include "ui/threads/machine_memory.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran::testing {

constexpr int kAllSeriesItem = 4;
const QStringList kLatheGears{"20", "20", "24", "25", "30", "32", "35", "36", "40", "44", "45", "48", "50",
                              "52", "55", "56", "60", "64", "65", "70", "72", "75", "80", "90", "127"};

class ChartWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  MainFixture* f = nullptr;

  ChartWindow* Window() const { return f->form->findChild<ChartWindow*>(); }
  template <typename T>
  T* In(const char* name) const {
    return Control<T>(Window(), name);
  }
  QAbstractItemModel* Table() const { return In<QTableView>("TableChart")->model(); }
  // The full text of a cell, as the tooltip, a copy and the CSV have it.
  QString Cell(int row, int column) const {
    return Table()->index(row, column).data(ChartModel::kFullTextRole).toString();
  }
  QString Shown(int row, int column) const { return Table()->index(row, column).data().toString(); }
  int Rows() const { return Table()->rowCount(); }

  static QString PdfInfo(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
  }
  static int PdfPages(const QString& info) {
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
  }

  // The lathe's 25 gears, two-pair, and the chart open.
  void OpenChart() {
    f->Start();
    f->AddGears(kLatheGears);
    f->Find<QRadioButton>("RGMetodItem1")->click();
    f->Action("miChart")->trigger();
    QVERIFY(Window() && Window()->isVisible());
  }

  // The titles of the CSV the window saves, as it shows them.
  QString CsvTitles() {
    f->dialogs.nextFileNames = {f->Path("titles.csv")};
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    return QString::fromUtf8(f->Read("titles.csv")).split(QStringLiteral("\r\n")).value(0);
  }

  QString PrintedText() {
    const QString pdf = f->Path("chart.pdf");
    f->dialogs.nextPrintFile = pdf;
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  void SetTolerance(const QString& percent) const {
    QLineEdit* edit = In<QLineEdit>("EditTolerance");
    edit->setText(percent);
    emit edit->editingFinished();
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() {
    fixture.reset();
    InstallLanguage(Language::Russian);
  }

  // Titles, jobs, marks and the machine's line in English; the CSV keeps the
  // Russian texts, as files do in either language.
  void theChartInEnglish() {
    InstallLanguage(Language::English);
    OpenChart();
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Thread chart"));
    QCOMPARE(In<QPushButton>("ButtonSuggest")->text(), QStringLiteral("Which gear to &buy"));
    QStringList titles;
    for (int column : {kJobColumn, kLeadColumn, kMm100Column, kMarkColumn, kRunnerUpColumn})
      titles << Table()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(titles, (QStringList{"Thread", "Lead, mm", "mm per 100 mm", "Mark", "Runner-up"}));
    QStringList jobs;
    for (int r = 0; r < Rows(); ++r) jobs << Shown(r, kJobColumn);
    for (const char* job : {"0,2 mm", "1,25 mm", "4 TPI", "11 TPI", "11,5 TPI", "module 1", "DP 64"})
      QVERIFY2(jobs.contains(QString::fromUtf8(job)), job);
    QCOMPARE(Cell(0, kJobColumn), QStringLiteral("0,2 mm"));
    QCOMPARE(Cell(0, kMarkColumn), QStringLiteral("out of tolerance"));
    QCOMPARE(In<QLabel>("LabelMachine")->text(), QStringLiteral("Lead screw 6 mm, constant 1, starts 1"));
    QVERIFY2(In<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Threads: 82, out of tolerance: ")),
             qPrintable(In<QLabel>("LabelStatus")->text()));
    QTest::mouseClick(In<QPushButton>("ButtonSuggest"), Qt::LeftButton);
    QVERIFY2(In<QPlainTextEdit>("TextSuggest")->toPlainText().contains(QStringLiteral(" more within the tolerance")),
             qPrintable(In<QPlainTextEdit>("TextSuggest")->toPlainText()));

    f->dialogs.nextFileNames = {f->Path("chart.csv")};
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    const QStringList lines = QString::fromUtf8(f->Read("chart.csv")).split(QStringLiteral("\r\n"));
    QVERIFY2(lines[0].contains(QStringLiteral("Станок,Резьба,Отметка,Отношение,A,B,C,D,")), qPrintable(lines[0]));
    QVERIFY(lines[1].contains(QStringLiteral("\"0,2 мм\",вне допуска")));
    InstallLanguage(Language::Russian);
    QTRY_COMPARE(Window()->windowTitle(), QStringLiteral("Таблица резьб"));
  }

  // The chart keeps the language it was made in for every row, also for the
  // rows not yet in sight when the language changed.
  void rowsOutOfSightKeepTheChartsLanguage() {
    OpenChart();
    SetTolerance(QStringLiteral("0,2"));  // a chart whose columns are not fitted again
    QTableView* table = In<QTableView>("TableChart");
    const std::vector<ChartRow>& rows = Window()->Chart()->rows;
    const int row = static_cast<int>(std::find_if(rows.rbegin(), rows.rend(),
                                                  [](const ChartRow& r) { return r.job.kind == JobKind::InchThread; })
                                         .base() -
                                     rows.begin()) -
                    1;
    const int lastInSight = table->rowAt(table->viewport()->height() - 1);
    QVERIFY(lastInSight >= 0 && lastInSight < row);
    InstallLanguage(Language::English);
    table->scrollToBottom();
    QVERIFY2(Shown(row, kJobColumn).endsWith(QStringLiteral(" на дюйм")), qPrintable(Shown(row, kJobColumn)));
    QCOMPARE(Cell(row, kLeadColumn), QString::fromStdString(ChartCells(rows[row])[kLeadColumn]));
    f->Edit("Edit3")->setText(QStringLiteral("1К62"));  // recalculated in English
    QVERIFY2(Shown(row, kJobColumn).endsWith(QStringLiteral("TPI")), qPrintable(Shown(row, kJobColumn)));
  }

  void menuItemOpensTheWholeChart() {
    OpenChart();
    QCOMPARE(f->Action("miChart")->text(), QStringLiteral("&Таблица резьб..."));
    QList<QAction*> items = f->form->findChild<QMenu*>("miCalc")->actions();
    QCOMPARE(items.indexOf(f->Action("miChart")), items.indexOf(f->Action("miThreads")) + 1);
    QCOMPARE(f->Action("miChart")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    // Every window of the menu opens by a shortcut of its own.
    QSet<QKeySequence> shortcuts;
    for (QAction* item : items) {
      if (item->isSeparator()) continue;
      QVERIFY2(!item->shortcut().isEmpty() && !shortcuts.contains(item->shortcut()), qPrintable(item->text()));
      shortcuts.insert(item->shortcut());
    }
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Таблица резьб"));
    QCOMPARE(Rows(), 82);
    QCOMPARE(Cell(0, kJobColumn), QStringLiteral("0,2 мм"));
    QCOMPARE(Cell(81, kJobColumn), QStringLiteral("DP 64"));
    QCOMPARE(In<QLabel>("LabelMachine")->text(), QStringLiteral("Ходовой винт 6 мм, постоянная 1, заходов 1"));
    // 1,25 mm: 5/24 exactly.
    QCOMPARE(Cell(12, kRatioTextColumn), QStringLiteral("5/24"));
    QCOMPARE(Cell(12, kPpmColumn), QStringLiteral("0"));
    QCOMPARE(Cell(12, kMarkColumn), QString());
    QVERIFY(In<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Резьб: 82, вне допуска: ")));
    // The runner-up from the ranked list: another exact train for 1,25 mm.
    QCOMPARE(Cell(12, kRunnerUpPpmColumn), QStringLiteral("0"));
    QVERIFY(Cell(12, kRunnerUpColumn).contains(QStringLiteral("·")));
    In<QCheckBox>("CheckRunnerUp")->setChecked(false);
    QVERIFY(In<QTableView>("TableChart")->isColumnHidden(kRunnerUpColumn));
    QCOMPARE(Cell(12, kRunnerUpColumn), QString());
    In<QCheckBox>("CheckRunnerUp")->setChecked(true);
  }

  // The chart of an example gear set opened as a user opens it: the job of a
  // worked example gets the example's train; the gear to buy is the one the
  // README gives.
  void chartOfAnExampleGearSet() {
    const ExampleRun& run = kExampleRuns[2];  // 11 TPI on the universal lathe, where 127 meshes
    QVERIFY(run.config);
    LoadConfigFile(f->settings, ExamplePath(run.config));
    f->Start();
    f->dialogs.nextFileNames = {QString::fromStdString(ExamplePath(run.file))};
    f->Action("miOpen")->trigger();
    f->Find<QRadioButton>("RGMetodItem1")->click();
    f->Action("miChart")->trigger();
    QVERIFY(Window() && Window()->isVisible());
    In<QCheckBox>("CheckRunnerUp")->setChecked(false);  // the picture shows the marks instead
    QCOMPARE(Rows(), 82);

    int row = 0;
    while (row < Rows() && Cell(row, kRatioTextColumn) != QString::fromUtf8(run.ratio)) ++row;
    QVERIFY(row < Rows());
    QCOMPARE(Cell(row, kJobColumn), QStringLiteral("11 ниток на дюйм"));
    const QStringList train{Cell(row, kAColumn), Cell(row, kBColumn),        Cell(row, kCColumn),
                            Cell(row, kDColumn), Cell(row, kObtainedColumn), Cell(row, kErrorColumn)};
    QStringList fields;
    for (const char* field : run.fields) fields << QString::fromUtf8(field);
    QCOMPARE(train, fields);
    QCOMPARE(Cell(row, kPpmColumn), QStringLiteral("0"));

    QTest::mouseClick(In<QPushButton>("ButtonSuggest"), Qt::LeftButton);
    QVERIFY(In<QPlainTextEdit>("TextSuggest")->toPlainText().startsWith(QStringLiteral("19 зуб.: в допуске еще 3")));

    // SHESTERAN_SCREENSHOT=<file.png>: the picture of the window, wide enough for the marks.
    if (!ScreenshotFile().isEmpty()) {
      QTableView* table = In<QTableView>("TableChart");
      const int columns = table->horizontalHeader()->length();
      for (int i = 0; i < 3 && table->viewport()->width() < columns; ++i) {
        Window()->resize(Window()->width() + columns - table->viewport()->width(), Window()->height());
        QTest::qWait(50);
      }
      QVERIFY(table->viewport()->width() >= columns);
      QVERIFY(KeepScreenshot(*Window()));
    }
  }

  void marksInColourAndAsTextAndSorting() {
    OpenChart();
    // 0,2 mm cannot be reached under the default limits.
    QCOMPARE(Cell(0, kMarkColumn), QStringLiteral("вне допуска"));
    QVERIFY(Table()->index(0, kJobColumn).data(Qt::BackgroundRole).value<QColor>().isValid());
    QVERIFY(!Table()->index(12, kJobColumn).data(Qt::BackgroundRole).isValid());

    In<QTableView>("TableChart")->sortByColumn(kPpmColumn, Qt::DescendingOrder);
    QCOMPARE(Cell(0, kJobColumn), QStringLiteral("0,2 мм"));  // +666 667 ppm, the largest
    double previous = 1e300;
    for (int r = 0; r < Rows(); ++r) {
      const double ppm = Table()->index(r, kPpmColumn).data(ChartModel::kSortRole).toDouble();
      QVERIFY(ppm <= previous);
      previous = ppm;
    }
    In<QTableView>("TableChart")->sortByColumn(kJobColumn, Qt::AscendingOrder);
    QCOMPARE(Cell(0, kJobColumn), QStringLiteral("0,2 мм"));
    QCOMPARE(Cell(1, kJobColumn), QStringLiteral("0,25 мм"));
  }

  void seriesAndToleranceCanBeChosen() {
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(3);
    QCOMPARE(Rows(), 13);
    QLineEdit* series = In<QLineEdit>("EditSeries");
    QCOMPARE(series->text(), QStringLiteral("4 5 6 8 10 12 16 20 24 32 40 48 64"));
    series->setText(QStringLiteral("8 10"));
    emit series->editingFinished();
    QCOMPARE(Rows(), 2);
    QCOMPARE(Cell(1, kJobColumn), QStringLiteral("DP 10"));
    // A series with a value that is no number names it below the table,
    // keeps the chart of the last good series and is not saved.
    series->setText(QStringLiteral("8 x 12"));
    emit series->editingFinished();
    QCOMPARE(Rows(), 2);
    QCOMPARE(In<QLabel>("LabelStatus")->text(),
             QStringLiteral("Ряд «питчевые червяки» не принят: значение «x» — Питч червяка (DP) должен быть "
                            "числом больше нуля. Таблица показана по прежнему ряду."));
    QCOMPARE(UserSettings(f->dialogs, nullptr).Text(QStringLiteral("chart/series3")), QStringLiteral("8 10"));
    In<QComboBox>("CBSeries")->setCurrentIndex(kAllSeriesItem);
    QCOMPARE(Rows(), 82 - 13 + 2);
    In<QComboBox>("CBSeries")->setCurrentIndex(3);
    QCOMPARE(series->text(), QStringLiteral("8 10"));
    In<QPushButton>("ButtonSeriesDefault")->click();
    QCOMPARE(Rows(), 13);

    In<QComboBox>("CBSeries")->setCurrentIndex(1);
    SetTolerance(QStringLiteral("0,0001"));
    int out = 0;
    for (int r = 0; r < Rows(); ++r) out += Cell(r, kMarkColumn) == QStringLiteral("вне допуска");
    QVERIFY(out > 20);
    SetTolerance(QStringLiteral("abc"));
    QCOMPARE(In<QLabel>("LabelStatus")->text(), QStringLiteral("Допуск должен быть числом (в процентах)."));
  }

  // Values of 10 MB in the user's settings file (edited by hand or damaged):
  // the fields and the machine line show their first 255 characters, and the
  // chart is that of what is shown.
  void longRememberedTextsAreCutTo255Characters() {
    const std::string zeros(10'000'000, '0');
    const QString model = QStringLiteral("16К20");
    MachineMemory::Remember(model, {{"6," + zeros, LeadScrewUnit::Millimetres}, "1," + zeros}, f->dialogs, nullptr);
    {
      UserSettings settings(f->dialogs, nullptr);
      settings.SetValue(QStringLiteral("chart/tolerance"), QStringLiteral("0,1") + QString::fromStdString(zeros));
      settings.SetValue(QStringLiteral("chart/series3"), QStringLiteral("8 10") + QString(10'000'000, u' '));
    }
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(3);
    f->Edit("Edit3")->setText(model);
    QCOMPARE(In<QLineEdit>("EditSeries")->text(), QStringLiteral("8 10") + QString(251, u' '));
    QCOMPARE(In<QLineEdit>("EditTolerance")->text(), QStringLiteral("0,1") + QString(252, u'0'));
    const QString cut = QString(253, u'0');
    QCOMPARE(In<QLabel>("LabelMachine")->text(),
             QStringLiteral("Ходовой винт 6,%1 мм, постоянная 1,%1, заходов 1").arg(cut));
    QCOMPARE(Rows(), 2);
    QCOMPARE(Cell(1, kRatioTextColumn),
             QString::fromStdString(ComputeJobRatio({JobKind::DiametralWorm, "10"}, DefaultMachine()).text));
  }

  // A series saved with a bad entry (by hand, or before such entries were
  // refused) stands for its default at every recalculation.
  void badSavedSeriesStandsForItsDefault() {
    UserSettings(f->dialogs, nullptr).SetValue(QStringLiteral("chart/series3"), QStringLiteral("8 x 12"));
    OpenChart();
    QCOMPARE(Rows(), 82);
    SetTolerance(QStringLiteral("0,2"));
    QCOMPARE(Rows(), 82);
    In<QComboBox>("CBSeries")->setCurrentIndex(3);
    QCOMPARE(Rows(), 13);
  }

  void followsTheMainWindow() {
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(1);  // inch
    const QString before = Cell(0, kAColumn) + Cell(0, kBColumn) + Cell(0, kCColumn) + Cell(0, kDColumn);
    // The single-pair method with a meshing sum.
    f->Find<QRadioButton>("RGMetodItem0")->click();
    f->Type("Edit2", "100");
    QCOMPARE(Cell(0, kCColumn), QStringLiteral("нет"));
    // The gear list.
    f->Find<QRadioButton>("RGMetodItem1")->click();
    QCOMPARE(Cell(0, kAColumn) + Cell(0, kBColumn) + Cell(0, kCColumn) + Cell(0, kDColumn), before);
    QTest::mouseClick(f->Button("Button3"), Qt::LeftButton);  // clear the list
    QCOMPARE(Rows(), 0);
    QCOMPARE(In<QLabel>("LabelStatus")->text(), QString::fromUtf8(kGearCountMessage));
    f->AddGears({"20", "25", "30", "40", "50", "60", "80", "127"});
    QCOMPARE(Rows(), 31);
    // The lead screw of the threads dialog.
    f->Action("miThreads")->trigger();
    ThreadDialog* dialog = f->form->findChild<ThreadDialog*>();
    dialog->findChild<QLineEdit*>("EditLeadScrew")->setText(QStringLiteral("4"));
    dialog->findChild<QComboBox*>("CBLeadScrewUnit")->setCurrentIndex(1);
    dialog->findChild<QPushButton*>("ButtonOK")->click();
    QCOMPARE(In<QLabel>("LabelMachine")->text(),
             QStringLiteral("Ходовой винт 4 нитки на дюйм, постоянная 1, заходов 1"));
    QCOMPARE(Cell(0, kRatioTextColumn), QStringLiteral("1/1"));  // 4 TPI on a 4 TPI screw
  }

  // A paste never leaves a line break or Ctrl-Z in a field; Enter on a
  // focused button clicks it, in a field only takes the field.
  void keyboardAndPasting_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("outcome");  // see KeyOutcome
    QTest::newRow("paste into Ряд") << "EditSeries"
                                    << "Paste"
                                    << "3   ";
    QTest::newRow("paste into Допуск") << "EditTolerance"
                                       << "Paste"
                                       << "3   ";
    QTest::newRow("Enter on По умолчанию") << "ButtonSeriesDefault"
                                           << "Enter"
                                           << "ButtonSeriesDefault";
    QTest::newRow("Enter on Какую шестерню купить") << "ButtonSuggest"
                                                    << "Enter"
                                                    << "ButtonSuggest";
    QTest::newRow("Enter on Сохранить CSV") << "ButtonCsv"
                                            << "Enter"
                                            << "ButtonCsv";
    QTest::newRow("Enter on Печать") << "ButtonPrint"
                                     << "Enter"
                                     << "ButtonPrint";
    QTest::newRow("Enter in Допуск") << "EditTolerance"
                                     << "Enter"
                                     << "";
  }

  void keyboardAndPasting() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(3);  // one series, which can be edited
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    QTEST(KeyOutcome(In<QWidget>(qPrintable(control)), key), "outcome");
  }

  void suggestsTheGearToBuy() {
    OpenChart();
    QTest::mouseClick(In<QPushButton>("ButtonSuggest"), Qt::LeftButton);
    const QStringList lines = In<QPlainTextEdit>("TextSuggest")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+ зуб\\.: в допуске еще \\d+")).match(lines[0]).hasMatch());
  }

  // The first train within 0,001 on the universal lathe: a larger set can
  // meet another train first, so a gear may take jobs out of the tolerance;
  // none proposed leaves fewer than the 54 of 82 within now.
  void suggestsNoGearThatLeavesFewerJobsWithin() {
    LoadConfigFile(f->settings, ExamplePath("universal-lathe.cfg"));
    f->settings.SetSearchMode(1);
    f->settings.SetAccuracy("0,001");
    f->Start();
    f->dialogs.nextFileNames = {QString::fromStdString(ExamplePath("universal-lathe.pmz"))};
    f->Action("miOpen")->trigger();
    f->Find<QRadioButton>("RGMetodItem1")->click();
    f->Action("miChart")->trigger();
    QTest::mouseClick(In<QPushButton>("ButtonSuggest"), Qt::LeftButton);
    const QStringList lines = In<QPlainTextEdit>("TextSuggest")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines[0],
             QStringLiteral("68 зуб.: в допуске еще 4 (14 ниток на дюйм, модуль 1, модуль 6, DP 48); выйдут из "
                            "допуска 2 (12 ниток на дюйм, DP 24); "
                            "в допуске будет 56 из 82; без колес: 1; наибольшее отклонение "
                            "-19607,8431372549 ppm"));
    const QRegularExpression within(QStringLiteral("; в допуске будет (\\d+) из 82"));
    for (const QString& line : lines) {
      const QRegularExpressionMatch match = within.match(line);
      QVERIFY2(match.hasMatch() && match.captured(1).toInt() >= 54, qPrintable(line));
    }
  }

  // A set of 1000 gears takes no more: the window says so rather than that
  // no gear would help.
  void aFullSetTakesNoMoreGears() {
    QStringList lines{"Полный набор", "двухпарная", "80"};
    for (int i = 0; i < 1000; ++i) lines << QStringLiteral("%1").arg(20 + i % 100, 3, 10, QLatin1Char('0'));
    f->Start();
    f->dialogs.nextFileNames = {f->WriteLines("full.pmz", lines)};
    f->Action("miOpen")->trigger();
    f->Find<QRadioButton>("RGMetodItem1")->click();
    f->Action("miChart")->trigger();
    In<QComboBox>("CBSeries")->setCurrentIndex(0);
    QTest::mouseClick(In<QPushButton>("ButtonSuggest"), Qt::LeftButton);
    QCOMPARE(In<QPlainTextEdit>("TextSuggest")->toPlainText(), QString::fromUtf8(kSetFullMessage));
  }

  void savesCsvWithTheMachineModel() {
    OpenChart();
    f->Edit("Edit3")->setText(QStringLiteral("1К62, \"цех 2\""));
    const QString file = f->Path("chart.csv");
    f->dialogs.nextFileNames = {file};
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    QCOMPARE(f->dialogs.shown.last().kind, QStringLiteral("save"));
    QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Сохранение таблицы резьб"));
    const QStringList lines = QString::fromUtf8(f->Read("chart.csv")).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 84);  // header, 82 jobs, the end of the last line
    // Marked UTF-8 for the spreadsheets of a Russian desktop, the columns
    // as the window shows them.
    QVERIFY(f->Read("chart.csv").startsWith("\xEF\xBB\xBF"));
    QVERIFY2(lines[0].startsWith(QStringLiteral("Станок,Резьба,Отметка,Отношение,A,B,C,D,")), qPrintable(lines[0]));
    QVERIFY(lines[13].startsWith(QStringLiteral("\"1К62, \"\"цех 2\"\"\",\"1,25 мм\",,5/24,")));
  }

  // Qt's printer writes its file in place and says nothing when the disk is
  // full; printing to a file saves as every other file does.
  void aPdfThatCannotBeWrittenIsReportedAndTheOldOneStays() {
    OpenChart();
    const QString pdf = f->Path("chart.pdf");
    const QByteArray old = "%PDF-1.4 the chart printed before\n%%EOF\n";
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    f->dialogs.nextPrintFile = pdf;
    {
      data_test::FailingWrites full(4096, ENOSPC);
      QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    }
    QCOMPARE(f->dialogs.shown.last().kind, QStringLiteral("error"));
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("Disk full."));
    QCOMPARE(f->Read("chart.pdf"), old);
    QCOMPARE(QDir(f->Path(".")).entryList({".~*"}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // The pages and the page chosen in the print dialog reach the file.
  void aPdfKeepsThePagesChosen() {
    OpenChart();
    const QString pdf = f->Path("chart.pdf");
    f->dialogs.nextPrintFile = pdf;
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    const QString all = PdfInfo(pdf);
    QVERIFY2(PdfPages(all) >= 3, qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(all));  // landscape, as the window sets it

    f->dialogs.nextPrintPages = QPageRanges::fromString(QStringLiteral("2-3"));
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QVERIFY2(PdfPages(PdfInfo(pdf)) == 2, qPrintable(PdfInfo(pdf)));

    f->dialogs.nextPrintPages = QPageRanges::fromString(QStringLiteral("2"));
    f->dialogs.nextPrintLayout =
        QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    const QString chosen = PdfInfo(pdf);
    QVERIFY2(PdfPages(chosen) == 1, qPrintable(chosen));
    QVERIFY2(chosen.contains(QStringLiteral("842 x 1191 pts (A3)")), qPrintable(chosen));
  }

  // What the table shows is short and plain; the full value is in the
  // tooltip and in a copy, in the order shown.
  void showsReadableNumbersAndCopiesFullOnes() {
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(2);  // modules: ratios with π, 20 digits
    QCOMPARE(Cell(2, kJobColumn), QStringLiteral("модуль 1"));
    QCOMPARE(Shown(2, kRatioTextColumn), QStringLiteral("0,523599"));
    QCOMPARE(Table()->index(2, kRatioTextColumn).data(Qt::ToolTipRole).toString(), Cell(2, kRatioTextColumn));
    for (int r = 0; r < Rows(); ++r)
      for (int column : {kObtainedColumn, kErrorColumn, kLeadColumn, kPpmColumn, kMm100Column}) {
        QVERIFY2(!Shown(r, column).contains(QLatin1Char('E')), qPrintable(Cell(r, column)));
        QVERIFY2(Shown(r, column).size() <= 12 || Cell(r, column) == Shown(r, column), qPrintable(Shown(r, column)));
      }
    QTableView* table = In<QTableView>("TableChart");
    table->selectRow(2);
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    table->setFocus();
    QApplication::clipboard()->clear();
    QTest::keySequence(table, QKeySequence::Copy);
    const QStringList copied = QApplication::clipboard()->text().trimmed().split(QLatin1Char('\t'));
    QCOMPARE(copied.value(0), QStringLiteral("модуль 1"));
    QCOMPARE(copied.value(1), Cell(2, kMarkColumn));  // the mark stands next to the job
    QCOMPARE(copied.value(2), Cell(2, kRatioTextColumn));
  }

  // The job and its mark stay at the left edge while the table scrolls
  // sideways; a mark's text has a colour of its own, so a dark desktop
  // does not write light text on the light mark.
  void jobAndMarkStayInViewAndMarksAreReadable() {
    OpenChart();
    Window()->resize(500, 500);
    QTableView* table = In<QTableView>("TableChart");
    QCOMPARE(table->horizontalHeader()->visualIndex(kMarkColumn), 1);
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    QVERIFY(table->horizontalScrollBar()->maximum() > 0);
    auto* jobs = Window()->findChild<QTableView*>("TableChartJobs");
    QVERIFY(jobs && jobs->isVisible());
    QVERIFY(!jobs->isColumnHidden(kJobColumn) && !jobs->isColumnHidden(kMarkColumn));
    QVERIFY(jobs->isColumnHidden(kAColumn));
    QCOMPARE(jobs->x(), table->verticalHeader()->width() + table->frameWidth());
    QCOMPARE(jobs->width(), table->columnWidth(kJobColumn) + table->columnWidth(kMarkColumn));
    table->verticalScrollBar()->setValue(30);
    QCOMPARE(jobs->verticalScrollBar()->value(), 30);
    QCOMPARE(Cell(0, kMarkColumn), QStringLiteral("вне допуска"));
    QCOMPARE(Table()->index(0, kJobColumn).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QVERIFY(!Table()->index(12, kJobColumn).data(Qt::ForegroundRole).isValid());
  }

  // "Второй вариант" on A5 upright, too narrow for all columns even in the
  // smallest type: every number printed whole on one line, the machine's
  // heading on every page, the rows in the order shown.
  void printsNoNumberOverTwoLines() {
    OpenChart();
    In<QCheckBox>("CheckRunnerUp")->setChecked(true);
    f->Edit("Edit3")->setText(QStringLiteral("1К62"));
    In<QTableView>("TableChart")->sortByColumn(kPpmColumn, Qt::DescendingOrder);
    const QString pdf = f->Path("chart.pdf");
    f->dialogs.nextPrintFile = pdf;
    f->dialogs.nextPrintLayout =
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15));
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString layer = QString::fromUtf8(text.readAllStandardOutput());
    const QStringList pages = layer.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    QCOMPARE(PdfPages(PdfInfo(pdf)), pages.size());
    for (const QString& page : pages) QVERIFY2(page.contains(QStringLiteral("Таблица резьб: 1К62")), qPrintable(page));
    int previous = -1;
    for (int r = 0; r < Rows(); ++r) {
      const QString line = QStringLiteral("%1 ").arg(Shown(r, kJobColumn));
      for (int column : {kLeadColumn, kPpmColumn, kMm100Column, kRunnerUpColumn, kRunnerUpPpmColumn})
        if (!Shown(r, column).isEmpty()) QVERIFY2(layer.contains(Shown(r, column)), qPrintable(Shown(r, column)));
      const int at = layer.indexOf(QRegularExpression(
          QStringLiteral("(^|\\s)") + QRegularExpression::escape(Shown(r, kJobColumn)) + QStringLiteral("\\s")));
      QVERIFY2(at > previous, qPrintable(line));
      previous = at;
    }
  }

  void emptyChartSaysWhyThereIsNothingToSaveOrPrint() {
    OpenChart();
    QTest::mouseClick(f->Button("Button3"), Qt::LeftButton);  // no gears: no chart
    QCOMPARE(Rows(), 0);
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    QCOMPARE(f->dialogs.shown.last().kind, QStringLiteral("warning"));
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("Таблица резьб не составлена: ") +
                                               QString::fromUtf8(kGearCountMessage) +
                                               QStringLiteral(" Сохранять нечего."));
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QVERIFY(f->dialogs.shown.last().text.endsWith(QStringLiteral(" Печатать нечего.")));
    QCOMPARE(f->dialogs.Count("save") + f->dialogs.Count("print"), 0);
  }

  // The filter chosen decides the separator and gives a name typed without
  // one its suffix; the dialog proposes the machine's name in the folder
  // last used for a chart.
  void csvFilterDecidesTheSeparatorAndTheSuffix() {
    OpenChart();
    f->Edit("Edit3")->setText(QStringLiteral("1К62/цех 2"));
    QTemporaryDir folder;
    f->dialogs.nextFileNames = {folder.filePath("для Excel")};
    f->dialogs.nextFilters = {"Таблица CSV через точку с запятой"};
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    QCOMPARE(f->dialogs.saveStarts.last(), QDir::current().filePath("1К62_цех 2 таблица резьб.csv"));
    QFile file(folder.filePath("для Excel.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    QVERIFY2(csv.startsWith(QStringLiteral("Станок;Резьба;Отметка;Отношение;A;B;C;D;")), qPrintable(csv.left(80)));
    QVERIFY(csv.contains(QStringLiteral("\r\n1К62/цех 2;0,2 мм;вне допуска;")));
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);  // cancelled
    QCOMPARE(f->dialogs.saveStarts.last(), QDir(folder.path()).filePath("1К62_цех 2 таблица резьб.csv"));
  }

  // The place and the column widths the window was left at come back in the
  // next run, also when the program ends with the window open.
  void placeAndColumnsOutlastTheRun() {
    OpenChart();
    Window()->setGeometry(40, 50, 700, 500);
    In<QTableView>("TableChart")->horizontalHeader()->resizeSection(kPpmColumn, 170);
    f->form->close();
    fixture->main = std::make_unique<MainFixture>();
    f = fixture->main.get();
    OpenChart();
    QCOMPARE(Window()->geometry(), QRect(40, 50, 700, 500));
    QCOMPARE(In<QTableView>("TableChart")->columnWidth(kPpmColumn), 170);
  }

  // Every control reads out under a name of its own; every label and button
  // has an access key; Escape closes the window.
  void namesAccessKeysAndEscape() {
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(3);  // the series field and its button enabled
    QCOMPARE(UnnamedControls(Window()).join("; "), QString());
    QCOMPARE(AccessKeyFaults(Window()).join("; "), QString());
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    // Tab goes through the controls as they stand, left to right, then down.
    QCOMPARE(TabChain(In<QComboBox>("CBSeries"), 10),
             QStringLiteral("CBSeries EditSeries ButtonSeriesDefault EditTolerance CheckRunnerUp "
                            "ComboLayout TableChart ButtonSuggest TextSuggest ButtonCsv ButtonPrint"));
    QTest::keyClick(In<QTableView>("TableChart"), Qt::Key_Escape);
    QVERIFY(!Window()->isVisible());
  }

  // Each layout of the box: every row is its job solved alone by the
  // layout's search, the table, CSV and print carry the gears the layout
  // mounts, and the choice is remembered; the main window's method gives
  // back the chart of the two methods.
  void aLayoutChartHasTheLayoutsTrains_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QString>("method");
    QTest::newRow("idler") << 1 << "idler"
                           << "Станок,Резьба,Отметка,Отношение,A,B,Паразитное,Получено,"
                           << "Расчет: гитара через паразитное колесо";
    QTest::newRow("three") << 2 << "three"
                           << "Станок,Резьба,Отметка,Отношение,A,B,C,D,E,F,Получено,"
                           << "Расчет: трехпарная гитара";
    QTest::newRow("any") << 3 << "any"
                         << "Станок,Резьба,Отметка,Отношение,A,B,C,D,E,F,Паразитное,Получено,"
                         << "Расчет: любая схема гитары";
  }

  void aLayoutChartHasTheLayoutsTrains() {
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, titles);
    QFETCH(QString, method);
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(1);  // inch
    In<QComboBox>("ComboLayout")->setCurrentIndex(item);
    QTRY_VERIFY(!Window()->Computing());
    QCOMPARE(UserSettings(f->dialogs, nullptr).Text(QStringLiteral("calc/layout")), name);
    const LayoutChoice choice = *LayoutChoiceNamed(name.toStdString());
    QCOMPARE(Rows(), 31);
    CalcRequest request;
    for (const QString& gear : kLatheGears) request.gears.push_back(gear.rightJustified(3, u'0').toStdString());
    request.method = Method::TwoPair;
    request.settings = f->settings;
    for (int r = 0; r < Rows(); ++r) {
      const ChartRow& row = Window()->Chart()->rows[static_cast<std::size_t>(r)];
      request.ratioText = row.ratio.text;
      SilentSink sink;
      LayoutCache cache;
      const LayoutTrain t = SearchLayout({CheckCalcRequest(request).checked, choice, ""}, sink, cache).train;
      QVERIFY(t.Found());
      const QString where = Cell(r, kJobColumn);
      QCOMPARE(Cell(r, kAColumn), QString::number(t.a));
      QCOMPARE(Cell(r, kBColumn), QString::number(t.b));
      QCOMPARE(Cell(r, kIdlerColumn), t.layout == Layout::Idler ? QString::number(t.idler) : QStringLiteral("нет"));
      QCOMPARE(Cell(r, kFColumn), t.layout == Layout::Three ? QString::number(t.f) : QStringLiteral("нет"));
      QCOMPARE(Cell(r, kPpmColumn), QString::fromStdString(OutcomeTexts(LayoutJobOutcome(row.ratio, t)).ppm));
      QVERIFY2(!Cell(r, kRunnerUpColumn).isEmpty(), qPrintable(where));
    }
    // The set-up card of the last row mounts its layout's gears.
    auto* card = In<QPushButton>("ButtonCard");
    In<QTableView>("TableChart")->setCurrentIndex(Table()->index(Rows() - 1, kJobColumn));
    QVERIFY(card->isEnabled());
    const QString pdf = f->Path("card.pdf");
    f->dialogs.nextPrintFile = pdf;
    QTest::mouseClick(card, Qt::LeftButton);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    const LayoutTrain& last = *Window()->Chart()->rows.back().layoutTrain;
    const QString gear = last.layout == Layout::Idler   ? QStringLiteral("2. I %1").arg(last.idler)
                         : last.layout == Layout::Three ? QStringLiteral("5. E %1").arg(last.e)
                                                        : QStringLiteral("1. A %1").arg(last.a);
    QVERIFY2(printed.contains(gear), qPrintable(gear + "\n" + printed));
    QVERIFY2(CsvTitles().startsWith(titles), qPrintable(CsvTitles()));
    const QString chart = PrintedText();
    QVERIFY2(chart.contains(method), qPrintable(chart.left(400)));
    QVERIFY(!In<QPushButton>("ButtonSuggest")->isEnabled());
    QVERIFY(!In<QPushButton>("ButtonSuggest")->toolTip().isEmpty());

    In<QComboBox>("ComboLayout")->setCurrentIndex(0);
    QVERIFY(!Window()->Computing());
    QVERIFY2(CsvTitles().startsWith(QStringLiteral("Станок,Резьба,Отметка,Отношение,A,B,C,D,Получено,")),
             qPrintable(CsvTitles()));
    QVERIFY(In<QPushButton>("ButtonSuggest")->isEnabled());
    QVERIFY(UserSettings(f->dialogs, nullptr).Text(QStringLiteral("calc/layout")).isEmpty());
  }

  // A chart of a layout is computed while the window goes on: the bar below
  // the table counts the jobs as they are solved, then the chart comes.
  void aLayoutChartShowsItsProgress() {
    OpenChart();
    In<QComboBox>("CBSeries")->setCurrentIndex(3);  // 13 jobs
    QList<int> shown;
    auto* progress = In<QProgressBar>("ProgressChart");
    connect(progress, &QProgressBar::valueChanged, this, [&](int value) { shown << value; });
    In<QComboBox>("ComboLayout")->setCurrentIndex(2);
    QVERIFY(Window()->Computing());
    QVERIFY(progress->isVisible() && In<QPushButton>("ButtonCancel")->isVisible());
    QCOMPARE(In<QLabel>("LabelStatus")->text(), QStringLiteral("Идет расчет таблицы резьб. Ждите."));
    QCOMPARE(Rows(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Window()->Computing(), 60000);
    QCOMPARE(shown.last(), 13);
    QCOMPARE(progress->maximum(), 13);
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QVERIFY(!progress->isVisible() && !In<QPushButton>("ButtonCancel")->isVisible());
    QCOMPARE(Rows(), 13);
    QVERIFY(In<QLabel>("LabelStatus")->text().startsWith(QStringLiteral("Резьб: 13,")));
  }

  // Three pairs on 90 gears take a while: a cancel, or closing the window,
  // leaves no chart and says why, and what the stopped chart still sends
  // changes nothing.
  void aLayoutChartCanBeCancelled() {
    f->Start();
    QStringList gears;
    for (int t = 20; t < 110; ++t) gears << QString::number(t);
    f->AddGears(gears);
    f->Find<QRadioButton>("RGMetodItem1")->click();
    f->Action("miChart")->trigger();
    QTRY_COMPARE(Rows(), 82);
    In<QComboBox>("ComboLayout")->setCurrentIndex(2);
    QVERIFY(Window()->Computing());
    QTest::mouseClick(In<QPushButton>("ButtonCancel"), Qt::LeftButton);
    QVERIFY(!Window()->Computing());
    QCOMPARE(In<QLabel>("LabelStatus")->text(), QStringLiteral("Расчет таблицы прерван: таблица не составлена."));
    QVERIFY(!In<QProgressBar>("ProgressChart")->isVisible() && !In<QPushButton>("ButtonCancel")->isVisible());
    QTest::qWait(100);
    QCOMPARE(Rows(), 0);
    QTest::mouseClick(In<QPushButton>("ButtonCsv"), Qt::LeftButton);
    QCOMPARE(f->dialogs.shown.last().text,
             QStringLiteral("Таблица резьб не составлена: Расчет таблицы прерван: таблица "
                            "не составлена. Сохранять нечего."));
    // A change of the main window starts the chart anew; closing stops it.
    f->Edit("Edit3")->setText(QStringLiteral("16К20"));
    QVERIFY(Window()->Computing());
    Window()->close();
    QVERIFY(!Window()->Computing());
    QCOMPARE(Rows(), 0);
    f->Action("miChart")->trigger();
    QVERIFY(Window()->Computing());  // the next opening computes it anew
  }

  // On a gearbox each row names its position in a column after the mark,
  // in the table, the CSV and the print, for the two methods and a layout;
  // without a gearbox the column is gone.
  void theGearboxPositionIsAColumn() {
    const QString model = QStringLiteral("16К20");
    RememberGearboxText(model, QStringLiteral("M=1;I=127/120"), f->dialogs, nullptr);
    OpenChart();
    f->Edit("Edit3")->setText(model);
    In<QComboBox>("CBSeries")->setCurrentIndex(1);  // inch
    QTableView* table = In<QTableView>("TableChart");
    QVERIFY(!table->isColumnHidden(kPositionColumn));
    QCOMPARE(table->horizontalHeader()->visualIndex(kPositionColumn), 2);
    QCOMPARE(Table()->headerData(kPositionColumn, Qt::Horizontal).toString(), QStringLiteral("Положение"));
    int onI = 0;
    for (int r = 0; r < Rows(); ++r) {
      QVERIFY(Cell(r, kPositionColumn) == QStringLiteral("M") || Cell(r, kPositionColumn) == QStringLiteral("I"));
      onI += Cell(r, kPositionColumn) == QStringLiteral("I");
    }
    QVERIFY(onI > 0 && onI < Rows());
    QVERIFY2(CsvTitles().startsWith(QStringLiteral("Станок,Резьба,Отметка,Положение,Отношение,")),
             qPrintable(CsvTitles()));
    QVERIFY(PrintedText().contains(QStringLiteral("Положение")));
    // The gear to buy weighs every job on the position it then cuts best.
    QTest::mouseClick(In<QPushButton>("ButtonSuggest"), Qt::LeftButton);
    MachineSuggestionSetup machine{{}, std::nullopt, "", ParseGearbox("M=1;I=127/120")};
    for (const QString& gear : kLatheGears)
      machine.chart.calc.gears.push_back(gear.rightJustified(3, u'0').toStdString());
    machine.chart.calc.method = Method::TwoPair;
    machine.chart.calc.settings = f->settings;
    machine.chart.machine = DefaultMachine();
    const GearAdvice advice =
        SuggestGearsOnMachine(SeriesJobs(JobKind::InchThread, DefaultSeriesText(JobKind::InchThread), "1"), machine);
    QVERIFY(!advice.best.empty());
    QVERIFY2(
        In<QPlainTextEdit>("TextSuggest")
            ->toPlainText()
            .startsWith(
                QStringLiteral("%1 зуб.: в допуске еще %2").arg(advice.best[0].tooth).arg(advice.best[0].fixed.size())),
        qPrintable(In<QPlainTextEdit>("TextSuggest")->toPlainText()));

    In<QComboBox>("ComboLayout")->setCurrentIndex(2);
    QTRY_VERIFY(!Window()->Computing());
    QCOMPARE(Rows(), 31);
    QVERIFY(!table->isColumnHidden(kPositionColumn) && !table->isColumnHidden(kEColumn));
    for (int r = 0; r < Rows(); ++r) QVERIFY(!Cell(r, kPositionColumn).isEmpty());
    QVERIFY(CsvTitles().startsWith(QStringLiteral("Станок,Резьба,Отметка,Положение,Отношение,A,B,C,D,E,F,")));

    RememberGearboxText(model, QString(), f->dialogs, nullptr);
    In<QComboBox>("ComboLayout")->setCurrentIndex(0);
    QVERIFY(table->isColumnHidden(kPositionColumn));
    QVERIFY(!CsvTitles().contains(QStringLiteral("Положение")));
  }

  void printsToAPdfFile() {
    OpenChart();
    f->Edit("Edit3")->setText(QStringLiteral("Токарный 1К62"));
    f->Edit("Edit4")->setText(QStringLiteral("двухпарная"));
    const QString pdf = f->Path("chart.pdf");
    f->dialogs.nextPrintFile = pdf;
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QVERIFY(QFile::exists(pdf));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+[1-9]")).match(pages).hasMatch(), qPrintable(pages));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString layer = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(layer.contains(QStringLiteral("Токарный 1К62")), qPrintable(layer.left(300)));
    QVERIFY(layer.contains(QStringLiteral("Ходовой винт 6 мм")));
    QVERIFY(layer.contains(QStringLiteral("вне допуска")));

    // Cancelling the print dialog prints nothing.
    QFile::remove(pdf);
    f->dialogs.nextPrintFile.clear();
    QTest::mouseClick(In<QPushButton>("ButtonPrint"), Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ChartWindowTest)
#include "chart_window_test.moc"
