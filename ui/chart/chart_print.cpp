/*
 * Lays the chart out as HTML tables and paints them page by page on a printer or into a PDF.
 * PrintOn serves both: PageSetter settles the type size and the column groups, then finds how many
 * rows of each group fit a page, and the resulting slices are painted. ColumnGroups has to run
 * before the rows are counted, since it changes the type size that later documents use. The same
 * SliceHtml serves measuring and painting, so what was measured is what gets printed.
 */
#include "ui/chart/chart_print.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

#include "ui/chart/chart_model.h"
#include "ui/common/html_print.h"

namespace shesteran {
namespace {

constexpr qreal kPointSize = 9;
constexpr qreal kSmallestPointSize = 6;

// What a chart on the machine's cover needs; the window and the CSV keep the
// ratio texts and the errors as well.
std::vector<ChartColumn> PrintedColumns(const ChartPrintout& printout) {
  // Without a second train in the printed rows its columns would only take width, even if the
  // window shows them.
  const bool runnerUp = std::any_of(printout.rows.begin(), printout.rows.end(),
                                    [](const ChartRow* r) { return r->runnerUp || r->layoutRunnerUp; });
  std::vector<ChartColumn> columns;
  for (ChartColumn column : printout.columns) {
    if (column == kRatioTextColumn || column == kObtainedColumn || column == kErrorColumn) continue;
    if ((column == kRunnerUpColumn || column == kRunnerUpPpmColumn) && !runnerUp) continue;
    columns.push_back(column);
  }
  return columns;
}

// The three values go in with one arg call, so a percent sign with a digit in the text is not
// taken for a place to fill. Escaping keeps characters such as < from being read as markup.
QString Cell(const std::string& text, const char* tag, const QColor& colour = {}) {
  const QString background = colour.isValid() ? QStringLiteral(" bgcolor=\"%1\"").arg(colour.name()) : QString();
  return QStringLiteral("<%1 nowrap style=\"white-space: nowrap\"%2>%3</%1>")
      .arg(QLatin1String(tag), background, QString::fromStdString(text).toHtmlEscaped());
}

// The layout is tied to the device before it measures anything: point sizes turn into pixels at
// the device's resolution, and the page size is in those same pixels.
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

// The part of the chart one page shows: the rows [first, first + count) of
// the columns given.
struct Slice {
  std::vector<ChartColumn> columns;
  std::size_t first = 0, count = 0;
};

QString SliceHtml(const ChartHeading& heading, const ChartPrintout& printout, const Slice& slice);

class PageSetter {
 public:
  PageSetter(QPagedPaintDevice& device, const ChartHeading& heading, const ChartPrintout& printout)
      : device_(device),
        heading_(heading),
        printout_(printout),
        page_(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()) {}

  std::unique_ptr<QTextDocument> Document(const Slice& slice) const {
    return Page(device_, page_, points_, SliceHtml(heading_, printout_, slice));
  }
  // Measured over the whole set of rows, because the widest cell decides a column's width and may
  // stand on a later page.
  bool FitsWidth(const std::vector<ChartColumn>& columns) const {
    return Document({columns, 0, printout_.rows.size()})->idealWidth() <= page_.width();
  }

  // A smaller type for a table wider than the page, down to the smallest
  // that still reads; past that the columns go to pages of their own, each
  // with the job.
  std::vector<std::vector<ChartColumn>> ColumnGroups(const std::vector<ChartColumn>& columns) {
    // Each try shrinks the type in proportion, with 2 % to spare: at 9 points, a table 1250 wide
    // on a page of 1000 gets 9 * 0.8 * 0.98 = 7.06, and one of 1500 would get 5.88 and is held at
    // 6. It is repeated because paddings and borders do not shrink with the type.
    for (int i = 0; i < 4 && !FitsWidth(columns) && points_ > kSmallestPointSize; ++i) {
      const qreal wanted = Document({columns, 0, printout_.rows.size()})->idealWidth();
      points_ = std::max(kSmallestPointSize, points_ * page_.width() / wanted * 0.98);
    }
    if (FitsWidth(columns)) return {columns};
    std::vector<std::vector<ChartColumn>> groups;
    std::vector<ChartColumn> group{kJobColumn};
    for (ChartColumn column : columns) {
      if (column == kJobColumn) continue;
      group.push_back(column);
      // A column that overflows the group opens the next one, again behind the job: if job, A and
      // B fit but C does not, the groups are job A B and job C. A job with a single column is kept
      // even when too wide, or the group would hold nothing but the job.
      if (group.size() > 2 && !FitsWidth(group)) {
        group.pop_back();
        groups.push_back(group);
        group = {kJobColumn, column};
      }
    }
    groups.push_back(group);
    return groups;
  }

  // The rows from `first` that one page takes, at least one.
  std::size_t RowsOnPage(const std::vector<ChartColumn>& columns, std::size_t first) const {
    // Searches by halves for the largest count that still gives one page. With 100 rows and first
    // = 40, the range is 1 to 60 and the first try is 31. Rounding the middle up lets low advance
    // when two counts are left. The result is at least 1 even for a row taller than the page, so
    // PrintOn moves on; first must be less than the number of rows.
    std::size_t low = 1, high = printout_.rows.size() - first;
    while (low < high) {
      const std::size_t middle = (low + high + 1) / 2;
      if (Document({columns, first, middle})->pageCount() == 1) low = middle;
      else high = middle - 1;
    }
    return low;
  }

 private:
  QPagedPaintDevice& device_;
  const ChartHeading& heading_;
  const ChartPrintout& printout_;
  QSizeF page_;
  qreal points_ = kPointSize;
};

void PrintOn(QPagedPaintDevice& device, const ChartHeading& heading, const ChartPrintout& printout) {
  PageSetter setter(device, heading, printout);
  std::vector<Slice> pages;
  for (const std::vector<ChartColumn>& columns : setter.ColumnGroups(PrintedColumns(printout))) {
    std::size_t first = 0;
    // The body runs once for an empty chart too, giving a page with the heading and titles.
    do {
      const std::size_t count = printout.rows.empty() ? 0 : setter.RowsOnPage(columns, first);
      pages.push_back({columns, first, count});
      first += count;
    } while (first < printout.rows.size());
  }
  // The chosen ranges count pages of the whole chart from 1, so the full list of slices is made
  // before any is skipped. No ranges means the whole list.
  const QPageRanges ranges = device.pageRanges();
  QPainter painter(&device);
  bool printed = false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (!ranges.isEmpty() && !ranges.contains(static_cast<int>(i) + 1)) continue;
    // The painter starts on a fresh page; a new one is asked for only after something was printed,
    // so a range starting at page 3 has no blank sheet before it.
    if (printed) device.newPage();
    printed = true;
    setter.Document(pages[i])->drawContents(&painter);
  }
}

QString SliceHtml(const ChartHeading& h, const ChartPrintout& printout, const Slice& slice) {
  QString html = QStringLiteral("<h3>Таблица резьб: %1</h3><p>").arg(h.model.toHtmlEscaped());
  const QString lines[] = {QStringLiteral("Тип гитары: ") + h.trainType, QStringLiteral("Расчет: ") + h.method,
                           h.machine, QStringLiteral("Допуск: ") + h.tolerance + QStringLiteral(" %"),
                           QStringLiteral("Шестерни: ") + h.gears.join(QLatin1Char(' '))};
  for (const QString& line : lines) html += line.toHtmlEscaped() + QStringLiteral("<br>");
  html += QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
  const std::vector<std::string> titles = ChartTitles();
  for (ChartColumn column : slice.columns) html += Cell(titles[column], "th");
  html += QStringLiteral("</tr></thead>");
  const std::size_t end = std::min(printout.rows.size(), slice.first + slice.count);
  for (std::size_t r = slice.first; r < end; ++r) {
    const ChartRow& row = *printout.rows[r];
    html += QStringLiteral("<tr>");
    const std::vector<std::string> cells = ChartShownCells(row);
    for (ChartColumn column : slice.columns) html += Cell(cells[column], "td", ChartModel::MarkColour(row.mark));
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

// A chart with a layout is named by that layout, whatever its method says.
QString PrintedMethod(const ThreadChart& chart) {
  if (!chart.layout)
    return chart.method == Method::SinglePair ? QStringLiteral("однопарная гитара")
                                              : QStringLiteral("двухпарная гитара");
  switch (*chart.layout) {
    case LayoutChoice::Idler: return QStringLiteral("гитара через паразитное колесо");
    case LayoutChoice::Three: return QStringLiteral("трехпарная гитара");
    case LayoutChoice::Any: return QStringLiteral("любая схема гитары, лучшая для каждой резьбы");
  }
  return {};
}

QString ChartHtml(const ChartHeading& heading, const ChartPrintout& printout) {
  return SliceHtml(heading, printout, {PrintedColumns(printout), 0, printout.rows.size()});
}

void PrintChart(QPrinter& printer, const ChartHeading& heading, const ChartPrintout& printout) {
  PrintOn(printer, heading, printout);
}

QByteArray ChartPdf(const QPrinter& printer, const ChartHeading& heading, const ChartPrintout& printout) {
  return PagesPdf(printer, [&](QPagedPaintDevice& device) { PrintOn(device, heading, printout); });
}

}  // namespace shesteran
