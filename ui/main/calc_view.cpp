#include "ui/main/calc_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include "core/calc/elapsed_text.h"
#include "ui/common/dialogs.h"
#include "ui/common/translated_message.h"
#include "ui/common/translated_texts.h"
#include "ui/main/main_window.h"
#include "ui/progress/progress_window.h"

namespace shesteran {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainCalcView::MainCalcView(TForm1& form, Dialogs& dialogs) : form_(form), dialogs_(dialogs) {}

void MainCalcView::SetRatioText(const std::string& text) { form_.Edit5->setText(Text(text)); }

void MainCalcView::ShowWarning(const std::string& message) { dialogs_.Warning(&form_, TranslatedMessage(message)); }

void MainCalcView::BeginRun() {
  busy_.emplace();
  if (!form_.progress_) form_.progress_ = new TForm3(&form_);
  progress_ = form_.progress_;
  progress_->SetPosition(0);
  progress_->show();  // hidden between runs, so it is mapped in front; it activates itself once on the screen
  progress_->repaint();
}

void MainCalcView::ShowResultTexts(const ResultTexts& texts, bool withCD) { form_.ShowResultTexts(texts, withCD); }

void MainCalcView::EndRun(bool beep) {
  form_.setWindowTitle(form_.savedCaption_);
  SetApplicationTitle(form_.savedCaption_);
  if (progress_) progress_->BitBtn1Click();
  if (beep) dialogs_.Beep();
  // activateWindow() would do nothing here: a window counts as active while
  // its own progress window has the focus.
  if (QWindow* window = form_.windowHandle()) window->requestActivate();
  busy_.reset();
}

void MainCalcView::ShowErrorReport(const std::string& text) {
  // The text is the message and its full stop.
  const bool stop = !text.empty() && text.back() == '.';
  const QString message = TranslatedMessage(stop ? text.substr(0, text.size() - 1) : text);
  dialogs_.ErrorReport(&form_, ApplicationTitle().left(63), stop ? message + QLatin1Char('.') : message);
}

void MainCalcView::Start() {
  start_ = Clock::now();
  lastRepaint_.reset();
}

void MainCalcView::SetRange(int max) {
  max_ = max;
  progress_->SetRange(max);
}

// The elapsed time is read whenever the window is repainted.
void MainCalcView::ShowElapsed() {}

void MainCalcView::ShowCD(const std::string& text) {
  // Kept untranslated as ShowResultTexts keeps them, for a change of language.
  for (QLabel* label : {form_.Label12, form_.Label13}) SetTranslated(label, "text", "Message", text.c_str());
}

void MainCalcView::ShowStep(int step) {
  step_ = step;
  stepShown_ = false;
}

void MainCalcView::ProcessPending() {
  const Clock::time_point now = Clock::now();
  if (lastRepaint_ && now - *lastRepaint_ < kRepaintInterval) return;
  lastRepaint_ = now;
  Repaint();
  QCoreApplication::processEvents();
}

bool MainCalcView::Cancelled() { return !progress_->isVisible(); }

bool MainCalcView::PollTimes(int times) {
  if (times <= 0) return false;
  ProcessPending();
  return Cancelled();
}

void MainCalcView::Repaint() {
  if (!stepShown_) {
    stepShown_ = true;
    progress_->SetPosition(step_);
    const QString caption = TranslatedMessage(StepCaption(form_.savedCaption_.toStdString(), step_, max_));
    form_.setWindowTitle(caption);
    SetApplicationTitle(caption);
  }
  progress_->SetElapsedText(TranslatedMessage(ElapsedText(Clock::now() - start_)));
}

}  // namespace shesteran
