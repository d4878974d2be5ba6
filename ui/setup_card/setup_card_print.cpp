/*
 * Paints a setup card on one page: title, text sections, a drawing of the train to scale and ruled
 * lines for notes. PageWriter holds the current height on the page, and everything painted moves
 * it down, so the order of the calls is the order on the paper. PaintOn serves both a printer and
 * a PDF writer. PrintSetupCard chooses between them by whether the printer has an output file
 * name, and a PDF is built in memory before it is saved.
 */
#include "ui/setup_card/setup_card_print.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "core/errors.h"
#include "data/files/safe_save.h"
#include "ui/alternatives/train_drawing.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"

namespace shesteran {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SetupCard", text); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Writes line after line down the page.
class PageWriter {
 public:
  PageWriter(QPainter& painter, double width) : painter_(painter), width_(width) {}

  void Title(const QString& text) {
    QFont font = painter_.font();
    font.setPointSizeF(14);
    font.setBold(true);
    Write(text, font);
    y_ += Line(font) / 2;
  }
  void Heading(const QString& text) {
    QFont font = painter_.font();
    font.setBold(true);
    y_ += Line(painter_.font()) / 2;
    Write(text, font);
  }
  void Lines(const std::vector<SetupCardLine>& lines) {
    for (const SetupCardLine& line : lines) Write(Q(line.label) + QStringLiteral(": ") + Q(line.text), painter_.font());
  }
  void Rule() {
    y_ += Line(painter_.font()) * 1.5;
    painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
  }
  double Y() const { return y_; }
  void Skip(double height) { y_ += height; }

 private:
  // Measured for the painter's device: the fonts are sized in points, so a line takes more pixels
  // at a higher resolution.
  double Line(const QFont& font) const { return QFontMetricsF(font, painter_.device()).lineSpacing(); }
  void Write(const QString& text, const QFont& font) {
    painter_.save();
    painter_.setFont(font);
    // The height is practically unlimited, so only the width wraps the text. The measuring and the
    // drawing must use the same box, flags and font, or the next line would start at the wrong
    // height.
    const QRectF box(0, y_, width_, 1e6);
    const QRectF used = painter_.boundingRect(box, Qt::TextWordWrap, text);
    painter_.drawText(box, Qt::TextWordWrap, text);
    y_ += used.height();
    painter_.restore();
  }

  QPainter& painter_;
  double width_;
  double y_ = 0;
};

// The border the drawing keeps around the train, in pixels: its scale is
// linear in the width of the area left inside it.
double DrawingBorder(const TrainGeometry& train) {
  const double width = std::max(train.max.x - train.min.x, 1e-9);
  const double probe = 10000;
  // The scale times the train's width is the probe less two borders. If a width of 200 gave a
  // scale of 49.8, the border would be (10000 - 9960) / 2 = 20. The huge height leaves the width
  // as the limit.
  return (probe - DrawingTransform(train, QRectF(0, 0, probe, 1e9)).m11() * width) / 2;
}

// The picture at the largest usual scale that fits `room` (device pixels),
// and that scale. It is drawn in pixels of a screen's 96 per inch, scaled to
// the device, so that its texts keep the size they have in the window.
void DrawToScale(QPainter& painter, const TrainGeometry& train, const QRectF& room, double deviceDpi,
                 PageWriter& page) {
  constexpr double kScreenDpi = 96;
  const double zoom = deviceDpi / kScreenDpi;
  const double width = train.max.x - train.min.x, height = train.max.y - train.min.y;
  const double border = DrawingBorder(train);
  for (const int denominator : {1, 2, 4, 5, 10, 20}) {
    // Pixels per millimetre of the train: 96 / 25.4 = 3.78 at 1:1 and 1.89 at 1:2. A train 200 mm
    // wide takes about 378 pixels at 1:2, plus the borders, which do not shrink with the scale.
    const double scale = kScreenDpi / 25.4 / denominator;
    const QSizeF size(width * scale + 2 * border, height * scale + 2 * border);
    const bool fits = size.width() * zoom <= room.width() && size.height() * zoom <= room.height();
    // The last scale, 1:20, is drawn even when it does not fit, so the card always gets a picture.
    if (denominator < 20 && !fits) continue;
    page.Heading(Tr("Рисунок: масштаб 1:%1, модуль %2 мм").arg(denominator).arg(kDefaultModule));
    painter.save();
    // The height is read after the heading has moved it; the top of `room` would put the picture
    // over the heading.
    painter.translate(room.left(), page.Y());
    painter.scale(zoom, zoom);
    DrawTrain(painter, train, QRectF(QPointF(0, 0), size));
    painter.restore();
    // The size is in screen pixels and the page counts device pixels, hence the zoom: 6.25 at 600
    // dpi.
    page.Skip(size.height() * zoom);
    return;
  }
}

void PaintOn(QPagedPaintDevice& device, const SetupCard& card) {
  QPainter painter(&device);
  QFont font = painter.font();
  font.setPointSizeF(10);
  painter.setFont(font);
  const double width = device.width();
  PageWriter page(painter, width);
  page.Title(Tr("Карта наладки гитары"));
  page.Lines(card.machine);
  page.Heading(Tr("Колеса в порядке установки"));
  page.Lines(card.gears);
  if (!card.accuracy.empty()) {
    page.Heading(Tr("Точность"));
    page.Lines(card.accuracy);
  }
  if (!card.clearances.empty()) {
    page.Heading(Tr("Зазоры"));
    page.Lines(card.clearances);
  }
  // This comes to 20 mm, about 472 pixels at 600 dpi.
  const double notes = 80 * device.logicalDpiY() / 25.4 / 4;  // the heading and three lines
  const QRectF room(0, page.Y(), width, device.height() - page.Y() - notes);
  DrawToScale(painter, card.geometry, room, device.logicalDpiX(), page);
  page.Heading(Tr("Заметки наладчика:"));
  for (int k = 0; k < 3; ++k) page.Rule();
}

}  // namespace

void PaintSetupCard(QPagedPaintDevice& device, const SetupCard& card) { PaintOn(device, card); }

QByteArray SetupCardPdf(const QPrinter& printer, const SetupCard& card) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(Tr("Карта наладки гитары"));
  writer.setCreator(printer.creator());
  writer.setResolution(printer.resolution());
  // Resolution and layout are the printer's and must be set before painting begins, since PaintOn
  // takes its measures from the device.
  writer.setPageLayout(printer.pageLayout());
  // The painter ends inside PaintOn, which completes the document, so `pdf` is whole when it is
  // returned.
  PaintOn(writer, card);
  return pdf;
}

void PrintSetupCard(const SetupCard& card, Dialogs& dialogs, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!dialogs.ChoosePrinter(parent, printer)) return;
  BusyCursor busy;
  // No file name means a real printer, which is painted on directly.
  if (printer.outputFileName().isEmpty()) return PaintOn(printer, card);
  try {
    const QByteArray pdf = SetupCardPdf(printer, card);
    SaveFileWhole(printer.outputFileName().toStdString(),
                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const ProgramError& e) {
    ReportError(dialogs, parent, e);
  }
}

}  // namespace shesteran
