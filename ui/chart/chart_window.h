#pragma once
// "Таблица резьб": the thread chart of the current gear set for the chosen
// series, the gear to buy, the chart saved as CSV and printed. It follows the
// main window: a change of the gears, the settings or the lead screw
// recalculates it while it is open.

#include <QWidget>

#include <optional>

#include "core/chart/thread_chart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace shesteran {

class ChartModel;
class Dialogs;

// What the main window hands to the chart.
struct ChartContext {
  ChartSetup setup;  // the window sets the tolerance
  std::string starts = "1";
  QString model, trainType;
};

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  ChartWindow(Dialogs& dialogs, QWidget* parent = nullptr);
  ~ChartWindow() override;

  // Shows the window with the chart of `context`.
  void Open(const ChartContext& context);
  // A new context: recalculated if the window is open.
  void Refresh(const ChartContext& context);

  const std::optional<ThreadChart>& Chart() const { return chart_; }

 private:
  void CreateControls();
  void SeriesChosen();
  void SeriesEdited();
  void ResetSeries();
  void Recalculate();
  void SuggestClick();
  void SaveCsvClick();
  void PrintClick();
  std::vector<ThreadJob> Jobs();

  Dialogs& dialogs_;
  ChartContext context_;
  std::optional<ThreadChart> chart_;

  QComboBox* CBSeries = nullptr;
  QLineEdit* EditSeries = nullptr;
  QPushButton* ButtonSeriesDefault = nullptr;
  QLineEdit* EditTolerance = nullptr;
  QCheckBox* CheckRunnerUp = nullptr;
  QLabel* LabelMachine = nullptr;
  QTableView* TableChart = nullptr;
  QLabel* LabelStatus = nullptr;
  QPushButton* ButtonSuggest = nullptr;
  QPlainTextEdit* TextSuggest = nullptr;
  QPushButton* ButtonCsv = nullptr;
  QPushButton* ButtonPrint = nullptr;
  ChartModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
};

}  // namespace shesteran
