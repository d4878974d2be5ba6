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

std::optional<Gearbox> ChartWindow::StoredGearbox() {
  positions_.clear();
  gearbox_.clear();
  const QString text = RecallGearboxText(context_.model, dialogs_, this);
  if (text.isEmpty()) return std::nullopt;
  LabelMachine->setText(LabelMachine->text() + tr(", коробка передач %1").arg(text));
  return ParseGearbox(text.toStdString());
}

void ChartWindow::TakeGearboxChart(const Gearbox& gearbox, GearboxChart& result) {
  gearbox_ = gearbox;
  positions_ = std::move(result.positions);
}

ThreadChart ChartWindow::ComputeOnGearbox() {
  const std::optional<Gearbox> gearbox = StoredGearbox();
  if (!gearbox) return ComputeChart(Jobs(), context_.setup);
  GearboxChart result = ComputeGearboxChart(Jobs(), context_.setup, *gearbox);
  TakeGearboxChart(*gearbox, result);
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

namespace {

// The train the card lays out: one or two pairs, which a chart of a layout
// gives as well; nothing for a train through an idler or of three pairs.
std::optional<std::pair<Method, SearchResult>> CardTrain(const ChartRow& row) {
  if (!row.layoutTrain) {
    if (!row.train.Found(row.method)) return std::nullopt;
    return std::pair(row.method, row.train);
  }
  const LayoutTrain& t = *row.layoutTrain;
  if (!t.Found()) return std::nullopt;
  if (t.layout == Layout::Single) return std::pair(Method::SinglePair, SearchResult{t.a, t.b, 0, 0, row.ratio.value});
  if (t.layout == Layout::Two) return std::pair(Method::TwoPair, SearchResult{t.a, t.b, t.c, t.d, row.ratio.value});
  return std::nullopt;
}

bool MountsMore(const ChartRow& row) {
  return row.layoutTrain && row.layoutTrain->Found() &&
         (row.layoutTrain->layout == Layout::Idler || row.layoutTrain->layout == Layout::Three);
}

}  // namespace

void ChartWindow::OfferCurrentCard() {
  const int r = CurrentChartRow();
  if (r >= 0 && MountsMore(model_->Row(r))) {
    ButtonCard->setEnabled(false);
    ButtonCard->setToolTip(
        tr("Карта наладки печатается для гитары из одной или двух пар; у этой строки гитара "
           "через паразитное колесо или из трех пар"));
    return;
  }
  OfferCard(*ButtonCard, r >= 0, r >= 0 && CardTrain(model_->Row(r)));
}

void ChartWindow::CardClick() {
  const int r = CurrentChartRow();
  if (r < 0) return;
  const ChartRow& row = model_->Row(r);
  const std::optional<std::pair<Method, SearchResult>> train = CardTrain(row);
  if (!train) return;
  const std::size_t index = static_cast<std::size_t>(r);
  const CalcSettings& settings = context_.setup.calc.settings;
  const SetupCardInput card{context_.model.toStdString(),
                            row.jobText,
                            index < positions_.size() ? gearbox_[positions_[index]].name : "",
                            row.ratio.exactText,
                            train->first,
                            train->second,
                            row.outcome,
                            settings.K1(),
                            settings.K2(),
                            context_.setup.machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch};
  PrintSetupCard(MakeSetupCard(card), dialogs_, this);
}

}  // namespace shesteran
