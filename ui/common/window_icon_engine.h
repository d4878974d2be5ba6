#pragma once
// The window icon's engine: it names its sizes at once but decodes their PNG
// resources only when a size is first drawn or asked for. The offscreen
// platform never asks; X11 asks for every size when the window is shown,
// after the controls have been built.

#include <QIcon>
#include <QIconEngine>

namespace shesteran {

class WindowIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new WindowIconEngine(*this); }

 private:
  // The icon of every size read from the resources, once.
  const QIcon& Decoded();

  QIcon decoded_;
};

}  // namespace shesteran
