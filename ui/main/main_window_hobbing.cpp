// The gear-hobbing command of the main window: the hobbing machine's window
// on the window's gears, settings and machine model.

#include <QLineEdit>

#include "ui/hobbing/hob_window.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::miHobbingClick() {
  if (running_) return;
  if (!hobWindow_) hobWindow_ = new HobWindow(dialogs_, this);
  hobWindow_->Open({TakeCalcRequest(), Edit3->text()});
}

}  // namespace shesteran
