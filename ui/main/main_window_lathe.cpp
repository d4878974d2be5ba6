// The lathe's commands of the main window: the model in the model field goes
// to a machine profile and a profile comes back with its gear set; a train
// already on the machine is checked against the window's gears and settings.

#include <QLineEdit>

#include "ui/machine_profile/machine_transfer.h"
#include "ui/main/main_window.h"
#include "ui/train_check/train_check_dialog.h"

namespace shesteran {

void TForm1::miExportMachineClick() {
  if (running_) return;
  MachineTransfer::Export(Edit3->text(), gearSetFile_, dialogs_, this);
}

void TForm1::miImportMachineClick() {
  if (running_) return;
  const QString gearSet = MachineTransfer::Import(dialogs_, this);
  if (!gearSet.isEmpty() && LoadGearSetFile(gearSet)) PushRecentFile(gearSet);
  ChartInputsChanged();
}

void TForm1::miCheckTrainClick() {
  if (running_) return;
  if (!trainCheck_) trainCheck_ = new TrainCheckDialog(dialogs_, this);
  trainCheck_->Open({TakeCalcRequest(), Edit3->text()});
}

}  // namespace shesteran
