// The save dialogs of the added windows: the chosen filter's suffix, the
// proposed name, and the last folder of each kind of file.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ui/recording_dialogs.h"
#include "ui/common/save_choice.h"
#include "ui/common/user_settings.h"

namespace shesteran::testing {

// Checks how a save dialog's answer becomes a file name and where the next dialog starts.
// WithFilterSuffix and ProposedFileName are tried alone on tables of cases, then AskSaveFile runs
// through a series of saves and cancels answered by RecordingDialogs. That series depends on its
// order, since each step relies on the folders remembered by the earlier ones. In the filter list
// labels and patterns alternate between bars, and PNG stands first, which gives the proposed names
// their .png.
const QString kPictures = QStringLiteral("Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg");

class SaveChoiceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> config;

 private slots:
  // A new configuration folder for each test, so no folder remembered by an earlier test can
  // decide where a dialog starts.
  void init() {
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
  }

  // The suffix is that of the filter's first pattern, so (*.csv *.txt) gives .csv, and it is added
  // only where the file name has none. A typed .png stays under the SVG filter, while the dot of
  // the folder v1.2 does not count as a suffix. The pattern * has none to give.
  void suffixComesFromTheChosenFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("none typed") << "/t/гитара"
                                << "Рисунок SVG (*.svg)"
                                << "/t/гитара.svg";
    QTest::newRow("its own") << "/t/гитара.svg"
                             << "Рисунок SVG (*.svg)"
                             << "/t/гитара.svg";
    QTest::newRow("another kept") << "/t/гитара.png"
                                  << "Рисунок SVG (*.svg)"
                                  << "/t/гитара.png";
    QTest::newRow("dot in the folder") << "/t/v1.2/гитара"
                                       << "Таблицы CSV (*.csv *.txt)"
                                       << "/t/v1.2/гитара.csv";
    QTest::newRow("pattern alone") << "/t/a"
                                   << "*.csv"
                                   << "/t/a.csv";
    QTest::newRow("any file") << "/t/a"
                              << "Все файлы (*)"
                              << "/t/a";
  }
  void suffixComesFromTheChosenFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QCOMPARE(WithFilterSuffix(typed, filter), saved);
  }

  void proposedNameHoldsOnlyWhatFileNamesTake_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("name");
    QTest::newRow("model and job") << QStringList{"16К20", "1,25мм"} << "16К20 1,25мм";
    // One underscore for each forbidden character: the six after "c" give six underscores, not one
    // for the run.
    QTest::newRow("forbidden characters") << QStringList{"ИЖ 250/1", "a:b*c?\"<>|\\"} << "ИЖ 250_1 a_b_c______";
    QTest::newRow("blank model") << QStringList{"  ", "40-60"} << "40-60";
    QTest::newRow("leading and trailing dots") << QStringList{"..станок.", ""} << "станок";
    // The carriage return and line feed together become a single space.
    QTest::newRow("line breaks") << QStringList{"ТВ\r\n4", "x"} << "ТВ 4 x";
    // Dots are stripped before the test for emptiness, so "..." also ends in the fallback name.
    QTest::newRow("nothing left") << QStringList{"", "..."} << "таблица";
    // Cut to 100 characters. In UTF-8 this letter takes two bytes, so the name is 200 bytes,
    // within the 255 that common Linux file systems allow.
    QTest::newRow("too long") << QStringList{QString(300, QChar(0x0416))} << QString(100, QChar(0x0416));
  }
  void proposedNameHoldsOnlyWhatFileNamesTake() {
    QFETCH(QStringList, parts);
    QFETCH(QString, name);
    QCOMPARE(ProposedFileName(parts, "таблица"), name);
  }

  // Each kind of file starts where the last of its kind went; a cancel and
  // a folder that is gone change nothing of that.
  void startsInTheLastFolderOfItsKind() {
    QTemporaryDir work, pictures, tables;
    // The current folder is where a dialog starts while its kind has no remembered folder. This
    // sets it for the whole process.
    QDir::setCurrent(work.path());
    RecordingDialogs dialogs;
    const auto ask = [&dialogs](const QString& kind, const QString& filter) {
      return AskSaveFile(dialogs, nullptr, kind, "Сохранение", filter, "16К20 m1");
    };
    dialogs.nextFileNames = {pictures.filePath("гитара")};
    dialogs.nextFilters = {"Рисунок SVG"};
    const ChosenFile picture = ask("picture", kPictures);
    QCOMPARE(picture.fileName, pictures.filePath("гитара.svg"));
    QCOMPARE(picture.filter, "Рисунок SVG (*.svg)");
    // The start was proposed before the user chose SVG, so it has the suffix of the first filter.
    QCOMPARE(dialogs.saveStarts.last(), QDir(work.path()).filePath("16К20 m1.png"));

    dialogs.nextFileNames = {tables.filePath("t")};
    QCOMPARE(ask("chart", "Таблицы CSV (*.csv)|*.csv").fileName, tables.filePath("t.csv"));
    // The one queued file name is used up, so this dialog and those after it are cancelled.
    QCOMPARE(ask("picture", kPictures).fileName, QString());  // cancelled
    // The save of the chart in between has not moved the pictures' folder. The SVG chosen earlier
    // is not remembered either: the proposal is .png again.
    QCOMPARE(dialogs.saveStarts.last(), pictures.filePath("16К20 m1.png"));
    QCOMPARE(ask("chart", "Таблицы CSV (*.csv)|*.csv").fileName, QString());
    QCOMPARE(dialogs.saveStarts.last(), tables.filePath("16К20 m1.csv"));

    const QString gone = pictures.path();
    pictures.remove();
    QVERIFY(!QFileInfo(gone).exists());
    // Cancelled too; only its starting folder matters. With the remembered one deleted it falls
    // back to the current folder, and no error is shown.
    ask("picture", kPictures);
    QCOMPARE(dialogs.saveStarts.last(), QDir(work.path()).filePath("16К20 m1.png"));
    QCOMPARE(dialogs.Count("error"), 0);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::SaveChoiceTest)
#include "save_choice_test.moc"
