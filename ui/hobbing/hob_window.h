#pragma once
// "Зубофрезерный станок": the gear to be cut and the machine's constants give
// the index, differential and feed guitars at once, each with its train, its
// accuracy and its picture, and for the differential what the train does to
// the helix; printed as a set-up card. The machine's profile is remembered
// for its model.

#include <QWidget>
#include <functional>
#include <optional>

#include "core/calc/calc_run.h"
#include "core/hobbing/hob_setup.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace shesteran {

class Dialogs;
class TrainPicture;

// The main window's gears and settings as they are now; nothing while it
// calculates.
using HobInputs = std::function<std::optional<CalcRequest>()>;

class HobWindow : public QWidget {
  Q_OBJECT

 public:
  HobWindow(HobInputs inputs, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the window for the machine `model`, with the profile remembered for it.
  void Open(const QString& model);

  const std::optional<HobSetup>& Setup() const { return setup_; }
  HobGear TakeGear() const;
  // Nothing when the index ranges do not read (told in a warning).
  std::optional<HobProfile> TakeProfile();

  void ButtonCalcClick();
  void ButtonPrintClick();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  struct GuitarControls {
    QLabel* ratio = nullptr;
    QLabel* train = nullptr;
    QComboBox* method = nullptr;
    QLineEdit* sum = nullptr;
    TrainPicture* picture = nullptr;
  };

  void CreateControls();
  QWidget* GearBox();
  QWidget* MachineBox();
  QWidget* GuitarBox(const QString& title, const char* name, GuitarControls& controls);
  void ShowProfile(const HobProfile& profile);
  void ShowGuitar(GuitarControls& controls, const GuitarOutcome& outcome);
  void ClearGuitars();

  HobInputs inputs_;
  Dialogs& dialogs_;
  QString model_;
  CalcRequest calc_;  // what the shown trains were found on
  std::optional<HobSetup> setup_;
  HobGear shownGear_;

  QLineEdit* EditTeeth = nullptr;
  QLineEdit* EditModule = nullptr;
  QLineEdit* EditHelix = nullptr;
  QComboBox* CBGearHand = nullptr;
  QSpinBox* SpinStarts = nullptr;
  QComboBox* CBHobHand = nullptr;
  QLineEdit* EditFaceWidth = nullptr;
  QLineEdit* EditFeed = nullptr;
  QPlainTextEdit* TextIndexRanges = nullptr;
  QLineEdit* EditDiffConstant = nullptr;
  QLineEdit* EditFeedConstant = nullptr;
  QComboBox* CBIdler = nullptr;
  QLabel* LabelMachine = nullptr;
  QLabel* LabelHelix = nullptr;
  QPushButton* ButtonCalc = nullptr;
  QPushButton* ButtonPrint = nullptr;
  QPushButton* ButtonClose = nullptr;
  GuitarControls index_, differential_, feed_;
};

}  // namespace shesteran
