// The program's start-up up to its painted main window beside a bare Qt
// Widgets window, in one run on the offscreen platform: the main window and
// the settings dialog created as the program creates them (in a current
// folder without the program's files), shown and painted, then destroyed;
// the bare window is a QMainWindow with a label, shown and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include "core/settings/calc_settings.h"
#include "support/ui/recording_dialogs.h"
#include "ui/common/program_icon.h"
#include "ui/main/main_window.h"
#include "ui/settings/settings_dialog.h"

namespace {

using namespace shesteran;

void BM_StartUp_BareWindow(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Шестеран")));
    window.show();
    window.repaint();
    QApplication::processEvents();
  }
}

void BM_StartUp_MainWindow(benchmark::State& state) {
  testing::RecordingDialogs dialogs;
  for (auto _ : state) {
    CalcSettings settings;
    TForm1 form1(settings, dialogs);
    TForm2 form2(settings, dialogs);
    form1.SetSettingsDialog(&form2);
    form1.show();
    form1.repaint();
    QApplication::processEvents();
  }
}

// The pieces of the main window's creation that cost most.
void BM_StartUp_WindowIcon(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProgramWindowIcon().availableSizes().size());
}

BENCHMARK(BM_StartUp_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp_MainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp_WindowIcon)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The offscreen platform, user settings and the current folder of their own.
int main(int argc, char** argv) {
  QTemporaryDir config, current;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QDir::setCurrent(current.path());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
