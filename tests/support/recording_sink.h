#pragma once
// A ProgressSink for tests: records what a search reported and cancels on
// request once ProcessPending has run a given number of times.

#include <string>
#include <vector>

#include "core/search/progress_sink.h"

namespace shesteran::testing {

class RecordingSink : public ProgressSink {
 public:
  // Cancelled() answers true once ProcessPending has run this many times
  // (-1: never).
  int cancelAfterPending = -1;
  // Keep the sequence of calls in `log` (off for long searches).
  bool keepLog = true;

  int starts = 0;
  int range = -2;
  long long elapsed = 0;
  long long pending = 0;
  long long polls = 0;
  std::vector<std::string> cd;
  std::vector<int> steps;
  std::vector<std::string> log;

  void Start() override {
    ++starts;
    Log("Start");
  }
  void SetRange(int max) override {
    range = max;
    Log("SetRange " + std::to_string(max));
  }
  void ShowElapsed() override {
    ++elapsed;
    Log("ShowElapsed");
  }
  void ShowCD(const std::string& text) override {
    cd.push_back(text);
    Log("ShowCD " + text);
  }
  void ShowStep(int step) override {
    steps.push_back(step);
    Log("ShowStep " + std::to_string(step));
  }
  void ProcessPending() override {
    ++pending;
    Log("ProcessPending");
  }
  bool Cancelled() override {
    ++polls;
    Log("Cancelled");
    return cancelAfterPending >= 0 && pending >= cancelAfterPending;
  }

 private:
  void Log(const std::string& entry) {
    if (keepLog) log.push_back(entry);
  }
};

}  // namespace shesteran::testing
