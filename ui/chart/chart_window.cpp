#include "ui/chart/chart_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/chart/chart_table.h"
#include "core/chart/gear_suggestion.h"
#include "core/chart/thread_series.h"
#include "core/errors.h"
#include "core/numbers/number_format.h"
#include "data/files/safe_save.h"
#include "ui/chart/chart_model.h"
#include "ui/chart/chart_print.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/push_button.h"
#include "ui/common/short_text.h"
#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

constexpr const char* kSeriesCaptions[] = {"метрические резьбы", "дюймовые резьбы", "модульные червяки",
                                           "питчевые червяки", "все ряды"};
constexpr int kAllSeries = 4;

QString SeriesKey(JobKind kind) { return QStringLiteral("chart/series%1").arg(static_cast<int>(kind)); }

QString SeriesText(const UserSettings& settings, JobKind kind) {
  return settings.Text(SeriesKey(kind), QString::fromStdString(DefaultSeriesText(kind)));
}

QString JobList(const std::vector<std::string>& jobs) {
  QStringList texts;
  for (const std::string& job : jobs) texts << QString::fromStdString(job);
  return texts.isEmpty() ? QString() : QStringLiteral(" (") + texts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The chart with the gear: what it brings within the tolerance and what it
// takes out of it (a train met before the job's own), then what is left.
QString SuggestionText(const GearSuggestion& s, std::size_t jobs) {
  QString text = QStringLiteral("%1 зуб.: в допуске еще %2").arg(s.tooth).arg(s.fixed.size()) + JobList(s.fixed);
  if (!s.lost.empty()) text += QStringLiteral("; выйдут из допуска %1").arg(s.lost.size()) + JobList(s.lost);
  text += QStringLiteral("; в допуске будет %1 из %2").arg(s.within).arg(jobs);
  if (s.withoutTrain > 0) text += QStringLiteral("; без колес: %1").arg(s.withoutTrain);
  if (s.largestPpm)
    text += QStringLiteral("; наибольшее отклонение %1 ppm").arg(QString::fromStdString(FormatGeneral(*s.largestPpm)));
  return text;
}

}  // namespace

ChartWindow::ChartWindow(Dialogs& dialogs, QWidget* parent) : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(QStringLiteral("Таблица резьб"));
  CreateControls();
  resize(1180, 640);
}

// A field that has the focus finishes its editing as it is destroyed, when
// the window is half gone: nothing of the window may run then.
ChartWindow::~ChartWindow() {
  for (QLineEdit* edit : {EditSeries, EditTolerance}) edit->disconnect(this);
}

void ChartWindow::CreateControls() {
  CBSeries = new QComboBox;
  CBSeries->setObjectName(QStringLiteral("CBSeries"));
  for (const char* caption : kSeriesCaptions) CBSeries->addItem(QString::fromUtf8(caption));
  CBSeries->setCurrentIndex(kAllSeries);
  EditSeries = new QLineEdit;
  EditSeries->setObjectName(QStringLiteral("EditSeries"));
  EditSeries->setToolTip(QStringLiteral("Значения ряда через пробел"));
  ButtonSeriesDefault = PushButton("ButtonSeriesDefault", "По умолчанию");
  EditTolerance =
      new QLineEdit(UserSettings(dialogs_, this).Text(QStringLiteral("chart/tolerance"), QStringLiteral("0,1")));
  EditTolerance->setObjectName(QStringLiteral("EditTolerance"));
  EditTolerance->setMaximumWidth(80);
  for (QLineEdit* edit : {EditSeries, EditTolerance}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  CheckRunnerUp = new QCheckBox(QStringLiteral("Второй вариант"));
  CheckRunnerUp->setObjectName(QStringLiteral("CheckRunnerUp"));
  CheckRunnerUp->setToolTip(QStringLiteral("Лучший другой набор колес, если первый не встает на станок"));
  CheckRunnerUp->setChecked(UserSettings(dialogs_, this).Value(QStringLiteral("chart/runnerUp"), true).toBool());
  LabelMachine = new QLabel;
  LabelMachine->setObjectName(QStringLiteral("LabelMachine"));

  model_ = new ChartModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(ChartModel::kSortRole);
  TableChart = new QTableView;
  TableChart->setObjectName(QStringLiteral("TableChart"));
  TableChart->setModel(sorted_);
  TableChart->setSortingEnabled(true);
  TableChart->sortByColumn(kJobColumn, Qt::AscendingOrder);
  TableChart->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableChart->verticalHeader()->setDefaultSectionSize(20);
  LabelStatus = new QLabel;
  LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
  ButtonSuggest = PushButton("ButtonSuggest", "Какую шестерню купить");
  TextSuggest = new QPlainTextEdit;
  TextSuggest->setObjectName(QStringLiteral("TextSuggest"));
  TextSuggest->setReadOnly(true);
  TextSuggest->setMaximumHeight(90);
  ButtonCsv = PushButton("ButtonCsv", "Сохранить CSV...");
  ButtonPrint = PushButton("ButtonPrint", "Печать...");

  auto* series = new QHBoxLayout;
  series->addWidget(new QLabel(QStringLiteral("Ряд:")));
  series->addWidget(CBSeries);
  series->addWidget(EditSeries, 1);
  series->addWidget(ButtonSeriesDefault);
  series->addWidget(new QLabel(QStringLiteral("Допуск, %:")));
  series->addWidget(EditTolerance);
  series->addWidget(CheckRunnerUp);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonSuggest);
  buttons->addStretch();
  buttons->addWidget(ButtonCsv);
  buttons->addWidget(ButtonPrint);
  auto* column = new QVBoxLayout(this);
  column->addLayout(series);
  column->addWidget(LabelMachine);
  column->addWidget(TableChart, 1);
  column->addWidget(LabelStatus);
  column->addWidget(TextSuggest);
  column->addLayout(buttons);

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
  connect(ButtonSuggest, &QPushButton::clicked, this, &ChartWindow::SuggestClick);
  connect(ButtonCsv, &QPushButton::clicked, this, &ChartWindow::SaveCsvClick);
  connect(ButtonPrint, &QPushButton::clicked, this, &ChartWindow::PrintClick);
  SeriesChosen();
}

void ChartWindow::Open(const ChartContext& context) {
  context_ = context;
  show();
  raise();
  activateWindow();
  Recalculate();
}

void ChartWindow::Refresh(const ChartContext& context) {
  context_ = context;
  if (isVisible()) Recalculate();
}

// One series can be edited; "все ряды" shows the four as they stand.
void ChartWindow::SeriesChosen() {
  const int item = CBSeries->currentIndex();
  const bool one = item != kAllSeries;
  EditSeries->setEnabled(one);
  ButtonSeriesDefault->setEnabled(one);
  EditSeries->setText(one ? SeriesText(UserSettings(dialogs_, this), kAllJobKinds[item]) : QString());
  if (isVisible()) Recalculate();
}

void ChartWindow::SeriesEdited() {
  const int item = CBSeries->currentIndex();
  if (item == kAllSeries) return;
  {
    UserSettings settings(dialogs_, this);
    if (EditSeries->text() == SeriesText(settings, kAllJobKinds[item])) return;
    settings.SetValue(SeriesKey(kAllJobKinds[item]), EditSeries->text());
  }
  Recalculate();
}

void ChartWindow::ResetSeries() {
  const int item = CBSeries->currentIndex();
  if (item == kAllSeries) return;
  {
    UserSettings settings(dialogs_, this);
    settings.Remove(SeriesKey(kAllJobKinds[item]));
    EditSeries->setText(SeriesText(settings, kAllJobKinds[item]));
  }
  Recalculate();
}

std::vector<ThreadJob> ChartWindow::Jobs() {
  const int item = CBSeries->currentIndex();
  const UserSettings settings(dialogs_, this);
  std::vector<ThreadJob> jobs;
  for (int k = 0; k < 4; ++k) {
    if (item != kAllSeries && item != k) continue;
    for (const ThreadJob& job :
         SeriesJobs(kAllJobKinds[k], SeriesText(settings, kAllJobKinds[k]).toStdString(), context_.starts))
      jobs.push_back(job);
  }
  return jobs;
}

// A chart that cannot be formed says why below the table, without a box: it
// is recalculated at every change of the main window.
void ChartWindow::Recalculate() {
  LabelMachine->setText(QString::fromStdString(MachineTitle(context_.setup.machine, context_.starts)));
  TextSuggest->clear();
  context_.setup.tolerance = EditTolerance->text().toStdString();
  context_.setup.runnerUp = CheckRunnerUp->isChecked();
  for (int column : {kRunnerUpColumn, kRunnerUpPpmColumn})
    TableChart->setColumnHidden(column, !context_.setup.runnerUp);
  try {
    BusyCursor busy;
    chart_ = ComputeChart(Jobs(), context_.setup);
  } catch (const InputError& e) {
    chart_.reset();
    LabelStatus->setText(QString::fromUtf8(e.what()));
  } catch (const ProgramError& e) {
    chart_.reset();
    LabelStatus->setText(QString::fromUtf8(e.what()) + QStringLiteral("."));
  }
  if (!chart_) {
    model_->Clear();
    return;
  }
  model_->SetChart(*chart_);
  TableChart->resizeColumnsToContents();
  int out = 0, none = 0;
  for (const ChartRow& row : chart_->rows) {
    out += row.mark == ChartMark::OutOfTolerance;
    none += row.mark == ChartMark::NoTrain;
  }
  LabelStatus->setText(
      QStringLiteral("Резьб: %1, вне допуска: %2, нет колес: %3").arg(chart_->rows.size()).arg(out).arg(none));
}

void ChartWindow::SuggestClick() {
  if (!chart_) return;
  GearAdvice advice;
  try {
    BusyCursor busy;
    advice = SuggestGears(*chart_, context_.setup);
  } catch (const ProgramError& e) {
    TextSuggest->setPlainText(QString::fromUtf8(e.what()) + QStringLiteral("."));
    return;
  }
  QStringList lines;
  for (const GearSuggestion& s : advice.best) lines << SuggestionText(s, chart_->rows.size());
  if (const char* message = NoGearMessage(advice)) lines << QString::fromUtf8(message);
  TextSuggest->setPlainText(lines.join(QLatin1Char('\n')));
}

void ChartWindow::SaveCsvClick() {
  if (!chart_) return;
  const QString fileName = dialogs_.SaveFileName(this, QStringLiteral("Сохранение таблицы резьб"),
                                                 QStringLiteral("Таблицы CSV (*.csv)|*.csv"));
  if (fileName.isEmpty()) return;
  try {
    BusyCursor busy;
    SaveFileWhole(fileName.toStdString(), ChartCsv(*chart_, context_.model.toStdString()));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

void ChartWindow::PrintClick() {
  if (!chart_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!dialogs_.ChoosePrinter(this, printer)) return;
  QStringList gears;
  for (const std::string& g : context_.setup.calc.gears) gears << QString::fromStdString(g);
  const ChartHeading heading{
      context_.model,
      context_.trainType,
      chart_->method == Method::SinglePair ? QStringLiteral("однопарная гитара") : QStringLiteral("двухпарная гитара"),
      LabelMachine->text(),
      EditTolerance->text(),
      gears};
  if (printer.outputFileName().isEmpty()) {
    BusyCursor busy;
    return PrintChart(printer, heading, *chart_);
  }
  try {
    BusyCursor busy;
    const QByteArray pdf = ChartPdf(printer, heading, *chart_);
    SaveFileWhole(printer.outputFileName().toStdString(),
                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

}  // namespace shesteran
