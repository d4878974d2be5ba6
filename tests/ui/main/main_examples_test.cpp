// The example gear sets in the window, as the README's quick start uses them:
// File, Open, the method, a ratio, Enter.

#include <QRadioButton>
#include <QtTest>

#include "data/config/config_file.h"
#include "data/gear_set/gear_set.h"
#include "support/example_runs.h"
#include "support/ui/main_fixture.h"
#include "support/ui/screenshot.h"

namespace shesteran::testing {

// Opens the example gear sets in a new window per data row, calculates, and compares the window
// with what kExampleRuns states. The gear set is also loaded directly, so the fields shown after
// opening are checked against the file before the ratio is typed. Only the row's index travels
// through the test data; the test looks the run up again in the table.
class MainExamplesTest : public QObject {
  Q_OBJECT

 private slots:
  void examplesCalculateWhatTheReadmeStates_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kExampleRuns)); ++i) {
      const ExampleRun& run = kExampleRuns[i];
      // File and ratio together name the row, so a failure tells which example it was.
      QTest::newRow(QStringLiteral("%1 %2").arg(run.file, run.ratio).toUtf8()) << i;
    }
  }

  // SHESTERAN_SCREENSHOT=<file.png> keeps a picture of the window after the
  // quick start's calculation (scripts/screenshot.sh renews the README's).
  void examplesCalculateWhatTheReadmeStates() {
    QFETCH(int, index);
    const ExampleRun& run = kExampleRuns[index];
    const std::string path = ExamplePath(run.file);
    GearSet expected;
    LoadGearSet(path, expected);

    MainFixture f;
    // Not every run has a config; where there is one, it is loaded into the settings before Start.
    if (run.config) LoadConfigFile(f.settings, ExamplePath(run.config));
    TForm1& form = f.Start();
    f.dialogs.nextFileNames = {QString::fromStdString(path)};
    f.Action("miOpen")->trigger();
    QCOMPARE(form.windowTitle(), QString::fromStdString(GearSetCaption(path)));
    QCOMPARE(f.Edit("Edit3")->text(), QString::fromStdString(expected.machineModel));
    QCOMPARE(f.Edit("Edit4")->text(), QString::fromStdString(expected.trainType));
    QCOMPARE(f.Edit("Edit2")->text(), QString::fromStdString(expected.meshingSum));
    QCOMPARE(form.Gears().Entries(), expected.gears.Entries());

    // For other values the method the window opened with stays selected.
    if (run.methodItem == 1) QTest::mouseClick(f.Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f.Type("Edit5", QString::fromUtf8(run.ratio));
    QTest::keyClick(f.Edit("Edit5"), Qt::Key_Return);

    QStringList fields;
    for (const char* field : run.fields) fields << QString::fromUtf8(field);
    QCOMPARE(f.Results(), fields);
    // Adding the two counts is enough, as neither can be negative: zero means no error and no
    // warning.
    QCOMPARE(f.dialogs.Count("error") + f.dialogs.Count("warning"), 0);

    // Only the first example is pictured, and only when a screenshot file was asked for.
    if (index == 0 && !ScreenshotFile().isEmpty()) {
      QTRY_VERIFY(form.isActiveWindow());
      QVERIFY(KeepScreenshot(form));
    }
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::MainExamplesTest)
#include "main_examples_test.moc"
