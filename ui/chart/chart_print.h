#pragma once
// The printed thread chart: on every page a heading that names the machine
// (model, gear-train type, lead screw, gear list) and the table's titles,
// then as many rows as the page takes, marks as text and in colour. No cell
// wraps: a table wider than the page is set in a smaller type, and where
// even that is too wide, its columns go on pages of their own, each with
// the job.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/chart/chart_table.h"
#include "core/chart/thread_chart.h"

class QPagedPaintDevice;
class QPrinter;

namespace shesteran {

struct ChartHeading {
  QString model, trainType, method, machine, tolerance;
  QStringList gears;
};

// The rows and columns in the order the window shows them.
struct ChartPrintout {
  std::vector<const ChartRow*> rows;
  std::vector<ChartColumn> columns;
};

// The method or layout of a chart as its heading names it.
QString PrintedMethod(const ThreadChart& chart);

// The heading and the whole table, as one page would hold them.
QString ChartHtml(const ChartHeading& heading, const ChartPrintout& printout);
void PrintChart(QPrinter& printer, const ChartHeading& heading, const ChartPrintout& printout);

// The chart as the PDF file that `printer` would write for it (its page,
// margins, resolution and pages), made in memory: Qt's printer writes its
// file in place and says nothing when that fails, so a print to a file is
// saved as every other file is.
QByteArray ChartPdf(const QPrinter& printer, const ChartHeading& heading, const ChartPrintout& printout);

}  // namespace shesteran
