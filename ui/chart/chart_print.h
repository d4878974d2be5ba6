#pragma once
// The printed thread chart: a heading that names the machine (model, gear-train
// type, lead screw, gear list) and the table, marks as text and in colour.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/chart/thread_chart.h"

class QPrinter;

namespace shesteran {

struct ChartHeading {
  QString model, trainType, method, machine, tolerance;
  QStringList gears;
};

QString ChartHtml(const ChartHeading& heading, const ThreadChart& chart);
void PrintChart(QPrinter& printer, const ChartHeading& heading, const ThreadChart& chart);

// The chart as the PDF file that `printer` would write for it (its page,
// margins, resolution and pages), made in memory: Qt's printer writes its
// file in place and says nothing when that fails, so a print to a file is
// saved as every other file is.
QByteArray ChartPdf(const QPrinter& printer, const ChartHeading& heading, const ThreadChart& chart);

}  // namespace shesteran
