#pragma once
// The drawing of a laid-out train on any painter (the window, an image, an
// SVG file): pitch circles with their tooth counts, shafts as dots, centre
// lines with their distances and the margins' clearances, the warning colour
// for a clearance with no room to spare, and for copies a title above it.
// Every text is placed where it crosses no circle and stays inside.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

#include "core/geometry/train_geometry.h"

class QPainter;

namespace shesteran {

inline const QColor kShaftColour{20, 20, 20};
inline const QColor kClearanceColour{0, 140, 70};
inline const QColor kClearanceAtLimitColour{210, 30, 30};

// Pixels per millimetre of an SVG file, at the resolution it declares, so
// that the file prints at the train's own size.
inline constexpr double kSvgDpi = 96;
inline constexpr double kSvgScale = kSvgDpi / 25.4;

struct DrawingText {
  QString text;
  QColor colour;
  QRectF box;
  QPointF anchor;  // what it is about; a text placed away from it points there
};

// Where everything of a drawing goes.
struct TrainDrawingLayout {
  QFont font;
  QTransform transform;  // millimetres to pixels
  QRectF titleBox;       // empty without a title
  std::vector<DrawingText> texts;
};

// Millimetres to the pixels of `area`: one scale for both axes, the train
// centred, a border left for the texts; `scale` (px per mm) instead of the
// fit when it is not 0.
QTransform DrawingTransform(const TrainGeometry& train, const QRectF& area, double scale = 0);

// The layout in `area` for texts in the family of `base`.
TrainDrawingLayout LayOutDrawing(const TrainGeometry& train, const QRectF& area, const QFont& base,
                                 const QString& title = {}, double scale = 0);

// Paints `area` white and draws the train into it.
void DrawTrain(QPainter& painter, const TrainGeometry& train, const QRectF& area, const QString& title = {},
               double scale = 0);

// The size of an SVG drawing of the train at kSvgScale, with room for its
// texts and its title on one line.
QSize SvgDrawingSize(const TrainGeometry& train, const QFont& base, const QString& title);

}  // namespace shesteran
