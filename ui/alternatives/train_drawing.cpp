/*
 * Turns a train laid out in millimetres into pixels and paints it. A layout step fixes the font,
 * the title's box, the transform and the place of each text, and painting follows that layout, so
 * a caller who asks for the layout alone learns where the painter puts things. The steps depend on
 * one another: the font's size comes from the area, the title's box from the font, and the
 * transform from the space the title leaves. The size of an SVG drawing is worked out with the
 * same font and title helpers, before there is a painter.
 */
#include "ui/alternatives/train_drawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/geometry/label_place.h"
#include "core/numbers/number_format.h"

namespace shesteran {
namespace {

constexpr double kBorder = 14;                 // px around the circles
// Ten millimetres at the SVG scale, about 37.8 px, added on each side on top of kBorder.
constexpr double kSvgMargin = 10 * kSvgScale;  // room for texts outside the circles
constexpr double kShaftDot = 3.5;              // px
// The first pair (and an idler train), the second pair, the third pair.
const QColor kPlaneColours[] = {{30, 90, 170}, {150, 90, 20}, {120, 50, 150}};
const QColor kCentreLineColour{120, 120, 120};

QPointF At(const QTransform& t, PlanePoint p) { return t.map(QPointF(p.x, p.y)); }
PlanePoint Plane(QPointF p) { return {p.x(), p.y()}; }
PlanePoint Middle(PlanePoint p, PlanePoint q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }
QString Millimetres(double length) {
  return QString::fromStdString(FormatGeneral(length)) + QCoreApplication::translate("TrainDrawing", " мм");
}
// Planes count from 1, the colours from 0; a plane outside 1 to 3 takes the nearest colour instead
// of reading past the array.
QColor PlaneColour(int plane) { return kPlaneColours[std::clamp(plane, 1, 3) - 1]; }
// Each pair behind the one before it: dashes for the second, dots for the third.
Qt::PenStyle PlaneLine(int plane) { return plane == 3 ? Qt::DotLine : plane == 2 ? Qt::DashLine : Qt::SolidLine; }

// A thirtieth of the shorter side, cut to whole pixels and held between 10 and 16: an area of 380
// x 440 gives 380 / 30 = 12.67, so 12. Sides under 330 px give 10, sides from 480 px give 16.
QFont DrawingFont(const QFont& base, const QRectF& area) {
  QFont font = base;
  font.setPixelSize(std::clamp(static_cast<int>(std::min(area.width(), area.height()) / 30), 10, 16));
  return font;
}

// Bold text is wider, so the title must be measured and drawn with this same font, or its lines
// would wrap differently from its box.
QFont TitleFont(const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  return bold;
}

// The title's box at the top of `area`, its text wrapped to the width.
QRectF TitleBox(const QFont& font, const QRectF& area, const QString& title) {
  // A null box has height 0, so without a title the train gets the whole area.
  if (title.isEmpty()) return {};
  const QFontMetricsF metrics(TitleFont(font));
  // The side insets must equal those DrawTrain uses for the title, or the text would wrap at
  // another width than the one measured. The extra kBorder of height is split by DrawTrain: 7 px
  // above the text, 7 below.
  const QRectF text = metrics.boundingRect(area.adjusted(kBorder, 0, -kBorder, 0), Qt::TextWordWrap, title);
  return {area.left(), area.top(), area.width(), text.height() + kBorder};
}

// A text before it has a place. `side` is handed on from the geometry without passing through the
// transform; a gear's is {0, 0}.
struct Wish {
  QString text;
  QColor colour;
  PlanePoint anchor, side;  // in pixels
};

// Gears, then centre lines, then clearances; PlacedTexts keeps this order in its result.
std::vector<Wish> Wishes(const QTransform& t, const TrainGeometry& train) {
  std::vector<Wish> wishes;
  for (const PitchCircle& gear : train.gears)
    wishes.push_back({QStringLiteral("%1 %2").arg(QLatin1Char(gear.name)).arg(gear.teeth),
                      PlaneColour(gear.plane).darker(130),
                      Plane(At(t, gear.label)),
                      {0, 0}});
  for (const CentreLine& line : train.centreLines)
    wishes.push_back({Millimetres(line.length), Qt::black, Plane(At(t, Middle(line.from, line.to))), line.side});
  for (const Clearance& gap : train.clearances)
    wishes.push_back({QCoreApplication::translate("TrainDrawing", "зазор %1 (мин. %2)")
                          .arg(Millimetres(gap.length), QString::fromStdString(FormatGeneral(gap.required))),
                      gap.atLimit ? kClearanceAtLimitColour : kClearanceColour.darker(120),
                      Plane(At(t, Middle(gap.from, gap.to))), gap.side});
  return wishes;
}

// Everything is given in pixels. m11 serves as the scale of a radius because DrawingTransform
// scales both axes alike and never rotates: at 4 px per mm a radius of 20 mm becomes 80 px.
Obstacles ObstaclesOf(const QTransform& t, const TrainGeometry& train, const QRectF& area) {
  Obstacles o;
  const double scale = t.m11();
  for (const PitchCircle& gear : train.gears) o.outlines.push_back({Plane(At(t, gear.centre)), gear.radius * scale});
  for (const PlanePoint& shaft : train.shafts) o.dots.push_back({Plane(At(t, shaft)), kShaftDot});
  for (const CentreLine& line : train.centreLines) o.lines.push_back({Plane(At(t, line.from)), Plane(At(t, line.to))});
  for (const Clearance& gap : train.clearances) o.bars.push_back({Plane(At(t, gap.from)), Plane(At(t, gap.to))});
  o.min = Plane(area.topLeft());
  o.max = Plane(area.bottomRight());
  return o;
}

std::vector<DrawingText> PlacedTexts(const QFont& font, const QTransform& t, const TrainGeometry& train,
                                     const QRectF& area) {
  const QFontMetricsF metrics(font);
  const std::vector<Wish> wishes = Wishes(t, train);
  std::vector<LabelWish> boxes;
  // The 4 px of extra width leave 2 px on each side of the centred text.
  for (const Wish& w : wishes)
    boxes.push_back({w.anchor, w.side, metrics.horizontalAdvance(w.text) + 4, metrics.height()});
  const std::vector<LabelBox> placed = PlaceLabels(boxes, ObstaclesOf(t, train, area));
  std::vector<DrawingText> texts;
  // Box k is taken to belong to wish k, so PlaceLabels has to return one box per wish, in the
  // order given.
  for (std::size_t k = 0; k < wishes.size(); ++k)
    texts.push_back({wishes[k].text, wishes[k].colour,
                     QRectF(QPointF(placed[k].min.x, placed[k].min.y), QPointF(placed[k].max.x, placed[k].max.y)),
                     QPointF(wishes[k].anchor.x, wishes[k].anchor.y)});
  return texts;
}

void DrawGears(QPainter& p, const QTransform& t, const TrainGeometry& train) {
  const double scale = t.m11();
  // A gear of a plane not in this list is not drawn, so a further plane needs an entry here as
  // well as a colour and a line style. The fill's low alpha lets the circles behind show through.
  for (int plane : {3, 2, 1}) {  // the later pairs lie behind the first
    for (const PitchCircle& gear : train.gears) {
      if (gear.plane != plane) continue;
      QColor fill = PlaneColour(plane);
      fill.setAlpha(40);
      p.setPen(QPen(PlaneColour(plane), 1.5, PlaneLine(plane)));
      p.setBrush(fill);
      p.drawEllipse(At(t, gear.centre), gear.radius * scale, gear.radius * scale);
    }
  }
}

// Clearances go over the centre lines, which they may lie on, and the shafts over both.
void DrawLines(QPainter& p, const QTransform& t, const TrainGeometry& train) {
  p.setPen(QPen(kCentreLineColour, 1, Qt::DashDotLine));
  for (const CentreLine& line : train.centreLines) p.drawLine(At(t, line.from), At(t, line.to));
  for (const Clearance& gap : train.clearances) {
    // A flat cap ends the bar exactly at its two points; a square one would lengthen it by 2 px at
    // each end and show a larger gap than there is.
    p.setPen(QPen(gap.atLimit ? kClearanceAtLimitColour : kClearanceColour, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(At(t, gap.from), At(t, gap.to));
  }
  // Without a pen the dot keeps the radius kShaftDot that ObstaclesOf reports for it.
  p.setPen(Qt::NoPen);
  p.setBrush(kShaftColour);
  for (const PlanePoint& shaft : train.shafts) p.drawEllipse(At(t, shaft), kShaftDot, kShaftDot);
}

// A text that had to go further than a line's height from what it is about
// gets a thin line to it, so that it is not taken for another's.
void DrawLeader(QPainter& p, const DrawingText& text) {
  // With a box 16 px high, an anchor up to 16 px outside it on any side needs no leader.
  const double reach = text.box.height();
  if (text.box.adjusted(-reach, -reach, reach, reach).contains(text.anchor)) return;
  // Clamping each coordinate gives the box's point nearest the anchor: for a box from (100, 50) to
  // (160, 66) and an anchor at (200, 60) the leader starts at (160, 60).
  const QPointF edge(std::clamp(text.anchor.x(), text.box.left(), text.box.right()),
                     std::clamp(text.anchor.y(), text.box.top(), text.box.bottom()));
  p.setPen(QPen(text.colour, 1, Qt::DotLine));
  p.drawLine(edge, text.anchor);
}

// Each text on a light ground, so that lines under it do not hide it.
void DrawTexts(QPainter& p, const std::vector<DrawingText>& texts) {
  for (const DrawingText& text : texts) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(text.box);
    p.setPen(text.colour);
    p.drawText(text.box, Qt::AlignCenter, text.text);
  }
}

}  // namespace

QTransform DrawingTransform(const TrainGeometry& train, const QRectF& area, double scale) {
  // The floor keeps a train without extent on one axis from dividing by zero below.
  const double width = std::max(train.max.x - train.min.x, 1e-9);
  const double height = std::max(train.max.y - train.min.y, 1e-9);
  const QRectF inner = area.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  // The tighter axis decides: 100 x 50 mm in an area of 428 x 328 px leaves 400 x 300 inside the
  // borders, and min(4, 6) gives 4 px per mm. The floor keeps the scale positive when the area is
  // smaller than its borders. A scale passed in is not checked against the area, so the caller
  // must provide the room.
  if (scale <= 0) scale = std::max(std::min(inner.width() / width, inner.height() / height), 1e-9);
  const QPointF middle((train.min.x + train.max.x) / 2, (train.min.y + train.max.y) / 2);
  QTransform t;
  // The calls act on a point in reverse order: the train's middle moves to the origin, is scaled
  // there, then moves to the area's centre. A point 10 mm right of the middle lands 40 px right of
  // the centre at 4 px per mm.
  t.translate(area.center().x(), area.center().y());
  t.scale(scale, scale);
  t.translate(-middle.x(), -middle.y());
  return t;
}

TrainDrawingLayout LayOutDrawing(const TrainGeometry& train, const QRectF& area, const QFont& base,
                                 const QString& title, double scale) {
  TrainDrawingLayout layout;
  layout.font = DrawingFont(base, area);
  layout.titleBox = TitleBox(layout.font, area, title);
  // The space below the title both fits the train and bounds its texts, which keeps the labels'
  // limits clear of the title.
  const QRectF trainArea = area.adjusted(0, layout.titleBox.height(), 0, 0);
  layout.transform = DrawingTransform(train, trainArea, scale);
  layout.texts = PlacedTexts(layout.font, layout.transform, train, trainArea);
  return layout;
}

void DrawTrain(QPainter& painter, const TrainGeometry& train, const QRectF& area, const QString& title, double scale) {
  // The painter's own font is the base, so it is read before setFont replaces it; save and restore
  // give the painter back as it came.
  const TrainDrawingLayout layout = LayOutDrawing(train, area, painter.font(), title, scale);
  painter.save();
  painter.fillRect(area, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(layout.font);
  DrawGears(painter, layout.transform, train);
  // Under the lines: a leader never hides the colour of a clearance.
  for (const DrawingText& text : layout.texts) DrawLeader(painter, text);
  DrawLines(painter, layout.transform, train);
  DrawTexts(painter, layout.texts);
  if (!title.isEmpty()) {
    painter.setFont(TitleFont(layout.font));
    painter.setPen(Qt::black);
    painter.drawText(layout.titleBox.adjusted(kBorder, kBorder / 2, -kBorder, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
  }
  painter.restore();
}

// The font follows the size and the title's line the font: a few rounds
// settle both.
QSize SvgDrawingSize(const TrainGeometry& train, const QFont& base, const QString& title) {
  // A train of 100 x 60 mm needs 377.95 + 103.59 px, so 482, by 226.77 + 103.59, so 331, before
  // the title.
  const double width = (train.max.x - train.min.x) * kSvgScale + 2 * (kSvgMargin + kBorder);
  const double height = (train.max.y - train.min.y) * kSvgScale + 2 * (kSvgMargin + kBorder);
  QSize size(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  // The fixed count ends the loop even if font and size should keep changing each other. Each
  // round starts again from the train's own width and height, so the title's height is not added
  // twice.
  for (int round = 0; round < 4; ++round) {
    const QFont font = DrawingFont(base, QRectF(QPointF(0, 0), QSizeF(size)));
    // The two borders match TitleBox's insets; the 4 px are slack, so that rounding does not wrap
    // a title that just fits.
    const double titleWidth = QFontMetricsF(TitleFont(font)).horizontalAdvance(title) + 2 * kBorder + 4;
    const double wide = std::max(width, titleWidth);
    const double titleHeight = TitleBox(font, QRectF(0, 0, wide, height), title).height();
    size = QSize(static_cast<int>(std::ceil(wide)), static_cast<int>(std::ceil(height + titleHeight)));
  }
  return size;
}

}  // namespace shesteran
