/*
 * Runs the thread chart window: it turns the chosen series, tolerance and layout into a chart,
 * shows it, and passes it on as copied text, CSV, print or advice on a gear to buy. Accepted
 * changes of input lead to Recalculate, which leaves the work to a worker through StartLayoutChart
 * or computes at once; both ways end in ShowChart. An empty chart_ means there is no chart, with
 * the reason in LabelStatus. Output takes rows through the sorting proxy and columns through the
 * header, so it follows the order on the screen.
 */
#include "ui/chart/chart_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "core/chart/chart_table.h"
#include "core/chart/gear_suggestion.h"
#include "core/chart/machine_gear_suggestion.h"
#include "core/chart/thread_series.h"
#include "core/errors.h"
#include "core/numbers/number_format.h"
#include "data/files/safe_save.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_print.h"
#include "ui/chart/chart_texts.h"
#include "ui/chart/chart_worker.h"
#include "ui/chart/fitted_table.h"
#include "ui/chart/frozen_columns.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/push_button.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/save_choice.h"
#include "ui/common/short_text.h"
#include "ui/common/translated_texts.h"
#include "ui/common/user_settings.h"
#include "ui/common/window_place.h"
#include "ui/layouts/layout_choice_box.h"
#include "ui/setup_card/card_button.h"

namespace shesteran {
namespace {

// The combo's index doubles as the index into kAllJobKinds, so the first four captions must keep
// that array's order; the last, at kAllSeries, stands for no single kind.
constexpr const char* kSeriesCaptions[] = {"метрические резьбы", "дюймовые резьбы", "модульные червяки",
                                           "питчевые червяки", "все ряды"};
constexpr int kAllSeries = 4;
const QString kPlace = QStringLiteral("chart");
// The order of the two filters matters: SaveCsvClick takes the second for semicolons.
constexpr const char* kCsvFilter =
    "Таблица CSV (*.csv)|*.csv|Таблица CSV через точку с запятой, для Excel (*.csv)|*.csv";
// Spreadsheets of a Russian desktop take a file without it for Windows-1251.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The columns added after the first ones stand beside their kin: E and F
// after D, the idler after them, the gearbox position after the mark; each
// chart shows those of its kind.
void PlaceAddedColumns(QHeaderView& header) {
  // Puts a column directly right of another. The column must already stand somewhere to the right:
  // with the left one at visual place 7 and the column at 14, it lands at 8, while one coming from
  // the left would shift its neighbours and end a place too far.
  const auto after = [&](int column, int left) {
    header.moveSection(header.visualIndex(column), header.visualIndex(left) + 1);
  };
  // The moves build on each other: F goes beside an E already in place, the idler beside F.
  after(kEColumn, kDColumn);
  after(kFColumn, kEColumn);
  after(kIdlerColumn, kFColumn);
  after(kPositionColumn, kMarkColumn);
  for (int column : {kEColumn, kFColumn, kIdlerColumn, kPositionColumn}) header.setSectionHidden(column, true);
}

// The key holds the kind's number, so renumbering JobKind would hand a user's saved series to
// another kind.
QString SeriesKey(JobKind kind) { return QStringLiteral("chart/series%1").arg(static_cast<int>(kind)); }

QString SeriesText(const UserSettings& settings, JobKind kind) {
  return settings.Text(SeriesKey(kind), QString::fromStdString(DefaultSeriesText(kind)));
}

// The jobs of a suggestion are written short; the lines name them as the
// table does.
QString JobList(const std::vector<std::string>& jobs, const ThreadChart& chart) {
  // The first row with the same short text names the job; a job without such a row keeps its short
  // text. No jobs give an empty string, so the line gets no empty brackets.
  QStringList texts;
  for (const std::string& job : jobs) {
    const auto row =
        std::find_if(chart.rows.begin(), chart.rows.end(), [&](const ChartRow& r) { return r.jobText == job; });
    texts << (row != chart.rows.end() ? ChartText(JobTitle(row->job)) : QString::fromStdString(job));
  }
  return texts.isEmpty() ? QString() : QStringLiteral(" (") + texts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The chart with the gear: what it brings within the tolerance and what it
// takes out of it (a train met before the job's own), then what is left.
QString SuggestionText(const GearSuggestion& s, const ThreadChart& chart) {
  // Lost jobs, jobs without a train and the largest deviation are mentioned only when there are
  // any. With tooth 47, two jobs fixed and 30 of 32 within, the line says 47, 2 with the two jobs
  // in brackets, then 30 of 32. A free function has no tr, so the window's context is named for
  // the translation.
  QString text = QCoreApplication::translate("shesteran::ChartWindow", "%1 зуб.: в допуске еще %2")
                     .arg(s.tooth)
                     .arg(s.fixed.size()) +
                 JobList(s.fixed, chart);
  if (!s.lost.empty())
    text += QCoreApplication::translate("shesteran::ChartWindow", "; выйдут из допуска %1").arg(s.lost.size()) +
            JobList(s.lost, chart);
  text += QCoreApplication::translate("shesteran::ChartWindow", "; в допуске будет %1 из %2")
              .arg(s.within)
              .arg(chart.rows.size());
  if (s.withoutTrain > 0)
    text += QCoreApplication::translate("shesteran::ChartWindow", "; без колес: %1").arg(s.withoutTrain);
  if (s.largestPpm)
    text += QCoreApplication::translate("shesteran::ChartWindow", "; наибольшее отклонение %1 ppm")
                .arg(QString::fromStdString(FormatGeneral(*s.largestPpm)));
  return text;
}

}  // namespace

// No chart is made here: the machine comes with Open, and SeriesChosen at the end of
// CreateControls does not calculate while the window is hidden.
ChartWindow::ChartWindow(Dialogs& dialogs, QWidget* parent) : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ChartWindow"));
  SetTranslated(this, "windowTitle", "shesteran::ChartWindow", QT_TR_NOOP("Таблица резьб"));
  CreateControls();
}

// A field that has the focus finishes its editing as it is destroyed, when
// the window is half gone: nothing of the window may run then.
ChartWindow::~ChartWindow() {
  for (QLineEdit* edit : {EditSeries, EditTolerance}) edit->disconnect(this);
  // Every chart under way stops at its next look; deleting it waits for that.
  for (ChartWorker* worker : findChildren<ChartWorker*>()) worker->Cancel();
  // The program ends with the window open: no hide tells of its place.
  if (isVisible()) KeepPlaces();
}

// The controls get their initial values before the signals are connected, so filling them neither
// saves a setting nor starts a calculation.
void ChartWindow::CreateControls() {
  CBSeries = new QComboBox;
  CBSeries->setObjectName(QStringLiteral("CBSeries"));
  for (const char* caption : kSeriesCaptions) CBSeries->addItem(QString::fromUtf8(caption));
  CBSeries->setCurrentIndex(kAllSeries);
  EditSeries = new QLineEdit;
  EditSeries->setObjectName(QStringLiteral("EditSeries"));
  EditSeries->setToolTip(tr("Значения ряда через пробел"));
  // One label serves the series and its values.
  EditSeries->setAccessibleName(tr("Значения ряда"));
  ButtonSeriesDefault = PushButton("ButtonSeriesDefault", tr("По &умолчанию"));
  EditTolerance =
      new QLineEdit(UserSettings(dialogs_, this).Text(QStringLiteral("chart/tolerance"), QStringLiteral("0,1")));
  EditTolerance->setObjectName(QStringLiteral("EditTolerance"));
  EditTolerance->setMaximumWidth(80);
  for (QLineEdit* edit : {EditSeries, EditTolerance}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  CheckRunnerUp = new QCheckBox(tr("Второй &вариант"));
  CheckRunnerUp->setObjectName(QStringLiteral("CheckRunnerUp"));
  CheckRunnerUp->setToolTip(tr("Лучший другой набор колес, если первый не встает на станок"));
  CheckRunnerUp->setChecked(UserSettings(dialogs_, this).Value(QStringLiteral("chart/runnerUp"), true).toBool());
  ComboLayout = MakeLayoutChoiceBox(dialogs_, this);
  LabelMachine = new QLabel;
  LabelMachine->setObjectName(QStringLiteral("LabelMachine"));

  // The view shows the proxy's rows, not the model's: a view row must pass through mapToSource
  // before it can index the chart.
  model_ = new ChartModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(ChartModel::kSortRole);
  TableChart = new FittedTable;
  TableChart->setObjectName(QStringLiteral("TableChart"));
  TableChart->setAccessibleName(tr("Таблица резьб"));
  TableChart->setModel(sorted_);
  TableChart->setSortingEnabled(true);
  TableChart->sortByColumn(kJobColumn, Qt::AscendingOrder);
  TableChart->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The chart is read, not edited: Tab goes on to the next control, the
  // arrows move in the table.
  TableChart->setTabKeyNavigation(false);
  TableChart->verticalHeader()->setDefaultSectionSize(20);
  TableChart->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The mark belongs to the job it marks.
  TableChart->horizontalHeader()->moveSection(kMarkColumn, kJobColumn + 1);
  // Comes after the mark has moved beside the job, because the gearbox position is placed relative
  // to the mark.
  PlaceAddedColumns(*TableChart->horizontalHeader());
  frozen_ = new FrozenColumns(*TableChart, {kJobColumn, kMarkColumn});
  frozen_->setObjectName(QStringLiteral("TableChartJobs"));
  frozen_->setAccessibleName(tr("Резьбы и отметки таблицы"));
  auto* copy = new QAction(TableChart);
  copy->setShortcut(QKeySequence::Copy);
  // Active only while the table itself has the focus, so the text fields keep their own copying.
  copy->setShortcutContext(Qt::WidgetShortcut);
  TableChart->addAction(copy);
  connect(copy, &QAction::triggered, this, &ChartWindow::CopyClick);
  LabelStatus = new QLabel;
  LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
  LabelStatus->setWordWrap(true);
  ProgressChart = new QProgressBar;
  ProgressChart->setObjectName(QStringLiteral("ProgressChart"));
  ProgressChart->setAccessibleName(tr("Ход расчета таблицы"));
  ProgressChart->hide();
  ButtonCancel = PushButton("ButtonCancel", tr("Прерв&ать"));
  ButtonCancel->setToolTip(tr("Прервать расчет таблицы"));
  ButtonCancel->hide();
  // Hidden, it is never laid out: its own size keeps it inside the window.
  ButtonCancel->resize(ButtonCancel->sizeHint());
  ButtonSuggest = PushButton("ButtonSuggest", tr("Какую шестерню &купить"));
  TextSuggest = new QPlainTextEdit;
  TextSuggest->setObjectName(QStringLiteral("TextSuggest"));
  TextSuggest->setReadOnly(true);
  TextSuggest->setAccessibleName(tr("Шестерня к покупке"));
  ButtonCsv = PushButton("ButtonCsv", tr("Сохранить &CSV..."));
  ButtonPrint = PushButton("ButtonPrint", tr("&Печать..."));
  ButtonCard = MakeCardButton();

  auto* seriesLabel = new QLabel(tr("&Ряд:"));
  seriesLabel->setBuddy(CBSeries);
  auto* toleranceLabel = new QLabel(tr("&Допуск, %:"));
  toleranceLabel->setBuddy(EditTolerance);
  auto* series = new QHBoxLayout;
  series->addWidget(seriesLabel);
  series->addWidget(CBSeries);
  series->addWidget(EditSeries, 1);
  series->addWidget(ButtonSeriesDefault);
  series->addWidget(toleranceLabel);
  series->addWidget(EditTolerance);
  series->addWidget(CheckRunnerUp);
  auto* layoutLabel = new QLabel(tr("Схе&ма гитары:"));
  layoutLabel->setBuddy(ComboLayout);
  auto* machine = new QHBoxLayout;
  machine->addWidget(layoutLabel);
  machine->addWidget(ComboLayout);
  machine->addSpacing(12);
  machine->addWidget(LabelMachine, 1);

  GroupSuggest = new QGroupBox(tr("Шестерня к покупке"));
  GroupSuggest->setObjectName(QStringLiteral("GroupSuggest"));
  auto* suggest = new QVBoxLayout(GroupSuggest);
  auto* suggestButton = new QHBoxLayout;
  suggestButton->addWidget(ButtonSuggest);
  suggestButton->addStretch();
  suggest->addLayout(suggestButton);
  suggest->addWidget(TextSuggest, 1);
  // The table and the advice share the height; either gives way as the
  // window shrinks.
  auto* table = new QWidget;
  auto* tableColumn = new QVBoxLayout(table);
  tableColumn->setContentsMargins(0, 0, 0, 0);
  tableColumn->addWidget(TableChart, 1);
  auto* status = new QHBoxLayout;
  status->addWidget(LabelStatus, 1);
  status->addWidget(ProgressChart);
  status->addWidget(ButtonCancel);
  tableColumn->addLayout(status);
  SplitterChart = new QSplitter(Qt::Vertical);
  SplitterChart->setObjectName(QStringLiteral("SplitterChart"));
  SplitterChart->addWidget(table);
  SplitterChart->addWidget(GroupSuggest);
  SplitterChart->setStretchFactor(0, 4);
  SplitterChart->setStretchFactor(1, 1);
  SplitterChart->setChildrenCollapsible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonCsv);
  buttons->addWidget(ButtonPrint);
  buttons->addWidget(ButtonCard);
  auto* column = new QVBoxLayout(this);
  column->addLayout(series);
  column->addLayout(machine);
  column->addWidget(SplitterChart, 1);
  column->addLayout(buttons);
  QWidget* order[] = {CBSeries,    EditSeries,  ButtonSeriesDefault, EditTolerance, CheckRunnerUp,
                      ComboLayout, TableChart,  ButtonCancel,        ButtonSuggest, TextSuggest,
                      ButtonCsv,   ButtonPrint, ButtonCard};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  connect(CBSeries, &QComboBox::currentIndexChanged, this, &ChartWindow::SeriesChosen);
  connect(EditSeries, &QLineEdit::editingFinished, this, &ChartWindow::SeriesEdited);
  connect(ButtonSeriesDefault, &QPushButton::clicked, this, &ChartWindow::ResetSeries);
  connect(EditTolerance, &QLineEdit::editingFinished, this, [this] {
    UserSettings(dialogs_, this).SetValue(QStringLiteral("chart/tolerance"), EditTolerance->text());
    Recalculate();
  });
  connect(CheckRunnerUp, &QCheckBox::toggled, this, [this](bool on) {
    UserSettings(dialogs_, this).SetValue(QStringLiteral("chart/runnerUp"), on);
    Recalculate();
  });
  connect(ComboLayout, &QComboBox::currentIndexChanged, this, &ChartWindow::Recalculate);
  connect(ButtonCancel, &QPushButton::clicked, this, &ChartWindow::CancelClick);
  connect(ButtonSuggest, &QPushButton::clicked, this, &ChartWindow::SuggestClick);
  connect(ButtonCsv, &QPushButton::clicked, this, &ChartWindow::SaveCsvClick);
  connect(ButtonPrint, &QPushButton::clicked, this, &ChartWindow::PrintClick);
  connect(ButtonCard, &QPushButton::clicked, this, &ChartWindow::CardClick);
  connect(TableChart->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ChartWindow::OfferCurrentCard);
  // A reset drops the current row without a currentRowChanged signal, so the card button is judged
  // again here too.
  connect(sorted_, &QAbstractItemModel::modelReset, this, &ChartWindow::OfferCurrentCard);
  // The combo's index was set before its signal was connected, so this call fills the series
  // field.
  SeriesChosen();
}

void ChartWindow::Open(const ChartContext& context) {
  context_ = context;
  // The stored place is applied once, before the first showing; later openings keep the place the
  // window already has.
  if (!placed_ && !isVisible()) {
    placed_ = true;
    RestorePlace(dialogs_, *this, kPlace, QSize(1180, 640));
    RestoreSplitter(dialogs_, *SplitterChart, kPlace);
  }
  show();
  raise();
  activateWindow();
  Recalculate();
}

void ChartWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous()) return;  // minimised: the chart goes on
  KeepPlaces();
  // Closed: a chart nobody waits for stops; the next opening makes it anew.
  if (worker_) {
    StopLayoutChart();
    chart_.reset();
    model_->Clear();
  }
}

void ChartWindow::KeepPlaces() {
  KeepPlace(dialogs_, *this, kPlace);
  KeepSplitter(dialogs_, *SplitterChart, kPlace);
  // Until a chart has sized the columns they hold default widths, which would overwrite the stored
  // ones.
  if (columnsSized_) KeepColumns(dialogs_, *TableChart->horizontalHeader(), kPlace);
}

void ChartWindow::Refresh(const ChartContext& context) {
  context_ = context;
  // Hidden, the window only remembers the context; Open calculates in any case.
  if (isVisible()) Recalculate();
}

// One series can be edited; "все ряды" shows the four as they stand.
void ChartWindow::SeriesChosen() {
  const int item = CBSeries->currentIndex();
  const bool one = item != kAllSeries;
  EditSeries->setEnabled(one);
  ButtonSeriesDefault->setEnabled(one);
  // setText does not emit editingFinished, so SeriesEdited does not take this for an edit by the
  // user.
  EditSeries->setText(one ? SeriesText(UserSettings(dialogs_, this), kAllJobKinds[item]) : QString());
  if (isVisible()) Recalculate();
}

// A series with a value that is no job keeps the chart of the last good
// one and is not saved: the status names the value.
void ChartWindow::SeriesEdited() {
  const int item = CBSeries->currentIndex();
  if (item == kAllSeries) return;
  const JobKind kind = kAllJobKinds[item];
  if (const std::optional<BadSeriesEntry> bad = FirstBadEntry(kind, EditSeries->text().toStdString())) {
    LabelStatus->setText(tr("Ряд «%1» не принят: значение «%2» — %3 Таблица показана по прежнему ряду.")
                             .arg(CBSeries->currentText(), ShortText(QString::fromStdString(bad->value)).left(40),
                                  QString::fromStdString(bad->message)));
    return;
  }
  {
    UserSettings settings(dialogs_, this);
    // Leaving the field without a change costs no calculation, and an untouched default is not
    // stored as if it were the user's own.
    if (EditSeries->text() == SeriesText(settings, kind)) return;
    settings.SetValue(SeriesKey(kind), EditSeries->text());
  }
  Recalculate();
}

void ChartWindow::ResetSeries() {
  const int item = CBSeries->currentIndex();
  if (item == kAllSeries) return;
  {
    UserSettings settings(dialogs_, this);
    // Removal comes first: SeriesText then finds nothing stored and returns the default for the
    // field.
    settings.Remove(SeriesKey(kAllJobKinds[item]));
    EditSeries->setText(SeriesText(settings, kAllJobKinds[item]));
  }
  Recalculate();
}

// Collects the jobs of the chosen kind, or of all four in the order of kAllJobKinds: item 2 takes
// k = 2 alone, item 4 takes 0 to 3. The texts come from the settings, not from the field, so a
// refused entry still standing in the field does not reach the chart.
std::vector<ThreadJob> ChartWindow::Jobs() {
  const int item = CBSeries->currentIndex();
  const UserSettings settings(dialogs_, this);
  std::vector<ThreadJob> jobs;
  for (int k = 0; k < 4; ++k) {
    if (item != kAllSeries && item != k) continue;
    // A series saved before bad entries were refused stands for its default.
    // The check computes every ratio of the series: a text passes it once.
    std::string text = SeriesText(settings, kAllJobKinds[k]).toStdString();
    if (text != checkedSeries_[k]) {
      // Only a text that passed is remembered; a bad one is checked again next time and gives way
      // to the default for this calculation, while the stored text stays as it is.
      if (FirstBadEntry(kAllJobKinds[k], text)) text = DefaultSeriesText(kAllJobKinds[k]);
      else checkedSeries_[k] = text;
    }
    for (const ThreadJob& job : SeriesJobs(kAllJobKinds[k], text, context_.starts)) jobs.push_back(job);
  }
  return jobs;
}

// A chart that cannot be formed says why below the table, without a box: it
// is recalculated at every change of the main window.
void ChartWindow::Recalculate() {
  // Written anew each time because StoredGearbox appends the gearbox to this label; otherwise the
  // additions would pile up.
  LabelMachine->setText(ChartText(MachineTitle(context_.setup.machine, context_.starts)));
  // The advice was worked out for the chart now being replaced.
  TextSuggest->clear();
  context_.setup.tolerance = EditTolerance->text().toStdString();
  context_.setup.runnerUp = CheckRunnerUp->isChecked();
  // Done before the calculation, so the columns match the setting even while a worker runs or when
  // no chart comes out.
  for (int column : {kRunnerUpColumn, kRunnerUpPpmColumn})
    TableChart->setColumnHidden(column, !context_.setup.runnerUp);
  frozen_->Follow();
  // Called for the main window's method too, since this is what stops a worker still busy with the
  // previous choice.
  if (StartLayoutChart()) return;
  try {
    BusyCursor busy;
    chart_ = ComputeOnGearbox();
  } catch (const InputError& e) {
    // ShowChart leaves the status untouched when chart_ is empty, so the reason written here
    // survives.
    chart_.reset();
    LabelStatus->setText(QString::fromUtf8(e.what()));
  } catch (const ProgramError& e) {
    chart_.reset();
    LabelStatus->setText(QString::fromUtf8(e.what()) + QStringLiteral("."));
  }
  ShowChart();
}

// Both the direct calculation and the worker's end here. The columns are chosen before the rows
// come in, and the status gives way to the counts only when there is a chart.
void ChartWindow::ShowChart() {
  if (!chart_) {
    model_->Clear();
    frozen_->Follow();
    return;
  }
  ShowKindOf(*chart_);
  model_->SetChart(*chart_, PositionNames());
  // The widths the user left the columns at outlast a recalculation and the
  // window; the first chart sizes them to its texts.
  if (!columnsSized_ && !chart_->rows.empty()) {
    columnsSized_ = true;
    TableChart->resizeColumnsToContents();
    // Comes after the fitting, so that stored widths win over the measured ones.
    RestoreColumns(dialogs_, *TableChart->horizontalHeader(), kPlace);
  }
  frozen_->Follow();
  // A true comparison adds one: four rows marked within, out, no train and within give 4 threads,
  // 1 out of tolerance and 1 without a train.
  int out = 0, none = 0;
  for (const ChartRow& row : chart_->rows) {
    out += row.mark == ChartMark::OutOfTolerance;
    none += row.mark == ChartMark::NoTrain;
  }
  LabelStatus->setText(tr("Резьб: %1, вне допуска: %2, нет колес: %3").arg(chart_->rows.size()).arg(out).arg(none));
}

void ChartWindow::SuggestClick() {
  // ShowKindOf disables the button for a layout's chart; the check here also covers a window
  // without a chart, where the button may still be enabled.
  if (!chart_ || chart_->layout) return;
  GearAdvice advice;
  try {
    BusyCursor busy;
    // On a gearbox each job with the new gear goes to the position that
    // then cuts it best, as the chart chose its position.
    advice = chart_->onGearbox ? SuggestGearsOnMachine(Jobs(), {context_.setup, std::nullopt, "", gearbox_})
                               : SuggestGears(*chart_, context_.setup);
  } catch (const ProgramError& e) {
    TextSuggest->setPlainText(QString::fromUtf8(e.what()) + QStringLiteral("."));
    return;
  }
  QStringList lines;
  for (const GearSuggestion& s : advice.best) lines << SuggestionText(s, *chart_);
  if (const char* message = NoGearMessage(advice)) lines << QString::fromUtf8(message);
  TextSuggest->setPlainText(lines.join(QLatin1Char('\n')));
}

// The rows in the sorted order of the view. The pointers lead into the model's own rows and die
// with its next SetChart or Clear, so the callers ask for them after their dialogs have closed and
// use them at once.
std::vector<const ChartRow*> ChartWindow::ShownRows() const {
  std::vector<const ChartRow*> rows;
  for (int r = 0; r < sorted_->rowCount(); ++r)
    rows.push_back(&model_->Row(sorted_->mapToSource(sorted_->index(r, 0)).row()));
  return rows;
}

// Left to right as the user sees them, hidden ones left out. The header's logical numbers are
// taken as ChartColumn values, so the model's columns and that enumeration must keep the same
// numbering.
std::vector<ChartColumn> ChartWindow::ShownColumns() const {
  std::vector<ChartColumn> columns;
  const QHeaderView* header = TableChart->horizontalHeader();
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    if (!header->isSectionHidden(column)) columns.push_back(static_cast<ChartColumn>(column));
  }
  return columns;
}

// An empty string means there is something to save or print. Without a chart the status text is
// quoted, such as an error, the cancel message or the note that a calculation is running.
QString ChartWindow::EmptyReason() const {
  if (!chart_) return tr("Таблица резьб не составлена: %1").arg(LabelStatus->text());
  if (chart_->rows.empty()) return tr("В таблице нет ни одной резьбы: выбранный ряд пуст.");
  return {};
}

void ChartWindow::CopyClick() {
  const QModelIndexList chosen = TableChart->selectionModel()->selectedIndexes();
  if (chosen.isEmpty()) return;
  std::vector<int> rows;
  // The selection lists cells, so a row comes up once for each selected cell: 5, 5, 2, 2 becomes
  // 2, 5, and the lines follow the order shown, not the order of clicking.
  for (const QModelIndex& index : chosen) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QStringList lines;
  for (int row : rows) {
    QStringList cells;
    // Selecting a row also selects its hidden columns; going through ShownColumns leaves them out
    // and puts the cells in the order on the screen.
    for (ChartColumn column : ShownColumns())
      if (TableChart->selectionModel()->isSelected(sorted_->index(row, column)))
        cells << sorted_->index(row, column).data(ChartModel::kFullTextRole).toString();
    lines << cells.join(QLatin1Char('\t'));
  }
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void ChartWindow::SaveCsvClick() {
  if (const QString reason = EmptyReason(); !reason.isEmpty()) {
    return dialogs_.Warning(this, reason + tr(" Сохранять нечего."));
  }
  const QString filter = QString::fromUtf8(kCsvFilter);
  const ChosenFile chosen = AskSaveFile(dialogs_, this, QStringLiteral("chart"), tr("Сохранение таблицы резьб"), filter,
                                        ProposedFileName({context_.model, tr("таблица резьб")}, tr("таблица резьб")));
  if (chosen.fileName.isEmpty()) return;
  // The chosen filter is found by its place in the converted list: 0 gives commas, 1 semicolons,
  // and an answer not in the list (-1) commas as well.
  const bool semicolons = QtFileFilter(filter).split(QStringLiteral(";;")).indexOf(chosen.filter) == 1;
  try {
    BusyCursor busy;
    // Rows and columns are read only now, after the dialog; the whole text stands in memory before
    // the saving starts, with the mark as its first bytes.
    SaveFileWhole(chosen.fileName.toStdString(),
                  std::string(kUtf8Mark) +
                      ChartCsv(ShownRows(), ShownColumns(), context_.model.toStdString(), semicolons ? ';' : ','));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

void ChartWindow::PrintClick() {
  if (const QString reason = EmptyReason(); !reason.isEmpty()) {
    return dialogs_.Warning(this, reason + tr(" Печатать нечего."));
  }
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog, as a proposal the user can still change there.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(ProposedFileName({context_.model, tr("таблица резьб")}, tr("таблица резьб")));
  if (!dialogs_.ChoosePrinter(this, printer)) return;
  QStringList gears;
  for (const std::string& g : context_.setup.calc.gears) gears << QString::fromStdString(g);
  const ChartHeading heading{context_.model,       context_.trainType,    PrintedMethod(*chart_),
                             LabelMachine->text(), EditTolerance->text(), gears};
  const ChartPrintout printout{ShownRows(), ShownColumns()};
  // Without a file name the pages are painted on the printer directly. With one, the PDF is made
  // in memory and written by SaveFileWhole, so a failed save reaches ReportError.
  if (printer.outputFileName().isEmpty()) {
    BusyCursor busy;
    return PrintChart(printer, heading, printout);
  }
  try {
    BusyCursor busy;
    const QByteArray pdf = ChartPdf(printer, heading, printout);
    SaveFileWhole(printer.outputFileName().toStdString(),
                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

}  // namespace shesteran
