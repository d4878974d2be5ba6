// The chart of a layout other than the main window's method: a worker
// computes it while the window stays responsive, with its progress and a
// cancel below the table; the table shows a whole chart or none.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <utility>

#include "core/chart/layout_chart.h"
#include "core/errors.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/chart_worker.h"
#include "ui/chart/frozen_columns.h"
#include "ui/layouts/layout_choice_box.h"
#include "ui/layouts/layout_settings.h"

namespace shesteran {

// The answer tells Recalculate whether the layout path has taken over the chart. False means
// ChosenLayout gave no choice and the caller computes at once; true holds even when the stored
// gearbox text is refused, with the reason already in the status. The running worker is stopped
// first on both paths, so its late result cannot replace a newer chart.
bool ChartWindow::StartLayoutChart() {
  StopLayoutChart();
  const std::optional<LayoutChoice> choice = ChosenLayout(*ComboLayout);
  if (!choice) return false;
  // With chart_ empty during the calculation, saving and printing are refused and quote the status
  // text.
  chart_.reset();
  model_->Clear();
  frozen_->Follow();
  std::optional<Gearbox> gearbox;
  try {
    gearbox = StoredGearbox();
  } catch (const InputError& e) {
    LabelStatus->setText(QString::fromUtf8(e.what()));
    return true;
  }
  if (gearbox) gearbox_ = *gearbox;
  const ChartLayout layout{*choice, StoredThirdPair(dialogs_, this).toStdString()};
  chartPair3_ = layout.pair3Text;
  // Jobs, set-up, layout and gearbox are copied into the closure, so edits made in the window
  // meanwhile do not reach this calculation.
  worker_ = new ChartWorker(
      [jobs = Jobs(), setup = context_.setup, layout, gearbox](ChartProgress& progress) -> std::optional<GearboxChart> {
        if (gearbox) return ComputeGearboxChart(jobs, setup, *gearbox, layout, progress);
        std::optional<ThreadChart> chart = ComputeLayoutChart(jobs, setup, layout, progress);
        if (!chart) return std::nullopt;
        return GearboxChart{std::move(*chart), {}};
      },
      this);
  // The handler keeps this worker's own address: reading worker_ when the signal comes would make
  // the check in LayoutChartFinished compare it with itself.
  ChartWorker* worker = worker_;
  connect(worker, &ChartWorker::Progress, this, &ChartWindow::ShowLayoutProgress);
  connect(worker, &ChartWorker::Finished, this, [this, worker] { LayoutChartFinished(worker); });
  LabelStatus->setText(tr("Идет расчет таблицы резьб. Ждите."));
  ProgressChart->setRange(0, 1);
  ProgressChart->setValue(0);
  ProgressChart->show();
  ButtonCancel->show();
  return true;
}

void ChartWindow::ShowLayoutProgress(int done, int total) {
  ProgressChart->setRange(0, std::max(total, 1));
  // The bar does not step back: with 50 shown, a report of 40 leaves 50. The zero set at the start
  // lets the next chart begin anew.
  ProgressChart->setValue(std::max(ProgressChart->value(), done));
}

void ChartWindow::StopLayoutChart() {
  ProgressChart->hide();
  ButtonCancel->hide();
  if (!worker_) return;
  ChartWorker* old = std::exchange(worker_, nullptr);
  old->disconnect(this);
  old->Cancel();
  // Nobody waits for the cancelled worker; it deletes itself once it reports its end.
  connect(old, &ChartWorker::Finished, old, &QObject::deleteLater);
}

void ChartWindow::LayoutChartFinished(ChartWorker* worker) {
  // A call queued before the disconnect can still arrive; a worker already replaced or stopped is
  // ignored.
  if (worker != worker_) return;
  worker_ = nullptr;
  // Deletion waits for the event loop, so the worker's chart and error can still be read below.
  worker->deleteLater();
  ProgressChart->hide();
  ButtonCancel->hide();
  if (worker->Chart()) {
    GearboxChart result = *worker->Chart();
    positions_ = std::move(result.positions);
    chart_ = std::move(result.chart);
  } else {
    chart_.reset();
    LabelStatus->setText(worker->Error());
  }
  ShowChart();
}

void ChartWindow::CancelClick() {
  if (!worker_) return;
  StopLayoutChart();
  chart_.reset();
  LabelStatus->setText(tr("Расчет таблицы прерван: таблица не составлена."));
  ShowChart();
}

void ChartWindow::ShowKindOf(const ThreadChart& chart) {
  const std::vector<ChartColumn> columns = ChartColumnsOf(chart);
  for (int column = 0; column < kChartColumns; ++column) {
    const bool runnerUp = column == kRunnerUpColumn || column == kRunnerUpPpmColumn;
    const bool shown =
        std::find(columns.begin(), columns.end(), column) != columns.end() && (!runnerUp || context_.setup.runnerUp);
    TableChart->setColumnHidden(column, !shown);
  }
  // The gear to buy is weighed against one- and two-pair trains only.
  ButtonSuggest->setEnabled(!chart.layout);
  ButtonSuggest->setToolTip(chart.layout ? tr("Шестерня к покупке подбирается для гитары из одной или двух пар, "
                                              "как в главном окне")
                                         : QString());
}

}  // namespace shesteran
