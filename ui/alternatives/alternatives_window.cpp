#include "ui/alternatives/alternatives_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>

#include <algorithm>

#include "core/alternatives/alternatives.h"
#include "core/errors.h"
#include "ui/alternatives/alternatives_model.h"
#include "ui/alternatives/train_panel.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/program_locale.h"
#include "ui/common/push_button.h"

namespace shesteran {
namespace {

QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

QString MethodText(Method method) {
  return method == Method::SinglePair ? QStringLiteral("для однопарных гитар") : QStringLiteral("для двухпарных гитар");
}

}  // namespace

AlternativesWindow::AlternativesWindow(RequestSource source, Dialogs& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Window), source_(std::move(source)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("AlternativesWindow"));
  setWindowTitle(QStringLiteral("Варианты"));
  CreateControls();
  resize(1520, 600);
}

// The number field, if it has the focus, finishes its editing as it is
// destroyed, when the window is half gone: nothing of the window may run then.
AlternativesWindow::~AlternativesWindow() { EditCount->disconnect(this); }

void AlternativesWindow::CreateControls() {
  auto* grid = new QGridLayout(this);
  LabelRatio = NamedLabel(this, "LabelRatio");
  LabelMethod = NamedLabel(this, "LabelMethod");
  LabelCount = NamedLabel(this, "LabelCount");
  grid->addWidget(LabelRatio, 0, 0);
  grid->addWidget(LabelMethod, 0, 1);
  grid->addWidget(LabelCount, 1, 0, 1, 2);

  auto* countCaption = new QLabel(QStringLiteral("Показать вариантов:"), this);
  EditCount = new QSpinBox(this);
  EditCount->setObjectName(QStringLiteral("EditCount"));
  UseProgramLocale(EditCount);
  EditCount->setRange(1, kMaxAlternatives);
  EditCount->setValue(kDefaultAlternatives);
  KeepOnOneLine(EditCount);
  countCaption->setBuddy(EditCount);
  ButtonRecalc = PushButton("ButtonRecalc", "Пересчитать", this);
  grid->addWidget(countCaption, 0, 2);
  grid->addWidget(EditCount, 0, 3);
  grid->addWidget(ButtonRecalc, 1, 3);
  grid->setColumnStretch(1, 1);

  model_ = new AlternativesModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(AlternativesModel::kSortRole);
  TableTrains = new QTableView(this);
  TableTrains->setObjectName(QStringLiteral("TableTrains"));
  TableTrains->setModel(sorted_);
  TableTrains->setSortingEnabled(true);
  TableTrains->sortByColumn(0, Qt::AscendingOrder);
  TableTrains->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableTrains->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TableTrains->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableTrains->verticalHeader()->hide();
  TableTrains->horizontalHeader()->setStretchLastSection(true);
  TableTrains->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  PanelTrain = new TrainPanel(dialogs_, this);
  auto* split = new QSplitter(this);
  split->addWidget(TableTrains);
  split->addWidget(PanelTrain);
  split->setStretchFactor(0, 1);
  split->setSizes({960, 520});  // the table's columns whole, the rest for the picture
  split->setChildrenCollapsible(false);
  grid->addWidget(split, 2, 0, 1, 4);

  // The view would copy only its current cell.
  TableTrains->installEventFilter(this);

  connect(TableTrains->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &AlternativesWindow::ShowCurrentTrain);
  connect(ButtonRecalc, &QPushButton::clicked, this, &AlternativesWindow::ButtonRecalcClick);
  connect(EditCount, &QSpinBox::editingFinished, this, [this] {
    if (EditCount->hasFocus()) ButtonRecalcClick();
  });
}

bool AlternativesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TableTrains && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopyRows();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A box belongs to this window once it is on the screen, before that to the
// main window.
QWidget* AlternativesWindow::BoxParent() { return isVisible() ? this : parentWidget(); }

void AlternativesWindow::ButtonRecalcClick() {
  const std::optional<CalcRequest> request = source_();
  if (!request) return;
  // Nothing of an earlier list stays beside inputs it no longer belongs to.
  model_->Clear();
  PanelTrain->Clear();
  LabelRatio->clear();
  LabelMethod->clear();
  LabelCount->clear();
  const RequestCheck check = CheckCalcRequest(*request);
  if (check.warning) {
    dialogs_.Warning(BoxParent(), QString::fromUtf8(check.warning));
    return;
  }
  try {
    BusyCursor busy;
    model_->SetList(ListAlternatives(check.checked, EditCount->value()));
  } catch (const ProgramError& error) {
    ReportError(dialogs_, BoxParent(), error);
    return;
  }
  k1_ = check.checked.settings.K1();
  k2_ = check.checked.settings.K2();
  ShowList(check.checked.ratioText);
  // The best train is drawn at once.
  if (model_->rowCount() > 0)
    TableTrains->selectionModel()->setCurrentIndex(sorted_->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AlternativesWindow::ShowList(const std::string& ratioText) {
  const Alternatives& list = model_->List();
  LabelRatio->setText(QStringLiteral("Передаточное отношение: ") + QString::fromStdString(ratioText));
  LabelMethod->setText(QStringLiteral("Метод: ") + MethodText(list.method));
  LabelCount->setText(QStringLiteral("Найдено вариантов: %1, показано %2").arg(list.count).arg(model_->rowCount()));
  TableTrains->resizeColumnsToContents();
}

void AlternativesWindow::ShowCurrentTrain(const QModelIndex& current) {
  if (!current.isValid()) {
    PanelTrain->Clear();
    return;
  }
  const Alternatives& list = model_->List();
  const RankedTrain& t = list.trains[static_cast<std::size_t>(sorted_->mapToSource(current).row())];
  PanelTrain->ShowTrain(list.method, {t.a, t.b, t.c, t.d}, k1_, k2_);
}

void AlternativesWindow::CopyRows() {
  QList<int> rows;
  for (const QModelIndex& index : TableTrains->selectionModel()->selectedRows()) rows << index.row();
  if (rows.isEmpty()) return;
  std::sort(rows.begin(), rows.end());  // in the order the table shows them
  for (int& row : rows) row = sorted_->mapToSource(sorted_->index(row, 0)).row();
  QApplication::clipboard()->setText(model_->TabText(rows));
}

}  // namespace shesteran
