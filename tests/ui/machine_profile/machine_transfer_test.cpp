// "Экспорт станка..." and "Импорт станка..." of the menu "Расчет": what the
// user's settings keep for the model goes to a profile and comes back whole;
// a profile refused changes nothing; the gear set it names is opened.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include "data/gear_set/gear_set.h"
#include "data/machine_profile/machine_profile.h"
#include "support/ui/user_config_fixture.h"
#include "ui/common/user_settings.h"
#include "ui/hobbing/hob_profile_memory.h"

namespace shesteran::testing {
namespace {

// Carries one machine's settings through export and import in the main window, then compares the
// stored values, the profile's contents and the window's fields. init types the model into Edit3
// and stores a known set of values, some for this machine, some shared under calc and one for
// another machine. Trigger sets the file name the next file dialog is to give and then fires the
// menu item. Good profiles come from the export itself or a shipped example, while broken ones are
// written as raw bytes.
const QString kModel = QStringLiteral("16К20");

// A file that cannot be opened reads as empty, so a caller that compares two readings must first
// check that the first is not empty.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
// goes on. The file is closed on return, so an import that follows reads the full contents.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The fixture is made anew for each test and dropped after it, so settings changed by one test do
// not reach the next.
class MachineTransferTest : public QObject {
  Q_OBJECT

  std::unique_ptr<UserConfigFixture> f;

  MainFixture& Main() { return *f->main; }
  // Returns a marker for a missing key, so that an absent setting differs from one stored as empty
  // text.
  QString Value(const QString& key) {
    const UserSettings settings(Main().dialogs, nullptr);
    return settings.Contains(key) ? settings.Text(key) : QStringLiteral("<none>");
  }
  void Set(const QString& key, const QVariant& value) {
    UserSettings settings(Main().dialogs, nullptr);
    settings.SetValue(key, value);
  }
  // The file name has to be in place before the trigger, because the command asks for it while
  // trigger runs.
  void Trigger(const char* item, const QString& file) {
    Main().dialogs.nextFileNames = {file};
    Main().Action(item)->trigger();
  }
  QString Ini() const { return f->ConfigPath(QStringLiteral("shesteran/shesteran.ini")); }

 private slots:
  void init() {
    f = std::make_unique<UserConfigFixture>();
    Main().Start();
    Main().Edit("Edit3")->setText(kModel);
    Set(QStringLiteral("machines/16К20/leadScrew"), QStringLiteral("6"));
    Set(QStringLiteral("machines/16К20/leadScrewUnit"), QStringLiteral("mm"));
    Set(QStringLiteral("machines/16К20/constant"), QStringLiteral("1/2"));
    Set(QStringLiteral("machines/16К20/gearbox"), QStringLiteral("A=1/2;B=1"));
    Set(QStringLiteral("machines/16К20/head/ratio"), QStringLiteral("40"));
    // The profile separates its fields with tabs, so a value holding a tab, quotes and a backslash
    // shows that such characters survive the trip through the file.
    Set(QStringLiteral("machines/16К20/hobbing/idler"), QStringLiteral("одинаковые; \"заходы\"\t\\"));
    Set(QStringLiteral("calc/layout"), QStringLiteral("two"));
    Set(QStringLiteral("calc/pair3"), QStringLiteral("60;;0,2;;;"));
    // A control value: export must leave it out and import must not touch it.
    Set(QStringLiteral("machines/Other/leadScrew"), QStringLiteral("12"));
  }
  void cleanup() { f.reset(); }

  void exportThenImportBringsBackTheMachineAndLeavesOthersAlone() {
    const QString file = Main().Path(QStringLiteral("lathe.machine"));
    Trigger("miExportMachine", file);
    QCOMPARE(Main().dialogs.Count(QStringLiteral("error")), 0);
    const MachineProfile profile = LoadMachineProfile(file.toStdString());
    QCOMPARE(QString::fromStdString(profile.model), kModel);
    QStringList keys;
    for (const ProfileSetting& s : profile.settings) keys << QString::fromStdString(s.key);
    // The prefix machines/16К20/ becomes machine/ in the profile, the model being stored once on
    // its own. The machine's keys come first, then the calc keys, and nothing of machines/Other
    // appears.
    QCOMPARE(keys, QStringList({"machine/constant", "machine/gearbox", "machine/head/ratio", "machine/hobbing/idler",
                                "machine/leadScrew", "machine/leadScrewUnit", "calc/layout", "calc/pair3"}));

    // Changes values after the export, so the checks below pass only if the import really writes.
    // The stray key is one the profile does not hold.
    Set(QStringLiteral("machines/16К20/leadScrew"), QStringLiteral("8"));
    Set(QStringLiteral("machines/16К20/stray"), QStringLiteral("x"));
    Set(QStringLiteral("calc/layout"), QStringLiteral("single"));
    Set(QStringLiteral("calc/pair3"), QStringLiteral("80;;;;;"));
    Trigger("miImportMachine", file);
    QCOMPARE(Main().dialogs.Count(QStringLiteral("error")), 0);
    QCOMPARE(Value(QStringLiteral("machines/16К20/leadScrew")), QStringLiteral("6"));
    QCOMPARE(Value(QStringLiteral("machines/16К20/hobbing/idler")), QStringLiteral("одинаковые; \"заходы\"\t\\"));
    // Import replaces the machine's settings instead of merging them: a key absent from the
    // profile is gone afterwards.
    QCOMPARE(Value(QStringLiteral("machines/16К20/stray")), QStringLiteral("<none>"));
    QCOMPARE(Value(QStringLiteral("calc/layout")), QStringLiteral("two"));
    QCOMPARE(Value(QStringLiteral("calc/pair3")), QStringLiteral("60;;0,2;;;"));
    QCOMPARE(Value(QStringLiteral("machines/Other/leadScrew")), QStringLiteral("12"));
  }

  void aRefusedProfileChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray head = "shesteran-machine-profile\t1\nmodel\t16К20\nsetting\tmachine/leadScrew\tnumber\t9\n";
    QTest::newRow("cut short") << head
                               << QStringLiteral("bad.machine: Профиль станка поврежден (строка 3: файл обрезан).");
    QTest::newRow("wrong type") << QByteArray(head + "setting\tmachine/head/ratio\tinteger\tсорок\nend\t2\n")
                                << QStringLiteral(
                                       "bad.machine: Профиль станка поврежден (строка 4: значение 'сорок' не имеет "
                                       "типа integer).");
    // The first line alone is enough here: the format number is refused before the missing rest
    // matters.
    QTest::newRow("newer") << QByteArray("shesteran-machine-profile\t2\n")
                           << QStringLiteral(
                                  "bad.machine: Профиль станка записан более новой версией программы (формат 2, а эта "
                                  "версия читает формат 1).");
  }
  void aRefusedProfileChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString file = Main().Path(QStringLiteral("bad.machine"));
    WriteBytes(file, bytes);
    const QByteArray before = Bytes(Ini());
    // Without this check two failed readings would compare equal and the test would prove nothing.
    QVERIFY(!before.isEmpty());
    Trigger("miImportMachine", file);
    QCOMPARE(Main().dialogs.Count(QStringLiteral("error")), 1);
    QCOMPARE(Main().dialogs.shown.last().text, message);
    QCOMPARE(Bytes(Ini()), before);
    QCOMPARE(Value(QStringLiteral("machines/16К20/leadScrew")), QStringLiteral("6"));
  }

  void exportNamesTheGearSetAndImportOpensIt() {
    GearSet set;
    set.machineModel = "16К20";
    set.gears.AddGear("20");
    // The gear set goes into a folder below the profile's, so the profile is expected to name it
    // relative to itself, as sets/lathe.pmz.
    QDir(Main().Path(QString())).mkdir(QStringLiteral("sets"));
    const QString setFile = Main().Path(QStringLiteral("sets/lathe.pmz"));
    SaveGearSet(setFile.toStdString(), set);
    Trigger("miOpen", setFile);
    const QString file = Main().Path(QStringLiteral("lathe.machine"));
    Trigger("miExportMachine", file);
    QCOMPARE(LoadMachineProfile(file.toStdString()).gearSetFile, std::string("sets/lathe.pmz"));
    // Clears the window first, so that the model seen in Edit3 after the import comes from the
    // import.
    Trigger("miNew", QString());
    Trigger("miImportMachine", file);
    QCOMPARE(Main().Edit("Edit3")->text(), kModel);
    // With a new gear set no file is open, so the second export over the same profile names none.
    Trigger("miNew", QString());
    Trigger("miExportMachine", file);
    QCOMPARE(LoadMachineProfile(file.toStdString()).gearSetFile, std::string());
  }

  // The example hobber's profile gives the hobbing window its machine.
  void theExampleHobberReachesTheHobbingWindow() {
    Trigger("miImportMachine", QStringLiteral(SHESTERAN_EXAMPLES_DIR "/../machines/gear-hobber.machine"));
    QCOMPARE(Main().dialogs.Count(QStringLiteral("error")), 0);
    QCOMPARE(Main().Edit("Edit3")->text(), QStringLiteral("Зубофрезерный станок (пример)"));
    // Looks the profile up under the model now shown in the window, the way from import to recall
    // that this test is about.
    const std::optional<HobProfile> hob =
        HobProfileMemory::Recall(Main().Edit("Edit3")->text(), Main().dialogs, nullptr);
    QVERIFY(hob.has_value());
    // Must come before the next line: a failed QCOMPARE leaves the test, so index[1] is read only
    // when there are two entries.
    QCOMPARE(hob->index.size(), std::size_t{2});
    QCOMPARE(hob->index[1].constant, std::string("48"));
    QCOMPARE(hob->feedConstant, std::string("1/2"));
  }

  void importOpensTheGearSetItNames() {
    GearSet set;
    set.machineModel = "Настольный";
    for (const char* gear : {"20", "40", "60"}) set.gears.AddGear(gear);
    SaveGearSet(Main().Path(QStringLiteral("bench.pmz")).toStdString(), set);
    const QString file = Main().Path(QStringLiteral("bench.machine"));
    // The profile lies beside bench.pmz, so the bare file name finds it. The end line counts the
    // single setting; the gear-set line is not counted.
    WriteBytes(file,
               "shesteran-machine-profile\t1\nmodel\tНастольный\ngear-set\tbench.pmz\n"
               "setting\tmachine/leadScrew\tnumber\t2\nend\t1\n");
    Trigger("miImportMachine", file);
    QCOMPARE(Main().dialogs.Count(QStringLiteral("error")), 0);
    QCOMPARE(Main().Edit("Edit3")->text(), QStringLiteral("Настольный"));
    QCOMPARE(Value(QStringLiteral("machines/Настольный/leadScrew")), QStringLiteral("2"));
  }
};

}  // namespace
}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::MachineTransferTest)
#include "machine_transfer_test.moc"
