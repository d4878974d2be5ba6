#include "ui/common/program_icon.h"

#include <QGuiApplication>

namespace shesteran {

QPixmap ProgramIcon() { return QPixmap::fromImage(ProgramIconImage(32)); }

// The sizes were rendered from the picture by the build (kWindowIconSizes), so
// the start-up reads small PNG files instead of drawing the SVG seven times.
QIcon ProgramWindowIcon() {
  QIcon icon;
  for (int size : kWindowIconSizes) icon.addFile(WindowIconResource(size), QSize(size, size));
  return icon;
}

QString WindowIconResource(int size) { return QStringLiteral(":/window_icon/%1.png").arg(size); }

// SHESTERAN_APP_ID comes from the build, which names the desktop entry after it.
void NameDesktopEntry() { QGuiApplication::setDesktopFileName(QStringLiteral(SHESTERAN_APP_ID)); }

}  // namespace shesteran
