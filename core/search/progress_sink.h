#pragma once
// The channel through which a search reports its progress and learns that the
// user cancelled. The searches call these operations at fixed points of their
// loops; the window (or the command-line tool) decides how to show them.

#include <string>

namespace shesteran {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;

  // Records the start time of the search.
  virtual void Start() = 0;
  // Progress bar position 0, maximum `max` (the searches pass N - 1).
  virtual void SetRange(int max) = 0;
  // Shows the time elapsed since Start.
  virtual void ShowElapsed() = 0;
  // Writes `text` into the result fields C and D.
  virtual void ShowCD(const std::string& text) = 0;
  // Step `step` of the outer loop: bar position, caption percent, elapsed time.
  virtual void ShowStep(int step) = 0;
  // Lets pending window events run; a click on Cancel takes effect here.
  virtual void ProcessPending() = 0;
  // True once the user has cancelled the search.
  virtual bool Cancelled() = 0;
  // ProcessPending and then Cancelled, `times` times over, as a search polls
  // at positions between which it does nothing else; true at the first poll
  // that finds the search cancelled. A sink for which one round stands for
  // many may do it in one.
  virtual bool PollTimes(int times) {
    for (int k = 0; k < times; ++k) {
      ProcessPending();
      if (Cancelled()) return true;
    }
    return false;
  }
  // False for a sink whose ProcessPending does nothing and which is never
  // cancelled: a search may then leave out the polls of its inner loops.
  virtual bool TakesEvents() const { return true; }
};

// For a search nobody watches (each job of a chart): shows nothing, is never
// cancelled.
class SilentSink : public ProgressSink {
 public:
  void Start() override {}
  void SetRange(int) override {}
  void ShowElapsed() override {}
  void ShowCD(const std::string&) override {}
  void ShowStep(int) override {}
  void ProcessPending() override {}
  bool Cancelled() override { return false; }
  bool TakesEvents() const override { return false; }
};

}  // namespace shesteran
