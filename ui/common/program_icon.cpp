#include "ui/common/program_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace shesteran {

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(QString::fromLatin1(kProgramIconResource));
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QPixmap ProgramIcon() { return QPixmap::fromImage(ProgramIconImage(32)); }

QIcon ProgramWindowIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

// SHESTERAN_APP_ID comes from the build, which names the desktop entry after it.
void NameDesktopEntry() { QGuiApplication::setDesktopFileName(QStringLiteral(SHESTERAN_APP_ID)); }

}  // namespace shesteran
