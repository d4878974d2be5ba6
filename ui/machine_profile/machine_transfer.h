#pragma once
// "Экспорт станка..." and "Импорт станка...": everything the user's settings
// keep for a machine model (its group machines/<model>/, where the threads
// dialog, the dividing head and the hobbing machine keep theirs) and the
// layout and third pair of the Расчет windows (calc/layout, calc/pair3),
// written to a machine profile and read back from one.

#include <QString>

#include "data/machine_profile/machine_profile.h"

class QWidget;

namespace shesteran {

class Dialogs;

class MachineTransfer {
 public:
  // The profile of `model` as the user's settings hold it now.
  static MachineProfile Collect(const QString& model, Dialogs& dialogs, QWidget* parent);
  // Replaces the model's group with the profile's settings, and calc/layout
  // and calc/pair3 with the profile's where it has them.
  static void Apply(const MachineProfile& profile, Dialogs& dialogs, QWidget* parent);

  // The commands: a file dialog, then the save or the load; what fails is
  // told in the error report, and a profile refused changes nothing. Export
  // names `gearSetFile` (if any) by its path from the profile's folder;
  // import gives the gear-set file the profile names when it is there, else "".
  static void Export(const QString& model, const QString& gearSetFile, Dialogs& dialogs, QWidget* parent);
  static QString Import(Dialogs& dialogs, QWidget* parent);
};

inline constexpr const char* kProfileFilter = "Профили станков (*.machine)";

}  // namespace shesteran
