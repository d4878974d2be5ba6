// Filling the thread chart window beside the chart's calculation alone, in
// one run: the whole default chart (82 jobs) on a 25-gear set and on 1000
// gears with wide limits, with and without the runner-up, the window shown on
// the offscreen platform. "Window" repaints the whole window after each
// recalculation; "Filled" is what the user waits for: the recalculation, then
// the event loop laying out and painting what it changed, the table painted
// once; "Opened" is the first chart of a new window, its columns fitted to
// their texts, until the window is painted. "PlainTable" repaints a plain
// table view over a standard model holding the same cells, the size of the
// chart's table: what a screenful of them costs through Qt's item views,
// whatever the window does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

#include "bench_inputs.h"
#include "core/chart/thread_chart.h"
#include "core/chart/thread_series.h"
#include "support/ui/recording_dialogs.h"
#include "ui/chart/chart_window.h"

namespace {

using namespace shesteran;

std::vector<ThreadJob> DefaultJobs() {
  std::vector<ThreadJob> jobs;
  for (JobKind kind : kAllJobKinds)
    for (const ThreadJob& job : SeriesJobs(kind, DefaultSeriesText(kind), "1")) jobs.push_back(job);
  return jobs;
}

ChartContext Lathe25() {
  ChartContext c;
  for (int t : {20, 20, 24, 25, 30, 32, 35, 36, 40, 44, 45, 48, 50, 52, 55, 56, 60, 64, 65, 70, 72, 75, 80, 90, 127})
    c.setup.calc.gears.push_back(std::string(t < 100 ? 1 : 0, '0') + std::to_string(t));
  c.setup.calc.method = Method::TwoPair;
  c.setup.machine = {{"6", LeadScrewUnit::Millimetres}, "1"};
  c.setup.tolerance = "0,1";
  return c;
}

ChartContext Wide1000() {
  ChartContext c = Lathe25();
  c.setup.calc.gears = bench::RandomGears(1000);
  bench::SetWideLimits(c.setup.calc.settings);
  return c;
}

ChartContext RunnerUp(ChartContext c) {
  c.setup.runnerUp = true;
  return c;
}

void Calculation(benchmark::State& state, const ChartContext& context) {
  const std::vector<ThreadJob> jobs = DefaultJobs();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeChart(jobs, context.setup));
}

// The window's series stand at "все ряды" with their default texts: the same
// jobs as above; its check box asks for the runner-up as the setup does.
void Window(benchmark::State& state, const ChartContext& context) {
  testing::RecordingDialogs dialogs;
  ChartWindow window(dialogs);
  window.findChild<QCheckBox*>(QStringLiteral("CheckRunnerUp"))->setChecked(context.setup.runnerUp);
  window.Open(context);
  QApplication::processEvents();
  for (auto _ : state) {
    window.Refresh(context);
    window.repaint();
    benchmark::DoNotOptimize(window.Chart());
  }
  if (!window.Chart() || window.Chart()->rows.size() != DefaultJobs().size()) state.SkipWithError("not the jobs");
}

// Counts the paints a widget gets.
class Paints : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

void Filled(benchmark::State& state, const ChartContext& context) {
  testing::RecordingDialogs dialogs;
  ChartWindow window(dialogs);
  window.findChild<QCheckBox*>(QStringLiteral("CheckRunnerUp"))->setChecked(context.setup.runnerUp);
  window.Open(context);
  QApplication::processEvents();
  Paints paints;
  window.findChild<QTableView*>(QStringLiteral("TableChart"))->viewport()->installEventFilter(&paints);
  for (auto _ : state) {
    window.Refresh(context);
    QApplication::processEvents();
  }
  if (paints.count != static_cast<int>(state.iterations())) state.SkipWithError("the table not painted once a fill");
}

void Opened(benchmark::State& state, const ChartContext& context) {
  testing::RecordingDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<ChartWindow>(dialogs);
    window->findChild<QCheckBox*>(QStringLiteral("CheckRunnerUp"))->setChecked(context.setup.runnerUp);
    state.ResumeTiming();
    window->Open(context);
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

void PlainTable(benchmark::State& state, const ChartContext& context) {
  testing::RecordingDialogs dialogs;
  ChartWindow window(dialogs);
  window.findChild<QCheckBox*>(QStringLiteral("CheckRunnerUp"))->setChecked(context.setup.runnerUp);
  window.Open(context);
  QApplication::processEvents();
  const QTableView* chart = window.findChild<QTableView*>(QStringLiteral("TableChart"));
  const QAbstractItemModel& cells = *chart->model();
  QStandardItemModel model(cells.rowCount(), cells.columnCount());
  for (int r = 0; r < cells.rowCount(); ++r)
    for (int c = 0; c < cells.columnCount(); ++c)
      for (int role : {Qt::DisplayRole, Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole})
        model.setData(model.index(r, c), cells.index(r, c).data(role), role);
  QTableView table;
  table.setModel(&model);
  table.verticalHeader()->setDefaultSectionSize(chart->verticalHeader()->defaultSectionSize());
  for (int c = 0; c < cells.columnCount(); ++c) {
    table.setColumnHidden(c, chart->isColumnHidden(c));
    table.setColumnWidth(c, chart->columnWidth(c));
  }
  table.resize(chart->size());
  table.show();
  QApplication::processEvents();
  for (auto _ : state) table.viewport()->repaint();
}

void BM_Chart25_Calculation(benchmark::State& s) { Calculation(s, Lathe25()); }
void BM_Chart25_Window(benchmark::State& s) { Window(s, Lathe25()); }
void BM_Chart25_Filled(benchmark::State& s) { Filled(s, Lathe25()); }
void BM_Chart25_Opened(benchmark::State& s) { Opened(s, Lathe25()); }
void BM_Chart25_PlainTable(benchmark::State& s) { PlainTable(s, Lathe25()); }
void BM_Chart1000Wide_Calculation(benchmark::State& s) { Calculation(s, Wide1000()); }
void BM_Chart1000Wide_Window(benchmark::State& s) { Window(s, Wide1000()); }
void BM_Chart1000Wide_Filled(benchmark::State& s) { Filled(s, Wide1000()); }
void BM_Chart25RunnerUp_Calculation(benchmark::State& s) { Calculation(s, RunnerUp(Lathe25())); }
void BM_Chart25RunnerUp_Window(benchmark::State& s) { Window(s, RunnerUp(Lathe25())); }
void BM_Chart25RunnerUp_Filled(benchmark::State& s) { Filled(s, RunnerUp(Lathe25())); }
void BM_Chart25RunnerUp_Opened(benchmark::State& s) { Opened(s, RunnerUp(Lathe25())); }
void BM_Chart1000WideRunnerUp_Calculation(benchmark::State& s) { Calculation(s, RunnerUp(Wide1000())); }
void BM_Chart1000WideRunnerUp_Window(benchmark::State& s) { Window(s, RunnerUp(Wide1000())); }
void BM_Chart1000WideRunnerUp_Filled(benchmark::State& s) { Filled(s, RunnerUp(Wide1000())); }

BENCHMARK(BM_Chart25_Calculation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25_Window)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25_Filled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25_Opened)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25_PlainTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000Wide_Calculation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000Wide_Window)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000Wide_Filled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25RunnerUp_Calculation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25RunnerUp_Window)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25RunnerUp_Filled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart25RunnerUp_Opened)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000WideRunnerUp_Calculation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000WideRunnerUp_Window)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chart1000WideRunnerUp_Filled)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The offscreen platform, and user settings in a folder of their own.
int main(int argc, char** argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
