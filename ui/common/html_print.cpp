/*
 * Lays out HTML with a QTextDocument and prints it straight to a printer or into a PDF held in
 * memory. PrintOrSaveHtml chooses by the printer's output file name, and both ways end in PrintOn,
 * so paper and file share one layout routine. For a file, the PDF bytes are complete before
 * SaveFileWhole is called.
 */
#include "ui/common/html_print.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include "core/errors.h"
#include "data/files/safe_save.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"

namespace shesteran {
namespace {

void PrintOn(QPagedPaintDevice& device, const QString& html) {
  QTextDocument document;
  QFont font = document.defaultFont();
  // Applies only where the HTML sets no font size of its own.
  font.setPointSize(9);
  document.setDefaultFont(font);
  document.setHtml(html);
  document.print(&device);
}

}  // namespace

void PrintHtml(QPrinter& printer, const QString& html) { PrintOn(printer, html); }

QByteArray HtmlPdf(const QPrinter& printer, const QString& html) {
  return PagesPdf(printer, [&html](QPagedPaintDevice& device) { PrintOn(device, html); });
}

QByteArray PagesPdf(const QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& print) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the writer before the bytes are returned, so nothing still writes
    // to the buffer by then.
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPageRanges(printer.pageRanges());
    print(writer);
  }
  return pdf;
}

void PrintOrSaveHtml(Dialogs& dialogs, QWidget* parent, QPrinter& printer, const QString& html) {
  if (printer.outputFileName().isEmpty()) {
    BusyCursor busy;
    return PrintHtml(printer, html);
  }
  try {
    // Local to the try block, so the normal cursor is back before the catch opens its error box.
    BusyCursor busy;
    const QByteArray pdf = HtmlPdf(printer, html);
    SaveFileWhole(printer.outputFileName().toStdString(),
                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const ProgramError& e) {
    ReportError(dialogs, parent, e);
  }
}

}  // namespace shesteran
