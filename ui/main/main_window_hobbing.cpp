// The gear-hobbing command of the main window: the hobbing machine's window
// for the machine model, calculating on the window's gears and settings.

#include <QLineEdit>

#include "ui/hobbing/hob_window.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::miHobbingClick() {
  if (running_) return;
  if (!hobWindow_) {
    hobWindow_ = new HobWindow(
        [this]() -> std::optional<CalcRequest> {
          if (running_) return std::nullopt;
          return TakeCalcRequest();
        },
        dialogs_, this);
  }
  hobWindow_->Open(Edit3->text());
}

}  // namespace shesteran
