#pragma once
// "Передаточное отношение по резьбе": the guitar ratio of a thread or worm job
// on the current machine, shown as the fields change, and the check of the
// train on the machine against that job; "OK" hands its ratio text to the
// main window's ratio field, "Вычислить" also starts the calculation.

#include <QDialog>
#include <QString>
#include <functional>

#include "core/calc/calc_run.h"
#include "core/threads/thread_job.h"

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace shesteran {

class Dialogs;

class ThreadDialog : public QDialog {
  Q_OBJECT

 public:
  ThreadDialog(Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the dialog (modal to its parent, without waiting) for the machine
  // `model`, with its remembered lead screw and constant.
  void Open(const QString& model);

  // The fields as they stand.
  ThreadJob Job() const;
  Machine TakeMachine() const;

  // The main window's gears and settings, which "Карта наладки..." searches
  // the job's train with; without them the button stays off.
  void SetCalcSource(std::function<CalcRequest()> source);

 signals:
  // The job's ratio text, once the dialog has closed; `calculate` for "Вычислить".
  void RatioChosen(const QString& ratioText, bool calculate);

 private:
  void CreateControls();
  void ShowMachine(const Machine& machine);
  void UpdateRatio();
  // The check of "Гитара на станке" against the job and the main window's
  // gears and settings, below the field; nothing while the field is empty.
  void UpdateCheck();
  void Choose(bool calculate);
  // The card of the train the calculate command finds for the job on the
  // gearbox position that cuts it best.
  void CardClick();
  void OfferJobCard(const QString& trouble);

  Dialogs& dialogs_;
  QString model_;
  std::function<CalcRequest()> calcSource_;
  QString thirdPair_;  // the third pair's limits of the Расчет windows, read at opening
  QFormLayout* form_ = nullptr;

  QButtonGroup* kinds_ = nullptr;
  QLineEdit* EditValue = nullptr;
  QSpinBox* SpinStarts = nullptr;
  QLineEdit* EditLeadScrew = nullptr;
  QComboBox* CBLeadScrewUnit = nullptr;
  QLineEdit* EditConstant = nullptr;
  QLineEdit* EditGearbox = nullptr;
  QLineEdit* EditTrain = nullptr;
  QPlainTextEdit* TextCheck = nullptr;
  QLabel* LabelExact = nullptr;
  QLabel* LabelDecimal = nullptr;
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonCalc = nullptr;
  QPushButton* ButtonCancel = nullptr;
  QPushButton* ButtonCard = nullptr;
};

}  // namespace shesteran
