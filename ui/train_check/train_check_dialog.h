#pragma once
// "Проверка гитары": a train already on the machine, typed as the setter
// reads it (20,80,70,60), checked against the settings' rules and, with a
// job, against the job's lead on each gearbox position of the machine model;
// "Карта наладки..." prints the set-up card of the train.

#include <QDialog>
#include <QString>

#include <optional>

#include "core/calc/calc_run.h"
#include "core/setup_card/setup_card.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shesteran {

class Dialogs;

// What the check takes from the main window.
struct CheckContext {
  CalcRequest calc;  // gears (checked when there are any), meshing sum, settings
  QString model;
};

class TrainCheckDialog : public QDialog {
  Q_OBJECT

 public:
  TrainCheckDialog(Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the dialog (not modal) for the main window's inputs as they stand.
  void Open(const CheckContext& context);

 private:
  void CreateControls();
  void ButtonCheckClick();
  void ButtonCardClick();

  Dialogs& dialogs_;
  CheckContext context_;
  std::optional<SetupCardInput> card_;  // of the last check that found the train

  QLineEdit* EditTrain = nullptr;
  QLineEdit* EditJob = nullptr;
  QPlainTextEdit* TextResult = nullptr;
  QPushButton* ButtonCheck = nullptr;
  QPushButton* ButtonCard = nullptr;
  QPushButton* ButtonClose = nullptr;
};

}  // namespace shesteran
