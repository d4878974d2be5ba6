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

#include "ui/alternatives/alternatives_model.h"
#include "core/alternatives/alternatives.h"
#include "core/errors.h"
#include "ui/alternatives/train_panel.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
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
AlternativesWindow::~AlternativesWindow() { edCount->disconnect(this); }

void AlternativesWindow::CreateControls() {
  auto* grid = new QGridLayout(this);
  lblRatio = NamedLabel(this, "lblRatio");
  lblMethod = NamedLabel(this, "lblMethod");
  lblCount = NamedLabel(this, "lblCount");
  grid->addWidget(lblRatio, 0, 0);
  grid->addWidget(lblMethod, 0, 1);
  grid->addWidget(lblCount, 1, 0, 1, 2);

  auto* countCaption = new QLabel(QStringLiteral("Показать вариантов:"), this);
  edCount = new QSpinBox(this);
  edCount->setObjectName(QStringLiteral("edCount"));
  edCount->setRange(1, kMaxAlternatives);
  edCount->setValue(kDefaultAlternatives);
  KeepOnOneLine(edCount);
  countCaption->setBuddy(edCount);
  btRecalc = PushButton("btRecalc", "Пересчитать", this);
  grid->addWidget(countCaption, 0, 2);
  grid->addWidget(edCount, 0, 3);
  grid->addWidget(btRecalc, 1, 3);
  grid->setColumnStretch(1, 1);

  model_ = new AlternativesModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(AlternativesModel::kSortRole);
  tblTrains = new QTableView(this);
  tblTrains->setObjectName(QStringLiteral("tblTrains"));
  tblTrains->setModel(sorted_);
  tblTrains->setSortingEnabled(true);
  tblTrains->sortByColumn(0, Qt::AscendingOrder);
  tblTrains->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblTrains->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tblTrains->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblTrains->verticalHeader()->hide();
  tblTrains->horizontalHeader()->setStretchLastSection(true);
  tblTrains->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  pnlTrain = new TrainPanel(dialogs_, this);
  auto* split = new QSplitter(this);
  split->addWidget(tblTrains);
  split->addWidget(pnlTrain);
  split->setStretchFactor(0, 1);
  split->setSizes({960, 520});  // the table's columns whole, the rest for the picture
  split->setChildrenCollapsible(false);
  grid->addWidget(split, 2, 0, 1, 4);

  // The view would copy only its current cell.
  tblTrains->installEventFilter(this);

  connect(tblTrains->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &AlternativesWindow::ShowCurrentTrain);
  connect(btRecalc, &QPushButton::clicked, this, &AlternativesWindow::btRecalcClick);
  connect(edCount, &QSpinBox::editingFinished, this, [this] {
    if (edCount->hasFocus()) btRecalcClick();
  });
}

bool AlternativesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tblTrains && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopyRows();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A box belongs to this window once it is on the screen, before that to the
// main window.
QWidget* AlternativesWindow::BoxParent() { return isVisible() ? this : parentWidget(); }

void AlternativesWindow::btRecalcClick() {
  const std::optional<CalcRequest> request = source_();
  if (!request) return;
  // Nothing of an earlier list stays beside inputs it no longer belongs to.
  model_->Clear();
  pnlTrain->Clear();
  lblRatio->clear();
  lblMethod->clear();
  lblCount->clear();
  const RequestCheck check = CheckCalcRequest(*request);
  if (check.warning) {
    dialogs_.Warning(BoxParent(), QString::fromUtf8(check.warning));
    return;
  }
  try {
    BusyCursor busy;
    model_->SetList(ListAlternatives(check.checked, edCount->value()));
  } catch (const ProgramError& error) {
    ReportError(dialogs_, BoxParent(), error);
    return;
  }
  k1_ = check.checked.settings.K1();
  k2_ = check.checked.settings.K2();
  ShowList(check.checked.ratioText);
  // The best train is drawn at once.
  if (model_->rowCount() > 0)
    tblTrains->selectionModel()->setCurrentIndex(sorted_->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AlternativesWindow::ShowList(const std::string& ratioText) {
  const Alternatives& list = model_->List();
  lblRatio->setText(QStringLiteral("Передаточное отношение: ") + QString::fromStdString(ratioText));
  lblMethod->setText(QStringLiteral("Метод: ") + MethodText(list.method));
  lblCount->setText(QStringLiteral("Найдено вариантов: %1, показано %2").arg(list.count).arg(model_->rowCount()));
  tblTrains->resizeColumnsToContents();
}

void AlternativesWindow::ShowCurrentTrain(const QModelIndex& current) {
  if (!current.isValid()) {
    pnlTrain->Clear();
    return;
  }
  const Alternatives& list = model_->List();
  const RankedTrain& t = list.trains[static_cast<std::size_t>(sorted_->mapToSource(current).row())];
  pnlTrain->ShowTrain(list.method, {t.a, t.b, t.c, t.d}, k1_, k2_);
}

void AlternativesWindow::CopyRows() {
  QList<int> rows;
  for (const QModelIndex& index : tblTrains->selectionModel()->selectedRows()) rows << index.row();
  if (rows.isEmpty()) return;
  std::sort(rows.begin(), rows.end());  // in the order the table shows them
  for (int& row : rows) row = sorted_->mapToSource(sorted_->index(row, 0)).row();
  QApplication::clipboard()->setText(model_->TabText(rows));
}

}  // namespace shesteran
