/*
 * Draws a twelve-toothed gear as one filled path, with a cyan ring over it, on a transparent
 * pixmap.
 */
#include "main_program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace shesteran {

QPixmap ProgramIcon() {
  constexpr int kSize = 32;
  constexpr int kTeeth = 12;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);

  QPolygonF outline;
  const QPointF centre(kSize / 2.0, kSize / 2.0);
  for (int i = 0; i < kTeeth * 4; ++i) {
    const double angle = 2 * M_PI * i / (kTeeth * 4);
    // Points lie 360 / 48 = 7.5 degrees apart: i = 0 and 1 get 15.0, 2 and 3 get 11.5, and the
    // next tooth starts at 30 degrees.
    const double radius = (i % 4 < 2) ? 15.0 : 11.5;  // two corners on the tip, two at the root
    outline << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
  }
  QPainterPath gear;
  gear.addPolygon(outline);
  gear.closeSubpath();
  // The path's default odd-even rule leaves this inner circle unfilled.
  gear.addEllipse(centre, 4.0, 4.0);  // the bore

  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(Qt::darkCyan));
  painter.drawPath(gear);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::cyan, 1));
  painter.drawEllipse(centre, 8.0, 8.0);
  return pixmap;
}

}  // namespace shesteran
