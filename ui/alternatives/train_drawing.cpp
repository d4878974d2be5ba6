#include "ui/alternatives/train_drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/numbers/number_format.h"

namespace shesteran {
namespace {

constexpr double kBorder = 14;                                  // px around the circles
constexpr double kShaftDot = 3.5;                               // px
const QColor kPlaneColours[] = {{30, 90, 170}, {150, 90, 20}};  // first pair, second pair
const QColor kCentreLineColour{120, 120, 120};

QPointF At(const QTransform& t, PlanePoint p) { return t.map(QPointF(p.x, p.y)); }
QPointF Middle(QPointF p, QPointF q) { return (p + q) / 2; }
QString Millimetres(double length) { return QString::fromStdString(FormatGeneral(length)) + QStringLiteral(" мм"); }
QColor PlaneColour(int plane) { return kPlaneColours[plane == 2 ? 1 : 0]; }

// A text centred at `at` on a light ground, so that lines under it do not
// hide it; moved inwards where it would cross the edge of `area`.
void Text(QPainter& p, const QRectF& area, QPointF at, const QString& text, const QColor& colour) {
  const QFontMetricsF metrics(p.font());
  QRectF box(0, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
  box.moveCenter(at);
  box.moveLeft(std::max(area.left(), std::min(box.left(), area.right() - box.width())));
  box.moveTop(std::max(area.top(), std::min(box.top(), area.bottom() - box.height())));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawRect(box);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

// A text beside a line: its box just off the point `at`, towards `side`.
void TextBeside(QPainter& p, const QRectF& area, QPointF at, PlanePoint side, const QString& text,
                const QColor& colour) {
  const QFontMetricsF metrics(p.font());
  const double half =
      std::abs(side.x) * (metrics.horizontalAdvance(text) / 2 + 2) + std::abs(side.y) * metrics.height() / 2 + 3;
  Text(p, area, at + QPointF(side.x, side.y) * half, text, colour);
}

void DrawGears(QPainter& p, const QTransform& t, const TrainGeometry& train) {
  const double scale = t.m11();
  for (int plane : {2, 1}) {  // the second pair lies behind the first
    for (const PitchCircle& gear : train.gears) {
      if (gear.plane != plane) continue;
      QColor fill = PlaneColour(plane);
      fill.setAlpha(40);
      p.setPen(QPen(PlaneColour(plane), 1.5, plane == 2 ? Qt::DashLine : Qt::SolidLine));
      p.setBrush(fill);
      p.drawEllipse(At(t, gear.centre), gear.radius * scale, gear.radius * scale);
    }
  }
}

void DrawLines(QPainter& p, const QTransform& t, const TrainGeometry& train) {
  p.setPen(QPen(kCentreLineColour, 1, Qt::DashDotLine));
  for (const CentreLine& line : train.centreLines) p.drawLine(At(t, line.from), At(t, line.to));
  for (const Clearance& gap : train.clearances) {
    p.setPen(QPen(gap.atLimit ? kClearanceAtLimitColour : kClearanceColour, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(At(t, gap.from), At(t, gap.to));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kShaftColour);
  for (const PlanePoint& shaft : train.shafts) p.drawEllipse(At(t, shaft), kShaftDot, kShaftDot);
}

void DrawTexts(QPainter& p, const QRectF& area, const QTransform& t, const TrainGeometry& train) {
  for (const PitchCircle& gear : train.gears)
    Text(p, area, At(t, gear.label), QStringLiteral("%1 %2").arg(QLatin1Char(gear.name)).arg(gear.teeth),
         PlaneColour(gear.plane).darker(130));
  for (const CentreLine& line : train.centreLines)
    TextBeside(p, area, Middle(At(t, line.from), At(t, line.to)), line.side, Millimetres(line.length), Qt::black);
  for (const Clearance& gap : train.clearances) {
    const QString text = QStringLiteral("зазор %1 (мин. %2)")
                             .arg(Millimetres(gap.length), QString::fromStdString(FormatGeneral(gap.required)));
    TextBeside(p, area, Middle(At(t, gap.from), At(t, gap.to)), gap.side, text,
               gap.atLimit ? kClearanceAtLimitColour : kClearanceColour.darker(120));
  }
}

}  // namespace

QTransform DrawingTransform(const TrainGeometry& train, const QRectF& area) {
  const double width = std::max(train.max.x - train.min.x, 1e-9);
  const double height = std::max(train.max.y - train.min.y, 1e-9);
  const QRectF inner = area.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  const double scale = std::max(std::min(inner.width() / width, inner.height() / height), 1e-9);
  const QPointF middle((train.min.x + train.max.x) / 2, (train.min.y + train.max.y) / 2);
  QTransform t;
  t.translate(area.center().x(), area.center().y());
  t.scale(scale, scale);
  t.translate(-middle.x(), -middle.y());
  return t;
}

void DrawTrain(QPainter& painter, const TrainGeometry& train, const QRectF& area) {
  painter.save();
  painter.fillRect(area, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(std::clamp(static_cast<int>(std::min(area.width(), area.height()) / 30), 10, 16));
  painter.setFont(font);
  const QTransform t = DrawingTransform(train, area);
  DrawGears(painter, t, train);
  DrawLines(painter, t, train);
  DrawTexts(painter, area, t, train);
  painter.restore();
}

}  // namespace shesteran
