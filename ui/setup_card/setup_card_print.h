#pragma once
// The printed set-up card: one page with the card's lines, the picture of
// the train to a stated scale, and lines for the setter's notes; on a printer
// or as a PDF file, chosen in the print dialog.

#include <QByteArray>

#include "core/setup_card/setup_card.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace shesteran {

class Dialogs;

// Paints the card on the device's first page.
void PaintSetupCard(QPagedPaintDevice& device, const SetupCard& card);

// The card as the PDF file `printer` would write (its page and resolution),
// made in memory, so that a print to a file is saved as every other file is.
QByteArray SetupCardPdf(const QPrinter& printer, const SetupCard& card);

// The command of the windows that offer the card: the print dialog, then the
// printer or the PDF file; a failed save goes to the error report.
void PrintSetupCard(const SetupCard& card, Dialogs& dialogs, QWidget* parent);

}  // namespace shesteran
