#pragma once
// The "Варианты" window: the admissible trains of the main window's current
// calculation, best first, in a table that sorts by any column and copies its
// selected rows, with a picture of the current row's train beside it. It
// follows the main window's inputs while it is open, says what its count
// counts and when no train comes near, and hands a chosen train back to the
// main window. Non-modal; owned by the main window and kept between uses.
// With a layout of its own (an idler, three pairs, any) the list is that
// layout's, made on a thread of its own with its progress shown and a cancel.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/alternatives/list_reach.h"
#include "core/calc/calc_run.h"
#include "core/layouts/layout_calc.h"

class QComboBox;
class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QSplitter;
class QTableView;
class QTimer;

namespace shesteran {

class AlternativesModel;
class Dialogs;
class LayoutListJob;
class LayoutListModel;
class TrainPanel;

class AlternativesWindow : public QWidget {
  Q_OBJECT

 public:
  // The main window's current inputs, taken as the calculate command takes
  // them; none while a calculation runs.
  using RequestSource = std::function<std::optional<CalcRequest>()>;
  // The machine model of the main window, for the names of saved files.
  using ModelSource = std::function<QString()>;

  AlternativesWindow(RequestSource source, ModelSource model, Dialogs& dialogs, QWidget* owner);
  ~AlternativesWindow() override;

  // Shows the window with the list for the current inputs, where it was left
  // as far as that fits the screen.
  void Open();

  // "Пересчитать": the list for the current inputs and the number asked for;
  // inputs that fail give the main window's boxes.
  void ButtonRecalcClick();
  // The main window's inputs changed: while the window is open the list
  // follows them once the events of the change are done, failures shown in
  // the window instead of a box.
  void Follow();
  // "В главное окно", or Enter or a double click on a row.
  void ButtonToMainClick();
  // Ctrl+C: the selected rows as tab-separated text with a header line.
  void CopyRows();
  // "Прервать": the layout's list being made is given up.
  void ButtonStopClick();

 signals:
  // A train for the main window's result fields, as a calculation shows it,
  // and the ratio text the list was made for.
  void TrainChosen(const ResultTexts& texts, const QString& ratioText);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Its place, splitter and columns are kept for the next opening.
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void CreateHeader();
  QWidget* CreateTablePane();
  void SetNames();
  void KeepLayout();
  // The list of `request`; a failure is shown by box or in the window.
  void MakeList(const CalcRequest& request, bool quiet);
  void ClearList();
  void ShowList(const CalcRequest& checked);
  void ShowProblem(const QString& text);
  void ShowReach(const ListReach& reach, bool within, const QString& accuracy);
  QWidget* BoxParent();
  // The picture follows the table's current row.
  void ShowCurrentTrain(const QModelIndex& current);
  void SendRow(const QModelIndex& index);
  // "Карта наладки...": the set-up card of the current row's train.
  void CardClick();

  // The layout's own list (alternatives_layouts.cpp).
  void CreateLayoutControls();
  bool LayoutListShown() const { return shownLayout_.has_value(); }
  void StartLayoutList(const CalcRequest& checked, LayoutChoice choice, bool quiet);
  void PollLayoutList();
  void ShowLayoutList(const CalcRequest& checked, LayoutChoice choice);
  void ShowSearching(bool searching);
  void ShowCurrentLayoutTrain(int row);
  void LayoutCardClick(int row);
  ResultTexts LayoutRowFields(int row) const;
  // The model whose rows the table shows.
  void ShowModel(bool layouts);

  ModelSource machineModel_;

  RequestSource source_;
  Dialogs& dialogs_;
  AlternativesModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTimer* follow_ = nullptr;
  // A list that follows each typed character of the ratio builds the
  // two-pair tables once for the gears and limits.
  TwoPairCache cache_;
  QSplitter* split_ = nullptr;
  // The checked request the list was made for, and the number asked for.
  std::optional<CalcRequest> shown_;
  int shownCount_ = 0;

  LayoutListModel* layoutModel_ = nullptr;
  // The layout of the list shown, and the third pair's limits it was made with.
  std::optional<LayoutChoice> shownLayout_;
  std::string shownThird_;
  ThirdPairLimits shownLimits_;
  // The list being made, what it is made for, and whether its failure goes
  // into the window rather than a box.
  std::unique_ptr<LayoutListJob> job_;
  std::optional<CalcRequest> pending_;
  LayoutChoice pendingChoice_ = LayoutChoice::Three;
  std::string pendingThird_;
  bool pendingQuiet_ = false;
  std::shared_ptr<LayoutCache> layoutCache_;
  // The cache is in a job's hands until the window has seen the job end; a
  // job given up keeps it, and the next one gets a cache of its own.
  bool cacheLent_ = false;
  QTimer* poll_ = nullptr;

  QLabel* LabelLayout = nullptr;
  QComboBox* ComboLayout = nullptr;
  QProgressBar* ProgressList = nullptr;
  QPushButton* ButtonStop = nullptr;
  QLabel* LabelRatio = nullptr;
  QLabel* LabelMethod = nullptr;
  QLabel* LabelCount = nullptr;
  QLabel* LabelFar = nullptr;
  QLabel* LabelShow = nullptr;
  QSpinBox* EditCount = nullptr;
  QPushButton* ButtonRecalc = nullptr;
  QTableView* TableTrains = nullptr;
  QPushButton* ButtonToMain = nullptr;
  QPushButton* ButtonCard = nullptr;
  TrainPanel* PanelTrain = nullptr;
};

}  // namespace shesteran
