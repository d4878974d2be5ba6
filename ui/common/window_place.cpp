/*
 * Saves and restores window geometry, splitter sizes and column widths through short-lived
 * UserSettings objects, whose destructor writes the changes. Restoring a window picks a screen,
 * takes an estimated frame off its free area and passes the remembered or centred rectangle
 * through FitInto. Lists of sizes go through Values and Numbers, and a list that does not read
 * whole counts as nothing remembered.
 */
#include "ui/common/window_place.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QVariantList>
#include <QWidget>

#include <algorithm>

#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

QString Key(const QString& key, const char* what) {
  return QStringLiteral("windows/") + key + QLatin1Char('/') + QLatin1String(what);
}

// The screen the window will open on: the one under its remembered place,
// else its own.
const QScreen* ScreenFor(const QWidget& window, const QRect& remembered) {
  // The rectangle is invalid when nothing is remembered; screenAt finds no screen when the
  // remembered centre lies on a monitor no longer there.
  if (remembered.isValid())
    if (const QScreen* screen = QGuiApplication::screenAt(remembered.center())) return screen;
  if (const QScreen* screen = window.screen()) return screen;
  return QGuiApplication::primaryScreen();
}

// The window manager's frame is known only once it has framed the window; a
// title bar of the style's height, scaled as the window is, and thin sides
// stand for it until then.
QRect ForClientArea(const QRect& available, const QWidget& window) {
  constexpr int kSide = 4;
  const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  QMargins frame(kSide, title + kSide, kSide, kSide);
  const QRect outer = window.frameGeometry(), inner = window.geometry();
  const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  // The larger margin wins on each side, so an unframed window, whose known margins are 0, gets
  // the estimate. A 30 pixel title on a free area of 1920x1080 leaves 1912x1042.
  frame.setLeft(std::max(frame.left(), known.left()));
  frame.setTop(std::max(frame.top(), known.top()));
  frame.setRight(std::max(frame.right(), known.right()));
  frame.setBottom(std::max(frame.bottom(), known.bottom()));
  return available.marginsRemoved(frame);
}

// One entry that is no number empties the whole list, since dropping it alone would shift the
// later sizes to the wrong panes or columns.
QList<int> Numbers(const QVariant& value) {
  QList<int> numbers;
  for (const QVariant& v : value.toList()) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok) return {};
    numbers << n;
  }
  return numbers;
}

QVariantList Values(const QList<int>& numbers) {
  QVariantList values;
  for (int n : numbers) values << n;
  return values;
}

}  // namespace

// The size is cut first, so that the upper bound of each clamp is not below the lower one, as
// std::clamp requires. The + 1 is there because QRect's right is left + width - 1: in 0..999 a
// width of 300 wanted at 900 moves to 700.
QRect FitInto(QRect wanted, const QRect& available) {
  wanted.setWidth(std::min(wanted.width(), available.width()));
  wanted.setHeight(std::min(wanted.height(), available.height()));
  wanted.moveLeft(std::clamp(wanted.left(), available.left(), available.right() - wanted.width() + 1));
  wanted.moveTop(std::clamp(wanted.top(), available.top(), available.bottom() - wanted.height() + 1));
  return wanted;
}

void RestorePlace(Dialogs& dialogs, QWidget& window, const QString& key, QSize preferred) {
  const QRect remembered = UserSettings(dialogs, &window).Value(Key(key, "geometry")).toRect();
  const QScreen* screen = ScreenFor(window, remembered);
  if (!screen) return window.resize(preferred);
  const QRect available = ForClientArea(screen->availableGeometry(), window);
  QRect wanted = remembered;
  if (!wanted.isValid()) {
    wanted = QRect(QPoint(), preferred.boundedTo(available.size()));
    wanted.moveCenter(available.center());
  }
  // A layout's minimum may be larger than a small screen; the window then
  // gives up its minimum rather than its place on the screen.
  const QRect placed = FitInto(wanted, available);
  window.setMinimumSize(window.minimumSize().boundedTo(placed.size()));
  window.setGeometry(placed);
  if (UserSettings(dialogs, &window).Value(Key(key, "maximized")).toBool())
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void KeepPlace(Dialogs& dialogs, const QWidget& window, const QString& key) {
  UserSettings settings(dialogs, const_cast<QWidget*>(&window));
  // For a maximized window the normal geometry is kept, so that leaving the maximized state later
  // gives back the former size.
  const bool maximized = window.isMaximized() || window.isFullScreen();
  settings.SetValue(Key(key, "geometry"), maximized ? window.normalGeometry() : window.geometry());
  settings.SetValue(Key(key, "maximized"), maximized);
}

void RestoreSplitter(Dialogs& dialogs, QSplitter& splitter, const QString& key) {
  const QList<int> sizes = Numbers(UserSettings(dialogs, &splitter).Value(Key(key, "splitter")));
  // This also ends the call when nothing is remembered, as the list is then empty while the
  // splitter has panes.
  if (sizes.size() != splitter.count()) return;
  if (std::any_of(sizes.begin(), sizes.end(), [](int n) { return n < 0; })) return;
  // A single 0 is a collapsed pane and is restored; zeros throughout would give no proportions to
  // share the space by.
  if (std::all_of(sizes.begin(), sizes.end(), [](int n) { return n == 0; })) return;
  splitter.setSizes(sizes);
}

void KeepSplitter(Dialogs& dialogs, const QSplitter& splitter, const QString& key) {
  UserSettings(dialogs, const_cast<QSplitter*>(&splitter)).SetValue(Key(key, "splitter"), Values(splitter.sizes()));
}

void RestoreColumns(Dialogs& dialogs, QHeaderView& header, const QString& key) {
  const QList<int> widths = Numbers(UserSettings(dialogs, &header).Value(Key(key, "columns")));
  for (int i = 0; i < std::min<int>(static_cast<int>(widths.size()), header.count()); ++i)
    if (widths[i] > 0) header.resizeSection(i, widths[i]);
}

void KeepColumns(Dialogs& dialogs, const QHeaderView& header, const QString& key) {
  QList<int> widths;
  for (int i = 0; i < header.count(); ++i) widths << header.sectionSize(i);
  UserSettings(dialogs, const_cast<QHeaderView*>(&header)).SetValue(Key(key, "columns"), Values(widths));
}

}  // namespace shesteran
