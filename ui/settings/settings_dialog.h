#pragma once
// The settings dialog (unit Sets, object Form2): the only place where the user
// changes the calculation settings. Created once, kept hidden and shown
// modally from the main window's "Настройки...".

#include <QDialog>

#include "core/settings/calc_settings.h"

class QLineEdit;
class QPushButton;

namespace shesteran {

class Dialogs;
class RadioGroup;
class SpinEdit;
struct SettingsEntries;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // Creation is the dialog's FormCreate: LoadConfigFile ("rdq_pm.cfg" in the
  // current directory) into `settings` and the fields, under the busy cursor; a
  // failure is shown by the central error report and creation goes on with
  // the values set so far.
  TForm2(CalcSettings& settings, Dialogs& dialogs, QWidget* parent = nullptr);
  // Over a configuration that LoadConfiguration has read already: the fields
  // show `settings` as they are, and no file is read.
  struct Loaded {};
  TForm2(CalcSettings& settings, Dialogs& dialogs, Loaded, QWidget* parent = nullptr);

  // The loading part of the dialog's creation, for a start-up that builds the
  // dialog only when it is first opened: the same file, cursor and report.
  static void LoadConfiguration(CalcSettings& settings, Dialogs& dialogs);

  // The values last accepted, restored or loaded (what the calculation uses),
  // never the ones being edited.
  const CalcSettings& Settings() const { return settings_; }

  // OK (BitBtn1, Enter): closes only when the validation passes.
  void accept() override;
  // Cancel (BitBtn2, Esc): puts back the values of the opening and closes.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void NameFields();
  void FormCreate();
  void FormActivate();
  bool FormCloseQuery();
  void FormDeactivate();
  void btSaveClick();
  void RadioGroup2Click();

  // Brings the integer fields into range and validates the values; false
  // once the failure has been shown.
  bool TakeValidValues();
  CalcSettings FieldValues() const;
  void SetFields(const CalcSettings& values);
  // Writes back the texts that the validation normalised.
  void SetTexts(const SettingsEntries& entries);

  CalcSettings& settings_;
  Dialogs& dialogs_;
  CalcSettings snapshot_;
  bool shownBefore_ = false;
  bool settingFields_ = false;

  SpinEdit* SpinEdit1 = nullptr;      // SumABMin
  SpinEdit* SpinEdit2 = nullptr;      // SumCDMin
  SpinEdit* SpinEdit3 = nullptr;      // SumABMax
  SpinEdit* SpinEdit4 = nullptr;      // SumCDMax
  SpinEdit* SpinEdit5 = nullptr;      // K1
  SpinEdit* SpinEdit6 = nullptr;      // K2
  QLineEdit* Edit5 = nullptr;         // RatioABMin
  QLineEdit* Edit6 = nullptr;         // RatioCDMin
  QLineEdit* Edit7 = nullptr;         // RatioABMax
  QLineEdit* Edit8 = nullptr;         // RatioCDMax
  QLineEdit* Edtochnost = nullptr;    // Accuracy
  RadioGroup* RadioGroup1 = nullptr;  // SoundOption
  RadioGroup* RadioGroup2 = nullptr;  // SearchMode
  QPushButton* btSave = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
};

}  // namespace shesteran
