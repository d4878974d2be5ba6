#include "ui/chart/chart_print.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

#include "ui/chart/chart_model.h"

namespace shesteran {
namespace {

constexpr qreal kPointSize = 9;
constexpr qreal kSmallestPointSize = 6;

// What a chart on the machine's cover needs; the window and the CSV keep the
// ratio texts and the errors as well.
std::vector<ChartColumn> PrintedColumns(const ChartPrintout& printout) {
  const bool runnerUp = std::any_of(printout.rows.begin(), printout.rows.end(),
                                    [](const ChartRow* r) { return r->runnerUp.has_value(); });
  std::vector<ChartColumn> columns;
  for (ChartColumn column : printout.columns) {
    if (column == kRatioTextColumn || column == kObtainedColumn || column == kErrorColumn) continue;
    if ((column == kRunnerUpColumn || column == kRunnerUpPpmColumn) && !runnerUp) continue;
    columns.push_back(column);
  }
  return columns;
}

QString Cell(const std::string& text, const char* tag, const QColor& colour = {}) {
  const QString background = colour.isValid() ? QStringLiteral(" bgcolor=\"%1\"").arg(colour.name()) : QString();
  return QStringLiteral("<%1 nowrap style=\"white-space: nowrap\"%2>%3</%1>")
      .arg(QLatin1String(tag), background, QString::fromStdString(text).toHtmlEscaped());
}

std::unique_ptr<QTextDocument> Page(QPagedPaintDevice& device, const QSizeF& page, qreal points, const QString& html) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&device);
  QFont font = document->defaultFont();
  font.setPointSizeF(points);
  document->setDefaultFont(font);
  document->setHtml(html);
  document->setPageSize(page);
  return document;
}

// The rows from `first` that one page takes, at least one.
std::size_t RowsOnPage(QPagedPaintDevice& device, const QSizeF& page, qreal points, const ChartHeading& heading,
                       const ChartPrintout& printout, std::size_t first) {
  std::size_t low = 1, high = printout.rows.size() - first;
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (Page(device, page, points, ChartHtml(heading, printout, first, middle))->pageCount() == 1) low = middle;
    else high = middle - 1;
  }
  return low;
}

void PrintOn(QPagedPaintDevice& device, const ChartHeading& heading, const ChartPrintout& printout) {
  const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
  // The widest page is the one of all rows; a smaller type where it does not fit.
  qreal points = kPointSize;
  for (int i = 0; i < 4; ++i) {
    const qreal wanted =
        Page(device, page, points, ChartHtml(heading, printout, 0, printout.rows.size()))->idealWidth();
    if (wanted <= page.width() || points <= kSmallestPointSize) break;
    points = std::max(kSmallestPointSize, points * page.width() / wanted * 0.98);
  }
  const QPageRanges ranges = device.pageRanges();
  QPainter painter(&device);
  std::size_t first = 0;
  int number = 0;
  bool printed = false;
  do {
    const std::size_t count = printout.rows.empty() ? 0 : RowsOnPage(device, page, points, heading, printout, first);
    ++number;
    if (ranges.isEmpty() || ranges.contains(number)) {
      if (printed) device.newPage();
      printed = true;
      Page(device, page, points, ChartHtml(heading, printout, first, count))->drawContents(&painter);
    }
    first += count;
  } while (first < printout.rows.size());
}

}  // namespace

QString ChartHtml(const ChartHeading& h, const ChartPrintout& printout, std::size_t first, std::size_t count) {
  QString html = QStringLiteral("<h3>Таблица резьб: %1</h3><p>").arg(h.model.toHtmlEscaped());
  const QString lines[] = {QStringLiteral("Тип гитары: ") + h.trainType, QStringLiteral("Расчет: ") + h.method,
                           h.machine, QStringLiteral("Допуск: ") + h.tolerance + QStringLiteral(" %"),
                           QStringLiteral("Шестерни: ") + h.gears.join(QLatin1Char(' '))};
  for (const QString& line : lines) html += line.toHtmlEscaped() + QStringLiteral("<br>");
  html += QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
  const std::vector<std::string> titles = ChartTitles();
  const std::vector<ChartColumn> printed = PrintedColumns(printout);
  for (ChartColumn column : printed) html += Cell(titles[column], "th");
  html += QStringLiteral("</tr></thead>");
  const std::size_t end = std::min(printout.rows.size(), first + count);
  for (std::size_t r = first; r < end; ++r) {
    const ChartRow& row = *printout.rows[r];
    html += QStringLiteral("<tr>");
    const std::vector<std::string> cells = ChartShownCells(row);
    for (ChartColumn column : printed) html += Cell(cells[column], "td", ChartModel::MarkColour(row.mark));
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

void PrintChart(QPrinter& printer, const ChartHeading& heading, const ChartPrintout& printout) {
  PrintOn(printer, heading, printout);
}

QByteArray ChartPdf(const QPrinter& printer, const ChartHeading& heading, const ChartPrintout& printout) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPageRanges(printer.pageRanges());
    PrintOn(writer, heading, printout);
  }
  return pdf;
}

}  // namespace shesteran
