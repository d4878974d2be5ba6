#include "ui/common/program_icon.h"

#include <QGuiApplication>

namespace shesteran {

QPixmap ProgramIcon() { return QPixmap::fromImage(ProgramIconImage(32)); }

// The sizes were rendered from the picture by the build (kWindowIconSizes): the
// icon reads each file only when a size is asked for, so drawing the picture
// costs the start-up nothing.
QIcon ProgramWindowIcon() {
  QIcon icon;
  for (int size : kWindowIconSizes) icon.addFile(WindowIconResource(size), QSize(size, size));
  return icon;
}

QString WindowIconResource(int size) { return QStringLiteral(":/window_icon/%1.png").arg(size); }

// SHESTERAN_APP_ID comes from the build, which names the desktop entry after it.
void NameDesktopEntry() { QGuiApplication::setDesktopFileName(QStringLiteral(SHESTERAN_APP_ID)); }

}  // namespace shesteran
