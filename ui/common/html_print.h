#pragma once
// A document of HTML on paper or in a PDF file, as the program prints its
// tables (the table of divisions): 9-point text, and a print to a file saved
// whole, as every other file is.

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace shesteran {

class Dialogs;

void PrintHtml(QPrinter& printer, const QString& html);

// The PDF file that `printer` would write for the document (its page,
// margins, resolution and pages), made in memory: Qt's printer writes its
// file in place and says nothing when that fails.
QByteArray HtmlPdf(const QPrinter& printer, const QString& html);
// The same for pages that `print` puts on the device it is given.
QByteArray PagesPdf(const QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& print);

// After the print dialog: the printer, or the PDF file it names saved whole;
// a failed save is reported through `dialogs`.
void PrintOrSaveHtml(Dialogs& dialogs, QWidget* parent, QPrinter& printer, const QString& html);

}  // namespace shesteran
