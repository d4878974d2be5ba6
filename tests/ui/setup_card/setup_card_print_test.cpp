// The printed set-up card: printed to PDF through the print dialog and read
// back as text; a cancelled dialog prints nothing, a failed save is reported.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ui/recording_dialogs.h"
#include "ui/setup_card/setup_card_print.h"

namespace shesteran::testing {
namespace {

// Builds one fixed card and sends it through PrintSetupCard with RecordingDialogs answering for
// the print dialog: nextPrintFile names the output, and left empty it means Cancel. The PDF is
// turned back into text by pdftotext, so the checks see what reached the page. The figures follow
// from the train: 30/60·50/65 = 5/13, and 5/13 of a 6 mm lead screw is 2,3077 mm.
SetupCard Card() {
  const JobRatio ratio = ComputeJobRatio({JobKind::InchThread, "11"}, DefaultMachine());
  const SearchResult train{30, 60, 50, 65};
  return MakeSetupCard({"Токарный 16К20", "11tpi", "IB", ratio.exactText, Method::TwoPair, train,
                        OutcomeOf(ratio, train, Method::TwoPair)});
}

// If pdftotext cannot be started the result is empty, so the searches for expected lines fail.
QString PdfText(const QString& pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput());
}

class SetupCardPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void printedToPdfAndReadBack() {
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    dialogs.nextPrintFile = dir.filePath(QStringLiteral("card.pdf"));
    PrintSetupCard(Card(), dialogs, nullptr);
    QCOMPARE(dialogs.Count(QStringLiteral("error")), 0);
    const QString text = PdfText(dialogs.nextPrintFile);
    // The 40 mm is the A-B centre distance less the radius of C, at module 2: (30+60) - 50 = 40.
    for (const char* expected :
         {"Карта наладки гитары", "Станок: Токарный 16К20", "Задание: 11tpi", "Положение коробки передач: IB",
          "Отношение гитары: 5/13", "1. A 30: на ведущий вал", "4. D 65: на ведомый вал",
          "Шаг получится, мм: 2,30769230769231", "Ниток на дюйм получится: 11,0066666666667",
          "Отклонение на фут, тысячных дюйма: -7,26832222895215", "C до вала A: 40 мм при модуле 2",
          "Рисунок: масштаб 1:", "Заметки наладчика:"})
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // The README's picture: the page as SHESTERAN_SCREENSHOT's PNG file.
    const QString shot = qEnvironmentVariable("SHESTERAN_SCREENSHOT");
    if (!shot.isEmpty()) {
      QString base = shot;
      // Four characters go whatever they are, so the variable must name a file ending in ".png".
      base.chop(4);  // pdftoppm adds ".png"
      QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                  QStringLiteral("-singlefile"), dialogs.nextPrintFile, base}),
               0);
    }
  }

  void aCancelledDialogPrintsNothingAndAFailedSaveIsReported() {
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    PrintSetupCard(Card(), dialogs, nullptr);
    QCOMPARE(dialogs.Count(QStringLiteral("print")), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // The folder "none" was never made, so the file cannot be created. The error count of 1 also
    // shows that the cancelled run reported none.
    dialogs.nextPrintFile = dir.filePath(QStringLiteral("none/card.pdf"));
    PrintSetupCard(Card(), dialogs, nullptr);
    QCOMPARE(dialogs.Count(QStringLiteral("error")), 1);
    QVERIFY(!QFile::exists(dialogs.nextPrintFile));
  }
};

}  // namespace
}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::SetupCardPrintTest)
#include "setup_card_print_test.moc"
