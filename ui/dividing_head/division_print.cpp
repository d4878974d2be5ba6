/*
 * Builds one HTML string: a heading with the machine and its head, then a bordered table with a
 * row for each DivisionRow. The header loop and the cell loop walk the same column indexes, so a
 * column skipped in one must be skipped in the other.
 */
#include "ui/dividing_head/division_print.h"

#include <QCoreApplication>

#include "ui/common/translated_message.h"
#include "ui/dividing_head/indexing_words.h"

namespace shesteran {
namespace {

QString Cell(const QString& text, const char* tag) {
  return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

}  // namespace

QString DivisionTableHtml(const QString& model, const QString& head, const std::vector<DivisionRow>& rows) {
  // One arg() call fills both places at once, so a "%2" inside the model's name is not taken for a
  // marker.
  QString html = QCoreApplication::translate("DivisionPrint", "<h3>Таблица делений: %1</h3><p>%2</p>")
                     .arg(model.toHtmlEscaped(), head.toHtmlEscaped());
  html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
  // The job repeats the divisions of a range, and the kind is in the text.
  const std::vector<DivisionColumn>& columns = DivisionColumns();
  for (std::size_t k = 1; k < columns.size(); ++k)
    if (k != 2) html += Cell(TranslatedMessage(QString::fromUtf8(columns[k].title)), "th");
  html += QStringLiteral("</tr></thead>");
  for (const DivisionRow& row : rows) {
    const std::vector<std::string> cells = DivisionCells(row.job, row.indexing, 0);
    html += QStringLiteral("<tr>");
    // Stops before the last cell, whose place IndexingWords takes below: of 6 cells, 1, 3 and 4
    // are copied.
    for (std::size_t k = 1; k + 1 < cells.size(); ++k)
      if (k != 2) html += Cell(QString::fromStdString(cells[k]), "td");
    html += Cell(IndexingWords(row.indexing, 0), "td");
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace shesteran
