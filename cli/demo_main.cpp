// A small demonstration of the calculation until the windows exist.
#include <iostream>

#include "core/calc_run.h"

namespace {

// Prints warnings, error reports and results with C and D to standard output. The remaining calls
// are empty because this view has no progress display or ratio field to update.
class PrintingView : public shesteran::CalcView {
 public:
  void SetRatioText(const std::string&) override {}
  void ShowWarning(const std::string& m) override { std::cout << "Warning: " << m << "\n"; }
  void BeginRun() override {}
  void ShowResultTexts(const shesteran::ResultTexts& t, bool withCD) override {
    // A result reported without C and D prints nothing.
    if (!withCD) return;
    std::cout << "A=" << t.a << " B=" << t.b << " C=" << t.c << " D=" << t.d << " ratio=" << t.ratio
              << " error=" << t.error << "\n";
  }
  void EndRun(bool) override {}
  void ShowErrorReport(const std::string& t) override { std::cout << "Error: " << t << "\n"; }
  void Start() override {}
  void SetRange(int) override {}
  void ShowElapsed() override {}
  void ShowCD(const std::string&) override {}
  void ShowStep(int) override {}
  void ProcessPending() override {}
  // Answering false each time means the view never asks a calculation to stop.
  bool Cancelled() override { return false; }
};

}  // namespace

// One request serves both runs: the gears and the ratio stay, while the method and the sum are
// changed in between. The exit status is 0 even when a run reports a warning or an error.
int main() {
  shesteran::CalcRequest request;
  request.gears = {"024", "032", "040", "045", "055", "056", "065", "096"};
  request.ratioText = "0,875";
  PrintingView view;
  std::cout << "Gears 24 32 40 45 55 56 65 96, ratio 0,875\n";
  request.methodItem = 1;
  std::cout << "Two-pair train: ";
  shesteran::RunCalculateCommand(request, view);
  request.methodItem = 0;
  // The sum is set only now, so the two-pair run above works with the request's default sum text.
  request.sumText = "96";
  std::cout << "Single-pair train, sum 96: ";
  shesteran::RunCalculateCommand(request, view);
  return 0;
}
