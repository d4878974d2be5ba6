#include "ui/common/program_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace shesteran {

namespace {

QImage Rendered(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

QImage ProgramIconImage(int size) {
  QSvgRenderer renderer(QString::fromLatin1(kProgramIconResource));
  return Rendered(renderer, size);
}

QPixmap ProgramIcon() { return QPixmap::fromImage(ProgramIconImage(32)); }

// The picture is read once for all its sizes.
QIcon ProgramWindowIcon() {
  QSvgRenderer renderer(QString::fromLatin1(kProgramIconResource));
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(Rendered(renderer, size)));
  return icon;
}

// SHESTERAN_APP_ID comes from the build, which names the desktop entry after it.
void NameDesktopEntry() { QGuiApplication::setDesktopFileName(QStringLiteral(SHESTERAN_APP_ID)); }

}  // namespace shesteran
