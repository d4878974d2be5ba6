#pragma once
// The calculate command's view for one ratio of a batch: keeps what the window
// would show, and draws a progress bar on a terminal once a batch runs longer
// than a second.

#include <chrono>
#include <string>

#include "core/calc/calc_run.h"

namespace shesteran::cli {

// Progress across the whole batch, drawn on standard error.
class BatchProgress {
 public:
  BatchProgress(int ratios, bool terminal);
  ~BatchProgress();
  void BeginRatio(int index) { ratio_ = index; }
  void Step(int step, int max);

 private:
  void Draw(double fraction);

  const int ratios_;
  const bool terminal_;
  int ratio_ = 0;
  bool drawn_ = false;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastDraw_{};
};

class BatchView : public CalcView {
 public:
  explicit BatchView(BatchProgress& progress) : progress_(progress) {}

  std::string ratioText;
  std::string warning;
  std::string errorReport;
  ResultTexts fields = ClearedResultTexts();
  SearchResult result;

  void SetRatioText(const std::string& text) override { ratioText = text; }
  void ShowWarning(const std::string& message) override { warning = message; }
  void BeginRun() override {}
  void TakeSearchResult(const SearchResult& found) override { result = found; }
  void ShowResultTexts(const ResultTexts& texts, bool withCD) override;
  void EndRun(bool) override {}
  void ShowErrorReport(const std::string& text) override { errorReport = text; }

  void Start() override {}
  void SetRange(int max) override { max_ = max; }
  void ShowElapsed() override {}
  void ShowCD(const std::string& text) override { fields.c = fields.d = text; }
  void ShowStep(int step) override { progress_.Step(step, max_); }
  void ProcessPending() override {}
  bool Cancelled() override { return false; }
  bool TakesEvents() const override { return false; }

 private:
  BatchProgress& progress_;
  int max_ = 0;
};

}  // namespace shesteran::cli
