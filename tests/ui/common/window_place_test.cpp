// Where the added windows open: on a 1366×768 screen and on a 1920×1080
// screen at 200 % (960×540 to the windows), as the offscreen platform is told
// by two_screens.json; what is remembered of a window's place, splitter and
// columns, and only as far as it fits.

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ui/recording_dialogs.h"
#include "ui/chart/chart_window.h"
#include "ui/common/window_place.h"

namespace shesteran::testing {

// Checks that windows open inside their screen and that a window's place, a splitter's sizes and
// column widths pass from one widget to a later one. Apart from the chart's test, which leaves
// this to ChartWindow, the tests keep one widget's state under the key "test", destroy that widget
// and restore into a fresh one. init() points the config folder at a new empty directory before
// each test and each data row, so nothing kept by one reaches the next. The dialogs recorder is
// shared by the whole class and is not emptied here, so one recorded dialog also fails later
// checks for zero.
QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

class WindowPlaceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> config;
  RecordingDialogs dialogs;

 private slots:
  void init() {
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
  }

  // The rows below are worked out for these two sizes. The first check also stops the test on a
  // missing screen, before its null pointer is used.
  void screensAreTheOnesAsked() {
    QVERIFY(ScreenNamed("small") && ScreenNamed("scaled"));
    QCOMPARE(ScreenNamed("small")->availableGeometry().size(), QSize(1366, 768));
    QCOMPARE(ScreenNamed("scaled")->availableGeometry().size(), QSize(960, 540));
  }

  void opensWithinTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QSize>("minimum");     // the layout's wish
    QTest::addColumn<QRect>("remembered");  // invalid: none
    QTest::addColumn<QSize>("expected");    // invalid: cut to the screen
    QTest::newRow("fits the small screen") << "small" << QSize(1180, 640) << QSize() << QRect() << QSize(1180, 640);
    QTest::newRow("wider than the small screen") << "small" << QSize(1520, 600) << QSize() << QRect() << QSize();
    QTest::newRow("taller than the scaled screen") << "scaled" << QSize(900, 640) << QSize() << QRect() << QSize();
    // A widget does not shrink below its minimum size, so 1100×700 can fit 960×540 only if
    // RestorePlace lowers that minimum.
    QTest::newRow("minimum above the scaled screen")
        << "scaled" << QSize(1180, 640) << QSize(1100, 700) << QRect() << QSize();
    QTest::newRow("remembered on a larger screen")
        << "small" << QSize(400, 300) << QSize() << QRect(200, 100, 1800, 1000) << QSize();
    // 500×400 fits the screen, so the size must survive and only the position may move.
    QTest::newRow("remembered past the screen's edge")
        << "small" << QSize(400, 300) << QSize() << QRect(1200, 600, 500, 400) << QSize(500, 400);
    QTest::newRow("remembered and fitting")
        << "small" << QSize(400, 300) << QSize() << QRect(100, 120, 700, 500) << QSize(700, 500);
  }
  void opensWithinTheScreen() {
    QFETCH(QString, screen);
    QFETCH(QSize, preferred);
    QFETCH(QSize, minimum);
    QFETCH(QRect, remembered);
    QFETCH(QSize, expected);
    QWidget window;
    // The screen has to be chosen before RestorePlace, which gets no screen of its own to fit the
    // window to.
    window.setScreen(ScreenNamed(screen));
    if (minimum.isValid()) window.setMinimumSize(minimum);
    if (remembered.isValid()) {
      // This widget is never shown: KeepPlace has only the geometry set here to go by.
      QWidget earlier;
      earlier.setGeometry(remembered);
      KeepPlace(dialogs, earlier, "test");
    }
    RestorePlace(dialogs, window, "test", preferred);
    window.show();
    const QRect available = ScreenNamed(screen)->availableGeometry();
    // The frame is checked, not just the client area, so a title bar or border outside the screen
    // fails too.
    QVERIFY2(
        available.contains(window.frameGeometry()),
        qPrintable(
            QStringLiteral("%1,%2 %3×%4").arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())));
    if (expected.isValid()) QCOMPARE(window.size(), expected);
    // Without a remembered place the window is centred across the screen; one pixel is allowed for
    // the rounding of odd widths.
    if (!remembered.isValid() && expected.isValid())
      QVERIFY(qAbs(window.geometry().center().x() - available.center().x()) <= 1);
    // A place lying wholly on the screen must come back exactly, position included.
    if (remembered.isValid() && available.contains(remembered)) QCOMPARE(window.geometry(), remembered);
    QCOMPARE(dialogs.shown.size(), 0);
  }

  // The chart's buttons stay on a small and on a scaled screen, and a
  // window left larger on one screen opens within the other.
  void chartWindowFitsEachScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("1366×768") << "small";
    QTest::newRow("1920×1080 at 200 %") << "scaled";
  }
  void chartWindowFitsEachScreen() {
    QFETCH(QString, screen);
    const QRect available = ScreenNamed(screen)->availableGeometry();
    // The first opening finds nothing remembered; the second follows a window left at 1900×1200,
    // larger than either screen.
    for (int opening = 0; opening < 2; ++opening) {
      ChartWindow window(dialogs);
      window.setScreen(ScreenNamed(screen));
      window.Open(ChartContext());
      // Frame and button positions are read only after the window is exposed, when the layout has
      // placed them.
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QVERIFY2(available.contains(window.frameGeometry()), qPrintable(screen));
      for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // A button's own position is relative to its parent, so its corner is mapped to the
        // screen's coordinates before the comparison.
        const QRect place(button->mapToGlobal(QPoint()), button->size());
        QVERIFY2(available.contains(place), qPrintable(button->objectName()));
      }
      // Left at the size of a large screen for the next opening.
      window.setMinimumSize(0, 0);
      window.setGeometry(available.x(), available.y(), 1900, 1200);
      window.close();
    }
    QCOMPARE(dialogs.shown.size(), 0);
  }

  void splitterAndColumnsComeBack() {
    {
      QSplitter splitter;
      splitter.addWidget(new QWidget);
      splitter.addWidget(new QWidget);
      splitter.resize(600, 300);
      splitter.setSizes({150, 450});
      KeepSplitter(dialogs, splitter, "test");
      QStandardItemModel model(2, 3);
      QTableView table;
      // The header has no sections to resize until the model is set.
      table.setModel(&model);
      table.horizontalHeader()->resizeSection(0, 30);
      table.horizontalHeader()->resizeSection(2, 210);
      KeepColumns(dialogs, *table.horizontalHeader(), "test");
    }
    QSplitter splitter;
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.resize(600, 300);
    RestoreSplitter(dialogs, splitter, "test");
    // The splitter's handle takes part of the 600 pixels, so the first pane may differ slightly
    // from 150.
    QVERIFY2(qAbs(splitter.sizes().value(0) - 150) <= 2, qPrintable(QString::number(splitter.sizes().value(0))));
    // A list of another shape takes the widths of the columns it has.
    QStandardItemModel model(2, 2);
    QTableView table;
    table.setModel(&model);
    // Read before restoring: column 1 was not resized above, and the 210 kept for the absent
    // column 2 must not land on it.
    const int second = table.horizontalHeader()->sectionSize(1);
    RestoreColumns(dialogs, *table.horizontalHeader(), "test");
    QCOMPARE(table.horizontalHeader()->sectionSize(0), 30);
    QCOMPARE(table.horizontalHeader()->sectionSize(1), second);
    // A splitter of three panes keeps its own sizes.
    QSplitter three;
    for (int i = 0; i < 3; ++i) three.addWidget(new QWidget);
    three.resize(600, 300);
    three.setSizes({200, 200, 200});
    // Three panes of 200 leave no room for the handles in 600 pixels, so the sizes actually given
    // are compared, not 200.
    const QList<int> own = three.sizes();
    RestoreSplitter(dialogs, three, "test");
    QCOMPARE(three.sizes(), own);
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::WindowPlaceTest)
#include "window_place_test.moc"
