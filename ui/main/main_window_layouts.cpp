// The main window's command for the trains beyond its own two methods: the
// third pair's limits, kept in the user's settings for the windows of the
// menu "Расчет".

#include "ui/layouts/third_pair_dialog.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::miThirdPairClick() {
  if (running_) return;
  if (!thirdPairDialog_) thirdPairDialog_ = new ThirdPairDialog(dialogs_, this);
  thirdPairDialog_->Open();
}

}  // namespace shesteran
