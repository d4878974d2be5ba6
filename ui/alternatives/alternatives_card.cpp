// The set-up card of the current row of "Варианты": the list is made for a
// ratio, not a thread job, so the card names the ratio as its job and has no
// lead to read.

#include <QSortFilterProxyModel>
#include <QTableView>

#include "ui/alternatives/alternatives_model.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/setup_card/setup_card_print.h"

namespace shesteran {

void AlternativesWindow::CardClick() {
  const QModelIndex current = TableTrains->currentIndex();
  if (!current.isValid() || !shown_) return;
  if (LayoutListShown()) return LayoutCardClick(sorted_->mapToSource(current).row());
  const Alternatives& list = model_->List();
  const RankedTrain& t = list.trains[static_cast<std::size_t>(sorted_->mapToSource(current).row())];
  SetupCardInput card;
  card.model = machineModel_ ? machineModel_().toStdString() : std::string();
  card.job = shown_->ratioText;
  card.jobRatio = shown_->ratioText;
  card.method = list.method;
  card.train = {t.a, t.b, t.c, t.d, list.target};
  card.k1 = shown_->settings.K1();
  card.k2 = shown_->settings.K2();
  PrintSetupCard(MakeSetupCard(card), dialogs_, this);
}

}  // namespace shesteran
