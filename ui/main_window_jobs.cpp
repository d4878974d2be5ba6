// The thread-job command of the main window: the ratio of a thread or worm
// goes into the ratio field, and on request straight into a calculation.

#include <QLineEdit>

#include "main_window.h"
#include "threads/thread_dialog.h"

namespace shesteran {

void TForm1::miThreadsClick() {
  if (running_) return;
  if (!threadDialog_) {
    threadDialog_ = new ThreadDialog(dialogs_, this);
    connect(threadDialog_, &ThreadDialog::RatioChosen, this, &TForm1::ThreadRatioChosen);
  }
  threadDialog_->Open(Edit3->text());
}

void TForm1::ThreadRatioChosen(const QString& ratioText, bool calculate) {
  if (running_) return;
  Edit5->setText(ratioText);
  if (calculate) Button4Click();
}

}  // namespace shesteran
