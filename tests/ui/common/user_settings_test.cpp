// The user's settings file (~/.config/shesteran/shesteran.ini) as the windows
// keep it: never opened unless it is a regular file, never written over when
// it does not read whole, one message a run when it cannot keep the settings,
// and a file edited by hand read as it was written. Every case works in a
// configuration folder of its own (XDG_CONFIG_HOME); the small file systems
// are mounted in a mount namespace of the test's own where the test may.

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>
#include <string>

#include "data/user_settings/ini_text.h"
#include "support/ui/main_fixture.h"
#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/chart/chart_window.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran::testing {
namespace {

// Two machines with their lead screws, and two settings of the chart.
const QByteArray kTwoMachines =
    "[chart]\n"
    "tolerance=\"0,5\"\n"
    "runnerUp=false\n"
    "\n"
    "[machines]\n"
    "T1\\leadScrew=4\n"
    "T1\\leadScrewUnit=tpi\n"
    "T1\\constant=1/2\n"
    "T2\\leadScrew=12\n"
    "T2\\leadScrewUnit=mm\n"
    "T2\\constant=2\n";

mode_t KindAt(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

mode_t KindBehind(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A text of the characters that QSettings has to escape or quote, and others.
QString RandomText(std::mt19937& random, int longest) {
  static const QString kAlphabet =
      QStringLiteral("aZ09_-. ,;=\"\\/[]%#@()\t\n\r\x01\x7fйЖ€") + QChar(0xD83D) + QChar(0xDE00);
  QString text;
  const int length = std::uniform_int_distribution<int>(0, longest)(random);
  for (int i = 0; i < length; ++i)
    text += kAlphabet[std::uniform_int_distribution<int>(0, kAlphabet.size() - 1)(random)];
  return text.isValidUtf16() ? text : QStringLiteral("x");
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Mounts of this test stay in a mount namespace of its own thread, so that
// nobody else sees them and they vanish with the test.
bool MayMount() {
  static const bool may = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return may;
}

}  // namespace

class UserSettingsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> home_;
  std::unique_ptr<MainFixture> f;
  QStringList mounted_;

  QString Home(const QString& name = {}) const { return name.isEmpty() ? home_->path() : home_->filePath(name); }
  QString Folder() const { return Home("config/shesteran"); }
  QString SettingsFile() const { return Home("config/shesteran/shesteran.ini"); }

  ThreadDialog* Dialog() const { return f->form->findChild<ThreadDialog*>(); }
  QLineEdit* Field(const char* name) const { return Control<QLineEdit>(Dialog(), name); }

  // "Резьба..." for the machine `model`, its lead screw as it comes up.
  void OpenThreads(const QString& model) const {
    f->Edit("Edit3")->setText(model);
    f->Action("miThreads")->trigger();
    QVERIFY(Dialog() && Dialog()->isVisible());
  }
  QString RecalledLeadScrew(const QString& model) const {
    OpenThreads(model);
    const QString screw = Field("EditLeadScrew")->text();
    QTest::mouseClick(Control<QPushButton>(Dialog(), "ButtonCancel"), Qt::LeftButton);
    return screw;
  }
  void RememberLeadScrew(const QString& model, const QString& screw) const {
    OpenThreads(model);
    Field("EditLeadScrew")->setText(screw);
    QTest::mouseClick(Control<QPushButton>(Dialog(), "ButtonOK"), Qt::LeftButton);
    QVERIFY(!Dialog()->isVisible());
  }

  // Варианты for the worked example, and a new module for its picture.
  void OpenAlternativesAndChangeTheModule() const {
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", "0.875");
    f->Action("miAlternatives")->trigger();
    auto* window = f->form->findChild<AlternativesWindow*>();
    QVERIFY(window && window->isVisible());
    window->findChild<QDoubleSpinBox*>("EditModule")->setValue(3.25);
    window->close();
  }

  // The error reports shown so far; -1 when one names neither the settings
  // file nor the missing home.
  int Reports() const {
    for (const RecordingDialogs::Shown& shown : f->dialogs.shown) {
      if (shown.kind != QLatin1String("error") || shown.text.contains(SettingsFile()) ||
          shown.text.contains(QLatin1String("(HOME)")))
        continue;
      qWarning("a report that names no settings file: %s", qPrintable(shown.text));
      return -1;
    }
    return f->dialogs.Count("error");
  }

  bool Mount(const QString& folder, const char* options) {
    if (!MayMount() || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0) return false;
    mounted_ << folder;
    return true;
  }

  // The configuration folder with `content` in the settings file, made
  // read-only: by its permissions, or for root (whom they do not stop) as a
  // file system mounted read-only. False where neither can be done.
  bool ReadOnlyFolderWith(const QByteArray& content) {
    const bool root = ::geteuid() == 0;
    if (root && !Mount(Folder(), "size=64k")) return false;
    if (!WriteBytes(SettingsFile(), content)) return false;
    if (!root) return QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner);
    return ::mount(nullptr, QFile::encodeName(Folder()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private slots:
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(Folder()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home("config")));
    qputenv("HOME", QFile::encodeName(Home()));
    f = std::make_unique<MainFixture>();
  }
  void cleanup() {
    f.reset();
    for (const QString& folder : mounted_) ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    mounted_.clear();
    QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    home_.reset();
  }

  // Whatever QSettings writes must read whole, or the program would put a
  // sound file aside: random keys and values of every kind the windows keep.
  void whatQSettingsWritesReadsWhole() {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      std::mt19937 random(seed);
      const QString name = Home(QStringLiteral("random%1.ini").arg(seed));
      {
        QSettings ini(name, QSettings::IniFormat);
        for (int k = 0; k < 30; ++k) {
          QString key = RandomText(random, 6) + QLatin1Char('/') + RandomText(random, 6);
          if (key.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty()) key = QStringLiteral("k");
          const QString text = RandomText(random, 12);
          switch (k % 4) {
            case 0: ini.setValue(key, text); break;
            case 1: ini.setValue(key, QStringList{text, RandomText(random, 4)}); break;
            case 2: ini.setValue(key, std::uniform_real_distribution<double>(0, 10)(random)); break;
            default: ini.setValue(key, random() % 2 == 0);
          }
        }
      }
      const QByteArray bytes = Bytes(name);
      const IniReading reading = ReadIniText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      QVERIFY2(reading.whole, qPrintable(QStringLiteral("seed %1:\n").arg(seed) + bytes));
      QCOMPARE(QByteArray::fromStdString(reading.readable), bytes);
    }
  }

  // A FIFO would hang the program at the first read, a link to a device would
  // become a regular file at the first write (as root, the device itself).
  // Neither is opened: the settings live for the run, one message says so.
  void fileThatIsNoRegularFileIsLeftAlone_data() {
    QTest::addColumn<QString>("node");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a character device") << "link to device";
    QTest::newRow("folder") << "folder";
    QTest::newRow("dangling link") << "dangling link";
  }
  void fileThatIsNoRegularFileIsLeftAlone() {
    QFETCH(QString, node);
    const QByteArray file = QFile::encodeName(SettingsFile());
    const QByteArray target = QFile::encodeName(Home("target"));
    dev_t device = 0;
    if (node == QLatin1String("fifo")) QCOMPARE(::mkfifo(file.constData(), 0600), 0);
    if (node == QLatin1String("link to fifo")) QCOMPARE(::mkfifo(target.constData(), 0600), 0);
    if (node == QLatin1String("link to device")) {
      // Only root makes a device node; anyone else links the null device,
      // which a user cannot replace.
      device = ::makedev(1, 3);
      if (::geteuid() != 0) {
        QFile::link(QStringLiteral("/dev/null"), Home("target"));
      } else if (::mknod(target.constData(), S_IFCHR | 0600, device) != 0) {
        QSKIP("no device node can be made here");
      }
    }
    if (node == QLatin1String("folder")) QVERIFY(QDir().mkdir(SettingsFile()));
    if (node.contains(QLatin1String("link"))) QVERIFY(QFile::link(Home("target"), SettingsFile()));
    const mode_t kind = KindAt(SettingsFile()), behind = KindBehind(SettingsFile());

    f->Start();
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("6"));
    RememberLeadScrew("T1", "4");
    OpenAlternativesAndChangeTheModule();
    RememberLeadScrew("T2", "8");

    QCOMPARE(Reports(), 1);
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("4"));  // kept for the run
    QCOMPARE(RecalledLeadScrew("T2"), QStringLiteral("8"));
    QCOMPARE(KindAt(SettingsFile()), kind);
    QCOMPARE(KindBehind(SettingsFile()), behind);
    if (node == QLatin1String("link to device")) {
      struct stat status {};
      QCOMPARE(::stat(file.constData(), &status), 0);
      QCOMPARE(status.st_rdev, device);
    }
    QCOMPARE(QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
             QStringList{"shesteran.ini"});
  }

  // A file that does not read whole is kept aside byte for byte; what could be
  // read goes on, other machines' lead screws included.
  void damagedFileIsKeptAside_data() {
    QTest::addColumn<QByteArray>("damaged");
    QByteArray quote = kTwoMachines;
    quote.replace("\"0,5\"", "\"0,5");
    QTest::newRow("missing closing quote") << quote;
    QTest::newRow("junk at the top") << "\"junk\n" + kTwoMachines;
    QTest::newRow("binary junk at the top") << QByteArray("\x00\xff\xfe\x01z\n", 6) + kTwoMachines;
    QByteArray header = kTwoMachines;
    header.replace("[chart]", "[chart");
    QTest::newRow("broken section header") << header;
  }
  void damagedFileIsKeptAside() {
    QFETCH(QByteArray, damaged);
    QVERIFY(WriteBytes(SettingsFile(), damaged));
    f->Start();
    RememberLeadScrew("T3", "3");
    QCOMPARE(Reports(), 1);
    QVERIFY(f->dialogs.shown.last().text.contains(SettingsFile() + ".damaged"));
    QCOMPARE(Bytes(SettingsFile() + ".damaged"), damaged);

    RememberLeadScrew("T3", "5");
    QCOMPARE(Reports(), 1);
    f = std::make_unique<MainFixture>();  // another run reads the file as written
    f->Start();
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("4"));
    QCOMPARE(Field("EditConstant")->text(), QStringLiteral("1/2"));
    QCOMPARE(RecalledLeadScrew("T2"), QStringLiteral("12"));
    QCOMPARE(RecalledLeadScrew("T3"), QStringLiteral("5"));
    QCOMPARE(Reports(), 0);
    QCOMPARE(Bytes(SettingsFile() + ".damaged"), damaged);
  }

  // A file damaged while the program runs is caught at its next use.
  void damageDuringTheRunIsCaughtToo() {
    QVERIFY(WriteBytes(SettingsFile(), kTwoMachines));
    f->Start();
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("4"));
    QVERIFY(WriteBytes(SettingsFile(), "\"junk\n" + kTwoMachines));
    RememberLeadScrew("T3", "3");
    QCOMPARE(Reports(), 1);
    QCOMPARE(Bytes(SettingsFile() + ".damaged"), "\"junk\n" + kTwoMachines);
    QCOMPARE(RecalledLeadScrew("T2"), QStringLiteral("12"));
  }

  // A second damage keeps the first copy too.
  void secondDamageKeepsTheFirstCopy() {
    QVERIFY(WriteBytes(SettingsFile() + ".damaged", "first"));
    QVERIFY(WriteBytes(SettingsFile(), "\"junk\n" + kTwoMachines));
    f->Start();
    RememberLeadScrew("T3", "3");
    QCOMPARE(Reports(), 1);
    QCOMPARE(Bytes(SettingsFile() + ".damaged"), QByteArray("first"));
    QVERIFY(f->dialogs.shown.last().text.contains(SettingsFile() + ".damaged.2"));
    QCOMPARE(Bytes(SettingsFile() + ".damaged.2"), "\"junk\n" + kTwoMachines);
  }

  // A damaged file that cannot be kept aside, or not replaced, stays as it
  // is; what could be read lives for the run.
  void damagedFileThatCannotBeReplaced_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder: no copy") << true;
    QTest::newRow("read-only file: a copy") << false;
  }
  void damagedFileThatCannotBeReplaced() {
    QFETCH(bool, readOnlyFolder);
    const QByteArray damaged = "\"junk\n" + kTwoMachines;
    if (readOnlyFolder && !ReadOnlyFolderWith(damaged))
      QSKIP("root, and no file system can be mounted here to be read-only");
    if (!readOnlyFolder) {
      QVERIFY(WriteBytes(SettingsFile(), damaged));
      QVERIFY(QFile::setPermissions(SettingsFile(), QFile::ReadOwner));
    }
    f->Start();
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("4"));
    RememberLeadScrew("T3", "3");
    QCOMPARE(RecalledLeadScrew("T2"), QStringLiteral("12"));
    QCOMPARE(RecalledLeadScrew("T3"), QStringLiteral("3"));
    QCOMPARE(Reports(), 1);
    QCOMPARE(Bytes(SettingsFile()), damaged);
    QCOMPARE(QFileInfo::exists(SettingsFile() + ".damaged"), !readOnlyFolder);
    if (!readOnlyFolder) QCOMPARE(Bytes(SettingsFile() + ".damaged"), damaged);
  }

  // Nowhere to keep the settings: one message, the changes live for the run,
  // an existing file keeps its bytes, nothing is written outside a home.
  void settingsThatCannotBeKept_data() {
    QTest::addColumn<QString>("trouble");
    QTest::newRow("HOME unset") << "no home";
    QTest::newRow("HOME is a file") << "home is a file";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full") << "full";
  }
  void settingsThatCannotBeKept() {
    QFETCH(QString, trouble);
    const bool rootConfigWasThere = QFileInfo::exists(QStringLiteral("/.config/shesteran"));
    if (trouble == QLatin1String("no home")) {
      qunsetenv("HOME");
      qunsetenv("XDG_CONFIG_HOME");
    }
    if (trouble == QLatin1String("home is a file")) {
      QVERIFY(WriteBytes(Home("file"), "x"));
      qputenv("HOME", QFile::encodeName(Home("file")));
      qunsetenv("XDG_CONFIG_HOME");
    }
    if (trouble == QLatin1String("read-only") && !ReadOnlyFolderWith(kTwoMachines))
      QSKIP("root, and no file system can be mounted here to be read-only");
    if (trouble == QLatin1String("full")) {
      if (!Mount(Folder(), "size=64k")) QSKIP("no small file system can be mounted here (needs root)");
      QVERIFY(WriteBytes(SettingsFile(), kTwoMachines));
      QFile filler(Home("config/shesteran/filler"));
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'x');
      while (filler.write(block) > 0) {
      }
    }
    const QByteArray before = Bytes(SettingsFile());

    f->Start();
    RememberLeadScrew("T1", "5");
    OpenAlternativesAndChangeTheModule();
    RememberLeadScrew("T2", "8");
    QCOMPARE(Reports(), 1);
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("5"));
    QCOMPARE(RecalledLeadScrew("T2"), QStringLiteral("8"));
    QCOMPARE(Bytes(SettingsFile()), before);
    if (!rootConfigWasThere) QVERIFY(!QFileInfo::exists(QStringLiteral("/.config/shesteran")));
    QVERIFY(!QFileInfo::exists(Home("file/.config")));
  }

  // Decimal commas are written in quotes, and a value typed without them
  // still reads as one value, as it was typed.
  void handEditedValuesReadAsTyped() {
    QVERIFY(WriteBytes(SettingsFile(),
                       "[chart]\ntolerance=0,25\n\n[machines]\nT1\\leadScrew=1,5\nT1\\constant=1,25\n\n"
                       "[picture]\nmodule=1,75\n"));
    f->Start();
    QCOMPARE(RecalledLeadScrew("T1"), QStringLiteral("1,5"));
    OpenThreads("T1");
    QCOMPARE(Field("EditConstant")->text(), QStringLiteral("1,25"));
    Field("EditLeadScrew")->setText(QStringLiteral("2,5"));
    QTest::mouseClick(Control<QPushButton>(Dialog(), "ButtonOK"), Qt::LeftButton);
    const QByteArray written = Bytes(SettingsFile());
    QVERIFY2(written.contains("T1\\leadScrew=\"2,5\"\n"), written.constData());
    QVERIFY2(written.contains("T1\\constant=\"1,25\"\n"), written.constData());

    f->Action("miChart")->trigger();
    auto* chart = f->form->findChild<ChartWindow*>();
    QVERIFY(chart);
    QCOMPARE(Control<QLineEdit>(chart, "EditTolerance")->text(), QStringLiteral("0,25"));
    chart->close();
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    f->Type("Edit5", "0.875");
    f->Action("miAlternatives")->trigger();
    auto* window = f->form->findChild<AlternativesWindow*>();
    QVERIFY(window);
    QCOMPARE(window->findChild<QDoubleSpinBox*>("EditModule")->value(), 1.75);
  }

  // QSettings escapes a key itself: the model goes in as it is, so that the
  // file reads "1%U041A62" for "1К62", not an escape of an escape. A model
  // remembered the old way is still found, and moves to the new key.
  void modelsAreEncodedOnce() {
    QVERIFY(WriteBytes(SettingsFile(), "[machines]\n1%25D0%259A62\\leadScrew=6\n"));  // "1К62", the old way
    f->Start();
    QCOMPARE(RecalledLeadScrew(QStringLiteral("1К62")), QStringLiteral("6"));
    RememberLeadScrew(QStringLiteral("1К62"), "7");
    RememberLeadScrew(QStringLiteral("1К62 / цех 2"), "4");
    const QByteArray written = Bytes(SettingsFile());
    QVERIFY2(!written.contains("%25"), written.constData());
    QSettings file(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("machines/1К62/leadScrew")).toString(), QStringLiteral("7"));
    QCOMPARE(file.value(QStringLiteral("machines/1К62 / цех 2/leadScrew")).toString(), QStringLiteral("4"));
    QCOMPARE(RecalledLeadScrew(QStringLiteral("1К62 / цех 2")), QStringLiteral("4"));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::UserSettingsTest)
#include "user_settings_test.moc"
