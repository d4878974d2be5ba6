#include "ui/chart/chart_print.h"

#include <algorithm>

#include "core/chart/chart_table.h"
#include "ui/chart/chart_model.h"
#include "ui/common/html_print.h"

namespace shesteran {
namespace {

// What a chart on the machine's cover needs; the window and the CSV keep the
// ratio texts and the errors as well.
std::vector<ChartColumn> PrintedColumns(const ThreadChart& chart) {
  std::vector<ChartColumn> columns = {kJobColumn,  kAColumn,   kBColumn,     kCColumn,   kDColumn,
                                      kLeadColumn, kPpmColumn, kMm100Column, kMarkColumn};
  if (std::any_of(chart.rows.begin(), chart.rows.end(), [](const ChartRow& r) { return r.runnerUp.has_value(); }))
    columns.insert(columns.end(), {kRunnerUpColumn, kRunnerUpPpmColumn});
  return columns;
}

QString Cell(const std::string& text, const char* tag, const QColor& colour = {}) {
  const QString background = colour.isValid() ? QStringLiteral(" bgcolor=\"%1\"").arg(colour.name()) : QString();
  return QStringLiteral("<%1 nowrap%2>%3</%1>")
      .arg(QLatin1String(tag), background, QString::fromStdString(text).toHtmlEscaped());
}

}  // namespace

QString ChartHtml(const ChartHeading& h, const ThreadChart& chart) {
  QString html = QStringLiteral("<h3>Таблица резьб: %1</h3><p>").arg(h.model.toHtmlEscaped());
  const QString lines[] = {QStringLiteral("Тип гитары: ") + h.trainType, QStringLiteral("Расчет: ") + h.method,
                           h.machine, QStringLiteral("Допуск: ") + h.tolerance + QStringLiteral(" %"),
                           QStringLiteral("Шестерни: ") + h.gears.join(QLatin1Char(' '))};
  for (const QString& line : lines) html += line.toHtmlEscaped() + QStringLiteral("<br>");
  html += QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
  const std::vector<std::string> titles = ChartTitles();
  const std::vector<ChartColumn> printed = PrintedColumns(chart);
  for (ChartColumn column : printed) html += Cell(titles[column], "th");
  html += QStringLiteral("</tr></thead>");
  for (const ChartRow& row : chart.rows) {
    html += QStringLiteral("<tr>");
    const std::vector<std::string> cells = ChartCells(row);
    for (ChartColumn column : printed) html += Cell(cells[column], "td", ChartModel::MarkColour(row.mark));
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

void PrintChart(QPrinter& printer, const ChartHeading& heading, const ThreadChart& chart) {
  PrintHtml(printer, ChartHtml(heading, chart));
}

QByteArray ChartPdf(const QPrinter& printer, const ChartHeading& heading, const ThreadChart& chart) {
  return HtmlPdf(printer, ChartHtml(heading, chart));
}

}  // namespace shesteran
