// The chart on a lathe's gearbox and its set-up card: every job on the
// position that cuts it best, and the card of the current row's job and
// train on the chart's machine with that position.

#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "core/gearbox/gearbox_chart.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_window.h"
#include "ui/setup_card/card_button.h"
#include "ui/setup_card/setup_card_print.h"
#include "ui/threads/gearbox_memory.h"

namespace shesteran {

ThreadChart ChartWindow::ComputeOnGearbox() {
  positions_.clear();
  gearbox_.clear();
  const QString text = RecallGearboxText(context_.model, dialogs_, this);
  if (text.isEmpty()) return ComputeChart(Jobs(), context_.setup);
  LabelMachine->setText(LabelMachine->text() + tr(", коробка передач %1").arg(text));
  const Gearbox gearbox = ParseGearbox(text.toStdString());
  GearboxChart result = ComputeGearboxChart(Jobs(), context_.setup, gearbox);
  gearbox_ = gearbox;
  positions_ = std::move(result.positions);
  return std::move(result.chart);
}

QStringList ChartWindow::PositionNames() const {
  QStringList names;
  for (const std::size_t p : positions_) names << QString::fromStdString(gearbox_[p].name);
  return names;
}

int ChartWindow::CurrentChartRow() const {
  const QModelIndex current = TableChart->selectionModel()->currentIndex();
  if (!chart_ || !current.isValid()) return -1;
  return sorted_->mapToSource(current).row();
}

void ChartWindow::OfferCurrentCard() {
  const int r = CurrentChartRow();
  OfferCard(*ButtonCard, r >= 0, r >= 0 && model_->Row(r).train.Found(model_->Row(r).method));
}

void ChartWindow::CardClick() {
  const int r = CurrentChartRow();
  if (r < 0) return;
  const ChartRow& row = model_->Row(r);
  if (!row.train.Found(row.method)) return;
  const std::size_t index = static_cast<std::size_t>(r);
  const CalcSettings& settings = context_.setup.calc.settings;
  const SetupCardInput card{context_.model.toStdString(),
                            row.jobText,
                            index < positions_.size() ? gearbox_[positions_[index]].name : "",
                            row.ratio.exactText,
                            row.method,
                            row.train,
                            row.outcome,
                            settings.K1(),
                            settings.K2(),
                            context_.setup.machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch};
  PrintSetupCard(MakeSetupCard(card), dialogs_, this);
}

}  // namespace shesteran
