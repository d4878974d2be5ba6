#include "ui/common/window_icon_engine.h"

#include <QPaintDevice>
#include <QPainter>

#include "ui/common/program_icon.h"

namespace shesteran {

const QIcon& WindowIconEngine::Decoded() {
  if (decoded_.isNull())
    for (int size : kWindowIconSizes) decoded_.addFile(WindowIconResource(size), QSize(size, size));
  return decoded_;
}

// As Qt's pixmap engine paints: the pixmap for the device's pixel ratio, drawn into the rectangle.
void WindowIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  const qreal ratio = painter->device()->devicePixelRatio();
  painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QSize WindowIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Decoded().actualSize(size, mode, state);
}

QPixmap WindowIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Decoded().pixmap(size, 1.0, mode, state);
}

QPixmap WindowIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
  return Decoded().pixmap(size / scale, scale, mode, state);
}

// The sizes were added for the normal mode and the off state only, as QIcon::addFile adds them.
QList<QSize> WindowIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
  QList<QSize> sizes;
  if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
  for (int size : kWindowIconSizes) sizes.append(QSize(size, size));
  return sizes;
}

}  // namespace shesteran
