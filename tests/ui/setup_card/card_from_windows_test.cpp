// The set-up card from the windows that show a job's train: the threads
// dialog (the job solved on the gearbox kept for the model), the thread chart
// and "Варианты", each printed to PDF and read back; the button stays off
// where there is no train to print.

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_window.h"
#include "ui/common/user_settings.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran::testing {
namespace {

const QString kModel = QStringLiteral("Токарный 16К20");
// On B the lathe's gears cut 1,25 mm exactly; A's odd ratio cannot be.
const QString kGearbox = QStringLiteral("A=1,0123;B=1");

QString PdfText(const QString& pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

class CardFromWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  MainFixture* f = nullptr;

  // The lathe's 25 gears, two-pair, the model named.
  void StartLathe() {
    f->Start();
    f->AddGears({"20", "20", "24", "25", "30", "32", "35", "36", "40", "44", "45", "48", "50",
                 "52", "55", "56", "60", "64", "65", "70", "72", "75", "80", "90", "127"});
    f->Find<QRadioButton>("RGMetodItem1")->click();
    f->Edit("Edit3")->setText(kModel);
  }

  // The card `button` prints, as text; empty when nothing was printed.
  QString PrintedBy(QPushButton* button) {
    const QString pdf = f->Path(QStringLiteral("card.pdf"));
    QFile::remove(pdf);
    f->dialogs.nextPrintFile = pdf;
    QTest::mouseClick(button, Qt::LeftButton);
    f->dialogs.nextPrintFile.clear();
    return QFile::exists(pdf) ? PdfText(pdf) : QString();
  }

  static void HasLines(const QString& text, const std::vector<const char*>& lines) {
    for (const char* line : lines) QVERIFY2(text.contains(QString::fromUtf8(line)), line);
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() { fixture.reset(); }

  void threadsDialogKeepsTheGearboxAndPrintsTheBestPositionsCard() {
    StartLathe();
    f->Action("miThreads")->trigger();
    auto* dialog = f->form->findChild<ThreadDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* card = Control<QPushButton>(dialog, "ButtonCard");
    auto* gearbox = Control<QLineEdit>(dialog, "EditGearbox");
    Control<QLineEdit>(dialog, "EditValue")->setText(QStringLiteral("1,25"));
    QVERIFY(card->isEnabled());

    // A gearbox that does not read keeps the card off and OK refuses it.
    gearbox->setText(QStringLiteral("A=0"));
    QVERIFY(!card->isEnabled());
    QVERIFY(card->toolTip().contains(QStringLiteral("больше нуля")));
    QTest::mouseClick(Control<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
    QCOMPARE(f->dialogs.Count(QStringLiteral("warning")), 1);
    QVERIFY(dialog->isVisible());

    gearbox->setText(kGearbox);
    HasLines(PrintedBy(card), {"Станок: Токарный 16К20", "Задание: 1,25mm", "Положение коробки передач: B",
                               "Нужное отношение: 5/24", "Шаг получится, мм: 1,25", "Заметки наладчика:"});
    QCOMPARE(f->dialogs.Count(QStringLiteral("error")), 0);

    // OK keeps the positions for the model; the next opening shows them.
    QTest::mouseClick(Control<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(UserSettings(f->dialogs, nullptr).Text(QStringLiteral("machines/") + kModel + QStringLiteral("/gearbox")),
             kGearbox);
    gearbox->clear();
    f->Action("miThreads")->trigger();
    QCOMPARE(gearbox->text(), kGearbox);
    // Emptied, the model has no gearbox any more and the card no position.
    gearbox->clear();
    QVERIFY(!PrintedBy(card).contains(QStringLiteral("Положение коробки")));
    QTest::mouseClick(Control<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
    QVERIFY(
        !UserSettings(f->dialogs, nullptr).Contains(QStringLiteral("machines/") + kModel + QStringLiteral("/gearbox")));
  }

  void chartComputesOnTheGearboxAndPrintsTheRowsCard() {
    StartLathe();
    UserSettings(f->dialogs, nullptr)
        .SetValue(QStringLiteral("machines/") + kModel + QStringLiteral("/gearbox"), kGearbox);
    f->Action("miChart")->trigger();
    auto* window = f->form->findChild<ChartWindow*>();
    QVERIFY(window && window->isVisible());
    auto* table = Control<QTableView>(window, "TableChart");
    auto* card = Control<QPushButton>(window, "ButtonCard");
    QVERIFY(!card->isEnabled());
    QVERIFY(!card->toolTip().isEmpty());
    QVERIFY(Control<QLabel>(window, "LabelMachine")->text().contains(kGearbox));

    // 1,25 mm, cut on B: the row says so and its card names it.
    const QModelIndex job = table->model()->index(12, kJobColumn);
    QCOMPARE(job.data(ChartModel::kFullTextRole).toString(), QStringLiteral("1,25 мм"));
    QCOMPARE(job.data(Qt::ToolTipRole).toString(), QStringLiteral("Положение коробки передач: B"));
    table->setCurrentIndex(job);
    QVERIFY(card->isEnabled());
    HasLines(PrintedBy(card), {"Станок: Токарный 16К20", "Задание: 1,25mm", "Положение коробки передач: B",
                               "Нужное отношение: 5/24", "1. A ", "4. D ", "Рисунок: масштаб 1:"});

    // Without a gearbox the chart is the plain one, and the card has no position.
    UserSettings(f->dialogs, nullptr).Remove(QStringLiteral("machines/") + kModel + QStringLiteral("/gearbox"));
    f->Edit("Edit3")->setText(kModel + QStringLiteral(" "));
    f->Edit("Edit3")->setText(kModel);
    QVERIFY(!Control<QLabel>(window, "LabelMachine")->text().contains(kGearbox));
    QVERIFY(table->model()->index(12, kJobColumn).data(Qt::ToolTipRole).isNull());
    table->setCurrentIndex(table->model()->index(12, kJobColumn));
    QVERIFY(!PrintedBy(card).contains(QStringLiteral("Положение коробки")));

    // A stored gearbox that does not read leaves no chart, says why and offers no card.
    UserSettings(f->dialogs, nullptr)
        .SetValue(QStringLiteral("machines/") + kModel + QStringLiteral("/gearbox"), QStringLiteral("A=1;A=2"));
    f->Edit("Edit3")->setText(kModel + QStringLiteral(" "));
    f->Edit("Edit3")->setText(kModel);
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(Control<QLabel>(window, "LabelStatus")->text().contains(QStringLiteral("названо дважды")));
    QVERIFY(!card->isEnabled());
  }

  void alternativesPrintTheSelectedRowsCard() {
    StartLathe();
    f->Type("Edit5", "5/24");
    f->Action("miAlternatives")->trigger();
    auto* window = f->form->findChild<AlternativesWindow*>();
    QVERIFY(window && window->isVisible());
    auto* table = Control<QTableView>(window, "TableTrains");
    auto* card = Control<QPushButton>(window, "ButtonCard");
    QVERIFY(table->model()->rowCount() > 1);
    table->setCurrentIndex(table->model()->index(1, 0));
    QVERIFY(card->isEnabled());
    HasLines(PrintedBy(card), {"Станок: Токарный 16К20", "Задание: 5/24", "Нужное отношение: 5/24", "1. A ", "4. D "});
    // Nothing chosen, nothing to print.
    table->setCurrentIndex({});
    QVERIFY(!card->isEnabled());
    QVERIFY(!card->toolTip().isEmpty());
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::CardFromWindowsTest)
#include "card_from_windows_test.moc"
