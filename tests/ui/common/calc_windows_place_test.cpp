// Where the hobbing, dividing-head and third-pair windows open on a 1366×768
// screen and on a 1920×1080 screen at 200 % (960×540 to the windows), as
// common/two_screens.json tells the offscreen platform: whole on the screen,
// every control with it, also after being left larger than the screen.

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "support/ui/recording_dialogs.h"
#include "ui/dividing_head/dividing_head_window.h"
#include "ui/hobbing/hob_window.h"
#include "ui/layouts/third_pair_dialog.h"

namespace shesteran::testing {
namespace {

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// The controls of `window` that stand partly off `available`, but for those
// its scroll area brings into view.
QStringList OffScreen(QWidget& window, const QRect& available) {
  QStringList off;
  if (!available.contains(window.frameGeometry())) off << window.objectName();
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&window)) continue;
    if (auto* area = window.findChild<QScrollArea*>("ScrollPage"); area && area->isAncestorOf(control)) continue;
    if (!available.contains(QRect(control->mapToGlobal(QPoint()), control->size()))) off << control->objectName();
  }
  return off;
}

}  // namespace

class CalcWindowsPlaceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> config;
  RecordingDialogs dialogs;

  // Opens the window on `screen` twice: the second time after it was left
  // at the size of a large screen.
  void Check(const QString& screen, QWidget& window, const std::function<void()>& open) {
    const QRect available = ScreenNamed(screen)->availableGeometry();
    for (int opening = 0; opening < 2; ++opening) {
      window.setScreen(ScreenNamed(screen));
      open();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(OffScreen(window, available).join(", "), QString());
      if (window.minimumSize() != window.maximumSize()) {
        window.setMinimumSize(0, 0);
        window.setGeometry(available.x(), available.y(), 1900, 1200);
      }
      window.close();
    }
    QCOMPARE(dialogs.shown.size(), 0);
  }

 private slots:
  void init() {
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
    HobWindow hob([] { return std::optional<CalcRequest>(); }, dialogs);
    Check(screen, hob, [&] { hob.Open(QStringLiteral("5К32")); });
    DividingHeadWindow head(dialogs);
    Check(screen, head, [&] { head.Open({QStringLiteral("УДГ-135"), {}}); });
    // The dialog stands over the window it belongs to, on that one's screen.
    QWidget owner;
    owner.setScreen(ScreenNamed(screen));
    owner.setGeometry(ScreenNamed(screen)->availableGeometry().adjusted(0, 0, -100, -100));
    owner.show();
    ThirdPairDialog pair(dialogs, &owner);
    Check(screen, pair, [&] { pair.Open(); });
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::CalcWindowsPlaceTest)
#include "calc_windows_place_test.moc"
