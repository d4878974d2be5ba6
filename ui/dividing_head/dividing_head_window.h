#pragma once
// "Делительная головка": the head of the machine (ratio, plates, gears, the
// train's method), the indexing of N divisions or an angle written out as the
// setter works it with the train drawn, the table of divisions for a range
// (printed, saved as CSV), and the train of helical milling.

#include <QWidget>
#include <vector>

#include "core/dividing_head/division_table.h"
#include "core/settings/calc_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace shesteran {

class Dialogs;
class TrainPicture;

// What the main window hands to the head: the machine and the settings of
// the helix's calculation.
struct HeadContext {
  QString model;
  CalcSettings settings;
};

class DividingHeadWindow : public QWidget {
  Q_OBJECT
 public:
  DividingHeadWindow(Dialogs& dialogs, QWidget* parent = nullptr);
  ~DividingHeadWindow() override;
  // Shows the window with the head remembered for the context's machine.
  void Open(const HeadContext& context);

  void ButtonPresetClick();
  void ButtonIndexClick();
  void ButtonTableClick();
  void ButtonCsvClick();
  void ButtonPrintClick();
  void ButtonHelixClick();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  QWidget* HeadSection();
  QWidget* IndexSection();
  QWidget* TableSection();
  QWidget* HelixSection();
  void ShowHead(const DividingHead& head);
  // The head as the controls give it; an InputError when it cannot be.
  DividingHead TakeHead() const;
  QString HeadText(const DividingHead& head) const;
  void ListAnswersRowChanged(int row);

  Dialogs& dialogs_;
  HeadContext context_;
  Indexing indexing_;
  std::vector<DivisionRow> rows_;
  QString rowsHead_;  // the head the table was made for
  bool fillingTable_ = false;
  bool columnsChosen_ = false;  // the setter widened or narrowed a column

  QComboBox* CBPreset = nullptr;
  QPushButton* ButtonPreset = nullptr;
  QLineEdit* EditRatio = nullptr;
  QLineEdit* EditPlates = nullptr;
  QLineEdit* EditGears = nullptr;
  QComboBox* CBMethod = nullptr;
  QComboBox* CBIdler = nullptr;
  QSpinBox* SpinSumMin = nullptr;
  QSpinBox* SpinSumMax = nullptr;
  QLineEdit* EditDivisions = nullptr;
  QPushButton* ButtonIndex = nullptr;
  QLabel* LabelKind = nullptr;
  QListWidget* ListAnswers = nullptr;
  TrainPicture* PictureTrain = nullptr;
  QSpinBox* SpinFrom = nullptr;
  QSpinBox* SpinTo = nullptr;
  QPushButton* ButtonTable = nullptr;
  QTableWidget* TableDivisions = nullptr;
  QPushButton* ButtonCsv = nullptr;
  QPushButton* ButtonPrint = nullptr;
  QLineEdit* EditTableScrew = nullptr;
  QLineEdit* EditHelix = nullptr;
  QPushButton* ButtonHelix = nullptr;
  QLabel* LabelHelix = nullptr;
};

}  // namespace shesteran
