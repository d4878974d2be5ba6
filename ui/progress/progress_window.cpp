#include "ui/progress/progress_window.h"

#include "ui/common/centre_on_screen.h"
#include "ui/common/program_locale.h"
#include "ui/common/translated_texts.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

namespace shesteran {
namespace {

template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

constexpr char kContext[] = "shesteran::TForm3";

}  // namespace

TForm3::TForm3(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Form3"));
  SetTranslated(this, "windowTitle", kContext, QT_TR_NOOP("Выполняется расчет. Ждите..."));
  setFixedSize(376, 136);
  setModal(false);

  Label6 = Place(new QLabel(this), "Label6", 8, 8, 145, 16);
  SetTranslated(Label6, "text", kContext, QT_TR_NOOP("Процент выполнения:"));
  Gauge1 = Place(new QProgressBar(this), "Gauge1", 8, 32, 361, 25);
  UseProgramLocale(Gauge1);
  Gauge1->setRange(0, 1);
  Gauge1->setValue(0);
  Label1 = Place(new QLabel(this), "Label1", 16, 72, 132, 16);
  SetTranslated(Label1, "text", kContext, QT_TR_NOOP("Прошедшее время:"));
  Label2 = Place(new QLabel(this), "Label2", 176, 72, 185, 16);
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // "Cancel" is the toolkit's caption by name, the same in both languages.
  BitBtn1 = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this),
                  "BitBtn1", 144, 96, 89, 33);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
}

void TForm3::SetRange(int max) {
  Gauge1->setValue(0);
  maximum_ = max;
  // A bar whose maximum equals its minimum would show a busy animation; a
  // one-gear list simply shows an empty bar.
  Gauge1->setRange(0, max > 0 ? max : 1);
}

void TForm3::SetPosition(int position) {
  if (position < 0 || position > maximum_) return;
  Gauge1->setValue(position);
}

void TForm3::SetElapsedText(const QString& text) { Label2->setText(text); }

void TForm3::BitBtn1Click() {
  keepFocus_ = false;
  hide();
}

void TForm3::reject() { BitBtn1Click(); }

bool TForm3::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::WindowDeactivate) FormDeactivate();
  return QDialog::event(event);
}

void TForm3::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
  activateOnExpose_ = true;
  windowHandle()->installEventFilter(this);
}

// Activated only once the window is on the screen. Asked for earlier, the
// activation waits for the window manager to map the window; a run of a few
// milliseconds has by then hidden it and handed the focus back, and the late
// activation would leave Qt sending every key to the hidden window.
bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && activateOnExpose_ && isVisible() &&
      windowHandle()->isExposed()) {
    activateOnExpose_ = false;
    activateWindow();
  }
  return QDialog::eventFilter(watched, event);
}

void TForm3::FormActivate() { keepFocus_ = true; }

void TForm3::FormDeactivate() {
  // While a run lasts the progress window stays the active window.
  if (keepFocus_ && isVisible()) activateWindow();
}

}  // namespace shesteran
