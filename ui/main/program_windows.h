#pragma once
// The program's windows from its start to its end, created in the start-up's
// order: the main window (which reads the recent files), then the
// configuration file, read and reported at the moment the settings dialog
// used to be created; the dialog itself is built the first time
// "Настройки..." opens it, so that its controls cost nothing before the main
// window is painted.

#include <memory>

#include "core/settings/calc_settings.h"
#include "ui/main/main_window.h"

namespace shesteran {

class Dialogs;
class TForm2;

class ProgramWindows {
 public:
  explicit ProgramWindows(Dialogs& dialogs);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TForm1& MainWindow() { return form1_; }
  // What the calculation uses: the configuration as loaded, then as the dialog accepts it.
  const CalcSettings& Settings() const { return settings_; }
  // Null until "Настройки..." first opens it.
  TForm2* SettingsDialog() const { return form2_.get(); }

 private:
  Dialogs& dialogs_;
  CalcSettings settings_;
  TForm1 form1_;
  std::unique_ptr<TForm2> form2_;
};

}  // namespace shesteran
