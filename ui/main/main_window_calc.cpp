// The calculate and clear-results commands of the main window.

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

#include "ui/alternatives/alternatives_window.h"
#include "ui/common/translated_texts.h"
#include "ui/main/calc_view.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::Button4Click() {
  if (running_) return;
  running_ = true;
  {
    MainCalcView view(*this, dialogs_);
    RunCalculateCommand(TakeCalcRequest(), view);
  }
  running_ = false;
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

// The search works on a copy taken now, so that nothing changed while it runs
// can reach it.
CalcRequest TForm1::TakeCalcRequest() const {
  CalcRequest request;
  request.gears = set_.gears.Entries();
  request.ratioText = Edit5->text().toStdString();
  request.sumText = Edit2->text().toStdString();
  request.method = MethodFromItem(MethodItem());
  request.settings = settings_;
  return request;
}

// Created once and kept; each opening lists the trains for the inputs as they
// are now.
void TForm1::miAlternativesClick() {
  if (running_) return;
  if (!alternatives_) {
    alternatives_ = new AlternativesWindow(
        [this]() -> std::optional<CalcRequest> {
          if (running_) return std::nullopt;
          return TakeCalcRequest();
        },
        [this] { return Edit3->text(); }, dialogs_, this);
    connect(alternatives_, &AlternativesWindow::TrainChosen, this, &TForm1::AlternativeChosen);
    for (QLineEdit* edit : {Edit2, Edit5})
      connect(edit, &QLineEdit::textChanged, alternatives_, &AlternativesWindow::Follow);
  }
  alternatives_->Open();
}

// A train of the list shown as a calculation would show it.
void TForm1::AlternativeChosen(const ResultTexts& texts, const QString& ratioText) {
  if (running_) return;
  Edit5->setText(ratioText);
  ShowResultTexts(texts, true);
  raise();
  activateWindow();
}

void TForm1::Button5Click() {
  if (running_) return;
  ClearResults();
}

void TForm1::ClearResults() {
  ShowResultTexts(ClearedResultTexts(), true);
  Edit5->clear();
}

// The texts are kept untranslated, so that a change of language reaches them.
void TForm1::ShowResultTexts(const ResultTexts& texts, bool withCD) {
  const auto show = [](QLabel* label, const std::string& text) {
    SetTranslated(label, "text", "Message", text.c_str());
  };
  show(Label8, texts.a);
  show(Label9, texts.b);
  if (withCD) {
    show(Label12, texts.c);
    show(Label13, texts.d);
  }
  show(Label15, texts.ratio);
  show(Label16, texts.error);
}

}  // namespace shesteran
