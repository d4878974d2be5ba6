/*
 * Holds the one train on show and renders it through a single drawing routine to the widget, an
 * image, PNG bytes or SVG bytes. The widget's own picture has no title, while the copies carry it;
 * the raster copies take the widget's size, the SVG a fixed scale per millimetre. With no train
 * stored the widget shows a prompt instead.
 */
#include "ui/alternatives/train_picture.h"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/alternatives/train_drawing.h"

namespace shesteran {

QImage TrainImage(const TrainGeometry& train, QSize size, qreal pixelRatio, const QString& title) {
  // 380 x 440 at a ratio of 1.5 makes 570 x 660 pixels, while the painter still works in 380 x
  // 440. A new QImage is uninitialised; DrawTrain's white ground fills it.
  QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  QPainter painter(&image);
  DrawTrain(painter, train, QRectF(QPointF(0, 0), QSizeF(size)), title);
  return image;
}

QByteArray TrainPng(const TrainGeometry& train, QSize size, qreal pixelRatio, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  TrainImage(train, size, pixelRatio, title).save(&buffer, "PNG");
  return bytes;
}

QByteArray TrainSvg(const TrainGeometry& train, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const QSize size = SvgDrawingSize(train, QFont(), title);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // The resolution must match kSvgScale: 25.4 mm become 96 units, and 96 units are declared an
  // inch.
  svg.setResolution(static_cast<int>(kSvgDpi));
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  svg.setDescription(QStringLiteral("Шестеран"));
  QPainter painter(&svg);
  DrawTrain(painter, train, QRectF(QPointF(0, 0), QSizeF(size)), title, kSvgScale);
  // The generator writes out the document when painting ends, so `bytes` is complete only after
  // this call.
  painter.end();
  return bytes;
}

TrainPicture::TrainPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PictureTrain"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrainPicture::ShowTrain(const TrainGeometry& train, const QString& title) {
  train_ = train;
  title_ = title;
  update();
}

void TrainPicture::Clear() {
  train_.reset();
  title_.clear();
  update();
}

QPointF TrainPicture::Place(PlanePoint point) const {
  if (!train_) return {};
  // Matches paintEvent because both leave out the title; with one, the train would sit lower.
  return DrawingTransform(*train_, rect()).map(QPointF(point.x, point.y));
}

std::vector<DrawingText> TrainPicture::Texts() const {
  return train_ ? LayOutDrawing(*train_, rect(), font()).texts : std::vector<DrawingText>();
}

QMimeData* TrainPicture::MimeData() const {
  // The caller owns the object, which is empty when there is no train.
  auto* data = new QMimeData;
  if (!train_) return data;
  QImage image = TrainImage(*train_, size(), devicePixelRatioF(), title_);
  data->setImageData(image);
  data->setData(QStringLiteral("image/svg+xml"), Svg());
  return data;
}

void TrainPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (train_) {
    DrawTrain(painter, *train_, rect());
    return;
  }
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Выберите вариант в таблице"));
}

}  // namespace shesteran
