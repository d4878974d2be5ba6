#pragma once
// The calculate command's view when nobody watches the run (a line of the
// command-line calculator, a benchmark): keeps what the window would show,
// takes no events and is never cancelled.

#include <string>

#include "core/calc/calc_run.h"

namespace shesteran {

class QuietView : public CalcView {
 public:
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
  void SetRange(int) override {}
  void ShowElapsed() override {}
  void ShowCD(const std::string& text) override { fields.c = fields.d = text; }
  void ShowStep(int) override {}
  void ProcessPending() override {}
  bool Cancelled() override { return false; }
  bool TakesEvents() const override { return false; }
};

}  // namespace shesteran
