/*
 * Keeps the latest texts shown and an ordered list of run events, so a test can check both the
 * final display and the steps that led to it. Progress calls pass to the embedded sink, whose
 * cancelAfterPending decides when Cancelled() answers true.
 */
#pragma once
// A CalcView for tests: records what the calculate command showed.

#include <string>
#include <vector>

#include "core/calc/calc_run.h"
#include "support/recording_sink.h"

namespace shesteran::testing {

class RecordingView : public CalcView {
 public:
  RecordingSink sink;  // the progress part is delegated here
  // Progress calls are logged in sink.log instead, so the order between the two lists is not kept.
  std::vector<std::string> events;
  ResultTexts fields = ClearedResultTexts();
  std::string ratioText;
  std::string warning;
  std::string errorReport;
  bool beeped = false;

  void SetRatioText(const std::string& text) override { ratioText = text; }
  void ShowWarning(const std::string& message) override {
    warning = message;
    events.push_back("warning");
  }
  void BeginRun() override { events.push_back("begin"); }
  void ShowResultTexts(const ResultTexts& t, bool withCD) override {
    fields.a = t.a, fields.b = t.b, fields.ratio = t.ratio, fields.error = t.error;
    // Without withCD, c and d keep what ShowCD last put there, such as "?", while the other four
    // change.
    if (withCD) fields.c = t.c, fields.d = t.d;
    events.push_back(withCD ? "result" : "running");
  }
  void EndRun(bool beep) override {
    beeped = beep;
    events.push_back("end");
  }
  void ShowErrorReport(const std::string& text) override {
    errorReport = text;
    events.push_back("error");
  }

  void Start() override { sink.Start(); }
  void SetRange(int max) override { sink.SetRange(max); }
  void ShowElapsed() override { sink.ShowElapsed(); }
  void ShowCD(const std::string& text) override {
    // One text fills both fields, until a result with withCD replaces them.
    fields.c = fields.d = text;
    sink.ShowCD(text);
  }
  void ShowStep(int step) override { sink.ShowStep(step); }
  void ProcessPending() override { sink.ProcessPending(); }
  bool Cancelled() override { return sink.Cancelled(); }
};

}  // namespace shesteran::testing
