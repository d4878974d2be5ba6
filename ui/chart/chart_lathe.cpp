// The chart on a lathe's gearbox and its set-up card: every job on the
// position that cuts it best, and the card of the current row's job and
// train on the chart's machine with that position.

#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "core/errors.h"
#include "core/gearbox/gearbox_chart.h"
#include "core/search/third_pair_limits.h"
#include "core/search/two_pair_limits.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_window.h"
#include "ui/common/dialogs.h"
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

bool HasTrain(const ChartRow& row) { return row.layoutTrain ? row.layoutTrain->Found() : row.train.Found(row.method); }

// The card's train: one or two pairs as the main window's methods give
// them, an idler or three pairs as a layout's train.
void PutTrain(const ChartRow& row, SetupCardInput& card) {
  if (!row.layoutTrain) return;
  const LayoutTrain& t = *row.layoutTrain;
  card.method = t.layout == Layout::Single ? Method::SinglePair : Method::TwoPair;
  card.train = {t.a, t.b, t.c, t.d, row.ratio.value};
  if (t.layout == Layout::Idler || t.layout == Layout::Three) card.layoutTrain = t;
}

}  // namespace

void ChartWindow::OfferCurrentCard() {
  const int r = CurrentChartRow();
  OfferCard(*ButtonCard, r >= 0, r >= 0 && HasTrain(model_->Row(r)));
}

void ChartWindow::CardClick() {
  const int r = CurrentChartRow();
  if (r < 0) return;
  const ChartRow& row = model_->Row(r);
  if (!HasTrain(row)) return;
  const std::size_t index = static_cast<std::size_t>(r);
  const CalcSettings& settings = context_.setup.calc.settings;
  SetupCardInput card{context_.model.toStdString(),
                      row.jobText,
                      index < positions_.size() ? gearbox_[positions_[index]].name : "",
                      row.ratio.exactText,
                      row.method,
                      row.train,
                      row.outcome,
                      settings.K1(),
                      settings.K2(),
                      context_.setup.machine.leadScrew.unit == LeadScrewUnit::ThreadsPerInch};
  PutTrain(row, card);
  if (card.layoutTrain) {
    try {
      // The margins of the third pair the chart was found with.
      ThirdPairLimits third = DefaultThirdPairLimits(ReadTwoPairLimits(settings));
      if (!chartPair3_.empty()) third = ParseThirdPairLimits(chartPair3_, third);
      card.k3 = third.k3, card.k4 = third.k4;
    } catch (const ProgramError& e) {
      return ReportError(dialogs_, this, e);
    }
  }
  PrintSetupCard(MakeSetupCard(card), dialogs_, this);
}

}  // namespace shesteran
