// The machine-profile commands of the main window: the model in the model
// field goes to a profile, and a profile comes back with its gear set.

#include <QLineEdit>

#include "ui/machine_profile/machine_transfer.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::miExportMachineClick() {
  if (running_) return;
  MachineTransfer::Export(Edit3->text(), dialogs_, this);
}

void TForm1::miImportMachineClick() {
  if (running_) return;
  const QString gearSet = MachineTransfer::Import(dialogs_, this);
  if (!gearSet.isEmpty() && LoadGearSetFile(gearSet)) PushRecentFile(gearSet);
  ChartInputsChanged();
}

}  // namespace shesteran
