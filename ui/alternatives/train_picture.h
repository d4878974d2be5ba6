#pragma once
// The picture of one train, drawn to fit the widget; the same drawing as an
// image for the clipboard and as PNG or SVG bytes for a file.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/geometry/train_geometry.h"
#include "ui/alternatives/train_drawing.h"

class QMimeData;

namespace shesteran {

// `size` in device-independent pixels; the image holds size x ratio pixels,
// so that it is sharp on a screen of that pixel ratio. A title goes above the
// train.
QImage TrainImage(const TrainGeometry& train, QSize size, qreal pixelRatio, const QString& title = {});
QByteArray TrainPng(const TrainGeometry& train, QSize size, qreal pixelRatio, const QString& title);
// To scale: a millimetre of the train is a millimetre of the page.
QByteArray TrainSvg(const TrainGeometry& train, const QString& title);

class TrainPicture : public QWidget {
  Q_OBJECT

 public:
  explicit TrainPicture(QWidget* parent = nullptr);

  void ShowTrain(const TrainGeometry& train, const QString& title);
  void Clear();
  const std::optional<TrainGeometry>& Train() const { return train_; }
  // What the train's copies are titled with: its gears and the module.
  const QString& Title() const { return title_; }

  // Where the drawing puts a point of the train, in widget coordinates.
  QPointF Place(PlanePoint point) const;

  // The picture as the clipboard takes it: an image and its SVG text.
  QMimeData* MimeData() const;
  QByteArray Png() const { return train_ ? TrainPng(*train_, size(), devicePixelRatioF(), title_) : QByteArray(); }
  QByteArray Svg() const { return train_ ? TrainSvg(*train_, title_) : QByteArray(); }
  // Where the window's picture puts its texts.
  std::vector<DrawingText> Texts() const;

  QSize sizeHint() const override { return {380, 440}; }
  QSize minimumSizeHint() const override { return {200, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<TrainGeometry> train_;
  QString title_;
};

}  // namespace shesteran
