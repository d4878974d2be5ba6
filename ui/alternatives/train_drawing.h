#pragma once
// The drawing of a laid-out train on any painter (the window, an image, an
// SVG file): pitch circles with their tooth counts, shafts as dots, centre
// lines with their distances and the margins' clearances, the warning colour
// for a clearance with no room to spare.

#include <QColor>
#include <QRectF>
#include <QTransform>

#include "core/geometry/train_geometry.h"

class QPainter;

namespace shesteran {

inline const QColor kShaftColour{20, 20, 20};
inline const QColor kClearanceColour{0, 140, 70};
inline const QColor kClearanceAtLimitColour{210, 30, 30};

// Millimetres to the pixels of `area`: one scale for both axes, the train
// centred, a border left for the texts.
QTransform DrawingTransform(const TrainGeometry& train, const QRectF& area);

// Paints `area` white and draws the train into it.
void DrawTrain(QPainter& painter, const TrainGeometry& train, const QRectF& area);

}  // namespace shesteran
