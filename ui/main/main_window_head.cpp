// The dividing head of the main window's machine: the window opens with the
// head remembered for the model and calculates the helix under the
// window's settings.

#include <QLineEdit>

#include "ui/dividing_head/dividing_head_window.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::miDividingHeadClick() {
  if (running_) return;
  if (!headWindow_) headWindow_ = new DividingHeadWindow(dialogs_, this);
  headWindow_->Open({Edit3->text(), TakeCalcRequest().settings});
}

}  // namespace shesteran
