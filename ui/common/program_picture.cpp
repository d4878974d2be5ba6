/*
 * Draws the SVG resource across a square image, which is cleared first because QImage leaves new
 * pixels uninitialised.
 */
#include "ui/common/program_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shesteran {

QImage ProgramIconImage(int size) {
  QSvgRenderer renderer(QString::fromLatin1(kProgramIconResource));
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace shesteran
