#pragma once
// The calculate command's view for one ratio of a batch: keeps what the window
// would show, and draws a progress bar on a terminal once a batch runs longer
// than a second.

#include <chrono>
#include <string>

#include "core/calc/quiet_view.h"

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

// A ratio's run that draws the batch's progress.
class BatchView : public QuietView {
 public:
  explicit BatchView(BatchProgress& progress) : progress_(progress) {}

  void SetRange(int max) override { max_ = max; }
  void ShowStep(int step) override { progress_.Step(step, max_); }

 private:
  BatchProgress& progress_;
  int max_ = 0;
};

}  // namespace shesteran::cli
