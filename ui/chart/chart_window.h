#pragma once
// "Таблица резьб": the thread chart of the current gear set for the chosen
// series, the gear to buy, the chart saved as CSV and printed. It follows the
// main window: a change of the gears, the settings or the lead screw
// recalculates it while it is open.

#include <QWidget>

#include <array>
#include <optional>

#include "core/chart/chart_table.h"
#include "core/chart/thread_chart.h"
#include "core/gearbox/gearbox.h"
#include "core/gearbox/gearbox_chart.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSplitter;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace shesteran {

class ChartModel;
class ChartWorker;
class FrozenColumns;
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
  // True while a chart of a layout is being computed.
  bool Computing() const { return worker_ != nullptr; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void SeriesChosen();
  void SeriesEdited();
  void ResetSeries();
  void Recalculate();
  // Fills the table with `chart_`, or empties it.
  void ShowChart();
  // A layout other than the main window's method: the chart is computed by a
  // worker and shown when it ends. False for the main window's method.
  bool StartLayoutChart();
  void LayoutChartFinished(ChartWorker* worker);
  void ShowLayoutProgress(int done, int total);
  // Leaves the chart under way, which stops at once and is forgotten.
  void StopLayoutChart();
  void CancelClick();
  // The columns of the chart's kind shown, the others hidden; the gear to
  // buy offered where it can be found.
  void ShowKindOf(const ThreadChart& chart);
  void SuggestClick();
  void SaveCsvClick();
  void PrintClick();
  // "Карта наладки...": the set-up card of the current row's train.
  void CardClick();
  void OfferCurrentCard();
  // The table's current row in the chart, or -1.
  int CurrentChartRow() const;
  // The chart on the model's gearbox positions, if it has any.
  ThreadChart ComputeOnGearbox();
  // The model's gearbox, named in the machine's line; nothing without one.
  // A stored text that does not read throws its InputError.
  std::optional<Gearbox> StoredGearbox();
  void TakeGearboxChart(const Gearbox& gearbox, GearboxChart& result);
  // Per row, its position's name; empty without a gearbox.
  QStringList PositionNames() const;
  void CopyClick();
  void KeepPlaces();
  std::vector<ThreadJob> Jobs();
  // The rows and columns as the table shows them, in its order.
  std::vector<const ChartRow*> ShownRows() const;
  std::vector<ChartColumn> ShownColumns() const;
  // Why there is nothing to save or print, or nothing.
  QString EmptyReason() const;

  Dialogs& dialogs_;
  ChartContext context_;
  std::optional<ThreadChart> chart_;
  Gearbox gearbox_;                     // empty without one
  std::vector<std::size_t> positions_;  // per row of the chart
  std::string chartPair3_;              // the third pair's limits of the chart shown

  // Per kind, the last series text found without a bad entry.
  std::array<std::string, 4> checkedSeries_;

  QComboBox* CBSeries = nullptr;
  QLineEdit* EditSeries = nullptr;
  QPushButton* ButtonSeriesDefault = nullptr;
  QLineEdit* EditTolerance = nullptr;
  QCheckBox* CheckRunnerUp = nullptr;
  QComboBox* ComboLayout = nullptr;
  QLabel* LabelMachine = nullptr;
  QTableView* TableChart = nullptr;
  QLabel* LabelStatus = nullptr;
  QProgressBar* ProgressChart = nullptr;
  QPushButton* ButtonCancel = nullptr;
  QPushButton* ButtonSuggest = nullptr;
  QPlainTextEdit* TextSuggest = nullptr;
  QGroupBox* GroupSuggest = nullptr;
  QSplitter* SplitterChart = nullptr;
  QPushButton* ButtonCsv = nullptr;
  QPushButton* ButtonPrint = nullptr;
  QPushButton* ButtonCard = nullptr;
  ChartModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  FrozenColumns* frozen_ = nullptr;
  ChartWorker* worker_ = nullptr;  // the chart of a layout under way
  bool placed_ = false;            // the remembered place was given once
  bool columnsSized_ = false;      // the columns took their widths once
};

}  // namespace shesteran
