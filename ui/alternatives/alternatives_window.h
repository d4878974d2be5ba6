#pragma once
// The "Варианты" window: the admissible trains of the main window's current
// calculation, best first, in a table that sorts by any column and copies its
// selected rows, with a picture of the current row's train beside it.
// Non-modal; owned by the main window and kept between uses.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/calc/calc_run.h"

class QLabel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;

namespace shesteran {

class AlternativesModel;
class Dialogs;
class TrainPanel;

class AlternativesWindow : public QWidget {
  Q_OBJECT

 public:
  // The main window's current inputs, taken as the calculate command takes
  // them; none while a calculation runs.
  using RequestSource = std::function<std::optional<CalcRequest>()>;

  AlternativesWindow(RequestSource source, Dialogs& dialogs, QWidget* owner);
  ~AlternativesWindow() override;

  // "Пересчитать": the list for the current inputs and the number asked for.
  void ButtonRecalcClick();
  // Ctrl+C: the selected rows as tab-separated text with a header line.
  void CopyRows();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ShowList(const std::string& ratioText);
  QWidget* BoxParent();
  // The picture follows the table's current row.
  void ShowCurrentTrain(const QModelIndex& current);

  RequestSource source_;
  Dialogs& dialogs_;
  AlternativesModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  int k1_ = 0, k2_ = 0;  // the margins of the settings the list was made with

  QLabel* LabelRatio = nullptr;
  QLabel* LabelMethod = nullptr;
  QLabel* LabelCount = nullptr;
  QSpinBox* EditCount = nullptr;
  QPushButton* ButtonRecalc = nullptr;
  QTableView* TableTrains = nullptr;
  TrainPanel* PanelTrain = nullptr;
};

}  // namespace shesteran
