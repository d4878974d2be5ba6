// Where "Варианты" opens: on a 1366×768 screen and on a 1920×1080 screen at
// 200 % (960×540 to the windows), as the offscreen platform is told by
// common/two_screens.json, with every button on the screen; and where it was
// left, with its splitter and column widths, at the next opening.

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ui/recording_dialogs.h"
#include "ui/alternatives/alternatives_window.h"

namespace shesteran::testing {

// Opens the window on a named offscreen screen and checks where it and its controls land, both the
// first time and after an earlier window was closed. Opened builds a new window object on each
// call, so a place, a splitter position or a column width reaches the next opening through the
// configuration folder that init renews. The dialogs object records message boxes instead of
// showing them, and both tests end by requiring that none came up.
QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// The eight gears of the worked example, two-pair, 0,875.
std::optional<CalcRequest> WorkedExample() {
  CalcRequest r;
  r.gears = {"024", "032", "040", "045", "055", "056", "065", "096"};
  r.ratioText = "0,875";
  r.method = Method::TwoPair;
  return r;
}

class AlternativesPlaceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> config;
  RecordingDialogs dialogs;

  std::unique_ptr<AlternativesWindow> Opened(const QString& screen) {
    auto window = std::make_unique<AlternativesWindow>(
        WorkedExample, [] { return QString(); }, dialogs, nullptr);
    // The screen is chosen before Open, because the opening decides the place from the screen the
    // window is on.
    window->setScreen(ScreenNamed(screen));
    window->Open();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("not exposed");
    return window;
  }

 private slots:
  void init() {
    // QtTest calls init before each data row too, so every row starts with an empty folder and no
    // saved place. The variable has to be set before a window reads its settings.
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
  }

  void fitsEachScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("1366×768") << "small";
    QTest::newRow("1920×1080 at 200 %") << "scaled";
  }
  void fitsEachScreen() {
    QFETCH(QString, screen);
    const QRect available = ScreenNamed(screen)->availableGeometry();
    // The first pass opens with nothing saved; the second opens after a window was left at
    // 1900×1200, more than either screen holds, and must still fit.
    for (int opening = 0; opening < 2; ++opening) {
      std::unique_ptr<AlternativesWindow> window = Opened(screen);
      QVERIFY2(available.contains(window->frameGeometry()), qPrintable(screen));
      QList<QWidget*> controls;
      for (QPushButton* button : window->findChildren<QPushButton*>()) controls << button;
      controls << window->findChild<QSpinBox*>("EditCount");
      for (QWidget* control : controls) {
        // Controls are measured in global coordinates, since a frame inside the screen does not
        // prove that its children are.
        const QRect place(control->mapToGlobal(QPoint()), control->size());
        QVERIFY2(available.contains(place), qPrintable(control->objectName()));
      }
      QCOMPARE(window->findChild<QTableView*>("TableTrains")->model()->rowCount(), 50);
      // Left at the size of a large screen for the next opening.
      window->setMinimumSize(0, 0);
      window->setGeometry(available.x(), available.y(), 1900, 1200);
      window->close();
    }
    QCOMPARE(dialogs.shown.size(), 0);
  }

  void placeSplitterAndColumnsComeBack() {
    const QRect left(40, 60, 1100, 560);
    int tableWidth = 0;
    {
      std::unique_ptr<AlternativesWindow> window = Opened("small");
      window->setGeometry(left);
      QTRY_COMPARE(window->geometry(), left);
      auto* split = window->findChild<QSplitter*>("SplitTrains");
      // The first pane gets 500 and the second the rest of the old total, so the splitter has no
      // surplus to share out. The width is read back afterwards, as minimum sizes may have changed
      // it.
      split->setSizes({500, split->sizes().value(0) + split->sizes().value(1) - 500});
      tableWidth = split->sizes().value(0);
      window->findChild<QTableView*>("TableTrains")->horizontalHeader()->resizeSection(5, 77);
      window->close();  // as Escape closes it
    }
    std::unique_ptr<AlternativesWindow> window = Opened("small");
    QCOMPARE(window->geometry(), left);
    QVERIFY(qAbs(window->findChild<QSplitter*>("SplitTrains")->sizes().value(0) - tableWidth) <= 2);
    QCOMPARE(window->findChild<QTableView*>("TableTrains")->horizontalHeader()->sectionSize(5), 77);
    QCOMPARE(dialogs.shown.size(), 0);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::AlternativesPlaceTest)
#include "alternatives_place_test.moc"
