/*
 * Runs the window that lists gear trains for the main window's inputs, draws the current one and
 * sends a chosen one back. Open, the recalculate button and the follow timer all take a request
 * from source_ and end in MakeList, which checks it, clears the old list and either fills model_
 * at once or hands a chosen layout to StartLayoutList. The table sees both models through the
 * sorting proxy sorted_, so a row from the view must be mapped to its source before it indexes a
 * list. shown_ holds the request behind the list on screen and is empty when there is none; the
 * row handlers depend on it.
 */
#include "ui/alternatives/alternatives_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/alternatives/alternatives.h"
#include "core/alternatives/list_reach.h"
#include "core/errors.h"
#include "core/numbers/readable_number.h"
#include "ui/alternatives/alternatives_model.h"
#include "ui/alternatives/layout_list_job.h"
#include "ui/alternatives/layout_list_model.h"
#include "ui/alternatives/train_panel.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/program_locale.h"
#include "ui/common/push_button.h"
#include "ui/common/translated_texts.h"
#include "ui/common/window_place.h"
#include "ui/layouts/layout_choice_box.h"
#include "ui/layouts/layout_settings.h"
#include "ui/setup_card/card_button.h"

namespace shesteran {
namespace {

QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  QPushButton* button = PushButton(name, "", parent);
  button->setText(caption);
  return button;
}

// The table's columns whole, the rest for the picture.
constexpr QSize kPreferredSize(1520, 600);
// One key serves the window's place, its splitter and the columns of the ordinary list.
const QString kPlaceKey = QStringLiteral("alternatives");
// A layout's table has columns of its own.
const QString kLayoutColumnsKey = QStringLiteral("alternativesLayouts");

// The Enter key of the numeric keypad carries the keypad modifier, so that one is let through.
// Ctrl+Enter or Shift+Enter does not count.
bool IsEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}

}  // namespace

AlternativesWindow::AlternativesWindow(RequestSource source, ModelSource model, Dialogs& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Window), source_(std::move(source)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("AlternativesWindow"));
  SetTranslated(this, "windowTitle", "shesteran::AlternativesWindow", QT_TR_NOOP("Варианты"));
  CreateControls();
  // Copied before the next line moves from `model`.
  machineModel_ = model;
  PanelTrain->SetModelSource(std::move(model));
  SetNames();
  resize(kPreferredSize);
  // The program may end with the window open: it is then never hidden itself.
  if (owner) owner->installEventFilter(this);
}

void AlternativesWindow::Open() {
  // Only a hidden window is put back in its kept place. Opening it again while it is on the screen
  // leaves it where the user has moved it.
  if (!isVisible()) {
    RestorePlace(dialogs_, *this, kPlaceKey, kPreferredSize);
    RestoreSplitter(dialogs_, *split_, kPlaceKey);
  }
  // The list is made before show(), so on a first opening BoxParent still gives the main window
  // and a warning appears over that.
  ButtonRecalcClick();
  show();
  raise();
  activateWindow();
}

void AlternativesWindow::hideEvent(QHideEvent* event) {
  // A spontaneous hide comes from the window system, as when the window is minimised. The window
  // is still in use then, so its layout is not stored and a running job goes on.
  if (!event->spontaneous()) KeepLayout();
  // A list nobody will see is not worth the cores; Open makes it again.
  if (!event->spontaneous() && job_) {
    // Destroying the job only asks its thread to stop; nothing here waits for the thread to end.
    job_.reset();
    ShowSearching(false);
  }
  QWidget::hideEvent(event);
}

// The columns are stored under the key of the list kind now shown, and only if that list has rows.
// Widths seen over an empty table would otherwise replace the ones the user set.
void AlternativesWindow::KeepLayout() {
  KeepPlace(dialogs_, *this, kPlaceKey);
  KeepSplitter(dialogs_, *split_, kPlaceKey);
  if (LayoutListShown()) {
    if (layoutModel_->rowCount() > 0) KeepColumns(dialogs_, *TableTrains->horizontalHeader(), kLayoutColumnsKey);
  } else if (model_->rowCount() > 0) {
    KeepColumns(dialogs_, *TableTrains->horizontalHeader(), kPlaceKey);
  }
}

// The number field, if it has the focus, finishes its editing as it is
// destroyed, when the window is half gone: nothing of the window may run then.
AlternativesWindow::~AlternativesWindow() { EditCount->disconnect(this); }

void AlternativesWindow::CreateControls() {
  auto* grid = new QGridLayout(this);
  // First in the Tab order, as on the screen.
  CreateLayoutControls();
  auto* layoutRow = new QHBoxLayout;
  layoutRow->addWidget(LabelLayout);
  layoutRow->addWidget(ComboLayout);
  layoutRow->addWidget(ProgressList);
  layoutRow->addWidget(ButtonStop);
  layoutRow->addStretch(1);
  grid->addLayout(layoutRow, 0, 0, 1, 4);
  CreateHeader();
  grid->addWidget(LabelRatio, 1, 0);
  grid->addWidget(LabelMethod, 1, 1);
  grid->addWidget(LabelShow, 1, 2);
  grid->addWidget(EditCount, 1, 3);
  grid->addWidget(LabelCount, 2, 0, 1, 3);
  grid->addWidget(ButtonRecalc, 2, 3);
  grid->addWidget(LabelFar, 3, 0, 1, 4);
  grid->setColumnStretch(1, 1);

  split_ = new QSplitter(this);
  split_->setObjectName(QStringLiteral("SplitTrains"));
  split_->addWidget(CreateTablePane());
  PanelTrain = new TrainPanel(dialogs_, this);
  split_->addWidget(PanelTrain);
  // Only the table pane is given a stretch factor, so it takes the extra width when the window
  // grows.
  split_->setStretchFactor(0, 1);
  split_->setSizes({960, 520});  // the table's columns whole, the rest for the picture
  split_->setChildrenCollapsible(false);
  grid->addWidget(split_, 4, 0, 1, 4);
  grid->setRowStretch(4, 1);

  follow_ = new QTimer(this);
  follow_->setSingleShot(true);
  // A zero interval fires once the pending events are handled, and starting a running timer
  // restarts it. Several Follow calls in a row, such as three inputs set by one action, thus make
  // one list.
  follow_->setInterval(0);
  connect(follow_, &QTimer::timeout, this, [this] {
    // The window may have been closed between the start of the timer and this call.
    if (!isVisible()) return;
    if (const std::optional<CalcRequest> request = source_()) MakeList(*request, true);
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  connect(ButtonRecalc, &QPushButton::clicked, this, &AlternativesWindow::ButtonRecalcClick);
  connect(ButtonToMain, &QPushButton::clicked, this, &AlternativesWindow::ButtonToMainClick);
  // The signal comes both for Enter and when the field loses the focus. The focus check keeps the
  // first case only, so clicking the recalculate button after typing a number does not make the
  // list twice.
  connect(EditCount, &QSpinBox::editingFinished, this, [this] {
    if (EditCount->hasFocus()) ButtonRecalcClick();
  });
}

void AlternativesWindow::CreateHeader() {
  LabelRatio = NamedLabel(this, "LabelRatio");
  LabelMethod = NamedLabel(this, "LabelMethod");
  LabelCount = NamedLabel(this, "LabelCount");
  LabelFar = NamedLabel(this, "LabelFar");
  LabelFar->setWordWrap(true);
  LabelFar->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
  LabelFar->hide();
  LabelShow = NamedLabel(this, "LabelShow");
  LabelShow->setText(tr("Показать &вариантов:"));
  EditCount = new QSpinBox(this);
  EditCount->setObjectName(QStringLiteral("EditCount"));
  UseProgramLocale(EditCount);
  // The range goes first, because a spin box clamps a new value to the range it has at that
  // moment, which is 0 to 99 by default.
  EditCount->setRange(1, kMaxAlternatives);
  EditCount->setValue(kDefaultAlternatives);
  KeepOnOneLine(EditCount);
  LabelShow->setBuddy(EditCount);
  ButtonRecalc = Button("ButtonRecalc", tr("&Пересчитать"), this);
}

// The table with the button that takes its current train to the main window.
QWidget* AlternativesWindow::CreateTablePane() {
  auto* pane = new QWidget(this);
  model_ = new AlternativesModel(this);
  layoutModel_ = new LayoutListModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  // Sorting goes by the models' numeric keys and not by the cell texts, as text would put "10"
  // before "9".
  sorted_->setSortRole(AlternativesModel::kSortRole);
  TableTrains = new QTableView(pane);
  TableTrains->setObjectName(QStringLiteral("TableTrains"));
  TableTrains->setModel(sorted_);
  TableTrains->setSortingEnabled(true);
  TableTrains->sortByColumn(0, Qt::AscendingOrder);
  TableTrains->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableTrains->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TableTrains->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableTrains->setTabKeyNavigation(false);  // Tab leaves a table of whole rows
  TableTrains->verticalHeader()->hide();
  TableTrains->horizontalHeader()->setStretchLastSection(true);
  TableTrains->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  ButtonToMain = Button("ButtonToMain", tr("В &главное окно"), pane);
  ButtonToMain->setToolTip(tr("Показать выбранную гитару в результатах главного окна (Enter, двойной щелчок)"));
  // Disabled until ShowCurrentTrain sees a valid current row.
  ButtonToMain->setEnabled(false);
  auto* row = new QHBoxLayout;
  row->addWidget(ButtonToMain);
  ButtonCard = MakeCardButton(pane);
  row->addWidget(ButtonCard);
  row->addStretch(1);
  auto* column = new QVBoxLayout(pane);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(TableTrains, 1);
  column->addLayout(row);

  // The view would copy only its current cell, and Enter does not reach it.
  TableTrains->installEventFilter(this);
  // The selection model is created by setModel above, so this connection has to come after it.
  // Another setModel on the table would bring a new selection model and leave this connection
  // behind.
  connect(TableTrains->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &AlternativesWindow::ShowCurrentTrain);
  connect(TableTrains, &QTableView::doubleClicked, this, &AlternativesWindow::SendRow);
  connect(ButtonCard, &QPushButton::clicked, this, &AlternativesWindow::CardClick);
  return pane;
}

// What a screen reader says for each control: the label beside it, or what
// it holds where no label names it.
void AlternativesWindow::SetNames() {
  EditCount->setAccessibleName(tr("Показать вариантов"));
  TableTrains->setAccessibleName(tr("Варианты гитар"));
  TableTrains->setAccessibleDescription(tr("Допустимые гитары, лучшая первой"));
  LabelFar->setAccessibleName(tr("Предупреждение"));
}

// Returning true ends the handling of the key, so the table does not also act on a copy or an
// Enter that was served here.
bool AlternativesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Hide && isVisible()) KeepLayout();
  if (watched == TableTrains && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
      CopyRows();
      return true;
    }
    if (IsEnter(*key)) {
      SendRow(TableTrains->currentIndex());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A box belongs to this window once it is on the screen, before that to the
// main window.
QWidget* AlternativesWindow::BoxParent() { return isVisible() ? this : parentWidget(); }

// Not quiet, so the list is made again even if no input has changed. Without a request from
// source_ nothing happens and the present list stays.
void AlternativesWindow::ButtonRecalcClick() {
  if (const std::optional<CalcRequest> request = source_()) MakeList(*request, false);
}

void AlternativesWindow::Follow() {
  if (isVisible()) follow_->start();
}

// `quiet` tells an automatic update from one the user asked for: it may keep a list that still
// fits, and it shows failures in the window where the other case opens a box. The inputs are
// checked first, and both the comparison and the search use the checked request.
void AlternativesWindow::MakeList(const CalcRequest& request, bool quiet) {
  const RequestCheck check = CheckCalcRequest(request);
  const std::optional<LayoutChoice> layout = ChosenLayout(*ComboLayout);
  const std::string third = layout ? StoredThirdPair(dialogs_, this).toStdString() : std::string();
  // An unchanged list keeps its sorting and its current row; one being made
  // goes on.
  if (quiet && !check.warning && shown_ == check.checked && shownCount_ == EditCount->value() &&
      shownLayout_ == layout && shownThird_ == third)
    return;
  if (quiet && job_ && pending_ == check.checked && shownCount_ == EditCount->value() && pendingChoice_ == layout &&
      pendingThird_ == third)
    return;
  // With the job gone its result can no longer be taken, so a late end of the old search cannot
  // replace the list made below.
  job_.reset();
  ShowSearching(false);
  // Nothing of an earlier list stays beside inputs it no longer belongs to.
  ClearList();
  if (check.warning) {
    const QString warning = QString::fromUtf8(check.warning);
    // Shown after ClearList, which hides the problem label and would wipe the message. The label
    // gets spaces in place of carriage returns, while the box gets the text as it is.
    quiet ? ShowProblem(QString(warning).replace(QLatin1Char('\r'), QLatin1Char(' ')))
          : dialogs_.Warning(BoxParent(), warning);
    return;
  }
  // This path returns before any list exists, since a layout's list is made by a job. The lines
  // below serve only the list made here and now.
  if (layout) return StartLayoutList(check.checked, *layout, quiet);
  ShowModel(false);
  try {
    BusyCursor busy;
    // If the search throws, SetList is never reached and the model stays empty from ClearList. The
    // busy cursor is destroyed before the handler runs, so an error box does not appear under it.
    model_->SetList(ListAlternatives(check.checked, EditCount->value(), &cache_));
  } catch (const ProgramError& error) {
    quiet ? ShowProblem(QString::fromStdString(error.what()) + QLatin1Char('.'))
          : ReportError(dialogs_, BoxParent(), error);
    return;
  }
  // Must be set before a row becomes current below: ShowCurrentTrain then reads the settings
  // through shown_, and an empty optional there would be undefined behaviour.
  shown_ = check.checked;
  shownCount_ = EditCount->value();
  ShowList(check.checked);
  // The best train is drawn at once.
  if (model_->rowCount() > 0)
    TableTrains->selectionModel()->setCurrentIndex(sorted_->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AlternativesWindow::ClearList() {
  model_->Clear();
  layoutModel_->Clear();
  shownLayout_.reset();
  // A model reset drops the view's selection without any signal, so ShowCurrentTrain does not run
  // and the picture has to be cleared here.
  PanelTrain->Clear();
  LabelRatio->clear();
  LabelMethod->clear();
  LabelCount->clear();
  ShowProblem({});
  // From here SendRow does nothing, and a quiet update cannot take the cleared list for a current
  // one, so it tries again even with the same inputs.
  shown_.reset();
}

void AlternativesWindow::ShowList(const CalcRequest& checked) {
  const Alternatives& list = model_->List();
  const bool within = checked.settings.FirstWithinAccuracy();
  const QString accuracy = QString::fromStdString(checked.settings.Accuracy());
  LabelRatio->setText(tr("Передаточное отношение: %1").arg(QString::fromStdString(checked.ratioText)));
  LabelMethod->setText(
      tr("Метод: %1").arg(list.method == Method::SinglePair ? tr("для однопарных гитар") : tr("для двухпарных гитар")));
  // The total found and the rows shown are separate numbers, as the list is cut to the count asked
  // for: 5000 found with 100 asked for can read as 5000 and 100.
  LabelCount->setText(
      within
          ? tr("Найдено вариантов с погрешностью меньше %1: %2, показано %3")
                .arg(accuracy)
                .arg(list.count)
                .arg(model_->rowCount())
          : tr("Найдено вариантов (все допустимые гитары): %1, показано %2").arg(list.count).arg(model_->rowCount()));
  // The widths are fitted first and the kept ones applied after, so that the user's own widths
  // have the last word.
  TableTrains->resizeColumnsToContents();
  RestoreColumns(dialogs_, *TableTrains->horizontalHeader(), kPlaceKey);

  ShowReach(ReachOf(list), within, accuracy);
}

// What the list says above it when no train comes near the ratio.
void AlternativesWindow::ShowReach(const ListReach& reach, bool within, const QString& accuracy) {
  if (!reach.any) {
    ShowProblem(within ? tr("Нет ни одного варианта с погрешностью меньше %1.").arg(accuracy)
                       : tr("Нет ни одной допустимой гитары из этих шестерен при этих настройках."));
  } else if (!reach.near) {
    // An infinite relative difference has no percentage to print, so it gets a message without a
    // number. Otherwise the fraction is turned into per cent: 0.025 becomes 2.5.
    ShowProblem(std::isinf(reach.relative)
                    ? tr("Ни один вариант не близок к заданному отношению.")
                    : tr("Ни один вариант не близок к заданному отношению: лучший отличается от него на %1 %.")
                          .arg(QString::fromStdString(SignificantText(reach.relative * 100, 3))));
  }
}

// An empty text hides the label, so this method both shows and removes a message.
void AlternativesWindow::ShowProblem(const QString& text) {
  LabelFar->setText(text);
  LabelFar->setVisible(!text.isEmpty());
}

// Runs whenever the table's current row changes, including to no row at all, when the index is
// invalid and the picture is emptied.
void AlternativesWindow::ShowCurrentTrain(const QModelIndex& current) {
  ButtonToMain->setEnabled(current.isValid());
  ButtonToMain->setToolTip(tr("Показать выбранную гитару в результатах главного окна (Enter, двойной щелчок)"));
  OfferCard(*ButtonCard, current.isValid(), current.isValid());
  if (!current.isValid()) {
    PanelTrain->Clear();
    return;
  }
  if (LayoutListShown()) return ShowCurrentLayoutTrain(sorted_->mapToSource(current).row());
  const Alternatives& list = model_->List();
  // The view's row follows the sorting, while list.trains is in rank order. With the worst train
  // sorted to the top, view row 0 is the last element here.
  const std::size_t row = static_cast<std::size_t>(sorted_->mapToSource(current).row());
  const RankedTrain& t = list.trains[row];
  PanelTrain->ShowTrain(list.method, {t.a, t.b, t.c, t.d}, shown_->settings.K1(), shown_->settings.K2(),
                        TextsOf(list, row).exact);
}

void AlternativesWindow::ButtonToMainClick() { SendRow(TableTrains->currentIndex()); }

// The button, Enter and a double click all end here. Enter in an empty table brings an invalid
// index, which the first check drops.
void AlternativesWindow::SendRow(const QModelIndex& index) {
  if (!index.isValid() || !shown_) return;
  const int row = sorted_->mapToSource(index).row();
  if (LayoutListShown()) {
    // The main window's fields hold one or two pairs.
    if (!ButtonToMain->isEnabled()) return;
    emit TrainChosen(LayoutRowFields(row), QString::fromStdString(shown_->ratioText));
    return;
  }
  // The receiver gets the full texts, not the rounded ones the cells show, together with the ratio
  // the list was made for and not what the main window holds now.
  emit TrainChosen(model_->TextsAt(row).fields, QString::fromStdString(shown_->ratioText));
}

void AlternativesWindow::CopyRows() {
  QList<int> rows;
  for (const QModelIndex& index : TableTrains->selectionModel()->selectedRows()) rows << index.row();
  if (rows.isEmpty()) return;
  std::sort(rows.begin(), rows.end());  // in the order the table shows them
  // Mapping comes after sorting, since sorting source rows would give back the rank order.
  // Selected view rows 2 and 0 become 0 and 2, and then perhaps source rows 7 and 3, copied in
  // that order.
  for (int& row : rows) row = sorted_->mapToSource(sorted_->index(row, 0)).row();
  // The rows are now source rows, so they must go to the model that the proxy currently shows.
  QApplication::clipboard()->setText(LayoutListShown() ? layoutModel_->TabText(rows) : model_->TabText(rows));
}

}  // namespace shesteran
