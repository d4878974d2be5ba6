/*
 * Turns each step into a share of the whole batch, redraws one line in place through carriage
 * returns, and blanks it on destruction.
 */
#include "cli/batch_view.h"

#include <cstdio>

namespace shesteran::cli {

BatchProgress::BatchProgress(int ratios, bool terminal) : ratios_(ratios), terminal_(terminal) {}

BatchProgress::~BatchProgress() {
  // Spaces overwrite the bar, so later output starts on an empty line.
  if (drawn_) std::fprintf(stderr, "\r%*s\r", 60, "");
}

void BatchProgress::Step(int step, int max) {
  using namespace std::chrono;
  if (!terminal_) return;
  const auto now = steady_clock::now();
  if (now - start_ < seconds(1) || now - lastDraw_ < milliseconds(100)) return;
  lastDraw_ = now;
  const double within = max > 0 ? static_cast<double>(step) / max : 1.0;
  // With ratio_ 1 of 4 at step 50 of 100, (1 + 0.5) / 4 gives 0.375: 11 marks and 37 %.
  Draw((ratio_ + within) / ratios_);
}

void BatchProgress::Draw(double fraction) {
  constexpr int kWidth = 30;
  const int filled = static_cast<int>(fraction * kWidth);
  std::string bar(filled, '#');
  bar.resize(kWidth, '.');
  std::fprintf(stderr, "\r[%s] %3d %% (%d/%d)", bar.c_str(), static_cast<int>(fraction * 100), ratio_ + 1, ratios_);
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace shesteran::cli
