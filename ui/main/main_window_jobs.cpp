// The thread-job commands of the main window: the ratio of a thread or worm
// goes into the ratio field (and on request straight into a calculation), and
// the thread chart of the gear set follows the window's inputs.

#include <QLineEdit>

#include "ui/alternatives/alternatives_window.h"
#include "ui/chart/chart_window.h"
#include "ui/main/main_window.h"
#include "ui/threads/machine_memory.h"
#include "ui/threads/thread_dialog.h"

namespace shesteran {

void TForm1::miThreadsClick() {
  if (running_) return;
  if (!threadDialog_) {
    threadDialog_ = new ThreadDialog(dialogs_, this);
    connect(threadDialog_, &ThreadDialog::RatioChosen, this, &TForm1::ThreadRatioChosen);
    threadDialog_->SetCalcSource([this] { return TakeCalcRequest(); });
  }
  threadDialog_->Open(Edit3->text());
}

void TForm1::ThreadRatioChosen(const QString& ratioText, bool calculate) {
  if (running_) return;
  ChartInputsChanged();
  // The train shown so far belongs to the old ratio: the results go back to
  // "-" as "Очистить" leaves them, and the new ratio takes the field.
  ClearResults();
  Edit5->setText(ratioText);
  if (calculate) Button4Click();
}

void TForm1::miChartClick() {
  if (running_) return;
  if (!chartWindow_) {
    chartWindow_ = new ChartWindow(dialogs_, this);
    for (QLineEdit* edit : {Edit2, Edit3, Edit4})
      connect(edit, &QLineEdit::textChanged, this, &TForm1::ChartInputsChanged);
  }
  chartWindow_->Open(TakeChartContext());
}

// The lead screw and constant remembered for the machine model; otherwise
// those of the threads dialog as it stands.
ChartContext TForm1::TakeChartContext() {
  ChartContext context;
  context.setup.calc = TakeCalcRequest();
  context.setup.machine = threadDialog_ ? threadDialog_->TakeMachine() : DefaultMachine();
  if (const std::optional<Machine> remembered = MachineMemory::Recall(Edit3->text(), dialogs_, this))
    context.setup.machine = *remembered;
  context.starts = threadDialog_ ? threadDialog_->Job().starts : "1";
  context.model = Edit3->text();
  context.trainType = Edit4->text();
  return context;
}

void TForm1::ChartInputsChanged() {
  if (chartWindow_ && !running_) chartWindow_->Refresh(TakeChartContext());
  if (alternatives_ && !running_) alternatives_->Follow();
}

}  // namespace shesteran
