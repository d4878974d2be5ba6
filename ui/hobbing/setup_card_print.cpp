/*
 * Turns the sections of a set-up card into HTML and paints it through a QTextDocument, either on a
 * printer or into PDF bytes in memory. Both ways go through PrintOn, so paper and file get the
 * same text and font.
 */
#include "ui/hobbing/setup_card_print.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTextDocument>

#include "ui/common/html_print.h"
#include "ui/common/translated_message.h"

namespace shesteran {
namespace {

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

void PrintOn(QPagedPaintDevice& device, const std::vector<CardSection>& card) {
  QTextDocument document;
  QFont font = document.defaultFont();
  font.setPointSize(10);
  document.setDefaultFont(font);
  document.setHtml(SetupCardHtml(card));
  document.print(&device);
}

}  // namespace

QString SetupCardHtml(const std::vector<CardSection>& card) {
  QString html =
      QStringLiteral("<h3>%1</h3>")
          .arg(QCoreApplication::translate("SetupCard", "Карта наладки зубофрезерного станка").toHtmlEscaped());
  for (const CardSection& section : card) {
    html += QStringLiteral("<h4>") + TranslatedMessage(section.title).toHtmlEscaped() + QStringLiteral("</h4><p>");
    // Lines marked asWritten skip translation, but both kinds are escaped, so a "<" in a line
    // prints as a character and does not open a tag.
    for (const std::string& line : section.lines)
      html += (section.asWritten ? Html(line) : TranslatedMessage(line).toHtmlEscaped()) + QStringLiteral("<br>");
    html += QStringLiteral("</p>");
  }
  return html;
}

void PrintSetupCard(QPrinter& printer, const std::vector<CardSection>& card) { PrintOn(printer, card); }

QByteArray SetupCardPdf(const QPrinter& printer, const std::vector<CardSection>& card) {
  return PagesPdf(printer, [&card](QPagedPaintDevice& device) { PrintOn(device, card); });
}

}  // namespace shesteran
