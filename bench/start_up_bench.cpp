// The program's start-up up to its painted main window beside a bare Qt
// Widgets window, in one run on the offscreen platform: the program's windows
// created as the program creates them (in a current folder without the
// program's files), the main window shown and painted, then destroyed;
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
#include "ui/main/program_windows.h"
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
    ProgramWindows windows(dialogs);
    windows.MainWindow().show();
    windows.MainWindow().repaint();
    QApplication::processEvents();
  }
}

// The settings dialog's controls, built when "Настройки..." first opens it.
void BM_StartUp_SettingsDialog(benchmark::State& state) {
  testing::RecordingDialogs dialogs;
  CalcSettings settings;
  for (auto _ : state) TForm2 form2(settings, dialogs, TForm2::Loaded{});
}

// The pieces of the main window's creation that cost most.
void BM_StartUp_WindowIcon(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProgramWindowIcon().availableSizes().size());
}

// What X11 asks of the icon when the window is shown: every size.
void BM_StartUp_WindowIconDecoded(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = ProgramWindowIcon();
    for (const QSize& size : icon.availableSizes()) benchmark::DoNotOptimize(icon.pixmap(size).cacheKey());
  }
}

BENCHMARK(BM_StartUp_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp_MainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp_WindowIcon)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp_WindowIconDecoded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp_SettingsDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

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
