// "Варианты" with a layout of its own choice: the layout's ranked list, made
// on a thread of its own while a bar shows how far it has got and "Прервать"
// gives it up, the idler or three-pair train drawn and carded, and "В главное
// окно" only for the one or two pairs that the main window shows.

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include "core/errors.h"
#include "core/search/two_pair_limits.h"
#include "core/setup_card/setup_card.h"
#include "ui/alternatives/alternatives_model.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/alternatives/layout_list_job.h"
#include "ui/alternatives/layout_list_model.h"
#include "ui/alternatives/train_panel.h"
#include "ui/common/dialogs.h"
#include "ui/common/push_button.h"
#include "ui/common/window_place.h"
#include "ui/layouts/layout_choice_box.h"
#include "ui/layouts/layout_settings.h"
#include "ui/setup_card/card_button.h"
#include "ui/setup_card/setup_card_print.h"

namespace shesteran {
namespace {

const QString kLayoutColumnsKey = QStringLiteral("alternativesLayouts");
// Twenty looks a second at the job's progress.
constexpr int kPollMs = 50;

// Returns the source text, which the caller passes to tr(); the context named here must therefore
// stay that of AlternativesWindow.
const char* LayoutWords(LayoutChoice choice) {
  switch (choice) {
    case LayoutChoice::Idler: return QT_TRANSLATE_NOOP("shesteran::AlternativesWindow", "через паразитное колесо");
    case LayoutChoice::Three: return QT_TRANSLATE_NOOP("shesteran::AlternativesWindow", "трехпарная");
    case LayoutChoice::Any: return QT_TRANSLATE_NOOP("shesteran::AlternativesWindow", "любая");
  }
  return "";
}

}  // namespace

void AlternativesWindow::CreateLayoutControls() {
  LabelLayout = new QLabel(tr("С&хема гитары:"), this);
  LabelLayout->setObjectName(QStringLiteral("LabelLayout"));
  ComboLayout = MakeLayoutChoiceBox(dialogs_, this);
  LabelLayout->setBuddy(ComboLayout);
  ComboLayout->setAccessibleName(tr("Схема гитары"));
  ProgressList = new QProgressBar(this);
  ProgressList->setObjectName(QStringLiteral("ProgressList"));
  ProgressList->setAccessibleName(tr("Ход поиска"));
  ButtonStop = PushButton("ButtonStop", "", this);
  ButtonStop->setText(tr("П&рервать"));
  ButtonStop->setToolTip(tr("Прервать поиск гитар"));
  // Runs before the timer exists, which is why ShowSearching tests poll_ before stopping it.
  ShowSearching(false);
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, &AlternativesWindow::PollLayoutList);
  connect(ButtonStop, &QPushButton::clicked, this, &AlternativesWindow::ButtonStopClick);
  connect(ComboLayout, &QComboBox::currentIndexChanged, this, [this] {
    // A choice made while the window is hidden starts no search.
    if (isVisible()) ButtonRecalcClick();
  });
}

// Hiding the bar also stops the timer, so every way a search can end goes through here. Starting
// the timer is left to StartLayoutList.
void AlternativesWindow::ShowSearching(bool searching) {
  ProgressList->setVisible(searching);
  ButtonStop->setVisible(searching);
  if (!searching && poll_) poll_->stop();
}

void AlternativesWindow::ShowModel(bool layouts) {
  QAbstractItemModel* model =
      layouts ? static_cast<QAbstractItemModel*>(layoutModel_) : static_cast<QAbstractItemModel*>(model_);
  // With the model already in place the proxy and the view are left untouched.
  if (sorted_->sourceModel() == model) return;
  sorted_->setSourceModel(model);
  // The view's own columns go with the model; the layouts' hide what their
  // choice leaves empty.
  for (int c = 0; c < sorted_->columnCount(); ++c) TableTrains->setColumnHidden(c, false);
}

// Starts the search and returns at once; PollLayoutList collects the result. The request, choice,
// third-pair text and quiet flag wait in the pending fields and become the shown ones only when
// the list is ready, so until then the shown fields still describe the previous list.
void AlternativesWindow::StartLayoutList(const CalcRequest& checked, LayoutChoice choice, bool quiet) {
  const std::string third = StoredThirdPair(dialogs_, this).toStdString();
  // The cache is reused only if the last job finished and gave it back. After a start, a stop and
  // another start cacheLent_ is still true, so the second job gets a new cache and shares nothing
  // with the one given up.
  if (!layoutCache_ || cacheLent_) layoutCache_ = std::make_shared<LayoutCache>();
  cacheLent_ = true;
  job_ = std::make_unique<LayoutListJob>(LayoutRequest{checked, choice, third}, EditCount->value(), layoutCache_);
  pending_ = checked;
  pendingChoice_ = choice;
  pendingThird_ = third;
  pendingQuiet_ = quiet;
  shownCount_ = EditCount->value();
  // A range of 0 to 0 makes the bar run without a percentage until the job knows its number of
  // steps.
  ProgressList->setRange(0, 0);
  ShowSearching(true);
  poll_->start();
  // A first look without waiting for the timer, so a job that is already done shows its list at
  // once.
  PollLayoutList();
}

void AlternativesWindow::PollLayoutList() {
  if (!job_) return ShowSearching(false);
  if (job_->Steps() > 0) {
    ProgressList->setRange(0, job_->Steps());
    ProgressList->setValue(job_->Step());
  }
  if (!job_->Done()) return;
  // Taken out of job_ before anything else, so that a tick arriving while an error box is open
  // finds no job and can't take the result twice.
  const std::unique_ptr<LayoutListJob> job = std::move(job_);
  cacheLent_ = false;
  ShowSearching(false);
  try {
    layoutModel_->SetList(job->Take());
  } catch (const ProgramError& error) {
    // The failure of a quiet request goes to ShowProblem instead of a report through the dialogs.
    // Either way the shown fields keep their former values.
    pendingQuiet_ ? ShowProblem(QString::fromStdString(error.what()) + QLatin1Char('.'))
                  : ReportError(dialogs_, BoxParent(), error);
    return;
  }
  ShowModel(true);
  shown_ = pending_;
  shownLayout_ = pendingChoice_;
  shownThird_ = pendingThird_;
  try {
    // Stored limits that can't be parsed are replaced by the defaults derived from the two-pair
    // limits, so a bad setting doesn't cost the user the list.
    shownLimits_ = ParseThirdPairLimits(shownThird_, DefaultThirdPairLimits(ReadTwoPairLimits(shown_->settings)));
  } catch (const ProgramError&) {
    shownLimits_ = DefaultThirdPairLimits(ReadTwoPairLimits(shown_->settings));
  }
  ShowLayoutList(*shown_, pendingChoice_);
  // Comes last because drawing a row reads shown_ and shownLimits_, set above. The index is the
  // proxy's, so it is the top row as sorted in the view; an empty list has none to select.
  if (layoutModel_->rowCount() > 0)
    TableTrains->selectionModel()->setCurrentIndex(sorted_->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AlternativesWindow::ButtonStopClick() {
  if (!job_) return;
  // cacheLent_ deliberately stays set here: only a job that ran to its end returns the cache.
  job_.reset();
  ShowSearching(false);
  ShowProblem(tr("Поиск прерван: список не составлен."));
}

void AlternativesWindow::ShowLayoutList(const CalcRequest& checked, LayoutChoice choice) {
  const LayoutList& list = layoutModel_->List();
  const bool within = checked.settings.FirstWithinAccuracy();
  const QString accuracy = QString::fromStdString(checked.settings.Accuracy());
  LabelRatio->setText(tr("Передаточное отношение: %1").arg(QString::fromStdString(checked.ratioText)));
  LabelMethod->setText(tr("Схема: %1").arg(tr(LayoutWords(choice))));
  // The rows in the table, which can be fewer than list.count, the number found.
  const int shown = layoutModel_->rowCount();
  LabelCount->setText(
      within
          ? tr("Найдено вариантов с погрешностью меньше %1: %2, показано %3").arg(accuracy).arg(list.count).arg(shown)
          : tr("Найдено вариантов (все допустимые гитары): %1, показано %2").arg(list.count).arg(shown));
  TableTrains->resizeColumnsToContents();
  // Stored widths are applied after the automatic ones and so win over them. Visibility is set
  // after both: first every column is shown, to bring back those hidden for an earlier choice,
  // then the ones this choice leaves empty are hidden.
  RestoreColumns(dialogs_, *TableTrains->horizontalHeader(), kLayoutColumnsKey);
  for (int c = 0; c < LayoutListModel::kColumns; ++c) TableTrains->setColumnHidden(c, false);
  for (int c : LayoutListModel::UnusedColumns(choice)) TableTrains->setColumnHidden(c, true);
  ShowReach(ReachOf(list), within, accuracy);
}

// The row counts in layoutModel_, not in the sorted view, and the same holds for LayoutRowFields
// and LayoutCardClick.
void AlternativesWindow::ShowCurrentLayoutTrain(int row) {
  const LayoutTrain& t = layoutModel_->TrainAt(row);
  const bool mainTakesIt = t.layout == Layout::Single || t.layout == Layout::Two;
  ButtonToMain->setEnabled(mainTakesIt);
  if (!mainTakesIt)
    ButtonToMain->setToolTip(
        tr("Главное окно показывает только одно- и двухпарные гитары: эту гитару "
           "(через паразитное колесо или трехпарную) в него не передать"));
  PanelTrain->ShowLayoutTrain(t, shownLimits_, shown_->settings.K1(), shown_->settings.K2(),
                              layoutModel_->TextsAt(row).exact);
}

// Meant for one- and two-pair rows, the ones for which ButtonToMain is enabled: only gears A to D
// are passed on, and whatever isn't a single pair is given the two-pair method.
ResultTexts AlternativesWindow::LayoutRowFields(int row) const {
  const LayoutTrain& t = layoutModel_->TrainAt(row);
  const Method method = t.layout == Layout::Single ? Method::SinglePair : Method::TwoPair;
  return ResultTextsOf({t.a, t.b, t.c, t.d, layoutModel_->List().target}, method);
}

void AlternativesWindow::LayoutCardClick(int row) {
  SetupCardInput card;
  card.model = machineModel_ ? machineModel_().toStdString() : std::string();
  card.job = shown_->ratioText;
  card.jobRatio = shown_->ratioText;
  card.train.target = layoutModel_->List().target;
  card.layoutTrain = layoutModel_->TrainAt(row);
  card.k1 = shown_->settings.K1();
  card.k2 = shown_->settings.K2();
  card.k3 = shownLimits_.k3;
  card.k4 = shownLimits_.k4;
  PrintSetupCard(MakeSetupCard(card), dialogs_, this);
}

}  // namespace shesteran
