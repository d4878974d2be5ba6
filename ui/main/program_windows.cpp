/*
 * Builds the main window, then loads the settings, and leaves the dialog to a creator called on
 * demand.
 */
#include "ui/main/program_windows.h"

#include "ui/settings/settings_dialog.h"

namespace shesteran {

ProgramWindows::ProgramWindows(Dialogs& dialogs) : dialogs_(dialogs), form1_(settings_, dialogs) {
  TForm2::LoadConfiguration(settings_, dialogs_);
  form1_.SetSettingsDialogCreator([this] {
    form2_ = std::make_unique<TForm2>(settings_, dialogs_, TForm2::Loaded{});
    return form2_.get();
  });
}

// Defined here because deleting form2_ needs the complete TForm2.
ProgramWindows::~ProgramWindows() = default;

}  // namespace shesteran
