#pragma once
// The calculate command without any window: the pre-run checks, the run of the
// chosen search, and the outcome shown through a CalcView that the window (or
// the command-line tool) implements.

#include <optional>
#include <string>
#include <vector>

#include "core/common/message_text.h"
#include "core/search/progress_sink.h"
#include "core/search/search_result.h"
#include "core/search/two_pair_cache.h"
#include "core/settings/calc_settings.h"

namespace shesteran {

inline constexpr int kMaxGearsInCalculation = 1000;
// The main window's caption while a search runs: the saved caption, then the percent done.
inline constexpr const char* kStepCaptionPattern = TRANSLATABLE("Message", "%1 (Расчет %2 %)");
inline constexpr const char* kGearCountMessage =
    TRANSLATABLE("Message", "Неверное количество шестерен (<1 или >1000).");

// Everything a calculation reads, taken when the command starts, so that
// nothing changed while it runs can reach it.
struct CalcRequest {
  std::vector<std::string> gears;  // list order
  std::string ratioText;
  std::string sumText;
  Method method = Method::SinglePair;
  CalcSettings settings;

  bool operator==(const CalcRequest&) const = default;
};

// What the calculate command shows, besides the progress of the search.
class CalcView : public ProgressSink {
 public:
  // The ratio box after the check converted its points to commas.
  virtual void SetRatioText(const std::string& text) = 0;
  // A failed pre-run check: the warning box.
  virtual void ShowWarning(const std::string& message) = 0;
  // Busy cursor; the progress window shown with its bar at 0.
  virtual void BeginRun() = 0;
  // The search's result itself, right before its texts are shown; for views
  // that work on with the gears (a thread job's obtained lead).
  virtual void TakeSearchResult(const SearchResult&) {}
  // Writes the result fields; C and D only when withCD is set.
  virtual void ShowResultTexts(const ResultTexts& texts, bool withCD) = 0;
  // Caption and title restored, progress window hidden, the beep when asked
  // for, focus back to the main window, normal cursor.
  virtual void EndRun(bool beep) = 0;
  // The central error report; `text` is the message followed by ".".
  virtual void ShowErrorReport(const std::string& text) = 0;
};

enum class RunOutcome { Warning, Finished, Failed };

// The outcome of the calculate command's pre-run checks.
struct RequestCheck {
  // The message of the first check that failed, for the warning box; null
  // when every check passed.
  const char* warning = nullptr;
  // The ratio box's text after the check turned its points into commas, once
  // the ratio check has looked at a non-empty text.
  std::optional<std::string> ratioText;
  // The request as the search takes it: the texts cut to 255 characters and
  // the ratio text checked (meaningful only when every check passed).
  CalcRequest checked;
};

// The gear count, then the ratio text, in the calculate command's order.
RequestCheck CheckCalcRequest(const CalcRequest& request);

// Fills the result fields with what the search found: hands the result to
// the view, then its texts.
void ShowResult(const SearchResult& result, Method method, CalcView& view);

// The texts the result fields show while a search runs (C and D are left to
// the search).
ResultTexts RunningResultTexts();

// The main window caption during step `step` of a search whose bar maximum is
// `max`: "<saved caption> (Расчет <percent> %)".
std::string StepCaption(const std::string& savedCaption, int step, int max);

// The calculate command: checks, run, outcome. Errors of the search end up in
// the error report, never escape. `cache` (a batch's) keeps the two-pair
// search's tables for the next calculation on the same gears and limits.
RunOutcome RunCalculateCommand(const CalcRequest& request, CalcView& view, TwoPairCache* cache = nullptr);

// The search of the request's method, without the checks and the view's run
// steps: the result, or a ProgramError.
SearchResult RunSearch(const CalcRequest& request, ProgressSink& sink, TwoPairCache* cache = nullptr);

}  // namespace shesteran
