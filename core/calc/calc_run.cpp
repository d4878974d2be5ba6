/*
 * Takes one calculation from the request to its outcome in the view. CheckCalcRequest returns a
 * copy with cut and checked texts, and RunCalculateCommand passes that copy to RunSearch, which
 * picks the search by method. The order of view calls matters: a refused request gets its warning
 * before BeginRun, so no EndRun follows it, while a run that has begun reaches one EndRun both
 * with a result and after a ProgramError.
 */
#include "core/calc/calc_run.h"

#include "core/common/text_limit.h"
#include "core/errors.h"
#include "core/numbers/ratio_input.h"
#include "core/search/single_pair_search.h"
#include "core/search/two_pair_search.h"

namespace shesteran {

ResultTexts RunningResultTexts() { return {"?", "?", "", "", kCalculatingText, "?"}; }

void ShowResult(const SearchResult& result, Method method, CalcView& view) {
  view.TakeSearchResult(result);
  view.ShowResultTexts(ResultTextsOf(result, method), true);
}

// The product is taken in long long, so step * 100 cannot overflow an int. The division cuts: step
// 2 of 3 shows 66.
std::string StepCaption(const std::string& savedCaption, int step, int max) {
  // A one-gear list has the maximum 0; its only step shows 0 %.
  const int percent = max > 0 ? static_cast<int>(static_cast<long long>(step) * 100 / max) : 0;
  return FillMessage(kStepCaptionPattern, {savedCaption, std::to_string(percent)});
}

SearchResult RunSearch(const CalcRequest& request, ProgressSink& sink, TwoPairCache* cache) {
  const CalcSettings& s = request.settings;
  if (request.method == Method::SinglePair) {
    return SearchSinglePair(request.gears, request.sumText, request.ratioText, s.SearchMode(), s.Accuracy(), sink);
  }
  return SearchTwoPair(request.gears, request.ratioText, s, sink, cache);
}

RequestCheck CheckCalcRequest(const CalcRequest& request) {
  RequestCheck check;
  const int count = static_cast<int>(request.gears.size());
  if (count > kMaxGearsInCalculation || count < 1) {
    check.warning = kGearCountMessage;
    return check;
  }
  // Texts taken from the controls are cut to 255 characters, as everywhere.
  const RatioCheck ratio = CheckRatioText(CutText(request.ratioText));
  // An empty text leaves this unset, so the ratio box is not touched; a text that fails the check
  // is still written back, before the warning.
  if (!request.ratioText.empty()) check.ratioText = ratio.text;
  if (!ratio.passed) {
    check.warning = kInputErrorMessage;
    return check;
  }
  check.checked = request;
  check.checked.ratioText = ratio.text;
  check.checked.sumText = CutText(request.sumText);
  return check;
}

RunOutcome RunCalculateCommand(const CalcRequest& request, CalcView& view, TwoPairCache* cache) {
  const RequestCheck check = CheckCalcRequest(request);
  if (check.ratioText) view.SetRatioText(*check.ratioText);
  if (check.warning) {
    view.ShowWarning(check.warning);
    return RunOutcome::Warning;
  }
  const CalcRequest& checked = check.checked;
  view.BeginRun();
  view.ShowResultTexts(RunningResultTexts(), false);
  try {
    ShowResult(RunSearch(checked, view, cache), request.method, view);
  } catch (const ProgramError& error) {
    // The run ends before the report, so the progress window is gone when the message appears.
    view.EndRun(request.settings.Beep());
    view.ShowErrorReport(std::string(error.what()) + ".");
    return RunOutcome::Failed;
  }
  view.EndRun(request.settings.Beep());
  return RunOutcome::Finished;
}

}  // namespace shesteran
