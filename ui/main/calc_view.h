#pragma once
// What a calculation shows in the main window and the progress window, for
// the time of one run of the calculate command.

#include <chrono>
#include <optional>

#include "core/calc/calc_run.h"
#include "ui/common/busy_cursor.h"

namespace shesteran {

class Dialogs;
class TForm1;
class TForm3;

class MainCalcView : public CalcView {
 public:
  MainCalcView(TForm1& form, Dialogs& dialogs);

  void SetRatioText(const std::string& text) override;
  void ShowWarning(const std::string& message) override;
  void BeginRun() override;
  void ShowResultTexts(const ResultTexts& texts, bool withCD) override;
  void EndRun(bool beep) override;
  void ShowErrorReport(const std::string& text) override;

  void Start() override;
  void SetRange(int max) override;
  void ShowElapsed() override;
  void ShowCD(const std::string& text) override;
  void ShowStep(int step) override;
  void ProcessPending() override;
  bool Cancelled() override;
  // Rounds of polls in a row, with nothing searched between them: events
  // wait for the next repaint interval in any case, so one round serves.
  bool PollTimes(int times) override;

 private:
  using Clock = std::chrono::steady_clock;
  // The search reports far more often than anyone can read: the bar, the
  // caption and the elapsed time are drawn at most every kRepaintInterval,
  // always right before pending events are processed.
  static constexpr std::chrono::milliseconds kRepaintInterval{40};

  void Repaint();

  TForm1& form_;
  Dialogs& dialogs_;
  TForm3* progress_ = nullptr;
  std::optional<BusyCursor> busy_;
  Clock::time_point start_ = Clock::now();
  std::optional<Clock::time_point> lastRepaint_;
  int max_ = 0;
  int step_ = 0;
  bool stepShown_ = true;
};

}  // namespace shesteran
